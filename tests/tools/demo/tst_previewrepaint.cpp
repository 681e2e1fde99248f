// What the demo's real window repaints beside the player while one live
// preview plays. Every repaint is a pass over the window's backing store on
// the window's thread, which with software OpenGL costs tens of
// milliseconds; the live list's playing indicator animates about as often as
// pictures come, and its row (with every translucent widget below it) was
// repainted whole each time. And each repaint of the window composes all of
// it: the indicator moves with the pictures rather than between them. On a
// software OpenGL renderer the window does not compose with OpenGL at all.
#include "tour/Tour.h"

#include "player/ui/Player.h"
#include "player/video/VideoSurface.h"
#include "player/video/VlcVideoWidget.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/live/LivePane.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/TotpDialog.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QTest>
#include <private/qwidget_p.h>

#include <memory>

namespace {

// Counts the pixels repainted in a window's widgets, one widget and what
// lies inside it left out.
class PaintCounter : public QObject
{
public:
    PaintCounter(QWidget *window, QWidget *leftOut)
        : m_window(window)
        , m_leftOut(leftOut)
    {
        qApp->installEventFilter(this);
    }
    ~PaintCounter() override { qApp->removeEventFilter(this); }

    qint64 pixels = 0;
    QStringList painters;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType() || watched == m_leftOut)
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->window() != m_window || m_leftOut->isAncestorOf(widget))
            return false;
        qint64 area = 0;
        for (const QRect &r : static_cast<QPaintEvent *>(event)->region())
            area += qint64(r.width()) * r.height();
        pixels += area;
        const QString name =
            QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') + widget->objectName();
        if (!painters.contains(name))
            painters.append(name);
        return false;
    }

private:
    QWidget *m_window;
    QWidget *m_leftOut;
};

// Counts the window's repaint passes (one per update request the window
// handles) in which one widget repaints but the video shows no new picture.
// With OpenGL composition each pass composes and presents the whole window.
class PassCounter : public QObject
{
public:
    PassCounter(QWidget *window, QWidget *video, QWidget *watched)
        : m_window(window)
        , m_video(video)
        , m_watched(watched)
    {
        qApp->installEventFilter(this);
    }
    ~PassCounter() override { qApp->removeEventFilter(this); }

    // Passes closed so far in which the watched widget painted alone.
    int withoutPicture() const { return m_withoutPicture; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest && watched == m_window) {
            if (m_watchedPainted && !m_picture)
                ++m_withoutPicture;
            m_watchedPainted = m_picture = false;
        } else if (event->type() == QEvent::Paint) {
            if (watched == m_video)
                m_picture = true;
            else if (watched == m_watched)
                m_watchedPainted = true;
        }
        return false;
    }

private:
    QWidget *m_window;
    QWidget *m_video;
    QWidget *m_watched;
    bool m_watchedPainted = false;
    bool m_picture = false;
    int m_withoutPicture = 0;
};

} // namespace

class TestPreviewRepaint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with OpenGL (run under Xvfb)");
        m_tour = std::make_unique<tour::Tour>();
        QVERIFY(m_tour->clipsReady());
    }

    void cleanupTestCase() { m_tour.reset(); }

    // Xvfb's OpenGL is Mesa's software renderer. There a window that
    // composes with OpenGL has every flush composed whole by the renderer
    // on the CPU (tens of milliseconds the window's thread waits for, at
    // the picture rate while a video plays, and on every page without one):
    // the window stays an ordinary one from the start, and the preview's
    // pictures are painted into it, on the screen and moving.
    void aSoftwareRendererLeavesTheWindowPlain()
    {
        player::Player *player = m_tour->playChannel(0);
        QVERIFY2(player, "the first channel did not start");
        AppWindow *window = m_tour->window();
        QVERIFY(!QWidgetPrivate::get(window)->usesRhiFlush);
        auto *video = qobject_cast<player::VlcVideoWidget *>(player->surface()->renderWidget());
        QVERIFY(video);
        QVERIFY(!video->drawsWithOpenGL());
        QCOMPARE(player::rendererDisplayName(), QStringLiteral("Software"));
        const QString moving = tour::look::movingPictures(video);
        QVERIFY2(moving.isEmpty(), qPrintable(moving));
        QVERIFY(tour::look::darkShare(tour::look::onScreen(video)) < 0.5);
        QVERIFY(!QWidgetPrivate::get(window)->usesRhiFlush);
        m_tour->browser()->livePane()->releasePlayback();
        QTRY_VERIFY_WITH_TIMEOUT(player->state() != player::Player::Playing, 20000);
    }

    // A channel of the live list plays in the pane's player. Over the next
    // pictures, everything in the window beside the player together
    // repaints less than a hundredth of the window per picture: the playing
    // row's indicator moves, the rest of the row and the page stay.
    void besideThePlayerOnlyTheIndicatorRepaints()
    {
        player::Player *player = m_tour->playChannel(0);
        QVERIFY2(player, "the first channel did not start");
        AppWindow *window = m_tour->window();
        QTRY_VERIFY_WITH_TIMEOUT(player->state() == player::Player::Playing, 20000);

        int frames = 0;
        connect(player, &player::Player::framePresented, this, [&] { ++frames; });
        QTRY_VERIFY_WITH_TIMEOUT(frames >= 10, 60000); // past the first pictures
        PaintCounter counter(window, player);
        frames = 0;
        constexpr int kFrames = 75;
        QTRY_VERIFY_WITH_TIMEOUT(frames >= kFrames, 120000);
        const double windowArea = double(window->width()) * window->height();
        const double perFrame = double(counter.pixels) / frames / windowArea;
        QVERIFY2(perFrame < 0.01, qPrintable(QStringLiteral("%1 % of the window repainted per picture by: %2")
                                                 .arg(perFrame * 100, 0, 'f', 1)
                                                 .arg(counter.painters.join(QStringLiteral(", ")))));
        m_tour->browser()->livePane()->releasePlayback();
    }

    // While a channel of the live list plays in the pane's player, the
    // playing row's indicator moves with the pictures: the window is not
    // repainted (and, with OpenGL composition, composed whole) a second time
    // between two pictures for the indicator alone.
    void theIndicatorMovesWithThePictures()
    {
        player::Player *player = m_tour->playChannel(0);
        QVERIFY2(player, "the first channel did not start");
        AppWindow *window = m_tour->window();
        QTRY_VERIFY_WITH_TIMEOUT(player->state() == player::Player::Playing, 20000);
        QWidget *video = player->surface()->renderWidget();
        QVERIFY(video);

        int frames = 0;
        connect(player, &player::Player::framePresented, this, [&] { ++frames; });
        QTRY_VERIFY_WITH_TIMEOUT(frames >= 10, 60000); // past the first pictures
        QWidget *list = m_tour->browser()->livePane()->channelList()->viewport();
        PassCounter counter(window, video, list);
        frames = 0;
        constexpr int kFrames = 75;
        QTRY_VERIFY_WITH_TIMEOUT(frames >= kFrames, 120000);
        const double perPicture = double(counter.withoutPicture()) / frames;
        QVERIFY2(perPicture < 0.25,
                 qPrintable(QStringLiteral("%1 repaints of the window for the live list alone per picture")
                                .arg(perPicture, 0, 'f', 2)));
        m_tour->browser()->livePane()->releasePlayback();
    }

private:
    std::unique_ptr<tour::Tour> m_tour;
};

QTEST_MAIN(TestPreviewRepaint)
#include "tst_previewrepaint.moc"
