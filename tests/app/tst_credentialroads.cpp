/*
 * Builds a table of 4 roads, 3 failures and 5 credential pairs, 60 rows, and runs one test body
 * over them. Each row puts its credentials in the query of a URL that must fail, sends it down one
 * road and gathers the error texts that come back. Helper functions turn the credentials into
 * search strings and wait for the guide worker or a future to fail. The texts and the part of the
 * log written during the row are then searched. A road that does not fail, or that logs nothing,
 * fails the row, since a search of nothing would prove nothing.
 */
#include "backend/UpdateDownloader.h"
#include "core/log/Logger.h"
#include "core/net/HttpClient.h"
#include "core/net/Profiles.h"
#include "session/guide/EpgWorker.h"
#include "session/m3u/M3uLoader.h"
#include "storage/PlaylistDb.h"
#include "storage/SyncWorker.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/SslTestServer.h"
#include "support/TestHome.h"
#include "xtreamcodes/client/HttpFetcher.h"
#include "xtreamcodes/client/RequestError.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QThread>
#include <QUrlQuery>

// Credentials that Qt prints differently from their encoded form travel every
// road that can fail on a request: guide download, M3U download, the core HTTP
// client, the update download and the provider fetcher. Whatever the failure
// (an HTTP error, a refused connection, a certificate nobody trusts), neither
// the log file, nor the stored guide error, nor any signal's or future's text
// holds them.
class TstCredentialRoads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void noCredentialLeaves_data();
    void noCredentialLeaves();

private:
    std::unique_ptr<testsupport::TestHome> m_home;
};

namespace {

enum class Failure { NotFound, Refused, Tls };
enum class Road { Guide, M3u, Update, Xtream };

} // namespace

// The macro has to stand at global scope, which is why the unnamed namespace closes above and
// opens again below. QTest keeps row values by meta type, so addColumn and QFETCH need both enums
// declared.
Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(Road)

namespace {

// The texts that would betray a credential: the value as typed, its encoded
// form, and each run of its letters and digits long enough to be telling.
QStringList telltales(const QString &credential)
{
    // "Quill Wren" gives "Quill Wren", "Quill%20Wren", "Quill" and "Wren", so a text that holds
    // just half of the name is still caught.
    QStringList out{credential, QString::fromLatin1(QUrl::toPercentEncoding(credential))};
    // The classes are Unicode ones, so Cyrillic and accented letters count as letters and do not
    // split a word.
    static const QRegularExpression separators(QStringLiteral("[^\\p{L}\\p{N}]+"));
    for (const QString &piece : credential.split(separators, Qt::SkipEmptyParts)) {
        // Short runs would match harmless text: "Zeph&yrus=1" adds "Zeph" and "yrus" but not "1",
        // and "say" from the quoted password is dropped.
        if (piece.size() >= 4)
            out << piece;
    }
    return out;
}

// Returns the first secret found, so that the failure message can name it, or a null string when
// there is none. The comparison is case-sensitive.
QString leakIn(const QString &text, const QStringList &secrets)
{
    for (const QString &secret : secrets) {
        if (text.contains(secret))
            return secret;
    }
    return QString();
}

// The guide worker on a thread of its own, as the guide manager runs it.
QString guideFailure(const QString &url, const QString &dbPath)
{
    QThread thread;
    // Has no parent, because Qt refuses to move an object with a parent to another thread. The
    // finished connection below deletes it instead.
    auto *worker = new guide::EpgWorker;
    // The setters are called directly, so they come before moveToThread, while the worker still
    // belongs to this thread.
    worker->setDbPath(dbPath);
    worker->setPublicId(QStringLiteral("pl1"));
    worker->setCancelFlag(std::make_shared<std::atomic_bool>(false));
    worker->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    // The spy is connected before the fetch is queued, so even an immediate failure is recorded.
    QSignalSpy failed(worker, &guide::EpgWorker::failed);
    thread.start();
    QMetaObject::invokeMethod(worker, "forceFetch", Qt::QueuedConnection, Q_ARG(QString, url),
                              Q_ARG(QString, QStringLiteral("external|guide")));
    const bool ended = QTest::qWaitFor([&] { return !failed.isEmpty(); }, 30000);
    // Blocks until the worker has shut down on its own thread. This must come before quit(), since
    // without a running event loop there the call would never return.
    QMetaObject::invokeMethod(worker, "shutdown", Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    // Read after wait(), when the worker's thread can no longer add to the spy. The "no failure"
    // text makes the calling test fail.
    return ended ? failed.first().at(0).toString() : QStringLiteral("no failure");
}

QString storedGuideError(const QString &dbPath)
{
    QString error;
    {
        // The inner scope ends the query and the database handle before removeDatabase, which Qt
        // requires: a connection still in use there brings a warning and broken queries.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
        db.setDatabaseName(dbPath);
        if (db.open()) {
            QSqlQuery q(db);
            // Joins the values of the whole table, so the search does not depend on the key the
            // error is stored under. An empty table gives NULL, hence an empty text, which the
            // test rejects.
            q.exec(QStringLiteral("SELECT group_concat(value, ' ') FROM meta"));
            if (q.next())
                error = q.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("probe"));
    return error;
}

template <typename T> QString futureFailure(QFuture<T> future)
{
    // Waits with the event loop running, so that work needing this thread's events can finish.
    // Blocking straight away in waitForFinished would stall it.
    if (!QTest::qWaitFor([&] { return future.isFinished(); }, 30000))
        return QStringLiteral("no failure");
    try {
        // The future has already finished, so this does not wait; it is called because it rethrows
        // the stored exception, whose what() is the text to search.
        future.waitForFinished();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("no failure");
}

} // namespace

void TstCredentialRoads::initTestCase()
{
    m_home = std::make_unique<testsupport::TestHome>();
    QVERIFY(m_home->isValid());
    logger::install();
    // Each row starts by taking the size of this file, so it has to exist before the first one.
    QVERIFY(QFile::exists(logger::logFilePath()));
}

void TstCredentialRoads::cleanupTestCase()
{
    // The logger goes down before the home is destroyed, the reverse of the order in initTestCase.
    logger::shutdown();
    m_home.reset();
}

void TstCredentialRoads::noCredentialLeaves_data()
{
    QTest::addColumn<Road>("road");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");

    // Each pair holds characters that encoding changes. "Quill%20Wren" is meant literally: its
    // encoded form is "Quill%2520Wren", and a single decoding brings back the typed value, which
    // is also searched for.
    const QList<std::pair<const char *, std::pair<QString, QString>>> credentials = {
        {"blanks", {QStringLiteral("Quill Wren"), QStringLiteral("Zeph yrus Oxbow")}},
        {"quotes", {QStringLiteral("o'Quillan"), QStringLiteral("say \"Zephyrus\"")}},
        {"ampersand", {QStringLiteral("Quill&Wren"), QStringLiteral("Zeph&yrus=1")}},
        {"percent and plus", {QStringLiteral("Quill%20Wren"), QStringLiteral("Zeph+yrus%2B")}},
        {"non-ascii",
         {QStringLiteral("Qu\u00efllW\u00e9n"), QStringLiteral("\u0417\u0435\u0444\u0438\u0440 9")}},
    };
    const QList<std::pair<const char *, Road>> roads = {
        {"guide", Road::Guide}, {"m3u", Road::M3u}, {"update", Road::Update}, {"xtream", Road::Xtream}};
    const QList<std::pair<const char *, Failure>> failures = {
        {"404", Failure::NotFound}, {"refused", Failure::Refused}, {"tls", Failure::Tls}};
    for (const auto &[roadName, road] : roads) {
        // Row names read like "guide/404/blanks", so one combination can be run alone. The values
        // streamed in must keep the order of the columns above.
        for (const auto &[failureName, failure] : failures) {
            for (const auto &[credName, cred] : credentials)
                QTest::addRow("%s/%s/%s", roadName, failureName, credName)
                    << road << failure << cred.first << cred.second;
        }
    }
}

void TstCredentialRoads::noCredentialLeaves()
{
    QFETCH(Road, road);
    QFETCH(Failure, failure);
    QFETCH(QString, user);
    QFETCH(QString, password);

    testsupport::HttpServer server;
    QVERIFY(server.isListening());
    server.setFallback([](const testsupport::HttpRequest &) {
        return testsupport::HttpResponse::withStatus(404, "not here");
    });
    testsupport::SslTestServer tls;
    if (failure == Failure::Tls)
        QVERIFY2(tls.isListening(), qPrintable(tls.errorString()));

    QUrl url;
    switch (failure) {
    case Failure::NotFound:
        url = server.url(QStringLiteral("/get.php"));
        break;
    case Failure::Refused:
        url = QUrl(QStringLiteral("http://127.0.0.1:%1/get.php").arg(testsupport::closedLoopbackPort()));
        break;
    case Failure::Tls:
        url = tls.url(QStringLiteral("/get.php"));
        break;
    }
    QUrlQuery query;
    // addQueryItem expects encoded text. Unencoded, the "&" in "Zeph&yrus=1" would end the
    // password early; encoded it travels as "Zeph%26yrus%3D1".
    query.addQueryItem(QStringLiteral("username"), QString::fromLatin1(QUrl::toPercentEncoding(user)));
    query.addQueryItem(QStringLiteral("password"), QString::fromLatin1(QUrl::toPercentEncoding(password)));
    query.addQueryItem(QStringLiteral("type"), QStringLiteral("m3u_plus"));
    // Strict mode takes the encoded query as it is and does not try to repair percent signs.
    url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    QVERIFY(url.isValid());

    const QStringList secrets = telltales(user) + telltales(password);
    QStringList texts; // every text that left the road
    // The log is shared by all rows, so the search below starts at its present end and sees only
    // what is written from here on.
    const qint64 logStart = QFileInfo(logger::logFilePath()).size();

    switch (road) {
    case Road::Guide: {
        storage::PlaylistDb db;
        QVERIFY(db.open(1, QStringLiteral("pl1")));
        texts << guideFailure(url.toString(QUrl::FullyEncoded), db.dbPath());
        // Must follow guideFailure, which returns only after the worker has shut down.
        texts << storedGuideError(db.dbPath());
        break;
    }
    case Road::M3u: {
        storage::PlaylistDb db;
        QVERIFY(db.open(2, QStringLiteral("m3u1")));
        storage::SyncWorker worker;
        // An empty pause function, so the worker's pauses cost the test no time.
        worker.setPauseFunction([](int) {});
        // Declared after the database and the worker it is given pointers to, so it is destroyed
        // before them.
        playlist::M3uLoader loader;
        QSignalSpy failed(&loader, &playlist::M3uLoader::failed);
        loader.start(url.toString(QUrl::FullyEncoded), QStringLiteral("m3u1"), QStringLiteral("Home"), &db,
                     &worker);
        QVERIFY(failed.wait(30000));
        // All arguments of the signal are searched, not just the message, and each has to be
        // non-empty.
        for (const QVariant &argument : failed.first())
            texts << argument.toString();
        break;
    }
    case Road::Update: {
        app::UpdateDownloader downloader;
        QSignalSpy failed(&downloader, &app::UpdateDownloader::failed);
        downloader.start(url.toString(QUrl::FullyEncoded), 1000, QString(), {});
        QVERIFY(failed.wait(30000));
        texts << failed.first().at(0).toString();
        break;
    }
    case Road::Xtream: {
        QObject owner;
        xtreamcodes::HttpFetcher fetcher(QStringLiteral("pl-1"), &owner);
        texts << futureFailure(fetcher.get(url));
        break;
    }
    }

    for (const QString &text : std::as_const(texts)) {
        QVERIFY(!text.isEmpty());
        QVERIFY2(text != u"no failure", "the road did not fail");
        const QString leaked = leakIn(text, secrets);
        QVERIFY2(leaked.isEmpty(), qPrintable(QStringLiteral("%1 in: %2").arg(leaked, text)));
    }
    // Pushes pending lines to the file before it is read.
    logger::flush();
    QFile log(logger::logFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.seek(logStart));
    const QString written = QString::fromUtf8(log.readAll());
    QVERIFY(!written.isEmpty());
    const QString leaked = leakIn(written, secrets);
    QVERIFY2(leaked.isEmpty(), qPrintable(QStringLiteral("%1 in the log:\n%2").arg(leaked, written)));
}

QTEST_MAIN(TstCredentialRoads)
#include "tst_credentialroads.moc"
