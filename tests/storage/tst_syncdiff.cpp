/*
 * Checks the natural ordering of names and the before/after comparisons built on it, purely in
 * memory and without a database. A comparison takes two snapshots keyed by id, URL or category
 * name and reports keys found on one side as added or removed entries, sorted by name in natural
 * order. An entry whose key is on both sides is not reported, even if its name changed. The last
 * tests cover the counts over a whole set of such differences and the limit up to which details
 * apply.
 */
#include "storage/NaturalOrder.h"
#include "storage/SyncDiff.h"

#include <QTest>

using storage::SyncChangeEntry;
using storage::SyncTypeDiff;

namespace {

// Keeps the order of the entries, so comparing the result checks the sorting as well as the
// content.
QStringList namesOf(const QList<SyncChangeEntry> &entries)
{
    QStringList names;
    for (const auto &e : entries)
        names << e.name;
    return names;
}

// The entries are left default-constructed, since the counting tests depend on list sizes alone.
SyncTypeDiff diffOfSize(int added, int removed)
{
    SyncTypeDiff d;
    d.added.resize(added);
    d.removed.resize(removed);
    return d;
}

} // namespace

class SyncDiffTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void naturalOrder_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("expected");
        QTest::newRow("2 < 10") << QStringLiteral("Ch 2") << QStringLiteral("Ch 10") << -1;
        QTest::newRow("10 < 100") << QStringLiteral("Ch 10") << QStringLiteral("Ch 100") << -1;
        // 9 against 10 decides before the letters behind the numbers are reached, although 'b'
        // sorts after 'a'.
        QTest::newRow("number inside") << QStringLiteral("a9b") << QStringLiteral("a10a") << -1;
        QTest::newRow("case folded") << QStringLiteral("apple") << QStringLiteral("Banana") << -1;
        // Folded, the two are equal, so the original characters decide and 'A' comes before 'a'.
        QTest::newRow("case tie broken by text") << QStringLiteral("ABC") << QStringLiteral("abc") << -1;
        QTest::newRow("equal") << QStringLiteral("Same 1") << QStringLiteral("Same 1") << 0;
        // 7 and 007 have the same value and the shorter spelling goes first. Comparing the raw
        // characters would give the opposite, as '0' sorts before '7'.
        QTest::newRow("leading zeros equal value")
            << QStringLiteral("Ep 7") << QStringLiteral("Ep 007") << -1;
        // These 20-digit numbers exceed an unsigned 64-bit integer, so converting them to one
        // could not tell them apart reliably.
        QTest::newRow("huge numbers")
            << QStringLiteral("n 99999999999999999998") << QStringLiteral("n 99999999999999999999") << -1;
        QTest::newRow("prefix first") << QStringLiteral("News") << QStringLiteral("News 1") << -1;
        QTest::newRow("empty first") << QString() << QStringLiteral("a") << -1;
        // Both ways of folding ß give 1: left as it is it sorts after 's', and as "ss" the numbers
        // 2 and 1 decide.
        QTest::newRow("accented text, number")
            << QStringLiteral("Straße 2") << QStringLiteral("STRASSE 1") << 1;
        QTest::newRow("number after accent")
            << QStringLiteral("Straße 2") << QStringLiteral("straße 10") << -1;
        QTest::newRow("folded Greek") << QStringLiteral("Ω 1") << QStringLiteral("ω 2") << -1;
        // Order is by code point, not by a language's alphabet, which would often put ä next to a.
        QTest::newRow("code point order") << QStringLiteral("z") << QStringLiteral("ä") << -1;
        // Arabic-Indic digits count by value: this is 2 against 10. By code point the first would
        // sort after the second.
        QTest::newRow("other-script digits")
            << QString::fromUtf8("ch \u0662") << QString::fromUtf8("ch \u0661\u0660") << -1;
        // The emoji differ in the second half of their surrogate pairs, and that decides before 9
        // against 1 is looked at.
        QTest::newRow("outside the basic plane")
            << QString::fromUtf8("a\U0001F600 9") << QString::fromUtf8("a\U0001F601 1") << -1;
        // 200 nines against a 1 with 200 zeros: the longer run of digits is the larger number,
        // though its first digit is smaller.
        QTest::newRow("long digit run") << (QStringLiteral("n ") + QString(200, QLatin1Char('9')))
                                        << (QStringLiteral("n 1") + QString(200, QLatin1Char('0'))) << -1;
    }

    void naturalOrder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, expected);
        // Callers may rely on the sign of the result but not on its size, so the value is reduced
        // to -1, 0 or 1.
        const auto sign = [](int v) { return (v > 0) - (v < 0); };
        QCOMPARE(sign(storage::naturalCompare(a, b)), expected);
        // Swapping the arguments must flip the sign; a comparison that broke this would not give a
        // sort a consistent order.
        QCOMPARE(sign(storage::naturalCompare(b, a)), -expected);
    }

    // Sorting long lists (both at once past 20000 entries each) gives the
    // order of the pairwise comparison.
    void sortedListsFollowTheComparison_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("short") << 3000;
        QTest::newRow("long, sorted side by side") << 25000;
    }

    void sortedListsFollowTheComparison()
    {
        QFETCH(int, count);
        QHash<int, QString> before;
        QHash<int, QString> after;
        const QStringList words{QStringLiteral("Ch"),  QStringLiteral("ch"),   QStringLiteral("Éte"),
                                QStringLiteral("ete"), QStringLiteral("Ep 0"), QStringLiteral("News ")};
        // Keys are positive in one map and negative in the other, so they never meet and every
        // entry is a change. The names repeat even in the short run, which puts many ties into the
        // sort, and "Ep 0" adds leading zeros, as in "Ep 04 4" for i = 4.
        for (int i = 1; i <= count; ++i) {
            after.insert(i,
                         QStringLiteral("%1%2 %3").arg(words.at(i % words.size())).arg(i % 37).arg(i % 11));
            before.insert(-i, QStringLiteral("%1 %2").arg(words.at(i % 5)).arg(i % 101));
        }
        const auto d = storage::diffByXtreamIds(before, after);
        QCOMPARE(d.added.size(), count);
        QCOMPARE(d.removed.size(), count);
        // Checking neighbours is enough for a sorted list; equal names are allowed, hence <= 0.
        for (const auto *list : {&d.added, &d.removed}) {
            for (qsizetype i = 1; i < list->size(); ++i)
                QVERIFY2(storage::naturalCompare(list->at(i - 1).name, list->at(i).name) <= 0,
                         qPrintable(list->at(i - 1).name + QStringLiteral(" / ") + list->at(i).name));
        }
        // Both "Ch 0" (i = 505) and "ch 0" (i = 101) occur; they fold to the same text, so the
        // upper-case one wins the tie.
        QCOMPARE(d.removed.first().name, QStringLiteral("Ch 0"));
    }

    void idDiff()
    {
        QHash<int, QString> before{
            {1, QStringLiteral("Kept old name")}, {2, QStringLiteral("Ch 100")}, {3, QStringLiteral("Twin")}};
        QHash<int, QString> after{{1, QStringLiteral("Kept new name")},
                                  {4, QStringLiteral("Ch 10")},
                                  {5, QStringLiteral("Ch 2")},
                                  {6, QStringLiteral("Twin")}};
        // Id 1 is on both sides and its new name is no change. "Twin" has id 3 before and id 6
        // after, so it counts as one removal and one addition.
        const auto d = storage::diffByXtreamIds(before, after);
        QCOMPARE(namesOf(d.added), QStringList({"Ch 2", "Ch 10", "Twin"}));
        QCOMPARE(namesOf(d.removed), QStringList({"Ch 100", "Twin"}));
        // The id maps carry names alone, so there is no group to fill in.
        QVERIFY(d.added.first().group.isEmpty());

        const auto first = storage::diffByXtreamIds({}, after);
        QCOMPARE(first.added.size(), 4);
        QVERIFY(first.removed.isEmpty());
        const auto emptied = storage::diffByXtreamIds(before, {});
        QVERIFY(emptied.added.isEmpty());
        QCOMPARE(emptied.removed.size(), 3);
    }

    void urlDiff()
    {
        QHash<QString, storage::M3uChannelIdentity> before{
            {QStringLiteral("http://a/1"), {QStringLiteral("One"), QStringLiteral("Old group")}},
            {QStringLiteral("http://a/2"), {QStringLiteral("Two"), QStringLiteral("G")}}};
        QHash<QString, storage::M3uChannelIdentity> after{
            {QStringLiteral("http://a/1"), {QStringLiteral("One renamed"), QStringLiteral("New group")}},
            {QStringLiteral("http://A/2"), {QStringLiteral("Two"), QStringLiteral("New G")}}};
        // The first URL is unchanged, so its new name and group are not reported. The second
        // differs in the case of its host, and URLs are compared exactly, so it is both added and
        // removed, each entry with the group from its own side.
        const auto d = storage::diffByUrls(before, after);
        QCOMPARE(d.added.size(), 1);
        QCOMPARE(d.added.first().name, QStringLiteral("Two"));
        QCOMPARE(d.added.first().group, QStringLiteral("New G"));
        QCOMPARE(d.removed.size(), 1);
        QCOMPARE(d.removed.first().group, QStringLiteral("G"));
    }

    void categoryDiff()
    {
        // Names match case-sensitively here, unlike in the sorting: "News" and "news" are two
        // categories.
        const auto d = storage::diffByCategoryNames({QStringLiteral("News"), QStringLiteral("Sport")},
                                                    {QStringLiteral("news"), QStringLiteral("Sport")});
        QCOMPARE(namesOf(d.added), QStringList({"news"}));
        QCOMPARE(namesOf(d.removed), QStringList({"News"}));
    }

    void detailLimit_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("changes");
        QTest::addColumn<bool>("within");
        // No changes at all does not count as within the limit, so "within" also implies that
        // there is something to show.
        QTest::newRow("0") << 0 << false << false;
        QTest::newRow("1") << 1 << true << true;
        QTest::newRow("2000") << 2000 << true << true;
        QTest::newRow("2001") << 2001 << true << false;
    }

    void detailLimit()
    {
        QFETCH(int, total);
        QFETCH(bool, changes);
        QFETCH(bool, within);
        storage::SyncContentDiff diff;
        // Spread over the five kinds and both lists.
        const int part = total / 5;
        diff.live = diffOfSize(part, 0);
        diff.movies = diffOfSize(0, part);
        diff.series = diffOfSize(part, 0);
        diff.m3uChannels = diffOfSize(0, part);
        // Takes what the division left over: for 2001 the other four kinds hold 400 each and this
        // one 401, and for 1 it holds the single change.
        diff.m3uCategories = diffOfSize(total - 4 * part, 0);
        QCOMPARE(diff.totalChangeCount(), total);
        QCOMPARE(diff.hasChanges(), changes);
        QCOMPARE(diff.isWithinDetailLimit(), within);
    }

    void metaTypeName()
    {
        // Qt matches types by this text in string-based connections, so the namespace has to be
        // part of it.
        QCOMPARE(QByteArray(QMetaType::fromType<storage::SyncContentDiff>().name()),
                 QByteArray("storage::SyncContentDiff"));
    }
};

QTEST_GUILESS_MAIN(SyncDiffTest)
#include "tst_syncdiff.moc"
