/*
 * Sends hostile names through the code that logs them and reads the resulting log file back from
 * disk. The logger is installed once for the whole run, so its file grows from test to test and
 * counts taken from it depend on which tests ran earlier. A table checks the escaping function
 * directly, while the other two tests follow a channel name and a playlist name along their real
 * paths.
 */
#include "core/log/Logger.h"
#include "core/util/LogValue.h"
#include "session/m3u/M3uLoader.h"
#include "session/streams/StreamUrls.h"
#include "storage/PlaylistDb.h"
#include "storage/SyncWorker.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

// Names from a provider or a playlist enter the real log file as one quoted
// value: a line break, a quote or a "%2" inside them forge nothing.
class TstOutsideTextInLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void logValueEscapes_data();
    void logValueEscapes();

    void channelNameIsOneLine();
    void playlistNameIsOneLine();

private:
    // The lines of app.log that contain `text`.
    QStringList logLinesWith(const QString &text) const;

    // Created before the logger is installed and released after it is shut down, so the logger
    // never runs without it.
    std::unique_ptr<testsupport::TestHome> m_home;
};

namespace {

// A name that tries everything: a whole forged log line after a line break,
// quotes, a backslash and placeholders of later arguments.
const QString kForgedName = QStringLiteral(
    "News \"24\" %2 %1\\\n2026-01-01 00:00:00.000  ERROR  APP       forged line\rtail\u2028end");
// The same name as it must appear in the log. The line feed, the carriage return and U+2028 become
// visible escapes, while %1 and %2 stay as they are. It is written out by hand, so a change in the
// escaping can't change the expectation along with it.
const QString kEscapedName = QStringLiteral(
    "\"News \\\"24\\\" %2 %1\\\\\\n2026-01-01 00:00:00.000  ERROR  APP       forged line\\rtail\\u2028end\"");

} // namespace

void TstOutsideTextInLog::initTestCase()
{
    m_home = std::make_unique<testsupport::TestHome>();
    QVERIFY(m_home->isValid());
    logger::install();
    // logLinesWith() returns an empty list for a missing file, so its absence is caught here; a
    // failure in this function keeps the tests from running.
    QVERIFY(QFile::exists(logger::logFilePath()));
}

void TstOutsideTextInLog::cleanupTestCase()
{
    logger::shutdown();
    m_home.reset();
}

QStringList TstOutsideTextInLog::logLinesWith(const QString &text) const
{
    // Lines the logger still holds back would otherwise be missing from the file.
    logger::flush();
    QFile file(logger::logFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList out;
    // Splits at line feeds only. One left raw in a name would cut its line in two, and the first
    // part would no longer end with the escaped name.
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.contains(text))
            out << line;
    }
    return out;
}

void TstOutsideTextInLog::logValueEscapes_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("quotes");
    QTest::addColumn<QString>("expected");
    // The enum travels through the table as an int, which Qt Test can store without registering a
    // type, and is cast back in logValueEscapes().
    const int always = int(util::LogQuotes::Always);
    const int whenNeeded = int(util::LogQuotes::WhenNeeded);
    QTest::newRow("plain, always") << "abc" << always << "\"abc\"";
    QTest::newRow("plain word, when needed") << "pl_1" << whenNeeded << "pl_1";
    QTest::newRow("blank, when needed") << "a b" << whenNeeded << "\"a b\"";
    // An empty value gets quotes even in this mode, so it still shows up as a value.
    QTest::newRow("empty, when needed") << "" << whenNeeded << "\"\"";
    // The backslash is doubled as well; otherwise one from the name could be mistaken for the
    // start of an escape.
    QTest::newRow("quote and backslash") << "a\"b\\c" << whenNeeded << "\"a\\\"b\\\\c\"";
    QTest::newRow("line breaks and tab") << "a\nb\r\tc" << whenNeeded << "\"a\\nb\\r\\tc\"";
    QTest::newRow("other controls and separators")
        << QStringLiteral("a\u001b[31mb\u0085c\u2029d") << always << "\"a\\u001b[31mb\\u0085c\\u2029d\"";
    // The last character lies outside the 16-bit range and is held as two surrogates, which must
    // not be escaped one by one.
    QTest::newRow("placeholders and non-ascii kept")
        << QStringLiteral("%1 %2 J\u00fcrgen \U0001F4FA") << always
        << QStringLiteral("\"%1 %2 J\u00fcrgen \U0001F4FA\"");
}

void TstOutsideTextInLog::logValueEscapes()
{
    QFETCH(QString, value);
    QFETCH(int, quotes);
    QFETCH(QString, expected);
    QCOMPARE(util::logValue(value, util::LogQuotes(quotes)), expected);
}

void TstOutsideTextInLog::channelNameIsOneLine()
{
    app::stream_urls::PlaylistContext playlist;
    playlist.playlistUrl = QStringLiteral("http://prov.example/get.php?username=u&password=p");
    playlist.publicId = QStringLiteral("pl_1");
    storage::ContentRow row;
    row.id = 7;
    row.name = kForgedName;
    row.url = QStringLiteral("http://prov.example/stream.ts");
    // The address must come back unchanged: the name affects the log line, not the result.
    QCOMPARE(app::stream_urls::buildStreamUrl(playlist, row, app::StreamKind::Live), row.url);

    const QStringList lines = logLinesWith(QStringLiteral("stream url using m3u url"));
    QCOMPARE(lines.size(), 1);
    // Comparing the end of the line shows that the name is complete and that nothing follows it.
    QVERIFY2(lines.first().endsWith(QStringLiteral("stream url using m3u url name=") + kEscapedName),
             qPrintable(lines.first()));
    // Counts over the whole log, so this relies on running before playlistNameIsOneLine(), which
    // logs the same name.
    QVERIFY(logLinesWith(QStringLiteral("forged line")).size() == 1);
}

void TstOutsideTextInLog::playlistNameIsOneLine()
{
    testsupport::HttpServer server;
    QVERIFY(server.isListening());
    // A failed download is enough, since the lines under test are written whether or not any
    // entries arrive.
    server.route(QStringLiteral("/get.php"), testsupport::HttpResponse::withStatus(404, "gone"));
    // Declared before the loader, as is the worker, so both outlive it: locals are destroyed in
    // reverse order.
    storage::PlaylistDb db;
    QVERIFY(db.open(1, QStringLiteral("m3u1")));
    storage::SyncWorker worker;
    // Replaces the worker's pause with nothing, so it adds no delay to the test.
    worker.setPauseFunction([](int) {});

    playlist::M3uLoader loader;
    QSignalSpy failed(&loader, &playlist::M3uLoader::failed);
    // In a full run this is 1, the line left by channelNameIsOneLine().
    const int before = logLinesWith(QStringLiteral("forged line")).size();
    loader.start(server.url(QStringLiteral("/get.php?username=u&password=p")).toString(),
                 QStringLiteral("m3u1"), kForgedName, &db, &worker);
    // wait() notices only signals emitted while it runs, so the failure has to arrive through the
    // event loop after start() has returned.
    QVERIFY(failed.wait(10000));

    const QStringList lines = logLinesWith(QStringLiteral("m3u downloading"));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().endsWith(QStringLiteral("m3u downloading name=") + kEscapedName),
             qPrintable(lines.first()));
    // Every line that names the playlist holds the whole escaped name.
    const QStringList named = logLinesWith(QStringLiteral("forged line"));
    // Without growth, the loop below would check only lines from the earlier test.
    QVERIFY(named.size() > before);
    for (const QString &line : named)
        QVERIFY2(line.contains(kEscapedName), qPrintable(line));
}

QTEST_GUILESS_MAIN(TstOutsideTextInLog)
#include "tst_outsidetextinlog.moc"
