// The first-run welcome dialog on a window's layer host: what it selects from
// the stored choices, that filling it applies nothing, that each choice takes
// effect and is stored at once, how Continue and Escape end it, and the main
// window's offer after its first show. Pictures in a light and a dark theme
// go to shell-screens/<theme>/welcome-dialog.png.
#include "core/i18n/Language.h"
#include "core/secrets/SecretStore.h"
#include "kit/KitTheme.h"
#include "kit/layers/DialogHeader.h"
#include "kit/layers/LayerHost.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/ColorSchemePicker.h"
#include "kit/widgets/GappedComboBox.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Text.h"
#include "support/AccountTestFixture.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/WelcomeDialog.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using xui::WelcomeDialog;

namespace {

// The macro has to be a string literal: it is joined with the folder name when compiling.
const QString kScreens = QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/shell-screens");

// A plain window with a layer host, and at most one dialog on it. Members are destroyed in reverse
// order, so the dialog goes before the window it was built on, and home outlives both.
struct Fixture
{
    testsupport::TestHome home;
    QWidget window;
    // Built on the window and never deleted here.
    xui::LayerHost *host = nullptr;
    std::unique_ptr<WelcomeDialog> dialog;

    Fixture()
    {
        window.resize(1000, 720);
        host = new xui::LayerHost(&window);
        window.show();
        // A check macro in a constructor could not end the test function, so a timeout only leaves
        // a warning and the test goes on.
        if (!QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs))
            qWarning("the test window was never exposed");
        // Makes the window the active one for Qt without relying on a window manager to do it.
        QApplication::setActiveWindow(&window);
    }
    ~Fixture()
    {
        // The dialog goes first, so that putting back the language and theme below does not reach
        // a live dialog.
        dialog.reset();
        // Later tests start from the source language and the light theme.
        i18n::load(QString::fromLatin1(i18n::kSourceCode));
        theme::previewThemeSelection(QStringLiteral("light"));
        theme::previewScheme(theme::scheme::Id(0));
    }

    // Builds the dialog and returns without waiting for it to be answered; the fixture keeps
    // ownership. On a second call the new dialog is built before the old one is destroyed, so a
    // test that wants only one at a time resets `dialog` first.
    WelcomeDialog *open()
    {
        dialog = std::make_unique<WelcomeDialog>(&window);
        dialog->show();
        return dialog.get();
    }
    // Reads through a new QSettings object each time. Objects on the same settings share their
    // values within the process, so a value just written elsewhere is seen at once. A key that was
    // never written gives an invalid QVariant, which the tests use to prove that nothing was
    // stored.
    QVariant stored(const char *key) const { return QSettings().value(QString::fromLatin1(key)); }
};

// Selects an entry by its data, not its text, so it works in whatever language the list is shown.
// setCurrentIndex emits currentIndexChanged only when the index really changes, and it never emits
// activated. A missing entry records a failure and leaves this helper, but the calling test goes
// on.
void choose(QComboBox *combo, const QString &data)
{
    const int index = combo->findData(data);
    QVERIFY2(index >= 0, qPrintable(data));
    combo->setCurrentIndex(index);
}

QStringList itemTexts(QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

} // namespace

// Where a test keeps a Fixture on its stack, the destructor puts language and theme back even when
// a failed check returns early.
class tst_WelcomeDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Both calls are static settings for the whole process, made once before the first test.
        // The catalogue folder is a Qt resource path, so the translations compared below are read
        // from inside the test program.
        secrets::SecretStore::setBackendForTesting(secrets::SecretStore::Backend::File);
        i18n::setCatalogueFolder(QStringLiteral(":/test-welcome-i18n"));
    }

    void layoutAndTexts()
    {
        Fixture f;
        WelcomeDialog *dialog = f.open();
        // The dialog was given only the window, yet it has to appear as a layer on that window's
        // host.
        QCOMPARE(f.host->layers().size(), 1);
        QCOMPARE(dialog->objectName(), QStringLiteral("WelcomeDialog"));
        QVERIFY(dialog->width() >= 460 && dialog->width() <= 520);
        QCOMPARE(dialog->header()->titleLabel()->text(), QStringLiteral("Welcome to Lumivex Player"));
        // isHidden looks at the button's own state; !isVisible would also hold if merely a parent
        // were not shown.
        QVERIFY(dialog->header()->closeButton()->isHidden());
        QCOMPARE(
            dialog->introText()->text(),
            QStringLiteral("Choose your language and appearance. You can change these anytime in Settings."));
        QCOMPARE(dialog->continueButton()->text(), QStringLiteral("Continue"));
        QVERIFY(dialog->continueButton()->isDefault());
        QCOMPARE(dialog->resetButton()->text(), QStringLiteral("Reset to defaults"));
        QCOMPARE(dialog->languageCombo()->width(), 220);
        QCOMPARE(dialog->themeCombo()->width(), 220);
        QCOMPARE(dialog->languageCombo()->gap, 6);

        // Every language in table order, then every theme and "System" last.
        const QList<i18n::Language> languages = i18n::availableLanguages();
        QCOMPARE(dialog->languageCombo()->count(), languages.size());
        for (int i = 0; i < languages.size(); ++i)
            QCOMPARE(dialog->languageCombo()->itemData(i).toString(), languages.at(i).code);
        // The themes take the indexes 0 to themeCount() - 1, so "system" sits at themeCount():
        // with two themes there are three entries and "system" is at index 2.
        QCOMPARE(dialog->themeCombo()->count(), theme::themeCount() + 1);
        QCOMPARE(dialog->themeCombo()->itemData(0).toString(), QStringLiteral("light"));
        QCOMPARE(dialog->themeCombo()->itemText(0), QStringLiteral("Light"));
        QCOMPARE(dialog->themeCombo()->itemData(theme::themeCount()).toString(), QStringLiteral("system"));
        QCOMPARE(dialog->languageCombo()->currentData().toString(), i18n::currentCode());
    }

    // The header is the drag handle: pulling it moves the card.
    void headerDragsTheDialog()
    {
        Fixture f;
        WelcomeDialog *dialog = f.open();
        // Waits until the dialog is fully opaque, so the position is not taken while it is still
        // appearing.
        QTRY_COMPARE(dialog->layerOpacity(), 1.0);
        const QPoint before = dialog->pos();
        QWidget *header = dialog->header();
        const QPoint grip(header->width() / 2, header->height() / 2);
        QTest::mousePress(header, Qt::LeftButton, {}, grip);
        // Positions are mapped through the header, which moves along: one step.
        QTest::mouseMove(header, grip + QPoint(40, 24));
        // The header has moved by (40, 24) with the card, so the same local grip is now the very
        // point on the screen the mouse was moved to: the release adds no further movement.
        QTest::mouseRelease(header, Qt::LeftButton, {}, grip);
        QCOMPARE(dialog->pos(), before + QPoint(40, 24));
        QVERIFY(dialog->userMoved());
    }

    // The last row stores a theme key that matches no entry: the list must then fall back to
    // "system" rather than stay without a selection.
    void selectionFollowsTheStoredChoices_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a built-in theme") << "dark"
                                          << "dark";
        QTest::newRow("system") << "system"
                                << "system";
        QTest::newRow("a theme that no longer exists") << "no-such-theme"
                                                       << "system";
    }
    void selectionFollowsTheStoredChoices()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        Fixture f;
        // The order matters: the choices are stored after the fixture exists, applied as a start
        // does, and only then is the dialog opened to pick them up.
        QSettings().setValue(QString::fromLatin1(theme::kThemeKey), stored);
        QSettings().setValue(QString::fromLatin1(theme::kColorSchemeKey),
                             theme::scheme::toKey(theme::scheme::Id(5)));
        theme::applyThemeFromSettings();
        theme::applySchemeFromSettings();
        WelcomeDialog *dialog = f.open();
        QCOMPARE(dialog->themeCombo()->currentData().toString(), shown);
        // Id 5 differs from the Id 0 that the fixture goes back to, so a picker that ignored the
        // stored accent would fail here.
        QCOMPARE(dialog->schemePicker()->value(), theme::scheme::Id(5));
    }

    // Building, filling and re-filling the lists never applies or stores a
    // language, theme or accent.
    void fillingAppliesNothing()
    {
        Fixture f;
        // Connected before the dialog is built, so a change signalled during construction is
        // counted too.
        QSignalSpy languageChanges(i18n::notifier(), &i18n::LanguageNotifier::languageChanged);
        WelcomeDialog *dialog = f.open();
        // Fills the lists a second time, now with the selections already in place.
        dialog->retranslateUi();
        QCOMPARE(languageChanges.size(), 0);
        // Not valid means never written: storing even the value already in use would fail these
        // checks.
        QVERIFY(!f.stored("ui/language").isValid());
        QVERIFY(!f.stored(theme::kThemeKey).isValid());
        QVERIFY(!f.stored(theme::kColorSchemeKey).isValid());
        QVERIFY(!f.stored(WelcomeDialog::kOnboardingDoneKey).isValid());
    }

    void eachChoiceTakesEffectAndIsStoredAtOnce()
    {
        Fixture f;
        WelcomeDialog *dialog = f.open();
        choose(dialog->themeCombo(), QStringLiteral("dark"));
        QCOMPARE(theme::themeSelection(), QStringLiteral("dark"));
        QCOMPARE(theme::appearance(), 1);
        QCOMPARE(f.stored(theme::kThemeKey).toString(), QStringLiteral("dark"));

        // The expected accent is read from the swatch itself, so the test does not depend on which
        // accent comes fourth.
        xui::ColorSchemePicker::Swatch *swatch = dialog->schemePicker()->swatches().at(3);
        QTest::mouseClick(swatch, Qt::LeftButton, {}, swatch->rect().center());
        QCOMPARE(theme::currentScheme(), swatch->id());
        QCOMPARE(f.stored(theme::kColorSchemeKey).toString(), theme::scheme::toKey(swatch->id()));
        // None of it finishes onboarding.
        QVERIFY(!WelcomeDialog::isOnboardingDone());
    }

    // A language retranslates the dialog at once; the theme names follow
    // while the selected theme stays and is not applied again.
    void languageRetranslatesAndKeepsTheTheme()
    {
        Fixture f;
        WelcomeDialog *dialog = f.open();
        choose(dialog->themeCombo(), QStringLiteral("dark"));
        // With the key removed, any write of the theme during the language change shows up: if
        // rebuilding the list counted as a choice, "dark" would be stored again.
        QSettings().remove(QString::fromLatin1(theme::kThemeKey));

        choose(dialog->languageCombo(), QStringLiteral("de-DE"));
        QCOMPARE(i18n::currentCode(), QStringLiteral("de-DE"));
        QCOMPARE(f.stored("ui/language").toString(), QStringLiteral("de-DE"));
        QCOMPARE(dialog->header()->titleLabel()->text(), QStringLiteral("Willkommen bei Lumivex Player"));
        QCOMPARE(itemTexts(dialog->themeCombo()).constFirst(), QStringLiteral("Hell"));
        QCOMPARE(itemTexts(dialog->themeCombo()).constLast(), QStringLiteral("Wie das System"));
        // The entry is recognised by its data, which stays "dark" while its text changes to
        // "Dunkel".
        QCOMPARE(dialog->themeCombo()->currentData().toString(), QStringLiteral("dark"));
        QCOMPARE(dialog->themeCombo()->currentText(), QStringLiteral("Dunkel"));
        // Rebuilding the names stored no theme.
        QVERIFY(!f.stored(theme::kThemeKey).isValid());
        QCOMPARE(dialog->languageCombo()->currentData().toString(), QStringLiteral("de-DE"));
    }

    void resetTwiceLeavesTheDefaults()
    {
        Fixture f;
        WelcomeDialog *dialog = f.open();
        choose(dialog->languageCombo(), QStringLiteral("de-DE"));
        choose(dialog->themeCombo(), QStringLiteral("dark"));
        // The picker's value and the applied accent are set one by one, so both start away from
        // the Id 0 that the reset has to bring back.
        dialog->schemePicker()->setValue(theme::scheme::Id(4));
        theme::setScheme(theme::scheme::Id(4));

        // The expected language depends on the machine, so it is asked for rather than written
        // down.
        const QString systemCode = i18n::systemDefaultCode();
        // The second round starts from the defaults, where the lists have no change to report, and
        // must still end in the same selected and stored values.
        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(dialog->resetButton(), Qt::LeftButton);
            QCOMPARE(i18n::currentCode(), systemCode);
            // Reset writes the defaults as choices of their own; it does not just remove the keys.
            QCOMPARE(f.stored("ui/language").toString(), systemCode);
            QCOMPARE(theme::themeSelection(), QStringLiteral("system"));
            QCOMPARE(f.stored(theme::kThemeKey).toString(), QStringLiteral("system"));
            QCOMPARE(theme::currentScheme(), theme::scheme::Id(0));
            QCOMPARE(dialog->languageCombo()->currentData().toString(), systemCode);
            QCOMPARE(dialog->themeCombo()->currentData().toString(), QStringLiteral("system"));
            QCOMPARE(dialog->schemePicker()->value(), theme::scheme::Id(0));
        }
        QVERIFY(!WelcomeDialog::isOnboardingDone());
    }

    void continueFinishesOnboarding_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("click") << false;
        QTest::newRow("return key") << true;
    }
    void continueFinishesOnboarding()
    {
        QFETCH(bool, byKey);
        Fixture f;
        WelcomeDialog *dialog = f.open();
        QSignalSpy accepted(dialog, &xui::LayerWidget::accepted);
        // The key goes to the dialog, not to the button, so this row covers Return reaching the
        // default button's action.
        if (byKey)
            QTest::keyClick(dialog, Qt::Key_Return);
        else
            QTest::mouseClick(dialog->continueButton(), Qt::LeftButton);
        // Waited for, since the signal need not arrive before the click or key call returns.
        QTRY_COMPARE(accepted.size(), 1);
        // The result is 1 after Continue and 0 after Escape.
        QCOMPARE(dialog->result(), 1);
        QVERIFY(WelcomeDialog::isOnboardingDone());
    }

    // Escape keeps the choices made but leaves onboarding open: the next
    // start shows the dialog again, with those choices selected.
    void escapeKeepsTheChoicesButNotTheOnboarding()
    {
        Fixture f;
        WelcomeDialog *dialog = f.open();
        QSignalSpy rejected(dialog, &xui::LayerWidget::rejected);
        choose(dialog->themeCombo(), QStringLiteral("dark"));
        dialog->schemePicker()->swatches().at(6)->setFocus();
        // Copied now, because the swatch is gone with the first dialog by the time the last check
        // needs its id.
        const theme::scheme::Id picked = dialog->schemePicker()->swatches().at(6)->id();
        QTest::mouseClick(dialog->schemePicker()->swatches().at(6), Qt::LeftButton);
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_COMPARE(rejected.size(), 1);
        QCOMPARE(dialog->result(), 0);
        QVERIFY(!WelcomeDialog::isOnboardingDone());
        // Destroyed before the second open(), so that the new dialog cannot take anything over
        // from this one.
        f.dialog.reset();

        // "Restart": the stored choices are read back as the start-up does.
        theme::previewThemeSelection(QStringLiteral("light"));
        theme::previewScheme(theme::scheme::Id(0));
        theme::applyThemeFromSettings();
        theme::applySchemeFromSettings();
        WelcomeDialog *again = f.open();
        // The light theme was only previewed above. Had the preview been stored, "light" would be
        // read back here instead of "dark".
        QCOMPARE(again->themeCombo()->currentData().toString(), QStringLiteral("dark"));
        QCOMPARE(again->schemePicker()->value(), picked);
    }

    void mainWindowOffersItAfterItsFirstShow_data()
    {
        QTest::addColumn<bool>("done");
        QTest::newRow("first run") << false;
        QTest::newRow("onboarding done") << true;
    }
    void mainWindowOffersItAfterItsFirstShow()
    {
        QFETCH(bool, done);
        testsupport::AccountTestFixture account;
        // Written before the window is built. The first-run row stores an explicit false instead
        // of leaving the key out.
        QSettings().setValue(QString::fromLatin1(WelcomeDialog::kOnboardingDoneKey), done);
        testsupport::LogCapture log;
        AppWindow window;
        // An empty quit function keeps the window from ending the test run.
        window.setQuitFunction([] {});
        int shown = 0;
        // Whatever comes up is closed with Continue from inside its own loop.
        QTimer watcher;
        watcher.setInterval(20);
        connect(&watcher, &QTimer::timeout, this, [&] {
            for (WelcomeDialog *dialog : window.findChildren<WelcomeDialog *>()) {
                if (!dialog->isVisible() || dialog->property("answered").toBool())
                    continue;
                // Marked before the click: a dialog that is still visible at the next tick, 20 ms
                // later, would otherwise be counted and clicked again.
                dialog->setProperty("answered", true);
                ++shown;
                dialog->continueButton()->click();
            }
        });
        watcher.start();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        QTRY_VERIFY(window.firstPageChosen());
        // That no dialog comes cannot be waited for as an event, so the watcher gets 200 ms, about
        // ten ticks, to catch one that should not appear.
        QTest::qWait(200);
        QCOMPARE(shown, done ? 0 : 1);
        QCOMPARE(log.contains(QStringLiteral("onboarding showing welcome dialog")), !done);
        // In the first row Continue has stored this; in the second it was set beforehand and must
        // have stayed.
        QVERIFY(WelcomeDialog::isOnboardingDone());

        // A later show (back from the tray) offers nothing more.
        window.hide();
        window.show();
        // About five more ticks of the watcher, whose count must not have changed.
        QTest::qWait(100);
        QCOMPARE(shown, done ? 0 : 1);
        watcher.stop();
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("themeKey");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }
    void pictures()
    {
        QFETCH(QString, themeKey);
        Fixture f;
        // Set before the dialog is opened, so it is built in the theme to be pictured.
        theme::previewThemeSelection(themeKey);
        f.window.setAutoFillBackground(true);
        WelcomeDialog *dialog = f.open();
        // At a lower opacity the backdrop would show through the card in the picture.
        QTRY_COMPARE(dialog->layerOpacity(), 1.0);
        QTest::qWait(100);
        const QImage image = f.window.grab().toImage();
        // mkpath also creates missing parent folders and succeeds when the folder already exists.
        QVERIFY(QDir().mkpath(kScreens + QLatin1Char('/') + themeKey));
        QVERIFY(image.save(kScreens + QLatin1Char('/') + themeKey + QStringLiteral("/welcome-dialog.png")));
        // The card is drawn in the theme: its middle differs from the
        // darkened backdrop around it.
        const QRect card = dialog->geometry();
        // The window is 1000 wide and the dialog at most 520, so the point (4, 4) in the corner
        // shows backdrop and not card.
        QVERIFY(image.pixelColor(card.center()) != image.pixelColor(QPoint(4, 4)));
    }
};

QTEST_MAIN(tst_WelcomeDialog)
#include "tst_welcomedialog.moc"
