#include "kit/draw/LayoutBound.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace text_utils {
namespace {

const QChar kEllipsis(0x2026);

std::function<void(qsizetype, qsizetype)> &observer()
{
    static std::function<void(qsizetype, qsizetype)> function;
    return function;
}

void observe(qsizetype given, qsizetype laidOut)
{
    if (observer())
        observer()(given, laidOut);
}

// How many of the first `count` characters of `text` can be kept without
// splitting a surrogate pair.
qsizetype headLength(const QString &text, qsizetype count)
{
    return count > 0 && text.at(count - 1).isHighSurrogate() ? count - 1 : count;
}

// Where the last `count` characters of `text` can start without splitting a
// surrogate pair.
qsizetype tailStart(const QString &text, qsizetype count)
{
    const qsizetype start = text.size() - count;
    return start < text.size() && text.at(start).isLowSurrogate() ? start + 1 : start;
}

// `text` cut to about `maxChars` characters on the side `mode` drops.
QString cutOnSide(const QString &text, qsizetype maxChars, Qt::TextElideMode mode)
{
    switch (mode) {
    case Qt::ElideLeft:
        return kEllipsis + text.mid(tailStart(text, maxChars));
    case Qt::ElideMiddle: {
        const qsizetype head = maxChars / 2;
        return text.left(headLength(text, head)) + kEllipsis + text.mid(tailStart(text, maxChars - head));
    }
    case Qt::ElideRight:
    case Qt::ElideNone:
    default:
        return text.left(headLength(text, maxChars)) + kEllipsis;
    }
}

} // namespace

QString cutForLayout(const QString &text, qsizetype maxChars)
{
    if (text.size() <= maxChars) {
        observe(text.size(), text.size());
        return text;
    }
    const QString cut = cutOnSide(text, std::max<qsizetype>(0, maxChars), Qt::ElideRight);
    observe(text.size(), cut.size());
    return cut;
}

qsizetype maxLineChars(int width)
{
    return 2 * qsizetype(std::max(0, width)) + 16;
}

namespace {

// `text` as one line `width` wide may lay it out.
QString boundedLine(const QString &text, Qt::TextElideMode mode, int width)
{
    const qsizetype bound = maxLineChars(width);
    if (text.size() <= bound) {
        observe(text.size(), text.size());
        return text;
    }
    // The ellipsis that marks the cut is one of the characters laid out.
    const QString cut = cutOnSide(text, bound - 1, mode);
    observe(text.size(), cut.size());
    return cut;
}

} // namespace

QString elidedLine(const QFontMetrics &metrics, const QString &text, Qt::TextElideMode mode, int width)
{
    return metrics.elidedText(boundedLine(text, mode, width), mode, width);
}

QString elidedLine(const QFontMetricsF &metrics, const QString &text, Qt::TextElideMode mode, qreal width)
{
    return metrics.elidedText(boundedLine(text, mode, int(std::ceil(width))), mode, width);
}

void setLayoutObserverForTesting(std::function<void(qsizetype given, qsizetype laidOut)> function)
{
    observer() = std::move(function);
}

} // namespace text_utils
