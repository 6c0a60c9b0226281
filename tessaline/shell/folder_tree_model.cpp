/*
 * Keeps a folder tree for a tree view, read lazily: each Node owns its sub-folder nodes and points
 * back to its parent, and every model index carries its Node pointer directly. A folder's children
 * are listed only when the view calls fetchMore, which marks the node read. Until then hasChildren
 * asks the disk once and caches the answer. reload, refreshChildren and removeFolder later change
 * a read folder's rows, each inside the matching begin/end calls, and each keeps every child's row
 * equal to its place in the parent's vector, which index and parent rely on.
 */
#include "folder_tree_model.h"

#include <unordered_set>

#include "folder_reader.h"
#include "path_text.h"
#include "paths.h"

struct FolderTreeModel::Node
{
    std::string path;
    std::string name;
    QString label;
    QString toolTip;
    Node* parent = nullptr;
    // Must equal the node's position in its parent's children, or in m_roots for a root; parent()
    // builds the parent's index from it.
    int row = 0;
    // Set even when the listing fails, so an unreadable folder is not read again until reload
    // clears it.
    bool read = false;
    // Empty means not known yet; mutable so that the const hasChildren can cache what it finds.
    mutable std::optional<bool> hasSubfolders;
    std::vector<std::unique_ptr<Node>> children;
};

FolderTreeModel::FolderTreeModel(QObject* parent) : QAbstractItemModel(parent) {}

FolderTreeModel::~FolderTreeModel() = default;

void FolderTreeModel::setRoots(const std::vector<Root>& roots)
{
    beginResetModel();
    m_roots.clear();
    for (const Root& root : roots) {
        auto node = std::make_unique<Node>();
        node->path = root.path;
        // A root's name is its whole path.
        node->name = root.path;
        node->label = root.label;
        node->toolTip = root.toolTip;
        node->row = static_cast<int>(m_roots.size());
        m_roots.push_back(std::move(node));
    }
    endResetModel();
}

FolderTreeModel::Node* FolderTreeModel::nodeOf(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<Node*>(index.internalPointer()) : nullptr;
}

std::string FolderTreeModel::pathOf(const QModelIndex& index) const
{
    const Node* node = nodeOf(index);
    return node ? node->path : std::string();
}

void FolderTreeModel::readChildren(Node& node)
{
    node.read = true;
    const auto entries = listFolder(node.path, {false, true, {}, m_order});
    if (!entries)
        return; // a folder that cannot be read is not expanded further
    node.children.reserve(entries->size());
    for (const FolderEntry& entry : *entries) {
        auto child = std::make_unique<Node>();
        child->path = joinPath(node.path, entry.name);
        child->label = pathToDisplay(entry.name);
        child->name = entry.name;
        child->parent = &node;
        child->row = static_cast<int>(node.children.size());
        node.children.push_back(std::move(child));
    }
    // False for an empty folder, so the view drops the expand button once the folder has been
    // read.
    node.hasSubfolders = !node.children.empty();
}

std::vector<std::string> FolderTreeModel::childNames(const QModelIndex& index)
{
    // Without this, a folder not read yet would give an empty list.
    if (canFetchMore(index))
        fetchMore(index);
    std::vector<std::string> names;
    if (const Node* node = nodeOf(index)) {
        for (const auto& child : node->children)
            names.push_back(child->name);
    }
    return names;
}

void FolderTreeModel::reload(const QModelIndex& index)
{
    Node* node = nodeOf(index);
    if (!node)
        return;
    if (!node->children.empty()) {
        // The rows are announced as gone before the nodes are freed, so the view holds no index
        // pointing at a deleted node.
        beginRemoveRows(index, 0, static_cast<int>(node->children.size()) - 1);
        node->children.clear();
        endRemoveRows();
    }
    node->read = false;
    node->hasSubfolders.reset();
    // With read cleared, fetchMore lists the folder again and announces the new rows.
    fetchMore(index);
}

void FolderTreeModel::removeFolder(const QModelIndex& index)
{
    Node* node = nodeOf(index);
    if (!node || !node->parent)
        return; // the roots stay
    Node* parent = node->parent;
    const int row = node->row;
    // The parent index is taken before the erase, while the node it is computed from still exists.
    beginRemoveRows(this->parent(index), row, row);
    parent->children.erase(parent->children.begin() + row);
    // Later siblings move up by one: removing row 1 of four turns the old rows 2 and 3 into 1 and
    // 2.
    for (std::size_t i = static_cast<std::size_t>(row); i < parent->children.size(); ++i)
        parent->children[i]->row = static_cast<int>(i);
    endRemoveRows();
    if (parent->children.empty())
        parent->hasSubfolders = false;
}

void FolderTreeModel::refreshChildren(const QModelIndex& index)
{
    Node* node = nodeOf(index);
    if (!node || !node->read)
        return;
    const auto entries = listFolder(node->path, {false, true, {}, m_order});
    if (!entries)
        return;
    auto& children = node->children;
    auto renumber = [&children] {
        for (std::size_t i = 0; i < children.size(); ++i)
            children[i]->row = static_cast<int>(i);
    };
    // Both in the same order: gone ones out first, then new ones in at their places.
    std::vector<std::string> names;
    for (const FolderEntry& entry : *entries)
        names.push_back(entry.name);
    const std::unordered_set<std::string> present(names.begin(), names.end());
    // Walking backwards means an erase at i leaves the rows still to be visited below i where they
    // were.
    for (std::size_t i = children.size(); i-- > 0;) {
        if (!present.contains(children[i]->name)) {
            beginRemoveRows(index, static_cast<int>(i), static_cast<int>(i));
            children.erase(children.begin() + static_cast<std::ptrdiff_t>(i));
            renumber();
            endRemoveRows();
        }
    }
    // After the removals the children are a subsequence of names in the same order, so each k
    // either matches or needs a new node at k. For children [a, c] and names [a, b, c]: k=0
    // matches, k=1 inserts b before c, and k=2 then matches c.
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (k < children.size() && children[k]->name == names[k])
            continue;
        auto child = std::make_unique<Node>();
        child->path = joinPath(node->path, names[k]);
        child->label = pathToDisplay(names[k]);
        child->name = names[k];
        child->parent = node;
        beginInsertRows(index, static_cast<int>(k), static_cast<int>(k));
        children.insert(children.begin() + static_cast<std::ptrdiff_t>(k), std::move(child));
        renumber();
        endInsertRows();
    }
    node->hasSubfolders = !children.empty();
}

std::vector<QModelIndex> FolderTreeModel::indexesOf(const std::string& path) const
{
    std::vector<QModelIndex> found;
    std::vector<const Node*> pending;
    for (const auto& root : m_roots)
        pending.push_back(root.get());
    while (!pending.empty()) {
        const Node* node = pending.back();
        pending.pop_back();
        if (node->path == path)
            found.push_back(createIndex(node->row, 0, const_cast<Node*>(node)));
        // Only folders on the way to `path` can hold it.
        if (path.starts_with(joinPath(node->path, ""))) {
            for (const auto& child : node->children)
                pending.push_back(child.get());
        }
    }
    return found;
}

QModelIndex FolderTreeModel::rootOf(const std::string& path) const
{
    for (const auto& root : m_roots) {
        if (root->path == path)
            return createIndex(root->row, 0, root.get());
    }
    return {};
}

QModelIndex FolderTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column != 0 || row < 0)
        return {};
    // An invalid parent means the top level, the roots.
    const auto& level = parent.isValid() ? nodeOf(parent)->children : m_roots;
    if (row >= static_cast<int>(level.size()))
        return {};
    return createIndex(row, 0, level[static_cast<std::size_t>(row)].get());
}

QModelIndex FolderTreeModel::parent(const QModelIndex& child) const
{
    const Node* node = nodeOf(child);
    if (!node || !node->parent)
        return {};
    return createIndex(node->parent->row, 0, node->parent);
}

int FolderTreeModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return static_cast<int>(m_roots.size());
    return static_cast<int>(nodeOf(parent)->children.size());
}

int FolderTreeModel::columnCount(const QModelIndex& /*parent*/) const
{
    return 1;
}

QVariant FolderTreeModel::data(const QModelIndex& index, int role) const
{
    const Node* node = nodeOf(index);
    if (!node)
        return {};
    if (role == Qt::DisplayRole)
        return node->label;
    if (role == Qt::DecorationRole)
        return m_icons.folder();
    if (role == Qt::ToolTipRole && !node->toolTip.isEmpty())
        return node->toolTip;
    return {};
}

bool FolderTreeModel::hasChildren(const QModelIndex& parent) const
{
    const Node* node = nodeOf(parent);
    if (!node)
        return !m_roots.empty();
    if (node->read)
        return !node->children.empty();
    // Asked only once per unread node; reload and refreshChildren reset or overwrite the cached
    // answer.
    if (!node->hasSubfolders)
        node->hasSubfolders = hasSubfolder(node->path);
    return *node->hasSubfolders;
}

bool FolderTreeModel::canFetchMore(const QModelIndex& parent) const
{
    const Node* node = nodeOf(parent);
    return node && !node->read;
}

void FolderTreeModel::fetchMore(const QModelIndex& parent)
{
    Node* node = nodeOf(parent);
    if (!node || node->read)
        return;
    // Read first, then announce the rows.
    Node scratch;
    scratch.path = node->path;
    readChildren(scratch);
    // Marked read even when nothing was found, so the view does not ask again.
    node->read = true;
    node->hasSubfolders = scratch.hasSubfolders;
    if (scratch.children.empty())
        return;
    beginInsertRows(parent, 0, static_cast<int>(scratch.children.size()) - 1);
    node->children = std::move(scratch.children);
    // readChildren pointed each child at the scratch node, which is destroyed on return; they are
    // repointed to the real node.
    for (auto& child : node->children)
        child->parent = node;
    endInsertRows();
}
