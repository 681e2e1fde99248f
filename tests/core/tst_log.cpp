/*
 * Drives one installed logger through the file, the ring of recent entries and the notifier, and
 * checks that the three agree. Messages go in through logAt or the qC macros; the helpers readLog,
 * logLines and lastLine read the result back from disk. The slots share the process-wide log, so
 * each starts from what earlier ones left, and those that need a known state call flush or clear
 * first. Debug and info lines stay buffered until a flush, a tick, a warning or shutdown, which is
 * why many slots flush before reading.
 */
#include "core/log/LogCategories.h"
#include "core/log/Logger.h"
#include "support/TestHome.h"

#include <QFile>
#include <QLoggingCategory>
#include <QMetaType>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

// The log service of one process: installed once in initTestCase and shut
// down in the last test, as the program does; the slots run in order.
namespace {
// Declared with debug enabled, so when its debug, info or warning messages are dropped it is the
// logger's filter rules that dropped them.
Q_LOGGING_CATEGORY(lcOutsider, "thirdparty.widget", QtDebugMsg)

const QString kTimePattern = QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}");

// An unreadable file and an empty one both give an empty array, so callers that must tell them
// apart check the file itself.
QByteArray readLog()
{
    QFile f(logger::logFilePath());
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Yields one element per written line: the empty piece after the final line feed is skipped, so
// the size can be compared with a count of messages.
QStringList logLines()
{
    // The mark is removed where present and not required, because the file has none after clear().
    QByteArray data = readLog();
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    return QString::fromUtf8(data).split(u'\n', Qt::SkipEmptyParts);
}

// Gives a null string for an empty log, so an endsWith check on it fails instead of reading past
// the list.
QString lastLine()
{
    const QStringList lines = logLines();
    return lines.isEmpty() ? QString() : lines.last();
}

// Logs one message at a level through a category (or the default one).
void logAt(const QLoggingCategory *category, QtMsgType type, const QString &text)
{
    // Each case tests the pointer because the category macros dereference it. With noquote() the
    // text arrives without the quotes and escapes QDebug puts around a QString, so it can be
    // compared as it stands.
    switch (type) {
    case QtDebugMsg:
        if (category)
            qCDebug(*category).noquote() << text;
        else
            qDebug().noquote() << text;
        break;
    case QtInfoMsg:
        if (category)
            qCInfo(*category).noquote() << text;
        else
            qInfo().noquote() << text;
        break;
    case QtWarningMsg:
        if (category)
            qCWarning(*category).noquote() << text;
        else
            qWarning().noquote() << text;
        break;
    // Other types, QtFatalMsg included, are logged as critical, so no table row can abort the
    // process.
    default:
        if (category)
            qCCritical(*category).noquote() << text;
        else
            qCritical().noquote() << text;
        break;
    }
}

// Maps the names used in the data tables to categories. The "default" of the tables matches no
// branch and reaches the final return, as a misspelt name would.
const QLoggingCategory *categoryByName(const QString &name)
{
    if (name == u"playlists")
        return &lcPlaylists();
    if (name == u"epg")
        return &lcEpg();
    if (name == u"network")
        return &lcNetwork();
    if (name == u"app")
        return &lcApp();
    if (name == u"player")
        return &lcPlayer();
    if (name == u"auth")
        return &lcAuth();
    if (name == u"ui")
        return &lcUi();
    if (name == u"database")
        return &lcDatabase();
    if (name == u"update")
        return &lcUpdate();
    if (name == u"system")
        return &lcSystem();
    if (name == u"thirdparty.widget")
        return &lcOutsider();
    return nullptr; // the default category
}
} // namespace

class TstLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bomAndBanner();
    void lineFormat_data();
    void lineFormat();
    void formatCharactersAreEscapedAndLongLinesCut();
    void charactersBeyondTheBasicPlaneAndLineFeedsAreEscaped_data();
    void charactersBeyondTheBasicPlaneAndLineFeedsAreEscaped();
    void filterRules_data();
    void filterRules();
    void categoryLabels();
    void warningsReachDiskAtOnce();
    void otherLinesReachDiskWithTheTimer();
    void ringKeepsNewest();
    void entryAcrossThreads();
    void loggingFromEntryAddedSlotDoesNotDeadlock();
    void manyThreadsWriteWholeLines();
    void clearEmptiesFileAndRing();
    void secondInstallChangesNothing();
    void shutdownKeepsRingButNotFile();

private:
    // Must outlive the slots that use the log, as the log folder lies inside it.
    std::unique_ptr<testsupport::TestHome> m_home;
    int m_flushIntervalMs = 0;         // what install() asked the flush ticker for
    std::function<void()> m_flushTick; // runs one flush tick
};

void TstLog::initTestCase()
{
    // Comes before the first question for a log path, since the paths checked below must lie under
    // this home.
    m_home = std::make_unique<testsupport::TestHome>();
    QVERIFY(m_home->isValid());
    // A leftover from an earlier run is replaced.
    QVERIFY(QDir().mkpath(logger::folderPath()));
    QFile old(logger::logFilePath());
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("earlier session\n");
    old.close();

    // Set before install(), which passes its interval and tick to this function. Keeping the tick
    // instead of starting a timer lets a test decide when a buffered line is written.
    logger::setFlushTicker([this](int intervalMs, std::function<void()> tick) {
        m_flushIntervalMs = intervalMs;
        m_flushTick = std::move(tick);
    });
    logger::install();
    QCOMPARE(logger::folderPath(), m_home->dataDir() + QStringLiteral("/logs"));
    QCOMPARE(logger::logFilePath(), m_home->dataDir() + QStringLiteral("/logs/app.log"));
    QVERIFY(QFile::exists(logger::logFilePath()));
}

void TstLog::bomAndBanner()
{
    // Has to run before any slot that calls clear(), because a cleared file has neither the mark
    // nor the banner.
    const QByteArray data = readLog();
    QVERIFY(data.startsWith("\xEF\xBB\xBF"));
    QVERIFY(!data.contains("earlier session"));
    const QStringList lines = logLines();
    // Guards the three at() calls below; more lines than the banner's are allowed.
    QVERIFY(lines.size() >= 3);
    QCOMPARE(lines.at(0), QString(80, u'='));
    QVERIFY2(QRegularExpression(
                 QStringLiteral("^===== Session started at \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d =====$"))
                 .match(lines.at(1))
                 .hasMatch(),
             qPrintable(lines.at(1)));
    QCOMPARE(lines.at(2), QString(80, u'='));
}

void TstLog::lineFormat_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expectedColumns"); // level and label columns as written

    // The columns are fixed in width: five characters of level, two spaces, eight of label, two
    // spaces. "INFO " and "SYSTEM  " thus give 17 characters in all, and a shorter label such as
    // "UI" is padded to match.
    QTest::newRow("system info") << "system" << int(QtInfoMsg) << "INFO   SYSTEM    ";
    QTest::newRow("playlists debug") << "playlists" << int(QtDebugMsg) << "DEBUG  PLAYLIST  ";
    QTest::newRow("database warning") << "database" << int(QtWarningMsg) << "WARN   DATABASE  ";
    QTest::newRow("epg critical") << "epg" << int(QtCriticalMsg) << "ERROR  EPG       ";
    QTest::newRow("ui info") << "ui" << int(QtInfoMsg) << "INFO   UI        ";
    // A category outside the program's own shares the SYSTEM label, while its entry keeps the real
    // name. These two rows use critical because the filter drops their lower levels.
    QTest::newRow("outsider critical") << "thirdparty.widget" << int(QtCriticalMsg) << "ERROR  SYSTEM    ";
    QTest::newRow("default critical") << "default" << int(QtCriticalMsg) << "ERROR  SYSTEM    ";
}

void TstLog::lineFormat()
{
    QFETCH(QString, category);
    QFETCH(int, type);
    QFETCH(QString, expectedColumns);

    // Quotes, spaces and non-ASCII letters show that the text is neither requoted nor damaged on
    // its way through UTF-8. The row's tag makes each message distinct.
    const QString message = QStringLiteral("format check name=\"a b\" n=%1 äö").arg(QTest::currentDataTag());
    const QDateTime before = QDateTime::currentDateTime();
    logAt(categoryByName(category), QtMsgType(type), message);
    logger::flush();

    const QString line = lastLine();
    // The columns and the message are escaped so that they match literally. One arg() call with
    // three values fills all places in a single pass, so inserted text is not searched for further
    // places.
    const QRegularExpression re(QStringLiteral("^(%1)  %2%3$")
                                    .arg(kTimePattern, QRegularExpression::escape(expectedColumns),
                                         QRegularExpression::escape(message)));
    const QRegularExpressionMatch m = re.match(line);
    QVERIFY2(m.hasMatch(), qPrintable(line));
    const QDateTime stamp = QDateTime::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    // The lower bound below goes back to the start of the second and one millisecond more:
    // 12:00:05.250 gives -250 - 1, so 12:00:04.999.
    QVERIFY(stamp.isValid());
    // Local time, taken when the message was handled.
    QVERIFY(stamp >= before.addMSecs(-before.time().msec() % 1000 - 1));
    QVERIFY(stamp <= QDateTime::currentDateTime());

    // The last element of a snapshot is the newest entry. Its time must equal the one in the file
    // to the millisecond, so both come from one reading of the clock.
    const logger::Entry entry = logger::snapshot().constLast();
    QCOMPARE(entry.category, category);
    QCOMPARE(entry.message, message);
    QCOMPARE(entry.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")), m.captured(1));
}

// Outside text reaches messages: a right-to-left override would make the
// rest of the line read backwards in the file and the viewer, and a message
// of megabytes would be one line of megabytes.
void TstLog::formatCharactersAreEscapedAndLongLinesCut()
{
    const QString reversed =
        QStringLiteral("stream name=\"evil\u202Egpj.exe\" next\u2066x\u2069 sep\u2028end");
    logAt(categoryByName(QStringLiteral("app")), QtInfoMsg, reversed);
    logger::flush();
    const QString expected =
        QStringLiteral("stream name=\"evil\\u202egpj.exe\" next\\u2066x\\u2069 sep\\u2028end");
    QVERIFY2(lastLine().endsWith(expected), qPrintable(lastLine()));
    // The ring holds the escaped text too, so a reader of entries need not escape it again.
    QCOMPARE(logger::snapshot().constLast().message, expected);

    // "answer=" has 7 characters, so the message has 200007, the number the suffix must report:
    // the full length, not what remains after the cut.
    const QString huge = QStringLiteral("answer=") + QString(200000, u'y');
    logAt(categoryByName(QStringLiteral("app")), QtInfoMsg, huge);
    logger::flush();
    const QString line = lastLine();
    // The limit of 17408 characters covers the whole line, with time, columns and suffix.
    QVERIFY2(line.size() < 17 * 1024, qPrintable(QString::number(line.size())));
    QVERIFY(line.endsWith(QStringLiteral(" \u2026 (cut, 200007 characters in all)")));
}

// Format characters beyond the basic plane are two UTF-16 units each, and a
// line feed inside a message would start what reads as an entry of its own.
void TstLog::charactersBeyondTheBasicPlaneAndLineFeedsAreEscaped_data()
{
    // A character beyond the basic plane is expected as one \U with eight digits, not as two
    // escaped surrogates.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");
    QTest::newRow("language tag") << QStringLiteral("name=\"a\U000E0001\U000E0065\U000E006Eb\"")
                                  << QStringLiteral("name=\"a\\U000e0001\\U000e0065\\U000e006eb\"");
    QTest::newRow("musical format characters")
        << QStringLiteral("x\U0001D173y\U0001D17Az") << QStringLiteral("x\\U0001d173y\\U0001d17az");
    // The text after the line feed imitates a complete entry; escaped, it stays inside the line of
    // the message that carried it.
    QTest::newRow("line feed")
        << QStringLiteral("title=\"a\n2026-01-01 00:00:00.000  ERROR  SYSTEM    fake\"")
        << QStringLiteral("title=\"a\\n2026-01-01 00:00:00.000  ERROR  SYSTEM    fake\"");
    // The line feed has the short form \n, while the carriage return gets the general four-digit
    // form.
    QTest::newRow("carriage return and line feed")
        << QStringLiteral("a\r\nb") << QStringLiteral("a\\u000d\\nb");
    // Built from a QChar because a string literal cannot name a surrogate. With no low half after
    // it, 0xD834 is escaped as a single unit.
    QTest::newRow("lone surrogate") << (QStringLiteral("a") + QChar(0xD834) + QStringLiteral("b"))
                                    << QStringLiteral("a\\ud834b");
    // Pictures beyond the basic plane are text like any other.
    QTest::newRow("emoji and tab stay")
        << QStringLiteral("ok \U0001F600\tend") << QStringLiteral("ok \U0001F600\tend");
}

void TstLog::charactersBeyondTheBasicPlaneAndLineFeedsAreEscaped()
{
    QFETCH(QString, message);
    QFETCH(QString, expected);
    // Counted before logging, so that a message split over two lines shows up as a difference of
    // two.
    const int before = int(logLines().size());
    logAt(categoryByName(QStringLiteral("app")), QtWarningMsg, message);
    logger::flush();
    const QStringList lines = logLines();
    // One entry is one line of the file.
    QCOMPARE(int(lines.size()), before + 1);
    // The two spaces in front are the end of the label column, so nothing may stand between it and
    // the message.
    QVERIFY2(lines.last().endsWith(QStringLiteral("  ") + expected), qPrintable(lines.last()));
    QCOMPARE(logger::snapshot().constLast().message, expected);
}

void TstLog::filterRules_data()
{
    // The severity is compared for passing rows alone; the 0 in the others is a filler.
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<int>("severity");

    // Ten names at four levels give 40 rows that all pass; the two names further down add 8, of
    // which the 2 critical ones pass.
    const QStringList ten = {QStringLiteral("playlists"), QStringLiteral("epg"),
                             QStringLiteral("network"),   QStringLiteral("app"),
                             QStringLiteral("player"),    QStringLiteral("auth"),
                             QStringLiteral("ui"),        QStringLiteral("database"),
                             QStringLiteral("update"),    QStringLiteral("system")};
    for (const QString &c : ten) {
        QTest::addRow("%s debug", qPrintable(c))
            << c << int(QtDebugMsg) << true << int(logger::Severity::Debug);
        QTest::addRow("%s info", qPrintable(c)) << c << int(QtInfoMsg) << true << int(logger::Severity::Info);
        QTest::addRow("%s warning", qPrintable(c))
            << c << int(QtWarningMsg) << true << int(logger::Severity::Warning);
        QTest::addRow("%s critical", qPrintable(c))
            << c << int(QtCriticalMsg) << true << int(logger::Severity::Error);
    }
    for (const QString &c : {QStringLiteral("default"), QStringLiteral("thirdparty.widget")}) {
        QTest::addRow("%s debug", qPrintable(c)) << c << int(QtDebugMsg) << false << 0;
        QTest::addRow("%s info", qPrintable(c)) << c << int(QtInfoMsg) << false << 0;
        QTest::addRow("%s warning", qPrintable(c)) << c << int(QtWarningMsg) << false << 0;
        QTest::addRow("%s critical", qPrintable(c))
            << c << int(QtCriticalMsg) << true << int(logger::Severity::Error);
    }
}

void TstLog::filterRules()
{
    QFETCH(QString, category);
    QFETCH(int, type);
    QFETCH(bool, passes);
    QFETCH(int, severity);

    // Connected before the message is logged. The signal is emitted during the logging call on
    // this thread, so the count can be read without running an event loop.
    QSignalSpy spy(logger::notifier(), &logger::Notifier::entryAdded);
    const int linesBefore = logLines().size();
    const QString message = QStringLiteral("filter check %1").arg(QTest::currentDataTag());
    logAt(categoryByName(category), QtMsgType(type), message);
    logger::flush();

    // The emptiness test protects constLast(). As the message contains the row's tag, an older
    // entry cannot pass for this one when the filter dropped it.
    const bool inRing = !logger::snapshot().isEmpty() && logger::snapshot().constLast().message == message;
    QCOMPARE(inRing, passes);
    QCOMPARE(spy.count(), passes ? 1 : 0);
    QCOMPARE(logLines().size(), linesBefore + (passes ? 1 : 0));
    if (passes) {
        // First emission, first argument: the spy stores arguments as QVariant, so the entry has
        // to be unpacked by type.
        const auto entry = spy.at(0).at(0).value<logger::Entry>();
        QCOMPARE(entry.category, category);
        QCOMPARE(int(entry.severity), severity);
        QCOMPARE(entry.message, message);
    }
}

void TstLog::categoryLabels()
{
    // Labels are looked up by the exact name: "Playlists" fails on its capital, and
    // "qt.network.ssl" does not count as "network".
    QCOMPARE(logger::categoryLabel(QStringLiteral("playlists")), QStringLiteral("PLAYLIST"));
    QCOMPARE(logger::categoryLabel(QStringLiteral("network")), QStringLiteral("NETWORK"));
    QCOMPARE(logger::categoryLabel(QStringLiteral("update")), QStringLiteral("UPDATE"));
    QCOMPARE(logger::categoryLabel(QStringLiteral("Playlists")), QStringLiteral("SYSTEM"));
    QCOMPARE(logger::categoryLabel(QStringLiteral("default")), QStringLiteral("SYSTEM"));
    QCOMPARE(logger::categoryLabel(QStringLiteral("qt.network.ssl")), QStringLiteral("SYSTEM"));
    QCOMPARE(logger::levelText(logger::Severity::Info), QStringLiteral("INFO "));
    QCOMPARE(logger::levelText(logger::Severity::Warning), QStringLiteral("WARN "));
    // A value with no level text gives five question marks, which keeps the column as wide as
    // "INFO " does.
    QCOMPARE(logger::levelText(logger::Severity(7)), QStringLiteral("?????"));
    QVERIFY(QMetaType::fromName("logger::Entry").isValid());
}

void TstLog::warningsReachDiskAtOnce()
{
    // Empties the buffer, so that the next two messages are the last two lines of the file.
    logger::flush();
    qCDebug(lcPlayer) << "buffered before the warning";
    qCWarning(lcNetwork) << "request failed";
    // No flush, no event processing: the warning forced everything before it out.
    const QStringList lines = logLines();
    QVERIFY(lines.size() >= 2);
    QVERIFY(lines.at(lines.size() - 2).endsWith(QStringLiteral("buffered before the warning")));
    QVERIFY(lines.last().endsWith(QStringLiteral("WARN   NETWORK   request failed")));

    qCCritical(lcApp) << "fatal-ish";
    QVERIFY(lastLine().endsWith(QStringLiteral("ERROR  APP       fatal-ish")));
}

void TstLog::otherLinesReachDiskWithTheTimer()
{
    // Clears out what is still buffered, so the line below is the one the tick has to write.
    logger::flush();
    qCInfo(lcEpg) << "import done";
    // Still buffered: the flush has not ticked yet.
    QVERIFY(!lastLine().endsWith(QStringLiteral("import done")));
    // Install asked for a tick every 250 ms; one tick writes the line.
    QCOMPARE(m_flushIntervalMs, 250);
    // Calling an empty std::function would throw, so its presence is checked first.
    QVERIFY(m_flushTick);
    m_flushTick();
    QVERIFY(lastLine().endsWith(QStringLiteral("INFO   EPG       import done")));
}

void TstLog::ringKeepsNewest()
{
    logger::clear();
    QVERIFY(logger::snapshot().isEmpty());
    // Logs 5001 messages into 5000 places, so exactly the first is pushed out and "ring n=2"
    // becomes the oldest.
    for (int i = 1; i <= logger::kRingCapacity + 1; ++i)
        qCDebug(lcDatabase, "ring n=%d", i);
    QList<logger::Entry> ring = logger::snapshot();
    QCOMPARE(ring.size(), 5000);
    QCOMPARE(ring.first().message, QStringLiteral("ring n=2"));
    QCOMPARE(ring.last().message, QStringLiteral("ring n=5001"));

    // Wrapping around several times keeps the order oldest first.
    for (int i = 5002; i <= 12345; ++i)
        qCDebug(lcDatabase, "ring n=%d", i);
    ring = logger::snapshot();
    QCOMPARE(ring.size(), 5000);
    // After 12345 messages the oldest kept is 12345 - 4999 = 7346 at index 0, and index 4999 holds
    // 12345.
    for (int i = 0; i < ring.size(); ++i)
        QCOMPARE(ring.at(i).message, QStringLiteral("ring n=%1").arg(12345 - 4999 + i));
}

void TstLog::entryAcrossThreads()
{
    // Declared before the receiver and so destroyed after it: the connection is gone before the
    // list the slot appends to.
    QList<logger::Entry> received;
    QObject receiver;
    connect(
        logger::notifier(), &logger::Notifier::entryAdded, &receiver,
        [&](const logger::Entry &e) {
            if (e.message.startsWith(u"from worker"))
                received.append(e);
        },
        Qt::QueuedConnection);
    // The worker's message is emitted on the worker's thread, while the queued connection runs the
    // slot on the receiver's, the test's own. The list is thus touched by one thread and needs no
    // lock.
    std::unique_ptr<QThread> worker(QThread::create([] { qCInfo(lcAuth) << "from worker"; }));
    worker->start();
    QVERIFY(worker->wait(10000));
    // The finished worker has merely queued the call; this macro runs the event loop until the
    // slot has been delivered.
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(received.first().category, QStringLiteral("auth"));
    QCOMPARE(received.first().severity, logger::Severity::Info);
}

void TstLog::loggingFromEntryAddedSlotDoesNotDeadlock()
{
    // The direct connection runs the slot inside the logging call. If the logger emitted while
    // holding a non-recursive lock that logging needs, the nested warning would hang here.
    int calls = 0;
    QObject receiver;
    connect(
        logger::notifier(), &logger::Notifier::entryAdded, &receiver,
        [&](const logger::Entry &e) {
            if (e.message == u"trigger") {
                ++calls;
                qCWarning(lcUi) << "logged from a slot";
            }
        },
        Qt::DirectConnection);
    qCInfo(lcUi) << "trigger";
    QCOMPARE(calls, 1);
    // The nested warning must not follow the entry that caused it in the ring.
    QCOMPARE(logger::snapshot().constLast().message, QStringLiteral("trigger"));
}

void TstLog::manyThreadsWriteWholeLines()
{
    // Removes the banner and earlier lines, so the file must end up with exactly 4 * 2000 = 8000
    // lines. That exceeds the ring's 5000, so the file is what gets checked.
    logger::clear();
    constexpr int kThreads = 4;
    constexpr int kPerThread = 2000;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back(QThread::create([t] {
            for (int i = 0; i < kPerThread; ++i)
                qCDebug(lcPlaylists, "thread=%d i=%d", t, i);
        }));
        threads.back()->start();
    }
    // All writers must have ended before the flush, or lines logged after it could still be in the
    // buffer when the file is read.
    for (auto &thread : threads)
        QVERIFY(thread->wait(30000));
    logger::flush();

    const QStringList lines = logLines();
    QCOMPARE(lines.size(), kThreads * kPerThread);
    // Anchored at both ends, so a line with a piece of another thread's text in it fails. One
    // digit is enough for thread numbers 0 to 3.
    const QRegularExpression re(QStringLiteral("^%1  DEBUG  PLAYLIST  thread=\\d i=\\d+$").arg(kTimePattern));
    for (const QString &line : lines)
        QVERIFY2(re.match(line).hasMatch(), qPrintable(line));
}

void TstLog::clearEmptiesFileAndRing()
{
    // An info line may still be buffered when clear() is called; it must be discarded, not written
    // into the emptied file later.
    qCInfo(lcUpdate) << "before clear";
    QSignalSpy cleared(logger::notifier(), &logger::Notifier::cleared);
    QVERIFY(logger::clear());
    QCOMPARE(cleared.count(), 1);
    QVERIFY(logger::snapshot().isEmpty());
    QCOMPARE(QFile(logger::logFilePath()).size(), 0);

    qCWarning(lcUpdate) << "after clear";
    const QByteArray data = readLog();
    // Written from position 0, with no banner and no byte-order mark.
    QVERIFY(QRegularExpression(QStringLiteral("^%1  WARN   UPDATE    after clear\n$").arg(kTimePattern))
                .match(QString::fromUtf8(data))
                .hasMatch());
    QCOMPARE(logger::snapshot().size(), 1);
}

void TstLog::secondInstallChangesNothing()
{
    qCWarning(lcApp) << "still here";
    // The warning above is already on disk, so this copy holds the complete file.
    const QByteArray before = readLog();
    // Neither call may write a second banner, empty the file or switch the mode, and openFile()
    // reports success for a file already open.
    logger::install();
    logger::install(logger::InstallMode::StderrOnly);
    QVERIFY(logger::openFile());
    QCOMPARE(readLog(), before);
    qCWarning(lcApp) << "and here";
    // The old content must remain as a prefix: new lines are appended to it.
    QVERIFY(readLog().startsWith(before));
    QVERIFY(lastLine().endsWith(QStringLiteral("and here")));
}

void TstLog::shutdownKeepsRingButNotFile()
{
    // Left in the buffer on purpose: shutdown() has to write it before closing the file.
    qCDebug(lcPlayer) << "buffered at shutdown";
    logger::shutdown();
    QVERIFY(lastLine().endsWith(QStringLiteral("buffered at shutdown")));
    // Taken after shutdown as the size that must not change any more.
    const qint64 size = QFile(logger::logFilePath()).size();

    QSignalSpy spy(logger::notifier(), &logger::Notifier::entryAdded);
    // Ring and notifier go on working without the file, whereas clear() reports failure below.
    qCWarning(lcPlayer) << "after shutdown";
    QCOMPARE(spy.count(), 1);
    QCOMPARE(logger::snapshot().constLast().message, QStringLiteral("after shutdown"));
    QCOMPARE(QFile(logger::logFilePath()).size(), size);
    QVERIFY(!logger::clear());

    logger::shutdown(); // a second call is harmless
    logger::install();  // and the log is not installed again
    qCWarning(lcPlayer) << "still not in the file";
    QCOMPARE(QFile(logger::logFilePath()).size(), size);
}

// Creates a QCoreApplication, whose event loop entryAcrossThreads needs for its queued call.
QTEST_GUILESS_MAIN(TstLog)
#include "tst_log.moc"
