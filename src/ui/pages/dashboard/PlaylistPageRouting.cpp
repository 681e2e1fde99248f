// Playback routing of the playlist page: turns what the browser chose into a
// playback context for the live pane's player, a detail overlay, a
// multi-screen tile or the stream-information dialog, and answers the live
// player's timeshift, catch-up and go-live requests.

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "kit/layers/Toast.h"
#include "session/PlaylistSession.h"
#include "session/guide/EpgManager.h"
#include "session/streams/StreamUrls.h"
#include "storage/PlaylistDb.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"
#include "ui/pages/dashboard/TimeshiftRequest.h"
#include "xtreamcodes/client/Client.h"

#include <exception>

namespace xui {

namespace {

// Fixed words for log lines, therefore not translated.
QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// Any kind other than "series" or "movie" is played as a live channel.
void PlaylistDetailPage::handleContentSelected(const storage::ContentRow &row)
{
    // The browser has to exist before routing, because playLiveRow() skips playback when m_browser
    // is null.
    buildBrowser();
    acquireFirstOverlayIfNeeded();
    if (row.kind == QLatin1String("series") || row.kind == QLatin1String("movie")) {
        openDetailFor(row);
        return;
    }
    playLiveRow(row);
}

void PlaylistDetailPage::playLiveRow(const storage::ContentRow &chosen)
{
    // A favourite or a search hit carries only kind, id and name: take the
    // guide id and archive fields from the stored channel, so the player
    // shows now/next and the guide as it does for the same channel from the list.
    storage::PlaylistDb *db = m_session->database();
    // This is a local copy, which matters when onGoLiveRequested() passes m_lastLiveRow itself:
    // the member can be overwritten below without disturbing the row in use. A row that already
    // has a guide id skips the database.
    const storage::ContentRow row =
        chosen.epgChannelId.isEmpty() && db ? db->withLiveChannelFields(chosen) : chosen;
    const QString url = m_session->buildStreamUrl(row, app::StreamKind::Live);
    if (url.isEmpty()) {
        qCWarning(lcPlayer).noquote() << QStringLiteral("empty URL name=%1").arg(util::logValue(row.name));
        showToast(tr("Could not build a URL for \"%1\".").arg(row.name), Toast::Warning);
        return;
    }
    // Stored only once a URL exists, so a failed choice leaves timeshift and go-live on the
    // previous channel. The completed row is kept, because timeshift later reads its id and
    // archive length.
    m_lastLiveRow = row;
    player::PlaybackContext ctx;
    ctx.url = url;
    ctx.title = row.name;
    ctx.kind = 0;
    ctx.inferLiveness = !m_session->isXtream();
    ctx.dvrEnabled = row.tvArchive;
    ctx.dvrArchiveDays = row.tvArchiveDuration;
    ctx.settingsScope = m_session->currentPlaylist().publicId;
    ctx.mediaOptions = m_session->mediaOptions(row);
    qCInfo(lcPlayer).noquote()
        << QStringLiteral("play name=%1 dvr=%2").arg(util::logValue(row.name), boolText(row.tvArchive));
    // Comes after the URL check, so a channel that cannot be played does not close a film the user
    // has open.
    closeAllDetails();
    if (m_browser)
        m_browser->playInlinePreview(ctx, row);
}

// Restarts the last live channel from a past moment, given in UTC seconds since the epoch. It
// needs a row with a positive id and an Xtream client; without either, the request is dropped
// silently.
void PlaylistDetailPage::onTimeshiftSeekRequested(qint64 targetUtcSec)
{
    xtreamcodes::Client *client = m_session->xtreamClient();
    if (m_lastLiveRow.id <= 0 || !client)
        return;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The same "now" serves the server offset and the duration below, so the two cannot disagree
    // about the current time.
    const qint64 offset =
        timeshift_request::serverOffsetSeconds(m_session->accountInformation().serverInfo, now);
    qCDebug(lcPlayer).noquote() << QStringLiteral("timeshift server offset serverOffsetSec=%1").arg(offset);

    QString url;
    try {
        // The target stays in UTC and the server's offset travels as a separate argument. The
        // length is worked out from now and the target, so it follows how far back the user went.
        // A throw is caught here because Qt does not support exceptions escaping through signal
        // delivery.
        url = client->timeshiftUrl(m_lastLiveRow.id, QDateTime::fromSecsSinceEpoch(targetUtcSec, Qt::UTC),
                                   timeshift_request::durationMinutes(now.toSecsSinceEpoch(), targetUtcSec),
                                   QStringLiteral("ts"), offset);
    } catch (const std::exception &) {
        qCWarning(lcPlayer).noquote() << QStringLiteral("URL build failed kind=timeshift name=%1")
                                             .arg(util::logValue(m_lastLiveRow.name));
        return;
    }
    if (url.isEmpty())
        return;
    // The player opens only network addresses, whatever the provider answered.
    if (!app::stream_urls::isNetworkUrl(url)) {
        qCWarning(lcPlayer).noquote()
            << QStringLiteral("URL refused kind=timeshift name=%1").arg(util::logValue(m_lastLiveRow.name));
        showToast(tr("Could not build a URL for \"%1\".").arg(m_lastLiveRow.name), Toast::Warning);
        return;
    }

    player::PlaybackContext ctx;
    ctx.url = url;
    ctx.title = m_lastLiveRow.name;
    ctx.kind = 3;
    // Both flags are fixed here, whereas playLiveRow() derives them from the session type and the
    // channel's archive flag.
    ctx.inferLiveness = false;
    ctx.dvrEnabled = true;
    ctx.dvrArchiveDays = m_lastLiveRow.tvArchiveDuration;
    ctx.timeshiftStartUtc = targetUtcSec;
    ctx.settingsScope = m_session->currentPlaylist().publicId;
    ctx.mediaOptions = m_session->mediaOptions(m_lastLiveRow);
    qCInfo(lcPlayer).noquote() << QStringLiteral("timeshift seek name=%1 startUtc=%2 serverOffsetSec=%3")
                                      .arg(util::logValue(m_lastLiveRow.name), QString::number(targetUtcSec),
                                           QString::number(offset));
    // m_lastLiveRow is left as it is, so a later go-live request returns to this same channel.
    closeAllDetails();
    if (m_browser)
        m_browser->playInlinePreview(ctx, m_lastLiveRow);
}

// Plays a past programme of a channel that need not have been playing before. Rows without a
// positive id are ignored, since the timeshift URL is built from the id.
void PlaylistDetailPage::playCatchup(const storage::ContentRow &channel, qint64 startUtc)
{
    if (channel.id <= 0)
        return;
    qCInfo(lcPlayer).noquote() << QStringLiteral("catchup name=%1 startUtc=%2")
                                      .arg(util::logValue(channel.name), QString::number(startUtc));
    // Must be set before the call below, which takes its channel from this member and not from a
    // parameter. Go-live afterwards leads to this channel too.
    m_lastLiveRow = channel;
    onTimeshiftSeekRequested(startUtc);
}

void PlaylistDetailPage::onGoLiveRequested()
{
    // Either a positive id or a URL of its own is enough to play a row again. When both are
    // missing, there is no channel to return to.
    if (m_lastLiveRow.id <= 0 && m_lastLiveRow.url.isEmpty())
        return;
    qCInfo(lcPlayer).noquote() << QStringLiteral("go live name=%1").arg(util::logValue(m_lastLiveRow.name));
    playLiveRow(m_lastLiveRow);
}

// Sends the channel to the multi-screen view without touching m_lastLiveRow, the overlays or the
// inline preview, so whatever this page is playing goes on.
void PlaylistDetailPage::playRowInMultiScreen(const storage::ContentRow &row)
{
    const QString url = m_session->buildStreamUrl(row, app::StreamKind::Live);
    if (url.isEmpty()) {
        qCWarning(lcPlayer).noquote()
            << QStringLiteral("multiscreen empty URL name=%1").arg(util::logValue(row.name));
        showToast(tr("Could not build a URL for \"%1\".").arg(row.name), Toast::Warning);
        return;
    }
    MultiScreenRequest request;
    request.url = url;
    request.name = row.name;
    request.playlist = m_session->currentPlaylist().name;
    request.settingsScope = m_session->currentPlaylist().publicId;
    request.mediaOptions = m_session->mediaOptions(row);
    qCInfo(lcPlayer).noquote() << QStringLiteral("multiscreen sending name=%1").arg(util::logValue(row.name));
    // The sink is an optional callback; without one the request ends here and no message appears.
    if (!m_multiScreenSink)
        return;
    // The sink's answer picks the message: 0 for accepted, 1 for already playing, 2 for full. Any
    // other value shows nothing. The count is asked for after the sink has returned, so it can
    // include the stream just added.
    switch (m_multiScreenSink(request)) {
    case 0:
        // One arg() call: a "%2" inside the channel name stays as written.
        showToast(tr("Playing \"%1\" in Multi Screen (%2/%3).")
                      .arg(row.name, QString::number(m_multiScreenCount ? m_multiScreenCount() : 0),
                           QString::number(kMultiScreenLimit)),
                  Toast::Success);
        break;
    case 1:
        showToast(tr("\"%1\" is already playing in Multi Screen.").arg(row.name), Toast::Info);
        break;
    case 2:
        // The limit is passed as the plural count, so it fills %n and selects the right plural
        // form.
        showToast(tr("Multi Screen is full (%n streams). Close one there first.", nullptr, kMultiScreenLimit),
                  Toast::Warning);
        break;
    default:
        break;
    }
}

// The page only builds the URL and reports failure; the dialog itself comes from the runner
// callback, which gets this page as its first argument. Without a runner nothing opens.
void PlaylistDetailPage::showStreamProbe(const storage::ContentRow &row)
{
    const QString url = m_session->buildStreamUrl(row, app::StreamKind::Live);
    if (url.isEmpty()) {
        qCWarning(lcPlayer).noquote()
            << QStringLiteral("stream info empty URL name=%1").arg(util::logValue(row.name));
        showToast(tr("Could not build a URL for \"%1\".").arg(row.name), Toast::Warning);
        return;
    }
    if (m_streamProbeRunner)
        m_streamProbeRunner(this, url, row.name);
}

// The order matters: the configuration is reloaded first, then the new hour shift is read and
// given to the browser, and only then is the guide refreshed, so it is drawn with the new shift.
// Without a guide manager the shift falls back to 0.
void PlaylistDetailPage::onAccountEpgConfigChanged()
{
    guide::EpgManager *epg = m_session->epg();
    if (epg)
        epg->reloadConfig();
    if (m_browser) {
        m_browser->setLiveEpgShiftHours(epg ? epg->epgShiftHours() : 0);
        m_browser->refreshLiveEpg();
    }
}

} // namespace xui
