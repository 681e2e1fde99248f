/*
 * Exercises a list of named texts that ignores the case of names, gives them back in lower case
 * and keeps them in order of first insertion. Each test fills its own lists through insert() and
 * reads them back by name, by walking or by comparison, so the tests share no state and run in any
 * order.
 */
#include "core/m3u/AttributeList.h"

#include <QTest>

using playlist::AttributeList;

class TestAttributeList : public QObject
{
    Q_OBJECT

private slots:
    void insertReplacesAndKeepsPlace();
    void textsOfAnyLengthRoundTrip_data();
    void textsOfAnyLengthRoundTrip();
    void equalityIgnoresOrder();
};

void TestAttributeList::insertReplacesAndKeepsPlace()
{
    AttributeList list;
    QVERIFY(list.isEmpty());
    // The second argument comes back for a name that is not in the list.
    QCOMPARE(list.value(u"catchup", QStringLiteral("none")), QStringLiteral("none"));
    list.insert(u"Catchup", u"default");
    list.insert(u"catchup-days", u"7");
    // Differs from the first insert only in case, so it overwrites that value: the size stays 2
    // and catchup still comes before catchup-days.
    list.insert(u"CATCHUP", u"shift");
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.value(u"catchup"), QStringLiteral("shift"));
    QCOMPARE(list.value(u"Catchup-Days"), QStringLiteral("7"));
    QVERIFY(list.contains(u"catchup-days"));
    QVERIFY(!list.contains(u"catchup-source"));
    QCOMPARE(list.keys(), (QStringList{"catchup", "catchup-days"}));
    QStringList walked;
    list.forEach([&walked](const QString &name, const QString &value) { walked << name + u'=' + value; });
    QCOMPARE(walked, (QStringList{"catchup=shift", "catchup-days=7"}));
    QCOMPARE(list.toHash(), (QHash<QString, QString>{{"catchup", "shift"}, {"catchup-days", "7"}}));
}

// Lengths are stored in one byte up to 127 and in more beyond; texts outside
// ASCII take several bytes per character.
void TestAttributeList::textsOfAnyLengthRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("empty value") << QStringLiteral("radio") << QString();
    // This row and the next sit on either side of the one-byte limit.
    QTest::newRow("127 characters") << QStringLiteral("a") << QString(127, u'x');
    QTest::newRow("128 characters") << QStringLiteral("b") << QString(128, u'y');
    // The name is past 127 too, so both lengths of the entry take the longer form.
    QTest::newRow("20000 characters") << QString(200, u'n') << QString(20000, u'z');
    QTest::newRow("outside ASCII") << QStringLiteral("kanal-adı") << QStringLiteral("Çay ve şeker ✓");
}

void TestAttributeList::textsOfAnyLengthRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    AttributeList list;
    // Neighbours on both sides show a length misread in the middle entry, which would spoil the
    // lookup of the one after it.
    list.insert(u"before", u"1");
    list.insert(name, value);
    list.insert(u"after", u"2");
    QCOMPARE(list.size(), 3);
    // The fallback tells a stored empty value from a missing name.
    QCOMPARE(list.value(name, QStringLiteral("<absent>")), value);
    QCOMPARE(list.value(u"before"), QStringLiteral("1"));
    QCOMPARE(list.value(u"after"), QStringLiteral("2"));
}

void TestAttributeList::equalityIgnoresOrder()
{
    AttributeList a;
    a.insert(u"x", u"1");
    a.insert(u"y", u"2");
    AttributeList b;
    b.insert(u"y", u"2");
    b.insert(u"x", u"1");
    QVERIFY(a == b);
    // Names and size still match, so only the value of x, 3 against 1, makes the lists differ.
    b.insert(u"x", u"3");
    QVERIFY(a != b);
    AttributeList c = a;
    // An entry with an empty value still counts, and adding it to the copy leaves the original at
    // two entries.
    c.insert(u"z", u"");
    QVERIFY(a != c);
    QVERIFY(AttributeList() == AttributeList());
}

QTEST_GUILESS_MAIN(TestAttributeList)
#include "tst_attributelist.moc"
