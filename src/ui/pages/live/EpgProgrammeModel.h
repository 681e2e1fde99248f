#pragma once

#include "storage/EpgProgrammeRow.h"

#include <QAbstractListModel>
#include <QList>

namespace xui {

// The programmes of one display day of one channel, judged against a fixed
// "now": which one is on air and which can be played back as catch-up.
// The on-air programme follows the rule of the live list: among programmes
// that started at or before now and have no stop or stop after now, the one
// with the latest start. GUI thread only.
class EpgProgrammeModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role : int {
        StartRole = Qt::UserRole + 1,
        StopRole,
        TitleRole,
        DescriptionRole,
        AiringRole,
        CatchupRole,
    };

    explicit EpgProgrammeModel(QObject *parent = nullptr);
    ~EpgProgrammeModel() override;

    void setProgrammes(QList<storage::EpgProgrammeRow> rows, qint64 nowUtc, int shiftHours);
    void setCatchup(bool enabled, qint64 windowSecs);
    void clear();

    int shiftHours() const { return m_shiftHours; }
    qint64 nowUtc() const { return m_nowUtc; }
    bool catchupEnabled() const { return m_catchupEnabled; }
    qint64 catchupWindowSecs() const { return m_catchupWindowSecs; }
    // Row of the programme on air, -1 when none.
    int airingRow() const { return m_airingRow; }

    // The on-air rule over a list in start order: the latest start not after
    // now whose stop is missing or after now; -1 when none.
    static int airingIndex(const QList<storage::EpgProgrammeRow> &rows, qint64 nowUtc);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<storage::EpgProgrammeRow> m_rows;
    qint64 m_nowUtc = 0;
    int m_shiftHours = 0;
    bool m_catchupEnabled = false;
    qint64 m_catchupWindowSecs = 0;
    int m_airingRow = -1;
};

} // namespace xui
