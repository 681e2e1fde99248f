/*
 * Draws one result as a chip: a thumbnail and two elided text lines as child widgets, with the
 * card, the hover tint and the trailing icon painted by the chip itself. The constructor shows a
 * placeholder, then takes the image from the cache's memory or subscribes and fetches it; the
 * first matching answer ends the subscription. Width changes elide the texts again, and appearance
 * changes rebuild the tinted pixmaps. The children let the mouse through, so the chip alone
 * decides whether a click means the trailing action or the chip itself.
 */
#include "ui/pages/browse/ResultChip.h"
#include "kit/draw/LayoutBound.h"
#include "kit/widgets/PlainToolTip.h"
#include "ui/pages/browse/TitleElide.h"

#include "imagecache/Service.h"
#include "kit/KitTheme.h"
#include "kit/widgets/Text.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace xui {

namespace {

// Set on the thumbnail label to tell a placeholder from a real image, so that a change of
// appearance redraws only the placeholder.
constexpr char kPlaceholderProperty[] = "lumivexPlaceholder";
constexpr int kRadius = 12;

QHash<QString, QPixmap> &placeholderCache()
{
    static QHash<QString, QPixmap> cache;
    return cache;
}

qreal applicationRatio()
{
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

// Rounds to whole device pixels: 36 logical pixels at ratio 1.25 give 45, at 1.1 they give 40 from
// 39.6.
int deviceSide(int logical, qreal ratio)
{
    return int(std::lround(logical * ratio));
}

} // namespace

// Returns the transparent canvas with the tinted icon of a kind, drawn on first use and shared by
// the chips. A kind other than the three known ones gets the image-off icon, cached under its own
// name.
QPixmap ResultChip::placeholderCanvas(const QString &kind)
{
    static bool hooked = false;
    // Hooked once for the whole process. Without an application object the flag stays false, so a
    // later call tries again.
    if (!hooked && qApp) {
        hooked = true;
        // The icons carry a theme colour, so canvases cached under the old appearance must go.
        theme::connectAppearance(qApp, [] { placeholderCache().clear(); });
    }
    auto &cache = placeholderCache();
    auto it = cache.constFind(kind);
    if (it != cache.cend())
        return it.value();
    QString icon = QStringLiteral(":/icons/image-off.svg");
    if (kind == QLatin1String("series"))
        icon = QStringLiteral(":/icons/clapperboard.svg");
    else if (kind == QLatin1String("movie"))
        icon = QStringLiteral(":/icons/film.svg");
    else if (kind == QLatin1String("live"))
        icon = QStringLiteral(":/icons/tv.svg");
    const qreal ratio = applicationRatio();
    const int side = deviceSide(kThumb, ratio);
    QPixmap canvas(side, side);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    ui::enableSmoothHints(painter);
    painter.drawPixmap(13, 13,
                       svg::tinted(icon, theme::toColor(theme::roles()->textTertiary), QSize(22, 22)));
    painter.end();
    cache.insert(kind, canvas);
    return canvas;
}

ResultChip::ResultChip(const storage::ContentRow &row, QWidget *parent)
    : QFrame(parent)
    , m_posterKind(row.kind == QLatin1String("movie") || row.kind == QLatin1String("series"))
    , m_kind(row.kind)
    , m_iconUrl(row.icon)
    , m_fullTitle(row.name)
    , m_fullSubtitle(row.categoryName.trimmed())
{
    setObjectName(QStringLiteral("ResultChip"));
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Gives the first elision a width to work with before a layout sizes the chip: 270 leaves 164
    // pixels for the text.
    resize(270, kHeight);
    setCursor(Qt::PointingHandCursor);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 6, 12, 6);
    layout->setSpacing(10);
    m_thumbnail = new QLabel(this);
    m_thumbnail->setFixedSize(kThumb, kThumb);
    m_thumbnail->setAlignment(Qt::AlignCenter);
    // Mouse events fall through to the chip, which handles hover, press and the trailing icon over
    // its whole area.
    m_thumbnail->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(m_thumbnail);
    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    // This stretch and the one at the end centre the lines vertically, also when the subtitle is
    // hidden.
    texts->addStretch();
    m_title = new Text(QString(), Text::Variant::LabelLarge, this);
    m_title->setWordWrap(false);
    // The texts are elided to the chip's width: they never hold it wide.
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    texts->addWidget(m_title);
    m_subtitle = new Text(QString(), Text::Variant::Caption, Text::Tone::Tertiary, this);
    m_subtitle->setWordWrap(false);
    m_subtitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_subtitle->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_subtitle->setVisible(!m_fullSubtitle.isEmpty());
    texts->addWidget(m_subtitle);
    texts->addStretch();
    layout->addLayout(texts, 1);

    showPlaceholder();
    if (!m_iconUrl.isEmpty()) {
        auto *images = imagecache::Service::instance();
        // An image already in memory is shown at once, without subscribing to the service.
        const QImage held = images->tryGet(m_iconUrl, imagecache::Kind::Icon);
        if (!held.isNull()) {
            showImage(held);
        } else {
            // Subscribe first: a memory hit is announced while fetch runs.
            m_readyConnection = connect(images, &imagecache::Service::imageReady, this,
                                        [this](const QString &url, const QImage &, imagecache::Kind kind) {
                                            // The service announces images of other URLs and kinds
                                            // through the same signal, so each chip picks out its
                                            // own.
                                            if (kind != imagecache::Kind::Icon || url != m_iconUrl)
                                                return;
                                            const QImage image = imagecache::Service::instance()->tryGet(
                                                url, imagecache::Kind::Icon);
                                            // Keeps both the placeholder and the subscription, so
                                            // a later announcement can still fill the thumbnail.
                                            if (image.isNull())
                                                return;
                                            showImage(image);
                                            stopWaiting();
                                        });
            m_failedConnection = connect(images, &imagecache::Service::imageFailed, this,
                                         [this](const QString &url, imagecache::Kind kind) {
                                             // After a failure the placeholder stays, and the chip
                                             // does not ask again.
                                             if (kind == imagecache::Kind::Icon && url == m_iconUrl)
                                                 stopWaiting();
                                         });
            images->fetch(m_iconUrl, imagecache::Kind::Icon);
        }
    }

    // Elision measures with the title's font, which is settled only once the widget's style has
    // been applied.
    m_title->ensurePolished();
    updateElidedText();
    // Connected last: showPlaceholder above has already hooked the clearing of the shared
    // placeholder cache.
    theme::connectAppearance(this, [this] { onAppearanceChanged(); });
}

ResultChip::~ResultChip()
{
    // Qt would drop these connections only in the QObject destructor, when the chip's own members
    // are already gone.
    stopWaiting();
}

// May be called repeatedly, as disconnecting an empty connection handle does nothing.
void ResultChip::stopWaiting()
{
    disconnect(m_readyConnection);
    disconnect(m_failedConnection);
    m_readyConnection = {};
    m_failedConnection = {};
}

// An empty callback takes the delete action away. The icon is rendered when a callback first needs
// it and kept until the appearance changes. While set, this action takes precedence over the
// favourite toggle, both in painting and on click.
void ResultChip::setDeleteCallback(std::function<void()> callback)
{
    m_deleteCallback = std::move(callback);
    if (m_deleteCallback && m_deleteIcon.isNull())
        renderDeleteIcon();
    update();
}

void ResultChip::setFavoriteToggleCallback(std::function<void()> callback)
{
    m_favoriteToggleCallback = std::move(callback);
    update();
}

void ResultChip::setFavorite(bool favorite)
{
    if (favorite == m_favorite)
        return;
    m_favorite = favorite;
    updateElidedText();
    update();
}

void ResultChip::renderDeleteIcon()
{
    m_deleteIcon = svg::tinted(QStringLiteral(":/icons/x.svg"), theme::toColor(kit::accent()),
                               QSize(kTrailingIcon, kTrailingIcon));
}

// The area that triggers either trailing action, larger than the icon so it is easier to hit. In a
// chip 270 wide it starts at x 234 and the icon at 242, 8 pixels further in; above the icon it
// also adds 8.
QRect ResultChip::deleteHitRect() const
{
    return QRect(width() - 36, (height() - kTrailingIcon) / 2 - 8, 32, 32);
}

QRect ResultChip::trailingIconRect() const
{
    return QRect(width() - 28, (height() - kTrailingIcon) / 2, kTrailingIcon, kTrailingIcon);
}

// Text width left after a fixed 106 pixels for everything else, and never below 20. The trailing
// icon's room is set aside whether or not it shows, so the text does not shift on hover.
int ResultChip::textWidthFor(int chipWidth)
{
    return std::max(chipWidth, 126) - 106;
}

void ResultChip::showPlaceholder()
{
    m_thumbnail->setPixmap(placeholderCanvas(m_kind));
    m_thumbnail->setProperty(kPlaceholderProperty, true);
}

// Scales the image in device pixels for sharpness, then places it in logical ones. A 200 x 100
// logo of a kind without posters, at ratio 2, gets a box of 72, becomes 72 x 36 and is drawn
// centred as 36 x 18.
void ResultChip::showImage(const QImage &image)
{
    const qreal ratio = devicePixelRatioF();
    const int side = deviceSide(kThumb, ratio);
    QPixmap canvas(side, side);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    ui::enableSmoothHints(painter);
    const int box = deviceSide(m_posterKind ? kThumb : 36, ratio);
    const QImage scaled = image.scaled(box, box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const double w = scaled.width() / ratio;
    const double h = scaled.height() / ratio;
    const QRectF target((kThumb - w) / 2.0, (kThumb - h) / 2.0, w, h);
    QPainterPath clip;
    // Posters get rounded corners on the image's own edges, so a narrow poster is rounded too;
    // other images are cut to the circle of the thumbnail.
    if (m_posterKind)
        clip.addRoundedRect(target, 4, 4);
    else
        clip.addEllipse(QRectF(0, 0, kThumb, kThumb));
    painter.setClipPath(clip);
    painter.drawImage(target, scaled);
    painter.end();
    m_thumbnail->setPixmap(canvas);
    // Keeps onAppearanceChanged from replacing the image with a placeholder.
    m_thumbnail->setProperty(kPlaceholderProperty, false);
}

void ResultChip::updateElidedText()
{
    const int available = textWidthFor(width());
    const QString title = title_elide::elided(QFontMetrics(m_title->font()), m_fullTitle, available);
    m_title->setText(title);
    // A text counts as cut when its elided form differs from the full one.
    bool cut = title != m_fullTitle;
    if (!m_fullSubtitle.isEmpty()) {
        const QString subtitle = text_utils::elidedLine(QFontMetrics(m_subtitle->font()), m_fullSubtitle,
                                                        Qt::ElideRight, available);
        m_subtitle->setText(subtitle);
        cut = cut || subtitle != m_fullSubtitle;
    }
    // The texts let the pointer through to the chip, so the chip itself
    // carries the tip with the full texts, while one of them is cut.
    QString full = m_fullTitle;
    if (!m_fullSubtitle.isEmpty())
        full += QLatin1Char('\n') + m_fullSubtitle;
    setToolTip(cut ? plainToolTip(full) : QString());
}

void ResultChip::onAppearanceChanged()
{
    // The icon holds the old accent colour. It is dropped even without a delete callback, so that
    // a callback set later renders it anew.
    m_deleteIcon = QPixmap();
    if (m_deleteCallback)
        renderDeleteIcon();
    if (!m_thumbnail->pixmap().isNull() && m_thumbnail->property(kPlaceholderProperty).toBool())
        showPlaceholder();
    update();
}

void ResultChip::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    ui::RenderHintsGuard guard(&painter);
    ui::enableSmoothHints(painter);
    QPainterPath path;
    // The half-pixel inset puts the middle of the 1 pixel border on pixel centres, so the line
    // stays sharp and inside the widget.
    path.addRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), kRadius, kRadius);
    painter.fillPath(path, theme::toColor(theme::surface::card().toUtf8().constData()));
    if (m_pressed || m_hovered) {
        QColor overlay = theme::toColor(theme::roles()->stateHover);
        // Falls back to the pressed colour when the theme's hover colour does not parse.
        if (!overlay.isValid())
            overlay = theme::toColor(theme::roles()->statePressed);
        // Replaces whatever alpha the theme colour has: 36 of 255 while pressed, 14 while only
        // hovered.
        overlay.setAlpha(m_pressed ? 36 : 14);
        painter.fillPath(path, overlay);
    }
    painter.setPen(QPen(theme::toColor(theme::border::defaultBd().toUtf8().constData()), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);

    const QRect icon = trailingIconRect();
    // At most one icon is drawn. Delete comes first but needs hover, so a favourite chip shows its
    // filled heart until the pointer enters; the outline heart appears only on hover.
    if (m_deleteCallback && m_hovered && !m_deleteIcon.isNull()) {
        painter.drawPixmap(icon.topLeft(), m_deleteIcon);
    } else if (m_favorite) {
        painter.drawPixmap(icon.topLeft(), svg::favoriteHeartFilled(icon.size()));
    } else if (m_favoriteToggleCallback && m_hovered) {
        painter.drawPixmap(icon.topLeft(), svg::favoriteHeartOutline(icon.size()));
    }
}

void ResultChip::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    // A press on the trailing area does not mark the chip as pressed, so dragging off it and
    // releasing elsewhere does not click the chip.
    if ((m_deleteCallback || m_favoriteToggleCallback) &&
        deleteHitRect().contains(event->position().toPoint())) {
        event->accept();
        return;
    }
    m_pressed = true;
    update();
    QFrame::mousePressEvent(event);
}

void ResultChip::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    if (deleteHitRect().contains(event->position().toPoint()) &&
        (m_deleteCallback || m_favoriteToggleCallback)) {
        event->accept();
        // The owner may take the chip out of its column from inside the
        // callback: run a copy and touch nothing of the chip afterwards.
        const std::function<void()> callback = m_deleteCallback ? m_deleteCallback : m_favoriteToggleCallback;
        callback();
        return;
    }
    if (m_pressed) {
        m_pressed = false;
        update();
        // Releasing outside the chip cancels the click.
        if (rect().contains(event->position().toPoint()) && clickCallback) {
            const std::function<void()> click = clickCallback;
            // The base class gets the event before the click runs, because the callback may
            // destroy the chip. The callback is copied for the same reason.
            QFrame::mouseReleaseEvent(event);
            click();
            return;
        }
    }
    QFrame::mouseReleaseEvent(event);
}

void ResultChip::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QFrame::enterEvent(event);
}

void ResultChip::leaveEvent(QEvent *event)
{
    m_hovered = false;
    // Leaving also cancels a press, so a release that follows does not count as a click.
    m_pressed = false;
    update();
    QFrame::leaveEvent(event);
}

void ResultChip::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The full texts are kept as members, so a wider chip can show again what a narrower one had
    // cut.
    updateElidedText();
}

} // namespace xui
