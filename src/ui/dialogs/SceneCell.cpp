/*
 * Paints one picture tile and turns a left click on it into a callback with the picture's
 * position. The setters for picture, stamp and failure store state and ask for a repaint, and
 * paintEvent derives the look from that state. Clicks and hover count only once setImage has run.
 * The scaled picture is built lazily during painting; setImage and resizeEvent drop it so that the
 * next paint builds it again.
 */
#include "ui/dialogs/SceneCell.h"

#include "kit/KitTheme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace xui {

namespace {

// Light foreground over pictures, the same in every theme.
const QColor kOnMedia(0xE6, 0xEB, 0xF0);
const QColor kOnMediaText(0xF2, 0xF4, 0xF7);

} // namespace

SceneCell::SceneCell(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void SceneCell::setImage(const QImage &frame, qint64 positionMs)
{
    m_frame = frame;
    // A cached pixmap of an earlier frame would otherwise be painted again, since scaledFrame
    // rebuilds only when the cache is null.
    m_scaled = QPixmap();
    m_positionMs = positionMs;
    m_failed = false;
    m_ready = true;
    setCursor(Qt::PointingHandCursor);
    update();
}

void SceneCell::setTimestamp(const QString &text)
{
    m_timestamp = text;
    update();
}

void SceneCell::setFailed()
{
    // This shows only while there is no frame: paintEvent looks at m_frame first, so a tile that
    // already has its picture keeps it and stays clickable.
    m_failed = true;
    update();
}

void SceneCell::setOnClicked(std::function<void(long long)> callback)
{
    m_onClicked = std::move(callback);
}

void SceneCell::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the widget that took the press, even when the pointer has moved off
    // it, so the position test lets a user drag away to abandon the click.
    if (event->button() == Qt::LeftButton && m_ready && m_onClicked &&
        rect().contains(event->position().toPoint()))
        m_onClicked(m_positionMs);
    QWidget::mouseReleaseEvent(event);
}

void SceneCell::enterEvent(QEnterEvent *event)
{
    if (m_ready) {
        m_hovered = true;
        update();
    }
    QWidget::enterEvent(event);
}

void SceneCell::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void SceneCell::resizeEvent(QResizeEvent *event)
{
    // The cache was cropped for the old size.
    m_scaled = QPixmap();
    QWidget::resizeEvent(event);
}

const QPixmap &SceneCell::scaledFrame()
{
    if (m_scaled.isNull() && !m_frame.isNull()) {
        const double dpr = devicePixelRatioF();
        // Scaling is done in device pixels, to cover the tile and then crop the overhang evenly. A
        // 208 x 117 tile at ratio 1.5 gives a target of 312 x 176; a 480 x 200 frame becomes 422 x
        // 176 and loses 55 columns on the left.
        const QSize target(qRound(width() * dpr), qRound(height() * dpr));
        const QImage cover = m_frame.scaled(target, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        const QRect centre((cover.width() - target.width()) / 2, (cover.height() - target.height()) / 2,
                           target.width(), target.height());
        m_scaled = QPixmap::fromImage(cover.copy(centre));
        // With the ratio set, the pixmap measures the tile's logical size again and can be drawn
        // at 0, 0 without scaling.
        m_scaled.setDevicePixelRatio(dpr);
    }
    return m_scaled;
}

void SceneCell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), 8, 8);
    p.setClipPath(clip);
    p.fillRect(rect(), kit::color(theme::surface::sunken().toUtf8().constData()));
    const QPointF c = QRectF(rect()).center();
    const QColor tertiary = kit::color(theme::roles()->textTertiary);
    if (m_frame.isNull() && m_failed) {
        p.setPen(QPen(tertiary, 2));
        p.drawLine(c + QPointF(-7, -7), c + QPointF(7, 7));
        p.drawLine(c + QPointF(-7, 7), c + QPointF(7, -7));
    } else if (m_frame.isNull()) {
        // The icon takes 22% of the shorter side within 16 to 30 px: 26 px on a 208 x 117 tile, 18
        // px on 148 x 83.
        const int side = std::clamp(int(std::lround(0.22 * std::min(width(), height()))), 16, 30);
        const QPixmap icon = svg::tinted(QStringLiteral(":/icons/image.svg"), tertiary, QSize(side, side));
        p.drawPixmap(QPointF(c.x() - side / 2.0, c.y() - side / 2.0), icon);
    } else {
        p.drawPixmap(0, 0, scaledFrame());
    }
    if (m_frame.isNull()) {
        // The sunken fill is close to the dialog's surface in light themes:
        // a hairline keeps a tile that waits visible as a tile.
        p.setClipping(false);
        p.setPen(QPen(kit::color(theme::border::defaultBd().toUtf8().constData()), 1));
        p.setBrush(Qt::NoBrush);
        // The half pixel inset centres the 1 px pen on the outermost pixels; on the bare edge half
        // of the line would fall outside the widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        p.setClipPath(clip);
    }
    if (m_hovered && m_ready) {
        p.fillRect(rect(), QColor(0, 0, 0, 96));
        p.setPen(QPen(QColor(kOnMedia.red(), kOnMedia.green(), kOnMedia.blue(), 230), 2));
        p.setBrush(QColor(0, 0, 0, 120));
        p.drawEllipse(c, 16, 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(kOnMedia.red(), kOnMedia.green(), kOnMedia.blue(), 240));
        // The points reach further right than left, which puts the triangle's centre of mass
        // within a pixel of the circle's centre.
        const QPointF tri[3] = {c + QPointF(-5, -8), c + QPointF(8, 0), c + QPointF(-5, 8)};
        p.drawPolygon(tri, 3);
    }
    if (!m_timestamp.isEmpty()) {
        const QFont font = ui::type::caption();
        const QFontMetrics fm(font);
        const QRectF pill(6, height() - 6 - (fm.height() + 2), fm.horizontalAdvance(m_timestamp) + 12,
                          fm.height() + 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 150));
        p.drawRoundedRect(pill, 4, 4);
        p.setFont(font);
        p.setPen(kOnMediaText);
        p.drawText(pill, Qt::AlignCenter, m_timestamp);
    }
}

} // namespace xui
