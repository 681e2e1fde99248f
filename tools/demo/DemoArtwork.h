#pragma once

#include "support/HttpServer.h"

#include <QByteArray>
#include <QCache>
#include <QMutex>
#include <QString>

#include <functional>

namespace demo {

// Channel logos, posters, series covers and backdrops drawn on request: a
// colour and a shape from the item's number, its number and kind written
// on it, at sizes that differ from item to item the way provider artwork
// does (square and wide logos, small and large posters). Served on a
// loopback server of its own:
//   /logo/<id>.png  /poster/<id>.jpg  /cover/<id>.jpg  /backdrop/<id>.jpg
// Anything else, and ids ending in 13, get a 404 (artwork providers lose
// pictures; the program shows its placeholders then).
class DemoArtwork
{
public:
    DemoArtwork();
    ~DemoArtwork();

    // "http://127.0.0.1:<port>"
    QString base() const;
    testsupport::HttpServer &server() { return m_server; }
    bool isListening() const { return m_server.isListening(); }

    // The encoded picture of a path, or an empty array when there is none.
    QByteArray picture(const QString &path);

    // Names the item a picture belongs to ("poster", "2403" -> the movie's
    // title), written on the picture; without it the picture shows the number.
    using Namer = std::function<QString(const QString &kind, const QString &id)>;
    void setNamer(Namer namer);

private:
    Namer namer() const;

    mutable QMutex m_namerMutex;
    Namer m_namer;
    testsupport::HttpServer m_server;
    QMutex m_mutex;
    QCache<QString, QByteArray> m_cache;
};

} // namespace demo
