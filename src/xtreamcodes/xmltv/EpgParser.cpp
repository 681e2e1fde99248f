#include "xtreamcodes/xmltv/EpgParser.h"

#include "xtreamcodes/xmltv/StringPool.h"
#include "xtreamcodes/xmltv/Utf8Repair.h"
#include "xtreamcodes/xmltv/XmltvDates.h"

#include <QBuffer>
#include <QXmlStreamReader>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace xtreamcodes {

namespace {

using xmltv_body::StringPool;
using xmltv_dates::parseDateAttribute;
using xmltv_dates::parseXmltvDate;

// The stream reader of one parse and the pool that shares its repeated texts.
struct Reader
{
    explicit Reader(QIODevice *device)
        : xml(device)
    {}

    QXmlStreamReader xml;
    StringPool strings;
    // The stop of the previous programme, which is usually the start of the
    // next one: the same text gives the same shared value.
    QString lastStopText;
    std::optional<QDateTime> lastStop;
};

// Most lists of a programme hold a single element. A list that grows from
// empty takes a block rounded up to a power of two (room for two titles, or
// for two or three icons); the first element gets a block of its own size.
template <typename T> void appendTo(QList<T> &list, T &&value)
{
    if (list.capacity() == 0)
        list.reserve(1);
    list.append(std::move(value));
}

std::optional<QString> optionalAttribute(const QXmlStreamReader &r, QLatin1StringView name)
{
    const QXmlStreamAttributes attributes = r.attributes();
    if (!attributes.hasAttribute(name))
        return std::nullopt;
    return attributes.value(name).toString();
}

// An attribute whose values repeat across the guide (languages, systems,
// types): one shared copy per distinct value.
std::optional<QString> sharedAttribute(Reader &r, QLatin1StringView name)
{
    std::optional<QString> value = optionalAttribute(r.xml, name);
    if (value)
        value = r.strings.intern(*value);
    return value;
}

QString attributeOr(const QXmlStreamReader &r, QLatin1StringView name, const QString &fallback = QString())
{
    const QXmlStreamAttributes attributes = r.attributes();
    if (!attributes.hasAttribute(name))
        return fallback;
    return attributes.value(name).toString();
}

// The element's text up to its end. Inline markup inside a text element (a
// <b> in a description) is read as part of the text instead of stopping the
// reader, so one odd programme does not cost the rest of the guide. The walk
// counts depth itself: Qt's own reading of child elements recurses once per
// level, and a hostile guide nesting markup a hundred thousand levels deep
// would overflow the stack.
QString elementText(QXmlStreamReader &r)
{
    QString text;
    qsizetype depth = 0;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            text += r.text();
            break;
        case QXmlStreamReader::StartElement:
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            if (depth == 0)
                return text;
            --depth;
            break;
        default:
            break;
        }
    }
    return text;
}

// Texts are kept for the life of the guide: the slack the reader's growing
// buffer left behind is given back (a shrink in place).
QString trimmedText(QXmlStreamReader &r)
{
    QString text = elementText(r).trimmed();
    text.squeeze();
    return text;
}

// Trimmed text of an element whose values repeat (categories, languages,
// titles of recurring shows).
QString sharedText(Reader &r)
{
    return r.strings.intern(trimmedText(r.xml));
}

std::optional<int> intAttribute(const QXmlStreamReader &r, QLatin1StringView name)
{
    const std::optional<QString> text = optionalAttribute(r, name);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int value = text->toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

// "lang" attribute and trimmed text; `shareText` pools texts that repeat.
EpgText readLangText(Reader &r, bool shareText)
{
    EpgText t;
    t.lang = sharedAttribute(r, "lang"_L1);
    t.text = shareText ? sharedText(r) : trimmedText(r.xml);
    return t;
}

EpgIcon readIcon(Reader &r)
{
    EpgIcon icon;
    icon.src = attributeOr(r.xml, "src"_L1);
    icon.width = intAttribute(r.xml, "width"_L1);
    icon.height = intAttribute(r.xml, "height"_L1);
    r.xml.skipCurrentElement();
    return icon;
}

EpgUrl readUrl(Reader &r)
{
    EpgUrl url;
    url.system = sharedAttribute(r, "system"_L1);
    url.value = trimmedText(r.xml);
    return url;
}

EpgImage readImage(Reader &r)
{
    EpgImage image;
    image.type = r.strings.intern(attributeOr(r.xml, "type"_L1));
    image.size = sharedAttribute(r, "size"_L1);
    image.orient = sharedAttribute(r, "orient"_L1);
    image.system = sharedAttribute(r, "system"_L1);
    image.url = trimmedText(r.xml);
    return image;
}

EpgEpisodeNum readEpisodeNum(Reader &r)
{
    EpgEpisodeNum n;
    n.system = r.strings.intern(attributeOr(r.xml, "system"_L1, QStringLiteral("onscreen")));
    n.value = trimmedText(r.xml);
    return n;
}

EpgVideo readVideo(Reader &r)
{
    EpgVideo v;
    while (r.xml.readNextStartElement()) {
        const QStringView name = r.xml.name();
        if (name == u"present")
            v.present = r.strings.intern(elementText(r.xml));
        else if (name == u"colour")
            v.colour = r.strings.intern(elementText(r.xml));
        else if (name == u"aspect")
            v.aspect = r.strings.intern(elementText(r.xml));
        else if (name == u"quality")
            v.quality = r.strings.intern(elementText(r.xml));
        else
            r.xml.skipCurrentElement();
    }
    return v;
}

EpgAudio readAudio(Reader &r)
{
    EpgAudio a;
    while (r.xml.readNextStartElement()) {
        const QStringView name = r.xml.name();
        if (name == u"present")
            a.present = r.strings.intern(elementText(r.xml));
        else if (name == u"stereo")
            a.stereo = r.strings.intern(elementText(r.xml));
        else
            r.xml.skipCurrentElement();
    }
    return a;
}

EpgPreviouslyShown readPreviouslyShown(Reader &r)
{
    EpgPreviouslyShown p;
    if (const std::optional<QString> start = optionalAttribute(r.xml, "start"_L1))
        p.start = parseDateAttribute(*start);
    p.channel = sharedAttribute(r, "channel"_L1);
    r.xml.skipCurrentElement();
    return p;
}

EpgOptionalText readOptionalText(Reader &r)
{
    EpgOptionalText t;
    t.lang = sharedAttribute(r, "lang"_L1);
    const QString text = sharedText(r);
    if (!text.isEmpty())
        t.text = text;
    return t;
}

EpgSubtitles readSubtitles(Reader &r)
{
    EpgSubtitles s;
    s.type = sharedAttribute(r, "type"_L1);
    while (r.xml.readNextStartElement()) {
        if (r.xml.name() == u"language")
            s.language = readLangText(r, true);
        else
            r.xml.skipCurrentElement();
    }
    return s;
}

EpgRating readRating(Reader &r)
{
    EpgRating rating;
    rating.system = sharedAttribute(r, "system"_L1);
    while (r.xml.readNextStartElement()) {
        const QStringView name = r.xml.name();
        if (name == u"value")
            rating.value = sharedText(r);
        else if (name == u"icon")
            appendTo(rating.icons, readIcon(r));
        else
            r.xml.skipCurrentElement();
    }
    return rating;
}

EpgReview readReview(Reader &r)
{
    EpgReview review;
    review.type = r.strings.intern(attributeOr(r.xml, "type"_L1));
    review.source = sharedAttribute(r, "source"_L1);
    review.reviewer = sharedAttribute(r, "reviewer"_L1);
    review.lang = sharedAttribute(r, "lang"_L1);
    review.text = trimmedText(r.xml);
    return review;
}

// The actor's name is only its own character data; url and image children are
// read, anything else is passed over.
EpgActor readActor(Reader &r)
{
    EpgActor actor;
    actor.role = optionalAttribute(r.xml, "role"_L1);
    actor.guest = attributeOr(r.xml, "guest"_L1) == u"yes";
    QString buffer;
    while (!r.xml.atEnd()) {
        const QXmlStreamReader::TokenType token = r.xml.readNext();
        if (token == QXmlStreamReader::Characters) {
            buffer += r.xml.text();
        } else if (token == QXmlStreamReader::StartElement) {
            const QStringView name = r.xml.name();
            if (name == u"url")
                appendTo(actor.urls, readUrl(r));
            else if (name == u"image")
                appendTo(actor.images, readImage(r));
            else
                r.xml.skipCurrentElement();
        } else if (token == QXmlStreamReader::EndElement) {
            break;
        }
    }
    actor.name = r.strings.intern(buffer.trimmed());
    return actor;
}

EpgCredits readCredits(Reader &r)
{
    EpgCredits c;
    while (r.xml.readNextStartElement()) {
        const QStringView name = r.xml.name();
        if (name == u"actor")
            appendTo(c.actors, readActor(r));
        else if (name == u"director")
            appendTo(c.directors, sharedText(r));
        else if (name == u"writer")
            appendTo(c.writers, sharedText(r));
        else if (name == u"adapter")
            appendTo(c.adapters, sharedText(r));
        else if (name == u"producer")
            appendTo(c.producers, sharedText(r));
        else if (name == u"composer")
            appendTo(c.composers, sharedText(r));
        else if (name == u"editor")
            appendTo(c.editors, sharedText(r));
        else if (name == u"presenter")
            appendTo(c.presenters, sharedText(r));
        else if (name == u"commentator")
            appendTo(c.commentators, sharedText(r));
        else if (name == u"guest")
            appendTo(c.guests, sharedText(r));
        else
            r.xml.skipCurrentElement();
    }
    return c;
}

EpgChannel readChannel(Reader &r)
{
    EpgChannel channel;
    channel.id = r.strings.intern(attributeOr(r.xml, "id"_L1));
    while (r.xml.readNextStartElement()) {
        const QStringView name = r.xml.name();
        if (name == u"display-name")
            appendTo(channel.displayNames, readLangText(r, false));
        else if (name == u"icon")
            appendTo(channel.icons, readIcon(r));
        else if (name == u"url")
            appendTo(channel.urls, readUrl(r));
        else
            r.xml.skipCurrentElement();
    }
    return channel;
}

EpgProgramme readProgramme(Reader &r)
{
    EpgProgramme p;
    {
        const QXmlStreamAttributes a = r.xml.attributes();
        const QStringView startText = a.value("start"_L1);
        const std::optional<QDateTime> start = !startText.isEmpty() && startText == r.lastStopText
                                                   ? r.lastStop
                                                   : parseXmltvDate(startText.toString());
        p.start = start ? *start : QDateTime::currentDateTimeUtc();
        r.lastStopText = a.value("stop"_L1).toString();
        p.stop = parseXmltvDate(r.lastStopText);
        r.lastStop = p.stop;
        p.pdcStart = parseDateAttribute(a.value("pdc-start"_L1).toString());
        p.vpsStart = parseDateAttribute(a.value("vps-start"_L1).toString());
        if (a.hasAttribute("showview"_L1))
            p.showview = a.value("showview"_L1).toString();
        if (a.hasAttribute("videoplus"_L1))
            p.videoplus = a.value("videoplus"_L1).toString();
        p.channel = r.strings.intern(a.value("channel"_L1).toString());
        if (a.hasAttribute("clumpidx"_L1))
            p.clumpidx = r.strings.intern(a.value("clumpidx"_L1).toString());
    }

    while (r.xml.readNextStartElement()) {
        const QStringView name = r.xml.name();
        if (name == u"title") {
            appendTo(p.titles, readLangText(r, true));
        } else if (name == u"desc") {
            appendTo(p.descriptions, readLangText(r, false));
        } else if (name == u"category") {
            appendTo(p.categories, readLangText(r, true));
        } else if (name == u"sub-title") {
            appendTo(p.subTitles, readLangText(r, true));
        } else if (name == u"episode-num") {
            appendTo(p.episodeNums, readEpisodeNum(r));
        } else if (name == u"icon") {
            appendTo(p.icons, readIcon(r));
        } else if (name == u"credits") {
            p.credits = readCredits(r);
        } else if (name == u"date") {
            p.date = sharedText(r);
        } else if (name == u"keyword") {
            appendTo(p.keywords, readLangText(r, true));
        } else if (name == u"country") {
            appendTo(p.countries, readLangText(r, true));
        } else if (name == u"language") {
            p.language = readLangText(r, true);
        } else if (name == u"orig-language") {
            p.origLanguage = readLangText(r, true);
        } else if (name == u"length") {
            EpgLength length;
            length.units = r.strings.intern(attributeOr(r.xml, "units"_L1));
            bool ok = false;
            const int value = trimmedText(r.xml).toInt(&ok, 10);
            length.value = ok ? value : 0;
            p.length = length;
        } else if (name == u"url") {
            appendTo(p.urls, readUrl(r));
        } else if (name == u"video") {
            p.video = readVideo(r);
        } else if (name == u"audio") {
            p.audio = readAudio(r);
        } else if (name == u"previously-shown") {
            p.previouslyShown = readPreviouslyShown(r);
        } else if (name == u"premiere") {
            p.premiere = readOptionalText(r);
        } else if (name == u"last-chance") {
            p.lastChance = readOptionalText(r);
        } else if (name == u"new") {
            p.isNew = true;
            r.xml.skipCurrentElement();
        } else if (name == u"subtitles") {
            appendTo(p.subtitles, readSubtitles(r));
        } else if (name == u"rating") {
            appendTo(p.ratings, readRating(r));
        } else if (name == u"star-rating") {
            appendTo(p.starRatings, readRating(r));
        } else if (name == u"review") {
            appendTo(p.reviews, readReview(r));
        } else if (name == u"image") {
            appendTo(p.images, readImage(r));
        } else {
            r.xml.skipCurrentElement();
        }
    }
    return p;
}

// How many elements to reserve room for: the start tags in the bytes, but no
// more than one per `minBytes` of document, so a body made of bare start tags
// cannot make the list reserve far beyond what real elements would need.
qsizetype expectedCount(const QByteArray &data, const char *startTag, qsizetype minBytes)
{
    return std::min(data.count(startTag), data.size() / minBytes);
}

} // namespace

EPG EpgParser::parse(const QByteArray &body) const
{
    EPG epg;
    // Read through a device: handed a whole buffer, Qt's reader decodes all of
    // it to UTF-16 up front (twice the size of a UTF-8 guide); from a device it
    // decodes a few kilobytes at a time. At the end of the data a cut document
    // reads as it does from a buffer (premature end, the loops stop).
    QBuffer device;
    device.setData(xmltv_body::withRepairedUtf8(body));
    device.open(QIODevice::ReadOnly);
    Reader r(&device);
    if (!r.xml.readNextStartElement())
        return epg;

    // The lists are reserved once: growing a list of half a million large
    // records by doubling would hold the old and the new block at once.
    epg.channels.reserve(expectedCount(device.data(), "<channel", 32));
    epg.programmes.reserve(expectedCount(device.data(), "<programme", 64));

    // The root is read whatever its name.
    if (const std::optional<QString> date = optionalAttribute(r.xml, "date"_L1))
        epg.date = parseDateAttribute(*date);
    epg.sourceInfoUrl = optionalAttribute(r.xml, "source-info-url"_L1);
    epg.sourceInfoName = optionalAttribute(r.xml, "source-info-name"_L1);
    epg.sourceDataUrl = optionalAttribute(r.xml, "source-data-url"_L1);
    epg.generatorInfoName = optionalAttribute(r.xml, "generator-info-name"_L1);
    epg.generatorInfoUrl = optionalAttribute(r.xml, "generator-info-url"_L1);

    while (r.xml.readNextStartElement()) {
        const QStringView name = r.xml.name();
        if (name == u"programme")
            epg.programmes.append(readProgramme(r));
        else if (name == u"channel")
            epg.channels.append(readChannel(r));
        else
            r.xml.skipCurrentElement();
    }
    return epg;
}

} // namespace xtreamcodes
