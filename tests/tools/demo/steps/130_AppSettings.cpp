// The application settings from the side menu: a layer over the window with
// its panes beside a sidebar, one picture per pane, each chosen with a click
// in the sidebar; Cancel closes it.
#include "tour/Tour.h"

#include "kit/widgets/Button.h"
#include "kit/widgets/IconButton.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/Sidebar.h"
#include "ui/shell/settings/SettingsDialog.h"

#include <QListWidget>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>

namespace {

// Lowercases the label and turns each run of characters outside a-z and 0-9 into one dash, so
// "Audio & Video" becomes "audio-video". Accented letters fall outside the range too. A label with
// no such letters or digits comes out empty.
QString slug(const QString &label)
{
    QString text =
        label.toLower().replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    // A run at either end leaves a dash there: "(Beta)" is "-beta-" at this point and ends as
    // "beta".
    while (text.startsWith(QLatin1Char('-')))
        text.remove(0, 1);
    while (text.endsWith(QLatin1Char('-')))
        text.chop(1);
    return text;
}

// The walk through the open settings layer; ends with Cancel.
void walkPanes(tour::Tour &tour, bool &walked)
{
    AppWindow *window = tour.window();
    xui::SettingsDialog *dialog = window->settingsDialog();
    QListWidget *panes = dialog->sidebarList();
    QVERIFY(panes->count() >= 5);
    QStringList names;
    for (int i = 0; i < panes->count(); ++i)
        names.append(QStringLiteral("130-settings-%1-%2").arg(i + 1).arg(slug(panes->item(i)->text())));
    const QList<QImage> pictures = tour.shotEach(
        names,
        [&](int i) {
            // The row's rectangle is in viewport coordinates, so the click has to go to the
            // viewport and not to the list itself.
            const QRect row = panes->visualItemRect(panes->item(i));
            QTest::mouseClick(panes->viewport(), Qt::LeftButton, {}, row.center());
            // A failed check in here returns from the lambda only, not from walkPanes.
            QTRY_COMPARE_WITH_TIMEOUT(dialog->paneStack()->currentIndex(), i, 5000);
            const QStringList cut = tour::look::cutTexts(dialog);
            QVERIFY2(cut.isEmpty(),
                     qPrintable(names.at(i) + QStringLiteral(": ") + cut.join(QStringLiteral("; "))));
        },
        nullptr);
    QCOMPARE(pictures.size(), names.size());
    for (int i = 0; i < pictures.size(); ++i)
        QVERIFY2(tour::look::hasContent(pictures.at(i)), qPrintable(names.at(i)));
    // Reached only when no check above returned early, which is how the caller tells a full walk
    // from a broken one.
    walked = true;
}

void appSettings(tour::Tour &tour)
{
    AppWindow *window = tour.window();
    QVERIFY2(tour.ensureSignedIn(), "the demo account could not sign in");
    QVERIFY(tour.openSideMenu());
    bool walked = false;
    // Set up before the click, so that it is in place when the layer opens.
    const auto done = tour::onNextLayer<xui::SettingsDialog>([&](xui::SettingsDialog *dialog) {
        walkPanes(tour, walked);
        // Runs even after walkPanes gave up early, so the layer does not stay open over the
        // window.
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    });
    // The side menu slides shut, then the layer opens.
    QTest::mouseClick(window->sidebar()->settingsItem(), Qt::LeftButton);
    // This wait spans the whole walk over the panes, not just the opening of the layer.
    QTRY_VERIFY_WITH_TIMEOUT(*done, 60000);
    QVERIFY(walked);
    QTRY_VERIFY_WITH_TIMEOUT(!window->settingsDialog()->isVisible(), 10000);
    // The menu is closed only if it is still open, and the slide has to end as well, so the next
    // step does not begin with a moving menu.
    if (window->sidebar()->isOpen()) {
        QTest::mouseClick(window->sidebar()->closeButton(), Qt::LeftButton);
        QTRY_VERIFY(!window->sidebar()->isOpen() && !window->sidebar()->isSliding());
    }
}

tour::Registration step({130, QStringLiteral("app-settings"), appSettings});

} // namespace
