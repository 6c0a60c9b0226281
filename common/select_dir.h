#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QDialog>

class ElidedPathLabel;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The folder chooser behind every "Browse" button. It works through the process's current
// folder: it starts in it (or in the start folder given to Prepare), the user's moves change
// it, and ChosenFolder is where it was when the dialog closed, however it closed. Unless
// KeepFolder is set, the current folder then goes back to SavedFolder. A folder shown that
// has been deleted meanwhile gives way to its nearest existing parent.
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
    QLabel* pathLabel() const;
    // The folder the chooser shows (and is in).
    const std::string& shownFolder() const { return m_shown; }

protected:
    void done(int result) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void enterItem(QListWidgetItem* item);
    // Lays the controls out at the template's places, the list and the path taking what the
    // dialog has grown by.
    void layOut();

    ElidedPathLabel* m_path;
    QLabel* m_foldersLabel;
    QListWidget* m_folders;
    QLabel* m_drivesLabel;
    QComboBox* m_drives;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    std::string m_shown;
    std::vector<std::string> m_drivePaths;
    std::function<void(const QString&)> m_warn;
};

// The folder the user chose with a CSelectDir; empty when the chooser was cancelled (Cancel,
// Escape or the close box), so that the caller changes nothing.
std::string chooseFolder(QWidget* parent, bool keepFolder,
                         const std::optional<std::string>& startFolder = std::nullopt);
