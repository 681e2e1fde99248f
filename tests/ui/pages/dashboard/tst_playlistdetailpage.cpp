// The playlist page against a real session: a loopback Xtream Codes provider
// (and its M3U playlist), real SQLite databases, real widgets.

#include "core/config/ConnectionConfig.h"
#include "core/secrets/SecretStore.h"
#include "kit/draw/LayoutBound.h"
#include "kit/layers/Toast.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/GradientLineEdit.h"
#include "kit/widgets/Link.h"
#include "kit/widgets/SegmentedControl.h"
#include "kit/widgets/Text.h"
#include "session/PlaylistSession.h"
#include "session/m3u/Parser.h"
#include "session/offline/OfflineMode.h"
#include "storage/PlaylistDb.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"
#include "support/TestPlaylist.h"
#include "support/WindowWait.h"
#include "support/XtreamStandIn.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/browse/SearchView.h"
#include "ui/pages/browse/SearchWorker.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"
#include "ui/pages/live/LivePane.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace xui;
using testsupport::XtreamStandIn;

namespace {

// The public id decides the path of the playlist's database and the key of its connection
// settings, so the helpers and checks below must all use the same one.
const QString kId = QStringLiteral("pl_page_test");

// The angle brackets in the name are there on purpose: they show whether the page escapes a name
// before putting it into rich text. An empty public id gives a playlist that cannot be opened.
ApiClient::Playlist playlistFor(const QString &url, const QString &publicId = kId)
{
    return testsupport::playlistAt(url, publicId, QStringLiteral("Demo <TV>"), 7);
}

// No pause of the load waits on the clock.
void quickTimings(PlaylistDetailPage &page)
{
    app::PlaylistSession::Timings t;
    t.pauseMs = 1;
    // The requested pause is ignored, but the step still goes through the event loop instead of
    // being called on the spot, so the load stays asynchronous. Has to be set before setPlaylist()
    // starts a load.
    t.schedulePause = [](int, std::function<void()> step) { QTimer::singleShot(0, step); };
    page.playlistSession()->setTimings(t);
}

// Collects the toasts at any depth below the host. Hidden ones count too, since findChildren()
// does not look at visibility.
QStringList toastTexts(QWidget *host)
{
    QStringList texts;
    for (Toast *toast : host->findChildren<Toast *>())
        texts << toast->text();
    return texts;
}

// Reads the totals in the order of the labels among the pane's children. They are found by object
// name, so renaming it in the page empties this list. A label is left out once its parent carries
// the deletion mark, whatever value the mark holds.
QStringList summaryTotals(PlaylistDetailPage &page)
{
    QStringList totals;
    for (QLabel *label : page.summaryPane()->findChildren<QLabel *>(QStringLiteral("SummaryRowTotal"))) {
        if (!label->parent()->property("_q_deleted").isValid())
            totals << label->text();
    }
    return totals;
}

// The files of the process that point at the playlist's database.
QStringList openDatabaseFiles(const QString &publicId)
{
    // Canonical because the links in /proc name the resolved path. The result is empty while the
    // file does not exist.
    const QString db = QFileInfo(storage::PlaylistDb::dbPathFor(publicId)).canonicalFilePath();
    QStringList open;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = QFileInfo(fds.filePath(fd)).symLinkTarget();
        // Compares the beginning only, so the journal files that SQLite keeps beside the database
        // under the same name plus a suffix count as well. The check for an empty path matters
        // because every string starts with the empty one, and then each descriptor would match.
        if (!db.isEmpty() && target.startsWith(db))
            open << target;
    }
    return open;
}

// Keeps the event loop turning for the given time, with at least one pass even for 0 ms. Deferred
// deletions are sent by hand, as processEvents() alone may leave them queued.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (timer.elapsed() < ms);
}

// Opens the browser's search tab and types `text` into its field, emptied
// first, as a person does; the view searches once the typing has stopped.
SearchView *searchFromItsTab(CategoryBrowserView *browser, const QString &text)
{
    browser->tabControl()->setValue(QStringLiteral("search"));
    // The signal is emitted by hand so that the browser reacts as it does to a click on the tab;
    // setting the value is not relied on for that.
    Q_EMIT browser->tabControl()->valueChanged(QStringLiteral("search"));
    SearchView *search = browser->searchView();
    search->searchField()->setFocus();
    // Emptying the field first makes typing the same text a second time a change again, so a
    // repeated search really starts.
    search->searchField()->clear();
    QTest::keyClicks(search->searchField(), text);
    return search;
}

// The macro must be a string literal set by the build, since it is joined to the folder name at
// compile time.
const QString kScreens = QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/dashboard-screens");

// A failed QVERIFY here returns from this helper only. The failure is recorded, but the calling
// function goes on to its next picture.
void savePicture(QWidget *widget, const QString &theme, const QString &name)
{
    // Gives layouts, deferred deletions and short animations time to finish, so the picture shows
    // the page at rest.
    settle(200);
    const QString folder = QDir(kScreens).filePath(theme);
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
}

// Builds a diff with the given number of added entries per kind, numbered from 0. Only movies can
// also be removed, which is enough to get a sentence with both directions: diffOf(2, 0, 0, 1)
// means two channels added and one movie removed.
storage::SyncContentDiff diffOf(int live, int movies, int series, int removedMovies = 0)
{
    storage::SyncContentDiff diff;
    for (int i = 0; i < live; ++i)
        diff.live.added.append({QStringLiteral("Channel %1").arg(i), QString()});
    for (int i = 0; i < movies; ++i)
        diff.movies.added.append({QStringLiteral("Movie %1").arg(i), QString()});
    for (int i = 0; i < series; ++i)
        diff.series.added.append({QStringLiteral("Series %1").arg(i), QString()});
    for (int i = 0; i < removedMovies; ++i)
        diff.movies.removed.append({QStringLiteral("Gone %1").arg(i), QString()});
    return diff;
}

// The order is live, movies, series, the same as in diffOf(), so the two can be read side by side
// in a call.
storage::PlaylistDb::ContentCountsByType counts(int live, int vod, int series)
{
    storage::PlaylistDb::ContentCountsByType c;
    c.live = live;
    c.vod = vod;
    c.series = series;
    return c;
}

// Offline mode for the scope's lifetime, also when a check leaves early.
struct OfflineScope
{
    // The switch belongs to the whole process, so leaving it on would put the functions that run
    // afterwards offline too. The destructor sets it to off, not to its earlier state, so scopes
    // must not be nested.
    OfflineScope() { app::OfflineMode::instance()->setActive(true); }
    ~OfflineScope() { app::OfflineMode::instance()->setActive(false); }
    // A copy would switch offline mode off when it goes, while the first scope is still in use.
    OfflineScope(const OfflineScope &) = delete;
    OfflineScope &operator=(const OfflineScope &) = delete;
};

// An M3U playlist of `count` channels in one group whose titles are
// `titleChars` characters long ("Channel <n> xxx…"), the group's name
// `groupChars` long when above 0, and one channel more titled with
// `lastTitleChars` characters when above 0.
QByteArray m3uWithLongNames(int count, int titleChars, int groupChars, int lastTitleChars)
{
    const QByteArray group = groupChars > 0 ? QByteArray(groupChars, 'g') : QByteArray("News");
    QByteArray body = "#EXTM3U\n";
    const auto entry = [&body, &group](int n, int chars) {
        QByteArray title = "Channel " + QByteArray::number(n) + ' ';
        // Pads the title up to the wanted length: "Channel 1 " has 10 characters, so 1,000,000
        // asks for 999,990 more. A length below that of the prefix adds nothing and leaves the
        // prefix whole.
        title += QByteArray(std::max<qsizetype>(0, chars - title.size()), 'x');
        body += "#EXTINF:-1," + title + "\n#EXTGRP:" + group + "\nhttp://127.0.0.1:9/live/" +
                QByteArray::number(n) + ".ts\n";
    };
    for (int n = 1; n <= count; ++n)
        entry(n, titleChars);
    if (lastTitleChars > 0)
        entry(count + 1, lastTitleChars);
    return body;
}

} // namespace

// Stands in for the main window's page stack, which the page recognises by
// its class name (the page does not link the shell).
class PageStack : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

namespace {

// Puts the playlist page in a page stack filling `window`, as the app holds
// it, shows the window and opens the playlist at `url` up to its summary.
// Null when the window was not shown or the summary did not come.
PlaylistDetailPage *openInPageStack(QWidget &window, const QString &url)
{
    // The window owns the stack and the stack owns the page, so the returned pointer is good only
    // as long as the window lives.
    auto *stack = new PageStack(&window);
    stack->resize(window.size());
    auto *page = new PlaylistDetailPage(nullptr, stack);
    // No layout is involved, so stack and page are sized by hand.
    page->resize(stack->size());
    quickTimings(*page);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs))
        return nullptr;
    // The flag opens the playlist through the provider's API. The timings above have to be in
    // place by now, because the load starts here.
    page->setPlaylist(playlistFor(url), true);
    if (!QTest::qWaitFor([page] { return page->phase() == PlaylistDetailPage::Phase::Summary; }, 20000))
        return nullptr;
    return page;
}

} // namespace

class tst_PlaylistDetailPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Chosen before any page or session exists, so that none of them meets another backend
        // first.
        secrets::SecretStore::setBackendForTesting(secrets::SecretStore::Backend::File);
        // The expected texts contain "12.3s", "1,500" and "2,001", which hold only with English
        // separators.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // The last picture row leaves the dark theme selected, so the light one is put back.
    void cleanupTestCase() { theme::previewThemeSelection(QStringLiteral("light")); }

    void firstSyncSummaryThenBrowserThenCachedOpen()
    {
        testsupport::TestHome home;
        XtreamStandIn provider;
        PlaylistDetailPage page(nullptr);
        quickTimings(page);
        page.resize(1280, 800);
        page.show();
        // Both spies exist before the load, since either signal can be sent from inside
        // setPlaylist(). Together they show the contract: a load that has to sync reports
        // syncStarted, one served from the cache reports loadSettled, and neither load here
        // reports both.
        QSignalSpy settledSpy(&page, &PlaylistDetailPage::loadSettled);
        QSignalSpy syncSpy(&page, &PlaylistDetailPage::syncStarted);

        page.setPlaylist(playlistFor(provider.playlistUrl()), true);
        // The line is rich text, so the name has to arrive escaped. Unescaped, "<TV>" would be
        // taken for a tag and vanish from the line.
        QVERIFY(page.updatingLine()->text().contains(QStringLiteral("&ldquo;Demo &lt;TV&gt;&rdquo;")));
        QTRY_COMPARE_WITH_TIMEOUT(page.phase(), PlaylistDetailPage::Phase::Summary, 20000);
        QCOMPARE(syncSpy.count(), 1);
        QCOMPARE(settledSpy.count(), 0);
        QCOMPARE(page.contentStack()->currentWidget(), page.summaryPane());
        // A first sync: totals only, no sentence, link or note.
        QCOMPARE(summaryTotals(page), (QStringList{QStringLiteral("20 channels"), QStringLiteral("12 movies"),
                                                   QStringLiteral("6 series")}));
        QVERIFY(page.summarySentence()->isHidden());
        QVERIFY(page.viewDetailsLink()->isHidden());
        QVERIFY(page.summaryNote()->isHidden());

        QTest::mouseClick(page.continueButton(), Qt::LeftButton);
        QCOMPARE(page.phase(), PlaylistDetailPage::Phase::Browser);
        QCOMPARE(page.contentStack()->currentWidget(), page.browser());
        QCOMPARE(settledSpy.count(), 0); // the load already released the transition
        CategoryBrowserView *browser = page.browser();
        QCOMPARE(browser->currentType(), CategoryBrowserView::Live);
        QCOMPARE(browser->categoryList()->count(), 5); // All Channels + 4
        // Row 0 is "All Channels"; the browser opens on the first real category instead.
        QCOMPARE(browser->categoryList()->currentRow(), 1);
        QCOMPARE(browser->publicId(), kId);

        // Release and open again: the cache is fresh, the browser comes at once.
        page.releaseActivePlaylist();
        // The sync and guide workers let go of their connections on their own
        // threads; on a busy machine that can take a few seconds.
        QTRY_VERIFY2_WITH_TIMEOUT(openDatabaseFiles(kId).isEmpty(),
                                  qPrintable(openDatabaseFiles(kId).join(u',')), 30000);
        page.setPlaylist(playlistFor(provider.playlistUrl()), true);
        // Checked without waiting: with a fresh cache the browser has to be there when
        // setPlaylist() returns.
        QCOMPARE(page.phase(), PlaylistDetailPage::Phase::Browser);
        QCOMPARE(settledSpy.count(), 1);
        QCOMPARE(syncSpy.count(), 1);
        page.releaseActivePlaylist();
        QTRY_VERIFY2_WITH_TIMEOUT(openDatabaseFiles(kId).isEmpty(),
                                  qPrintable(openDatabaseFiles(kId).join(u',')), 30000);
    }

    // An Xtream Codes playlist synced online, opened again in offline mode
    // the way the dashboard opens it there (with no API answer, so with the
    // API flag off): the stored copy is served as it is, with its favourite
    // and its per-playlist settings, and never wiped as a change of kind.
    void offlineOpenKeepsTheStoredXtreamCopy()
    {
        testsupport::TestHome home;
        XtreamStandIn provider;
        PlaylistDetailPage page(nullptr);
        quickTimings(page);
        page.resize(1280, 800);
        page.show();
        const ApiClient::Playlist playlist = playlistFor(provider.playlistUrl());

        page.setPlaylist(playlist, true);
        QTRY_COMPARE_WITH_TIMEOUT(page.phase(), PlaylistDetailPage::Phase::Summary, 20000);
        QTest::mouseClick(page.continueButton(), Qt::LeftButton);
        QCOMPARE(page.phase(), PlaylistDetailPage::Phase::Browser);
        storage::PlaylistDb *db = page.playlistSession()->database();
        // The favourite and the stream format are things only the user can supply. A sync would
        // not bring them back, so finding both at the end shows that the stored copy was not wiped
        // and rebuilt.
        storage::ContentRow favourite;
        favourite.kind = QStringLiteral("live");
        favourite.id = 1;
        favourite.name = QStringLiteral("First channel");
        QVERIFY(db->addFavorite(favourite));
        iptv::connection_config::Settings connection;
        connection.streamFormat = QStringLiteral("m3u8");
        iptv::connection_config::save(kId, connection);
        const int channelsBefore = db->contentCountsByType().live;
        // Without channels at this point the later comparison would be 0 with 0 and would prove
        // nothing.
        QVERIFY(channelsBefore > 0);
        page.releaseActivePlaylist();
        QTRY_VERIFY2_WITH_TIMEOUT(openDatabaseFiles(kId).isEmpty(),
                                  qPrintable(openDatabaseFiles(kId).join(u',')), 30000);

        // Starts after the first session, so only messages of the offline opening are looked at.
        testsupport::LogCapture log;
        QSignalSpy failed(page.playlistSession(), &app::PlaylistSession::failed);
        {
            const OfflineScope offline;
            // Called with the API flag off for a playlist that was stored with it on. The stored
            // copy has to decide the kind, which isXtream() confirms below.
            page.setPlaylist(playlist, false);
            QTRY_COMPARE_WITH_TIMEOUT(page.phase(), PlaylistDetailPage::Phase::Browser, 20000);
        }

        QCOMPARE(failed.count(), 0);
        QVERIFY(!log.contains(QStringLiteral("metadata changed")));
        QVERIFY(page.playlistSession()->isXtream());
        // Asked for again, not kept from before the release.
        db = page.playlistSession()->database();
        QCOMPARE(db->contentCountsByType().live, channelsBefore);
        QVERIFY(db->isFavorite(QStringLiteral("live"), 1));
        QCOMPARE(iptv::connection_config::load(kId).streamFormat, QStringLiteral("m3u8"));
        page.releaseActivePlaylist();
        QTRY_VERIFY2_WITH_TIMEOUT(openDatabaseFiles(kId).isEmpty(),
                                  qPrintable(openDatabaseFiles(kId).join(u',')), 30000);
    }

    void m3uPlaylistSummary()
    {
        testsupport::TestHome home;
        XtreamStandIn provider;
        PlaylistDetailPage page(nullptr);
        quickTimings(page);
        page.setPlaylist(playlistFor(provider.playlistUrl()), false);
        QTRY_COMPARE_WITH_TIMEOUT(page.phase(), PlaylistDetailPage::Phase::Summary, 20000);
        // Every group of the provider's M3U list (4 live, 3 movie, 2 series)
        // is a category, every entry a channel: 20 live, 12 movies and 36
        // episodes.
        QCOMPARE(summaryTotals(page),
                 (QStringList{QStringLiteral("9 categories"), QStringLiteral("68 channels")}));
        QVERIFY(page.summarySentence()->isHidden());
        QVERIFY(page.viewDetailsLink()->isHidden());
        QTest::mouseClick(page.continueButton(), Qt::LeftButton);
        // The same provider address as in the other functions, but opened without the API flag, so
        // the browser lists M3U groups and not the provider's categories.
        QCOMPARE(page.browser()->apiMode(), false);
        QCOMPARE(page.browser()->categoryList()->count(), 10); // All Channels + 9 groups
        page.releaseActivePlaylist();
    }

    // An M3U playlist whose titles (and group) are a megabyte each: every
    // name is cut to its bound as the playlist is read, and the live list's
    // rows lay out no more of a name than a row can show, so they paint at
    // once instead of holding the window for seconds at every repaint. A
    // line of 4 MB is past the line bound: that entry is left out and the
    // others show.
    void m3uTitlesOfMegabytesShowBounded_data()
    {
        QTest::addColumn<int>("titleChars");
        QTest::addColumn<int>("groupChars");
        QTest::addColumn<int>("lastTitleChars");
        constexpr int kMB = 1000 * 1000;
        QTest::newRow("12 titles of 1 MB") << kMB << 0 << 0;
        // Every one of the 12 entries repeats the group line, so this body comes to about 24 MB.
        QTest::newRow("12 titles of 1 MB in a group of 1 MB") << kMB << kMB << 0;
        // The body holds 13 entries, of which 12 are expected to show. A group length of 0 stands
        // for the short name "News".
        QTest::newRow("12 titles of 1 MB and one of 4 MB") << kMB << 0 << 4 * kMB;
    }

    void m3uTitlesOfMegabytesShowBounded()
    {
        QFETCH(int, titleChars);
        QFETCH(int, groupChars);
        QFETCH(int, lastTitleChars);
        constexpr int kChannels = 12;
        testsupport::TestHome home;
        XtreamStandIn provider;
        testsupport::XtreamFault fault;
        // The provider answers the M3U request with this body instead of its own list. It has to
        // be set before the playlist is opened.
        fault.body = m3uWithLongNames(kChannels, titleChars, groupChars, lastTitleChars);
        provider.setFault(XtreamStandIn::kM3uKey, fault);
        // Gives up the local hold on the body, which is at least 12 MB.
        fault = testsupport::XtreamFault();

        // Set up by hand because openInPageStack() opens through the API. The wait for the summary
        // is longer here as well, as megabytes have to be read first.
        QWidget window;
        window.resize(1280, 800);
        auto *stack = new PageStack(&window);
        stack->resize(window.size());
        auto *page = new PlaylistDetailPage(nullptr, stack);
        page->resize(stack->size());
        quickTimings(*page);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        page->setPlaylist(playlistFor(provider.playlistUrl()), false);
        QTRY_COMPARE_WITH_TIMEOUT(page->phase(), PlaylistDetailPage::Phase::Summary, 60000);
        QTest::mouseClick(page->continueButton(), Qt::LeftButton);
        QCOMPARE(page->phase(), PlaylistDetailPage::Phase::Browser);
        CategoryBrowserView *browser = page->browser();
        QCOMPARE(browser->currentType(), CategoryBrowserView::Live);
        QCOMPARE(browser->categoryList()->count(), 2); // All Channels and the group
        const QString group = browser->categoryList()->item(1)->text();
        QVERIFY2(group.size() <= playlist::kMaxNameLength,
                 qPrintable(QStringLiteral("a group name of %1 characters").arg(group.size())));

        pane_chrome::GutterListWidget *list = browser->livePane()->channelList();
        // The rows arrive after the pane is shown, so their number has to be waited for before any
        // of them is read.
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), kChannels, 30000);
        for (int i = 0; i < list->count(); ++i) {
            const QString name = list->item(i)->data(Qt::DisplayRole).toString();
            QVERIFY2(
                name.size() <= playlist::kMaxNameLength,
                qPrintable(QStringLiteral("row %1 holds a name of %2 characters").arg(i).arg(name.size())));
            // Cutting must keep the start of the name. The message prints 40 characters only, so a
            // failure does not put the whole name into the log.
            QVERIFY2(name.startsWith(QStringLiteral("Channel ")), qPrintable(name.left(40)));
        }

        // What the rows lay out when they paint: each row's name went to the
        // line's elision, which laid out no more than the row can show.
        qsizetype longestGiven = 0;
        qsizetype longestLaidOut = 0;
        // Watches a single repaint. The observer writes to local variables, so it is taken out
        // again before the first check: a failing check returns, and an observer left behind would
        // write to variables that no longer exist.
        text_utils::setLayoutObserverForTesting([&](qsizetype given, qsizetype laidOut) {
            longestGiven = std::max(longestGiven, given);
            longestLaidOut = std::max(longestLaidOut, laidOut);
        });
        const QPixmap painted = list->viewport()->grab();
        text_utils::setLayoutObserverForTesting({});
        QVERIFY(!painted.isNull());
        // Shows that the long names really went through the bounded layout. If nothing had been
        // reported, both values would be 0 and the next check would pass for no reason.
        QVERIFY2(longestGiven >= std::min<qsizetype>(titleChars, playlist::kMaxNameLength),
                 qPrintable(
                     QStringLiteral("the rows handed %1 characters to a bounded layout").arg(longestGiven)));
        // The limit depends on the width of the list, so it is asked for the viewport as it was
        // painted.
        QVERIFY2(longestLaidOut <= text_utils::maxLineChars(list->viewport()->width()),
                 qPrintable(QStringLiteral("a row laid out %1 characters").arg(longestLaidOut)));
        page->releaseActivePlaylist();
    }

    // A load that fails before it could start a sync has to report loadSettled, because whoever
    // waits for the page gets no other signal. The empty public id makes it fail at once, so the
    // phase is checked without waiting.
    void failureWithoutLoadStartedStillSettles()
    {
        testsupport::TestHome home;
        XtreamStandIn provider;
        PlaylistDetailPage page(nullptr);
        quickTimings(page);
        QSignalSpy settledSpy(&page, &PlaylistDetailPage::loadSettled);
        QSignalSpy syncSpy(&page, &PlaylistDetailPage::syncStarted);
        page.setPlaylist(playlistFor(provider.playlistUrl()), true);
        QCOMPARE(syncSpy.count(), 1);
        // The next playlist cannot start at all: only `failed` arrives.
        page.setPlaylist(playlistFor(provider.playlistUrl(), QString()), true);
        QCOMPARE(page.phase(), PlaylistDetailPage::Phase::Error);
        QCOMPARE(settledSpy.count(), 1);
        QSignalSpy backSpy(&page, &PlaylistDetailPage::backToListRequested);
        page.releaseActivePlaylist();
        // With the playlist released there is nothing to load again, so the button asks for the
        // list of playlists instead.
        QTest::mouseClick(page.tryAgainButton(), Qt::LeftButton);
        QCOMPARE(backSpy.count(), 1);
    }

    // The opposite case: the sync had begun when the provider answered with status 500.
    // syncStarted has already let the waiting side go on, so the error must not send loadSettled
    // as well.
    void failedAfterSyncStartingShowsErrorWithoutSettling()
    {
        testsupport::TestHome home;
        XtreamStandIn provider;
        testsupport::XtreamFault fault;
        fault.status = 500;
        provider.setFault(QStringLiteral("get_live_streams"), fault);
        PlaylistDetailPage page(nullptr);
        quickTimings(page);
        QSignalSpy settledSpy(&page, &PlaylistDetailPage::loadSettled);
        QSignalSpy syncSpy(&page, &PlaylistDetailPage::syncStarted);
        page.setPlaylist(playlistFor(provider.playlistUrl()), true);
        QTRY_COMPARE_WITH_TIMEOUT(page.phase(), PlaylistDetailPage::Phase::Error, 20000);
        QCOMPARE(syncSpy.count(), 1);
        QCOMPARE(settledSpy.count(), 0);
        QVERIFY(!page.errorMessage()->text().isEmpty());
        page.releaseActivePlaylist();
    }

    void syncProgressLine_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("line");
        QTest::newRow("one third") << 1 << 3 << QStringLiteral("1 / 3  \u00b7  33%");
        QTest::newRow("two thirds") << 2 << 3 << QStringLiteral("2 / 3  \u00b7  67%");
        // 1,500 of 200,000 is 0.75 percent and shows as 1%, and both numbers are grouped by
        // thousands.
        QTest::newRow("grouped") << 1500 << 200000 << QStringLiteral("1,500 / 200,000  \u00b7  1%");
        // Exactly 0.5 percent goes up to 1; cutting it off would show 0%.
        QTest::newRow("half rounds up") << 1 << 200 << QStringLiteral("1 / 200  \u00b7  1%");
        // A total of 0 allows no percentage, so the line has to stay as it was.
        QTest::newRow("no total") << 5 << 0 << QStringLiteral("unchanged");
    }
    void syncProgressLine()
    {
        QFETCH(int, current);
        QFETCH(int, total);
        QFETCH(QString, line);
        testsupport::TestHome home;
        PlaylistDetailPage page(nullptr);
        // Puts in a known text first, so that a line left alone can be told from one that was
        // emptied.
        page.progressLine()->setText(QStringLiteral("unchanged"));
        page.onSyncProgress(QStringLiteral("Live"), current, total);
        QCOMPARE(page.progressLine()->text(), line);
    }

    // Unlike onSyncProgress(), this call writes the line even without a total: the label stands
    // there alone, with no numbers after it.
    void determinateWithoutTotal()
    {
        testsupport::TestHome home;
        PlaylistDetailPage page(nullptr);
        page.setProgressDeterminate(4, 0, QStringLiteral("Saving"));
        QCOMPARE(page.progressLine()->text(), QStringLiteral("Saving"));
    }

    void technicalDetailIsMasked_data()
    {
        QTest::addColumn<QString>("technical");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("absent");
        // A detail made of blanks counts as none, so its label stays hidden.
        QTest::newRow("blanks") << QStringLiteral("   ") << false << QString();
        // The detail stays visible, but both the user name and the password in the address must be
        // gone from it.
        QTest::newRow("provider url")
            << QStringLiteral(
                   " GET http://prov.example/player_api.php?username=alice&password=s3cret failed ")
            << true << QStringLiteral("s3cret");
    }
    void technicalDetailIsMasked()
    {
        QFETCH(QString, technical);
        QFETCH(bool, shown);
        QFETCH(QString, absent);
        testsupport::TestHome home;
        PlaylistDetailPage page(nullptr);
        page.showError(QStringLiteral("The provider refused the request."), technical);
        QCOMPARE(page.phase(), PlaylistDetailPage::Phase::Error);
        QCOMPARE(!page.errorTechnical()->isHidden(), shown);
        // The empty entry is skipped because every text contains the empty string, which would
        // fail the check.
        if (!absent.isEmpty()) {
            QVERIFY(!page.errorTechnical()->text().contains(absent));
            QVERIFY(!page.errorTechnical()->text().contains(QStringLiteral("alice")));
        }
    }

    void silentSyncFailureStaysQuiet()
    {
        testsupport::TestHome home;
        PlaylistDetailPage page(nullptr);
        QSignalSpy silentSpy(&page, &PlaylistDetailPage::silentSyncActiveChanged);
        // The session's signals are emitted by hand, so the page's reaction is checked without any
        // sync running.
        Q_EMIT page.playlistSession()->silentSyncStarted();
        page.setPhase(PlaylistDetailPage::Phase::Browser);
        Q_EMIT page.playlistSession()->failed(QStringLiteral("Timed out"), QString());
        QCOMPARE(page.phase(), PlaylistDetailPage::Phase::Browser);
        // One signal for the start and one for the end. The failure has to end the silent sync
        // although it shows no error: someone reading the browser is not thrown out of it by a
        // background update.
        QCOMPARE(silentSpy.count(), 2);
        QCOMPARE(silentSpy.last().at(0).toBool(), false);
        QVERIFY(!page.isSilentSyncActive());
    }

    void silentSyncFinishedToasts_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("toast");
        QTest::newRow("unchanged") << false << QStringLiteral("Your playlist is already up to date");
        QTest::newRow("changed") << true << QStringLiteral("Playlist updated in the background");
    }
    void silentSyncFinishedToasts()
    {
        QFETCH(bool, changed);
        QFETCH(QString, toast);
        testsupport::TestHome home;
        PlaylistDetailPage page(nullptr);
        page.resize(800, 600);
        page.show();
        Q_EMIT page.playlistSession()->silentSyncStarted();
        // Created after the start signal, so only the change at the end is counted.
        QSignalSpy silentSpy(&page, &PlaylistDetailPage::silentSyncActiveChanged);
        // An empty diff is what counts as unchanged; a single added channel is enough for the
        // other message.
        Q_EMIT page.playlistSession()->silentSyncFinished(changed ? diffOf(1, 0, 0)
                                                                  : storage::SyncContentDiff());
        QCOMPARE(silentSpy.count(), 1);
        QVERIFY(toastTexts(&page).contains(toast));
    }

    void summarySentenceAndLimits()
    {
        testsupport::TestHome home;
        PlaylistDetailPage page(nullptr);
        page.resize(900, 800);
        page.show();
        // Two channels added, one movie removed.
        page.presentSyncSummary(counts(10, 10, 10), counts(12, 9, 10), diffOf(2, 0, 0, 1), 12345, true);
        QCOMPARE(page.phase(), PlaylistDetailPage::Phase::Summary);
        QCOMPARE(page.summarySubtitle()->text(), QStringLiteral("12.3s"));
        const QString sentence = page.summarySentence()->text();
        QVERIFY(sentence.startsWith(QStringLiteral("Since the last update, ")));
        // The number stands in coloured bold, and the noun agrees with it: "2 channels", but "1
        // movie". Additions come before removals, each in the colour of its tone.
        QVERIFY(sentence.contains(QStringLiteral("<b>2</b></span> channels added and ")));
        QVERIFY(sentence.contains(QStringLiteral("<b>1</b></span> movie removed.")));
        QVERIFY(sentence.contains(Text::colorTextFor(Text::Tone::Success)));
        QVERIFY(sentence.contains(Text::colorTextFor(Text::Tone::Danger)));
        QVERIFY(!page.summarySentence()->isHidden());
        QVERIFY(!page.viewDetailsLink()->isHidden());
        QVERIFY(page.summaryNote()->isHidden());

        // With three kinds the words are joined as "channels, movie, and series". Below, a kind
        // with no change is dropped, and the remaining two are joined by a plain "and" without a
        // comma.
        page.presentSyncSummary(counts(10, 10, 10), counts(12, 12, 12), diffOf(2, 1, 3), 500, true);
        QVERIFY(page.summarySentence()->text().contains(QStringLiteral(" channels, ")));
        QVERIFY(page.summarySentence()->text().contains(QStringLiteral(" movie, and ")));
        page.presentSyncSummary(counts(10, 10, 10), counts(12, 12, 12), diffOf(2, 0, 3), 500, true);
        QVERIFY(page.summarySentence()->text().contains(QStringLiteral(" channels and ")));

        // 2,000 changes are the most that can be listed one by one. One more replaces the link by
        // the note, which names the total.
        page.presentSyncSummary(counts(10, 10, 10), counts(2010, 10, 10), diffOf(2000, 0, 0), 500, true);
        QVERIFY(!page.viewDetailsLink()->isHidden());
        QVERIFY(page.summaryNote()->isHidden());
        page.presentSyncSummary(counts(10, 10, 10), counts(2011, 10, 10), diffOf(2001, 0, 0), 500, true);
        QVERIFY(page.viewDetailsLink()->isHidden());
        QVERIFY(!page.summaryNote()->isHidden());
        QCOMPARE(page.summaryNote()->text(),
                 QStringLiteral("Too many changes to list individually (2,001 total)."));

        // Nothing changed, so sentence, link and note all stay away. This also shows that the note
        // of the previous summary is taken back.
        page.presentSyncSummary(counts(10, 10, 10), counts(10, 10, 10), storage::SyncContentDiff(), 500,
                                true);
        QVERIFY(page.summarySentence()->isHidden());
        QVERIFY(page.viewDetailsLink()->isHidden());
        QVERIFY(page.summaryNote()->isHidden());
    }

    // A new language rebuilds the texts while the data of the last summary is still there. Writing
    // the summary again must not bring its pane back to the front once the browser is open.
    void retranslateKeepsBrowserAfterSummary()
    {
        testsupport::TestHome home;
        PlaylistDetailPage page(nullptr);
        page.presentSyncSummary(counts(0, 0, 0), counts(5, 5, 5), diffOf(5, 5, 5), 1000, true);
        // Called directly, since no playlist is loaded that would lead to the browser.
        page.buildBrowser();
        page.setPhase(PlaylistDetailPage::Phase::Browser);
        page.retranslateUi();
        QCOMPARE(page.phase(), PlaylistDetailPage::Phase::Browser);
        QCOMPARE(page.contentStack()->currentWidget(), page.browser());
    }

    void routing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("played");
        QTest::newRow("live") << "live"
                              << "http://127.0.0.1:1/live/a.ts" << true;
        // Neither this kind nor "vod" is "live", yet both rows go down the live path and become
        // the last live row.
        QTest::newRow("other case Movie plays live") << "Movie"
                                                     << "http://127.0.0.1:1/m.ts" << true;
        QTest::newRow("vod plays live") << "vod"
                                        << "http://127.0.0.1:1/v.ts" << true;
        QTest::newRow("no url") << "live"
                                << "" << false;
        // A local file address comes with a name and a kind like any other row, so only its scheme
        // can get it refused.
        QTest::newRow("refused scheme") << "live"
                                        << "file:///etc/passwd" << false;
    }
    void routing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, url);
        QFETCH(bool, played);
        testsupport::TestHome home;
        testsupport::LogCapture log;
        PlaylistDetailPage page(nullptr);
        page.resize(800, 600);
        page.show();
        storage::ContentRow previous;
        previous.kind = QStringLiteral("live");
        previous.id = 3;
        previous.name = QStringLiteral("Previous");
        previous.url = QStringLiteral("http://127.0.0.1:1/prev.ts");
        // A first row that plays gives the refused ones something to leave untouched: after a
        // refusal the last live row has to be this one still.
        page.handleContentSelected(previous);
        QCOMPARE(page.lastLiveRow().name, QStringLiteral("Previous"));

        storage::ContentRow row;
        row.kind = kind;
        row.id = 9;
        row.name = QStringLiteral("Chosen");
        row.url = url;
        page.handleContentSelected(row);
        QCOMPARE(page.lastLiveRow().name, played ? QStringLiteral("Chosen") : QStringLiteral("Previous"));
        // Reads the decision from the log and the page's state, so no stream has to play. Each
        // refusal shows up three times: no play line, the old row kept, and a toast naming the
        // row.
        QCOMPARE(log.contains(QStringLiteral("play name=\"Chosen\" dvr=false")), played);
        QCOMPARE(toastTexts(&page).contains(QStringLiteral("Could not build a URL for \"Chosen\".")),
                 !played);
    }

    void catchupWithoutStreamIdIsIgnored()
    {
        testsupport::TestHome home;
        testsupport::LogCapture log;
        PlaylistDetailPage page(nullptr);
        storage::ContentRow channel;
        channel.name = QStringLiteral("Archive");
        // The channel has a name but no stream id yet, and is dropped before it can become the
        // last live row.
        page.playCatchup(channel, 1'700'000'000);
        QCOMPARE(page.lastLiveRow().name, QString());
        QVERIFY(!log.contains(QStringLiteral("catchup name=")));
        // Without a provider client a timeshift changes nothing either.
        channel.id = 5;
        page.playCatchup(channel, 1'700'000'000);
        // With an id the channel does become the last live row. The missing client shows only in
        // the log, which has no seek.
        QCOMPARE(page.lastLiveRow().name, QStringLiteral("Archive"));
        QVERIFY(!log.contains(QStringLiteral("timeshift seek")));
    }

    void multiScreenResults_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("toast");
        // The numbers 0, 1 and 2 are what the sink returns for added, already playing and full.
        // The 2 in "2/4" comes from the second callback, which gives the number of streams.
        QTest::newRow("added") << 0 << "News" << QStringLiteral("Playing \"News\" in Multi Screen (2/4).");
        QTest::newRow("already") << 1 << "News"
                                 << QStringLiteral("\"News\" is already playing in Multi Screen.");
        QTest::newRow("full") << 2 << "News"
                              << QStringLiteral("Multi Screen is full (4 streams). Close one there first.");
        // A name with place markers of its own is shown as written.
        QTest::newRow("added, markers in the name")
            << 0 << "Sport %2 %1 100%"
            << QStringLiteral("Playing \"Sport %2 %1 100%\" in Multi Screen (2/4).");
        QTest::newRow("already, markers in the name")
            << 1 << "Sport %2 %1" << QStringLiteral("\"Sport %2 %1\" is already playing in Multi Screen.");
    }
    void multiScreenResults()
    {
        QFETCH(int, result);
        QFETCH(QString, name);
        QFETCH(QString, toast);
        testsupport::TestHome home;
        PlaylistDetailPage page(nullptr);
        page.resize(800, 600);
        page.show();
        PlaylistDetailPage::MultiScreenRequest sent;
        page.setMultiScreenSink(
            [&sent, result](const PlaylistDetailPage::MultiScreenRequest &request) {
                // Keeps the request for the checks below and answers with the result of the data
                // row.
                sent = request;
                return result;
            },
            [] { return 2; });
        storage::ContentRow row;
        row.kind = QStringLiteral("live");
        row.id = 4;
        row.name = name;
        row.url = QStringLiteral("http://127.0.0.1:1/news.ts");
        page.playRowInMultiScreen(row);
        QCOMPARE(sent.url, row.url);
        QCOMPARE(sent.name, name);
        // Compares the whole list, so a second toast would fail as well.
        QCOMPARE(toastTexts(&page), QStringList{toast});
    }

    void streamProbeGetsUrl()
    {
        testsupport::TestHome home;
        PlaylistDetailPage page(nullptr);
        QString probed;
        // Replaces the probe, so nothing is opened; only the address is kept. It must be the row's
        // own, unchanged.
        page.setStreamProbeRunner(
            [&probed](QWidget *, const QString &url, const QString &) { probed = url; });
        storage::ContentRow row;
        row.kind = QStringLiteral("live");
        row.name = QStringLiteral("Probe");
        row.url = QStringLiteral("http://127.0.0.1:1/p.ts");
        page.showStreamProbe(row);
        QCOMPARE(probed, row.url);
    }

    void releaseCacheBindingsOnlyForOpenPlaylist()
    {
        testsupport::TestHome home;
        XtreamStandIn provider;
        testsupport::LogCapture log;
        PlaylistDetailPage page(nullptr);
        quickTimings(page);
        page.setPlaylist(playlistFor(provider.playlistUrl()), true);
        QTRY_COMPARE_WITH_TIMEOUT(page.phase(), PlaylistDetailPage::Phase::Summary, 20000);
        // Neither an empty id nor that of another playlist may touch the open one. The descriptors
        // still found below confirm it, and show that the search for them works before an empty
        // result is expected.
        page.releaseCacheBindings(QString());
        page.releaseCacheBindings(QStringLiteral("another"));
        QVERIFY(!log.contains(QStringLiteral("cache bindings released")));
        QVERIFY(!openDatabaseFiles(kId).isEmpty());
        page.releaseCacheBindings(kId);
        QVERIFY(log.contains(QStringLiteral("cache bindings released publicId=%1").arg(kId)));
        QTRY_VERIFY2_WITH_TIMEOUT(openDatabaseFiles(kId).isEmpty(),
                                  qPrintable(openDatabaseFiles(kId).join(u',')), 30000);
    }

    // Leaving a playlist for the dashboard after a search and a live
    // category: the readers of the search and of the live pane let go of the
    // file with everything else, so no descriptor on it stays open.
    void leavingAfterSearchAndLiveCategoryClosesEveryConnection()
    {
        testsupport::TestHome home;
        XtreamStandIn provider;
        QWidget window;
        window.resize(1280, 800);
        PlaylistDetailPage *page = openInPageStack(window, provider.playlistUrl());
        QVERIFY(page);
        QTest::mouseClick(page->continueButton(), Qt::LeftButton);
        QCOMPARE(page->phase(), PlaylistDetailPage::Phase::Browser);
        CategoryBrowserView *browser = page->browser();

        // The live tab opens on its first category; the pane asks its worker
        // what is on air (a read it runs before anything asked after it).
        QCOMPARE(browser->currentType(), CategoryBrowserView::Live);
        // The worker is created with the pane's first question, so its appearance tells that the
        // pane has begun to read the database.
        QTRY_VERIFY_WITH_TIMEOUT(browser->livePane()->findChild<SearchWorker *>(), 20000);

        // A search from the search tab, with the result limit it has by default.
        SearchView *search = searchFromItsTab(browser, QStringLiteral("the"));
        QCOMPARE(browser->currentType(), CategoryBrowserView::Search);
        QTRY_VERIFY_WITH_TIMEOUT(search->isSearched(), 20000);
        QCOMPARE(search->resultLimit(), 100);

        // The page stack shows the dashboard.
        page->hide();
        // The session's own connection is closed by the time hide() returns. The workers close
        // theirs on their own threads, hence the wait that follows.
        QVERIFY(!page->playlistSession()->database()->isOpen());
        QTRY_VERIFY2_WITH_TIMEOUT(openDatabaseFiles(kId).isEmpty(),
                                  qPrintable(openDatabaseFiles(kId).join(u',')), 30000);

        // Back on the playlist, the search worker opens the file again.
        page->show();
        page->setPlaylist(playlistFor(provider.playlistUrl()), true);
        QTRY_COMPARE_WITH_TIMEOUT(page->phase(), PlaylistDetailPage::Phase::Browser, 20000);
        // The spy needs the worker of the existing view and has to be in place before the typing,
        // or a quick answer would be missed.
        QSignalSpy answered(search->findChild<SearchWorker *>(), &SearchWorker::finished);
        QCOMPARE(searchFromItsTab(browser, QStringLiteral("the")), search);
        QVERIFY(answered.wait(20000));
        // A worker still tied to the closed file would answer too, but without success, so the
        // outcome is checked and not just the signal.
        QVERIFY(answered.last().at(0).value<SearchOutcome>().ok);
        QVERIFY(!openDatabaseFiles(kId).isEmpty());
        page->releaseActivePlaylist();
    }

    // The page receives a hide event in all three cases, also when only its window goes away. It
    // may let go of the playlist only when the page itself was hidden; otherwise the window would
    // come back with an empty page.
    void hideReleasesOnlyWhenLeft_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("released");
        QTest::newRow("window to the tray") << "tray" << false;
        QTest::newRow("window hidden while current in the stack") << "window" << false;
        QTest::newRow("stack shows another page") << "page" << true;
    }
    void hideReleasesOnlyWhenLeft()
    {
        QFETCH(QString, how);
        QFETCH(bool, released);
        testsupport::TestHome home;
        XtreamStandIn provider;
        testsupport::LogCapture log;
        QWidget window;
        window.resize(1000, 700);
        PlaylistDetailPage *page = openInPageStack(window, provider.playlistUrl());
        QVERIFY(page);
        QVERIFY(page->playlistSession()->database()->isOpen());
        if (how == QLatin1String("tray")) {
            // Set before hide(), because the hide event is delivered during that call and the page
            // reads the mark there.
            window.setProperty("xui/trayHide", true);
            window.hide();
        } else if (how == QLatin1String("window")) {
            window.hide();
        } else {
            page->hide();
        }
        // Three views of one decision: the connection, the message of the release, and the message
        // of the skipped cleanup, which belongs to the tray case alone.
        QCOMPARE(!page->playlistSession()->database()->isOpen(), released);
        QCOMPARE(log.contains(QStringLiteral("hideEvent releasing resources name=\"Demo <TV>\"")), released);
        QCOMPARE(log.contains(QStringLiteral("hideEvent tray hide skipping cleanup")),
                 how == QLatin1String("tray"));
        page->releaseActivePlaylist();
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }
    // Saves four pictures per theme for people to look at. They are not compared with anything;
    // the function fails only if a state is not reached or a file cannot be written.
    void pictures()
    {
        QFETCH(QString, theme);
        theme::previewThemeSelection(theme);
        testsupport::TestHome home;
        XtreamStandIn provider;
        PlaylistDetailPage page(nullptr);
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, testsupport::kWindowWaitMs));

        // The first three states are set directly, with made-up values and no load, so they look
        // the same in each run.
        page.setPhase(PlaylistDetailPage::Phase::Loading);
        page.setPhaseTitle(QStringLiteral("Loading live channels"));
        page.onSyncProgress(QStringLiteral("Live"), 1500, 4000);
        savePicture(&page, theme, QStringLiteral("playlist-loading"));

        page.showError(QStringLiteral("The provider did not answer in time."),
                       QStringLiteral("GET http://prov.example/player_api.php?username=alice&password=s3cret "
                                      "timed out after 30 s"));
        savePicture(&page, theme, QStringLiteral("playlist-error"));

        // Counts and diff agree: two channels more, from 1,200 to 1,202, and one movie less, from
        // 300 to 299.
        page.presentSyncSummary(counts(1200, 300, 80), counts(1202, 299, 80), diffOf(2, 0, 0, 1), 12345,
                                true);
        savePicture(&page, theme, QStringLiteral("playlist-summary"));

        quickTimings(page);
        // Only the browser needs real content, so this is the one load here. It runs last because
        // it replaces whatever the page showed before.
        page.setPlaylist(playlistFor(provider.playlistUrl()), true);
        QTRY_COMPARE_WITH_TIMEOUT(page.phase(), PlaylistDetailPage::Phase::Summary, 20000);
        QTest::mouseClick(page.continueButton(), Qt::LeftButton);
        savePicture(&page, theme, QStringLiteral("playlist-browser"));
        page.releaseActivePlaylist();
    }
};

// Supplies main() with the application object the widgets need. The moc output is included after
// it because the classes with Q_OBJECT are defined in this source and not in a header.
QTEST_MAIN(tst_PlaylistDetailPage)
#include "tst_playlistdetailpage.moc"
