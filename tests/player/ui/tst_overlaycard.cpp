/*
 * Tests the base class shared by the player's cards through a small subclass that counts the calls
 * it gets. A host widget plays the part of the player and counts the input that is left over for
 * it. Together the counters show who got an event: a card's filter sees the host's input first,
 * may close the card, and either consumes the event or lets it through. The remaining tests cover
 * scaling, the delayed relayout of hidden cards, and the painted surface and style sheets.
 */
#include "kit/widgets/IconButton.h"
#include "player/ui/OverlayCard.h"
#include "player/ui/OverlayStyle.h"

#include <QKeyEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using namespace player;

namespace {

// A card that counts what the base tells it.
class ProbeCard : public OverlayCard
{
public:
    using OverlayCard::OverlayCard;
    // Counts relayouts that were really carried out, not calls of applyMetrics().
    int metricsChanges = 0;
    int insideActivity = 0;
    int closes = 0;
    void close() override
    {
        // The override also sees closes started by the base, from the close button or the Escape
        // key, because close() is virtual.
        ++closes;
        OverlayCard::close();
    }

protected:
    void onMetricsChanged() override
    {
        OverlayCard::onMetricsChanged();
        ++metricsChanges;
    }
    void onParentActivityInside() override { ++insideActivity; }
    void paintEvent(QPaintEvent *) override { paintCard(224, 58); }
};

// The player stand-in: counts the presses and keys that reach it.
class Host : public QWidget
{
public:
    int presses = 0;
    // A key consumed by a card's event filter never gets this far, so 0 here proves that the card
    // kept it.
    int keys = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void keyPressEvent(QKeyEvent *) override { ++keys; }
};

} // namespace

class tst_OverlayCard : public QObject
{
    Q_OBJECT

private slots:
    void scaledPx_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("px");
        QTest::addColumn<int>("expected");
        QTest::newRow("14 at 1.0") << 1.0 << 14 << 14;
        // 14 * 1.1 = 15.4 gives 15, and in the next row 5 * 1.1 = 5.5 gives 6.
        QTest::newRow("14 at 1.1 rounds down") << 1.1 << 14 << 15;
        QTest::newRow("5 at 1.1 rounds half away") << 1.1 << 5 << 6;
        QTest::newRow("negative is 0") << 1.0 << -3 << 0;
    }
    void scaledPx()
    {
        QFETCH(double, scale);
        QFETCH(int, px);
        QFETCH(int, expected);
        ProbeCard card;
        card.applyMetrics({scale});
        QCOMPARE(card.scaledPx(px), expected);
    }

    void adaptiveHeight_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("available");
        QTest::addColumn<int>("expected");
        // 280 is the lower bound and grows with the scale: 280 * 1.1 = 308.
        QTest::newRow("empty area at 1.0") << 1.0 << 0 << 280;
        QTest::newRow("empty area at 1.1") << 1.1 << 0 << 308;
        // 600 * 0.72 = 432 lies between the bounds. In the next row 2000 * 0.72 = 1440 is cut to
        // 760.
        QTest::newRow("72 percent") << 1.0 << 600 << 432;
        QTest::newRow("upper bound") << 1.0 << 2000 << 760;
    }
    void adaptiveHeight()
    {
        QFETCH(double, scale);
        QFETCH(int, available);
        QFETCH(int, expected);
        ProbeCard card;
        card.applyMetrics({scale});
        QCOMPARE(card.adaptiveCardMaxHeight(available), expected);
    }

    void hiddenCardDefersOneRelayout()
    {
        Host host;
        host.resize(400, 300);
        ProbeCard card(&host);
        // Hidden explicitly before the host is shown; otherwise showing the host would show the
        // card with it.
        card.hide();
        host.show();
        card.applyMetrics({1.0}); // the scale it has: nothing
        QVERIFY(!card.isMetricsPending());
        card.applyMetrics({1.1});
        // Back at the starting scale, yet the relayout stays pending. The two changes are made up
        // for by a single one when the card is shown.
        card.applyMetrics({1.0});
        QCOMPARE(card.scale(), 1.0);
        QVERIFY(card.isMetricsPending());
        QCOMPARE(card.metricsChanges, 0);
        card.show();
        QCOMPARE(card.metricsChanges, 1);
        QVERIFY(!card.isMetricsPending());
        card.applyMetrics({1.1}); // visible: at once
        QCOMPARE(card.metricsChanges, 2);
    }

    void headerButtonsFollowTheScale()
    {
        ProbeCard card;
        xui::IconButton *close = card.makeCloseButton(24);
        QCOMPARE(close->width(), 24);
        card.show();
        card.applyMetrics({1.1});
        // 24 * 1.1 = 26.4 rounds to 26. The card is visible here, so the new size applies at once.
        QCOMPARE(close->width(), 26);
        QSignalSpy clicked(close, &QPushButton::clicked);
        close->click();
        QCOMPARE(card.closes, 1);
        QVERIFY(!card.isVisible());
    }

    void escapeClosesOnlyTheLastShownCard()
    {
        Host host;
        host.resize(600, 400);
        ProbeCard first(&host);
        ProbeCard second(&host);
        first.setGeometry(10, 10, 100, 100);
        second.setGeometry(200, 10, 100, 100);
        host.show();
        first.show();
        // The order of these two calls decides which card Escape closes first.
        second.show();
        QVERIFY(first.filtersInstalled() && second.filtersInstalled());
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // Sent to the host and not to a card, so a card can learn of it through its filter alone.
        QCoreApplication::sendEvent(&host, &esc);
        QVERIFY(first.isVisible());
        QVERIFY(!second.isVisible());
        QVERIFY(!second.filtersInstalled());
        QCOMPARE(host.keys, 0); // consumed by the card's filter
        // The second card took its filters away when it closed, which leaves this key to the first
        // one.
        QCoreApplication::sendEvent(&host, &esc);
        QVERIFY(!first.isVisible());
        QCoreApplication::sendEvent(&host, &esc);
        QCOMPARE(host.keys, 1); // no card left: the player gets it
    }

    void pressBesideClosesAndStillReachesThePlayer()
    {
        Host host;
        host.resize(600, 400);
        ProbeCard card(&host);
        card.setGeometry(100, 100, 200, 100);
        host.show();
        card.show();
        // Inside, on an empty part of the card: passes on, keeps the card.
        QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(50, 50));
        QVERIFY(card.isVisible());
        QCOMPARE(card.insideActivity, 1);
        // The card does not handle the press, so Qt passes it on to the parent.
        QCOMPARE(host.presses, 1);
        // The border pixel counts as inside.
        QTest::mousePress(&host, Qt::LeftButton, {}, QPoint(299, 199));
        QVERIFY(card.isVisible());
        // Unlike the episode picker, a plain card also closes on the right button.
        QTest::mousePress(&host, Qt::RightButton, {}, QPoint(500, 350));
        QVERIFY(!card.isVisible());
        // One press came through the card and two went to the host directly; the one that closed
        // the card was not consumed.
        QCOMPARE(host.presses, 3);
    }

    void repeatedShowsNeverStackFilters()
    {
        Host host;
        ProbeCard card(&host);
        host.show();
        card.show();
        // Installs on top of what show() has already done. Neither this nor hiding and showing
        // again may make one Escape close the card twice.
        card.installFilters();
        card.hide();
        card.show();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&host, &esc);
        QCOMPARE(card.closes, 1);
    }

    void cardSurfacePixels()
    {
        QImage image(100, 60, QImage::Format_ARGB32_Premultiplied);
        // A white ground makes the blend easy to work out: black at alpha 224 leaves 255 - 224 =
        // 31 of it.
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        overlay::paintCardSurface(painter, image.rect(), 14, 224, 58);
        painter.end();
        // Centre: black at 224 over white.
        const QColor centre = image.pixelColor(50, 30);
        QCOMPARE(centre.red(), 31);
        // The ring, 1 px in from the edge: lighter than the fill.
        QVERIFY(image.pixelColor(50, 1).red() > centre.red() + 10);
        // The corner outside the radius stays untouched.
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));

        // A radius below 2 squares the inner outline: the ring's inner corner
        // pixel is fill, not ring.
        QImage square(40, 40, QImage::Format_ARGB32_Premultiplied);
        square.fill(Qt::white);
        QPainter p2(&square);
        // With the fill fully opaque, a covered pixel must be pure black, which makes the
        // comparison exact.
        overlay::paintCardSurface(p2, square.rect(), 1, 255, 0);
        p2.end();
        QCOMPARE(square.pixelColor(20, 20), QColor(Qt::black));
        QCOMPARE(square.pixelColor(2, 2), QColor(Qt::black));
    }

    void styleSheets()
    {
        // These checks match text literally, spaces included, so a change in the layout of a style
        // sheet breaks them as much as a new colour does.
        QVERIFY(overlay::titleLabelQss().contains(QLatin1String("#F2F4F7")));
        QVERIFY(overlay::emptyLabelQss().contains(QLatin1String("rgba(230,235,240,0.55)")));
        QVERIFY(overlay::scrollAreaQss().contains(QLatin1String("width: 6px; margin: 2px 0;")));
        // The argument comes back as the corner radius in pixels.
        const QString accent = overlay::accentButtonQss(16);
        QVERIFY(accent.contains(QLatin1String("border-radius: 16px;  padding: 0 12px;")));
        QVERIFY(accent.contains(QLatin1String("color: #ffffff;")));
    }
};

QTEST_MAIN(tst_OverlayCard)
#include "tst_overlaycard.moc"
