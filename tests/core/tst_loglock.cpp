/*
 * Plays both sides of a conflict over app.log within one process: the test takes the lock as the
 * running instance would, then opens the logger, which has to fall back to a side file named after
 * its process id. It then checks which older side files remain, what the new file contains, and
 * that app.log is unchanged even after a clear.
 */
#include "core/log/LogCategories.h"
#include "core/log/Logger.h"
#include "support/TestHome.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTest>

#include <memory>

// app.log belongs to the holder of the per-user log lock: a process that
// finds it held keeps a log of its own and never empties the running one.
namespace {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstLogLock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        QVERIFY(QDir().mkpath(logger::folderPath()));
        m_appLog = logger::folderPath() + QStringLiteral("/app.log");
    }

    void heldLockKeepsTheRunningLog()
    {
        // The running instance: its log and its lock.
        {
            QFile running(m_appLog);
            QVERIFY(running.open(QIODevice::WriteOnly));
            running.write("line of the running instance\n");
        }
        // The lock file is the log's path with ".lock" added. Being a local object, it stays held
        // until the slot ends.
        QLockFile runningLock(m_appLog + QStringLiteral(".lock"));
        QVERIFY(runningLock.tryLock(0));

        // Side files of eight earlier processes that found the lock held.
        const QDateTime now = QDateTime::currentDateTime();
        for (int i = 0; i < 8; ++i) {
            QFile side(logger::folderPath() + QStringLiteral("/app-%1.log").arg(100 + i));
            QVERIFY(side.open(QIODevice::WriteOnly));
            side.write("an earlier run\n");
            // Written out before the time is set, because a write at closing would replace that
            // time with the present one.
            side.flush();
            // Each file is a minute newer than the one before: app-100 is 60 minutes old and
            // app-107 is 53.
            QVERIFY(side.setFileTime(now.addSecs(-3600 + 60 * i), QFileDevice::FileModificationTime));
        }

        // This mode opens no file, so "starting" is logged before there is one and has to appear
        // in it after openFile().
        logger::install(logger::InstallMode::StderrOnly);
        qCInfo(lcSystem) << "starting";
        QVERIFY(logger::openFile());
        // The five newest earlier side files stay beside this process's own.
        QStringList sides = QDir(logger::folderPath()).entryList({QStringLiteral("app-*.log")}, QDir::Files);
        sides.sort();
        QStringList expected;
        // The indexes 3 to 7 stand for app-103 to app-107; the three oldest, app-100 to app-102,
        // are pruned.
        for (int i = 3; i < 8; ++i)
            expected << QStringLiteral("app-%1.log").arg(100 + i);
        expected << QStringLiteral("app-%1.log").arg(QCoreApplication::applicationPid());
        // Both lists are sorted as text, since the process id may fall anywhere among the other
        // names.
        expected.sort();
        QCOMPARE(sides, expected);
        qCInfo(lcApp) << "after the open";
        logger::flush();

        QCOMPARE(readFile(m_appLog), QByteArray("line of the running instance\n"));
        const QString own =
            logger::folderPath() + QStringLiteral("/app-%1.log").arg(QCoreApplication::applicationPid());
        QCOMPARE(logger::logFilePath(), own);
        // Masks out the read bits for group and others; both must be clear.
        QCOMPARE(QFileInfo(own).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
        const QByteArray bytes = readFile(own);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF" + QByteArray(80, '=')));
        const QString text = QString::fromUtf8(bytes);
        // A single banner shows that the delayed open wrote the session header once.
        QCOMPARE(text.count(QStringLiteral("===== Session started at ")), 1);
        QVERIFY2(text.contains(QStringLiteral("INFO   SYSTEM    starting\n")), qPrintable(text));
        QVERIFY2(text.contains(
                     QStringLiteral("WARN   SYSTEM    log file in use by another instance writing \"%1\"\n")
                         .arg(own)),
                 qPrintable(text));
        QVERIFY(text.endsWith(QStringLiteral("INFO   APP       after the open\n")));

        // Emptying the log empties this process's own file only.
        QVERIFY(logger::clear());
        QCOMPARE(QFile(own).size(), 0);
        QCOMPARE(readFile(m_appLog), QByteArray("line of the running instance\n"));
        logger::shutdown();
    }

private:
    std::unique_ptr<testsupport::TestHome> m_home;
    QString m_appLog;
};

QTEST_GUILESS_MAIN(TstLogLock)
#include "tst_loglock.moc"
