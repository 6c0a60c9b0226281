#pragma once

#include <array>
#include <functional>
#include <string>

#include <QWidget>

#include "command_target.h"
#include "picture_cache.h"
#include "shell_services.h"
#include "undo_history.h"

class CImageControl;
class CNamespaceTreeView;
class ImageFileList;
class QPushButton;
class QTabBar;
class SortSettings;
class TargetButton;
class ViewFrame;

// The sorting view that fills the main window: the folder tree and the picture list on the
// left, the current picture in the middle, the set tabs, "Delete", twenty destination buttons
// and "Home" on the right. It is the main window's command target.
class CTessalineView : public QWidget, public CommandTarget
{
    Q_OBJECT

public:
    // How the view asks for a file pattern; the Delete Files dialog unless a test says
    // otherwise. Empty: nothing to delete.
    using AskPattern = std::function<std::string(QWidget* parent, const std::string& name)>;

    CTessalineView(SortSettings& settings, ViewFrame& frame, ShellServices services,
                   QWidget* parent = nullptr, AskPattern askPattern = {});

    // The dialogs the view's commands open, handed in by the application; a command whose
    // dialog is not there stays disabled. Each runs its dialog modally.
    struct Dialogs
    {
        std::function<void(QWidget* parent)> scan;
        std::function<void(QWidget* parent)> programConfig;
        std::function<void(QWidget* parent)> targetDirectories;
        std::function<void(QWidget* parent)> fileTypes;
    };
    void setDialogs(Dialogs dialogs) { m_dialogs = std::move(dialogs); }
    ~CTessalineView() override;

    // The first initialisation: tabs, buttons, the list's options and filter, the tree, and
    // the active set's home folder shown.
    void initialise();

    bool onCommand(int id) override;
    std::optional<CommandState> commandState(int id) const override;
    void updateIndicators() override;

    // After a change to the options or the sets made elsewhere (dialogs).
    void relabel();
    void buildFilter();
    void applyPictureOptions();

    void sendToTarget(int index, bool reversed);
    // Lists a folder, or a file's folder with the file current; false when nothing is there.
    bool openPath(const std::string& path);

    CNamespaceTreeView* tree() const { return m_tree; }
    ImageFileList* list() const { return m_list; }
    CImageControl* picture() const { return m_picture; }
    QPushButton* deleteButton() const { return m_delete; }
    QTabBar* tabs() const { return m_tabs; }
    PictureCache& pictureCache() { return m_cache; }
    const UndoHistory& undoHistory() const { return m_undo; }
    // Whether pictures are decoded ahead of need (on unless switched off, as for a comparison).
    void setPreloading(bool on);
    TargetButton* targetButton(int index) const
    {
        return m_buttons.at(static_cast<std::size_t>(index));
    }

protected:
    // The keys of the destinations, wherever the keyboard is in the window.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void layOut();
    void deleteCurrentPicture();
    void deleteByPattern();
    void focusList();
    // Decodes in the background what a sort click, Down or Up would show next: the next
    // picture first, then the previous one.
    void preloadNeighbours();
    QSize decodeArea() const;
    void undo();
    // Shows the folder of `path` with that file current.
    void showFile(const std::string& path);

    SortSettings& m_settings;
    ViewFrame& m_frame;
    ShellServices m_services;
    AskPattern m_askPattern;
    Dialogs m_dialogs;
    CNamespaceTreeView* m_tree;
    ImageFileList* m_list;
    CImageControl* m_picture;
    QPushButton* m_delete;
    QTabBar* m_tabs;
    std::array<TargetButton*, 21> m_buttons = {};
    PictureCache m_cache;
    bool m_preloading = true;
    UndoHistory m_undo;
};
