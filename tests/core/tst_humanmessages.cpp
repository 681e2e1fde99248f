/*
 * Checks the wording that human::httpMessage and human::replyMessage give for failed requests. Two
 * data tables fix the exact English sentences, one keyed by status code and the other by a pair of
 * status and network error, fed through a reply object that never touches the network. A further
 * test sends requests over loopback, so that replies finished by Qt itself are covered too. The
 * last test compiles a small German catalogue and installs it as a translator, which is
 * process-wide state and is removed again before the final check.
 */
#include "core/net/HttpClient.h"
#include "core/net/HumanMessages.h"
#include "core/net/Profiles.h"

#include "support/HttpServer.h"
#include "support/TestHome.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace testsupport;

namespace {

// A finished reply with a chosen status and network error, for the table of
// error kinds that a loopback server cannot produce on demand.
class CannedReply : public QNetworkReply
{
public:
    // The setters used here are protected in QNetworkReply, which is why a subclass is needed.
    // They only store state and emit no signals, so the reply is already finished when the
    // constructor returns. A negative status leaves the attribute unset, as for a connection that
    // failed before any HTTP answer.
    CannedReply(int status, QNetworkReply::NetworkError error)
    {
        if (status >= 0)
            setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        setError(error, QString());
        setFinished(true);
    }
    void abort() override {}

protected:
    // Both overrides are pure virtual in the base classes. Returning -1 means there is never a
    // body to read, so the expected texts depend on status and error alone.
    qint64 readData(char *, qint64) override { return -1; }
};

} // namespace

// Qt Test pairs each slot with the slot of the same name ending in _data and runs it once per row.
// The class sits in a .cpp file, so its moc output has to be included at the end.
class tst_HumanMessages : public QObject
{
    Q_OBJECT

private slots:
    void httpMessage_data();
    void httpMessage();
    void replyMessage_data();
    void replyMessage();
    void realReplies();
    void translatedUnderContextHuman();
};

void tst_HumanMessages::httpMessage_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::newRow("400") << 400 << "Bad request format (HTTP 400). The server didn't understand the request.";
    QTest::newRow("401") << 401 << "Authentication failed (HTTP 401). Check your username and password.";
    QTest::newRow("404") << 404 << "The playlist URL was not found on the server (HTTP 404).";
    QTest::newRow("429") << 429 << "Too many requests. Wait a moment and try again (HTTP 429).";
    QTest::newRow("451") << 451 << "The content is legally unavailable (HTTP 451).";
    QTest::newRow("503") << 503 << "The server is temporarily unavailable (HTTP 503). Try again later.";
    QTest::newRow("511") << 511 << "Network authentication required (HTTP 511).";
    // Codes without a sentence of their own share one per class: 418 and 424 get the 4xx text, 599
    // and 509 the 5xx text, with the number filled in.
    QTest::newRow("418 fallback") << 418 << "The server rejected the request (HTTP 418).";
    QTest::newRow("424 fallback") << 424 << "The server rejected the request (HTTP 424).";
    QTest::newRow("599 fallback") << 599 << "Server error (HTTP 599). Try again later.";
    QTest::newRow("509 fallback") << 509 << "Server error (HTTP 509). Try again later.";
    // Codes outside the error classes, success included, still produce a sentence. Zero and
    // negative values are printed as they are.
    QTest::newRow("200") << 200 << "Unexpected HTTP response: 200";
    QTest::newRow("0") << 0 << "Unexpected HTTP response: 0";
    QTest::newRow("negative") << -1 << "Unexpected HTTP response: -1";
}

void tst_HumanMessages::httpMessage()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    QCOMPARE(human::httpMessage(status), text);
}

void tst_HumanMessages::replyMessage_data()
{
    QTest::addColumn<int>("status"); // -1: no status attribute
    // Held as int rather than as the enum, so that a row can also carry a number that is no
    // enumerator, such as 9999 below.
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text");
    using R = QNetworkReply;
    // An error status decides the text even when a network error is set as well: 404 with a
    // refused connection still reads as not found.
    QTest::newRow("status wins over error kind")
        << 404 << int(R::ConnectionRefusedError)
        << "The playlist URL was not found on the server (HTTP 404).";
    // A redirect status is not an error status, so 302 does not decide the text and the refused
    // connection does.
    QTest::newRow("302 uses error kind") << 302 << int(R::ConnectionRefusedError)
                                         << "The server could not be reached: it refused the connection. It "
                                            "may be down, or the playlist's address may be wrong.";
    QTest::newRow("418 fallback") << 418 << int(R::UnknownContentError)
                                  << "The server rejected the request (HTTP 418).";
    QTest::newRow("no error") << -1 << int(R::NoError) << "The server returned an unexpected response.";
    QTest::newRow("closed")
        << -1 << int(R::RemoteHostClosedError)
        << "The connection to the server was lost while syncing. Check your connection and try again.";
    QTest::newRow("host") << -1 << int(R::HostNotFoundError)
                          << "The server could not be reached: its name was not found. Check the playlist's "
                             "address and your connection.";
    QTest::newRow("timeout") << -1 << int(R::TimeoutError)
                             << "The server stopped answering. It may be busy, or your connection may be "
                                "failing. Try again later.";
    // Cancelling shares the timeout text, so a request that was aborted reads as a server that
    // stopped answering.
    QTest::newRow("cancelled") << -1 << int(R::OperationCanceledError)
                               << "The server stopped answering. It may be busy, or your connection may be "
                                  "failing. Try again later.";
    QTest::newRow("tls") << -1 << int(R::SslHandshakeFailedError)
                         << "Secure (HTTPS) connection failed. The certificate may be invalid or expired.";
    QTest::newRow("temporary") << -1 << int(R::TemporaryNetworkFailureError)
                               << "Your network connection is failing.";
    QTest::newRow("session") << -1 << int(R::NetworkSessionFailedError)
                             << "Your network connection is failing.";
    QTest::newRow("redirects") << -1 << int(R::TooManyRedirectsError)
                               << "The server redirected too many times.";
    QTest::newRow("insecure redirect") << -1 << int(R::InsecureRedirectError)
                                       << "The server redirected from HTTPS to HTTP, which is not allowed.";
    QTest::newRow("proxy") << -1 << int(R::ProxyTimeoutError)
                           << "Proxy server error. Check your proxy settings.";
    // No status is set here, yet the text names HTTP 403: the number belongs to the sentence for
    // this error kind. The rows for 410 and 500 below work the same way.
    QTest::newRow("denied")
        << -1 << int(R::ContentAccessDenied)
        << "Access denied (HTTP 403). Your account may be expired or your IP may be blocked.";
    QTest::newRow("resend") << -1 << int(R::ContentReSendError)
                            << "The server asked us to resend the request, which can't be done safely.";
    QTest::newRow("gone") << -1 << int(R::ContentGoneError)
                          << "The playlist is permanently gone from the server (HTTP 410).";
    QTest::newRow("redirect off http")
        << -1 << int(R::ProtocolUnknownError)
        << "The server redirected to an address that is neither http nor https, "
           "which is not followed.";
    QTest::newRow("protocol") << -1 << int(R::ProtocolFailure)
                              << "Protocol error. The server's response is malformed.";
    QTest::newRow("internal")
        << -1 << int(R::InternalServerError)
        << "The server crashed while processing the request (HTTP 500). Try again later.";
    QTest::newRow("unknown server") << -1 << int(R::UnknownServerError)
                                    << "An unknown network error occurred.";
    QTest::newRow("background") << -1 << int(R::BackgroundRequestNotAllowedError)
                                << "Background network requests are not allowed.";
    // An error kind with no sentence gets the general text, the same one that a null reply gets.
    QTest::newRow("unlisted kind") << -1 << 9999 << "Network request failed.";
    QTest::newRow("not permitted") << -1 << int(R::ContentOperationNotPermittedError)
                                   << "The requested operation isn't permitted on this content.";
}

void tst_HumanMessages::replyMessage()
{
    QFETCH(int, status);
    QFETCH(int, error);
    QFETCH(QString, text);
    CannedReply reply(status, QNetworkReply::NetworkError(error));
    QCOMPARE(human::replyMessage(&reply), text);
    // Does not depend on the row: a null reply must give a sentence rather than crash.
    QCOMPARE(human::replyMessage(nullptr), QStringLiteral("Network request failed."));
}

// Covers what the canned replies take for granted, namely that Qt sets the status and error as the
// tables assume. One request gets an HTTP answer, the other never connects.
void tst_HumanMessages::realReplies()
{
    TestHome home;
    HttpServer server;
    HttpResponse goneAnswer;
    goneAnswer.status = 410;
    server.route(QStringLiteral("/gone"), goneAnswer);
    QNetworkReply *gone =
        net::HttpClient::instance()->getBounded(server.url(QStringLiteral("/gone")), net::profiles::app());
    // Runs the event loop until the reply is done or the wait times out. The loopback exchange
    // needs that loop to make progress.
    QTRY_VERIFY(gone->isFinished());
    QCOMPARE(human::replyMessage(gone),
             QStringLiteral("The playlist is permanently gone from the server (HTTP 410)."));
    // The test owns the reply it was handed and deletes it directly, which is fine here because no
    // slot of the reply is running.
    delete gone;

    // A port with no listener makes the connection fail at once, so this reply has an error kind
    // but no HTTP status.
    const quint16 port = testsupport::closedLoopbackPort();
    QNetworkReply *refused = net::HttpClient::instance()->getBounded(
        QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)), net::profiles::app());
    QTRY_VERIFY(refused->isFinished());
    QCOMPARE(human::replyMessage(refused),
             QStringLiteral("The server could not be reached: it refused the connection. It may be down, or "
                            "the playlist's address may be wrong."));
    delete refused;
}

// Shows that the texts are looked up under the context "human" at the moment of the call. The
// catalogue is built with the real lrelease tool, and the test is skipped where that is missing.
void tst_HumanMessages::translatedUnderContextHuman()
{
    const QString lrelease = QStringLiteral("/usr/lib/qt6/bin/lrelease");
    if (!QFileInfo::exists(lrelease))
        QSKIP("lrelease is not installed");
    QTemporaryDir dir;
    const QString ts = dir.filePath(QStringLiteral("human_de.ts"));
    const QString qm = dir.filePath(QStringLiteral("human_de.qm"));
    QFile tsFile(ts);
    QVERIFY(tsFile.open(QIODevice::WriteOnly));
    // The source strings must match the program's texts letter for letter, since they are the
    // lookup keys. The one with %1 shows that translation comes before the number is filled in:
    // 599 finds "Server error (HTTP %1)" and then becomes "HTTP 599". The second context holds a
    // real text under the wrong name and must not be picked up.
    tsFile.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context><name>human</name>
<message><source>Authentication failed (HTTP 401). Check your username and password.</source>
<translation>Anmeldung fehlgeschlagen (HTTP 401). Benutzername und Passwort pr&#252;fen.</translation></message>
<message><source>Server error (HTTP %1). Try again later.</source>
<translation>Serverfehler (HTTP %1). Sp&#228;ter erneut versuchen.</translation></message>
</context>
<context><name>other</name>
<message><source>The connection to the server was lost while syncing. Check your connection and try again.</source>
<translation>Falscher Kontext</translation></message>
</context>
</TS>
)");
    // Closing flushes the buffered text to disk; without it lrelease could read an incomplete
    // file.
    tsFile.close();
    QProcess tool;
    tool.start(lrelease, {ts, QStringLiteral("-qm"), qm});
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 0);

    QTranslator german;
    QVERIFY(german.load(qm));
    QCoreApplication::installTranslator(&german);
    QCOMPARE(human::httpMessage(401),
             QStringLiteral("Anmeldung fehlgeschlagen (HTTP 401). Benutzername und Passwort pr\u00fcfen."));
    QCOMPARE(human::httpMessage(599),
             QStringLiteral("Serverfehler (HTTP 599). Sp\u00e4ter erneut versuchen."));
    // Missing from the catalogue (or only under another context): stays English.
    QCOMPARE(human::httpMessage(404),
             QStringLiteral("The playlist URL was not found on the server (HTTP 404)."));
    CannedReply closed(-1, QNetworkReply::RemoteHostClosedError);
    QCOMPARE(
        human::replyMessage(&closed),
        QStringLiteral(
            "The connection to the server was lost while syncing. Check your connection and try again."));
    // With the translator gone the same call gives English again, so no translated text was kept
    // from the earlier calls.
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(human::httpMessage(401),
             QStringLiteral("Authentication failed (HTTP 401). Check your username and password."));
}

// Creates a QCoreApplication without a GUI, which the network requests and the translator both
// need.
QTEST_GUILESS_MAIN(tst_HumanMessages)
#include "tst_humanmessages.moc"
