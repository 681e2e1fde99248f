#pragma once

#include <QString>

#include <string>

namespace storage {

// Deterministic natural order of display names, independent of the locale:
// runs of digits compare by numeric value ("Ch 2" < "Ch 10" < "Ch 100"),
// other characters compare case-folded by code point. Names equal under those
// rules are ordered by fewer leading zeros first, then by their exact text, so
// the order is total. Returns <0, 0 or >0.
int naturalCompare(const QString &a, const QString &b);

// The same order as a precomputed key, for sorting long lists: compare the
// bytes (a plain memcmp order), then the text itself.
struct NaturalSortKey
{
    std::string bytes;
};

NaturalSortKey naturalSortKey(const QString &text);

// Appends the key of `text` to `out` (keys of many names in one buffer).
void appendNaturalSortKey(const QString &text, std::string &out);

} // namespace storage
