#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;

// The folder chooser behind every "Browse" button. It works through the process's current
// folder: it starts in it (or in the start folder given to Prepare), the user's moves change
// it, and ChosenFolder is where it was when the dialog closed, however it closed. Unless
// KeepFolder is set, the current folder then goes back to SavedFolder.
class CSelectDir : public QDialog
{
    Q_OBJECT

public:
    explicit CSelectDir(QWidget* parent = nullptr);

    void Prepare(bool keepFolder, const std::optional<std::string>& startFolder = std::nullopt);

    std::string ChosenFolder;
    std::string SavedFolder;
    bool KeepFolder = false;

    // Moves into a folder; a folder that cannot be entered is reported and changes nothing.
    bool enterFolder(const std::string& path);
    // Where messages for the user go; a message box unless a test says otherwise.
    void setWarningHandler(std::function<void(const QString&)> handler);

    QListWidget* folderList() const { return m_folders; }
    QComboBox* driveList() const { return m_drives; }
    QLabel* pathLabel() const { return m_path; }

protected:
    void done(int result) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void enterItem(QListWidgetItem* item);

    QLabel* m_path;
    QListWidget* m_folders;
    QComboBox* m_drives;
    std::vector<std::string> m_drivePaths;
    std::function<void(const QString&)> m_warn;
};
