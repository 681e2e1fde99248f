// Pictures of the browsing screens for people to look at: the movie and
// series grids with posters from a loopback server (loading, full, hovered,
// filtered, empty), the search view with results and the favourites view,
// each in a light and a dark theme. Written to browse-screens/<theme>/ in the
// build folder.
#include "ui/pages/browse/FavoritesView.h"
#include "ui/pages/browse/GridPane.h"
#include "ui/pages/browse/SearchView.h"

#include "BrowseTestSupport.h"
#include "kit/KitTheme.h"
#include "kit/widgets/GradientLineEdit.h"
#include "storage/PlaylistDb.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"
#include "ui/pages/browse/ContentModel.h"
#include "ui/pages/browse/PosterDelegate.h"
#include "ui/pages/browse/PosterGridView.h"

#include <QApplication>
#include <QDir>
#include <QSortFilterProxyModel>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using browsetest::MovieSpec;

namespace {

// The build folder comes in as a compile definition, so the pictures land in the same place
// whatever directory the test is started from.
const QString kFolder = QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/browse-screens");

// These 24 titles are read as UTF-8, for the accented ones. Three of them contain "star" (River of
// Stars, Star Crossed, Summer of Stars), which the filter and search pictures rely on.
const char *const kTitles[] = {"The Long Night",   "River of Stars",   "Lost City",      "Ocean King",
                               "Dark Garden",      "Blue Road",        "Fire and Storm", "Crème Brûlée",
                               "Straße der Nacht", "The Last Harbour", "Winter Light",   "Silent Orbit",
                               "Paper Moon",       "Northern Lights",  "Echoes",         "A Quiet Place Far",
                               "Midnight Express", "Golden Hour",      "Star Crossed",   "The Glass Tower",
                               "Summer of Stars",  "Iron Valley",      "Open Water",     "Kingdom"};

// A window of the application's background colour around one view.
struct Frame
{
    // Held by value, so the views parented to the window are destroyed together with the frame at
    // the end of a test.
    QWidget window;
    QVBoxLayout *layout = nullptr;

    explicit Frame(QSize size)
    {
        window.setObjectName(QStringLiteral("BrowseFrame"));
        // Lets the plain widget paint the background that the style sheet gives it.
        window.setAttribute(Qt::WA_StyledBackground);
        // The sheet is handed over as a function that looks up the colour when it is called, so no
        // colour of one theme is fixed here.
        theme::applyThemedStyleSheet(&window, [] {
            return QStringLiteral("QWidget#BrowseFrame { background: %1; }")
                .arg(xui::kit::qss(theme::roles()->bgApp));
        });
        window.resize(size);
        layout = new QVBoxLayout(&window);
        layout->setContentsMargins(24, 20, 24, 16);
    }

    void show()
    {
        window.show();
        // A failed check returns from show() only: the test is marked as failed, and its function
        // carries on.
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
    }
};

void save(QWidget &window, const QString &themeKey, const QString &name)
{
    // Gives pending layout and painting a moment before the window is grabbed.
    browsetest::settle(60);
    const QString folder = QDir(kFolder).filePath(themeKey);
    QVERIFY(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
    QVERIFY2(window.grab().save(file), qPrintable(file));
}

} // namespace

// The database and the server are filled once and shared by all the pictures, so the test
// functions only read them. Each function runs once per theme and builds its own frame and views.
class tst_BrowseScreens : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<testsupport::HttpServer> m_server;
    std::unique_ptr<storage::PlaylistDb> m_db;

private Q_SLOTS:
    void initTestCase()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        m_server = std::make_unique<testsupport::HttpServer>();
        // The handler is set before any address is handed out through posterUrl(), so the first
        // request already finds its picture.
        browsetest::servePosters(*m_server);
        m_db = std::make_unique<storage::PlaylistDb>();
        QVERIFY(m_db->open(4, QStringLiteral("browsescreens")));
        m_db->setMetaValue(QStringLiteral("kind"), QStringLiteral("xtream"));
        // The provider ids 1 and 2, 1001 and 2001 set here are the ones the generated items below
        // name as their category.
        browsetest::addCategories(*m_db, QStringLiteral("live"), 1,
                                  {QStringLiteral("News"), QStringLiteral("Sports")});
        browsetest::addCategories(*m_db, QStringLiteral("vod"), 1001, {QStringLiteral("Cinema")});
        browsetest::addCategories(*m_db, QStringLiteral("series"), 2001, {QStringLiteral("Drama")});
        QList<MovieSpec> movies, series, live;
        for (int i = 0; i < 60; ++i) {
            // The first 24 movies carry the bare title, later rounds a number: i = 24 gives "The
            // Long Night 2" and i = 48 "The Long Night 3". The 60 movies thus hold seven titles
            // with "star".
            const QString title =
                QString::fromUtf8(kTitles[i % std::size(kTitles)]) +
                (i >= int(std::size(kTitles)) ? QStringLiteral(" %1").arg(i / 24 + 1) : QString());
            // The rating runs through tenths below 9: i = 1 gives 3.7 and i = 10 gives 370 % 90 =
            // 10, so 1.0. Movie 1 gets 0, which addMovies() leaves unset. The added time grows by
            // 1000 per movie, so sorting by it has no ties.
            movies << MovieSpec{i + 1,
                                title,
                                browsetest::posterUrl(*m_server, i + 1),
                                (i * 37 % 90) / 10.0,
                                1700000000000LL + i * 1000LL,
                                1001};
        }
        // Poster numbers start at 200 here and at 300 for the channels, apart from the movies' 1
        // to 60, so no two kinds share a picture.
        for (int i = 0; i < 12; ++i)
            series << MovieSpec{i + 1,
                                QStringLiteral("Star Saga %1").arg(i + 1),
                                browsetest::posterUrl(*m_server, 200 + i),
                                7.5,
                                1700000000000LL + i,
                                2001};
        // Channels alternate between the two live categories: even i goes to News (1), odd i to
        // Sports (2).
        for (int i = 0; i < 8; ++i)
            live << MovieSpec{i + 1,
                              QStringLiteral("Star News %1 HD").arg(i + 1),
                              browsetest::posterUrl(*m_server, 300 + i),
                              0,
                              0,
                              i % 2 ? 2 : 1};
        QVERIFY(browsetest::addMovies(*m_db, movies));
        QVERIFY(browsetest::addSeries(*m_db, series));
        QVERIFY(browsetest::addLive(*m_db, live));
        // Ids count from 1 and titles from 0, so 3, 8 and 15 are "Lost City", "Crème Brûlée" and
        // "Echoes". All lie below 25, where a movie's name has no number added.
        for (int id : {3, 8, 15}) {
            storage::ContentRow row;
            row.kind = QStringLiteral("movie");
            row.id = id;
            row.name = QString::fromUtf8(kTitles[(id - 1) % std::size(kTitles)]);
            row.icon = browsetest::posterUrl(*m_server, id);
            QVERIFY(m_db->addFavorite(row));
        }
        // The same name and picture as the channel generated above for i = 1.
        storage::ContentRow channel;
        channel.kind = QStringLiteral("live");
        channel.id = 2;
        channel.name = QStringLiteral("Star News 2 HD");
        channel.icon = browsetest::posterUrl(*m_server, 301);
        QVERIFY(m_db->addFavorite(channel));
    }

    void cleanupTestCase()
    {
        // The dark row runs last, so the theme is put back first. Then the members go in the
        // reverse of the order in which they were made.
        theme::previewThemeSelection(QStringLiteral("light"));
        m_db.reset();
        m_server.reset();
        m_home.reset();
    }

    void grids_data()
    {
        QTest::addColumn<QString>("themeKey");
        QTest::newRow("light") << QStringLiteral("light");
        QTest::newRow("dark") << QStringLiteral("dark");
    }

    void grids()
    {
        QFETCH(QString, themeKey);
        theme::previewThemeSelection(themeKey);
        Frame frame(QSize(1240, 780));
        auto *pane = new xui::GridPane(m_db.get(), xui::BrowseType::Vod, &frame.window);
        frame.layout->addWidget(pane);
        frame.show();

        // Taken before any content is set, so the picture shows the spinner over an empty grid.
        pane->showSpinner(true);
        save(frame.window, themeKey, QStringLiteral("grid-loading"));

        // The id -1 stands for the row of all movies.
        pane->setCategoryContext(-1);
        pane->setContent({});
        pane->dismissSpinner();
        // No pending posters alone would also hold before the first one is asked for, so at least
        // ten finished ones are required too.
        QTRY_VERIFY_WITH_TIMEOUT(
            pane->delegate()->cookedPosterCount() >= 10 && pane->delegate()->pendingCount() == 0, 8000);
        // A fresh paint can ask for more posters, hence the second wait before the picture.
        pane->grid()->viewport()->update();
        browsetest::settle(100);
        QTRY_VERIFY(pane->delegate()->pendingCount() == 0);
        save(frame.window, themeKey, QStringLiteral("grid-movies"));

        const QModelIndex second = pane->proxy()->index(1, 0);
        QTest::mouseMove(pane->grid()->viewport(), pane->grid()->visualRect(second).center());
        // Waits longer than elsewhere, so that the hover look has time to finish.
        browsetest::settle(450);
        save(frame.window, themeKey, QStringLiteral("grid-hover"));
        // Moves the pointer off the grid again, so the filtered picture shows no hovered poster.
        QTest::mouseMove(&frame.window, QPoint(2, 2));

        pane->searchField()->setText(QStringLiteral("star"));
        QTRY_VERIFY_WITH_TIMEOUT(!pane->isFilterPending(), 10000);
        QTRY_VERIFY(pane->delegate()->pendingCount() == 0);
        browsetest::settle(100);
        save(frame.window, themeKey, QStringLiteral("grid-filtered"));

        auto *series = new xui::GridPane(m_db.get(), xui::BrowseType::Series, &frame.window);
        // The movie pane is only hidden, which leaves the layout's room to the series pane; the
        // window still owns both.
        pane->hide();
        frame.layout->addWidget(series);
        series->clear();
        series->showEmptyState();
        series->setControlsEnabled(false);
        save(frame.window, themeKey, QStringLiteral("grid-empty"));
    }

    void search_data() { grids_data(); }

    void search()
    {
        QFETCH(QString, themeKey);
        theme::previewThemeSelection(themeKey);
        Frame frame(QSize(1240, 780));
        auto *view = new xui::SearchView(m_db.get(), &frame.window);
        frame.layout->addWidget(view);
        frame.show();
        save(frame.window, themeKey, QStringLiteral("search-idle"));
        view->searchField()->setText(QStringLiteral("star"));
        // Both conditions are needed: a view that has not searched yet may have no chips pending
        // either.
        QTRY_VERIFY_WITH_TIMEOUT(view->isSearched() && view->pendingChips() == 0, 4000);
        browsetest::settle(600); // thumbnails
        save(frame.window, themeKey, QStringLiteral("search-results"));
    }

    void favourites_data() { grids_data(); }

    void favourites()
    {
        QFETCH(QString, themeKey);
        theme::previewThemeSelection(themeKey);
        Frame frame(QSize(1240, 780));
        auto *view = new xui::FavoritesView(m_db.get(), &frame.window);
        frame.layout->addWidget(view);
        frame.show();
        view->refresh();
        browsetest::settle(600);
        save(frame.window, themeKey, QStringLiteral("favorites"));

        // A view without a database has nothing to list, which gives the empty picture without
        // touching the shared favourites.
        auto *empty = new xui::FavoritesView(nullptr, &frame.window);
        view->hide();
        frame.layout->addWidget(empty);
        empty->refresh();
        save(frame.window, themeKey, QStringLiteral("favorites-empty"));
    }
};

int main(int argc, char *argv[])
{
    // QApplication loads the platform plugin in its constructor, so the variable has to be set
    // before that. This is why the test has its own main() instead of QTEST_MAIN. With a display
    // present, any earlier choice of platform is overwritten.
    if (qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    tst_BrowseScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_browsescreens.moc"
