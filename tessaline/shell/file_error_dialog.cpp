#include "file_error_dialog.h"

#include <QMessageBox>

#include "path_text.h"
#include "shell_texts.h"

void FileErrorDialog::report(const FileError& error)
{
    // The paths in the text are bytes; shown as the rest of the program shows names.
    QMessageBox::warning(m_parent, uiText(shell_text::kTitle),
                         pathToDisplay(describeFileError(error)));
}
