/*
 * Holds the log entries behind the viewer's list and keeps the severity counts in step with them.
 * A full load resets the model and recounts, whereas a batch is inserted at the end, counted entry
 * by entry and then trimmed from the front. Each change announces itself to the views before
 * countsChanged goes out.
 */
#include "ui/shell/logs/LogModel.h"

namespace xui {

namespace {

// Maps a severity to its slot in m_counts; -1 marks a value without a slot, which is held but not
// counted.
int severityIndex(logger::Severity severity)
{
    const int value = int(severity);
    return value >= 0 && value <= 3 ? value : -1;
}

} // namespace

LogModel::LogModel(QObject *parent)
    : QAbstractListModel(parent)
{}

int LogModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant LogModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_entries.size())
        return {};
    const logger::Entry &entry = m_entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case MessageRole:
        return entry.message;
    case EntryRole:
        return QVariant::fromValue(entry);
    case SeverityRole:
        return int(entry.severity);
    default:
        return {};
    }
}

void LogModel::setEntries(const QList<logger::Entry> &entries)
{
    beginResetModel();
    m_entries = entries;
    if (m_entries.size() > kCap)
        m_entries.remove(0, m_entries.size() - kCap);
    recount();
    endResetModel();
    emit countsChanged();
}

void LogModel::appendEntries(const QList<logger::Entry> &entries)
{
    if (entries.isEmpty())
        return;
    const int first = int(m_entries.size());
    beginInsertRows(QModelIndex(), first, first + int(entries.size()) - 1);
    for (const logger::Entry &entry : entries) {
        m_entries.append(entry);
        count(entry, 1);
    }
    endInsertRows();
    // Trimming follows the finished insertion because Qt row changes must not be nested. With 4990
    // held and 20 added, rows 0 to 9 then go.
    trimToCap();
    emit countsChanged();
}

void LogModel::clearEntries()
{
    beginResetModel();
    m_entries.clear();
    m_counts.fill(0);
    endResetModel();
    emit countsChanged();
}

quint32 LogModel::countFor(logger::Severity severity) const
{
    const int index = severityIndex(severity);
    return index < 0 ? 0 : m_counts[size_t(index)];
}

void LogModel::recount()
{
    m_counts.fill(0);
    for (const logger::Entry &entry : std::as_const(m_entries))
        count(entry, 1);
}

void LogModel::trimToCap()
{
    const int excess = int(m_entries.size()) - kCap;
    if (excess < 1)
        return;
    beginRemoveRows(QModelIndex(), 0, excess - 1);
    // Uncounted before removal, while the entries can still be read.
    for (int i = 0; i < excess; ++i)
        count(m_entries.at(i), -1);
    m_entries.remove(0, excess);
    endRemoveRows();
}

void LogModel::count(const logger::Entry &entry, int delta)
{
    const int index = severityIndex(entry.severity);
    // A delta of -1 becomes the largest quint32, and unsigned wrap-around makes the addition
    // subtract one.
    if (index >= 0)
        m_counts[size_t(index)] += quint32(delta);
}

} // namespace xui
