/*
 * Gives local clip files loopback URLs: the first call starts one shared HTTP server, each new
 * path gets a numbered route there, and later calls for the same path look that route up again
 * under one mutex.
 */
#include "support/ClipServer.h"

#include "support/HttpServer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

namespace testsupport {
namespace {

QMutex g_mutex;
HttpServer *g_server = nullptr;
QHash<QString, QString> g_routes; // clip path -> route

void stopServer()
{
    QMutexLocker lock(&g_mutex);
    delete g_server;
    g_server = nullptr;
    g_routes.clear();
}

QByteArray contentType(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("ts"))
        return "video/mp2t";
    if (suffix == QLatin1String("mp4"))
        return "video/mp4";
    if (suffix == QLatin1String("mkv"))
        return "video/x-matroska";
    return "application/octet-stream";
}

} // namespace

QString clipUrl(const QString &path)
{
    QMutexLocker lock(&g_mutex);
    if (!g_server) {
        g_server = new HttpServer;
        // Gone with the application, before Qt's own objects are.
        qAddPostRoutine(stopServer);
    }
    QString route = g_routes.value(path);
    if (route.isEmpty()) {
        // The number of routes so far keeps equal file names apart: a/x.ts registered first
        // becomes /clips/0/x.ts, then b/x.ts becomes /clips/1/x.ts.
        route = QStringLiteral("/clips/%1/%2").arg(g_routes.size()).arg(QFileInfo(path).fileName());
        g_server->route(route, HttpResponse::file(path, contentType(path)));
        g_routes.insert(path, route);
    }
    return g_server->url(route).toString();
}

} // namespace testsupport
