#include "core/log/LogCategories.h"
#include "core/log/Logger.h"
#include "support/TestHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

// Starts of the program with single instance off all find app.log taken and
// each write a side file of their own; a start prunes the side files of
// earlier processes. A side file whose writer still runs must never be
// deleted: its lines would go nowhere. The writers here are real processes
// (this program in its writer role), started one after another beside a
// holder of app.log, more of them than the number of side files kept (the
// pruning of files whose writers ended is shown in tst_loglock).
namespace {

constexpr char kWriterSwitch[] = "--write-log";
constexpr int kWriters = 9;
constexpr int kStartTimeoutMs = 30000;

// The writer role: opens the log as the program does (app.log is held, so
// a side file), says its path on stdout, and on a line from stdin writes a
// last line and ends.
int runWriter(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    testsupport::applyApplicationIdentity();
    logger::install(logger::InstallMode::StderrOnly);
    qCInfo(lcSystem) << "starting";
    if (!logger::openFile())
        return 2;
    std::printf("%s\n", qPrintable(logger::logFilePath()));
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    qCWarning(lcSystem).noquote()
        << QStringLiteral("last line of %1").arg(QCoreApplication::applicationPid());
    logger::shutdown();
    return 0;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Writer
{
    std::unique_ptr<QProcess> process;
    QString file;
    qint64 pid = 0;
};

} // namespace

class TstLogSideFiles : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        QVERIFY(QDir().mkpath(logger::folderPath()));
        m_appLog = logger::folderPath() + QStringLiteral("/app.log");
    }

    void cleanup()
    {
        for (Writer &writer : m_writers) {
            if (writer.process->state() != QProcess::NotRunning) {
                writer.process->kill();
                writer.process->waitForFinished(kStartTimeoutMs);
            }
        }
        m_writers.clear();
        m_home.reset();
    }

    void sideFilesOfRunningWritersStay()
    {
        // The running instance holds app.log for the whole test.
        QLockFile running(m_appLog + QStringLiteral(".lock"));
        QVERIFY(running.tryLock(0));

        for (int i = 0; i < kWriters; ++i) {
            Writer writer = startWriter();
            QVERIFY2(!writer.file.isEmpty(), qPrintable(QStringLiteral("writer %1 did not start").arg(i)));
            QCOMPARE(QFileInfo(writer.file).fileName(), QStringLiteral("app-%1.log").arg(writer.pid));
            m_writers.push_back(std::move(writer));
            // Every writer so far still has its file, whatever the later
            // starts pruned.
            for (const Writer &earlier : m_writers)
                QVERIFY2(QFileInfo::exists(earlier.file),
                         qPrintable(earlier.file + QStringLiteral(" is gone")));
        }

        // Their last lines reach their own files.
        for (Writer &writer : m_writers) {
            writer.process->write("end\n");
            writer.process->closeWriteChannel();
            QVERIFY(writer.process->waitForFinished(kStartTimeoutMs));
            QCOMPARE(writer.process->exitCode(), 0);
            const QByteArray text = readFile(writer.file);
            QVERIFY2(text.contains(QStringLiteral("last line of %1\n").arg(writer.pid).toUtf8()),
                     text.constData());
        }
    }

private:
    Writer startWriter()
    {
        Writer writer;
        writer.process = std::make_unique<QProcess>();
        writer.process->setProcessChannelMode(QProcess::SeparateChannels);
        writer.process->start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kWriterSwitch)});
        if (!writer.process->waitForStarted(kStartTimeoutMs))
            return writer;
        writer.pid = writer.process->processId();
        // Its first line is the path of its log file.
        if (!QTest::qWaitFor(
                [&] {
                    return writer.process->canReadLine() || writer.process->state() == QProcess::NotRunning;
                },
                kStartTimeoutMs))
            return writer;
        writer.file = QString::fromLocal8Bit(writer.process->readLine()).trimmed();
        return writer;
    }

    std::unique_ptr<testsupport::TestHome> m_home;
    QString m_appLog;
    std::vector<Writer> m_writers;
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], kWriterSwitch) == 0)
        return runWriter(argc, argv);
    QCoreApplication application(argc, argv);
    TstLogSideFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_logsidefiles.moc"
