/*
 * Fills a playlist database with generated content and serves generated pictures, so that browse
 * tests need no outside data. Categories go in through a second SQLite connection to the same
 * file, while movies, series and channels become store rows that the database inserts in one
 * batch. The two are tied together by the provider's category id, which both sides have to use
 * alike. Poster addresses come from posterUrl() and are answered by the handler that
 * servePosters() sets, which draws and encodes the picture on each request. settle() runs the
 * event loop between steps.
 */
#pragma once

// Shared fixtures of the browse tests: a playlist database of their own,
// filled through the real stores, and a loopback poster server whose
// pictures are generated per path.

#include "storage/PlaylistDb.h"
#include "support/HttpServer.h"

#include <QBuffer>
#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <functional>

namespace browsetest {

// Adds categories through a side connection; returns their database ids in
// order.
inline QList<int> addCategories(storage::PlaylistDb &db, const QString &type, int firstXtreamId,
                                const QStringList &names)
{
    // The address of db is part of the name, so two databases alive at the same time get separate
    // side connections.
    const QString connection = QStringLiteral("browse_side_%1").arg(quintptr(&db));
    {
        // The connection and query live in this inner block because QSqlDatabase::removeDatabase()
        // below expects no object to be using the connection any more.
        QSqlDatabase side = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        side.setDatabaseName(db.dbPath());
        side.open();
        QSqlQuery q(side);
        q.prepare(
            QStringLiteral("INSERT INTO categories (xtream_id, type, name, sort_index) VALUES (?, ?, ?, ?)"));
        for (int i = 0; i < names.size(); ++i) {
            q.addBindValue(firstXtreamId + i);
            q.addBindValue(type);
            q.addBindValue(names.at(i));
            q.addBindValue(i);
            q.exec();
        }
        q.finish();
        side.close();
    }
    QSqlDatabase::removeDatabase(connection);
    QList<int> ids;
    const auto rows = db.categoriesFor(type);
    for (const auto &row : rows) {
        // Keeps the rows of this call only: with 42 and three names, the ids 42, 43 and 44 pass.
        // The order is the one categoriesFor() returns.
        if (row.xtreamId >= firstXtreamId && row.xtreamId < firstXtreamId + names.size())
            ids << row.id;
    }
    return ids;
}

// One movie of a generated catalogue.
struct MovieSpec
{
    int id = 0;
    QString name;
    QString icon;
    double rating = 0.0;
    qint64 added = 0;
    int categoryXtreamId = 0;
};

inline bool addMovies(storage::PlaylistDb &db, const QList<MovieSpec> &movies)
{
    QList<storage::VodStreamRow> rows;
    rows.reserve(movies.size());
    for (const MovieSpec &m : movies) {
        storage::VodStreamRow r;
        r.streamId = m.id;
        r.num = m.id;
        r.name = m.name;
        // Empty or zero values of the spec are not copied, so the row keeps its own default for a
        // missing icon, rating, date or category.
        if (!m.icon.isEmpty())
            r.streamIcon = m.icon;
        if (m.rating > 0)
            r.rating = m.rating;
        if (m.added > 0)
            r.added = m.added;
        r.containerExtension = QStringLiteral("mkv");
        if (m.categoryXtreamId > 0)
            r.categoryIds = QList<int>{m.categoryXtreamId};
        rows << r;
    }
    return db.insertVodStreamsBatch(rows);
}

inline bool addSeries(storage::PlaylistDb &db, const QList<MovieSpec> &items)
{
    QList<storage::SeriesRow> rows;
    for (const MovieSpec &m : items) {
        storage::SeriesRow r;
        r.seriesId = m.id;
        r.num = m.id;
        r.name = m.name;
        if (!m.icon.isEmpty())
            r.cover = m.icon;
        if (m.rating > 0)
            r.rating = m.rating;
        // The spec's added time becomes the last modified time of a series.
        if (m.added > 0)
            r.lastModified = m.added;
        if (m.categoryXtreamId > 0)
            r.categoryIds = QList<int>{m.categoryXtreamId};
        rows << r;
    }
    return db.insertSeriesBatch(rows);
}

// Rating and added time of the spec are not used for channels.
inline bool addLive(storage::PlaylistDb &db, const QList<MovieSpec> &items)
{
    QList<storage::LiveStreamRow> rows;
    for (const MovieSpec &m : items) {
        storage::LiveStreamRow r;
        r.streamId = m.id;
        r.num = m.id;
        r.name = m.name;
        if (!m.icon.isEmpty())
            r.streamIcon = m.icon;
        if (m.categoryXtreamId > 0)
            r.categoryIds = QList<int>{m.categoryXtreamId};
        rows << r;
    }
    return db.insertLiveStreamsBatch(rows);
}

// A poster picture: a colour per number, a lighter band and the number drawn
// large, so screens show distinct posters.
inline QImage posterPicture(int number, QSize size = QSize(240, 360))
{
    QImage image(size, QImage::Format_RGB32);
    // Steps the hue by 47 degrees: number 1 gives 47 and number 8 gives 376 % 360 = 16. As 47 and
    // 360 share no factor, a hue returns only after 360 numbers.
    const QColor base = QColor::fromHsv((number * 47) % 360, 150, 170);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, base.lighter(130));
    g.setColorAt(1, base.darker(180));
    p.fillRect(image.rect(), g);
    p.setPen(QColor(255, 255, 255, 190));
    QFont font;
    font.setPixelSize(size.height() / 4);
    font.setBold(true);
    p.setFont(font);
    // The rectangle loses its lowest quarter, so at a height of 360 the number is centred at 135
    // instead of 180.
    p.drawText(image.rect().adjusted(0, 0, 0, -size.height() / 4), Qt::AlignCenter, QString::number(number));
    p.end();
    return image;
}

inline QByteArray encodeJpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 88);
    return bytes;
}

// Serves "/poster/<n>.jpg" as the generated poster of n; any other path 404.
inline void servePosters(testsupport::HttpServer &server, QSize size = QSize(240, 360))
{
    // The size is captured by value, as the handler runs long after this function has returned.
    server.setFallback([size](const testsupport::HttpRequest &request) {
        static const QString prefix = QStringLiteral("/poster/");
        if (request.path.startsWith(prefix) && request.path.endsWith(QStringLiteral(".jpg"))) {
            // Cuts the prefix and the four characters of the ending: "/poster/201.jpg" gives 201.
            // Text that is no number gives 0 and still gets a picture.
            const int number = request.path.mid(prefix.size()).chopped(4).toInt();
            return testsupport::HttpResponse::ok(encodeJpeg(posterPicture(number, size)), "image/jpeg");
        }
        return testsupport::HttpResponse::withStatus(404);
    });
}

inline QString posterUrl(const testsupport::HttpServer &server, int number)
{
    return server.url(QStringLiteral("/poster/%1.jpg").arg(number)).toString();
}

// Processes events for a while (animations, deferred deletes).
inline void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    // Runs at least one round, even for 0 ms.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Deferred deletes are sent explicitly, because processEvents() alone does not deliver
        // those posted at the current loop level.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (timer.elapsed() < ms);
}

} // namespace browsetest
