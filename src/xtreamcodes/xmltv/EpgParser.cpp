#include "xtreamcodes/xmltv/EpgParser.h"

#include "xtreamcodes/xmltv/Utf8Repair.h"
#include "xtreamcodes/xmltv/XmltvDates.h"

#include <QXmlStreamReader>

using namespace Qt::Literals::StringLiterals;

namespace xtreamcodes {

namespace {

using xmltv_dates::parseDateAttribute;
using xmltv_dates::parseXmltvDate;

std::optional<QString> optionalAttribute(const QXmlStreamReader &r, QLatin1StringView name)
{
    const QXmlStreamAttributes attributes = r.attributes();
    if (!attributes.hasAttribute(name))
        return std::nullopt;
    return attributes.value(name).toString();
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
// reader, so one odd programme does not cost the rest of the guide.
QString elementText(QXmlStreamReader &r)
{
    return r.readElementText(QXmlStreamReader::IncludeChildElements);
}

QString trimmedText(QXmlStreamReader &r)
{
    return elementText(r).trimmed();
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

EpgText readLangText(QXmlStreamReader &r)
{
    EpgText t;
    t.lang = optionalAttribute(r, "lang"_L1);
    t.text = trimmedText(r);
    return t;
}

EpgIcon readIcon(QXmlStreamReader &r)
{
    EpgIcon icon;
    icon.src = attributeOr(r, "src"_L1);
    icon.width = intAttribute(r, "width"_L1);
    icon.height = intAttribute(r, "height"_L1);
    r.skipCurrentElement();
    return icon;
}

EpgUrl readUrl(QXmlStreamReader &r)
{
    EpgUrl url;
    url.system = optionalAttribute(r, "system"_L1);
    url.value = trimmedText(r);
    return url;
}

EpgImage readImage(QXmlStreamReader &r)
{
    EpgImage image;
    image.type = attributeOr(r, "type"_L1);
    image.size = optionalAttribute(r, "size"_L1);
    image.orient = optionalAttribute(r, "orient"_L1);
    image.system = optionalAttribute(r, "system"_L1);
    image.url = trimmedText(r);
    return image;
}

EpgEpisodeNum readEpisodeNum(QXmlStreamReader &r)
{
    EpgEpisodeNum n;
    n.system = attributeOr(r, "system"_L1, QStringLiteral("onscreen"));
    n.value = trimmedText(r);
    return n;
}

EpgVideo readVideo(QXmlStreamReader &r)
{
    EpgVideo v;
    while (r.readNextStartElement()) {
        const QStringView name = r.name();
        if (name == u"present")
            v.present = elementText(r);
        else if (name == u"colour")
            v.colour = elementText(r);
        else if (name == u"aspect")
            v.aspect = elementText(r);
        else if (name == u"quality")
            v.quality = elementText(r);
        else
            r.skipCurrentElement();
    }
    return v;
}

EpgAudio readAudio(QXmlStreamReader &r)
{
    EpgAudio a;
    while (r.readNextStartElement()) {
        const QStringView name = r.name();
        if (name == u"present")
            a.present = elementText(r);
        else if (name == u"stereo")
            a.stereo = elementText(r);
        else
            r.skipCurrentElement();
    }
    return a;
}

EpgPreviouslyShown readPreviouslyShown(QXmlStreamReader &r)
{
    EpgPreviouslyShown p;
    if (const std::optional<QString> start = optionalAttribute(r, "start"_L1))
        p.start = parseDateAttribute(*start);
    p.channel = optionalAttribute(r, "channel"_L1);
    r.skipCurrentElement();
    return p;
}

EpgOptionalText readOptionalText(QXmlStreamReader &r)
{
    EpgOptionalText t;
    t.lang = optionalAttribute(r, "lang"_L1);
    const QString text = trimmedText(r);
    if (!text.isEmpty())
        t.text = text;
    return t;
}

EpgSubtitles readSubtitles(QXmlStreamReader &r)
{
    EpgSubtitles s;
    s.type = optionalAttribute(r, "type"_L1);
    while (r.readNextStartElement()) {
        if (r.name() == u"language")
            s.language = readLangText(r);
        else
            r.skipCurrentElement();
    }
    return s;
}

EpgRating readRating(QXmlStreamReader &r)
{
    EpgRating rating;
    rating.system = optionalAttribute(r, "system"_L1);
    while (r.readNextStartElement()) {
        const QStringView name = r.name();
        if (name == u"value")
            rating.value = trimmedText(r);
        else if (name == u"icon")
            rating.icons.append(readIcon(r));
        else
            r.skipCurrentElement();
    }
    return rating;
}

EpgReview readReview(QXmlStreamReader &r)
{
    EpgReview review;
    review.type = attributeOr(r, "type"_L1);
    review.source = optionalAttribute(r, "source"_L1);
    review.reviewer = optionalAttribute(r, "reviewer"_L1);
    review.lang = optionalAttribute(r, "lang"_L1);
    review.text = trimmedText(r);
    return review;
}

// The actor's name is only its own character data; url and image children are
// read, anything else is passed over.
EpgActor readActor(QXmlStreamReader &r)
{
    EpgActor actor;
    actor.role = optionalAttribute(r, "role"_L1);
    actor.guest = attributeOr(r, "guest"_L1) == u"yes";
    QString buffer;
    while (!r.atEnd()) {
        const QXmlStreamReader::TokenType token = r.readNext();
        if (token == QXmlStreamReader::Characters) {
            buffer += r.text();
        } else if (token == QXmlStreamReader::StartElement) {
            const QStringView name = r.name();
            if (name == u"url")
                actor.urls.append(readUrl(r));
            else if (name == u"image")
                actor.images.append(readImage(r));
            else
                r.skipCurrentElement();
        } else if (token == QXmlStreamReader::EndElement) {
            break;
        }
    }
    actor.name = buffer.trimmed();
    return actor;
}

EpgCredits readCredits(QXmlStreamReader &r)
{
    EpgCredits c;
    while (r.readNextStartElement()) {
        const QStringView name = r.name();
        if (name == u"actor")
            c.actors.append(readActor(r));
        else if (name == u"director")
            c.directors.append(trimmedText(r));
        else if (name == u"writer")
            c.writers.append(trimmedText(r));
        else if (name == u"adapter")
            c.adapters.append(trimmedText(r));
        else if (name == u"producer")
            c.producers.append(trimmedText(r));
        else if (name == u"composer")
            c.composers.append(trimmedText(r));
        else if (name == u"editor")
            c.editors.append(trimmedText(r));
        else if (name == u"presenter")
            c.presenters.append(trimmedText(r));
        else if (name == u"commentator")
            c.commentators.append(trimmedText(r));
        else if (name == u"guest")
            c.guests.append(trimmedText(r));
        else
            r.skipCurrentElement();
    }
    return c;
}

EpgChannel readChannel(QXmlStreamReader &r)
{
    EpgChannel channel;
    channel.id = attributeOr(r, "id"_L1);
    while (r.readNextStartElement()) {
        const QStringView name = r.name();
        if (name == u"display-name")
            channel.displayNames.append(readLangText(r));
        else if (name == u"icon")
            channel.icons.append(readIcon(r));
        else if (name == u"url")
            channel.urls.append(readUrl(r));
        else
            r.skipCurrentElement();
    }
    return channel;
}

EpgProgramme readProgramme(QXmlStreamReader &r)
{
    EpgProgramme p;
    {
        const QXmlStreamAttributes a = r.attributes();
        const std::optional<QDateTime> start = parseXmltvDate(a.value("start"_L1).toString());
        p.start = start ? *start : QDateTime::currentDateTimeUtc();
        p.stop = parseXmltvDate(a.value("stop"_L1).toString());
        p.pdcStart = parseDateAttribute(a.value("pdc-start"_L1).toString());
        p.vpsStart = parseDateAttribute(a.value("vps-start"_L1).toString());
        if (a.hasAttribute("showview"_L1))
            p.showview = a.value("showview"_L1).toString();
        if (a.hasAttribute("videoplus"_L1))
            p.videoplus = a.value("videoplus"_L1).toString();
        p.channel = a.value("channel"_L1).toString();
        if (a.hasAttribute("clumpidx"_L1))
            p.clumpidx = a.value("clumpidx"_L1).toString();
    }

    while (r.readNextStartElement()) {
        const QStringView name = r.name();
        if (name == u"title") {
            p.titles.append(readLangText(r));
        } else if (name == u"desc") {
            p.descriptions.append(readLangText(r));
        } else if (name == u"category") {
            p.categories.append(readLangText(r));
        } else if (name == u"sub-title") {
            p.subTitles.append(readLangText(r));
        } else if (name == u"episode-num") {
            p.episodeNums.append(readEpisodeNum(r));
        } else if (name == u"icon") {
            p.icons.append(readIcon(r));
        } else if (name == u"credits") {
            p.credits = readCredits(r);
        } else if (name == u"date") {
            p.date = trimmedText(r);
        } else if (name == u"keyword") {
            p.keywords.append(readLangText(r));
        } else if (name == u"country") {
            p.countries.append(readLangText(r));
        } else if (name == u"language") {
            p.language = readLangText(r);
        } else if (name == u"orig-language") {
            p.origLanguage = readLangText(r);
        } else if (name == u"length") {
            EpgLength length;
            length.units = attributeOr(r, "units"_L1);
            bool ok = false;
            const int value = trimmedText(r).toInt(&ok, 10);
            length.value = ok ? value : 0;
            p.length = length;
        } else if (name == u"url") {
            p.urls.append(readUrl(r));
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
            r.skipCurrentElement();
        } else if (name == u"subtitles") {
            p.subtitles.append(readSubtitles(r));
        } else if (name == u"rating") {
            p.ratings.append(readRating(r));
        } else if (name == u"star-rating") {
            p.starRatings.append(readRating(r));
        } else if (name == u"review") {
            p.reviews.append(readReview(r));
        } else if (name == u"image") {
            p.images.append(readImage(r));
        } else {
            r.skipCurrentElement();
        }
    }
    return p;
}

} // namespace

EPG EpgParser::parse(const QByteArray &body) const
{
    EPG epg;
    QXmlStreamReader r(xmltv_body::withRepairedUtf8(body));
    if (!r.readNextStartElement())
        return epg;

    // The root is read whatever its name.
    if (const std::optional<QString> date = optionalAttribute(r, "date"_L1))
        epg.date = parseDateAttribute(*date);
    epg.sourceInfoUrl = optionalAttribute(r, "source-info-url"_L1);
    epg.sourceInfoName = optionalAttribute(r, "source-info-name"_L1);
    epg.sourceDataUrl = optionalAttribute(r, "source-data-url"_L1);
    epg.generatorInfoName = optionalAttribute(r, "generator-info-name"_L1);
    epg.generatorInfoUrl = optionalAttribute(r, "generator-info-url"_L1);

    while (r.readNextStartElement()) {
        const QStringView name = r.name();
        if (name == u"programme")
            epg.programmes.append(readProgramme(r));
        else if (name == u"channel")
            epg.channels.append(readChannel(r));
        else
            r.skipCurrentElement();
    }
    return epg;
}

} // namespace xtreamcodes
