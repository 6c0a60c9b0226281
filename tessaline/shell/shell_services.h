#pragma once

#include <string>

#include <QString>

class ConflictResolver;
class FileErrorReporter;
class NameOrder;
class QMenu;
class QWidget;

// Questions and messages for the user, behind an interface that tests answer.
class UserPrompts
{
public:
    virtual ~UserPrompts() = default;
    // A yes/no question whose default answer is No.
    virtual bool confirm(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void tell(QWidget* parent, const QString& title, const QString& text) = 0;
    // A line of text; empty when cancelled.
    virtual QString askText(QWidget* parent, const QString& title, const QString& label) = 0;
};

// Opening files and folders with the desktop's programs.
class FileOpener
{
public:
    virtual ~FileOpener() = default;
    virtual bool openFile(const std::string& path) = 0;
    virtual bool openFolder(const std::string& path) = 0;
};

// What the folder tree and the file list need from outside; not owned.
struct ShellServices
{
    UserPrompts* prompts = nullptr;
    FileOpener* opener = nullptr;
    FileErrorReporter* errors = nullptr;
    ConflictResolver* conflicts = nullptr;
    const NameOrder* order = nullptr; // the user's language when null
};

// The order of names the tree and the list use.
const NameOrder& nameOrderOf(const ShellServices& services);

class DialogUserPrompts : public UserPrompts
{
public:
    bool confirm(QWidget* parent, const QString& title, const QString& text) override;
    void tell(QWidget* parent, const QString& title, const QString& text) override;
    QString askText(QWidget* parent, const QString& title, const QString& label) override;
};

// The default application of the desktop (xdg-open), reached through Qt.
class DesktopFileOpener : public FileOpener
{
public:
    bool openFile(const std::string& path) override;
    bool openFolder(const std::string& path) override;
};

// The entries every folder's context menu has: "Open in File Manager" and "Copy Path".
void addFolderActions(QMenu& menu, const std::string& folder, FileOpener* opener);
