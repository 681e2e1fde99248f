#pragma once

// Small helpers shared by the storage tests: a side connection to a playlist
// file for arranging fixtures and looking at the result without going
// through the code under test.

#include "storage/SchemaMigrations.h"
#include "storage/SyncDiff.h"

#include <QDateTime>
#include <QFuture>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVariant>

namespace storagetest {

// Names of change entries, in order.
inline QStringList namesOf(const QList<storage::SyncChangeEntry> &entries)
{
    QStringList names;
    for (const auto &e : entries)
        names << e.name;
    return names;
}

// Waits for a worker operation and returns its result.
template <typename T> T resultOf(QFuture<T> future)
{
    future.waitForFinished();
    return future.result();
}

// Data rows of texts whose stored bytes tell how a store converted them to
// UTF-8: beyond the BMP, and lone surrogates, which toUtf8() writes as '?'
// and a conversion of SQLite's own would not. Adds the QString column "text".
inline void addTextBytesRows()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("accents and CJK") << QStringLiteral("Crème Straße 東京");
    QTest::newRow("beyond the BMP") << QStringLiteral("Film \U0001F600 \U00010001");
    QTest::newRow("lone high surrogate before a letter") << QString(QChar(0xD800)) + QLatin1String("A");
    QTest::newRow("lone high surrogate at the end") << QLatin1String("A") + QChar(0xD800);
    QTest::newRow("lone low surrogate") << QString(QChar(0xDC00)) + QLatin1String("B");
    QTest::newRow("two high surrogates") << QString(QChar(0xDBFF)) + QChar(0xD800) + QLatin1String("xy");
}

// What SQLite's hex() and typeof() say of `text` stored as the bytes of
// toUtf8(): NULL for a null QString.
inline QVariantList storedBytesOf(const QString &text)
{
    return {QString::fromLatin1(text.toUtf8().toHex().toUpper()),
            text.isNull() ? QStringLiteral("null") : QStringLiteral("text")};
}

// A connection of its own to a file; removed from the registry on destruction.
class SideConnection
{
public:
    explicit SideConnection(const QString &path)
        : m_name(QStringLiteral("side_%1").arg(reinterpret_cast<quintptr>(this)))
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_db.setDatabaseName(path);
        m_db.open();
        exec(QStringLiteral("PRAGMA busy_timeout = 5000"));
    }
    ~SideConnection()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    SideConnection(const SideConnection &) = delete;
    SideConnection &operator=(const SideConnection &) = delete;

    QSqlDatabase &db() { return m_db; }

    bool exec(const QString &sql)
    {
        QSqlQuery q(m_db);
        const bool ok = q.exec(sql);
        if (!ok)
            qWarning("side exec failed: %s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        return ok;
    }

    QVariant scalar(const QString &sql, const QVariantList &binds = {})
    {
        QSqlQuery q(m_db);
        q.prepare(sql);
        for (const QVariant &v : binds)
            q.addBindValue(v);
        if (!q.exec() || !q.next())
            return QVariant();
        return q.value(0);
    }

    QList<QVariantList> rows(const QString &sql, const QVariantList &binds = {})
    {
        QList<QVariantList> out;
        QSqlQuery q(m_db);
        q.prepare(sql);
        for (const QVariant &v : binds)
            q.addBindValue(v);
        if (!q.exec())
            return out;
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << q.value(i);
            out << row;
        }
        return out;
    }

    // Runs migration steps 1..version as an older program would have left the
    // file, with a stamp row per step.
    bool buildAtVersion(int version)
    {
        const auto &steps = storage::schema::migrationSteps();
        exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
        for (int step = 1; step <= version; ++step) {
            for (const QString &sql : steps.at(step - 1)) {
                if (!exec(sql))
                    return false;
            }
            QSqlQuery q(m_db);
            q.prepare(QStringLiteral("INSERT INTO schema_version (version, applied_at) VALUES (?, ?)"));
            q.addBindValue(step);
            q.addBindValue(QDateTime::currentMSecsSinceEpoch());
            if (!q.exec())
                return false;
        }
        return true;
    }

private:
    QString m_name;
    QSqlDatabase m_db;
};

} // namespace storagetest
