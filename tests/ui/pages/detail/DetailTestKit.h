/*
 * Makes inputs for the detail tests: small JPEG files behind a local server, and episode and
 * series records with fixed texts. ImageServer encodes a picture, routes it and returns the
 * address, which a test can put into a cover field. series builds on episode and adds the season,
 * so ids, numbers and seasons agree. settle keeps the event loop turning when a test has no single
 * event to wait for.
 */
#pragma once

#include "support/HttpServer.h"
#include "xtreamcodes/records/SeriesInfo.h"

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

// Shared pieces of the detail page tests: real encoded pictures served over
// loopback for the image cache, and series answers built in code.
namespace detailtest {

// A poster-like picture in one colour with a gradient, JPEG-encoded.
inline QByteArray jpeg(const QColor &color, const QSize &size = QSize(300, 450))
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, color.lighter(130));
    g.setColorAt(1, color.darker(160));
    p.fillRect(image.rect(), g);
    // Ends painting before the image is saved, so the gradient is complete in the encoded bytes.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

// Serves pictures under /img/<name>.jpg; other paths answer 404.
struct ImageServer
{
    ImageServer()
    {
        server.setFallback(
            [](const testsupport::HttpRequest &) { return testsupport::HttpResponse::withStatus(404); });
    }
    // The route is in place before the address is returned, so the caller can request it straight
    // away.
    QString add(const QString &name, const QColor &color, const QSize &size = QSize(300, 450))
    {
        const QString path = QStringLiteral("/img/%1.jpg").arg(name);
        server.route(path, testsupport::HttpResponse::ok(jpeg(color, size), "image/jpeg"));
        return server.url(path).toString();
    }
    // No route is added for this path, so a request falls through to the 404 fallback. Use it for
    // a cover that fails to load.
    QString missing(const QString &name) const
    {
        return server.url(QStringLiteral("/missing/%1.jpg").arg(name)).toString();
    }
    testsupport::HttpServer server;
};

// Takes the full time even when nothing is pending, which suits checks that something does not
// happen.
inline void settle(int ms = 150)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Leaving the title out gives "Episode title 7" for id 7, while an empty QString is kept as a
// title that is present but empty. A test that needs an absent title has to clear the field
// afterwards.
inline xtreamcodes::Episode episode(int id, int number, std::optional<QString> title = std::nullopt)
{
    xtreamcodes::Episode e;
    e.id = id;
    e.episodeNum = number;
    e.title = title ? title : std::optional<QString>(QStringLiteral("Episode title %1").arg(id));
    e.containerExtension = QStringLiteral("mp4");
    e.info.durationSecs = 2700;
    e.info.height = 1080;
    e.info.plot = QStringLiteral("Something happens in episode %1 that changes the course of the story for "
                                 "everyone involved, and nothing is quite the same afterwards.")
                      .arg(id);
    return e;
}

// A series with `seasons` seasons of `perSeason` episodes; ids season*1000+n.
inline xtreamcodes::SeriesInfo series(int seasons, int perSeason)
{
    xtreamcodes::SeriesInfo info;
    info.info.name = QStringLiteral("The Long Road");
    info.info.plot =
        QStringLiteral("A family of lighthouse keepers on a remote island faces storms, secrets and "
                       "the slow arrival of the modern world over three turbulent decades.");
    info.info.genre = QStringLiteral("Drama, Mystery");
    info.info.rating = 7.8;
    info.info.releaseDate = QDateTime(QDate(2019, 5, 1), QTime(0, 0), Qt::UTC);
    info.info.episodeRunTime = 45;
    info.info.director = QStringLiteral("Ana Ribeiro");
    info.info.cast = QStringLiteral("Mara Lind, Tomas Veld, Ida Fern");
    QList<xtreamcodes::Season> list;
    QHash<QString, QList<xtreamcodes::Episode>> eps;
    for (int s = 1; s <= seasons; ++s) {
        xtreamcodes::Season season;
        season.seasonNumber = s;
        season.name = QStringLiteral("Season %1").arg(s);
        list << season;
        QList<xtreamcodes::Episode> l;
        for (int n = 1; n <= perSeason; ++n) {
            // Season 2, episode 3 gets id 2003. Ids stay distinct while a season has at most 999
            // episodes.
            xtreamcodes::Episode e = episode(s * 1000 + n, n);
            e.season = s;
            l << e;
        }
        // Keyed by the season number as text, such as "2". A hash has no order, so the order of
        // seasons comes from the list.
        eps.insert(QString::number(s), l);
    }
    info.seasons = list;
    info.episodes = eps;
    return info;
}

} // namespace detailtest
