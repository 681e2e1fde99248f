#include "session/guide/XmltvParser.h"

#include "xtreamcodes/xmltv/XmltvDates.h"

#include <QDate>
#include <QDateTime>
#include <QIODevice>
#include <QTime>
#include <QXmlStreamReader>

namespace guide {
namespace {

// Reads a "title" or "desc" text; a nested element puts the reader in error,
// and the text read before it is kept.
QString readTrimmedText(QXmlStreamReader &xml)
{
    return xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).trimmed();
}

// Reads the content of one "programme" element into the row, up to its end tag
// or the end of the document.
void readProgrammeContent(QXmlStreamReader &xml, storage::EpgProgrammeRow &row)
{
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::Invalid)
            break;
        if (token == QXmlStreamReader::EndElement && xml.name() == u"programme")
            break;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == u"desc" && !row.description.has_value()) {
            const QString text = readTrimmedText(xml);
            if (!text.isEmpty())
                row.description = text;
        } else if (name == u"title" && row.title.isEmpty()) {
            // Replaces the title as read: an element without text leaves it
            // null (stored as NULL), one with only blanks leaves it empty
            // (stored as ''); a later title may still fill it.
            row.title = readTrimmedText(xml);
        } else {
            xml.skipCurrentElement();
        }
        if (xml.hasError())
            break;
    }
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
        const QString channel = attrs.value(QLatin1StringView("channel")).toString();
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
        storage::EpgProgrammeRow row;
        row.channelId = channel;
        row.startUtc = *start.utcSeconds;
        const XmltvTime stop = parseXmltvTime(attrs.value(QLatin1StringView("stop")));
        if (stop.status == XmltvTime::Parsed)
            row.stopUtc = stop.utcSeconds;
        readProgrammeContent(xml, row);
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
    const QDateTime dt = QDateTime::fromString(text.toString(), QStringLiteral("yyyyMMddHHmmss t"));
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
