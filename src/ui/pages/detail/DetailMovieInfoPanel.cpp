/*
 * Shows a movie's facts in two passes: reset() fills the panel from the list row, and render()
 * later overwrites it with the provider's answer. Both write into badges and texts whose own
 * hidden flags are the shared state; updateDetailsVisibility() reads those flags and decides which
 * rows and boxes around them appear, so it has to run after they change. Genre and plot are kept
 * unshortened in members and laid out again for each new width. The cover takes a separate,
 * asynchronous path through the image cache, guarded by m_coverGeneration, which reset() and
 * setCoverFromUrl() raise.
 */
#include "ui/pages/detail/DetailMovieInfoPanel.h"

#include "core/i18n/Language.h"
#include "imagecache/Service.h"
#include "kit/widgets/Badge.h"
#include "kit/widgets/FavoriteButton.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/WatchProgressChip.h"
#include "ui/pages/detail/DetailImages.h"
#include "ui/pages/detail/DetailInfoLayout.h"
#include "ui/pages/detail/DetailTexts.h"

#include <QCoreApplication>
#include <QLabel>

namespace xui {

static_assert(DetailMovieInfoPanel::kCoverWidth == detail::kInfoCoverWidth &&
                  DetailMovieInfoPanel::kCoverHeight == detail::kInfoCoverHeight,
              "the panel's cover size is the shared layout's");

DetailMovieInfoPanel::DetailMovieInfoPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DetailMovieInfoPanel"));
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    buildLayout();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

DetailMovieInfoPanel::~DetailMovieInfoPanel()
{
    // Disconnects while the members read by the cover handler still exist; QObject's own
    // destructor would do it only after they are gone.
    dropCoverConnection();
}

void DetailMovieInfoPanel::buildLayout()
{
    const detail::InfoLayoutWidgets w =
        detail::buildInfoLayout(this, QStringLiteral("DetailMovie"), /*withWatchChip=*/true);
    m_coverLabel = w.coverLabel;
    m_titleText = w.titleText;
    m_favoriteButton = w.favoriteButton;
    m_detailsBox = w.detailsBox;
    m_metaPrimaryRow = w.metaRow;
    m_ratingBadge = w.ratingBadge;
    m_yearBadge = w.yearBadge;
    m_durationBadge = w.runningBadge;
    m_watchChip = w.watchChip;
    m_genreRow = w.genreRow;
    m_genreBadge = w.genreBadge;
    m_plotText = w.plotText;
    m_creditsBox = w.creditsBox;
    m_directorText = w.directorText;
    m_castText = w.castText;
}

void DetailMovieInfoPanel::dropCoverConnection()
{
    if (m_coverConnection)
        QObject::disconnect(m_coverConnection);
    m_coverConnection = {};
}

void DetailMovieInfoPanel::reset(const storage::ContentRow &row)
{
    // Disconnecting does not recall a queued imageReady that is already posted. Raising the
    // generation makes such a late call for the previous movie fail its check in the handler.
    ++m_coverGeneration;
    dropCoverConnection();
    m_watchChip->hide();
    updateDetailsVisibility();
    m_row = row;
    m_coverUrl.clear();
    m_info.reset();
    m_cast.clear();
    m_director.clear();
    m_titleText->setText(row.name);
    clearMetaBadges();
    m_plot.clear();
    for (Text *t : {m_plotText, m_directorText, m_castText}) {
        t->clear();
        t->hide();
    }
    m_creditsBox->hide();
    m_detailsBox->hide();
    applyInitialCover();
}

void DetailMovieInfoPanel::showPlaceholder()
{
    setCoverImage(detail::placeholderPoster());
}

void DetailMovieInfoPanel::applyInitialCover()
{
    // Uses only what the cache already holds and starts no fetch; that is left to
    // setCoverFromUrl(), which render() calls with the final address.
    if (!m_row.icon.isEmpty()) {
        const QImage cached = imagecache::Service::instance()->tryGet(m_row.icon, imagecache::Kind::Poster);
        if (!cached.isNull()) {
            m_coverUrl = m_row.icon;
            setCoverImage(cached);
            return;
        }
    }
    showPlaceholder();
}

void DetailMovieInfoPanel::setCoverImage(const QImage &image)
{
    m_coverLabel->setPixmap(detail::roundedCover(image, devicePixelRatioF()));
}

void DetailMovieInfoPanel::setCoverFromUrl(const QString &url)
{
    const quint64 generation = ++m_coverGeneration;
    dropCoverConnection();
    m_coverUrl = url;
    if (url.isEmpty()) {
        showPlaceholder();
        return;
    }
    auto *cache = imagecache::Service::instance();
    const QImage cached = cache->tryGet(url, imagecache::Kind::Poster);
    if (!cached.isNull()) {
        setCoverImage(cached);
        return;
    }
    // Connected before fetch(), so a ready signal sent during that call is not missed. On a cache
    // miss the picture already shown stays until the new one arrives. The queued connection runs
    // the handler from the event loop, after m_coverConnection has been assigned.
    m_coverConnection = connect(
        cache, &imagecache::Service::imageReady, this,
        [this, url, generation](const QString &readyUrl) {
            // The service is shared, so its signal also reports other addresses. With the captured
            // generation 4 and the counter now at 5, an answer for the right address is dropped
            // too.
            if (generation != m_coverGeneration || readyUrl != url || url != m_coverUrl)
                return;
            // A null image here keeps the connection, so a later signal for the same address can
            // still fill the cover.
            const QImage image = imagecache::Service::instance()->tryGet(url, imagecache::Kind::Poster);
            if (image.isNull())
                return;
            setCoverImage(image);
            dropCoverConnection();
        },
        Qt::QueuedConnection);
    cache->fetch(url, imagecache::Kind::Poster);
}

void DetailMovieInfoPanel::render(const xtreamcodes::VodInfo &info)
{
    // Stored first, because applyMovieMeta() reads m_info and not the argument.
    m_info = info;
    m_titleText->setText(info.info.name ? *info.info.name : m_row.name);
    applyMovieMeta();

    if (info.info.plot)
        m_plot = info.info.plot->trimmed();
    else if (info.info.description)
        m_plot = info.info.description->trimmed();
    else
        m_plot.clear();
    if (m_plot.isEmpty()) {
        m_plotText->clear();
        m_plotText->hide();
    } else {
        applyPlotLayout();
        m_plotText->show();
    }

    if (info.info.cast)
        m_cast = info.info.cast->trimmed();
    else if (info.info.actors)
        m_cast = info.info.actors->trimmed();
    else
        m_cast.clear();
    m_director = info.info.director.value_or(QString()).trimmed();
    applyCreditsLabels();
    // applyMovieMeta() has already done this once, but before the plot and credits had their new
    // state.
    updateDetailsVisibility();

    setCoverFromUrl(info.info.coverBig ? *info.info.coverBig : m_row.icon);
}

void DetailMovieInfoPanel::clearMetaBadges()
{
    m_genre.clear();
    m_ratingBadge->hide();
    m_yearBadge->hide();
    m_durationBadge->hide();
    m_genreBadge->setText(QString());
    m_genreBadge->setToolTip(QString());
    m_genreBadge->hide();
    m_metaPrimaryRow->hide();
    m_genreRow->hide();
}

void DetailMovieInfoPanel::applyMovieMeta()
{
    clearMetaBadges();
    if (!m_info)
        return;
    const auto &in = m_info->info;
    m_ratingBadge->setRating(in.rating.value_or(0.0), 0.0);

    // A valid release date wins, so 2014-05-09 gives 2014; without one the separate year text is
    // used, and with neither the badge stays hidden.
    QString year;
    if (in.releaseDate && in.releaseDate->isValid())
        year = in.releaseDate->toString(QStringLiteral("yyyy"));
    else if (m_info->movieData.year && !m_info->movieData.year->isEmpty())
        year = *m_info->movieData.year;
    if (!year.isEmpty()) {
        m_yearBadge->setText(year);
        m_yearBadge->show();
    }

    const QString running = (in.duration && !in.duration->isEmpty())
                                ? *in.duration
                                : detail::formatDurationSeconds(in.durationSecs.value_or(0));
    if (!running.isEmpty()) {
        m_durationBadge->setText(running);
        m_durationBadge->show();
    }

    m_genre = in.genre.value_or(QString()).trimmed();
    if (!m_genre.isEmpty()) {
        // Shown before the layout call, since applyGenreLayout() returns early for a hidden badge.
        m_genreBadge->show();
        applyGenreLayout();
    }
    updateDetailsVisibility();
}

void DetailMovieInfoPanel::applyGenreLayout()
{
    if (m_genre.isEmpty() || m_genreBadge->isHidden())
        return;
    detail::layoutGenreBadge(m_genreBadge, m_genre, width());
}

void DetailMovieInfoPanel::applyPlotLayout()
{
    detail::layoutPlotText(m_plotText, m_plot, width());
}

void DetailMovieInfoPanel::applyCreditsLabels()
{
    m_castText->setText(tr("Cast: %1").arg(m_cast));
    m_castText->setVisible(!m_cast.isEmpty());
    m_directorText->setText(tr("Director: %1").arg(m_director));
    // A lone dash counts as no director.
    m_directorText->setVisible(!m_director.isEmpty() && m_director != QStringLiteral("-"));
}

void DetailMovieInfoPanel::updateDetailsVisibility()
{
    // isHidden() is a widget's own flag. isVisible() would also be false whenever a parent is
    // hidden, so once reset() had hidden m_detailsBox nothing could bring it back.
    const bool meta = !m_ratingBadge->isHidden() || !m_yearBadge->isHidden() ||
                      !m_durationBadge->isHidden() || !m_watchChip->isHidden();
    m_metaPrimaryRow->setVisible(meta);
    m_genreRow->setVisible(!m_genreBadge->isHidden());
    const bool credits = !m_directorText->isHidden() || !m_castText->isHidden();
    m_creditsBox->setVisible(credits);
    m_detailsBox->setVisible(meta || !m_genreBadge->isHidden() || !m_plotText->isHidden() || credits);
}

void DetailMovieInfoPanel::setWatchProgress(qint64 position, qint64 duration)
{
    const bool show = duration > 0 && position > 0 && m_watchEnabled;
    if (show)
        m_watchChip->setWatch(position, duration);
    m_watchChip->setVisible(show);
    updateDetailsVisibility();
}

void DetailMovieInfoPanel::setWatchEnabled(bool enabled)
{
    if (enabled == m_watchEnabled)
        return;
    // Turning this on does not restore a chip; the next setWatchProgress() with a position and
    // duration above zero does.
    m_watchEnabled = enabled;
    if (!enabled)
        m_watchChip->hide();
    updateDetailsVisibility();
}

int DetailMovieInfoPanel::infoColumnWidth() const
{
    // A width of 600 gives 428; a panel narrower than 172 gives 0 and not a negative width.
    return std::max(width() - 172, 0);
}

void DetailMovieInfoPanel::retranslateUi()
{
    if (m_info)
        applyMovieMeta();
    applyCreditsLabels();
    if (m_info)
        updateDetailsVisibility();
    applyPlotLayout();
    applyGenreLayout();
}

void DetailMovieInfoPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyGenreLayout();
    applyPlotLayout();
}

} // namespace xui
