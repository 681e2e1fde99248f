/*
 * Drives the avatar widget from outside: which picture it shows, how hovering moves its progress
 * value, and which mouse releases count as clicks. Expected pictures come from the free drawing
 * functions, so the widget is held to the same output as code that calls those directly. Enter and
 * leave events are sent by hand, and an animation then carries the hover progress between 0 and 1
 * while the event loop runs. Tests that send such events or clicks first show the widget and wait
 * until its window is exposed.
 */
#include "kit/KitTheme.h"
#include "kit/draw/Avatar.h"
#include "kit/widgets/Avatar.h"
#include "support/WindowWait.h"

#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>

using namespace xui;

class tst_Avatar : public QObject
{
    Q_OBJECT

private slots:
    // The previewed theme is shared by the whole process. QTest calls this after each test, also
    // after a failed one, so a dark theme does not leak into the next.
    void cleanup() { theme::previewThemeSelection(QStringLiteral("light")); }

    void initials_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        // The first letters of the first two words are taken and upper-cased; runs of blanks do
        // not count as words, and a third word is ignored.
        QTest::newRow("three words with blanks") << "  ada  byron   lovelace "
                                                 << "AB";
        QTest::newRow("one word") << "grace"
                                  << "G";
        QTest::newRow("empty") << ""
                               << "?";
        QTest::newRow("blank") << "   "
                               << "?";
    }

    void initials()
    {
        QFETCH(QString, name);
        QFETCH(QString, initials);
        QCOMPARE(Avatar::initialsOf(name), initials);
    }

    void sizes()
    {
        Avatar avatar;
        QCOMPARE(avatar.size(), QSize(46, 46));
        QCOMPARE(avatar.sizeHint(), QSize(46, 46));
        // setSize takes the diameter of the circle, not of the widget, which adds 3 px on each
        // side: 40 + 6 = 46 by default, and 56 + 6 = 62 here.
        avatar.setSize(56);
        QCOMPARE(avatar.size(), QSize(62, 62));
        QCOMPARE(avatar.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    }

    void hoverProgressIsClamped_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("stored");
        QTest::newRow("1.7") << 1.7 << 1.0;
        QTest::newRow("-1") << -1.0 << 0.0;
        QTest::newRow("0.4") << 0.4 << 0.4;
    }

    void hoverProgressIsClamped()
    {
        QFETCH(double, value);
        QFETCH(double, stored);
        Avatar avatar;
        avatar.setHoverProgress(value);
        QCOMPARE(avatar.hoverProgress(), stored);
    }

    void pixmapIsInitialsOrPicture()
    {
        Avatar avatar;
        avatar.setIdentity(QStringLiteral("Ada Lovelace"));
        const QImage initials = avatar.pixmap().toImage();
        // The local variable does not hide the namespace avatar, because a name before :: is
        // looked up among namespaces and types only. 40 is the default diameter.
        QCOMPARE(initials, avatar::initialsPixmap(QStringLiteral("AL"), 40).toImage());
        QImage picture(80, 60, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        avatar.setImage(picture);
        QVERIFY(avatar.hasImage());
        QCOMPARE(avatar.pixmap().toImage(), avatar::circleCroppedPixmap(picture, 40).toImage());
        // The name survives while a picture is shown, so clearing the picture brings back the very
        // same initials.
        avatar.clearImage();
        QCOMPARE(avatar.pixmap().toImage(), initials);
        // A theme change draws the initials again in the new accent.
        theme::previewThemeSelection(QStringLiteral("dark"));
        QVERIFY(avatar.pixmap().toImage() != initials);
    }

    void hoverZoomsAndRings()
    {
        Avatar avatar;
        avatar.setIdentity(QStringLiteral("Ada"));
        avatar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&avatar, testsupport::kWindowWaitMs));
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&avatar, &enter);
        QVERIFY(avatar.isHovered());
        QCOMPARE(avatar.hoverAnimation()->duration(), 180);
        // The QTRY macros keep the event loop running while they wait; a plain QCOMPARE would read
        // the value before the animation had moved.
        QTRY_COMPARE(avatar.hoverProgress(), 1.0);
        // The ring sits just outside the circle.
        const QImage ring = avatar.grab().toImage();
        // The 40 px circle centred in 46 px leaves 3 px free at the top, so x 23, y 1 is on the
        // middle axis, above the circle.
        QVERIFY(ring.pixelColor(23, 1).alpha() > 0);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&avatar, &leave);
        QTRY_COMPARE(avatar.hoverProgress(), 0.0);
    }

    void nonInteractive()
    {
        Avatar avatar;
        // Starting half way shows that switching interaction off resets the progress instead of
        // freezing a partly zoomed avatar.
        avatar.setHoverProgress(0.5);
        avatar.setInteractive(false);
        QCOMPARE(avatar.hoverProgress(), 0.0);
        QCOMPARE(avatar.cursor().shape(), Qt::ArrowCursor);
        avatar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&avatar, testsupport::kWindowWaitMs));
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&avatar, &enter);
        QVERIFY(!avatar.isHovered());
        QCOMPARE(avatar.hoverAnimation()->state(), QAbstractAnimation::Stopped);
        QSignalSpy spy(&avatar, &Avatar::clicked);
        QTest::mouseClick(&avatar, Qt::LeftButton);
        // Only the hover effects are switched off; a click is still reported.
        QCOMPARE(spy.count(), 1);
    }

    void releaseOutsideEmitsNothing()
    {
        Avatar avatar;
        avatar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&avatar, testsupport::kWindowWaitMs));
        QSignalSpy spy(&avatar, &Avatar::clicked);
        QTest::mousePress(&avatar, Qt::LeftButton, {}, QPoint(10, 10));
        // x 80 is beyond the 46 px width, so the press began inside but the release does not
        // complete a click.
        QTest::mouseRelease(&avatar, Qt::LeftButton, {}, QPoint(80, 10));
        QCOMPARE(spy.count(), 0);
        QTest::mouseClick(&avatar, Qt::RightButton);
        QCOMPARE(spy.count(), 0);
    }
};

QTEST_MAIN(tst_Avatar)
#include "tst_avatar.moc"
