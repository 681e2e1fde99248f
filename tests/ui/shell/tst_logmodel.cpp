// The log viewer's list: the 5000-entry cap with counts that follow, the
// severity mask and the search of the filter, and the row painting's
// message column and tooltip.
#include "kit/widgets/PlainToolTip.h"
#include "support/WindowWait.h"
#include "ui/shell/logs/LogDelegate.h"
#include "ui/shell/logs/LogFilterProxy.h"
#include "ui/shell/logs/LogModel.h"

#include <QHelpEvent>
#include <QListView>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

using logger::Entry;
using logger::Severity;
using xui::LogFilterProxy;
using xui::LogModel;

namespace {

Entry entry(int n, Severity severity = Severity::Info, const QString &message = QString(),
            const QString &category = QStringLiteral("network"))
{
    Entry e;
    e.time = QDateTime(QDate(2026, 12, 12), QTime(10, 0)).addMSecs(n);
    e.severity = severity;
    e.category = category;
    e.message = message.isEmpty() ? QStringLiteral("line %1").arg(n) : message;
    return e;
}

QList<Entry> entries(int from, int count, Severity severity = Severity::Info)
{
    QList<Entry> list;
    for (int i = from; i < from + count; ++i)
        list << entry(i, severity);
    return list;
}

// Takes the abstract model so that a filter proxy can be read the same way as a LogModel, in the
// order its rows are shown.
QStringList shownMessages(const QAbstractItemModel &model)
{
    QStringList messages;
    for (int row = 0; row < model.rowCount(); ++row)
        messages << model.index(row, 0).data(LogModel::MessageRole).toString();
    return messages;
}

} // namespace

// Each test builds its own model and proxy, so no state passes from one test to the next.
class tst_LogModel : public QObject
{
    Q_OBJECT

private slots:
    void appendBeyondTheCapDropsTheOldestAndTheirCounts()
    {
        LogModel model;
        // 4995 entries leave room for five more under the cap, so the ten appended below push out
        // exactly five, and those five are the errors.
        model.setEntries(entries(0, 5, Severity::Error) + entries(5, 4990, Severity::Info));
        QCOMPARE(model.countFor(Severity::Error), 5u);
        // The spies are attached after setEntries, so they record only what the append emits.
        QSignalSpy counts(&model, &LogModel::countsChanged);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        model.appendEntries(entries(4995, 10, Severity::Warning));
        QCOMPARE(model.rowCount(), 5000);
        QCOMPARE(counts.size(), 1);
        // One signal for five dropped rows means they leave as a single block, not row by row.
        QCOMPARE(removed.size(), 1);
        QCOMPARE(model.countFor(Severity::Error), 0u); // the five oldest were the errors
        QCOMPARE(model.countFor(Severity::Info), 4990u);
        QCOMPARE(model.countFor(Severity::Warning), 10u);
        // Entries 0 to 4 are gone, so the first row is entry 5 and the last is 4995 + 10 - 1 =
        // 5004.
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("line 5"));
        QCOMPARE(model.index(4999, 0).data().toString(), QStringLiteral("line 5004"));
    }

    void setEntriesKeepsTheNewestInOrder()
    {
        LogModel model;
        // 1000 entries over the cap: the first 1000 are skipped and 1000 to 5999 stay, oldest
        // first.
        model.setEntries(entries(0, 6000));
        QCOMPARE(model.rowCount(), 5000);
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("line 1000"));
        QCOMPARE(model.index(4999, 0).data().toString(), QStringLiteral("line 5999"));
        QCOMPARE(model.countFor(Severity::Info), 5000u);
    }

    void emptyAppendSaysNothing()
    {
        LogModel model;
        QSignalSpy counts(&model, &LogModel::countsChanged);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.appendEntries({});
        QCOMPARE(counts.size(), 0);
        QCOMPARE(inserted.size(), 0);
    }

    void unknownSeverityIsHeldButCountedNowhere()
    {
        LogModel model;
        // 7 is cast to a severity outside the four named ones, standing for an entry whose level
        // the model does not know.
        model.setEntries({entry(1, Severity(7)), entry(2, Severity::Debug)});
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.countFor(Severity(7)), 0u);
        QCOMPARE(model.countFor(Severity::Debug), 1u);
        LogFilterProxy proxy;
        proxy.setSourceModel(&model);
        // No mask is set here, so even the proxy's default filter leaves the unknown severity out
        // while it lets Debug through.
        QCOMPARE(shownMessages(proxy), QStringList{QStringLiteral("line 2")});
        // The source model still hands out the whole entry, so hiding it is the proxy's doing
        // alone.
        QCOMPARE(model.index(0, 0).data(LogModel::EntryRole).value<Entry>().message,
                 QStringLiteral("line 1"));
        QVERIFY(!model.index(0, 0).data(Qt::DecorationRole).isValid());
    }

    void filter_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("shown");
        const QStringList all{"Fetch failed", "FAIL in guide", "all fine", "warned once"};
        // The mask holds one bit per severity and 15 sets all four. The rows below show that 12
        // covers Warning and Error, and that 1 is Debug.
        QTest::newRow("everything") << 15 << QString() << all;
        QTest::newRow("nothing") << 0 << QString() << QStringList();
        QTest::newRow("warnings and errors") << 12 << QString() << QStringList{"Fetch failed", "warned once"};
        QTest::newRow("search trimmed, any case")
            << 15 << "  Fail " << QStringList{"Fetch failed", "FAIL in guide"};
        // The first entry has the category "epg" but no message contains that text, so a search
        // that also looked at categories would find a row here.
        QTest::newRow("category label not searched") << 15 << "EPG" << QStringList();
        // "fail" matches an Error and an Info message, and mask 1 admits neither: a row must pass
        // both the mask and the search.
        QTest::newRow("search within mask") << 1 << "fail" << QStringList();
    }
    void filter()
    {
        QFETCH(int, mask);
        QFETCH(QString, search);
        QFETCH(QStringList, shown);
        LogModel model;
        model.setEntries({entry(1, Severity::Error, "Fetch failed", "epg"),
                          entry(2, Severity::Info, "FAIL in guide"), entry(3, Severity::Debug, "all fine"),
                          entry(4, Severity::Warning, "warned once")});
        LogFilterProxy proxy;
        proxy.setSourceModel(&model);
        proxy.setSeverityMask(mask);
        proxy.setSearchText(search);
        QCOMPARE(shownMessages(proxy), shown);
    }

    void messageColumnIsCutAndOffersTheWholeText()
    {
        // Of 1000 pixels the message gets 701, so 299 go to the rest of the row. A width of 200
        // has nothing left for the message, and the result stops at 0 instead of going negative.
        QCOMPARE(xui::LogDelegate::messageWidth(200), 0);
        QCOMPARE(xui::LogDelegate::messageWidth(1000), 701);

        LogModel model;
        // 15 characters repeated 40 times make 600, far more than fits in the 700 pixel wide view.
        const QString longMessage = QStringLiteral("a long message ").repeated(40);
        model.setEntries({entry(1, Severity::Error, longMessage), entry(2, Severity::Info, "short")});
        QListView view;
        xui::LogDelegate delegate;
        view.setModel(&model);
        view.setItemDelegate(&delegate);
        // The fixed dark background has a lightness of about 38, well under the limit of 140 used
        // below, so only light text counts as ink.
        view.setStyleSheet(QStringLiteral("QListView { background: #21252B; }"));
        view.resize(700, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view, testsupport::kWindowWaitMs));

        // The row's right end stays clear: the message is cut before it.
        const QRect row = view.visualRect(model.index(0, 0));
        QCOMPARE(row.height(), delegate.sizeHint({}, {}).height());
        const QImage image = view.viewport()->grab().toImage();
        bool inkNearEnd = false;
        // Scans the 12 pixel columns just before the row's last one, over its full height.
        for (int x = row.right() - 12; x < row.right(); ++x) {
            for (int y = row.top(); y <= row.bottom(); ++y)
                inkNearEnd |= QColor(image.pixel(x, y)).lightness() > 140;
        }
        QVERIFY(!inkNearEnd);

        // The delegate is called directly with this event. It serves for both rows, since the
        // option's rectangle and the index say which row is meant.
        QHelpEvent help(QEvent::ToolTip, row.center(), view.viewport()->mapToGlobal(row.center()));
        QStyleOptionViewItem option;
        option.rect = row;
        QVERIFY(delegate.helpEvent(&help, &view, option, model.index(0, 0)));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), xui::plainToolTip(longMessage)); // escaped, shown as written
        // The short message fits its column, so the delegate still reports the event as handled
        // but takes the earlier tooltip away.
        option.rect = view.visualRect(model.index(1, 0));
        QVERIFY(delegate.helpEvent(&help, &view, option, model.index(1, 0)));
        QTRY_VERIFY(!QToolTip::isVisible());
    }
};

QTEST_MAIN(tst_LogModel)
#include "tst_logmodel.moc"
