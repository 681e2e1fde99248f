// Opening a title: reset, the provider request, the minimum loading time, the
// wait for the cover and the fade-in of the content.
#include "ui/pages/detail/DetailPage.h"

#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/util/LogValue.h"
#include "imagecache/Service.h"
#include "kit/widgets/Text.h"
#include "session/PlaylistSession.h"
#include "ui/pages/detail/DetailContentPanel.h"
#include "ui/pages/detail/DetailNowPlayingPanel.h"
#include "xtreamcodes/client/Client.h"
#include "xtreamcodes/client/RequestError.h"
#include "xtreamcodes/records/SeriesItem.h"
#include "xtreamcodes/records/VodItem.h"

#include <QEasingCurve>
#include <QFutureWatcher>
#include <QGraphicsOpacityEffect>
#include <QLayout>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QStackedWidget>

#include <memory>

namespace xui {

namespace {

// Watches a request's future on the GUI thread and hands its outcome on: the
// value, or the failure's message. The watcher is a child of the page and
// goes with it, so a late answer never reaches a destroyed page.
template <typename T>
void watchRequest(QObject *owner, QFuture<xtreamcodes::ApiResult<T>> future,
                  std::function<void(const T &)> onValue, std::function<void(const QString &)> onFailure)
{
    auto *watcher = new QFutureWatcher<xtreamcodes::ApiResult<T>>(owner);
    QObject::connect(watcher, &QFutureWatcherBase::finished, owner, [watcher, onValue, onFailure] {
        // Deletion waits for the event loop, so the watcher can still be read below, and it is
        // released on the early return and after an exception as well.
        watcher->deleteLater();
        auto f = watcher->future();
        try {
            // The future has already finished here, so this does not block. The call rethrows an
            // exception stored in the future, which is how a failed request reaches the catch
            // clauses below.
            f.waitForFinished();
            // A cancelled future may hold no result, and asking it for one would be invalid, so
            // this case is passed on as a failure.
            if (f.isCanceled() || f.resultCount() < 1) {
                onFailure(QStringLiteral("request cancelled"));
                return;
            }
            onValue(f.result().value);
        } catch (const xtreamcodes::RequestError &e) {
            onFailure(e.message);
        } catch (const std::exception &e) {
            onFailure(QString::fromUtf8(e.what()));
        }
    });
    // The future is set only after the signal is connected, so that a request which has already
    // finished is still reported.
    watcher->setFuture(future);
}

} // namespace

// Milliseconds since showLoading() restarted the clock, or the value of the function set in
// m_timings. -1 means the clock was not started, and completeLoadingAfterMinimum() then does not
// wait.
qint64 DetailPage::elapsedSinceOpen() const
{
    if (m_timings.elapsedMs)
        return m_timings.elapsedMs();
    return m_loadClock.isValid() ? m_loadClock.elapsed() : -1;
}

// Runs a step later, through the scheduler in m_timings when one is set and a Qt timer otherwise.
// On both paths the step is dropped if the page is destroyed first.
void DetailPage::schedule(int ms, std::function<void()> step)
{
    if (m_timings.schedule) {
        // A replaced scheduler does not know the page's lifetime. The QPointer turns null when the
        // page goes, which the timer below gets from having the page as its context object.
        QPointer<DetailPage> guard(this);
        m_timings.schedule(ms, [guard, step] {
            if (guard)
                step();
        });
        return;
    }
    QTimer::singleShot(ms, this, std::move(step));
}

void DetailPage::openMovie(const storage::ContentRow &row)
{
    qCInfo(lcPlaylists).noquote() << QStringLiteral("open movie name=%1").arg(util::logValue(row.name));
    // Each opening takes a new number, and callbacks compare the one they captured with the
    // current one. If title A opened as 1 and title B as 2, a late answer for A still carries 1
    // and is ignored.
    const quint64 gen = ++m_generation;
    resetForOpen(row, Movie);
    // Has to follow resetForOpen(), which sets the saved position and duration back to zero.
    applyMovieProgressFromDb();
    if (!m_session) {
        showStaticError(MovieDetailsUnavailable);
        return;
    }
    xtreamcodes::Client *client = m_session->xtreamClient();
    if (!client || row.id == 0) {
        showStaticError(MovieDetailsUnavailable);
        return;
    }
    xtreamcodes::VodItem item;
    item.streamId = row.id;
    item.name = row.name;
    item.containerExtension = row.containerExtension;
    QFuture<xtreamcodes::ApiResult<xtreamcodes::VodInfo>> future;
    // The client can throw while the request is being set up, before there is a future to watch.
    // That failure is handled here; later ones arrive through watchRequest().
    try {
        future = client->vodInfo(item);
    } catch (const xtreamcodes::RequestError &e) {
        showErrorState(e.message);
        return;
    }
    watchRequest<xtreamcodes::VodInfo>(
        this, future,
        [this, gen](const xtreamcodes::VodInfo &info) {
            if (gen == m_generation)
                renderVodInfo(info);
        },
        [this, gen](const QString &message) {
            if (gen == m_generation)
                showErrorState(message);
        });
}

// Takes the same course as openMovie(), but saved progress is applied only in renderSeriesInfo(),
// after the episodes have arrived.
void DetailPage::openSeries(const storage::ContentRow &row)
{
    qCInfo(lcPlaylists).noquote() << QStringLiteral("open series name=%1").arg(util::logValue(row.name));
    const quint64 gen = ++m_generation;
    resetForOpen(row, Series);
    xtreamcodes::Client *client = m_session ? m_session->xtreamClient() : nullptr;
    if (!client) {
        showStaticError(NotConnected);
        return;
    }
    xtreamcodes::SeriesItem item;
    // The row's own id stands in when it has no positive series id: seriesId 0 with id 42 requests
    // series 42.
    item.seriesId = row.seriesId >= 1 ? row.seriesId : row.id;
    item.name = row.name;
    QFuture<xtreamcodes::ApiResult<xtreamcodes::SeriesInfo>> future;
    try {
        future = client->seriesInfo(item);
    } catch (const xtreamcodes::RequestError &e) {
        showErrorState(e.message);
        return;
    }
    watchRequest<xtreamcodes::SeriesInfo>(
        this, future,
        [this, gen](const xtreamcodes::SeriesInfo &info) {
            if (gen == m_generation)
                renderSeriesInfo(info);
        },
        [this, gen](const QString &message) {
            if (gen == m_generation)
                showErrorState(message);
        });
}

// Clears what belongs to the previous title before the new row is put in the panel. The old
// title's progress is saved first, while the playing fields and the player still describe it.
void DetailPage::resetForOpen(const storage::ContentRow &row, Kind kind)
{
    // Image handlers still waiting for the previous title are cut off before its images are
    // dropped.
    QObject::disconnect(m_posterConnection);
    QObject::disconnect(m_coverConnection);
    m_posterConnection = {};
    m_coverConnection = {};
    hideMinimizeButton();
    // Only when this holds is the player reset. Otherwise the save timer and the fields naming the
    // playing title keep their values while another title is opened.
    if (playerInHost()) {
        persistWatchProgress();
        m_saveTimer->stop();
        m_playingType.clear();
        m_playingId = 0;
        m_playingSeriesId = 0;
        m_currentEpisodeId = 0;
        m_player->resetToIdle();
        m_player->clearPosterReady();
        // An empty series yields no season groups, so this empties the player's episode list.
        feedEpisodePlaylist(xtreamcodes::SeriesInfo());
        m_nowPlayingPanel->clearContent();
    }
    m_posterImage = QImage();
    m_coverImage = QImage();
    updateMiniCover();
    m_episodesById.clear();
    m_seasonNameByEpisode.clear();
    m_lastTitle.clear();
    m_seriesInfo.reset();
    m_staticError = 0;
    updateDetailPlayerSize();
    m_savedDurationSecs = 0;
    m_movieDurationSecs = 0;
    m_savedPositionSecs = 0;
    m_contentPanel->setMovieWatchProgress(0, 0);
    m_kind = kind;
    m_contentPanel->reset(kind == Series ? DetailContentPanel::Kind::Series : DetailContentPanel::Kind::Movie,
                          row);
    // Reads the kind and the panel's row, so both must already belong to the new title.
    refreshFavoriteVisual();
    showLoading();
}

void DetailPage::showLoading()
{
    // The minimum loading time is counted from this moment.
    m_loadClock.restart();
    m_stack->setCurrentWidget(m_loadingPage);
}

// Runs the given step at once if the minimum time has passed, or else after the rest of it. With a
// minimum of 500 ms and 180 ms gone, it waits 320 ms. The generation is checked when the step is
// due, since another title may have been opened meanwhile.
void DetailPage::completeLoadingAfterMinimum(quint64 gen, std::function<void()> then)
{
    const qint64 elapsed = elapsedSinceOpen();
    if (elapsed >= 0 && elapsed < m_timings.minimumLoadingMs) {
        schedule(int(m_timings.minimumLoadingMs - elapsed), [this, gen, then] {
            if (gen == m_generation)
                then();
        });
        return;
    }
    if (gen == m_generation)
        then();
}

// Records the error at once but switches pages only after the minimum loading time. A value other
// than the two handled here returns early and leaves the page as it is.
void DetailPage::showStaticError(PageError error)
{
    QString text;
    if (error == MovieDetailsUnavailable)
        text = tr("Movie details cannot be loaded right now.");
    else if (error == NotConnected)
        text = tr("Not connected.");
    else
        return;
    m_staticError = error;
    completeLoadingAfterMinimum(m_generation, [this, text] {
        m_errorText->setText(text);
        m_stack->setCurrentWidget(m_errorPage);
    });
}

void DetailPage::showErrorState(const QString &message)
{
    // The provider's error text can quote the request URL with the account's
    // credentials: it is masked for the log and never shown; the page shows a
    // fixed sentence instead.
    qCWarning(lcPlaylists).noquote()
        << QStringLiteral("detail fetch failed: %1").arg(util::logValue(fmt::sanitizeCredentials(message)));
    m_staticError = 3;
    const QString text = m_kind == Series ? tr("Series details cannot be loaded right now.")
                                          : tr("Movie details cannot be loaded right now.");
    // The text is captured by value because the step may run after this method has returned.
    completeLoadingAfterMinimum(m_generation, [this, text] {
        m_errorText->setText(text);
        m_stack->setCurrentWidget(m_errorPage);
    });
}

// The panel is filled first because the cover address is read back from it further down.
void DetailPage::renderVodInfo(const xtreamcodes::VodInfo &info)
{
    m_contentPanel->renderVod(info);
    m_movieDurationSecs = info.info.durationSecs.value_or(0);
    // A saved duration of at least one second wins over the provider's. With 0 saved and 5400 from
    // the provider, progress is measured against 5400.
    m_contentPanel->setMovieWatchProgress(
        m_savedPositionSecs, m_savedDurationSecs >= 1 ? m_savedDurationSecs : m_movieDurationSecs);
    setupMoviePoster(info);
    refreshFavoriteVisual();
    const QString cover = m_contentPanel->movieCoverUrl();
    applyCoverFromUrl(cover);
    // This only listens for the cover and does not request it, so applyCoverFromUrl() has to come
    // first to start the fetch.
    revealWhenCoverReady(m_generation, cover);
}

// The episode maps and the player's list are rebuilt before saved progress is applied, and the
// reveal comes last, once the cover has been requested.
void DetailPage::renderSeriesInfo(const xtreamcodes::SeriesInfo &info)
{
    m_seriesInfo = info;
    m_contentPanel->renderSeries(info);
    setupSeriesPoster(info);
    feedEpisodePlaylist(info);
    applySeriesProgressFromDb();
    refreshFavoriteVisual();
    const QString cover = m_contentPanel->seriesCoverUrl();
    applyCoverFromUrl(cover);
    revealWhenCoverReady(m_generation, cover);
}

// The first field present decides, in the order backdrop, big cover, movie image. If that gives an
// empty address, the icon of the row is used.
void DetailPage::setupMoviePoster(const xtreamcodes::VodInfo &info)
{
    QString url;
    if (info.info.backdropPath && !info.info.backdropPath->isEmpty())
        url = info.info.backdropPath->first();
    else if (info.info.coverBig)
        url = *info.info.coverBig;
    else if (info.info.movieImage)
        url = *info.info.movieImage;
    if (url.isEmpty())
        url = m_contentPanel->row().icon;
    qCDebug(lcPlaylists).noquote() << QStringLiteral("movie backdrop url=%1")
                                          .arg(url.isEmpty() ? QStringLiteral("none")
                                                             : logger::safeUrl(QUrl(url)));
    applyPosterFromUrl(url);
}

// Here the backdrop is trimmed and tested for content, so a blank entry falls through to the
// cover, and an empty cover to the row's icon.
void DetailPage::setupSeriesPoster(const xtreamcodes::SeriesInfo &info)
{
    QString url;
    if (info.info.backdropPath && !info.info.backdropPath->isEmpty())
        url = info.info.backdropPath->first().trimmed();
    if (url.isEmpty() && info.info.cover)
        url = *info.info.cover;
    if (url.isEmpty())
        url = m_contentPanel->row().icon;
    qCDebug(lcPlaylists).noquote() << QStringLiteral("series backdrop url=%1")
                                          .arg(url.isEmpty() ? QStringLiteral("none")
                                                             : logger::safeUrl(QUrl(url)));
    applyPosterFromUrl(url);
}

// Shows a cached backdrop at once. Otherwise the player gets a null image for now, and the picture
// follows when the cache reports it.
void DetailPage::applyPosterFromUrl(const QString &url)
{
    if (!m_player)
        return;
    // At most one poster request is listened to at a time, so an earlier address cannot overwrite
    // a newer one.
    QObject::disconnect(m_posterConnection);
    m_posterConnection = {};
    auto *cache = imagecache::Service::instance();
    const QImage image = url.isEmpty() ? QImage() : cache->tryGet(url, imagecache::Kind::Backdrop);
    m_player->setPosterReady(image);
    m_posterImage = image;
    if (!image.isNull() || url.isEmpty())
        return;
    const quint64 gen = m_generation;
    m_posterConnection = connect(
        cache, &imagecache::Service::imageReady, this,
        [this, gen, url](const QString &readyUrl) {
            // The cache is shared and its signal fires for other images too, so both the address
            // and the generation must match.
            if (gen != m_generation || readyUrl != url)
                return;
            const QImage img = imagecache::Service::instance()->tryGet(url, imagecache::Kind::Backdrop);
            // The handler sees the address but not the image kind. If the backdrop version is not
            // in the cache yet, the connection stays and goes on waiting.
            if (img.isNull())
                return;
            m_player->setPosterReady(img);
            m_posterImage = img;
            QObject::disconnect(m_posterConnection);
            m_posterConnection = {};
        },
        Qt::QueuedConnection);
    // Fetching starts after the handler is connected, so the signal it leads to has a listener.
    cache->fetch(url, imagecache::Kind::Backdrop);
}

// Works like applyPosterFromUrl(), but with the poster kind of image, and updateMiniCover() runs
// after each change of the cover image.
void DetailPage::applyCoverFromUrl(const QString &url)
{
    QObject::disconnect(m_coverConnection);
    m_coverConnection = {};
    auto *cache = imagecache::Service::instance();
    const QImage image = url.isEmpty() ? QImage() : cache->tryGet(url, imagecache::Kind::Poster);
    m_coverImage = image;
    updateMiniCover();
    if (!image.isNull() || url.isEmpty())
        return;
    const quint64 gen = m_generation;
    m_coverConnection = connect(
        cache, &imagecache::Service::imageReady, this,
        [this, gen, url](const QString &readyUrl) {
            if (gen != m_generation || readyUrl != url)
                return;
            const QImage img = imagecache::Service::instance()->tryGet(url, imagecache::Kind::Poster);
            if (img.isNull())
                return;
            m_coverImage = img;
            updateMiniCover();
            QObject::disconnect(m_coverConnection);
            m_coverConnection = {};
        },
        Qt::QueuedConnection);
    cache->fetch(url, imagecache::Kind::Poster);
}

// Shows the content when the cover is ready, when it has failed or when the waiting time is over,
// whichever comes first. An empty address or a cached cover skips the wait, though not the minimum
// loading time.
void DetailPage::revealWhenCoverReady(quint64 gen, const QString &coverUrl)
{
    const auto reveal = [this, gen] {
        if (gen == m_generation)
            showContent();
    };
    auto *cache = imagecache::Service::instance();
    if (coverUrl.isEmpty() || !cache->tryGet(coverUrl, imagecache::Kind::Poster).isNull()) {
        completeLoadingAfterMinimum(gen, reveal);
        return;
    }
    // Shared by the two signal handlers and the timer, which outlive this call; the last of them
    // to go releases it.
    struct Wait
    {
        bool done = false;
        QMetaObject::Connection ready;
        QMetaObject::Connection failed;
    };
    auto wait = std::make_shared<Wait>();
    const auto finish = [this, gen, wait, reveal] {
        if (wait->done)
            return;
        // A signal already queued, or the timer, can still arrive after the disconnects below. The
        // flag turns these away, so the content is revealed once per wait.
        wait->done = true;
        QObject::disconnect(wait->ready);
        QObject::disconnect(wait->failed);
        completeLoadingAfterMinimum(gen, reveal);
    };
    wait->ready = connect(
        cache, &imagecache::Service::imageReady, this,
        [coverUrl, finish](const QString &url) {
            if (url == coverUrl)
                finish();
        },
        Qt::QueuedConnection);
    // A failed download ends the wait early, so the content does not stay hidden for the whole
    // cover timeout.
    wait->failed = connect(
        cache, &imagecache::Service::imageFailed, this,
        [coverUrl, finish](const QString &url) {
            if (url == coverUrl)
                finish();
        },
        Qt::QueuedConnection);
    schedule(m_timings.coverWaitMs, finish);
}

void DetailPage::showContent()
{
    if (!m_stack || !m_contentPage) {
        m_contentPanel->scrollToTop();
        return;
    }
    // Painting stays off from the page switch until the geometry has settled, so the unfinished
    // layout is not seen.
    setUpdatesEnabled(false);
    m_stack->setCurrentWidget(m_contentPage);
    m_contentPanel->scrollToTop();
    const quint64 gen = m_generation;
    QTimer::singleShot(0, this, [this, gen] {
        settleContentGeometry();
        // Painting is switched on again whatever the generation. Were it tied to the check below,
        // opening another title in between would leave the page frozen.
        setUpdatesEnabled(true);
        if (gen == m_generation)
            fadeInContentPanel();
    });
}

// Forces pending layouts to run now instead of on a later event. The outer page goes first, since
// it sets the size of the scroll area, and the scrolled widget follows.
void DetailPage::settleContentGeometry()
{
    if (m_contentPage->layout())
        m_contentPage->layout()->activate();
    if (QScrollArea *area = m_contentPanel->scrollArea()) {
        if (QWidget *w = area->widget()) {
            // Applies style and fonts first, because they affect the size hints the layout works
            // with.
            w->ensurePolished();
            if (w->layout())
                w->layout()->activate();
        }
    }
    updateDetailPlayerSize();
    positionTrailerButton();
}

void DetailPage::fadeInContentPanel()
{
    if (m_revealAnimation)
        m_revealAnimation->stop();
    // An effect left from a fade that was cut short is reused; a finished fade has removed its
    // own.
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_contentPanel->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(m_contentPanel);
        m_contentPanel->setGraphicsEffect(effect);
    }
    effect->setOpacity(0.0);
    m_revealEffect = effect;
    // The animation is created once and kept. Only its target changes, because the effect is
    // deleted after each fade.
    if (!m_revealAnimation) {
        m_revealAnimation = new QPropertyAnimation(this);
        m_revealAnimation->setPropertyName("opacity");
        m_revealAnimation->setDuration(200);
        m_revealAnimation->setEasingCurve(QEasingCurve::OutCubic);
        m_revealAnimation->setStartValue(0.0);
        m_revealAnimation->setEndValue(1.0);
        connect(m_revealAnimation, &QPropertyAnimation::finished, this, &DetailPage::finishRevealFade);
    }
    m_revealAnimation->setTargetObject(effect);
    m_revealAnimation->start();
}

// Ends the fade at once and leaves the panel fully opaque. It runs when the animation finishes and
// also before playback starts, and calling it again with no fade under way is harmless.
void DetailPage::finishRevealFade()
{
    if (m_revealAnimation)
        m_revealAnimation->stop();
    // The effect is removed only if it is still the one this fade installed.
    if (m_revealEffect && m_contentPanel->graphicsEffect() == m_revealEffect)
        m_contentPanel->setGraphicsEffect(nullptr); // deletes the effect
    m_revealEffect = nullptr;
    if (m_revealAnimation)
        m_revealAnimation->setTargetObject(nullptr);
}

} // namespace xui
