// Pictures of the detail page for people to look at: a movie and a series
// (generated posters and thumbnails, a long plot, three seasons) and the
// compact pill, in the light and the dark theme. Written to
// detail-screens/<theme>/ in the build folder.
#include "DetailPageFixture.h"
#include "imagecache/Service.h"
#include "kit/KitTheme.h"
#include "kit/widgets/Button.h"
#include "support/WindowWait.h"
#include "ui/pages/detail/DetailContentPanel.h"
#include "ui/pages/detail/DetailSeriesPanel.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStackedWidget>
#include <QTest>

using namespace xui;

namespace {

// The macro has to expand to a string literal, because it is joined to the suffix at compile time.
const QString kFolder = QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/detail-screens");

const char *kPlot =
    "An engineer returns to the drowned valley of her childhood to inspect the dam that swallowed "
    "it, and finds that the village below the water is not as empty as the records say. Lights "
    "move in the old church at night, the river keeps rising, and the people who stayed behind "
    "have been waiting a long time for someone to come back and listen to them.";

// QVERIFY returns only from this helper. A failed write marks the test as failed, but the caller
// goes on and still takes its remaining pictures.
void save(const QImage &image, const QString &theme, const QString &name)
{
    const QString folder = QDir(kFolder).filePath(theme);
    // mkpath also succeeds when the folder is already there, so each picture can ask for it.
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(image.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
}

// Builds the whole movie reply. The id comes from the row that is opened, so the reply and the row
// name the same movie. The backdrop goes in as a list with one entry, the cover as plain text.
QByteArray movieJson(const QString &cover, const QString &backdrop, int id)
{
    QJsonObject info{{"name", "The Drowned Valley"},
                     {"cover_big", cover},
                     {"backdrop_path", QJsonArray{backdrop}},
                     {"plot", kPlot},
                     {"genre", "Drama, Mystery, Thriller"},
                     {"director", "Ana Ribeiro"},
                     {"cast", "Mara Lind, Tomas Veld, Ida Fern, Jonas Aalto"},
                     {"rating", "7.4"},
                     {"releasedate", "2021-09-17"},
                     {"duration_secs", 6720},
                     {"youtube_trailer", "dQw4w9WgXcQ"}};
    QJsonObject data{{"stream_id", id}, {"name", "The Drowned Valley"}, {"container_extension", "mp4"}};
    return QJsonDocument(QJsonObject{{"info", info}, {"movie_data", data}}).toJson(QJsonDocument::Compact);
}

// Builds the series reply and registers each picture it names with the image server on the way:
// three season covers, eighteen thumbnails and one series cover. The server must therefore stay
// alive while the page loads them.
QByteArray seriesJson(detailtest::ImageServer &images)
{
    // Indexed by season number minus one, so a fourth season in the loop below needs a fourth
    // colour here.
    const QColor tints[] = {QColor(60, 120, 200), QColor(200, 110, 60), QColor(70, 160, 110)};
    QJsonArray seasons;
    QJsonObject episodes;
    for (int s = 1; s <= 3; ++s) {
        seasons.append(QJsonObject{{"season_number", s},
                                   {"name", QStringLiteral("Season %1").arg(s)},
                                   {"episode_count", 6},
                                   {"cover", images.add(QStringLiteral("season%1").arg(s), tints[s - 1])}});
        QJsonArray list;
        for (int e = 1; e <= 6; ++e) {
            // A factor above 100 darkens. Episode 1 uses 112 and episode 6 uses 172, so
            // neighbouring thumbnails can be told apart while they keep the tint of their season.
            const QString thumb = images.add(QStringLiteral("thumb%1-%2").arg(s).arg(e),
                                             tints[s - 1].darker(100 + e * 12), QSize(320, 180));
            // Ids are unique across seasons as long as a season has fewer than 100 episodes:
            // season 2, episode 3 becomes "203".
            list.append(QJsonObject{
                {"id", QString::number(s * 100 + e)},
                {"episode_num", e},
                {"title",
                 QStringLiteral("Chapter %1: %2").arg(e).arg(e % 2 ? "The Keeper" : "Low Tide at Night")},
                {"container_extension", "mp4"},
                {"season", s},
                {"info", QJsonObject{{"duration_secs", 2730},
                                     {"movie_image", thumb},
                                     {"plot", kPlot},
                                     {"releasedate", "2019-05-01"},
                                     {"video", QJsonObject{{"width", 1920}, {"height", 1080}}}}}});
        }
        // The key is the season number as text and ties this list to the entry with the same
        // season_number.
        episodes.insert(QString::number(s), list);
    }
    QJsonObject info{{"name", "The Lighthouse Keepers"},
                     {"cover", images.add(QStringLiteral("series"), QColor(90, 70, 160))},
                     {"plot", kPlot},
                     {"genre", "Drama, Family"},
                     {"director", "Ana Ribeiro"},
                     {"cast", "Mara Lind, Tomas Veld"},
                     {"rating", "8.1"},
                     {"releaseDate", "2019-05-01"},
                     {"episode_run_time", "45"},
                     {"youtube_trailer", "https://youtu.be/dQw4w9WgXcQ"}};
    return QJsonDocument(QJsonObject{{"seasons", seasons}, {"info", info}, {"episodes", episodes}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

// Each data row builds a fresh page and feeds it canned replies, then takes three pictures in a
// fixed order: movie, series, pill. The same page and window serve all three, so each step starts
// from the state the previous one left.
class tst_DetailScreens : public QObject
{
    Q_OBJECT

private slots:
    // Clears the pictures of earlier runs, so that one whose name is no longer produced does not
    // stay behind and pass for a current one.
    void initTestCase() { QDir(kFolder).removeRecursively(); }
    // The dark rows come last, so the light theme is selected again at the end.
    void cleanupTestCase() { theme::previewThemeSelection(QStringLiteral("light")); }

    void screens_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QSize>("size");
        // Two themes in two sizes make four rows, and with three pictures each a full run writes
        // twelve files.
        for (const char *theme : {"light", "dark"}) {
            QTest::addRow("%s 1280x800", theme) << theme << QSize(1280, 800);
            QTest::addRow("%s 1600x900", theme) << theme << QSize(1600, 900);
        }
    }

    void screens()
    {
        QFETCH(QString, theme);
        QFETCH(QSize, size);
        // Selected before the fixture is made, so the page is built under the right theme.
        theme::previewThemeSelection(theme);
        detailtest::PageFixture f;
        QVERIFY(f.loaded);
        detailtest::ImageServer images;
        const QString cover = images.add(QStringLiteral("cover"), QColor(30, 110, 150));
        const QString backdrop = images.add(QStringLiteral("backdrop"), QColor(20, 60, 90), QSize(960, 540));
        const storage::ContentRow movie = f.movieRow(0);
        testsupport::XtreamFault vod;
        vod.body = movieJson(cover, backdrop, movie.id);
        // The fault is used here to hand out a complete reply body. It must be set before
        // openMovie, which needs the answer.
        f.provider.setFault(QStringLiteral("get_vod_info"), vod);
        testsupport::XtreamFault series;
        series.body = seriesJson(images);
        f.provider.setFault(QStringLiteral("get_series_info"), series);

        QWidget window;
        window.resize(size);
        // The rule matches by object name, so it applies only once the name is set below. The
        // callback reads the theme roles when it is called, not when it is registered.
        theme::applyThemedStyleSheet(&window, [] {
            return QStringLiteral("QWidget#ScreenWindow { background: %1; }")
                .arg(xui::kit::qss(theme::roles()->bgSecondary));
        });
        window.setObjectName(QStringLiteral("ScreenWindow"));
        // Qt hides a widget when its parent changes, so this comes before window.show(), which
        // shows the children too. No layout manages the page, hence the explicit geometry.
        f.page->setParent(&window);
        f.page->setGeometry(window.rect());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        const QString suffix = QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());

        f.page->openMovie(movie);
        f.clock.advanceTo(2000);
        QTRY_VERIFY(f.page->stack()->currentWidget() == f.page->contentPage());
        QTRY_VERIFY(!f.page->trailerButton()->isHidden());
        // The conditions above cover the page switch and the trailer button only; the extra wait
        // gives the rest of the page time before the grab.
        detailtest::settle(600);
        QVERIFY(f.page->player()->height() >= 180);
        // The height may fall at most one pixel short of 16:9. A player 800 wide gives 450, so 449
        // still passes.
        QVERIFY(f.page->player()->width() * 9 / 16 - f.page->player()->height() <= 1);
        save(window.grab().toImage(), theme, QStringLiteral("movie") + suffix);

        f.page->openSeries(f.seriesRow(0));
        f.clock.advanceTo(4000);
        QTRY_VERIFY(f.page->stack()->currentWidget() == f.page->contentPage());
        QCOMPARE(f.page->contentPanel()->seriesPanel()->seasonKeys().size(), 3);
        detailtest::settle(900);
        save(window.grab().toImage(), theme, QStringLiteral("series") + suffix);

        f.page->setCompact(true);
        // At a height of 800 the pill covers y 712 to 776, which leaves 24 below it. The grab
        // starts at y 680 and is 440 wide, so it shows the pill with some background on every
        // side.
        f.page->setGeometry(24, size.height() - 88, 380, 64);
        detailtest::settle(300);
        save(window.grab(QRect(0, size.height() - 120, 440, 120)).toImage(), theme,
             QStringLiteral("pill") + suffix);
        f.page->setCompact(false);
        // The window was declared after the fixture and is destroyed first. Without this line it
        // would delete the page as its child while the fixture still refers to it.
        f.page->setParent(nullptr);
    }
};

QTEST_MAIN(tst_DetailScreens)
#include "tst_detailscreens.moc"
