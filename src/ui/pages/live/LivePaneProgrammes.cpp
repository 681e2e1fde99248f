// The live pane's programme lines: the programme on air of every channel,
// read single at first and as a whole table by the worker, the progress bars
// and their refresh when a programme ends.
#include "ui/pages/live/LivePane.h"

#include "storage/PlaylistDb.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/browse/SearchWorker.h"
#include "ui/pages/live/EpgGuideDrawer.h"
#include "ui/pages/live/LiveChannelRole.h"
#include "ui/pages/live/LiveProgrammeData.h"

namespace xui {

using namespace LiveChannelRole;

void LivePane::refreshCurrentEpgCache()
{
    ++m_programmesGeneration;
    m_programmesComplete = true;
    m_programmesAbsent.clear();
    if (!m_showEpgOnCards || !m_db)
        m_programmes.clear();
    else
        m_programmes = m_db->currentProgrammesForAllChannels(nowUtc());
}

// Until the whole table is read, each channel's programme on air is read on
// its own (a handful of rows costs less than the table of every channel).
void LivePane::useLazyEpgCache()
{
    ++m_programmesGeneration;
    m_programmes.clear();
    m_programmesAbsent.clear();
    m_programmesComplete = !m_showEpgOnCards || !m_db;
}

// The table of every channel's programme on air, read by the worker on its
// own connection: a large guide takes a few hundred milliseconds to read.
// Until it arrives each row shown reads its own programme as with the first
// rows; a database without a file of its own is read here.
void LivePane::requestOnAirTable()
{
    if (!m_showEpgOnCards || !m_db || m_db->dbPath().isEmpty()) {
        refreshCurrentEpgCache();
        return;
    }
    if (m_programmesComplete)
        useLazyEpgCache();
    readWorker()->readOnAir(m_db->dbPath(), m_programmesGeneration, nowUtc());
}

std::optional<storage::EpgProgrammeRow> LivePane::programmeOnAir(const QString &epgChannelId)
{
    const auto it = m_programmes.constFind(epgChannelId);
    if (it != m_programmes.cend())
        return *it;
    if (m_programmesComplete || m_programmesAbsent.contains(epgChannelId) || !m_db)
        return std::nullopt;
    const std::optional<storage::EpgProgrammeRow> read = m_db->currentProgrammeFor(epgChannelId, nowUtc());
    if (read)
        m_programmes.insert(epgChannelId, *read);
    else
        m_programmesAbsent.insert(epgChannelId);
    return read;
}

// The list's programme lines follow the table of every channel's programme
// on air. A large guide takes a few hundred milliseconds to read, so the
// worker reads it and the rows take it when it arrives; until then they keep
// what they show. A database without a file of its own is read here.
void LivePane::refreshLiveChannelProgrammes()
{
    if (!m_list || !m_db)
        return;
    if (m_list->count() == 0) {
        m_progressTimer.stop();
        return;
    }
    if (!m_showEpgOnCards) {
        m_rowsAwaitOnAir = false;
        applyProgrammesToRows({});
        m_progressTimer.stop();
        return;
    }
    if (!m_progressTimer.isActive())
        m_progressTimer.start();
    if (m_db->dbPath().isEmpty()) {
        applyProgrammesToRows(m_db->currentProgrammesForAllChannels(nowUtc()));
        return;
    }
    if (m_rowsAwaitOnAir && m_rowsAwaitGeneration == m_programmesGeneration)
        return; // the read asked for is on its way and still current
    m_rowsAwaitOnAir = true;
    useLazyEpgCache();
    m_rowsAwaitGeneration = m_programmesGeneration;
    readWorker()->readOnAir(m_db->dbPath(), m_programmesGeneration, nowUtc());
}

void LivePane::applyProgrammesToRows(const QHash<QString, storage::EpgProgrammeRow> &onAir)
{
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        const QString id = item->data(EpgChannelIdRole).toString();
        const auto it = id.isEmpty() ? onAir.cend() : onAir.constFind(id);
        setProgrammeOnAir(item, it != onAir.cend() ? &*it : nullptr);
    }
    m_list->viewport()->update();
}

void LivePane::tickLiveProgressBars()
{
    if (!m_list)
        return;
    const qint64 now = nowUtc();
    bool reloaded = false;
    for (int i = 0; i < m_list->count(); ++i) {
        const qint64 stop = m_list->item(i)->data(ProgrammeStopRole).toLongLong();
        if (stop > 0 && stop <= now) {
            refreshLiveChannelProgrammes();
            reloaded = true;
            break;
        }
    }
    if (!reloaded)
        m_list->viewport()->update();
    updateNowNextEpg();
}

void LivePane::setShowEpgOnCards(bool show)
{
    if (show == m_showEpgOnCards)
        return;
    m_showEpgOnCards = show;
    refreshLiveChannelProgrammes();
}

void LivePane::refreshLiveEpg()
{
    refreshLiveChannelProgrammes();
    updateNowNextEpg();
    updateEpgGuideButton();
    if (m_currentRow.num != 0 && m_drawer && m_drawer->isOpen())
        m_drawer->openFor(m_currentRow);
}

void LivePane::takeOnAirTable(const OnAirOutcome &outcome)
{
    if (outcome.generation != m_programmesGeneration || m_programmesComplete)
        return; // the table changed meanwhile
    if (!outcome.ok) {
        refreshCurrentEpgCache();
    } else {
        m_programmes = outcome.programmes;
        m_programmesAbsent.clear();
        m_programmesComplete = true;
    }
    if (m_rowsAwaitOnAir && m_list && m_showEpgOnCards) {
        m_rowsAwaitOnAir = false;
        applyProgrammesToRows(m_programmes);
    }
}

} // namespace xui
