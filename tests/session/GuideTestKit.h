#pragma once

// Helpers shared by the guide tests: XMLTV documents, zlib codings, a reader
// of the playlist database's guide state and a guide worker on its own
// thread. Header-only; included by the guide test programs.

#include "session/guide/EpgWorker.h"

#include "support/Deflated.h"

#include <QByteArray>
#include <QDateTime>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTest>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <memory>

#include <zlib.h>

namespace guidetest {

// The start of today in UTC: an import keeps the programmes of a window of
// days around the time it runs, and every hour of today lies inside it, as
// do the ten days after. The same all day, so a document made twice in one
// test is the same document.
inline qint64 todayStartUtc()
{
    return QDateTime(QDateTime::currentDateTimeUtc().date(), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
}

// Today in UTC as an XMLTV time writes it ("yyyyMMdd").
inline QByteArray todayText()
{
    return QDateTime::currentDateTimeUtc().date().toString(u"yyyyMMdd").toLatin1();
}

// An XMLTV document with `count` programmes spread over `channels` channels,
// of half an hour each from the start of today; shorter when a channel's
// programmes would reach past ten days.
inline QByteArray xmltv(int count, int channels = 3, const QByteArray &titlePrefix = "Show")
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n";
    const qint64 base = todayStartUtc();
    const qint64 perChannel = std::max<qint64>((count + channels - 1) / channels, 1);
    const qint64 step = std::clamp<qint64>(10 * 24 * 3600 / perChannel, 60, 1800);
    for (int i = 0; i < count; ++i) {
        const QDateTime start = QDateTime::fromSecsSinceEpoch(base + qint64(i / channels) * step, Qt::UTC);
        const QDateTime stop = start.addSecs(step);
        out += "<programme start=\"" + start.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() +
               " +0000\" stop=\"" + stop.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() +
               " +0000\" channel=\"ch" + QByteArray::number(i % channels) + "\"><title>" + titlePrefix + " " +
               QByteArray::number(i) + "</title><desc>About " + QByteArray::number(i) +
               "</desc></programme>\n";
    }
    out += "</tv>\n";
    return out;
}

// windowBits 31: gzip; 15: zlib ("deflate" as the standard means it); -15: raw deflate.
inline QByteArray compress(const QByteArray &data, int windowBits)
{
    return testsupport::deflated(data, windowBits, Z_BEST_SPEED);
}

// Reads the guide table and keys through a connection of the test's own.
class GuideState
{
public:
    explicit GuideState(const QString &dbPath)
        : m_name(QStringLiteral("guide_test_reader_%1").arg(quintptr(this)))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(dbPath);
        db.open();
        QSqlQuery(db).exec(QStringLiteral("PRAGMA busy_timeout = 5000"));
    }
    ~GuideState()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name); }

    QVariant meta(const QString &key) const
    {
        QSqlQuery q(db());
        q.prepare(QStringLiteral("SELECT value FROM meta WHERE key = ?"));
        q.addBindValue(key);
        if (!q.exec() || !q.next())
            return QVariant();
        return q.value(0);
    }
    void setMeta(const QString &key, const QVariant &value)
    {
        QSqlQuery q(db());
        q.prepare(QStringLiteral("INSERT INTO meta (key, value) VALUES (?, ?) ON CONFLICT(key) DO UPDATE SET "
                                 "value = excluded.value"));
        q.addBindValue(key);
        q.addBindValue(value);
        q.exec();
    }
    int programmeCount() const
    {
        QSqlQuery q(db());
        q.exec(QStringLiteral("SELECT COUNT(*) FROM epg_programmes"));
        return q.next() ? q.value(0).toInt() : -1;
    }
    QStringList titles() const
    {
        QSqlQuery q(db());
        q.exec(QStringLiteral("SELECT title FROM epg_programmes ORDER BY id"));
        QStringList out;
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
    bool exec(const QString &sql) const
    {
        QSqlQuery q(db());
        return q.exec(sql);
    }

private:
    QString m_name;
};

inline const QString kSignature = QStringLiteral("external|guide");

// One worker on its own thread, as the guide manager runs it.
class WorkerRig
{
public:
    explicit WorkerRig(const QString &dbPath)
        : cancel(std::make_shared<std::atomic_bool>(false))
    {
        thread.setObjectName(QStringLiteral("EpgWorker"));
        worker = new guide::EpgWorker;
        worker->setDbPath(dbPath);
        worker->setPublicId(QStringLiteral("pl1"));
        worker->setCancelFlag(cancel);
        worker->moveToThread(&thread);
        QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        started = std::make_unique<QSignalSpy>(worker, &guide::EpgWorker::started);
        completed = std::make_unique<QSignalSpy>(worker, &guide::EpgWorker::completed);
        failed = std::make_unique<QSignalSpy>(worker, &guide::EpgWorker::failed);
        canceled = std::make_unique<QSignalSpy>(worker, &guide::EpgWorker::canceled);
        saveProgress = std::make_unique<QSignalSpy>(worker, &guide::EpgWorker::saveProgress);
        thread.start();
    }
    ~WorkerRig() { stop(); }

    void stop()
    {
        if (!thread.isRunning())
            return;
        cancel->store(true);
        QMetaObject::invokeMethod(worker, "shutdown", Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }

    void check(const QString &url, qint64 interval = 3600, const QString &sig = kSignature)
    {
        cancel->store(false);
        QMetaObject::invokeMethod(worker, "checkAndFetch", Qt::QueuedConnection, Q_ARG(QString, url),
                                  Q_ARG(QString, sig), Q_ARG(qint64, interval));
    }
    void force(const QString &url, const QString &sig = kSignature)
    {
        cancel->store(false);
        QMetaObject::invokeMethod(worker, "forceFetch", Qt::QueuedConnection, Q_ARG(QString, url),
                                  Q_ARG(QString, sig));
    }
    void clean() { QMetaObject::invokeMethod(worker, "cleanIfDirty", Qt::BlockingQueuedConnection); }
    // Returns once the worker has handled everything queued before.
    void sync()
    {
        QMetaObject::invokeMethod(
            worker, []() {}, Qt::BlockingQueuedConnection);
    }
    int ends() const { return int(completed->size() + failed->size() + canceled->size()); }
    // Waits for the import's end; the cap is far above any import here (a
    // large guide in the sanitizer build beside other builds took minutes):
    // the test's own time limit is what ends a hang.
    bool waitForEnd(int count = 1, int timeoutMs = 300000)
    {
        return QTest::qWaitFor([&]() { return ends() >= count; }, timeoutMs);
    }
    QString lastFailure() const { return failed->isEmpty() ? QString() : failed->last().at(0).toString(); }

    QThread thread;
    guide::EpgWorker *worker = nullptr;
    std::shared_ptr<std::atomic_bool> cancel;
    std::unique_ptr<QSignalSpy> started, completed, failed, canceled, saveProgress;
};

} // namespace guidetest
