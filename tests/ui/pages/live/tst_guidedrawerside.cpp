// The programme guide drawer of the live pane comes in from the window's far
// edge: the right one left to right, the left one in a right to left
// language, where the side menu comes in from the right.

#include "LiveTestDb.h"

#include "core/i18n/Language.h"
#include "kit/widgets/IconButton.h"
#include "support/WindowWait.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/live/EpgGuideDrawer.h"
#include "ui/pages/live/LivePane.h"

#include <QDateTime>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace xui;
using livetest::LiveDb;

class tst_GuideDrawerSide : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { i18n::load(QString::fromLatin1(i18n::kSourceCode)); }

    void opensFromTheFarEdge_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("fromLeft");
        QTest::newRow("english") << "en-US" << QString() << false;
        QTest::newRow("arabic") << "ar-SA" << QString() << true;
        QTest::newRow("arabic chosen while open") << "en-US"
                                                  << "ar-SA" << true;
        QTest::newRow("english chosen again") << "ar-SA"
                                              << "en-US" << false;
    }

    // Through the playlist browser as the playlist page holds it: a channel
    // opened in the live pane, its guide button clicked.
    void opensFromTheFarEdge()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, fromLeft);
        i18n::load(before);

        LiveDb data;
        data.addCategory(10, QStringLiteral("News"), 0);
        QVERIFY(data.addChannels(10, 1, 3));
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        QVERIFY(data.addProgrammes(
            {{QStringLiteral("ch1"), now - 600, now + 1800, QStringLiteral("Morning"), {}},
             {QStringLiteral("ch1"), now + 1800, now + 3600, QStringLiteral("Noon"), {}}}));

        QWidget window;
        window.resize(1280, 800);
        auto *layout = new QVBoxLayout(&window);
        auto *browser = new CategoryBrowserView(data.db.get(), &window);
        layout->addWidget(browser);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        browser->setApiSupport(true);
        browser->setAccountContext(QStringLiteral("livetest"), true, {}, QString());
        browser->setSettingsScope(QStringLiteral("livetest"));
        browser->openRestoringLastTab(1);

        LivePane *pane = browser->livePane();
        QTRY_VERIFY_WITH_TIMEOUT(pane->channelList()->count() > 0, 10000);
        emit pane->channelList()->itemActivated(pane->channelList()->item(0));
        QTRY_VERIFY_WITH_TIMEOUT(pane->guideButton()->isVisible(), 10000);
        QTest::mouseClick(pane->guideButton(), Qt::LeftButton);

        EpgGuideDrawer *drawer = browser->guideDrawer();
        QVERIFY(drawer);
        QWidget *host = drawer->parentWidget();
        QVERIFY(host);
        // The slide begins just outside the edge it comes in from.
        if (i18n::isRightToLeft(before))
            QCOMPARE(drawer->x(), -drawer->width());
        else
            QCOMPARE(drawer->x(), host->width());
        QTRY_VERIFY_WITH_TIMEOUT(drawer->isOpen() && !drawer->isSliding(), 10000);
        if (!after.isEmpty()) {
            i18n::load(after);
            QCOMPARE(window.isRightToLeft(), i18n::isRightToLeft(after));
        }
        QCOMPARE(drawer->height(), host->height());
        QVERIFY(drawer->width() < host->width());
        if (fromLeft)
            QCOMPARE(drawer->x(), 0);
        else
            QCOMPARE(drawer->x() + drawer->width(), host->width());

        QTest::keyClick(drawer, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!drawer->isOpen(), 10000);
        pane->releasePlayback();
    }
};

QTEST_MAIN(tst_GuideDrawerSide)
#include "tst_guidedrawerside.moc"
