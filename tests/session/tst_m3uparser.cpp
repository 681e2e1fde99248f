#include "session/m3u/Parser.h"

#include <QBuffer>
#include <QTest>

using playlist::Channel;
using playlist::Parser;
using playlist::Playlist;

Q_DECLARE_METATYPE(QVariantMap)

namespace {

// Field of the first entry (or of the playlist header) by a short key.
QVariant fieldOf(const Playlist &pl, const QString &key)
{
    if (key.startsWith(u"header."))
        return pl.attributes.value(key.mid(7));
    if (pl.channels.isEmpty())
        return QStringLiteral("<no entry>");
    const Channel &c = pl.channels.first();
    if (key == u"duration")
        return c.duration;
    if (key == u"title")
        return c.title;
    if (key == u"url")
        return c.url;
    if (key == u"tvgId")
        return c.tvgId;
    if (key == u"tvgName")
        return c.tvgName;
    if (key == u"tvgLogo")
        return c.tvgLogo;
    if (key == u"groupTitle")
        return c.groupTitle;
    if (key == u"extGrp")
        return c.extGrp;
    if (key == u"httpUserAgent")
        return c.httpUserAgent;
    if (key == u"httpReferrer")
        return c.httpReferrer;
    if (key == u"httpCookie")
        return c.httpCookie;
    if (key == u"kind")
        return c.kind;
    if (key == u"season")
        return c.seasonNumber;
    if (key == u"episode")
        return c.episodeNumber;
    if (key == u"extrasCount")
        return int(c.extras.size());
    if (key == u"headersCount")
        return int(c.httpHeaders.size());
    if (key.startsWith(u"extras."))
        return c.extras.value(key.mid(7), QStringLiteral("<absent>"));
    if (key.startsWith(u"headers."))
        return c.httpHeaders.value(key.mid(8), QStringLiteral("<absent>"));
    if (key.startsWith(u"kodi."))
        return c.kodiProps.value(key.mid(5), QStringLiteral("<absent>"));
    return QStringLiteral("<unknown key %1>").arg(key);
}

// Two parses of the same playlist agree: outcome, warnings, header
// attributes and every channel field by field.
void compareParses(const Playlist &got, const Playlist &expected)
{
    QCOMPARE(got.ok, expected.ok);
    QCOMPARE(got.warnings, expected.warnings);
    QCOMPARE(got.attributes, expected.attributes);
    QCOMPARE(got.channels.size(), expected.channels.size());
    for (int i = 0; i < expected.channels.size(); ++i) {
        const Channel &a = expected.channels.at(i);
        const Channel &b = got.channels.at(i);
        QCOMPARE(b.title, a.title);
        QCOMPARE(b.url, a.url);
        QCOMPARE(b.tvgId, a.tvgId);
        QCOMPARE(b.tvgName, a.tvgName);
        QCOMPARE(b.groupTitle, a.groupTitle);
        QCOMPARE(b.extras, a.extras);
        QCOMPARE(b.httpUserAgent, a.httpUserAgent);
        QCOMPARE(b.httpHeaders, a.httpHeaders);
        QCOMPARE(b.kodiProps, a.kodiProps);
        QCOMPARE(b.kind, a.kind);
    }
}

} // namespace

class TestM3uParser : public QObject
{
    Q_OBJECT

private slots:
    void parseString_data();
    void parseString();
    void longUrlIsKeptWhole();
    void repeatedTextsStayWithTheirEntry();
    void laterHeaderReplacesAttributes();
    void deviceAndFileMatchString();
    void piecesMatchString_data();
    void piecesMatchString();
    void missingFileFails();
};

void TestM3uParser::parseString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QVariantMap>("expect");

    const QString live = QStringLiteral("http://h:8080/live/u/p/1.ts");

    QTest::newRow("quoted comma inside attribute")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1 tvg-id=a.b group-title=\"News, World\",News HD\n") + live
        << true << 1 << QStringList()
        << QVariantMap{{"duration", -1.0},   {"tvgId", "a.b"}, {"groupTitle", "News, World"},
                       {"title", "News HD"}, {"url", live},    {"kind", 1}};
    QTest::newRow("attribute names case-insensitive, others into extras")
        << QStringLiteral("#EXTM3U\n#EXTINF:0 TVG-ID=\"x1\" Tvg-Foo=\"Bar\" TVG-Logo=l.png,T\n") + live
        << true << 1 << QStringList()
        << QVariantMap{{"tvgId", "x1"}, {"tvgLogo", "l.png"}, {"extras.tvg-foo", "Bar"}, {"extrasCount", 1}};
    QTest::newRow("repeated extra name keeps its last value, in any case")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1 catchup=\"a\" catchup-days=7 CATCHUP=\"b\",T\n") + live << true
        << 1 << QStringList()
        << QVariantMap{{"extras.catchup", "b"}, {"extras.catchup-days", "7"}, {"extrasCount", 2}};
    {
        // Forty names and a late repeat of one: past the count where the
        // parser indexes the names of a line.
        QString attributes;
        for (int i = 0; i < 40; ++i)
            attributes += QStringLiteral(" x%1=\"v%1\"").arg(i);
        QTest::newRow("forty extras with a late repeat")
            << QStringLiteral("#EXTM3U\n#EXTINF:-1%1 X5=late,T\n").arg(attributes) + live << true << 1
            << QStringList()
            << QVariantMap{{"extras.x5", "late"},
                           {"extras.x39", "v39"},
                           {"extras.x40", "<absent>"},
                           {"extrasCount", 40}};
    }
    {
        const QString source = QStringLiteral("http://h/timeshift/") + QString(300, u'z');
        QTest::newRow("long and non-ASCII extras")
            << QStringLiteral("#EXTM3U\n#EXTINF:-1 catchup-source=\"%1\" Ünïcode-Nàme=\"Wert ü\" "
                              "empty=\"\",T\n")
                       .arg(source) +
                   live
            << true << 1 << QStringList()
            << QVariantMap{{"extras.catchup-source", source},
                           {"extras.ünïcode-nàme", QStringLiteral("Wert ü")},
                           {"extras.ÜNÏCODE-NÀME", QStringLiteral("Wert ü")},
                           {"extras.empty", ""},
                           {"extrasCount", 3}};
    }
    QTest::newRow("season-episode marker wins over .mp4")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1 group-title=\"Series\",Show S02E05\nhttp://h/x/show.mp4")
        << true << 1 << QStringList() << QVariantMap{{"kind", 3}, {"season", 2}, {"episode", 5}};
    QTest::newRow("marker lower case with blank")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1,Show s1 e12\nhttp://h/x/1.mp4") << true << 1 << QStringList()
        << QVariantMap{{"kind", 3}, {"season", 1}, {"episode", 12}};
    QTest::newRow("four-digit season is no marker")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1,Show S1234E1\nhttp://h/x/1.mp4") << true << 1 << QStringList()
        << QVariantMap{{"kind", 2}, {"season", 0}, {"episode", 0}};
    QTest::newRow("radio group wins over title and url")
        << QStringLiteral(
               "#EXTM3U\n#EXTINF:-1 group-title=\"Radyo Hits\",Show S01E01\nhttp://h/movie/u/p/1.mp4")
        << true << 1 << QStringList() << QVariantMap{{"kind", 4}, {"season", 0}};
    QTest::newRow("radio group from #EXTGRP")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1,Jazz\n#EXTGRP: Radio Jazz \nhttp://h/stream") << true << 1
        << QStringList() << QVariantMap{{"kind", 4}, {"groupTitle", "Radio Jazz"}, {"extGrp", "Radio Jazz"}};
    QTest::newRow("group-title beats #EXTGRP")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1 group-title=\"A\",T\n#EXTGRP:B\nhttp://h/s") << true << 1
        << QStringList() << QVariantMap{{"groupTitle", "A"}, {"extGrp", "B"}};
    QTest::newRow("upper-case extension compared lower")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1,Film\nhttp://h/films/FILM.MKV") << true << 1 << QStringList()
        << QVariantMap{{"kind", 2}};
    QTest::newRow("non-ASCII url compared lower")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1,Film\nhttp://h/filmé/FILM.MKV") << true << 1 << QStringList()
        << QVariantMap{{"kind", 2}};
    QTest::newRow("non-ASCII group holding RADIO")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1 group-title=\"Müzik RADIO\",X\nhttp://h/live/u/p/1.ts") << true
        << 1 << QStringList() << QVariantMap{{"kind", 4}};
    QTest::newRow("ASCII group in capitals holding RADYO")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1 group-title=\"TR RADYO\",X\nhttp://h/live/u/p/1.ts") << true
        << 1 << QStringList() << QVariantMap{{"kind", 4}};
    QTest::newRow("MPEGTS in the query is live")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1,X\nhttp://h/play.php?id=1&fmt=MPEGTS") << true << 1
        << QStringList() << QVariantMap{{"kind", 1}};
    QTest::newRow("series path without marker")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1,Ep\nhttp://h/series/u/p/9") << true << 1 << QStringList()
        << QVariantMap{{"kind", 3}, {"season", 0}, {"episode", 0}};
    QTest::newRow("plain url is live") << QStringLiteral("#EXTM3U\n#EXTINF:-1,X\nhttp://h/whatever") << true
                                       << 1 << QStringList() << QVariantMap{{"kind", 1}};
    QTest::newRow("bar options percent-decoded, plus kept")
        << QStringLiteral(
               "#EXTM3U\n#EXTINF:-1,X\nhttp://h/s.m3u8|User-Agent=Foo%20Bar+1&Referer=x&&Cookie=a%3Db&=z")
        << true << 1 << QStringList()
        << QVariantMap{{"url", "http://h/s.m3u8"}, {"httpUserAgent", "Foo Bar+1"},
                       {"httpReferrer", "x"},      {"httpCookie", "a=b"},
                       {"headersCount", 0},        {"kind", 1}};
    QTest::newRow("bar options: other names go to headers")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1,X\nhttp://h/s|http-origin=o&X-Token=t%C3%A9") << true << 1
        << QStringList()
        << QVariantMap{{"headers.origin", "o"}, {"headers.x-token", QString::fromUtf8("té")}};
    QTest::newRow("#EXTVLCOPT options")
        << QStringLiteral(
               "#EXTM3U\n#EXTINF:-1,X\n#EXTVLCOPT:network-caching=1000\n#EXTVLCOPT:http-origin=o\n"
               "#EXTVLCOPT:http-user-agent=UA/1.0 (x)\n#EXTVLCOPT:=bad\n#EXTVLCOPT:http-referrer=r\n"
               "http://h/s")
        << true << 1 << QStringList()
        << QVariantMap{{"headers.network-caching", "1000"},
                       {"headers.origin", "o"},
                       {"httpUserAgent", "UA/1.0 (x)"},
                       {"httpReferrer", "r"},
                       {"headersCount", 2}};
    QTest::newRow("#KODIPROP keeps case of its name")
        << QStringLiteral(
               "#EXTM3U\n#EXTINF:-1,X\n#KODIPROP: inputstream.adaptive.License_Type =clearkey\nhttp://h/s")
        << true << 1 << QStringList() << QVariantMap{{"kodi.inputstream.adaptive.License_Type", "clearkey"}};
    QTest::newRow("options outside an entry are ignored")
        << QStringLiteral("#EXTM3U\n#EXTVLCOPT:http-user-agent=A\n#EXTGRP:G\n#EXTINF:-1,X\nhttp://h/s")
        << true << 1 << QStringList() << QVariantMap{{"httpUserAgent", ""}, {"groupTitle", ""}};
    QTest::newRow("byte-order mark before header")
        << QStringLiteral("\uFEFF#EXTM3U\n#EXTINF:-1,X\nhttp://h/s") << true << 1 << QStringList()
        << QVariantMap{{"title", "X"}};
    QTest::newRow("CRLF line endings")
        << QStringLiteral("#EXTM3U\r\n#EXTINF:-1 tvg-id=\"a\",Title One\r\nhttp://h/s.ts\r\n") << true << 1
        << QStringList() << QVariantMap{{"title", "Title One"}, {"url", "http://h/s.ts"}, {"tvgId", "a"}};
    QTest::newRow("missing header warns once")
        << QStringLiteral("#EXTINF:-1,A\nhttp://h/a\n#EXTINF:-1,B\nhttp://h/b\n# comment") << true << 2
        << QStringList{"Missing #EXTM3U header"} << QVariantMap{{"title", "A"}};
    QTest::newRow("#EXTINF without URL")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1,A\n#EXTINF:-1,B\nhttp://h/b") << true << 1
        << QStringList{"EXTINF without URL at line 3"} << QVariantMap{{"title", "B"}};
    QTest::newRow("blank lines counted in line numbers")
        << QStringLiteral("#EXTM3U\n\n   \nhttp://h/orphan\n") << true << 0
        << QStringList{"URL without preceding #EXTINF at line 4"} << QVariantMap();
    QTest::newRow("dangling #EXTINF at end")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1,A\nhttp://h/a\n#EXTINF:-1,B\n\n") << true << 1
        << QStringList{"Dangling #EXTINF with no URL at end of file"} << QVariantMap{{"title", "A"}};
    QTest::newRow("URL lines only are no playlist")
        << QStringLiteral("http://h/a\nhttp://h/b\n") << false << 0
        << QStringList{"URL without preceding #EXTINF at line 1", "URL without preceding #EXTINF at line 2"}
        << QVariantMap();
    QTest::newRow("HTML page is no playlist")
        << QStringLiteral("<html>\n<body>Forbidden</body>\n</html>") << false << 0
        << QStringList{"URL without preceding #EXTINF at line 1", "URL without preceding #EXTINF at line 2",
                       "URL without preceding #EXTINF at line 3"}
        << QVariantMap();
    QTest::newRow("empty text is no playlist") << QString() << false << 0 << QStringList() << QVariantMap();
    QTest::newRow("header only") << QStringLiteral("#EXTM3U") << true << 0 << QStringList() << QVariantMap();
    QTest::newRow("a comment line alone is a playlist")
        << QStringLiteral("# just a comment") << true << 0 << QStringList{"Missing #EXTM3U header"}
        << QVariantMap();
    QTest::newRow("header attributes")
        << QStringLiteral("#EXTM3U url-tvg=\"http://e/g.xml\" X-TVG-URL=y refresh") << true << 0
        << QStringList()
        << QVariantMap{
               {"header.url-tvg", "http://e/g.xml"}, {"header.x-tvg-url", "y"}, {"header.refresh", ""}};
    QTest::newRow("blanks around equals give no value")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1 tvg-id = \"x\" tvg-name=n,T\nhttp://h/s") << true << 1
        << QStringList() << QVariantMap{{"tvgId", ""}, {"tvgName", "n"}, {"extrasCount", 0}};
    QTest::newRow("no comma gives empty title")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1 tvg-id=\"x\"\nhttp://h/s") << true << 1 << QStringList()
        << QVariantMap{{"title", ""}, {"tvgId", "x"}};
    QTest::newRow("unclosed quote runs to end")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1 tvg-name=\"a, b\nhttp://h/s") << true << 1 << QStringList()
        << QVariantMap{{"title", ""}, {"tvgName", "a, b"}};
    QTest::newRow("repeated attribute keeps the last")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1 tvg-id=a tvg-id=b,T\nhttp://h/s") << true << 1 << QStringList()
        << QVariantMap{{"tvgId", "b"}};
    QTest::newRow("fractional duration") << QStringLiteral("#EXTM3U\n#EXTINF:120.5,T\nhttp://h/s") << true
                                         << 1 << QStringList() << QVariantMap{{"duration", 120.5}};
    QTest::newRow("unreadable duration")
        << QStringLiteral("#EXTM3U\n#EXTINF:abc tvg-id=z,T\nhttp://h/s") << true << 1 << QStringList()
        << QVariantMap{{"duration", -1.0}, {"tvgId", "z"}};
    QTest::newRow("non-ASCII attribute value and title")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1 group-title=\"Ülke Haber\",Çanakkale TV\nhttp://h/s") << true
        << 1 << QStringList() << QVariantMap{{"groupTitle", "Ülke Haber"}, {"title", "Çanakkale TV"}};
}

void TestM3uParser::parseString()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, count);
    QFETCH(QStringList, warnings);
    QFETCH(QVariantMap, expect);

    const Playlist pl = Parser::parseString(text);
    QCOMPARE(pl.ok, ok);
    QCOMPARE(pl.error, ok ? QString() : QStringLiteral("Not a valid M3U playlist (no #EXTM3U or entries)"));
    QCOMPARE(pl.channels.size(), count);
    QCOMPARE(pl.warnings, warnings);
    for (auto it = expect.cbegin(); it != expect.cend(); ++it) {
        const QVariant actual = fieldOf(pl, it.key());
        if (actual != it.value())
            QFAIL(qPrintable(QStringLiteral("%1: got \"%2\", expected \"%3\"")
                                 .arg(it.key(), actual.toString(), it.value().toString())));
    }
    for (const Channel &c : pl.channels)
        QVERIFY(c.kind >= Channel::Live && c.kind <= Channel::Radio);
}

void TestM3uParser::longUrlIsKeptWhole()
{
    const QString url = QStringLiteral("http://h/") + QString(2000, u'a') + QStringLiteral(".ts");
    const Playlist pl = Parser::parseString(QStringLiteral("#EXTM3U\n#EXTINF:-1,Long\n") + url +
                                            QStringLiteral("|user-agent=u"));
    QCOMPARE(pl.channels.size(), 1);
    QCOMPARE(pl.channels.first().url, url);
    QCOMPARE(pl.channels.first().httpUserAgent, QStringLiteral("u"));
}

// Consecutive entries that repeat a group, country or extra attributes share
// them; an entry that differs, or leaves one out, keeps its own.
void TestM3uParser::repeatedTextsStayWithTheirEntry()
{
    const Playlist pl = Parser::parseString(QStringLiteral(
        "#EXTM3U\n"
        "#EXTINF:-1 tvg-country=TR tvg-shift=1 group-title=\"G\" catchup=default catchup-days=7,One\n"
        "http://h/live/1.ts\n"
        "#EXTINF:-1 tvg-country=TR tvg-shift=1 group-title=\"G\" catchup=default catchup-days=7,Two\n"
        "http://h/live/2.ts\n"
        "#EXTINF:-1 tvg-country=DE group-title=\"H\" catchup=default,Three\n"
        "http://h/live/3.ts\n"
        "#EXTINF:-1 tvg-name=\"Four\",Four\n"
        "http://h/live/4.ts\n"));
    QCOMPARE(pl.channels.size(), 4);
    const QList<Channel> &c = pl.channels;
    QCOMPARE(c[1].tvgCountry, QStringLiteral("TR"));
    QCOMPARE(c[1].tvgShift, QStringLiteral("1"));
    QCOMPARE(c[1].groupTitle, QStringLiteral("G"));
    QCOMPARE(c[1].extras.value(u"catchup-days"), QStringLiteral("7"));
    QCOMPARE(c[1].extras, c[0].extras);
    QCOMPARE(c[2].tvgCountry, QStringLiteral("DE"));
    QCOMPARE(c[2].tvgShift, QString());
    QCOMPARE(c[2].groupTitle, QStringLiteral("H"));
    QCOMPARE(c[2].extras.size(), 1);
    QVERIFY(!c[2].extras.contains(u"catchup-days"));
    QCOMPARE(c[3].tvgCountry, QString());
    QVERIFY(c[3].extras.isEmpty());
    QCOMPARE(c[3].tvgName, QStringLiteral("Four"));
}

void TestM3uParser::laterHeaderReplacesAttributes()
{
    const Playlist pl = Parser::parseString(QStringLiteral("#EXTM3U a=1 b=2\n#EXTM3U c=3\n#EXTM3U\n"));
    QCOMPARE(pl.attributes, (QHash<QString, QString>{{"c", "3"}}));
}

void TestM3uParser::deviceAndFileMatchString()
{
    const QString path = QStringLiteral(LUMIVEX_TEST_DATA_DIR "/m3u/mixed.m3u");
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();

    const Playlist fromString = Parser::parseString(QString::fromUtf8(bytes));
    QBuffer buffer;
    buffer.setData(bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const Playlist fromDevice = Parser::parseDevice(buffer);
    const Playlist fromFile = Parser::parseFile(path);

    QVERIFY(fromString.ok);
    QCOMPARE(fromString.channels.size(), 6);
    QCOMPARE(fromString.attributes.value("url-tvg"), QStringLiteral("http://example.invalid/guide.xml.gz"));
    for (const Playlist *other : {&fromDevice, &fromFile}) {
        compareParses(*other, fromString);
        if (QTest::currentTestFailed())
            return;
    }
    // The fixture uses CRLF and a byte-order mark; neither leaks into the values.
    QCOMPARE(fromString.channels.at(0).title, QStringLiteral("Haber Türk HD"));
    QCOMPARE(fromString.warnings, QStringList{QStringLiteral("EXTINF without URL at line 11")});
}

void TestM3uParser::piecesMatchString_data()
{
    QTest::addColumn<int>("pieceSize");
    // Pieces of 1 to 3 bytes cut through every multi-byte character, every
    // CRLF and the byte-order mark; 0 hands the body over in one piece.
    for (int size : {1, 2, 3, 7, 64, 0})
        QTest::addRow("pieces of %d", size) << size;
}

void TestM3uParser::piecesMatchString()
{
    QFETCH(int, pieceSize);
    QFile f(QStringLiteral(LUMIVEX_TEST_DATA_DIR "/m3u/mixed.m3u"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Without a newline at the end, so the last line is a piece's leftover.
    const QByteArray bytes = f.readAll().trimmed() + "\n#EXTINF:-1,Last \xC3\xA9\nhttp://h/last";

    QList<QByteArray> pieces;
    for (qsizetype at = 0; at<bytes.size(); at += pieceSize> 0 ? pieceSize : bytes.size())
        pieces.append(bytes.mid(at, pieceSize > 0 ? pieceSize : -1));
    const Playlist expected = Parser::parseString(QString::fromUtf8(bytes));
    const Playlist got = Parser::parseUtf8Chunks(std::move(pieces));

    QVERIFY(got.ok);
    compareParses(got, expected);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(got.channels.size(), 7);
    QCOMPARE(got.channels.at(0).title, QStringLiteral("Haber Türk HD"));
    QCOMPARE(got.channels.last().title, QStringLiteral("Last é"));

    // Not a playlist at all, in pieces too.
    const Playlist html = Parser::parseUtf8Chunks({QByteArray("<html>\n<bo"), QByteArray("dy>x</body>\n")});
    QVERIFY(!html.ok);
    QCOMPARE(html.error, QStringLiteral("Not a valid M3U playlist (no #EXTM3U or entries)"));
    QCOMPARE(html.warnings.size(), 2);
}

void TestM3uParser::missingFileFails()
{
    const Playlist pl = Parser::parseFile(QStringLiteral(LUMIVEX_TEST_DATA_DIR "/m3u/does-not-exist.m3u"));
    QVERIFY(!pl.ok);
    QVERIFY(pl.error.startsWith(QStringLiteral("Cannot open file: ")));
    QVERIFY(pl.channels.isEmpty());
}

QTEST_GUILESS_MAIN(TestM3uParser)
#include "tst_m3uparser.moc"
