/*
 * Shows one episode as a clickable, self-painted card. The constructor builds the child widgets,
 * fills in the texts, then starts the thumbnail, which comes from the image cache at once or later
 * through its ready signal. The full title, meta and plot strings are kept as members, and the
 * labels hold shortened copies cut again from them whenever the width, the language or the watch
 * chip changes. Hover, press and playing flags feed paintEvent, which draws the background behind
 * the children. Mouse input is handled on the card itself, because the thumbnail and text column
 * let it pass through.
 */
#include "ui/pages/detail/DetailEpisodeCard.h"

#include "core/i18n/Language.h"
#include "imagecache/Service.h"
#include "kit/KitTheme.h"
#include "kit/draw/LayoutBound.h"
#include "kit/draw/RoundedFit.h"
#include "kit/widgets/Badge.h"
#include "kit/widgets/NowPlayingIndicator.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/WatchProgressChip.h"
#include "ui/pages/detail/DetailTexts.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace xui {

namespace {

Text *makeLine(Text::Variant variant, Text::Tone tone, QWidget *parent)
{
    auto *t = new Text(QString(), variant, tone, parent);
    t->setTextFormat(Qt::PlainText);
    t->setWordWrap(false);
    t->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The ignored horizontal policy keeps a long text's size hint from widening the card; the text
    // is cut to the card's width instead.
    t->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return t;
}

// The plot in at most two lines at the given width: whole when it fits,
// else the first laid-out line and the rest elided on the second.
QString twoLinePlot(const QString &plot, const QFont &font, int width)
{
    QTextLayout layout(plot, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The width must be set before the line is read, since it decides how many characters the
        // line takes.
        line.setLineWidth(width);
        lines << plot.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    if (lines.size() <= 2) {
        for (QString &l : lines)
            l = l.trimmed();
        return lines.join(u'\n');
    }
    const QString first = lines.first().trimmed();
    // The untrimmed length of the first line is the offset where the second begins; using the
    // trimmed text here would repeat characters. The rest goes to the elider as one piece, so it
    // can fill the second line before the dots.
    const QString rest = plot.mid(lines.first().size()).trimmed();
    return first + u'\n' + text_utils::elidedLine(QFontMetrics(font), rest, Qt::ElideRight, width);
}

} // namespace

DetailEpisodeCard::DetailEpisodeCard(const xtreamcodes::Episode &episode, const QString &fallbackThumbUrl,
                                     QWidget *parent)
    : QFrame(parent)
    , m_episode(episode)
    , m_episodeId(episode.id.value_or(0))
{
    setObjectName(QStringLiteral("DetailEpisodeCard"));
    setFixedHeight(kHeight);
    setMinimumWidth(0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);

    m_thumb = new QLabel(this);
    m_thumb->setFixedSize(kThumbWidth, kThumbHeight);
    m_thumb->setAlignment(Qt::AlignCenter);
    m_thumb->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_thumb, 0, Qt::AlignVCenter);

    m_badge = new Badge(QString(), Badge::Variant::Accent, m_thumb);
    m_badge->setFont(ui::type::labelSmallStrong());
    m_badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_badge->move(6, 6);
    m_badge->hide();

    m_indicator = new NowPlayingIndicator(m_thumb);
    m_indicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_indicator->resize(m_indicator->sizeHint());
    // Puts the bars 6 px from the right and bottom edges of the 160 x 90 thumbnail (160 - 6 = 154,
    // 90 - 6 = 84), matching the badge's inset at the top left. The indicator must have its size
    // by now, as the position is derived from it.
    m_indicator->move(154 - m_indicator->width(), 84 - m_indicator->height());
    m_indicator->hide();

    auto *column = new QWidget(this);
    column->setFixedHeight(kThumbHeight);
    column->setMinimumWidth(0);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    column->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *col = new QVBoxLayout(column);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(4);
    m_title = makeLine(Text::Variant::TitleSmall, Text::Tone::Primary, column);
    m_meta = makeLine(Text::Variant::Caption, Text::Tone::Secondary, column);
    m_plot = makeLine(Text::Variant::Caption, Text::Tone::Secondary, column);
    // Two text lines plus 4 px to spare, fixed so that a one-line plot takes the same room as a
    // two-line one.
    m_plot->setFixedHeight(2 * QFontMetrics(m_plot->font()).lineSpacing() + 4);
    m_plot->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    col->addWidget(m_title);
    col->addStretch(1);
    col->addWidget(m_meta);
    col->addStretch(1);
    col->addWidget(m_plot);
    row->addWidget(column, 1, Qt::AlignVCenter);

    applyEpisodeText();
    m_thumbUrl = episode.info.movieImage.value_or(QString());
    // The fallback covers both a missing and an empty image address. If it is empty too,
    // startThumb stays with the placeholder.
    if (m_thumbUrl.isEmpty())
        m_thumbUrl = fallbackThumbUrl;
    startThumb();

    // The placeholder is a pixmap with theme colours painted into it, so it has to be drawn again
    // for a new theme. A loaded picture is kept, and update() repaints the card's own fill and
    // border.
    theme::connectAppearance(this, [this] {
        if (!m_realThumb)
            applyThumbPlaceholder();
        update();
    });
    i18n::connectLanguage(this, [this] { applyEpisodeText(); });
}

DetailEpisodeCard::~DetailEpisodeCard()
{
    // The connection is still set here if the card goes away before its thumbnail has arrived.
    if (m_thumbConnection)
        QObject::disconnect(m_thumbConnection);
}

void DetailEpisodeCard::setActivatedCallback(std::function<void()> callback)
{
    m_activated = std::move(callback);
}

// Rebuilds the full strings from the episode and then cuts them to the current width. It runs
// again on a language change, because the fallback title, badge and meta text come from helpers
// that may word them differently.
void DetailEpisodeCard::applyEpisodeText()
{
    const int num = m_episode.episodeNum.value_or(0);
    // The numbered fallback needs a number above 0, while the badge below needs just a number.
    // Episode 0 without a title thus gets the untitled text and still shows a badge.
    const QString fallback =
        (m_episode.episodeNum && num > 0) ? detail::defaultEpisodeTitle(num) : detail::defaultUntitledTitle();
    m_fullTitle = m_episode.title ? *m_episode.title : fallback;
    m_title->setText(m_fullTitle);
    m_title->setToolTip(detail::plainToolTip(m_fullTitle));

    if (m_episode.episodeNum) {
        m_badge->setText(detail::episodeBadgeText(num));
        m_badge->adjustSize();
        m_badge->show();
        m_badge->raise();
    } else {
        m_badge->hide();
    }

    m_metaText = detail::buildEpisodeMeta(m_episode);
    m_meta->setText(m_metaText);
    m_meta->setVisible(!m_metaText.isEmpty());
    if (!m_metaText.isEmpty())
        m_meta->setToolTip(detail::plainToolTip(m_metaText));

    m_plotText = m_episode.info.plot.value_or(QString());
    if (!m_plotText.isEmpty()) {
        m_plot->setText(m_plotText);
        m_plot->setToolTip(detail::plainToolTip(m_plotText));
        m_plot->show();
    } else {
        m_plot->clear();
        m_plot->hide();
    }
    applyTextLayout(width());
}

// A cached picture is applied at once, without a placeholder first. Otherwise the placeholder
// stays until the cache reports this address ready.
void DetailEpisodeCard::startThumb()
{
    if (m_thumbUrl.isEmpty()) {
        applyThumbPlaceholder();
        return;
    }
    auto *cache = imagecache::Service::instance();
    const QImage cached = cache->tryGet(m_thumbUrl, imagecache::Kind::Thumb);
    if (!cached.isNull()) {
        applyThumb(cached);
        return;
    }
    applyThumbPlaceholder();
    const QString url = m_thumbUrl;
    // Connected before fetch() is called, so a quick answer cannot be missed. The queued
    // connection runs the handler from the event loop, not inside the cache's emit.
    m_thumbConnection = connect(
        cache, &imagecache::Service::imageReady, this,
        [this, url](const QString &readyUrl) {
            // The signal carries the address of whichever image is ready, so other cards' images
            // must be filtered out here.
            if (readyUrl != url || url != m_thumbUrl)
                return;
            const QImage image = imagecache::Service::instance()->tryGet(url, imagecache::Kind::Thumb);
            // The connection stays in place on an empty result, so a later signal for the same
            // address can still deliver the picture.
            if (image.isNull())
                return;
            applyThumb(image);
            QObject::disconnect(m_thumbConnection);
            m_thumbConnection = {};
        },
        Qt::QueuedConnection);
    cache->fetch(url, imagecache::Kind::Thumb);
}

void DetailEpisodeCard::applyThumb(const QImage &image)
{
    if (image.isNull()) {
        applyThumbPlaceholder();
        return;
    }
    // Marks the picture as real so that a theme change does not replace it with the placeholder,
    // and gives the bars a colour meant for lying on artwork.
    m_realThumb = true;
    m_indicator->setBarColor(xui::kit::color(theme::roles()->posterText));
    m_thumb->setPixmap(image_utils::roundedFit(image, kThumbWidth, kThumbHeight, 8, devicePixelRatioF()));
}

void DetailEpisodeCard::applyThumbPlaceholder()
{
    m_realThumb = false;
    m_indicator->setBarColor(QColor());
    const double dpr = devicePixelRatioF();
    // The pixmap is sized in device pixels but drawn in logical ones: at a ratio of 1.5 it holds
    // 240 x 135 pixels, and the painter still works in 160 x 90.
    QPixmap pm(QSize(qRound(kThumbWidth * dpr), qRound(kThumbHeight * dpr)));
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(xui::kit::color(theme::roles()->surfaceHover));
    p.drawRoundedRect(QRectF(0, 0, kThumbWidth, kThumbHeight), 8, 8);
    const QPixmap icon = svg::tinted(QStringLiteral(":/icons/image-off.svg"),
                                     xui::kit::color(theme::roles()->textTertiary), QSize(24, 24));
    // Centres the 24 px icon: (160 - 24) / 2 = 68 and (90 - 24) / 2 = 33.
    p.drawPixmap(68, 33, icon);
    p.end();
    m_thumb->setPixmap(pm);
}

// A position or duration below 1 counts as not watched and hides the chip. Both paths cut the
// title again, because the chip takes room from it.
void DetailEpisodeCard::setWatchProgress(qint64 position, qint64 duration)
{
    if (position < 1 || duration < 1) {
        if (m_chip)
            m_chip->hide();
        applyTitleElide(width());
        return;
    }
    // The chip is created on first use, so m_chip stays null on cards without progress and other
    // methods must check it.
    if (!m_chip)
        m_chip = new WatchProgressChip(this);
    m_chip->setWatch(position, duration);
    // Size first, then place: positionWatchChip counts back from the right edge by the chip's
    // width.
    m_chip->resize(m_chip->sizeHint());
    positionWatchChip();
    m_chip->show();
    m_chip->raise();
    applyTitleElide(width());
}

void DetailEpisodeCard::positionWatchChip()
{
    if (m_chip)
        m_chip->move(width() - m_chip->width() - 12, 12);
}

void DetailEpisodeCard::setPlaying(bool playing, bool animating)
{
    // Repeated calls with the same state return early, so the indicator is not touched and no
    // repaint is asked for.
    if (playing == m_playing && animating == m_animating)
        return;
    m_playing = playing;
    m_animating = animating;
    m_indicator->setVisible(playing);
    if (playing) {
        m_indicator->setAnimating(animating);
        m_indicator->raise();
    }
    update();
}

void DetailEpisodeCard::layoutText(int width)
{
    // A width below 1 means the card's current width; if that is not positive either, the texts
    // stay as they are.
    if (width < 1)
        width = this->width();
    if (width < 1)
        return;
    applyTextLayout(width);
}

void DetailEpisodeCard::applyTextLayout(int width)
{
    applyTitleElide(width);
    applyMetaElide(width);
    applyPlotElide(width);
}

void DetailEpisodeCard::applyTitleElide(int width)
{
    if (m_fullTitle.isEmpty())
        return;
    // Never negative, even on a card narrower than the inset. At 600 px the room is 600 - 208 =
    // 392; an 80 px chip with its 8 px gap leaves 304.
    int room = std::max(width, kTextInset) - kTextInset;
    // isHidden() is asked rather than isVisible(), so a chip that was shown on a card whose page
    // is not on screen still counts.
    if (m_chip && !m_chip->isHidden())
        room -= m_chip->width() + 8;
    room = std::max(room, 0);
    m_title->setText(
        text_utils::elidedLine(QFontMetrics(m_title->font()), m_fullTitle, Qt::ElideRight, room));
}

void DetailEpisodeCard::applyMetaElide(int width)
{
    // With no room beside the thumbnail the label keeps its last text, unlike the title, which is
    // cut to a width of 0.
    if (m_metaText.isEmpty() || width <= kTextInset)
        return;
    m_meta->setText(
        text_utils::elidedLine(QFontMetrics(m_meta->font()), m_metaText, Qt::ElideRight, width - kTextInset));
}

void DetailEpisodeCard::applyPlotElide(int width)
{
    if (m_plotText.isEmpty() || width <= kTextInset)
        return;
    m_plot->setText(twoLinePlot(m_plotText, m_plot->font(), width - kTextInset));
}

void DetailEpisodeCard::retranslateUi()
{
    applyEpisodeText();
}

void DetailEpisodeCard::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter p(this);
    ui::RenderHintsGuard guard(&p);
    p.setRenderHint(QPainter::Antialiasing, true);
    const theme::Theme *t = theme::roles();
    QColor fill = xui::kit::color(theme::surface::card().toUtf8().constData());
    QColor border = xui::kit::color(theme::border::defaultBd().toUtf8().constData());
    // Playing wins over pressed, and pressed over hovered; only playing changes the border too.
    if (m_playing) {
        const theme::AccentPalette palette = t->accentFor(theme::currentScheme());
        fill = xui::kit::color(palette[3]);
        border = xui::kit::color(palette[0]);
    } else if (m_pressed) {
        fill = xui::kit::color(t->fillPressed);
    } else if (m_hovered) {
        fill = xui::kit::color(t->surfaceHover);
    }
    // The half-pixel inset centres the 1 px border on whole pixels and keeps it inside the card.
    const QRectF r(0.5, 0.5, width() - 1, height() - 1);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(r, 12, 12);
    p.setPen(QPen(border, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 12, 12);
}

void DetailEpisodeCard::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        update();
    }
    QFrame::mousePressEvent(event);
}

void DetailEpisodeCard::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        update();
        // A click counts when the left button went down on the card and comes up inside it. The
        // pending flag is set before the callback runs, and swallows further clicks until the
        // timer clears it a second later.
        if (rect().contains(event->position().toPoint()) && m_activated && !m_activationPending) {
            m_activationPending = true;
            QTimer::singleShot(1000, this, [this] { m_activationPending = false; });
            m_activated();
        }
    }
    QFrame::mouseReleaseEvent(event);
}

void DetailEpisodeCard::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QFrame::enterEvent(event);
}

void DetailEpisodeCard::leaveEvent(QEvent *event)
{
    m_hovered = false;
    // Dropping the press here means a release that arrives after the pointer has left does not
    // activate the card.
    m_pressed = false;
    update();
    QFrame::leaveEvent(event);
}

void DetailEpisodeCard::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The chip is not in a layout, so it has to be moved by hand when the right edge moves.
    positionWatchChip();
    applyTextLayout(width());
}

} // namespace xui
