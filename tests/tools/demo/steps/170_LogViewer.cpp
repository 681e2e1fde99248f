// The log viewer from the side menu: the run's own lines, live, in a window
// of its own.
#include "tour/Tour.h"

#include "support/WindowWait.h"
#include "ui/shell/AppChromeBar.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/Sidebar.h"
#include "ui/shell/logs/LogFilterProxy.h"
#include "ui/shell/logs/LogsDialog.h"

#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {

void logViewer(tour::Tour &tour)
{
    AppWindow *window = tour.window();
    QVERIFY2(tour.ensureSignedIn(), "the demo account could not sign in");
    QVERIFY(tour.openSideMenu());
    QTest::mouseClick(window->sidebar()->logsItem(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(xui::LogsDialog::openInstance() && xui::LogsDialog::openInstance()->isVisible(),
                             10000);
    xui::LogsDialog *viewer = xui::LogsDialog::openInstance();
    QVERIFY(QTest::qWaitForWindowExposed(viewer, testsupport::kWindowWaitMs));
    // The lines of this run so far: sign-in, the start-up requests, the player.
    QTRY_VERIFY(viewer->proxy()->rowCount() > 10);
    QVERIFY(!viewer->logList()->visualRect(viewer->proxy()->index(0, 0)).isEmpty());
    const QImage picture = tour.shot(QStringLiteral("170-log-viewer"), viewer);
    QVERIFY(tour::look::hasContent(picture));
    const QStringList cut = tour::look::cutTexts(viewer);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    viewer->close();
    QTRY_VERIFY(!xui::LogsDialog::openInstance() || !xui::LogsDialog::openInstance()->isVisible());
}

tour::Registration step({170, QStringLiteral("log-viewer"), logViewer});

} // namespace
