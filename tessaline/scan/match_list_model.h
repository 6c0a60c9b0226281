#pragma once

#include <QAbstractListModel>

class MatchList;

// The scan dialog's lines, one per match list entry, read from the list as they are shown.
class MatchListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit MatchListModel(const MatchList& list, QObject* parent = nullptr);

    // The match list changed as a whole: the lines are read again.
    void refill();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const MatchList& m_list;
    int m_rows = 0;
};
