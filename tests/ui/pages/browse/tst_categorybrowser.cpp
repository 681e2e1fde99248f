// The category browser over real playlist databases: tab and category
// memory, the category list, locked and hidden categories and the parental
// gate, with the real panes.

#include "BrowseTestSupport.h"
#include "MessageThreads.h"
#include "core/cathide/CategoryHide.h"
#include "core/parental/ParentalLocks.h"
#include "core/secrets/SecretStore.h"
#include "kit/KitTheme.h"
#include "kit/layers/LayerHost.h"
#include "kit/layers/MessageDialog.h"
#include "kit/layers/PopupMenuBase.h"
#include "kit/theme/Theme.h"
#include "kit/widgets/GradientLineEdit.h"
#include "kit/widgets/SegmentedControl.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/TextField.h"
#include "player/ui/Player.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/browse/ContentModel.h"
#include "ui/pages/browse/FavoritesView.h"
#include "ui/pages/browse/GridPane.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/browse/ResultChip.h"
#include "ui/pages/browse/SearchView.h"
#include "ui/pages/browse/SearchWorker.h"
#include "ui/pages/live/LiveChannelOverlay.h"
#include "ui/pages/live/LiveChannelRole.h"
#include "ui/pages/live/LivePane.h"
#include "ui/settings/ParentalGate.h"
#include "ui/settings/PlaybackPreferences.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace xui;
using Browser = CategoryBrowserView;

namespace {

// Locks and hidden categories are stored under the playlist's public id. A test therefore passes
// the same id to ProviderDb, to Fixture::enter() and to the lock and hide calls, or they would not
// meet.
const QString kPlaylist = QStringLiteral("pl_browse_a");
const QString kOther = QStringLiteral("pl_browse_b");

// A provider playlist: live News/Sport, movie categories Drama (42), Kids (43),
// Comedy (44), series Crime (50); two movies per movie category.
struct ProviderDb
{
    storage::PlaylistDb db;
    // The lists hold database row ids, not provider ids, in the order of insertion: movies.at(0)
    // is Drama, at(1) Kids and at(2) Comedy.
    QList<int> live;
    QList<int> movies;
    QList<int> series;

    explicit ProviderDb(const QString &publicId = kPlaylist, int playlistId = 1)
    {
        QVERIFY(db.open(playlistId, publicId));
        storage::PlaylistMetaSnapshot meta;
        meta.kind = QStringLiteral("xtream");
        QVERIFY(db.setMeta(meta));
        // Categories go in before the items; each item below names its category by the provider id
        // given here, the last number in its braces.
        live = browsetest::addCategories(db, QStringLiteral("live"), 1,
                                         {QStringLiteral("News"), QStringLiteral("Sport")});
        movies = browsetest::addCategories(
            db, QStringLiteral("vod"), 42,
            {QStringLiteral("Drama"), QStringLiteral("Kids"), QStringLiteral("Comedy")});
        series = browsetest::addCategories(db, QStringLiteral("series"), 50, {QStringLiteral("Crime")});
        // The braces follow MovieSpec: id, name, icon, rating, added time and provider category
        // id. Without icons, no test here depends on a picture being fetched.
        QVERIFY(browsetest::addLive(db, {{1, QStringLiteral("News One"), {}, 0, 0, 1},
                                         {2, QStringLiteral("Sport One"), {}, 0, 0, 2}}));
        QVERIFY(browsetest::addMovies(db, {{101, QStringLiteral("Drama A"), {}, 0, 0, 42},
                                           {102, QStringLiteral("Drama B"), {}, 0, 0, 42},
                                           {103, QStringLiteral("Kids A"), {}, 0, 0, 43},
                                           {104, QStringLiteral("Kids B"), {}, 0, 0, 43},
                                           {105, QStringLiteral("Comedy A"), {}, 0, 0, 44},
                                           {106, QStringLiteral("Comedy B"), {}, 0, 0, 44}}));
        QVERIFY(browsetest::addSeries(db, {{201, QStringLiteral("Crime A"), {}, 0, 0, 50}}));
    }
};

// A browser in a window with a layer host, opened on a playlist like the
// playlist page does.
struct Fixture
{
    QWidget window;
    LayerHost *host = nullptr;
    Browser *browser = nullptr;

    // The browser keeps using db, so a test declares its database before the fixture: locals are
    // destroyed in reverse order, and the browser goes first. The widgets belong to the window.
    explicit Fixture(storage::PlaylistDb *db)
    {
        window.resize(1280, 800);
        auto *layout = new QVBoxLayout(&window);
        browser = new Browser(db, &window);
        layout->addWidget(browser);
        host = new LayerHost(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
    }
    // The kind of playlist, the account and the settings scope are set before the opening, as the
    // tab to restore, the category identities and the stored locks depend on them. With api false
    // the playlist is treated as M3U. Calling it again reopens the browser in the other mode.
    void enter(const QString &publicId, bool api, int playlistId = 1)
    {
        browser->setApiSupport(api);
        browser->setAccountContext(publicId, api, {}, QString());
        browser->setSettingsScope(publicId);
        browser->openRestoringLastTab(playlistId);
    }
    // The texts in the order shown, the All row included, so comparisons check order as well as
    // content.
    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < browser->categoryList()->count(); ++i)
            names << browser->categoryList()->item(i)->text();
        return names;
    }
    // Gives an empty string when nothing is selected, so a comparison fails with a readable
    // message instead of a crash.
    QString selected() const
    {
        QListWidgetItem *item = browser->categoryList()->currentItem();
        return item ? item->text() : QString();
    }
    // Gives -1 for a name that is not listed; click() then gets no item and fails its check.
    int rowOf(const QString &name) const { return int(listed().indexOf(name)); }
    // Sends a real mouse click to the middle of the row, so the selection takes the same way as a
    // person's.
    void click(const QString &name)
    {
        QListWidgetItem *item = browser->categoryList()->item(rowOf(name));
        QVERIFY(item);
        const QRect rect = browser->categoryList()->visualItemRect(item);
        QTest::mouseClick(browser->categoryList()->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Sets the value and emits the signal itself, so the browser hears of the change without
    // relying on setValue() to announce it.
    void tab(const QString &key)
    {
        browser->tabControl()->setValue(key);
        Q_EMIT browser->tabControl()->valueChanged(key);
    }
    // Searches the browser's current categories, so the tab that holds the name has to be open. An
    // unknown name gives a default row.
    storage::CategoryRow row(const QString &name) const
    {
        for (const storage::CategoryRow &r : browser->categories()) {
            if (r.name == name)
                return r;
        }
        return {};
    }
};

// Adds channels `first`..`last`, named "Extra <id>", to the live category News.
void addNewsChannels(storage::PlaylistDb &db, int first, int last)
{
    QList<browsetest::MovieSpec> channels;
    // Both ends count: 1001 to 1200 adds 200 channels, which with "News One" makes 201 in the
    // category.
    for (int id = first; id <= last; ++id)
        channels << browsetest::MovieSpec{id, QStringLiteral("Extra %1").arg(id), {}, 0, 0, 1};
    QVERIFY(browsetest::addLive(db, channels));
}

// The titles of the result chips a column of the search or favourites view shows.
QStringList chipTitles(const list_column::Column &column)
{
    QStringList titles;
    for (int i = 0; i < column.list->count(); ++i) {
        // Layout items without a widget and widgets that are no chips give null in the cast and
        // are skipped.
        if (auto *chip = qobject_cast<ResultChip *>(column.list->itemAt(i)->widget()))
            titles << chip->titleLabel()->text();
    }
    return titles;
}

// The stream ids in list order, so a comparison also catches rows in the wrong order.
QList<int> shownChannels(LivePane *pane)
{
    QList<int> ids;
    for (int i = 0; i < pane->channelList()->count(); ++i)
        ids << pane->channelList()->item(i)->data(LiveChannelRole::StreamIdRole).toInt();
    return ids;
}

} // namespace

// Each test function gets a new TestHome and starts without a parental password, and builds its
// own database and browser on top. Tests can therefore run alone or in any order. Content is
// changed either through the PlaylistDb or through a side connection, before the browser opens
// wherever the opening itself is under test.
class tst_CategoryBrowser : public QObject
{
    Q_OBJECT

    testsupport::TestHome *home = nullptr;

private slots:
    // Passwords go to the file backend, so the tests do not depend on a keyring of the desktop. It
    // is chosen once, before the first password call.
    void initTestCase() { secrets::SecretStore::setBackendForTesting(secrets::SecretStore::Backend::File); }
    void init()
    {
        // The home has to exist before the password is cleared, so that this acts on the test's
        // own storage.
        home = new testsupport::TestHome;
        parental::clearPassword();
    }
    void cleanup()
    {
        delete home;
        home = nullptr;
    }

    void restoresStoredTab_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("api");
        QTest::addColumn<int>("type");
        QTest::newRow("series with api") << "series" << true << int(Browser::Series);
        // An M3U playlist does not open on the series tab, so the stored key falls back to live;
        // favourites exist for both kinds and are kept.
        QTest::newRow("series for m3u") << "series" << false << int(Browser::Live);
        QTest::newRow("favorites for m3u") << "favorites" << false << int(Browser::Favorites);
        // The account tab is not one to come back to: even a stored key opens live.
        QTest::newRow("account") << "account" << true << int(Browser::Live);
        QTest::newRow("nothing") << "" << true << int(Browser::Live);
    }
    void restoresStoredTab()
    {
        QFETCH(QString, stored);
        QFETCH(bool, api);
        QFETCH(int, type);
        ProviderDb data;
        // An empty value stands for a playlist that never stored a tab, so nothing is written at
        // all.
        if (!stored.isEmpty())
            QVERIFY(data.db.setLastActiveTab(stored));
        Fixture f(&data.db);
        f.enter(kPlaylist, api);
        QCOMPARE(int(f.browser->currentType()), type);
    }

    // On a first visit with nothing remembered, the browser selects the first real category and
    // not the All row above it.
    void firstRealCategoryNotAll()
    {
        ProviderDb data;
        Fixture f(&data.db);
        f.enter(kPlaylist, true);
        f.tab(QStringLiteral("vod"));
        QCOMPARE(f.listed(), (QStringList{QStringLiteral("All Movies"), QStringLiteral("Drama"),
                                          QStringLiteral("Kids"), QStringLiteral("Comedy")}));
        QCOMPARE(f.selected(), QStringLiteral("Drama"));
        QCOMPARE(f.browser->currentCategory().name, QStringLiteral("Drama"));
        // The count in the placeholder leaves out the All row: four rows are listed, three are
        // categories.
        QCOMPARE(f.browser->categorySearchField()->placeholderText(),
                 QStringLiteral("Search in 3 categories"));
        // Counts: the All row the tab's total, every category its own.
        QCOMPARE(f.browser->categoryList()->item(0)->data(Browser::CategoryCountRole).toInt(), 6);
        // Drama holds two of the six movies.
        QCOMPARE(f.browser->categoryList()->item(1)->data(Browser::CategoryCountRole).toInt(), 2);
    }

    // The browser remembers the category of each tab by itself and writes it to the database only
    // when flushed. The test makes the two disagree on purpose, so the selection shows which of
    // them was used.
    void memorySurvivesFavoritesWithoutDatabase()
    {
        ProviderDb data;
        Fixture f(&data.db);
        f.enter(kPlaylist, true);
        f.tab(QStringLiteral("vod"));
        f.click(QStringLiteral("Comedy"));
        QCOMPARE(f.browser->currentCategory().name, QStringLiteral("Comedy"));
        f.tab(QStringLiteral("favorites"));
        // A stored value that disagrees: memory must win, so the database is not read.
        QVERIFY(data.db.setLastSelectedCategory(QStringLiteral("vod"), data.movies.at(1)));
        // Memory says Comedy and the database says Kids, so the name selected now tells where it
        // came from.
        f.tab(QStringLiteral("vod"));
        QCOMPARE(f.selected(), QStringLiteral("Comedy"));

        // Flushing writes the memory and the tab key; nothing for a zero id.
        f.browser->flushPosition();
        // The flush has replaced the Kids stored above with Comedy.
        QCOMPARE(data.db.lastSelectedCategory(QStringLiteral("vod")), data.movies.at(2));
        QCOMPARE(data.db.lastActiveTab(), QStringLiteral("vod"));
        // Favourites have no category, so nothing was stored and the read gives 0.
        QCOMPARE(data.db.lastSelectedCategory(QStringLiteral("favorites")), 0);

        // Another playlist clears the memory; the first one restores from its database.
        f.browser->open(2, Browser::Vod);
        QVERIFY(f.browser->lastCategoryByTab().isEmpty());
        QVERIFY(f.browser->tabKey().isEmpty());
        // Kids is neither the forgotten choice (Comedy) nor the first real category (Drama), so
        // only a read of the database can bring it up.
        QVERIFY(data.db.setLastSelectedCategory(QStringLiteral("vod"), data.movies.at(1)));
        f.browser->open(1, Browser::Vod);
        QCOMPARE(f.selected(), QStringLiteral("Kids"));
    }

    void deletedOrHiddenRememberedGivesFirstReal_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("deleted") << "deleted";
        QTest::newRow("hidden") << "hidden";
        QTest::newRow("all hidden") << "all hidden";
    }
    // A remembered category that can no longer be shown must not leave the list without a
    // selection. The first visible real category takes over, and the All row when there is none.
    void deletedOrHiddenRememberedGivesFirstReal()
    {
        QFETCH(QString, how);
        ProviderDb data;
        // No row has the id 99999, which is what a remembered category looks like after its
        // deletion.
        if (how == QLatin1String("deleted"))
            QVERIFY(data.db.setLastSelectedCategory(QStringLiteral("vod"), 99999));
        else
            QVERIFY(data.db.setLastSelectedCategory(QStringLiteral("vod"), data.movies.at(2)));
        // The identity is the type, then x and the provider id: vod|x44 is Comedy, the very
        // category remembered above.
        if (how != QLatin1String("deleted"))
            cathide::setHidden(kPlaylist, true, QStringLiteral("vod|x44"), true);
        if (how == QLatin1String("all hidden")) {
            cathide::setHidden(kPlaylist, true, QStringLiteral("vod|x42"), true);
            cathide::setHidden(kPlaylist, true, QStringLiteral("vod|x43"), true);
        }
        // Opens the playlist straight on the movies, so the restoring happens during the opening
        // and not through a later tab change.
        QVERIFY(data.db.setLastActiveTab(QStringLiteral("vod")));
        Fixture f(&data.db);
        f.enter(kPlaylist, true);
        QCOMPARE(f.selected(),
                 how == QLatin1String("all hidden") ? QStringLiteral("All Movies") : QStringLiteral("Drama"));
    }

    // The identity is the key under which locks and hiding are stored, so its form must stay the
    // same or stored entries no longer match. It uses the provider id where there is one and the
    // name otherwise.
    void identities()
    {
        ProviderDb data;
        Fixture f(&data.db);
        f.enter(kPlaylist, true);
        // The fields are the row id, provider id, type, name and sort index. The row id 5 does not
        // appear in the identity.
        storage::CategoryRow vod{5, 42, QStringLiteral("vod"), QStringLiteral("Drama"), 0};
        QCOMPARE(f.browser->categoryIdentity(vod), QStringLiteral("vod|x42"));
        storage::CategoryRow noId{6, 0, QStringLiteral("live"), QStringLiteral("News"), 0};
        QCOMPARE(f.browser->categoryIdentity(noId), QStringLiteral("live|nNews"));
        // In M3U mode the name is used even though the row has the id 9.
        f.enter(kPlaylist, false);
        storage::CategoryRow m3u{7, 9, QStringLiteral("live"), QStringLiteral("News"), 0};
        QCOMPARE(f.browser->categoryIdentity(m3u), QStringLiteral("live|nNews"));
    }

    void lockWithoutPasswordWarns()
    {
        ProviderDb data;
        Fixture f(&data.db);
        // Starts capturing before the lock call, so the logged reason is not missed.
        testsupport::LogCapture log;
        f.enter(kPlaylist, true);
        f.tab(QStringLiteral("vod"));
        // Scheduled before the lock call: the warning comes up inside that call, and the timer
        // closes it from the event loop that runs meanwhile.
        QTimer::singleShot(0, f.host, [&] {
            QVERIFY(!f.host->layers().isEmpty());
            f.host->layers().last()->reject();
        });
        f.browser->toggleCategoryLock(f.row(QStringLiteral("Kids")), false);
        QVERIFY(log.contains(QStringLiteral("parental lock ignored reason=no_password_set")));
        // The refused lock must leave nothing stored, not just show a warning.
        QVERIFY(parental::lockedIdentities(kPlaylist, true).isEmpty());
    }

    // Follows one category through its states: locked, refused, unlocked, kept over a tab change
    // and locked again. Each step builds on the one before, so their order matters.
    void gateUnlockAndRelock()
    {
        ProviderDb data;
        // Without a password the lock would be refused, as lockWithoutPasswordWarns() shows.
        parental::setPassword(QStringLiteral("4321"));
        Fixture f(&data.db);
        f.enter(kPlaylist, true);
        f.tab(QStringLiteral("vod"));
        // Locking the selected category shows the gate at once.
        f.browser->toggleCategoryLock(f.row(QStringLiteral("Drama")), false);
        QCOMPARE(parental::lockedIdentities(kPlaylist, true), QStringList{QStringLiteral("vod|x42")});
        QCOMPARE(f.browser->paneStack()->currentWidget(), f.browser->parentalGate());
        QCOMPARE(f.browser->categoryList()
                     ->item(f.rowOf(QStringLiteral("Drama")))
                     ->data(Browser::CategoryLockRole)
                     .toInt(),
                 1);
        // Its items leave All Movies and the total.
        QCOMPARE(f.browser->allCount(), 4);
        // Six movies less Drama's two. The count is asked of the database object itself, so the
        // filter is in the reads and not only in the view.
        QCOMPARE(data.db.contentCountFor(-1, QStringLiteral("movie")), 4);

        ParentalGate *gate = f.browser->parentalGate();
        gate->field()->setText(QStringLiteral("wrong"));
        // Submits the way the gate's own field or button would report it, without a click.
        gate->emitSubmit();
        QCOMPARE(gate->field()->errorText(), QStringLiteral("Incorrect password"));
        // After a wrong password the gate stays in front and the category stays closed.
        QCOMPARE(f.browser->paneStack()->currentWidget(), gate);

        gate->field()->setText(QStringLiteral("4321"));
        gate->emitSubmit();
        // The unlock is remembered by database row id, here Drama's. Only one category is held at
        // a time, and 0 means none.
        QCOMPARE(f.browser->unlockedCategoryId(), data.movies.at(0));
        QCOMPARE(f.browser->paneStack()->currentWidget(), f.browser->pane(Browser::Vod));

        // A tab change keeps the unlock.
        f.tab(QStringLiteral("favorites"));
        f.tab(QStringLiteral("vod"));
        // Coming back to the tab restores Drama from memory, and its pane shows without a second
        // question.
        QCOMPARE(f.selected(), QStringLiteral("Drama"));
        QCOMPARE(f.browser->paneStack()->currentWidget(), f.browser->pane(Browser::Vod));
        // Another category drops it; coming back asks again.
        f.click(QStringLiteral("Kids"));
        QCOMPARE(f.browser->unlockedCategoryId(), 0);
        f.click(QStringLiteral("Drama"));
        // The lock itself was never lifted, only the unlock forgotten, so the gate returns.
        QCOMPARE(f.browser->paneStack()->currentWidget(), gate);
        // The field is emptied, so the password typed before cannot simply be submitted again.
        QCOMPARE(gate->field()->text(), QString());
    }

    // Every road to the items of a locked category, taken first after opening.
    void lockEnforcedOnEveryRoad_data()
    {
        QTest::addColumn<QString>("road");
        // Each road is the first thing that reads items after the opening. A filter set up only
        // when a movie or live tab is shown would fail here.
        QTest::newRow("straight onto search") << "search";
        QTest::newRow("straight onto favourites") << "favorites";
        QTest::newRow("all movies total") << "all";
        QTest::newRow("switcher while another tab shows") << "switcher";
        QTest::newRow("provider id zero") << "zero";
    }
    // The locks are stored before the browser exists, so it has to read and apply them on its own
    // when it opens.
    void lockEnforcedOnEveryRoad()
    {
        QFETCH(QString, road);
        ProviderDb data;
        parental::setPassword(QStringLiteral("4321"));
        if (road == QLatin1String("zero")) {
            // A provider category without a usable id, linked to one movie.
            QSqlDatabase side = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("zero"));
            side.setDatabaseName(data.db.dbPath());
            QVERIFY(side.open());
            QSqlQuery q(side);
            QVERIFY(q.exec(QStringLiteral("INSERT INTO categories (xtream_id, type, name, sort_index) "
                                          "VALUES (0, 'vod', 'Unnumbered', 9)")));
            // Moves the link of movie 105, Comedy A, from 44 to 0, so it belongs to the unnumbered
            // category alone.
            QVERIFY(
                q.exec(QStringLiteral("UPDATE content_categories SET category_id = 0 WHERE type = 'movie' "
                                      "AND xtream_id = 105")));
            q.finish();
            side.close();
            // The handle is not in a block of its own here, so it is emptied by hand before the
            // connection is removed.
            side = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("zero"));
            // With the provider id 0 the identity falls back to the name, hence the n form.
            parental::setLocked(kPlaylist, true, QStringLiteral("vod|nUnnumbered"), true);
        } else {
            // Locks one category of each kind, Drama and News, so movies and channels can both be
            // checked.
            parental::setLocked(kPlaylist, true, QStringLiteral("vod|x42"), true);
            parental::setLocked(kPlaylist, true, QStringLiteral("live|x1"), true);
        }
        // Drama A lies in the locked category, so this favourite must disappear although it was
        // added by hand.
        storage::ContentRow favourite;
        favourite.kind = QStringLiteral("movie");
        favourite.id = 101;
        favourite.name = QStringLiteral("Drama A");
        QVERIFY(data.db.addFavorite(favourite));
        // Apart from the search case, the browser opens on favourites, so neither the movie nor
        // the live tab has been shown before the check.
        QVERIFY(data.db.setLastActiveTab(road == QLatin1String("search") ? QStringLiteral("search")
                                                                         : QStringLiteral("favorites")));
        Fixture f(&data.db);
        f.enter(kPlaylist, true);
        if (road == QLatin1String("search")) {
            QCOMPARE(f.browser->currentType(), Browser::Search);
            QVERIFY(data.db.searchContent(QStringLiteral("Drama"), QStringLiteral("movie"), -1).isEmpty());
            // Three movie names end in " A"; Drama A is left out, so Kids A and Comedy A remain.
            // This shows that the search works and only the locked items are missing.
            QCOMPARE(data.db.searchContent(QStringLiteral(" A"), QStringLiteral("movie"), -1).size(), 2);
        } else if (road == QLatin1String("favorites")) {
            QCOMPARE(f.browser->currentType(), Browser::Favorites);
            QVERIFY(data.db.favoritesFor(QStringLiteral("movie")).isEmpty());
        } else if (road == QLatin1String("all")) {
            // Six movies less Drama's two, and two channels less the one of News.
            QCOMPARE(data.db.contentCountFor(-1, QStringLiteral("movie")), 4);
            QCOMPARE(data.db.contentCountFor(-1, QStringLiteral("live")), 1);
        } else if (road == QLatin1String("switcher")) {
            f.tab(QStringLiteral("vod"));
            // The live category's lock comes from its own type, not the tab.
            const storage::CategoryRow news{data.live.at(0), 1, QStringLiteral("live"),
                                            QStringLiteral("News"), 0};
            QVERIFY(f.browser->isCategoryLocked(news));
            // The counterpart: Sport has no lock, so the answer is not simply yes for every live
            // category.
            const storage::CategoryRow sport{data.live.at(1), 2, QStringLiteral("live"),
                                             QStringLiteral("Sport"), 0};
            QVERIFY(!f.browser->isCategoryLocked(sport));
        } else {
            // Only Comedy A is linked to the id 0, so one of six movies is missing. It is checked
            // before the movie tab is opened and once more after.
            QCOMPARE(data.db.contentCountFor(-1, QStringLiteral("movie")), 5);
            f.tab(QStringLiteral("vod"));
            QCOMPARE(f.browser->allCount(), 5);
            QCOMPARE(f.browser->categoryList()
                         ->item(f.rowOf(QStringLiteral("Unnumbered")))
                         ->data(Browser::CategoryLockRole)
                         .toInt(),
                     1);
        }
        // Releasing the playlist drops the filter.
        f.browser->reset();
        // The count is back at six although the test lifted no lock: the filter belonged to the
        // open browser, not to the content.
        QCOMPARE(data.db.contentCountFor(-1, QStringLiteral("movie")), 6);
    }

    // A provider category without a usable id is stored without one and
    // reads as the id 0, like a category stored with the id 0, whose items
    // are linked to that id. Each goes by its own row: locking or hiding the
    // first lists no item of its own and leaves none out, the second's items
    // leave All Movies, search and favourites with it.
    void nameOnlyCategoriesLeaveOutOnlyTheirOwnItems_data()
    {
        // The lists name the categories to lock or hide before opening; shown tells whether Comedy
        // A, the only movie linked to the id 0, must stay visible.
        QTest::addColumn<QStringList>("locked");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<bool>("shown");
        const QString stored = QStringLiteral("Unnumbered");
        const QString none = QStringLiteral("Loose");
        QTest::newRow("without id locked") << QStringList{none} << QStringList{} << true;
        QTest::newRow("without id hidden") << QStringList{} << QStringList{none} << true;
        QTest::newRow("id 0 locked") << QStringList{stored} << QStringList{} << false;
        QTest::newRow("id 0 hidden") << QStringList{} << QStringList{stored} << false;
    }
    void nameOnlyCategoriesLeaveOutOnlyTheirOwnItems()
    {
        QFETCH(QStringList, locked);
        QFETCH(QStringList, hidden);
        QFETCH(bool, shown);
        ProviderDb data;
        parental::setPassword(QStringLiteral("4321"));
        {
            QSqlDatabase side =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("shared"));
            side.setDatabaseName(data.db.dbPath());
            QVERIFY(side.open());
            QSqlQuery q(side);
            // Both rows read as the id 0, but only the first really has it; Loose has no id at
            // all, and no item belongs to it.
            QVERIFY(q.exec(QStringLiteral("INSERT INTO categories (xtream_id, type, name, sort_index) VALUES "
                                          "(0, 'vod', 'Unnumbered', 9), (NULL, 'vod', 'Loose', 10)")));
            // Comedy A now hangs on the id 0 alone, so whatever happens to that category decides
            // whether it is seen.
            QVERIFY(
                q.exec(QStringLiteral("UPDATE content_categories SET category_id = 0 WHERE type = 'movie' "
                                      "AND xtream_id = 105")));
            q.finish();
            side.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("shared"));
        // std::as_const keeps the loop from detaching the shared list.
        for (const QString &name : std::as_const(locked))
            parental::setLocked(kPlaylist, true, QStringLiteral("vod|n") + name, true);
        for (const QString &name : std::as_const(hidden))
            cathide::setHidden(kPlaylist, true, QStringLiteral("vod|n") + name, true);
        // Drama A is in no locked or hidden category and serves as the control: it has to show up
        // in each case.
        for (const auto &[id, name] :
             {std::pair{101, QStringLiteral("Drama A")}, std::pair{105, QStringLiteral("Comedy A")}}) {
            storage::ContentRow favourite;
            favourite.kind = QStringLiteral("movie");
            favourite.id = id;
            favourite.name = name;
            QVERIFY(data.db.addFavorite(favourite));
        }
        Fixture f(&data.db);
        f.enter(kPlaylist, true);
        f.tab(QStringLiteral("vod"));
        // The categories themselves go by their row.
        for (const QString &name : {QStringLiteral("Unnumbered"), QStringLiteral("Loose")}) {
            // A hidden category leaves the list; a locked one stays in it and carries the lock
            // mark.
            QCOMPARE(f.listed().contains(name), !hidden.contains(name));
            if (f.listed().contains(name)) {
                QCOMPARE(
                    f.browser->categoryList()->item(f.rowOf(name))->data(Browser::CategoryLockRole).toInt(),
                    locked.contains(name) ? 1 : 0);
            }
        }

        // All Movies.
        f.click(QStringLiteral("All Movies"));
        GridPane *grid = f.browser->movieGrid();
        // Waits for the grid to switch to the All row before its rows are counted, or the count
        // could still be Drama's.
        QTRY_COMPARE(grid->categoryId(), -1);
        // Six movies, or five when Comedy A goes with its category.
        QTRY_COMPARE_WITH_TIMEOUT(grid->model()->rowCount(), shown ? 6 : 5, 20000);
        QStringList all;
        for (int i = 0; i < grid->model()->rowCount(); ++i)
            all << grid->model()->rowAt(i).name;
        QCOMPARE(all.contains(QStringLiteral("Comedy A")), shown);

        // Search.
        f.tab(QStringLiteral("search"));
        SearchView *search = f.browser->searchView();
        search->searchField()->setFocus();
        QTest::keyClicks(search->searchField(), QStringLiteral("comedy"));
        // Comedy B matches in every case, so its chip proves that the results are in. Only then
        // does a missing Comedy A mean that it was left out.
        QTRY_VERIFY_WITH_TIMEOUT(chipTitles(search->moviesColumn()).contains(QStringLiteral("Comedy B")) &&
                                     search->pendingChips() == 0,
                                 20000);
        QCOMPARE(chipTitles(search->moviesColumn()).contains(QStringLiteral("Comedy A")), shown);

        // Favourites.
        f.tab(QStringLiteral("favorites"));
        FavoritesView *favourites = f.browser->favoritesView();
        // Waits for the control favourite and the end of the filling, for the same reason as in
        // the search.
        QTRY_VERIFY_WITH_TIMEOUT(chipTitles(favourites->moviesColumn()).contains(QStringLiteral("Drama A")) &&
                                     !favourites->isFilling(),
                                 20000);
        QCOMPARE(chipTitles(favourites->moviesColumn()).contains(QStringLiteral("Comedy A")), shown);
    }

    // Hides the categories one after another and follows the selection: it stays, moves down and
    // finally ends on the All row.
    void hideAdvancesSelection()
    {
        ProviderDb data;
        Fixture f(&data.db);
        f.enter(kPlaylist, true);
        f.tab(QStringLiteral("vod"));
        QCOMPARE(f.selected(), QStringLiteral("Drama"));
        // Hiding another category leaves the selection alone.
        f.browser->toggleCategoryHidden(f.row(QStringLiteral("Comedy")));
        QCOMPARE(f.selected(), QStringLiteral("Drama"));
        QVERIFY(!f.listed().contains(QStringLiteral("Comedy")));
        // Hiding the selected one moves to the next visible below.
        f.browser->toggleCategoryHidden(f.row(QStringLiteral("Drama")));
        // Drama is gone and Comedy was hidden before, so Kids is the only category left to move
        // to.
        QCOMPARE(f.selected(), QStringLiteral("Kids"));
        QCOMPARE(f.browser->currentCategory().name, QStringLiteral("Kids"));
        // Nothing below: the All row.
        f.browser->toggleCategoryHidden(f.row(QStringLiteral("Kids")));
        QCOMPARE(f.selected(), QStringLiteral("All Movies"));
        // With all three categories hidden, no movie is left to count, even on the All row.
        QCOMPARE(data.db.contentCountFor(-1, QStringLiteral("movie")), 0);
        QCOMPARE(cathide::hiddenIdentities(kPlaylist, true).size(), 3);
    }

    // The filter narrows the list by name without regard to case ("dr" finds Drama), but the All
    // row stays whatever is typed.
    void filterKeepsAllRowAndSelection()
    {
        ProviderDb data;
        Fixture f(&data.db);
        f.enter(kPlaylist, true);
        f.tab(QStringLiteral("vod"));
        QTest::keyClicks(f.browser->categorySearchField(), QStringLiteral("dr"));
        QCOMPARE(f.listed(), (QStringList{QStringLiteral("All Movies"), QStringLiteral("Drama")}));
        QCOMPARE(f.selected(), QStringLiteral("Drama"));
        f.browser->categorySearchField()->clear();
        // The All row and the three categories are back.
        QCOMPARE(f.listed().size(), 4);
    }

    void m3uPrunesRenamedHiddenCategory()
    {
        // A database of its own instead of ProviderDb, as the test needs M3U categories under
        // another playlist id.
        storage::PlaylistDb db;
        QVERIFY(db.open(3, kOther));
        browsetest::addCategories(db, QStringLiteral("live"), 1,
                                  {QStringLiteral("News"), QStringLiteral("Movies")});
        // No category has this name any more. In M3U mode the name is the identity, so a renamed
        // category leaves such an entry behind.
        cathide::setHidden(kOther, false, QStringLiteral("live|nOld name"), true);
        cathide::setHidden(kOther, false, QStringLiteral("live|nNews"), true);
        Fixture f(&db);
        // Opening the playlist is what drops the stale entry; the test calls nothing else.
        f.enter(kOther, false, 3);
        QCOMPARE(f.listed(), (QStringList{QStringLiteral("All Channels"), QStringLiteral("Movies")}));
        // News still exists, so its entry must survive the pruning: otherwise the category would
        // reappear.
        QCOMPARE(cathide::hiddenIdentities(kOther, false), QStringList{QStringLiteral("live|nNews")});
    }

    // The signal reports that the content tabs of a provider playlist have all been opened, and it
    // must come once only. M3U mode must not emit it.
    void allTabsBrowsedOnceInApiMode()
    {
        ProviderDb data;
        Fixture f(&data.db);
        // Listens before the first opening, so an early signal would be counted too.
        QSignalSpy spy(f.browser, &Browser::allContentTabsBrowsed);
        f.enter(kPlaylist, false);
        f.tab(QStringLiteral("favorites"));
        QCOMPARE(spy.count(), 0);
        f.enter(kPlaylist, true);
        f.tab(QStringLiteral("vod"));
        f.tab(QStringLiteral("series"));
        // Movies and series were the tabs still missing, so the signal comes with the second of
        // them.
        QCOMPARE(spy.count(), 1);
        f.tab(QStringLiteral("live"));
        f.tab(QStringLiteral("vod"));
        // Further visits to tabs already seen do not repeat it.
        QCOMPARE(spy.count(), 1);
    }

    // Provider categories without a usable id (the sync stores none for
    // them) are told apart by their row: hiding one leaves the others in the
    // category list and in the live player's channel switcher.
    void nameOnlyCategoriesHideOneByOne()
    {
        ProviderDb data;
        {
            QSqlDatabase side =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("nameonly"));
            side.setDatabaseName(data.db.dbPath());
            QVERIFY(side.open());
            QSqlQuery q(side);
            // NULL is stored for both, so the two can be told apart by their row and name only.
            QVERIFY(q.exec(QStringLiteral("INSERT INTO categories (xtream_id, type, name, sort_index) VALUES "
                                          "(NULL, 'live', 'Radio', 5), (NULL, 'live', 'Local', 6)")));
            q.finish();
            side.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("nameonly"));
        Fixture f(&data.db);
        f.enter(kPlaylist, true);
        f.tab(QStringLiteral("live"));
        QVERIFY(f.listed().contains(QStringLiteral("Radio")));
        f.browser->toggleCategoryHidden(f.row(QStringLiteral("Radio")));
        QVERIFY(!f.listed().contains(QStringLiteral("Radio")));
        // Radio and Local both read as the id 0; a comparison by that id would have hidden Local
        // as well.
        QVERIFY(f.listed().contains(QStringLiteral("Local")));

        LivePane *live = f.browser->livePane();
        f.click(QStringLiteral("News"));
        // The channel played below is taken from the pane's own rows, so these have to be in
        // first.
        QTRY_VERIFY(!live->appendedRows().isEmpty());
        const storage::ContentRow channel = live->appendedRows().at(0);
        player::PlaybackContext ctx;
        // Points at the local machine; the test looks at the switcher's list and not at a picture.
        ctx.url = QStringLiteral("http://127.0.0.1:9/none.ts");
        ctx.title = channel.name;
        live->playInlinePreview(ctx, channel);
        // Emits the player's own request for the channel list. The overlay is expected right after
        // it, without another turn of the event loop.
        Q_EMIT live->inlinePlayer()->channelListRequested();
        LiveChannelOverlay *overlay = live->channelOverlay();
        QVERIFY(overlay);
        QStringList names;
        for (const storage::CategoryRow &category : overlay->listedCategories())
            names << category.name;
        // The switcher lists the live categories in sort order, without the hidden Radio.
        QCOMPARE(names,
                 (QStringList{QStringLiteral("News"), QStringLiteral("Sport"), QStringLiteral("Local")}));
        // Ends the preview before the fixture takes the browser apart.
        f.browser->releasePlayback();
    }

    // More hits than a search column shows: the column's label says how many
    // it shows of how many, and every hit it counts as shown has a chip.
    void searchSaysHowManyItShows_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("label");
        // A column shows at most 300 chips. With no limit, or with 500, all 350 hits are found and
        // the total can be named. With 200 the search stops before it has them all, so the label
        // can only say "many".
        QTest::newRow("no limit") << 0 << QStringLiteral("First 300 of 350");
        QTest::newRow("the 500 the settings offer") << 500 << QStringLiteral("First 300 of 350");
        QTest::newRow("the 200 the settings offer") << 200 << QStringLiteral("First 200 of many");
    }
    void searchSaysHowManyItShows()
    {
        QFETCH(int, limit);
        QFETCH(QString, label);
        // Stored before the browser is made, so the search finds the limit whenever it reads the
        // setting.
        QSettings().setValue(QLatin1String(xui::customize::kSearchResultLimitKey), limit);
        ProviderDb data;
        QList<browsetest::MovieSpec> many;
        // The ids 1001 to 1350 keep clear of the movies ProviderDb has added, and none of those
        // contains "zeta", so the hits are exactly these 350.
        for (int i = 1; i <= 350; ++i)
            many << browsetest::MovieSpec{1000 + i, QStringLiteral("Zeta %1").arg(i), {}, 0, 0, 42};
        QVERIFY(browsetest::addMovies(data.db, many));
        Fixture f(&data.db);
        f.enter(kPlaylist, true);
        f.tab(QStringLiteral("search"));
        SearchView *search = f.browser->searchView();
        search->searchField()->setFocus();
        QTest::keyClicks(search->searchField(), QStringLiteral("zeta"));
        QTRY_COMPARE_WITH_TIMEOUT(search->moviesColumn().countLabel->text(), label, 20000);
        // Chips are added bit by bit after the label is set, so they are counted only when none is
        // pending.
        QTRY_VERIFY_WITH_TIMEOUT(search->pendingChips() == 0, 20000);
        // Takes the second word of the label: "First 300 of 350" gives 300.
        const int shown = label.section(QLatin1Char(' '), 1, 1).toInt();
        // Counts the chips that really exist in the scrolled widget and compares them with the
        // number the label claims.
        QCOMPARE(search->moviesColumn().scroll->widget()->findChildren<ResultChip *>().size(), shown);
        // The setting is taken out again, so it does not reach the next row.
        QSettings().remove(QLatin1String(xui::customize::kSearchResultLimitKey));
    }

    // The category menu on a desktop without a compositor (the test X
    // server runs none): what the screen shows around the card is the page
    // below, never the black a translucent window turns into there, and the
    // card itself is drawn.
    void categoryMenuWithoutCompositorShowsThePageAround()
    {
        // The test reads pixels off the screen, which needs a real X server; other platforms are
        // skipped.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (run under Xvfb)");
        ProviderDb data;
        Fixture f(&data.db);
        f.enter(kPlaylist, true);
        f.tab(QStringLiteral("vod"));
        QListWidget *list = f.browser->categoryList();
        const QRect item = list->visualItemRect(list->item(f.rowOf(QStringLiteral("Kids"))));
        const QPoint at = item.center();
        QScreen *screen = QGuiApplication::primaryScreen();
        // The page as the screen shows it once it has settled: two grabs alike.
        QImage before;
        // The comma expression takes one grab into before and compares it with a second one, again
        // and again until two in a row are alike. Animations still running would otherwise be
        // taken for changes made by the menu.
        QTRY_VERIFY_WITH_TIMEOUT(
            (before = screen->grabWindow(0).toImage(), before == screen->grabWindow(0).toImage()), 10000);

        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        // sendEvent() delivers at once, so the menu can be looked up on the next line.
        QCoreApplication::sendEvent(list->viewport(), &event);
        auto *menu = list->findChild<InlinePopupMenu *>();
        QVERIFY(menu);
        QVERIFY(QTest::qWaitForWindowExposed(menu, testsupport::kWindowWaitMs));
        // This is the case under test: without a compositor the menu must have chosen the way of
        // drawing that needs no translucency.
        QVERIFY(!menu->drawsTranslucent());

        // The card's rectangle is relative to the menu; moving it by the menu's position gives
        // screen coordinates, as the grab uses.
        const QRect card = menu->cardRect().translated(menu->geometry().topLeft());
        const QColor cardColour = kit::color(theme::roles()->surfaceCard);
        // A point on the card inside its padding, and points outside it: the
        // shadow margin at the corners and beside the middle of each side.
        const QPoint onCard(card.left() + 6, card.center().y());
        const QList<QPoint> around{menu->geometry().topLeft() + QPoint(1, 1), card.topLeft() + QPoint(1, 1),
                                   card.bottomRight() - QPoint(1, 1),
                                   QPoint(menu->geometry().left() + 2, card.center().y()),
                                   QPoint(card.center().x(), menu->geometry().bottom() - 2)};
        QImage shown;
        // Adds up the differences of red, green and blue and allows 12 in total: 4 off in each
        // channel still passes, 5 in each makes 15 and fails.
        const auto near = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                       std::abs(a.blue() - b.blue()) <=
                   12;
        };
        // Waits for the card's colour to appear. The grab that passes stays in shown and is used
        // for the points around it, so both are judged on the same picture.
        QTRY_VERIFY_WITH_TIMEOUT(
            (shown = screen->grabWindow(0).toImage(), near(shown.pixelColor(onCard), cardColour)), 10000);
        for (const QPoint &p : around) {
            QVERIFY2(near(shown.pixelColor(p), before.pixelColor(p)),
                     qPrintable(QStringLiteral("at %1,%2 the screen shows %3 where the page showed %4")
                                    .arg(QString::number(p.x()), QString::number(p.y()),
                                         shown.pixelColor(p).name(), before.pixelColor(p).name())));
        }
        menu->close();
    }

    // A movie filter typed on the All row searches on the worker (the first
    // search of the connection copies the names there), a filter in a
    // category reads the category there; the grid shows what the same read
    // on the window's connection finds.
    void gridFilterReadsOffTheWindowThread_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("message");
        // The message is what the read in question logs; its thread is how the test learns where
        // the read took place.
        QTest::newRow("all movies") << QStringLiteral("All Movies") << QStringLiteral("search names copied");
        QTest::newRow("one category") << QStringLiteral("Drama") << QStringLiteral("category rows read");
    }
    void gridFilterReadsOffTheWindowThread()
    {
        QFETCH(QString, category);
        QFETCH(QString, message);
        ProviderDb data;
        // Declared before the fixture, so it records from the opening on and is destroyed after
        // the browser.
        const browsetest::MessageThreads reads(message);
        Fixture f(&data.db);
        f.enter(kPlaylist, true);
        f.tab(QStringLiteral("vod"));
        f.click(category);
        GridPane *grid = f.browser->movieGrid();
        QTRY_COMPARE(grid->categoryId(), f.row(category).id);
        grid->searchField()->setFocus();
        QTest::keyClicks(grid->searchField(), QStringLiteral("b"));
        // A filter that has not started is not pending either, so the logged message is required
        // as well.
        QTRY_VERIFY_WITH_TIMEOUT(!reads.threads().isEmpty() && !grid->isFilterPending(), 20000);
        for (QThread *thread : reads.threads())
            QVERIFY(thread != qApp->thread());

        // Read only after the threads were checked: the window's connection copies the names on
        // its own first search, which would add the GUI thread to the record.
        QList<storage::ContentRow> expected;
        if (category == QStringLiteral("All Movies")) {
            // Uses the grid's own limit, so that both searches may find the same number of rows.
            expected = data.db.searchContent(QStringLiteral("b"), QStringLiteral("movie"),
                                             GridPane::kAllRowSearchLimit);
        } else {
            for (const storage::ContentRow &row : data.db.contentFor(
                     f.row(category).id, QStringLiteral("movie"), grid->currentDbSort(), 0, -1)) {
                // In Drama, "b" leaves Drama B: neither the category's name nor Drama A contains
                // the letter.
                if (row.name.contains(QStringLiteral("b"), Qt::CaseInsensitive))
                    expected << row;
            }
        }
        // Guards against an empty result on both sides, which would pass every comparison below.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(grid->model()->rowCount(), int(expected.size()));
        for (int i = 0; i < int(expected.size()); ++i) {
            // Compares row by row, so the order of the filtered grid counts as well.
            QCOMPARE(grid->model()->rowAt(i).id, expected.at(i).id);
            QCOMPARE(grid->model()->rowAt(i).name, expected.at(i).name);
        }
    }

    // Closing the page while the search worker still copies the names does
    // not wait for the copy: the worker finishes on its own thread, closes
    // its connection there and ends; the playlist's file can be closed and
    // deleted meanwhile.
    // The search opens ready for typing, whether the person clicks its tab
    // or the playlist opens on it: the keys go into its field and search,
    // without a click on the field first.
    void theSearchTakesTypingAsItOpens_data()
    {
        QTest::addColumn<bool>("byClick");
        QTest::newRow("its tab clicked") << true;
        QTest::newRow("the playlist opens on it") << false;
    }
    void theSearchTakesTypingAsItOpens()
    {
        QFETCH(bool, byClick);
        ProviderDb data;
        // A stored search tab makes the playlist open on the search without any click.
        if (!byClick)
            QVERIFY(data.db.setLastActiveTab(QStringLiteral("search")));
        Fixture f(&data.db);
        f.window.activateWindow();
        // Keys sent to a window reach a field only through its focus, and focus needs the window
        // to be active.
        QVERIFY(QTest::qWaitForWindowActive(&f.window, testsupport::kWindowWaitMs));
        f.enter(kPlaylist, true);
        SearchView *search = f.browser->searchView();
        if (byClick) {
            xui::SegmentedControl *tabs = f.browser->tabControl();
            // The tab may be a button of its own or only a segment drawn by the control. Both are
            // looked up, and the click goes to whichever exists.
            QWidget *searchTab = tabs->buttonForValue(QStringLiteral("search"));
            QRect segment;
            for (const auto &entry : tabs->segments()) {
                if (entry.value == QVariant(QStringLiteral("search")))
                    segment = entry.rect;
            }
            QVERIFY(searchTab || segment.isValid());
            if (searchTab)
                QTest::mouseClick(searchTab, Qt::LeftButton, {}, searchTab->rect().center());
            else
                QTest::mouseClick(tabs, Qt::LeftButton, {}, segment.center());
        }
        QTRY_COMPARE(f.browser->currentType(), Browser::Search);
        QTRY_VERIFY(search->isVisible());
        // Typed on the keyboard: the window hands the keys to its focus.
        for (const QChar letter : QStringLiteral("drama"))
            QTest::keyClick(f.window.windowHandle(), letter.toLatin1());
        // All five letters must arrive; a focus that came late would lose the first ones.
        QCOMPARE(search->searchField()->text(), QStringLiteral("drama"));
        QTRY_COMPARE_WITH_TIMEOUT(chipTitles(search->moviesColumn()),
                                  QStringList({QStringLiteral("Drama A"), QStringLiteral("Drama B")}), 20000);
    }

    // Two long titles that differ only in the year at their end: each result
    // chip keeps its year in sight, so the person tells them apart.
    void resultsOfTheSameNameKeepTheirYear()
    {
        ProviderDb data;
        // Long enough that no chip has room for all of it, which forces the shortening under test.
        const QString name = QStringLiteral("The Retro Cinema: Stories from the Great Picture Palaces of the "
                                            "Twentieth Century");
        QVERIFY(browsetest::addMovies(data.db, {{301, name + QStringLiteral(" (2019)"), {}, 0, 0, 42},
                                                {302, name + QStringLiteral(" (1998)"), {}, 0, 0, 42}}));
        Fixture f(&data.db);
        f.enter(kPlaylist, true);
        f.tab(QStringLiteral("search"));
        SearchView *search = f.browser->searchView();
        search->searchField()->setFocus();
        QTest::keyClicks(search->searchField(), QStringLiteral("retro"));
        QTRY_COMPARE_WITH_TIMEOUT(chipTitles(search->moviesColumn()).size(), 2, 20000);
        // The text is judged only when no chip is waiting any more, as the shortening depends on
        // the chip being in place.
        QTRY_VERIFY_WITH_TIMEOUT(search->pendingChips() == 0, 20000);
        const QStringList shown = chipTitles(search->moviesColumn());
        // Cut to the chips' width, and still two different texts, each with its year.
        QVERIFY2(shown.at(0).size() < name.size(), qPrintable(shown.join(QLatin1Char('|'))));
        QVERIFY2(shown.at(0) != shown.at(1), qPrintable(shown.join(QLatin1Char('|'))));
        QStringList years;
        for (const QString &text : shown) {
            // The ellipsis shows that the title was really cut, and the last six characters, such
            // as "(2019)", must have survived the cut.
            QVERIFY2(text.contains(QChar(0x2026)), qPrintable(text));
            years << text.right(6);
        }
        // Sorted because the order of the two results is not part of this test.
        years.sort();
        QCOMPARE(years, QStringList({QStringLiteral("(1998)"), QStringLiteral("(2019)")}));
    }

    // Steps through the closing in a fixed order: the worker is stopped in its copy, the page
    // goes, the worker is let go, and the database is closed and deleted. The database and the
    // page are held by pointers so that each can be destroyed at its own moment.
    void closingTheSearchDoesNotWaitForTheCopy()
    {
        auto data = std::make_unique<ProviderDb>();
        // Kept now, as the database object is gone when the files are deleted.
        const QString path = data->db.dbPath();
        // A plain local that outlives the page, so the worker's later messages are still recorded
        // after the closing.
        browsetest::MessageThreads copies(QStringLiteral("search names copied"),
                                          browsetest::MessageThreads::HoldTheWorker);
        auto f = std::make_unique<Fixture>(&data->db);
        f->enter(kPlaylist, true);
        f->tab(QStringLiteral("search"));
        SearchView *search = f->browser->searchView();
        search->searchField()->setFocus();
        QTest::keyClicks(search->searchField(), QStringLiteral("dr"));
        // From here on, the worker stands still inside its copy until it is released.
        QTRY_VERIFY_WITH_TIMEOUT(copies.isHolding(), 20000);
        f.reset(); // the page goes while the worker is in the middle of its copy
        // If the closing had waited for the worker, it would have sat there until the worker's
        // hold ran out after 20 seconds, and heldTooLong() would be true.
        copies.release();
        QVERIFY2(!copies.heldTooLong(), "closing the page waited for the worker's copy");
        // Closes the window's connection before the files are removed.
        data.reset();
        // SQLite keeps the -wal and -shm files beside a database in WAL mode, so they are removed
        // along with it.
        for (const QString &file : {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")})
            QFile::remove(file);
        // The worker goes on with the other kinds, then ends without
        // creating the deleted file again.
        QTRY_COMPARE_WITH_TIMEOUT(copies.threads().size(), 3, 20000);
        for (QThread *thread : copies.threads())
            QVERIFY(thread != qApp->thread());
        // Checked last, after the worker's remaining copies, since a connection opened late could
        // have made a new, empty file.
        QVERIFY(!QFile::exists(path));
    }

    // A live category chosen while filter text is typed: its first rows are
    // filtered at once, the rest of the category is read by the worker (the
    // window never reads it) and its matches follow.
    void liveCategoryWithFilterReadsOffTheWindowThread()
    {
        ProviderDb data;
        // Enough channels that the first read does not bring in the whole category and the worker
        // has something left to fetch.
        addNewsChannels(data.db, 1001, 1200);
        Fixture f(&data.db);
        f.enter(kPlaylist, true);
        f.tab(QStringLiteral("live"));
        LivePane *pane = f.browser->livePane();
        // The tab opens on News: its rows all in before anything is watched.
        QCOMPARE(f.selected(), QStringLiteral("News"));
        // The 200 added channels and News One.
        QTRY_COMPARE_WITH_TIMEOUT(pane->channelList()->count(), 201, 20000);
        // Leaves News, so that choosing it again below is a real change of category with the
        // filter text already typed.
        f.click(QStringLiteral("Sport"));
        QTRY_COMPARE(shownChannels(pane), QList<int>{2});
        static_cast<QLineEdit *>(pane->searchField())->setText(QStringLiteral("extra 1"));
        // Sport One does not contain the text, so an empty list shows that the filter is at work.
        QTRY_VERIFY(shownChannels(pane).isEmpty());

        // Watching starts only now; the reads made while the tab opened are over and do not count.
        browsetest::MessageThreads reads(QStringLiteral("category rows read"),
                                         browsetest::MessageThreads::HoldTheWorker);
        f.click(QStringLiteral("News"));
        QTRY_VERIFY_WITH_TIMEOUT(reads.isHolding(), 20000);
        // While the worker reads, the matches among the first rows show.
        const int early = int(shownChannels(pane).size());
        // Some matches but not all 200: the first rows are filtered at once, and the rest is still
        // with the held worker.
        QVERIFY(early > 0 && early < 200);
        reads.release();
        QList<int> expected;
        for (const storage::ContentRow &row :
             data.db.contentFor(f.row(QStringLiteral("News")).id, QStringLiteral("live"), {}, 0, -1)) {
            if (row.name.contains(QStringLiteral("extra 1"), Qt::CaseInsensitive))
                expected << row.id;
        }
        // "Extra 1001" to "Extra 1200" all contain "extra 1"; News One does not.
        QCOMPARE(expected.size(), 200);
        // The full list must appear in the order of the database, so the late rows have to join
        // the early ones without gaps or repeats.
        QTRY_COMPARE_WITH_TIMEOUT(shownChannels(pane), expected, 20000);
        // One read by the worker is enough for the whole category.
        QCOMPARE(reads.threads().size(), 1);
        QVERIFY(reads.threads().first() != qApp->thread());
    }

    // A channel revealed (as after playing it) before the worker has read
    // the rest of its category: the window does not read the category
    // itself; the channel is revealed when the worker's rows are in.
    void revealBeforeTheWorkerAnswersWaitsForIt()
    {
        ProviderDb data;
        addNewsChannels(data.db, 1001, 1200);
        // Set up before the browser opens, because the read to be held is the one that opening the
        // live tab starts.
        browsetest::MessageThreads reads(QStringLiteral("category rows read"),
                                         browsetest::MessageThreads::HoldTheWorker);
        Fixture f(&data.db);
        f.enter(kPlaylist, true);
        f.tab(QStringLiteral("live"));
        LivePane *pane = f.browser->livePane();
        if (f.selected() != QStringLiteral("News"))
            f.click(QStringLiteral("News"));
        QTRY_VERIFY_WITH_TIMEOUT(reads.isHolding(), 20000);
        const int firstRows = pane->channelList()->count();
        // Proves that part of the category is still missing, without which the rest of the test
        // would say nothing.
        QVERIFY(firstRows < 201);
        pane->revealChannel(1150);
        // The row count is unchanged, so the window has not fetched the missing rows by itself,
        // and without them there is nothing to select yet.
        QCOMPARE(pane->channelList()->count(), firstRows);
        QVERIFY(!pane->channelList()->currentItem());
        reads.release();
        QTRY_VERIFY_WITH_TIMEOUT(pane->channelList()->currentItem(), 20000);
        // The request was kept and carried out when the rows came, with no second call to
        // revealChannel().
        QCOMPARE(pane->channelList()->currentItem()->data(LiveChannelRole::StreamIdRole).toInt(), 1150);
        // The reveal did not start another read next to the one already running.
        QCOMPARE(reads.threads().size(), 1);
        QVERIFY(reads.threads().first() != qApp->thread());
    }

    // A live category chosen while filter text is typed, all of it in the
    // first read: the guide's table of what is on air on every channel is
    // read by the worker (the rows shown read their own programme until it
    // is in), and every row shows its programme.
    void liveCategoryWithFilterReadsTheGuideOffTheWindowThread()
    {
        ProviderDb data;
        QList<storage::LiveStreamRow> channels;
        // The 40 channels are built as store rows directly, because MovieSpec has no field for the
        // guide's channel id.
        for (int id = 1001; id <= 1040; ++id) {
            storage::LiveStreamRow row;
            row.streamId = id;
            row.num = id;
            row.name = QStringLiteral("Extra %1").arg(id);
            row.categoryId = 1;
            row.categoryIds = QList<int>{1};
            row.epgChannelId = QStringLiteral("ex%1").arg(id);
            channels << row;
        }
        QVERIFY(data.db.insertLiveStreamsBatch(channels));
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        {
            QSqlDatabase side = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("guide"));
            side.setDatabaseName(data.db.dbPath());
            QVERIFY(side.open());
            QSqlQuery q(side);
            // One transaction around the 40 inserts, so SQLite commits once instead of after each
            // row.
            QVERIFY(q.exec(QStringLiteral("BEGIN")));
            QVERIFY(q.prepare(QStringLiteral(
                "INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title) VALUES (?, ?, ?, ?)")));
            for (int id = 1001; id <= 1040; ++id) {
                q.addBindValue(QStringLiteral("ex%1").arg(id));
                // On air from ten minutes ago until two hours from now, so the programme stays
                // current while the test runs.
                q.addBindValue(now - 600);
                q.addBindValue(now + 7200);
                q.addBindValue(QStringLiteral("Show %1").arg(id));
                QVERIFY(q.exec());
            }
            QVERIFY(q.exec(QStringLiteral("COMMIT")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("guide"));

        Fixture f(&data.db);
        f.enter(kPlaylist, true);
        f.tab(QStringLiteral("live"));
        LivePane *pane = f.browser->livePane();
        QCOMPARE(f.selected(), QStringLiteral("News"));
        // The 40 channels and News One, few enough to come with the first read.
        QTRY_COMPARE_WITH_TIMEOUT(pane->channelList()->count(), 41, 20000);
        f.click(QStringLiteral("Sport"));
        QTRY_COMPARE(shownChannels(pane), QList<int>{2});
        // The text is typed while Sport is open, so News is later chosen with a filter already in
        // place.
        static_cast<QLineEdit *>(pane->searchField())->setText(QStringLiteral("extra 1"));
        QTRY_VERIFY(shownChannels(pane).isEmpty());
        // Everything asked of the worker so far is done once an answer to a
        // request made now arrives (it runs requests in order).
        if (auto *worker = pane->findChild<SearchWorker *>()) {
            // The spy is attached before the request, so the answer cannot be missed. Without a
            // worker there is nothing to wait for.
            QSignalSpy idle(worker, &SearchWorker::categoryRead);
            worker->readCategory(data.db.dbPath(), 0, f.row(QStringLiteral("Sport")).id,
                                 QStringLiteral("live"), data.db.parentalHidden());
            QVERIFY(idle.wait(20000));
        }

        // Created after the worker has run dry, so a guide table read during the opening is not
        // taken for the one expected below.
        const browsetest::MessageThreads reads(QStringLiteral("on-air table read"));
        f.click(QStringLiteral("News"));
        // News One does not match the filter, which leaves 40 of 41.
        QTRY_COMPARE_WITH_TIMEOUT(pane->channelList()->count(), 40, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!reads.threads().isEmpty(), 20000);
        for (QThread *thread : reads.threads())
            QVERIFY(thread != qApp->thread());
        for (int i = 0; i < pane->channelList()->count(); ++i) {
            // Each row must carry the title of its own channel: 1001 shows "Show 1001". A mix-up
            // between channels would be caught, not just a missing title.
            QListWidgetItem *item = pane->channelList()->item(i);
            QCOMPARE(item->data(LiveChannelRole::ProgrammeTitleRole).toString(),
                     QStringLiteral("Show %1").arg(item->data(LiveChannelRole::StreamIdRole).toInt()));
        }
    }

    // The account page is built one turn of the event loop after its tab is chosen, so the tab
    // itself reacts at once.
    void accountTabShowsAfterOneTurn()
    {
        ProviderDb data;
        Fixture f(&data.db);
        f.enter(kPlaylist, true);
        f.tab(QStringLiteral("account"));
        // Must be checked before any wait, as the next turn creates the page.
        QVERIFY(!f.browser->pane(Browser::Account));
        QTRY_VERIFY(f.browser->pane(Browser::Account));
        QCOMPARE(f.browser->paneStack()->currentWidget(), f.browser->pane(Browser::Account));
        // The account page has no categories, so the column beside it is hidden.
        QVERIFY(f.browser->categoryColumn()->isHidden());
        f.browser->flushPosition();
        // The flush keeps live, the tab opened before. The account tab is not stored, in line with
        // restoresStoredTab().
        QCOMPARE(data.db.lastActiveTab(), QStringLiteral("live"));
    }
};

QTEST_MAIN(tst_CategoryBrowser)
#include "tst_categorybrowser.moc"
