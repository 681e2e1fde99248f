#include "kit/widgets/IconButton.h"
#include "player/ui/PlayerTokens.h"
#include "player/ui/StatusOverlays.h"

#include <QLabel>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace player;

namespace {

class Host : public QWidget
{
public:
    int presses = 0;
    int doubleClicks = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void mouseDoubleClickEvent(QMouseEvent *) override { ++doubleClicks; }
};

} // namespace

class tst_StatusOverlays : public QObject
{
    Q_OBJECT

private slots:
    void cardWidth_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("width");
        QTest::newRow("100 counts as 160") << 100 << 1.0 << 160;
        QTest::newRow("1000 at 1.0") << 1000 << 1.0 << 450;
        QTest::newRow("1000 at 1.1") << 1000 << 1.1 << 450;
        QTest::newRow("400 at 1.0: lower bound") << 400 << 1.0 << 280;
        QTest::newRow("2000 at 1.1: upper bound") << 2000 << 1.1 << 506;
    }
    void cardWidth()
    {
        QFETCH(int, area);
        QFETCH(double, scale);
        QFETCH(int, width);
        QCOMPARE(statusCardWidth(area, scale), width);
        PlayerErrorOverlay error;
        error.applyMetrics({scale});
        error.fitToContainer(QSize(area, 500));
        QCOMPARE(error.cardWidth(), width);
        QCOMPARE(error.width(), width);
        PlayerNoticeOverlay notice;
        notice.applyMetrics({scale});
        notice.fitToContainer(QSize(area, 500));
        QCOMPARE(notice.width(), width);
    }

    void errorTextsAreCut_data()
    {
        QTest::addColumn<int>("titleLength");
        QTest::addColumn<int>("shownLength");
        QTest::addColumn<bool>("cut");
        QTest::newRow("120 whole") << 120 << 120 << false;
        QTest::newRow("121 cut") << 121 << 120 << true;
    }
    void errorTextsAreCut()
    {
        QFETCH(int, titleLength);
        QFETCH(int, shownLength);
        QFETCH(bool, cut);
        PlayerErrorOverlay error;
        error.showError(QString(titleLength, u'x'), QString(241, u'd'));
        QCOMPARE(error.titleLabel()->text().size(), shownLength);
        QCOMPARE(error.titleLabel()->text().endsWith(QLatin1String("...")), cut);
        QCOMPARE(error.detailLabel()->text().size(), 240);
        QVERIFY(error.isVisible());
    }

    void emptyDetailHidesTheRow()
    {
        Host host;
        host.resize(600, 400);
        PlayerErrorOverlay error(&host);
        host.show();
        error.showError(QStringLiteral("Playback failed"), QString());
        QVERIFY(!error.detailLabel()->isVisible());
        QVERIFY(error.testAttribute(Qt::WA_TransparentForMouseEvents));
        error.clear();
        QVERIFY(!error.isVisible());
        QVERIFY(error.titleLabel()->text().isEmpty());
    }

    void errorScaleWaitsForTheShow()
    {
        PlayerErrorOverlay error;
        error.applyMetrics({1.1});
        QCOMPARE(error.iconLabel()->width(), 36);
        error.showError(QStringLiteral("t"), QStringLiteral("d"));
        QCOMPARE(error.iconLabel()->width(), 40);
    }

    void noticeIconColour()
    {
        PlayerNoticeOverlay notice;
        notice.showNotice(QStringLiteral(":/icons/cast.svg"), QStringLiteral("Casting is off"), QString(),
                          QColor());
        QCOMPARE(notice.iconColor(), theme::toColor(theme::roles()->infoText));
        QVERIFY(!notice.bodyLabel()->isVisible());
        notice.showNotice(QStringLiteral(":/icons/cast.svg"), QStringLiteral("t"), QStringLiteral("b"),
                          Qt::red);
        QCOMPARE(notice.iconColor(), QColor(Qt::red));
        QVERIFY(!notice.iconLabel()->pixmap().isNull());
    }

    void noticeClosesAfterIdleTime()
    {
        Host host;
        host.resize(800, 500);
        PlayerNoticeOverlay notice(&host);
        host.show();
        notice.idleTimer()->setInterval(60);
        notice.showNotice(QString(), QStringLiteral("Start playback first"), QStringLiteral("body"),
                          QColor());
        QVERIFY(notice.idleTimer()->isActive());
        QTRY_VERIFY(!notice.isVisible());
        QVERIFY(notice.titleLabel()->text().isEmpty());
    }

    void noticeCloseButtonSitsInTheCorner()
    {
        PlayerNoticeOverlay notice;
        notice.showNotice(QString(), QStringLiteral("t"), QStringLiteral("b"), QColor());
        notice.resize(320, 200);
        QCOMPARE(notice.closeButton()->geometry().topRight(), QPoint(320 - 10 - 1, 10));
        notice.closeButton()->click();
        QVERIFY(!notice.isVisible());
    }

    void spinnerPausesWhileHidden()
    {
        Host host;
        BufferingOverlay spinner(&host);
        host.show();
        QCOMPARE(spinner.sizeHint(), QSize(50, 50));
        QCOMPARE(spinner.primaryColor().alpha(), 220);
        spinner.show();
        QCOMPARE(spinner.spinAnimation()->state(), QAbstractAnimation::Running);
        spinner.hide();
        QCOMPARE(spinner.spinAnimation()->state(), QAbstractAnimation::Paused);
        spinner.show();
        QCOMPARE(spinner.spinAnimation()->state(), QAbstractAnimation::Running);
        spinner.resetSpin();
        QCOMPARE(spinner.spinAngle(), 0.0);
        QCOMPARE(spinner.spinAnimation()->state(), QAbstractAnimation::Stopped);
    }

    void posterClicks()
    {
        Host host;
        host.resize(400, 300);
        PlayerPosterOverlay poster(&host);
        poster.setGeometry(host.rect());
        host.show();
        poster.show();
        QSignalSpy play(&poster, &PlayerPosterOverlay::playClicked);
        // A press inside released outside does not play.
        QTest::mousePress(&poster, Qt::LeftButton, {}, QPoint(200, 150));
        QTest::mouseRelease(&poster, Qt::LeftButton, {}, QPoint(500, 150));
        QCOMPARE(play.count(), 0);
        QTest::mouseClick(&poster, Qt::LeftButton, {}, QPoint(200, 150));
        QCOMPARE(play.count(), 1);
        QTest::mouseDClick(&poster, Qt::LeftButton, {}, QPoint(200, 150));
        QCOMPARE(host.presses, 0);
        QCOMPARE(host.doubleClicks, 0);
        // Activated: clicks are ignored until the next showing.
        poster.setActivated(true);
        const int before = play.count();
        QTest::mouseClick(&poster, Qt::LeftButton, {}, QPoint(200, 150));
        QCOMPARE(play.count(), before);
        poster.hide();
        QVERIFY(!poster.isActivated());
        poster.show();
        QTest::mouseClick(&poster, Qt::LeftButton, {}, QPoint(200, 150));
        QCOMPARE(play.count(), before + 1);
    }

    void posterCoverCrop_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QRectF>("source");
        QTest::newRow("wider image") << QSize(2000, 1000) << QSize(400, 300)
                                     << QRectF(333.3333333333333, 0, 1333.3333333333333, 1000);
        QTest::newRow("taller image") << QSize(1000, 1000) << QSize(400, 200) << QRectF(0, 250, 1000, 500);
    }
    void posterCoverCrop()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, target);
        QFETCH(QRectF, source);
        QCOMPARE(PlayerPosterOverlay::coverSource(image, target), source);
    }

    void idleLogoPlacement()
    {
        const QRectF r = PlayerIdleLogo::logoRect(QSizeF(200, 50), QSizeF(1000, 500));
        // Limited by the width: 32 % of 1000.
        QCOMPARE(r.width(), 320.0);
        QCOMPARE(r.center().x(), 500.0);
        QCOMPARE(r.center().y(), 215.0);
        PlayerIdleLogo logo;
        logo.resize(400, 300);
        const QImage image = logo.grab().toImage();
        bool drawn = false;
        for (int x = 0; x < image.width() && !drawn; ++x)
            drawn = image.pixelColor(x, 129) != image.pixelColor(0, 0);
        QVERIFY2(drawn, "the logo resource is packed with the player library");
    }
};

QTEST_MAIN(tst_StatusOverlays)
#include "tst_statusoverlays.moc"
