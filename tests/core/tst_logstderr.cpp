#include "core/log/LogCategories.h"
#include "core/log/Logger.h"
#include "support/FileSizeLimit.h"
#include "support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

// The start-up road where the log may not touch the file yet: a second
// instance or the self-test must leave a running instance's log alone.
namespace {

// Sends this process's stderr into a file while it lives.
class StderrToFile
{
public:
    explicit StderrToFile(const QString &path)
    {
        std::fflush(stderr);
        m_saved = ::dup(2);
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 2);
        ::close(fd);
    }
    ~StderrToFile()
    {
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
    }

private:
    int m_saved = -1;
};

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString kTime = QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}");

} // namespace

class TstLogStderr : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        QVERIFY(QDir().mkpath(logger::folderPath()));
        QFile running(logger::logFilePath());
        QVERIFY(running.open(QIODevice::WriteOnly));
        running.write("line of the running instance\n");
    }

    void stderrOnlyLeavesTheFileAlone()
    {
        const QString errPath = m_home->path() + QStringLiteral("/stderr-1.txt");
        {
            StderrToFile redirect(errPath);
            logger::install(logger::InstallMode::StderrOnly);
            qCInfo(lcApp) << "starting";
            qCDebug(lcPlayer) << "probe";
            QLoggingCategory other("thirdparty.x");
            qCWarning(other) << "filtered";
        }
        QCOMPARE(readFile(logger::logFilePath()), QByteArray("line of the running instance\n"));

        const QString err = QString::fromUtf8(readFile(errPath));
        QVERIFY2(
            QRegularExpression(
                QStringLiteral("^%1  INFO   APP       starting\n%1  DEBUG  PLAYER    probe\n$").arg(kTime))
                .match(err)
                .hasMatch(),
            qPrintable(err));
        QCOMPARE(logger::snapshot().size(), 2);
        QVERIFY(!logger::clear()); // no file: nothing emptied
        qCInfo(lcApp) << "starting";
    }

    void openFileFailureKeepsStderr()
    {
        // A folder where the file should be: the open fails, even for root.
        const QString path = logger::logFilePath();
        const QString aside = path + QStringLiteral(".aside");
        QVERIFY(QFile::rename(path, aside));
        QVERIFY(QDir().mkpath(path));

        const QString errPath = m_home->path() + QStringLiteral("/stderr-2.txt");
        {
            StderrToFile redirect(errPath);
            QVERIFY(!logger::openFile());
            qCInfo(lcApp) << "still on stderr";
        }
        QVERIFY(readFile(errPath).endsWith("still on stderr\n"));
        QVERIFY(QDir(path).removeRecursively());
        QVERIFY(QFile::rename(aside, path));
    }

    void openFileTruncatesAndCatchesUp()
    {
        const QString errPath = m_home->path() + QStringLiteral("/stderr-3.txt");
        {
            StderrToFile redirect(errPath);
            QVERIFY(logger::openFile());
            qCInfo(lcApp) << "single instance decided";
            qCDebug(lcUi) << "window shown";
            logger::flush();
        }
        // Nothing more on stderr from the log service itself.
        QVERIFY(!readFile(errPath).contains("single instance decided"));

        const QByteArray data = readFile(logger::logFilePath());
        QVERIFY(data.startsWith("\xEF\xBB\xBF"));
        QVERIFY(!data.contains("running instance"));
        const QStringList lines = QString::fromUtf8(data.mid(3)).split(u'\n', Qt::SkipEmptyParts);
        // Banner, the two entries the ring held (clear() above emptied it
        // before), then the lines written after the file was opened.
        QCOMPARE(lines.size(), 3 + 2 + 2);
        QCOMPARE(lines.at(0), QString(80, u'='));
        QVERIFY(lines.at(1).startsWith(QStringLiteral("===== Session started at ")));
        QCOMPARE(lines.at(2), QString(80, u'='));
        const QStringList expected = {QStringLiteral("INFO   APP       starting"),
                                      QStringLiteral("INFO   APP       still on stderr"),
                                      QStringLiteral("INFO   APP       single instance decided"),
                                      QStringLiteral("DEBUG  UI        window shown")};
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(lines.at(3 + i).endsWith(expected.at(i)), qPrintable(lines.at(3 + i)));

        QVERIFY(logger::openFile()); // open already: nothing happens
        QCOMPARE(readFile(logger::logFilePath()).size(), data.size());
    }

    // The disk fills in the middle of a write: the file takes part of the
    // lines, then refuses the rest. The note on standard error names the
    // system's cause, as for a write refused whole.
    void diskFillingInAWriteNamesTheCause_data()
    {
        QTest::addColumn<qint64>("room"); // bytes the file may still grow by
        QTest::newRow("part of the lines taken") << qint64(16);
        QTest::newRow("nothing taken") << qint64(0);
    }
    void diskFillingInAWriteNamesTheCause()
    {
        QFETCH(qint64, room);
        logger::flush();
        const qint64 size = QFileInfo(logger::logFilePath()).size();
        const QString errPath = m_home->path() + QStringLiteral("/stderr-full-%1.txt").arg(room);
        {
            StderrToFile redirect(errPath);
            {
                testsupport::FileSizeLimit limit(rlim_t(size + room));
                QVERIFY(limit.isSet());
                qCWarning(lcApp).noquote() << QString(40, u'x');
            }
            // Room again: the file takes lines again, and the note says so.
            qCWarning(lcApp) << "room again";
        }
        const QByteArray err = readFile(errPath);
        QVERIFY2(err.contains("log file cannot be written (File too large): its lines reach standard "
                              "error only"),
                 err.constData());
        QVERIFY2(!err.contains("Unknown error"), err.constData());
        QVERIFY2(err.contains("log file written again"), err.constData());
    }

    void cleanupTestCase() { logger::shutdown(); }

private:
    std::unique_ptr<testsupport::TestHome> m_home;
};

QTEST_GUILESS_MAIN(TstLogStderr)
#include "tst_logstderr.moc"
