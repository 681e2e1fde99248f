#include "kit/theme/Theme.h"
#include "kit/theme/ThemeSelection.h"
#include "support/WindowWait.h"
#include "ui/pages/live/LiveChannelDelegate.h"
#include "ui/pages/live/LiveChannelRole.h"
#include "ui/pages/live/LiveTokens.h"

#include <QDateTime>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>

using namespace xui;
using namespace xui::LiveChannelRole;

namespace {

// A list that remembers the regions its viewport repainted.
class ProbeList : public QListWidget
{
public:
    QList<QRect> painted;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        painted.append(event->rect());
        QListWidget::paintEvent(event);
    }
};

QListWidgetItem *addChannel(QListWidget &list, int streamId, const QString &name)
{
    auto *item = new QListWidgetItem(name);
    item->setData(StreamIdRole, streamId);
    item->setData(NumRole, streamId);
    list.addItem(item);
    return item;
}

// Eight channels shown through the delegate, in a list that records its
// repaints.
struct ShownList
{
    ShownList()
    {
        for (int i = 1; i <= 8; ++i)
            addChannel(list, i, QStringLiteral("Channel %1").arg(i));
        delegate = new LiveChannelDelegate(&list);
        delegate->view = &list;
        list.setItemDelegate(delegate);
        list.setUniformItemSizes(true);
        list.resize(320, 8 * 62 + 10);
        list.show();
    }
    ProbeList list;
    LiveChannelDelegate *delegate = nullptr;
};

QImage paintRow(LiveChannelDelegate &delegate, QListWidget &list, int row, int width = 300,
                QStyle::State extra = {})
{
    QImage image(width, LiveChannelDelegate::kRowHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, width, LiveChannelDelegate::kRowHeight);
    option.state = QStyle::State_Enabled | extra;
    option.widget = &list;
    delegate.paint(&painter, option, list.model()->index(row, 0));
    painter.end();
    return image;
}

bool isWhite(const QColor &c)
{
    return c.red() > 250 && c.green() > 250 && c.blue() > 250;
}

// Ink (non-white pixels) inside a rectangle.
int inkIn(const QImage &image, const QRect &rect)
{
    int ink = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ink += isWhite(image.pixelColor(x, y)) ? 0 : 1;
    return ink;
}

} // namespace

class tst_LiveChannelDelegate : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { theme::previewThemeSelection(QStringLiteral("light")); }

    void rowIsSixtyTwoPixels()
    {
        LiveChannelDelegate delegate;
        QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), QModelIndex()), QSize(0, 62));
    }

    // The logo placeholder sits in the 36 px box 13 px from the top, the
    // indicator in the 18 px square 30 px from the right edge; nothing of the
    // indicator shows on rows that are not playing.
    void logoAndIndicatorPositions()
    {
        QListWidget list;
        addChannel(list, 7, QStringLiteral("News 24"));
        addChannel(list, 8, QStringLiteral("Sports"));
        LiveChannelDelegate delegate(&list);
        delegate.view = &list;
        delegate.setActiveChannel(7, LiveChannelDelegate::Paused);

        const QImage active = paintRow(delegate, list, 0);
        const QImage idle = paintRow(delegate, list, 1);
        const QRect placeholder(21, 13 + 9, 18, 18);
        QVERIFY(inkIn(idle, placeholder) > 10);
        // Nothing left of the logo box or above it on an idle row.
        QCOMPARE(inkIn(idle, QRect(0, 0, 12, 62)), 0);
        const QRect indicator(300 - 1 - 30, (61 - 17) / 2, 18, 18);
        QCOMPARE(inkIn(idle, indicator), 0);
        // The paused icon in the accent colour inside the indicator square.
        bool accentInk = false;
        const QColor accent = live_tokens::accent();
        for (int y = indicator.top(); y <= indicator.bottom(); ++y)
            for (int x = indicator.left(); x <= indicator.right(); ++x) {
                const QColor c = active.pixelColor(x, y);
                if (qAbs(c.red() - accent.red()) < 30 && qAbs(c.green() - accent.green()) < 30 &&
                    qAbs(c.blue() - accent.blue()) < 30)
                    accentInk = true;
            }
        QVERIFY(accentInk);
        // The active row has a background (light theme: the companion wash)
        // and the accent bar at its left edge.
        QVERIFY(!isWhite(active.pixelColor(150, 5)));
        QVERIFY(!isWhite(active.pixelColor(2, 31)));
        QVERIFY(isWhite(idle.pixelColor(150, 5)));
    }

    void logoIsClippedToTheCircleAndCached()
    {
        QListWidget list;
        QListWidgetItem *item = addChannel(list, 3, QStringLiteral("Logo"));
        QImage logo(64, 64, QImage::Format_ARGB32);
        logo.fill(Qt::blue);
        item->setData(LogoRole, logo);
        item->setData(IconUrlRole, QStringLiteral("http://127.0.0.1/logo.png"));
        LiveChannelDelegate delegate(&list);
        const QImage image = paintRow(delegate, list, 0);
        // The 26 px logo centred on (29, 30): blue at its centre, nothing blue
        // at the far corner of the 36 px box (outside the circle).
        QCOMPARE(image.pixelColor(29, 30), QColor(Qt::blue));
        QVERIFY(image.pixelColor(12, 13) != QColor(Qt::blue));
        QCOMPARE(delegate.cachedLogoCount(), 1);
        paintRow(delegate, list, 0);
        QCOMPARE(delegate.cachedLogoCount(), 1);
        // An empty URL is scaled each time and never cached.
        item->setData(IconUrlRole, QString());
        paintRow(delegate, list, 0);
        QCOMPARE(delegate.cachedLogoCount(), 1);
    }

    void programmeLineAndProgress()
    {
        QListWidget list;
        QListWidgetItem *item = addChannel(list, 5, QStringLiteral("Channel"));
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        item->setData(HasProgrammeRole, true);
        item->setData(ProgrammeTitleRole, QStringLiteral("Evening news"));
        item->setData(ProgrammeStartRole, QVariant::fromValue<qint64>(now - 1800));
        item->setData(ProgrammeStopRole, QVariant::fromValue<qint64>(now + 1800));
        LiveChannelDelegate delegate(&list);
        const QImage half = paintRow(delegate, list, 0);
        // Track from x 65 over R - L - 77 = 222 px at y 49..51; the first half
        // is accent, the rest track.
        const QColor accent = live_tokens::accent();
        const QColor early = half.pixelColor(65 + 40, 50);
        const QColor late = half.pixelColor(65 + 200, 50);
        QVERIFY(qAbs(early.red() - accent.red()) < 40);
        QVERIFY(early != late);
        // Without a stop after the start: title, no bar.
        item->setData(ProgrammeStopRole, QVariant::fromValue<qint64>(0));
        const QImage noBar = paintRow(delegate, list, 0);
        QCOMPARE(inkIn(noBar, QRect(65, 49, 222, 3)), 0);
        QVERIFY(inkIn(noBar, QRect(65, 30, 200, 14)) > 0);
        // An empty title shows no programme line at all.
        item->setData(ProgrammeTitleRole, QString());
        const QImage noTitle = paintRow(delegate, list, 0);
        QCOMPARE(inkIn(noTitle, QRect(65, 30, 222, 22)), 0);
    }

    void directSourceDot()
    {
        QListWidget list;
        QListWidgetItem *item = addChannel(list, 5, QStringLiteral("Channel"));
        LiveChannelDelegate delegate(&list);
        QCOMPARE(inkIn(paintRow(delegate, list, 0), QRect(300 - 1 - 15, 8, 8, 8)), 0);
        item->setData(DirectSourceRole, true);
        QVERIFY(inkIn(paintRow(delegate, list, 0), QRect(300 - 1 - 15, 8, 8, 8)) > 20);
    }

    void stateChangesAndTimer_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("ticks");
        QTest::newRow("none") << int(LiveChannelDelegate::None) << false;
        QTest::newRow("connecting") << int(LiveChannelDelegate::Connecting) << true;
        QTest::newRow("playing") << int(LiveChannelDelegate::Playing) << true;
        QTest::newRow("paused") << int(LiveChannelDelegate::Paused) << false;
        QTest::newRow("buffering") << int(LiveChannelDelegate::Buffering) << true;
        QTest::newRow("stopped") << int(LiveChannelDelegate::Stopped) << false;
        QTest::newRow("error") << int(LiveChannelDelegate::Error) << false;
    }
    void stateChangesAndTimer()
    {
        QFETCH(int, state);
        QFETCH(bool, ticks);
        LiveChannelDelegate delegate;
        delegate.setActiveChannel(4, LiveChannelDelegate::PlaybackState(state));
        QCOMPARE(delegate.isTickRunning(), ticks);
        QCOMPARE(delegate.isAnimating(), ticks);
        // A stream id of 0 never animates.
        delegate.setActiveChannel(0, LiveChannelDelegate::Playing);
        QVERIFY(!delegate.isTickRunning());
    }

    void clockSurvivesPauses()
    {
        LiveChannelDelegate delegate;
        delegate.setActiveChannel(4, LiveChannelDelegate::Playing);
        QTest::qWait(40);
        const qint64 before = delegate.animationElapsedMs();
        QVERIFY(before > 0);
        delegate.setActiveChannel(4, LiveChannelDelegate::Paused);
        QVERIFY(!delegate.isTickRunning());
        delegate.setActiveChannel(4, LiveChannelDelegate::Buffering);
        QVERIFY(delegate.isTickRunning());
        QVERIFY(delegate.animationElapsedMs() >= before);
        delegate.clearActiveChannel();
        QVERIFY(!delegate.isTickRunning());
        QCOMPARE(delegate.activeStreamId(), -1);
    }

    // Repaints: a repeated state is no repaint; the tick repaints the playing
    // row alone.
    void repaintsOnlyWhatChanged()
    {
        ShownList shown;
        ProbeList &list = shown.list;
        LiveChannelDelegate *delegate = shown.delegate;
        QVERIFY(QTest::qWaitForWindowExposed(&list, testsupport::kWindowWaitMs));
        QTest::qWait(20);

        delegate->setActiveChannel(3, LiveChannelDelegate::Paused);
        QTest::qWait(20);
        list.painted.clear();
        delegate->setActiveChannel(3, LiveChannelDelegate::Paused);
        QTest::qWait(50);
        QVERIFY(list.painted.isEmpty());

        delegate->setActiveChannel(3, LiveChannelDelegate::Playing);
        QTest::qWait(20);
        list.painted.clear();
        QTest::qWait(150);
        QVERIFY(!list.painted.isEmpty());
        const QRect rowRect = list.visualItemRect(list.item(2));
        for (const QRect &rect : std::as_const(list.painted))
            QVERIFY2(rowRect.contains(rect), qPrintable(QStringLiteral("repaint %1,%2 %3x%4")
                                                            .arg(rect.x())
                                                            .arg(rect.y())
                                                            .arg(rect.width())
                                                            .arg(rect.height())));
    }

    // A picture of the playing channel moves the indicator (its row alone);
    // when pictures stop coming (a stalled stream) the tick takes over again,
    // and a pause stops it as before.
    void picturesMoveTheIndicatorUntilTheyStop()
    {
        ShownList shown;
        ProbeList &list = shown.list;
        LiveChannelDelegate *delegate = shown.delegate;
        QVERIFY(QTest::qWaitForWindowExposed(&list, testsupport::kWindowWaitMs));
        const QRect rowRect = list.visualItemRect(list.item(2));

        // Not animating: a picture changes nothing.
        delegate->advanceWithPicture();
        QVERIFY(!delegate->isTickRunning());

        // The state change repaints the whole list once.
        list.painted.clear();
        delegate->setActiveChannel(3, LiveChannelDelegate::Playing);
        QTRY_VERIFY(list.painted.contains(list.viewport()->rect()));
        list.painted.clear();
        delegate->advanceWithPicture();
        QVERIFY(delegate->isTickRunning());
        QTRY_VERIFY(!list.painted.isEmpty());
        for (const QRect &rect : std::as_const(list.painted))
            QVERIFY(rowRect.contains(rect));

        // No more pictures: the indicator keeps moving on its own.
        for (int round = 0; round < 3; ++round) {
            list.painted.clear();
            QTRY_VERIFY(!list.painted.isEmpty());
            for (const QRect &rect : std::as_const(list.painted))
                QVERIFY(rowRect.contains(rect));
        }

        delegate->setActiveChannel(3, LiveChannelDelegate::Paused);
        QVERIFY(!delegate->isTickRunning());
        delegate->advanceWithPicture();
        QVERIFY(!delegate->isTickRunning());
    }
};

QTEST_MAIN(tst_LiveChannelDelegate)
#include "tst_livechanneldelegate.moc"
