/*
 * Runs the playlist settings panel against a PlaylistDb that is opened afresh for each test, under
 * the same id the panel is given. The tests work the panel's switches and buttons, then read back
 * the stored cache and watch settings, the saved watch progress, the log or the toast text. Where
 * an action asks for confirmation, the panel sits in a Window and a DialogAnswer is started before
 * the click, because the dialog has to be answered while that click is still being handled.
 */
#include "core/config/CacheConfig.h"
#include "kit/layers/LayerHost.h"
#include "kit/layers/MessageDialog.h"
#include "kit/layers/Toast.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/GappedComboBox.h"
#include "kit/widgets/ToggleSwitch.h"
#include "storage/PlaylistDb.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"
#include "ui/settings/PlaybackPreferences.h"
#include "ui/settings/PlaylistSettingsPanel.h"

#include <QLabel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace xui;

namespace {

const QString kId = QStringLiteral("pl_settings");

// Answers every message dialog that appears over the window.
struct DialogAnswer
{
    // The timer is a member, so polling ends when the DialogAnswer leaves its scope.
    QTimer timer;
    // One entry for each dialog answered, in order, so a test can check both which question was
    // asked and how often.
    QStringList titles;
    DialogAnswer(QWidget *window, bool confirm)
    {
        timer.setInterval(20);
        // The results are checked straight after a click with no wait in between, so the answer
        // must come from this timer during the click itself.
        QObject::connect(&timer, &QTimer::timeout, [this, window, confirm] {
            for (auto *dialog : window->findChildren<MessageDialog *>()) {
                // An answered dialog can still be visible on a later tick; the property keeps it
                // from being answered and listed twice.
                if (!dialog->isVisible() || dialog->property("answered").toBool())
                    continue;
                dialog->setProperty("answered", true);
                titles << dialog->titleLabel()->text();
                if (confirm)
                    dialog->confirmButton()->click();
                else
                    dialog->reject();
            }
        });
        timer.start();
    }
};

QString toastText(QWidget *host)
{
    // Empty when no toast exists; otherwise the last one in child order is taken, so an earlier
    // toast under the same parent does not hide a newer one.
    const auto toasts = host->findChildren<Toast *>();
    return toasts.isEmpty() ? QString() : toasts.last()->text();
}

// A window with a layer host, as the panel lives in, so that confirmations and
// toasts have their place.
struct Window
{
    QWidget top;
    PlaylistSettingsPanel *panel = nullptr;
    explicit Window(storage::PlaylistDb *db)
    {
        top.resize(700, 600);
        auto *layout = new QVBoxLayout(&top);
        panel = new PlaylistSettingsPanel(&top);
        layout->addWidget(panel);
        new LayerHost(&top);
        top.show();
        panel->setDatabase(db);
        // The same text as kId, so what tests load under kId is what this panel stores.
        panel->setPublicId(QStringLiteral("pl_settings"));
    }
};

} // namespace

class tst_PlaylistSettingsPanel : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::TestHome> m_home;
    // Declared after m_home, so it is destroyed first; cleanup() keeps the same order by hand.
    std::unique_ptr<storage::PlaylistDb> m_db;

    // Saves one movie (id 11) and one episode (id 21, series 7), so deletions can be checked for
    // both kinds. A failing QVERIFY here returns only from this helper: the test is marked as
    // failed, but its body goes on.
    void addProgress()
    {
        QVERIFY(m_db->saveWatchProgress(QStringLiteral("movie"), 11, 0, 300, 5400));
        QVERIFY(m_db->saveWatchProgress(QStringLiteral("episode"), 21, 7, 60, 2400));
        QVERIFY(m_db->watchProgress(QStringLiteral("movie"), 11).has_value());
    }

private slots:
    void initTestCase() { testsupport::applyApplicationIdentity(); }
    void init()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        m_db = std::make_unique<storage::PlaylistDb>();
        QVERIFY(m_db->open(1, kId));
    }
    void cleanup()
    {
        m_db.reset();
        m_home.reset();
    }

    void refreshOnEveryOpenForcesSilentSyncOff()
    {
        PlaylistSettingsPanel panel;
        panel.setDatabase(m_db.get());
        panel.setPublicId(kId);
        // Switched on first, so that the check below shows it being forced off rather than never
        // having been on.
        panel.silentSyncSwitch()->setChecked(true);
        panel.everyOpenSwitch()->setChecked(true);
        QVERIFY(!panel.silentSyncSwitch()->isChecked());
        QVERIFY(!panel.silentSyncSwitch()->isEnabled());
        // Started just before the save, so the line found below comes from the save and not from
        // the earlier toggles.
        testsupport::LogCapture log;
        panel.footer().save->click();
        const auto stored = iptv::cache_config::load(kId);
        QVERIFY(stored.refreshOnEveryOpen);
        QVERIFY(!stored.silentSync);
        QVERIFY(log.contains(QStringLiteral("playlist data saved publicId=pl_settings refreshHours=24 "
                                            "refreshOnEveryOpen=true silentSync=false")));
        // Releasing the switch makes silent sync available again but does not bring back its
        // earlier checked state.
        panel.everyOpenSwitch()->setChecked(false);
        QVERIFY(panel.silentSyncSwitch()->isEnabled());
        QVERIFY(!panel.silentSyncSwitch()->isChecked());
    }

    void neverStoresMinusOne()
    {
        PlaylistSettingsPanel panel;
        panel.setPublicId(kId);
        // findData looks the entry up by its value. If there were no -1 entry it would return
        // index -1, which clears the selection, and the text check would fail.
        panel.refreshCombo()->setCurrentIndex(panel.refreshCombo()->findData(-1));
        QCOMPARE(panel.refreshCombo()->currentText(), QStringLiteral("Never"));
        panel.footer().save->click();
        QCOMPARE(iptv::cache_config::load(kId).refreshHours, -1);
    }

    void cancellingTurnOffRestoresTheSwitchSilently()
    {
        addProgress();
        Window window(m_db.get());
        PlaylistSettingsPanel &panel = *window.panel;
        QVERIFY(panel.clearButton()->isEnabled());
        int toggles = 0;
        connect(panel.resumeSwitch(), &ToggleSwitch::toggled, this, [&] { ++toggles; });
        DialogAnswer answer(&window.top, false);
        QTest::mouseClick(panel.resumeSwitch(), Qt::LeftButton);
        QCOMPARE(answer.titles, QStringList{QStringLiteral("Turn off continue watching")});
        // The switch changes twice, off by the click and back on after the cancel, but only the
        // click may be signalled.
        QCOMPARE(toggles, 1);
        QVERIFY(panel.resumeSwitch()->isChecked());
        QVERIFY(iptv::watch_config::resumeEnabled(kId));
        QVERIFY(m_db->watchProgress(QStringLiteral("movie"), 11).has_value());
    }

    void confirmingTurnOffDeletesAndDisablesClear()
    {
        addProgress();
        Window window(m_db.get());
        PlaylistSettingsPanel &panel = *window.panel;
        DialogAnswer answer(&window.top, true);
        QTest::mouseClick(panel.resumeSwitch(), Qt::LeftButton);
        QVERIFY(!panel.resumeSwitch()->isChecked());
        QVERIFY(!iptv::watch_config::resumeEnabled(kId));
        QVERIFY(!m_db->watchProgress(QStringLiteral("movie"), 11).has_value());
        QVERIFY(!panel.clearButton()->isEnabled());
        QCOMPARE(toastText(&window.top), QStringLiteral("Continue watching turned off."));

        // Turning it on again stores at once, without asking.
        QTest::mouseClick(panel.resumeSwitch(), Qt::LeftButton);
        // The answerer is still polling, so a second question would have made this 2.
        QCOMPARE(answer.titles.size(), 1);
        QVERIFY(iptv::watch_config::resumeEnabled(kId));
        // The history was deleted above, yet the button is enabled: here it follows the switch,
        // not whether there is anything to clear.
        QVERIFY(panel.clearButton()->isEnabled());
    }

    void clearWatchHistoryDeletesAfterConfirmation()
    {
        addProgress();
        Window window(m_db.get());
        PlaylistSettingsPanel &panel = *window.panel;
        {
            // Its own scope ends this timer before the confirming one starts; otherwise both would
            // compete for the second dialog.
            DialogAnswer cancel(&window.top, false);
            panel.clearButton()->click();
            QVERIFY(m_db->watchProgress(QStringLiteral("movie"), 11).has_value());
        }
        DialogAnswer confirm(&window.top, true);
        panel.clearButton()->click();
        QCOMPARE(confirm.titles, QStringList{QStringLiteral("Clear watch history")});
        QVERIFY(!m_db->watchProgress(QStringLiteral("movie"), 11).has_value());
        // Covers the episode, which the movie lookup above would miss.
        QVERIFY(m_db->watchProgressForSeries(7).isEmpty());
        QCOMPARE(toastText(&window.top), QStringLiteral("Watch history cleared."));
    }

    // A deletion that fails is reported as a failure, never as done.
    void failedClearShowsAnError()
    {
        addProgress();
        Window window(m_db.get());
        PlaylistSettingsPanel &panel = *window.panel;
        {
            // A second connection holds a write lock, so the delete cannot run.
            auto blocker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("blocker"));
            blocker.setDatabaseName(m_db->dbPath());
            QVERIFY(blocker.open());
            // The query and the connection must both be gone before removeDatabase() below, as Qt
            // warns about connections still in use; the enclosing block sees to that.
            QSqlQuery lock(blocker);
            QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            DialogAnswer confirm(&window.top, true);
            panel.clearButton()->click();
            QCOMPARE(toastText(&window.top), QStringLiteral("Could not clear the watch history."));
            QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
            blocker.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("blocker"));
        // Read after the rollback, when the other connection no longer holds its lock.
        QVERIFY(m_db->watchProgress(QStringLiteral("movie"), 11).has_value());
    }

    void withoutPublicIdThePanelIsDisabled()
    {
        PlaylistSettingsPanel panel;
        QVERIFY(!panel.isEnabled());
        panel.setPublicId(kId);
        QVERIFY(panel.isEnabled());
        // No database: Clear stays off.
        QVERIFY(!panel.clearButton()->isEnabled());
        // An empty id counts as none, so the panel goes back to disabled.
        panel.setPublicId(QString());
        QVERIFY(!panel.isEnabled());
    }
};

QTEST_MAIN(tst_PlaylistSettingsPanel)
#include "tst_playlistsettingspanel.moc"
