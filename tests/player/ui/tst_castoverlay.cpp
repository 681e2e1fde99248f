/*
 * Checks the cast device card on its own, without any real device search. The tests feed device
 * names and the connected name in by hand, then read back the card's size, texts, rows and
 * signals. Cases that depend on visibility put the card in a shown host widget, because
 * isVisible() is false for a child whose parent is hidden.
 */
#include "kit/widgets/Spinner.h"
#include "player/ui/CastOverlay.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace player;

class tst_CastOverlay : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs sizes() once per row added here; QFETCH looks the columns up by name, so names
    // and types must match on both sides.
    void sizes_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("scrollMin");
        QTest::newRow("1000x800") << QSize(1000, 800) << QSize(340, 291) << 225;
        QTest::newRow("500x400") << QSize(500, 400) << QSize(300, 260) << 194;
        // An area this small is filled completely by the card.
        QTest::newRow("200x150") << QSize(200, 150) << QSize(200, 150) << 84;
    }
    void sizes()
    {
        QFETCH(QSize, area);
        QFETCH(QSize, size);
        QFETCH(int, scrollMin);
        CastOverlay card;
        card.fitToContainer(area);
        QCOMPARE(card.size(), size);
        QCOMPARE(card.scrollArea()->minimumHeight(), scrollMin);
    }

    void waitingTexts()
    {
        QWidget host;
        host.resize(900, 600);
        CastOverlay card(&host);
        host.show();
        // Shortened so that the change to the long-search text comes well within the time
        // QTRY_VERIFY waits.
        card.hintTimer()->setInterval(50);
        card.showOverlay();
        QVERIFY(card.spinner()->isSpinning());
        QCOMPARE(card.emptyLabel()->text(), QStringLiteral("Searching for cast devices..."));
        QTRY_VERIFY(card.isSearchingLong());
        QCOMPARE(
            card.emptyLabel()->text(),
            QStringLiteral("Still searching. Make sure your TV and this device are on the same network."));
        card.setDevices({QStringLiteral("Living room")});
        QVERIFY(!card.spinner()->isVisible());
        QVERIFY(!card.emptyLabel()->isVisible());
        QCOMPARE(card.rows().size(), 1);
        // Losing the last device brings back the long-search text, not the first one: the search
        // state outlives a device list. Closing and reopening is what resets it.
        card.setDevices({});
        QCOMPARE(
            card.emptyLabel()->text(),
            QStringLiteral("Still searching. Make sure your TV and this device are on the same network."));
        card.close();
        card.showOverlay();
        QCOMPARE(card.emptyLabel()->text(), QStringLiteral("Searching for cast devices..."));
    }

    void clicksReportAndKeepTheCardOpen()
    {
        QWidget host;
        host.resize(900, 600);
        CastOverlay card(&host);
        host.show();
        card.setDevices({QStringLiteral("Kitchen"), QStringLiteral("Den"), QStringLiteral("Den")});
        card.setConnectedDevice(QStringLiteral("Den"));
        card.showOverlay();
        const QList<QPushButton *> rows = card.rows();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(1)->property("connected").toBool(), true);
        QCOMPARE(rows.at(2)->property("connected").toBool(), true); // the name twice: both marked
        QSignalSpy selected(&card, &CastOverlay::deviceSelected);
        QSignalSpy disconnect(&card, &CastOverlay::disconnectRequested);
        rows.at(0)->click();
        // Row 1 is the connected device, so this click asks to disconnect and adds nothing to the
        // selected signals.
        rows.at(1)->click();
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().at(0).toString(), QStringLiteral("Kitchen"));
        QCOMPARE(disconnect.count(), 1);
        QVERIFY(card.isVisible());
    }

    void sameConnectedNameDoesNotRebuild()
    {
        CastOverlay card;
        card.setConnectedDevice(QStringLiteral("TV"));
        // Taken after the first call, so the test does not depend on how many rebuilds came
        // before.
        const int rebuilds = card.rebuilds();
        card.setConnectedDevice(QStringLiteral("TV"));
        QCOMPARE(card.rebuilds(), rebuilds);
        // The connected name matches no row now, so nothing may be marked.
        card.setDevices({QStringLiteral("Other")});
        QCOMPARE(card.rows().first()->property("connected").toBool(), false);
    }

    // The alpha is written with three decimals: 0.16 becomes 0.160.
    void rgba() { QCOMPARE(rgbaText(QColor(255, 90, 60), 0.16), QStringLiteral("rgba(255,90,60,0.160)")); }
};

// The .moc include below is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_CastOverlay)
#include "tst_castoverlay.moc"
