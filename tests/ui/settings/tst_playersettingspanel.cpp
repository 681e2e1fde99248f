/*
 * Drives PlayerSettingsPanel through its three cards: media options per playlist, subtitle
 * appearance and live reconnect. Each card has a footer that shows whether its controls differ
 * from what is stored; the tests change a control, watch the footer, save, and read the result
 * back through the config classes or QSettings. Saving a changed subtitle style also raises a
 * restart question, which Answerer replies to from a timer. The theme, the font provider and a
 * property on qApp belong to the whole process, so they have to be put back after a test changes
 * them.
 */
#include "engine/config/LiveReconnectConfig.h"
#include "engine/config/SubtitleAppearanceConfig.h"
#include "engine/config/VlcEngineConfig.h"
#include "kit/fonts/FontFamilies.h"
#include "kit/layers/LayerHost.h"
#include "kit/layers/MessageDialog.h"
#include "kit/layers/Toast.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/ColorPickerField.h"
#include "kit/widgets/GappedComboBox.h"
#include "kit/widgets/KeyValueEditor.h"
#include "kit/widgets/Section.h"
#include "kit/widgets/StepperField.h"
#include "kit/widgets/TextField.h"
#include "kit/widgets/ToggleSwitch.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"
#include "ui/settings/PlayerSettingsPanel.h"
#include "ui/settings/SubtitlePreview.h"

#include <QAbstractItemView>
#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace xui;

namespace {

const QString kId = QStringLiteral("pl_player");

// A card has unsaved changes when Save can be pressed and the pending row isn't hidden. isHidden()
// is asked rather than isVisible(), because several tests never show their panel, and there
// isVisible() would be false whatever the row's state.
bool dirty(const account::CardSaveFooter &footer)
{
    return footer.save->isEnabled() && !footer.pendingRow->isHidden();
}

// A window with a layer host, so the restart question can come up.
struct Window
{
    Window()
    {
        top.resize(900, 1400);
        host = new LayerHost(&top);
        panel = new PlayerSettingsPanel(&top);
        panel->setGeometry(0, 0, 630, 1400);
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top, testsupport::kWindowWaitMs));
    }
    // As Qt parent, top owns the host and the panel, so both raw pointers stay valid as long as
    // this struct does.
    QWidget top;
    LayerHost *host = nullptr;
    PlayerSettingsPanel *panel = nullptr;
};

// Answers every question that comes up, with its confirm button or by
// closing it, and records the titles.
struct Answerer
{
    // Polls every 20 ms. This works even while the call that opened the question hasn't returned,
    // because timers go on firing in the event loop that runs meanwhile. The Answerer must stay in
    // scope until then, as its timer stops with it.
    Answerer(QWidget *window, bool confirm)
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this, window, confirm] {
            for (auto *dialog : window->findChildren<MessageDialog *>()) {
                // A dialog that was dealt with can still be found among the window's children, so
                // the list keeps it from being answered and recorded twice.
                if (!dialog->isVisible() || answered.contains(dialog))
                    continue;
                // Noted before the answer is given, so a tick that arrives while the dialog is
                // closing passes it over.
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
    QList<QObject *> answered;
    QStringList titles;
};

// Finds toasts at any depth below the window and doesn't ask whether they are visible, so one that
// is still fading in counts too.
QStringList toastTexts(QWidget *window)
{
    QStringList texts;
    for (Toast *toast : window->findChildren<Toast *>())
        texts << toast->text();
    return texts;
}

// Emits changed itself after both fields are set, so the panel gets to compare the finished pair.
// The row must already exist.
void setRow(KeyValueEditor *editor, int row, const QString &key, const QString &value)
{
    editor->rows()[row].keyField->setText(key);
    editor->rows()[row].valueField->setText(value);
    emit editor->changed();
}

} // namespace

class tst_PlayerSettingsPanel : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::TestHome> m_home;

private slots:
    void initTestCase()
    {
        testsupport::applyApplicationIdentity();
        theme::previewThemeSelection(QStringLiteral("light"));
        // Two fixed families make the font list the same on every machine; fontsLoadOnFirstUse
        // counts on exactly these two, in this order.
        player::SubtitleAppearanceConfig::setFontFamiliesProvider([] {
            return QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")};
        });
    }
    void init() { m_home = std::make_unique<testsupport::TestHome>(); }
    void cleanup()
    {
        // qApp outlives the single test. Left set by the restart test, this property would break
        // the later check that no restart is under way.
        qApp->setProperty("lumivex/restarting", QVariant());
        m_home.reset();
    }

    void mediaOptionsComparedInOrderWithFlags()
    {
        PlayerSettingsPanel panel;
        panel.setContext(kId);
        KeyValueEditor *editor = panel.paramsEditor();
        // A playlist that never had options shows the built-in ones, clean.
        QCOMPARE(editor->pairs().size(), 3);
        QCOMPARE(editor->pairs().first().first, QStringLiteral("network-caching"));
        QVERIFY(!dirty(panel.playbackFooter()));

        // Swapping two rows is a change: libVLC reads them in order.
        const auto first = editor->pairs().at(0);
        // Both pairs are copied before the first setRow, which overwrites row 0.
        const auto second = editor->pairs().at(1);
        setRow(editor, 0, second.first, second.second);
        setRow(editor, 1, first.first, first.second);
        QVERIFY(dirty(panel.playbackFooter()));
        // Putting the old order back makes the card clean again, so its state comes from a
        // comparison with the stored options and not from a flag that any edit sets.
        setRow(editor, 0, first.first, first.second);
        setRow(editor, 1, second.first, second.second);
        QVERIFY(!dirty(panel.playbackFooter()));

        // A key without value is a flag; a row without key is ignored.
        editor->appendRow(QStringLiteral(" no-audio-time-stretch "), QString());
        editor->appendRow(QString(), QStringLiteral("orphan"));
        emit editor->changed();
        QVERIFY(dirty(panel.playbackFooter()));
        panel.savePlayback();
        QVERIFY(!dirty(panel.playbackFooter()));
        const QList<player::VlcParam> stored = player::VlcEngineConfig::mediaParams(kId);
        // Three built-in options and the flag make 4; the row with a value but no key was dropped.
        QCOMPARE(stored.size(), 4);
        QCOMPARE(stored.last(), (player::VlcParam{QStringLiteral("no-audio-time-stretch"), QString()}));

        panel.restorePlaybackDefaults();
        // Restoring only fills the editor. It shows three rows again while four are stored, so the
        // card is dirty until the next save.
        QVERIFY(dirty(panel.playbackFooter()));
        QCOMPARE(editor->pairs().size(), 3);
    }

    void withoutPlaylistThePerStreamCardIsOff()
    {
        PlayerSettingsPanel panel;
        panel.setContext(QString());
        QVERIFY(!panel.playbackCard()->isEnabled());
        // The card is disabled, but code can still add a row and call savePlayback(). Neither may
        // have an effect without a playlist.
        panel.paramsEditor()->appendRow(QStringLiteral("a"), QStringLiteral("b"));
        emit panel.paramsEditor()->changed();
        QVERIFY(!dirty(panel.playbackFooter()));
        panel.savePlayback();
        // This is the path the key would have with an empty playlist id.
        QVERIFY(!QSettings().contains(QStringLiteral("lumivex/playlist//media/seeded")));
    }

    void storedStyleWithoutOptionCountsAsChanged_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        // Neither value has an entry in its combo box: 14 is not an offered size, and the family
        // isn't one of the two from the provider.
        QTest::newRow("size 14") << "player/subtitles/rel_font_size" << QVariant(14);
        QTest::newRow("missing font") << "player/subtitles/font_family" << QVariant("No Such Font Family");
    }
    void storedStyleWithoutOptionCountsAsChanged()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QSettings().setValue(key, value);
        PlayerSettingsPanel panel;
        // Each data row stores only one of the two keys, and the other control then shows its
        // default, so the same checks fit both rows.
        QCOMPARE(panel.sizeCombo()->currentData().toInt(), 16);
        QCOMPARE(panel.fontCombo()->currentData().toString(), QString());
        QCOMPARE(panel.fontCombo()->currentText(), QStringLiteral("System default"));
        // The controls show 16 or the system font while the store holds something else. The card
        // is therefore dirty before anyone touches it, and a save can replace the stored value.
        QVERIFY(dirty(panel.appearanceFooter()));
    }

    void fontsLoadOnFirstUse()
    {
        PlayerSettingsPanel panel;
        QVERIFY(!panel.fontsLoaded());
        QCOMPARE(panel.fontCombo()->count(), 1);
        // A hand-made focus event is enough to trigger the loading, so no window has to be shown.
        QFocusEvent focus(QEvent::FocusIn);
        QApplication::sendEvent(panel.fontCombo(), &focus);
        QVERIFY(panel.fontsLoaded());
        // The system default at index 0 and the two provided families make 3 entries, which puts
        // DejaVu Serif at index 2.
        QCOMPARE(panel.fontCombo()->count(), 3);
        QCOMPARE(panel.fontCombo()->itemData(2).toString(), QStringLiteral("DejaVu Serif"));
    }

    // The subtitle font list the program offers (the installed families):
    // faces that draw symbols where Latin letters are asked for stay out, and
    // no two rows of the open list read the same, long names included.
    void subtitleFontsDrawTextAndReadApart()
    {
        // The first two are the symbol fonts that must stay out; the others are text fonts that
        // must be offered. Without all of them installed, the checks below would prove nothing.
        const QStringList needed{QStringLiteral("D050000L"), QStringLiteral("Standard Symbols PS"),
                                 QStringLiteral("DejaVu Sans Condensed"),
                                 QStringLiteral("DejaVu Serif Condensed"), QStringLiteral("Nimbus Sans")};
        const QStringList installed = QFontDatabase::families();
        for (const QString &family : needed) {
            // Qt names a family several foundries provide "Family [foundry]".
            if (installed.contains(family) || !installed
                                                   .filter(QRegularExpression(QStringLiteral("^%1 \\[").arg(
                                                       QRegularExpression::escape(family))))
                                                   .isEmpty())
                continue;
            const QString why = QStringLiteral("font %1 missing (scripts/setup installs it)").arg(family);
            // Under CI a missing font is a failure, so the test can't drop out unnoticed; on other
            // machines it is only skipped.
            if (qEnvironmentVariable("LUMIVEX_CI") == QLatin1String("1"))
                QFAIL(qPrintable(why));
            QSKIP(qPrintable(why));
        }
        player::SubtitleAppearanceConfig::setFontFamiliesProvider(&util::fonts::systemUiFamilies);
        // Puts the two fixed families back however the function ends, including the early return
        // of a failed check.
        const auto restore = qScopeGuard([] {
            player::SubtitleAppearanceConfig::setFontFamiliesProvider([] {
                return QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")};
            });
        });
        Window w;
        GappedComboBox *combo = w.panel->fontCombo();
        QFocusEvent focus(QEvent::FocusIn);
        QApplication::sendEvent(combo, &focus);
        QVERIFY(w.panel->fontsLoaded());
        QStringList offered;
        // Starts at 1 to pass over the system default, whose data is an empty family name.
        for (int i = 1; i < combo->count(); ++i)
            offered << combo->itemData(i).toString();
        for (const QString &symbols : {QStringLiteral("D050000L"), QStringLiteral("Standard Symbols PS")})
            QVERIFY2(!offered.contains(symbols), qPrintable(offered.join(QLatin1String(", "))));
        for (const QString &text : {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Condensed"),
                                    QStringLiteral("DejaVu Serif Condensed"), QStringLiteral("Nimbus Sans")})
            QVERIFY2(offered.contains(text), qPrintable(offered.join(QLatin1String(", "))));

        // The open list, row by row as the screen shows it.
        combo->showPopup();
        QAbstractItemView *list = combo->view();
        QTRY_VERIFY(list->isVisible());
        // Moves the current row to the system default, which isn't compared. A highlight on one of
        // the font rows would make it differ from another that reads the same.
        list->setCurrentIndex(list->model()->index(0, 0));
        QHash<QByteArray, QString> seen;
        for (int i = 1; i < combo->count(); ++i) {
            const QModelIndex index = list->model()->index(i, 0);
            // A row outside the viewport can't be grabbed, so each one is scrolled into view
            // first.
            list->scrollTo(index);
            const QImage row = list->viewport()->grab(list->visualRect(index)).toImage();
            // The row's pixels serve as the key; QByteArray copies them, so the image may go. Two
            // long names cut at the same place would give equal bytes, which is exactly what must
            // not happen.
            const QByteArray key(reinterpret_cast<const char *>(row.constBits()), row.sizeInBytes());
            const QString family = combo->itemData(i).toString();
            QVERIFY2(!seen.contains(key),
                     qPrintable(QStringLiteral("%1 reads as %2").arg(family, seen.value(key))));
            seen.insert(key, family);
        }
        combo->hidePopup();
    }

    void switchOffDisablesTheFormButThePreviewKeepsTheStyle()
    {
        PlayerSettingsPanel panel;
        panel.customSwitch()->setChecked(true);
        QVERIFY(panel.appearanceForm()->isEnabled());
        // findData() picks the entry by the value that gets stored, so the test depends on neither
        // the position nor the label.
        panel.sizeCombo()->setCurrentIndex(panel.sizeCombo()->findData(8));
        panel.backgroundCombo()->setCurrentIndex(panel.backgroundCombo()->findData(220));
        panel.customSwitch()->setChecked(false);
        QVERIFY(!panel.appearanceForm()->isEnabled());
        // The switch is off, yet the preview still has customEnabled set, so the chosen size 8 and
        // background 220 stay in view while the form is disabled.
        QVERIFY(panel.preview()->settings.customEnabled);
        QCOMPARE(panel.preview()->settings.relFontSize, 8);
        QCOMPARE(panel.preview()->settings.backgroundOpacity, 220);
    }

    void saveAndLaterKeepsRunning()
    {
        Window w;
        int restarts = 0;
        // Takes the place of the real relaunch, counts the calls and reports success.
        w.panel->setRestartFunction([&] {
            ++restarts;
            return true;
        });
        w.panel->customSwitch()->setChecked(true);
        w.panel->outlineCombo()->setCurrentIndex(w.panel->outlineCombo()->findData(6));
        QVERIFY(dirty(w.panel->appearanceFooter()));
        Answerer later(&w.top, false);
        w.panel->appearanceFooter().save->click();
        // The title is already there right after the click, so the click returns only once the
        // question has been answered.
        QCOMPARE(later.titles, QStringList{QStringLiteral("Restart required")});
        QCOMPARE(restarts, 0);
        // Choosing later puts off the restart but not the save: the footer is clean and the style
        // is stored.
        QVERIFY(!dirty(w.panel->appearanceFooter()));
        const player::SubtitleAppearanceSettings stored = player::SubtitleAppearanceConfig::load();
        QVERIFY(stored.customEnabled);
        QCOMPARE(stored.outlineThickness, 6);
        QVERIFY(!qApp->property("lumivex/restarting").toBool());

        // Saving again with nothing changed asks nothing.
        Answerer again(&w.top, true);
        w.panel->saveSubtitleAppearance();
        QTest::qWait(60);
        QVERIFY(again.titles.isEmpty());
    }

    void restartNowQuitsAfterTheRelaunch()
    {
        Window w;
        int restarts = 0;
        w.panel->setRestartFunction([&] {
            ++restarts;
            return true;
        });
        w.panel->customSwitch()->setChecked(true);
        Answerer restart(&w.top, true);
        bool quitByPanel = true;
        // Started from a timer so that it runs inside exec() below; the panel's quit needs a
        // running event loop to end.
        QTimer::singleShot(0, w.panel, [&] { w.panel->saveSubtitleAppearance(); });
        QTimer guard;
        guard.setSingleShot(true);
        // If the panel never quits, this ends the loop after 15 seconds, and quitByPanel turns
        // what would be a hang into a plain failure.
        QObject::connect(&guard, &QTimer::timeout, [&] {
            quitByPanel = false;
            qApp->quit();
        });
        guard.start(15000);
        QElapsedTimer clock;
        clock.start();
        qApp->exec(); // ends with the panel's quit
        QVERIFY(quitByPanel);
        QCOMPARE(restarts, 1);
        QVERIFY(qApp->property("lumivex/restarting").toBool());
        // The quit waits its 200 ms after the answer (timers never fire more
        // than a few per cent early).
        QVERIFY(clock.elapsed() >= 190);
    }

    void failedRelaunchShowsAToastAndKeepsRunning()
    {
        Window w;
        // Returning false reports that the new process couldn't be started.
        w.panel->setRestartFunction([] { return false; });
        w.panel->customSwitch()->setChecked(true);
        Answerer restart(&w.top, true);
        w.panel->saveSubtitleAppearance();
        QCOMPARE(restart.titles.size(), 1);
        QVERIFY(toastTexts(&w.top).contains(QStringLiteral("Please close and reopen the app manually.")));
        // The program keeps running, so it must not be marked as restarting. The style was saved
        // all the same, as the next check shows.
        QVERIFY(!qApp->property("lumivex/restarting").toBool());
        QVERIFY(player::SubtitleAppearanceConfig::load().customEnabled);
    }

    void reconnectSteppersAndSave()
    {
        Window w;
        PlayerSettingsPanel *panel = w.panel;
        // The plural form comes from the language catalogue; the count leads.
        QVERIFY(panel->attemptsStepper()->label()->text().startsWith(QStringLiteral("3 attempt")));
        QCOMPARE(panel->delayStepper()->label()->text(), QStringLiteral("1.5 s"));
        // The value is kept in milliseconds and one step is 500: 1500 becomes 2000 and then 2500,
        // shown as "2 s" and "2.5 s".
        panel->delayStepper()->plusButton()->click();
        QCOMPARE(panel->delayStepper()->label()->text(), QStringLiteral("2 s"));
        panel->delayStepper()->plusButton()->click();
        QCOMPARE(panel->delayStepper()->label()->text(), QStringLiteral("2.5 s"));
        // Twelve steps up from 3 would reach 15 but stop at 10, and twelve steps down from there
        // stop at 1.
        for (int i = 0; i < 12; ++i)
            panel->attemptsStepper()->plusButton()->click();
        QCOMPARE(panel->attemptsStepper()->value(), 10);
        for (int i = 0; i < 12; ++i)
            panel->attemptsStepper()->minusButton()->click();
        QCOMPARE(panel->attemptsStepper()->value(), 1);
        QVERIFY(panel->attemptsStepper()->label()->text().startsWith(QStringLiteral("1 attempt")));
        QVERIFY(dirty(panel->reconnectFooter()));

        // Switching reconnect off disables both steppers but keeps their values, so the save below
        // still stores 1 attempt and 2500 ms.
        panel->reconnectSwitch()->setChecked(false);
        QVERIFY(!panel->attemptsStepper()->isEnabled());
        QVERIFY(!panel->delayStepper()->isEnabled());
        panel->reconnectFooter().save->click();
        const player::LiveReconnectSettings stored = player::LiveReconnectConfig::load();
        QVERIFY(!stored.enabled);
        QCOMPARE(stored.maxAttempts, 1);
        QCOMPARE(stored.delayMs, 2500);
        QVERIFY(toastTexts(&w.top).contains(QStringLiteral("Live reconnect settings saved.")));
        QVERIFY(!dirty(panel->reconnectFooter()));

        // Restoring turns the switch back on, which enables the steppers again. Only the controls
        // change, so the card differs from the values saved just before.
        panel->restoreReconnectDefaults();
        QVERIFY(panel->attemptsStepper()->isEnabled());
        QCOMPARE(panel->delayStepper()->value(), 1500);
        QVERIFY(dirty(panel->reconnectFooter()));
    }

    void delayText_data()
    {
        // Whole seconds lose their decimals: 3000 gives "3 s", while 2500 gives "2.5 s".
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("2500") << 2500 << "2.5 s";
        QTest::newRow("3000") << 3000 << "3 s";
        QTest::newRow("500") << 500 << "0.5 s";
        QTest::newRow("10000") << 10000 << "10 s";
    }
    void delayText()
    {
        QFETCH(int, ms);
        QTEST(PlayerSettingsPanel::delayText(ms), "text");
    }

    // Pictures of the panel, light and dark, for people to look at.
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
        // Stored before the panel is built, so it comes up with the custom style switched on and
        // the form enabled.
        QSettings().setValue(QStringLiteral("player/subtitles/custom_enabled"), true);
        QSettings().setValue(QStringLiteral("player/subtitles/background_opacity"), 140);
        QWidget window;
        window.setObjectName(QStringLiteral("PlayerScreen"));
        window.setAttribute(Qt::WA_StyledBackground);
        theme::applyThemedStyleSheet(&window, [] {
            return QStringLiteral("QWidget#PlayerScreen { background: %1; }")
                .arg(QLatin1String(theme::roles()->bgApp));
        });
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(24, 16, 24, 16);
        auto *panel = new PlayerSettingsPanel(&window);
        layout->addWidget(panel);
        panel->setContext(kId);
        panel->paramsEditor()->appendRow(QStringLiteral("no-audio-time-stretch"), QString());
        emit panel->paramsEditor()->changed();
        // 678 is the 630 pixels the panel has in the other tests plus the two side margins of 24;
        // the 32 covers the top and bottom margins of 16.
        window.resize(678, panel->sizeHint().height() + 32);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        QTest::qWait(300);
        const QString folder = QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/settings-screens/") + themeKey;
        // Saving a pixmap doesn't create missing folders.
        QDir().mkpath(folder);
        QVERIFY(window.grab().save(folder + QStringLiteral("/player.png")));
        // The theme holds for the whole process, so the tests that follow need light back.
        theme::previewThemeSelection(QStringLiteral("light"));
    }

    void restoreAppearanceFillsDefaultsWithoutWriting()
    {
        QSettings().setValue(QStringLiteral("player/subtitles/custom_enabled"), true);
        QSettings().setValue(QStringLiteral("player/subtitles/rel_font_size"), 8);
        PlayerSettingsPanel panel;
        // Size 8 is an offered entry, unlike the 14 used further up, so the panel starts out
        // clean.
        QVERIFY(!dirty(panel.appearanceFooter()));
        panel.restoreAppearanceDefaults();
        QVERIFY(!panel.customSwitch()->isChecked());
        QVERIFY(!panel.appearanceForm()->isEnabled());
        QCOMPARE(panel.sizeCombo()->currentData().toInt(), 16);
        QVERIFY(dirty(panel.appearanceFooter()));
        // The combo box shows 16 by now, but the store keeps its 8 until someone saves.
        QCOMPARE(QSettings().value(QStringLiteral("player/subtitles/rel_font_size")).toInt(), 8);
    }
};

QTEST_MAIN(tst_PlayerSettingsPanel)
#include "tst_playersettingspanel.moc"
