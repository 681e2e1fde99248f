#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>

namespace testsupport {

// Sizes and seed of a generated provider catalogue.
struct XtreamCatalogueSpec
{
    quint64 seed = 1;
    int liveCategories = 4;
    int vodCategories = 3;
    int seriesCategories = 2;
    int liveStreams = 20;
    int movies = 12;
    int series = 6;
    int seasonsPerSeries = 2;
    int episodesPerSeason = 3;
    int programmesPerChannel = 4; // guide entries per live channel (short guide and XMLTV)
    // Start of every channel's first programme; each programme lasts one hour.
    QDateTime guideStart = QDateTime(QDate(2024, 3, 15), QTime(0, 0), Qt::UTC);
    int programmeMinutes = 60; // length of every programme

    // Where artwork URLs point: "<imageBase>/logo/<id>.png", "/poster/<id>.jpg",
    // "/cover/<id>.jpg" and "/backdrop/<id>.jpg". By default a loopback port
    // nothing listens on: every fetch is refused at once. A host name would
    // make each fetch wait for the machine's resolver, which on a machine
    // without a reachable name server takes its whole timeout (20 s) and
    // holds the image cache's download slots meanwhile.
    QString imageBase = QStringLiteral("http://127.0.0.1:9");
    // Texts for showing the catalogue to people: plots and programme
    // descriptions made of words, movie and series names in several scripts,
    // series backdrops and named episodes. Off: the short fixed texts.
    bool richTexts = false;
    // The short guide starts with the programme running at the time of the
    // request, as providers do; off: with the first programme of the guide.
    bool shortEpgFromNow = false;
    // The M3U header names the XMLTV guide of the same account (url-tvg).
    bool m3uGuideHeader = false;
    // Length every movie and episode gives in its information, when the
    // streams behind them are clips of one known length; 0: movies of
    // 1:30 to 2:00 and episodes of 45 minutes.
    int mediaSeconds = 0;
    // Trailer addresses by movie index, given as "youtube_trailer" in the
    // movie's information; other movies have none.
    QHash<int, QString> movieTrailers;
};

// A deterministic provider catalogue: the same spec always gives the same
// bytes. Every item is derived from the seed and its index alone, so a
// catalogue of 200k channels is generated in well under a second and any
// item can be asked for without building the others.
//
// Identifiers (all 1-based):
//   live channel i (0-based index)      stream_id = i + 1, category = i % liveCategories
//   movie i                             stream_id = liveStreams + i + 1
//   series i                            series_id = i + 1
//   episode e of season s of series i   id = episodeId(i, s, e)
//   live category c                     category_id = c + 1
//   movie category c                    category_id = 1000 + c + 1
//   series category c                   category_id = 2000 + c + 1
//   channel i in guides                 epg_channel_id "ch<i+1>.lumivex.test"
// Categories are sent as texts ("3"), like real providers do; other numbers
// are mixed between JSON numbers and numeric texts.
//
// All functions are thread-safe; the full list bodies are built once and kept.
class XtreamCatalogue
{
public:
    explicit XtreamCatalogue(const XtreamCatalogueSpec &spec = {});
    ~XtreamCatalogue();

    const XtreamCatalogueSpec &spec() const { return m_spec; }

    // --- identifiers and names, for assertions ---
    int liveStreamId(int index) const { return index + 1; }
    int movieStreamId(int index) const { return m_spec.liveStreams + index + 1; }
    int seriesId(int index) const { return index + 1; }
    int episodeId(int seriesIndex, int season, int episode) const; // season and episode 1-based
    int liveCategoryId(int index) const { return index + 1; }
    int vodCategoryId(int index) const { return 1000 + index + 1; }
    int seriesCategoryId(int index) const { return 2000 + index + 1; }
    int liveCategoryOf(int channelIndex) const; // category_id of a channel
    int vodCategoryOf(int movieIndex) const;
    int seriesCategoryOf(int seriesIndex) const;
    QString liveName(int index) const;
    QString movieName(int index) const;
    QString seriesName(int index) const;
    QString categoryName(const QString &kind, int index) const; // kind "live", "vod" or "series"
    QString epgChannelId(int index) const;
    QString programmeTitle(int channelIndex, int programme) const;
    // A plot of a few sentences (richTexts) or the fixed short text.
    QString plot(const QString &kind, int index) const;
    // Whether the provider keeps a catch-up archive of this channel.
    bool hasArchive(int channelIndex) const;
    // Number of items a filtered list holds (category_id absent = all).
    int liveCountIn(int categoryId) const;

    // --- JSON bodies of player_api.php ---
    QByteArray liveCategoriesJson() const;
    QByteArray vodCategoriesJson() const;
    QByteArray seriesCategoriesJson() const;
    QByteArray liveStreamsJson(std::optional<int> categoryId = std::nullopt) const;
    QByteArray vodStreamsJson(std::optional<int> categoryId = std::nullopt) const;
    QByteArray seriesJson(std::optional<int> categoryId = std::nullopt) const;
    QByteArray vodInfoJson(int vodId) const;       // unknown id: empty blocks
    QByteArray seriesInfoJson(int seriesId) const; // unknown id: empty blocks
    QByteArray shortEpgJson(int streamId, std::optional<int> limit) const;
    QByteArray simpleDataTableJson(int streamId) const;

    // --- other documents ---
    // An M3U playlist of every live channel, movie and episode. type "m3u_plus"
    // writes the tvg attributes, anything else the plain #EXTINF form; output
    // "m3u8" gives .m3u8 live URLs, anything else .ts.
    QByteArray m3u(const QString &baseUrl, const QString &username, const QString &password,
                   const QString &type, const QString &output) const;
    // An XMLTV guide of every live channel.
    QByteArray xmltv() const;

private:
    QByteArray liveItem(int index) const;
    QByteArray vodItem(int index) const;
    QByteArray seriesItem(int index) const;
    QByteArray listing(int channelIndex, int programme, bool table) const;
    quint64 mix(quint64 kind, quint64 index) const;

    XtreamCatalogueSpec m_spec;
    mutable std::mutex m_mutex;
    mutable QByteArray m_allLive;
    mutable QByteArray m_allVod;
    mutable QByteArray m_allSeries;
};

} // namespace testsupport
