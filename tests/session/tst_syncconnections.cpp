#include "session/PlaylistSession.h"
#include "support/TestHome.h"
#include "support/TestPlaylist.h"
#include "support/XtreamStandIn.h"

#include <QTest>

using app::PlaylistSession;
using testsupport::XtreamStandIn;

// How a sync reaches its provider: over connections it keeps open.
class TestSyncConnections : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void syncRequestsShareConnections();
};

// A first load of an Xtream playlist through its session, with the session's
// own pauses between the lists, asks the provider for the account, then the
// categories and the items of each kind: many small requests, one after the
// other, to one host. A client that opens a connection for each pays a TCP
// handshake per request (and a TLS one on https); the provider counts the
// connections it accepted.
void TestSyncConnections::syncRequestsShareConnections()
{
    testsupport::TestHome home;
    XtreamStandIn provider;
    QVERIFY(provider.isListening());
    PlaylistSession session(nullptr);
    bool finished = false;
    QString failure;
    connect(&session, &PlaylistSession::finished, this, [&] { finished = true; });
    connect(&session, &PlaylistSession::failed, this, [&](const QString &message) { failure = message; });

    session.open(testsupport::playlistAt(provider.playlistUrl(), QStringLiteral("pl_1")), true);
    QTRY_VERIFY_WITH_TIMEOUT(finished || !failure.isEmpty(), 60000);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    const QStringList actions = provider.actions();
    QVERIFY2(actions.contains(QStringLiteral("get_live_streams")) &&
                 actions.contains(QStringLiteral("get_vod_streams")) &&
                 actions.contains(QStringLiteral("get_series")),
             qPrintable(actions.join(QLatin1Char(','))));
    const QList<testsupport::HttpRequest> requests = provider.http().requests();
    const int connections = provider.http().connectionCount();
    QVERIFY2(
        connections < requests.size(),
        qPrintable(QStringLiteral("%1 requests over %2 connections").arg(requests.size()).arg(connections)));
}

QTEST_MAIN(TestSyncConnections)
#include "tst_syncconnections.moc"
