/*
 * Checks the customize panel against the settings it reads and writes: defaults, clamped values,
 * the lead row that depends on the auto-next switch, and what Save and Restore leave behind. The
 * panel reads the settings as it is constructed, so stored values are written before it is
 * created. Widget changes reach the settings only through a footer's Save button.
 */
#include "kit/widgets/Button.h"
#include "kit/widgets/GappedComboBox.h"
#include "kit/widgets/ToggleSwitch.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"
#include "ui/settings/CustomizePanel.h"

#include <QSettings>
#include <QTest>

using namespace xui;

class tst_CustomizePanel : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::TestHome> m_home;

private slots:
    void initTestCase() { testsupport::applyApplicationIdentity(); }
    void init() { m_home = std::make_unique<testsupport::TestHome>(); }
    void cleanup() { m_home.reset(); }

    void defaultsWithNothingStored()
    {
        CustomizePanel panel;
        QCOMPARE(panel.searchCombo()->currentData().toInt(), 100);
        QCOMPARE(panel.searchCombo()->count(), 5);
        QCOMPARE(panel.searchCombo()->itemText(4), QStringLiteral("Unlimited"));
        QVERIFY(panel.confirmSwitch()->isChecked());
        QVERIFY(!panel.autoNextSwitch()->isChecked());
        QCOMPARE(panel.leadCombo()->currentData().toInt(), 1);
        QCOMPARE(panel.leadCombo()->count(), 10);
        QVERIFY(!panel.leadCombo()->isEnabled());
        // The static reader needs no panel and falls back to the same 100 when the key is missing.
        QCOMPARE(CustomizePanel::searchResultLimit(), 100);
    }

    void autoNextEnablesTheLeadRow()
    {
        CustomizePanel panel;
        panel.autoNextSwitch()->setChecked(true);
        QVERIFY(panel.leadCombo()->isEnabled());
        QVERIFY(panel.playbackFooter().save->isEnabled());
        panel.autoNextSwitch()->setChecked(false);
        QVERIFY(!panel.leadCombo()->isEnabled());
        // Switching back returns the card to its baseline, so Save goes off again without anything
        // having been saved.
        QVERIFY(!panel.playbackFooter().save->isEnabled());
    }

    void unlimitedStoresZero()
    {
        CustomizePanel panel;
        // Zero is the data of the "Unlimited" item.
        panel.searchCombo()->setCurrentIndex(panel.searchCombo()->findData(0));
        panel.searchFooter().save->click();
        QCOMPARE(QSettings().value(QStringLiteral("customize/search_result_limit")).toInt(), 0);
        // This is the telling check: a missing key would also read as 0 above, but here it would
        // give 100.
        QCOMPARE(CustomizePanel::searchResultLimit(), 0);
    }

    void restorePlaybackDisablesTheLeadRowEvenWhenStoredOn()
    {
        QSettings().setValue(QStringLiteral("customize/auto_play_next_episode"), true);
        QSettings().setValue(QStringLiteral("customize/auto_next_lead_secs"), 40);
        CustomizePanel panel;
        // A stored lead outside 1..10 is read clamped.
        QCOMPARE(panel.leadCombo()->currentData().toInt(), 10);
        QVERIFY(panel.leadCombo()->isEnabled());
        panel.playbackFooter().restore->click();
        QVERIFY(!panel.autoNextSwitch()->isChecked());
        QVERIFY(!panel.leadCombo()->isEnabled());
        QCOMPARE(panel.leadCombo()->currentData().toInt(), 1);
        QVERIFY(panel.playbackFooter().save->isEnabled());
        // The stored switch is still on, which is why Save is offered after Restore.
        QCOMPARE(QSettings().value(QStringLiteral("customize/auto_play_next_episode")).toBool(), true);
    }

    void languagePassKeepsSelectionsAndCleanCards()
    {
        CustomizePanel panel;
        panel.searchCombo()->setCurrentIndex(panel.searchCombo()->findData(200));
        // Saved first, so that 200 is the baseline and a dirty card after the language pass could
        // only come from the pass itself.
        panel.searchFooter().save->click();
        panel.retranslateUi();
        QCOMPARE(panel.searchCombo()->currentData().toInt(), 200);
        QVERIFY(!panel.searchFooter().save->isEnabled());
        QVERIFY(!panel.playbackFooter().save->isEnabled());
    }

    void wheelOverAnUnfocusedComboChangesNothing()
    {
        CustomizePanel panel;
        panel.resize(630, 600);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel, testsupport::kWindowWaitMs));
        // Showing the window may have given the combo box the focus, and the test is about one
        // without it.
        panel.searchCombo()->clearFocus();
        const int before = panel.searchCombo()->currentIndex();
        // An angle of -120 is one wheel notch down, which on a plain combo box would move to the
        // next item.
        QWheelEvent wheel(QPointF(10, 10), panel.searchCombo()->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(panel.searchCombo(), &wheel);
        QCOMPARE(panel.searchCombo()->currentIndex(), before);
    }
};

QTEST_MAIN(tst_CustomizePanel)
#include "tst_customizepanel.moc"
