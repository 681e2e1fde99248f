// The three XMLTV readers (the light reader of the provider client, the full
// reader, and the guide worker's streaming reader) read the same documents
// the same way: the same channels, the same programmes, the same UTC times.
#include "session/guide/XmltvParser.h"
#include "xtreamcodes/xmltv/EpgLiteParser.h"
#include "xtreamcodes/xmltv/EpgParser.h"

#include <QBuffer>
#include <QTest>

namespace {

// One programme as every reader can report it.
struct Programme
{
    // The id as written in the programme's channel attribute after entities are decoded, so it can
    // be compared with the channel ids.
    QString channel;
    // Seconds since the epoch in UTC. Readers that hand out a QDateTime are converted with
    // toSecsSinceEpoch(), which drops the zone, so two stamps of the same instant compare equal.
    qint64 start = 0;
    qint64 stop = -1; // -1: open end
    QString title;
    // Empty when the programme has none. QString treats null and empty as equal, so a reader that
    // reports no description matches one that reports an empty one.
    QString description;

    // Compares the members one by one. Comparing two lists of programmes therefore also compares
    // their order and length.
    bool operator==(const Programme &) const = default;
};

// Gives one line per programme for the failure messages, such as: one.de 1710532800-1710536400
// "News" "Headlines". Title and description go into one arg() call, so a "%5" inside a title is
// not replaced by the description.
QString describe(const QList<Programme> &list)
{
    QStringList lines;
    for (const Programme &p : list)
        lines << QStringLiteral("%1 %2-%3 \"%4\" \"%5\"")
                     .arg(p.channel)
                     .arg(p.start)
                     .arg(p.stop)
                     .arg(p.title, p.description);
    return lines.join(u'\n');
}

QList<Programme> fromLight(const xtreamcodes::EpgLite &lite)
{
    QList<Programme> out;
    for (const auto &p : lite.programmes) {
        if (!p.start)
            continue; // the light reader keeps what the others skip; it has no time to compare
        out.append({p.channel, p.start->toSecsSinceEpoch(), p.stop ? p.stop->toSecsSinceEpoch() : -1,
                    p.title.value_or(QString()), p.description.value_or(QString())});
    }
    return out;
}

QList<Programme> fromFull(const xtreamcodes::EPG &epg)
{
    QList<Programme> out;
    for (const auto &p : epg.programmes) {
        // This reader keeps lists of titles and descriptions, and only the first of each is
        // compared. A row with several titles per programme would leave the later ones unchecked.
        out.append({p.channel, p.start.toSecsSinceEpoch(), p.stop ? p.stop->toSecsSinceEpoch() : -1,
                    p.titles.isEmpty() ? QString() : p.titles.first().text,
                    p.descriptions.isEmpty() ? QString() : p.descriptions.first().text});
    }
    return out;
}

// Shared by the list read from memory and the rows streamed from a device, so a difference between
// those two comes from the parser and not from the conversion.
Programme fromRow(const storage::EpgProgrammeRow &row)
{
    return {row.channelId, row.startUtc, row.stopUtc.value_or(-1), row.title,
            row.description.value_or(QString())};
}

QList<Programme> fromGuide(const guide::XmltvParseResult &result)
{
    QList<Programme> out;
    for (const auto &row : result.programmes)
        out.append(fromRow(row));
    return out;
}

// Wrats the body in the XML declaration and the tv root element. The body must hold complete
// channel and programme elements, as nothing is escaped here.
QByteArray document(const QByteArray &body)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv generator-info-name=\"test\">\n") +
           body + QByteArray("</tv>\n");
}

} // namespace

class tst_XmltvReaders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readersAgree_data()
    {
        QTest::addColumn<QByteArray>("xml");
        // Must be listed in sorted order, because the test sorts what the readers return before
        // comparing.
        QTest::addColumn<QStringList>("channelIds");
        QTest::addColumn<int>("programmes");

        // The offsets are subtracted: 20:30 +0100 is 19:30 UTC, and 23:55 -0530 is 05:25 UTC on
        // the following day. The last programme has no stop and must come out as -1. The second
        // channel has two display names but must be reported once.
        QTest::newRow("zones and open end")
            << document("\n"
                        "<channel id=\"one.de\"><display-name>One</display-name></channel>\n"
                        "<channel id=\"two.uk\"><display-name lang=\"en\">Two</display-name><display-name "
                        "lang=\"de\">Zwei</display-name></channel>\n"
                        "<programme start=\"20240315200000 +0000\" stop=\"20240315210000 +0000\" "
                        "channel=\"one.de\"><title>News</title><desc>Headlines</desc></programme>\n"
                        "<programme start=\"20240315203000 +0100\" stop=\"20240315213000 +0100\" "
                        "channel=\"two.uk\"><title lang=\"en\">Film</title></programme>\n"
                        "<programme start=\"20240315235500 -0530\" "
                        "channel=\"two.uk\"><title>Late</title></programme>\n")
            << QStringList{QStringLiteral("one.de"), QStringLiteral("two.uk")} << 3;

        // The id is written with an entity in both the channel and the programme, and must decode
        // to "c&d" in both. Inside CDATA the tags and the bare ampersand are plain text. Whether
        // the blanks round the title are kept is not fixed here, only that the readers agree on
        // it.
        QTest::newRow("entities, CDATA and blanks")
            << document("\n"
                        "<channel id=\"c&amp;d\"><display-name> C &amp; D </display-name></channel>\n"
                        "<programme start=\"20240101000000 +0000\" stop=\"20240101003000 +0000\" "
                        "channel=\"c&amp;d\"><title>  Tom &amp; Jerry </title><desc><![CDATA[<b>bold</b> & "
                        "more]]></desc></programme>\n")
            << QStringList{QStringLiteral("c&d")} << 1;

        // The first programme crosses the year end. The second goes from 12:00 +1400, which is
        // 22:00 UTC on 28 February, to 13:00 -1200, which is 01:00 UTC on 1 March, so both ends
        // leave the leap day they are written with. The third stops when it starts and still
        // counts, hence three programmes.
        QTest::newRow("day, month and year ends")
            << document("\n"
                        "<channel id=\"x\"><display-name>X</display-name></channel>\n"
                        "<programme start=\"20231231233000 +0000\" stop=\"20240101003000 +0000\" "
                        "channel=\"x\"><title>New Year</title></programme>\n"
                        "<programme start=\"20240229120000 +1400\" stop=\"20240229130000 -1200\" "
                        "channel=\"x\"><title>Leap</title></programme>\n"
                        "<programme start=\"20240301000000 +0000\" stop=\"20240301000000 +0000\" "
                        "channel=\"x\"><title>Zero length</title></programme>\n")
            << QStringList{QStringLiteral("x")} << 3;

        // The programme comes before the channel it names, and its description before its title,
        // so a reader must not depend on either order. The category and icon elements must not
        // disturb the texts round them.
        QTest::newRow("element order and unknown elements")
            << document("\n"
                        "<programme start=\"20240510060000 +0200\" stop=\"20240510070000 +0200\" "
                        "channel=\"late\"><category>Kids</category><desc>Morning</desc><title>Cartoons</"
                        "title><icon src=\"http://img.example/a.png\"/></programme>\n"
                        "<channel id=\"late\"><icon src=\"http://img.example/l.png\"/><display-name>Late "
                        "channel</display-name></channel>\n")
            << QStringList{QStringLiteral("late")} << 1;
    }

    void readersAgree()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QStringList, channelIds);
        QFETCH(int, programmes);

        const xtreamcodes::EpgLite lite = xtreamcodes::EpgLiteParser().parse(xml);
        const xtreamcodes::EPG full = xtreamcodes::EpgParser().parse(xml);
        const guide::XmltvParseResult fromMemory = guide::parseXmltv(xml, {});
        QVERIFY2(fromMemory.xmlError.isEmpty(), qPrintable(fromMemory.xmlError));

        QStringList liteIds;
        for (const auto &c : lite.channels)
            liteIds << c.id;
        QStringList fullIds;
        for (const auto &c : full.channels)
            fullIds << c.id;
        // The order of the channels is not part of the agreement, only the set of ids; the sort
        // removes it. A channel reported twice would still fail, as duplicates stay in the list.
        liteIds.sort();
        fullIds.sort();
        QCOMPARE(liteIds, channelIds);
        QCOMPARE(fullIds, channelIds);

        // The guide's list is the reference. Its size is checked against the row, and the other
        // two lists must equal it, which holds them to the same count and order.
        const QList<Programme> guideList = fromGuide(fromMemory);
        QCOMPARE(guideList.size(), programmes);
        const QList<Programme> liteList = fromLight(lite);
        const QList<Programme> fullList = fromFull(full);
        QVERIFY2(liteList == guideList,
                 qPrintable(describe(liteList) + "\n--- guide:\n" + describe(guideList)));
        QVERIFY2(fullList == guideList,
                 qPrintable(describe(fullList) + "\n--- guide:\n" + describe(guideList)));

        // The guide worker reads a device the same way it reads memory.
        QByteArray copy = xml;
        // The buffer reads from the array it points to, so the copy must outlive it. It has to be
        // opened before the parser can read from it.
        QBuffer device(&copy);
        QVERIFY(device.open(QIODevice::ReadOnly));
        QList<Programme> streamed;
        // Here the programmes arrive one at a time through the callback, so they are collected
        // there and not taken from the result.
        const guide::XmltvParseResult fromDevice = guide::parseXmltv(
            device, {}, [&streamed](storage::EpgProgrammeRow &&row) { streamed.append(fromRow(row)); });
        QVERIFY(fromDevice.xmlError.isEmpty());
        QCOMPARE(streamed, guideList);
    }

    // The date rule all three readers share for the XMLTV digit form. Beyond
    // it each keeps its own rule for odd stamps: the provider client's readers
    // take ISO 8601's "24:00" as the next midnight and a stamp without zone
    // as UTC, while the guide refuses the first and skips the second.
    void timesAgree_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("utcSeconds"); // -1: unreadable

        QTest::newRow("utc") << "20240315200000 +0000" << qint64(1710532800);
        // One hour east of UTC is 3600 seconds earlier: 1710532800 - 3600 = 1710529200.
        QTest::newRow("east") << "20240315200000 +0100" << qint64(1710529200);
        // The minutes of the offset count too: 5 h 30 min is 19800 seconds, and 1710532800 + 19800
        // = 1710552600.
        QTest::newRow("west with minutes") << "20240315200000 -0530" << qint64(1710552600);
        QTest::newRow("leap day") << "20240229000000 +0000" << qint64(1709164800);
        // 2023 is no leap year, so 29 February is refused and not carried over to 1 March.
        QTest::newRow("no such day") << "20230229000000 +0000" << qint64(-1);
        // Refused as well, not read as 21:00.
        QTest::newRow("minute 60") << "20240315206000 +0000" << qint64(-1);
        QTest::newRow("letters") << "2024031520000A +0000" << qint64(-1);
    }

    void timesAgree()
    {
        QFETCH(QString, text);
        QFETCH(qint64, utcSeconds);
        const QByteArray xml =
            document(QStringLiteral("<programme start=\"%1\" channel=\"c\"><title>T</title></programme>\n")
                         .arg(text)
                         .toUtf8());

        const guide::XmltvTime guideTime = guide::parseXmltvTime(text);
        const xtreamcodes::EpgLite lite = xtreamcodes::EpgLiteParser().parse(xml);
        // The light reader must keep the programme even when its start is unreadable; the check
        // below needs it there to see that the start is unset.
        QCOMPARE(lite.programmes.size(), 1);
        // Unreadable stamps end the test here. The full reader's start is not optional, so it has
        // no unset value to check.
        if (utcSeconds < 0) {
            QVERIFY(!guideTime.utcSeconds.has_value());
            QVERIFY(!lite.programmes.first().start.has_value());
            return;
        }
        // The expected time is not negative from here on, so a missing time, read as -1, fails the
        // comparison.
        QCOMPARE(guideTime.utcSeconds.value_or(-1), utcSeconds);
        QCOMPARE(lite.programmes.first().start.value_or(QDateTime()).toSecsSinceEpoch(), utcSeconds);
        const xtreamcodes::EPG full = xtreamcodes::EpgParser().parse(xml);
        QCOMPARE(full.programmes.size(), 1);
        QCOMPARE(full.programmes.first().start.toSecsSinceEpoch(), utcSeconds);
    }
};

QTEST_GUILESS_MAIN(tst_XmltvReaders)
#include "tst_xmltvreaders.moc"
