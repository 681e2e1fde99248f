#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QRawFont;

// Whether a font draws Latin letters as Latin letters, read off its glyphs
// rather than off the writing systems it declares. Symbol and dingbat faces
// (Greek letters, ornaments) often map the Latin letters' code points to
// their own glyphs, and font databases then count them as Latin fonts; a
// subtitle set in one of them turns into symbols.
namespace util::fonts::latin_glyphs {

// The sentence whose letters a subtitle font must draw.
inline constexpr char kSample[] = "The quick brown fox jumps over the lazy dog";

// The name a font gives each glyph, by glyph index, from its own tables: the
// "CFF " table of a PostScript-flavoured font (its charset and strings), else
// a version 2 "post" table. Empty when the font names no glyphs (a version 3
// "post" table, a CID-keyed font) or its tables cannot be read; a table that
// runs past its end yields nothing rather than a guess.
QList<QByteArray> namesFromCff(const QByteArray &cff);
QList<QByteArray> namesFromPost(const QByteArray &post);

// Whether the letter's glyph bears the letter's own name ("a", or a variant
// of it such as "a.alt"); true when the font names no glyphs.
bool namedAsLetter(const QList<QByteArray> &names, quint32 glyph, QChar letter);

// Whether `font` has a glyph of its own for every letter of kSample and,
// where the font names its glyphs, each of them is named as that letter.
bool drawsLatinSample(const QRawFont &font);

} // namespace util::fonts::latin_glyphs
