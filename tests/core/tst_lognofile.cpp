#include "core/log/LogCategories.h"
#include "core/log/Logger.h"
#include "support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// When the log file cannot be opened the filter rules still hold, but no
// handler is installed: nothing reaches the ring or the notifier.
class TstLogNoFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        // A plain file where the log folder should be: neither the folder
        // nor the file can be created.
        QVERIFY(QDir().mkpath(m_home->dataDir()));
        QFile blocker(logger::folderPath());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }

    void failedOpenInstallsNoHandler()
    {
        logger::install();
        QVERIFY(!QFileInfo(logger::logFilePath()).exists());

        // Rules are in force.
        QVERIFY(lcPlayer().isDebugEnabled());
        QVERIFY(!QLoggingCategory::defaultCategory()->isWarningEnabled());
        QVERIFY(QLoggingCategory::defaultCategory()->isCriticalEnabled());
        QLoggingCategory outsider("thirdparty.y");
        QVERIFY(!outsider.isInfoEnabled());

        QSignalSpy spy(logger::notifier(), &logger::Notifier::entryAdded);
        qCWarning(lcApp) << "goes to the standard output only";
        QCOMPARE(spy.count(), 0);
        QVERIFY(logger::snapshot().isEmpty());
        QVERIFY(!logger::clear());
    }

    void laterAttemptTriesAgain()
    {
        QVERIFY(!logger::openFile());
        QVERIFY(QFile::remove(logger::folderPath()));
        QVERIFY(logger::openFile());
        QSignalSpy spy(logger::notifier(), &logger::Notifier::entryAdded);
        qCWarning(lcApp) << "now logged";
        QCOMPARE(spy.count(), 1);
        QFile f(logger::logFilePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().endsWith("WARN   APP       now logged\n"));
        logger::shutdown();
    }

private:
    std::unique_ptr<testsupport::TestHome> m_home;
};

QTEST_GUILESS_MAIN(TstLogNoFile)
#include "tst_lognofile.moc"
