#include <QApplication>

#include "file_journal.h"
#include "main_frame.h"
#include "norvane_texts.h"
#include "path_text.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(uiText(norvane_text::kTitle));
    QApplication::setDesktopFileName(uiText(kNorvaneDesktopFileName));

    // Temporary copies left by a run stopped in the middle of writing a bitmap or a backup go.
    FileJournal journal(journalFolderOf("norvane"));
    journal.recover();
    setFileJournal(&journal);

    CMainFrame frame;
    frame.show();
    return QApplication::exec();
}
