#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <utility>

namespace playlist {

// The extra EXTINF attributes of one M3U entry, by lower-case name: a flat
// list of name/value pairs packed into one UTF-8 block. A hash per entry
// reserves room for dozens of pairs at its first insert (about 2.5 KB in
// Qt 6.4), so a 200k-entry playlist whose entries carry a few catch-up
// attributes each held gigabytes; the packed block costs the bytes of its
// texts and two length bytes per pair, in one allocation.
//
// It offers the lookups the entry's consumers use: value by name, whether a
// name is present, the count, the names, and a walk over the pairs in the
// order they were first stored. Lookups walk the list, which holds a handful
// of pairs; a repeated name keeps its place and takes the later value.
//
// Layout of the block: the pair count, then per pair the name's length, the
// name, the value's length and the value; counts and lengths as base-128
// varints. An empty list holds no block at all. Header only: the storage
// library converts entries without linking the session library.
class AttributeList
{
public:
    AttributeList() = default;

    bool isEmpty() const { return m_data.isEmpty(); }
    qsizetype size() const
    {
        const char *p = m_data.constData();
        return m_data.isEmpty() ? 0 : qsizetype(readLength(p));
    }

    bool contains(QStringView name) const { return find(name).first != nullptr; }

    // The value stored under `name` (compared in lower case), else `fallback`.
    QString value(QStringView name, const QString &fallback = QString()) const
    {
        const auto [at, size] = find(name);
        return at ? QString::fromUtf8(at, size) : fallback;
    }

    // Stores `value` under the lower-cased `name`, replacing a value stored
    // under it before. Rebuilds the block: meant for a few pairs at a time.
    void insert(QStringView name, QStringView value)
    {
        const QByteArray key = name.toString().toLower().toUtf8();
        QList<std::pair<QByteArray, QByteArray>> pairs;
        bool replaced = false;
        forEachRaw([&](QByteArrayView n, QByteArrayView v) {
            if (n == QByteArrayView(key)) {
                pairs.append({key, value.toUtf8()});
                replaced = true;
            } else {
                pairs.append({n.toByteArray(), v.toByteArray()});
            }
        });
        if (!replaced)
            pairs.append({key, value.toUtf8()});
        m_data = pack(pairs);
    }

    // Calls `visit(name, value)` for every pair, in stored order.
    template <typename Visit> void forEach(Visit visit) const
    {
        forEachRaw([&visit](QByteArrayView n, QByteArrayView v) {
            visit(QString::fromUtf8(n), QString::fromUtf8(v));
        });
    }

    QStringList keys() const
    {
        QStringList names;
        forEachRaw([&names](QByteArrayView n, QByteArrayView) { names.append(QString::fromUtf8(n)); });
        return names;
    }

    QHash<QString, QString> toHash() const
    {
        QHash<QString, QString> hash;
        forEach([&hash](const QString &n, const QString &v) { hash.insert(n, v); });
        return hash;
    }

    // The same pairs, whatever their order.
    friend bool operator==(const AttributeList &a, const AttributeList &b)
    {
        if (a.m_data == b.m_data)
            return true;
        if (a.size() != b.size())
            return false;
        bool same = true;
        a.forEachRaw([&](QByteArrayView n, QByteArrayView v) {
            const auto [at, size] = b.findRaw(n);
            same = same && at && QByteArrayView(at, size) == v;
        });
        return same;
    }
    friend bool operator!=(const AttributeList &a, const AttributeList &b) { return !(a == b); }

    // A list of pairs whose names are distinct without regard to case,
    // packed in one go with the names lower-cased: the parser's way to fill
    // an entry. When the result equals `previous` block for block, it shares
    // that block (entries of one group often carry the same attributes).
    template <typename Pairs>
    static AttributeList fromDistinctPairs(const Pairs &pairs, const AttributeList &previous = {})
    {
        QByteArray scratch;
        return fromDistinctPairs(pairs, previous, scratch);
    }

    // The same, packing into `scratch` first, a block the caller reuses from
    // entry to entry: an entry whose block equals `previous` costs no
    // allocation, any other one exactly its size.
    template <typename Pairs>
    static AttributeList fromDistinctPairs(const Pairs &pairs, const AttributeList &previous,
                                           QByteArray &scratch)
    {
        packInto(scratch, pairs);
        if (scratch.isEmpty())
            return {};
        if (scratch == previous.m_data)
            return previous;
        AttributeList list;
        list.m_data = QByteArray(scratch.constData(), scratch.size());
        return list;
    }

private:
    static void appendLength(QByteArray &out, quint64 length)
    {
        while (length >= 0x80) {
            out.append(char(0x80 | (length & 0x7f)));
            length >>= 7;
        }
        out.append(char(length));
    }

    static quint64 readLength(const char *&p)
    {
        quint64 length = 0;
        int shift = 0;
        while (true) {
            const uchar byte = uchar(*p++);
            length |= quint64(byte & 0x7f) << shift;
            if (!(byte & 0x80))
                return length;
            shift += 7;
        }
    }

    // Without an early exit, so that the compiler makes vector code of it.
    static bool isAscii(QStringView text)
    {
        char16_t any = 0;
        for (const QChar c : text)
            any |= c.unicode();
        return any < 0x80;
    }

    // Appends the length and the UTF-8 of `text`, lower-cased when `lower`;
    // plain ASCII (nearly every attribute) is copied without a conversion.
    static void appendText(QByteArray &out, QStringView text, bool lower)
    {
        if (!isAscii(text)) {
            appendText(out, lower ? text.toString().toLower().toUtf8() : text.toUtf8(), false);
            return;
        }
        appendLength(out, quint64(text.size()));
        const qsizetype at = out.size();
        out.resize(at + text.size());
        char *dst = out.data() + at;
        const char16_t *src = text.utf16();
        const qsizetype size = text.size();
        if (lower) {
            for (qsizetype i = 0; i < size; ++i) {
                const char16_t u = src[i];
                dst[i] = char(u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u);
            }
        } else {
            for (qsizetype i = 0; i < size; ++i)
                dst[i] = char(src[i]);
        }
    }

    static void appendText(QByteArray &out, QByteArrayView utf8, bool)
    {
        appendLength(out, quint64(utf8.size()));
        out.append(utf8.data(), utf8.size());
    }

    // Pairs of UTF-8 texts, or of QString or QStringView texts whose names
    // are lower-cased on the way in.
    template <typename Pairs> static QByteArray pack(const Pairs &pairs)
    {
        QByteArray out;
        packInto(out, pairs);
        out.squeeze();
        return out;
    }

    // Packs `pairs` into `out`, which keeps its capacity (empty for no pairs).
    template <typename Pairs> static void packInto(QByteArray &out, const Pairs &pairs)
    {
        if (!out.isNull())
            out.resize(0);
        if (pairs.isEmpty())
            return;
        qsizetype estimate = 4;
        for (const auto &[name, value] : pairs)
            estimate += name.size() + value.size() + 2;
        out.reserve(estimate);
        appendLength(out, quint64(pairs.size()));
        for (const auto &[name, value] : pairs) {
            appendText(out, name, true);
            appendText(out, value, false);
        }
    }

    template <typename Visit> void forEachRaw(Visit visit) const
    {
        if (m_data.isEmpty())
            return;
        const char *p = m_data.constData();
        for (quint64 count = readLength(p); count > 0; --count) {
            const qsizetype nameSize = qsizetype(readLength(p));
            const QByteArrayView name(p, nameSize);
            p += nameSize;
            const qsizetype valueSize = qsizetype(readLength(p));
            visit(name, QByteArrayView(p, valueSize));
            p += valueSize;
        }
    }

    // Where the value of the UTF-8 `name` starts, and its size; null when absent.
    std::pair<const char *, qsizetype> findRaw(QByteArrayView name) const
    {
        std::pair<const char *, qsizetype> found{nullptr, 0};
        forEachRaw([&](QByteArrayView n, QByteArrayView v) {
            if (!found.first && n == name)
                found = {v.data(), v.size()};
        });
        return found;
    }

    std::pair<const char *, qsizetype> find(QStringView name) const
    {
        if (m_data.isEmpty())
            return {nullptr, 0};
        return findRaw(name.toString().toLower().toUtf8());
    }

    QByteArray m_data;
};

} // namespace playlist
