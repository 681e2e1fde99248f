/*
 * Drives the player's action menu on its own, without a player: labels, card size, the sliding
 * pages, the signals it sends and its idle close. Every test starts with the card open on its main
 * page in a 1000x800 host. Clicks on the rows switch pages, and the tests jump the slide to its
 * end before they check where the pages lie. User choices leave the menu as signals, while values
 * set from outside only change what it shows.
 */
#include "kit/widgets/IconButton.h"
#include "kit/widgets/StepperField.h"
#include "player/ui/ActionRow.h"
#include "player/ui/PlayerActionMenu.h"
#include "support/ActionMenuWidth.h"
#include "support/WindowWait.h"

#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

using namespace player;
using testsupport::widenedForRows;

class tst_PlayerActionMenu : public QObject
{
    Q_OBJECT

private:
    // Owns the menu as its child, so cleanup() only has to reset the host.
    std::unique_ptr<QWidget> m_host;
    PlayerActionMenu *m_menu = nullptr;

    // Jumps a running slide to its end, so that slide() and the page positions have their final
    // values without waiting. The page() value needs no such help, as it changes with the click
    // itself.
    void finishSlide()
    {
        QPropertyAnimation *a = m_menu->slideAnimation();
        if (a->state() == QAbstractAnimation::Running)
            a->setCurrentTime(a->duration());
    }

private slots:
    void init()
    {
        m_host = std::make_unique<QWidget>();
        m_host->resize(1000, 800);
        m_menu = new PlayerActionMenu(m_host.get());
        m_host->show();
        m_menu->fitToContainer(m_host->size());
        m_menu->showOverlay();
        // The tests click on the card and ask isVisible(), which is true for a child only when its
        // window is shown too.
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get(), testsupport::kWindowWaitMs));
    }
    void cleanup() { m_host.reset(); }

    void speedLabels_data()
    {
        QTest::addColumn<float>("rate");
        QTest::addColumn<QString>("label");
        QTest::newRow("normal") << 1.0f << QStringLiteral("Normal");
        // Rates within a small distance of 1 count as normal, so a float that is slightly off does
        // not read as "1.0×".
        QTest::newRow("almost normal") << 1.0005f << QStringLiteral("Normal");
        QTest::newRow("half") << 0.5f << QStringLiteral("0.5×");
        QTest::newRow("three quarters") << 0.75f << QStringLiteral("0.75×");
        QTest::newRow("whole gets a decimal") << 2.0f << QStringLiteral("2.0×");
        QTest::newRow("eight") << 8.0f << QStringLiteral("8.0×");
        QTest::newRow("off the list") << 1.25f << QStringLiteral("1.25×");
    }
    void speedLabels()
    {
        QFETCH(float, rate);
        QFETCH(QString, label);
        QCOMPARE(PlayerActionMenu::speedLabel(rate), label);
    }

    // Audio delays read in milliseconds and subtitle delays in seconds. A positive value gets a
    // plus sign, and zero has no sign at all.
    void delayLabels_data()
    {
        QTest::addColumn<bool>("audio");
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("label");
        QTest::newRow("audio zero") << true << 0 << QStringLiteral("0 ms");
        QTest::newRow("audio ahead") << true << 150 << QStringLiteral("+150 ms");
        QTest::newRow("audio behind") << true << -100 << QStringLiteral("-100 ms");
        QTest::newRow("subtitle zero") << false << 0 << QStringLiteral("0 s");
        QTest::newRow("subtitle half second") << false << 500 << QStringLiteral("+0.5 s");
        QTest::newRow("subtitle whole seconds") << false << -2000 << QStringLiteral("-2 s");
        QTest::newRow("subtitle one and a half") << false << -1500 << QStringLiteral("-1.5 s");
    }
    void delayLabels()
    {
        QFETCH(bool, audio);
        QFETCH(int, ms);
        QFETCH(QString, label);
        QCOMPARE(audio ? PlayerActionMenu::audioDelayLabel(ms) : PlayerActionMenu::subtitleDelayLabel(ms),
                 label);
    }

    void fitsContainer_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("card");
        // At scale 1.0 the card is 260 to 270 wide and 260 to 290 high; at 1.1 those bounds become
        // 286 to 297 and 286 to 319. The height of 304 in the last row lies between its bounds, so
        // it follows the area. An area smaller than the lower bounds wins over them, as 200x150
        // shows.
        QTest::newRow("1000x800 bounded to 270x290") << QSize(1000, 800) << 1.0 << QSize(270, 290);
        QTest::newRow("200x150 never larger than the area") << QSize(200, 150) << 1.0 << QSize(200, 150);
        QTest::newRow("short area keeps 260") << QSize(700, 500) << 1.0 << QSize(260, 260);
        QTest::newRow("fullscreen upper bounds") << QSize(1000, 1000) << 1.1 << QSize(297, 319);
        QTest::newRow("fullscreen lower bounds") << QSize(700, 500) << 1.1 << QSize(286, 286);
        QTest::newRow("fullscreen growing height") << QSize(1000, 700) << 1.1 << QSize(297, 304);
    }
    void fitsContainer()
    {
        QFETCH(QSize, area);
        QFETCH(double, scale);
        QFETCH(QSize, card);
        m_menu->applyMetrics({scale});
        m_menu->fitToContainer(area);
        // The table holds the width before the rows' texts are taken into account; the helper
        // adjusts it for the rows and is given the area's width. The height is compared as it
        // stands.
        card.setWidth(widenedForRows(m_menu, card.width(), area.width()));
        QCOMPARE(QSize(m_menu->fittedWidth(), m_menu->fittedHeight()), card);
        QCOMPARE(m_menu->size(), card);
        QCOMPARE(m_menu->mainPage()->size(), m_menu->pageHost()->size());
    }

    void speedPageListsTenRates()
    {
        const QList<ActionRow *> rows = m_menu->speedRows();
        QCOMPARE(rows.size(), 10);
        // Other tests pick speeds by position in this list: 2 is normal speed and 4 is 2.0×.
        QCOMPARE(rows.at(2)->text(), QStringLiteral("Normal"));
        QCOMPARE(rows.at(8)->text(), QStringLiteral("4.0×"));
        QCOMPARE(rows.at(9)->text(), QStringLiteral("8.0×"));
        QVERIFY(rows.at(2)->isActive());
        QCOMPARE(m_menu->speedRow()->trailingText(), QStringLiteral("Normal"));
    }

    void rateOffTheListMarksNoRow()
    {
        m_menu->setRate(1.25f);
        for (ActionRow *row : m_menu->speedRows())
            QVERIFY(!row->isActive());
        // The main page still names the rate, although no row on the speed page stands for it.
        QCOMPARE(m_menu->speedRow()->trailingText(), QStringLiteral("1.25×"));
    }

    void choosingASpeedStaysOnThePage()
    {
        QSignalSpy rates(m_menu, &PlayerActionMenu::rateSelected);
        QTest::mouseClick(m_menu->speedRow(), Qt::LeftButton);
        // The page counts as changed at the click, while the slide is still to run.
        QCOMPARE(m_menu->page(), PlayerActionMenu::Speed);
        finishSlide();
        QCOMPARE(m_menu->slide(), 1.0);
        QCOMPARE(m_menu->targetPage(), m_menu->speedPage());
        QCOMPARE(m_menu->speedPage()->x(), 0);
        // The main page has moved out to the left, which leaves the speed page at x 0.
        QVERIFY(m_menu->mainPage()->x() < 0);
        QCOMPARE(m_menu->titleLabel()->text(), QStringLiteral("Playback speed"));
        QVERIFY(m_menu->backButton()->isVisible());

        ActionRow *two = m_menu->speedRows().at(4);
        QTest::mouseClick(two, Qt::LeftButton);
        QCOMPARE(rates.size(), 1);
        QCOMPARE(rates.at(0).at(0).toFloat(), 2.0f);
        // No player answers here, so the menu itself moves the mark from the normal row to the
        // chosen one and updates the text on the main page.
        QVERIFY(two->isActive());
        QVERIFY(!m_menu->speedRows().at(2)->isActive());
        QCOMPARE(m_menu->page(), PlayerActionMenu::Speed);
        QVERIFY(m_menu->isVisible());
        QCOMPARE(m_menu->speedRow()->trailingText(), QStringLiteral("2.0×"));
    }

    void trackDelaysShowWithoutSignals()
    {
        QSignalSpy audio(m_menu, &PlayerActionMenu::audioDelayChanged);
        QSignalSpy subtitle(m_menu, &PlayerActionMenu::subtitleDelayChanged);
        // Values set from outside must not come back as signals, or showing a stored delay would
        // look like a change made by the user.
        m_menu->setTrackDelay(150, -1500);
        QCOMPARE(m_menu->audioDelayField()->label()->text(), QStringLiteral("+150 ms"));
        QCOMPARE(m_menu->subtitleDelayField()->label()->text(), QStringLiteral("-1.5 s"));
        QCOMPARE(audio.size(), 0);
        QCOMPARE(subtitle.size(), 0);

        // The steppers report the user's steps.
        QTest::mouseClick(m_menu->trackDelayRow(), Qt::LeftButton);
        finishSlide();
        QTest::mouseClick(m_menu->audioDelayField()->plusButton(), Qt::LeftButton);
        QCOMPARE(audio.size(), 1);
        // One audio step is 50 ms, so 150 becomes 200. The signal carries the new delay, not the
        // size of the step.
        QCOMPARE(audio.at(0).at(0).toInt(), 200);
        QTest::mouseClick(m_menu->subtitleDelayField()->minusButton(), Qt::LeftButton);
        QCOMPARE(subtitle.size(), 1);
        // One subtitle step is 500 ms, so -1500 goes down to -2000.
        QCOMPARE(subtitle.at(0).at(0).toInt(), -2000);
    }

    void titleClickReturnsOnlyFromASubPage()
    {
        QTest::mouseClick(m_menu->titleLabel(), Qt::LeftButton);
        QCOMPARE(m_menu->page(), PlayerActionMenu::Main);
        // On the main page the title is plain text: a click neither changes the page nor starts a
        // slide.
        QCOMPARE(m_menu->slideAnimation()->state(), QAbstractAnimation::Stopped);

        QTest::mouseClick(m_menu->trackDelayRow(), Qt::LeftButton);
        finishSlide();
        QCOMPARE(m_menu->titleLabel()->text(), QStringLiteral("Track delay"));
        QCOMPARE(m_menu->titleLabel()->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(m_menu->titleLabel(), Qt::LeftButton);
        QCOMPARE(m_menu->page(), PlayerActionMenu::Main);
        finishSlide();
        QCOMPARE(m_menu->slide(), 0.0);
        QCOMPARE(m_menu->mainPage()->x(), 0);
        // The sub-page slid out to the right.
        QCOMPARE(m_menu->trackDelayPage()->x(), m_menu->pageHost()->width());
        QCOMPARE(m_menu->titleLabel()->text(), QStringLiteral("Settings"));
        QCOMPARE(m_menu->titleLabel()->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!m_menu->backButton()->isVisible());
    }

    void backButtonReturnsToMain()
    {
        QTest::mouseClick(m_menu->speedRow(), Qt::LeftButton);
        finishSlide();
        QTest::mouseClick(m_menu->backButton(), Qt::LeftButton);
        QCOMPARE(m_menu->page(), PlayerActionMenu::Main);
    }

    void showOverlayReopensOnMain()
    {
        QTest::mouseClick(m_menu->speedRow(), Qt::LeftButton);
        finishSlide();
        // Closed while the speed page is showing. The reopened card must be on the main page at
        // once, so there is no finishSlide() before the checks.
        m_menu->close();
        m_menu->showOverlay();
        QCOMPARE(m_menu->page(), PlayerActionMenu::Main);
        QCOMPARE(m_menu->slide(), 0.0);
        QCOMPARE(m_menu->targetPage(), nullptr);
        QCOMPARE(m_menu->mainPage()->x(), 0);
    }

    void statsAndSettingsHandOver()
    {
        QSignalSpy stats(m_menu, &PlayerActionMenu::statsRequested);
        QSignalSpy settings(m_menu, &PlayerActionMenu::settingsRequested);
        QTest::mouseClick(m_menu->statsRow(), Qt::LeftButton);
        QCOMPARE(stats.size(), 1);
        QVERIFY(!m_menu->isVisible());
        // Asking for the statistics closed the card, so it has to be opened again before the
        // settings row can be clicked.
        m_menu->showOverlay();
        QTest::mouseClick(m_menu->settingsRow(), Qt::LeftButton);
        QCOMPARE(settings.size(), 1);
        QVERIFY(!m_menu->isVisible());
    }

    void disabledSpeedRowIgnoresClicks()
    {
        m_menu->setSpeedAvailable(false);
        ActionRow *row = m_menu->speedRow();
        QCOMPARE(row->cursor().shape(), Qt::ArrowCursor);
        QTest::mouseClick(row, Qt::LeftButton);
        QCOMPARE(m_menu->page(), PlayerActionMenu::Main);
        // No hover fill: the row paints the same hovered or not.
        const QImage idle = row->grab().toImage();
        // The enter event is sent straight to the row, so the result does not depend on where the
        // real pointer is.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), row->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(row, &enter);
        // The row still notes the hover while it is unavailable; only the painting leaves it out.
        QVERIFY(row->isHovered());
        QCOMPARE(row->grab().toImage(), idle);
        m_menu->setSpeedAvailable(true);
        QCOMPARE(row->cursor().shape(), Qt::PointingHandCursor);
        // No leave event was sent, so the row is still hovered and now paints differently from the
        // unavailable one.
        QVERIFY(row->grab().toImage() != idle);
    }

    void closesAfterTenIdleSeconds()
    {
        QTimer *idle = m_menu->idleTimer();
        QVERIFY(idle->isActive());
        QCOMPARE(idle->interval(), 10000);
        QVERIFY(idle->isSingleShot());
        // Activity restarts the wait.
        idle->stop();
        // The timer already runs from opening the card, so it is stopped before each action;
        // finding it active afterwards proves that the action restarted it.
        QTest::mouseMove(m_menu, QPoint(20, 20));
        QVERIFY(idle->isActive());
        idle->stop();
        QWheelEvent wheel(QPointF(20, 20), m_menu->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_menu, &wheel);
        QVERIFY(idle->isActive());
        idle->stop();
        // This click lands on a row inside the card and not on the card itself, and it has to
        // count as activity as well.
        QTest::mouseClick(m_menu->speedRow(), Qt::LeftButton);
        QVERIFY(idle->isActive());
        idle->stop();
        QTest::mouseClick(m_menu->speedRows().at(0), Qt::LeftButton);
        QVERIFY(idle->isActive());
        // Ten quiet seconds close the card, which stops the wait.
        QMetaObject::invokeMethod(idle, "timeout");
        QVERIFY(!m_menu->isVisible());
        // Calling the timeout by hand does not stop the timer, so it is inactive here only because
        // closing the card stopped it.
        QVERIFY(!idle->isActive());
    }

    void rowsFollowTheScale()
    {
        m_menu->applyMetrics({1.1});
        // A row 40 high becomes 44 at scale 1.1, on the main page and on the speed page alike.
        QCOMPARE(m_menu->speedRow()->height(), 44);
        QCOMPARE(m_menu->speedRows().first()->height(), 44);
        QCOMPARE(m_menu->closeButton()->width(), 29);
    }

    void activeRowPaintsInTheAccent()
    {
        // A row without a menu or a window is enough, since grab() paints a widget that is not
        // shown. The size stays the same, so only the active state can change the picture.
        ActionRow row(QString(), QStringLiteral("1.5×"));
        row.resize(240, 40);
        const QImage idle = row.grab().toImage();
        row.setActive(true);
        QVERIFY(row.grab().toImage() != idle);
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_PlayerActionMenu)
#include "tst_playeractionmenu.moc"
