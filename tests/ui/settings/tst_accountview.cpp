/*
 * Checks the account view as a whole: its staged build, the tabs it offers for each kind of
 * playlist, how a new context reaches its panels, scrolling, column widths and the link to the
 * guide manager. Most tests follow one path: set a context, show the view, let runPrewarm() turn
 * the event loop until the panels are built, then read the panels or click tabs. That order
 * matters, because the panels do not exist before the view is shown and the loop has run. The last
 * test saves a picture of each tab in both themes.
 */
#include "kit/theme/Theme.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Section.h"
#include "kit/widgets/TabBar.h"
#include "kit/widgets/Text.h"
#include "session/guide/EpgManager.h"
#include "storage/PlaylistDb.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"
#include "ui/settings/AccountView.h"
#include "ui/settings/EpgSettingsPanel.h"
#include "ui/settings/GeneralInfoPanel.h"
#include "ui/settings/PlayerSettingsPanel.h"
#include "ui/settings/PlaylistSettingsPanel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace xui;

namespace {

// A complete account for the General info tab. The dates are fixed and in UTC, so the data is the
// same on each run and in each time zone.
xtreamcodes::GeneralInformation sampleInfo()
{
    xtreamcodes::GeneralInformation info;
    info.userInfo.username = QStringLiteral("viewer");
    info.userInfo.password = QStringLiteral("s3cret-pw");
    info.userInfo.status = QStringLiteral("Active");
    info.userInfo.expDate = QDateTime(QDate(2027, 3, 1), QTime(12, 0), Qt::UTC);
    info.userInfo.createdAt = QDateTime(QDate(2025, 1, 15), QTime(9, 30), Qt::UTC);
    info.userInfo.isTrial = false;
    info.userInfo.maxConnections = 2;
    info.userInfo.allowedOutputFormats = QList<QString>{QStringLiteral("ts"), QStringLiteral("m3u8")};
    info.userInfo.message = QStringLiteral("Maintenance on Sunday 02:00-03:00 UTC.");
    info.serverInfo.url = QStringLiteral("provider.example");
    info.serverInfo.serverProtocol = QStringLiteral("https");
    info.serverInfo.port = 80;
    info.serverInfo.httpsPort = 443;
    info.serverInfo.timezone = QStringLiteral("Europe/Berlin");
    // The server's clock lies between the creation date and the expiry date, 78 days before the
    // latter, so the sample is consistent in itself whatever the real date is.
    info.serverInfo.timestampNow = QDateTime(QDate(2026, 12, 13), QTime(12, 0), Qt::UTC);
    return info;
}

// Counts the panels that exist. panel() gives null for one not built yet, and the loop relies on
// the kinds being numbered from 0 without gaps.
int builtPanels(const AccountView &view)
{
    int count = 0;
    for (int kind = 0; kind < AccountView::kPanelKindCount; ++kind)
        count += view.panel(AccountView::PanelKind(kind)) ? 1 : 0;
    return count;
}

// Runs the event loop until the view has finished its staged build, noting
// how many panels each single pass of the loop built.
QList<int> runPrewarm(AccountView &view)
{
    QList<int> steps;
    QElapsedTimer timer;
    timer.start();
    int before = builtPanels(view);
    // The time limit keeps a build that never finishes from hanging the test. Returning is
    // therefore no proof of success, and callers that depend on it check prewarmFinished() or the
    // panels.
    while (!view.prewarmFinished() && timer.elapsed() < 10000) {
        QCoreApplication::processEvents();
        const int now = builtPanels(view);
        // Passes that built nothing are left out. Counts of 0, 0, 1, 2 after successive passes
        // give the steps 1, 1, while two panels built in one pass would give a single 2.
        if (now != before)
            steps.append(now - before);
        before = now;
    }
    return steps;
}

} // namespace

class tst_AccountView : public QObject
{
    Q_OBJECT

    testsupport::TestHome m_home;

private slots:
    void initTestCase()
    {
        testsupport::applyApplicationIdentity();
        theme::previewThemeSelection(QStringLiteral("light"));
    }

    void nothingIsBuiltBeforeTheFirstShow()
    {
        AccountView view;
        // The seven tabs are listed from construction on, but the bar stays disabled until the
        // panels behind them exist.
        QCOMPARE(view.tabKinds().size(), 7);
        QVERIFY(!view.tabBar()->isEnabled());
        view.setContext(QStringLiteral("pl-a"), true, sampleInfo(),
                        QStringLiteral("http://provider.example"));
        // Time alone must not start the build: a view that has a context but is still hidden
        // builds nothing.
        QTest::qWait(400);
        QCOMPARE(builtPanels(view), 0);

        view.resize(1200, 680);
        view.show();
        // The first pass after show() is meant for painting. It must leave the placeholder in
        // front and build no panel yet.
        QCoreApplication::processEvents();
        QCOMPARE(builtPanels(view), 0);
        QCOMPARE(view.stack()->currentWidget(), view.placeholderPage());
        QCOMPARE(view.placeholderText()->text(), QStringLiteral("Please wait..."));
        QVERIFY(!view.tabBar()->isEnabled());

        // One panel per pass of the event loop, then the tab bar opens on the
        // first tab.
        const QList<int> steps = runPrewarm(view);
        QVERIFY(view.prewarmFinished());
        QCOMPARE(builtPanels(view), 7);
        // Building more than one panel in a pass would hold up the interface for longer, so each
        // step has to be exactly 1.
        for (int step : steps)
            QCOMPARE(step, 1);
        QVERIFY(view.tabBar()->isEnabled());
        QCOMPARE(view.stack()->currentWidget(), view.page(AccountView::GeneralInfo));
    }

    void tabListFollowsApiSupport_data()
    {
        QTest::addColumn<bool>("api");
        QTest::addColumn<QStringList>("labels");
        // A playlist without the API has these six tabs. With it, General info comes in front and
        // moves the others one place on.
        const QStringList m3u = {QStringLiteral("EPG settings"),    QStringLiteral("Playlist settings"),
                                 QStringLiteral("Player settings"), QStringLiteral("Connections"),
                                 QStringLiteral("Categories"),      QStringLiteral("Customize")};
        QTest::newRow("api") << true << (QStringList{QStringLiteral("General info")} + m3u);
        QTest::newRow("m3u") << false << m3u;
    }

    void tabListFollowsApiSupport()
    {
        QFETCH(bool, api);
        QFETCH(QStringList, labels);
        AccountView view;
        view.setContext(QStringLiteral("pl-a"), api, sampleInfo(), QStringLiteral("http://provider.example"));
        QCOMPARE(QStringList(view.tabBar()->tabs()), labels);
    }

    void switchingToM3uKeepsGeneralInfoBuiltWithoutATab()
    {
        AccountView view;
        view.resize(1200, 680);
        view.setContext(QStringLiteral("pl-a"), true, sampleInfo(),
                        QStringLiteral("http://provider.example"));
        view.show();
        runPrewarm(view);
        auto *general = qobject_cast<GeneralInfoPanel *>(view.panel(AccountView::GeneralInfo));
        QVERIFY(general);
        // Proves that the first context arrived, so the change to "second" at the end means
        // something.
        QCOMPARE(general->value(GeneralInfoPanel::Username)->text(), QStringLiteral("viewer"));

        view.setContext(QStringLiteral("pl-b"), false, {}, QStringLiteral("http://list.example/a.m3u"));
        QCOMPARE(view.tabKinds().size(), 6);
        QVERIFY(!view.tabKinds().contains(AccountView::GeneralInfo));
        // The same panel object is still there. Losing its tab neither deletes nor rebuilds it, so
        // the pointer stays valid for the rest of the test.
        QCOMPARE(view.panel(AccountView::GeneralInfo), general);
        // The first tab is shown at once with the new context.
        QCOMPARE(view.stack()->currentWidget(), view.page(AccountView::EpgSettings));
        auto *playlist = qobject_cast<PlaylistSettingsPanel *>(view.panel(AccountView::PlaylistSettings));
        // The other pages take the new context when the staged build attaches
        // them again.
        QTRY_VERIFY(!playlist->watchCard()->isVisibleTo(playlist));

        // Back to an API playlist: General info comes back with the new facts.
        auto info = sampleInfo();
        info.userInfo.username = QStringLiteral("second");
        view.setContext(QStringLiteral("pl-c"), true, info, QStringLiteral("http://provider.example"));
        QCOMPARE(view.stack()->currentWidget(), view.page(AccountView::GeneralInfo));
        // Read without running the event loop: the first tab has to hold the new context by the
        // time setContext() returns.
        QCOMPARE(general->value(GeneralInfoPanel::Username)->text(), QStringLiteral("second"));
    }

    void tabClicksBeforePrewarmDoNothing()
    {
        AccountView view;
        view.resize(1200, 680);
        view.setContext(QStringLiteral("pl-a"), true, sampleInfo(),
                        QStringLiteral("http://provider.example"));
        view.show();
        QCoreApplication::processEvents();
        // The click lands on a disabled tab bar. It must neither change the page now nor be
        // remembered for later.
        QTest::mouseClick(view.tabBar(), Qt::LeftButton, {}, view.tabBar()->tabRect(3).center());
        QCOMPARE(view.stack()->currentWidget(), view.placeholderPage());
        runPrewarm(view);

        // Index 6 is the last of the seven API tabs, Customize. The same kind of click works once
        // the build is done.
        QTest::mouseClick(view.tabBar(), Qt::LeftButton, {}, view.tabBar()->tabRect(6).center());
        QCOMPARE(view.stack()->currentWidget(), view.page(AccountView::Customize));
    }

    void resetToTopScrollsTheFirstTab()
    {
        AccountView view;
        // The low window makes the General info page taller than its viewport, so there is
        // something to scroll.
        view.resize(1200, 300);
        view.setContext(QStringLiteral("pl-a"), true, sampleInfo(),
                        QStringLiteral("http://provider.example"));
        view.show();
        runPrewarm(view);
        auto *scroll = view.page(AccountView::GeneralInfo)->findChild<QScrollArea *>();
        // Waits for a real scroll range. With a maximum of 0 the bar would already be at the top
        // and the reset would prove nothing.
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        view.resetToTop();
        QCOMPARE(view.tabBar()->currentIndex(), 0);
        QCOMPARE(scroll->verticalScrollBar()->value(), 0);
    }

    void pagesCapTheirColumnWidth()
    {
        AccountView view;
        // Wider than both limits, so the widths below come from the caps and not from the window:
        // 630 px for General info and 1000 px for Categories, the tab at index 5.
        view.resize(1600, 680);
        view.setContext(QStringLiteral("pl-a"), true, sampleInfo(),
                        QStringLiteral("http://provider.example"));
        view.show();
        runPrewarm(view);
        QTRY_COMPARE(view.panel(AccountView::GeneralInfo)->width(), 630);
        QTest::mouseClick(view.tabBar(), Qt::LeftButton, {}, view.tabBar()->tabRect(5).center());
        QTRY_COMPARE(view.panel(AccountView::Categories)->width(), 1000);
    }

    // The guide manager handed over before the guide panel exists reaches it
    // when it is built; each save of either guide card is one epgConfigChanged.
    void guidePanelIsWiredToTheView()
    {
        // The database and the manager are declared before the view and so outlive it, since the
        // view is given plain pointers to both.
        storage::PlaylistDb db;
        QVERIFY(db.open(1, QStringLiteral("pl-a")));
        guide::EpgManager manager;
        CloudPlaylist playlist;
        playlist.publicId = QStringLiteral("pl-a");
        playlist.url = QStringLiteral("http://provider.example/get.php?username=u&password=p");
        // The manager is attached to the same playlist and database file that the view is about to
        // show.
        manager.attach(playlist, db.dbPath());

        AccountView view;
        view.resize(1200, 680);
        // Handed over while no panel exists. The view has to keep both pointers until it builds
        // the guide panel.
        view.setEpgManager(&manager, &db);
        view.setContext(QStringLiteral("pl-a"), true, sampleInfo(),
                        QStringLiteral("http://provider.example"));
        view.show();
        runPrewarm(view);
        auto *epg = qobject_cast<EpgSettingsPanel *>(view.panel(AccountView::EpgSettings));
        QVERIFY(epg);
        QVERIFY(qobject_cast<PlayerSettingsPanel *>(view.panel(AccountView::PlayerSettings)));
        QVERIFY(epg->refreshButton()->isEnabled()); // it knows the manager

        // The spy is created after the build, so signals sent while the panels were being set up
        // are not counted.
        QSignalSpy changed(&view, &AccountView::epgConfigChanged);
        epg->saveProgramGuide();
        QCOMPARE(changed.count(), 1);
        epg->saveDisplay();
        QCOMPARE(changed.count(), 2);

        // A later hand-over reaches the built panel at once.
        view.setEpgManager(nullptr, nullptr);
        // No event loop runs in between: the button and the cached value must change within the
        // call. Without a manager there is nothing to refresh and the value falls back to a dash.
        QVERIFY(!epg->refreshButton()->isEnabled());
        QCOMPARE(epg->cachedValue()->text(), QStringLiteral("-"));
        // Lets go of the playlist before the manager and the database are destroyed.
        manager.detach();
    }

    // Pictures of every tab, light and dark, for people to look at.
    void screens_data()
    {
        QTest::addColumn<QString>("themeKey");
        QTest::newRow("light") << QStringLiteral("light");
        QTest::newRow("dark") << QStringLiteral("dark");
    }

    void screens()
    {
        QFETCH(QString, themeKey);
        // Set before the window is built, so its widgets start out in the row's theme.
        theme::previewThemeSelection(themeKey);
        QWidget window;
        window.setObjectName(QStringLiteral("AccountScreen"));
        window.setAttribute(Qt::WA_StyledBackground);
        theme::applyThemedStyleSheet(&window, [] {
            return QStringLiteral("QWidget#AccountScreen { background: %1; }")
                .arg(QLatin1String(theme::roles()->bgApp));
        });
        window.setFixedSize(1200, 680);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(24, 16, 24, 0);
        auto *view = new AccountView(&window);
        layout->addWidget(view);
        view->setContext(QStringLiteral("pl-a"), true, sampleInfo(),
                         QStringLiteral("http://provider.example"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        runPrewarm(*view);
        const QString folder = QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/settings-screens/") + themeKey;
        QDir().mkpath(folder);
        const QList<QString> labels = view->tabBar()->tabs();
        for (int index = 0; index < labels.size(); ++index) {
            QTest::mouseClick(view->tabBar(), Qt::LeftButton, {}, view->tabBar()->tabRect(index).center());
            // Leaves the page change time to finish before the picture is taken.
            QTest::qWait(350);
            // Renders the widget tree itself instead of reading the screen, so other windows
            // cannot get into the picture.
            const QImage image = window.grab().toImage();
            // grab() returns device pixels. At a scale of 2 the image is 2400 x 1360, and dividing
            // by the ratio gives back the window's 1200 x 680.
            QCOMPARE(image.size() / image.devicePixelRatio(), QSize(1200, 680));
            QVERIFY(image.save(folder + QStringLiteral("/account-%1.png").arg(index)));
        }
        // The theme is shared by the whole process, so the light one set in initTestCase() is put
        // back.
        theme::previewThemeSelection(QStringLiteral("light"));
    }
};

QTEST_MAIN(tst_AccountView)
#include "tst_accountview.moc"
