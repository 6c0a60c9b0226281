/*
 * Presents a MatchList as a flat Qt list model; the row count is a snapshot taken at refill, and
 * each line's text is built from its entry on demand.
 */
#include "match_list_model.h"

#include "match_list.h"
#include "path_text.h"
#include "scan_engine.h"

MatchListModel::MatchListModel(const MatchList& list, QObject* parent)
    : QAbstractListModel(parent), m_list(list)
{}

void MatchListModel::refill()
{
    beginResetModel();
    // Rows are counted only here; data still guards with entryAt, which returns null past the
    // list's end.
    m_rows = m_list.count();
    endResetModel();
}

int MatchListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

QVariant MatchListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    const CFileEntry* entry = m_list.entryAt(index.row());
    return entry ? pathToDisplay(ScanEngine::listLine(*entry)) : QVariant();
}
