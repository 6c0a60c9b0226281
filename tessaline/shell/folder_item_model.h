#pragma once

#include <string>
#include <vector>

#include <QAbstractListModel>

#include "file_icons.h"
#include "folder_reader.h"

// The items of one folder as the file list shows them. Each item keeps the bytes of its name;
// the label is only for display.
class FolderItemModel : public QAbstractListModel
{
    Q_OBJECT

public:
    struct Item
    {
        std::string name;
        QString label;
        bool isFolder = false;
        std::string editedPath; // the path after a rename by label edit in this fill
    };

    using QAbstractListModel::QAbstractListModel;

    void reset(std::string folder, std::vector<FolderEntry> entries);
    void clear() { reset({}, {}); }
    const std::string& folder() const { return m_folder; }
    const Item& item(int row) const { return m_items[static_cast<std::size_t>(row)]; }
    std::string pathOf(int row) const;
    int rowOfPath(const std::string& path) const;
    void removeItem(int row);
    void setRenamed(int row, std::string newPath, const QString& label);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::string m_folder;
    std::vector<Item> m_items;
    mutable FileIcons m_icons;
};
