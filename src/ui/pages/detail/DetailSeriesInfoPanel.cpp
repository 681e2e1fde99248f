/*
 * Fills the head block of a series and keeps its fixed height in step with what is visible.
 * reset() blanks it for a new row, render() fills it from the series record, and resizes or
 * language changes repeat the layout steps from the stored texts. The steps share the hidden flags
 * of the widgets: badges and texts are shown or hidden first, updateDetailsVisibility() derives
 * the boxes from them, and updateContentHeight() measures last. Covers run on their own path
 * through the image cache, where m_coverGeneration separates the current request from older ones.
 */
#include "ui/pages/detail/DetailSeriesInfoPanel.h"

#include "core/i18n/Language.h"
#include "imagecache/Service.h"
#include "kit/widgets/Badge.h"
#include "kit/widgets/FavoriteButton.h"
#include "kit/widgets/Text.h"
#include "ui/pages/detail/DetailImages.h"
#include "ui/pages/detail/DetailInfoLayout.h"
#include "ui/pages/detail/DetailTexts.h"

#include <QCoreApplication>
#include <QLabel>

namespace xui {

static_assert(DetailSeriesInfoPanel::kCoverWidth == detail::kInfoCoverWidth &&
                  DetailSeriesInfoPanel::kCoverHeight == detail::kInfoCoverHeight,
              "the panel's cover size is the shared layout's");

DetailSeriesInfoPanel::DetailSeriesInfoPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DetailSeriesInfoPanel"));
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    buildLayout();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

DetailSeriesInfoPanel::~DetailSeriesInfoPanel()
{
    dropCoverConnections();
}

void DetailSeriesInfoPanel::buildLayout()
{
    const detail::InfoLayoutWidgets w =
        detail::buildInfoLayout(this, QStringLiteral("DetailSeries"), /*withWatchChip=*/false);
    m_coverLabel = w.coverLabel;
    m_titleText = w.titleText;
    m_favoriteButton = w.favoriteButton;
    m_detailsBox = w.detailsBox;
    m_metaRow = w.metaRow;
    m_ratingBadge = w.ratingBadge;
    m_yearBadge = w.yearBadge;
    m_runTimeBadge = w.runningBadge;
    m_genreRow = w.genreRow;
    m_genreBadge = w.genreBadge;
    m_plotText = w.plotText;
    m_creditsBox = w.creditsBox;
    m_directorText = w.directorText;
    m_castText = w.castText;
}

// May be called at any time, since disconnecting an empty connection does nothing. It does not
// recall a queued call that is already posted; the generation check in the cover handlers catches
// those.
void DetailSeriesInfoPanel::dropCoverConnections()
{
    QObject::disconnect(m_readyConnection);
    QObject::disconnect(m_failedConnection);
    m_readyConnection = {};
    m_failedConnection = {};
}

void DetailSeriesInfoPanel::reset(const storage::ContentRow &row)
{
    // Raised before anything else changes, so a cover answer still queued for the previous title
    // finds another generation and is dropped.
    ++m_coverGeneration;
    dropCoverConnections();
    m_row = row;
    m_currentCoverUrl.clear();
    // An empty m_info marks the time before render(): retranslateUi() then returns at once, and
    // applySeasonCover() falls back to the icon of the row.
    m_info.reset();
    m_cast.clear();
    m_director.clear();
    m_titleText->setText(row.name);
    clearMetaBadges();
    m_plot.clear();
    m_plotHeight = 0;
    for (Text *t : {m_plotText, m_directorText, m_castText}) {
        t->clear();
        t->hide();
    }
    m_creditsBox->hide();
    m_detailsBox->hide();
    applyInitialCover();
    updateContentHeight();
}

void DetailSeriesInfoPanel::render(const xtreamcodes::SeriesInfo &info)
{
    m_info = info;
    const auto &in = info.info;
    // The name comes first, then the title, then the name of the row given to reset().
    m_titleText->setText(in.name ? *in.name : in.title ? *in.title : m_row.name);
    applySeriesMeta(info);
    m_cast = in.cast.value_or(QString()).trimmed();
    m_director = in.director.value_or(QString()).trimmed();
    applyCreditsLabels();
    m_plot = in.plot.value_or(QString()).trimmed();
    applyPlotLayout();
    m_plotText->setVisible(!m_plot.isEmpty());
    // applySeriesMeta() already made this call, but before credits and plot were set. It has to
    // run again now that their hidden flags are right, and before the height is measured.
    updateDetailsVisibility();
    updateContentHeight();
}

void DetailSeriesInfoPanel::clearMetaBadges()
{
    m_genre.clear();
    m_ratingBadge->hide();
    m_yearBadge->hide();
    m_runTimeBadge->hide();
    m_genreBadge->setText(QString());
    m_genreBadge->setToolTip(QString());
    m_genreBadge->hide();
    m_metaRow->hide();
    m_genreRow->hide();
}

void DetailSeriesInfoPanel::applySeriesMeta(const xtreamcodes::SeriesInfo &info)
{
    // Starts from hidden badges, so a field missing from this record cannot leave the value of an
    // earlier one on screen.
    clearMetaBadges();
    const auto &in = info.info;
    // Unlike for the other badges no show() follows: updateDetailsVisibility() takes the hidden
    // flag of this one as setRating() leaves it.
    m_ratingBadge->setRating(in.rating.value_or(0.0), in.rating5based.value_or(0.0));
    QString year;
    // A valid release date wins over the separate year text; the year badge stays hidden when
    // neither gives anything.
    if (in.releaseDate && in.releaseDate->isValid())
        year = in.releaseDate->toString(QStringLiteral("yyyy"));
    else if (in.year && !in.year->isEmpty())
        year = *in.year;
    if (!year.isEmpty()) {
        m_yearBadge->setText(year);
        m_yearBadge->show();
    }
    if (in.episodeRunTime && *in.episodeRunTime > 0) {
        m_runTimeBadge->setText(tr("%1 min/ep").arg(*in.episodeRunTime));
        m_runTimeBadge->show();
    }
    m_genre = in.genre.value_or(QString()).trimmed();
    if (!m_genre.isEmpty()) {
        // Has to be shown before the layout call, because applySeriesMetaLayout() skips a hidden
        // badge.
        m_genreBadge->show();
        applySeriesMetaLayout();
    }
    updateDetailsVisibility();
}

void DetailSeriesInfoPanel::applySeriesMetaLayout()
{
    if (m_genre.isEmpty() || m_genreBadge->isHidden())
        return;
    detail::layoutGenreBadge(m_genreBadge, m_genre, width());
}

void DetailSeriesInfoPanel::applyPlotLayout()
{
    // The returned height is kept because contentColumnHeight() uses it for the plot, so this must
    // run before every measurement that follows a change of text or width.
    m_plotHeight = detail::layoutPlotText(m_plotText, m_plot, width());
}

void DetailSeriesInfoPanel::applyCreditsLabels()
{
    if (!m_cast.isEmpty()) {
        m_castText->setText(tr("Cast: %1").arg(m_cast));
        m_castText->show();
    } else {
        m_castText->hide();
    }
    // A lone "-" counts as no director.
    if (m_director.isEmpty() || m_director == QStringLiteral("-")) {
        m_directorText->hide();
    } else {
        m_directorText->setText(tr("Director: %1").arg(m_director));
        m_directorText->show();
    }
}

void DetailSeriesInfoPanel::updateDetailsVisibility()
{
    // isHidden() is used instead of isVisible(), which is false for every child while the panel
    // itself is not on screen and would make all the boxes look empty.
    const bool meta = !m_ratingBadge->isHidden() || !m_yearBadge->isHidden() || !m_runTimeBadge->isHidden();
    m_metaRow->setVisible(meta);
    m_genreRow->setVisible(!m_genreBadge->isHidden());
    const bool credits = !m_directorText->isHidden() || !m_castText->isHidden();
    m_creditsBox->setVisible(credits);
    m_detailsBox->setVisible(meta || !m_genreBadge->isHidden() || !m_plotText->isHidden() || credits);
}

int DetailSeriesInfoPanel::infoColumnWidth() const
{
    // Never negative: a panel 500 wide gives 328, one 100 wide gives 0.
    return std::max(width() - 172, 0);
}

// Adds up the visible parts for a column of width w, with the cover height as the floor. Example:
// a title row of 30, meta row 24, plot 160 and cast 20 give parts = 24 + 12 + 160 = 196, total =
// 30 + 12 + 196 = 238, then 12 + 20 for the credits, so 270. With a plot of 60 the sum is 170 and
// the result is 222.
int DetailSeriesInfoPanel::contentColumnHeight(int w) const
{
    if (w < 1)
        return kCoverHeight;
    int b = 0;
    if (m_favoriteButton)
        b = std::max(m_favoriteButton->sizeHint().height(), m_favoriteButton->minimumSize().height());
    // The title shares its row with the favourite button, whose height b also stands for its
    // width, plus a gap of 8: with w = 300 and b = 32 the title wraps at 260.
    const int titleHeight =
        b >= 1 ? m_titleText->heightForWidth(std::max(w - (b + 8), 0)) : m_titleText->heightForWidth(w);
    const int r = std::max(b, titleHeight);

    int parts = 0;
    int count = 0;
    if (!m_detailsBox->isHidden()) {
        const auto add = [&](int h) {
            if (h <= 0)
                return;
            // The gap of 12 comes only between parts, so three parts add two gaps and a single
            // part adds none.
            parts += (count > 0 ? 12 : 0) + h;
            ++count;
        };
        if (!m_metaRow->isHidden())
            add(m_metaRow->sizeHint().height());
        if (!m_genreRow->isHidden())
            add(m_genreRow->sizeHint().height());
        if (!m_plotText->isHidden() && m_plotHeight >= 1)
            add(m_plotHeight);
    }
    int credits = 0;
    bool creditsCounted = false;
    if (!m_detailsBox->isHidden() && !m_creditsBox->isHidden()) {
        const bool dir = !m_directorText->isHidden();
        const bool cast = !m_castText->isHidden();
        if (dir)
            credits += m_directorText->heightForWidth(w);
        if (dir && cast)
            credits += 12;
        if (cast)
            credits += m_castText->heightForWidth(w);
        creditsCounted = dir || cast;
    }
    int total = r;
    if (count > 0 || creditsCounted)
        total += 12 + parts;
    // Credits get a gap of their own only when another part stands above them; otherwise the 12
    // below the title row is enough.
    if (creditsCounted)
        total += (count > 0 ? 12 : 0) + credits;
    return std::max(total, kCoverHeight);
}

void DetailSeriesInfoPanel::updateContentHeight()
{
    // Before the first layout there is no width to wrap texts at; resizeEvent() measures once
    // there is one.
    const int w = width();
    if (w < 1)
        return;
    const int h = contentColumnHeight(std::max(w - 164, 0));
    // The maximum is compared too, since the height can match by chance before it was ever fixed.
    // Skipping equal values also ends the loop in which setFixedHeight() causes a resize that
    // leads back here.
    if (height() != h || maximumHeight() != h)
        setFixedHeight(h);
}

void DetailSeriesInfoPanel::showCoverImage(const QImage &image)
{
    m_coverLabel->setPixmap(detail::roundedCover(image, devicePixelRatioF()));
}

void DetailSeriesInfoPanel::applyInitialCover()
{
    showCoverImage(detail::placeholderPoster());
}

// Tries url, then fallbackUrl, then the placeholder. Each call takes a new generation and drops
// the old connections, so only the latest request can change the cover. The fallback is tried by
// calling this method again with an empty fallback, so the chain ends after one more round.
void DetailSeriesInfoPanel::setCoverFromUrl(const QString &url, const QString &fallbackUrl)
{
    const quint64 generation = ++m_coverGeneration;
    dropCoverConnections();
    const QString fallback = fallbackUrl.trimmed();
    if (url.isEmpty()) {
        if (!fallback.isEmpty()) {
            setCoverFromUrl(fallback, QString());
            return;
        }
        m_currentCoverUrl.clear();
        applyInitialCover();
        return;
    }
    m_currentCoverUrl = url;
    auto *cache = imagecache::Service::instance();
    const QImage cached = cache->tryGet(url, imagecache::Kind::Poster);
    if (!cached.isNull()) {
        showCoverImage(cached);
        return;
    }
    // Both connections are made before fetch(), so an answer given during that call is not missed.
    // Being queued, the handlers run from the event loop and never inside fetch().
    m_readyConnection = connect(
        cache, &imagecache::Service::imageReady, this,
        [this, url, generation](const QString &readyUrl) {
            // The signal reports every picture of the cache, so the address is checked first; the
            // generation then rules out an older request for the same address.
            if (readyUrl != url || generation != m_coverGeneration || url != m_currentCoverUrl)
                return;
            const QImage image = imagecache::Service::instance()->tryGet(url, imagecache::Kind::Poster);
            if (image.isNull())
                return;
            showCoverImage(image);
            dropCoverConnections();
        },
        Qt::QueuedConnection);
    m_failedConnection = connect(
        cache, &imagecache::Service::imageFailed, this,
        [this, url, generation, fallback](const QString &failedUrl) {
            if (failedUrl != url || generation != m_coverGeneration || url != m_currentCoverUrl)
                return;
            // If the fallback is empty, this ends in the placeholder and clears m_currentCoverUrl.
            setCoverFromUrl(fallback, QString());
        },
        Qt::QueuedConnection);
    cache->fetch(url, imagecache::Kind::Poster);
}

// Order of choice: the season's cover, the series cover from the record, the icon of the row. The
// latter two are joined into one fallback here, so a series cover that fails to load leads to the
// placeholder, not to the icon.
void DetailSeriesInfoPanel::applySeasonCover(const QString &seasonCoverUrl)
{
    QString fallback;
    if (m_info)
        fallback = m_info->info.cover.value_or(QString()).trimmed();
    if (fallback.isEmpty())
        fallback = m_row.icon;
    setCoverFromUrl(seasonCoverUrl.trimmed(), fallback);
}

void DetailSeriesInfoPanel::retranslateUi()
{
    if (!m_info)
        return;
    // Rebuilds the texts made with tr() from the stored record. Heights come last, since
    // translated labels can wrap differently.
    applySeriesMeta(*m_info);
    applyCreditsLabels();
    applyPlotLayout();
    applySeriesMetaLayout();
    updateDetailsVisibility();
    updateContentHeight();
}

void DetailSeriesInfoPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applySeriesMetaLayout();
    applyPlotLayout();
    // Has to follow applyPlotLayout(), which renews the plot height for the new width.
    updateContentHeight();
}

} // namespace xui
