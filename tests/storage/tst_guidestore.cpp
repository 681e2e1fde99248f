// The guide worker's store writing programmes several to a statement: the
// same rows, ids and on-air tables as written one by one, and a failing
// programme named by its index; a staged guide of many channels whose on-air
// tables answer as the plain statement over its programmes.

#include "StorageTestUtil.h"

#include "storage/Connection.h"
#include "storage/GuideOnAir.h"
#include "storage/GuideStore.h"
#include "storage/PlaylistDb.h"
#include "support/TestHome.h"

#include <QTest>

#include <memory>

using storage::GuideStore;
using storage::ProgrammeBytes;

namespace {

// Programmes as the import hands them over: views of bytes kept here.
struct Programmes
{
    QList<QByteArray> texts;
    QList<ProgrammeBytes> rows;

    // A null title or description stores NULL.
    void add(const QByteArray &channel, qint64 start, std::optional<qint64> stop, const QByteArray &title,
             const QByteArray &description)
    {
        ProgrammeBytes row;
        texts.append(channel);
        row.channelId = texts.last().constData();
        row.channelIdSize = channel.size();
        row.startUtc = start;
        row.stopUtc = stop;
        row.titleNull = title.isNull();
        if (!title.isNull()) {
            texts.append(title);
            row.title = texts.last().constData();
            row.titleSize = title.size();
        }
        row.hasDescription = !description.isNull();
        if (!description.isNull()) {
            texts.append(description);
            row.description = texts.last().constData();
            row.descriptionSize = description.size();
        }
        rows.append(row);
    }
};

Programmes sampleGuide()
{
    Programmes p;
    p.texts.reserve(4000);
    const qint64 base = 1765500000;
    int n = 0;
    for (int c = 0; c < 37; ++c) {
        const QByteArray channel = "ch" + QByteArray::number(c);
        qint64 start = base - 7200 - 60 * c;
        for (int i = 0; i < 3 + c % 23; ++i, ++n) {
            const qint64 length = 600 * (1 + (n % 5));
            p.add(channel, start, n % 17 == 3 ? std::nullopt : std::optional<qint64>(start + length),
                  n % 13 == 4 ? QByteArray() : "Show " + QByteArray::number(n),
                  n % 3 == 0 ? QByteArray() : QByteArray(n % 9 == 1 ? "" : "About it"));
            start += length;
        }
    }
    return p;
}

// A guide whose on-air rows take several of the batches the import builds
// them in (guide_on_air::kBatchBytes; each channel's rows cost some 250
// bytes there): channels listed out of the order of their keys, some named
// beyond ASCII, each with a few programmes around a base time, crossing slot
// bounds, and every seventh with a programme that has no stop or lasts for
// days, which its exact row answers.
Programmes manyChannelGuide(qint64 base)
{
    const int channels = int(3 * storage::guide_on_air::kBatchBytes / 250);
    Programmes p;
    p.texts.reserve(channels * 4 + 16);
    for (int c = 0; c < channels; ++c) {
        const QByteArray channel = (c % 5 == 2 ? QByteArray("\xc3\xa9t\xc3\xa9.") : QByteArray("ch.")) +
                                   QByteArray::number((c * 7919) % channels);
        const qint64 start = base - 3600 * (c % 5) - 60 * (c % 11);
        if (c % 7 == 3) {
            const std::optional<qint64> stop =
                c % 14 == 3 ? std::nullopt : std::optional<qint64>(start + 3 * 86400);
            p.add(channel, start - 1800, stop, "Open", QByteArray());
        }
        p.add(channel, start, start + 1800 * (1 + c % 3), "First", QByteArray());
        p.add(channel, start + 1800 * (1 + c % 3), start + 50000, "Second", QByteArray());
    }
    return p;
}

QStringList table(QSqlDatabase &db, const QString &select)
{
    QStringList out;
    QSqlQuery q(db);
    if (!q.exec(select))
        return {q.lastError().text()};
    while (q.next()) {
        QStringList fields;
        for (int i = 0; i < q.record().count(); ++i)
            fields << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
        out << fields.join(u'|');
    }
    return out;
}

QStringList onAir(storage::PlaylistDb &db, qint64 now)
{
    QStringList out;
    const auto current = db.currentProgrammesForAllChannels(now);
    for (auto it = current.cbegin(); it != current.cend(); ++it) {
        out << QStringLiteral("%1|%2|%3|%4")
                   .arg(it.key())
                   .arg(it->startUtc)
                   .arg(it->stopUtc.value_or(-1))
                   .arg(it->title);
    }
    out.sort();
    return out;
}

} // namespace

class GuideStoreTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        m_one = std::make_unique<storage::PlaylistDb>();
        m_two = std::make_unique<storage::PlaylistDb>();
        QVERIFY(m_one->open(1, QStringLiteral("one")));
        QVERIFY(m_two->open(2, QStringLiteral("two")));
        QVERIFY(storage::openConnection(QStringLiteral("writer_one"), m_one->dbPath(),
                                        storage::ConnectionRole::GuideWriter)
                    .ok);
        QVERIFY(storage::openConnection(QStringLiteral("writer_two"), m_two->dbPath(),
                                        storage::ConnectionRole::GuideWriter)
                    .ok);
    }

    void cleanup()
    {
        for (const QString &name : {QStringLiteral("writer_one"), QStringLiteral("writer_two")}) {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
        m_one.reset();
        m_two.reset();
        m_home.reset();
    }

    void severalToAStatementAsOneByOne()
    {
        const Programmes guide = sampleGuide();
        QVERIFY(guide.rows.size() > 400);
        {
            GuideStore batched(QStringLiteral("writer_one"));
            GuideStore single(QStringLiteral("writer_two"));
            QVERIFY(batched.begin() && single.begin());
            QVERIFY(batched.deleteProgrammes() && single.deleteProgrammes());
            // Calls of every size: below one statement, several, with a rest.
            const QList<qsizetype> sizes = {1, 15, 16, 17, 64, 3, 33, 100};
            qsizetype at = 0;
            for (int i = 0; at < guide.rows.size(); ++i) {
                const qsizetype count = std::min(sizes[i % sizes.size()], guide.rows.size() - at);
                qsizetype failedAt = -1;
                QString error;
                QVERIFY2(batched.insertProgrammes(guide.rows.constData() + at, count, &failedAt, &error),
                         qPrintable(error));
                at += count;
            }
            for (const ProgrammeBytes &row : guide.rows)
                QVERIFY(single.insertProgramme(row));
            QVERIFY(batched.rebuildIndexes() && single.rebuildIndexes());
            QVERIFY(batched.rebuildOnAir() && single.rebuildOnAir());
            QVERIFY(batched.commit() && single.commit());
        }
        storagetest::SideConnection one(m_one->dbPath());
        storagetest::SideConnection two(m_two->dbPath());
        for (const QString &select :
             {QStringLiteral(
                  "SELECT id, channel_id, start_utc, stop_utc, title, description FROM epg_programmes "
                  "ORDER BY id"),
              QStringLiteral("SELECT * FROM epg_on_air_slots ORDER BY 1, 2"),
              QStringLiteral("SELECT * FROM epg_on_air_exact ORDER BY 1"),
              QStringLiteral("SELECT value FROM meta WHERE key = 'epg_on_air_top_id'")}) {
            const QStringList expected = table(two.db(), select);
            QVERIFY2(!expected.isEmpty(), qPrintable(select));
            QCOMPARE(table(one.db(), select), expected);
        }
        QCOMPARE(table(one.db(), QStringLiteral("SELECT COUNT(*) FROM epg_programmes")),
                 QStringList{QString::number(guide.rows.size())});
        for (qint64 now = 1765500000 - 8000; now < 1765500000 + 30000; now += 1234)
            QCOMPARE(onAir(*m_one, now), onAir(*m_two, now));
    }

    void stagedOnAirAnswersAsThePlainStatement()
    {
        // The same guide staged into both files; the second then loses its
        // on-air tables' marker, so it answers with the plain statement over
        // its programmes.
        const qint64 base = 1765500000;
        const Programmes guide = manyChannelGuide(base);
        for (const QString &writer : {QStringLiteral("writer_one"), QStringLiteral("writer_two")}) {
            GuideStore store(writer);
            QString error;
            QVERIFY2(store.beginStaged(&error), qPrintable(error));
            qsizetype failedAt = -1;
            QVERIFY2(store.insertProgrammes(guide.rows.constData(), guide.rows.size(), &failedAt, &error),
                     qPrintable(error));
            QVERIFY2(store.swapStaged(&error), qPrintable(error));
            QVERIFY2(store.rebuildOnAir(&error), qPrintable(error));
            QVERIFY2(store.commit(&error), qPrintable(error));
        }
        storagetest::SideConnection one(m_one->dbPath());
        storagetest::SideConnection two(m_two->dbPath());
        QVERIFY(storage::guide_on_air::isCurrent(one.db()));
        QVERIFY(two.exec(QStringLiteral("DELETE FROM meta WHERE key = 'epg_on_air_top_id'")));
        QVERIFY(!storage::guide_on_air::isCurrent(two.db()));
        // Every channel has a row in the slot of the base time, or an exact
        // one from before it.
        const int channels = int(3 * storage::guide_on_air::kBatchBytes / 250);
        QCOMPARE(table(one.db(),
                       QStringLiteral("SELECT COUNT(*) FROM (SELECT channel_id FROM epg_on_air_slots WHERE "
                                      "slot = %1 UNION SELECT channel_id FROM epg_on_air_exact)")
                           .arg(base / storage::guide_on_air::kSlotSecs)),
                 QStringList{QString::number(channels)});
        for (const qint64 now : {base - 20000, base - 3000, base - 1, base, base + 1799, base + 1800,
                                 base + 5000, base + 40000, base + 49999, base + 86400, base + 4 * 86400}) {
            const QStringList fast = onAir(*m_one, now);
            QCOMPARE(fast, onAir(*m_two, now));
            if (now == base)
                QCOMPARE(fast.size(), channels);
        }
    }

    void failingProgrammeIsNamed()
    {
        // A database that refuses one programme, as a full disk or a
        // constraint would: the rows before it are in, and its index is told.
        {
            storagetest::SideConnection side(m_one->dbPath());
            QVERIFY(side.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON epg_programmes "
                                             "WHEN NEW.title = 'refused' BEGIN SELECT RAISE(ABORT, "
                                             "'programme refused'); END")));
        }
        Programmes guide;
        for (int i = 0; i < 40; ++i)
            guide.add("c", 1000 + i, 1001 + i, QByteArray(i == 21 ? "refused" : "fine"), QByteArray());
        GuideStore store(QStringLiteral("writer_one"));
        QVERIFY(store.begin());
        QVERIFY(store.deleteProgrammes());
        qsizetype failedAt = -1;
        QString error;
        QVERIFY(!store.insertProgrammes(guide.rows.constData(), guide.rows.size(), &failedAt, &error));
        QCOMPARE(failedAt, qsizetype(21));
        QVERIFY2(error.contains(QStringLiteral("programme refused")), qPrintable(error));
        QSqlDatabase writer = QSqlDatabase::database(QStringLiteral("writer_one"));
        QCOMPARE(table(writer, QStringLiteral("SELECT COUNT(*), MAX(start_utc) FROM epg_programmes")),
                 QStringList{QStringLiteral("21|1020")});
        store.rollback();
    }

private:
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<storage::PlaylistDb> m_one;
    std::unique_ptr<storage::PlaylistDb> m_two;
};

QTEST_GUILESS_MAIN(GuideStoreTest)
#include "tst_guidestore.moc"
