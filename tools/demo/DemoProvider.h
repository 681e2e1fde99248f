#pragma once

#include "support/XtreamStandIn.h"

#include <QCache>
#include <QHash>
#include <QMutex>

namespace demo {

class DemoClips;

// How big the demo provider's catalogue is; the defaults are the demo's own,
// tests may ask for less.
struct DemoCatalogueSize
{
    int liveChannels = 2400;
    int liveCategories = 36;
    int movies = 600;
    int movieCategories = 14;
    int series = 120;
    int seriesCategories = 10;
    int seasonsPerSeries = 3;
    int episodesPerSeason = 6;
};

// The demo's Xtream Codes provider: the provider stand-in with a large
// generated catalogue (artwork from the demo artwork server, plots, ratings,
// names in several scripts), an XMLTV guide from yesterday to a week ahead,
// an M3U playlist naming that guide, and the streams themselves under the
// provider's own URL shapes:
//   /live/<user>/<password>/<id>.ts             live, endless MPEG-TS
//   /<user>/<password>/<id>                      live, the short form
//   /timeshift/<user>/<password>/<minutes>/<start>/<id>.ts   catch-up
//   /movie/<user>/<password>/<id>.<ext>         movie, seekable file
//   /series/<user>/<password>/<id>.<ext>        episode, seekable file
// Requests with other credentials get 401, unknown ids 404. Streams play the
// demo's shared clips; one that is not made yet gets 503.
class DemoProvider
{
public:
    // trailers: trailer addresses by movie index, in the movies' information.
    DemoProvider(const QString &artworkBase, const DemoClips &clips, const DemoCatalogueSize &size = {},
                 const QHash<int, QString> &trailers = {});
    ~DemoProvider();

    testsupport::XtreamStandIn &standIn() { return *m_standIn; }
    const testsupport::XtreamCatalogue &catalogue() const { return m_standIn->catalogue(); }
    QString base() const; // "http://127.0.0.1:<port>"

    // The live clip of a channel (0-based index) and the on-demand clip of a
    // movie or episode id; empty for unknown ones and while not made.
    QString liveClipOf(int channelIndex) const;
    QString onDemandClipOf(int streamId) const;

private:
    testsupport::HttpResponse stream(const testsupport::HttpRequest &request);
    testsupport::HttpResponse liveStream(int streamId);

    std::unique_ptr<testsupport::XtreamStandIn> m_standIn;
    const DemoClips &m_clips;
    mutable QMutex m_mutex;
    // Endless answers repeat a body held in memory: the clips sent, by path.
    QCache<QString, QByteArray> m_liveBodies;
};

} // namespace demo
