#include "session/m3u/Parser.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "session/m3u/EntryKind.h"
#include "session/m3u/LineDecoder.h"
#include "session/m3u/TextPool.h"

#include <QElapsedTimer>
#include <QFile>
#include <QIODevice>
#include <QUrl>

#include <QVarLengthArray>

#include <cstring>
#include <string_view>
#include <utility>

namespace playlist {
namespace {

// A name kept longer than this is cut to it as it is read (see Parser.h).
QStringView cutName(QStringView text, bool &cut)
{
    if (text.size() <= kMaxNameLength)
        return text;
    cut = true;
    const qsizetype end = text.at(kMaxNameLength - 1).isHighSurrogate() ? kMaxNameLength - 1 : kMaxNameLength;
    return text.left(end);
}

const QString kMissingHeader = QStringLiteral("Missing #EXTM3U header");
const QString kNotAPlaylist = QStringLiteral("Not a valid M3U playlist (no #EXTM3U or entries)");

bool isNameChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80) {
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' ||
               u == '.' || u == '_';
    }
    return c.isLetterOrNumber();
}

// Reads `name=value` pairs, values optionally in double quotes (no escapes),
// and hands each pair to `take` in order; a later pair of the same name
// therefore wins. A name without "=" right after it is dropped.
template <typename Take> void scanAttributeList(QStringView text, Take take)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (true) {
        while (i < n && text[i].isSpace())
            ++i;
        if (i >= n)
            break;
        const qsizetype nameStart = i;
        while (i < n && isNameChar(text[i]))
            ++i;
        if (i == nameStart) {
            ++i; // not a name character: skip it
            continue;
        }
        if (i >= n)
            break; // a name running to the end has no value
        if (text[i] != u'=')
            continue; // dropped; resume at this character
        const QStringView name = text.mid(nameStart, i - nameStart);
        ++i; // past "="
        QStringView value;
        if (i < n && text[i] == u'"') {
            ++i;
            const qsizetype close = text.indexOf(u'"', i);
            if (close < 0) {
                value = text.mid(i);
                i = n;
            } else {
                value = text.mid(i, close - i);
                i = close + 1;
            }
        } else {
            const qsizetype start = i;
            while (i < n && !text[i].isSpace())
                ++i;
            value = text.mid(start, i - start);
        }
        take(name, value);
    }
}

QHash<QString, QString> parseAttributeList(QStringView text)
{
    QHash<QString, QString> out;
    scanAttributeList(text, [&out](QStringView name, QStringView value) {
        out.insert(name.toString().toLower(), value.toString());
    });
    return out;
}

// Whether `text` lowered is `lower`, a lower-case ASCII word. Only ASCII
// letters lower to ASCII ones here (the known words hold no "k", the one
// letter a sign outside ASCII lowers to), so the test needs no case tables.
bool lowersTo(QStringView text, std::string_view lower)
{
    if (text.size() != qsizetype(lower.size()))
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t u = text[i].unicode();
        if (u >= 'A' && u <= 'Z')
            u += 'a' - 'A';
        if (u != char16_t(uchar(lower[size_t(i)])))
            return false;
    }
    return true;
}

bool sameName(QStringView name, QLatin1StringView known)
{
    return lowersTo(name, std::string_view(known.data(), size_t(known.size())));
}

// The name of an HTTP option lowered, as the option rule compares it. An
// ASCII name (every real one) is lowered into a buffer on the stack; any other
// name goes through Qt's full lowering, which may turn a sign outside ASCII
// into an ASCII letter (the Kelvin sign into "k", as in "cookie").
class LoweredName
{
public:
    explicit LoweredName(QStringView name)
    {
        for (const QChar c : name) {
            const char16_t u = c.unicode();
            if (u >= 0x80) {
                m_unicode = name.toString().toLower();
                m_isUnicode = true;
                return;
            }
            m_ascii.append(char(u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u));
        }
    }

    bool is(std::string_view word) const
    {
        if (m_isUnicode)
            return m_unicode == QLatin1StringView(word.data(), qsizetype(word.size()));
        return ascii() == word;
    }

    bool startsWith(std::string_view word) const
    {
        if (m_isUnicode)
            return m_unicode.startsWith(QLatin1StringView(word.data(), qsizetype(word.size())));
        return ascii().substr(0, word.size()) == word;
    }

    // The lowered name from character `from` on.
    QString textFrom(qsizetype from) const
    {
        if (m_isUnicode)
            return m_unicode.mid(from);
        const std::string_view rest = ascii().substr(size_t(from));
        return QString::fromLatin1(rest.data(), qsizetype(rest.size()));
    }

private:
    std::string_view ascii() const { return std::string_view(m_ascii.constData(), size_t(m_ascii.size())); }

    QVarLengthArray<char, 64> m_ascii;
    QString m_unicode;
    bool m_isUnicode = false;
};

// The attributes of one EXTINF line that have no field of their own, as views
// into the line, until they are packed into the entry. A repeated name (in
// any case) keeps its place and takes the later value; past a few dozen names
// an index keeps that check from growing with the square of the count.
class ExtraAttributes
{
public:
    void add(QStringView name, QStringView value)
    {
        if (m_pairs.size() < kIndexFrom) {
            for (auto &pair : m_pairs) {
                if (sameName(pair.first, name)) {
                    pair.second = value;
                    return;
                }
            }
        } else {
            if (m_index.isEmpty()) {
                for (qsizetype i = 0; i < m_pairs.size(); ++i)
                    m_index.insert(m_pairs[i].first.toString().toLower(), i);
            }
            const QString key = name.toString().toLower();
            const auto found = m_index.constFind(key);
            if (found != m_index.cend()) {
                m_pairs[*found].second = value;
                return;
            }
            m_index.insert(key, m_pairs.size());
        }
        m_pairs.append({name, value});
    }

    AttributeList packed(const AttributeList &previous, QByteArray &scratch) const
    {
        return AttributeList::fromDistinctPairs(m_pairs, previous, scratch);
    }

private:
    // Whether two names are one name once lowered, as they are stored.
    static bool sameName(QStringView a, QStringView b)
    {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            char16_t x = a[i].unicode();
            char16_t y = b[i].unicode();
            if (x >= 0x80 || y >= 0x80)
                return a.toString().toLower() == b.toString().toLower();
            if (x >= 'A' && x <= 'Z')
                x += 'a' - 'A';
            if (y >= 'A' && y <= 'Z')
                y += 'a' - 'A';
            if (x != y)
                return false;
        }
        return true;
    }

    static constexpr qsizetype kIndexFrom = 32;
    QVarLengthArray<std::pair<QStringView, QStringView>, 16> m_pairs;
    QHash<QString, qsizetype> m_index;
};

// Texts that large playlists repeat from entry to entry (the group of
// consecutive entries, their country, language, shift and guide URL, their
// extra attributes): an entry that repeats the previous one's shares its copy,
// and any other recurring one is taken from the pool, so the text is neither
// allocated again nor held once per entry.
struct RepeatedTexts
{
    TextPool pool;
    QString groupTitle;
    QString tvgShift;
    QString tvgLanguage;
    QString tvgCountry;
    QString tvgUrl;
    AttributeList extras;
    QByteArray extrasScratch; // the block the extras are packed into first
    QString httpUserAgent;
    QString httpReferrer;
    QString httpCookie;
    QHash<QString, QString> httpHeaders;
    QHash<QString, QString> kodiProps;

    void assign(QString &field, QString &last, QStringView value)
    {
        if (value.isEmpty()) {
            field = value.toString();
            return;
        }
        if (value != QStringView(last))
            last = pool.intern(value);
        field = last;
    }

    // A map equal to the previous entry's shares its copy.
    static void share(QHash<QString, QString> &field, QHash<QString, QString> &last)
    {
        if (field.isEmpty())
            return;
        if (field == last)
            field = last;
        else
            last = field;
    }
};

void applyHttpOption(Channel &ch, RepeatedTexts &repeated, QStringView rawName, QStringView value)
{
    const LoweredName name(rawName);
    if (name.is("user-agent") || name.is("http-user-agent")) {
        repeated.assign(ch.httpUserAgent, repeated.httpUserAgent, value);
    } else if (name.is("referer") || name.is("referrer") || name.is("http-referer") ||
               name.is("http-referrer")) {
        repeated.assign(ch.httpReferrer, repeated.httpReferrer, value);
    } else if (name.is("cookie") || name.is("cookies") || name.is("http-cookie") || name.is("http-cookies")) {
        repeated.assign(ch.httpCookie, repeated.httpCookie, value);
    } else {
        ch.httpHeaders.insert(name.textFrom(name.startsWith("http-") ? 5 : 0), value.toString());
    }
}

// Stores a named attribute in its field; false for any other name.
bool applyNamedAttribute(Channel &ch, RepeatedTexts &repeated, QStringView name, QStringView value, bool &cut)
{
    QString *field = nullptr;
    if (name.size() >= 6 && lowersTo(name.left(4), "tvg-")) {
        if (sameName(name, QLatin1StringView("tvg-id")))
            field = &ch.tvgId;
        else if (sameName(name, QLatin1StringView("tvg-name")))
            field = &ch.tvgName;
        else if (sameName(name, QLatin1StringView("tvg-logo")))
            field = &ch.tvgLogo;
        else if (sameName(name, QLatin1StringView("tvg-chno")))
            field = &ch.tvgChno;
        else if (sameName(name, QLatin1StringView("tvg-shift")))
            return repeated.assign(ch.tvgShift, repeated.tvgShift, value), true;
        else if (sameName(name, QLatin1StringView("tvg-language")))
            return repeated.assign(ch.tvgLanguage, repeated.tvgLanguage, value), true;
        else if (sameName(name, QLatin1StringView("tvg-country")))
            return repeated.assign(ch.tvgCountry, repeated.tvgCountry, value), true;
        else if (sameName(name, QLatin1StringView("tvg-url")))
            return repeated.assign(ch.tvgUrl, repeated.tvgUrl, value), true;
    } else if (sameName(name, QLatin1StringView("group-title"))) {
        return repeated.assign(ch.groupTitle, repeated.groupTitle, cutName(value, cut)), true;
    }
    if (!field)
        return false;
    if (field == &ch.tvgName)
        value = cutName(value, cut);
    // The name a playlist gives beside the title is mostly the title itself.
    if (field == &ch.tvgName && !value.isEmpty() && value == QStringView(ch.title))
        *field = ch.title;
    else
        *field = value.toString();
    return true;
}

// The duration token of an EXTINF line, -1 when it is no number. Nearly every
// playlist writes a small whole number ("-1", "0"), read here directly; any
// other form goes to Qt's reading of the C locale form.
double durationOf(QStringView token)
{
    const qsizetype sign = !token.isEmpty() && token.front() == u'-' ? 1 : 0;
    const qsizetype digits = token.size() - sign;
    if (digits >= 1 && digits <= 9) {
        qint64 value = 0;
        bool whole = true;
        for (qsizetype i = sign; i < token.size(); ++i) {
            const char16_t c = token[i].unicode();
            if (c < '0' || c > '9') {
                whole = false;
                break;
            }
            value = value * 10 + (c - '0');
        }
        if (whole)
            return sign ? -double(value) : double(value); // "-0" stays a negative zero
    }
    bool ok = false;
    const double d = token.toDouble(&ok);
    return ok ? d : -1;
}

// The first comma not inside double quotes (quotes pair up from the start),
// or -1. A comma is outside when an even number of quotes comes before it:
// each candidate costs one count of the quotes since the last one, a loop the
// compiler turns into vector code, where most lines have a single candidate.
qsizetype titleComma(QStringView text)
{
    const char16_t *chars = text.utf16();
    qsizetype from = 0;
    qsizetype comma = text.indexOf(u',');
    while (comma >= 0) {
        qsizetype quotes = 0;
        for (qsizetype i = from; i < comma; ++i)
            quotes += chars[i] == u'"';
        if (quotes % 2 == 0)
            return comma;
        // Inside a quoted part: resume after the quote that closes it.
        const qsizetype close = text.indexOf(u'"', comma + 1);
        if (close < 0)
            return -1;
        from = close + 1;
        comma = text.indexOf(u',', from);
    }
    return -1;
}

// The text after "#EXTINF:": duration, attributes, then the title after the
// first comma that is not inside double quotes. True when a name was cut.
bool parseExtinf(Channel &ch, RepeatedTexts &repeated, QStringView text)
{
    bool cut = false;
    const qsizetype comma = titleComma(text);
    QStringView attrs = text;
    if (comma >= 0) {
        ch.title = cutName(text.mid(comma + 1).trimmed(), cut).toString();
        attrs = text.left(comma);
    }
    qsizetype i = 0;
    while (i < attrs.size() && attrs[i].isSpace())
        ++i;
    const qsizetype tokenStart = i;
    while (i < attrs.size() && !attrs[i].isSpace())
        ++i;
    const QStringView token = attrs.mid(tokenStart, i - tokenStart);
    ch.duration = durationOf(token);
    ExtraAttributes extras;
    scanAttributeList(attrs.mid(i), [&ch, &repeated, &extras, &cut](QStringView name, QStringView value) {
        if (!applyNamedAttribute(ch, repeated, name, value, cut))
            extras.add(name, value);
    });
    ch.extras = extras.packed(repeated.extras, repeated.extrasScratch);
    repeated.extras = ch.extras;
    return cut;
}

// Splits "name=value" at its first "="; false when there is none or it is the
// first character.
bool splitOption(QStringView text, QStringView &name, QStringView &value)
{
    const qsizetype eq = text.indexOf(u'=');
    if (eq <= 0)
        return false;
    name = text.left(eq).trimmed();
    value = text.mid(eq + 1);
    return true;
}

bool isPlainAscii(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// One "name=value" option after the URL's "|". The value is percent-decoded
// as UTF-8 ("+" stays "+"); one without "%" decodes to itself, so it is
// taken as it stands (an empty or non-ASCII one goes the long way, which is
// what defines the result).
void applyUrlOption(Channel &ch, RepeatedTexts &repeated, QStringView part)
{
    QStringView name;
    QStringView value;
    if (!splitOption(part, name, value))
        return;
    if (!value.isEmpty() && !value.contains(u'%') && isPlainAscii(value)) {
        applyHttpOption(ch, repeated, name, value);
        return;
    }
    const QString decoded = QUrl::fromPercentEncoding(value.toUtf8());
    applyHttpOption(ch, repeated, name, decoded);
}

// Completes the pending entry at its URL line: the "|" suffix becomes HTTP
// options, the #EXTGRP text fills an empty group, and the kind is inferred.
void finishEntry(Channel &ch, RepeatedTexts &repeated, RadioGroups &radioGroups, QStringView line)
{
    const qsizetype bar = line.indexOf(u'|');
    if (bar >= 0) {
        ch.url = line.left(bar).toString();
        // The options are separated by "&"; empty ones are skipped.
        const QStringView options = line.mid(bar + 1);
        qsizetype start = 0;
        while (start <= options.size()) {
            qsizetype amp = options.indexOf(u'&', start);
            if (amp < 0)
                amp = options.size();
            if (amp > start)
                applyUrlOption(ch, repeated, options.mid(start, amp - start));
            start = amp + 1;
        }
    } else {
        ch.url = line.toString();
    }
    if (ch.groupTitle.isEmpty() && !ch.extGrp.isEmpty())
        ch.groupTitle = ch.extGrp;
    RepeatedTexts::share(ch.httpHeaders, repeated.httpHeaders);
    RepeatedTexts::share(ch.kodiProps, repeated.kodiProps);
    inferKind(ch, radioGroups);
}

// The line-by-line state machine shared by the three entry points.
class LineParser
{
public:
    void feed(QStringView rawLine)
    {
        QStringView line = rawLine;
        if (m_lineNo == 0 && !line.isEmpty() && line.front() == QChar(0xFEFF))
            line = line.mid(1);
        line = line.trimmed();
        ++m_lineNo;
        if (line.isEmpty())
            return;

        if (line.front() != u'#') {
            // A URL line, the one line of an entry that is no directive.
            if (!m_pending) {
                warn(QStringLiteral("URL without preceding #EXTINF at line %1").arg(m_lineNo));
            } else {
                finishEntry(current(), m_repeated, m_radioGroups, line);
                m_pending = false;
            }
            return;
        }
        if (line.startsWith(u"#EXTM3U")) {
            m_header = true;
            const qsizetype space = line.indexOf(u' ', 1);
            if (space >= 0)
                m_result.attributes = parseAttributeList(line.mid(space + 1));
            return;
        }
        if (!m_header) {
            warn(kMissingHeader);
            m_header = true;
        }

        if (line.startsWith(u"#EXTINF:")) {
            if (m_pending) {
                warn(QStringLiteral("EXTINF without URL at line %1").arg(m_lineNo));
                current() = Channel();
            } else {
                m_result.channels.emplaceBack();
                m_pending = true;
            }
            if (parseExtinf(current(), m_repeated, line.mid(8)))
                warnCut();
        } else if (line.startsWith(u"#EXTGRP:")) {
            bool cut = false;
            if (m_pending)
                current().extGrp = cutName(line.mid(8).trimmed(), cut).toString();
            if (cut)
                warnCut();
        } else if (line.startsWith(u"#EXTVLCOPT:")) {
            QStringView name;
            QStringView value;
            if (m_pending && splitOption(line.mid(11), name, value))
                applyHttpOption(current(), m_repeated, name, value);
        } else if (line.startsWith(u"#KODIPROP:")) {
            QStringView name;
            QStringView value;
            if (m_pending && splitOption(line.mid(10), name, value))
                current().kodiProps.insert(name.toString(), value.toString());
        }
        // other directives and comments are ignored
    }

    Playlist finish()
    {
        if (m_pending) {
            warn(QStringLiteral("Dangling #EXTINF with no URL at end of file"));
            m_result.channels.removeLast();
            m_pending = false;
        }
        if (!m_header && m_result.channels.isEmpty()) {
            m_result.ok = false;
            m_result.error = kNotAPlaylist;
        }
        return std::move(m_result);
    }

private:
    // One warning per irregular line, up to a bound: a body of a million odd
    // lines would otherwise keep a text for each.
    static constexpr qsizetype kMaxWarnings = 1000;
    void warn(const QString &text)
    {
        if (m_result.warnings.size() < kMaxWarnings)
            m_result.warnings.append(text);
    }
    void warnCut()
    {
        warn(QStringLiteral("Name longer than %1 characters cut at line %2")
                 .arg(kMaxNameLength)
                 .arg(m_lineNo));
    }

    // The entry being read is built in place at the end of the list, so it is
    // neither moved nor reset once more per entry; it stays there only when
    // its URL line comes.
    Channel &current() { return m_result.channels.last(); }

    Playlist m_result;
    RepeatedTexts m_repeated;
    RadioGroups m_radioGroups;
    int m_lineNo = 0;
    bool m_header = false;
    bool m_pending = false;
};

Playlist parseLinesOf(QIODevice &device)
{
    LineParser parser;
    constexpr qint64 kChunk = 1 << 20;
    // One block takes every read: the start of a line that goes on in the next
    // read moves to its front and the next read lands behind it, so a large
    // file costs neither a block per read nor fresh memory for each.
    QByteArray buffer;
    LineDecoder decoder;
    qsizetype kept = 0; // bytes of an unfinished line at the front
    while (true) {
        buffer.resize(kept + kChunk);
        const qint64 got = device.read(buffer.data() + kept, kChunk);
        if (got <= 0) {
            if (kept > 0)
                parser.feed(decoder.decode(buffer.constData(), kept));
            break;
        }
        const char *const data = buffer.constData();
        const qsizetype size = kept + qsizetype(got);
        qsizetype start = 0;
        qsizetype from = kept; // the kept bytes hold no line end
        while (const void *found = std::memchr(data + from, '\n', size_t(size - from))) {
            const qsizetype nl = static_cast<const char *>(found) - data;
            parser.feed(decoder.decode(data + start, nl - start));
            start = from = nl + 1;
        }
        kept = size - start;
        if (start > 0 && kept > 0)
            std::memmove(buffer.data(), buffer.constData() + start, size_t(kept));
    }
    return parser.finish();
}

// The closing log line of a parse from text or from received pieces.
void logParseOutcome(const Playlist &result, const QElapsedTimer &timer)
{
    if (result.ok) {
        qCInfo(lcPlaylists).noquote() << QStringLiteral("parsed channels=%1 elapsed=%2ms")
                                             .arg(result.channels.size())
                                             .arg(timer.elapsed());
    } else {
        qCCritical(lcPlaylists).noquote()
            << QStringLiteral("parse failed error=%1").arg(util::logValue(result.error));
    }
}

} // namespace

Playlist Parser::parseString(const QString &text)
{
    qCDebug(lcPlaylists).noquote() << QStringLiteral("parse string chars=%1").arg(text.size());
    QElapsedTimer timer;
    timer.start();

    LineParser parser;
    const QStringView all(text);
    qsizetype start = 0;
    while (start < all.size()) {
        qsizetype nl = all.indexOf(u'\n', start);
        if (nl < 0)
            nl = all.size();
        parser.feed(all.mid(start, nl - start));
        start = nl + 1;
    }
    Playlist result = parser.finish();

    logParseOutcome(result, timer);
    return result;
}

Playlist Parser::parseUtf8Chunks(QList<QByteArray> chunks)
{
    qint64 totalBytes = 0;
    for (const QByteArray &chunk : std::as_const(chunks))
        totalBytes += chunk.size();
    qCDebug(lcPlaylists).noquote() << QStringLiteral("parse bytes size=%1").arg(totalBytes);
    QElapsedTimer timer;
    timer.start();

    LineParser parser;
    LineDecoder decoder;
    QByteArray carry; // the start of a line that continues in the next piece
    const auto feed = [&parser, &decoder](const char *data, qsizetype size) {
        parser.feed(decoder.decode(data, size));
    };
    for (qsizetype i = 0; i < chunks.size(); ++i) {
        const QByteArray chunk = std::exchange(chunks[i], QByteArray());
        const char *p = chunk.constData();
        const char *const end = p + chunk.size();
        while (p < end) {
            const char *nl = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
            if (!nl) {
                carry.append(p, end - p);
                break;
            }
            if (carry.isEmpty()) {
                feed(p, nl - p);
            } else {
                carry.append(p, nl - p);
                feed(carry.constData(), carry.size());
                carry.clear();
            }
            p = nl + 1;
        }
    }
    if (!carry.isEmpty())
        feed(carry.constData(), carry.size());
    Playlist result = parser.finish();

    logParseOutcome(result, timer);
    return result;
}

Playlist Parser::parseFile(const QString &path)
{
    qCDebug(lcPlaylists).noquote() << QStringLiteral("parse file path=%1").arg(util::logValue(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCCritical(lcPlaylists).noquote()
            << QStringLiteral("file open failed path=%1 error=%2")
                   .arg(util::logValue(path), util::logValue(file.errorString()));
        Playlist failed;
        failed.ok = false;
        failed.error = QStringLiteral("Cannot open file: %1").arg(file.errorString());
        return failed;
    }
    return parseLinesOf(file);
}

Playlist Parser::parseDevice(QIODevice &device)
{
    return parseLinesOf(device);
}

} // namespace playlist
