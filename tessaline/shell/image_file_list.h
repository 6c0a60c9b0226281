#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "namespace_list_view.h"
#include "picture_status.h"

class CImageControl;

// Whether the list shows a file in the picture area: the picture types the program knows by
// name, and whatever else an installed image plugin reads (WebP, TIFF, ...).
bool isShownAsPicture(const std::string& path);

// The sorting view's picture list: whenever a file becomes current it is shown in the
// picture control (or opened with its program when it is no picture), the status line and
// the caption describe it, and the current picture can be moved, copied or deleted, with the
// conflict resolver asked when the destination holds a file of its name.
class ImageFileList : public CNamespaceListView
{
    Q_OBJECT

public:
    // Receives pane 0's text and the caption's document title whenever they change.
    using StatusHandler = std::function<void(const std::string& status, const std::string& title)>;

    explicit ImageFileList(ShellServices services, QWidget* parent = nullptr);

    bool CenterPicture = false;
    bool FitPicture = false;
    // A file the user chooses to replace at a destination goes to the trash first.
    bool UseRecyclingBin = true;
    CImageControl* ImageControl = nullptr;

    void setStatusHandler(StatusHandler handler) { m_statusHandler = std::move(handler); }
    // Told each time a file has become current and was shown (or opened).
    void setShownHandler(std::function<void()> handler) { m_shownHandler = std::move(handler); }

    void ShowCurrentPicture();
    void SelectIndex(int index, bool select);
    bool DeleteCurrent(bool allowUndo);
    void MoveCurrentTo(const std::string& folder);
    void CopyCurrentTo(const std::string& folder);
    void UpdateStatus();
    // Renames as the list does; a current picture renamed shows its new name everywhere.
    void SetItemLabel(int index, const QString& text) override;

    bool pictureShown() const { return m_pictureShown; }
    bool isPicture() const { return m_isPicture; }
    const PictureStatus& status() const { return m_status; }
    // Pane 0's text as last given to the handler.
    const std::string& statusText() const { return m_statusText; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void OnFileItemSelected(int index) override;
    void OnFolderItemSelected(int index) override;
    void OnFillFinished() override;
    void OnNothingCurrent() override;

private:
    bool isWindowKey(const QKeyEvent* key) const;
    void ForgetCurrent();
    void ShowControl(bool requested);
    void forgetShownPicture();
    void transferCurrentTo(const std::string& folder, bool move);
    // How a file the user chose to replace is replaced.
    Replace replacing() const;
    // The comparison's answer, carried out; 0 when nothing was done.
    int ResolveConflict(const std::string& current, const std::string& existing, bool move);

    bool m_pictureShown = false;
    bool m_isPicture = false;
    PictureStatus m_status;
    std::string m_unreadable; // why the current picture cannot be shown, when it cannot
    std::string m_statusText;
    std::string m_givenUp; // a transfer given up for a taken name, told in pane 0
    StatusHandler m_statusHandler;
    std::function<void()> m_shownHandler;
};
