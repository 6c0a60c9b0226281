#pragma once

#include <string>

#include <QTreeView>

#include "folder_tree_model.h"
#include "folder_watch.h"
#include "shell_services.h"

class CNamespaceListView;

// The folder tree: the file system root, the home folder and mounted volumes at the root,
// sub-folders read on first expansion. The selected folder is the one the file list shows.
class CNamespaceTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit CNamespaceTreeView(ShellServices services, QWidget* parent = nullptr);

    void AttachList(CNamespaceListView* list);
    bool FillRoot();
    void SelectPath(const std::string& path);
    bool SelectChildContaining(const std::string& text);
    std::string selectedFolder() const;

Q_SIGNALS:
    // The user chose a folder: clicked on it, or pressed Enter on it (stepping through the
    // tree with the arrow keys chooses nothing yet).
    void folderChosen();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void makeFolder(const QPersistentModelIndex& parent);
    // Fills the list with `folder`, or, when it is gone, says so and shows its parent.
    void showFolder(const QModelIndex& folder);
    // An expanded folder changed on disk: its sub-folders are brought up to date.
    void followDisk(const std::string& folder);

    ShellServices m_services;
    FolderTreeModel m_model;
    CNamespaceListView* m_list = nullptr;
    bool m_navigating = false;
    FolderWatch m_watch; // the expanded folders
};
