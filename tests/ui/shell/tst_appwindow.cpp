// The main window against the account stand-in: the first page from the
// stored token, sign-in to the dashboard and back, the window's fit and
// restored geometry, and what closing asks and saves.
#include "AppWindowFixture.h"
#include "engine/vlc/EnginePreload.h"
#include "kit/layers/LayerHost.h"
#include "kit/layers/MessageDialog.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/TextField.h"
#include "kit/widgets/ToggleSwitch.h"
#include "player/video/VlcVideoWidget.h"
#include "session/PlaylistSession.h"
#include "session/offline/OfflineMode.h"
#include "storage/PlaylistDb.h"
#include "support/LogCapture.h"
#include "support/WindowWait.h"
#include "support/XtreamStandIn.h"
#include "ui/dialogs/ReviewDialog.h"
#include "ui/dialogs/SpeedTestDialog.h"
#include "ui/dialogs/UpdateDialog.h"
#include "ui/dialogs/UpdateGatePage.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/dashboard/DashboardPage.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"
#include "ui/pages/detail/DetailPage.h"
#include "ui/shell/AppChromeBar.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/LoginWindow.h"
#include "ui/shell/PageStack.h"
#include "ui/shell/Sidebar.h"
#include "ui/shell/TotpDialog.h"
#include "ui/shell/settings/SettingsDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QOpenGLWidget>
#include <QProcess>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace {

using apptest::Fixture;
using apptest::kStartupTimeoutMs;

// Watches every paint of the application: whether the dashboard showed its
// start-up logo the first time it was painted, and whether the sign-in page
// was ever painted.
class FirstPaintProbe : public QObject
{
public:
    FirstPaintProbe() { qApp->installEventFilter(this); }
    ~FirstPaintProbe() override { qApp->removeEventFilter(this); }
    bool dashboardPainted = false;
    bool logoOnFirstPaint = false;
    bool signInPainted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        if (auto *dashboard = qobject_cast<DashboardPage *>(watched); dashboard && !dashboardPainted) {
            dashboardPainted = true;
            logoOnFirstPaint = dashboard->isStartupLogoVisible();
        }
        if (qobject_cast<LoginWindow *>(watched))
            signInPainted = true;
        return false;
    }
};

// Hands every event of the application to a function, for as long as it lives.
class LambdaEventFilter : public QObject
{
public:
    explicit LambdaEventFilter(std::function<void(QObject *, QEvent *)> seen)
        : m_seen(std::move(seen))
    {
        qApp->installEventFilter(this);
    }
    ~LambdaEventFilter() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        m_seen(watched, event);
        return false;
    }

private:
    std::function<void(QObject *, QEvent *)> m_seen;
};

ApiClient::AppUpdate forcedOffer()
{
    ApiClient::AppUpdate update;
    update.enabled = true;
    update.latest = QStringLiteral("5.0.0");
    update.force = true;
    return update;
}

// The General switches in the order the settings dialog lists them: close to
// tray, confirm before quit, single instance.
using GeneralSwitches = QList<bool>;
constexpr char kEarlierRunEnv[] = "LUMIVEX_GENERAL_SETTINGS_RUN";

GeneralSwitches switchesOf(const xui::SettingsDialog *dialog)
{
    return {dialog->closeToTraySwitch()->isChecked(), dialog->confirmQuitSwitch()->isChecked(),
            dialog->singleInstanceSwitch()->isChecked()};
}

// Opens the window's settings dialog the way its menu entry does and reads
// the General switches it shows.
GeneralSwitches generalSwitchesShown(AppWindow *window)
{
    GeneralSwitches shown;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, window, [&] {
        xui::SettingsDialog *dialog = window->settingsDialog();
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        shown = switchesOf(dialog);
        dialog->done(0);
    });
    poll.start();
    window->openSettings();
    return shown;
}

// Runs this program again as an earlier run of the application on the same
// home: its settings dialog sets the General switches and applies them.
bool applyInAnEarlierRun(const GeneralSwitches &wanted)
{
    QStringList encoded;
    for (bool on : wanted)
        encoded << (on ? QStringLiteral("1") : QStringLiteral("0"));
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kEarlierRunEnv), encoded.join(QLatin1Char(',')));
    run.setProcessEnvironment(env);
    run.start(QCoreApplication::applicationFilePath(), {});
    return run.waitForFinished(120000) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
}

// Keeps a picture of `window` in the light and the dark theme for a
// person to look at (shell-screens/<theme>/<name>.png in the build tree).
void savePictures(QWidget *window, const QString &name)
{
    const QString folder = QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/shell-screens/");
    for (const char *theme : {"light", "dark"}) {
        theme::previewThemeSelection(QString::fromLatin1(theme));
        QCoreApplication::processEvents();
        QDir().mkpath(folder + QString::fromLatin1(theme));
        QVERIFY(window->grab().save(folder + QString::fromLatin1(theme) + QLatin1Char('/') + name +
                                    QStringLiteral(".png")));
    }
    theme::previewThemeSelection(QStringLiteral("light"));
}

} // namespace

class TestAppWindow : public QObject
{
    Q_OBJECT

private slots:
    void withoutTokenTheSignInPageComesFirst()
    {
        Fixture f;
        f.open();
        QCOMPARE(f.current(), f.window->loginPage());
        QVERIFY(!f.window->chromeBar()->isVisible());
        QVERIFY(!f.window->cascade().maskedStartup());
        // Revealed only once painted.
        QTRY_COMPARE_WITH_TIMEOUT(f.window->windowOpacity(), 1.0, kStartupTimeoutMs);
        QCOMPARE(f.window->minimumSize(), QSize(1200, 680));
        // No system tray on this display: no tray icon.
        QCOMPARE(QSystemTrayIcon::isSystemTrayAvailable(), f.window->trayIcon() != nullptr);
    }

    void storedTokenOpensTheDashboardBehindItsLogoAndRunsTheStart()
    {
        Fixture f;
        f.account.client->setAccessToken(QStringLiteral("token-abc"));
        // The very first painted frame of the dashboard is its logo, however
        // long the machine takes to expose the window, and the sign-in page
        // is never painted.
        FirstPaintProbe probe;
        f.open();
        QTRY_VERIFY_WITH_TIMEOUT(probe.dashboardPainted, kStartupTimeoutMs);
        QVERIFY(probe.logoOnFirstPaint);
        QVERIFY(!probe.signInPainted);
        QCOMPARE(f.current(), f.window->dashboardPage());
        QVERIFY(f.window->chromeBar()->isVisible());
        QCOMPARE(f.window->apiClient()->accessToken(), QStringLiteral("token-abc"));
        // Version check, logo fade, then the profile and one playlist list.
        QTRY_VERIFY_WITH_TIMEOUT(f.window->cascade().networkStarted(), kStartupTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(f.account.standIn.requestCount(QStringLiteral("/v1/playlists")), 1,
                                  kStartupTimeoutMs);
        QCOMPARE(f.account.standIn.requestCount(QStringLiteral("/v1/app/version")), 1);
        QCOMPARE(f.account.standIn.requestCount(QStringLiteral("/v1/account/me")), 1);
        QVERIFY(!f.window->dashboardPage()->isStartupLogoVisible());
        QVERIFY(!f.window->sidebar()->nameLabel()->text().isEmpty());
    }

    // Reading libVLC's plug-ins is the largest single cost of the first
    // player's engine; the window has it done on another thread as soon as
    // it is built, so the pre-warm's engine start only reuses them.
    void theEnginePlugInsAreReadOffTheWindowThread()
    {
        Fixture f;
        f.create();
        using player::engine_preload::State;
        QTRY_VERIFY_WITH_TIMEOUT(player::engine_preload::state() == State::Ready ||
                                     player::engine_preload::state() == State::Failed,
                                 kStartupTimeoutMs);
        QCOMPARE(player::engine_preload::state(), State::Ready);
        QVERIFY(player::engine_preload::madeOffTheCallingThread());
    }

    // The pre-warm behind the start-up logo builds one large part per turn:
    // the logo's timers run between any two of its parts (the browser's
    // frame, its live pane and its other panes, the detail page, each
    // player's warm-up, the settings dialog's frame and each of its panes),
    // and the steps come in their order.
    void preWarmLetsTimersRunBetweenItsParts()
    {
        struct Part
        {
            QString step;
            int began = -1;
            int ended = -1;
        };
        int ticks = 0;
        QList<Part> parts;
        QTimer ticker;
        ticker.setInterval(0);
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        ticker.start();
        Fixture f;
        f.account.client->setAccessToken(QStringLiteral("token-abc"));
        f.create();
        f.window->setStartupStepObserver([&](const char *step, bool begin) {
            if (begin)
                parts.append({QString::fromLatin1(step), ticks, -1});
            else
                parts.last().ended = ticks;
        });
        f.window->show();
        QTRY_VERIFY_WITH_TIMEOUT(f.window->cascade().networkStarted(), kStartupTimeoutMs);
        f.window->setStartupStepObserver({});

        QStringList order;
        QHash<QString, int> partsOf;
        for (const Part &part : std::as_const(parts)) {
            if (order.isEmpty() || order.last() != part.step)
                order << part.step;
            ++partsOf[part.step];
        }
        QCOMPARE(order, (QStringList{"playlist page", "browser", "browser panes", "detail page",
                                     "player warm-up", "detail player warm-up", "settings dialog",
                                     "page geometry", "video surfaces", "logo fade", "modal stack"}));
        QVERIFY2(partsOf.value(QStringLiteral("browser")) >= 2, "the live pane has a turn of its own");
        QVERIFY2(partsOf.value(QStringLiteral("detail page")) >= 2,
                 "the detail player has a turn of its own");
        // The frame and each of the five panes.
        QVERIFY(partsOf.value(QStringLiteral("settings dialog")) >= 6);
        for (qsizetype i = 1; i < parts.size(); ++i) {
            QVERIFY2(
                parts[i].began > parts[i - 1].ended,
                qPrintable(QStringLiteral("%1 ran in the turn of %2").arg(parts[i].step, parts[i - 1].step)));
        }
        // What the pre-warm built is complete and kept.
        QVERIFY(f.window->playlistPage()->browser());
        QVERIFY(f.window->playlistPage()->isFullyBuilt());
        QCOMPARE(f.window->settingsDialog()->paneStack()->count(), 5);
        QVERIFY(f.window->settingsDialog()->isBuilt());
    }

    // The settings dialog's pre-warm styles its panes' widgets a few times
    // each, not once per wrapping step: a pane is built inside its scroll
    // area in the pane stack, each row under its card, so no finished pane is
    // moved under a styled parent or given a style sheet afterwards (each of
    // which sent every widget below it, a combo box's popup list among them,
    // through the style sheet again: about nine style changes per widget).
    void settingsPreWarmStylesPaneWidgetsOnceEach()
    {
        struct StyleCounter : QObject
        {
            bool counting = false;
            QHash<QObject *, int> changes;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (counting && event->type() == QEvent::StyleChange)
                    ++changes[watched];
                return false;
            }
        } counter;
        qApp->installEventFilter(&counter);
        Fixture f;
        f.account.client->setAccessToken(QStringLiteral("token-abc"));
        f.create();
        f.window->setStartupStepObserver([&](const char *step, bool begin) {
            counter.counting = begin && qstrcmp(step, "settings dialog") == 0;
        });
        f.window->show();
        QTRY_VERIFY_WITH_TIMEOUT(f.window->cascade().networkStarted(), kStartupTimeoutMs);
        f.window->setStartupStepObserver({});
        qApp->removeEventFilter(&counter);

        xui::SettingsDialog *dialog = f.window->settingsDialog();
        QVERIFY(dialog && dialog->isBuilt());
        const QList<QWidget *> paneWidgets = dialog->paneStack()->findChildren<QWidget *>();
        QVERIFY(paneWidgets.size() > 100);
        qsizetype changes = 0;
        for (QWidget *widget : paneWidgets)
            changes += counter.changes.value(widget);
        QVERIFY2(changes < 4 * paneWidgets.size(),
                 qPrintable(
                     QStringLiteral("%1 style changes for %2 widgets").arg(changes).arg(paneWidgets.size())));
    }

    // What the pre-warm built hidden has its geometry before the start-up
    // logo fades: the fade's first frame draws through an opacity effect,
    // which would otherwise deliver every pending move and resize of the
    // window in that one frame, the first resize of each video surface (which
    // makes its OpenGL context) among them. The surfaces make their contexts
    // one per turn before the fade; the window's own hidden surface, there
    // only to set up its OpenGL composition, never makes one. On a software
    // renderer the players paint without OpenGL: no surface makes a context,
    // the window has no hidden surface, and the players' geometry is settled
    // like any widget's.
    void preWarmSettlesGeometryAndSurfacesBeforeTheLogoFades_data()
    {
        QTest::addColumn<bool>("openGL");
        QTest::newRow("drawn with OpenGL") << true;
        // Xvfb's own OpenGL is Mesa's software renderer.
        QTest::newRow("software renderer") << false;
    }

    void preWarmSettlesGeometryAndSurfacesBeforeTheLogoFades()
    {
        QFETCH(bool, openGL);
        if (openGL)
            qputenv("LUMIVEX_VIDEO_OPENGL", "always");
        const auto restore = qScopeGuard([] { qunsetenv("LUMIVEX_VIDEO_OPENGL"); });
        struct SurfaceCount
        {
            int ready = 0;   // surfaces with their context
            int waiting = 0; // surfaces with a real size and no context yet
        };
        Fixture f;
        f.account.client->setAccessToken(QStringLiteral("token-abc"));
        f.create();
        const auto countSurfaces = [&f] {
            SurfaceCount count;
            for (QOpenGLWidget *surface : f.window->findChildren<QOpenGLWidget *>()) {
                if (surface->isValid())
                    ++count.ready;
                else if (!surface->size().isEmpty())
                    ++count.waiting;
            }
            return count;
        };
        const auto pendingGeometry = [&f] {
            QStringList pending;
            for (QWidget *widget : f.window->findChildren<QWidget *>()) {
                if (widget->size().isEmpty())
                    continue;
                if (widget->testAttribute(Qt::WA_PendingResizeEvent) ||
                    widget->testAttribute(Qt::WA_PendingMoveEvent))
                    pending << QString::fromLatin1(widget->metaObject()->className());
            }
            return pending;
        };
        bool fadeBegan = false;
        SurfaceCount atFade;
        QStringList pendingAtFade;
        int mostMadeInOnePart = 0;
        int readyBeforePart = 0;
        f.window->setStartupStepObserver([&](const char *step, bool begin) {
            if (qstrcmp(step, "video surfaces") == 0) {
                if (begin)
                    readyBeforePart = countSurfaces().ready;
                else
                    mostMadeInOnePart = std::max(mostMadeInOnePart, countSurfaces().ready - readyBeforePart);
            }
            if (begin && qstrcmp(step, "logo fade") == 0 && !fadeBegan) {
                fadeBegan = true;
                atFade = countSurfaces();
                pendingAtFade = pendingGeometry();
            }
        });
        // Every resize to a real size a surface gets from the fade's start on.
        int surfaceResizesAfterFade = 0;
        LambdaEventFilter resizes([&](QObject *watched, QEvent *event) {
            // A resize to no size makes nothing (the window's own hidden surface).
            if (fadeBegan && event->type() == QEvent::Resize && qobject_cast<QOpenGLWidget *>(watched) &&
                !static_cast<QResizeEvent *>(event)->size().isEmpty())
                ++surfaceResizesAfterFade;
        });
        f.window->show();
        QTRY_VERIFY_WITH_TIMEOUT(f.window->cascade().networkStarted(), kStartupTimeoutMs);
        f.window->setStartupStepObserver({});

        QVERIFY(fadeBegan);
        QVERIFY2(pendingAtFade.isEmpty(), qPrintable(pendingAtFade.join(QLatin1Char(' '))));
        QCOMPARE(surfaceResizesAfterFade, 0);
        auto *primer = f.window->findChild<QOpenGLWidget *>(QStringLiteral("OpenGLCompositionPrimer"));
        const auto players = f.window->findChildren<player::VlcVideoWidget *>();
        // The browser's player and the detail page's player.
        QVERIFY(players.size() >= 2);
        if (openGL) {
            QVERIFY2(atFade.ready >= 2, qPrintable(QStringLiteral("%1 surfaces ready").arg(atFade.ready)));
            QCOMPARE(atFade.waiting, 0);
            QCOMPARE(mostMadeInOnePart, 1);
            QVERIFY(primer);
            QVERIFY(!primer->isValid());
        } else {
            QCOMPARE(atFade.ready, 0);
            for (const player::VlcVideoWidget *video : players)
                QVERIFY(!video->drawsWithOpenGL());
            QVERIFY(!primer);
        }
    }

    // The playlist page completed (as opening a playlist does) while the
    // pre-warm is between two parts of a step: what was begun is finished
    // and kept, nothing is built twice, and the pre-warm goes on to the end.
    void playlistPageCompletedDuringThePreWarm_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("browser") << "browser";
        QTest::newRow("detail page") << "detail page";
    }

    void playlistPageCompletedDuringThePreWarm()
    {
        QFETCH(QString, step);
        Fixture f;
        f.account.client->setAccessToken(QStringLiteral("token-abc"));
        f.create();
        bool completed = false;
        bool wasUnfinished = false;
        f.window->setStartupStepObserver([&](const char *name, bool begin) {
            if (begin || completed || step != QLatin1String(name))
                return;
            completed = true;
            QMetaObject::invokeMethod(
                f.window.get(),
                [&] {
                    wasUnfinished = !f.window->playlistPage()->isFullyBuilt();
                    f.window->playlistPage()->ensureFullyBuilt();
                },
                Qt::QueuedConnection);
        });
        f.window->show();
        QTRY_VERIFY_WITH_TIMEOUT(f.window->cascade().networkStarted(), kStartupTimeoutMs);
        f.window->setStartupStepObserver({});
        QVERIFY(completed);
        QVERIFY(wasUnfinished);
        xui::PlaylistDetailPage *page = f.window->playlistPage();
        QVERIFY(page->isFullyBuilt());
        QVERIFY(page->browser()->isBuilt());
        QCOMPARE(page->findChildren<xui::CategoryBrowserView *>().size(), 1);
        QCOMPARE(page->detailOverlays().size(), size_t(1));
        QVERIFY(page->detailOverlays().front().page->isBuilt());
        QCOMPARE(f.window->findChildren<xui::DetailPage *>().size(), 1);
    }

    // Settings opened from the side menu while the pre-warm is still
    // building the dialog in parts: the dialog shows complete, and the
    // pre-warm keeps that one dialog.
    void settingsOpenedDuringThePreWarmShowComplete()
    {
        Fixture f;
        f.account.client->setAccessToken(QStringLiteral("token-abc"));
        f.create();
        int settingsParts = 0;
        int panesShown = -1;
        int entriesShown = -1;
        bool applyShown = false;
        xui::SettingsDialog *shown = nullptr;
        f.window->setStartupStepObserver([&](const char *step, bool begin) {
            if (begin || qstrcmp(step, "settings dialog") != 0 || ++settingsParts != 2)
                return;
            // Between two parts of the dialog, as the side menu would.
            QMetaObject::invokeMethod(
                f.window.get(),
                [&] {
                    QTimer poll;
                    poll.setInterval(20);
                    connect(&poll, &QTimer::timeout, f.window.get(), [&] {
                        xui::SettingsDialog *dialog = f.window->settingsDialog();
                        if (!dialog || !dialog->isVisible())
                            return;
                        poll.stop();
                        shown = dialog;
                        panesShown = dialog->paneStack()->count();
                        entriesShown = dialog->sidebarList()->count();
                        applyShown = dialog->applyButton() != nullptr;
                        dialog->done(0);
                    });
                    poll.start();
                    f.window->openSettings();
                },
                Qt::QueuedConnection);
        });
        f.window->show();
        QTRY_VERIFY_WITH_TIMEOUT(f.window->cascade().networkStarted(), kStartupTimeoutMs);
        f.window->setStartupStepObserver({});
        QCOMPARE(panesShown, 5);
        QCOMPARE(entriesShown, 5);
        QVERIFY(applyShown);
        QCOMPARE(f.window->settingsDialog(), shown);
    }

    void signInLeadsToTheDashboardAndSignOutBack()
    {
        Fixture f;
        f.open();
        f.signIn();
        QVERIFY(f.window->chromeBar()->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(f.account.standIn.requestCount(QStringLiteral("/v1/playlists")), 1,
                                  kStartupTimeoutMs);

        // A playlist was shown in the switcher; the menu signs out.
        f.window->chromeBar()->setPlaylists({{1, QStringLiteral("Living room")}}, 1);
        f.window->sidebar()->setPlaylistsActionVisible(true);
        f.window->chromeBar()->menuRequested();
        QTRY_VERIFY_WITH_TIMEOUT(f.window->sidebar()->isOpen(), kStartupTimeoutMs);
        f.window->sidebar()->logoutItem()->click();

        QCOMPARE(f.current(), f.window->loginPage());
        QVERIFY(!f.window->chromeBar()->isVisible());
        QVERIFY(!f.window->sidebar()->isOpen());
        QVERIFY(f.window->sidebar()->playlistsItem()->isHidden());
        QVERIFY(f.window->loginPage()->passwordField()->text().isEmpty());
        QVERIFY(f.window->apiClient()->accessToken().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(f.account.standIn.requestCount(QStringLiteral("/v1/auth/logout")), 1,
                                  kStartupTimeoutMs);

        // Signing in again lists the playlists once more.
        f.signIn();
        QTRY_COMPARE_WITH_TIMEOUT(f.account.standIn.requestCount(QStringLiteral("/v1/playlists")), 2,
                                  kStartupTimeoutMs);
    }

    void forcedUpdateSendsASecondSignInToTheGate()
    {
        Fixture f;
        f.holdVersionCheck();
        f.open();
        f.window->onAppVersionFetched(forcedOffer());
        QCOMPARE(f.closedDialogs.size(), 1); // shown at once, the window being visible
        QCOMPARE(f.offeredLater, QList<bool>{false});
        QVERIFY(f.window->updateGatePage());
        QCOMPARE(f.current(), f.window->updateGatePage());
        QVERIFY(f.window->chromeBar()->isVisible());

        f.window->onLogoutRequested();
        QCOMPARE(f.current(), f.window->loginPage());
        LoginWindow *login = f.window->loginPage();
        login->emailField()->setText(QStringLiteral("ada@example.org"));
        login->passwordField()->setText(QStringLiteral("correct horse"));
        QTest::keyClick(login->passwordField()->edit(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(f.current(), static_cast<QWidget *>(f.window->updateGatePage()),
                                  kStartupTimeoutMs);
        QVERIFY(!f.window->cascade().maskedStartup());
        // Time for a wrong network start to show up at the stand-in.
        QTest::qWait(600);
        QCOMPARE(f.account.standIn.requestCount(QStringLiteral("/v1/account/me")), 0);
    }

    void haltWhileAnUpdateIsForcedShowsTheGate()
    {
        Fixture f;
        f.holdVersionCheck();
        f.account.client->setAccessToken(QStringLiteral("token-abc"));
        f.open();
        f.window->onAppVersionFetched(forcedOffer());
        QVERIFY(f.window->cascade().maskedStartup());
        emit f.window->apiClient()->backendUnreachable();
        QVERIFY(f.window->cascade().startupHalted());
        QCOMPARE(f.current(), static_cast<QWidget *>(f.window->updateGatePage()));
    }

    void expiredSessionReturnsToSignIn()
    {
        Fixture f;
        f.account.client->setAccessToken(QStringLiteral("token-abc"));
        f.open();
        emit f.window->apiClient()->sessionInvalidated();
        QCOMPARE(f.current(), f.window->loginPage());
        QVERIFY(f.window->apiClient()->accessToken().isEmpty());
        QVERIFY(ApiClient::storedAccessToken().isEmpty());
    }

    void offScreenStoredGeometryIsRecentred()
    {
        Fixture f;
        {
            QWidget probe;
            probe.setGeometry(5200, 3100, 1300, 760); // on a screen no longer attached
            QSettings().setValue(QStringLiteral("window/geometry"), probe.saveGeometry());
        }
        f.open();
        QVERIFY(f.window->geometryRestored());
        const QRect available = f.window->screen()->availableGeometry();
        QVERIFY2(available.contains(f.window->geometry().topLeft()),
                 qPrintable(QStringLiteral("%1,%2").arg(f.window->x()).arg(f.window->y())));
        QCOMPARE(f.window->size(), QSize(1300, 760));
    }

    void withoutStoredGeometryTheFitIsCentred()
    {
        Fixture f;
        f.open();
        QVERIFY(!f.window->geometryRestored());
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize expected(std::max(1200, int((available.width() - 48) * 0.778)),
                             std::min(960, std::max(680, int((available.height() - 48) * 0.82))));
        QCOMPARE(f.window->size(), expected);
        // No window manager here: no frame, so the client itself is centred.
        QCOMPARE(f.window->pos(), QPoint(available.x() + (available.width() - expected.width()) / 2,
                                         available.y() + (available.height() - expected.height()) / 2));
    }

    void maximizedIsAppliedOnlyAfterShow()
    {
        Fixture f;
        {
            QWidget probe;
            probe.setGeometry(100, 100, 1300, 760);
            QSettings settings;
            settings.setValue(QStringLiteral("window/geometry"), probe.saveGeometry());
            settings.setValue(QStringLiteral("window/maximized"), true);
            settings.setValue(QStringLiteral("app/onboarding_done"), true);
        }
        f.window = std::make_unique<AppWindow>();
        QVERIFY(!f.window->isMaximized());
        f.window->show();
        QVERIFY(!f.window->isMaximized());
        QTRY_VERIFY_WITH_TIMEOUT(f.window->isMaximized(), kStartupTimeoutMs);
    }

    void closingOnTheSignInPageNeverAsks()
    {
        Fixture f;
        f.open();
        bool asked = false;
        f.answerConfirmation(false, &asked);
        QVERIFY(f.window->close());
        QTest::qWait(100);
        QVERIFY(!asked);
        QCOMPARE(f.quits, 1);
        QVERIFY(!QSettings().value(QStringLiteral("window/geometry")).toByteArray().isEmpty());
        QCOMPARE(QSettings().value(QStringLiteral("window/maximized")).toBool(), false);
    }

    void closingTheDashboardAsksAndADeclineChangesNothing()
    {
        Fixture f;
        f.account.client->setAccessToken(QStringLiteral("token-abc"));
        f.open();
        bool asked = false;
        f.answerConfirmation(false, &asked);
        QVERIFY(!f.window->close());
        QVERIFY(asked);
        QCOMPARE(f.quits, 0);
        QVERIFY(f.window->isVisible());
        QVERIFY(!QSettings().contains(QStringLiteral("window/geometry")));

        asked = false;
        f.answerConfirmation(true, &asked);
        QVERIFY(f.window->close());
        QVERIFY(asked);
        QCOMPARE(f.quits, 1);
    }

    void noTrayMeansCloseAsksInsteadOfHiding()
    {
        if (QSystemTrayIcon::isSystemTrayAvailable())
            QSKIP("this display has a system tray");
        Fixture f;
        QSettings().setValue(QStringLiteral("general/close_to_tray"), true);
        QSettings().setValue(QStringLiteral("general/confirm_before_quit"), false);
        f.open();
        bool asked = false;
        f.answerConfirmation(false, &asked);
        QVERIFY(!f.window->close());
        QVERIFY(asked);
        QVERIFY(!f.window->isHiddenToTray());
        QVERIFY(f.window->isVisible());
    }

    // What the settings dialog applies in one run is what the next run shows
    // and acts on, for every General switch: the second process reads the
    // INI file as Qt wrote it.
    void generalSettingsSurviveARestart_data()
    {
        QTest::addColumn<GeneralSwitches>("applied");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("closeAsks");
        // No tray on this display: a wanted hide asks before quitting, even
        // on the sign-in page.
        QTest::newRow("close to tray on") << GeneralSwitches{true, true, true} << false << true;
        QTest::newRow("quit confirmation off") << GeneralSwitches{false, false, true} << true << false;
        QTest::newRow("single instance off") << GeneralSwitches{false, true, false} << true << true;
    }
    void generalSettingsSurviveARestart()
    {
        QFETCH(GeneralSwitches, applied);
        QFETCH(bool, signedIn);
        QFETCH(bool, closeAsks);
        if (QSystemTrayIcon::isSystemTrayAvailable())
            QSKIP("this display has a system tray");
        Fixture f;
        QVERIFY(applyInAnEarlierRun(applied));
        if (signedIn)
            f.account.client->setAccessToken(QStringLiteral("token-abc"));
        f.open();
        if (signedIn)
            QTRY_VERIFY_WITH_TIMEOUT(f.current() == f.window->dashboardPage(), kStartupTimeoutMs);
        const GeneralSwitches shown = generalSwitchesShown(f.window.get());

        bool asked = false;
        f.answerConfirmation(false, &asked);
        const bool closed = f.window->close();
        QCOMPARE(asked, closeAsks);
        QCOMPARE(shown, applied);
        QCOMPARE(closed, !closeAsks);
        QCOMPARE(f.quits, closeAsks ? 0 : 1);
    }

    // An Xtream Codes playlist opened online with a favourite marked, then,
    // the account service out of reach, opened again after "Continue
    // offline" (the dashboard has no provider answer, so it opens with the
    // API flag off): the window serves the stored copy as it is instead of
    // wiping it as a change of kind.
    void offlineOpenServesTheStoredXtreamCopy()
    {
        Fixture f;
        testsupport::XtreamStandIn provider;
        QJsonObject listed = testsupport::AccountStandIn::samplePlaylist(1, QStringLiteral("pl_one"));
        listed.insert(QStringLiteral("url"), provider.playlistUrl());
        f.account.standIn.answer(
            "GET", QStringLiteral("/v1/playlists"),
            testsupport::AccountAnswer::data(QJsonObject{{QStringLiteral("playlists"), QJsonArray{listed}}}));
        f.account.client->setAccessToken(QStringLiteral("token-abc"));
        f.open();
        DashboardPage *dashboard = f.window->dashboardPage();
        QTRY_VERIFY_WITH_TIMEOUT(dashboard->findById(1), kStartupTimeoutMs);

        dashboard->openPlaylistById(1);
        QTRY_VERIFY_WITH_TIMEOUT(f.window->playlistPage() && f.window->playlistPage()->phase() ==
                                                                 xui::PlaylistDetailPage::Phase::Summary,
                                 kStartupTimeoutMs);
        xui::PlaylistDetailPage *page = f.window->playlistPage();
        QTest::mouseClick(page->continueButton(), Qt::LeftButton);
        QCOMPARE(page->phase(), xui::PlaylistDetailPage::Phase::Browser);
        storage::PlaylistDb *db = page->playlistSession()->database();
        const int channels = db->contentCountsByType().live;
        QVERIFY(channels > 0);
        storage::ContentRow favourite;
        favourite.kind = QStringLiteral("live");
        favourite.id = 1;
        favourite.name = QStringLiteral("First channel");
        QVERIFY(db->addFavorite(favourite));

        // Back to the list, which the account service no longer gives.
        Q_EMIT page->backToListRequested();
        QTRY_COMPARE_WITH_TIMEOUT(f.current(), static_cast<QWidget *>(dashboard), kStartupTimeoutMs);
        f.account.standIn.answerAll(testsupport::AccountAnswer::stalled());
        dashboard->showConnectionError();
        QVERIFY(dashboard->offlineButtonWidget()->isVisible());
        struct OfflineEnds
        {
            ~OfflineEnds() { app::OfflineMode::instance()->setActive(false); }
        } offlineEnds;
        dashboard->offlineButtonWidget()->click();
        QVERIFY(app::OfflineMode::instance()->isActive());

        testsupport::LogCapture log;
        dashboard->openPlaylistById(1);
        QVERIFY(log.waitFor(QStringLiteral("offline mode serving cached content"), kStartupTimeoutMs));
        QTRY_COMPARE_WITH_TIMEOUT(page->phase(), xui::PlaylistDetailPage::Phase::Browser, kStartupTimeoutMs);
        QCOMPARE(f.current(), static_cast<QWidget *>(page));
        QVERIFY(!log.contains(QStringLiteral("metadata changed")));
        QVERIFY(page->playlistSession()->isXtream());
        db = page->playlistSession()->database();
        QCOMPARE(db->contentCountsByType().live, channels);
        QVERIFY(db->isFavorite(QStringLiteral("live"), 1));
    }

    void quitPathsThatNeverAsk_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("tray quit") << "tray";
        QTest::newRow("restart") << "restart";
        QTest::newRow("update") << "update";
        QTest::newRow("update gate") << "gate";
    }
    void quitPathsThatNeverAsk()
    {
        QFETCH(QString, how);
        Fixture f;
        if (how == "gate")
            f.holdVersionCheck();
        f.account.client->setAccessToken(QStringLiteral("token-abc"));
        f.open();
        if (how == "gate") {
            f.window->onAppVersionFetched(forcedOffer());
            QCOMPARE(f.current(), static_cast<QWidget *>(f.window->updateGatePage()));
        }
        bool asked = false;
        f.answerConfirmation(false, &asked);
        if (how == "tray") {
            f.window->quitFromTray();
        } else if (how == "restart") {
            f.window->quitForRestart();
        } else if (how == "update") {
            qApp->setProperty("lumivex/updating", true);
            f.window->close();
        } else {
            f.window->close();
        }
        qApp->setProperty("lumivex/updating", QVariant());
        qApp->setProperty("lumivex/restarting", QVariant());
        QTest::qWait(100);
        QVERIFY(!asked);
        QVERIFY(!f.window->isVisible());
        // The tray quit ends the loop itself, the close does not do it twice.
        QCOMPARE(f.quits, 1);
    }

    // The window is closed while the stand-in's update offer waits for its
    // moment after the playlist list. The quit lets queued work run while it
    // shuts its players down; an offer shown there held the quit in its own
    // event loop, and on a busy machine the program never ended.
    void quitWhileTheUpdateOfferIsDueShowsNoOffer_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::newRow("quit") << false;
        QTest::newRow("Restart now") << true;
    }
    void quitWhileTheUpdateOfferIsDueShowsNoOffer()
    {
        QFETCH(bool, restart);
        Fixture f;
        QSettings().setValue(QStringLiteral("general/confirm_before_quit"), false);
        f.account.client->setAccessToken(QStringLiteral("token-abc"));
        testsupport::LogCapture log;
        f.open();
        // The window takes the playlist list before the dashboard logs it:
        // from here the offer is scheduled.
        QVERIFY(log.waitFor(QStringLiteral("loaded count="), kStartupTimeoutMs));
        QVERIFY(f.window->cascade().updateDialogPending());
        QVERIFY(f.closedDialogs.isEmpty());
        // Held past the offer's delay without turning the event loop, so the
        // offer's timer is due when the quit first lets queued work run.
        QThread::msleep(StartupCascade::kUpdateDialogDelayMs + 200);
        if (restart) {
            f.window->quitForRestart();
            qApp->setProperty("lumivex/restarting", QVariant());
        } else {
            QVERIFY(f.window->close());
        }
        QVERIFY(!f.window->isVisible());
        QCOMPARE(f.quits, 1);
        // Turns of the loop that would show an offer still due.
        QTest::qWait(StartupCascade::kUpdateDialogDelayMs + 200);
        QCOMPARE(f.closedDialogs.size(), 0);
        QVERIFY(!log.contains(QStringLiteral("dialog shown version=")));
    }

    void speedTestEntryKeepsOneDialog()
    {
        Fixture f;
        f.account.client->setAccessToken(QStringLiteral("token-abc"));
        f.open();
        // Each time the entry is chosen, the dialog that comes up is closed again.
        int shown = 0;
        bool closing = false;
        QTimer closer;
        closer.setInterval(20);
        connect(&closer, &QTimer::timeout, this, [&] {
            xui::SpeedTestDialog *dialog = f.window->speedTestDialog();
            if (dialog && dialog->isVisible() && !closing) {
                closing = true;
                ++shown;
                dialog->reject();
            }
        });
        closer.start();
        emit f.window->sidebar()->speedTestTriggered();
        xui::SpeedTestDialog *first = f.window->speedTestDialog();
        QVERIFY(first);
        QCOMPARE(shown, 1);
        closing = false;
        emit f.window->sidebar()->speedTestTriggered();
        QCOMPARE(f.window->speedTestDialog(), first);
        QCOMPARE(shown, 2);
    }

    // What the automatic review prompt does with the stored declines and the
    // moment: it shows only over an idle, active window with the browsed page,
    // and never while the person's hand is on it: not under a held button nor
    // right after a click, where it would take the click meant for the page.
    void reviewPrompt_data()
    {
        QTest::addColumn<int>("declinesBefore");
        QTest::addColumn<bool>("momentFits");
        QTest::addColumn<QString>("hand"); // "held", "clicked" or nothing
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("declinesAfter");
        QTest::addColumn<QString>("line");
        const QString skipped = QStringLiteral("auto review prompt skipped no suitable moment");
        QTest::newRow("dismissal counts")
            << 0 << true << QString() << true << 1 << "auto review prompt dismissed declines=1";
        QTest::newRow("third dismissal")
            << 2 << true << QString() << true << 3 << "auto review prompt dismissed declines=3";
        QTest::newRow("three declines suppress") << 3 << true << QString() << false << 3 << QString();
        QTest::newRow("no moment") << 0 << false << QString() << false << 0 << skipped;
        QTest::newRow("a button held on the page") << 0 << true << "held" << false << 0 << skipped;
        QTest::newRow("a click on the page just now") << 0 << true << "clicked" << false << 0 << skipped;
    }
    void reviewPrompt()
    {
        QFETCH(int, declinesBefore);
        QFETCH(bool, momentFits);
        QFETCH(QString, hand);
        QFETCH(bool, shown);
        QFETCH(int, declinesAfter);
        QFETCH(QString, line);
        Fixture f;
        QSettings().setValue(QStringLiteral("review/auto_prompt_declines"), declinesBefore);
        f.account.client->setAccessToken(QStringLiteral("token-abc"));
        f.open();
        // The stand-in's optional update is offered first; no prompt while it waits.
        QTRY_COMPARE_WITH_TIMEOUT(f.closedDialogs.size(), 1, kStartupTimeoutMs);
        QVERIFY(!f.window->cascade().updateDialogPending());
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get(), testsupport::kWindowWaitMs));
        QWidget page(f.window->contentWidget());
        page.setVisible(momentFits);
        f.window->setReviewPromptPage(&page);
        // Every try comes within a minute of the click.
        f.window->setReviewPromptDelays(10, 10, hand == QLatin1String("clicked") ? 60000 : 0);

        testsupport::LogCapture log;
        int dialogs = 0;
        QTimer closer;
        closer.setInterval(20);
        connect(&closer, &QTimer::timeout, this, [&] {
            for (auto *dialog : f.window->findChildren<xui::ReviewDialog *>()) {
                if (dialog->isVisible() && dialog->result() == 0 && !dialog->property("seen").toBool()) {
                    dialog->setProperty("seen", true);
                    ++dialogs;
                    if (QTest::currentDataTag() == QByteArrayView("dismissal counts"))
                        savePictures(f.window.get(), QStringLiteral("review-prompt"));
                    dialog->reject();
                }
            }
        });
        closer.start();
        f.window->maybeAutoPromptReview();
        if (hand == QLatin1String("held"))
            QTest::mousePress(&page, Qt::LeftButton);
        else if (hand == QLatin1String("clicked"))
            QTest::mouseClick(&page, Qt::LeftButton);
        const auto letGo = qScopeGuard([&] {
            if (hand == QLatin1String("held"))
                QTest::mouseRelease(&page, Qt::LeftButton);
        });
        // Each case ends in a line of its own, or (suppressed) schedules nothing.
        if (!line.isEmpty())
            QVERIFY(log.waitFor(line, kStartupTimeoutMs));
        QCOMPARE(dialogs, shown ? 1 : 0);
        QCOMPARE(f.window->reviewPromptedThisRun(), shown);
        QCOMPARE(QSettings().value(QStringLiteral("review/auto_prompt_declines")).toInt(), declinesAfter);
        // Once per run: browsing every tab again shows nothing more.
        f.window->maybeAutoPromptReview();
        QTest::qWait(100);
        QCOMPARE(dialogs, shown ? 1 : 0);
    }
};

// The earlier run of generalSettingsSurviveARestart: on the home it inherits,
// the real settings dialog turns the General switches as asked and applies.
class EarlierRunOfTheSettings : public QObject
{
    Q_OBJECT

private slots:
    void applyTheGeneralSwitches()
    {
        testsupport::applyApplicationIdentity();
        const QStringList wanted =
            qEnvironmentVariable(kEarlierRunEnv).split(QLatin1Char(','), Qt::SkipEmptyParts);
        QCOMPARE(wanted.size(), 3);
        QWidget top;
        top.resize(1100, 800);
        new xui::LayerHost(&top);
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top, testsupport::kWindowWaitMs));
        xui::SettingsDialog dialog(&top);
        dialog.loadFromSettings();
        const QList<xui::ToggleSwitch *> switches{dialog.closeToTraySwitch(), dialog.confirmQuitSwitch(),
                                                  dialog.singleInstanceSwitch()};
        for (int i = 0; i < switches.size(); ++i)
            switches.at(i)->setChecked(wanted.at(i) == QLatin1String("1"));
        QVERIFY(dialog.applyButton()->isEnabled());
        dialog.applyButton()->click();
        QVERIFY(!dialog.applyButton()->isEnabled());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    if (qEnvironmentVariableIsSet(kEarlierRunEnv)) {
        EarlierRunOfTheSettings earlier;
        return QTest::qExec(&earlier, 1, argv);
    }
    TestAppWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_appwindow.moc"
