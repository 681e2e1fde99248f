/*
 * Stacks a right-aligned caption over an arrow label and fades both through one opacity effect on
 * the parent. The arrow is a pixmap in a theme colour, so it is rendered once at construction and
 * again on each appearance change.
 */
#include "kit/widgets/GuidanceArrow.h"

#include "kit/KitTheme.h"
#include "kit/widgets/Text.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QTransform>
#include <QVBoxLayout>

namespace xui {

GuidanceArrow::GuidanceArrow(const QString &caption, QWidget *parent)
    : QWidget(parent)
{
    // Covers the children too, so the control beneath still receives the mouse.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    m_caption = new Text(caption, Text::Variant::TitleMedium, Text::Tone::Tertiary, this);
    layout->addWidget(m_caption, 0, Qt::AlignRight);

    auto *arrowRow = new QHBoxLayout;
    arrowRow->setContentsMargins(0, 0, 8, 0);
    // The stretch pushes the arrow to the right, 8 pixels short of the caption's edge.
    arrowRow->addStretch();
    m_arrow = new QLabel(this);
    m_arrow->setAttribute(Qt::WA_TranslucentBackground);
    arrowRow->addWidget(m_arrow);
    layout->addLayout(arrowRow);

    auto *opacity = new QGraphicsOpacityEffect(this);
    opacity->setOpacity(0.55);
    setGraphicsEffect(opacity);

    rebuildArrow();
    theme::connectAppearance(this, [this] { rebuildArrow(); });
}

void GuidanceArrow::setText(const QString &caption)
{
    m_caption->setText(caption);
}

void GuidanceArrow::rebuildArrow()
{
    const QPixmap icon =
        svg::tinted(QStringLiteral(":/icons/short-arrow.svg"), kit::color(theme::roles()->textTertiary),
                    QSize(kArrowWidth, kArrowHeight));
    // A vertical scale of -1 turns the picture upside down; its left and right sides stay put.
    QPixmap mirrored = icon.transformed(QTransform::fromScale(1, -1), Qt::SmoothTransformation);
    // Carries the source's ratio over, so at ratio 2 a pixmap 150 pixels wide still shows 75 wide
    // and fits the fixed label.
    mirrored.setDevicePixelRatio(icon.devicePixelRatio());
    m_arrow->setPixmap(mirrored);
    m_arrow->setFixedSize(kArrowWidth, kArrowHeight);
}

} // namespace xui
