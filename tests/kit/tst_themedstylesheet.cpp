/*
 * Checks how style sheets follow the theme: a widget is registered with a builder function, which
 * runs at once and again on each theme change. The registry and the active theme are shared by the
 * whole process, so the tests compare counts with a starting value and return to the light theme
 * before they end. Other tests cover callbacks tied to the life of a context object, the text form
 * of colours with alpha, and the ready-made sheets built from theme tokens.
 */
#include "kit/theme/SharedStyleSheets.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ThemeNotifier.h"
#include "kit/theme/ThemePlatform.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/theme/ThemedStyleSheet.h"

#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

// Counts how often its style sheet was actually set.
class StyleProbe : public QWidget
{
public:
    int styleChanges = 0;

protected:
    void changeEvent(QEvent *event) override
    {
        // Setting a style sheet reaches the widget as a StyleChange event, which makes repeated
        // settings visible even if the text is the same.
        if (event->type() == QEvent::StyleChange)
            ++styleChanges;
        QWidget::changeEvent(event);
    }
};

// Reads the token when called, so the same function serves as a builder to register and as the
// expected value under the current theme.
QString backgroundSheet()
{
    return QStringLiteral("QWidget { background: %1; }").arg(QLatin1String(theme::roles()->bgApp));
}

} // namespace

class ThemedStyleSheetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Fixes the system scheme to light, so the results do not depend on the desktop the tests
        // run on.
        theme::platform::setColorSchemeOverrideForTesting(theme::platform::ColorScheme::Light);
        theme::previewThemeSelection(QStringLiteral("light"));
    }

    void sheetIsAppliedAtOnceAndRebuiltOnThemeChange()
    {
        StyleProbe widget;
        int runs = 0;
        // The builder captures a local by reference. That holds because the widget is also local,
        // and its registration ends when it is destroyed.
        theme::applyThemedStyleSheet(&widget, [&] {
            ++runs;
            return backgroundSheet();
        });
        QCOMPARE(runs, 1);
        QCOMPARE(widget.styleSheet(), QStringLiteral("QWidget { background: #FDFEFF; }"));

        theme::previewThemeSelection(QStringLiteral("abyss"));
        // One run at registration and one for the change: the builder must run exactly once per
        // theme switch.
        QCOMPARE(runs, 2);
        QCOMPARE(widget.styleSheet(), QStringLiteral("QWidget { background: #122036; }"));
        theme::previewThemeSelection(QStringLiteral("light"));
    }

    void secondRegistrationReplacesTheBuilder()
    {
        StyleProbe widget;
        int firstRuns = 0;
        int secondRuns = 0;
        // Other widgets may be registered already, so the count is compared with this value and
        // not with zero.
        const int registered = theme::themedStyleSheetCount();
        theme::applyThemedStyleSheet(&widget, [&] {
            ++firstRuns;
            return QStringLiteral("QWidget { color: red; }");
        });
        theme::applyThemedStyleSheet(&widget, [&] {
            ++secondRuns;
            return backgroundSheet();
        });
        // Two registrations of one widget count as one entry, since the second replaces the first.
        QCOMPARE(theme::themedStyleSheetCount(), registered + 1);
        QCOMPARE(firstRuns, 1);
        QCOMPARE(secondRuns, 1);
        QCOMPARE(widget.styleSheet(), backgroundSheet());

        theme::previewThemeSelection(QStringLiteral("mocha"));
        // The first builder must not run again. If it stayed registered, both would set the sheet
        // and the order would decide the colour.
        QCOMPARE(firstRuns, 1);
        QCOMPARE(secondRuns, 2);
        theme::previewThemeSelection(QStringLiteral("light"));
    }

    void unchangedTextIsNotSetAgain()
    {
        StyleProbe widget;
        int runs = 0;
        theme::applyThemedStyleSheet(&widget, [&] {
            ++runs;
            // This text contains no token, so each theme gives the same string.
            return QStringLiteral("QWidget { border: none; }");
        });
        const int changes = widget.styleChanges;
        QVERIFY(changes >= 1);

        theme::previewThemeSelection(QStringLiteral("dark"));
        theme::reapplyStyleSheet(&widget);
        // The three runs are the registration, the switch to dark and the explicit reapply. The
        // builder has to run to learn its text, but an equal result must not be set again, so the
        // number of style changes stays put.
        QCOMPARE(runs, 3);
        QCOMPARE(widget.styleChanges, changes);
        theme::previewThemeSelection(QStringLiteral("light"));
    }

    void reapplyIgnoresUnregisteredAndNullWidgets()
    {
        StyleProbe widget;
        widget.setStyleSheet(QStringLiteral("QWidget { color: blue; }"));
        theme::reapplyStyleSheet(&widget);
        theme::reapplyStyleSheet(nullptr);
        // A null widget or an empty builder registers nothing. The sheet set by hand must survive
        // all four calls.
        theme::applyThemedStyleSheet(nullptr, backgroundSheet);
        theme::applyThemedStyleSheet(&widget, {});
        QCOMPARE(widget.styleSheet(), QStringLiteral("QWidget { color: blue; }"));
    }

    void destroyedWidgetsLeaveTheRegistry()
    {
        const int before = theme::themedStyleSheetCount();
        // Held by a smart pointer so that the test can choose the moment of destruction; the
        // parent then deletes its five children.
        auto parent = std::make_unique<QWidget>();
        for (int i = 0; i < 5; ++i)
            theme::applyThemedStyleSheet(new QWidget(parent.get()), backgroundSheet);
        QCOMPARE(theme::themedStyleSheetCount(), before + 5);
        parent.reset();
        QCOMPARE(theme::themedStyleSheetCount(), before);
        // A later theme change reaches no dead widget.
        theme::previewThemeSelection(QStringLiteral("midnight"));
        theme::previewThemeSelection(QStringLiteral("light"));
    }

    void appearanceCallbackLivesWithItsContext()
    {
        int calls = 0;
        auto context = std::make_unique<QObject>();
        theme::connectAppearance(context.get(), [&] { ++calls; });
        // Unlike a style sheet builder, an appearance callback does not run when it is connected,
        // only on later changes.
        QCOMPARE(calls, 0);
        theme::previewThemeSelection(QStringLiteral("dawn"));
        QCOMPARE(calls, 1);
        // Destroying the context ends the connection, so the next theme change leaves the count at
        // 1.
        context.reset();
        theme::previewThemeSelection(QStringLiteral("light"));
        QCOMPARE(calls, 1);

        // A null context connects nothing. Otherwise the two switches below would bring the count
        // to 3.
        theme::connectAppearance(nullptr, [&] { ++calls; });
        theme::previewThemeSelection(QStringLiteral("dawn"));
        theme::previewThemeSelection(QStringLiteral("light"));
        QCOMPARE(calls, 1);
    }

    void rgbaWritesThreeDecimals_data()
    {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<double>("alpha");
        QTest::addColumn<QString>("expected");
        // #fa2c07 splits into fa = 250, 2c = 44 and 07 = 7. The alpha is padded to three decimals,
        // so 0.85 becomes 0.850.
        QTest::newRow("accent") << "#fa2c07" << 0.85 << "rgba(250, 44, 7, 0.850)";
        QTest::newRow("opaque") << "#FFFFFF" << 1.0 << "rgba(255, 255, 255, 1.000)";
        QTest::newRow("clear") << "#000000" << 0.0 << "rgba(0, 0, 0, 0.000)";
    }

    void rgbaWritesThreeDecimals()
    {
        QFETCH(QString, colour);
        QFETCH(double, alpha);
        QFETCH(QString, expected);
        // The temporary byte array lives until the whole expression has been evaluated, so the
        // pointer is valid for the call.
        QCOMPARE(theme::rgba(colour.toLatin1().constData(), alpha), expected);
    }

    void sharedSheetsReadTheActiveTokens()
    {
        theme::previewThemeSelection(QStringLiteral("gruvbox"));
        // The result is a plain string with the colours of the theme active at this moment. It
        // does not change by itself, so it has to be built again after a switch.
        const QString combo = theme::comboBoxQss();
        QVERIFY(
            combo.startsWith(QStringLiteral("QComboBox {  background: #282828;  border: 1px solid #665C54;  "
                                            "border-radius: 8px;  padding: 8px 12px;  color: #D5C4A1;}")));
        QVERIFY(combo.contains(
            QStringLiteral("QComboBox:hover { border-color: #897C6F; background: #252523; }")));
        QVERIFY(combo.contains(QStringLiteral(
            "QComboBox:disabled { color: #928374; background: #5A524C; border-color: #665C54; }")));
        QVERIFY(combo.contains(QStringLiteral("padding: 4px;  outline: 0;}")));
        QVERIFY(combo.contains(QStringLiteral("padding: 6px 12px;  border-radius: 4px;")));
        QVERIFY(combo.contains(QStringLiteral(
            "QComboBox QAbstractItemView::item:selected {  background: rgba(255, 255, 255, 0.06);")));
        // A percent sign left over would mean that a placeholder was not filled in.
        QVERIFY(!combo.contains(QLatin1Char('%')));

        const QString scroll = theme::scrollbarQss();
        QVERIFY(scroll.contains(
            QStringLiteral("QScrollBar::handle:vertical {  background: #323230;  border-radius: 4px;")));
        QVERIFY(scroll.contains(
            QStringLiteral("QScrollBar::handle:horizontal:pressed { background: #897C6F; }")));
        // These two variants use translucent white for the states checked here, where the standard
        // scroll bar uses a solid colour.
        QVERIFY(theme::scrollbarOnElevatedQss().contains(
            QStringLiteral("QScrollBar::handle:vertical:hover  { background: rgba(255,255,255,0.18); }")));
        QVERIFY(theme::subtleScrollbarQss().contains(
            QStringLiteral("QScrollBar::handle:vertical:pressed{ background: rgba(255,255,255,0.14); }")));

        // The argument is the corner radius in pixels. The whole string is compared, so the
        // spacing before the braces counts as well.
        QCOMPARE(theme::closeButtonQss(6),
                 QStringLiteral("QPushButton { background: transparent; border: none; border-radius: 6px; }"
                                "QPushButton:hover   { background: #252523; }"
                                "QPushButton:pressed { background: #5A524C; }"));
        theme::previewThemeSelection(QStringLiteral("light"));
    }
};

QTEST_MAIN(ThemedStyleSheetTest)
#include "tst_themedstylesheet.moc"
