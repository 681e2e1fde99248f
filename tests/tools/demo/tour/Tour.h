#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class AppWindow;
class QWidget;

namespace demo {
class DemoServices;
}
namespace testsupport {
class TestHome;
}

// The screen tour: the demo started in the test process (its loopback
// services and the real main window), walked step by step the way a person
// would use it, one picture per screen into <build>/demo-screens/.
//
// Each screen is one step in a file of its own under steps/, registered with
// a tour::Registration; steps run in the order of their `order` number and
// share one Tour, so a step starts where the one before it left the window.
// A step that needs a screen the program does not have yet is added by the
// work that builds that screen.
namespace tour {

class Tour
{
public:
    Tour();
    ~Tour();

    demo::DemoServices &services() { return *m_services; }
    AppWindow *window() const { return m_window.get(); }
    // Where the pictures go.
    static QString folder();

    // Lets the event loop run this long (animations, network answers).
    static void settle(int ms);
    // Writes the window, or the widget given, as <name>.png after letting it
    // settle, with the popup menus of the moment painted where they show.
    // Returns the picture (null when it could not be written).
    QImage shot(const QString &name, QWidget *widget = nullptr);

    // A live URL of the demo provider for a channel (0-based index).
    QString liveUrl(int channelIndex) const;

private:
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<demo::DemoServices> m_services;
    std::unique_ptr<AppWindow> m_window;
};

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

} // namespace look

} // namespace tour
