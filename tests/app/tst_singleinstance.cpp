#include "app/SingleInstance.h"
#include "support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <memory>

namespace {

constexpr int kStartTimeoutMs = 30000;

// One run of the real program in the test's home (HOME, XDG folders and the
// runtime folder all come from TestHome through the inherited environment).
class PlayerProcess
{
public:
    explicit PlayerProcess(const QStringList &arguments = {}, const QString &dataHome = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("LUMIVEX_FFMPEG_SELFTEST"));
        if (!dataHome.isEmpty())
            env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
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

private:
    QProcess m_process;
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
    void singleInstanceOffNobodyListens();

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

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
