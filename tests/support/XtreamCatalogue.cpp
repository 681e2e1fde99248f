/*
 * Generates a complete, made-up television catalogue from the counts and switches in m_spec: JSON
 * category, stream, detail and guide answers, an M3U playlist and an XMLTV guide. No item is
 * stored; each name, rating or plot is computed on request from mix(), a hash of the seed, the
 * kind of item and its index, so a list entry and its detail answer agree without sharing state.
 * Ids are worked out from the counts, and the detail and guide methods turn them back into
 * indexes. The unfiltered live, movie and series lists are kept after their first request, behind
 * one mutex; the other answers are rebuilt on each call.
 */
#include "XtreamCatalogue.h"

#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace testsupport {

namespace {

// Words are picked by hash modulo the table size, so adding, removing or reordering entries
// changes generated names for the same seed. Entries here and in the region and plot tables are
// read as Latin-1 and should stay ASCII; the two title tables below go through fromUtf8 instead.
const char *const kWords[] = {"Arena",  "Prime",   "Cinema",  "News",   "Sports", "Kids",
                              "Music",  "Nature",  "History", "Comedy", "Drama",  "Action",
                              "Travel", "Science", "Retro",   "Family"};
const char *const kRegions[] = {"UK", "US", "DE", "FR", "ES", "IT", "NL", "PL"};
// A few names carry characters outside ASCII and characters JSON must escape.
const char *const kSpecial[] = {"Télé Première", "Canal \"Quote\"", "Back\\slash", "Ελληνικά", "日本 TV"};
// Movie and series names in other scripts, for catalogues shown to people
// (scripts the DejaVu faces of a stock Debian machine draw).
const char *const kWorldTitles[] = {"Ночной поезд",    "Σκιές του Βορρά", "La Niña del Mar", "Київська весна",
                                    "Über den Wolken", "رحلة الصحراء",    "Çiçekli Bahçe",   "Kraków nocą",
                                    "המסע הארוך",      "Đêm Sài Gòn",     "Ծովի երգը",       "მთის ქარი"};
const char *const kPlotVerbs[] = {"finds",  "loses",   "chases", "remembers",
                                  "builds", "escapes", "guards", "follows"};
const char *const kPlotThings[] = {"an old map",    "a lighthouse",    "a lost letter",    "the last train",
                                   "a stolen song", "a secret garden", "the night market", "a broken radio"};

// The kind is part of the hash input, so channel 5 and movie 5 get unrelated values. Renumbering a
// kind changes all the texts and ratings derived from it.
constexpr quint64 kKindLive = 1;
constexpr quint64 kKindMovie = 2;
constexpr quint64 kKindSeries = 3;
constexpr quint64 kKindGuide = 4;

// SplitMix64 mixing step. Each operation can be reversed modulo 2^64, so different inputs give
// different outputs, and neighbouring indexes end up with unrelated bits. The unsigned wrap-around
// is part of the method.
quint64 splitmix(quint64 x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// Appends the text with its surrounding quotes. Bytes of multi-byte UTF-8 characters all lie above
// the ASCII range, so none can be mistaken for a quote, backslash or newline, and they pass
// through unchanged.
void appendJsonString(QByteArray &out, const QByteArray &utf8)
{
    out += '"';
    for (char c : utf8) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            out += c;
        }
    }
    out += '"';
}

// ',"duration_secs":N,"duration":"HH:MM:SS"' of a movie's or episode's information.
QByteArray durationFields(int seconds)
{
    // 5405 seconds give 5405 / 3600 = 1, 5405 / 60 % 60 = 30 and 5405 % 60 = 5, hence "01:30:05".
    // The width of 2 is a minimum, so 100 hours or more simply print more digits.
    const QByteArray text = QStringLiteral("%1:%2:%3")
                                .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                                .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                                .arg(seconds % 60, 2, 10, QLatin1Char('0'))
                                .toLatin1();
    // The leading comma lets the result follow an earlier field directly. A caller that puts it
    // first in an object has to cut that comma off, as seriesInfoJson does.
    return ",\"duration_secs\":" + QByteArray::number(seconds) + ",\"duration\":\"" + text + '"';
}

void appendJsonString(QByteArray &out, const QString &text)
{
    appendJsonString(out, text.toUtf8());
}

// Escapes the angle brackets, the ampersand and the double quote, which covers both element text
// and the double-quoted attributes that xmltv() writes.
QByteArray xmlEscaped(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

// The offset is appended as fixed text without any conversion, so the time passed in must already
// be in UTC.
QString xmltvTime(const QDateTime &utc)
{
    return utc.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(" +0000");
}

// Ids run from idBase + 1, with bases 0, 1000 and 2000 for live, movies and series: the third
// movie category is 1003. They have to match what the category lookups return and what m3u()
// subtracts, and a kind with more than 1000 categories would run into the next range.
QByteArray categoriesJson(const XtreamCatalogue &catalogue, const QString &kind, int count, int idBase)
{
    QByteArray out = "[";
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            out += ',';
        out += "{\"category_id\":\"" + QByteArray::number(idBase + i + 1) + "\",\"category_name\":";
        appendJsonString(out, catalogue.categoryName(kind, i));
        out += ",\"parent_id\":0}";
    }
    out += ']';
    return out;
}

} // namespace

XtreamCatalogue::XtreamCatalogue(const XtreamCatalogueSpec &spec)
    : m_spec(spec)
{}

XtreamCatalogue::~XtreamCatalogue() = default;

// Gives the same value for the same seed, kind and index on every call, which keeps the separate
// answers consistent. The kind sits above bit 40, so it cannot collide with any index below 2^40.
// Callers take different shifts of one result for independent-looking choices; reusing a shift
// ties two properties together.
quint64 XtreamCatalogue::mix(quint64 kind, quint64 index) const
{
    return splitmix(m_spec.seed * 0x100000001B3ULL ^ splitmix(kind << 40 ^ index));
}

// Episode ids start after the live and movie ids, so the three share one number range without
// overlap. With 100 channels, 50 movies and 2 seasons of 10 episodes, series index 1, season 2,
// episode 3 is 150 + 20 + 10 + 3 = 183. Season and episode count from 1, the series index from 0.
int XtreamCatalogue::episodeId(int seriesIndex, int season, int episode) const
{
    const int perSeries = m_spec.seasonsPerSeries * m_spec.episodesPerSeason;
    return m_spec.liveStreams + m_spec.movies + seriesIndex * perSeries +
           (season - 1) * m_spec.episodesPerSeason + episode;
}

// Deals the channels out to the categories in turn, so category sizes differ by at most one. With
// no categories the id is 0, which also keeps the modulo from dividing by zero.
int XtreamCatalogue::liveCategoryOf(int channelIndex) const
{
    return m_spec.liveCategories > 0 ? liveCategoryId(channelIndex % m_spec.liveCategories) : 0;
}

int XtreamCatalogue::vodCategoryOf(int movieIndex) const
{
    return m_spec.vodCategories > 0 ? vodCategoryId(movieIndex % m_spec.vodCategories) : 0;
}

int XtreamCatalogue::seriesCategoryOf(int seriesIndex) const
{
    return m_spec.seriesCategories > 0 ? seriesCategoryId(seriesIndex % m_spec.seriesCategories) : 0;
}

QString XtreamCatalogue::liveName(int index) const
{
    const quint64 r = mix(kKindLive, quint64(index));
    // About one channel in 97 gets a name that is hard to encode. It still ends in the channel
    // number, so names stay distinct.
    if (r % 97 == 0)
        return QString::fromUtf8(kSpecial[(r >> 8) % std::size(kSpecial)]) + QLatin1Char(' ') +
               QString::number(index + 1);
    const std::size_t first = (r >> 16) % std::size(kWords);
    // With rich texts a repeated word moves one place on and wraps at the end of the table:
    // "Family Family" becomes "Family Arena".
    std::size_t second = (r >> 24) % std::size(kWords);
    // Shown to people, "Drama Drama" reads like a fault.
    if (m_spec.richTexts && second == first)
        second = (second + 1) % std::size(kWords);
    return QStringLiteral("%1: %2 %3 %4")
        .arg(QLatin1String(kRegions[(r >> 8) % std::size(kRegions)]), QLatin1String(kWords[first]),
             QLatin1String(kWords[second]), QString::number(index + 1));
}

QString XtreamCatalogue::movieName(int index) const
{
    // The year is 1970 + r % 55, so 1970 to 2024, and vodInfoJson derives the release date from
    // the same expression. Unlike channel and series names, a movie name carries no number, so two
    // movies may share one.
    const quint64 r = mix(kKindMovie, quint64(index));
    if (m_spec.richTexts && (r >> 36) % 7 == 0)
        return QStringLiteral("%1 (%2)").arg(
            QString::fromUtf8(kWorldTitles[(r >> 40) % std::size(kWorldTitles)]),
            QString::number(1970 + int(r % 55)));
    return QStringLiteral("The %1 %2 (%3)")
        .arg(QLatin1String(kWords[(r >> 8) % std::size(kWords)]),
             QLatin1String(kWords[(r >> 16) % std::size(kWords)]), QString::number(1970 + int(r % 55)));
}

QString XtreamCatalogue::seriesName(int index) const
{
    const quint64 r = mix(kKindSeries, quint64(index));
    // About one series in six takes a title in another script. Bits 36 and up are not used by the
    // plain name below, so the names of the remaining series are the same with and without rich
    // texts.
    if (m_spec.richTexts && (r >> 36) % 6 == 0)
        return QStringLiteral("%1 %2").arg(
            QString::fromUtf8(kWorldTitles[(r >> 40) % std::size(kWorldTitles)]), QString::number(index + 1));
    return QStringLiteral("%1 of %2 %3")
        .arg(QLatin1String(kWords[(r >> 8) % std::size(kWords)]),
             QLatin1String(kWords[(r >> 16) % std::size(kWords)]), QString::number(index + 1));
}

QString XtreamCatalogue::categoryName(const QString &kind, int index) const
{
    if (m_spec.richTexts) {
        // "UK | Sports" for channels, "Drama" (then "Drama II", ...) for titles.
        const QString word = QLatin1String(kWords[index % std::size(kWords)]);
        if (kind == QLatin1String("live")) {
            // Adding index / 8 shifts the words by one each time the eight regions have been used
            // up. Index 0 is "UK | Arena" and index 8 is "UK | Comedy", word 1 + 8 = 9. Without
            // the shift the pairs would repeat after 16 categories; with it they last for 128.
            return QStringLiteral("%1 | %2").arg(
                QLatin1String(kRegions[index % std::size(kRegions)]),
                QLatin1String(kWords[(index / std::size(kRegions) + index) % std::size(kWords)]));
        }
        // Index 26 is word 10 in round 1, "Drama II". Rounds past the last suffix are held at "
        // VI", so names start to repeat from index 96.
        const int round = index / int(std::size(kWords));
        static const char *const kRounds[] = {"", " II", " III", " IV", " V", " VI"};
        return word + QLatin1String(kRounds[std::min<std::size_t>(round, std::size(kRounds) - 1)]);
    }
    return QStringLiteral("%1 %2 %3")
        .arg(kind.toUpper(), QLatin1String(kWords[index % std::size(kWords)]), QString::number(index + 1));
}

QString XtreamCatalogue::epgChannelId(int index) const
{
    return QStringLiteral("ch%1.lumivex.test").arg(index + 1);
}

// Channel and programme are packed into one number, channel 2 and programme 5 giving 2005. This
// stays unique only while a channel has at most 1000 programmes; listing() and xmltv() pack their
// plot index the same way.
QString XtreamCatalogue::programmeTitle(int channelIndex, int programme) const
{
    const quint64 r = mix(kKindGuide, quint64(channelIndex) * 1000 + quint64(programme));
    return QStringLiteral("%1 %2 #%3")
        .arg(QLatin1String(kWords[r % std::size(kWords)]),
             QLatin1String(kWords[(r >> 8) % std::size(kWords)]), QString::number(programme + 1));
}

// Without rich texts the answer is a fixed sentence for each kind, and any unknown kind gets the
// movie one. With them the text depends on the seed, kind and index.
QString XtreamCatalogue::plot(const QString &kind, int index) const
{
    if (!m_spec.richTexts) {
        if (kind == QLatin1String("series"))
            return QStringLiteral("A generated series.");
        if (kind == QLatin1String("episode"))
            return QStringLiteral("An episode.");
        if (kind == QLatin1String("programme"))
            return QStringLiteral("Programme description.");
        return QStringLiteral("A generated movie.");
    }
    // The kind enters the hash through the length of its name: 5 for movie, 6 for series, 7 for
    // episode and 9 for programme. A new kind whose name has one of these lengths would get the
    // same plots at the same index.
    const quint64 r = mix(kKindGuide + 16 + quint64(kind.size()), quint64(index));
    const QString hero = QLatin1String(kWords[r % std::size(kWords)]);
    QString text = QStringLiteral("A %1 %2 %3 %4, and nothing stays the way it was.")
                       .arg(QString::fromLatin1(kWords[(r >> 4) % std::size(kWords)]).toLower(),
                            hero.toLower(), QLatin1String(kPlotVerbs[(r >> 8) % std::size(kPlotVerbs)]),
                            QLatin1String(kPlotThings[(r >> 12) % std::size(kPlotThings)]));
    // Longer plots on some items, so views that cut or wrap text have both kinds.
    if ((r >> 20) % 3 != 0) {
        text += QStringLiteral(" Between %1 and %2, old friends meet again and %3 %4.")
                    .arg(QLatin1String(kRegions[(r >> 24) % std::size(kRegions)]),
                         QLatin1String(kRegions[(r >> 28) % std::size(kRegions)]),
                         QLatin1String(kPlotVerbs[(r >> 32) % std::size(kPlotVerbs)]),
                         QLatin1String(kPlotThings[(r >> 36) % std::size(kPlotThings)]));
    }
    return text;
}

// Reads higher bits of the hash that liveName and liveItem use, so about one channel in five has
// an archive and the choice stays fixed for a given seed.
bool XtreamCatalogue::hasArchive(int channelIndex) const
{
    return (mix(kKindLive, quint64(channelIndex)) >> 32) % 5 == 0;
}

// Counts by asking liveCategoryOf for every channel, the same test that filters liveStreamsJson,
// so the count equals the length of that filtered list.
int XtreamCatalogue::liveCountIn(int categoryId) const
{
    int count = 0;
    for (int i = 0; i < m_spec.liveStreams; ++i)
        count += liveCategoryOf(i) == categoryId ? 1 : 0;
    return count;
}

QByteArray XtreamCatalogue::liveItem(int index) const
{
    const quint64 r = mix(kKindLive, quint64(index));
    const int id = liveStreamId(index);
    const bool archive = hasArchive(index);
    QByteArray out;
    out.reserve(400);
    out += "{\"num\":" + QByteArray::number(index + 1) + ",\"name\":";
    appendJsonString(out, liveName(index));
    out += ",\"stream_type\":\"live\",\"stream_id\":";
    // Providers mix numbers and numeric texts; a few ids come as texts.
    out += (r % 7 == 0) ? '"' + QByteArray::number(id) + '"' : QByteArray::number(id);
    out += ",\"stream_icon\":\"" + m_spec.imageBase.toUtf8() + "/logo/" + QByteArray::number(id) + ".png\"";
    out += ",\"epg_channel_id\":\"" + epgChannelId(index).toUtf8() + '"';
    out += ",\"added\":\"" + QByteArray::number(1600000000 + qint64(r % 100000000)) + '"';
    out += ",\"category_id\":\"" + QByteArray::number(liveCategoryOf(index)) + '"';
    // The category is given twice, as a text above and as a number inside an array here. Both come
    // from liveCategoryOf and must stay equal.
    out += ",\"category_ids\":[" + QByteArray::number(liveCategoryOf(index)) + ']';
    out += ",\"custom_sid\":\"\",\"tv_archive\":" + QByteArray(archive ? "1" : "0");
    // The type changes along with the value: a text "3" for channels with an archive, a plain
    // number 0 for the others.
    out += ",\"direct_source\":\"\",\"tv_archive_duration\":" + QByteArray(archive ? "\"3\"" : "0") + '}';
    return out;
}

QByteArray XtreamCatalogue::vodItem(int index) const
{
    const quint64 r = mix(kKindMovie, quint64(index));
    const int id = movieStreamId(index);
    QByteArray out;
    out.reserve(400);
    out += "{\"num\":" + QByteArray::number(index + 1) + ",\"name\":";
    appendJsonString(out, movieName(index));
    out += ",\"stream_type\":\"movie\",\"stream_id\":" + QByteArray::number(id);
    out += ",\"stream_icon\":\"" + m_spec.imageBase.toUtf8() + "/poster/" + QByteArray::number(id) + ".jpg\"";
    // One draw feeds both scales: r % 100 = 73 gives "7.3" here and 3.65 on the five-point scale.
    // A whole value prints without decimals, so 70 gives "7". vodInfoJson repeats the first
    // expression.
    out += ",\"rating\":\"" + QByteArray::number(double(r % 100) / 10.0) + '"';
    out += ",\"rating_5based\":" + QByteArray::number(double(r % 100) / 20.0);
    out += ",\"added\":\"" + QByteArray::number(1600000000 + qint64(r % 100000000)) + '"';
    out += ",\"category_id\":\"" + QByteArray::number(vodCategoryOf(index)) + '"';
    // About one movie in three is mp4. vodInfoJson uses the same bits for its own field, so the
    // two expressions must change together.
    out += ",\"container_extension\":\"" + QByteArray((r >> 20) % 3 == 0 ? "mp4" : "mkv") + '"';
    out += ",\"custom_sid\":null,\"direct_source\":\"\"}";
    return out;
}

QByteArray XtreamCatalogue::seriesItem(int index) const
{
    const quint64 r = mix(kKindSeries, quint64(index));
    QByteArray out;
    out.reserve(500);
    out += "{\"num\":" + QByteArray::number(index + 1) + ",\"name\":";
    appendJsonString(out, seriesName(index));
    out += ",\"series_id\":" + QByteArray::number(seriesId(index));
    out += ",\"cover\":\"" + m_spec.imageBase.toUtf8() + "/cover/" + QByteArray::number(seriesId(index)) +
           ".jpg\"";
    out += ",\"plot\":";
    appendJsonString(out, plot(QStringLiteral("series"), index));
    out += ",\"cast\":\"A. Actor, B. Actor\",\"director\":\"C. Director\"";
    out += ",\"genre\":\"Drama\",\"releaseDate\":\"" + QByteArray::number(1990 + int(r % 30)) + "-05-01\"";
    out += ",\"last_modified\":\"" + QByteArray::number(1600000000 + qint64(r % 100000000)) + '"';
    if (m_spec.richTexts) {
        // Ranges from 40 to 94. A draw of 33 gives 73, written as "7.3" and as 3.65 on the
        // five-point scale.
        const int rating = 40 + int((r >> 12) % 55);
        out += ",\"rating\":\"" + QByteArray::number(double(rating) / 10.0) +
               "\",\"rating_5based\":" + QByteArray::number(double(rating) / 20.0);
        out += ",\"backdrop_path\":[\"" + m_spec.imageBase.toUtf8() + "/backdrop/s" +
               QByteArray::number(seriesId(index)) + ".jpg\"],\"youtube_trailer\":\"\"";
    } else {
        out += ",\"rating\":\"7\",\"rating_5based\":3.5,\"backdrop_path\":[],\"youtube_trailer\":\"\"";
    }
    // Minutes, rounded up, of the length every episode gives.
    const int runMinutes = m_spec.mediaSeconds > 0 ? (m_spec.mediaSeconds + 59) / 60 : 45;
    out += ",\"episode_run_time\":\"" + QByteArray::number(runMinutes) + "\",\"category_id\":\"" +
           QByteArray::number(seriesCategoryOf(index)) + "\"}";
    return out;
}

QByteArray XtreamCatalogue::liveCategoriesJson() const
{
    return categoriesJson(*this, QStringLiteral("live"), m_spec.liveCategories, 0);
}

QByteArray XtreamCatalogue::vodCategoriesJson() const
{
    return categoriesJson(*this, QStringLiteral("vod"), m_spec.vodCategories, 1000);
}

QByteArray XtreamCatalogue::seriesCategoriesJson() const
{
    return categoriesJson(*this, QStringLiteral("series"), m_spec.seriesCategories, 2000);
}

namespace {

// Walks all items in index order and keeps those whose category matches, or every one when no
// category is given. An unknown category or a count of 0 yields "[]", never an empty byte array,
// and the list caches rely on that.
template <typename ItemFn, typename CategoryFn>
QByteArray buildList(int count, std::optional<int> categoryId, ItemFn item, CategoryFn categoryOf)
{
    QByteArray out;
    // Sized for the unfiltered list to avoid repeated growth. It is only an estimate, and longer
    // items still fit because the array grows as needed.
    out.reserve(qsizetype(count) * 330 + 2);
    out += '[';
    // The comma cannot depend on i > 0, as the filter may skip the first items and leave a comma
    // right after the bracket.
    bool first = true;
    for (int i = 0; i < count; ++i) {
        if (categoryId && categoryOf(i) != *categoryId)
            continue;
        if (!first)
            out += ',';
        first = false;
        out += item(i);
    }
    out += ']';
    return out;
}

} // namespace

// A request for one category is built afresh and never touches the lock or the cache. The full
// list is built once and then reused, so a later change to m_spec would not show in it. The movie
// and series lists below work the same way.
QByteArray XtreamCatalogue::liveStreamsJson(std::optional<int> categoryId) const
{
    auto item = [this](int i) { return liveItem(i); };
    auto category = [this](int i) { return liveCategoryOf(i); };
    if (categoryId)
        return buildList(m_spec.liveStreams, categoryId, item, category);
    // Held while the list is built, so callers arriving at the same time wait for the first one
    // instead of building it again. The three list caches share this mutex, so building one also
    // holds up requests for the other full lists.
    std::lock_guard lock(m_mutex);
    // A null array means not built yet. A catalogue without channels caches "[]", which is not
    // null, so it too is built only once.
    if (m_allLive.isNull())
        m_allLive = buildList(m_spec.liveStreams, std::nullopt, item, category);
    return m_allLive;
}

QByteArray XtreamCatalogue::vodStreamsJson(std::optional<int> categoryId) const
{
    auto item = [this](int i) { return vodItem(i); };
    auto category = [this](int i) { return vodCategoryOf(i); };
    if (categoryId)
        return buildList(m_spec.movies, categoryId, item, category);
    std::lock_guard lock(m_mutex);
    if (m_allVod.isNull())
        m_allVod = buildList(m_spec.movies, std::nullopt, item, category);
    return m_allVod;
}

QByteArray XtreamCatalogue::seriesJson(std::optional<int> categoryId) const
{
    auto item = [this](int i) { return seriesItem(i); };
    auto category = [this](int i) { return seriesCategoryOf(i); };
    if (categoryId)
        return buildList(m_spec.series, categoryId, item, category);
    std::lock_guard lock(m_mutex);
    if (m_allSeries.isNull())
        m_allSeries = buildList(m_spec.series, std::nullopt, item, category);
    return m_allSeries;
}

QByteArray XtreamCatalogue::vodInfoJson(int vodId) const
{
    // Movie ids follow the live ids: with 100 channels, id 103 is movie index 2. An id outside the
    // movie range gets empty arrays where a known movie has objects.
    const int index = vodId - m_spec.liveStreams - 1;
    if (index < 0 || index >= m_spec.movies)
        return "{\"info\":[],\"movie_data\":[]}";
    const quint64 r = mix(kKindMovie, quint64(index));
    QByteArray out = "{\"info\":{\"name\":";
    appendJsonString(out, movieName(index));
    out += ",\"tmdb_id\":\"" + QByteArray::number(10000 + index) + '"';
    out += ",\"releasedate\":\"" + QByteArray::number(1970 + int(r % 55)) + "-05-01\"";
    out += ",\"plot\":";
    appendJsonString(out, plot(QStringLiteral("movie"), index));
    out += ",\"cast\":\"A. Actor\",\"director\":\"C. Director\",\"genre\":\"Drama\"";
    // A set mediaSeconds replaces the generated length, so every movie reports the same one.
    out += m_spec.mediaSeconds > 0 ? durationFields(m_spec.mediaSeconds)
                                   : ",\"duration_secs\":" + QByteArray::number(5400 + int(r % 1800)) +
                                         ",\"duration\":\"01:30:00\"";
    out += ",\"rating\":\"" + QByteArray::number(double(r % 100) / 10.0) + '"';
    const QByteArray images = m_spec.imageBase.toUtf8();
    out += ",\"movie_image\":\"" + images + "/poster/" + QByteArray::number(vodId) + ".jpg\"";
    out += ",\"backdrop_path\":[\"" + images + "/backdrop/" + QByteArray::number(vodId) + ".jpg\"]";
    // Trailers are keyed by the movie's index, not by its stream id. A movie without an entry has
    // no such field at all.
    if (m_spec.movieTrailers.contains(index)) {
        out += ",\"youtube_trailer\":";
        appendJsonString(out, m_spec.movieTrailers.value(index));
    }
    out += '}';
    out += ",\"movie_data\":{\"stream_id\":" + QByteArray::number(vodId) + ",\"name\":";
    appendJsonString(out, movieName(index));
    out += ",\"added\":\"1600000000\",\"category_id\":\"" + QByteArray::number(vodCategoryOf(index)) + '"';
    out += ",\"container_extension\":\"" + QByteArray((r >> 20) % 3 == 0 ? "mp4" : "mkv") + '"';
    out += ",\"custom_sid\":\"\",\"direct_source\":\"\"}}";
    return out;
}

QByteArray XtreamCatalogue::seriesInfoJson(int id) const
{
    // Series ids are the index plus 1 and do not share the number range of channels, movies and
    // episodes.
    const int index = id - 1;
    if (index < 0 || index >= m_spec.series)
        return "{\"seasons\":[],\"info\":[],\"episodes\":[]}";
    QByteArray out = "{\"seasons\":[";
    for (int s = 1; s <= m_spec.seasonsPerSeries; ++s) {
        if (s > 1)
            out += ',';
        // s % 9 + 1 keeps the day to one digit after the literal 0: season 1 gives 02 and season 9
        // gives 01. The season id is id * 100 + s, so season 2 of series 3 is 302, unique while a
        // series has fewer than 100 seasons.
        out += "{\"air_date\":\"2020-01-0" + QByteArray::number(s % 9 + 1) +
               "\",\"episode_count\":" + QByteArray::number(m_spec.episodesPerSeason) +
               ",\"id\":" + QByteArray::number(id * 100 + s) + ",\"name\":\"Season " + QByteArray::number(s) +
               "\",\"overview\":\"\",\"season_number\":" + QByteArray::number(s) + ",\"cover\":\"\"}";
    }
    out += "],\"info\":";
    // The list entry is reused whole as the info object, so the name, rating and cover match those
    // in the series list.
    QByteArray item = seriesItem(index);
    out += item;
    out += ",\"episodes\":{";
    for (int s = 1; s <= m_spec.seasonsPerSeries; ++s) {
        if (s > 1)
            out += ',';
        // Episodes form an object keyed by the season number as text, not an array, while the
        // answer for an unknown id above has an empty array here.
        out += '"' + QByteArray::number(s) + "\":[";
        for (int e = 1; e <= m_spec.episodesPerSeason; ++e) {
            if (e > 1)
                out += ',';
            // The duration fields come first in the info object, so mid(1) drops their leading
            // comma; with it the JSON would be invalid.
            out += "{\"id\":\"" + QByteArray::number(episodeId(index, s, e)) +
                   "\",\"episode_num\":" + QByteArray::number(e) + ",\"title\":\"Episode S" +
                   QByteArray::number(s) + 'E' + QByteArray::number(e) +
                   "\",\"container_extension\":\"mp4\",\"season\":" + QByteArray::number(s) + ",\"info\":{" +
                   durationFields(m_spec.mediaSeconds > 0 ? m_spec.mediaSeconds : 2700).mid(1) + ",\"plot\":";
            // Uses the episode id as the index, so each episode in the catalogue draws its own
            // plot.
            appendJsonString(out, plot(QStringLiteral("episode"), episodeId(index, s, e)));
            out += ",\"season\":" + QByteArray::number(s) +
                   "},\"added\":\"1600000000\",\"custom_sid\":\"\",\"direct_source\":\"\"}";
        }
        out += ']';
    }
    out += "}}";
    return out;
}

QByteArray XtreamCatalogue::listing(int channelIndex, int programme, bool table) const
{
    // Programmes follow each other without gaps from guideStart: with 30 minutes each, programme 3
    // starts 3 * 1800 = 5400 seconds in. The 64-bit type keeps the product from overflowing an
    // int.
    const qint64 length = qint64(m_spec.programmeMinutes) * 60;
    const QDateTime start = m_spec.guideStart.addSecs(qint64(programme) * length);
    const QDateTime stop = start.addSecs(length);
    const QString title = programmeTitle(channelIndex, programme);
    QByteArray out = "{\"id\":\"" + QByteArray::number(channelIndex * 1000 + programme + 1) + '"';
    out += ",\"epg_id\":\"" + QByteArray::number(channelIndex + 1) + '"';
    // Title and description are sent as Base64. Its alphabet has neither quotes nor backslashes,
    // so they need no JSON escaping.
    out += ",\"title\":\"" + title.toUtf8().toBase64() + '"';
    out += ",\"lang\":\"en\"";
    out += ",\"start\":\"" + start.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8() + '"';
    out += ",\"end\":\"" + stop.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8() + '"';
    out += ",\"description\":\"" +
           plot(QStringLiteral("programme"), channelIndex * 1000 + programme).toUtf8().toBase64() + '"';
    out += ",\"channel_id\":\"" + epgChannelId(channelIndex).toUtf8() + '"';
    out += ",\"start_timestamp\":\"" + QByteArray::number(start.toSecsSinceEpoch()) + '"';
    out += ",\"stop_timestamp\":\"" + QByteArray::number(stop.toSecsSinceEpoch()) + '"';
    if (table)
        out += ",\"now_playing\":0,\"has_archive\":0";
    out += '}';
    return out;
}

QByteArray XtreamCatalogue::shortEpgJson(int streamId, std::optional<int> limit) const
{
    const int index = streamId - 1;
    QByteArray out = "{\"epg_listings\":[";
    if (index >= 0 && index < m_spec.liveStreams) {
        int first = 0;
        if (m_spec.shortEpgFromNow) {
            // The division finds the programme now running: 100 minutes into a guide of 30-minute
            // programmes is 6000 / 1800 = 3. The clamp gives 0 before the guide starts and
            // programmesPerChannel after it ends, which leaves nothing to list. programmeMinutes
            // must not be 0.
            const qint64 since = m_spec.guideStart.secsTo(QDateTime::currentDateTimeUtc());
            first = int(std::clamp<qint64>(since / (qint64(m_spec.programmeMinutes) * 60), 0,
                                           m_spec.programmesPerChannel));
        }
        const int left = m_spec.programmesPerChannel - first;
        // A limit above what is left is cut down, and a limit of 0 or less makes the loop below
        // run zero times, giving an empty list.
        const int count = limit ? std::min(*limit, left) : left;
        for (int p = first; p < first + count; ++p) {
            if (p > first)
                out += ',';
            out += listing(index, p, false);
        }
    }
    out += "]}";
    return out;
}

// Always lists the channel's whole guide from the first programme, whatever shortEpgFromNow says,
// and asks listing() for the two extra table fields. An unknown stream id gives an empty list.
QByteArray XtreamCatalogue::simpleDataTableJson(int streamId) const
{
    const int index = streamId - 1;
    QByteArray out = "{\"epg_listings\":[";
    if (index >= 0 && index < m_spec.liveStreams) {
        for (int p = 0; p < m_spec.programmesPerChannel; ++p) {
            if (p > 0)
                out += ',';
            out += listing(index, p, true);
        }
    }
    out += "]}";
    return out;
}

QByteArray XtreamCatalogue::m3u(const QString &baseUrl, const QString &username, const QString &password,
                                const QString &type, const QString &output) const
{
    const bool plus = type == QLatin1String("m3u_plus");
    const QByteArray base = baseUrl.toUtf8();
    const QByteArray credentials = '/' + username.toUtf8() + '/' + password.toUtf8() + '/';
    const QByteArray liveExt = output == QLatin1String("m3u8") ? "m3u8" : "ts";
    QByteArray out = "#EXTM3U\n";
    if (m_spec.m3uGuideHeader) {
        // Replaces the plain first line rather than adding to it. The name and password are
        // percent-encoded because they stand in a query string, where a character such as & would
        // end the value.
        out = "#EXTM3U url-tvg=\"" + base + "/xmltv.php?username=" + QUrl::toPercentEncoding(username) +
              "&password=" + QUrl::toPercentEncoding(password) + "\"\n";
    }
    // Appends to out by reference, so the order of calls is the order in the playlist. The tvg and
    // group attributes are written only for the m3u_plus type; other types get the bare name.
    auto entry = [&](const QString &name, const QString &tvgId, const QString &logo, const QString &group,
                     const QByteArray &url) {
        out += "#EXTINF:-1";
        if (plus) {
            out += " tvg-id=\"" + tvgId.toUtf8() + "\" tvg-name=\"" + name.toUtf8() + "\" tvg-logo=\"" +
                   logo.toUtf8() + "\" group-title=\"" + group.toUtf8() + '"';
        }
        out += ',' + name.toUtf8() + '\n' + url + '\n';
    };
    for (int i = 0; i < m_spec.liveStreams; ++i) {
        // Subtracting 1 turns the category id back into the index that categoryName expects.
        // Movies subtract 1001 and series 2001 for the same reason, so id 1003 is index 2; these
        // numbers must follow the bases passed to categoriesJson.
        entry(liveName(i), epgChannelId(i), QStringLiteral("%1/logo/%2.png").arg(m_spec.imageBase).arg(i + 1),
              categoryName(QStringLiteral("live"), (liveCategoryOf(i) - 1)),
              base + "/live" + credentials + QByteArray::number(liveStreamId(i)) + '.' + liveExt);
    }
    for (int i = 0; i < m_spec.movies; ++i) {
        entry(movieName(i), QString(), QString(),
              categoryName(QStringLiteral("vod"), vodCategoryOf(i) - 1001),
              base + "/movie" + credentials + QByteArray::number(movieStreamId(i)) + ".mkv");
    }
    for (int i = 0; i < m_spec.series; ++i) {
        for (int s = 1; s <= m_spec.seasonsPerSeries; ++s) {
            for (int e = 1; e <= m_spec.episodesPerSeason; ++e) {
                // Numbers are padded to two digits, as in "S02E03". The chained arg calls would
                // also replace a marker such as %2 inside the series name, so the word and title
                // tables must stay free of percent signs.
                entry(QStringLiteral("%1 S%2E%3")
                          .arg(seriesName(i))
                          .arg(s, 2, 10, QLatin1Char('0'))
                          .arg(e, 2, 10, QLatin1Char('0')),
                      QString(), QString(),
                      categoryName(QStringLiteral("series"), seriesCategoryOf(i) - 2001),
                      base + "/series" + credentials + QByteArray::number(episodeId(i, s, e)) + ".mp4");
            }
        }
    }
    return out;
}

QByteArray XtreamCatalogue::xmltv() const
{
    // Every channel has the same programme times: format them once.
    QList<QByteArray> times;
    for (int p = 0; p < m_spec.programmesPerChannel; ++p) {
        const qint64 length = qint64(m_spec.programmeMinutes) * 60;
        const QDateTime start = m_spec.guideStart.addSecs(qint64(p) * length);
        // Each piece stops inside the open channel attribute; the programme loop adds the channel
        // id and closes the quote. This saves formatting two dates for every programme of every
        // channel.
        times.append("<programme start=\"" + xmltvTime(start).toUtf8() + "\" stop=\"" +
                     xmltvTime(start.addSecs(length)).toUtf8() + "\" channel=\"");
    }
    QByteArray out;
    // A rough size, 160 bytes for each channel and 200 for each programme: 1000 channels with 48
    // programmes reserve 9,760,000 bytes. The cast widens the outer multiplication.
    out.reserve(qsizetype(m_spec.liveStreams) * (160 + m_spec.programmesPerChannel * 200));
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<tv generator-info-name=\"lumivex-standin\" generator-info-url=\"http://lumivex.test\">\n";
    for (int i = 0; i < m_spec.liveStreams; ++i) {
        out += "<channel id=\"";
        out += xmlEscaped(epgChannelId(i));
        out += "\"><display-name>";
        out += xmlEscaped(liveName(i));
        out += "</display-name><icon src=\"";
        out += xmlEscaped(m_spec.imageBase);
        out += "/logo/";
        out += QByteArray::number(i + 1);
        out += ".png\"/></channel>\n";
    }
    // A second pass over the channels, so that all channel elements come before the first
    // programme element.
    for (int i = 0; i < m_spec.liveStreams; ++i) {
        const QByteArray channel = xmlEscaped(epgChannelId(i));
        for (int p = 0; p < m_spec.programmesPerChannel; ++p) {
            out += times.at(p);
            out += channel;
            out += "\"><title lang=\"en\">";
            out += xmlEscaped(programmeTitle(i, p));
            out += "</title><desc lang=\"en\">";
            // Kind and index are the same as in listing(), so both guides describe a programme
            // alike. The fixed text repeats what plot() returns without rich texts and skips
            // building and escaping it each time; the two must stay equal.
            out += m_spec.richTexts ? xmlEscaped(plot(QStringLiteral("programme"), i * 1000 + p))
                                    : QByteArray("Programme description.");
            out += "</desc></programme>\n";
        }
    }
    out += "</tv>\n";
    return out;
}

} // namespace testsupport
