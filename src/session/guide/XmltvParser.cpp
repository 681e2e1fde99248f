#include "session/guide/XmltvParser.h"

#include "xtreamcodes/xmltv/XmltvDates.h"

#include <QDate>
#include <QDateTime>
#include <QIODevice>
#include <QTime>
#include <QXmlStreamReader>

namespace guide {
namespace {

// Every token of a parse is read through this, which asks the cancel
// predicate at every 256th pass of the parse's outer loop (a pass that meets
// a programme takes the whole programme), and besides, so that a cancel
// stops the parse within a fraction of a second whatever the document holds,
// after every 4096 tokens read inside a programme and after every megabyte
// of document read since it last asked. A cancel puts the reader in error,
// which ends every loop reading it; canceled() then tells it from a fault of
// the document.
class TokenReader
{
public:
    TokenReader(QXmlStreamReader &xml, const CancelPredicate &cancel)
        : m_xml(xml)
        , m_cancel(cancel)
    {}

    // One pass of the outer loop.
    QXmlStreamReader::TokenType nextPass() { return read(++m_passes % 256 == 0); }
    // One token inside a programme or an element skipped.
    QXmlStreamReader::TokenType next() { return read(++m_inner % 4096 == 0); }

    // Reads to the end of the element whose start was just read, as
    // QXmlStreamReader::skipCurrentElement does, token by token.
    void skipCurrentElement()
    {
        qint64 depth = 1;
        while (depth > 0) {
            switch (next()) {
            case QXmlStreamReader::StartElement:
                ++depth;
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            case QXmlStreamReader::Invalid:
            case QXmlStreamReader::EndDocument:
                return;
            default:
                break;
            }
        }
    }

    QXmlStreamReader &xml() { return m_xml; }
    bool canceled() const { return m_canceled; }

private:
    static constexpr qint64 kCheckChars = 1 << 20;

    QXmlStreamReader::TokenType read(bool due)
    {
        if (m_cancel && (due || m_xml.characterOffset() - m_checkedAt >= kCheckChars)) {
            m_checkedAt = m_xml.characterOffset();
            if (m_cancel()) {
                m_canceled = true;
                m_xml.raiseError(QStringLiteral("Canceled."));
                return QXmlStreamReader::Invalid;
            }
        }
        return m_xml.readNext();
    }

    QXmlStreamReader &m_xml;
    const CancelPredicate &m_cancel;
    quint64 m_passes = 0;
    quint64 m_inner = 0;
    qint64 m_checkedAt = 0;
    bool m_canceled = false;
};

// The text of a "title" or "desc" element as readElementText with
// ErrorOnUnexpectedElement reads it, trimmed, but read token by token and
// kept up to `limit` code units: a text split by comments or CDATA sections
// into many pieces is never joined whole. Null when the element holds no
// character data; `cut` is set when text beyond the bound was dropped. A
// nested element puts the reader in error, and the text read before it is
// kept.
QString readBoundedText(TokenReader &tokens, qsizetype limit, bool &cut)
{
    QXmlStreamReader &xml = tokens.xml();
    QString text;
    bool sawText = false;
    cut = false;
    const auto take = [&](QStringView piece) {
        sawText = true;
        if (text.isEmpty()) {
            // Leading white space is trimmed away as it comes.
            qsizetype first = 0;
            while (first < piece.size() && piece.at(first).isSpace())
                ++first;
            piece = piece.mid(first);
        }
        const qsizetype room = limit - text.size();
        if (piece.size() <= room) {
            text.append(piece);
            return;
        }
        text.append(piece.left(room));
        // What does not fit is dropped; only trailing white space would have
        // been dropped anyway.
        if (!cut) {
            for (const QChar ch : piece.mid(room)) {
                if (!ch.isSpace()) {
                    cut = true;
                    break;
                }
            }
        }
    };
    const auto finished = [&]() {
        if (!sawText)
            return QString();
        if (cut && !text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1); // half a character stays out
        // Text of blanks only is empty, not absent.
        const QString trimmed = text.trimmed();
        return trimmed.isNull() ? QStringLiteral("") : trimmed;
    };
    while (true) {
        switch (tokens.next()) {
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            take(xml.text());
            break;
        case QXmlStreamReader::EndElement:
            return finished();
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            break;
        default:
            // The reader's own words for this fault, as readElementText says them.
            if (!xml.hasError())
                xml.raiseError(QStringLiteral("Expected character data."));
            return finished();
        }
    }
}

// Reads the content of one "programme" element into the row, up to its end tag
// or the end of the document. Returns the number of texts cut to their bound.
int readProgrammeContent(TokenReader &tokens, storage::EpgProgrammeRow &row)
{
    QXmlStreamReader &xml = tokens.xml();
    int textsCut = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = tokens.next();
        if (token == QXmlStreamReader::Invalid)
            break;
        if (token == QXmlStreamReader::EndElement && xml.name() == u"programme")
            break;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        bool cut = false;
        if (name == u"desc" && !row.description.has_value()) {
            const QString text = readBoundedText(tokens, kMaxDescriptionLength, cut);
            if (!text.isEmpty())
                row.description = text;
        } else if (name == u"title" && row.title.isEmpty()) {
            // Replaces the title as read: an element without text leaves it
            // null (stored as NULL), one with only blanks leaves it empty
            // (stored as ''); a later title may still fill it.
            row.title = readBoundedText(tokens, kMaxTitleLength, cut);
        } else {
            tokens.skipCurrentElement();
        }
        if (cut)
            ++textsCut;
        if (xml.hasError())
            break;
    }
    return textsCut;
}

XmltvParseResult parseWith(QXmlStreamReader &xml, const CancelPredicate &cancel, const ProgrammeSink &sink)
{
    XmltvParseResult result;
    TokenReader tokens(xml, cancel);
    const auto canceled = [&result] {
        result.programmes.clear();
        result.canceled = true;
        return result;
    };
    while (true) {
        if (xml.atEnd() || xml.hasError())
            break;
        if (tokens.nextPass() != QXmlStreamReader::StartElement || xml.name() != u"programme")
            continue;

        const QXmlStreamAttributes attrs = xml.attributes();
        const QStringView channel = attrs.value(QLatin1StringView("channel"));
        const XmltvTime start = parseXmltvTime(attrs.value(QLatin1StringView("start")));
        if (start.status == XmltvTime::Unparseable) {
            if (!channel.isEmpty())
                ++result.skippedUnparseable;
            tokens.skipCurrentElement();
            continue;
        }
        if (start.status == XmltvTime::TimezoneLess) {
            ++result.skippedTimezoneLess;
            tokens.skipCurrentElement();
            continue;
        }
        if (channel.isEmpty()) {
            tokens.skipCurrentElement();
            continue;
        }
        if (channel.size() > kMaxChannelIdLength) {
            ++result.skippedLongChannelId;
            tokens.skipCurrentElement();
            continue;
        }
        storage::EpgProgrammeRow row;
        row.channelId = channel.toString();
        row.startUtc = *start.utcSeconds;
        const XmltvTime stop = parseXmltvTime(attrs.value(QLatin1StringView("stop")));
        if (stop.status == XmltvTime::Parsed)
            row.stopUtc = stop.utcSeconds;
        result.textsCut += readProgrammeContent(tokens, row);
        if (tokens.canceled())
            return canceled();
        if (sink)
            sink(std::move(row));
        else
            result.programmes.append(std::move(row));
    }
    if (tokens.canceled())
        return canceled();
    // A premature end of a complete document is an error too: the guide was cut.
    if (xml.hasError())
        result.xmlError = xml.errorString();
    return result;
}

} // namespace

XmltvTime parseXmltvTime(QStringView text)
{
    XmltvTime out;
    if (text.isEmpty())
        return out;
    if (const std::optional<qint64> fast = xtreamcodes::xmltv_dates::parseCanonicalUtcSeconds(text)) {
        out.utcSeconds = fast;
        out.status = XmltvTime::Parsed;
        return out;
    }
    // Fourteen digits, a blank and a zone: no zone name is long enough to
    // make a longer text valid, and a text of megabytes is not copied.
    constexpr qsizetype kLongestZonedTime = 64;
    const QDateTime dt = text.size() <= kLongestZonedTime
                             ? QDateTime::fromString(text.toString(), QStringLiteral("yyyyMMddHHmmss t"))
                             : QDateTime();
    if (dt.isValid()) {
        out.utcSeconds = dt.toUTC().toSecsSinceEpoch();
        out.status = XmltvTime::Parsed;
        return out;
    }
    if (text.size() >= 14) {
        const QDate d = QDate::fromString(text.left(8).toString(), QStringLiteral("yyyyMMdd"));
        const QTime t = QTime::fromString(text.mid(8, 6).toString(), QStringLiteral("HHmmss"));
        out.status = (d.isValid() && t.isValid()) ? XmltvTime::TimezoneLess : XmltvTime::Unparseable;
    }
    return out;
}

XmltvParseResult parseXmltv(const QByteArray &xml, const CancelPredicate &cancel)
{
    if (xml.isEmpty())
        return {};
    QXmlStreamReader reader(xml);
    return parseWith(reader, cancel, {});
}

XmltvParseResult parseXmltv(const QByteArray &xml, const CancelPredicate &cancel, const ProgrammeSink &sink)
{
    if (xml.isEmpty())
        return {};
    QXmlStreamReader reader(xml);
    return parseWith(reader, cancel, sink);
}

XmltvParseResult parseXmltv(QIODevice &device, const CancelPredicate &cancel, const ProgrammeSink &sink)
{
    QXmlStreamReader reader(&device);
    return parseWith(reader, cancel, sink);
}

} // namespace guide
