/*
 * Paints one translated sample line over a rounded gradient panel, styled by whatever `settings`
 * holds at that moment. Nothing derived is kept between paints: font, position, box and outline
 * are worked out afresh, and the static helpers turn the stored size and thickness into pixels.
 * Appearance and language changes therefore only need to schedule a repaint.
 */
#include "ui/settings/SubtitlePreview.h"

#include "core/i18n/Language.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/theme/ToColor.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace xui {

SubtitlePreview::SubtitlePreview(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(104);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    theme::connectAppearance(this, [this] { update(); });
    i18n::connectLanguage(this, [this] { update(); });
}

int SubtitlePreview::pixelSizeFor(int relFontSize)
{
    // The 0.5 makes the cast round to nearest: 16 gives 22.5, so 23 px. A size of 0 divides by 1
    // and gives 360, which the clamp brings down to 46.
    const int px = int(360.0 / std::max(relFontSize, 1) + 0.5);
    return std::clamp(px, 13, 46);
}

double SubtitlePreview::outlinePenWidth(int thickness, int pixelSize)
{
    // Thickness is a percentage of the text size, widened by 1.7: 10 at 20 px gives 3.4, while 1
    // at 20 px gives 0.34 and is raised to 1.
    return std::max(thickness / 100.0 * pixelSize * 1.7, 1.0);
}

void SubtitlePreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    const QRectF r(0.5, 0.5, width() - 1.0, height() - 1.0);
    QPainterPath clip;
    clip.addRoundedRect(r, 12, 12);
    painter.setClipPath(clip);

    QLinearGradient diagonal(r.topLeft(), r.bottomRight());
    diagonal.setColorAt(0, theme::toColor(theme::surface::sunken().toLatin1().constData()));
    diagonal.setColorAt(1, theme::toColor(theme::roles()->bgApp));
    painter.fillRect(r, diagonal);
    const QColor faint = theme::toColor(theme::roles()->stateFaint);
    QColor clear = faint;
    clear.setAlpha(0);
    QLinearGradient sheen(r.topLeft(), r.bottomLeft());
    sheen.setColorAt(0, faint);
    sheen.setColorAt(0.45, clear);
    sheen.setColorAt(1, clear);
    painter.fillRect(r, sheen);

    const QString text = tr("This is a subtitle preview");
    const int px = pixelSizeFor(settings.relFontSize);
    const QString family = settings.fontFamily.trimmed();
    QFont font = family.isEmpty() ? this->font() : QFont(family);
    font.setPixelSize(px);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double w = metrics.horizontalAdvance(text);
    const double h = metrics.height();
    const double a = metrics.ascent();
    const double x0 = r.x() + r.width() / 2 - w / 2;
    // addText() places text by its baseline, so the ascent is added to the top of the centred
    // line.
    const double y0 = r.y() + r.height() / 2 - h / 2 + a;

    if (settings.backgroundOpacity > 0) {
        QColor box = settings.backgroundColor;
        // Only the upper bound needs a limit, as the branch already excludes zero and negative
        // opacity.
        box.setAlpha(std::min(settings.backgroundOpacity, 255));
        painter.setPen(Qt::NoPen);
        painter.setBrush(box);
        painter.drawRoundedRect(QRectF(x0 - 10, y0 - a - 4, w + 20, h + 8), 5, 5);
    }
    QPainterPath path;
    path.addText(QPointF(x0, y0), font, text);
    if (settings.outlineThickness > 0) {
        QPen pen(settings.outlineColor, outlinePenWidth(settings.outlineThickness, px), Qt::SolidLine,
                 Qt::RoundCap, Qt::RoundJoin);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(pen);
        // The stroke is centred on the glyph edges, so the fill must come afterwards to cover its
        // inner half; the other order would thin the letters.
        painter.drawPath(path);
    }
    painter.setPen(Qt::NoPen);
    painter.fillPath(path, settings.textColor);
}

} // namespace xui
