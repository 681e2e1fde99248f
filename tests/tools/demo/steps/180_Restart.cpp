// "Restart now" in the demo: a person favourites a channel, picks a live
// category and has the guide, then turns Chromecast on in the settings,
// which asks for a restart, and answers "Restart now". The new copy is the
// demo program itself on the same demo home; this process is the copy that
// asked, and it is slow to end: it ends only once the new copy has said what
// it does. The new copy waits for it and then takes the same ports, so the
// playlist keeps its address; the demo started after it opens the playlist
// from its database without a sync, on the category left, with the
// favourite and the guide still there.
#include "tour/Tour.h"

#include "DemoServices.h"

#include "kit/layers/MessageDialog.h"
#include "kit/platform/AppRestart.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/ToggleSwitch.h"
#include "session/PlaylistSession.h"
#include "storage/PlaylistDb.h"
#include "support/WindowWait.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/browse/FavoritesView.h"
#include "ui/pages/browse/ListColumn.h"
#include "ui/pages/browse/ResultChip.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/LoginWindow.h"
#include "ui/shell/Sidebar.h"
#include "ui/shell/TotpDialog.h"
#include "ui/shell/settings/SettingsDialog.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>

namespace {

constexpr int kDemoTimeoutMs = 120000;

int chipsIn(const xui::list_column::Column &column)
{
    return int(column.root->findChildren<xui::ResultChip *>().size());
}

// The demo program as "Restart now" starts it, for this demo home.
class NewCopy
{
public:
    explicit NewCopy(const QString &home)
        : m_home(home)
    {}

    ~NewCopy()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(30000);
        }
    }

    bool start()
    {
        ++m_starts;
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(QStringLiteral(LUMIVEX_DEMO_EXECUTABLE),
                        {QStringLiteral("--restart"), QStringLiteral("--home"), m_home});
        return m_process.waitForStarted(30000);
    }

    int starts() const { return m_starts; }
    QProcess &process() { return m_process; }

    // What it printed on its terminal so far.
    QString output()
    {
        m_output += QString::fromLocal8Bit(m_process.readAllStandardOutput());
        return m_output;
    }

    // Its log: a file of its own beside the one this process holds.
    QString log() const
    {
        QFile file(QDir(m_home).filePath(
            QStringLiteral("data/Velmora/Lumivex Player/logs/app-%1.log").arg(m_process.processId())));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QString m_home;
    QProcess m_process;
    QString m_output;
    int m_starts = 0;
};

// Settings, Playback, Chromecast switched, Apply, "Restart now": the walk
// through the settings layer, which stays open until this instance quit.
void askForRestart(tour::Tour &tour, bool &answered)
{
    AppWindow *window = tour.window();
    xui::SettingsDialog *dialog = window->settingsDialog();
    QListWidget *panes = dialog->sidebarList();
    const QRect playback = panes->visualItemRect(panes->item(xui::SettingsDialog::Playback));
    QTest::mouseClick(panes->viewport(), Qt::LeftButton, {}, playback.center());
    QTRY_COMPARE_WITH_TIMEOUT(dialog->paneStack()->currentIndex(), int(xui::SettingsDialog::Playback), 5000);
    QVERIFY(!dialog->castSwitch()->isChecked());
    QTest::mouseClick(dialog->castSwitch(), Qt::LeftButton);
    QTRY_VERIFY(dialog->castSwitch()->isChecked());
    const auto confirmed = tour::onNextLayer<xui::MessageDialog>([&](xui::MessageDialog *question) {
        QCOMPARE(question->confirmButton()->text(),
                 QCoreApplication::translate("xui::SettingsDialog", "Restart now"));
        QTest::mouseClick(question->confirmButton(), Qt::LeftButton);
        answered = true;
    });
    // The question is a layer with a loop of its own, inside this click.
    QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(*confirmed, 30000);
    // The restart quit follows the answer; the window closes.
    QTRY_VERIFY_WITH_TIMEOUT(tour.quitAsked(), 30000);
    dialog->done(0);
}

void restart(tour::Tour &tour)
{
    QString why;
    QVERIFY2(tour.openDemoTv(&why), qPrintable(why));
    QVERIFY2(tour.favouriteChannel(0), "the first channel did not become a favourite");
    QVERIFY2(tour.fetchGuide(), "the guide was not fetched");
    const int programmes = tour.playlistPage()->playlistSession()->database()->epgProgrammeCount();
    QVERIFY(programmes > 0);
    QVERIFY(tour.clickTab(QStringLiteral("live")));
    // A category other than the first, chosen with a click.
    QListWidget *categories = tour.browser()->categoryList();
    QTRY_VERIFY_WITH_TIMEOUT(categories->count() > 3, 10000);
    const int before = tour.browser()->currentCategory().id;
    const QRect third = categories->visualItemRect(categories->item(3));
    QTest::mouseClick(categories->viewport(), Qt::LeftButton, {}, third.center());
    QTRY_VERIFY_WITH_TIMEOUT(
        tour.browser()->currentCategory().id != 0 && tour.browser()->currentCategory().id != before, 10000);
    const int chosen = tour.browser()->currentCategory().id;
    const QString provider = tour.services().provider().base();
    const QString account = tour.services().accountService().base();

    // The new copy plays the clips this walk made.
    QFile::link(QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/demo-clips"), QDir(tour.home()).filePath("clips"));
    NewCopy copy(tour.home());
    xui::app_restart::setRelaunch([&copy] { return copy.start(); });

    AppWindow *window = tour.window();
    QVERIFY(tour.openSideMenu());
    bool answered = false;
    const auto walked =
        tour::onNextLayer<xui::SettingsDialog>([&](xui::SettingsDialog *) { askForRestart(tour, answered); });
    QTest::mouseClick(window->sidebar()->settingsItem(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(*walked, 90000);
    xui::app_restart::setRelaunch({});
    qApp->setProperty("lumivex/restarting", QVariant());
    QVERIFY(answered);
    QCOMPARE(copy.starts(), 1);

    // This copy is slow to end: it holds its ports and the demo home until
    // the new copy has said what it does (waits, or shows its servers).
    const QString banner = QStringLiteral("Lumivex Player demo:");
    const QString waiting = QStringLiteral("Waiting for the previous copy of the demo to end");
    QTRY_VERIFY_WITH_TIMEOUT(copy.output().contains(waiting) || copy.output().contains(banner),
                             kDemoTimeoutMs);
    QVERIFY2(!copy.output().contains(banner), qPrintable(copy.output()));
    tour.endInstance();

    // The new copy runs alone, on the same ports.
    QTRY_VERIFY_WITH_TIMEOUT(copy.output().contains(banner), kDemoTimeoutMs);
    const QString said = copy.output();
    QVERIFY2(!said.contains(QStringLiteral("Note:")), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("Xtream provider  %1  ").arg(provider)), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("Account service  %1  ").arg(account)), qPrintable(said));
    QTRY_VERIFY_WITH_TIMEOUT(copy.log().contains(QStringLiteral("  ready\n")) ||
                                 copy.process().state() == QProcess::NotRunning,
                             kDemoTimeoutMs);
    QCOMPARE(copy.process().state(), QProcess::Running);
    // It ends (a person closes it) and the demo starts once more.
    copy.process().terminate();
    QVERIFY(copy.process().waitForFinished(kDemoTimeoutMs));
    tour.startAgain();
    QCOMPARE(tour.services().provider().base(), provider);
    QCOMPARE(tour.services().accountService().base(), account);
    QVERIFY2(tour.services().portNotices().isEmpty(),
             qPrintable(tour.services().portNotices().join(QLatin1Char(' '))));

    // Still signed in: the first page is not the sign-in page.
    QVERIFY(QTest::qWaitForWindowExposed(tour.window(), testsupport::kWindowWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(tour.window()->firstPageChosen(), 20000);
    QVERIFY(tour::currentPage(tour.window()) != tour.window()->loginPage());
    const int signIns = tour.services().accountService().requestCount(QStringLiteral("/v1/auth/login"));
    xui::PlaylistDetailPage *page = tour.openDemoTv(&why);
    QVERIFY2(page, qPrintable(why));
    QCOMPARE(tour.services().accountService().requestCount(QStringLiteral("/v1/auth/login")), signIns);
    // No sync: the catalogue was not asked for again.
    const QStringList asked = tour.services().provider().standIn().actions();
    for (const QString &list : {QStringLiteral("get_live_streams"), QStringLiteral("get_vod_streams"),
                                QStringLiteral("get_series")})
        QVERIFY2(!asked.contains(list), qPrintable(asked.join(QLatin1Char(' '))));
    // The guide is still there.
    QCOMPARE(page->playlistSession()->database()->epgProgrammeCount(), programmes);
    // Back where the person left: the live tab on the chosen category.
    QTRY_COMPARE_WITH_TIMEOUT(tour.browser()->currentType(), xui::CategoryBrowserView::Live, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(tour.browser()->currentCategory().id, chosen, 10000);
    QString wrong = tour.lookAt(QStringLiteral("180-restarted-live"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    QVERIFY(tour.clickTab(QStringLiteral("favorites")));
    xui::FavoritesView *view = tour.browser()->favoritesView();
    QTRY_VERIFY_WITH_TIMEOUT(chipsIn(view->liveColumn()) >= 1, 10000);
    wrong = tour.lookAt(QStringLiteral("180-restarted-favorites"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // Casting stays off for the steps after this one, as before the walk.
    QSettings().setValue(QString::fromLatin1(xui::SettingsDialog::kCastEnabledKey), false);
}

tour::Registration step({180, QStringLiteral("restart"), restart});

} // namespace
