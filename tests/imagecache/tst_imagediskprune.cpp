// Keeping the image disk cache within its budget: oldest files first, on the
// thread pool, with requests made during a run folded into one more run.

#include "imagecache/DiskPrune.h"
#include "imagecache/Service.h"

#include "TestImages.h"
#include "support/LogCapture.h"
#include "support/PoolBlocker.h"
#include "support/TestHome.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

using imagecache::Kind;
using imagecache::Service;

namespace {

// Typed as qint64 so that products are computed in 64 bits: 2048 * kMiB is 2147483648, one more
// than a 32-bit int can hold.
constexpr qint64 kMiB = 1024 * 1024;

// A file of the given size (sparse: nothing is written) last modified
// `ageSeconds` ago.
bool makeFile(const QString &path, qint64 size, int ageSeconds)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Growing an empty file with resize() gives it a length without any write, so tests can have
    // gigabytes of cache by size at little cost in disk space.
    if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
        return false;
    // The time is set last, because the resize above would otherwise stamp the file with the
    // current time. It also needs the file still open, as setFileTime() fails on a closed one.
    return file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                            QFileDevice::FileModificationTime);
}

// Returns paths relative to root, sorted by name, so results compare directly with a literal list
// whatever order the file system yields.
QStringList filesBelow(const QString &root)
{
    QStringList names;
    // Hidden is needed for names such as ".hidden" to be listed. FollowSymlinks is left out, so
    // files behind a linked folder don't appear as survivors.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(root).relativeFilePath(it.next());
    names.sort();
    return names;
}

// Makes a file undeletable even for the super-user, and deletable again on
// destruction so the test folder can go.
class Immutable
{
public:
    explicit Immutable(const QString &path)
        : m_path(path)
    {
        // Setting the attribute takes both privileges and file system support. A non-zero exit
        // code, or the negative value execute() returns when chattr can't be started, leaves m_ok
        // false, and the caller is expected to check ok() and skip.
        m_ok = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
    }
    ~Immutable()
    {
        // Only a flag that was really set is cleared; while it stays on, the folder holding the
        // file can't be removed.
        if (m_ok)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
    }
    bool ok() const { return m_ok; }

private:
    QString m_path;
    bool m_ok = false;
};

// Stores the budget in megabytes. Tests call it before constructing a Service, because the prune
// scheduled at construction already works with this budget. Taking a QVariant lets a data row pass
// the value straight through.
void setDiskBudgetMb(const QVariant &mb)
{
    QSettings().setValue(QLatin1String(Service::kDiskSettingsKey), mb);
}

} // namespace

// Covers two levels: pruneDiskCacheAt() is called directly and has done its work when it returns,
// while Service runs prunes on the global thread pool and reports with pruneFinished. The Service
// tests therefore hold the pool back, or wait for it, before they look at the files.
class tst_ImageDiskPrune : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Files are listed oldest first; "expectedLeft" names the survivors.
    void oldestFilesGoFirstUntilTheBudgetHolds_data()
    {
        QTest::addColumn<QList<qint64>>("sizes");
        QTest::addColumn<QList<int>>("ages"); // seconds
        QTest::addColumn<qint64>("budget");
        QTest::addColumn<QStringList>("expectedLeft");
        const QList<int> ages{400, 300, 200, 100};
        // 100 bytes in all against 99: dropping f0 leaves 90, which fits.
        QTest::newRow("one byte over")
            << QList<qint64>{10, 20, 30, 40} << ages << qint64(99) << QStringList{"f1", "f2", "f3"};
        // A total equal to the budget counts as within it, so nothing goes.
        QTest::newRow("at the budget")
            << QList<qint64>{10, 20, 30, 40} << ages << qint64(100) << QStringList{"f0", "f1", "f2", "f3"};
        // 100 falls to 90 without f0 and to 70 without f1. That equals the budget, so the walk
        // stops there.
        QTest::newRow("down to the budget, not further")
            << QList<qint64>{10, 20, 30, 40} << ages << qint64(70) << QStringList{"f2", "f3"};
        // Even the newest file has no protection: with f3 alone, 40 bytes are still more than 1.
        QTest::newRow("everything") << QList<qint64>{10, 20, 30, 40} << ages << qint64(1) << QStringList{};
        // The ages are reversed, so f3 is the oldest. Removing its 40 bytes leaves 60, under 65;
        // going by name would have removed f0 first.
        QTest::newRow("order by time, not by name")
            << QList<qint64>{10, 20, 30, 40} << QList<int>{100, 200, 300, 400} << qint64(65)
            << QStringList{"f0", "f1", "f2"};
        // Zero means no limit rather than an empty cache. Only the first two of the four ages are
        // used, since the test loops over the sizes.
        QTest::newRow("zero budget prunes nothing")
            << QList<qint64>{10, 20} << ages << qint64(0) << QStringList{"f0", "f1"};
        QTest::newRow("negative budget prunes nothing")
            << QList<qint64>{10, 20} << ages << qint64(-5) << QStringList{"f0", "f1"};
    }
    void oldestFilesGoFirstUntilTheBudgetHolds()
    {
        QFETCH(QList<qint64>, sizes);
        QFETCH(QList<int>, ages);
        QFETCH(qint64, budget);
        QFETCH(QStringList, expectedLeft);
        QTemporaryDir root;
        // The index ties name, size and age together, so a row needs at least as many ages as
        // sizes.
        for (int i = 0; i < sizes.size(); ++i)
            QVERIFY(makeFile(root.filePath(QStringLiteral("poster/f%1").arg(i)), sizes[i], ages[i]));
        const imagecache::PruneResult result = imagecache::pruneDiskCacheAt(root.path(), budget);
        QStringList left;
        for (const QString &name : filesBelow(root.path()))
            left << QFileInfo(name).fileName();
        QCOMPARE(left, expectedLeft);
        // With a budget of zero or less nothing is deleted, so the bound can't hold and isn't
        // checked.
        if (budget > 0)
            QVERIFY(result.usedAfter <= budget);
    }

    void overBudgetCacheIsLoggedAndPruned()
    {
        QTemporaryDir root;
        // 21 files of 100 MB (sparse): 2100 MB against 2048 MB.
        for (int i = 0; i < 21; ++i)
            QVERIFY(makeFile(root.filePath(QStringLiteral("backdrop/%1.jpg").arg(i, 2, 10, QLatin1Char('0'))),
                             100 * kMiB, 1000 - i));
        testsupport::LogCapture log;
        // File 00 has the greatest age, 1000 seconds. Deleting it brings 2100 MB to 2000 MB, below
        // 2048, so exactly one file goes.
        const imagecache::PruneResult result = imagecache::pruneDiskCacheAt(root.path(), 2048 * kMiB);
        QVERIFY(log.contains(QStringLiteral("network"), logger::Severity::Info,
                             QStringLiteral("disk over limit used=2100MB target=2048MB")));
        QVERIFY(log.contains(QStringLiteral("network"), logger::Severity::Info,
                             QStringLiteral("pruned files=1 freed=100MB")));
        QCOMPARE(result.filesDeleted, 1);
        QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("backdrop/00.jpg"))));
        QCOMPARE(filesBelow(root.path()).size(), 20);
    }

    void underBudgetLogsNothingAtInfo()
    {
        QTemporaryDir root;
        QVERIFY(makeFile(root.filePath(QStringLiteral("poster/a.jpg")), 5 * kMiB, 10));
        testsupport::LogCapture log;
        imagecache::pruneDiskCacheAt(root.path(), 10 * kMiB);
        QVERIFY(log.lines(QStringLiteral("network"), logger::Severity::Info).isEmpty());
        QCOMPARE(filesBelow(root.path()).size(), 1);
    }

    // Everything below the root counts, whatever its name or folder; a link to
    // a folder elsewhere is not followed.
    void foreignFilesCountAndLinkedFoldersAreNotEntered()
    {
        QTemporaryDir root;
        QTemporaryDir outside;
        // At 9000 seconds this would be the oldest file and the first to go if the link were
        // followed, and its 1000 bytes would raise usedBefore from 900 to 1900.
        QVERIFY(makeFile(outside.filePath(QStringLiteral("precious.dat")), 1000, 9000));
        QVERIFY(QFile::link(outside.path(), root.filePath(QStringLiteral("linked"))));
        QVERIFY(makeFile(root.filePath(QStringLiteral("other/deep/notes.txt")), 300, 500));
        QVERIFY(makeFile(root.filePath(QStringLiteral(".hidden")), 300, 400));
        QVERIFY(makeFile(root.filePath(QStringLiteral("poster/p.jpg")), 300, 100));

        // notes.txt goes first (900 to 600), then .hidden (600 to 300), which is within 400.
        const imagecache::PruneResult result = imagecache::pruneDiskCacheAt(root.path(), 400);
        QCOMPARE(result.usedBefore, qint64(900));
        QCOMPARE(filesBelow(root.path()), QStringList{QStringLiteral("poster/p.jpg")});
        QVERIFY(QFileInfo::exists(outside.filePath(QStringLiteral("precious.dat"))));
    }

    void undeletableFileIsSkipped()
    {
        QTemporaryDir root;
        const QString stuck = root.filePath(QStringLiteral("poster/stuck.jpg"));
        QVERIFY(makeFile(stuck, 100, 900));
        QVERIFY(makeFile(root.filePath(QStringLiteral("poster/old.jpg")), 100, 800));
        QVERIFY(makeFile(root.filePath(QStringLiteral("poster/new.jpg")), 100, 100));
        // Declared after root, so it is destroyed first and the attribute is gone before the
        // temporary folder is removed.
        Immutable guard(stuck);
        if (!guard.ok())
            QSKIP("the file system here cannot make a file undeletable");

        testsupport::LogCapture log;
        // Starting from 300 bytes, the stuck file fails and frees nothing, old.jpg brings the
        // total to 200 and new.jpg to 100, which fits in 150.
        const imagecache::PruneResult result = imagecache::pruneDiskCacheAt(root.path(), 150);
        // The stuck file keeps counting, so the walk goes on to the newest one.
        QCOMPARE(result.filesDeleted, 2);
        QCOMPARE(result.usedAfter, qint64(100));
        QCOMPARE(filesBelow(root.path()), QStringList{QStringLiteral("poster/stuck.jpg")});
        // The 200 freed bytes are reported in whole megabytes, hence 0MB.
        QVERIFY(log.contains(QStringLiteral("pruned files=2 freed=0MB")));

        // Nothing else to delete: the prune ends above its budget.
        QVERIFY(makeFile(root.filePath(QStringLiteral("poster/more.jpg")), 100, 50));
        // 200 bytes again: more.jpg is deleted, the stuck file is not, and its 100 bytes remain
        // against a budget of 50.
        QCOMPARE(imagecache::pruneDiskCacheAt(root.path(), 50).usedAfter, qint64(100));
    }

    // The prune scheduled at construction runs on the pool: while the pool is
    // busy the files are untouched and construction has long returned.
    void pruneRunsOffTheGuiThread()
    {
        testsupport::TestHome home;
        setDiskBudgetMb(1);
        const QString root = home.path() + QStringLiteral("/images");
        for (int i = 0; i < 3; ++i)
            QVERIFY(makeFile(root + QStringLiteral("/poster/%1.jpg").arg(i), kMiB, 300 - i));

        // Lives outside the block so that the service outlasts the blocker and can still be
        // queried afterwards.
        std::unique_ptr<Service> service;
        {
            testsupport::PoolBlocker pool;
            service = std::make_unique<Service>(root);
            // A run counts as pruning from the moment it is scheduled, even though the blocked
            // pool hasn't started it.
            QVERIFY(service->isPruning());
            QCOMPARE(filesBelow(root).size(), 3);
            // The spy is attached before the pool is released, so the signal can't be missed.
            QSignalSpy finished(service.get(), &Service::pruneFinished);
            pool.unblock();
            QVERIFY(finished.wait(10000));
        }
        QVERIFY(!service->isPruning());
        // 3 MiB against 1 MiB: files 0 and 1, aged 300 and 299 seconds, go and the youngest stays.
        QCOMPARE(filesBelow(root), QStringList{QStringLiteral("poster/2.jpg")});
    }

    void requestsDuringARunFoldIntoOneRerun()
    {
        testsupport::TestHome home;
        setDiskBudgetMb(1);
        const QString root = home.path() + QStringLiteral("/images");
        testsupport::LogCapture log;
        testsupport::PoolBlocker pool;
        Service service(root);
        QSignalSpy finished(&service, &Service::pruneFinished);
        service.pruneDiskCache();
        service.pruneDiskCache();
        service.pruneDiskCache();
        // The construction's own run is still waiting in the pool, so all three requests fold into
        // it.
        QCOMPARE(log.count(QStringLiteral("prune coalesced state=running")), 3);
        pool.unblock();
        QVERIFY(finished.wait(10000));
        // Draining the pool and then the event queue gives a surplus run the chance to show up
        // before the counts are compared.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        // One signal covers both the first run and its rerun.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(log.count(QStringLiteral("prune scheduled")), 1);
        QCOMPARE(log.count(QStringLiteral("prune rerun reason=coalesced")), 1);

        // Once idle, a request starts a new run.
        service.pruneDiskCache();
        QVERIFY(finished.wait(10000));
        QCOMPARE(log.count(QStringLiteral("prune scheduled")), 2);
    }

    void zeroDiskBudgetNeverPrunes_data()
    {
        QTest::addColumn<QVariant>("setting");
        QTest::newRow("zero") << QVariant(0);
        QTest::newRow("negative") << QVariant(-10);
    }
    void zeroDiskBudgetNeverPrunes()
    {
        QFETCH(QVariant, setting);
        testsupport::TestHome home;
        setDiskBudgetMb(setting);
        const QString root = home.path() + QStringLiteral("/images");
        QVERIFY(makeFile(root + QStringLiteral("/poster/big.jpg"), 50 * kMiB, 100));
        testsupport::LogCapture log;
        Service service(root);
        QCOMPARE(service.maxDiskBytes(), qint64(0));
        // An explicit request is turned down as well, not just the prune at construction.
        service.pruneDiskCache();
        QVERIFY(!service.isPruning());
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(log.count(QStringLiteral("prune scheduled")), 0);
        QCOMPARE(filesBelow(root).size(), 1);
    }

    void budgetFromSettingsAndSetter()
    {
        testsupport::TestHome home;
        Service service(home.path() + QStringLiteral("/images"));
        QCOMPARE(service.maxDiskBytes(), 2048 * kMiB); // default
        service.setMaxDiskMb(5);
        QCOMPARE(service.maxDiskBytes(), 5 * kMiB);
        service.setMaxDiskMb(-1);
        // Negative values are clamped to zero, which turns pruning off.
        QCOMPARE(service.maxDiskBytes(), qint64(0));
        // Lets the prune scheduled at construction end before the service and its home folder go
        // away.
        QThreadPool::globalInstance()->waitForDone();
    }

    void destroyedServiceLetsTheRunningPruneFinish()
    {
        testsupport::TestHome home;
        setDiskBudgetMb(1);
        const QString root = home.path() + QStringLiteral("/images");
        for (int i = 0; i < 3; ++i)
            QVERIFY(makeFile(root + QStringLiteral("/thumb/%1.jpg").arg(i), kMiB, 300 - i));
        {
            testsupport::PoolBlocker pool;
            auto service = std::make_unique<Service>(root);
            // The service is destroyed while its run is still held in the pool, so the run has to
            // manage without it.
            service.reset();
            pool.unblock();
        } // the blocker waits for the pool
        // Delivers whatever the finished run posted, now that the service no longer exists.
        QCoreApplication::processEvents();
        QCOMPARE(filesBelow(root), QStringList{QStringLiteral("thumb/2.jpg")});
    }

    // Reading a cached image does not make it younger: order is by the time of
    // writing.
    void readingAFileDoesNotProtectIt()
    {
        testsupport::TestHome home;
        setDiskBudgetMb(0); // no prune at construction
        const QString root = home.path() + QStringLiteral("/images");
        Service service(root);
        const QString url = QStringLiteral("http://127.0.0.1:9/old.jpg");
        const QString path = service.diskPathFor(url, Kind::Poster);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(testimages::jpeg({235, 352}));
        // Buffered data written later, at close(), would renew the modification time, so it must
        // reach the file before the time is set.
        QVERIFY(file.flush());
        QVERIFY(
            file.setFileTime(QDateTime::currentDateTime().addDays(-30), QFileDevice::FileModificationTime));
        file.close();
        // Read back from disk rather than reusing the value set, as a file system may store times
        // more coarsely.
        const QDateTime written = QFileInfo(path).lastModified();
        QVERIFY(makeFile(root + QStringLiteral("/poster/newer.jpg"), 100000, 60));

        QSignalSpy ready(&service, &Service::imageReady);
        service.fetch(url, Kind::Poster);
        QVERIFY(ready.wait(10000));
        QCOMPARE(QFileInfo(path).lastModified(), written);

        // newer.jpg alone fills the budget exactly, so the image's bytes put the total over it and
        // one of the two must go. Called directly because the service's own budget is zero.
        imagecache::pruneDiskCacheAt(root, 100000);
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(QFileInfo::exists(root + QStringLiteral("/poster/newer.jpg")));
    }
};

// Supplies the application object whose event loop QSignalSpy::wait() and processEvents() depend
// on.
QTEST_MAIN(tst_ImageDiskPrune)
#include "tst_imagediskprune.moc"
