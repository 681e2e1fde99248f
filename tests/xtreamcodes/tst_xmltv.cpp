/*
 * Checks two readers of the same TV guide XML against each other: EpgParser, which fills a
 * detailed record, and EpgLiteParser, which keeps a few fields for channels and programmes. Most
 * tests build a small document as bytes, parse it with one or both readers and compare the lists
 * that come back; a few use the guide.xml fixture. The helpers at the top generate programmes and
 * turn dates and titles into plain strings, so that a missing value can be compared like any
 * other. Later tests cover cut, oversized, deeply nested and oddly encoded input, where the two
 * readers differ mainly in whether they keep a programme left open.
 */
#include "xtreamcodes/xmltv/EpgLiteParser.h"
#include "xtreamcodes/xmltv/EpgParser.h"

#include "support/TestData.h"

#include <QStringEncoder>
#include <QTest>

using namespace xtreamcodes;

namespace {

// Looks in the xmltv group of the test data, so callers pass just the file name.
QByteArray fixture(const char *name)
{
    return testsupport::testData("xmltv", name);
}

// Builds one complete programme on a single line. The number shows up in the hour, the title and
// the description, so a test can tell which programmes survived. Attribute order and wording
// matter: cutDocument searches for pieces of this exact text to choose where to cut.
QByteArray programme(int i, const QByteArray &channel = "c1")
{
    // The hour wraps at 24 and is padded to two digits so that the date keeps its fourteen digits.
    // For i = 3 the programme runs from 20240315030000 to 20240315033000; i = 27 gives the same
    // times under another title.
    const QByteArray hh = QByteArray::number(i % 24).rightJustified(2, '0');
    return "<programme start=\"20240315" + hh + "0000 +0000\" stop=\"20240315" + hh +
           "3000 +0000\" channel=\"" + channel + "\"><title>Show " + QByteArray::number(i) +
           "</title><desc>About show " + QByteArray::number(i) + "</desc></programme>";
}

// Turns a missing date into an empty string. QString compares null and empty as equal, so a table
// can write "" for "no value".
QString iso(const std::optional<QDateTime> &dt)
{
    return dt ? dt->toString(Qt::ISODate) : QString();
}

// A programme without a title adds an empty entry instead of being skipped, so positions and
// length of the result match the programme list.
QStringList titles(const EpgLite &lite)
{
    QStringList out;
    for (const EpgLiteProgramme &p : lite.programmes)
        out << p.title.value_or(QString());
    return out;
}

// Takes the first title where the full reader holds several. The light record has room for one, so
// the two overloads can differ for the same document, as the two guide fixture tests show.
QStringList titles(const EPG &epg)
{
    QStringList out;
    for (const EpgProgramme &p : epg.programmes)
        out << (p.titles.isEmpty() ? QString() : p.titles.first().text);
    return out;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name without the suffix, which then runs once per row.
class TestXmltv : public QObject
{
    Q_OBJECT

private slots:
    // One table through both date rules; they differ on purpose: the full
    // reader keeps the offset, the light one converts to UTC and refuses a
    // suffix that is no zone.
    void dateRules_data()
    {
        // Every row gives the input and the expected result of both readers. "full" keeps the
        // written offset while "lite" names the same instant in UTC, so 20:30 at +01:00 becomes
        // 19:30Z.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("full"); // ISO with its offset; empty: no value
        QTest::addColumn<QString>("lite"); // ISO in UTC; empty: no value
        QTest::newRow("blank and offset") << "20240315203000 +0100"
                                          << "2024-03-15T20:30:00+01:00"
                                          << "2024-03-15T19:30:00Z";
        QTest::newRow("offset without blank") << "20240315203000+0100"
                                              << "2024-03-15T20:30:00+01:00"
                                              << "2024-03-15T19:30:00Z";
        // Without a suffix both readers take the digits as UTC, not as local time, so the result
        // does not depend on the machine running the test.
        QTest::newRow("digits only") << "20240315203000"
                                     << "2024-03-15T20:30:00Z"
                                     << "2024-03-15T20:30:00Z";
        // Moving to UTC can change the day: 20:30 at -05:00 is 01:30 on 16 March.
        QTest::newRow("colon offset") << "20240315203000 -05:00"
                                      << "2024-03-15T20:30:00-05:00"
                                      << "2024-03-16T01:30:00Z";
        QTest::newRow("half-hour offset") << "20240315203000 +0530"
                                          << "2024-03-15T20:30:00+05:30"
                                          << "2024-03-15T15:00:00Z";
        QTest::newRow("blank Z") << "20240315203000 Z"
                                 << "2024-03-15T20:30:00Z"
                                 << "2024-03-15T20:30:00Z";
        QTest::newRow("blank z") << "20240315203000 z"
                                 << "2024-03-15T20:30:00Z"
                                 << "2024-03-15T20:30:00Z";
        // This is where the readers part: the full one drops the unknown suffix and reads the
        // digits as UTC, the light one gives no value rather than a time that may be hours off.
        QTest::newRow("zone name") << "20240315203000 EST"
                                   << "2024-03-15T20:30:00Z"
                                   << "";
        QTest::newRow("padded") << "  20240315203000 +0100 "
                                << "2024-03-15T20:30:00+01:00"
                                << "2024-03-15T19:30:00Z";
        QTest::newRow("ISO with Z") << "2024-03-15T20:30:00Z"
                                    << "2024-03-15T20:30:00Z"
                                    << "2024-03-15T20:30:00Z";
        QTest::newRow("ISO with offset") << "2024-03-15T20:30:00+02:00"
                                         << "2024-03-15T20:30:00+02:00"
                                         << "2024-03-15T18:30:00Z";
        // Seconds are required in the compact form; twelve digits are not completed with zeros.
        QTest::newRow("twelve digits") << "202403152030"
                                       << ""
                                       << "";
        QTest::newRow("words") << "tonight"
                               << ""
                               << "";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }
    void dateRules()
    {
        // QFETCH looks the column up by variable name and type, so both must agree with the
        // addColumn calls above.
        QFETCH(QString, text);
        QFETCH(QString, full);
        QFETCH(QString, lite);
        // The stop attribute is optional in both readers, so an unreadable
        // time shows as no value.
        const QByteArray doc = "<tv><programme start=\"20240101000000\" stop=\"" + text.toUtf8() +
                               "\" channel=\"c\"><title>t</title></programme></tv>";
        const EPG epg = EpgParser().parse(doc);
        QCOMPARE(epg.programmes.size(), 1);
        QCOMPARE(iso(epg.programmes.first().stop), full);
        const EpgLite light = EpgLiteParser().parse(doc);
        QCOMPARE(light.programmes.size(), 1);
        QCOMPARE(iso(light.programmes.first().stop), lite);
        if (light.programmes.first().stop)
            QCOMPARE(light.programmes.first().stop->timeSpec(), Qt::UTC);
    }

    // In the full record the start is not optional, so an unreadable or absent start becomes the
    // current time. The first programme has a twelve-digit start, the second has no attributes at
    // all. Taking the clock before and after the parse gives a range that holds however long the
    // parse takes.
    void fullStartFallsBackToNow()
    {
        const QDateTime before = QDateTime::currentDateTimeUtc();
        const EPG epg = EpgParser().parse("<tv><programme start=\"202403152030\"/><programme/></tv>");
        const QDateTime after = QDateTime::currentDateTimeUtc();
        QCOMPARE(epg.programmes.size(), 2);
        for (const EpgProgramme &p : epg.programmes) {
            QVERIFY(p.start >= before && p.start <= after);
            QVERIFY(!p.stop);
        }
    }

    // Walks through the full record field by field. The expected values mirror guide.xml, so a
    // change to the fixture needs a change here and in liteGuideFixture.
    void fullGuideFixture()
    {
        const EPG epg = EpgParser().parse(fixture("guide.xml"));
        QCOMPARE(iso(epg.date), QStringLiteral("2024-03-15T12:00:00Z"));
        QCOMPARE(epg.sourceInfoUrl, QStringLiteral("http://guide.example.net/"));
        QCOMPARE(epg.sourceInfoName, QStringLiteral("Example Guide"));
        // An attribute that is absent stays without a value, which is not the same as an empty
        // string.
        QVERIFY(!epg.sourceDataUrl);
        QCOMPARE(epg.generatorInfoName, QStringLiteral("Guide Builder 2.1"));

        QCOMPARE(epg.channels.size(), 2);
        const EpgChannel &bbc = epg.channels.first();
        QCOMPARE(bbc.id, QStringLiteral("bbc1.uk"));
        QCOMPARE(bbc.displayNames.size(), 2);
        QCOMPARE(bbc.displayNames[0].text, QStringLiteral("BBC One"));
        QCOMPARE(bbc.displayNames[0].lang, QStringLiteral("en"));
        QVERIFY(!bbc.displayNames[1].lang);
        QCOMPARE(bbc.icons.size(), 1);
        QCOMPARE(bbc.icons[0].width, 120);
        QVERIFY(!bbc.icons[0].height);
        QCOMPARE(bbc.urls[0].system, QStringLiteral("web"));
        QCOMPARE(epg.channels[1].displayNames.size(), 1);

        // The extra parentheses keep the preprocessor from splitting the braced list at its commas
        // into several macro arguments.
        QCOMPARE(titles(epg), (QStringList{"The Evening News", "Film Night", "Documentaire"}));
        const EpgProgramme &news = epg.programmes.first();
        QCOMPARE(news.start, QDateTime(QDate(2024, 3, 15), QTime(20, 30), Qt::OffsetFromUTC, 3600));
        // QDateTime equality compares instants, so the line above would also accept 19:30 UTC. The
        // offset needs its own check.
        QCOMPARE(news.start.offsetFromUtc(), 3600);
        QCOMPARE(iso(news.pdcStart), QStringLiteral("2024-03-15T20:30:00+01:00"));
        QCOMPARE(news.showview, QStringLiteral("12345"));
        QVERIFY(!news.videoplus);
        QCOMPARE(news.channel, QStringLiteral("bbc1.uk"));
        QCOMPARE(news.clumpidx, QStringLiteral("0/1"));
        QCOMPARE(news.titles.size(), 2);
        QCOMPARE(news.titles[1].lang, QStringLiteral("cy"));
        QCOMPARE(news.subTitles[0].text, QStringLiteral("Headlines"));
        QCOMPARE(news.descriptions[0].text, QStringLiteral("The day's top stories."));

        // The second credits block replaces the first.
        QVERIFY(news.credits);
        // QVERIFY returns from the test on failure, so the optional is dereferenced only when it
        // holds credits.
        const EpgCredits &c = *news.credits;
        QCOMPARE(c.directors, QList<QString>{"Jane Doe"});
        QCOMPARE(c.presenters, QList<QString>{"Sam"});
        // One entry with empty text, which differs from an empty list: the writer is counted even
        // though it has no name.
        QCOMPARE(c.writers, QList<QString>{QString()});
        QCOMPARE(c.actors.size(), 2);
        QCOMPARE(c.actors[0].name, QStringLiteral("John Smith")); // own text only
        QCOMPARE(c.actors[0].role, QStringLiteral("Anchor"));
        QVERIFY(c.actors[0].guest);
        QCOMPARE(c.actors[0].images.size(), 1);
        QCOMPARE(c.actors[0].images[0].type, QStringLiteral("person"));
        QCOMPARE(c.actors[0].urls.size(), 1);
        QVERIFY(!c.actors[1].guest); // "YES" is not "yes"
        QVERIFY(!c.actors[1].role);

        QCOMPARE(news.date, QStringLiteral("2024"));
        QCOMPARE(news.categories[0].text, QStringLiteral("News"));
        QCOMPARE(news.keywords.size(), 1);
        QCOMPARE(news.language->text, QStringLiteral("English"));
        QCOMPARE(news.origLanguage->lang, QStringLiteral("en"));
        QCOMPARE(news.length->value, 60);
        QCOMPARE(news.length->units, QStringLiteral("minutes"));
        QCOMPARE(news.icons.size(), 1);
        QCOMPARE(news.countries[0].text, QStringLiteral("GB"));
        QCOMPARE(news.episodeNums.size(), 2);
        QCOMPARE(news.episodeNums[0].system, QStringLiteral("xmltv_ns"));
        QCOMPARE(news.episodeNums[1].system, QStringLiteral("onscreen"));
        QCOMPARE(news.video->colour, QStringLiteral(" yes ")); // not trimmed
        QCOMPARE(news.video->aspect, QStringLiteral("16:9"));
        QVERIFY(!news.audio->present);
        QCOMPARE(news.audio->stereo, QStringLiteral("stereo"));
        QCOMPARE(iso(news.previouslyShown->start), QStringLiteral("2024-03-14T20:30:00+01:00"));
        QCOMPARE(news.previouslyShown->channel, QStringLiteral("bbc2.uk"));
        QVERIFY(news.premiere);
        // Two levels of optional: the outer one says that the element was there, the inner one
        // that it had text. Here it was there without text.
        QVERIFY(!news.premiere->text);
        QCOMPARE(news.lastChance->text, QStringLiteral("Final showing"));
        QVERIFY(news.isNew);
        QCOMPARE(news.subtitles[0].type, QStringLiteral("teletext"));
        QCOMPARE(news.subtitles[0].language->text, QStringLiteral("English"));
        QCOMPARE(news.ratings[0].system, QStringLiteral("BBFC"));
        QCOMPARE(news.ratings[0].value, QStringLiteral("PG"));
        QCOMPARE(news.ratings[0].icons.size(), 1);
        QCOMPARE(news.starRatings[0].value, QStringLiteral("4/5"));
        QCOMPARE(news.reviews[0].reviewer, QStringLiteral("A. Critic"));
        QCOMPARE(news.reviews[0].text, QStringLiteral("Sharp and clear."));
        QCOMPARE(news.images[0].orient, QStringLiteral("P"));
        QCOMPARE(news.images[0].url, QStringLiteral("http://img.example.net/poster.jpg"));

        // Markup inside a description does not end the walk.
        const EpgProgramme &film = epg.programmes[1];
        QCOMPARE(film.descriptions[0].text, QStringLiteral("Good old films, tonight."));
        QCOMPARE(film.length->value, 0);
        QCOMPARE(film.length->units, QStringLiteral("minutes"));
        QVERIFY(!film.credits);
        QVERIFY(!film.isNew);
        QCOMPARE(epg.programmes[2].clumpidx, QStringLiteral("1/2"));
    }

    // Rows carry the child elements of one programme, the name of the field to look at and that
    // field written as a string. Length is written as "value|units" and icon as "width|height",
    // with "-" for a missing size.
    void fullSmallRules_data()
    {
        QTest::addColumn<QByteArray>("children");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("expected");
        // Blanks around the number are ignored, and absent units leave nothing after the bar.
        QTest::newRow("length without units")
            << QByteArray("<length> 90 </length>") << "length" << QStringLiteral("90|");
        // The number is larger than a 32-bit int can hold (2147483647). The value falls back to 0
        // and the units are still read.
        QTest::newRow("length beyond int") << QByteArray("<length units=\"seconds\">99999999999</length>")
                                           << "length" << QStringLiteral("0|seconds");
        // Unlike length, an icon size that does not fit becomes no value instead of 0, and the
        // height beside it is not affected.
        QTest::newRow("icon width beyond int")
            << QByteArray("<icon src=\"a\" width=\"99999999999\" height=\"5\"/>") << "icon"
            << QStringLiteral("-|5");
        QTest::newRow("lower-case yes is a guest")
            << QByteArray("<credits><actor guest=\"yes\">A</actor></credits>") << "guest"
            << QStringLiteral("1");
        QTest::newRow("premiere text")
            << QByteArray("<premiere> First </premiere>") << "premiere" << QStringLiteral("First");
        // Date is a single value, so a later element replaces the earlier one; the blanks around
        // it are trimmed.
        QTest::newRow("last date wins")
            << QByteArray("<date>2001</date><date> 2002 </date>") << "date" << QStringLiteral("2002");
    }
    void fullSmallRules()
    {
        QFETCH(QByteArray, children);
        QFETCH(QString, check);
        QFETCH(QString, expected);
        const EPG epg =
            EpgParser().parse("<tv><programme start=\"20240101000000\">" + children + "</programme></tv>");
        QCOMPARE(epg.programmes.size(), 1);
        const EpgProgramme &p = epg.programmes.first();
        // Stays empty if no branch matches the name in "check". As every row expects some text, a
        // misspelt name fails the comparison instead of passing unnoticed.
        QString got;
        if (check == u"length")
            got = QString::number(p.length->value) + u'|' + p.length->units;
        else if (check == u"icon")
            got = (p.icons[0].width ? QString::number(*p.icons[0].width) : QStringLiteral("-")) + u'|' +
                  (p.icons[0].height ? QString::number(*p.icons[0].height) : QStringLiteral("-"));
        else if (check == u"guest")
            got = p.credits->actors[0].guest ? QStringLiteral("1") : QStringLiteral("0");
        else if (check == u"premiere")
            got = p.premiere->text.value_or(QString());
        else if (check == u"date")
            got = p.date.value_or(QString());
        QCOMPARE(got, expected);
    }

    // The root is accepted whatever it is called, and its attributes are read as those of the
    // guide. A channel without children still makes a record.
    void fullReadsAnyRootName()
    {
        const EPG epg = EpgParser().parse("<guide source-info-name=\"n\"><channel id=\"a\"/>" + programme(1) +
                                          "</guide>");
        QCOMPARE(epg.sourceInfoName, QStringLiteral("n"));
        QCOMPARE(epg.channels.size(), 1);
        QCOMPARE(epg.programmes.size(), 1);
    }

    void emptyAndNonXmlBodies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("prolog only") << QByteArray("<?xml version=\"1.0\"?>");
        QTest::newRow("JSON") << QByteArray("{\"error\":\"not found\"}");
        // The page is left without its closing html tag. As any root name is accepted, the result
        // is empty because the page holds no channel or programme, not because of its root.
        QTest::newRow("HTML error page") << QByteArray("<html><body><h1>404</h1></body>");
    }
    void emptyAndNonXmlBodies()
    {
        QFETCH(QByteArray, body);
        const EPG epg = EpgParser().parse(body);
        QVERIFY(epg.channels.isEmpty() && epg.programmes.isEmpty());
        QVERIFY(!epg.date && !epg.sourceInfoName);
        const EpgLite lite = EpgLiteParser().parse(body);
        QVERIFY(lite.channels.isEmpty() && lite.programmes.isEmpty());
    }

    // A cut document: the full reader keeps the programme that was open, the
    // light one only programmes whose end tag was read.
    void cutDocument()
    {
        const QByteArray whole = "<tv><channel id=\"c1\"><display-name>One</display-name></channel>" +
                                 programme(1) + programme(2) + programme(3) + "</tv>";
        // The cut falls right after the opening desc tag of the third programme. Its times and
        // title have been read by then, but its end tag is missing.
        const QByteArray cut = whole.left(whole.indexOf("About show 3"));
        const EPG epg = EpgParser().parse(cut);
        QCOMPARE(epg.channels.size(), 1);
        QCOMPARE(titles(epg), (QStringList{"Show 1", "Show 2", "Show 3"}));
        QCOMPARE(iso(epg.programmes[2].stop), QStringLiteral("2024-03-15T03:30:00Z"));
        // Either outcome is accepted for the description that was opened but has no text: no
        // entry, or an entry with empty text.
        QVERIFY(epg.programmes[2].descriptions.isEmpty() || epg.programmes[2].descriptions[0].text.isEmpty());

        const EpgLite lite = EpgLiteParser().parse(cut);
        QCOMPARE(lite.channels.size(), 1);
        QCOMPARE(titles(lite), (QStringList{"Show 1", "Show 2"}));

        // Cut inside an attribute value.
        const QByteArray midAttribute = whole.left(whole.indexOf("channel=\"c1\"><title>Show 2") + 10);
        QCOMPARE(EpgParser().parse(midAttribute).programmes.size(), 1);
        QCOMPARE(EpgLiteParser().parse(midAttribute).programmes.size(), 1);
    }

    // Expected strings use "" for a missing text, since the test maps no value to an empty string;
    // the two are not told apart here.
    void liteTextRules_data()
    {
        QTest::addColumn<QByteArray>("children");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::newRow("markup joins the title")
            << QByteArray("<title>The <b>Big</b> Match</title>") << "The Big Match"
            << "";
        // A title that is blank after trimming counts as no title and does not wipe out the one
        // already stored.
        QTest::newRow("blank title keeps the earlier")
            << QByteArray("<title>First</title><title>   </title>") << "First"
            << "";
        QTest::newRow("later title replaces")
            << QByteArray("<title>First</title><title> Second </title>") << "Second"
            << "";
        // The inner title replaces the outer one, and the description is lost as a whole: neither
        // the text before the inner title nor the text after it is kept.
        QTest::newRow("title inside desc takes over")
            << QByteArray("<title>Outer</title><desc>Some text <title>Inner</title> more</desc>") << "Inner"
            << "";
        QTest::newRow("CDATA") << QByteArray("<title><![CDATA[A & B]]></title><desc>d</desc>") << "A & B"
                               << "d";
        QTest::newRow("entities") << QByteArray("<title>Tom &amp; Jerry</title>") << "Tom & Jerry"
                                  << "";
    }
    void liteTextRules()
    {
        QFETCH(QByteArray, children);
        QFETCH(QString, title);
        QFETCH(QString, description);
        const EpgLite lite =
            EpgLiteParser().parse("<tv><programme channel=\"c\">" + children + "</programme></tv>");
        QCOMPARE(lite.programmes.size(), 1);
        QCOMPARE(lite.programmes[0].title.value_or(QString()), title);
        QCOMPARE(lite.programmes[0].description.value_or(QString()), description);
    }

    // A display name counts only inside a channel and a title only inside a programme, so the two
    // stray elements leave no trace.
    void liteIgnoresTextOutsideItsElement()
    {
        const EpgLite lite = EpgLiteParser().parse(
            "<tv><display-name>Stray</display-name><title>Stray</title>"
            "<channel id=\"a\"><display-name> A </display-name><display-name> </display-name></channel>"
            "<channel><display-name>NoId</display-name></channel><channel id=\"b\"/>"
            "<programme><title>T</title></programme></tv>");
        // The channel without an id is kept with an empty id, so there are three. The blank
        // display name of the first channel is dropped, and the last channel has an empty list.
        QCOMPARE(lite.channels.size(), 3);
        QCOMPARE(lite.channels[0].id, QStringLiteral("a"));
        QCOMPARE(lite.channels[0].displayNames, QList<QString>{"A"});
        QCOMPARE(lite.channels[1].id, QString());
        QCOMPARE(lite.channels[2].displayNames, QList<QString>{});
        QCOMPARE(lite.programmes.size(), 1);
        QCOMPARE(lite.programmes[0].channel, QString());
        QVERIFY(!lite.programmes[0].start && !lite.programmes[0].stop);
    }

    void liteGuideFixture()
    {
        const EpgLite lite = EpgLiteParser().parse(fixture("guide.xml"));
        QCOMPARE(lite.channels.size(), 2);
        QCOMPARE(lite.channels[0].displayNames, (QList<QString>{"BBC One", "BBC 1"}));
        // The first programme has two titles in the fixture. The light reader ends with the later
        // one, while the full reader lists both and titles() shows "The Evening News".
        QCOMPARE(titles(lite), (QStringList{"Y Newyddion", "Film Night", "Documentaire"}));
        QCOMPARE(lite.programmes[0].description, QStringLiteral("The day's top stories."));
        // The same instant that the full reader gives as 20:30 at +01:00.
        QCOMPARE(iso(lite.programmes[0].start), QStringLiteral("2024-03-15T19:30:00Z"));
        QCOMPARE(lite.programmes[1].description, QStringLiteral("Good old films, tonight."));
        QCOMPARE(lite.programmes[2].channel, QStringLiteral("arte.fr"));
    }

    // Hostile inputs.

    void severalMegabyteSingleLine()
    {
        // Puts the whole guide on one line, so neither reader can rely on line breaks to split its
        // work.
        QByteArray doc = "<tv>";
        const int count = 30000;
        for (int i = 0; i < count; ++i)
            doc += programme(i, "c" + QByteArray::number(i % 50));
        doc += "</tv>";
        // A programme takes about 148 bytes, so 30000 of them come to roughly 4.4 million, a
        // little above the 4194304 asked for. Shortening programme() or lowering the count could
        // drop below it, and this check would tell.
        QVERIFY(doc.size() > 4 * 1024 * 1024);
        QVERIFY(!doc.contains('\n'));
        const EPG epg = EpgParser().parse(doc);
        QCOMPARE(epg.programmes.size(), count);
        QCOMPARE(epg.programmes.last().titles[0].text, QStringLiteral("Show 29999"));
        const EpgLite lite = EpgLiteParser().parse(doc);
        QCOMPARE(lite.programmes.size(), count);
        QCOMPARE(lite.programmes.last().description, QStringLiteral("About show 29999"));
    }

    // Large guides reach the light reader in slices of 1 MiB: a character or
    // a tag cut by a slice boundary must read as if it were whole.
    void sliceBoundariesAreInvisible_data()
    {
        // The boundary lies at byte 1048576 and the probe starts shift bytes before it. With 0 the
        // probe begins exactly on the boundary, with 5 the cut is inside the element name, with 20
        // after the first two digits of the start time, and with 41 after the first letter of the
        // channel attribute.
        QTest::addColumn<int>("shift"); // where the boundary falls inside the probe programme
        for (int shift : {0, 1, 2, 5, 12, 20, 30, 41})
            QTest::newRow(QByteArray::number(shift).constData()) << shift;
    }
    void sliceBoundariesAreInvisible()
    {
        QFETCH(int, shift);
        const QByteArray probe =
            "<programme start=\"20240315203000 +0100\" channel=\"c\"><title>Caf\xc3\xa9 \xe2\x82\xac"
            "</title></programme>";
        QByteArray doc = "<tv>";
        // Comments make good filler because they add no records. They are 15 bytes long, so the
        // loop can overshoot the target, and the truncation below trims it back.
        while (doc.size() < (1 << 20) - shift - 1)
            doc += "<!-- filler -->";
        doc.truncate((1 << 20) - shift);
        // Pad with blanks so the probe starts exactly `shift` bytes before the boundary.
        const qsizetype lastComment = doc.lastIndexOf("<!--");
        // Removes the last comment from its opening on, as the truncation may have cut it in two
        // and an unclosed comment would swallow the probe. The gap is then filled with blanks,
        // which bring the length to the exact target.
        doc.truncate(lastComment);
        doc += QByteArray((1 << 20) - shift - doc.size(), ' ');
        doc += probe + "</tv>";
        // Confirms the position before parsing; a probe off by a few bytes would still parse and
        // the test would no longer say anything about the boundary. The cast gives both sides of
        // QCOMPARE the same type.
        QCOMPARE(doc.indexOf(probe), qsizetype((1 << 20) - shift));
        const EpgLite lite = EpgLiteParser().parse(doc);
        QCOMPARE(lite.programmes.size(), 1);
        QCOMPARE(lite.programmes[0].title, QString::fromUtf8("Caf\xc3\xa9 \xe2\x82\xac"));
        QCOMPARE(iso(lite.programmes[0].start), QStringLiteral("2024-03-15T19:30:00Z"));
    }

    // Nine levels of ten references each would expand to 45 billion
    // characters: Qt's expansion limit stops the reader at the reference, so
    // each reader ends there as it does on any other fault. An entity within
    // the limit is expanded.
    void entityExpansionIsBounded()
    {
        QByteArray doc = "<?xml version=\"1.0\"?>\n<!DOCTYPE tv [\n<!ENTITY a "
                         "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">\n";
        QByteArray previous = "a";
        // Each level refers ten times to the one before: the base entity has 45 letters, e1 stands
        // for 450, e2 for 4500 and e9 for 45 billion. The document itself stays tiny, as the
        // growth happens only on expansion.
        for (int level = 1; level <= 9; ++level) {
            const QByteArray name = "e" + QByteArray::number(level);
            doc += "<!ENTITY " + name + " \"";
            for (int k = 0; k < 10; ++k)
                doc += "&" + previous + ";";
            doc += "\">\n";
            previous = name;
        }
        // Both documents have programme 1 before the reference and programme 3 after it. "Show 3"
        // is missing from all the results below because the readers stop at the fault and do not
        // pick up again further on.
        const QByteArray dtd = doc + "]>\n<tv>" + programme(1);
        const QByteArray inText = dtd + "<programme channel=\"c\"><title>&" + previous +
                                  ";</title></programme>" + programme(3) + "</tv>";
        const QByteArray inAttribute = dtd + "<programme channel=\"&" + previous +
                                       ";\"><title>t</title></programme>" + programme(3) + "</tv>";

        // Full reader: the programme open at the fault is kept, with no text.
        QCOMPARE(titles(EpgParser().parse(inText)), (QStringList{"Show 1", QString()}));
        // Light reader: only the programme whose end tag was read.
        QCOMPARE(titles(EpgLiteParser().parse(inText)), QStringList{"Show 1"});
        // In an attribute the reader stops at the start tag itself.
        QCOMPARE(titles(EpgParser().parse(inAttribute)), QStringList{"Show 1"});
        QCOMPARE(titles(EpgLiteParser().parse(inAttribute)), QStringList{"Show 1"});

        const QByteArray small = "<?xml version=\"1.0\"?><!DOCTYPE tv [<!ENTITY n \"News\">]><tv>"
                                 "<programme><title>&n; at ten</title></programme></tv>";
        QCOMPARE(titles(EpgParser().parse(small)), QStringList{"News at ten"});
        QCOMPARE(titles(EpgLiteParser().parse(small)), QStringList{"News at ten"});
    }

    // Markup nested a hundred thousand levels deep inside a description, a
    // programme and an actor: read or skipped without recursion, and the rest
    // of the guide follows.
    void deeplyNestedMarkup()
    {
        const int depth = 100000;
        QByteArray open;
        QByteArray close;
        for (int i = 0; i < depth; ++i) {
            open += "<x>";
            close += "</x>";
        }
        // Three places for the nested markup: within a description, directly within a programme,
        // and within an actor. Title C comes after the credits, so it is found only if the walk
        // gets back to the right level after a hundred thousand end tags.
        const QByteArray doc = "<tv><programme><title>A</title><desc>d" + open + "inner" + close +
                               "</desc></programme><programme><title>B</title>" + open + close +
                               "</programme><programme><credits><actor>Ann" + open + "x" + close +
                               "</actor></credits><title>C</title></programme></tv>";
        const EPG epg = EpgParser().parse(doc);
        QCOMPARE(titles(epg), (QStringList{"A", "B", "C"}));
        // A description joins the text of nested markup to its own, "d" and "inner", whereas an
        // actor's name takes only the text directly inside the element and leaves out the nested
        // "x".
        QCOMPARE(epg.programmes[0].descriptions[0].text, QStringLiteral("dinner"));
        QCOMPARE(epg.programmes[2].credits->actors[0].name, QStringLiteral("Ann"));
        const EpgLite lite = EpgLiteParser().parse(doc);
        QCOMPARE(titles(lite), (QStringList{"A", "B", "C"}));
        QCOMPARE(lite.programmes[0].description, QStringLiteral("dinner"));
    }

    // The lists are reserved from a count of start tags; a body made of bare
    // start tags must not make them reserve room for millions of records.
    void bareStartTagsDoNotInflateTheLists()
    {
        QByteArray doc = "<tv>";
        doc.reserve(3 * 1024 * 1024);
        // The repeated piece is 18 bytes, so 2 MiB holds about 116500 start tags of either kind.
        // None is ever closed, so the document is malformed from its first tag and no record
        // results.
        while (doc.size() < 2 * 1024 * 1024)
            doc += "<programme<channel";
        const EPG epg = EpgParser().parse(doc);
        QVERIFY(epg.programmes.isEmpty() && epg.channels.isEmpty());
        // An empty list still shows through its capacity what was reserved. The limits come to
        // about 32768 programmes and 65536 channels, both well below the 116500 tags that a plain
        // count would reserve for.
        QVERIFY(epg.programmes.capacity() <= doc.size() / 64);
        QVERIFY(epg.channels.capacity() <= doc.size() / 32);
        const EpgLite lite = EpgLiteParser().parse(doc);
        QVERIFY(lite.programmes.isEmpty());
        QVERIFY(lite.programmes.capacity() <= doc.size() / 32);
    }

    // The start of a programme is usually the stop of the one before; reading
    // it from that value must give what reading the text gives, offset and
    // unreadable values included.
    void startEqualToThePreviousStop()
    {
        // Needed for the third programme, whose start is unreadable and so becomes the current
        // time.
        const QDateTime before = QDateTime::currentDateTimeUtc();
        // Each case sits in one neighbouring pair: the second start repeats a readable stop, the
        // third repeats the unreadable "soon", the fourth repeats a stop with a negative offset.
        // The fifth repeats the start of the fourth, which has no stop to compare with.
        const EPG epg =
            EpgParser().parse("<tv><programme start=\"20240315203000 +0100\" stop=\"20240315213000 +0100\"/>"
                              "<programme start=\"20240315213000 +0100\" stop=\"soon\"/>"
                              "<programme start=\"soon\" stop=\"20240315220000 -0500\"/>"
                              "<programme start=\"20240315220000 -0500\"/>"
                              "<programme start=\"20240315220000 -0500\"/></tv>");
        const QDateTime after = QDateTime::currentDateTimeUtc();
        QCOMPARE(epg.programmes.size(), 5);
        const QDateTime second = epg.programmes[1].start;
        QCOMPARE(second, QDateTime(QDate(2024, 3, 15), QTime(21, 30), Qt::OffsetFromUTC, 3600));
        QCOMPARE(second.offsetFromUtc(), 3600);
        QVERIFY(!epg.programmes[1].stop);
        // The text equals the previous stop, which had no value. The start must still fall back to
        // now, as it does for any unreadable start.
        QVERIFY(epg.programmes[2].start >= before && epg.programmes[2].start <= after);
        for (int i : {3, 4}) {
            QCOMPARE(epg.programmes[i].start.offsetFromUtc(), -5 * 3600);
            QCOMPARE(epg.programmes[i].start.toString(Qt::ISODate),
                     QStringLiteral("2024-03-15T22:00:00-05:00"));
            // Neither programme has a stop attribute, so a time kept from an earlier programme
            // must not turn up here.
            QVERIFY(!epg.programmes[i].stop);
        }
    }

    void declaredLatin1IsDecoded()
    {
        // The bytes e9 and e8 are letters in ISO-8859-1 but broken sequences in UTF-8, so the
        // title comes out right only if the declaration is followed.
        const QByteArray doc = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><tv><programme channel=\"c\">"
                               "<title>Caf\xe9 Cr\xe8me</title></programme></tv>";
        QCOMPARE(EpgParser().parse(doc).programmes[0].titles[0].text,
                 QString::fromUtf8("Caf\xc3\xa9 Cr\xc3\xa8me"));
        QCOMPARE(EpgLiteParser().parse(doc).programmes[0].title,
                 QString::fromUtf8("Caf\xc3\xa9 Cr\xc3\xa8me"));
    }

    void strayLatin1BytesInUtf8Document()
    {
        // A UTF-8 guide with one programme written in Windows-1252 further
        // down: Qt's reader would refuse the whole buffer; the stray bytes are
        // read as Windows-1252 and every programme survives.
        const QByteArray doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><tv>" + programme(1) +
                               "<programme channel=\"c\"><title>Caf\xc3\xa9</title></programme>"
                               "<programme channel=\"c\"><title>Caf\xe9 \x80 5</title></programme>" +
                               programme(4) + "</tv>";
        const QString repaired = QString::fromUtf8("Caf\xc3\xa9 \xe2\x82\xac 5");
        const EPG epg = EpgParser().parse(doc);
        QCOMPARE(titles(epg), (QStringList{"Show 1", QString::fromUtf8("Caf\xc3\xa9"), repaired, "Show 4"}));
        const EpgLite lite = EpgLiteParser().parse(doc);
        QCOMPARE(titles(lite), (QStringList{"Show 1", QString::fromUtf8("Caf\xc3\xa9"), repaired, "Show 4"}));

        // Without a declaration UTF-8 is the default and is repaired the same way.
        const QByteArray undeclared = "<tv><programme><title>Gr\xfc\xdf"
                                      "e</title></programme></tv>";
        QCOMPARE(EpgLiteParser().parse(undeclared).programmes[0].title, QString::fromUtf8("Gr\xc3\xbc\xc3\x9f"
                                                                                          "e"));
    }

    // Guides arrive in every encoding XML allows; each is read as declared or
    // marked, and only a UTF-8 document gets its stray bytes repaired.
    void encodings_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("full");
        QTest::addColumn<QStringList>("lite");
        const QString cafe = QString::fromUtf8("Caf\xc3\xa9");
        const QString doc = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><tv><programme><title>"_qs + cafe +
                            u"</title></programme><programme><title>Two</title></programme></tv>"_qs;
        const auto encode = [&](QStringConverter::Encoding encoding, bool bom) {
            QStringEncoder encoder(encoding,
                                   bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
            // encode() returns a lazy proxy that refers to the encoder. Converting it to
            // QByteArray here does the work while the local encoder still exists.
            return QByteArray(encoder.encode(doc));
        };
        const QStringList both{cafe, "Two"};
        QTest::newRow("UTF-16LE with mark") << encode(QStringConverter::Utf16LE, true) << both << both;
        QTest::newRow("UTF-16BE with mark") << encode(QStringConverter::Utf16BE, true) << both << both;
        // The declaration says only UTF-16, so without a mark the byte order has to be worked out
        // from the bytes themselves.
        QTest::newRow("UTF-16LE without mark") << encode(QStringConverter::Utf16LE, false) << both << both;
        QTest::newRow("UTF-8 with mark")
            << QByteArray("\xEF\xBB\xBF<tv><programme><title>Caf\xc3\xa9</title></programme></tv>")
            << QStringList{cafe} << QStringList{cafe};
        // The data ends on the first byte of a two-byte letter, inside an open title. The full
        // reader keeps the programme with an empty title, without even the "Caf" already present;
        // the light reader drops it, as its end tag was not read.
        QTest::newRow("UTF-8 cut inside a character")
            << QByteArray("<tv><programme><title>One</title></programme><programme><title>Caf\xc3")
            << QStringList{"One", QString()} << QStringList{"One"};
        QTest::newRow("Windows-1252 declared")
            << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?><tv><programme><title>\x80 5"
                          "</title></programme></tv>")
            << QStringList{QString::fromUtf8("\xe2\x82\xac 5")}
            << QStringList{QString::fromUtf8("\xe2\x82\xac 5")};
    }
    void encodings()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, full);
        QFETCH(QStringList, lite);
        QCOMPARE(titles(EpgParser().parse(body)), full);
        QCOMPARE(titles(EpgLiteParser().parse(body)), lite);
    }

    void truncatedMidTokenBodies_data()
    {
        QTest::addColumn<int>("cut");
        const QByteArray doc = fixture("guide.xml");
        // The row name is the number of bytes kept. The last cut is taken from the size of the
        // fixture, so it stays near the end if the guide changes.
        for (int cut : {1, 50, 300, 600, 1200, 2000, 2600, int(doc.size()) - 3})
            QTest::newRow(QByteArray::number(cut).constData()) << cut;
    }
    void truncatedMidTokenBodies()
    {
        QFETCH(int, cut);
        const QByteArray doc = fixture("guide.xml").left(cut);
        const EPG epg = EpgParser().parse(doc);
        const EpgLite lite = EpgLiteParser().parse(doc);
        // The whole guide has three programmes. Exact counts would tie the test to the layout of
        // the fixture, so it asks only for what holds at any cut: no more than three, and no more
        // from the light reader, which needs an end tag, than from the full one.
        QVERIFY(epg.programmes.size() <= 3);
        QVERIFY(lite.programmes.size() <= epg.programmes.size());
    }
};

// Provides a main() with a QCoreApplication, so no display is needed. The moc file is included
// after it because a class with Q_OBJECT defined in a .cpp file needs its generated code in the
// same translation unit.
QTEST_GUILESS_MAIN(TestXmltv)
#include "tst_xmltv.moc"
