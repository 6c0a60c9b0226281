/*
 * Backs the prompt and opener interfaces with Qt message boxes, input dialogs and the desktop's
 * URL handler, and fills a folder's context menu. Paths reach the desktop as percent-encoded file
 * URLs. Menu actions hold their own copy of the folder and are tied to the menu's lifetime.
 */
#include "shell_services.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QUrl>

#include "locale_name_order.h"
#include "path_text.h"
#include "shell_texts.h"

bool DialogUserPrompts::confirm(QWidget* parent, const QString& title, const QString& text)
{
    // Any answer but Yes, including closing the box, gives false.
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void DialogUserPrompts::tell(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::warning(parent, title, text);
}

QString DialogUserPrompts::askText(QWidget* parent, const QString& title, const QString& label)
{
    return QInputDialog::getText(parent, title, label);
}

namespace {

// A file URL built from the path's bytes, so that names that are not valid UTF-8 survive.
QUrl fileUrl(const std::string& path)
{
    // Only "/" stays unescaped, so separators survive while other bytes are escaped, e.g. "a b"
    // becomes "a%20b".
    return QUrl::fromEncoded("file://" + QByteArray::fromStdString(path).toPercentEncoding("/"));
}

} // namespace

bool DesktopFileOpener::openFile(const std::string& path)
{
    return QDesktopServices::openUrl(fileUrl(path));
}

bool DesktopFileOpener::openFolder(const std::string& path)
{
    // The desktop's handler chooses the program, the same way as for a file.
    return QDesktopServices::openUrl(fileUrl(path));
}

void addFolderActions(QMenu& menu, const std::string& folder, FileOpener* opener)
{
    QObject::connect(menu.addAction(uiText(shell_text::kOpenInFileManager)), &QAction::triggered,
                     &menu, [folder, opener] {
                         // With a null opener, the action does nothing.
                         if (opener)
                             opener->openFolder(folder);
                     });
    // The clipboard gets the display form of the path, not its raw bytes.
    QObject::connect(menu.addAction(uiText(shell_text::kCopyPath)), &QAction::triggered, &menu,
                     [folder] { QApplication::clipboard()->setText(pathToDisplay(folder)); });
}

const NameOrder& nameOrderOf(const ShellServices& services)
{
    return services.order ? *services.order : LocaleNameOrder::user();
}
