#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QAbstractItemModel>

#include "file_icons.h"
#include "folder_reader.h"

// The folder tree: root folders given by the caller, each folder's visible sub-folders read
// when it is first expanded. Whether a folder gets an expand button is found out cheaply, at
// the first sub-folder, and only for folders that are shown.
class FolderTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    struct Root
    {
        std::string path;
        QString label;
        QString toolTip = {}; // empty: none
    };

    explicit FolderTreeModel(QObject* parent = nullptr);

    // The order of each folder's sub-folders; the natural order until set.
    void setNameOrder(const NameOrder* order) { m_order = order; }
    ~FolderTreeModel() override;

    void setRoots(const std::vector<Root>& roots);
    std::string pathOf(const QModelIndex& index) const;
    // The folder's sub-folder names in display order, reading them first when needed.
    std::vector<std::string> childNames(const QModelIndex& index);
    // Reads a folder's sub-folders again (after one was made there).
    void reload(const QModelIndex& index);
    // Takes a folder that is gone out of the tree.
    void removeFolder(const QModelIndex& index);
    // Brings a read folder's sub-folders up to date with the disk: those gone are taken out,
    // new ones put in their places; the others, and what is below them, stay.
    void refreshChildren(const QModelIndex& index);
    // Every node of the tree read so far whose path is `path`.
    std::vector<QModelIndex> indexesOf(const std::string& path) const;
    // The root whose path is `path`; invalid when there is none.
    QModelIndex rootOf(const std::string& path) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    struct Node;
    Node* nodeOf(const QModelIndex& index) const;
    void readChildren(Node& node);

    std::vector<std::unique_ptr<Node>> m_roots;
    const NameOrder* m_order = nullptr;
    mutable FileIcons m_icons;
};
