// Playing what the page shows: the movie, an episode, a replay, a start at a
// chosen position; stopping; the episode picker's seasons; favourites and the
// sleep timer under the player.
#include "ui/pages/detail/DetailPage.h"

#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/util/LogValue.h"
#include "engine/config/TrackDelayStore.h"
#include "engine/sleep/SleepTimer.h"
#include "kit/KitTheme.h"
#include "kit/layers/Toast.h"
#include "kit/widgets/FavoriteButton.h"
#include "kit/widgets/IconButton.h"
#include "player/ui/EpisodePickerOverlay.h"
#include "player/ui/PlayerChromeWidgets.h"
#include "session/PlaylistSession.h"
#include "ui/pages/detail/DetailContentPanel.h"
#include "ui/pages/detail/DetailNowPlayingPanel.h"
#include "ui/pages/detail/DetailSeasonOrder.h"
#include "ui/pages/detail/DetailTexts.h"
#include "ui/pages/detail/WatchProgressRules.h"

namespace xui {

namespace {

// The player's episode picker lives in its widget chrome.
player::PlayerChromeWidgets *chromeWidgets(player::Player *p)
{
    return player::PlayerChromeWidgets::of(p);
}

} // namespace

void DetailPage::showUrlBuildFailure(const QString &name)
{
    Toast::show(this, tr("Could not build a URL for \"%1\".").arg(name), Toast::Warning, 3000);
}

// Returns 0, the beginning, when there is no database or no valid id. Otherwise the watch rules
// turn the stored progress into a position.
double DetailPage::storedResumeSeconds(const QString &type, int id) const
{
    storage::PlaylistDb *db = m_session ? m_session->database() : nullptr;
    if (!db || id < 1)
        return 0;
    return double(watch_rules::resumePosition(db->watchProgress(type, id)));
}

// The last step shared by movies and episodes. Callers must already have saved the old title's
// progress and set the fields naming the new one, because the save timer starts here.
void DetailPage::beginPlayback(const player::PlaybackContext &context)
{
    qCInfo(lcPlayer).noquote()
        << QStringLiteral("begin playback stopping live preview name=%1").arg(util::logValue(context.title));
    // Track delays are dropped only when the address changes, so replaying the same stream keeps
    // them.
    if (m_lastUrl != context.url && !m_lastUrl.isEmpty())
        player::TrackDelayStore::instance().clear(m_lastUrl);
    m_lastUrl = context.url;
    m_lastTitle = context.title;
    m_lastContext = context;
    // Sent before the player starts, so directly connected listeners can act before the new stream
    // is opened.
    emit playbackStarting();
    m_player->play(context);
    m_saveTimer->start();
}

// Progress is saved before the player is reset, while its position can still be read. The fields
// naming the title are left alone, so replayCurrent() can still start it again.
void DetailPage::stopPlayback()
{
    if (!m_player || !m_contentPanel)
        return;
    qCInfo(lcPlayer).noquote()
        << QStringLiteral("stop playback name=%1").arg(util::logValue(m_contentPanel->row().name));
    persistWatchProgress();
    m_saveTimer->stop();
    if (!m_lastUrl.isEmpty())
        player::TrackDelayStore::instance().clear(m_lastUrl);
    m_lastUrl.clear();
    m_player->resetToIdle();
}

void DetailPage::playMovie()
{
    startMoviePlayback(-1, false);
}

// A negative position means the stored one is looked up; zero or more is used as given. So -1
// resumes, 0 starts over and 90 begins at 90 seconds.
void DetailPage::startMoviePlayback(double positionSecs, bool autoResume)
{
    if (!m_session || !m_contentPanel)
        return;
    finishRevealFade();
    const storage::ContentRow row = m_contentPanel->row();
    const QString url = m_session->buildStreamUrl(row, app::StreamKind::Movie);
    // Leaves before any playing state is touched, so a title already running carries on.
    if (url.isEmpty()) {
        qCWarning(lcPlayer).noquote()
            << QStringLiteral("movie play url build failed name=%1").arg(util::logValue(row.name));
        showUrlBuildFailure(row.name);
        return;
    }
    qCInfo(lcPlayer).noquote() << QStringLiteral("movie play name=%1 url=%2")
                                      .arg(util::logValue(row.name), logger::safeUrl(QUrl(url)));
    // Saves the title that was playing until now. It has to come before the fields below change,
    // or the old position would be filed under the new id.
    persistWatchProgress();
    player::PlaybackContext ctx;
    ctx.url = url;
    ctx.title = row.name;
    ctx.kind = 1;
    ctx.autoResume = autoResume;
    ctx.settingsScope = publicId();
    ctx.mediaOptions = m_session->mediaOptions(row);
    m_currentEpisodeId = 0;
    m_playingType = QStringLiteral("movie");
    m_playingId = row.id;
    m_playingSeriesId = 0;
    ctx.resumeSeconds = positionSecs >= 0 ? positionSecs : storedResumeSeconds(m_playingType, row.id);
    beginPlayback(ctx);
}

// Builds a content row for the episode, since the panel's row describes the series, and then
// follows the same order as a movie start. With fromStart set, the stored position is ignored.
void DetailPage::requestPlayEpisode(const xtreamcodes::Episode &episode, bool fromStart)
{
    if (!m_session || !m_contentPanel)
        return;
    finishRevealFade();
    const storage::ContentRow &shown = m_contentPanel->row();
    storage::ContentRow row;
    row.kind = QStringLiteral("episode");
    row.id = episode.id.value_or(0);
    // The same fallback as in openSeries(): the row's id serves when it has no positive series id.
    row.seriesId = shown.seriesId >= 1 ? shown.seriesId : shown.id;
    row.name = episode.title ? *episode.title : detail::defaultEpisodeTitle(episode.episodeNum.value_or(0));
    row.containerExtension = episode.containerExtension ? *episode.containerExtension : QStringLiteral("mkv");
    row.icon = episode.info.movieImage.value_or(QString());
    const QString url = m_session->buildStreamUrl(row, app::StreamKind::Episode);
    if (url.isEmpty()) {
        qCWarning(lcPlayer).noquote()
            << QStringLiteral("episode play url build failed name=%1").arg(util::logValue(row.name));
        showUrlBuildFailure(row.name);
        return;
    }
    qCInfo(lcPlayer).noquote() << QStringLiteral("episode play series=%1 season=%2 episode=%3 name=%4")
                                      .arg(util::logValue(shown.name))
                                      .arg(episode.season.value_or(0))
                                      .arg(episode.episodeNum.value_or(0))
                                      .arg(util::logValue(row.name));
    // As with movies, this must run while the fields still name the previous title.
    persistWatchProgress();
    player::PlaybackContext ctx;
    ctx.url = url;
    ctx.title = row.name;
    ctx.kind = 2;
    ctx.autoResume = false;
    ctx.settingsScope = publicId();
    ctx.mediaOptions = m_session->mediaOptions(row);
    // A missing id becomes 0, for which storedResumeSeconds() returns 0, so such an episode plays
    // from the beginning.
    m_currentEpisodeId = episode.id.value_or(0);
    m_playingType = QStringLiteral("episode");
    m_playingId = row.id;
    m_playingSeriesId = row.seriesId;
    if (auto *chrome = chromeWidgets(m_player))
        chrome->setCurrentEpisode(m_currentEpisodeId);
    if (m_nowPlayingPanel) {
        // The season name comes from the map filled by feedEpisodePlaylist() and is empty for a
        // season without a name.
        m_nowPlayingPanel->setEpisode(episode, m_seasonNameByEpisode.value(m_currentEpisodeId));
        updateDetailPlayerSize();
    }
    ctx.resumeSeconds = fromStart ? 0 : storedResumeSeconds(m_playingType, m_playingId);
    beginPlayback(ctx);
}

// A series starts with its first episode, at that episode's stored position. With no episodes,
// only a warning is logged.
void DetailPage::playFromPoster()
{
    if (m_kind == Series && m_contentPanel) {
        const auto first = m_contentPanel->firstEpisode();
        if (first) {
            qCInfo(lcPlayer) << "series play first episode";
            requestPlayEpisode(*first, false);
        } else {
            qCWarning(lcPlayer) << "series play no episodes";
        }
        return;
    }
    startMoviePlayback(-1, false);
}

// Goes by what was last played, not by the kind of title on the page. An episode must still be in
// the map of the loaded series, otherwise nothing starts.
void DetailPage::replayCurrent()
{
    if (m_playingType == QStringLiteral("episode")) {
        const auto it = m_episodesById.constFind(m_currentEpisodeId);
        if (it == m_episodesById.cend()) {
            qCWarning(lcPlayer).noquote()
                << QStringLiteral("replay current episode not found id=%1").arg(m_currentEpisodeId);
            return;
        }
        qCInfo(lcPlayer).noquote()
            << QStringLiteral("replay current episode from start id=%1").arg(m_currentEpisodeId);
        requestPlayEpisode(*it, true);
    } else if (m_playingType == QStringLiteral("movie")) {
        qCInfo(lcPlayer) << "replay current movie from start";
        startMoviePlayback(0, false);
    } else {
        qCWarning(lcPlayer) << "replay current with no active content";
    }
}

// Turns the series answer into the season groups of the player's picker and refills the two maps
// that replay and the now playing panel look up by episode id.
void DetailPage::feedEpisodePlaylist(const xtreamcodes::SeriesInfo &info)
{
    m_episodesById.clear();
    m_seasonNameByEpisode.clear();
    // Blank season names are left out, so looking up their number gives an empty name, just as for
    // an unknown season.
    QHash<int, QString> names;
    if (info.seasons) {
        for (const xtreamcodes::Season &s : *info.seasons) {
            if (s.seasonNumber && s.name && !s.name->trimmed().isEmpty())
                names.insert(*s.seasonNumber, s.name->trimmed());
        }
    }
    QList<player::PlaylistSeasonGroup> groups;
    const auto all = info.episodes.value_or(QHash<QString, QList<xtreamcodes::Episode>>());
    // A QHash has no dependable order, so the order of the seasons comes from this helper.
    for (const QString &key : detail::orderedSeasonKeys(all)) {
        const int number = detail::seasonKeyNumber(key);
        const QString name = names.value(number);
        player::PlaylistSeasonGroup group;
        group.label = detail::seasonDisplayLabel(number, name);
        for (const xtreamcodes::Episode &ep : all.value(key)) {
            const int id = ep.id.value_or(0);
            // Episodes are looked up by id later, so one without a positive id is left out of both
            // the picker and the maps.
            if (id <= 0)
                continue;
            player::PlaylistEpisode entry;
            entry.id = id;
            entry.number = ep.episodeNum.value_or(0);
            entry.title = ep.title ? *ep.title : detail::defaultEpisodeTitle(entry.number);
            group.episodes << entry;
            m_episodesById.insert(id, ep);
            m_seasonNameByEpisode.insert(id, name);
        }
        // A season whose episodes were all skipped does not appear in the picker.
        if (!group.episodes.isEmpty())
            groups << group;
    }
    if (auto *chrome = chromeWidgets(m_player))
        chrome->setEpisodePlaylist(groups);
}

void DetailPage::toggleFavorite()
{
    storage::PlaylistDb *db = m_session ? m_session->database() : nullptr;
    if (!db || !m_contentPanel || m_contentPanel->row().id <= 0)
        return;
    storage::ContentRow row = m_contentPanel->row();
    // Series are stored under this kind whatever the row says. refreshFavoriteVisual() applies the
    // same rule, so both look at the same entry.
    if (m_kind == Series)
        row.kind = QStringLiteral("series");
    if (db->isFavorite(row.kind, row.id))
        db->removeFavorite(row.kind, row.id);
    else
        db->addFavorite(row);
    // The button is set from the database again rather than flipped, so it shows what was actually
    // stored.
    refreshFavoriteVisual();
    emit favoritesChanged();
}

// Sets the buttons from the current row and kind. Without a valid id they are disabled, and
// without a database the title counts as no favourite.
void DetailPage::refreshFavoriteVisual()
{
    if (!m_contentPanel)
        return;
    const storage::ContentRow &row = m_contentPanel->row();
    const QString kind = m_kind == Series ? QStringLiteral("series") : row.kind;
    storage::PlaylistDb *db = m_session ? m_session->database() : nullptr;
    const bool hasId = row.id >= 1;
    const bool favourite = db && hasId && db->isFavorite(kind, row.id);
    m_favoriteButton->setEnabled(hasId);
    m_favoriteButton->setFavorite(favourite);
    m_clearHistoryButton->setEnabled(hasId);
    // Scene preview and stream information are offered for movies only and hidden for series.
    m_scenePreviewButton->setVisible(m_kind == Movie);
    m_streamInfoButton->setVisible(m_kind == Movie);
    m_scenePreviewButton->setEnabled(m_kind == Movie && hasId);
    m_streamInfoButton->setEnabled(m_kind == Movie && hasId);
}

void DetailPage::refreshSleepButton()
{
    if (!m_sleepButton)
        return;
    app::SleepTimer *timer = app::SleepTimer::instance();
    m_sleepButton->refreshSvgIcon();
    if (timer->isActive())
        m_sleepButton->setToolTip(
            tr("Sleep timer · stops in %1").arg(app::SleepTimer::formatDuration(timer->remainingSecs())));
    else
        m_sleepButton->setToolTip(tr("Sleep timer"));
}

// The button is refreshed even when nothing is playing; the rest applies only to active playback.
void DetailPage::onSleepTimerFired()
{
    refreshSleepButton();
    if (!isPlaybackActive())
        return;
    qCInfo(lcPlayer) << "sleep timer stopping playback";
    // Saved before the player is stopped, while the position is still available.
    persistWatchProgress();
    m_saveTimer->stop();
    m_player->blackOut();
    // Unlike stopPlayback(), this keeps the last address, so starting the same stream again
    // retains its track delays.
    m_player->stop();
    m_player->showNotice(QStringLiteral(":/icons/moon.svg"), tr("Playback stopped"),
                         tr("Your stream was stopped by the sleep timer."), QColor());
}

} // namespace xui
