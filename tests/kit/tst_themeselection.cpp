/*
 * Checks theme and accent selection inside a running QApplication: what is stored, which record
 * becomes active, what the palette holds, which signals fire and how often windows repaint.
 * Selection, accent, settings and the icon cache are shared by the whole process, so init() puts
 * the first three back to a known state before each test. A theme change takes effect inside the
 * call, while an accent change leaves its restyle to the event loop, so tests call settle() before
 * they look at an accent's effects. Tests that count paints get an already painted window from
 * shownWindow() and read its counter after the change.
 */
#include "kit/svg/TintedSvg.h"
#include "kit/theme/ApplicationDefaults.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ThemeNotifier.h"
#include "kit/theme/ThemePlatform.h"
#include "kit/theme/ThemeSelection.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QPalette>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

using testsupport::LogCapture;
using testsupport::TestHome;
using theme::platform::ColorScheme;

namespace {

// Counts its paint events.
class PaintProbe : public QWidget
{
public:
    // Tests set this back to 0 once a window has settled, so a later value counts only the paints
    // caused by the change under test.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// Reads the record in use, not the selection: with "system" selected under a light system this
// gives "light", while themeSelection() still gives "system".
QString activeKey()
{
    return QString::fromLatin1(theme::roles()->key);
}

// Reads through a fresh QSettings object, so the result is the stored value and not the selection
// held in memory. A missing key gives an empty string.
QString storedTheme()
{
    return QSettings().value(QLatin1String(theme::kThemeKey)).toString();
}

// Lets the deferred accent restyle and pending paints run.
void settle()
{
    // One round may only request work that a later round delivers: a queued restyle asks for an
    // update, and the paint can follow after it.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Gives null when the window is not exposed in time, so callers must check the pointer before
// using it. QVERIFY cannot stand here, because on failure it returns without a value.
std::unique_ptr<PaintProbe> shownWindow()
{
    auto window = std::make_unique<PaintProbe>();
    window->resize(200, 120);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get(), testsupport::kWindowWaitMs))
        return nullptr;
    // The paints that belong to showing the window run now, before the counter goes to 0;
    // otherwise a late one would be added to those of the theme change.
    settle();
    window->paints = 0;
    return window;
}

} // namespace

class ThemeSelectionTest : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase() and kept until the test object goes, so it spans every test and
    // not only the first.
    std::unique_ptr<TestHome> m_home;

private slots:
    void initTestCase()
    {
        // Set before the start-up call, so that "system" resolves to light whatever the desktop
        // running the tests uses.
        theme::platform::setColorSchemeOverrideForTesting(ColorScheme::Light);
        m_home = std::make_unique<TestHome>();
        theme::applyApplicationDefaults();
    }

    // Runs before each test function and each data row. The theme is previewed and not set,
    // because a preview stores nothing and the "nothing stored" row needs the cleared settings to
    // stay empty.
    void init()
    {
        QSettings().clear();
        theme::platform::setColorSchemeOverrideForTesting(ColorScheme::Light);
        theme::previewThemeSelection(QStringLiteral("light"));
        theme::previewScheme(theme::scheme::Coral);
        // An accent restyle still in the queue runs here; left pending, its signals would reach
        // the spies of the next test.
        settle();
    }

    void storedSelectionIsReadAndMigrated_data()
    {
        QTest::addColumn<QVariant>("themeValue"); // invalid: key absent
        // The older numeric key: 0 becomes light, 1 becomes dark and another number, such as 7,
        // becomes system. The result is then stored under the newer key.
        QTest::addColumn<QVariant>("modeValue");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("stored");

        QTest::newRow("nothing stored") << QVariant() << QVariant() << "system"
                                        << "system";
        QTest::newRow("old mode light") << QVariant() << QVariant(0) << "light"
                                        << "light";
        QTest::newRow("old mode dark") << QVariant() << QVariant(1) << "dark"
                                       << "dark";
        QTest::newRow("old mode other") << QVariant() << QVariant(7) << "system"
                                        << "system";
        // The newer key decides alone: mode 0 would have given light.
        QTest::newRow("theme wins over mode") << QVariant("mocha") << QVariant(0) << "mocha"
                                              << "mocha";
        // Keys are case-sensitive, so this counts as system. The stored text is left as it was,
        // unlike in the rows without a theme value, where the result is written.
        QTest::newRow("capital letter") << QVariant("Dracula") << QVariant() << "system"
                                        << "Dracula";
        QTest::newRow("system") << QVariant("system") << QVariant(1) << "system"
                                << "system";
    }

    void storedSelectionIsReadAndMigrated()
    {
        QFETCH(QVariant, themeValue);
        QFETCH(QVariant, modeValue);
        QFETCH(QString, selection);
        QFETCH(QString, stored);
        {
            QSettings settings;
            // An absent value must leave the key absent. Storing an invalid QVariant would still
            // create the key, and the contains() check below would then see it.
            if (themeValue.isValid())
                settings.setValue(QLatin1String(theme::kThemeKey), themeValue);
            if (modeValue.isValid())
                settings.setValue(QLatin1String(theme::kThemeModeKey), modeValue);
        }
        // Created after init() has made its own changes, so only signals caused by reading the
        // settings are counted.
        QSignalSpy appearance(theme::notifier(), &theme::ThemeNotifier::appearanceChanged);

        theme::applyThemeFromSettings();

        QCOMPARE(theme::themeSelection(), selection);
        QCOMPARE(storedTheme(), stored);
        // The older key stays where it was.
        QCOMPARE(QSettings().contains(QLatin1String(theme::kThemeModeKey)), modeValue.isValid());
        // Reading repaints nothing.
        QCOMPARE(appearance.count(), 0);
    }

    void systemSelectionFollowsTheSystemAtStartUp_data()
    {
        QTest::addColumn<bool>("systemDark");
        QTest::newRow("light system") << false;
        QTest::newRow("dark system") << true;
    }

    void systemSelectionFollowsTheSystemAtStartUp()
    {
        QFETCH(bool, systemDark);
        // Under the light selection from init() this changes nothing by itself. The start-up call
        // below finds no stored theme, falls back to system and only then resolves it to light or
        // dark.
        theme::platform::setColorSchemeOverrideForTesting(systemDark ? ColorScheme::Dark
                                                                     : ColorScheme::Light);
        theme::applyApplicationDefaults();
        QCOMPARE(theme::themeSelection(), QStringLiteral("system"));
        QCOMPARE(activeKey(), systemDark ? QStringLiteral("dark") : QStringLiteral("light"));
        // Under system the application asks the platform for no scheme of its own. A fixed theme
        // asks for its own appearance, as fjord does with Dark in
        // paletteCarriesTheThemeAndAccent().
        QCOMPARE(theme::platform::requestedColorScheme(), ColorScheme::Unknown);
    }

    void storedSchemeIsRead_data()
    {
        QTest::addColumn<QVariant>("stored");
        // The accent as a number. 0 is the result for a missing name, an unknown one and one with
        // a wrong capital; "blue" gives 3.
        QTest::addColumn<int>("scheme");
        QTest::newRow("absent") << QVariant() << 0;
        QTest::newRow("blue") << QVariant("blue") << 3;
        QTest::newRow("unknown") << QVariant("ocean") << 0;
        QTest::newRow("capital") << QVariant("Teal") << 0;
    }

    void storedSchemeIsRead()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, scheme);
        if (stored.isValid())
            QSettings().setValue(QLatin1String(theme::kColorSchemeKey), stored);
        // The accent is current as soon as this returns; only a restyle would need the event loop,
        // so no settle() is needed before the check.
        theme::applySchemeFromSettings();
        QCOMPARE(int(theme::currentScheme()), scheme);
    }

    void paletteCarriesTheThemeAndAccent()
    {
        theme::setScheme(theme::scheme::Green);
        // The green restyle finishes first, so the palette read below is the one left by the theme
        // change and must have kept the accent.
        settle();
        theme::setThemeSelection(QStringLiteral("fjord"));
        const QPalette palette = QApplication::palette();
        QCOMPARE(palette.color(QPalette::Window), QColor(QStringLiteral("#2E3440")));
        // Disabled fields share the window's colour, and inactive text below keeps the active
        // colour, so losing focus does not dim it.
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::Base), QColor(QStringLiteral("#2E3440")));
        QCOMPARE(palette.color(QPalette::Text), QColor(QStringLiteral("#E5E9F0")));
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::WindowText), QColor(QStringLiteral("#E5E9F0")));
        QCOMPARE(palette.color(QPalette::Highlight), QColor(QStringLiteral("#3fcb86")));
        QCOMPARE(palette.color(QPalette::HighlightedText), QColor(Qt::white));
        QCOMPARE(palette.color(QPalette::PlaceholderText), QColor(QStringLiteral("#C2CAD6")));
        QCOMPARE(theme::platform::requestedColorScheme(), ColorScheme::Dark);
    }

    void newSelectionRestylesInOrder()
    {
        auto window = shownWindow();
        QVERIFY(window);
        // Puts an icon in the cache first; without it, "cache=0" in the signal would hold even if
        // nothing had been dropped.
        svg::tinted(QStringLiteral(":/icons/sun.svg"), Qt::red, QSize(16, 16));
        QVERIFY(svg::cacheSize() > 0);

        QStringList events;
        auto *n = theme::notifier();
        // Ends the connections when the test returns. The notifier outlives the test and the
        // lambdas hold references to locals, so this is declared after the window and the list and
        // destroyed before them.
        QObject context;
        QObject::connect(n, &theme::ThemeNotifier::modeChanged, &context, [&] {
            // Records the state at the moment of the signal, which can no longer be seen once the
            // call has returned. A frozen window appears as 1.
            events << QStringLiteral("mode cache=%1 frozen=%2 active=%3")
                          .arg(svg::cacheSize())
                          .arg(!window->updatesEnabled())
                          .arg(activeKey());
        });
        QObject::connect(n, &theme::ThemeNotifier::appearanceChanged, &context, [&] {
            events << QStringLiteral("appearance frozen=%1").arg(!window->updatesEnabled());
        });
        LogCapture log;

        theme::setThemeSelection(QStringLiteral("tokyo-night"));

        // No settle() comes first: both signals fire within the call. By the first one the cache
        // is empty, the new record is active and the window is frozen, and it stays frozen through
        // the second.
        QCOMPARE(events, QStringList({QStringLiteral("mode cache=0 frozen=1 active=tokyo-night"),
                                      QStringLiteral("appearance frozen=1")}));
        QVERIFY(window->updatesEnabled());
        QCOMPARE(storedTheme(), QStringLiteral("tokyo-night"));
        QVERIFY(log.contains(QStringLiteral("ui"), logger::Severity::Info,
                             QStringLiteral("theme changed name=\"Tokyo Night\"")));
        // Waits for the first paint, then gives a second one the chance to arrive. Exactly 1 shows
        // that palette, theme and thaw together cost a single repaint.
        QTRY_VERIFY(window->paints >= 1);
        settle();
        QCOMPARE(window->paints, 1);

        theme::previewThemeSelection(QStringLiteral("system"));
        QVERIFY(log.contains(QStringLiteral("theme changed name=System")));
        QCOMPARE(activeKey(), QStringLiteral("light"));
        // A preview stores nothing.
        QCOMPARE(storedTheme(), QStringLiteral("tokyo-night"));
    }

    void sameSelectionDoesNothingButStoreIt()
    {
        theme::setThemeSelection(QStringLiteral("dark"));
        // Removing the key makes the second selection's write visible: "dark" can only be back
        // because choosing the current theme still stores it.
        QSettings().remove(QLatin1String(theme::kThemeKey));
        auto window = shownWindow();
        QVERIFY(window);
        QSignalSpy mode(theme::notifier(), &theme::ThemeNotifier::modeChanged);
        QSignalSpy appearance(theme::notifier(), &theme::ThemeNotifier::appearanceChanged);
        LogCapture log;

        theme::setThemeSelection(QStringLiteral("dark"));

        QCOMPARE(mode.count(), 0);
        QCOMPARE(appearance.count(), 0);
        QVERIFY(!log.contains(QStringLiteral("theme changed")));
        QCOMPARE(storedTheme(), QStringLiteral("dark"));
        settle();
        QCOMPARE(window->paints, 0);
    }

    void unknownSelectionCountsAsSystem()
    {
        // With a dark system the fallback gives "dark", which differs from the light theme set by
        // init() and from the "paper" chosen next.
        theme::platform::setColorSchemeOverrideForTesting(ColorScheme::Dark);
        theme::setThemeSelection(QStringLiteral("paper"));
        theme::setThemeSelection(QStringLiteral("Dracula"));
        QCOMPARE(theme::themeSelection(), QStringLiteral("system"));
        // Choosing an unknown key stores "system", whereas reading one from the settings leaves
        // the stored text alone.
        QCOMPARE(storedTheme(), QStringLiteral("system"));
        QCOMPARE(activeKey(), QStringLiteral("dark"));
    }

    void accentChangeIsDeferredAndCoalesced()
    {
        auto window = shownWindow();
        QVERIFY(window);
        QStringList events;
        QObject context;
        auto *n = theme::notifier();
        QObject::connect(n, &theme::ThemeNotifier::schemeChanged, &context, [&] {
            events << QStringLiteral("scheme cache=%1 frozen=%2 highlight=%3")
                          .arg(svg::cacheSize())
                          .arg(!window->updatesEnabled())
                          .arg(QApplication::palette().color(QPalette::Highlight).name());
        });
        QObject::connect(n, &theme::ThemeNotifier::appearanceChanged, &context,
                         [&] { events << QStringLiteral("appearance"); });
        QObject::connect(n, &theme::ThemeNotifier::modeChanged, &context,
                         [&] { events << QStringLiteral("mode"); });
        LogCapture log;

        theme::setScheme(theme::scheme::Blue);
        // The repeated accent adds no second log line and no second restyle.
        theme::setScheme(theme::scheme::Blue);
        // Cached after the accent was set but before the restyle ran, so "cache=0" below shows
        // that the restyle drops the cache before it signals.
        svg::tinted(QStringLiteral(":/icons/sun.svg"), Qt::red, QSize(16, 16));

        // Nothing has happened yet: the click handler returns first.
        QCOMPARE(theme::currentScheme(), theme::scheme::Blue);
        QVERIFY(events.isEmpty());
        // The log line and the stored value are written at once; only the restyle waits.
        QCOMPARE(log.count(QStringLiteral("accent changed name=\"Blue\"")), 1);
        QCOMPARE(QSettings().value(QLatin1String(theme::kColorSchemeKey)).toString(), QStringLiteral("blue"));

        settle();
        // An accent change sends no modeChanged, and its palette is in place before schemeChanged
        // fires.
        QCOMPARE(events, QStringList({QStringLiteral("scheme cache=0 frozen=1 highlight=#2563eb"),
                                      QStringLiteral("appearance")}));
        QTRY_VERIFY(window->paints >= 1);
        settle();
        QCOMPARE(window->paints, 1);

        // Two different accents before the event loop runs share one restyle
        // that applies the last one.
        events.clear();
        theme::setScheme(theme::scheme::Rose);
        theme::setScheme(theme::scheme::Amber);
        settle();
        QCOMPARE(events, QStringList({QStringLiteral("scheme cache=0 frozen=1 highlight=#d97706"),
                                      QStringLiteral("appearance")}));
        QCOMPARE(QSettings().value(QLatin1String(theme::kColorSchemeKey)).toString(),
                 QStringLiteral("amber"));
    }

    void systemSchemeChangeFollowsOnlyUnderSystem()
    {
        theme::setThemeSelection(QStringLiteral("system"));
        QCOMPARE(activeKey(), QStringLiteral("light"));
        auto window = shownWindow();
        QVERIFY(window);
        QSignalSpy mode(theme::notifier(), &theme::ThemeNotifier::modeChanged);
        QSignalSpy appearance(theme::notifier(), &theme::ThemeNotifier::appearanceChanged);
        // Starts as true so that the check below fails if the listener is never called.
        bool frozenDuringSignal = true;
        QObject context;
        QObject::connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, &context,
                         [&] { frozenDuringSignal = !window->updatesEnabled(); });
        LogCapture log;

        // The system change is followed within this call, so the checks below need no event loop.
        theme::platform::setColorSchemeOverrideForTesting(ColorScheme::Dark);

        QCOMPARE(activeKey(), QStringLiteral("dark"));
        QCOMPARE(mode.count(), 1);
        QCOMPARE(appearance.count(), 1);
        QVERIFY(!frozenDuringSignal); // this path does not freeze windows
        QVERIFY(log.contains(QStringLiteral("system color scheme changed")));
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(QStringLiteral("#21252B")));

        theme::setThemeSelection(QStringLiteral("sage"));
        mode.clear();
        appearance.clear();
        // The system is dark at this point, so going to light and back gives two real changes, and
        // the fixed theme must ignore both.
        theme::platform::setColorSchemeOverrideForTesting(ColorScheme::Light);
        theme::platform::setColorSchemeOverrideForTesting(ColorScheme::Dark);
        QCOMPARE(activeKey(), QStringLiteral("sage"));
        QCOMPARE(mode.count(), 0);
        QCOMPARE(appearance.count(), 0);
    }

    void frozenWindowDoesNotPaintWhileListenersRun()
    {
        auto window = shownWindow();
        QVERIFY(window);
        auto *child = new PaintProbe;
        // The window now owns the child. setParent() also hides a widget, so show() has to come
        // after it.
        child->setParent(window.get());
        child->setGeometry(10, 10, 50, 50);
        child->show();
        settle();
        window->paints = 0;
        child->paints = 0;
        // A value no count can have, so the comparison with 0 fails if the listener never ran.
        int paintsWhileFrozen = -1;
        QObject context;
        // A listener that lets the event loop run must not make the window
        // paint before every listener is done.
        QObject::connect(theme::notifier(), &theme::ThemeNotifier::appearanceChanged, &context, [&] {
            // Asks for a paint on purpose. Updates switched off on the window hold for its
            // children too, so the request has to wait for the thaw.
            child->update();
            settle();
            paintsWhileFrozen = window->paints + child->paints;
        });

        theme::previewThemeSelection(QStringLiteral("abyss"));

        QCOMPARE(paintsWhileFrozen, 0);
        QTRY_VERIFY(window->paints >= 1);
        settle();
        // The update asked for during the freeze is merged with the repaint after it: one paint
        // each, not two.
        QCOMPARE(window->paints, 1);
        QCOMPARE(child->paints, 1);
    }

    void windowWithUpdatesAlreadyOffIsLeftAlone()
    {
        auto window = shownWindow();
        QVERIFY(window);
        // The thaw may switch updates back on only where the freeze switched them off. Otherwise a
        // theme change would undo a window's own setting.
        window->setUpdatesEnabled(false);
        theme::previewThemeSelection(QStringLiteral("iris"));
        QVERIFY(!window->updatesEnabled());
    }

    void windowClosedWhileFrozenIsSkipped()
    {
        auto survivor = shownWindow();
        auto doomed = shownWindow();
        QVERIFY(survivor && doomed);
        QObject context;
        // Destroys a window between freeze and thaw, so the thaw meets one that is gone and must
        // still reach the survivor.
        QObject::connect(theme::notifier(), &theme::ThemeNotifier::appearanceChanged, &context,
                         [&] { doomed.reset(); });

        theme::previewThemeSelection(QStringLiteral("catppuccin"));

        QVERIFY(!doomed);
        QVERIFY(survivor->updatesEnabled());
        QTRY_VERIFY(survivor->paints >= 1);
    }
};

// Creates the QApplication that the widgets and the palette need. The moc file is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(ThemeSelectionTest)
#include "tst_themeselection.moc"
