// The trailer of the one demo movie that has one: its detail page shows the
// trailer button, and a click hands the locally served trailer page to the
// desktop's browser (this build has no embedded web view), where the page
// plays the trailer's film. Where no browser opens, a message gives the
// address to copy.
#include "tour/Tour.h"

#include "DemoServices.h"

#include "kit/layers/MessageDialog.h"
#include "kit/widgets/Button.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/browse/ContentModel.h"
#include "ui/pages/browse/GridPane.h"
#include "ui/pages/browse/PosterGridView.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"
#include "ui/pages/detail/DetailPage.h"
#include "ui/pages/detail/TrailerWindow.h"
#include "ui/shell/AppWindow.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

namespace {

QByteArray fetch(const QUrl &url, int *status)
{
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(QNetworkRequest(url));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    return body;
}

void trailer(tour::Tour &tour)
{
    QString why;
    xui::PlaylistDetailPage *page = tour.openDemoTv(&why);
    QVERIFY2(page, qPrintable(why));
    QVERIFY(tour.clickTab(QStringLiteral("vod")));
    // The movie is in the first category, which the tab opens on.
    const QString title = tour.services().provider().catalogue().movieName(demo::DemoServices::kTrailerMovie);
    xui::GridPane *pane = tour.browser()->movieGrid();
    int row = -1;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (int i = 0; i < pane->proxy()->rowCount(); ++i) {
                if (pane->proxy()->index(i, 0).data(xui::ContentModel::NameRole).toString() == title)
                    row = i;
            }
            return row >= 0 && pane->grid()->isVisible();
        }(),
        10000);
    const QModelIndex index = pane->proxy()->index(row, 0);
    pane->grid()->scrollTo(index);
    QTest::mouseClick(pane->grid()->viewport(), Qt::LeftButton, {}, pane->grid()->visualRect(index).center());
    xui::DetailPage *detail = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const auto &overlay : page->detailOverlays()) {
                if (overlay.mode == xui::PlaylistDetailPage::DetailMode::Expanded)
                    detail = overlay.page;
            }
            return detail && detail->stack()->currentWidget() == detail->contentPage();
        }(),
        15000);
    QTRY_VERIFY_WITH_TIMEOUT(detail->trailerButton()->isVisible(), 15000);
    const QString wrong = tour.lookAt(QStringLiteral("087-movie-with-trailer"), nullptr, detail);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    // The desktop's browser is not started: the address it would get is kept.
    QList<QUrl> opened;
    xui::TrailerWindow::setBrowserOpenerForTesting([&opened](const QUrl &url) {
        opened.append(url);
        return true;
    });
    const auto restore = qScopeGuard([] { xui::TrailerWindow::setBrowserOpenerForTesting({}); });
    QTest::mouseClick(detail->trailerButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 10000);
    // The page the browser gets is the demo's own, and its film plays from there.
    QCOMPARE(opened.first().host(), QStringLiteral("127.0.0.1"));
    int status = 0;
    const QByteArray html = fetch(opened.first(), &status);
    QCOMPARE(status, 200);
    QVERIFY(html.contains("<video src=\"demo.mp4\""));
    const QByteArray film = fetch(opened.first().resolved(QUrl(QStringLiteral("demo.mp4"))), &status);
    QCOMPARE(status, 200);
    QCOMPARE(film.mid(4, 4), QByteArray("ftyp"));

    // A desktop where no browser opens: the person is told, with the address.
    xui::TrailerWindow::setBrowserOpenerForTesting([](const QUrl &) { return false; });
    QTest::mouseClick(detail->trailerButton(), Qt::LeftButton);
    xui::MessageDialog *told = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (auto *dialog : tour.window()->findChildren<xui::MessageDialog *>()) {
                if (dialog->isVisible())
                    told = dialog;
            }
            return told != nullptr;
        }(),
        10000);
    const QString looks = tour.lookAt(QStringLiteral("087-trailer-no-browser"), nullptr, told);
    QVERIFY2(looks.isEmpty(), qPrintable(looks));
    told->reject();

    QTest::keyClick(detail, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(page->detailOverlays().cbegin(), page->detailOverlays().cend(),
                                         [](const auto &overlay) {
                                             return overlay.mode ==
                                                    xui::PlaylistDetailPage::DetailMode::Closed;
                                         }),
                             10000);
}

tour::Registration step({87, QStringLiteral("trailer"), trailer});

} // namespace
