/*
 * Builds the folder tree from the home folder, the file system root and the mounted volumes, keeps
 * it in step with the disk through a watch on each expanded folder, and fills the attached list
 * with whichever folder becomes current. SelectPath walks a resolved path name by name from the
 * "/" root with SelectChildContaining, holding back list fills until the last name so the list is
 * filled once. A current folder found gone when shown is reported and taken out, and its parent is
 * shown instead. Enter, or a click on the current folder's label, emits folderChosen.
 */
#include "namespace_tree_view.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

#include "busy_cursor.h"
#include "chooser_entries.h"
#include "file_entry.h"
#include "file_io.h"
#include "namespace_list_view.h"
#include "path_text.h"
#include "paths.h"
#include "shell_texts.h"
#include "user_folders.h"

namespace {} // namespace

CNamespaceTreeView::CNamespaceTreeView(ShellServices services, QWidget* parent)
    : QTreeView(parent), m_services(services)
{
    m_model.setNameOrder(&nameOrderOf(m_services));
    setModel(&m_model);
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Only expanded folders are watched: expanding starts a watch on the folder's path and
    // collapsing ends it, so disk changes are followed for folders whose sub-folders are on
    // screen.
    connect(this, &QTreeView::expanded, this,
            [this](const QModelIndex& index) { m_watch.watch(m_model.pathOf(index)); });
    connect(this, &QTreeView::collapsed, this,
            [this](const QModelIndex& index) { m_watch.unwatch(m_model.pathOf(index)); });
    connect(&m_watch, &FolderWatch::folderChanged, this, &CNamespaceTreeView::followDisk);
}

void CNamespaceTreeView::followDisk(const std::string& folder)
{
    // The folder shown may be among those that went: its nearest remaining one is shown.
    QModelIndex shown = currentIndex();
    // Climbs while the path is no longer a folder, stopping at a top-level item; with /a/b/c
    // current and /a/b deleted, c and then b fail the test and a becomes current.
    while (shown.parent().isValid() && !isFolder(m_model.pathOf(shown)))
        shown = shown.parent();
    if (shown != currentIndex())
        setCurrentIndex(shown);
    // A folder can appear under more than one root (home also lies under "/"), so every index with
    // that path is refreshed.
    for (const QModelIndex& index : m_model.indexesOf(folder))
        m_model.refreshChildren(index);
}

void CNamespaceTreeView::AttachList(CNamespaceListView* list)
{
    BusyCursor busy;
    m_list = list;
    // A null list detaches the tree; the roots are refilled either way.
    if (m_list)
        m_list->SetTree(this);
    FillRoot();
}

bool CNamespaceTreeView::FillRoot()
{
    // The home folder first, as "Home", then the file system root (absolute paths are walked
    // from it), then the user's mounted volumes.
    const std::string home = homeFolder();
    std::vector<FolderTreeModel::Root> roots;
    // No separate Home entry is added when home is the file system root itself.
    if (home != "/")
        roots.push_back({home, uiText(shell_text::kHome), pathToDisplay(home)});
    for (const std::string& root : chooserDrives(home, userMountPoints())) {
        // A drive equal to home is skipped so it is not listed twice.
        if (root != home)
            roots.push_back({root, pathToDisplay(root), {}});
    }
    // Watches are dropped before the roots are replaced, since the expanded folders they followed
    // leave the tree.
    m_watch.clear();
    m_model.setRoots(roots);
    return true;
}

std::string CNamespaceTreeView::selectedFolder() const
{
    return m_model.pathOf(currentIndex());
}

void CNamespaceTreeView::SelectPath(const std::string& path)
{
    const std::string resolved = resolveUserPath(path, homeFolder(), currentFolder());
    std::vector<std::string> names;
    // Splits on '/', skipping empty pieces: "/usr//lib/" gives usr and lib.
    for (std::size_t start = 0; start < resolved.size();) {
        const auto slash = resolved.find('/', start);
        const std::size_t end = slash == std::string::npos ? resolved.size() : slash;
        if (end > start)
            names.push_back(resolved.substr(start, end - start));
        start = end + 1;
    }

    // Cleared just before the last name, so only that step's currentChanged fills the list.
    m_navigating = !names.empty(); // the list is filled once, with the last folder
    setUpdatesEnabled(false);
    setCurrentIndex(m_model.rootOf("/"));
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i + 1 == names.size())
            m_navigating = false;
        // A name that matches nothing leaves the current folder as it is, and the following names
        // are looked for among its sub-folders.
        SelectChildContaining(names[i]);
    }
    m_navigating = false;
    setUpdatesEnabled(true);
    scrollTo(currentIndex(), QAbstractItemView::PositionAtCenter);
    // A last name that matched nothing leaves its parent highlighted: the list shows that.
    if (m_list && m_list->shownFolder() != selectedFolder())
        showFolder(currentIndex());
}

bool CNamespaceTreeView::SelectChildContaining(const std::string& text)
{
    // Returns false with nothing changed when no folder is current or it has no sub-folders; once
    // there are any, the folder stays expanded even if no child matches.
    const QModelIndex selected = currentIndex();
    if (!selected.isValid())
        return false;
    const std::vector<std::string> names = m_model.childNames(selected);
    if (names.empty())
        return false;
    expand(selected);
    // A negative row means no sub-folder fits `text`.
    const int row = chooseChild(names, text);
    if (row < 0)
        return false;
    const QModelIndex child = m_model.index(row, 0, selected);
    // Expanding the chosen child reads its sub-folders, so SelectPath's next name can be matched
    // among them.
    expand(child);
    setCurrentIndex(child);
    return true;
}

void CNamespaceTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeView::currentChanged(current, previous);
    // While SelectPath steps through intermediate folders, the list is not filled.
    if (!m_list || m_navigating || !current.isValid())
        return;
    showFolder(current);
}

void CNamespaceTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    // The base handler runs first, and the press has already made the clicked folder current, so a
    // first click on a folder chooses it too.
    QTreeView::mouseReleaseEvent(event);
    // A click on a folder's name, not on its expand arrow.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid() && index == currentIndex() &&
        visualRect(index).contains(event->position().toPoint()))
        Q_EMIT folderChosen();
}

void CNamespaceTreeView::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter is read before the base handler moves anything, and folderChosen then goes out for the
    // folder current afterwards.
    QTreeView::keyPressEvent(event);
    if (enter && currentIndex().isValid())
        Q_EMIT folderChosen();
}

void CNamespaceTreeView::showFolder(const QModelIndex& folder)
{
    const std::string path = m_model.pathOf(folder);
    if (!isFolder(path)) {
        // Deleted by someone else: said, and taken out of the tree; its parent is shown.
        if (m_services.prompts)
            m_services.prompts->tell(this, uiText(shell_text::kTitle),
                                     uiText(shell_text::kFolderGone).arg(pathToDisplay(path)));
        const QModelIndex parent = folder.parent();
        if (parent.isValid()) {
            setCurrentIndex(parent); // fills the list with the parent
            // Removed only after the parent became current, so the current item never lies in the
            // row taken out.
            m_model.removeFolder(m_model.index(folder.row(), 0, parent));
            return;
        }
    }
    BusyCursor busy;
    // Both callers check m_list before coming here.
    m_list->FillFromFolder(path);
}

void CNamespaceTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    // The tree follows the disk while the menu is open: the folder may leave it meanwhile,
    // and a plain index would then point at nothing.
    const QPersistentModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    const std::string folder = m_model.pathOf(index);
    QMenu menu(this);
    addFolderActions(menu, folder, m_services.opener);
    // The persistent index is captured so makeFolder can tell whether the folder is still in the
    // tree.
    connect(menu.addAction(uiText(shell_text::kNewFolder)), &QAction::triggered, this,
            [this, index] { makeFolder(index); });
    menu.exec(event->globalPos());
    // Makes the right-clicked folder current if it is still there, which fills the list with it.
    if (index.isValid())
        setCurrentIndex(index);
}

void CNamespaceTreeView::makeFolder(const QPersistentModelIndex& parent)
{
    if (!parent.isValid())
        return;
    // Without prompts there is no way to ask for the name.
    if (!m_services.prompts)
        return;
    const QString name = m_services.prompts->askText(this, uiText(shell_text::kTitle),
                                                     uiText(shell_text::kNewFolderLabel));
    if (name.isEmpty())
        return;
    // The name must be a single path component.
    if (name.contains(u'/')) {
        m_services.prompts->tell(this, uiText(shell_text::kTitle), uiText(shell_text::kNoSlash));
        return;
    }
    if (!parent.isValid())
        return; // the folder went while the name was asked
    const std::string path = joinPath(m_model.pathOf(parent), pathFromDisplay(name));
    // Any existing entry of that name, file or folder, blocks creation.
    if (pathExists(path)) {
        m_services.prompts->tell(this, uiText(shell_text::kTitle),
                                 uiText(shell_text::kFolderExists).arg(name));
        return;
    }
    CFileEntry entry;
    entry.SetPath(path + "/");
    if (!entry.CreateDirectoryChain()) {
        m_services.prompts->tell(this, uiText(shell_text::kTitle),
                                 uiText(shell_text::kNewFolderFailed).arg(name));
        return;
    }
    // Reloaded and expanded so the new folder shows at once.
    m_model.reload(parent);
    expand(parent);
}
