/*
 * Exercises the card that offers to resume playback: its width, countdown, buttons, progress bar
 * and scaling. Each test gets a new host and a hidden card from init(); showFor() then opens an
 * offer, which ends by continuing, by declining or when the count runs out. Signal spies record
 * which of the two signals was sent, so they must exist before the action they watch.
 */
#include "kit/widgets/IconButton.h"
#include "player/ui/ResumeOverlay.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace player;

// The countdown is stepped by firing its timer's ticks by hand.
class tst_ResumeOverlay : public QObject
{
    Q_OBJECT

private:
    // Owns the card too, as its parent, so m_card is a plain pointer that is valid from init()
    // until cleanup() resets the host.
    std::unique_ptr<QWidget> m_host;
    ResumeOverlay *m_card = nullptr;

    // Emits the timer's signal by name, which runs the connected slots before returning, so no
    // real second has to pass.
    void tick() { QMetaObject::invokeMethod(m_card->countdownTimer(), "timeout"); }

private slots:
    void init()
    {
        m_host = std::make_unique<QWidget>();
        m_host->resize(800, 450);
        m_card = new ResumeOverlay(m_host.get());
        // An explicitly hidden child stays hidden when its parent is shown; without this the card
        // would appear together with the host.
        m_card->hide();
        m_host->show();
    }
    void cleanup() { m_host.reset(); }

    void width_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("width");
        QTest::newRow("300 keeps the area") << 300 << 1.0 << 300;
        QTest::newRow("600 capped at 420") << 600 << 1.0 << 420;
        QTest::newRow("400 keeps a margin") << 400 << 1.0 << 352;
        // The cap grows with the scale: 420 * 1.1 = 462.
        QTest::newRow("fullscreen 1920") << 1920 << 1.1 << 462;
        QTest::newRow("fullscreen 380") << 380 << 1.1 << 352;
    }
    void width()
    {
        QFETCH(int, area);
        QFETCH(double, scale);
        QFETCH(int, width);
        QCOMPARE(ResumeOverlay::widthFor(area, scale), width);
        m_card->applyMetrics({scale});
        m_card->fitToContainer(QSize(area, 400));
        QCOMPARE(m_card->width(), width);
    }

    void offerExpiresAfterTenTicks()
    {
        QSignalSpy dismissed(m_card, &ResumeOverlay::dismissed);
        QSignalSpy continued(m_card, &ResumeOverlay::continueRequested);
        m_card->showFor(1834.5, 2700);
        QVERIFY(m_card->isVisible());
        QVERIFY(m_card->countdownTimer()->isActive());
        QCOMPARE(m_card->countdownTimer()->interval(), 1000);
        QCOMPARE(m_card->titleLabel()->text(), QStringLiteral("Continue watching?"));
        // 1834.5 seconds are 30 minutes and 34.5 seconds; the half second is dropped, not rounded
        // up.
        QCOMPARE(m_card->bodyLabel()->text(), QStringLiteral("You left off at 00:30:34."));
        QStringList seen{m_card->continueButton()->text()};
        // Nine ticks take the label from 10 to 1; the tenth, after the loop, ends the offer and
        // leaves the label at 1.
        for (int i = 0; i < 9; ++i) {
            tick();
            seen << m_card->continueButton()->text();
        }
        QCOMPARE(seen.first(), QStringLiteral("Continue · 10"));
        QCOMPARE(seen.last(), QStringLiteral("Continue · 1"));
        QCOMPARE(dismissed.size(), 0);
        tick();
        QCOMPARE(dismissed.size(), 1);
        QCOMPARE(continued.size(), 0);
        QVERIFY(!m_card->isVisible());
        QVERIFY(!m_card->countdownTimer()->isActive());
        QCOMPARE(m_card->continueButton()->text(), QStringLiteral("Continue · 1"));
    }

    void secondOfferRestartsTheCount()
    {
        m_card->showFor(100, 1000);
        // Two ticks bring the count to 8, so the 10 found later proves a restart and not a
        // leftover.
        tick();
        tick();
        m_card->continueButton()->click();
        QVERIFY(m_card->isResolved());
        QVERIFY(!m_card->countdownTimer()->isActive());
        m_card->showFor(200, 1000);
        QCOMPARE(m_card->countdown(), 10);
        QVERIFY(!m_card->isResolved());
        QVERIFY(m_card->countdownTimer()->isActive());
        QCOMPARE(m_card->continueButton()->text(), QStringLiteral("Continue · 10"));
        QCOMPARE(m_card->bodyLabel()->text(), QStringLiteral("You left off at 00:03:20."));
    }

    void continueThenCloseIsSilent()
    {
        QSignalSpy dismissed(m_card, &ResumeOverlay::dismissed);
        QSignalSpy continued(m_card, &ResumeOverlay::continueRequested);
        m_card->showFor(100, 1000);
        QTest::mouseClick(m_card->continueButton(), Qt::LeftButton);
        QCOMPARE(continued.size(), 1);
        // Continuing settles the offer but leaves the card up; the close() that follows must not
        // report a dismissal as well.
        QVERIFY(m_card->isVisible());
        m_card->close();
        QVERIFY(!m_card->isVisible());
        QCOMPARE(dismissed.size(), 0);
    }

    void closingAHiddenCardEmitsNothing()
    {
        QSignalSpy dismissed(m_card, &ResumeOverlay::dismissed);
        m_card->close();
        QCOMPARE(dismissed.size(), 0);
    }

    void closeButtonAndEscapeDecline_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close button") << false;
        QTest::newRow("escape on the player") << true;
    }
    void closeButtonAndEscapeDecline()
    {
        QFETCH(bool, escape);
        QSignalSpy dismissed(m_card, &ResumeOverlay::dismissed);
        m_card->showFor(100, 1000);
        // Escape goes to the host, not to the card, so the card has to react to a key its parent
        // receives.
        if (escape)
            QTest::keyClick(m_host.get(), Qt::Key_Escape);
        else
            QTest::mouseClick(m_card->closeButton(), Qt::LeftButton);
        QCOMPARE(dismissed.size(), 1);
        QVERIFY(!m_card->isVisible());
        QVERIFY(!m_card->countdownTimer()->isActive());
    }

    void hiddenByTheOwnerResumesCounting()
    {
        m_card->showFor(100, 1000);
        tick();
        tick();
        // Plain hide() and show() pause the count at 10 - 2 = 8, whereas showFor() starts again at
        // 10.
        m_card->hide();
        QVERIFY(!m_card->countdownTimer()->isActive());
        m_card->show();
        QVERIFY(m_card->countdownTimer()->isActive());
        QCOMPARE(m_card->countdown(), 8);
    }

    void progressBar()
    {
        m_card->showFor(0, 1000);
        QCOMPARE(m_card->bodyLabel()->text(), QStringLiteral("You left off at 00:00:00."));
        QVERIFY(!m_card->progressBar()->isVisible());

        m_card->showFor(300, 0.5);
        QVERIFY(!m_card->progressBar()->isVisible());
        // The bar appears once a usable duration arrives: 300 / 1200 = 0.25. The later value 1.0
        // is ignored and 1200 stays.
        m_card->setDuration(1200);
        QVERIFY(m_card->progressBar()->isVisible());
        QCOMPARE(m_card->progressBar()->fraction(), 0.25);
        m_card->setDuration(1.0);
        QCOMPARE(m_card->duration(), 1200.0);

        m_card->showFor(600, 0);
        // Position 600 lies beyond a duration of 500, so there is no share to show.
        m_card->setDuration(500);
        QVERIFY(!m_card->progressBar()->isVisible());
    }

    void progressPaintsTheWatchedShare()
    {
        ResumeProgress bar;
        bar.resize(200, 4);
        bar.setFraction(0.5);
        QImage image(bar.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // DrawChildren alone leaves out the window background, so the alpha found at x = 150 comes
        // from the bar's own painting. The two samples lie on either side of x = 100, where a
        // fraction of 0.5 ends.
        bar.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        QVERIFY(image.pixelColor(50, 2) != image.pixelColor(150, 2));
        QVERIFY(image.pixelColor(150, 2).alpha() > 0);
    }

    void buttonFollowsTheScale()
    {
        QCOMPARE(m_card->continueButton()->height(), 30);
        m_card->applyMetrics({1.1});
        m_card->showFor(10, 100);
        QCOMPARE(m_card->continueButton()->height(), 33);
        QCOMPARE(m_card->closeButton()->width(), 26);
    }
};

QTEST_MAIN(tst_ResumeOverlay)
#include "tst_resumeoverlay.moc"
