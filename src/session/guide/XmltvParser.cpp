#include "session/guide/XmltvParser.h"

#include "xtreamcodes/xmltv/XmltvDates.h"

#include <QDate>
#include <QDateTime>
#include <QIODevice>
#include <QTime>
#include <QXmlStreamReader>

namespace guide {
namespace {

// The text of a "title" or "desc" element as readElementText with
// ErrorOnUnexpectedElement reads it, trimmed, but read token by token and
// kept up to `limit` code units: a text split by comments or CDATA sections
// into many pieces is never joined whole. Null when the element holds no
// character data; `cut` is set when text beyond the bound was dropped. A
// nested element puts the reader in error, and the text read before it is
// kept.
QString readBoundedText(QXmlStreamReader &xml, qsizetype limit, bool &cut)
{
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
        switch (xml.readNext()) {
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
int readProgrammeContent(QXmlStreamReader &xml, storage::EpgProgrammeRow &row)
{
    int textsCut = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::Invalid)
            break;
        if (token == QXmlStreamReader::EndElement && xml.name() == u"programme")
            break;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        bool cut = false;
        if (name == u"desc" && !row.description.has_value()) {
            const QString text = readBoundedText(xml, kMaxDescriptionLength, cut);
            if (!text.isEmpty())
                row.description = text;
        } else if (name == u"title" && row.title.isEmpty()) {
            // Replaces the title as read: an element without text leaves it
            // null (stored as NULL), one with only blanks leaves it empty
            // (stored as ''); a later title may still fill it.
            row.title = readBoundedText(xml, kMaxTitleLength, cut);
        } else {
            xml.skipCurrentElement();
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
    quint64 passes = 0;
    while (true) {
        if (xml.atEnd() || xml.hasError())
            break;
        if (cancel) {
            ++passes;
            if (passes % 256 == 0 && cancel()) {
                result.programmes.clear();
                result.canceled = true;
                return result;
            }
        }
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"programme")
            continue;

        const QXmlStreamAttributes attrs = xml.attributes();
        const QStringView channel = attrs.value(QLatin1StringView("channel"));
        const XmltvTime start = parseXmltvTime(attrs.value(QLatin1StringView("start")));
        if (start.status == XmltvTime::Unparseable) {
            if (!channel.isEmpty())
                ++result.skippedUnparseable;
            xml.skipCurrentElement();
            continue;
        }
        if (start.status == XmltvTime::TimezoneLess) {
            ++result.skippedTimezoneLess;
            xml.skipCurrentElement();
            continue;
        }
        if (channel.isEmpty()) {
            xml.skipCurrentElement();
            continue;
        }
        if (channel.size() > kMaxChannelIdLength) {
            ++result.skippedLongChannelId;
            xml.skipCurrentElement();
            continue;
        }
        storage::EpgProgrammeRow row;
        row.channelId = channel.toString();
        row.startUtc = *start.utcSeconds;
        const XmltvTime stop = parseXmltvTime(attrs.value(QLatin1StringView("stop")));
        if (stop.status == XmltvTime::Parsed)
            row.stopUtc = stop.utcSeconds;
        result.textsCut += readProgrammeContent(xml, row);
        if (sink)
            sink(std::move(row));
        else
            result.programmes.append(std::move(row));
    }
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
