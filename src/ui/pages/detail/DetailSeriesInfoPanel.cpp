#include "ui/pages/detail/DetailSeriesInfoPanel.h"

#include "core/i18n/Language.h"
#include "ui/kit/draw/ElideMultiline.h"
#include "ui/kit/draw/RoundedFit.h"
#include "ui/kit/fonts/TypeScale.h"
#include "ui/kit/imagecache/Service.h"
#include "ui/kit/theme/ThemedStyleSheet.h"
#include "ui/kit/widgets/Badge.h"
#include "ui/kit/widgets/FavoriteButton.h"
#include "ui/kit/widgets/Text.h"
#include "ui/pages/detail/DetailImages.h"
#include "ui/pages/detail/DetailTexts.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace xui {

namespace {

QWidget *makeBox(const QString &name, QWidget *parent)
{
    auto *w = new QWidget(parent);
    w->setObjectName(name);
    w->setAttribute(Qt::WA_TranslucentBackground);
    w->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return w;
}

Badge *makeContrastBadge(const QString &icon, QWidget *parent)
{
    auto *b = new Badge(QString(), Badge::Variant::Contrast, parent);
    b->setIcon(icon);
    b->setFont(ui::type::labelMedium());
    return b;
}

} // namespace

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
    auto *root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(16);
    root->setAlignment(Qt::AlignTop);

    auto *coverFrame = new QWidget(this);
    coverFrame->setObjectName(QStringLiteral("DetailSeriesCover"));
    coverFrame->setFixedSize(kCoverWidth, kCoverHeight);
    coverFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_coverLabel = new QLabel(coverFrame);
    m_coverLabel->setGeometry(0, 0, kCoverWidth, kCoverHeight);
    m_coverLabel->setAlignment(Qt::AlignCenter);
    m_coverLabel->setAttribute(Qt::WA_TranslucentBackground);
    theme::applyThemedStyleSheet(m_coverLabel,
                                 [] { return QStringLiteral("QLabel { background: transparent; }"); });
    root->addWidget(coverFrame, 0, Qt::AlignTop);

    auto *column = new QWidget(this);
    column->setObjectName(QStringLiteral("DetailSeriesInfo"));
    column->setAttribute(Qt::WA_TranslucentBackground);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto *col = new QVBoxLayout(column);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(12);
    root->addWidget(column, 1, Qt::AlignTop);

    auto *titleRow = makeBox(QStringLiteral("DetailSeriesTitleRow"), column);
    auto *titleLayout = new QHBoxLayout(titleRow);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->setSpacing(8);
    titleLayout->setAlignment(Qt::AlignTop);
    m_titleText = new Text(QString(), Text::Variant::HeadlineSmall, titleRow);
    m_titleText->setTextFormat(Qt::PlainText);
    m_titleText->setWordWrap(true);
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Minimum);
    sp.setHeightForWidth(true);
    m_titleText->setSizePolicy(sp);
    m_titleText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    titleLayout->addWidget(m_titleText, 1);
    m_favoriteButton = new FavoriteButton(titleRow);
    m_favoriteButton->setIconOnly(true, 32, 18);
    m_favoriteButton->hide();
    titleLayout->addWidget(m_favoriteButton, 0, Qt::AlignTop);
    col->addWidget(titleRow);

    m_detailsBox = makeBox(QStringLiteral("DetailSeriesDetails"), column);
    auto *details = new QVBoxLayout(m_detailsBox);
    details->setContentsMargins(0, 0, 0, 0);
    details->setSpacing(12);

    m_metaRow = makeBox(QStringLiteral("DetailSeriesMetaPrimary"), m_detailsBox);
    auto *meta = new QHBoxLayout(m_metaRow);
    meta->setContentsMargins(0, 0, 0, 0);
    meta->setSpacing(8);
    meta->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_ratingBadge = new RatingBadge(m_metaRow);
    m_ratingBadge->setFont(ui::type::labelMedium());
    m_yearBadge = makeContrastBadge(QStringLiteral(":/icons/calendar.svg"), m_metaRow);
    m_runTimeBadge = makeContrastBadge(QStringLiteral(":/icons/clock.svg"), m_metaRow);
    meta->addWidget(m_ratingBadge);
    meta->addWidget(m_yearBadge);
    meta->addWidget(m_runTimeBadge);
    meta->addStretch(1);
    m_metaRow->hide();
    details->addWidget(m_metaRow);

    m_genreRow = makeBox(QStringLiteral("DetailSeriesGenre"), m_detailsBox);
    auto *genre = new QHBoxLayout(m_genreRow);
    genre->setContentsMargins(0, 0, 0, 0);
    genre->setSpacing(0);
    genre->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_genreBadge = makeContrastBadge(QStringLiteral(":/icons/film.svg"), m_genreRow);
    genre->addWidget(m_genreBadge);
    genre->addStretch(1);
    m_genreRow->hide();
    details->addWidget(m_genreRow);

    m_plotText = new Text(QString(), Text::Variant::BodyLarge, m_detailsBox);
    m_plotText->setObjectName(QStringLiteral("DetailSeriesPlot"));
    m_plotText->setWordWrap(false);
    m_plotText->setTextFormat(Qt::PlainText);
    m_plotText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_plotText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_plotText->hide();
    details->addWidget(m_plotText);

    m_creditsBox = makeBox(QStringLiteral("DetailSeriesCredits"), m_detailsBox);
    auto *credits = new QVBoxLayout(m_creditsBox);
    credits->setContentsMargins(0, 0, 0, 0);
    credits->setSpacing(12);
    for (Text **line : {&m_directorText, &m_castText}) {
        *line = new Text(QString(), Text::Variant::BodyMedium, Text::Tone::Secondary, m_creditsBox);
        (*line)->setTextFormat(Qt::PlainText);
        (*line)->setWordWrap(true);
        credits->addWidget(*line);
    }
    m_creditsBox->hide();
    details->addWidget(m_creditsBox);
    m_detailsBox->hide();
    col->addWidget(m_detailsBox);
}

void DetailSeriesInfoPanel::dropCoverConnections()
{
    QObject::disconnect(m_readyConnection);
    QObject::disconnect(m_failedConnection);
    m_readyConnection = {};
    m_failedConnection = {};
}

void DetailSeriesInfoPanel::reset(const storage::ContentRow &row)
{
    ++m_coverGeneration;
    dropCoverConnections();
    m_row = row;
    m_currentCoverUrl.clear();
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
    m_titleText->setText(in.name ? *in.name : in.title ? *in.title : m_row.name);
    applySeriesMeta(info);
    m_cast = in.cast.value_or(QString()).trimmed();
    m_director = in.director.value_or(QString()).trimmed();
    applyCreditsLabels();
    m_plot = in.plot.value_or(QString()).trimmed();
    applyPlotLayout();
    m_plotText->setVisible(!m_plot.isEmpty());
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
    clearMetaBadges();
    const auto &in = info.info;
    m_ratingBadge->setRating(in.rating.value_or(0.0), in.rating5based.value_or(0.0));
    QString year;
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
        m_genreBadge->show();
        applySeriesMetaLayout();
    }
    updateDetailsVisibility();
}

void DetailSeriesInfoPanel::applySeriesMetaLayout()
{
    if (m_genre.isEmpty() || m_genreBadge->isHidden())
        return;
    const int w = width();
    if (w <= 172)
        m_genreBadge->setText(m_genre);
    else
        m_genreBadge->setText(
            QFontMetrics(m_genreBadge->font()).elidedText(m_genre, Qt::ElideRight, std::max(w - 210, 0)));
    m_genreBadge->setToolTip(detail::plainToolTip(m_genre));
}

void DetailSeriesInfoPanel::applyPlotLayout()
{
    m_plotHeight = 0;
    if (m_plot.isEmpty()) {
        m_plotText->clear();
        return;
    }
    const int w = width();
    if (w <= 164) {
        m_plotText->setText(m_plot);
        return;
    }
    const QString wrapped = text_utils::elideMultiline(m_plot, m_plotText->font(), w - 164, 2147483647);
    m_plotText->setText(wrapped);
    const QFontMetrics fm(m_plotText->font());
    m_plotHeight = fm.height() + int(wrapped.count(u'\n')) * fm.lineSpacing();
    m_plotText->setFixedHeight(m_plotHeight);
}

void DetailSeriesInfoPanel::applyCreditsLabels()
{
    if (!m_cast.isEmpty()) {
        m_castText->setText(tr("Cast: %1").arg(m_cast));
        m_castText->show();
    } else {
        m_castText->hide();
    }
    if (m_director.isEmpty() || m_director == QStringLiteral("-")) {
        m_directorText->hide();
    } else {
        m_directorText->setText(tr("Director: %1").arg(m_director));
        m_directorText->show();
    }
}

void DetailSeriesInfoPanel::updateDetailsVisibility()
{
    const bool meta = !m_ratingBadge->isHidden() || !m_yearBadge->isHidden() || !m_runTimeBadge->isHidden();
    m_metaRow->setVisible(meta);
    m_genreRow->setVisible(!m_genreBadge->isHidden());
    const bool credits = !m_directorText->isHidden() || !m_castText->isHidden();
    m_creditsBox->setVisible(credits);
    m_detailsBox->setVisible(meta || !m_genreBadge->isHidden() || !m_plotText->isHidden() || credits);
}

int DetailSeriesInfoPanel::infoColumnWidth() const
{
    return std::max(width() - 172, 0);
}

int DetailSeriesInfoPanel::contentColumnHeight(int w) const
{
    if (w < 1)
        return kCoverHeight;
    int b = 0;
    if (m_favoriteButton)
        b = std::max(m_favoriteButton->sizeHint().height(), m_favoriteButton->minimumSize().height());
    const int titleHeight =
        b >= 1 ? m_titleText->heightForWidth(std::max(w - (b + 8), 0)) : m_titleText->heightForWidth(w);
    const int r = std::max(b, titleHeight);

    int parts = 0;
    int count = 0;
    if (!m_detailsBox->isHidden()) {
        const auto add = [&](int h) {
            if (h <= 0)
                return;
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
    if (creditsCounted)
        total += (count > 0 ? 12 : 0) + credits;
    return std::max(total, kCoverHeight);
}

void DetailSeriesInfoPanel::updateContentHeight()
{
    const int w = width();
    if (w < 1)
        return;
    const int h = contentColumnHeight(std::max(w - 164, 0));
    if (height() != h || maximumHeight() != h)
        setFixedHeight(h);
}

void DetailSeriesInfoPanel::showCoverImage(const QImage &image)
{
    m_coverLabel->setPixmap(
        image_utils::roundedFit(image, kCoverWidth, kCoverHeight, 12, devicePixelRatioF()));
}

void DetailSeriesInfoPanel::applyInitialCover()
{
    showCoverImage(detail::placeholderPoster());
}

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
    m_readyConnection = connect(
        cache, &imagecache::Service::imageReady, this,
        [this, url, generation](const QString &readyUrl) {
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
            setCoverFromUrl(fallback, QString());
        },
        Qt::QueuedConnection);
    cache->fetch(url, imagecache::Kind::Poster);
}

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
    updateContentHeight();
}

} // namespace xui
