/*
 * Paints a pill in which an accent fill follows m_shown, the animated value, towards m_target, the
 * last fraction set. setWatch renews the label on every call, starts the slide when the fraction
 * changed and fits the widget to the new text. sizeHint and paintEvent rely on the same font and
 * offsets, so the two have to change together.
 */
#include "kit/widgets/WatchProgressChip.h"

#include "core/util/Format.h"
#include "kit/KitTheme.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace xui {

WatchProgressChip::WatchProgressChip(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(ui::type::caption());
    m_animation = new QVariantAnimation(this);
    m_animation->setDuration(320);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_shown = value.toDouble();
        update();
    });
    theme::connectAppearance(this, [this] { update(); });
}

double WatchProgressChip::fractionFor(long long position, long long duration)
{
    if (duration < 1)
        return 0.0;
    // A position past the end gives 1 and a negative one 0; 1800 of 7200 gives 0.25.
    return std::clamp(double(position) / double(duration), 0.0, 1.0);
}

void WatchProgressChip::setWatch(long long position, long long duration)
{
    m_label = fmt::formatClock(position);
    const double target = fractionFor(position, duration);
    // qFuzzyCompare cannot judge values at 0; compare shifted by one.
    if (!qFuzzyCompare(target + 1.0, m_target + 1.0)) {
        m_target = target;
        // Slides on from the value now shown. The test above is against the target, so repeated
        // calls with the same fraction leave a running slide alone.
        m_animation->stop();
        m_animation->setStartValue(m_shown);
        m_animation->setEndValue(target);
        m_animation->start();
    }
    updateGeometry();
    resize(sizeHint());
    update();
}

QSize WatchProgressChip::sizeHint() const
{
    const QFontMetrics metrics(font());
    const int height = metrics.height() < 13 ? 20 : metrics.height() + 8;
    // The 36 is 10 before the icon, 12 for it, 4 up to the text and 10 after it.
    return {metrics.horizontalAdvance(m_label) + 36, height};
}

void WatchProgressChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::RenderHintsGuard guard(&painter);
    kit::setKitRenderHints(painter);
    // Set in by half a pixel so that the 1 px outline falls on whole pixels.
    const QRectF r(0.5, 0.5, width() - 1, height() - 1);
    QPainterPath path;
    path.addRoundedRect(r, r.height() / 2, r.height() / 2);
    QColor accent = kit::color(kit::accent());

    painter.save();
    painter.setClipPath(path);
    QColor fill = accent;
    fill.setAlphaF(0.14);
    painter.fillRect(QRectF(r.topLeft(), QSizeF(r.width() * m_shown, r.height())), fill);
    // Lifts the clip, which would cut off the outer half of the outline.
    painter.restore();

    QColor outline = accent;
    outline.setAlphaF(0.28);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(outline, 1.0));
    painter.drawPath(path);

    const int x0 = int(std::lround(r.left()));
    const QPixmap eye = svg::tinted(QStringLiteral(":/icons/eye.svg"), accent, QSize(12, 12));
    painter.drawPixmap(x0 + 10, int(std::lround(r.center().y() - 6)), eye);

    painter.setPen(kit::color(theme::roles()->textPrimary));
    painter.setFont(font());
    const QRectF textRect(x0 + 26, r.top(), r.right() - 10 - (x0 + 26), r.height());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, m_label);
}

} // namespace xui
