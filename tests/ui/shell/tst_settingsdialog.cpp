// The application settings dialog over a window with a layer host: reloads
// drop unapplied edits, Apply writes every pane and asks for a restart only
// when an engine start option changed, the appearance defaults wait for
// Apply, and the parental password pane acts at once.
#include "core/i18n/Language.h"
#include "core/parental/ParentalLocks.h"
#include "engine/config/VlcEngineConfig.h"
#include "engine/vlc/VlcLibraryLoader.h"
#include "kit/layers/LayerHost.h"
#include "kit/layers/MessageDialog.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/theme/ThemeTable.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/ColorSchemePicker.h"
#include "kit/widgets/GappedComboBox.h"
#include "kit/widgets/KeyValueEditor.h"
#include "kit/widgets/TextField.h"
#include "kit/widgets/ToggleSwitch.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"
#include "ui/shell/AppChromeBar.h"
#include "ui/shell/settings/GeneralSettings.h"
#include "ui/shell/settings/SettingsDialog.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QVector3D>

using namespace xui;

namespace {

// The dialogs are created with top as their parent but live on the stack of the test. They must be
// declared after the Window, so that they are destroyed first and take themselves off it;
// otherwise top would delete an object on the stack.
struct Window
{
    Window()
    {
        top.resize(1100, 800);
        host = new LayerHost(&top);
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top, testsupport::kWindowWaitMs));
    }
    QWidget top;
    // Owned by top through the parent link and deleted with it.
    LayerHost *host = nullptr;
};

// Answers every confirmation that comes up and counts them by title.
struct ConfirmationAnswerer
{
    // Saving can open a prompt that does not return until it is answered, so the test cannot reach
    // the next line to answer it. A timer keeps firing in the prompt's own event loop, looks for
    // visible message dialogs every 20 ms and closes them. It has to exist before the call that
    // may prompt.
    ConfirmationAnswerer(QWidget *window, bool confirm)
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this, window, confirm] {
            for (auto *dialog : window->findChildren<MessageDialog *>()) {
                // A dialog may stay visible over several ticks while it closes; the list keeps it
                // from being answered and counted twice.
                if (!dialog->isVisible() || answered.contains(dialog))
                    continue;
                // Noted before the click, since closing the dialog may run events and let the
                // timer fire again.
                answered.append(dialog);
                titles << dialog->titleLabel()->text();
                if (confirm)
                    dialog->confirmButton()->click();
                else
                    dialog->reject();
            }
        });
        timer.start();
    }
    QTimer timer;
    // Kept only for comparing addresses; the pointers are never followed, so a dialog deleted
    // since does no harm.
    QList<QObject *> answered;
    QStringList titles;
};

// Reads through a new QSettings object, as the program would at its next look. A key that was
// never written gives an empty string.
QString storedString(const char *key)
{
    return QSettings().value(QString::fromLatin1(key)).toString();
}

} // namespace

class tst_SettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and before each row of a data-driven one, so no row sees the
    // settings or folders of another.
    void init()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        // Three engine folders: the 4.x one is never offered.
        const QString root = QDir(m_home->path()).filePath(QStringLiteral("engines"));
        for (const char *folder : {"vlc-2.2.8", "vlc-3.0.23", "vlc-4.0.0"})
            QVERIFY(QDir(root).mkpath(QString::fromLatin1(folder)));
        // From here on the engine search sees only the folders made above, whatever is installed
        // on the machine.
        player::VlcEngineConfig::setEngineRootsOverride({root});
    }
    // Also runs after a failed test. The override is dropped before the home, so the engine
    // configuration is not left pointing into a home that is gone.
    void cleanup()
    {
        player::VlcEngineConfig::setEngineRootsOverride({});
        m_home.reset();
    }

    void engineListLeavesOutTheFourthGeneration()
    {
        Window w;
        SettingsDialog dialog(&w.top);
        QStringList items;
        for (int i = 0; i < dialog.engineCombo()->count(); ++i)
            items << dialog.engineCombo()->itemText(i);
        // The newest comes first, although the folders were made in ascending order. The texts are
        // folder names; the data behind them, used by the other tests, is the bare version such as
        // "3.0.23".
        QCOMPARE(items, (QStringList{"vlc-3.0.23", "vlc-2.2.8"}));
    }

    void withoutEngineFoldersTheSystemEngineIsNamed()
    {
        // No engine folder at all: the system's libVLC plays, whatever
        // version the settings name.
        const QString empty = QDir(m_home->path()).filePath(QStringLiteral("no-engines"));
        QVERIFY(QDir().mkpath(empty));
        player::VlcEngineConfig::setEngineRootsOverride({empty});
        player::VlcApi api;
        QVERIFY(player::vlc_loader::loadVlcApi(api, QByteArray()));
        // libVLC reports its version followed by a code name, as in "3.0.20 Vetinari"; the part
        // before the first space is what the combo box shows.
        const QString playing = QString::fromUtf8(api.libvlc_get_version()).section(QLatin1Char(' '), 0, 0);
        QVERIFY(!playing.isEmpty());

        Window w;
        SettingsDialog dialog(&w.top);
        QStringList items;
        for (int i = 0; i < dialog.engineCombo()->count(); ++i)
            items << dialog.engineCombo()->itemText(i);
        QCOMPARE(items, QStringList{QStringLiteral("System libVLC %1").arg(playing)});
        // The choice stored stays the version the settings hold.
        QCOMPARE(dialog.engineCombo()->currentData().toString(), player::VlcEngineConfig::selectedVersion());
    }

    void aReloadDropsUnappliedEdits()
    {
        Window w;
        SettingsDialog dialog(&w.top);
        dialog.loadFromSettings();
        // Nothing is stored in the fresh home, so this is the default budget. Index 0 below has to
        // be a different entry, or the dialog would not become dirty.
        QCOMPARE(dialog.diskCombo()->currentData().toInt(), 2048);
        dialog.diskCombo()->setCurrentIndex(0);
        QVERIFY(dialog.isDirty());
        QVERIFY(dialog.applyButton()->isEnabled());
        dialog.loadFromSettings(); // what the next showing does
        QCOMPARE(dialog.diskCombo()->currentData().toInt(), 2048);
        QVERIFY(!dialog.applyButton()->isEnabled());
    }

    void outOfListBudgetFallsBackAndIsWrittenOnApply()
    {
        // 300 is not among the choices of the combo box. It must be stored before the dialog
        // loads, since loading is where the fallback to 128 happens.
        QSettings().setValue(QStringLiteral("cache/image_ram_mb"), 300);
        Window w;
        SettingsDialog dialog(&w.top);
        dialog.loadFromSettings();
        QCOMPARE(dialog.ramCombo()->currentText(), QStringLiteral("128 MB"));
        // No control was touched, yet saving replaces the stored 300 with the 128 on display, so
        // the setting and the dialog agree afterwards.
        dialog.saveToSettings();
        QCOMPARE(QSettings().value(QStringLiteral("cache/image_ram_mb")).toInt(), 128);
        QVERIFY(!dialog.applyButton()->isEnabled());
    }

    // The screenshot row names the end of the top bar where the layout puts
    // the capture button: the right end left to right, the left end in
    // Arabic. The dialog is open while the language changes.
    void screenshotRowNamesTheSideOfTheButton_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("translated");
        QTest::newRow("English") << QStringLiteral("en-US") << false;
        QTest::newRow("Arabic") << QStringLiteral("ar-SA") << true;
    }

    void screenshotRowNamesTheSideOfTheButton()
    {
        QFETCH(QString, language);
        QFETCH(bool, translated);
        // The language belongs to the whole process. The guard puts English back even when a
        // failed check leaves the function early; other tests find labels by their English text.
        const auto restore = qScopeGuard([] { i18n::load(QStringLiteral("en-US")); });
        Window w;
        SettingsDialog dialog(&w.top);
        dialog.loadFromSettings();
        // Loaded after the dialog was built and filled, so its texts have to follow the change on
        // their own.
        i18n::load(language);

        // The top bar as the main window makes it, the capture button in its row.
        QWidget top;
        top.resize(900, 56);
        auto *bar = new AppChromeBar(&top);
        bar->setGeometry(0, 0, 900, 56);
        auto *capture = new QWidget;
        capture->setFixedSize(AppChromeBar::kCaptureSide, AppChromeBar::kCaptureSide);
        bar->setCaptureButton(capture);
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top, testsupport::kWindowWaitMs));
        // Measured from the real layout instead of assumed: the centre of the button against the
        // middle of the bar, 450 of 900 px.
        const bool atLeft = capture->mapTo(&top, capture->rect().center()).x() < top.width() / 2;
        QCOMPARE(atLeft, language == QLatin1String("ar-SA"));

        // These English sentences are also the translation keys, so they must match the dialog's
        // source text letter for letter. When the wording there changes, it has to change here
        // too.
        const char *named = atLeft ? "Show a small capture button at the left end of the top bar."
                                   : "Show a small capture button at the right end of the top bar.";
        const QString expected = QCoreApplication::translate("xui::SettingsDialog", named);
        // translate() returns the key itself when there is no translation. This line makes sure
        // that the Arabic sentence really exists, as otherwise the comparison below could pass
        // with English on both sides.
        QCOMPARE(expected != QString::fromLatin1(named), translated);
        QLabel *description = nullptr;
        // In this row the description is recognised as the label with word wrap; the title has
        // none.
        for (QLabel *label : dialog.screenshotSwitch()->parentWidget()->findChildren<QLabel *>()) {
            if (label->wordWrap())
                description = label;
        }
        QVERIFY(description);
        QCOMPARE(description->text(), expected);
    }

    // The Renderer row shows how this machine draws the video ("OpenGL", or
    // "Software" where there is no graphics card for it, as offscreen): its
    // description speaks of that way of drawing, whichever it is.
    void rendererDescriptionFitsItsValue()
    {
        Window w;
        SettingsDialog dialog(&w.top);
        QLabel *title = nullptr;
        for (QLabel *label : dialog.findChildren<QLabel *>()) {
            if (label->text() == QLatin1String("Renderer"))
                title = label;
        }
        QVERIFY(title);
        QLabel *description = nullptr;
        QLabel *value = nullptr;
        // The row has no names for its labels, so they are told apart by kind: the wrapping one is
        // the description, and the remaining one that is not the title is the value.
        for (QLabel *label : title->parentWidget()->findChildren<QLabel *>()) {
            if (label->wordWrap())
                description = label;
            else if (label != title)
                value = label;
        }
        QVERIFY(description);
        QVERIFY(value);
        QVERIFY2(value->text() == QLatin1String("OpenGL") || value->text() == QLatin1String("Software"),
                 qPrintable(value->text()));
        // It is enough that the sentence mentions the value in any letter case, so the wording may
        // change freely around it.
        QVERIFY2(description->text().contains(value->text(), Qt::CaseInsensitive),
                 qPrintable(QStringLiteral("\"%1\" beside \"%2\"").arg(description->text(), value->text())));
    }

    void closeToTrayGreysTheQuitConfirmation()
    {
        Window w;
        SettingsDialog dialog(&w.top);
        dialog.loadFromSettings();
        QVERIFY(dialog.confirmQuitRow()->isEnabled());
        dialog.closeToTraySwitch()->setChecked(true);
        QVERIFY(!dialog.confirmQuitRow()->isEnabled());
        // Greying out the row leaves its switch as it was, so the earlier choice returns when
        // closing to the tray is turned off again.
        QVERIFY(dialog.confirmQuitSwitch()->isChecked());
        dialog.saveToSettings();
        // The fallback passed is false, so true can only come from a value that was really stored.
        QCOMPARE(general_settings::value(SettingsDialog::kCloseToTrayKey, false), true);
        QCOMPARE(general_settings::value(SettingsDialog::kConfirmBeforeQuitKey, false), true);
    }

    void restartIsAskedOnlyForEngineStartOptions_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("asked");
        QTest::newRow("colour range") << "range" << false;
        QTest::newRow("log level") << "level" << false;
        QTest::newRow("engine version") << "engine" << true;
        QTest::newRow("chromecast") << "cast" << true;
        QTest::newRow("global parameter") << "params" << true;
        // Changes engine, casting and parameters in one go and still expects a single prompt, not
        // one for each option.
        QTest::newRow("all three at once") << "all" << true;
    }
    void restartIsAskedOnlyForEngineStartOptions()
    {
        QFETCH(QString, change);
        QFETCH(bool, asked);
        Window w;
        SettingsDialog dialog(&w.top);
        int restarts = 0;
        // Takes the place of the real restart and counts how often it is asked for.
        dialog.setRestartFunction([&] {
            ++restarts;
            return false;
        });
        w.host->present(&dialog); // prompts need the dialog on the window
        if (change == "range")
            dialog.colorRangeCombo()->setCurrentIndex(
                dialog.colorRangeCombo()->findData(QStringLiteral("full")));
        if (change == "level")
            dialog.logLevelCombo()->setCurrentIndex(3);
        if (change == "engine" || change == "all")
            dialog.engineCombo()->setCurrentIndex(dialog.engineCombo()->findData(QStringLiteral("2.2.8")));
        if (change == "cast" || change == "all")
            dialog.castSwitch()->setChecked(true);
        // Unlike the controls above, adding a parameter row is not required to mark the dialog
        // dirty; the check below makes an exception for this row of the table.
        if (change == "params" || change == "all")
            dialog.paramsEditor()->appendRow(QStringLiteral("--network-caching"), QStringLiteral("3000"));
        QVERIFY(dialog.isDirty() || change == "params");

        // Declared before saving because the prompt comes up during saveToSettings(); false makes
        // it choose the rejecting answer each time.
        ConfirmationAnswerer later(&w.top, false);
        dialog.saveToSettings();
        // Only this title counts, so any other confirmation is answered without disturbing the
        // result. The literal has to follow the dialog's English title.
        const int restartPrompts = int(later.titles.count(QStringLiteral("Restart required")));
        QCOMPARE(restartPrompts, asked ? 1 : 0);
        QCOMPARE(restarts, 0); // "Later" leaves the program running
        if (change == "range")
            QCOMPARE(storedString(SettingsDialog::kColorRangeKey), QStringLiteral("full"));
        // The index in the combo box and the stored level are the same number here: entry 3 is
        // saved as level 3.
        if (change == "level")
            QCOMPARE(player::VlcEngineConfig::logLevel(), 3);
        if (change == "engine")
            QCOMPARE(player::VlcEngineConfig::selectedVersion(), QStringLiteral("2.2.8"));
        if (change == "params")
            QVERIFY(player::VlcEngineConfig::globalParams().contains(
                player::VlcParam{QStringLiteral("--network-caching"), QStringLiteral("3000")}));
    }

    void olderEngineGreysOutCasting()
    {
        Window w;
        SettingsDialog dialog(&w.top);
        dialog.loadFromSettings();
        QVERIFY(dialog.castRow()->isEnabled());
        // Looked up by version and not by position, so the order of the list does not matter.
        dialog.engineCombo()->setCurrentIndex(dialog.engineCombo()->findData(QStringLiteral("2.2.8")));
        QVERIFY(!dialog.castRow()->isEnabled());
        dialog.castSwitch()->setChecked(true);
        // Three outcomes pass: there is no note at all, the note is showing, or the switch itself
        // is disabled.
        QVERIFY(!dialog.castNote() || dialog.castNote()->isVisibleTo(&dialog) ||
                !dialog.castSwitch()->isEnabled());
    }

    // The playback pane with casting on shows no note that speaks of a system
    // other than the one the program runs on.
    void noNoteOfAnotherSystemShows()
    {
        // Stored before loading, so the pane opens with casting already on and with whatever notes
        // belong to that state.
        QSettings().setValue(QString::fromLatin1(SettingsDialog::kCastEnabledKey), true);
        Window w;
        SettingsDialog dialog(&w.top);
        dialog.loadFromSettings();
        dialog.openPane(SettingsDialog::Playback);
        QVERIFY(dialog.castSwitch()->isChecked());
        QStringList otherSystems = {QStringLiteral("Windows"), QStringLiteral("macOS"),
                                    QStringLiteral("Linux")};
#if defined(Q_OS_MACOS)
        otherSystems.removeAll(QStringLiteral("macOS"));
#elif defined(Q_OS_WIN)
        otherSystems.removeAll(QStringLiteral("Windows"));
#else
        otherSystems.removeAll(QStringLiteral("Linux"));
#endif
        // isVisibleTo() tells what would show if the dialog were shown, so the test needs no
        // window for it. Labels on the other panes do not count, which is why the playback pane is
        // opened first.
        const auto visibleTexts = [&dialog] {
            QStringList texts;
            for (QLabel *label : dialog.findChildren<QLabel *>()) {
                if (label->isVisibleTo(&dialog))
                    texts << label->text();
            }
            return texts;
        };
        // As loaded, and after the person turns casting off and on again.
        for (const bool step : {false, true}) {
            // Switching by hand can bring up a note that loading did not, so the texts are
            // collected afresh in the second round.
            if (step) {
                dialog.castSwitch()->setChecked(false);
                dialog.castSwitch()->setChecked(true);
            }
            for (const QString &text : visibleTexts()) {
                for (const QString &system : otherSystems)
                    QVERIFY2(!text.contains(system), qPrintable(text));
            }
        }
    }

    void storedFourthGenerationFlagIsResetOnShow()
    {
        QSettings().setValue(QStringLiteral("player/use_vlc4"), true);
        Window w;
        SettingsDialog dialog(&w.top);
        dialog.loadFromSettings();
        // Loading alone resets the flag; nothing was applied. The engine shown is then the newest
        // of those offered.
        QCOMPARE(QSettings().value(QStringLiteral("player/use_vlc4")).toBool(), false);
        QCOMPARE(dialog.engineCombo()->currentData().toString(), QStringLiteral("3.0.23"));
    }

    void appearanceDefaultsWaitForApply()
    {
        theme::setThemeSelection(QStringLiteral("dark"));
        // Only the presence of the two window keys matters to this test; the value is not a real
        // geometry.
        QSettings().setValue(QStringLiteral("window/geometry"), QByteArray("geometry"));
        QSettings().setValue(QStringLiteral("window/maximized"), true);
        Window w;
        SettingsDialog dialog(&w.top);
        dialog.loadFromSettings();
        QCOMPARE(dialog.themeCombo()->currentData().toString(), QStringLiteral("dark"));
        // The button changes the controls and nothing stored: the stored theme is still "dark", as
        // the reload below proves, and the window keys are still there.
        dialog.appearanceDefaultsButton()->click();
        QCOMPARE(dialog.themeCombo()->currentData().toString(), QStringLiteral("system"));
        QVERIFY(dialog.applyButton()->isEnabled());
        dialog.loadFromSettings(); // Cancel, then the next showing
        QCOMPARE(dialog.themeCombo()->currentData().toString(), QStringLiteral("dark"));
        QVERIFY(QSettings().contains(QStringLiteral("window/geometry")));

        dialog.appearanceDefaultsButton()->click();
        // Applying is what stores the theme and removes the remembered window geometry and
        // maximized state.
        dialog.saveToSettings();
        QCOMPARE(theme::themeSelection(), QStringLiteral("system"));
        QCOMPARE(int(theme::currentScheme()), 0);
        QVERIFY(!QSettings().contains(QStringLiteral("window/geometry")));
        QVERIFY(!QSettings().contains(QStringLiteral("window/maximized")));
        // The theme in use is shared by the whole process and a new home does not reset it, so the
        // tests that follow get the light one back.
        theme::previewThemeSelection(QStringLiteral("light"));
    }

    void openPaneIgnoresRowsOutsideTheList()
    {
        Window w;
        SettingsDialog dialog(&w.top);
        dialog.openPane(SettingsDialog::Appearance);
        QCOMPARE(dialog.paneStack()->currentIndex(), 1);
        // The panes are numbered 0 to 4, so 5 is the first row past the end and -1 the one before
        // the start. Both calls must leave the pane opened earlier.
        dialog.openPane(5);
        dialog.openPane(-1);
        QCOMPARE(dialog.currentPane(), 1);
    }

    void parentalPasswordIsSetAtOnceAndChecked()
    {
        Window w;
        SettingsDialog dialog(&w.top);
        w.host->present(&dialog);
        QVERIFY(!parental::hasPassword());
        // isHidden() asks for the widget's own flag. isVisible() would be false in any case while
        // another pane is in front, and so would prove nothing here.
        QVERIFY(dialog.parentalExtraRows()->isHidden());
        dialog.parentalSetButton()->click();
        QVERIFY(dialog.currentPasswordField()->isHidden());
        // The trailing space is part of the password. Were the fields trimmed, "1234 " and "1234"
        // would match and the next check would fail.
        dialog.newPasswordField()->setText(QStringLiteral("1234 "));
        dialog.confirmPasswordField()->setText(QStringLiteral("1234"));
        dialog.parentalSaveButton()->click();
        QVERIFY(!parental::hasPassword()); // "Passwords do not match"
        dialog.confirmPasswordField()->setText(QStringLiteral("1234 "));
        dialog.parentalSaveButton()->click();
        QVERIFY(parental::verify(QStringLiteral("1234 ")));
        QVERIFY(!dialog.parentalExtraRows()->isHidden());
        // The password is already stored at this point, so it leaves nothing for Apply to do.
        QVERIFY(!dialog.applyButton()->isEnabled());

        // Changing it needs the current one.
        dialog.parentalSetButton()->click();
        QVERIFY(!dialog.currentPasswordField()->isHidden());
        dialog.currentPasswordField()->setText(QStringLiteral("wrong"));
        dialog.newPasswordField()->setText(QStringLiteral("5678"));
        dialog.confirmPasswordField()->setText(QStringLiteral("5678"));
        dialog.parentalSaveButton()->click();
        // With a wrong current password the change is refused as a whole: the old password still
        // verifies.
        QVERIFY(parental::verify(QStringLiteral("1234 ")));

        // Removal clears every lock after the password is given.
        parental::setLocked(QStringLiteral("pl-a"), true, QStringLiteral("live:1"), true);
        parental::setLocked(QStringLiteral("pl-b"), true, QStringLiteral("vod:2"), true);
        // The remove button asks for the password in a prompt and returns only when that is
        // closed, so the answer must already be on its way before the click.
        QTimer answer;
        answer.setInterval(20);
        connect(&answer, &QTimer::timeout, this, [&] {
            for (auto *prompt : w.top.findChildren<MessageDialog *>()) {
                auto *field = prompt->isVisible() ? prompt->contentRow()->findChild<TextField *>() : nullptr;
                if (field) {
                    // Stopped before the click so that a further tick cannot fill in and confirm
                    // the same prompt again.
                    answer.stop();
                    field->setText(QStringLiteral("1234 "));
                    prompt->confirmButton()->click();
                }
            }
        });
        answer.start();
        dialog.parentalRemoveButton()->click();
        QVERIFY(!parental::hasPassword());
        QVERIFY(parental::lockedIdentities(QStringLiteral("pl-a"), true).isEmpty());
        QVERIFY(parental::lockedIdentities(QStringLiteral("pl-b"), true).isEmpty());
        QVERIFY(dialog.parentalExtraRows()->isHidden());
    }

    // In every dark theme the Apply button of the real dialog reads as not
    // available while nothing changed: its fill is no faded accent (a blend
    // of the accent into the footer lies on the line between the two colours;
    // the disabled fill stands well off it), it still stands out from the
    // footer, and its label is dimmed where the enabled one is white.
    void disabledButtonLooksDisabledInDarkThemes_data()
    {
        QTest::addColumn<QString>("theme");
        const theme::Theme *table = theme::themeTable();
        // The rows come from the theme table itself, so a dark theme added there is tested without
        // a change here.
        for (int i = 0; i < theme::kThemeCount; ++i) {
            if (table[i].appearance == 1)
                QTest::newRow(table[i].key) << QString::fromLatin1(table[i].key);
        }
    }
    void disabledButtonLooksDisabledInDarkThemes()
    {
        QFETCH(QString, theme);
        // Set before the dialog is built, so every widget is made under the theme being tested.
        theme::previewThemeSelection(theme);
        Window w;
        SettingsDialog dialog(&w.top);
        dialog.loadFromSettings();
        dialog.show();
        Button *apply = dialog.applyButton();
        QTRY_VERIFY(apply->isVisible());
        QVERIFY(!apply->isEnabled());
        QWidget *window = apply->window();
        // The button and 4 px of the footer to its left, from the dialog as drawn.
        const auto picture = [&] {
            // The picture starts 4 px left of the button: columns 0 to 3 are footer and the button
            // begins at column 4. The sample positions further down rely on this offset.
            return window
                ->grab(QRect(apply->mapTo(window, QPoint(0, 0)) - QPoint(4, 0), apply->size() + QSize(4, 0)))
                .toImage();
        };
        // The brightest grey value inside the button stands for its label, which is lighter than
        // the fill in these themes. Starting at column 4 leaves the footer out.
        const auto brightest = [](const QImage &image) {
            int best = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 4; x < image.width(); ++x)
                    best = std::max(best, qGray(image.pixel(x, y)));
            }
            return best;
        };
        const QImage disabled = picture();
        // Any unapplied change would enable Apply; this one needs no knowledge of what the combo
        // boxes hold.
        dialog.appearanceDefaultsButton()->click();
        QVERIFY(apply->isEnabled());
        const QImage enabled = picture();

        const int middle = disabled.height() / 2;
        const QColor footer = disabled.pixelColor(1, middle);
        // Column 8 is 4 px inside the button, past its edge and ahead of the label; column 1 above
        // is plain footer.
        const QColor disabledFill = disabled.pixelColor(8, middle);
        const QColor enabledFill = enabled.pixelColor(8, middle);
        const QVector3D f(footer.red(), footer.green(), footer.blue());
        const QVector3D d = QVector3D(disabledFill.red(), disabledFill.green(), disabledFill.blue()) - f;
        const QVector3D e = QVector3D(enabledFill.red(), enabledFill.green(), enabledFill.blue()) - f;
        // The enabled fill must be well away from the footer, as the direction between the two is
        // the line that the next step measures against.
        QVERIFY(e.length() > 100);
        // Removes from d its part along e and measures the rest, which is the distance from the
        // line of faded accents. With e = (0, 0, 200), a faded accent d = (0, 0, 60) leaves 0 and
        // fails, while a grey d = (30, 30, 30) leaves (30, 30, 0), about 42, and passes the limit
        // of 20.
        const float offLine = (d - e.normalized() * QVector3D::dotProduct(d, e.normalized())).length();
        const QString colours = QStringLiteral("fill %1, footer %2, enabled %3")
                                    .arg(disabledFill.name(), footer.name(), enabledFill.name());
        QVERIFY2(offLine > 20, qPrintable(colours));
        QVERIFY2(d.length() > 20, qPrintable(colours));
        // The label must be at least 41 grey levels darker than the enabled one, so a barely
        // visible dimming does not pass.
        QVERIFY2(
            brightest(disabled) + 40 < brightest(enabled),
            qPrintable(QStringLiteral("label %1 against %2")
                           .arg(QString::number(brightest(disabled)), QString::number(brightest(enabled)))));
        theme::previewThemeSelection(QStringLiteral("light"));
    }

    // Pictures of every pane for people to look at, light and dark.
    void pictures_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("folder");
        QTest::newRow("light") << "light"
                               << "en-US"
                               << "light";
        QTest::newRow("dark") << "dark"
                              << "en-US"
                              << "dark";
        QTest::newRow("arabic") << "light"
                                << "ar-SA"
                                << "light-ar-SA";
    }
    // Compares nothing; it writes one picture per pane into a folder for each row of the table.
    void pictures()
    {
        QFETCH(QString, theme);
        QFETCH(QString, language);
        QFETCH(QString, folder);
        theme::previewThemeSelection(theme);
        i18n::load(language);
        const auto restore = qScopeGuard([] { i18n::load(QStringLiteral("en-US")); });
        Window w;
        auto *dialog = new SettingsDialog(&w.top);
        // exec() blocks until the dialog closes, so the work is queued beforehand and runs inside
        // its event loop. With the dialog as context, the call is dropped if the dialog is gone by
        // then.
        QTimer::singleShot(0, dialog, [&, dialog] {
            // The macro must be a string literal, because it is joined to the path at compile
            // time.
            const QString path = QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/shell-screens/") + folder;
            QDir().mkpath(path);
            // In the order of the pane numbers, since the loop uses the same index for both; a new
            // pane needs its name at the matching place and a higher limit.
            const char *names[] = {"settings-general", "settings-appearance", "settings-cache",
                                   "settings-playback", "settings-parental"};
            for (int pane = 0; pane < 5; ++pane) {
                dialog->openPane(pane);
                // Keeps events running so that the newly opened pane is laid out and drawn before
                // the window is grabbed.
                QTest::qWait(350);
                w.top.grab().save(
                    QDir(path).filePath(QString::fromLatin1(names[pane]) + QStringLiteral(".png")));
            }
            // Ends exec() below; without it the test would never return.
            dialog->reject();
        });
        dialog->exec();
        delete dialog;
        theme::previewThemeSelection(QStringLiteral("light"));
    }

private:
    // Empty between tests: init() fills it and cleanup() releases it, so its lifetime is that of
    // one test run.
    std::unique_ptr<testsupport::TestHome> m_home;
};

QTEST_MAIN(tst_SettingsDialog)
#include "tst_settingsdialog.moc"
