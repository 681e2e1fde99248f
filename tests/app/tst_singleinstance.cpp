#include "app/InstanceClaim.h"
#include "app/SingleInstance.h"
#include "support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kStartTimeoutMs = 30000;

// One run of the real program in the test's home (HOME, XDG folders and the
// runtime folder all come from TestHome through the inherited environment).
class PlayerProcess
{
public:
    explicit PlayerProcess(const QStringList &arguments = {}, const QString &dataHome = {},
                           const QStringList &unsetVariables = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("LUMIVEX_FFMPEG_SELFTEST"));
        if (!dataHome.isEmpty())
            env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        for (const QString &name : unsetVariables)
            env.remove(name);
        m_process.setProcessEnvironment(env);
        m_process.start(QStringLiteral(LUMIVEX_PLAYER_EXECUTABLE), arguments);
    }

    ~PlayerProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    QProcess &process() { return m_process; }
    bool isRunning() const { return m_process.state() == QProcess::Running; }

    // Everything the process wrote to stderr so far.
    QString stderrText()
    {
        m_stderr += QString::fromUtf8(m_process.readAllStandardError());
        return m_stderr;
    }

private:
    QProcess m_process;
    QString m_stderr;
};

QString logFileIn(const QString &dataHome)
{
    return dataHome + QStringLiteral("/Velmora/Lumivex Player/logs/app.log");
}

QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Lines of the log whose message is exactly `message`.
int countLines(const QString &path, const QString &message)
{
    int count = 0;
    const QStringList lines = readFile(path).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.endsWith(QStringLiteral("  ") + message))
            ++count;
    }
    return count;
}

// The messages of the ten categories in a process's stderr: lines in the log
// file's format (written before the log file was open) and lines of Qt's
// default handler ("system: ready") written beside the file afterwards.
QStringList loggedMessages(const QString &stderrText)
{
    static const QRegularExpression fileLine(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}  .{5}  .{8}  (.*)$"));
    static const QRegularExpression defaultLine(
        QStringLiteral("^(?:playlists|epg|network|app|player|auth|ui|database|update|system): (.*)$"));
    QStringList messages;
    for (const QString &line : stderrText.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QRegularExpressionMatch match = fileLine.match(line);
        if (!match.hasMatch())
            match = defaultLine.match(line);
        if (match.hasMatch())
            messages << match.captured(1);
    }
    return messages;
}

// The messages of `messages` that no line of the log file ends with.
QStringList missingFrom(const QString &logText, const QStringList &messages)
{
    QStringList missing;
    for (const QString &message : messages) {
        if (!logText.contains(QStringLiteral("  ") + message + QLatin1Char('\n')))
            missing << message;
    }
    return missing;
}

int countBanners(const QString &logText)
{
    return int(logText.count(QStringLiteral("===== Session started at ")));
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void secondStartWritesShowAndExits();
    void secondStartBringsFirstToFront();
    void anyDataActivatesEmptyConnectionDoesNot();
    void restartPollsAtMostFortyTimes();
    void restartGoesOnOnceTheServerIsGone();
    void restartWaitsForASlowPreviousInstanceToEnd();
    void restartEndsWhenThePreviousInstanceNeverEnds();
    void singleInstanceOffNobodyListens();
    void twoStartsAtOnceLeaveOneInstanceAndOneLog();
    void restartTakesOverFromAnEndedInstance();
    void singleInstanceOffSecondStartKeepsTheRunningLog();
    void plantedRuntimeFolderRunsWithoutSingleInstance_data();
    void plantedRuntimeFolderRunsWithoutSingleInstance();

private:
    QString logFile() const { return logFileIn(m_home->path() + QStringLiteral("/data")); }
    QString serverPath() const { return app::single_instance::serverPath(); }
    // Starts the first instance and waits until it is ready.
    bool startFirst(PlayerProcess &first);

    std::unique_ptr<testsupport::TestHome> m_home;
};

void TestSingleInstance::init()
{
    m_home = std::make_unique<testsupport::TestHome>();
    QVERIFY(m_home->isValid());
    // The socket lives in the test's own runtime folder, never in a shared one.
    QVERIFY(serverPath().startsWith(m_home->runtimeDir() + QLatin1Char('/')));
}

void TestSingleInstance::cleanup()
{
    m_home.reset();
}

bool TestSingleInstance::startFirst(PlayerProcess &first)
{
    if (!first.process().waitForStarted(kStartTimeoutMs))
        return false;
    const bool ready = QTest::qWaitFor([this] { return countLines(logFile(), QStringLiteral("ready")) == 1; },
                                       kStartTimeoutMs);
    return ready && first.isRunning();
}

void TestSingleInstance::secondStartWritesShowAndExits()
{
    // The test plays the running instance and records what the second start sends.
    QLocalServer server;
    QVERIFY(server.listen(serverPath()));
    QByteArray received;
    bool disconnected = false;
    connect(&server, &QLocalServer::newConnection, this, [&] {
        QLocalSocket *socket = server.nextPendingConnection();
        connect(socket, &QLocalSocket::readyRead, this, [&, socket] { received += socket->readAll(); });
        connect(socket, &QLocalSocket::disconnected, this, [&, socket] {
            received += socket->readAll();
            disconnected = true;
        });
    });

    PlayerProcess second;
    QTRY_VERIFY_WITH_TIMEOUT(second.process().state() == QProcess::NotRunning, kStartTimeoutMs);
    QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process().exitCode(), 0);
    QTRY_VERIFY(disconnected);
    QCOMPARE(received, QByteArray("show"));

    const QString stderrText = QString::fromUtf8(second.process().readAllStandardError());
    QVERIFY2(stderrText.contains(QStringLiteral("existing instance found forwarding activation")),
             qPrintable(stderrText));
    // A process that only forwards never creates or empties the log file.
    QVERIFY(!QFile::exists(logFile()));
}

void TestSingleInstance::secondStartBringsFirstToFront()
{
    PlayerProcess first;
    QVERIFY(startFirst(first));
    QVERIFY(QFile::exists(serverPath()));
    QCOMPARE(countLines(logFile(), QStringLiteral("window brought to front")), 0);
    const QString before = readFile(logFile());

    PlayerProcess second;
    QTRY_VERIFY_WITH_TIMEOUT(second.process().state() == QProcess::NotRunning, kStartTimeoutMs);
    QCOMPARE(second.process().exitCode(), 0);

    QTRY_COMPARE_WITH_TIMEOUT(countLines(logFile(), QStringLiteral("window brought to front")), 1,
                              kStartTimeoutMs);
    QVERIFY(first.isRunning());
    // The first instance's log is intact: what it held before is still its start.
    QVERIFY(readFile(logFile()).startsWith(before));
    QCOMPARE(countLines(logFile(), QStringLiteral("starting")), 1);
    QCOMPARE(countLines(logFile(), QStringLiteral("existing instance found forwarding activation")), 0);
}

void TestSingleInstance::anyDataActivatesEmptyConnectionDoesNot()
{
    PlayerProcess first;
    QVERIFY(startFirst(first));

    auto connectAndSend = [this](const QByteArray &data) {
        QLocalSocket socket;
        socket.connectToServer(serverPath());
        QVERIFY(socket.waitForConnected(5000));
        if (!data.isEmpty()) {
            socket.write(data);
            QVERIFY(socket.waitForBytesWritten(5000));
        }
        socket.disconnectFromServer();
    };

    // An empty connection first, then data that is not "show": only the
    // second may activate, so exactly one activation must show up.
    connectAndSend({});
    connectAndSend("x");
    QTRY_COMPARE_WITH_TIMEOUT(countLines(logFile(), QStringLiteral("window brought to front")), 1,
                              kStartTimeoutMs);
    connectAndSend({});
    connectAndSend("hello there");
    QTRY_COMPARE_WITH_TIMEOUT(countLines(logFile(), QStringLiteral("window brought to front")), 2,
                              kStartTimeoutMs);
    connectAndSend({});
    connectAndSend({});
    connectAndSend("show");
    QTRY_COMPARE_WITH_TIMEOUT(countLines(logFile(), QStringLiteral("window brought to front")), 3,
                              kStartTimeoutMs);
}

void TestSingleInstance::restartPollsAtMostFortyTimes()
{
    // The previous instance that never lets go of its server.
    QLocalServer server;
    QVERIFY(server.listen(serverPath()));
    int connections = 0;
    QByteArray received;
    connect(&server, &QLocalServer::newConnection, this, [&] {
        while (QLocalSocket *socket = server.nextPendingConnection()) {
            ++connections;
            received += socket->readAll();
            connect(socket, &QLocalSocket::readyRead, this, [&, socket] { received += socket->readAll(); });
        }
    });

    // A log file of the previous instance, which must survive the restart.
    QVERIFY(QDir().mkpath(QFileInfo(logFile()).path()));
    {
        QFile previousLog(logFile());
        QVERIFY(previousLog.open(QIODevice::WriteOnly));
        previousLog.write("previous instance line\n");
    }

    PlayerProcess restarted({QStringLiteral("--restart")});
    QString stderrText;
    QTRY_VERIFY_WITH_TIMEOUT((stderrText += QString::fromUtf8(restarted.process().readAllStandardError()))
                                 .contains(QStringLiteral("  ready")),
                             60000);
    // The fortieth attempt connected well before "ready"; its notification
    // may still be queued here when this process was slow to run.
    QTRY_COMPARE(connections, 40);
    QVERIFY(received.isEmpty());
    QVERIFY(stderrText.contains(QStringLiteral("restart waiting for singleton release")));
    QVERIFY(!stderrText.contains(QStringLiteral("existing instance found forwarding activation")));
    QVERIFY(restarted.isRunning());
    QCOMPARE(readFile(logFile()), QStringLiteral("previous instance line\n"));
}

void TestSingleInstance::restartGoesOnOnceTheServerIsGone()
{
    QLocalServer server;
    QVERIFY(server.listen(serverPath()));
    int connections = 0;
    connect(&server, &QLocalServer::newConnection, this, [&] {
        while (server.nextPendingConnection())
            ++connections;
        if (connections >= 3)
            server.close(); // the previous instance quits
    });

    PlayerProcess restarted({QStringLiteral("--restart")});
    QTRY_VERIFY_WITH_TIMEOUT(countLines(logFile(), QStringLiteral("ready")) == 1, kStartTimeoutMs);
    // Attempts made while this process was busy wait in the listen queue and
    // may be taken together, so a few more than three can be counted; the
    // restart must not have polled on to its limit.
    QVERIFY2(connections >= 3 && connections < app::single_instance::kRestartAttempts,
             qPrintable(QString::number(connections)));
    QVERIFY(restarted.isRunning());

    // The new instance now holds the server itself.
    QLocalSocket socket;
    socket.connectToServer(serverPath());
    QVERIFY(socket.waitForConnected(5000));
}

// "Restart now" starts the new instance while the old one is still quitting:
// it stops its players and closes its windows, which can take longer than
// the polls of its server last. The old instance here is this process: it
// holds the claim and the server and ends six seconds after the new start
// gave up polling. Until then the new start must neither run nor take the
// server; afterwards it is the one instance, with the log file of its own.
void TestSingleInstance::restartWaitsForASlowPreviousInstanceToEnd()
{
    QLockFile claim(app::single_instance::claimLockPath());
    claim.setStaleLockTime(0);
    QVERIFY(claim.tryLock(0));
    auto server = std::make_unique<QLocalServer>();
    QVERIFY(server->listen(serverPath()));
    const auto socketInode = [this] {
        struct stat info = {};
        return ::stat(QFile::encodeName(serverPath()).constData(), &info) == 0 ? info.st_ino : ino_t(0);
    };
    const ino_t ownSocket = socketInode();
    QVERIFY(ownSocket != 0);

    PlayerProcess restarted({QStringLiteral("--restart")});
    int connections = 0;
    bool ended = false;
    QString atTheEnd;
    ino_t socketAtTheEnd = 0;
    QTimer slowQuit;
    slowQuit.setSingleShot(true);
    slowQuit.setInterval(6000);
    connect(&slowQuit, &QTimer::timeout, this, [&] {
        // What the new start did while this instance was still there.
        atTheEnd = restarted.stderrText();
        socketAtTheEnd = socketInode();
        server.reset();
        claim.unlock();
        ended = true;
    });
    connect(server.get(), &QLocalServer::newConnection, this, [&] {
        while (server->nextPendingConnection())
            ++connections;
        // The polls are over: the quit takes six seconds more.
        if (connections >= app::single_instance::kRestartAttempts && !slowQuit.isActive() && !ended)
            slowQuit.start();
    });

    QTRY_VERIFY_WITH_TIMEOUT(ended, 120000);
    QVERIFY2(!atTheEnd.contains(QStringLiteral("ready")), qPrintable(atTheEnd));
    QCOMPARE(socketAtTheEnd, ownSocket);
    QVERIFY(restarted.isRunning());

    QTRY_VERIFY_WITH_TIMEOUT(countLines(logFile(), QStringLiteral("ready")) == 1, kStartTimeoutMs);
    QVERIFY(restarted.isRunning());
    const QString log = readFile(logFile());
    QCOMPARE(countBanners(log), 1);
    QVERIFY(!log.contains(QStringLiteral("restart previous instance still running")));
    // It is the one instance now: a later start forwards to it.
    PlayerProcess later;
    QTRY_VERIFY_WITH_TIMEOUT(later.process().state() == QProcess::NotRunning, kStartTimeoutMs);
    QVERIFY(later.stderrText().contains(QStringLiteral("existing instance found forwarding activation")));
    QTRY_COMPARE_WITH_TIMEOUT(countLines(logFile(), QStringLiteral("window brought to front")), 1,
                              kStartTimeoutMs);
}

// A previous instance that never ends (stuck in its quit): after waiting a
// long while the new start says so and ends, and no second copy runs.
void TestSingleInstance::restartEndsWhenThePreviousInstanceNeverEnds()
{
    QLockFile claim(app::single_instance::claimLockPath());
    claim.setStaleLockTime(0);
    QVERIFY(claim.tryLock(0));
    QVERIFY(QDir().mkpath(QFileInfo(logFile()).path()));
    {
        QFile previousLog(logFile());
        QVERIFY(previousLog.open(QIODevice::WriteOnly));
        previousLog.write("previous instance line\n");
    }

    PlayerProcess restarted({QStringLiteral("--restart")});
    QTRY_VERIFY_WITH_TIMEOUT(restarted.process().state() == QProcess::NotRunning,
                             app::InstanceClaim::kRestartPatienceMs * 3);
    QCOMPARE(restarted.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(restarted.process().exitCode(), 1);
    const QString said = restarted.stderrText();
    QVERIFY2(
        said.contains(QStringLiteral("Lumivex Player did not restart: the copy that asked for the restart is "
                                     "still running after 60 seconds.")),
        qPrintable(said));
    QVERIFY(!loggedMessages(said).contains(QStringLiteral("ready")));
    QCOMPARE(readFile(logFile()), QStringLiteral("previous instance line\n"));
}

void TestSingleInstance::singleInstanceOffNobodyListens()
{
    {
        QSettings settings;
        settings.setValue(QStringLiteral("general/single_instance"), false);
    }
    // Qt writes the group "general" as "[%General]", which a new process
    // reads back as "General/single_instance": the program must still see it.
    QVERIFY(readFile(m_home->settingsFile()).contains(QStringLiteral("[%General]")));

    PlayerProcess first;
    QVERIFY(startFirst(first));

    // The second one keeps its log elsewhere, so both logs can be read.
    const QString otherData = m_home->path() + QStringLiteral("/data-second");
    QVERIFY(QDir().mkpath(otherData));
    PlayerProcess second({}, otherData);
    QTRY_VERIFY_WITH_TIMEOUT(countLines(logFileIn(otherData), QStringLiteral("ready")) == 1, kStartTimeoutMs);

    QVERIFY(first.isRunning());
    QVERIFY(second.isRunning());
    QVERIFY(!QFile::exists(serverPath()));
    QLocalSocket socket;
    socket.connectToServer(serverPath());
    QVERIFY(!socket.waitForConnected(1000));
    QCOMPARE(countLines(logFile(), QStringLiteral("window brought to front")), 0);
}

void TestSingleInstance::twoStartsAtOnceLeaveOneInstanceAndOneLog()
{
    constexpr int kRounds = 12;
    for (int round = 0; round < kRounds; ++round) {
        const QString context = QStringLiteral("round %1").arg(round);
        auto a = std::make_unique<PlayerProcess>();
        auto b = std::make_unique<PlayerProcess>();
        QVERIFY(a->process().waitForStarted(kStartTimeoutMs));
        QVERIFY(b->process().waitForStarted(kStartTimeoutMs));

        // Exactly one of the two ends, having forwarded its start.
        QTRY_VERIFY_WITH_TIMEOUT(!a->isRunning() || !b->isRunning(), 2 * kStartTimeoutMs);
        PlayerProcess *gone = a->isRunning() ? b.get() : a.get();
        PlayerProcess *survivor = gone == a.get() ? b.get() : a.get();
        QVERIFY2(survivor->isRunning(), qPrintable(context));
        QCOMPARE(gone->process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(gone->process().exitCode(), 0);
        QVERIFY2(gone->stderrText().contains(QStringLiteral("existing instance found forwarding activation")),
                 qPrintable(context + QLatin1Char('\n') + gone->stderrText()));

        // The forwarded start reached the survivor, whose log is whole: one
        // banner, one start, every line it wrote and nothing of the other.
        QTRY_COMPARE_WITH_TIMEOUT(countLines(logFile(), QStringLiteral("window brought to front")), 1,
                                  kStartTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(
            missingFrom(readFile(logFile()), loggedMessages(survivor->stderrText())).isEmpty(), 5000);
        const QString log = readFile(logFile());
        QVERIFY2(countBanners(log) == 1, qPrintable(context + QLatin1Char('\n') + log));
        QCOMPARE(countLines(logFile(), QStringLiteral("starting")), 1);
        QCOMPARE(countLines(logFile(), QStringLiteral("ready")), 1);
        QCOMPARE(countLines(logFile(), QStringLiteral("existing instance found forwarding activation")), 0);
        QVERIFY(loggedMessages(survivor->stderrText()).contains(QStringLiteral("ready")));
        QVERIFY(survivor->isRunning());

        // The survivor is killed: the next round starts over a stale lock and
        // a stale socket, as after a crash.
        a.reset();
        b.reset();
    }
}

void TestSingleInstance::restartTakesOverFromAnEndedInstance()
{
    auto first = std::make_unique<PlayerProcess>();
    QVERIFY(startFirst(*first));

    // The restarted start waits while the first still answers; the first
    // then ends without cleaning up (its lock and socket stay behind).
    PlayerProcess restarted({QStringLiteral("--restart")});
    QTRY_VERIFY_WITH_TIMEOUT(
        restarted.stderrText().contains(QStringLiteral("restart waiting for singleton release")),
        kStartTimeoutMs);
    first.reset();
    QTRY_VERIFY_WITH_TIMEOUT(
        countLines(logFile(), QStringLiteral("ready")) == 1 &&
            countLines(logFile(), QStringLiteral("restart waiting for singleton release")) == 1,
        kStartTimeoutMs);
    QVERIFY(restarted.isRunning());

    // It is now the one instance: a later start forwards to it.
    PlayerProcess later;
    QTRY_VERIFY_WITH_TIMEOUT(later.process().state() == QProcess::NotRunning, kStartTimeoutMs);
    QCOMPARE(later.process().exitCode(), 0);
    QVERIFY(later.stderrText().contains(QStringLiteral("existing instance found forwarding activation")));
    QTRY_COMPARE_WITH_TIMEOUT(countLines(logFile(), QStringLiteral("window brought to front")), 1,
                              kStartTimeoutMs);
    QCOMPARE(countBanners(readFile(logFile())), 1);
}

void TestSingleInstance::singleInstanceOffSecondStartKeepsTheRunningLog()
{
    QSettings().setValue(QStringLiteral("general/single_instance"), false);

    PlayerProcess first;
    QVERIFY(startFirst(first));
    const QString before = readFile(logFile());

    PlayerProcess second;
    QVERIFY(second.process().waitForStarted(kStartTimeoutMs));
    const QString secondLog =
        QFileInfo(logFile()).path() + QStringLiteral("/app-%1.log").arg(second.process().processId());
    QTRY_VERIFY_WITH_TIMEOUT(countLines(secondLog, QStringLiteral("ready")) == 1, kStartTimeoutMs);
    QVERIFY(first.isRunning());
    QVERIFY(second.isRunning());

    // The running instance's log still holds its lines, and only its own.
    const QString after = readFile(logFile());
    QVERIFY(after.startsWith(before));
    QCOMPARE(countBanners(after), 1);
    QCOMPARE(countLines(logFile(), QStringLiteral("starting")), 1);
    QCOMPARE(countLines(logFile(), QStringLiteral("ready")), 1);

    // The second start says where its lines went and keeps them there.
    const QString own = readFile(secondLog);
    QCOMPARE(countBanners(own), 1);
    QCOMPARE(countLines(secondLog, QStringLiteral("starting")), 1);
    QVERIFY2(
        own.contains(QStringLiteral("log file in use by another instance writing \"%1\"").arg(secondLog)),
        qPrintable(own));
}

void TestSingleInstance::plantedRuntimeFolderRunsWithoutSingleInstance_data()
{
    QTest::addColumn<bool>("link");
    QTest::newRow("file") << false;
    QTest::newRow("link") << true;
}

void TestSingleInstance::plantedRuntimeFolderRunsWithoutSingleInstance()
{
    QFETCH(bool, link);
    // Without XDG_RUNTIME_DIR the socket would live in a folder of ours in
    // the temporary folder, but someone planted something at its name.
    const QString tmp = QDir::tempPath();
    QVERIFY(tmp.startsWith(m_home->path()));
    QVERIFY(QDir().mkpath(tmp));
    const QString ours = tmp + QStringLiteral("/lumivex-player-%1").arg(::getuid());
    if (link) {
        const QString elsewhere = m_home->path() + QStringLiteral("/elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(QFile::link(elsewhere, ours));
    } else {
        QFile planted(ours);
        QVERIFY(planted.open(QIODevice::WriteOnly));
    }

    // And listens on the shared names a start might fall back to.
    QList<QLocalServer *> traps;
    int connections = 0;
    for (const QString &name : {tmp + QStringLiteral("/LumivexPlayer.Singleton"),
                                m_home->path() + QStringLiteral("/elsewhere/LumivexPlayer.Singleton")}) {
        if (!QFileInfo(name).dir().exists())
            continue;
        auto *trap = new QLocalServer(this);
        QVERIFY(trap->listen(name));
        connect(trap, &QLocalServer::newConnection, this, [&connections, trap] {
            while (trap->nextPendingConnection())
                ++connections;
        });
        traps << trap;
    }
    QVERIFY(!traps.isEmpty());

    const QStringList noRuntime = {QStringLiteral("XDG_RUNTIME_DIR")};
    PlayerProcess first({}, {}, noRuntime);
    QVERIFY(startFirst(first));
    // A second start does not find the first either: both run on their own.
    const QString otherData = m_home->path() + QStringLiteral("/data-second");
    PlayerProcess second({}, otherData, noRuntime);
    QTRY_VERIFY_WITH_TIMEOUT(countLines(logFileIn(otherData), QStringLiteral("ready")) == 1, kStartTimeoutMs);
    QVERIFY(first.isRunning());
    QVERIFY(second.isRunning());

    QCOMPARE(connections, 0);
    const QString warning =
        QStringLiteral("singleton unavailable no private runtime folder running without single instance");
    QCOMPARE(countLines(logFile(), warning), 1);
    QCOMPARE(countLines(logFileIn(otherData), warning), 1);
    QCOMPARE(countLines(logFile(), QStringLiteral("existing instance found forwarding activation")), 0);
    qDeleteAll(traps);
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
