// The switching cover: shows at once, fades out (optionally after a delay),
// holds one override cursor and gives it back exactly once.
#include "kit/KitTheme.h"
#include "kit/widgets/Spinner.h"
#include "support/WindowWait.h"
#include "ui/shell/TransitionOverlay.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using xui::TransitionOverlay;

namespace {

int overrideDepth()
{
    // Each set pushes onto the application's cursor stack; count by popping
    // a copy is not possible, so count the levels held now by restoring and
    // setting them back.
    int depth = 0;
    QList<QCursor> held;
    while (QGuiApplication::overrideCursor()) {
        held.prepend(*QGuiApplication::overrideCursor());
        QGuiApplication::restoreOverrideCursor();
        ++depth;
    }
    for (const QCursor &cursor : held)
        QGuiApplication::setOverrideCursor(cursor);
    return depth;
}

struct CoverFixture
{
    QWidget window;
    QPushButton *under = nullptr;
    TransitionOverlay *cover = nullptr;

    CoverFixture()
    {
        window.resize(800, 500);
        under = new QPushButton(QStringLiteral("Under"), &window);
        under->setGeometry(100, 100, 200, 60);
        cover = new TransitionOverlay(QString(), &window);
        cover->setGeometry(window.rect());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs))
            qWarning("the test window was never exposed");
    }
};

} // namespace

class tst_TransitionOverlay : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QCOMPARE(overrideDepth(), 0); }

    void showsAtOnceAndFadesOut()
    {
        CoverFixture f;
        QVERIFY(f.cover->isHidden());
        QCOMPARE(f.cover->opacity(), 0.0);
        m_base = f.window.grab().toImage().pixelColor(5, 5);

        f.cover->showOverlay();
        QVERIFY(f.cover->isVisible());
        QCOMPARE(f.cover->opacity(), 1.0);
        QVERIFY(f.cover->spinner()->isSpinning());
        QCOMPARE(f.cover->spinner()->size(), QSize(40, 40));
        QVERIFY(f.cover->holdsOverrideCursor());
        QCOMPARE(overrideDepth(), 1);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);

        // The pointer does not reach the widgets under the cover.
        QSignalSpy clicked(f.under, &QPushButton::clicked);
        QTest::mouseClick(f.cover, Qt::LeftButton, {}, QPoint(200, 130));
        QCOMPARE(clicked.size(), 0);
        QCOMPARE(f.window.childAt(200, 130), f.cover);

        // The scrim at full strength over what was there.
        const QColor scrim = theme::toColor(theme::roles()->scrim);
        const double alpha = scrim.alphaF();
        const QColor covered = f.window.grab().toImage().pixelColor(5, 5);
        auto blend = [&](int base, int top) { return int(std::lround(base * (1 - alpha) + top * alpha)); };
        QVERIFY(std::abs(covered.red() - blend(m_base.red(), scrim.red())) <= 2);
        QVERIFY(std::abs(covered.green() - blend(m_base.green(), scrim.green())) <= 2);
        QVERIFY(std::abs(covered.blue() - blend(m_base.blue(), scrim.blue())) <= 2);

        f.cover->hideImmediately();
        QVERIFY(!f.cover->spinner()->isSpinning());
        QVERIFY(f.cover->isVisible()); // fading
        QCOMPARE(overrideDepth(), 1);  // held until the fade ends
        QTRY_VERIFY(f.cover->isHidden());
        QCOMPARE(f.cover->opacity(), 0.0);
        QVERIFY(!f.cover->holdsOverrideCursor());
        QCOMPARE(overrideDepth(), 0);
    }

    void delayedHideStartsOneFade()
    {
        CoverFixture f;
        f.cover->hideOverlay(); // hidden: nothing
        QVERIFY(!f.cover->isHidePending());
        f.cover->showOverlay();
        f.cover->hideOverlay();
        f.cover->hideOverlay();
        QVERIFY(f.cover->isHidePending());
        // Nothing fades before the delay has run.
        QVERIFY(f.cover->isVisible());
        QCOMPARE(f.cover->opacity(), 1.0);
        QVERIFY(f.cover->spinner()->isSpinning());
        QTRY_VERIFY(f.cover->isHidden());
        QVERIFY(!f.cover->isHidePending());
        QCOMPARE(overrideDepth(), 0);
    }

    // A show while a delayed hide waits cancels it: the cover stays until it
    // is asked to hide again.
    void showCancelsAPendingHide()
    {
        CoverFixture f;
        f.cover->showOverlay();
        f.cover->hideOverlay();
        QTest::qWait(100);
        f.cover->showOverlay();
        QVERIFY(!f.cover->isHidePending());
        QTest::qWait(TransitionOverlay::kHideDelayMs + TransitionOverlay::kFadeMs + 100);
        QVERIFY(f.cover->isVisible());
        QCOMPARE(f.cover->opacity(), 1.0);
        QVERIFY(f.cover->spinner()->isSpinning());
        QCOMPARE(overrideDepth(), 1);
        f.cover->hideImmediately();
        QTRY_VERIFY(f.cover->isHidden());
    }

    // An immediate hide while a delayed one waits fades at once; the
    // delayed timer then finds the cover hidden and does nothing.
    void immediateHideDuringAPendingOne()
    {
        CoverFixture f;
        f.cover->showOverlay();
        f.cover->hideOverlay();
        f.cover->hideImmediately();
        QVERIFY(!f.cover->isHidePending());
        QTRY_VERIFY(f.cover->isHidden());
        QCOMPARE(overrideDepth(), 0);
        QTest::qWait(TransitionOverlay::kHideDelayMs);
        QVERIFY(f.cover->isHidden());
        QCOMPARE(overrideDepth(), 0);
    }

    void showDuringAFadeReturnsToFullStrength()
    {
        CoverFixture f;
        f.cover->showOverlay();
        f.cover->hideImmediately();
        QTest::qWait(40);
        f.cover->showOverlay();
        QCOMPARE(f.cover->opacity(), 1.0);
        QTest::qWait(TransitionOverlay::kFadeMs + 50);
        QVERIFY(f.cover->isVisible());
        QCOMPARE(f.cover->opacity(), 1.0);
        QCOMPARE(overrideDepth(), 1);
        f.cover->hideImmediately();
        QTRY_VERIFY(f.cover->isHidden());
    }

    void twoShowsOneCursor()
    {
        CoverFixture f;
        f.cover->showOverlay();
        f.cover->showOverlay();
        QCOMPARE(overrideDepth(), 1);
        f.cover->hideImmediately();
        QTRY_VERIFY(f.cover->isHidden());
        QCOMPARE(overrideDepth(), 0);
    }

    void destroyedWhileHoldingTheCursor()
    {
        auto *window = new QWidget;
        auto *cover = new TransitionOverlay(QString(), window);
        cover->showOverlay();
        QCOMPARE(overrideDepth(), 1);
        delete window;
        QCOMPARE(overrideDepth(), 0);

        // And one that already gave it back restores nothing more.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        {
            QWidget other;
            auto *second = new TransitionOverlay(QString(), &other);
            second->showOverlay();
            second->hideImmediately();
            QTRY_VERIFY(second->isHidden());
        }
        QCOMPARE(overrideDepth(), 1);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QGuiApplication::restoreOverrideCursor();
    }

    void caption()
    {
        CoverFixture f;
        QVERIFY(f.cover->label()->isHidden());
        f.cover->setOverlayText(QStringLiteral("Switching"));
        QVERIFY(f.cover->label()->isHidden());
        f.cover->showOverlay();
        QVERIFY(f.cover->label()->isVisible());
        QCOMPARE(f.cover->label()->text(), QStringLiteral("Switching"));
        QVERIFY(f.cover->label()->y() > f.cover->spinner()->y());
        f.cover->hideImmediately();
        QVERIFY(f.cover->label()->isHidden());
        QTRY_VERIFY(f.cover->isHidden());
    }

private:
    QColor m_base;
};

QTEST_MAIN(tst_TransitionOverlay)
#include "tst_transitionoverlay.moc"
