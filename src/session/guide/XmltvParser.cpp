#include "session/guide/XmltvParser.h"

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

int digitsAt(QStringView text, qsizetype pos, qsizetype count)
{
    int value = 0;
    for (qsizetype i = pos; i < pos + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The common XMLTV form "yyyyMMddHHmmss +hhmm", read without the general date
// parser (a guide holds millions of these). Accepts exactly what the general
// parser accepts for this shape; anything else is left to it.
std::optional<qint64> fastParse(QStringView text)
{
    if (text.size() != 20 || text[14] != u' ' || (text[15] != u'+' && text[15] != u'-'))
        return std::nullopt;
    const int year = digitsAt(text, 0, 4);
    const int month = digitsAt(text, 4, 2);
    const int day = digitsAt(text, 6, 2);
    const int hour = digitsAt(text, 8, 2);
    const int minute = digitsAt(text, 10, 2);
    const int second = digitsAt(text, 12, 2);
    const int offHours = digitsAt(text, 16, 2);
    const int offMinutes = digitsAt(text, 18, 2);
    if (year < 1 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0 || offHours < 0 ||
        offMinutes < 0)
        return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59 || offMinutes > 59)
        return std::nullopt;
    const int offset = (offHours * 60 + offMinutes) * (text[15] == u'-' ? -1 : 1);
    if (offset > 14 * 60 || offset < -14 * 60)
        return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    const qint64 days = date.toJulianDay() - QDate(1970, 1, 1).toJulianDay();
    return days * 86400 + hour * 3600 + minute * 60 + second - qint64(offset) * 60;
}

} // namespace

XmltvTime parseXmltvTime(QStringView text)
{
    XmltvTime out;
    if (text.isEmpty())
        return out;
    if (const std::optional<qint64> fast = fastParse(text)) {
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

XmltvParseResult parseXmltv(QIODevice &device, const CancelPredicate &cancel, const ProgrammeSink &sink)
{
    QXmlStreamReader reader(&device);
    return parseWith(reader, cancel, sink);
}

} // namespace guide
