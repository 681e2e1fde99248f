/*
 * Brings up the demo's servers in the order their addresses require: the account and artwork ports
 * are settled first, the provider is built with the artwork address, and the account with the
 * provider's. Then the speed-test and trailer routes are added, the shared test values are pointed
 * at these services, and the artwork server is given a function that finds picture names in the
 * provider's catalogue. These links between the parts also decide the order in which they are shut
 * down.
 */
#include "DemoServices.h"

#include "DemoPorts.h"

#include "support/AccountTestValues.h"

#include <QTcpServer>

namespace demo {

namespace {

// The trailer's page and film on the artwork server.
const QString kTrailerPage = QStringLiteral("/trailer/demo.html");
const QString kTrailerFilm = QStringLiteral("/trailer/demo.mp4");

} // namespace

DemoServices::DemoServices(const QString &home, const QString &clipsFolder, const DemoCatalogueSize &size)
    : m_clips(clipsFolder)
    , m_artwork(std::make_unique<DemoArtwork>())
{
    DemoPorts ports(home);
    auto keep = [this](const QString &notice) {
        if (!notice.isEmpty())
            m_portNotices.append(notice);
    };
    // Ports first: the addresses below carry them.
    keep(ports.settle(QStringLiteral("account"), QStringLiteral("account service"),
                      m_accountService.server()));
    keep(ports.settle(QStringLiteral("artwork"), QStringLiteral("artwork server"), m_artwork->server()));
    m_provider = std::make_unique<DemoProvider>(
        m_artwork->base(), m_clips, size,
        QHash<int, QString>{{kTrailerMovie, m_artwork->base() + kTrailerPage}});
    // The provider's server exists only once the provider is built, so its port is settled here,
    // and still before base() is read for the account's playlists.
    const QString providerNotice = ports.settle(QStringLiteral("provider"), QStringLiteral("Xtream provider"),
                                                m_provider->standIn().http());
    if (!providerNotice.isEmpty()) {
        keep(providerNotice +
             QStringLiteral(" The playlists' addresses change with it: they load their content again, and "
                            "their favourites, guide, positions and settings start empty."));
    }

    m_account = std::make_unique<DemoAccount>(m_accountService, m_provider->base());
    serveSpeedTest();
    makeCurrent();
    serveTrailer();
    const testsupport::XtreamCatalogue *catalogue = &m_provider->catalogue();
    m_artwork->setNamer([catalogue](const QString &kind, const QString &id) {
        const auto &spec = catalogue->spec();
        if (kind == QLatin1String("logo")) {
            // Logo ids count from 1, so "1" is channel 0. Text that is not a number converts to 0,
            // gives index -1 and gets an empty name.
            const int index = id.toInt() - 1;
            return index >= 0 && index < spec.liveStreams ? catalogue->liveName(index) : QString();
        }
        // Series pictures come as a cover with a plain number or as any kind with an "s" in front:
        // "12" as a cover and "s12" both give series index 11.
        if (kind == QLatin1String("cover") || id.startsWith(QLatin1Char('s'))) {
            const int index = QStringView(id).mid(id.startsWith(QLatin1Char('s')) ? 1 : 0).toInt() - 1;
            return index >= 0 && index < spec.series ? catalogue->seriesName(index) : QString();
        }
        // What is left are movies, whose ids follow the channels: with 2400 channels, "2401" is
        // movie 0.
        const int index = id.toInt() - spec.liveStreams - 1;
        return index >= 0 && index < spec.movies ? catalogue->movieName(index) : QString();
    });
}

// Members are destroyed in reverse order of declaration, the account and the provider first, so
// the servers that call into them must have stopped before this body ends.
DemoServices::~DemoServices()
{
    // The account's routes use the account, which goes before its server.
    m_accountService.server().stop();
    // The artwork's namer reads the provider's catalogue, which goes first.
    m_artwork.reset();
}

void DemoServices::serveSpeedTest()
{
    // The maker's speed-test service, as the program asks it: small pings, a
    // download that never ends (held to about 100 Mbit/s, so the gauge shows
    // a speed a line could have) and an upload that is counted and dropped.
    testsupport::HttpServer &server = m_accountService.server();
    server.route(QStringLiteral("/ping"), testsupport::HttpResponse::ok({}));
    testsupport::HttpResponse down =
        testsupport::HttpResponse::ok(QByteArray(64 * 1024, '\0'), "application/octet-stream");
    down.endless = true;
    down.chunkSize = 64 * 1024;
    // 12,500,000 bytes a second times 8 is 100 Mbit/s, which is about 190 chunks of 64 KiB each
    // second.
    down.bytesPerSecond = 12'500'000;
    server.route(QStringLiteral("/down"), down);
    server.sinkBodies(QStringLiteral("/up"));
    server.route(QStringLiteral("/up"), testsupport::HttpResponse::ok({}));
}

void DemoServices::makeCurrent()
{
    // These values are shared, not kept per object, so the set of services that called this last
    // is the one in use.
    m_accountService.makeDefault();
    testsupport::accountTestValues().speedTestOrigin = m_accountService.base();
}

void DemoServices::makeAccountServiceUnreachable()
{
    // A port that was free a moment ago: connections to it are refused at
    // once, like those of a machine whose network is down.
    QTcpServer probe;
    quint16 closed = 9;
    // Listening without naming a port lets the system pick a free one. The number must be read
    // before close(), since a closed server reports port 0. If listening fails, the preset number
    // stays.
    if (probe.listen(QHostAddress::LocalHost))
        closed = probe.serverPort();
    probe.close();
    const QString nowhere = QStringLiteral("http://127.0.0.1:%1").arg(closed);
    testsupport::accountTestValues().defaultApiHost = nowhere;
    testsupport::accountTestValues().speedTestOrigin = nowhere;
    // A server remembered from an online run fails the same way.
    testsupport::AccountAnswer cut;
    cut.closeEarly = true;
    m_accountService.answerAll(cut);
}

void DemoServices::serveTrailer()
{
    // The page names its film by the relative address "demo.mp4", which a browser resolves against
    // the page's own path. kTrailerPage and kTrailerFilm must therefore stay in the same folder.
    const QByteArray page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Trailer</title>"
                            "<style>html,body{margin:0;height:100%;background:#000}"
                            "video{width:100%;height:100%}</style></head><body>"
                            "<video src=\"demo.mp4\" controls autoplay></video></body></html>";
    m_artwork->server().route(kTrailerPage, testsupport::HttpResponse::ok(page, "text/html; charset=utf-8"));
    // The clip is looked up at each request, because the servers start before the clips are made:
    // the same address answers 503 at first and the film later. The clips are declared before the
    // artwork server and so outlive this route.
    const DemoClips *clips = &m_clips;
    m_artwork->server().route(kTrailerFilm, [clips](const testsupport::HttpRequest &) {
        const QString film = clips->onDemand(kTrailerMovie);
        if (film.isEmpty())
            return testsupport::HttpResponse::withStatus(503, "the trailer is not made yet");
        return testsupport::HttpResponse::file(film, "video/mp4");
    });
}

bool DemoServices::isRunning() const
{
    // The constructor reports no failure to listen, and DemoPorts::settle() passes over a server
    // that is not listening, so callers have to ask here before they use the services.
    return m_accountService.isListening() && m_provider->standIn().isListening() && m_artwork->isListening();
}

QStringList DemoServices::banner() const
{
    const auto &spec = m_provider->catalogue().spec();
    // Where several strings are filled in, they go to one arg() call, which replaces all places in
    // a single pass. With chained calls, a "%2" inside a movie name or password would be filled as
    // well.
    return {
        QStringLiteral("Lumivex Player demo: everything runs on this machine."),
        QStringLiteral("  Sign in with   e-mail: %1   password: %2").arg(kDemoEmail, kDemoPassword),
        QStringLiteral("  Account service  %1  (speed test too)").arg(m_accountService.base()),
        QStringLiteral("  Xtream provider  %1  (user %2, password %3)")
            .arg(m_provider->base(), kProviderUser, kProviderPassword),
        QStringLiteral("  Artwork          %1  (and the trailer of \"%2\")")
            .arg(m_artwork->base(), m_provider->catalogue().movieName(kTrailerMovie)),
        QStringLiteral("  Catalogue        %1 live channels in %2 categories, %3 movies, %4 series")
            .arg(spec.liveStreams)
            .arg(spec.liveCategories)
            .arg(spec.movies)
            .arg(spec.series),
        QStringLiteral("  Playlists        Demo TV, Demo TV (M3U), Family (locked, password %1), "
                       "Old provider (expired: the provider says the subscription ended)")
            .arg(kLockPassword),
    };
}

} // namespace demo
