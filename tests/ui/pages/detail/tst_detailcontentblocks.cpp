// The text blocks of the detail content: the movie information panel, the
// episode card and the now-playing block, with their fallbacks.
#include "DetailTestKit.h"
#include "imagecache/Service.h"
#include "kit/widgets/Badge.h"
#include "kit/widgets/NowPlayingIndicator.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/WatchProgressChip.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"
#include "ui/pages/detail/DetailContentPanel.h"
#include "ui/pages/detail/DetailEpisodeCard.h"
#include "ui/pages/detail/DetailMovieInfoPanel.h"
#include "ui/pages/detail/DetailMoviePanel.h"
#include "ui/pages/detail/DetailNowPlayingPanel.h"
#include "ui/pages/detail/DetailTexts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace xui;

namespace {

// The extension "mkv" differs from the "mp4" in the answer of movieFallbacks, so a test can see
// whether the row's value was kept or replaced.
storage::ContentRow movieRow()
{
    storage::ContentRow row;
    row.kind = QStringLiteral("movie");
    row.id = 41;
    row.name = QStringLiteral("Row Title");
    row.containerExtension = QStringLiteral("mkv");
    return row;
}

// Long enough to need wrapping or cutting at the widths used here; nowPlayingPanel joins two
// copies to go past four lines.
QString longPlot()
{
    return QStringLiteral(
        "An engineer returns to the drowned valley of her childhood to inspect the dam that "
        "swallowed it, and finds that the village below the water is not as empty as the "
        "records say. Lights move in the old church at night, and the river keeps rising.");
}

} // namespace

class tst_DetailContentBlocks : public QObject
{
    Q_OBJECT

private slots:
    // Created before the first test and held by a member, so it lasts until the test object is
    // destroyed.
    void initTestCase() { m_home = std::make_unique<testsupport::TestHome>(); }

    // Renders two answers on the same panel. The first has fields that are present but blank, the
    // second leaves them out, and the two must not be treated alike.
    void movieFallbacks()
    {
        DetailContentPanel content;
        content.resize(760, 700);
        content.show();
        QVERIFY(QTest::qWaitForWindowExposed(&content, testsupport::kWindowWaitMs));
        // Attached before reset, so the signal that reset sends is counted: one emission with an
        // empty trailer.
        QSignalSpy trailer(&content, &DetailContentPanel::trailerChanged);
        content.reset(DetailContentPanel::Kind::Movie, movieRow());
        QCOMPARE(trailer.count(), 1);
        QVERIFY(trailer.last().first().toString().isEmpty());
        DetailMovieInfoPanel *p = content.moviePanel()->infoPanel();
        QCOMPARE(p->titleLabel()->text(), QStringLiteral("Row Title"));
        QVERIFY(p->detailsBox()->isHidden());

        xtreamcodes::VodInfo info;
        info.info.name = QString(); // present but empty
        // A blank plot still counts as present: the plot label is hidden and the description is
        // not used in its place.
        info.info.plot = QStringLiteral("   ");
        info.info.description = QStringLiteral("A description that must not show");
        // The same "-" has different effects: the director line disappears, while the cast line
        // shows "Cast: -".
        info.info.director = QStringLiteral("-");
        info.info.cast = QStringLiteral("-");
        // Durations are cut to whole minutes, so 59 seconds reads "0m" and does not round up.
        info.info.durationSecs = 59;
        info.info.youtubeTrailer = QStringLiteral("abcdefghijk");
        info.movieData.containerExtension = QStringLiteral("mp4");
        content.renderVod(info);
        QCOMPARE(trailer.last().first().toString(), QStringLiteral("abcdefghijk"));
        QCOMPARE(p->titleLabel()->text(), QString());
        QVERIFY(p->plotLabel()->isHidden());
        QVERIFY(p->directorLabel()->isHidden());
        QVERIFY(!p->castLabel()->isHidden());
        QCOMPARE(p->castLabel()->text(), QStringLiteral("Cast: -"));
        QCOMPARE(p->durationBadge()->text(), QStringLiteral("0m"));
        QCOMPARE(content.row().containerExtension, QStringLiteral("mp4"));
        QVERIFY(content.firstEpisode() == std::nullopt);

        // Without a name the row's name stays; the plot falls back to the
        // description; 3600 s reads "1h 00m"; the year comes from the date.
        xtreamcodes::VodInfo second;
        second.info.description = longPlot();
        second.info.durationSecs = 3600;
        second.info.releaseDate = QDateTime(QDate(2021, 3, 4), QTime(0, 0), Qt::UTC);
        // Disagrees with the release date on purpose, so the "2021" badge shows that the date wins
        // over this field.
        second.movieData.year = QStringLiteral("1999");
        // Clears what the first answer left behind. The row is back to "mkv" and its own title,
        // and since the second answer has neither an extension nor a name, both stay.
        content.reset(DetailContentPanel::Kind::Movie, movieRow());
        content.renderVod(second);
        QCOMPARE(trailer.last().first().toString(), QString());
        QCOMPARE(content.row().containerExtension, QStringLiteral("mkv"));
        QCOMPARE(p->titleLabel()->text(), QStringLiteral("Row Title"));
        QVERIFY(!p->plotLabel()->isHidden());
        // The panel wraps the plot itself and puts line breaks into the label text, which is why
        // the height check below can count them.
        QVERIFY(p->plotLabel()->text().contains(u'\n'));
        QCOMPARE(p->durationBadge()->text(), QStringLiteral("1h 00m"));
        QCOMPARE(p->yearBadge()->text(), QStringLiteral("2021"));
        const QFontMetrics fm(p->plotLabel()->font());
        // The first line takes the font height and each further line adds one line spacing. Three
        // lines hold two breaks, giving height + 2 * lineSpacing.
        QCOMPARE(p->plotLabel()->height(),
                 fm.height() + fm.lineSpacing() * int(p->plotLabel()->text().count(u'\n')));
    }

    void movieWatchChipAndGenre()
    {
        QWidget window;
        window.resize(400, 500);
        DetailMovieInfoPanel p(&window);
        p.resize(300, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        p.reset(movieRow());
        xtreamcodes::VodInfo info;
        info.info.genre = QStringLiteral("Science Fiction, Adventure, Drama, Thriller");
        p.render(info);
        QCOMPARE(p.genreBadge()->toolTip(), detail::plainToolTip(info.info.genre.value()));
        // In the 300 pixel panel the genre text is held to 90 pixels, and the tooltip carries it
        // in full.
        QVERIFY(QFontMetrics(p.genreBadge()->font()).horizontalAdvance(p.genreBadge()->text()) <= 90);
        // The narrower panel shows the whole genre, so the 90 pixel limit depends on the panel's
        // width and the text is worked out again on resize.
        p.resize(170, 400);
        QCOMPARE(p.genreBadge()->text(), info.info.genre.value());

        // Only the chip: the meta row still shows.
        QVERIFY(p.metaRow()->isHidden());
        p.setWatchProgress(600, 3600);
        QVERIFY(!p.metaRow()->isHidden());
        QVERIFY(!p.watchChip()->isHidden());
        // A position of 0 means there is no progress to show, so the chip goes away even though
        // the duration is known.
        p.setWatchProgress(0, 3600);
        QVERIFY(p.watchChip()->isHidden());
        // Switching progress off outranks values set later: the same 600 of 3600 that showed the
        // chip above now leaves it hidden.
        p.setWatchEnabled(false);
        p.setWatchProgress(600, 3600);
        QVERIFY(p.watchChip()->isHidden());
    }

    // Resets the panel while its poster is still on the way. The late picture may enter the cache
    // but must not be painted on the panel, which by then stands for another row.
    void staleMoviePosterIsIgnored()
    {
        detailtest::ImageServer images;
        testsupport::HttpResponse slow =
            testsupport::HttpResponse::ok(detailtest::jpeg(Qt::green), "image/jpeg");
        // Holds the answer back long enough for the reset below to come first.
        slow.delayMs = 300;
        images.server.route(QStringLiteral("/img/slow.jpg"), slow);
        const QString url = images.server.url(QStringLiteral("/img/slow.jpg")).toString();
        DetailMovieInfoPanel p;
        p.reset(movieRow());
        xtreamcodes::VodInfo info;
        info.info.coverBig = url;
        p.render(info);
        p.reset(movieRow());
        // Waits for the picture to reach the cache, so the check cannot pass merely because the
        // download is unfinished. The short settle afterwards gives a late delivery to the panel
        // time to happen.
        QTRY_VERIFY_WITH_TIMEOUT(
            !imagecache::Service::instance()->tryGet(url, imagecache::Kind::Poster).isNull(), 5000);
        detailtest::settle(100);
        const QImage shown = p.coverLabel()->pixmap().toImage();
        // The served picture's green falls from 255 at the top to about 159 at the bottom, so
        // roughly 207 in the middle. A value below 150 means that some other picture is shown.
        QVERIFY(shown.pixelColor(shown.width() / 2, shown.height() / 2).green() < 150);
        QVERIFY(p.coverUrl().isEmpty());
    }

    // Optional columns keep a title that is present but empty apart from one that is absent. The
    // first stays empty, the second falls back to the episode number or to "Untitled".
    void episodeCardTitles_data()
    {
        QTest::addColumn<std::optional<QString>>("title");
        QTest::addColumn<std::optional<int>>("number");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("badge");
        QTest::newRow("empty title stays empty") << std::optional<QString>(QString()) << std::optional<int>(3)
                                                 << QString() << QStringLiteral("E03");
        QTest::newRow("absent title, number 3") << std::optional<QString>() << std::optional<int>(3)
                                                << QStringLiteral("Episode 3") << QStringLiteral("E03");
        // Number 0 is good enough for the badge, which reads "E00", but not for the title, which
        // becomes "Untitled" instead of "Episode 0".
        QTest::newRow("absent title, number 0") << std::optional<QString>() << std::optional<int>(0)
                                                << QStringLiteral("Untitled") << QStringLiteral("E00");
        QTest::newRow("no number: no badge")
            << std::optional<QString>() << std::optional<int>() << QStringLiteral("Untitled") << QString();
    }
    void episodeCardTitles()
    {
        QFETCH(std::optional<QString>, title);
        QFETCH(std::optional<int>, number);
        QFETCH(QString, shown);
        QFETCH(QString, badge);
        xtreamcodes::Episode e;
        e.id = 5;
        e.title = title;
        e.episodeNum = number;
        DetailEpisodeCard card(e, QString());
        card.resize(700, 114);
        // Compares the tooltip because it holds the full title, whereas the label's text may be
        // shortened to fit the card.
        QCOMPARE(card.titleLabel()->toolTip(), detail::plainToolTip(shown));
        QCOMPARE(card.badge()->isHidden(), badge.isEmpty());
        if (!badge.isEmpty())
            QCOMPARE(card.badge()->text(), badge);
        // The episode has no duration, plot or other details, so both lines are hidden and not
        // left blank.
        QVERIFY(card.metaLabel()->isHidden());
        QVERIFY(card.plotLabel()->isHidden());
    }

    void episodeCardElision()
    {
        xtreamcodes::Episode e = detailtest::episode(
            7, 7,
            QStringLiteral(
                "A rather long episode title that needs most of the room a card has for its text"));
        e.info.plot = longPlot();
        DetailEpisodeCard card(e, QString());
        card.resize(200, 114);
        // Calls the text layout directly with a chosen width. The 392 pixels allowed at width 600
        // below leave 208 for everything else, so at 200 no room remains and the title comes out
        // empty.
        card.layoutText(200);
        QCOMPARE(card.titleLabel()->text(), QString());
        card.layoutText(600);
        const QString plot = card.plotLabel()->text();
        // One break means exactly two lines, and the ellipsis shows that the rest of the plot was
        // cut off.
        QCOMPARE(plot.count(u'\n'), 1);
        QVERIFY(plot.endsWith(QChar(0x2026)));
        const QFontMetrics fm(card.plotLabel()->font());
        for (const QString &line : plot.split(u'\n'))
            QVERIFY(fm.horizontalAdvance(line) <= 392);

        // The chip takes its width + 8 from the title's room, and gives it back.
        card.resize(600, 114);
        // The title without a chip at this width, kept to compare with both later states.
        const QString wide = card.titleLabel()->text();
        card.setWatchProgress(600, 2700);
        const QString narrow = card.titleLabel()->text();
        QVERIFY(fm.horizontalAdvance(narrow) <= 392 - card.watchChip()->width() - 8);
        QVERIFY(narrow != wide);
        // Position 0 hides the chip, and the title must return to exactly the earlier text, so the
        // layout has to run again when the chip disappears as well as when it appears.
        card.setWatchProgress(0, 2700);
        QCOMPARE(card.titleLabel()->text(), wide);
    }

    void episodeCardPlayingLook()
    {
        DetailEpisodeCard card(detailtest::episode(1, 1), QString());
        card.resize(600, 114);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card, testsupport::kWindowWaitMs));
        card.setPlaying(true, false);
        QVERIFY(card.indicator()->isVisible());
        // With the arguments swapped the indicator is hidden, so the second flag alone does not
        // bring it up.
        card.setPlaying(false, true);
        QVERIFY(!card.indicator()->isVisible());

        // A press that leaves the card runs nothing.
        int runs = 0;
        card.setActivatedCallback([&] { ++runs; });
        QTest::mousePress(&card, Qt::LeftButton, {}, QPoint(300, 50));
        // x = 900 lies outside the 600 pixel card, so the press and release do not make a click.
        QTest::mouseRelease(&card, Qt::LeftButton, {}, QPoint(900, 50));
        QCOMPARE(runs, 0);
        // Shows that the callback is connected, so the count of 0 above came from where the button
        // was released.
        QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(300, 50));
        QCOMPARE(runs, 1);
    }

    // Uses a title that looks like markup. The label shows it literally through its plain text
    // format. Tooltips can read their text as rich text, so there the title is escaped and wrapped
    // in a qt tag.
    void outsideTextStaysPlain()
    {
        xtreamcodes::Episode e = detailtest::episode(3, 3, QStringLiteral("<b>Bold</b> & <img src=x>"));
        DetailEpisodeCard card(e, QString());
        card.resize(700, 114);
        QCOMPARE(card.titleLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(card.titleLabel()->text(), QStringLiteral("<b>Bold</b> & <img src=x>"));
        QCOMPARE(card.titleLabel()->toolTip(),
                 QStringLiteral("<qt>&lt;b&gt;Bold&lt;/b&gt; &amp; &lt;img src=x&gt;</qt>"));
        DetailMovieInfoPanel panel;
        storage::ContentRow row = movieRow();
        row.name = QStringLiteral("<i>Row</i>");
        panel.reset(row);
        QCOMPARE(panel.titleLabel()->textFormat(), Qt::PlainText);
    }

    void nowPlayingPanel()
    {
        DetailNowPlayingPanel p;
        xtreamcodes::Episode e = detailtest::episode(9, 4);
        e.season = 2;
        // Two copies, so that the plot is longer than the four lines the panel shows at a width of
        // 420.
        e.info.plot = longPlot() + QLatin1Char(' ') + longPlot();
        // A width of 0 is accepted and stored before there is any content. The real width is set
        // before the episode, since the plot is wrapped to it.
        p.setPanelWidth(0);
        QCOMPARE(p.panelWidth(), 0);
        p.setPanelWidth(420);
        p.setEpisode(e, QString());
        QVERIFY(!p.isHidden());
        QCOMPARE(p.seasonBadge()->text(), QStringLiteral("Season 2"));
        QCOMPARE(p.episodeBadge()->text(), QStringLiteral("E04"));
        const QString plot = p.plotLabel()->text();
        // Three breaks make four lines, the last ending in an ellipsis because text was left over.
        QCOMPARE(plot.count(u'\n'), 3);
        QVERIFY(plot.endsWith(QChar(0x2026)));
        const QFontMetrics plotFm(p.plotLabel()->font());
        // The title and the episode badge share a row, so the taller of the two sets its height.
        // The meta line and 22 pixels of spacing follow; a plot then adds its four lines and
        // another 12.
        const int withoutPlot =
            std::max(QFontMetrics(p.titleLabel()->font()).height(), p.episodeBadge()->sizeHint().height()) +
            QFontMetrics(p.metaLabel()->font()).height() + 22;
        QCOMPARE(p.heightForPanelWidth(420), withoutPlot + plotFm.lineSpacing() * 4 + 12);
        // The widget's real height must match the computed one, or the plot would be clipped or
        // leave a gap.
        QCOMPARE(p.height(), p.heightForPanelWidth(420));

        // An episode with nothing but an id: no number hides the badge and no title gives
        // "Untitled". The season badge takes the name passed in, whereas the first episode had an
        // empty name and showed its number as "Season 2".
        xtreamcodes::Episode bare;
        bare.id = 10;
        p.setEpisode(bare, QStringLiteral("Specials"));
        QVERIFY(p.episodeBadge()->isHidden());
        QCOMPARE(p.titleLabel()->toolTip(), detail::plainToolTip(QStringLiteral("Untitled")));
        QCOMPARE(p.seasonBadge()->text(), QStringLiteral("Specials"));
        // Clearing hides the panel but keeps its width, so a later episode can be laid out without
        // setting it again.
        p.clearContent();
        QVERIFY(p.isHidden());
        QCOMPARE(p.panelWidth(), 420);
    }

private:
    std::unique_ptr<testsupport::TestHome> m_home;
};

QTEST_MAIN(tst_DetailContentBlocks)
#include "tst_detailcontentblocks.moc"
