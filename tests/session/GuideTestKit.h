#pragma once

// Helpers shared by the guide tests: XMLTV documents, zlib codings and a
// reader of the playlist database's guide state. Header-only; included by the
// guide test programs.

#include <QByteArray>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <zlib.h>

namespace guidetest {

// An XMLTV document with `count` programmes spread over `channels` channels.
inline QByteArray xmltv(int count, int channels = 3, const QByteArray &titlePrefix = "Show")
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n";
    const qint64 base = QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    for (int i = 0; i < count; ++i) {
        const QDateTime start = QDateTime::fromSecsSinceEpoch(base + qint64(i / channels) * 1800, Qt::UTC);
        const QDateTime stop = start.addSecs(1800);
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
    z_stream zs{};
    deflateInit2(&zs, Z_BEST_SPEED, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&zs, uLong(data.size()))) + 64, Qt::Uninitialized);
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    zs.avail_in = uInt(data.size());
    zs.next_out = reinterpret_cast<Bytef *>(out.data());
    zs.avail_out = uInt(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(qsizetype(zs.total_out));
    deflateEnd(&zs);
    return out;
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

} // namespace guidetest
