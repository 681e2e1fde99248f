/*
 * Drives the guide settings panel through its own widgets and compares what it shows with the
 * stored settings, the guide metadata and the manager's signals. Before each test init() builds a
 * fresh home, playlist database and loopback HTTP server, and cleanup() takes them down again. A
 * test usually stores settings, attaches a manager, hands it to the panel and sets the context,
 * since the panel reads its stored values at that point. Some tests emit the manager's signals by
 * hand to reach a state at once, while others click the refresh button and wait for a real
 * download and import.
 */
#include "core/config/EpgConfig.h"
#include "core/thread/RetiredThreads.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/theme/ToColor.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/GappedComboBox.h"
#include "kit/widgets/ProgressBar.h"
#include "kit/widgets/SegmentedControl.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/TextField.h"
#include "kit/widgets/ToggleSwitch.h"
#include "session/GuideTestKit.h"
#include "session/guide/EpgManager.h"
#include "session/guide/GuideBounds.h"
#include "storage/PlaylistDb.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"
#include "ui/settings/EpgSettingsPanel.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <climits>

using namespace xui;
using testsupport::HttpResponse;
using testsupport::HttpServer;

namespace {

// One id ties everything together: the playlist, the opened database, the stored settings and the
// panel's context all use it. A test that mixed ids would read settings other than those it wrote.
const QString kId = QStringLiteral("pl1");

// The apiSupport flag makes this a provider playlist, whose guide address follows from the
// playlist URL. The test for a plain playlist starts from the same value and turns the flag off.
CloudPlaylist providerPlaylist(const QString &url)
{
    CloudPlaylist playlist;
    playlist.id = 1;
    playlist.publicId = kId;
    playlist.name = QStringLiteral("Guide Test");
    playlist.url = url;
    playlist.apiSupport = true;
    return playlist;
}

// Loads, edits and saves, so fields the edit doesn't touch keep their stored values. Call it
// before setContext(), because a loaded panel isn't told about the change.
void store(const std::function<void(guide::epg_config::Settings &)> &edit)
{
    guide::epg_config::Settings settings = guide::epg_config::load(kId);
    edit(settings);
    guide::epg_config::save(kId, settings);
}

// Reads the unsaved state off the widgets, and both signs have to agree. It asks isHidden() and
// not isVisible(), because many tests never show the panel and isVisible() would then be false
// whatever the footer wants.
bool dirty(const account::CardSaveFooter &footer)
{
    return footer.save->isEnabled() && !footer.pendingRow->isHidden();
}

// The colour of the chip's dot as its style sheet sets it.
QColor dotColor(const EpgSettingsPanel &panel)
{
    const QString sheet = panel.chipDot()->styleSheet();
    // The first '#' and the six digits after it make a colour such as "#rrggbb". With no '#' the
    // result is an invalid colour, which compares unequal to a theme colour and so fails the
    // check.
    const int at = sheet.indexOf(QLatin1Char('#'));
    return at < 0 ? QColor() : QColor(sheet.mid(at, 7));
}

// Picks a guide source the way a person does: a click on its segment.
void chooseSource(EpgSettingsPanel &panel, const QString &value)
{
    // The click goes to the middle of the segment's rectangle, so the control needs a real layout.
    // The tests that call this resize and show the panel first.
    SegmentedControl *control = panel.sourceControl();
    for (const SegmentedControl::Segment &segment : control->segments()) {
        if (segment.value.toString() == value)
            QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, segment.rect.center());
    }
    // Catches a value that matches no segment, where the loop clicks nothing. A failed compare
    // returns from this helper alone: the test is marked as failed, but the caller runs on.
    QCOMPARE(control->value().toString(), value);
}

} // namespace

// The fixture's members are rebuilt for each test function and for each data row, so neither
// settings nor guide metadata carry over. What does carry over is global, such as the theme and
// the programme limit, and the tests that change those set them back.
class tst_EpgSettingsPanel : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::TestHome> m_home;
    // Panels get this as a raw pointer and managers get its path, so it has to outlive both. It
    // does, because they are locals of the test and cleanup() runs after they are gone.
    std::unique_ptr<storage::PlaylistDb> m_db;
    std::unique_ptr<HttpServer> m_server;

    // The user name and password in the query matter: the masking test looks for exactly these
    // two. The guide address the panel shows for the provider carries them as well, with the path
    // xmltv.php.
    QString playlistUrl() const { return m_server->url("/get.php?username=U&password=S3cret").toString(); }

private slots:
    // Runs once, ahead of the first init(). The light theme chosen here is the one screens() goes
    // back to when it ends.
    void initTestCase()
    {
        testsupport::applyApplicationIdentity();
        theme::previewThemeSelection(QStringLiteral("light"));
    }
    void init()
    {
        // The home is set up before the database is opened, and cleanup() resets the members in
        // the opposite order.
        m_home = std::make_unique<testsupport::TestHome>();
        QVERIFY(m_home->isValid());
        m_db = std::make_unique<storage::PlaylistDb>();
        QVERIFY(m_db->open(1, kId));
        m_server = std::make_unique<HttpServer>();
        // Twelve programmes on three channels, which the panel later sums up as "3 ch  /  12 pg".
        m_server->route(QStringLiteral("/xmltv.php"),
                        HttpResponse::ok(guidetest::xmltv(12, 3), "application/xml"));
    }
    void cleanup()
    {
        // Background threads may outlive the object that started them, so this waits up to ten
        // seconds for them to end before the server, database and home they might still use are
        // destroyed.
        QVERIFY(core::waitForRetiredThreads(10000));
        m_server.reset();
        m_db.reset();
        m_home.reset();
    }

    void plainPlaylistAlwaysUsesAnExternalGuide()
    {
        store([](auto &s) { s.source = QStringLiteral("internal"); });
        EpgSettingsPanel panel;
        // The second argument says whether the playlist has a provider API. With false there is no
        // source to choose, so the row is hidden and the address field is open for typing.
        panel.setContext(kId, false);
        QVERIFY(panel.sourceRow()->isHidden());
        QCOMPARE(panel.urlRowTitle()->text(), QStringLiteral("Custom XMLTV URL"));
        QVERIFY(!panel.urlField()->edit()->isReadOnly());
        // The stored "internal" means nothing for a plain playlist: the card
        // loads clean and a save writes "external".
        QVERIFY(!dirty(panel.guideFooter()));
        // Gives the save a real change to write. The source is corrected along with it, although
        // the user never touched it.
        panel.shiftPlus()->click();
        panel.saveProgramGuide();
        QCOMPARE(guide::epg_config::load(kId).source, QStringLiteral("external"));
        // Restoring the defaults must not bring back a provider source for a playlist that has
        // none, so the source is checked again after a second save.
        panel.restoreProgramGuideDefaults();
        panel.saveProgramGuide();
        QCOMPARE(guide::epg_config::load(kId).source, QStringLiteral("external"));
    }

    void customUrlSurvivesSwitchingSource()
    {
        guide::EpgManager manager;
        manager.attach(providerPlaylist(playlistUrl()), m_db->dbPath());
        EpgSettingsPanel panel;
        panel.setEpgManager(&manager, m_db.get());
        panel.setContext(kId, true);
        // Size and exposure come before the clicks on the source control, which need laid-out
        // segments.
        panel.resize(630, 1200);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel, testsupport::kWindowWaitMs));
        QCOMPARE(panel.urlRowTitle()->text(), QStringLiteral("Provider EPG URL"));
        QVERIFY(panel.urlField()->edit()->isReadOnly());

        chooseSource(panel, QStringLiteral("external"));
        QCOMPARE(panel.urlRowTitle()->text(), QStringLiteral("Custom XMLTV URL"));
        QVERIFY(!panel.urlField()->edit()->isReadOnly());
        QVERIFY(panel.urlField()->text().isEmpty());
        // Two spaces in front and one behind, typed as keystrokes. They are gone when the field is
        // filled again and in the saved settings, so the address is trimmed on the way.
        QTest::keyClicks(panel.urlField()->edit(), QStringLiteral("  https://guide.example/epg.xml "));
        QVERIFY(dirty(panel.guideFooter()));

        // The field now shows the provider address in place of the typed one. The panel therefore
        // has to keep the typed address apart from the field's text, or the switch back would find
        // it lost.
        chooseSource(panel, QStringLiteral("internal"));
        QVERIFY(panel.urlField()->edit()->isReadOnly());
        QVERIFY(panel.urlField()->text().contains(QStringLiteral("xmltv.php")));
        chooseSource(panel, QStringLiteral("external"));
        QCOMPARE(panel.urlField()->text(), QStringLiteral("https://guide.example/epg.xml"));

        panel.saveProgramGuide();
        const guide::epg_config::Settings saved = guide::epg_config::load(kId);
        QCOMPARE(saved.source, QStringLiteral("external"));
        QCOMPARE(saved.url, QStringLiteral("https://guide.example/epg.xml"));
        // After a save the stored values are the new baseline, so the card counts as clean again.
        QVERIFY(!dirty(panel.guideFooter()));
    }

    // The provider address holds the account password: hidden until asked.
    void providerUrlHidesThePasswordUntilRevealed()
    {
        guide::EpgManager manager;
        manager.attach(providerPlaylist(playlistUrl()), m_db->dbPath());
        EpgSettingsPanel panel;
        panel.setEpgManager(&manager, m_db.get());
        panel.setContext(kId, true);
        panel.resize(630, 1200);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel, testsupport::kWindowWaitMs));
        const QString shown = panel.urlField()->text();
        QVERIFY(!shown.contains(QStringLiteral("S3cret")));
        QVERIFY(shown.contains(QStringLiteral("username=U")));
        // The mask is eight bullets, while the password "S3cret" has six characters, so the shown
        // text doesn't give away the length. The rest of the address, including the user name,
        // stays readable.
        QVERIFY(shown.contains(QString(8, QChar(0x2022))));
        QVERIFY(panel.revealAction()->isVisible());

        // The action toggles: the first trigger shows the password and the second masks it again.
        panel.revealAction()->trigger();
        QVERIFY(panel.urlField()->text().contains(QStringLiteral("password=S3cret")));
        panel.revealAction()->trigger();
        QVERIFY(!panel.urlField()->text().contains(QStringLiteral("S3cret")));

        // A typed external address is the person's own and is never masked.
        chooseSource(panel, QStringLiteral("external"));
        // An isVisible() check means something here because the panel is on screen; on a panel
        // never shown it would be false in any case.
        QVERIFY(!panel.revealAction()->isVisible());
    }

    // The shift runs from -23 to +23 hours. A stored 40 is shown as +23, which differs from what
    // is stored, so the card is dirty at once and a save would write the corrected value. Values
    // within the range load clean. At a limit only the button leading further out is disabled.
    void shiftIsClampedAndAStoredOutlierIsDirty_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("minus");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<bool>("isDirty");
        QTest::newRow("40") << 40 << "+23 h" << true << false << true;
        QTest::newRow("-40") << -40 << "-23 h" << false << true << true;
        QTest::newRow("3") << 3 << "+3 h" << true << true << false;
        QTest::newRow("0") << 0 << "0 h" << true << true << false;
        QTest::newRow("-5") << -5 << "-5 h" << true << true << false;
    }
    void shiftIsClampedAndAStoredOutlierIsDirty()
    {
        QFETCH(int, stored);
        // Stored before the panel loads, since the clamping under test happens while the settings
        // are read.
        store([stored](auto &s) { s.shiftHours = stored; });
        EpgSettingsPanel panel;
        panel.setContext(kId, true);
        QTEST(panel.shiftLabel()->text(), "label");
        QTEST(panel.shiftMinus()->isEnabled(), "minus");
        QTEST(panel.shiftPlus()->isEnabled(), "plus");
        QTEST(dirty(panel.guideFooter()), "isDirty");
    }

    // Starts one step below the upper limit: 22 goes to 23, where plus is disabled, and back to
    // 22. The card is clean again at 22 because dirty means different from the stored value, not
    // touched.
    void stepperStopsAtTheLimits()
    {
        store([](auto &s) { s.shiftHours = 22; });
        EpgSettingsPanel panel;
        panel.setContext(kId, true);
        panel.shiftPlus()->click();
        QCOMPARE(panel.shiftHours(), 23);
        QVERIFY(!panel.shiftPlus()->isEnabled());
        QVERIFY(dirty(panel.guideFooter()));
        panel.shiftMinus()->click();
        QVERIFY(!dirty(panel.guideFooter())); // back at the stored value
        // Restoring the defaults moves the shift from 22 to 0, away from both limits, so both
        // buttons are enabled.
        panel.restoreProgramGuideDefaults();
        QCOMPARE(panel.shiftLabel()->text(), QStringLiteral("0 h"));
        QVERIFY(panel.shiftPlus()->isEnabled() && panel.shiftMinus()->isEnabled());
    }

    // Neither 5 hours nor 90 minutes is offered in its list. The refresh list falls back to 1 hour
    // and the time zone list to the entry whose data is INT_MIN. Each card is dirty, because its
    // shown value no longer matches the stored one.
    void storedRefreshThatIsNoOptionSelectsTheFirst()
    {
        store([](auto &s) {
            s.refreshHours = 5;
            s.tzOffsetMinutes = 90;
        });
        EpgSettingsPanel panel;
        panel.setContext(kId, true);
        QCOMPARE(panel.refreshCombo()->currentData().toInt(), 1);
        QCOMPARE(panel.timeZoneCombo()->currentData().toInt(), INT_MIN);
        QVERIFY(dirty(panel.guideFooter()));
        QVERIFY(dirty(panel.displayFooter()));
    }

    void everySaveEmitsConfigChangedAndLogsTheValues()
    {
        EpgSettingsPanel panel;
        panel.setContext(kId, true);
        // Created after setContext(), so it counts the saves alone and not anything sent while
        // loading.
        QSignalSpy changed(&panel, &EpgSettingsPanel::configChanged);
        // Options are found by their data, not by position, so the test holds when entries are
        // reordered. An option that was removed gives index -1, which clears the selection.
        panel.refreshCombo()->setCurrentIndex(panel.refreshCombo()->findData(24));
        QVERIFY(dirty(panel.guideFooter()));
        panel.guideFooter().save->click();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(guide::epg_config::load(kId).refreshHours, 24);

        // 330 minutes is five and a half hours. This change and the switch below belong to the
        // display card, which has its own footer and its own save.
        panel.timeZoneCombo()->setCurrentIndex(panel.timeZoneCombo()->findData(330));
        panel.nowPlayingSwitch()->setChecked(false);
        QVERIFY(dirty(panel.displayFooter()));
        panel.displayFooter().save->click();
        QCOMPARE(changed.count(), 2);
        const guide::epg_config::Settings saved = guide::epg_config::load(kId);
        QCOMPARE(saved.tzOffsetMinutes, 330);
        QVERIFY(!saved.showOnCards);
        // Both cards write to the same stored settings, so saving one has to leave the other's
        // fields alone. The 24 hours saved from the guide card must still be there.
        QCOMPARE(saved.refreshHours, 24); // the other card's stored fields stay
        QVERIFY(!dirty(panel.displayFooter()));
    }

    void enableSwitchGreysTheRowsAtOnceTheChipAfterSave()
    {
        guide::EpgManager manager;
        manager.attach(providerPlaylist(playlistUrl()), m_db->dbPath());
        EpgSettingsPanel panel;
        panel.setEpgManager(&manager, m_db.get());
        panel.setContext(kId, true);
        // The idle text appears although nothing has been downloaded yet: it needs a configured
        // source and no failure, not a finished import.
        QCOMPARE(panel.chipText()->text(), QStringLiteral("Cache up to date"));
        // The rows follow the switch itself, while the chip follows the saved setting. It
        // therefore keeps its old text until the save below.
        panel.enableSwitch()->setChecked(false);
        QVERIFY(!panel.sourceRow()->isEnabled());
        QVERIFY(!panel.urlField()->isEnabled() || !panel.urlField()->parentWidget()->isEnabled());
        QVERIFY(!panel.refreshCombo()->isEnabled());
        QVERIFY(!panel.shiftStepper()->isEnabled());
        QCOMPARE(panel.chipText()->text(), QStringLiteral("Cache up to date"));
        panel.saveProgramGuide();
        QCOMPARE(panel.chipText()->text(), QStringLiteral("Cache sync disabled"));
        QCOMPARE(panel.chipState(), int(EpgSettingsPanel::ChipIdle));
        QVERIFY(!panel.refreshButton()->isEnabled());
    }

    // The manager's reports drive the chip; the test plays the manager's part
    // by emitting its signals on a manager attached to a provider playlist.
    void chipFollowsTheGuideManager()
    {
        // The context is set before there is a manager, the reverse of most tests here. The panel
        // has to cope with either order and catch up when setEpgManager() is called.
        EpgSettingsPanel panel;
        panel.setContext(kId, true);
        QCOMPARE(panel.chipText()->text(), QStringLiteral("Waiting for an EPG source"));
        QCOMPARE(panel.refreshButton()->text(), QStringLiteral("Refresh now"));
        QVERIFY(!panel.refreshButton()->isEnabled());

        guide::EpgManager manager;
        manager.attach(providerPlaylist(playlistUrl()), m_db->dbPath());
        panel.setEpgManager(&manager, m_db.get());
        const theme::Theme *t = theme::roles();
        QCOMPARE(panel.chipText()->text(), QStringLiteral("Cache up to date"));
        QCOMPARE(dotColor(panel), theme::toColor(t->success));
        QVERIFY(panel.refreshButton()->isEnabled());

        // Qt signals can be emitted from outside the object, so this puts the panel into its
        // running state without a download. The refresh button turns into "Cancel" and stays
        // enabled.
        emit manager.started();
        QCOMPARE(panel.chipText()->text(), QStringLiteral("Downloading guide data…"));
        QCOMPARE(dotColor(panel), theme::toColor(t->info));
        QCOMPARE(panel.refreshButton()->text(), QStringLiteral("Cancel"));
        QVERIFY(panel.refreshButton()->isEnabled());
        QVERIFY(!panel.progressBar()->isHidden());
        QCOMPARE(panel.lastUpdateValue()->text(), QStringLiteral("Downloading…"));

        // 500 of 2000 is 25 percent. The total is written with a thousands separator, as "2,000".
        emit manager.saveProgress(500, 2000);
        QCOMPARE(panel.chipText()->text(), QStringLiteral("Writing to local cache…"));
        QCOMPARE(dotColor(panel), theme::toColor(t->warning));
        QCOMPARE(panel.lastUpdateValue()->text(), QStringLiteral("Writing… 25%  ·  500 / 2,000 programmes"));

        // The failure text goes into the update row, while the chip shows a countdown that starts
        // at 60 seconds.
        emit manager.failed(QStringLiteral("The guide server answered 503."));
        QCOMPARE(panel.chipText()->text(), QStringLiteral("Last sync failed · retrying in 60s"));
        QCOMPARE(dotColor(panel), theme::toColor(t->danger));
        QCOMPARE(panel.lastUpdateValue()->text(), QStringLiteral("The guide server answered 503."));
        QVERIFY(panel.progressBar()->isHidden());

        // A new run replaces the failed state, and cancelling it leads back to the idle chip, not
        // to the earlier failure.
        emit manager.started();
        emit manager.canceled();
        QCOMPARE(panel.chipText()->text(), QStringLiteral("Cache up to date"));
        QCOMPARE(panel.lastUpdateValue()->text(), QStringLiteral("Canceled"));
        QCOMPARE(panel.refreshButton()->text(), QStringLiteral("Refresh now"));
        // "Canceled" stays until a run completes or fails, also across a reload.
        panel.setContext(kId, true);
        QCOMPARE(panel.lastUpdateValue()->text(), QStringLiteral("Canceled"));

        // A stored failure (from an earlier run) shows while idle, with
        // "Try again" on the button.
        QVERIFY(m_db->setMetaValue(QStringLiteral("epg_status"), QStringLiteral("failed")));
        QVERIFY(m_db->setMetaValue(QStringLiteral("epg_last_error"), QString()));
        emit manager.completed(false);
        QCOMPARE(panel.chipState(), int(EpgSettingsPanel::ChipFailed));
        QCOMPARE(panel.refreshButton()->text(), QStringLiteral("Try again"));
        QCOMPARE(panel.lastUpdateValue()->text(), QStringLiteral("Failed · unknown error"));
    }

    // A total of zero or less means the size is unknown, so only the received amount is shown. A
    // megabyte is 1048576 bytes here. The last column is the expected chip state as an integer.
    void progressTexts_data()
    {
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("chip");
        QTest::newRow("unknown size, nothing yet")
            << qint64(0) << qint64(-1) << QStringLiteral("Downloading…  ·  0.0 MB") << 1;
        // 3 × 1048576 + 104858 is 3250586 bytes, just over 3.1 megabytes, so one decimal shows
        // "3.1".
        QTest::newRow("unknown size")
            << qint64(3 * 1048576 + 104858) << qint64(0) << QStringLiteral("Downloading…  ·  3.1 MB") << 1;
        QTest::newRow("known size") << qint64(1048576) << qint64(4 * 1048576)
                                    << QStringLiteral("Downloading… 25%  ·  1.0 / 4.0 MB") << 1;
        // Once received equals the total, the download is over although the run isn't. The text
        // and the chip both move on to the saving state, before any saveProgress() arrives.
        QTest::newRow("all received")
            << qint64(4 * 1048576) << qint64(4 * 1048576) << QStringLiteral("Saving programmes…") << 2;
    }
    void progressTexts()
    {
        QFETCH(qint64, received);
        QFETCH(qint64, total);
        guide::EpgManager manager;
        manager.attach(providerPlaylist(playlistUrl()), m_db->dbPath());
        EpgSettingsPanel panel;
        panel.setEpgManager(&manager, m_db.get());
        panel.setContext(kId, true);
        // A progress report belongs to a run, so started() comes first, in the order a manager
        // would send them.
        emit manager.started();
        emit manager.progress(received, total);
        QTEST(panel.lastUpdateValue()->text(), "text");
        QTEST(panel.chipState(), "chip");
    }

    void countdownRunsOnlyWhileShown()
    {
        guide::EpgManager manager;
        manager.attach(providerPlaylist(playlistUrl()), m_db->dbPath());
        EpgSettingsPanel panel;
        panel.setEpgManager(&manager, m_db.get());
        panel.setContext(kId, true);
        // Neither timer may run while the panel is hidden; they start when it is shown and stop
        // when it is hidden.
        QVERIFY(!panel.chipTimer()->isActive());
        QVERIFY(!panel.clockTimer()->isActive());
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel, testsupport::kWindowWaitMs));
        QVERIFY(panel.chipTimer()->isActive());
        QVERIFY(panel.clockTimer()->isActive());
        QVERIFY(panel.deviceClock()->text().startsWith(QStringLiteral("Device clock: ")));

        emit manager.failed(QStringLiteral("x"));
        // The countdown starts at 60, so 58 or less takes at least two seconds of ticking. This
        // shows that the timer really drives it; the five seconds leave room for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(panel.retryCountdown() <= 58, 5000);
        QVERIFY(panel.chipText()->text().startsWith(QStringLiteral("Last sync failed · retrying in ")));
        // A periodic tick from the manager puts the countdown back to its full 60 seconds.
        emit manager.periodicTick();
        QCOMPARE(panel.retryCountdown(), 60);

        panel.hide();
        QVERIFY(!panel.chipTimer()->isActive());
        QVERIFY(!panel.clockTimer()->isActive());
    }

    void utcOffsetText_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        // -9000 seconds is two and a half hours west. Hours and minutes have to be taken from the
        // absolute value: rounding -2.5 hours down would give -3 and the wrong text.
        QTest::newRow("minus two and a half") << -9000 << "UTC-02:30";
        QTest::newRow("zero") << 0 << "UTC+00:00";
        QTest::newRow("india") << 19800 << "UTC+05:30";
        QTest::newRow("minus three") << -10800 << "UTC-03:00";
        QTest::newRow("fourteen") << 50400 << "UTC+14:00";
    }
    void utcOffsetText()
    {
        QFETCH(int, seconds);
        QTEST(EpgSettingsPanel::utcOffsetText(seconds), "text");
    }

    void wheelOverAnUnfocusedListLeavesItsValue()
    {
        EpgSettingsPanel panel;
        panel.setContext(kId, true);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel, testsupport::kWindowWaitMs));
        GappedComboBox *combo = panel.refreshCombo();
        const int before = combo->currentIndex();
        const QPointF at(combo->width() / 2.0, combo->height() / 2.0);
        // An angle delta of -120 is one notch down on a usual wheel, which would move a combo box
        // to its next entry. The event is sent straight to the list, which hasn't been clicked or
        // given focus by the test.
        QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &wheel);
        QCOMPARE(combo->currentIndex(), before);
        // Events start out accepted, so this shows that the wheel was actively ignored. Only then
        // can a scroll area around the panel take it and scroll.
        QVERIFY(!wheel.isAccepted());
    }

    // The cached summary is what the import kept, read from the guide meta:
    // a real refresh through the loopback server, then a changed kept count
    // shows as it is (the table is not counted).
    void refreshDownloadsAndShowsTheKeptCounts()
    {
        guide::EpgManager manager;
        manager.attach(providerPlaylist(playlistUrl()), m_db->dbPath());
        EpgSettingsPanel panel;
        panel.setEpgManager(&manager, m_db.get());
        panel.setContext(kId, true);
        QCOMPARE(panel.lastUpdateValue()->text(), QStringLiteral("Not downloaded yet"));
        QCOMPARE(panel.cachedValue()->text(), QStringLiteral("-"));

        // The spy is connected before the click, so a quick run can't finish unseen.
        QSignalSpy completed(&manager, &guide::EpgManager::completed);
        QVERIFY(panel.refreshButton()->isEnabled());
        panel.refreshButton()->click();
        // Download and import finish later, through the event loop, which this macro keeps running
        // while it waits.
        QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, 15000);
        QCOMPARE(panel.cachedValue()->text(), QStringLiteral("3 ch  /  12 pg"));
        QCOMPARE(panel.chipText()->text(), QStringLiteral("Cache up to date"));
        QCOMPARE(panel.refreshButton()->text(), QStringLiteral("Refresh now"));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d$"))
                    .match(panel.lastUpdateValue()->text())
                    .hasMatch());
        QVERIFY(!panel.nextUpdateValue()->text().startsWith(QStringLiteral("Due now")));

        // Only the two counters change; no programme is added to the database. The large numbers
        // in the row therefore prove that it shows the metadata, and they also test the
        // separators.
        QVERIFY(m_db->setMetaValue(QStringLiteral("epg_programme_count"), QStringLiteral("3000000")));
        QVERIFY(m_db->setMetaValue(QStringLiteral("epg_channel_count"), QStringLiteral("10000")));
        panel.refreshUpdateRows();
        QCOMPARE(panel.cachedValue()->text(), QStringLiteral("10,000 ch  /  3,000,000 pg"));
        manager.detach();
    }

    // A guide of more programmes than one guide may store, refreshed from
    // the panel: the cached summary says that only the first of them were
    // kept; the next guide, kept whole, shows its counts alone.
    void aGuideCutAtTheTotalSaysSo()
    {
        // Twelve programmes are served, so a limit of 8 cuts the guide short.
        guide::setGuideProgrammeTotal(8);
        // The limit is global and a failed check leaves the function early, so the guard makes
        // sure that later tests get the normal limit back.
        const auto resetTotal = qScopeGuard([] { guide::resetGuideProgrammeTotal(); });
        guide::EpgManager manager;
        manager.attach(providerPlaylist(playlistUrl()), m_db->dbPath());
        EpgSettingsPanel panel;
        panel.setEpgManager(&manager, m_db.get());
        panel.setContext(kId, true);
        QSignalSpy completed(&manager, &guide::EpgManager::completed);
        panel.refreshButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, 15000);
        QCOMPARE(
            panel.cachedValue()->text(),
            QStringLiteral("3 ch  /  8 pg  ·  the guide was larger; only the first 8 programmes were kept"));

        guide::resetGuideProgrammeTotal();
        // Nine programmes are more than the earlier limit of 8, so a count of 9 shows that the
        // normal limit applies again, and that the note about the cut is gone.
        m_server->route(QStringLiteral("/xmltv.php"),
                        HttpResponse::ok(guidetest::xmltv(9, 3), "application/xml"));
        panel.refreshButton()->click();
        // The spy keeps counting across both runs, hence 2.
        QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 2, 15000);
        QCOMPARE(panel.cachedValue()->text(), QStringLiteral("3 ch  /  9 pg"));
        manager.detach();
    }

    // A plain playlist's guide address kept in the account is its first
    // external guide; a stored address wins over it afterwards.
    void plainPlaylistTakesTheAccountGuideAddress()
    {
        CloudPlaylist playlist = providerPlaylist(m_server->url("/list.m3u").toString());
        playlist.apiSupport = false;
        // The spaces around the address must not reach the field, which is compared with the bare
        // URL below.
        playlist.epgUrl = QStringLiteral(" ") + m_server->url("/xmltv.php").toString() + QStringLiteral(" ");
        guide::EpgManager manager;
        manager.attach(playlist, m_db->dbPath());
        QVERIFY(manager.hasEpgConfigured());
        EpgSettingsPanel panel;
        panel.setEpgManager(&manager, m_db.get());
        panel.setContext(kId, false);
        QCOMPARE(panel.urlField()->text(), m_server->url("/xmltv.php").toString());
        // Nothing has been stored for this playlist, yet the card is clean: the account's address
        // counts as the loaded value, not as an unsaved edit.
        QVERIFY(!dirty(panel.guideFooter()));
        QVERIFY(panel.refreshButton()->isEnabled());
        QCOMPARE(panel.chipText()->text(), QStringLiteral("Cache up to date"));

        store([](auto &s) { s.url = QStringLiteral("https://guide.example/own.xml"); });
        // The manager is attached again and the context set again, so that both pick up the
        // address stored just above.
        manager.attach(playlist, m_db->dbPath());
        panel.setContext(kId, false);
        QCOMPARE(panel.urlField()->text(), QStringLiteral("https://guide.example/own.xml"));
        manager.detach();
    }

    // Pictures of the panel, light and dark, idle after an import and during
    // a download, for people to look at.
    void screens_data()
    {
        QTest::addColumn<QString>("themeKey");
        QTest::newRow("light") << QStringLiteral("light");
        QTest::newRow("dark") << QStringLiteral("dark");
    }
    void screens()
    {
        QFETCH(QString, themeKey);
        theme::previewThemeSelection(themeKey);
        guide::EpgManager manager;
        manager.attach(providerPlaylist(playlistUrl()), m_db->dbPath());
        QWidget window;
        window.setObjectName(QStringLiteral("EpgScreen"));
        window.setAttribute(Qt::WA_StyledBackground);
        // The colour is read from the current theme inside the function, and the id selector keeps
        // the background rule off the panel within the window.
        theme::applyThemedStyleSheet(&window, [] {
            return QStringLiteral("QWidget#EpgScreen { background: %1; }")
                .arg(QLatin1String(theme::roles()->bgApp));
        });
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(24, 16, 24, 16);
        auto *panel = new EpgSettingsPanel(&window);
        layout->addWidget(panel);
        panel->setEpgManager(&manager, m_db.get());
        panel->setContext(kId, true);
        // The layout margins are added to the panel's size: 678 is 630 plus 24 on each side, and
        // 32 is 16 above and 16 below.
        window.resize(678, panel->sizeHint().height() + 32);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));

        QSignalSpy completed(&manager, &guide::EpgManager::completed);
        panel->refreshButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, 15000);
        // An unsaved change, so the idle picture also shows the card's footer in its pending
        // state.
        panel->shiftPlus()->click();
        QTest::qWait(300);
        const QString folder = QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/settings-screens/") + themeKey;
        QDir().mkpath(folder);
        QVERIFY(window.grab().save(folder + QStringLiteral("/epg-idle.png")));

        emit manager.started();
        emit manager.progress(3 * 1048576, 8 * 1048576);
        QTest::qWait(300);
        QVERIFY(window.grab().save(folder + QStringLiteral("/epg-downloading.png")));
        emit manager.failed(QStringLiteral("The guide server answered 503."));
        QTest::qWait(50);
        QVERIFY(window.grab().save(folder + QStringLiteral("/epg-failed.png")));
        manager.detach();
        // The theme applies to the whole process, so the tests that follow get the light one back.
        theme::previewThemeSelection(QStringLiteral("light"));
    }

    // With no manager and no database the rows can't know anything, so they read "-". With an
    // empty database the update row reads "Not downloaded yet" instead.
    void withoutADatabaseTheRowsReadDash()
    {
        EpgSettingsPanel panel;
        panel.setContext(kId, true);
        QCOMPARE(panel.lastUpdateValue()->text(), QStringLiteral("-"));
        QCOMPARE(panel.nextUpdateValue()->text(), QStringLiteral("-"));
        QCOMPARE(panel.cachedValue()->text(), QStringLiteral("-"));
    }

    // The two save methods are called directly, past the disabled buttons, so they have to refuse
    // an empty playlist id themselves.
    void emptyContextDisablesThePanelAndSavesNothing()
    {
        EpgSettingsPanel panel;
        panel.setContext(QString(), true);
        QVERIFY(!panel.isEnabled());
        QSignalSpy changed(&panel, &EpgSettingsPanel::configChanged);
        panel.saveProgramGuide();
        panel.saveDisplay();
        QCOMPARE(changed.count(), 0);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// below the class.
QTEST_MAIN(tst_EpgSettingsPanel)
#include "tst_epgsettingspanel.moc"
