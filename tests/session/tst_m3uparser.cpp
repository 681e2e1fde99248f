/*
 * Exercises playlist::Parser by handing it small inline texts, large generated ones and fixture
 * files, then comparing the resulting Playlist with fixed values or with a second parse. Table
 * rows name the values they expect by short keys, which fieldOf() turns into members of a Channel
 * or header attributes. The same bytes also go through parseString(), parseDevice(), parseFile()
 * and parseUtf8Chunks(), and compareParses() checks that the way in makes no difference, with the
 * string parse as the reference. The larger tests aim at places where state could leak: lines cut
 * between reads, texts shared between entries, and names cut to a bound while URLs are not.
 */
#include "session/m3u/Parser.h"

#include <QBuffer>
#include <QTest>

using playlist::Channel;
using playlist::Parser;
using playlist::Playlist;

Q_DECLARE_METATYPE(QVariantMap)

namespace {

// Field of an entry by a short key.
QVariant fieldOf(const Channel &c, const QString &key)
{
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
    if (key == u"tvgChno")
        return c.tvgChno;
    if (key == u"tvgShift")
        return c.tvgShift;
    if (key == u"tvgLanguage")
        return c.tvgLanguage;
    if (key == u"tvgCountry")
        return c.tvgCountry;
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
    // The counts are cast to int so that the variant holds the same type as the int literals in
    // the expectation tables.
    if (key == u"extrasCount")
        return int(c.extras.size());
    if (key == u"headersCount")
        return int(c.httpHeaders.size());
    if (key == u"kodiCount")
        return int(c.kodiProps.size());
    // The 7 is the length of "extras.", as 8 and 5 below are the lengths of their prefixes. The
    // fallback text keeps a missing name apart from one with an empty value: a row expecting ""
    // fails if the parser dropped the name.
    if (key.startsWith(u"extras."))
        return c.extras.value(key.mid(7), QStringLiteral("<absent>"));
    if (key.startsWith(u"headers."))
        return c.httpHeaders.value(key.mid(8), QStringLiteral("<absent>"));
    if (key.startsWith(u"kodi."))
        return c.kodiProps.value(key.mid(5), QStringLiteral("<absent>"));
    // A mistyped key in a table comes back as this text, so the row fails with the key in its
    // message instead of passing unnoticed.
    return QStringLiteral("<unknown key %1>").arg(key);
}

// Field of the first entry (or of the playlist header) by a short key.
QVariant fieldOf(const Playlist &pl, const QString &key)
{
    // Header keys are answered before the check for entries, because a playlist of one #EXTM3U
    // line has attributes but no channels.
    if (key.startsWith(u"header."))
        return pl.attributes.value(key.mid(7));
    // first() must not be called on an empty list, so a row that expects a field where nothing was
    // parsed gets a readable mismatch instead.
    if (pl.channels.isEmpty())
        return QStringLiteral("<no entry>");
    return fieldOf(pl.channels.first(), key);
}

// Two parses of the same playlist agree: outcome, warnings, header
// attributes and every channel field by field.
void compareParses(const Playlist &got, const Playlist &expected)
{
    // A failing QCOMPARE returns from this helper alone, not from the test that called it. Callers
    // therefore ask QTest::currentTestFailed() afterwards and return themselves.
    QCOMPARE(got.ok, expected.ok);
    QCOMPARE(got.warnings, expected.warnings);
    QCOMPARE(got.attributes, expected.attributes);
    // Has to come before the loop, which runs over the expected entries and indexes the other list
    // with the same i.
    QCOMPARE(got.channels.size(), expected.channels.size());
    for (int i = 0; i < expected.channels.size(); ++i) {
        const Channel &a = expected.channels.at(i);
        const Channel &b = got.channels.at(i);
        QCOMPARE(b.duration, a.duration);
        QCOMPARE(b.title, a.title);
        QCOMPARE(b.url, a.url);
        QCOMPARE(b.tvgId, a.tvgId);
        QCOMPARE(b.tvgName, a.tvgName);
        QCOMPARE(b.tvgLogo, a.tvgLogo);
        QCOMPARE(b.tvgChno, a.tvgChno);
        QCOMPARE(b.tvgShift, a.tvgShift);
        QCOMPARE(b.tvgLanguage, a.tvgLanguage);
        QCOMPARE(b.tvgCountry, a.tvgCountry);
        // tvgUrl has no key in fieldOf(), so this comparison between two parses is where it gets
        // checked. A new Channel member needs a line here, and a key above if tables are to name
        // it.
        QCOMPARE(b.tvgUrl, a.tvgUrl);
        QCOMPARE(b.groupTitle, a.groupTitle);
        QCOMPARE(b.extGrp, a.extGrp);
        QCOMPARE(b.extras, a.extras);
        QCOMPARE(b.httpUserAgent, a.httpUserAgent);
        QCOMPARE(b.httpReferrer, a.httpReferrer);
        QCOMPARE(b.httpCookie, a.httpCookie);
        QCOMPARE(b.httpHeaders, a.httpHeaders);
        QCOMPARE(b.kodiProps, a.kodiProps);
        QCOMPARE(b.kind, a.kind);
        QCOMPARE(b.seasonNumber, a.seasonNumber);
        QCOMPARE(b.episodeNumber, a.episodeNumber);
    }
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name without the suffix, which then runs once per row and
// reads its columns with QFETCH.
class TestM3uParser : public QObject
{
    Q_OBJECT

private slots:
    void parseString_data();
    void parseString();
    void longUrlIsKeptWhole();
    void longNamesAreCut_data();
    void longNamesAreCut();
    void repeatedTextsStayWithTheirEntry();
    void laterHeaderReplacesAttributes();
    void deviceAndFileMatchString();
    void piecesMatchString_data();
    void piecesMatchString();
    void missingFileFails();
    void providerPlaylistReadsAsBefore_data();
    void providerPlaylistReadsAsBefore();
    void deviceLinesSpanReads();
    void recurringTextsKeepTheirValues();
};

void TestM3uParser::parseString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("warnings");
    // Holds short keys of fieldOf() with their expected values, read from the first entry or, with
    // "header.", from the playlist. Keys left out of a row are not checked, so a row lists just
    // what it is about.
    QTest::addColumn<QVariantMap>("expect");

    // Has no line end, so rows that append it also cover a last line that stops without a newline.
    const QString live = QStringLiteral("http://h:8080/live/u/p/1.ts");

    // The title starts after the first comma outside quotes: the one in "News, World" stays in the
    // group, and the next one begins "News HD". The tables write kind as a number: 1 is live, 2 a
    // movie, 3 a series and 4 radio.
    QTest::newRow("quoted comma inside attribute")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1 tvg-id=a.b group-title=\"News, World\",News HD\n") + live
        << true << 1 << QStringList()
        << QVariantMap{{"duration", -1.0},   {"tvgId", "a.b"}, {"groupTitle", "News, World"},
                       {"title", "News HD"}, {"url", live},    {"kind", 1}};
    // TVG-ID and TVG-Logo fill their own members whatever their case. Tvg-Foo has no member, so it
    // lands in extras under the lower-case name with its value "Bar" untouched, and is the one
    // entry counted there.
    QTest::newRow("attribute names case-insensitive, others into extras")
        << QStringLiteral("#EXTM3U\n#EXTINF:0 TVG-ID=\"x1\" Tvg-Foo=\"Bar\" TVG-Logo=l.png,T\n") + live
        << true << 1 << QStringList()
        << QVariantMap{{"tvgId", "x1"}, {"tvgLogo", "l.png"}, {"extras.tvg-foo", "Bar"}, {"extrasCount", 1}};
    // catchup and CATCHUP are one name, so three attributes leave two extras, and the later "b"
    // replaces "a".
    QTest::newRow("repeated extra name keeps its last value, in any case")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1 catchup=\"a\" catchup-days=7 CATCHUP=\"b\",T\n") + live << true
        << 1 << QStringList()
        << QVariantMap{{"extras.catchup", "b"}, {"extras.catchup-days", "7"}, {"extrasCount", 2}};
    {
        // Forty names and a late repeat of one: past the count where the
        // parser indexes the names of a line.
        QString attributes;
        // Both %1 marks take the same number, giving x0="v0" up to x39="v39".
        for (int i = 0; i < 40; ++i)
            attributes += QStringLiteral(" x%1=\"v%1\"").arg(i);
        // X5=late comes after x5="v5" and must overwrite it rather than add a name: the count
        // stays at 40. x40 was never written and reads as absent.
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
        // The same extra is asked for in lower case and in capitals, so the lookup has to ignore
        // case outside ASCII as well. empty="" still counts as an extra, which makes three.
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
    // The .mp4 ending alone would give a movie. S02E05 is looked at first and yields season 2 and
    // episode 5, without the leading zeros.
    QTest::newRow("season-episode marker wins over .mp4")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1 group-title=\"Series\",Show S02E05\nhttp://h/x/show.mp4")
        << true << 1 << QStringList() << QVariantMap{{"kind", 3}, {"season", 2}, {"episode", 5}};
    // The marker may be in lower case, have one-digit numbers and a blank between its halves: "s1
    // e12" is season 1, episode 12.
    QTest::newRow("marker lower case with blank")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1,Show s1 e12\nhttp://h/x/1.mp4") << true << 1 << QStringList()
        << QVariantMap{{"kind", 3}, {"season", 1}, {"episode", 12}};
    // S1234E1 is not taken as a marker, not even in part, so the .mp4 ending decides the kind and
    // both numbers stay 0.
    QTest::newRow("four-digit season is no marker")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1,Show S1234E1\nhttp://h/x/1.mp4") << true << 1 << QStringList()
        << QVariantMap{{"kind", 2}, {"season", 0}, {"episode", 0}};
    // Title and URL point to a series and a movie, yet the group settles it. The marker is then
    // not read at all, which is why season stays 0 in spite of S01E01.
    QTest::newRow("radio group wins over title and url")
        << QStringLiteral(
               "#EXTM3U\n#EXTINF:-1 group-title=\"Radyo Hits\",Show S01E01\nhttp://h/movie/u/p/1.mp4")
        << true << 1 << QStringList() << QVariantMap{{"kind", 4}, {"season", 0}};
    // The blanks around the #EXTGRP text are trimmed. With no group-title on the entry it also
    // becomes groupTitle, and the kind is worked out from that: the URL by itself would read as
    // live.
    QTest::newRow("radio group from #EXTGRP")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1,Jazz\n#EXTGRP: Radio Jazz \nhttp://h/stream") << true << 1
        << QStringList() << QVariantMap{{"kind", 4}, {"groupTitle", "Radio Jazz"}, {"extGrp", "Radio Jazz"}};
    // #EXTGRP fills groupTitle just when the attribute left it empty; its own text is kept in
    // extGrp either way.
    QTest::newRow("group-title beats #EXTGRP")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1 group-title=\"A\",T\n#EXTGRP:B\nhttp://h/s") << true << 1
        << QStringList() << QVariantMap{{"groupTitle", "A"}, {"extGrp", "B"}};
    QTest::newRow("upper-case extension compared lower")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1,Film\nhttp://h/films/FILM.MKV") << true << 1 << QStringList()
        << QVariantMap{{"kind", 2}};
    QTest::newRow("non-ASCII url compared lower")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1,Film\nhttp://h/filmé/FILM.MKV") << true << 1 << QStringList()
        << QVariantMap{{"kind", 2}};
    // The URL has a /live/ path and a .ts ending, so kind 4 can come from the group alone.
    // Capitals have to match both here, beside a non-ASCII letter, and in the pure ASCII group of
    // the next row.
    QTest::newRow("non-ASCII group holding RADIO")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1 group-title=\"Müzik RADIO\",X\nhttp://h/live/u/p/1.ts") << true
        << 1 << QStringList() << QVariantMap{{"kind", 4}};
    QTest::newRow("ASCII group in capitals holding RADYO")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1 group-title=\"TR RADYO\",X\nhttp://h/live/u/p/1.ts") << true
        << 1 << QStringList() << QVariantMap{{"kind", 4}};
    QTest::newRow("MPEGTS in the query is live")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1,X\nhttp://h/play.php?id=1&fmt=MPEGTS") << true << 1
        << QStringList() << QVariantMap{{"kind", 1}};
    // The /series/ part of the path is enough for kind 3. Without a marker in the title the season
    // and episode stay 0, so 0 means not known.
    QTest::newRow("series path without marker")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1,Ep\nhttp://h/series/u/p/9") << true << 1 << QStringList()
        << QVariantMap{{"kind", 3}, {"season", 0}, {"episode", 0}};
    QTest::newRow("plain url is live") << QStringLiteral("#EXTM3U\n#EXTINF:-1,X\nhttp://h/whatever") << true
                                       << 1 << QStringList() << QVariantMap{{"kind", 1}};
    // The URL ends at the bar. %20 becomes a blank and %3D an equals sign, while + is not turned
    // into a blank. The empty part between the two & signs and the nameless "=z" are dropped, so
    // nothing reaches the headers.
    QTest::newRow("bar options percent-decoded, plus kept")
        << QStringLiteral(
               "#EXTM3U\n#EXTINF:-1,X\nhttp://h/s.m3u8|User-Agent=Foo%20Bar+1&Referer=x&&Cookie=a%3Db&=z")
        << true << 1 << QStringList()
        << QVariantMap{{"url", "http://h/s.m3u8"}, {"httpUserAgent", "Foo Bar+1"},
                       {"httpReferrer", "x"},      {"httpCookie", "a=b"},
                       {"headersCount", 0},        {"kind", 1}};
    // http-origin is stored as "origin" and X-Token in lower case. The escapes %C3%A9 are two
    // bytes of one UTF-8 character, so decoding must join them before converting to text.
    QTest::newRow("bar options: other names go to headers")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1,X\nhttp://h/s|http-origin=o&X-Token=t%C3%A9") << true << 1
        << QStringList()
        << QVariantMap{{"headers.origin", "o"}, {"headers.x-token", QString::fromUtf8("té")}};
    // Names with a member of their own go there and the other two go to the headers, where
    // http-origin again becomes "origin". "=bad" has no name and is dropped, which keeps the count
    // at 2.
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
    // Blanks around the name and the value are trimmed, but the name is not lower-cased, unlike
    // the names of headers and extras.
    QTest::newRow("#KODIPROP keeps case of its name")
        << QStringLiteral(
               "#EXTM3U\n#EXTINF:-1,X\n#KODIPROP: inputstream.adaptive.License_Type =clearkey\nhttp://h/s")
        << true << 1 << QStringList() << QVariantMap{{"kodi.inputstream.adaptive.License_Type", "clearkey"}};
    // The option and group lines come before the first #EXTINF. They must not be held back and
    // applied to the entry that follows.
    QTest::newRow("options outside an entry are ignored")
        << QStringLiteral("#EXTM3U\n#EXTVLCOPT:http-user-agent=A\n#EXTGRP:G\n#EXTINF:-1,X\nhttp://h/s")
        << true << 1 << QStringList() << QVariantMap{{"httpUserAgent", ""}, {"groupTitle", ""}};
    // The empty warning list is the point: if the mark were left in front of the tag, the header
    // would not be recognised and a warning would appear.
    QTest::newRow("byte-order mark before header")
        << QStringLiteral("\uFEFF#EXTM3U\n#EXTINF:-1,X\nhttp://h/s") << true << 1 << QStringList()
        << QVariantMap{{"title", "X"}};
    QTest::newRow("CRLF line endings")
        << QStringLiteral("#EXTM3U\r\n#EXTINF:-1 tvg-id=\"a\",Title One\r\nhttp://h/s.ts\r\n") << true << 1
        << QStringList() << QVariantMap{{"title", "Title One"}, {"url", "http://h/s.ts"}, {"tvgId", "a"}};
    // Both entries are kept and the warning comes once for the playlist, not once per entry. The
    // closing comment line is neither taken for a URL nor warned about.
    QTest::newRow("missing header warns once")
        << QStringLiteral("#EXTINF:-1,A\nhttp://h/a\n#EXTINF:-1,B\nhttp://h/b\n# comment") << true << 2
        << QStringList{"Missing #EXTM3U header"} << QVariantMap{{"title", "A"}};
    QTest::newRow("#EXTINF without URL")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1,A\n#EXTINF:-1,B\nhttp://h/b") << true << 1
        << QStringList{"EXTINF without URL at line 3"} << QVariantMap{{"title", "B"}};
    QTest::newRow("blank lines counted in line numbers")
        << QStringLiteral("#EXTM3U\n\n   \nhttp://h/orphan\n") << true << 0
        << QStringList{"URL without preceding #EXTINF at line 4"} << QVariantMap();
    // Entry B still waits for its URL when the text ends, so it is dropped with a warning and A is
    // the one entry left.
    QTest::newRow("dangling #EXTINF at end")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1,A\nhttp://h/a\n#EXTINF:-1,B\n\n") << true << 1
        << QStringList{"Dangling #EXTINF with no URL at end of file"} << QVariantMap{{"title", "A"}};
    // With neither a header nor a line starting with #, the result is not a playlist. The warning
    // about a missing header is then left out, as the error already says it.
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
    // One line starting with # is enough for ok to be true, even with no entries, and here the
    // missing header is warned about.
    QTest::newRow("a comment line alone is a playlist")
        << QStringLiteral("# just a comment") << true << 0 << QStringList{"Missing #EXTM3U header"}
        << QVariantMap();
    // Header attributes follow the rules of entry attributes: names are lower-cased, values may be
    // quoted or bare, and a name without an equals sign, such as refresh, is kept with an empty
    // value.
    QTest::newRow("header attributes")
        << QStringLiteral("#EXTM3U url-tvg=\"http://e/g.xml\" X-TVG-URL=y refresh") << true << 0
        << QStringList()
        << QVariantMap{
               {"header.url-tvg", "http://e/g.xml"}, {"header.x-tvg-url", "y"}, {"header.refresh", ""}};
    // The equals sign must follow the name directly. tvg-id therefore ends up empty, the loose =
    // and "x" are skipped without becoming extras, and reading picks up again at tvg-name.
    QTest::newRow("blanks around equals give no value")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1 tvg-id = \"x\" tvg-name=n,T\nhttp://h/s") << true << 1
        << QStringList() << QVariantMap{{"tvgId", ""}, {"tvgName", "n"}, {"extrasCount", 0}};
    QTest::newRow("no comma gives empty title")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1 tvg-id=\"x\"\nhttp://h/s") << true << 1 << QStringList()
        << QVariantMap{{"title", ""}, {"tvgId", "x"}};
    // The open quote swallows the comma, so there is no separator left to start a title: the value
    // is "a, b" and the title is empty.
    QTest::newRow("unclosed quote runs to end")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1 tvg-name=\"a, b\nhttp://h/s") << true << 1 << QStringList()
        << QVariantMap{{"title", ""}, {"tvgName", "a, b"}};
    QTest::newRow("repeated attribute keeps the last")
        << QStringLiteral("#EXTM3U\n#EXTINF:-1 tvg-id=a tvg-id=b,T\nhttp://h/s") << true << 1 << QStringList()
        << QVariantMap{{"tvgId", "b"}};
    QTest::newRow("fractional duration") << QStringLiteral("#EXTM3U\n#EXTINF:120.5,T\nhttp://h/s") << true
                                         << 1 << QStringList() << QVariantMap{{"duration", 120.5}};
    // Text that is no number gives -1, the value many playlists write themselves, and the
    // attributes after it are still read.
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
    // The error text belongs to ok: empty for a playlist and this one fixed sentence for anything
    // else. Rows thus need no column for it.
    QCOMPARE(pl.error, ok ? QString() : QStringLiteral("Not a valid M3U playlist (no #EXTM3U or entries)"));
    QCOMPARE(pl.channels.size(), count);
    QCOMPARE(pl.warnings, warnings);
    for (auto it = expect.cbegin(); it != expect.cend(); ++it) {
        // A null QString equals "" here, so rows can write "" for a member that was never set.
        const QVariant actual = fieldOf(pl, it.key());
        // QFAIL is used instead of QCOMPARE so that the message names the key; the row's name
        // alone would not tell which of its fields differs.
        if (actual != it.value())
            QFAIL(qPrintable(QStringLiteral("%1: got \"%2\", expected \"%3\"")
                                 .arg(it.key(), actual.toString(), it.value().toString())));
    }
    // Covers the entries after the first as well, which the table cannot address. The check relies
    // on Live and Radio being the lowest and highest of the valid kinds.
    for (const Channel &c : pl.channels)
        QVERIFY(c.kind >= Channel::Live && c.kind <= Channel::Radio);
}

void TestM3uParser::longUrlIsKeptWhole()
{
    // Comes to 9 + 2000 + 3 = 2012 characters. The option behind the bar has to be split off
    // without shortening what stands before it, and its name is given in lower case to show that
    // case does not matter.
    const QString url = QStringLiteral("http://h/") + QString(2000, u'a') + QStringLiteral(".ts");
    const Playlist pl = Parser::parseString(QStringLiteral("#EXTM3U\n#EXTINF:-1,Long\n") + url +
                                            QStringLiteral("|user-agent=u"));
    QCOMPARE(pl.channels.size(), 1);
    QCOMPARE(pl.channels.first().url, url);
    QCOMPARE(pl.channels.first().httpUserAgent, QStringLiteral("u"));
}

// A title, the name beside it, a group or an #EXTGRP text past the name bound
// is cut to it as it is read, with one warning for its line; the URL stays
// whole.
void TestM3uParser::longNamesAreCut_data()
{
    QTest::addColumn<QString>("extinf"); // the text after "#EXTINF:"
    QTest::addColumn<QString>("extgrp"); // an #EXTGRP line's text, when any
    QTest::addColumn<int>("line");       // of the warning
    // A million characters, far past the bound, so that each row cuts one text while the others on
    // the entry stay short.
    const QString huge(1000 * 1000, u'n');
    QTest::newRow("title") << QStringLiteral("-1 group-title=\"G\",") + huge << QString() << 2;
    QTest::newRow("name beside the title")
        << QStringLiteral("-1 tvg-name=\"%1\" group-title=\"G\",T").arg(huge) << QString() << 2;
    QTest::newRow("group") << QStringLiteral("-1 group-title=\"%1\",T").arg(huge) << QString() << 2;
    QTest::newRow("#EXTGRP") << QStringLiteral("-1,T") << huge << 3;
}

void TestM3uParser::longNamesAreCut()
{
    QFETCH(QString, extinf);
    QFETCH(QString, extgrp);
    QFETCH(int, line);
    // At 9 + 3000 + 3 = 3012 characters the URL is longer than the 2048 allowed for names, so a
    // cut applied to it by mistake would show.
    const QString url = QStringLiteral("http://h/") + QString(3000, u'u') + QStringLiteral(".ts");
    QString text = QStringLiteral("#EXTM3U\n#EXTINF:") + extinf + u'\n';
    if (!extgrp.isEmpty())
        text += QStringLiteral("#EXTGRP:") + extgrp + u'\n';
    const Playlist pl = Parser::parseString(text + url);
    QCOMPARE(pl.channels.size(), 1);
    const Channel &c = pl.channels.first();
    // Checks the four names together, because the row does not say which is the long one. With
    // #EXTGRP two of them are long, as its text also fills the empty groupTitle.
    for (const QString &name : {c.title, c.tvgName, c.groupTitle, c.extGrp})
        QVERIFY2(name.size() <= playlist::kMaxNameLength, qPrintable(QString::number(name.size())));
    const qsizetype longest =
        std::max({c.title.size(), c.tvgName.size(), c.groupTitle.size(), c.extGrp.size()});
    // The longest must be exactly at the bound: a text that was dropped, or cut shorter than
    // allowed, would pass the loop above.
    QCOMPARE(longest, playlist::kMaxNameLength);
    QCOMPARE(c.url, url);
    // Comparing the whole list shows that the line was warned about once and that nothing else was
    // found wrong with the text.
    QCOMPARE(pl.warnings,
             QStringList{QStringLiteral("Name longer than 2048 characters cut at line %1").arg(line)});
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
    // One and Two carry the same attributes, so their extras must be equal however they are
    // stored.
    QCOMPARE(c[1].extras, c[0].extras);
    QCOMPARE(c[2].tvgCountry, QStringLiteral("DE"));
    // The third entry leaves out tvg-shift and catchup-days. If shared values were carried over
    // without a check, the "1" and the "7" of its predecessor would turn up here.
    QCOMPARE(c[2].tvgShift, QString());
    QCOMPARE(c[2].groupTitle, QStringLiteral("H"));
    QCOMPARE(c[2].extras.size(), 1);
    QVERIFY(!c[2].extras.contains(u"catchup-days"));
    QCOMPARE(c[3].tvgCountry, QString());
    // The fourth entry has no extra attributes at all, so it must get an empty set and not the one
    // used just before.
    QVERIFY(c[3].extras.isEmpty());
    QCOMPARE(c[3].tvgName, QStringLiteral("Four"));
}

void TestM3uParser::laterHeaderReplacesAttributes()
{
    const Playlist pl = Parser::parseString(QStringLiteral("#EXTM3U a=1 b=2\n#EXTM3U c=3\n#EXTM3U\n"));
    // The second header replaces a and b as a whole instead of adding c to them. The third has no
    // attributes and leaves c in place, so a bare repeat of the tag does not clear anything.
    QCOMPARE(pl.attributes, (QHash<QString, QString>{{"c", "3"}}));
}

void TestM3uParser::deviceAndFileMatchString()
{
    // The directory macro must expand to a string literal, as it is joined to the rest of the path
    // by literal concatenation.
    const QString path = QStringLiteral(LUMIVEX_TEST_DATA_DIR "/m3u/mixed.m3u");
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();

    const Playlist fromString = Parser::parseString(QString::fromUtf8(bytes));
    QBuffer buffer;
    // The data is set before the buffer is opened, because QBuffer does not accept setData() while
    // it is open.
    buffer.setData(bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const Playlist fromDevice = Parser::parseDevice(buffer);
    const Playlist fromFile = Parser::parseFile(path);

    // The reference itself is held against fixed values first. Without that, the comparisons below
    // would also pass if the ways in all went wrong alike.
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

    // For size 0 the step is the whole length and mid() is given -1, meaning up to the end, so the
    // loop runs once. With another size mid() shortens the last piece by itself.
    QList<QByteArray> pieces;
    for (qsizetype at = 0; at<bytes.size(); at += pieceSize> 0 ? pieceSize : bytes.size())
        pieces.append(bytes.mid(at, pieceSize > 0 ? pieceSize : -1));
    const Playlist expected = Parser::parseString(QString::fromUtf8(bytes));
    const Playlist got = Parser::parseUtf8Chunks(std::move(pieces));

    QVERIFY(got.ok);
    compareParses(got, expected);
    if (QTest::currentTestFailed())
        return;
    // The fixture gives six entries, as deviceAndFileMatchString() checks, and the appended one
    // makes seven.
    QCOMPARE(got.channels.size(), 7);
    QCOMPARE(got.channels.at(0).title, QStringLiteral("Haber Türk HD"));
    // The é is written as two bytes, C3 A9, which pieces of 1 byte always separate. They have to
    // be joined again before decoding, or the title would hold replacement characters.
    QCOMPARE(got.channels.last().title, QStringLiteral("Last é"));

    // Not a playlist at all, in pieces too.
    const Playlist html = Parser::parseUtf8Chunks({QByteArray("<html>\n<bo"), QByteArray("dy>x</body>\n")});
    QVERIFY(!html.ok);
    QCOMPARE(html.error, QStringLiteral("Not a valid M3U playlist (no #EXTM3U or entries)"));
    // The second line is cut inside its tag, as "<bo" and "dy>x</body>". Two warnings mean it was
    // put together again; a parser that ended lines at the end of a piece would give three.
    QCOMPARE(html.warnings.size(), 2);
}

void TestM3uParser::missingFileFails()
{
    const Playlist pl = Parser::parseFile(QStringLiteral(LUMIVEX_TEST_DATA_DIR "/m3u/does-not-exist.m3u"));
    QVERIFY(!pl.ok);
    // Only the start of the message is compared, so the text after the colon stays free to change.
    QVERIFY(pl.error.startsWith(QStringLiteral("Cannot open file: ")));
    QVERIFY(pl.channels.isEmpty());
}

// What each entry of a playlist shaped as providers serve them reads as:
// CRLF and a byte-order mark, token URLs, "|" options with percent-escapes,
// #KODIPROP and #EXTVLCOPT lines inside and outside entries, titles in
// Cyrillic, Arabic and Japanese, groups that come back after others, a radio
// group outside ASCII, #EXTGRP, an entry without URL. The same on every road
// into the parser.
void TestM3uParser::providerPlaylistReadsAsBefore_data()
{
    QTest::addColumn<QString>("road");
    // Matters to the rows with the road "pieces" alone, and must be above 0 there: the cutting
    // loop in the test advances by it and would never end with 0. Other roads give 0 as a filler.
    QTest::addColumn<int>("pieceSize");
    QTest::newRow("string") << QStringLiteral("string") << 0;
    QTest::newRow("device") << QStringLiteral("device") << 0;
    QTest::newRow("file") << QStringLiteral("file") << 0;
    QTest::newRow("pieces of 1") << QStringLiteral("pieces") << 1;
    QTest::newRow("pieces of 5") << QStringLiteral("pieces") << 5;
}

void TestM3uParser::providerPlaylistReadsAsBefore()
{
    QFETCH(QString, road);
    QFETCH(int, pieceSize);
    const QString path = QStringLiteral(LUMIVEX_TEST_DATA_DIR "/m3u/provider.m3u");
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();

    Playlist pl;
    if (road == u"string") {
        pl = Parser::parseString(QString::fromUtf8(bytes));
    } else if (road == u"device") {
        // The buffer is gone once this branch ends, while pl is read further down, so the result
        // must not depend on the device.
        QBuffer buffer;
        buffer.setData(bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        pl = Parser::parseDevice(buffer);
    } else if (road == u"file") {
        pl = Parser::parseFile(path);
    } else {
        QList<QByteArray> pieces;
        for (qsizetype at = 0; at < bytes.size(); at += pieceSize)
            pieces.append(bytes.mid(at, pieceSize));
        pl = Parser::parseUtf8Chunks(std::move(pieces));
    }

    QVERIFY(pl.ok);
    QCOMPARE(pl.attributes, (QHash<QString, QString>{{"x-tvg-url", "https://epg.example.net/guide.xml.gz"},
                                                     {"catchup", "append"},
                                                     {"refresh", "3600"}}));
    // The list holds a single warning although the fixture has option lines outside entries, so
    // those are passed over in silence.
    QCOMPARE(pl.warnings, QStringList{QStringLiteral("EXTINF without URL at line 30")});
    const QString sports = QStringLiteral("UK | Sports");
    const QString catchupSource = QStringLiteral("?utc={utc}&lutc={lutc}&token=00ab");
    // The maps stand in the order of the fixture's entries and name just the fields worth
    // checking. Groups such as the sports one return after others, so a value kept for sharing
    // must not stick to the wrong entry. URLs keep their escapes, as token=a%2Bb shows, whereas
    // options behind a bar are decoded, as in the cookie with é.
    const QList<QVariantMap> expected{
        {{"duration", -1.0},
         {"title", QStringLiteral("Первый канал FHD")},
         {"tvgName", QStringLiteral("Первый канал FHD")},
         {"tvgId", "ch1.provider.tv"},
         {"tvgLogo", "https://cdn0.logos.example.net/l/00ab.png?w=256"},
         {"groupTitle", QStringLiteral("Россия | HD")},
         {"url", "https://edge1.stream.example.net:8443/live/1/index.m3u8?token=00ab00ab&expires=1767225600&"
                 "sig=MDBhYg=="},
         {"httpUserAgent", "VLC/3.0.18 LibVLC/3.0.18"},
         {"httpReferrer", "https://portal.example.net/"},
         {"extrasCount", 3},
         {"extras.catchup", "shift"},
         {"extras.catchup-days", "7"},
         {"extras.catchup-source", catchupSource},
         {"kodiCount", 0},
         {"kind", int(Channel::Live)}},
        {{"title", QStringLiteral("قناة الأخبار ⓗⓓ")},
         {"tvgName", QStringLiteral("قناة الأخبار")},
         {"groupTitle", "AR | News"},
         {"url", "https://edge2.stream.example.net:8443/live/2/index.mpd?token=01cd"},
         {"httpUserAgent", "Mozilla/5.0 (SMART-TV; Linux; Tizen 6.0)"},
         {"headersCount", 1},
         {"headers.origin", "https://portal.example.net"},
         {"kodiCount", 2},
         {"kodi.inputstream.adaptive.manifest_type", "mpd"},
         {"kodi.inputstream.adaptive.license_key", "https://lic.example.net/key?kid=1&t=2"},
         {"extras.catchup-source", catchupSource},
         {"kind", int(Channel::Live)}},
        {{"duration", 0.0},
         {"title", "Radyo Bir"},
         {"tvgName", "Radyo Bir"},
         {"groupTitle", QStringLiteral("Radio Türkiye")},
         {"kind", int(Channel::Radio)}},
        {{"title", "Sky Sports Main Event"},
         {"groupTitle", sports},
         {"tvgChno", "101"},
         {"tvgCountry", "UK"},
         {"tvgLanguage", "English"},
         {"tvgShift", "0"},
         {"extrasCount", 0},
         {"kind", int(Channel::Live)}},
        {{"title", "Radyo Iki"},
         {"groupTitle", QStringLiteral("Radio Türkiye")},
         {"url", "https://radio.example.net/stream/2.aac"},
         {"httpCookie", QStringLiteral("session=cé")},
         {"headersCount", 1},
         {"headers.x-forwarded-for", "10.0.0.1"},
         {"httpUserAgent", QString()},
         {"kind", int(Channel::Radio)}},
        {{"title", "Sky Sports Football"},
         {"groupTitle", sports},
         {"tvgChno", "102"},
         {"tvgCountry", "UK"},
         {"headersCount", 0},
         {"kind", int(Channel::Live)}},
        {{"duration", 185.5},
         {"title", "Le Fabuleux Destin (2001)"},
         {"tvgId", QString()},
         {"groupTitle", QStringLiteral("FR | Cinéma")},
         {"url", "https://vod.example.net/movie/u/p/2001.MKV"},
         {"kind", int(Channel::Movie)}},
        {{"title", "Dark S02E05 Geheimnisse"},
         {"groupTitle", QStringLiteral("Séries")},
         {"kind", int(Channel::Series)},
         {"season", 2},
         {"episode", 5}},
        {{"title", QStringLiteral("Кухня 12")},
         {"groupTitle", QStringLiteral("Сериалы")},
         {"extGrp", QStringLiteral("Сериалы")},
         {"kind", int(Channel::Live)}},
        {{"title", QStringLiteral("東京ニュース 24")},
         {"tvgName", QStringLiteral("東京ニュース")},
         {"url", "http://jp.example.net:8080/u/p/77"},
         {"httpUserAgent", "Kodi"},
         {"httpReferrer", "http://jp.example.net/"},
         {"headersCount", 0},
         {"kind", int(Channel::Live)}},
        {{"title", "Sky Sports F1"},
         {"tvgId", "uk3"},
         {"groupTitle", sports},
         {"tvgChno", "103"},
         {"url", "https://edge3.stream.example.net/live/uk3.ts?token=a%2Bb"},
         {"kind", int(Channel::Live)}},
    };
    // Checked first, since the loop indexes the parsed entries by the position in the expected
    // list.
    QCOMPARE(pl.channels.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QVariantMap &fields = expected.at(i);
        for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
            const QVariant actual = fieldOf(pl.channels.at(i), it.key());
            if (actual != it.value())
                QFAIL(qPrintable(QStringLiteral("entry %1 %2: got \"%3\", expected \"%4\"")
                                     .arg(i)
                                     .arg(it.key(), actual.toString(), it.value().toString())));
        }
    }
}

// A device is read a megabyte at a time: lines that run across reads, one of
// them longer than a read, come out whole, as from the text at once.
void TestM3uParser::deviceLinesSpanReads()
{
    // Each line ends in CRLF up to the last one, so a read may also stop between the two
    // characters of a line end.
    QByteArray bytes = "#EXTM3U\r\n";
    for (int i = 0; i < 12000; ++i) {
        // The two-byte é in each title gives reads many places to stop inside a character, and the
        // number makes each entry distinct, so a lost or doubled line shifts what follows.
        bytes += "#EXTINF:-1 tvg-id=\"ch" + QByteArray::number(i) + "\" group-title=\"G" +
                 QByteArray::number(i % 7) + "\",Kanal \xC3\xA9 " + QByteArray::number(i) + "\r\n";
        bytes += "http://h/live/" + QByteArray::number(i) +
                 ".ts?token=" + QByteArray(80, 'a' + char(i % 26)) + "\r\n";
        // Placed in the middle so that normal entries come before and after it. At 1.5 megabytes
        // the URL cannot fit in one read, and the parser must find its place again afterwards.
        if (i == 6000) {
            bytes += "#EXTINF:-1 group-title=\"Long\",Long\r\n";
            bytes += "http://h/long/" + QByteArray(1536 * 1024, 'x') + ".ts\r\n";
        }
    }
    bytes += "#EXTINF:-1,Last\r\nhttp://h/last.ts"; // no line end after the last line
    // Guards the test's own premise: with less than this the device might be read in too few steps
    // to cut lines at several places.
    QVERIFY(bytes.size() > 3 * 1024 * 1024);

    QBuffer buffer;
    buffer.setData(bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const Playlist fromDevice = Parser::parseDevice(buffer);
    const Playlist fromString = Parser::parseString(QString::fromUtf8(bytes));

    // 12000 from the loop, the long one and the last one.
    QCOMPARE(fromDevice.channels.size(), 12002);
    compareParses(fromDevice, fromString);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(fromDevice.channels.at(6001).url.size(), 14 + 1536 * 1024 + 3);
    // Past the long entry each index is one ahead of its number: index 11000 holds "Kanal é
    // 10999".
    QCOMPARE(fromDevice.channels.at(11000).title, QStringLiteral("Kanal é 10999"));
    QCOMPARE(fromDevice.channels.last().url, QStringLiteral("http://h/last.ts"));
}

// Groups, countries and HTTP options recur all over a playlist, some far
// apart and more of them than are kept for sharing: every entry still reads
// its own.
void TestM3uParser::recurringTextsKeepTheirValues()
{
    constexpr int kGroups = 6000;
    QByteArray bytes = "#EXTM3U\n";
    // The second round repeats the first exactly, so each group comes back after 5999 others, when
    // a bounded store may no longer hold it.
    for (int round = 0; round < 2; ++round) {
        for (int g = 0; g < kGroups; ++g) {
            const QByteArray n = QByteArray::number(g);
            bytes += "#EXTINF:-1 tvg-country=\"C" + QByteArray::number(g % 50) + "\" group-title=\"" +
                     (g % 3 == 0 ? "Radio " : "Group ") + n + "\",T" + n + "\n";
            // Just one entry in four has a property, with the value 0 or 4. The three after it
            // must not inherit it.
            if (g % 4 == 0)
                bytes += "#KODIPROP:k=" + QByteArray::number(g % 8) + "\n";
            // The agent and the id repeat with different periods, 5 and 2, so neighbouring entries
            // differ in their options while the same pairs keep recurring.
            bytes += "http://h/live/" + n + ".ts|User-Agent=UA" + QByteArray::number(g % 5) +
                     "&X-Id=" + QByteArray::number(g % 2) + "\n";
        }
    }
    const Playlist pl = Parser::parseUtf8Chunks({bytes});
    QCOMPARE(pl.channels.size(), 2 * kGroups);
    for (qsizetype i = 0; i < pl.channels.size(); ++i) {
        const Channel &c = pl.channels.at(i);
        // The number is worked out from the position instead of being stored. Index 6004 gives 4,
        // so that entry must read "Group 4", live, C4, UA4, x-id 0 and k=4, just like index 4.
        const int g = int(i % kGroups);
        const QString n = QString::number(g);
        QCOMPARE(c.groupTitle, (g % 3 == 0 ? QStringLiteral("Radio ") : QStringLiteral("Group ")) + n);
        // The URLs are all of the live form, so radio can come from the group's name alone. A
        // group mixed up with its neighbour's would show in the kind too.
        QCOMPARE(c.kind, g % 3 == 0 ? int(Channel::Radio) : int(Channel::Live));
        QCOMPARE(c.tvgCountry, QStringLiteral("C%1").arg(g % 50));
        QCOMPARE(c.httpUserAgent, QStringLiteral("UA%1").arg(g % 5));
        QCOMPARE(c.httpHeaders, (QHash<QString, QString>{{"x-id", QString::number(g % 2)}}));
        // Stays empty unless the entry had a #KODIPROP line, so the comparison also catches
        // properties left over from an earlier entry.
        QHash<QString, QString> kodi;
        if (g % 4 == 0)
            kodi.insert(QStringLiteral("k"), QString::number(g % 8));
        QCOMPARE(c.kodiProps, kodi);
    }
}

// Supplies main() with a QCoreApplication, so the tests run without a display. The .moc file has
// to be included below because the Q_OBJECT class is declared in a .cpp file and not in a header.
QTEST_GUILESS_MAIN(TestM3uParser)
#include "tst_m3uparser.moc"
