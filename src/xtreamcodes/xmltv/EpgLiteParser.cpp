#include "xtreamcodes/xmltv/EpgLiteParser.h"

#include "xtreamcodes/xmltv/Utf8Repair.h"
#include "xtreamcodes/xmltv/XmltvDates.h"

#include <QXmlStreamReader>

using namespace Qt::Literals::StringLiterals;

namespace xtreamcodes {

namespace {

enum class Capture { None, Title, Desc, DisplayName };

QStringView attributeText(const QXmlStreamAttributes &attributes, QLatin1StringView name)
{
    return attributes.value(name);
}

struct WalkState
{
    Capture capture = Capture::None;
    QString buffer;

    bool inChannel = false;
    QString channelId;
    QList<QString> displayNames;

    bool inProgramme = false;
    EpgLiteProgramme programme;
};

// The end of a title, desc or display-name element.
void finishCapturedText(WalkState &s, Capture ending)
{
    if (ending != s.capture)
        return;
    const QString text = s.buffer.trimmed();
    if (!text.isEmpty()) {
        if (ending == Capture::Title)
            s.programme.title = text;
        else if (ending == Capture::Desc)
            s.programme.description = text;
        else if (s.inChannel)
            s.displayNames.append(text);
    }
    s.capture = Capture::None;
    s.buffer.clear();
}

Capture captureOf(QStringView name)
{
    if (name == u"title")
        return Capture::Title;
    if (name == u"desc")
        return Capture::Desc;
    if (name == u"display-name")
        return Capture::DisplayName;
    return Capture::None;
}

} // namespace

EpgLite EpgLiteParser::parse(const QByteArray &body) const
{
    EpgLite result;
    WalkState s;
    QXmlStreamReader r(xmltv_body::withRepairedUtf8(body));
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::Characters:
            if (s.capture != Capture::None)
                s.buffer += r.text();
            break;
        case QXmlStreamReader::StartElement: {
            const QStringView name = r.name();
            if (name == u"programme") {
                const QXmlStreamAttributes a = r.attributes();
                s.programme = EpgLiteProgramme();
                s.programme.channel = attributeText(a, "channel"_L1).toString();
                s.programme.start = xmltv_dates::parseLiteDate(attributeText(a, "start"_L1));
                s.programme.stop = xmltv_dates::parseLiteDate(attributeText(a, "stop"_L1));
                s.inProgramme = true;
            } else if (name == u"channel") {
                s.channelId = attributeText(r.attributes(), "id"_L1).toString();
                s.displayNames.clear();
                s.inChannel = true;
            } else {
                const Capture capture = captureOf(name);
                if ((capture == Capture::Title || capture == Capture::Desc) && s.inProgramme) {
                    s.capture = capture;
                    s.buffer.clear();
                } else if (capture == Capture::DisplayName && s.inChannel) {
                    s.capture = capture;
                    s.buffer.clear();
                }
            }
            break;
        }
        case QXmlStreamReader::EndElement: {
            const QStringView name = r.name();
            if (name == u"programme") {
                result.programmes.append(std::move(s.programme));
                s.programme = EpgLiteProgramme();
                s.inProgramme = false;
            } else if (name == u"channel") {
                result.channels.append(EpgLiteChannel{std::move(s.channelId), std::move(s.displayNames)});
                s.channelId.clear();
                s.displayNames.clear();
                s.inChannel = false;
            } else if (const Capture capture = captureOf(name); capture != Capture::None) {
                finishCapturedText(s, capture);
            }
            break;
        }
        default:
            break;
        }
    }
    return result;
}

} // namespace xtreamcodes
