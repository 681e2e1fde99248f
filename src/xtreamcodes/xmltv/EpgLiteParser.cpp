#include "xtreamcodes/xmltv/EpgLiteParser.h"

#include "xtreamcodes/xmltv/StringPool.h"
#include "xtreamcodes/xmltv/Utf8Repair.h"
#include "xtreamcodes/xmltv/XmltvDates.h"

#include <QXmlStreamReader>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace xtreamcodes {

namespace {

enum class Capture { None, Title, Desc, DisplayName };

struct WalkState
{
    Capture capture = Capture::None;
    QString buffer;

    bool inChannel = false;
    QString channelId;
    QList<QString> displayNames;

    bool inProgramme = false;
    EpgLiteProgramme programme;

    // Channel ids and the titles of recurring shows, shared across programmes.
    xmltv_body::StringPool strings;
};

// The end of a title, desc or display-name element.
void finishCapturedText(WalkState &s, Capture ending)
{
    if (ending != s.capture)
        return;
    const QString text = s.buffer.trimmed();
    if (!text.isEmpty()) {
        if (ending == Capture::Title)
            s.programme.title = s.strings.intern(text);
        else if (ending == Capture::Desc)
            s.programme.description = text;
        else if (s.inChannel)
            s.displayNames.append(text);
    }
    s.capture = Capture::None;
    s.buffer.resize(0); // keeps the capacity for the next text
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
    // The body is handed to the reader in slices: given the whole buffer at
    // once, Qt decodes all of it to UTF-16 up front, which triples the memory
    // of a large guide. A slice boundary only makes the reader ask for more
    // (premature end); the walk keeps its state and goes on. A body that is
    // really cut off ends the same way once no slice is left.
    const QByteArray data = xmltv_body::withRepairedUtf8(body);
    constexpr qsizetype kSlice = 1 << 20;
    qsizetype fed = 0;
    QXmlStreamReader r;
    const auto feed = [&]() {
        if (fed >= data.size())
            return false;
        const qsizetype n = std::min(kSlice, data.size() - fed);
        r.addData(data.mid(fed, n));
        fed += n;
        return true;
    };
    // Reserving up front saves moving half a million records while the list
    // grows; counting the start tags costs a fast scan of the bytes. No more
    // than one programme per 32 bytes is expected, so a body of bare start
    // tags cannot make the list reserve far beyond its own size.
    result.programmes.reserve(std::min(data.count("<programme"), data.size() / 32));
    feed();
    for (;;) {
        if (r.atEnd()) {
            if (r.error() == QXmlStreamReader::PrematureEndOfDocumentError && feed())
                continue;
            break;
        }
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
                s.programme.channel = s.strings.intern(a.value("channel"_L1).toString());
                s.programme.start = xmltv_dates::parseLiteDate(a.value("start"_L1));
                s.programme.stop = xmltv_dates::parseLiteDate(a.value("stop"_L1));
                s.inProgramme = true;
            } else if (name == u"channel") {
                s.channelId = r.attributes().value("id"_L1).toString();
                s.displayNames.clear();
                s.inChannel = true;
            } else {
                const Capture capture = captureOf(name);
                const bool programmeText =
                    (capture == Capture::Title || capture == Capture::Desc) && s.inProgramme;
                const bool channelText = capture == Capture::DisplayName && s.inChannel;
                if (programmeText || channelText) {
                    s.capture = capture;
                    s.buffer.resize(0); // keeps the capacity for the next text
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
