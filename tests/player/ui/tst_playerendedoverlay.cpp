/*
 * Checks the card that offers a replay once playback has finished: its texts, its width, its keys
 * and its two signals. Qt Test runs init() and cleanup() around each test row, so each row gets a
 * new card, hidden, on an exposed 800x450 host. The tests then show the card, send it input and
 * count signals. Asking for a replay leaves the card up for its owner to hide, while dismissing it
 * hides it at once.
 */
#include "kit/widgets/IconButton.h"
#include "player/ui/PlayerEndedOverlay.h"
#include "support/WindowWait.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace player;

class tst_PlayerEndedOverlay : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QWidget> m_host;
    // Owned by m_host as its Qt child, so it is valid only from init() until cleanup() resets the
    // host.
    PlayerEndedOverlay *m_card = nullptr;

private slots:
    void init()
    {
        m_host = std::make_unique<QWidget>();
        m_host->resize(800, 450);
        m_card = new PlayerEndedOverlay(m_host.get());
        // Hidden before the host is shown, since showing a parent also shows its children that
        // were not hidden explicitly.
        m_card->hide();
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get(), testsupport::kWindowWaitMs));
    }
    void cleanup() { m_host.reset(); }

    void texts()
    {
        QCOMPARE(m_card->titleLabel()->text(), QStringLiteral("Finished"));
        QCOMPARE(m_card->bodyLabel()->text(), QStringLiteral("Would you like to watch it again?"));
        QCOMPARE(m_card->replayButton()->text(), QStringLiteral("Replay"));
    }

    void width_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("width");
        QTest::newRow("300 keeps the area") << 300 << 1.0 << 300;
        QTest::newRow("600 capped at 400") << 600 << 1.0 << 400;
        QTest::newRow("400 keeps a margin") << 400 << 1.0 << 352;
        QTest::newRow("fullscreen 1920") << 1920 << 1.1 << 440;
        // The rows fit the area less 48 times the scale, held between 300 and 400 times the scale:
        // 400 gives 352, while 340 at 1.1 would give about 287 and is raised to 330.
        QTest::newRow("fullscreen 340") << 340 << 1.1 << 330;
    }
    void width()
    {
        QFETCH(int, area);
        QFETCH(double, scale);
        QFETCH(int, width);
        QCOMPARE(PlayerEndedOverlay::widthFor(area, scale), width);
        // The scale goes in first, because fitToContainer() is given only a size.
        m_card->applyMetrics({scale});
        m_card->fitToContainer(QSize(area, 400));
        QCOMPARE(m_card->width(), width);
    }

    void replayKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("enter") << int(Qt::Key_Enter);
    }
    void replayKeys()
    {
        QFETCH(int, key);
        QSignalSpy replay(m_card, &PlayerEndedOverlay::replayRequested);
        QSignalSpy dismissed(m_card, &PlayerEndedOverlay::dismissed);
        m_card->show();
        QTest::keyClick(m_card, Qt::Key(key));
        QCOMPARE(replay.size(), 1);
        QCOMPARE(dismissed.size(), 0);
        // The owner hides the card; it does not hide itself.
        QVERIFY(m_card->isVisible());
    }

    void replayButtonOnlyAsksForReplay()
    {
        QSignalSpy replay(m_card, &PlayerEndedOverlay::replayRequested);
        QSignalSpy dismissed(m_card, &PlayerEndedOverlay::dismissed);
        m_card->show();
        QTest::mouseClick(m_card->replayButton(), Qt::LeftButton);
        QCOMPARE(replay.size(), 1);
        QCOMPARE(dismissed.size(), 0);
        QVERIFY(m_card->isVisible());
    }

    void closingDismisses_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("escape on the card") << 0;
        QTest::newRow("close button") << 1;
        QTest::newRow("press beside the card") << 2;
    }
    void closingDismisses()
    {
        QFETCH(int, how);
        QSignalSpy dismissed(m_card, &PlayerEndedOverlay::dismissed);
        m_card->fitToContainer(m_host->size());
        m_card->adjustSize();
        // Leaves the host's point (10, 10) outside the card for the press beside it.
        m_card->move(200, 150);
        m_card->show();
        if (how == 0)
            QTest::keyClick(m_card, Qt::Key_Escape);
        else if (how == 1)
            QTest::mouseClick(m_card->closeButton(), Qt::LeftButton);
        else
            QTest::mousePress(m_host.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(dismissed.size(), 1);
        QVERIFY(!m_card->isVisible());
        // Closing a card that is already dismissed must not emit the signal a second time.
        m_card->close();
        QCOMPARE(dismissed.size(), 1);
    }

    void takesFocusWhenShown()
    {
        m_host->activateWindow();
        m_card->show();
        // Focus may land on the card or on a child, and window activation can arrive late, so this
        // polls.
        QTRY_VERIFY(m_card->hasFocus() || m_card->isAncestorOf(QApplication::focusWidget()));
    }
};

QTEST_MAIN(tst_PlayerEndedOverlay)
#include "tst_playerendedoverlay.moc"
