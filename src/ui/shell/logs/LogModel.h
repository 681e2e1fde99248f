#pragma once

#include "core/log/Logger.h"

#include <QAbstractListModel>
#include <QList>

#include <array>

namespace xui {

// The entries of the log viewer: the newest 5000 of the run (as many as the
// logger's ring), oldest first, with a running count per severity. Entries
// arrive in batches, one row insertion and one countsChanged per batch.
// GUI thread only.
class LogModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        EntryRole = Qt::UserRole + 1,
        SeverityRole = Qt::UserRole + 2,
        MessageRole = Qt::UserRole + 3,
    };
    static constexpr int kCap = logger::kRingCapacity;

    explicit LogModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void setEntries(const QList<logger::Entry> &entries);
    void appendEntries(const QList<logger::Entry> &entries);
    void clearEntries();
    // Held entries of a severity; 0 for a value outside Debug..Error.
    quint32 countFor(logger::Severity severity) const;
    const logger::Entry &entryAt(int row) const { return m_entries.at(row); }

signals:
    void countsChanged();

private:
    void recount();
    void trimToCap();
    void count(const logger::Entry &entry, int delta);

    QList<logger::Entry> m_entries;
    std::array<quint32, 4> m_counts{};
};

} // namespace xui
