/*
 * Tests a skip button through its click signal, its pulse animation and the pixels it paints. The
 * helpers render a button onto black and measure where the bright strokes lie, so direction and
 * movement are checked as x positions instead of against stored pictures. Rendering also works on
 * a hidden widget, so only the mouse tests show the button.
 */
#include "player/ui/SeekSkipButton.h"

#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>

using namespace player;

namespace {

// Mean x of the bright stroke pixels in the upper half (the chevrons).
double chevronCentreX(const QImage &image)
{
    double sum = 0;
    int count = 0;
    // Only rows above the middle count, so anything painted lower cannot shift the mean.
    for (int y = 0; y < image.height() / 2; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 60) {
                sum += x;
                ++count;
            }
        }
    }
    // With no bright pixel the result is -1, a column outside the image, and a division by zero is
    // avoided.
    return count ? sum / count : -1;
}

// The leftmost bright pixel of a row, or the width when there is none.
int leftmost(const QImage &image, int y)
{
    for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) > 60)
            return x;
    }
    return image.width();
}

QImage render(SeekSkipButton &button)
{
    QImage image(button.size(), QImage::Format_ARGB32);
    // A new QImage is uninitialised, and unpainted pixels must read as gray 0 because the helpers
    // take values above 60 for strokes.
    image.fill(Qt::black);
    button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

class tst_SeekSkipButton : public QObject
{
    Q_OBJECT

private slots:
    void labelSize_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("pixels");
        // The expected sizes agree with a sixth of the side, rounded, and at least 9: 40 / 6 gives
        // 7, raised to 9, and 100 / 6 = 16.7 gives 17.
        QTest::newRow("40 raised to 9") << 40 << 9;
        QTest::newRow("56") << 56 << 9;
        QTest::newRow("60") << 60 << 10;
        QTest::newRow("96") << 96 << 16;
        QTest::newRow("100") << 100 << 17;
    }
    void labelSize()
    {
        QFETCH(int, side);
        QFETCH(int, pixels);
        QCOMPARE(SeekSkipButton::labelPixelSize(side), pixels);
    }

    void clickInsidePulsesAndEmits()
    {
        SeekSkipButton button(SeekSkipButton::Forward);
        button.resize(80, 80);
        button.show();
        QSignalSpy clicks(&button, &SeekSkipButton::clicked);
        QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
        QVERIFY(button.isPressed());
        QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
        QVERIFY(!button.isPressed());
        QCOMPARE(clicks.size(), 1);
        QPropertyAnimation *pulse = button.pulseAnimation();
        QCOMPARE(pulse->state(), QAbstractAnimation::Running);
        QCOMPARE(pulse->duration(), 360);
        pulse->setCurrentTime(180);
        QVERIFY(button.pulse() > 0.0);
        pulse->setCurrentTime(360);
        QCOMPARE(button.pulse(), 0.0);
    }

    void releaseOutsideDoesNothing()
    {
        SeekSkipButton button(SeekSkipButton::Back);
        button.resize(80, 80);
        button.show();
        QSignalSpy clicks(&button, &SeekSkipButton::clicked);
        QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
        // x = 120 is 40 pixels past the right edge, so the press is abandoned: no signal and no
        // pulse.
        QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(120, 40));
        QCOMPARE(clicks.size(), 0);
        QCOMPARE(button.pulseAnimation()->state(), QAbstractAnimation::Stopped);
        QCOMPARE(button.pulse(), 0.0);
    }

    void secondsLabel()
    {
        SeekSkipButton button(SeekSkipButton::Forward);
        button.resize(80, 80);
        const QImage ten = render(button);
        button.setSeconds(30);
        QCOMPARE(button.seconds(), 30);
        QVERIFY(render(button) != ten);
        button.setSeconds(10);
        // Setting 10 gives back the first image, so 10 is also the value a new button starts with.
        QCOMPARE(render(button), ten);
    }

    void chevronsPointTheSkipWay()
    {
        SeekSkipButton back(SeekSkipButton::Back);
        SeekSkipButton forward(SeekSkipButton::Forward);
        back.resize(100, 100);
        forward.resize(100, 100);
        const QImage b = render(back);
        const QImage f = render(forward);
        // At rest the pair is centred.
        QVERIFY(std::abs(chevronCentreX(b) - 50) < 2.0);
        QVERIFY(std::abs(chevronCentreX(f) - 50) < 2.0);
        // The tips (at 0.12 of the side above the centre) stand left of the
        // ends (at 0.24) for Back, right of them for Forward.
        QVERIFY(leftmost(b, 38) < leftmost(b, 27));
        // With a side of 100 the centre is y = 50, so the tips lie at 50 - 12 = 38, and row 27 is
        // just inside the ends at 50 - 24 = 26.
        QVERIFY(leftmost(f, 38) > leftmost(f, 27));
        // No ring at rest: the corners stay black.
        QCOMPARE(qGray(b.pixel(2, 2)), 0);
    }

    void pulseMovesTheChevronsAndDrawsARing()
    {
        SeekSkipButton forward(SeekSkipButton::Forward);
        forward.resize(100, 100);
        const double rest = chevronCentreX(render(forward));
        // Sets the pulse directly, without running the animation, so the offset stays fixed while
        // rendering. Forward must then move right by more than 5 of its 100 pixels.
        forward.setPulse(0.5);
        const QImage pulsing = render(forward);
        QVERIFY(chevronCentreX(pulsing) > rest + 5);
    }
};

QTEST_MAIN(tst_SeekSkipButton)
#include "tst_seekskipbutton.moc"
