#include "player/ui/KeptOverlayEffect.h"

#include <QPaintDevice>
#include <QPainter>

namespace player {

KeptOverlayEffect::KeptOverlayEffect(QObject *parent)
    : QGraphicsOpacityEffect(parent)
{
    setOpacity(1.0);
}

bool KeptOverlayEffect::keptIsCurrent(const QPainter *painter) const
{
    // Qt keeps each picture it renders of an effect's widget in the pixmap
    // cache, and takes it out as soon as the widget or any widget inside it
    // is marked for repainting (a repaint of what lies under it does not).
    // The kept copy shares its pixels with the cached one until then: once
    // it is the only holder, the overlay changed (or the cache made room) and
    // its picture is out of date.
    if (m_kept.isNull() || m_kept.isDetached())
        return false;
    if (m_kept.devicePixelRatio() != painter->device()->devicePixelRatio())
        return false;
    return m_kept.deviceIndependentSize().toSize() ==
           sourceBoundingRect(Qt::LogicalCoordinates).toAlignedRect().size();
}

void KeptOverlayEffect::draw(QPainter *painter)
{
    if (opacity() <= 0.0)
        return;
    if (!keptIsCurrent(painter))
        m_kept = sourcePixmap(Qt::LogicalCoordinates, &m_offset, QGraphicsEffect::NoPad);
    painter->save();
    if (opacity() < 1.0)
        painter->setOpacity(painter->opacity() * opacity());
    painter->drawPixmap(m_offset, m_kept);
    painter->restore();
}

} // namespace player
