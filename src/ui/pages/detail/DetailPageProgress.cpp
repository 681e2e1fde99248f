// Watch progress: when positions are saved, forgotten and shown, and the
// clear-history action. The rules themselves are in WatchProgressRules.
#include "ui/pages/detail/DetailPage.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "kit/layers/MessageDialog.h"
#include "kit/layers/Toast.h"
#include "session/PlaylistSession.h"
#include "ui/pages/detail/DetailContentPanel.h"
#include "ui/pages/detail/WatchProgressRules.h"
#include "ui/settings/PlaybackPreferences.h"

namespace xui {

using watch_rules::Action;

// Returns an empty string when there is no session; resumeSwitchOn() then looks up the switch with
// that empty id.
QString DetailPage::publicId() const
{
    return m_session ? m_session->currentPlaylist().publicId : QString();
}

bool DetailPage::resumeSwitchOn() const
{
    return iptv::watch_config::resumeEnabled(publicId());
}

// Stores where the running title stands. It works only with a playing title of id 1 or higher, a
// session, a player and the resume switch on, so turning the switch off leaves stored rows as they
// are instead of deleting them. watch_rules::onSave() picks one of three outcomes, and the panel
// is updated right after the database, so both show the same position.
void DetailPage::persistWatchProgress()
{
    if (m_playingType.isEmpty() || m_playingId < 1 || !m_session || !m_player || !resumeSwitchOn())
        return;
    storage::PlaylistDb *db = m_session->database();
    if (!db)
        return;
    // Position and duration become whole seconds before the rule sees them, so the decision, the
    // stored row and the display all rest on the same numbers.
    const qint64 pos = watch_rules::wholeSeconds(m_player->position());
    const qint64 dur = watch_rules::wholeSeconds(m_player->duration());
    switch (watch_rules::onSave(pos, dur)) {
    case Action::Nothing:
        return;
    case Action::Save:
        db->saveWatchProgress(m_playingType, m_playingId, m_playingSeriesId, pos, dur);
        updateWatchDisplay(pos, dur);
        return;
    case Action::Clear:
        qCDebug(lcDatabase).noquote()
            << QStringLiteral("watch progress finished type=%1 id=%2").arg(m_playingType).arg(m_playingId);
        db->clearWatchProgress(m_playingType, m_playingId);
        // The pair 0, 0 means no progress. For a movie setMovieWatchDisplay() replaces the zero
        // duration with the known movie duration.
        updateWatchDisplay(0, 0);
        return;
    }
}

// Same guards and outcomes as persistWatchProgress(), but the position is the seek target passed
// in, not the player's current one, and watch_rules::onSeek() decides. Only the duration is read
// from the player.
void DetailPage::onUserSeeked(double positionSecs)
{
    if (m_playingType.isEmpty() || m_playingId < 1 || !m_session || !m_player || !resumeSwitchOn())
        return;
    storage::PlaylistDb *db = m_session->database();
    if (!db)
        return;
    const qint64 dur = watch_rules::wholeSeconds(m_player->duration());
    const qint64 pos = watch_rules::wholeSeconds(positionSecs);
    switch (watch_rules::onSeek(pos, dur)) {
    case Action::Nothing:
        return;
    case Action::Save:
        db->saveWatchProgress(m_playingType, m_playingId, m_playingSeriesId, pos, dur);
        updateWatchDisplay(pos, dur);
        return;
    case Action::Clear:
        db->clearWatchProgress(m_playingType, m_playingId);
        updateWatchDisplay(0, 0);
        return;
    }
}

void DetailPage::onPlaybackEnded()
{
    // The engine reports a dropped connection of a finite title as an end
    // too: only an end at 95 % of the duration or later forgets the title,
    // an earlier one keeps the position.
    if (!m_player || m_playingType.isEmpty() || m_playingId < 1)
        return;
    const qint64 pos = watch_rules::wholeSeconds(m_player->position());
    const qint64 dur = watch_rules::wholeSeconds(m_player->duration());
    switch (watch_rules::onEnded(pos, dur)) {
    case Action::Nothing:
        return;
    case Action::Save:
        // This reads the player again and applies onSave() and the resume switch, so an end judged
        // as Save writes a row only if those agree.
        persistWatchProgress();
        return;
    case Action::Clear:
        // The user did not ask for this deletion, so a failure shows no toast.
        clearPlayingProgress(false);
        return;
    }
}

void DetailPage::clearWatchProgressForPlaying()
{
    clearPlayingProgress(true);
}

// Shared by the end of playback and the explicit request to forget the title; reportFailure only
// decides whether a failed delete shows a toast. The resume switch is not consulted, so a stored
// position can be removed while resuming is off.
void DetailPage::clearPlayingProgress(bool reportFailure)
{
    storage::PlaylistDb *db = m_session ? m_session->database() : nullptr;
    if (m_playingType.isEmpty() || m_playingId < 1 || !db)
        return;
    qCDebug(lcDatabase).noquote()
        << QStringLiteral("watch progress forgotten type=%1 id=%2").arg(m_playingType).arg(m_playingId);
    const bool ok = db->clearWatchProgress(m_playingType, m_playingId);
    if (!ok && reportFailure)
        Toast::show(this, tr("The resume position could not be forgotten."), Toast::Error, 3000);
    if (m_playingType == QStringLiteral("movie"))
        m_contentPanel->setMovieWatchProgress(0, m_movieDurationSecs);
    else
        m_contentPanel->setEpisodeWatchProgress(m_playingId, 0, 0);
}

// Sends the progress of the playing title to the matching view: a movie has one display, while an
// episode is addressed by its id. m_contentPanel must exist.
void DetailPage::updateWatchDisplay(qint64 position, qint64 duration)
{
    if (m_playingType == QStringLiteral("movie"))
        setMovieWatchDisplay(position, duration);
    else
        m_contentPanel->setEpisodeWatchProgress(m_playingId, position, duration);
}

void DetailPage::setMovieWatchDisplay(qint64 position, qint64 duration)
{
    // A duration below 1 is replaced by m_movieDurationSecs: after a clear, 0 and 0 with a 5400
    // second movie reaches the panel as 0 of 5400.
    m_contentPanel->setMovieWatchProgress(position, duration >= 1 ? duration : m_movieDurationSecs);
}

void DetailPage::applyMovieProgressFromDb()
{
    if (!m_session || !m_contentPanel)
        return;
    const bool on = resumeSwitchOn();
    // The panel learns the state of the switch before the early return, so it is told to disable
    // its watch display even when nothing is read.
    m_contentPanel->setMovieWatchEnabled(on);
    storage::PlaylistDb *db = m_session->database();
    if (!on || !db)
        return;
    const auto stored = db->watchProgress(QStringLiteral("movie"), m_contentPanel->row().id);
    // Without a stored row both values become 0, which also overwrites those of a title shown
    // earlier.
    m_savedPositionSecs = stored ? stored->positionSecs : 0;
    m_savedDurationSecs = stored ? stored->durationSecs : 0;
    m_contentPanel->setMovieWatchProgress(
        m_savedPositionSecs, m_savedDurationSecs >= 1 ? m_savedDurationSecs : m_movieDurationSecs);
}

void DetailPage::applySeriesProgressFromDb()
{
    storage::PlaylistDb *db = m_session ? m_session->database() : nullptr;
    if (!db || !m_contentPanel)
        return;
    const storage::ContentRow &row = m_contentPanel->row();
    // A row without a series id of its own stands for the series itself: seriesId 0 and id 42 load
    // the progress of series 42.
    const int seriesId = row.seriesId >= 1 ? row.seriesId : row.id;
    // With resuming off the panel still gets a map, an empty one, so it is given no progress
    // instead of keeping an earlier map.
    const QHash<int, storage::WatchProgress> map =
        resumeSwitchOn() ? db->watchProgressForSeries(seriesId) : QHash<int, storage::WatchProgress>();
    m_contentPanel->setSeriesWatchProgress(map);
    qCDebug(lcDatabase).noquote()
        << QStringLiteral("watch progress loaded series=%1 episodes=%2").arg(seriesId).arg(map.size());
}

// Works on the title open in the panel, which need not be the one playing, and deletes only after
// the user confirms.
void DetailPage::clearWatchHistoryForOpen()
{
    storage::PlaylistDb *db = m_session ? m_session->database() : nullptr;
    if (!db || !m_contentPanel || m_contentPanel->row().id < 1)
        return;
    // A copy, not a reference: the question, the delete and the log line then speak of the same
    // title even if the panel's row changes while the dialog waits.
    const storage::ContentRow row = m_contentPanel->row();
    const QString text =
        m_kind == Series
            ? tr("Forget your resume positions for every episode of \"%1\"? This cannot be undone.")
                  .arg(row.name)
            : tr("Forget your resume position for \"%1\"? This cannot be undone.").arg(row.name);
    if (!MessageDialog::confirm(this, tr("Clear watch history"), text, MessageDialog::Warning, tr("Clear"),
                                tr("Cancel")))
        return;
    bool ok = false;
    if (m_kind == Series) {
        // The same choice of id as in applySeriesProgressFromDb(), so the clear hits the rows that
        // were loaded.
        const int seriesId = row.seriesId >= 1 ? row.seriesId : row.id;
        ok = db->clearWatchProgressForSeries(seriesId);
        m_contentPanel->setSeriesWatchProgress({});
        qCDebug(lcDatabase).noquote()
            << QStringLiteral("watch history cleared series name=%1").arg(util::logValue(row.name));
    } else {
        ok = db->clearWatchProgress(QStringLiteral("movie"), row.id);
        m_contentPanel->setMovieWatchProgress(0, m_movieDurationSecs);
        qCDebug(lcDatabase).noquote()
            << QStringLiteral("watch history cleared movie name=%1").arg(util::logValue(row.name));
    }
    if (ok)
        Toast::show(this, tr("Watch history cleared."), Toast::Success, 3000);
    else
        Toast::show(this, tr("Watch history could not be cleared."), Toast::Error, 3000);
}

} // namespace xui
