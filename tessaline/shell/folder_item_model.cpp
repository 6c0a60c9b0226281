/*
 * A flat list model of one folder's entries for a Qt view. reset replaces all rows at once, and
 * each row keeps the raw name bytes for paths and a display label for the view. A row renamed in
 * place keeps its old name but records its new full path in editedPath, which pathOf and rowOfPath
 * then use instead of joining folder and name. removeItem and setRenamed send Qt's removal and
 * change signals so that attached views stay in step.
 */
#include "folder_item_model.h"

#include "path_text.h"
#include "paths.h"

void FolderItemModel::reset(std::string folder, std::vector<FolderEntry> entries)
{
    beginResetModel();
    m_folder = std::move(folder);
    m_items.clear();
    m_items.reserve(entries.size());
    for (FolderEntry& entry : entries) {
        QString label = pathToDisplay(entry.name);
        m_items.push_back({std::move(entry.name), std::move(label), entry.isFolder, {}});
    }
    endResetModel();
}

std::string FolderItemModel::pathOf(int row) const
{
    const Item& it = item(row);
    return it.editedPath.empty() ? joinPath(m_folder, it.name) : it.editedPath;
}

int FolderItemModel::rowOfPath(const std::string& path) const
{
    // Compared by name within the folder, without building every item's path.
    const std::string prefix = joinPath(m_folder, "");
    // A path outside the folder leaves name empty, and no row without an editedPath can match
    // that.
    const std::string_view name = path.starts_with(prefix)
                                      ? std::string_view(path).substr(prefix.size())
                                      : std::string_view();
    for (std::size_t row = 0; row < m_items.size(); ++row) {
        const Item& it = m_items[row];
        if (it.editedPath.empty() ? !name.empty() && it.name == name : it.editedPath == path)
            return static_cast<int>(row);
    }
    return -1;
}

void FolderItemModel::removeItem(int row)
{
    beginRemoveRows({}, row, row);
    m_items.erase(m_items.begin() + row);
    endRemoveRows();
}

void FolderItemModel::setRenamed(int row, std::string newPath, const QString& label)
{
    Item& it = m_items[static_cast<std::size_t>(row)];
    it.editedPath = std::move(newPath);
    it.label = label;
    const QModelIndex changed = index(row);
    Q_EMIT dataChanged(changed, changed);
}

int FolderItemModel::rowCount(const QModelIndex& parent) const
{
    // Only the invisible root has rows; a list item has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

QVariant FolderItemModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Item& it = item(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return it.label;
    case Qt::DecorationRole:
        // The icon is chosen from the label, which is the display form of the name.
        return it.isFolder ? m_icons.folder() : m_icons.forFileName(it.label);
    default:
        return {};
    }
}

Qt::ItemFlags FolderItemModel::flags(const QModelIndex& index) const
{
    // Every item is editable, which lets a view start renaming it in place.
    return QAbstractListModel::flags(index) | Qt::ItemIsEditable;
}
