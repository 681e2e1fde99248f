// The account tab: the open playlist's settings, one picture per tab of its
// tab bar (general information, guide, playlist, player, connections,
// categories, customising), each tab chosen with a click as a person would.
#include "tour/Tour.h"

#include "kit/widgets/TabBar.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/settings/AccountView.h"

#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>

namespace {

QString slug(const QString &label)
{
    QString text =
        label.toLower().replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    while (text.startsWith(QLatin1Char('-')))
        text.remove(0, 1);
    while (text.endsWith(QLatin1Char('-')))
        text.chop(1);
    return text;
}

void accountSettings(tour::Tour &tour)
{
    QString why;
    QVERIFY2(tour.openDemoTv(&why), qPrintable(why));
    QVERIFY(tour.clickTab(QStringLiteral("account")));
    xui::AccountView *view = tour.browser()->accountView();
    QVERIFY(view);
    // The panels are built one per event-loop turn after a short wait.
    QTRY_VERIFY_WITH_TIMEOUT(view->prewarmFinished() && view->tabBar()->isEnabled(), 15000);
    const QList<xui::AccountView::PanelKind> kinds = view->tabKinds();
    const QStringList labels = view->tabBar()->tabs();
    QCOMPARE(labels.size(), kinds.size());
    QVERIFY(kinds.size() >= 5);
    QStringList names;
    for (int i = 0; i < kinds.size(); ++i)
        names.append(QStringLiteral("120-account-%1-%2").arg(i + 1).arg(slug(labels.at(i))));
    const QList<QImage> pictures = tour.shotEach(names, [&](int i) {
        QTest::mouseClick(view->tabBar(), Qt::LeftButton, {}, view->tabBar()->tabRect(i).center());
        QTRY_COMPARE_WITH_TIMEOUT(view->tabBar()->currentIndex(), i, 5000);
        QWidget *page = view->page(kinds.at(i));
        QTRY_VERIFY_WITH_TIMEOUT(view->stack()->currentWidget() == page && page->isVisible(), 10000);
        const QStringList cut = tour::look::cutTexts(page);
        QVERIFY2(cut.isEmpty(),
                 qPrintable(names.at(i) + QStringLiteral(": ") + cut.join(QStringLiteral("; "))));
    });
    QCOMPARE(pictures.size(), kinds.size());
    for (int i = 0; i < pictures.size(); ++i)
        QVERIFY2(tour::look::hasContent(pictures.at(i)), qPrintable(names.at(i)));
    // Back on the first tab for whoever comes next.
    QTest::mouseClick(view->tabBar(), Qt::LeftButton, {}, view->tabBar()->tabRect(0).center());
    QTRY_COMPARE(view->tabBar()->currentIndex(), 0);
}

tour::Registration step({120, QStringLiteral("account-settings"), accountSettings});

} // namespace
