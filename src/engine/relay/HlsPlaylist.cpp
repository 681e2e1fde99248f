#include "engine/relay/HlsPlaylist.h"

#include "engine/relay/HlsAddressMemo.h"
#include "engine/relay/HlsAttributes.h"
#include "engine/relay/HlsTags.h"

#include <QList>

#include <algorithm>
#include <string_view>

namespace net::hls {

namespace {

bool allOf(QByteArrayView text, qsizetype maxSize, auto allowed)
{
    return !text.isEmpty() && text.size() <= maxSize && std::all_of(text.begin(), text.end(), allowed);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isAlnum(char c)
{
    return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// An unquoted attribute value: a number, a resolution, a hexadecimal IV, an
// enumerated word.
bool isPlainValue(char c)
{
    return isAlnum(c) || c == '.' || c == '-' || c == '_' || c == '+';
}

// A quoted string holds no quote and no line end (RFC 8216 4.2); control
// characters are refused too, a lone CR above all, which a reader could take
// for the end of the line.
bool isQuotedChar(char c)
{
    return uchar(c) >= 0x20 && c != '"' && c != 0x7F;
}

// An address a playlist names, resolved; invalid when it is not on the web.
QUrl resolve(const QUrl &base, QByteArrayView uri)
{
    const QUrl url = base.resolved(QUrl::fromEncoded(uri.trimmed().toByteArray()));
    const QString scheme = url.scheme().toLower();
    if (url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url;
}

// A tag written anew: its name, the address it names as the playlist spells
// it (given the relay's when the tag is written), and the rest of its value.
struct Written
{
    QByteArray name; // with its '#'
    QByteArray rest;
    bool namesAddress = false;
    QByteArray spelled;
    Part part = Part::Segment;
};

class Writer
{
public:
    Writer(const QUrl &base, const std::function<QByteArray(Part, const QUrl &)> &relayed, bool master,
           qsizetype sizeHint, AddressMemo *memo)
        : m_base(base)
        , m_relayed(relayed)
        , m_master(master)
        , m_memo(memo)
    {
        m_text.reserve(sizeHint + sizeHint / 2);
        m_text += "#EXTM3U\n";
        if (m_memo)
            m_previous = m_memo->take(m_base.toString());
    }

    // Takes one line of the playlist; false when the playlist is refused.
    bool take(QByteArrayView line)
    {
        line = line.trimmed();
        if (line.isEmpty() || (line.startsWith('#') && !line.startsWith("#EXT")))
            return true;
        const bool isTag = line.startsWith('#');
        const TagRule *rule = isTag ? ruleFor(tagName(line)) : nullptr;
        if (isTag && !rule)
            return true;
        // Only a line that would be written counts: one left out costs
        // nothing further.
        if (line.size() > kMaxLineBytes)
            return refuse("playlist");
        if (!isTag)
            return address(line);
        const qsizetype colon = line.indexOf(':');
        return tag(*rule, colon < 0 ? QByteArrayView() : line.sliced(colon + 1).trimmed());
    }

    Result finish()
    {
        // A playlist that goes on is read again at every reload: its bound
        // is the smaller one.
        if (!m_endList && m_segments > kMaxLiveSegments)
            return {{}, QStringLiteral("playlist")};
        if (m_endList)
            m_text += "#EXT-X-ENDLIST\n";
        if (m_memo)
            m_memo->keep(m_base.toString(), std::move(m_next), m_nextBytes);
        return {std::move(m_text), {}};
    }

    QString refusal() const { return m_refusal; }

private:
    static QByteArrayView tagName(QByteArrayView line)
    {
        const qsizetype colon = line.indexOf(':');
        return line.sliced(1, (colon < 0 ? line.size() : colon) - 1).trimmed();
    }

    bool refuse(const char *reason)
    {
        m_refusal = QString::fromLatin1(reason);
        return false;
    }

    bool tag(const TagRule &rule, QByteArrayView value)
    {
        const bool forMedia =
            rule.place == Place::MediaHeader || rule.place == Place::Segment || rule.place == Place::End;
        const bool forMaster = rule.place == Place::Rendition || rule.place == Place::Variant;
        if ((m_master && forMedia) || (!m_master && forMaster))
            return true;
        Written written;
        written.name = '#' + QByteArray(rule.name.data(), qsizetype(rule.name.size()));
        switch (rule.form) {
        case Form::Bare:
            break;
        case Form::Integer:
            if (!allOf(value, 20, isDigit))
                return true;
            written.rest = value.toByteArray();
            break;
        case Form::Duration: {
            const qsizetype comma = value.indexOf(',');
            const QByteArrayView seconds = value.first(comma < 0 ? value.size() : comma).trimmed();
            if (!allOf(seconds, 32, [](char c) { return isDigit(c) || c == '.' || c == '-'; }))
                return true;
            written.rest = seconds.toByteArray() + ',';
            break;
        }
        case Form::ByteRange:
            if (!allOf(value, 41, [](char c) { return isDigit(c) || c == '@'; }) || value.count('@') > 1)
                return true;
            written.rest = value.toByteArray();
            break;
        case Form::Enumerated:
            if (!allOf(value, 32, [](char c) { return (c >= 'A' && c <= 'Z') || c == '-'; }))
                return true;
            written.rest = value.toByteArray();
            break;
        case Form::DateTime:
            if (!allOf(value, 64,
                       [](char c) { return isAlnum(c) || c == ':' || c == '.' || c == '+' || c == '-'; }))
                return true;
            written.rest = value.toByteArray();
            break;
        case Form::Attributes: {
            const std::optional<QList<Attribute>> attributes = parseAttributes(value);
            if (!attributes || !readAttributes(rule, *attributes, written)) {
                // A variant whose description is left out is left out with
                // its address.
                if (rule.place == Place::Variant)
                    m_pending.clear();
                return m_refusal.isEmpty();
            }
            break;
        }
        }
        return place(rule, std::move(written));
    }

    // Fills `written` with the attributes of `rule` kept from `attributes`;
    // false when the tag is left out (or the playlist refused: m_refusal).
    bool readAttributes(const TagRule &rule, const QList<Attribute> &attributes, Written &written)
    {
        if (rule.name == "EXT-X-KEY") {
            const Attribute *method = findAttribute(attributes, "METHOD");
            if (!method)
                return false;
            m_encrypted = method->value != "NONE";
            // A key of another format (a DRM system's) is no use to the
            // engine, which decrypts with the plain one only; the segments it
            // applies to are encrypted all the same.
            const Attribute *format = findAttribute(attributes, "KEYFORMAT");
            if (format && format->value != "identity")
                return false;
        }
        for (std::string_view kept : rule.attributes) {
            const QByteArrayView keptName(kept.data(), qsizetype(kept.size()));
            const Attribute *attribute = findAttribute(attributes, keptName);
            if (!attribute)
                continue;
            if (keptName == "URI") {
                written.namesAddress = true;
                written.part = uriPart(rule);
                written.spelled = attribute->value.trimmed();
                if (!knows(written.part, written.spelled) && !resolve(m_base, written.spelled).isValid()) {
                    refuse("content");
                    return false;
                }
                continue;
            }
            QByteArray value;
            if (attribute->quoted) {
                if (!std::all_of(attribute->value.begin(), attribute->value.end(), isQuotedChar))
                    continue;
                value = '"' + attribute->value + '"';
            } else {
                if (!allOf(attribute->value, kMaxLineBytes, isPlainValue))
                    continue;
                value = attribute->value;
            }
            if (!written.rest.isEmpty())
                written.rest += ',';
            written.rest += keptName.toByteArray() + '=' + value;
        }
        return true;
    }

    Part uriPart(const TagRule &rule) const
    {
        if (rule.name == "EXT-X-KEY")
            return Part::Data;
        if (rule.name == "EXT-X-MAP")
            return m_encrypted ? Part::EncryptedSegment : Part::Segment;
        return Part::Playlist;
    }

    static QByteArray memoKey(Part part, QByteArrayView spelled)
    {
        return char(part) + spelled.trimmed().toByteArray();
    }

    // Whether the address `spelled` leading to `part` was written at the
    // playlist's last reading or earlier in this one (and so is on the web).
    bool knows(Part part, QByteArrayView spelled) const
    {
        const QByteArray key = memoKey(part, spelled);
        return m_next.contains(key) || m_previous.contains(key);
    }

    // The relay's address for the one `spelled` in the playlist, leading to
    // `part`; empty when it is not on the web. One written at the playlist's
    // last reading (or earlier in this one) comes from the memo, without
    // resolving and signing it again.
    QByteArray relayedAddress(Part part, QByteArrayView spelled)
    {
        const QByteArray key = memoKey(part, spelled);
        if (const auto known = m_next.constFind(key); known != m_next.cend())
            return *known;
        QByteArray address = m_previous.take(key);
        if (address.isEmpty()) {
            const QUrl url = resolve(m_base, spelled);
            if (!url.isValid())
                return {};
            address = m_relayed(part, url);
        }
        // The table stops growing at its bound, and is then not kept.
        if (m_memo && m_nextBytes <= AddressMemo::kMaxTableBytes) {
            m_nextBytes += key.size() + address.size();
            m_next.insert(key, address);
        }
        return address;
    }

    // The tag with the relay's address, as the engine is given it.
    void write(const Written &written)
    {
        m_text += written.name;
        if (written.namesAddress) {
            m_text += ":URI=\"" + relayedAddress(written.part, written.spelled) + '"';
            if (!written.rest.isEmpty())
                m_text += ',' + written.rest;
        } else if (!written.rest.isEmpty()) {
            m_text += ':' + written.rest;
        }
        m_text += '\n';
    }

    bool place(const TagRule &rule, Written written)
    {
        switch (rule.place) {
        case Place::Header:
        case Place::MediaHeader:
            // Once, and only before the first segment or variant, where the
            // engine reads them.
            if (!m_begun && !m_headers.contains(written.name)) {
                m_headers.append(written.name);
                write(written);
            }
            return true;
        case Place::End:
            m_endList = true;
            return true;
        case Place::Segment:
            // One of each before a segment, the last given: a segment's
            // tags cost no more than the segment, whatever a playlist repeats.
            m_pending.removeIf([&written](const Written &other) { return other.name == written.name; });
            m_pending.append(std::move(written));
            return true;
        case Place::Rendition:
            if (++m_variants > kMaxVariants)
                return refuse("playlist");
            m_begun = true;
            write(written);
            return true;
        case Place::Variant:
            m_pending = {std::move(written)};
            return true;
        }
        return true;
    }

    bool address(QByteArrayView line)
    {
        if (m_master) {
            // An address in a master is a variant's, after its description.
            if (m_pending.isEmpty())
                return true;
            if (++m_variants > kMaxVariants)
                return refuse("playlist");
        } else if (++m_segments > kMaxSegments) {
            return refuse("playlist");
        }
        const Part part = m_master ? Part::Playlist : m_encrypted ? Part::EncryptedSegment : Part::Segment;
        const QByteArray relayed = relayedAddress(part, line);
        if (relayed.isEmpty())
            return refuse("content");
        for (const Written &pending : std::as_const(m_pending))
            write(pending);
        m_pending.clear();
        m_text += relayed + '\n';
        m_begun = true;
        return true;
    }

    const QUrl &m_base;
    const std::function<QByteArray(Part, const QUrl &)> &m_relayed;
    const bool m_master;
    AddressMemo *const m_memo;
    // The addresses written at the playlist's last reading, and at this one.
    AddressMemo::Table m_previous;
    AddressMemo::Table m_next;
    qsizetype m_nextBytes = 0;
    QByteArray m_text;
    QString m_refusal;
    QList<QByteArray> m_headers; // the header tags written
    // The tags for the next segment, or the next variant's description.
    QList<Written> m_pending;
    bool m_begun = false; // a segment, variant or rendition written
    bool m_endList = false;
    bool m_encrypted = false; // the segments from here on are (EXT-X-KEY)
    int m_segments = 0;
    int m_variants = 0; // variants and renditions
};

} // namespace

std::optional<Part> partFromCode(char code)
{
    for (Part part : {Part::Playlist, Part::Segment, Part::EncryptedSegment, Part::Data})
        if (char(part) == code)
            return part;
    return std::nullopt;
}

Result rewrite(const QByteArray &playlist, const QUrl &base,
               const std::function<QByteArray(Part, const QUrl &)> &relayed, AddressMemo *memo)
{
    if (playlist.size() > kMaxPlaylistBytes)
        return {{}, QStringLiteral("playlist")};
    // A master names variants; a media playlist, segments. What belongs to
    // the other kind is left out, so the engine reads it as one of them.
    Writer writer(base, relayed, playlist.contains("#EXT-X-STREAM-INF"), playlist.size(), memo);
    qsizetype at = 0;
    while (at < playlist.size()) {
        qsizetype end = playlist.indexOf('\n', at);
        if (end < 0)
            end = playlist.size();
        if (!writer.take(QByteArrayView(playlist).sliced(at, end - at)))
            return {{}, writer.refusal()};
        at = end + 1;
    }
    return writer.finish();
}

} // namespace net::hls
