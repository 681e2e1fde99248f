/*
 * Holds the programmes of a list together with the moment they are judged against, and answers the
 * delegate's role queries from them. setProgrammes stores rows and moment and settles the airing
 * row once, while the catch-up answer is worked out anew on each query from the moment and the
 * window given to setCatchup. Nothing here reads a clock, so both answers stand still until the
 * owner calls a setter again.
 */
#include "ui/pages/live/EpgProgrammeModel.h"

namespace xui {

EpgProgrammeModel::EpgProgrammeModel(QObject *parent)
    : QAbstractListModel(parent)
{}

EpgProgrammeModel::~EpgProgrammeModel() = default;

// Scans the whole list, and among equal starts the later row wins. With now = 100 and programmes
// 40 to 90, 60 without stop and 80 to 100, the first and third are over, since a stop equal to now
// counts as ended, and row 1 is returned.
int EpgProgrammeModel::airingIndex(const QList<storage::EpgProgrammeRow> &rows, qint64 nowUtc)
{
    int best = -1;
    for (int i = 0; i < rows.size(); ++i) {
        const storage::EpgProgrammeRow &row = rows.at(i);
        if (row.startUtc > nowUtc)
            continue;
        if (row.stopUtc && *row.stopUtc <= nowUtc)
            continue;
        if (best < 0 || row.startUtc >= rows.at(best).startUtc)
            best = i;
    }
    return best;
}

void EpgProgrammeModel::setProgrammes(QList<storage::EpgProgrammeRow> rows, qint64 nowUtc, int shiftHours)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_nowUtc = nowUtc;
    m_shiftHours = shiftHours;
    // Needs the new rows and the new now, and must be done before the reset ends, when views start
    // to read again.
    m_airingRow = airingIndex(m_rows, m_nowUtc);
    endResetModel();
}

void EpgProgrammeModel::setCatchup(bool enabled, qint64 windowSecs)
{
    if (enabled == m_catchupEnabled && windowSecs == m_catchupWindowSecs)
        return;
    m_catchupEnabled = enabled;
    m_catchupWindowSecs = windowSecs;
    // An empty list has no valid first and last index to report.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1), {CatchupRole});
}

void EpgProgrammeModel::clear()
{
    // With no rows the airing row is already -1, so no reset is needed. Now, shift and catch-up
    // settings outlive a clear.
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    m_rows.clear();
    m_airingRow = -1;
    endResetModel();
}

int EpgProgrammeModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant EpgProgrammeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.column() < 0 ||
        index.row() >= m_rows.size())
        return {};
    const storage::EpgProgrammeRow &row = m_rows.at(index.row());
    switch (role) {
    case StartRole:
        return QVariant::fromValue<qint64>(row.startUtc);
    case StopRole:
        return row.stopUtc ? QVariant::fromValue<qint64>(*row.stopUtc) : QVariant();
    case TitleRole:
        return row.title;
    case DescriptionRole:
        return row.description.value_or(QString());
    case AiringRole:
        return index.row() == m_airingRow;
    case CatchupRole:
        // Only the start counts, so the programme on air qualifies too. With now = 10000 and a
        // window of 3600, starts from 6400 to 10000 do.
        return m_catchupEnabled && row.startUtc <= m_nowUtc && row.startUtc >= m_nowUtc - m_catchupWindowSecs;
    default:
        return {};
    }
}

} // namespace xui
