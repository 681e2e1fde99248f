#pragma once

#include <QPainter>

namespace ui {

// Restores a painter's render hints when it goes out of scope, so a paint
// routine can switch hints on without leaking them to the next one. The
// painter may be null.
class RenderHintsGuard
{
public:
    explicit RenderHintsGuard(QPainter *painter)
        : m_painter(painter)
        , m_hints(painter ? painter->renderHints() : QPainter::RenderHints())
    {}
    ~RenderHintsGuard()
    {
        if (m_painter) {
            m_painter->setRenderHints(~m_hints, false);
            m_painter->setRenderHints(m_hints, true);
        }
    }
    RenderHintsGuard(const RenderHintsGuard &) = delete;
    RenderHintsGuard &operator=(const RenderHintsGuard &) = delete;

private:
    QPainter *m_painter;
    QPainter::RenderHints m_hints;
};

// The three hints every paint routine of the interface switches on.
inline void enableSmoothHints(QPainter &painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
}

} // namespace ui
