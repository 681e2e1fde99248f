// "Old provider (expired)" on the dashboard: a click checks the provider
// account, which the demo provider answers as an expired subscription, and
// the dashboard says so, with the date it ended and the provider's message.
#include "tour/Tour.h"

#include "DemoAccount.h"

#include "kit/layers/MessageDialog.h"
#include "kit/widgets/Button.h"
#include "ui/pages/dashboard/DashboardPage.h"
#include "ui/pages/dashboard/PlaylistCard.h"
#include "ui/pages/dashboard/PlaylistCarousel.h"
#include "ui/shell/AppWindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>

namespace {

// Looks the text up in the "account_check" context, so the comparisons below follow the installed
// language; without a translation the source text comes back.
QString trAccount(const char *text)
{
    return QCoreApplication::translate("account_check", text);
}

void expiredPlaylist(tour::Tour &tour)
{
    AppWindow *window = tour.window();
    QVERIFY2(tour.ensureSignedIn(), "the demo account could not sign in");
    DashboardPage *dashboard = window->dashboardPage();
    QVERIFY(dashboard);
    QTRY_COMPARE_WITH_TIMEOUT(tour::currentPage(window), static_cast<QWidget *>(dashboard), 20000);
    xui::PlaylistCard *card = nullptr;
    // The condition assigns the card on each poll, since the carousel may not hold it until the
    // playlists have arrived.
    QTRY_VERIFY_WITH_TIMEOUT(
        (card = dashboard->playlistCarousel()->cardForId(int(demo::DemoPlaylist::Expired))) != nullptr,
        10000);

    QString title;
    QString message;
    // Set up before the click, so the message cannot open unnoticed. The texts are copied before
    // the confirm button is pressed, and the checks below no longer need the dialog.
    const auto shown = tour::onNextLayer<xui::MessageDialog>([&](xui::MessageDialog *dialog) {
        title = dialog->titleLabel()->text();
        message = dialog->messageLabel()->text();
        tour.shot(QStringLiteral("025-expired-playlist"));
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
    });
    QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
    QVERIFY2(tour::waitFor([&] { return *shown; }, 30000), "no message came for the expired playlist");
    QCOMPARE(title, trAccount("Subscription expired"));
    // Keeps only the words before the date, "Your subscription ended on ", so the check does not
    // depend on how the date is formatted.
    const QString ended = trAccount("Your subscription ended on %1.\n\n").section(QStringLiteral("%1"), 0, 0);
    QVERIFY2(message.contains(ended), qPrintable(message));
    QVERIFY2(message.contains(demo::kExpiredMessage), qPrintable(message));
    // An expired account must not be reported as one with a wrong password.
    QVERIFY2(!message.contains(trAccount("Credentials rejected")), qPrintable(message));
    // The expired playlist opens no page of its own.
    QCOMPARE(tour::currentPage(window), static_cast<QWidget *>(dashboard));
}

tour::Registration step({25, QStringLiteral("expired-playlist"), expiredPlaylist});

} // namespace
