// The program's own end keeps what the person saved last, however it is
// asked to end: closing the main window, or the signal a log-out, `kill` or
// a service stop sends, or the display going away. Each run is the player's
// own run in a second process (ProgramEndChild.cpp) whose writes wait for the
// playlist file's lock, which this test holds as a long import would: the
// end must wait for them (and say so in its log) before the process ends,
// and they land once the lock is let go. With work beside them that never
// ends, the same end writes them first and only then asks the rest to stop,
// and ends the process itself once the one bound is spent.
#include "core/thread/BackgroundWork.h"
#include "storage/UserWriter.h"
#include "support/HttpServer.h"
#include "support/SecretServiceSession.h"
#include "support/TestHome.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <memory>

namespace {

constexpr int kWaitMs = 60000;

// What the child says on stdout, line by line.
QByteArray nextLine(QProcess &child)
{
    if (!QTest::qWaitFor([&] { return child.canReadLine() || child.state() == QProcess::NotRunning; },
                         kWaitMs))
        return {};
    return child.readLine().trimmed();
}

// A connection of the test's own to the playlist file.
class Holder
{
public:
    explicit Holder(const QString &path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.open();
        QSqlQuery(db).exec(QStringLiteral("PRAGMA busy_timeout = 60000"));
    }
    ~Holder()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    bool exec(const QString &sql) const { return QSqlQuery(QSqlDatabase::database(m_name)).exec(sql); }
    qint64 scalar(const QString &sql) const
    {
        QSqlQuery q(QSqlDatabase::database(m_name));
        return q.exec(sql) && q.next() ? q.value(0).toLongLong() : -1;
    }
    QString text(const QString &sql) const
    {
        QSqlQuery q(QSqlDatabase::database(m_name));
        return q.exec(sql) && q.next() ? q.value(0).toString() : QString();
    }

private:
    QString m_name = QStringLiteral("tst_programend");
};

// The player's own run in a second process, with the playlist open.
class Child
{
public:
    Child() { m_process.setProcessEnvironment(QProcessEnvironment::systemEnvironment()); }
    ~Child()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(kWaitMs);
        }
    }

    // Puts it on a display of the run's own, that the test can take away
    // (see askToEnd); false when none could be started.
    bool useOwnDisplay()
    {
        m_display.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                 QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!m_display.waitForStarted(kWaitMs))
            return false;
        const QByteArray number = nextLine(m_display);
        if (number.isEmpty())
            return false;
        QProcessEnvironment env = m_process.processEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(number));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_process.setProcessEnvironment(env);
        return true;
    }

    // Starts it; the path of the playlist's file, empty when it did not open
    // (opened() then holds what it said instead).
    QString start()
    {
        m_process.start(QStringLiteral(PROGRAMEND_CHILD), {});
        if (!m_process.waitForStarted(kWaitMs))
            return {};
        m_opened = nextLine(m_process);
        return m_opened.startsWith("opened ") ? QString::fromUtf8(m_opened.mid(7)) : QString();
    }
    const QByteArray &opened() const { return m_opened; }

    // Ends it the way `end` names: "close" (the window), "display" (its
    // display goes away; see useOwnDisplay) or a signal's name.
    void askToEnd(const QString &end)
    {
        if (end == QLatin1String("close"))
            send("close");
        else if (end == QLatin1String("display"))
            m_display.kill();
        else
            ::kill(pid_t(m_process.processId()), end == QLatin1String("SIGTERM")  ? SIGTERM
                                                 : end == QLatin1String("SIGHUP") ? SIGHUP
                                                                                  : SIGINT);
    }

    // Sends a command and returns the child's next line.
    QByteArray tell(const QByteArray &command)
    {
        send(command);
        return next();
    }

    void send(const QByteArray &command) { m_process.write(command + '\n'); }
    QByteArray next() { return nextLine(m_process); }

    // Whether its log (standard error) says `text`, waiting for it; false
    // when the process ended without it.
    bool logSays(const QByteArray &text) { return logSaysOrEnded(text) && log().contains(text); }

    // Waits until its log says `text` or the process ends; false when
    // neither came.
    bool logSaysOrEnded(const QByteArray &text)
    {
        return QTest::qWaitFor(
            [&] { return log().contains(text) || m_process.state() == QProcess::NotRunning; }, kWaitMs);
    }

    bool ends() { return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(kWaitMs); }
    QProcess &process() { return m_process; }
    QByteArray log()
    {
        m_log += m_process.readAllStandardError();
        return m_log;
    }

private:
    QProcess m_display; // before m_process, so that it outlives the child
    QProcess m_process;
    QByteArray m_opened;
    QByteArray m_log;
};

// A guide of one channel, far longer than what the server lets through.
QByteArray guideBody()
{
    QByteArray body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n"
                      "<channel id=\"c1\"><display-name>One</display-name></channel>\n";
    for (int i = 0; i < 20000; ++i) {
        const QByteArray start = QByteArray::number(1'700'000'000LL + i * 1800LL);
        body += "<programme channel=\"c1\" start=\"" + start + "\"><title>Show " + QByteArray::number(i) +
                "</title></programme>\n";
    }
    return body + "</tv>\n";
}

// The first number after `key` in the log, -1 when there is none.
int numberAfter(const QByteArray &log, const QByteArray &key)
{
    const qsizetype at = log.indexOf(key);
    if (at < 0)
        return -1;
    qsizetype end = at + key.size();
    while (end < log.size() && std::isdigit(static_cast<unsigned char>(log.at(end))))
        ++end;
    bool ok = false;
    const int value = log.mid(at + key.size(), end - at - key.size()).toInt(&ok);
    return ok ? value : -1;
}

const QString kFavoriteCount = QStringLiteral("SELECT COUNT(*) FROM favorites WHERE xtream_id = 7");
const QString kProgressCount = QStringLiteral("SELECT COUNT(*) FROM watch_progress WHERE xtream_id = 4242");
const QString kProgressPosition =
    QStringLiteral("SELECT position_secs FROM watch_progress WHERE xtream_id = 4242");

// The child's disk is full: its file writes fail as a full disk's do, the
// log file's included.
void fillTheDisk(Child &child)
{
    QCOMPARE(child.tell("full"), QByteArray("full"));
    QCOMPARE(child.tell("write"), QByteArray("posted"));
    QVERIFY2(child.logSays("user write kept"), child.log().right(2000).constData());
    QVERIFY2(child.log().contains("log file cannot be written"), child.log().right(2000).constData());
}

// The person leaves the playlist while its writes wait for room, opens it
// again and removes the favourite just added: a writer of its own then holds
// a write made after the earlier writer's.
void removeTheFavouriteAfterReopening(Child &child)
{
    QCOMPARE(child.tell("leave"), QByteArray("left"));
    QCOMPARE(child.tell("reopen"), QByteArray("reopened"));
    QCOMPARE(child.tell("unfavourite"), QByteArray("posted"));
}

} // namespace

class tst_ProgramEnd : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void endKeepsTheLastWrites_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("window closed") << QStringLiteral("close") << 0;
        QTest::newRow("SIGTERM") << QStringLiteral("SIGTERM") << 0;
        QTest::newRow("SIGHUP") << QStringLiteral("SIGHUP") << 0;
        QTest::newRow("SIGINT") << QStringLiteral("SIGINT") << 0;
        // Qt ends the process with exit status 1 when its display goes.
        QTest::newRow("display gone") << QStringLiteral("display") << 1;
    }

    void endKeepsTheLastWrites()
    {
        QFETCH(QString, end);
        QFETCH(int, exitCode);
        testsupport::TestHome home;
        QVERIFY(home.isValid());

        Child child; // the test home in its environment
        if (end == QLatin1String("display") && !child.useOwnDisplay())
            QSKIP("Xvfb cannot be started");
        const QString path = child.start();
        QVERIFY2(!path.isEmpty(), child.opened().constData());

        // The lock the person's writes wait for, from before they are made.
        Holder file(path);
        QVERIFY(file.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QCOMPARE(child.tell("write"), QByteArray("posted"));

        child.askToEnd(end);

        // The end waits for the writes (and says so), or the process ends
        // without them.
        QVERIFY(child.logSaysOrEnded("waiting for user writes"));
        QVERIFY(file.exec(QStringLiteral("COMMIT")));
        QVERIFY(child.ends());
        const QByteArray log = child.log();

        QCOMPARE(file.scalar(kFavoriteCount), 1);
        QCOMPARE(file.scalar(kProgressPosition), 1234);
        QCOMPARE(child.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.process().exitCode(), exitCode);
        if (exitCode == 0)
            QVERIFY2(log.contains("shutting down"), log.right(2000).constData());
    }

    void endDrainsWritesThenStopsTheRest_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("window closed") << QStringLiteral("close") << 0;
        QTest::newRow("SIGTERM") << QStringLiteral("SIGTERM") << 0;
        QTest::newRow("display gone") << QStringLiteral("display") << 1;
    }

    // Beside the person's writes, an old player whose stop never returns and
    // a worker that says when it is asked to stop.
    void endDrainsWritesThenStopsTheRest()
    {
        QFETCH(QString, end);
        QFETCH(int, exitCode);
        testsupport::TestHome home;
        QVERIFY(home.isValid());

        Child child;
        if (end == QLatin1String("display") && !child.useOwnDisplay())
            QSKIP("Xvfb cannot be started");
        const QString path = child.start();
        QVERIFY2(!path.isEmpty(), child.opened().constData());
        Holder file(path);
        QVERIFY(file.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QCOMPARE(child.tell("write"), QByteArray("posted"));
        QCOMPARE(child.tell("stuck"), QByteArray("stuck"));

        child.askToEnd(end);

        // The writes are drained first: while they wait for the file, nothing
        // has been asked to stop.
        QVERIFY2(child.logSays("waiting for user writes"), child.log().right(2000).constData());
        QByteArray said = child.process().readAllStandardOutput();
        QVERIFY2(!said.contains("stopping"), said.constData());
        QVERIFY(file.exec(QStringLiteral("COMMIT")));

        // Then the rest is asked to stop, and as the old player never stops,
        // the process ends by itself once the bound is spent.
        QVERIFY(child.ends());
        said += child.process().readAllStandardOutput();
        const QByteArray log = child.log();
        QVERIFY2(said.contains("stopping"), said.constData());
        QVERIFY2(log.contains("background work unfinished at exit"), log.right(2000).constData());
        QCOMPARE(file.scalar(kFavoriteCount), 1);
        QCOMPARE(file.scalar(kProgressPosition), 1234);
        QCOMPARE(child.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.process().exitCode(), exitCode);
    }

    void guideDownloadEndsWithTheProgram_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("answerHeld");
        const struct
        {
            const char *name;
            const char *end;
            int exitCode;
        } ends[] = {{"display gone", "display", 1}, {"SIGTERM", "SIGTERM", 0}, {"SIGINT", "SIGINT", 0}};
        for (const auto &e : ends) {
            QTest::addRow("%s, body under way", e.name) << QString::fromLatin1(e.end) << e.exitCode << false;
            QTest::addRow("%s, answer held", e.name) << QString::fromLatin1(e.end) << e.exitCode << true;
        }
    }

    // The playlist's guide downloads when the program is asked to end: the
    // end stops the download (which puts the guide's status back) before the
    // exit handlers and static destructors run, and the process ends with
    // its own exit code, never a crash. With the answer held, the server
    // answers only once the end has begun, so the download's first bytes and
    // their digest come in while the program ends.
    void guideDownloadEndsWithTheProgram()
    {
        QFETCH(QString, end);
        QFETCH(int, exitCode);
        QFETCH(bool, answerHeld);
        testsupport::TestHome home;
        QVERIFY(home.isValid());

        static const QByteArray body = guideBody();
        testsupport::HttpServer server;
        server.route(QStringLiteral("/guide.xml"), [answerHeld](const testsupport::HttpRequest &request) {
            testsupport::HttpResponse response = testsupport::HttpResponse::ok(body, "application/xml");
            if (request.method == "GET") {
                response.stallAfterBytes = 64 * 1024;
                response.hold = answerHeld;
            }
            return response;
        });
        const QString guideUrl = server.url(QStringLiteral("/guide.xml")).toString();

        Child child;
        if (end == QLatin1String("display") && !child.useOwnDisplay())
            QSKIP("Xvfb cannot be started");
        // Before the child is ended: a held answer would keep it waiting.
        const auto releaseServer = qScopeGuard([&] { server.release(); });
        const QString path = child.start();
        QVERIFY2(!path.isEmpty(), child.opened().constData());

        QCOMPARE(child.tell("guide " + guideUrl.toUtf8()), QByteArray("guide"));
        if (answerHeld) {
            QVERIFY(QTest::qWaitFor(
                [&] {
                    const QList<testsupport::HttpRequest> got =
                        server.requestsTo(QStringLiteral("/guide.xml"));
                    return std::any_of(got.cbegin(), got.cend(),
                                       [](const testsupport::HttpRequest &r) { return r.method == "GET"; });
                },
                kWaitMs));
        } else {
            QCOMPARE(child.next(), QByteArray("downloading"));
        }

        child.askToEnd(end);
        server.release();

        QVERIFY(child.ends());
        const QByteArray log = child.log();
        QVERIFY2(child.process().exitStatus() == QProcess::NormalExit,
                 ("the process crashed\n" + log.right(3000)).constData());
        QCOMPARE(child.process().exitCode(), exitCode);
        // Stopped by the end: a download left running to the process's end
        // would have left the status it set as it began.
        Holder file(path);
        QCOMPARE(file.text(QStringLiteral("SELECT value FROM meta WHERE key = 'epg_status'")),
                 QStringLiteral("none"));
    }

    void mediaWorkerEndsWithTheProgram_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("display gone") << QStringLiteral("display") << 1;
        QTest::newRow("SIGTERM") << QStringLiteral("SIGTERM") << 0;
    }

    // A media worker that ends only once cancelled (a stream that never
    // answers) when the program is asked to end: the end, which owns it
    // from its start, cancels it and waits for it, however the end comes.
    void mediaWorkerEndsWithTheProgram()
    {
        QFETCH(QString, end);
        QFETCH(int, exitCode);
        testsupport::TestHome home;
        QVERIFY(home.isValid());
        Child child;
        if (end == QLatin1String("display") && !child.useOwnDisplay())
            QSKIP("Xvfb cannot be started");
        QVERIFY2(!child.start().isEmpty(), child.opened().constData());
        QCOMPARE(child.tell("media"), QByteArray("media"));

        child.askToEnd(end);

        QVERIFY(child.ends());
        const QByteArray said = child.process().readAllStandardOutput();
        QCOMPARE(child.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.process().exitCode(), exitCode);
        QVERIFY2(said.contains("media worker cancelled\nmedia worker ended"), said.constData());
    }

    void keychainWritesEndWithTheProgram_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("display gone") << QStringLiteral("display") << 1;
        QTest::newRow("SIGTERM") << QStringLiteral("SIGTERM") << 0;
    }

    // Secrets the person saved are still on their way to a keychain that
    // answers late when the program is asked to end: the end drains the
    // keychain's worker as it drains the person's writes, so the next run
    // reads the newest secret, however the end comes.
    void keychainWritesEndWithTheProgram()
    {
        QFETCH(QString, end);
        QFETCH(int, exitCode);
        // One service for the whole run: this process stays on the first
        // session bus it meets. Its bus is the children's session bus in
        // this test only; the next test gets the one it had. It is started
        // before the test's home, so that its folders stay its own.
        const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        const auto restoreBus = qScopeGuard([bus] {
            if (bus.isNull())
                qunsetenv("DBUS_SESSION_BUS_ADDRESS");
            else
                qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
        });
        if (!m_secretService) {
            m_secretService = std::make_unique<testsupport::SecretServiceSession>();
            m_secretServiceBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        }
        testsupport::SecretServiceSession &service = *m_secretService;
        if (!service.isRunning())
            QSKIP(qPrintable(QStringLiteral("no Secret Service could be started: ") + service.failure()));
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_secretServiceBus);
        testsupport::TestHome home;
        QVERIFY(home.isValid());

        Child child;
        if (end == QLatin1String("display") && !child.useOwnDisplay())
            QSKIP("Xvfb cannot be started");
        // Before the child is ended: a paused keychain would keep it waiting.
        const auto resumeService = qScopeGuard([&] { service.resume(); });
        QVERIFY2(!child.start().isEmpty(), child.opened().constData());
        QCOMPARE(child.tell("secret first"), QByteArray("secret keychain"));
        QCOMPARE(child.tell("settle"), QByteArray("settled"));

        // The keychain answers only once the end waits for it: the second
        // secret waits in it for an answer, and the third in the program,
        // behind the second.
        service.pause();
        QCOMPARE(child.tell("secret second"), QByteArray("secret keychain"));
        QCOMPARE(child.tell("secret third"), QByteArray("secret keychain"));
        QCOMPARE(child.tell("pending"), QByteArray("busy"));
        child.askToEnd(end);
        QVERIFY(child.logSaysOrEnded("waiting for keychain work"));
        service.resume();
        QVERIFY(child.ends());
        const QByteArray log = child.log();
        QCOMPARE(child.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.process().exitCode(), exitCode);

        // The next run reads what the keychain keeps.
        Child next;
        QVERIFY(!next.start().isEmpty());
        const QByteArray read = next.tell("read secret");
        QVERIFY2(read == "secret is third", (read + '\n' + log.right(3000)).constData());
        next.send("close");
        QVERIFY(next.ends());
    }

    // The person quits while the disk is full: the quit says which of the
    // person's changes are not saved and why, over the window still on
    // screen, and drops them only when told to. The notes of where the person
    // was, written as the page is left, are the program's own, not counted
    // as the person's. With the playlist left and opened again, it counts
    // the changes of both its owners once each (a favourite added and then
    // removed is one favourite), and the later writes land after the
    // earlier ones.
    void quitWithTheDiskFullAsks_data()
    {
        QTest::addColumn<QByteArrayList>("answers"); // "room" makes room before the next answer
        QTest::addColumn<bool>("reopened");
        QTest::addColumn<bool>("saved");
        QTest::newRow("quit without them") << QByteArrayList{"quitWithoutThem"} << false << false;
        QTest::newRow("try again while full, then quit without them")
            << QByteArrayList{"tryAgain", "quitWithoutThem"} << false << false;
        QTest::newRow("room made, try again") << QByteArrayList{"room", "tryAgain"} << false << true;
        QTest::newRow("reopened, quit without them") << QByteArrayList{"quitWithoutThem"} << true << false;
        QTest::newRow("reopened, room made, try again") << QByteArrayList{"room", "tryAgain"} << true << true;
    }

    void quitWithTheDiskFullAsks()
    {
        QFETCH(QByteArrayList, answers);
        QFETCH(bool, reopened);
        QFETCH(bool, saved);
        testsupport::TestHome home;
        QVERIFY(home.isValid());
        Child child;
        const QString path = child.start();
        QVERIFY(!path.isEmpty());
        fillTheDisk(child);
        if (QTest::currentTestFailed())
            return;
        if (reopened)
            removeTheFavouriteAfterReopening(child);
        if (QTest::currentTestFailed())
            return;
        // Two favourites, a watch position and three notes of where the
        // person was; one write more after the playlist was opened again.
        const QByteArray written = reopened ? "7" : "6";

        child.send("close");
        // The question may show before or after the child says it made room.
        QByteArrayList seen;
        for (const QByteArray &answer : std::as_const(answers)) {
            if (answer == "room") {
                child.send("room");
                QByteArray line;
                while (!(line = child.next()).isEmpty() && line != "room")
                    seen.append(line);
                QCOMPARE(line, QByteArray("room"));
                continue;
            }
            const QByteArray asked = seen.isEmpty() ? child.next() : seen.takeFirst();
            QVERIFY2(asked.startsWith("asked "), (asked + '\n' + child.log().right(2000)).constData());
            QVERIFY2(asked.startsWith("asked over-window "), asked.constData());
            QVERIFY2(asked.contains("2 favourites and 1 watch position could not be saved."),
                     asked.constData());
            QVERIFY2(asked.contains("The disk is full."), asked.constData());
            child.send("answer " + answer);
        }
        QVERIFY(child.ends());
        QCOMPARE(child.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.process().exitCode(), 0);
        const QByteArray log = child.log();
        QCOMPARE(log.contains("user writes dropped count=" + written +
                              " reason=disk full because the person quit without them"),
                 !saved);

        Holder file(path);
        QCOMPARE(file.scalar(kFavoriteCount), saved && !reopened ? 1 : 0);
        QCOMPARE(file.scalar(kProgressCount), saved ? 1 : 0);
    }

    // The disk is full and only the notes of where the person was wait for
    // room: nothing of the person's is lost, so the quit asks nothing, and
    // the log says what was dropped and why.
    void quitWithOnlyWhereThePersonWasUnsavedAsksNothing()
    {
        testsupport::TestHome home;
        QVERIFY(home.isValid());
        Child child;
        QVERIFY(!child.start().isEmpty());
        QCOMPARE(child.tell("full"), QByteArray("full"));
        QCOMPARE(child.tell("browse"), QByteArray("posted"));
        QVERIFY2(child.logSays("user write kept"), child.log().right(2000).constData());
        child.send("close");
        QVERIFY(child.ends());
        QCOMPARE(child.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.process().exitCode(), 0);
        QVERIFY(!child.process().readAllStandardOutput().contains("asked"));
        QVERIFY2(
            child.log().contains(
                "user writes dropped count=3 reason=disk full because they only note where the person was"),
            child.log().right(3000).constData());
    }

    // The person leaves the playlist while the disk is full and goes on:
    // the writes wait for room, however long, and land once there is.
    void leftPlaylistWritesLandWhenRoomComes()
    {
        testsupport::TestHome home;
        QVERIFY(home.isValid());
        Child child;
        const QString path = child.start();
        QVERIFY(!path.isEmpty());
        fillTheDisk(child);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(child.tell("leave"), QByteArray("left"));
        // The disk stays full past the writers' bound at the end of the
        // program, which a closed playlist must not borrow.
        QTest::qWait(storage::UserWriter::kDrainWaitMs + 3000);
        QCOMPARE(child.tell("room"), QByteArray("room"));

        Holder file(path);
        QTRY_COMPARE_WITH_TIMEOUT(file.scalar(kFavoriteCount), 1, kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(file.scalar(kProgressCount), 1, kWaitMs);
        child.send("close");
        QVERIFY(child.ends());
        QCOMPARE(child.process().exitCode(), 0);
        QVERIFY2(!child.log().contains("user write dropped"), child.log().right(2000).constData());
    }

    // The person adds a favourite while the disk is full, leaves the
    // playlist, opens it again and removes the favourite: once room comes,
    // the writes land in the order they were made, so the favourite stays
    // removed.
    void reopenedPlaylistWritesLandAfterTheEarlierOnes()
    {
        testsupport::TestHome home;
        QVERIFY(home.isValid());
        Child child;
        const QString path = child.start();
        QVERIFY(!path.isEmpty());
        fillTheDisk(child);
        if (QTest::currentTestFailed())
            return;
        removeTheFavouriteAfterReopening(child);
        if (QTest::currentTestFailed())
            return;
        // Opened once more, while both writers wait for room: the window
        // reads the file as it is rather than wait for them.
        QCOMPARE(child.tell("leave"), QByteArray("left"));
        QCOMPARE(child.tell("reopen"), QByteArray("reopened"));
        QVERIFY2(!child.log().contains("earlier writes still pending"), child.log().right(2000).constData());
        QCOMPARE(child.tell("room"), QByteArray("room"));

        // The earlier writer's writes have landed; the quit then waits for
        // the later one's.
        Holder file(path);
        QTRY_COMPARE_WITH_TIMEOUT(file.scalar(kProgressCount), 1, kWaitMs);
        child.send("close");
        QVERIFY(child.ends());
        QCOMPARE(child.process().exitCode(), 0);
        QCOMPARE(file.scalar(kFavoriteCount), 0);
        QVERIFY2(!child.log().contains("user write dropped"), child.log().right(2000).constData());
        QVERIFY(!child.process().readAllStandardOutput().contains("asked"));
    }

    // A signal's quit, which no one can answer, while the disk is full: the
    // writers' bound holds, and the log says what was dropped and why.
    void signalWithTheDiskFullIsBoundedAndLogged()
    {
        testsupport::TestHome home;
        QVERIFY(home.isValid());
        Child child;
        const QString path = child.start();
        QVERIFY(!path.isEmpty());
        fillTheDisk(child);
        if (QTest::currentTestFailed())
            return;
        ::kill(pid_t(child.process().processId()), SIGTERM);
        QVERIFY(child.ends());
        QCOMPARE(child.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.process().exitCode(), 0);
        const QByteArray log = child.log();
        QVERIFY2(log.contains("user writes dropped count=6 reason=disk full because SIGTERM"),
                 log.right(3000).constData());
        QVERIFY(!child.process().readAllStandardOutput().contains("asked"));
        // One deadline for the whole end: the writes spent its drain share,
        // so what is left for the rest of the background work is at most
        // the share kept for stopping it.
        const int left = numberAfter(log, "ending background work remaining ms=");
        QVERIFY2(left >= 0, log.right(3000).constData());
        QVERIFY2(
            left <= core::kStopShareMs,
            qPrintable(QStringLiteral("after the writes' wait the rest was given ms=%1, more than the ms=%2 "
                                      "one deadline leaves")
                           .arg(left)
                           .arg(core::kStopShareMs)));
    }

    // A damaged file whose repair waits for another connection of the
    // process to let go of it: the window's thread goes on handling events
    // meanwhile, and a SIGTERM ends the program within the one deadline of
    // its end rather than after the repair's own wait.
    void signalDuringTheRepairsWaitEndsInTime()
    {
        testsupport::TestHome home;
        QVERIFY(home.isValid());
        Child child;
        QVERIFY(!child.start().isEmpty());
        QCOMPARE(child.tell("repair"), QByteArray("repairing"));
        QVERIFY2(child.logSays("setting it aside"), child.log().right(3000).constData());
        // The repair waits now, held by the open database.
        const QByteArray pong = child.tell("ping");
        QVERIFY2(pong.startsWith("pong"), pong.constData());
        // For the log: how late the window's own timer ran meanwhile.
        qInfo("%s", pong.constData());
        QVERIFY2(!child.log().contains("still open in this process"), child.log().right(3000).constData());
        QElapsedTimer ending;
        ending.start();
        ::kill(pid_t(child.process().processId()), SIGTERM);
        QVERIFY(child.ends());
        const qint64 endedMs = ending.elapsed();
        qInfo("ended after the signal in ms=%lld", endedMs);
        QCOMPARE(child.process().exitStatus(), QProcess::NormalExit);
        const QByteArray log = child.log();
        // The repair's wait ended with the program, not at its own bound.
        QVERIFY2(!log.contains("still open in this process"), log.right(3000).constData());
        QVERIFY2(endedMs <= core::kEndWaitMs,
                 qPrintable(QStringLiteral("the end took ms=%1, its deadline is ms=%2")
                                .arg(endedMs)
                                .arg(core::kEndWaitMs)));
    }

private:
    std::unique_ptr<testsupport::SecretServiceSession> m_secretService;
    QByteArray m_secretServiceBus;
};

QTEST_GUILESS_MAIN(tst_ProgramEnd)
#include "tst_programend.moc"
