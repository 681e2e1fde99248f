#pragma once

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QString>

#include <functional>

// Outside text (a provider's names and messages, a playlist's titles) may be
// megabytes long, and Qt shapes every character of a text it lays out, also
// those an elided line or a wrapped label never shows: one title of a
// megabyte held the window's thread for over a second at every paint. Every
// widget that lays out such text hands it here first, so what it lays out is
// bounded by what it can show, whichever road the text came by.
namespace text_utils {

// The most characters a wrapped paragraph lays out (a dialog's message, a
// word-wrapped label): some fifty lines at a dialog's width, more than a
// person reads in one. Longer text is cut, with an ellipsis.
inline constexpr qsizetype kMaxParagraphChars = 4000;

// `text` cut to at most `maxChars` characters followed by an ellipsis, or
// `text` itself when it is no longer. Never cut inside a surrogate pair.
QString cutForLayout(const QString &text, qsizetype maxChars);

// The most characters one line `width` pixels wide lays out. Every character
// that takes room takes at least a pixel, so no more than `width` of them
// ever show; twice that (and a few) leaves room for the marks and joiners
// that take none.
qsizetype maxLineChars(int width);

// QFontMetrics::elidedText of `text` cut first to maxLineChars(width), on the
// side the elision drops (the end, the start or the middle), so the elided
// line is the one the whole text would give.
QString elidedLine(const QFontMetrics &metrics, const QString &text, Qt::TextElideMode mode, int width);
QString elidedLine(const QFontMetricsF &metrics, const QString &text, Qt::TextElideMode mode, qreal width);

// For checks: called (GUI thread) with the length of each text handed to
// cutForLayout or elidedLine and the length of what it lets be laid out.
// An empty function stops it.
void setLayoutObserverForTesting(std::function<void(qsizetype given, qsizetype laidOut)> observer);

} // namespace text_utils
