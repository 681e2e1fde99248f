#include "DemoProvider.h"

#include "DemoAccount.h"
#include "DemoClips.h"

#include <QFile>
#include <QMutexLocker>

using testsupport::HttpRequest;
using testsupport::HttpResponse;

namespace demo {

namespace {

// Three-hour programmes from yesterday 00:00 UTC to the end of the seventh
// day ahead: a guide of about 64 programmes per channel.
constexpr int kProgrammeMinutes = 180;
constexpr int kGuideDays = 9;

testsupport::XtreamCatalogueSpec specFor(const QString &artworkBase, const DemoCatalogueSize &size,
                                         const QHash<int, QString> &trailers)
{
    testsupport::XtreamCatalogueSpec spec;
    spec.seed = 2026;
    spec.liveStreams = size.liveChannels;
    spec.liveCategories = size.liveCategories;
    spec.movies = size.movies;
    spec.vodCategories = size.movieCategories;
    spec.series = size.series;
    spec.seriesCategories = size.seriesCategories;
    spec.seasonsPerSeries = size.seasonsPerSeries;
    spec.episodesPerSeason = size.episodesPerSeason;
    spec.programmeMinutes = kProgrammeMinutes;
    // Nine days of 1440 minutes, cut into programmes of 180 minutes, give 72 programmes per
    // channel.
    spec.programmesPerChannel = kGuideDays * 24 * 60 / kProgrammeMinutes;
    spec.guideStart = QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0), Qt::UTC);
    spec.imageBase = artworkBase;
    spec.richTexts = true;
    spec.shortEpgFromNow = true;
    spec.m3uGuideHeader = true;
    spec.movieTrailers = trailers;
    // Every movie and episode is served from a clip of this length.
    spec.mediaSeconds = DemoClips::kOnDemandSeconds;
    return spec;
}

// The id of "<id>.<ext>" or "<id>".
int idOf(const QString &segment)
{
    // "17.ts" gives 17 and "abc.ts" gives -1. Real ids start at 1, so -1 fails the range checks of
    // both callers and ends as a 404.
    bool ok = false;
    const int id = segment.section(QLatin1Char('.'), 0, 0).toInt(&ok);
    return ok ? id : -1;
}

} // namespace

// The clips are kept by reference and must outlive the provider. Each cached body is inserted at
// the default cost of 1, so the cache's limit is a number of bodies, not of bytes.
DemoProvider::DemoProvider(const QString &artworkBase, const DemoClips &clips, const DemoCatalogueSize &size,
                           const QHash<int, QString> &trailers)
    : m_standIn(std::make_unique<testsupport::XtreamStandIn>(specFor(artworkBase, size, trailers)))
    , m_clips(clips)
    , m_liveBodies(DemoClips::kLiveVariants)
{
    testsupport::XtreamAccount account;
    account.username = kProviderUser;
    account.password = kProviderPassword;
    account.maxConnections = 4;
    account.expiry = QDateTime::currentDateTimeUtc().addDays(180);
    account.message = QStringLiteral("Welcome to the Lumivex demo provider");
    m_standIn->setAccount(account);
    // "Old provider (expired)": the provider knows the account and says it
    // ended, as a real provider does after a subscription runs out.
    testsupport::XtreamAccount expired = account;
    expired.password = kExpiredPassword;
    expired.status = QStringLiteral("Expired");
    expired.expiry = QDateTime::currentDateTimeUtc().addDays(-30);
    expired.message = kExpiredMessage;
    m_standIn->addOtherAccount(expired);
    // The handler holds a bare `this`, so it must not run once the members start to go; the
    // destructor sees to that.
    m_standIn->http().setFallback([this](const HttpRequest &request) { return stream(request); });
}

DemoProvider::~DemoProvider()
{
    // The stream handler uses the bodies and lock below, which go first.
    m_standIn->http().stop();
}

QString DemoProvider::base() const
{
    return m_standIn->baseUrl().toString(QUrl::StripTrailingSlash);
}

QString DemoProvider::liveClipOf(int channelIndex) const
{
    if (channelIndex < 0 || channelIndex >= catalogue().spec().liveStreams)
        return {};
    return m_clips.live(catalogue().liveStreamId(channelIndex));
}

QString DemoProvider::onDemandClipOf(int streamId) const
{
    const auto &spec = catalogue().spec();
    // With the default sizes the channels take ids 1 to 2400, the movies 2401 to 3000 and the 120
    // * 3 * 6 = 2160 episodes 3001 to 5160. Id 2401 gives index 0, and 5161 gives 2760, the first
    // one refused.
    const int movieIndex = streamId - spec.liveStreams - 1;
    const int episodes = spec.series * spec.seasonsPerSeries * spec.episodesPerSeason;
    if (movieIndex < 0 || movieIndex >= spec.movies + episodes)
        return {};
    return m_clips.onDemand(streamId);
}

HttpResponse DemoProvider::liveStream(int streamId)
{
    const int index = streamId - 1;
    if (index < 0 || index >= catalogue().spec().liveStreams)
        return HttpResponse::withStatus(404, "no such channel");
    const QString clip = liveClipOf(index);
    if (clip.isEmpty())
        return HttpResponse::withStatus(503, "the channel's clip is not made yet");
    QByteArray body;
    {
        // The body is copied out while the lock is held, because an insert for another request may
        // evict and delete the cached object. The copy shares its bytes with the original, so it
        // is cheap.
        QMutexLocker lock(&m_mutex);
        if (const QByteArray *cached = m_liveBodies.object(clip))
            body = *cached;
    }
    if (body.isEmpty()) {
        QFile file(clip);
        if (!file.open(QIODevice::ReadOnly))
            return HttpResponse::withStatus(503, "the channel's clip cannot be read");
        body = file.readAll();
        // The file was read without the lock, so a slow disk does not hold up other channels. Two
        // requests that miss together both read it, and the later insert replaces the earlier one.
        // The cache owns the new array.
        QMutexLocker lock(&m_mutex);
        m_liveBodies.insert(clip, new QByteArray(body));
    }
    // A live channel never ends: the loop is sent again and again, without a length.
    HttpResponse response = HttpResponse::ok(body, "video/mp2t");
    response.endless = true;
    return response;
}

HttpResponse DemoProvider::stream(const HttpRequest &request)
{
    QStringList parts = request.path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    static const QStringList kinds = {QStringLiteral("live"), QStringLiteral("movie"),
                                      QStringLiteral("series"), QStringLiteral("timeshift")};
    // The short form names no kind, so a path that starts with none of the four words is taken as
    // live.
    QString kind = QStringLiteral("live");
    if (!parts.isEmpty() && kinds.contains(parts.first()))
        kind = parts.takeFirst();
    // Counted after the kind is taken off: user, password and id make three parts, and catch-up
    // adds minutes and start before the id.
    const bool shape = kind == QLatin1String("timeshift") ? parts.size() == 5 : parts.size() == 3;
    if (!shape)
        return HttpResponse::withStatus(404, "not found");

    const testsupport::XtreamAccount account = m_standIn->account();
    // Checked before the id, so a caller with wrong credentials gets 401 whether or not the id
    // exists.
    if (account.auth == 0 || parts.at(0) != account.username || parts.at(1) != account.password)
        return HttpResponse::withStatus(401);

    const int id = idOf(parts.last());
    // Catch-up plays the channel's endless loop too; the minutes and the start in its path are not
    // read.
    if (kind == QLatin1String("live") || kind == QLatin1String("timeshift"))
        return liveStream(id);
    const auto &spec = catalogue().spec();
    // The range is checked here as well as in onDemandClipOf(), whose empty answer means either an
    // unknown id or a clip not made yet. Checking first keeps 404 and 503 apart.
    const int index = id - spec.liveStreams - 1;
    if (index < 0 || index >= spec.movies + spec.series * spec.seasonsPerSeries * spec.episodesPerSeason)
        return HttpResponse::withStatus(404, "no such title");
    const QString clip = onDemandClipOf(id);
    if (clip.isEmpty())
        return HttpResponse::withStatus(503, "the title's clip is not made yet");
    // Whatever container the catalogue names, the file is an MP4: players
    // look at the bytes, not at the extension.
    return HttpResponse::file(clip, "video/mp4");
}

} // namespace demo
