// Scenes of the speed-test dialog: ready, measuring, done and failed. The
// dialog is driven through its test's signals, so no request leaves the
// machine while the pictures are taken.
#include "Gallery.h"

#include "backend/SpeedTest.h"
#include "kit/KitTheme.h"
#include "kit/widgets/Card.h"
#include "kit/widgets/Text.h"
#include "ui/dialogs/SpeedTestDialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QVBoxLayout>

using namespace xui;
using net::SpeedTest;

namespace {

// Some page content for the dialog to cover.
void backdropPage(gallery::Stage &stage)
{
    // The layout is installed on the page itself, so this may run only once for each page;
    // presentDialog() is its single caller.
    auto *layout = new QVBoxLayout(stage.page());
    layout->setContentsMargins(32, 28, 32, 28);
    layout->setSpacing(16);
    layout->addWidget(new Text(QStringLiteral("Live TV"), Text::Variant::HeadlineMedium, stage.page()));
    auto *grid = new QGridLayout;
    grid->setSpacing(16);
    for (int i = 0; i < 8; ++i) {
        QFrame *card = makeCard(stage.page(), "ChannelCard", theme::surface::card, theme::border::card, 12);
        // The cards have no content that would give them a height, so the minimum keeps them
        // visible as blocks.
        card->setMinimumHeight(110);
        // Fills two rows of four: card 3 goes to row 0, column 3, and card 5 to row 1, column 1.
        grid->addWidget(card, i / 4, i % 4);
    }
    layout->addLayout(grid);
    layout->addStretch();
}

// Shared start of the four scenes. The page content is built first, so there is something behind
// the dialog. The dialog is created with the page as its parent, and callers use the returned
// pointer only to reach its test, not to delete it.
SpeedTestDialog *presentDialog(gallery::Stage &stage)
{
    backdropPage(stage);
    auto *dialog = new SpeedTestDialog(stage.page());
    stage.adopt(dialog);
    dialog->show();
    return dialog;
}

// One fixed result serves all signals, so the figures agree from scene to scene. Even the signal
// that completes the ping phase carries the download and upload values; the phase argument tells
// the receiver which part is due.
SpeedTest::Result measured()
{
    SpeedTest::Result result;
    result.pingMs = 14.2;
    result.jitterMs = 1.8;
    result.downloadMbps = 412.7;
    result.downloadMinMbps = 388.1;
    result.downloadSpreadMbps = 9.4;
    result.uploadMbps = 96.35;
    return result;
}

// No signal is emitted, so the dialog stays in the state in which it opens.
void buildReady(gallery::Stage &stage)
{
    presentDialog(stage);
}

// Stops in the middle of the download: the phase has begun and one reading has arrived, but its
// completion is never signalled. Signals are ordinary public functions in Qt, so the scene can
// emit them on the test's behalf, in the order ping, then download.
void buildRunning(gallery::Stage &stage)
{
    SpeedTestDialog *dialog = presentDialog(stage);
    SpeedTest *test = dialog->test();
    emit test->phaseChanged(SpeedTest::Ping);
    emit test->phaseCompleted(SpeedTest::Ping, measured());
    emit test->phaseChanged(SpeedTest::Download);
    emit test->reading(347.6);
}

void buildDone(gallery::Stage &stage)
{
    SpeedTestDialog *dialog = presentDialog(stage);
    SpeedTest *test = dialog->test();
    emit test->phaseChanged(SpeedTest::Ping);
    emit test->phaseCompleted(SpeedTest::Ping, measured());
    emit test->phaseChanged(SpeedTest::Download);
    emit test->phaseCompleted(SpeedTest::Download, measured());
    emit test->phaseChanged(SpeedTest::Upload);
    // The upload phase gets no phaseCompleted() of its own; finished() follows its start directly
    // and delivers the whole result.
    emit test->finished(measured());
}

// Follows the same sequence as buildDone() up to the start of the upload and then fails, so the
// dialog has ping and download results when the error arrives.
void buildFailed(gallery::Stage &stage)
{
    SpeedTestDialog *dialog = presentDialog(stage);
    SpeedTest *test = dialog->test();
    emit test->phaseChanged(SpeedTest::Ping);
    emit test->phaseCompleted(SpeedTest::Ping, measured());
    emit test->phaseChanged(SpeedTest::Download);
    emit test->phaseCompleted(SpeedTest::Download, measured());
    emit test->phaseChanged(SpeedTest::Upload);
    // Calling tr() through SpeedTest looks the message up in that class's translation context, not
    // in one belonging to the gallery.
    emit test->failed(SpeedTest::tr("The speed test connection dropped."));
}

gallery::Registration ready({QStringLiteral("speed-test-ready"), buildReady, 50});
// The dial glides to its reading in about a second.
gallery::Registration running({QStringLiteral("speed-test-running"), buildRunning, 1400});
gallery::Registration done({QStringLiteral("speed-test-done"), buildDone, 50});
gallery::Registration failed({QStringLiteral("speed-test-failed"), buildFailed, 50});

} // namespace
