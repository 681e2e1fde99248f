/*
 * Plain value records that EpgParser fills while it walks an XMLTV document, nested as the
 * elements are: EPG holds channels and programmes, and those hold the smaller records. An unset
 * optional generally means that the attribute or element was absent, while a plain QString is left
 * empty in that case. Lists keep document order. Where a single-valued child element is repeated,
 * the last one read replaces the earlier ones.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace xtreamcodes {

// Records of the full reading of an XMLTV guide: everything the format can say
// about the guide, its channels and its programmes.

struct EpgText
{
    QString text; // trimmed
    std::optional<QString> lang;
};

struct EpgIcon
{
    QString src;
    // Set only when the attribute is a whole decimal number; "12px" leaves it unset.
    std::optional<int> width;
    std::optional<int> height;
};

struct EpgUrl
{
    QString value;
    std::optional<QString> system;
};

struct EpgImage
{
    QString type;
    std::optional<QString> size;
    std::optional<QString> orient;
    std::optional<QString> system;
    QString url;
};

struct EpgActor
{
    QString name; // the actor's own text, without that of child elements
    std::optional<QString> role;
    // True only when the attribute is exactly "yes".
    bool guest = false;
    QList<EpgImage> images;
    QList<EpgUrl> urls;
};

struct EpgCredits
{
    QList<QString> directors;
    QList<EpgActor> actors;
    QList<QString> writers;
    QList<QString> adapters;
    QList<QString> producers;
    QList<QString> composers;
    QList<QString> editors;
    QList<QString> presenters;
    QList<QString> commentators;
    QList<QString> guests;
};

struct EpgLength
{
    // Also 0 when the element's text is not a whole number, so 0 does not prove a stated length of
    // zero.
    int value = 0;
    QString units;
};

struct EpgEpisodeNum
{
    QString value;
    // Stands when the element has no system attribute.
    QString system = QStringLiteral("onscreen");
};

struct EpgVideo
{
    // The four texts here are stored untrimmed, so surrounding blanks must be expected when
    // comparing them.
    std::optional<QString> present;
    std::optional<QString> colour;
    std::optional<QString> aspect;
    std::optional<QString> quality;
};

struct EpgAudio
{
    std::optional<QString> present;
    std::optional<QString> stereo;
};

struct EpgPreviouslyShown
{
    std::optional<QDateTime> start;
    std::optional<QString> channel;
};

// "premiere" and "last-chance".
struct EpgOptionalText
{
    std::optional<QString> text; // set only when not empty
    std::optional<QString> lang;
};

struct EpgSubtitles
{
    std::optional<QString> type;
    std::optional<EpgText> language;
};

// "rating" and "star-rating".
struct EpgRating
{
    std::optional<QString> system;
    QString value;
    QList<EpgIcon> icons;
};

struct EpgReview
{
    QString type;
    std::optional<QString> source;
    std::optional<QString> reviewer;
    std::optional<QString> lang;
    QString text;
};

struct EpgChannel
{
    // Programmes refer to a channel by this text; no pointer or index links the two.
    QString id;
    QList<EpgText> displayNames;
    QList<EpgIcon> icons;
    QList<EpgUrl> urls;
};

struct EpgProgramme
{
    QDateTime start; // always set by the parser; the parse time when unreadable
    // Unset when no date could be read; unlike the start, it gets no substitute.
    std::optional<QDateTime> stop;
    std::optional<QDateTime> pdcStart;
    std::optional<QDateTime> vpsStart;
    std::optional<QString> showview;
    std::optional<QString> videoplus;
    QString channel;
    // Replaced whenever the attribute is present, even if that is empty.
    QString clumpidx = QStringLiteral("0/1");
    QList<EpgText> titles;
    QList<EpgText> subTitles;
    QList<EpgText> descriptions;
    std::optional<EpgCredits> credits;
    std::optional<QString> date;
    QList<EpgText> categories;
    QList<EpgText> keywords;
    std::optional<EpgText> language;
    std::optional<EpgText> origLanguage;
    std::optional<EpgLength> length;
    QList<EpgIcon> icons;
    QList<EpgUrl> urls;
    QList<EpgText> countries;
    QList<EpgEpisodeNum> episodeNums;
    std::optional<EpgVideo> video;
    std::optional<EpgAudio> audio;
    std::optional<EpgPreviouslyShown> previouslyShown;
    // Set by the element's presence: an empty premiere element gives a record whose text is unset.
    // The same holds for lastChance.
    std::optional<EpgOptionalText> premiere;
    std::optional<EpgOptionalText> lastChance;
    // Set by the mere presence of a "new" element; its content is skipped.
    bool isNew = false;
    QList<EpgSubtitles> subtitles;
    QList<EpgRating> ratings;
    QList<EpgRating> starRatings;
    QList<EpgReview> reviews;
    QList<EpgImage> images;
};

// The whole guide document.
struct EPG
{
    std::optional<QDateTime> date;
    std::optional<QString> sourceInfoUrl;
    std::optional<QString> sourceInfoName;
    std::optional<QString> sourceDataUrl;
    std::optional<QString> generatorInfoName;
    std::optional<QString> generatorInfoUrl;
    QList<EpgChannel> channels;
    // One list for all channels, in document order, not grouped or sorted by start.
    QList<EpgProgramme> programmes;
};

} // namespace xtreamcodes
