#pragma once

#include <QApplication>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

class AppWindow;
class QWidget;

namespace app {
class InstanceClaim;
class PlaylistSession;
} // namespace app
namespace player {
class Player;
}
namespace demo {
class DemoServices;
enum class DemoPlaylist;
} // namespace demo
namespace testsupport {
class TestHome;
}
namespace xui {
class CategoryBrowserView;
class PlaylistDetailPage;
} // namespace xui

// The screen tour: the demo started in the test process (its loopback
// services and the real main window), walked step by step the way a person
// would use it, one picture per screen into <build>/demo-screens/.
//
// Each screen is one step in a file of its own under steps/, registered with
// a tour::Registration; steps run in the order of their `order` number and
// share one Tour. A step sets up what it needs itself (openDemoTv,
// playChannel, ...) instead of counting on the step before: one step that
// fails does not take the rest with it.
// A step that needs a screen the program does not have yet is added by the
// work that builds that screen. The order numbers keep the walk a person's:
//   10 sign-in, 20 main window, 25 an expired playlist refused, 30 dashboard,
//   40 playlist page (Xtream), 50 live tab playing a channel, 60 guide drawer, 70 movies grid,
//   80 movie detail playing, 87 a trailer, 88 the resume offer, 90 series detail,
//   100 search, 110 favourites, 120 account settings tabs, 130 application
//   settings, 135 speed test, 140 multi-screen with four tiles,
//   150 picture-in-picture, 160 fullscreen, 170 log viewer, 180 the demo
//   started again, 900 and above: screens reached without a page (the player
//   on its own).
// Pictures are named "<order>-<screen>.png" so the folder lists in walk order.
namespace tour {

class Tour
{
public:
    Tour();
    ~Tour();

    demo::DemoServices &services() { return *m_services; }
    AppWindow *window() const { return m_window.get(); }
    // Whether the demo's clips were made (or found made) before the walk.
    bool clipsReady() const { return m_clipsReady; }
    // Where the demo keeps what survives a restart (settings, data, ports).
    QString home() const;

    // A restart on the same demo home, in two halves, so that a new process
    // can take part between them. endInstance() ends the running demo as its
    // process's end would (after the window quit, as a person asked): the
    // window, the loopback services (their ports) and the claim on the demo
    // home go. startAgain() starts the demo again on the same home and shows
    // the window.
    void endInstance();
    void startAgain();
    // Whether the window asked to end this instance (its quit ran) since the
    // demo started.
    bool quitAsked() const { return m_quitAsked; }
    // Where the pictures go.
    // The interface language of the run (LUMIVEX_TOUR_LANGUAGE), empty for English.
    static QString language();
    static QString folder();

    // Lets the event loop run this long (animations, network answers).
    static void settle(int ms);
    // Writes the window, or the widget given, as light/<name>.png and
    // dark/<name>.png after letting it settle, with the popup menus of the
    // moment painted where they show; the light theme is back afterwards.
    // Returns the light picture (null when it could not be written).
    QImage shot(const QString &name, QWidget *widget = nullptr);

    // Pictures of several states of one screen (the tabs of a page): show(i)
    // brings state i, whose picture goes to names[i]. Each theme is set once
    // for all of them, which saves the restyle of the whole window per
    // picture. Returns the light pictures; empty when one was not written.
    QList<QImage> shotEach(const QStringList &names, const std::function<void(int)> &show,
                           QWidget *widget = nullptr);

    // A live URL of the demo provider for a channel (0-based index).
    QString liveUrl(int channelIndex) const;

    // Loads a demo playlist of the signed-in account in a session of the
    // tour's own, its guide included, as the playlist page will; null when
    // the load failed. Steps of pages that the main window cannot reach yet
    // build them on this session.
    app::PlaylistSession *openPlaylist(demo::DemoPlaylist playlist);

    // Opens the side menu from the chrome bar and waits until it is still;
    // false when it did not open.
    bool openSideMenu();
    // Shows the window and, when the sign-in page shows, signs in with the
    // demo account (filled in); false when no page after it came.
    bool ensureSignedIn();
    // Has the guide of the open playlist fetched now, as the account
    // settings' refresh would (the page fetches it a while after the load);
    // false when it failed.
    bool fetchGuide();
    // Brings the window to the browser of "Demo TV", whatever the steps
    // before left: signs in when the sign-in page shows, opens the playlist
    // from the dashboard (through its summary after a first sync), closes
    // detail pages. Null when it could not; the reason is in `why`.
    xui::PlaylistDetailPage *openDemoTv(QString *why = nullptr);
    // The live tab of "Demo TV" with a channel of the list playing in the
    // pane's player after a person's double click on its row; null when it
    // did not start.
    player::Player *playChannel(int row);
    // Marks the channel of this row of the live list a favourite from its
    // menu, unless it is one already; false when that did not take.
    bool favouriteChannel(int row);
    // Writes the picture (see shot) and says what a person would notice at
    // once: a picture of one flat colour, or single-line texts cut short
    // under `textRoot` (the widget itself when null). Empty when it looks
    // right.
    QString lookAt(const QString &name, QWidget *widget = nullptr, QWidget *textRoot = nullptr);
    // The playlist page the dashboard step opened, in its browser; null before.
    xui::PlaylistDetailPage *playlistPage() const;
    xui::CategoryBrowserView *browser() const;
    // Clicks the browser's type tab with this value ("live", "vod", "series",
    // "favorites", "search", "account") and waits until its pane shows.
    bool clickTab(const QString &value);
    // Waits until the main window shows a page of this type; null on time-out.
    template <typename Page> Page *waitForPage(int timeoutMs = 10000);

private:
    void startDemo();

    std::unique_ptr<testsupport::TestHome> m_home;
    bool m_clipsReady = false;
    bool m_quitAsked = false;
    // The demo home belongs to one running copy, as in the demo program.
    std::unique_ptr<app::InstanceClaim> m_claim;
    std::unique_ptr<demo::DemoServices> m_services;
    std::unique_ptr<AppWindow> m_window;
    std::unique_ptr<app::PlaylistSession> m_session;
};

QWidget *currentPage(const AppWindow *window);
bool waitFor(const std::function<bool()> &condition, int timeoutMs);
// A person's right click at `pos` of `target` (a list's viewport), then a
// click on the item of that text in the menu that opens; false when no menu
// or no such item showed.
bool chooseFromContextMenu(QWidget *target, const QPoint &pos, const QString &item);

template <typename Page> Page *Tour::waitForPage(int timeoutMs)
{
    Page *page = nullptr;
    waitFor([&] { return (page = qobject_cast<Page *>(currentPage(m_window.get()))) != nullptr; }, timeoutMs);
    return page;
}

// Runs `walk` on the next layer of this type that shows. A modal layer
// (a dialog over the window) runs its own event loop inside the call that
// opened it, so the step cannot go on until it closes: the walk runs from
// inside that loop and ends by answering or closing the layer. The returned
// flag turns true once the walk has run. Layer is a LayerWidget.
template <typename Layer> std::shared_ptr<bool> onNextLayer(std::function<void(Layer *)> walk)
{
    auto done = std::make_shared<bool>(false);
    auto *poll = new QTimer;
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, done, walk] {
        for (QWidget *widget : QApplication::allWidgets()) {
            auto *layer = qobject_cast<Layer *>(widget);
            if (!layer || !layer->isVisible())
                continue;
            poll->stop();
            poll->deleteLater();
            QPointer<Layer> guard(layer);
            walk(layer);
            // A walk that failed half-way leaves the layer open; closed, the
            // step that opened it gets on to report the failure.
            if (guard && guard->isVisible() && QTest::currentTestFailed())
                guard->reject();
            *done = true;
            return;
        }
    });
    poll->start();
    return done;
}

struct Step
{
    int order = 0;                   // steps run by ascending order
    QString name;                    // the row name in the test output
    std::function<void(Tour &)> run; // checks with QVERIFY/QCOMPARE
};

// Adds a step at start-up; one per screen, in the screen's own file.
struct Registration
{
    explicit Registration(Step step);
};

// Every registered step, in order.
QList<Step> steps();

// What a person would notice, as checks that say why they fail.
namespace look {

// Share of sampled pixels that are nearly black (0..1).
double darkShare(const QImage &image);
// Share of sampled pixels that differ noticeably between two pictures (0..1).
double changedShare(const QImage &a, const QImage &b);
// Whether the picture shows more than one flat colour: a page that drew
// nothing is one colour.
bool hasContent(const QImage &image);
// The part of the window a widget covers, as the X server shows it: what a
// person sees, whatever drew it.
QImage onScreen(QWidget *widget);
// Moving pictures in a video widget (the player's render widget): a picture
// that is not black, then a later one that differs from it. Waits for each
// as long as a busy machine may need (a minute), not for a fixed time. Empty
// when they came; else why not.
QString movingPictures(QWidget *videoWidget);
// The same for several video widgets at once (one wait for all of them).
QString movingPictures(const QList<QWidget *> &videoWidgets);
// Single-line labels below `root`, shown, whose text is wider than the room
// the layout gave them: "<text> (needs N px, has M px)" for each.
QStringList cutTexts(QWidget *root);

} // namespace look

} // namespace tour
