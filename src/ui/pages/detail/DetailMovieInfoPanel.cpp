#include "ui/pages/detail/DetailMovieInfoPanel.h"

#include "core/i18n/Language.h"
#include "ui/kit/draw/ElideMultiline.h"
#include "ui/kit/draw/RoundedFit.h"
#include "ui/kit/fonts/TypeScale.h"
#include "ui/kit/imagecache/Service.h"
#include "ui/kit/theme/ThemedStyleSheet.h"
#include "ui/kit/widgets/Badge.h"
#include "ui/kit/widgets/FavoriteButton.h"
#include "ui/kit/widgets/Text.h"
#include "ui/kit/widgets/WatchProgressChip.h"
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
    dropCoverConnection();
}

void DetailMovieInfoPanel::buildLayout()
{
    auto *root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(16);
    root->setAlignment(Qt::AlignTop);

    auto *coverBox = new QWidget(this);
    coverBox->setObjectName(QStringLiteral("DetailMovieCover"));
    coverBox->setFixedSize(kCoverWidth, kCoverHeight);
    coverBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_coverLabel = new QLabel(coverBox);
    m_coverLabel->setGeometry(0, 0, kCoverWidth, kCoverHeight);
    m_coverLabel->setAlignment(Qt::AlignCenter);
    m_coverLabel->setAttribute(Qt::WA_TranslucentBackground);
    theme::applyThemedStyleSheet(m_coverLabel,
                                 [] { return QStringLiteral("QLabel { background: transparent; }"); });
    root->addWidget(coverBox, 0, Qt::AlignTop);

    auto *column = new QWidget(this);
    column->setObjectName(QStringLiteral("DetailMovieInfo"));
    column->setAttribute(Qt::WA_TranslucentBackground);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto *col = new QVBoxLayout(column);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(12);
    root->addWidget(column, 1, Qt::AlignTop);

    auto *titleRow = makeBox(QStringLiteral("DetailMovieTitleRow"), column);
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

    m_detailsBox = makeBox(QStringLiteral("DetailMovieDetails"), column);
    auto *details = new QVBoxLayout(m_detailsBox);
    details->setContentsMargins(0, 0, 0, 0);
    details->setSpacing(12);

    m_metaPrimaryRow = makeBox(QStringLiteral("DetailMovieMetaPrimary"), m_detailsBox);
    auto *meta = new QHBoxLayout(m_metaPrimaryRow);
    meta->setContentsMargins(0, 0, 0, 0);
    meta->setSpacing(8);
    meta->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_ratingBadge = new RatingBadge(m_metaPrimaryRow);
    m_ratingBadge->setFont(ui::type::labelMedium());
    m_yearBadge = makeContrastBadge(QStringLiteral(":/icons/calendar.svg"), m_metaPrimaryRow);
    m_durationBadge = makeContrastBadge(QStringLiteral(":/icons/clock.svg"), m_metaPrimaryRow);
    m_watchChip = new WatchProgressChip(m_metaPrimaryRow);
    m_watchChip->hide();
    meta->addWidget(m_ratingBadge);
    meta->addWidget(m_yearBadge);
    meta->addWidget(m_durationBadge);
    meta->addWidget(m_watchChip);
    meta->addStretch(1);
    m_metaPrimaryRow->hide();
    details->addWidget(m_metaPrimaryRow);

    m_genreRow = makeBox(QStringLiteral("DetailMovieGenre"), m_detailsBox);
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
    m_plotText->setObjectName(QStringLiteral("DetailMoviePlot"));
    m_plotText->setWordWrap(false);
    m_plotText->setTextFormat(Qt::PlainText);
    m_plotText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_plotText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_plotText->hide();
    details->addWidget(m_plotText);

    m_creditsBox = makeBox(QStringLiteral("DetailMovieCredits"), m_detailsBox);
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

void DetailMovieInfoPanel::dropCoverConnection()
{
    if (m_coverConnection)
        QObject::disconnect(m_coverConnection);
    m_coverConnection = {};
}

void DetailMovieInfoPanel::reset(const storage::ContentRow &row)
{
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
    m_coverLabel->setPixmap(
        image_utils::roundedFit(image, kCoverWidth, kCoverHeight, 12, devicePixelRatioF()));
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
    m_coverConnection = connect(
        cache, &imagecache::Service::imageReady, this,
        [this, url, generation](const QString &readyUrl) {
            if (generation != m_coverGeneration || readyUrl != url || url != m_coverUrl)
                return;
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
        m_genreBadge->show();
        applyGenreLayout();
    }
    updateDetailsVisibility();
}

void DetailMovieInfoPanel::applyGenreLayout()
{
    if (m_genre.isEmpty() || m_genreBadge->isHidden())
        return;
    const int w = width();
    if (w <= 172) {
        m_genreBadge->setText(m_genre);
    } else {
        const int room = std::max(w - 210, 0);
        m_genreBadge->setText(QFontMetrics(m_genreBadge->font()).elidedText(m_genre, Qt::ElideRight, room));
    }
    m_genreBadge->setToolTip(detail::plainToolTip(m_genre));
}

void DetailMovieInfoPanel::applyPlotLayout()
{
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
    m_plotText->setFixedHeight(fm.height() + fm.lineSpacing() * int(wrapped.count(u'\n')));
}

void DetailMovieInfoPanel::applyCreditsLabels()
{
    m_castText->setText(tr("Cast: %1").arg(m_cast));
    m_castText->setVisible(!m_cast.isEmpty());
    m_directorText->setText(tr("Director: %1").arg(m_director));
    m_directorText->setVisible(!m_director.isEmpty() && m_director != QStringLiteral("-"));
}

void DetailMovieInfoPanel::updateDetailsVisibility()
{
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
    m_watchEnabled = enabled;
    if (!enabled)
        m_watchChip->hide();
    updateDetailsVisibility();
}

int DetailMovieInfoPanel::infoColumnWidth() const
{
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
