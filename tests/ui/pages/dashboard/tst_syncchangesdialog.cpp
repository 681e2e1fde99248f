/*
 * Feeds hand-built content diffs to the sync changes dialog and checks the tabs, panes, names and
 * count badges that result. A test fills a SyncContentDiff and passes it to setContent with a
 * flag: true shows live, movie and series changes, false shows M3U channels. The texts and badges
 * helpers then read the widgets back. The modal tests queue a timer before exec, because exec
 * blocks until something inside its event loop closes the dialog.
 */
#include "kit/layers/LayerHost.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/widgets/Badge.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/TabBar.h"
#include "kit/widgets/Text.h"
#include "support/WindowWait.h"
#include "ui/pages/dashboard/StableStackedWidget.h"
#include "ui/pages/dashboard/SyncChangesDialog.h"
#include "ui/pages/dashboard/SyncEntryDelegate.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QTest>
#include <QTimer>

using namespace xui;

namespace {

// Numbers names from 1, so entries(2, "Film") gives "Film 1" and "Film 2", both with the same
// group. A count of 0 gives an empty list, and the default null group reads as no group in
// texts().
QList<storage::SyncChangeEntry> entries(int count, const QString &stem, const QString &group = QString())
{
    QList<storage::SyncChangeEntry> list;
    for (int i = 0; i < count; ++i)
        list.append({QStringLiteral("%1 %2").arg(stem).arg(i + 1), group});
    return list;
}

// Collects label texts first and list rows after them, so a test can ask whether a string appears
// without knowing which widget carries it. Hidden widgets are included, since findChildren does
// not look at visibility.
QStringList texts(QWidget *root)
{
    QStringList out;
    for (QLabel *label : root->findChildren<QLabel *>())
        out << label->text();
    for (QListWidget *list : root->findChildren<QListWidget *>()) {
        for (int i = 0; i < list->count(); ++i) {
            out << list->item(i)->text();
            // The group sits in its own item role, apart from the row's text, so it has to be read
            // separately. Empty groups are skipped to keep blank strings out of the result.
            const QString group = list->item(i)->data(SyncEntryDelegate::GroupRole).toString();
            if (!group.isEmpty())
                out << group;
        }
    }
    return out;
}

// Keeps the order in which findChildren meets the badges. panesOnlyForKindsWithChanges depends on
// it, expecting the added count "2" ahead of the removed count "0".
QStringList badges(QWidget *root)
{
    QStringList out;
    for (Badge *badge : root->findChildren<Badge *>())
        out << badge->text();
    return out;
}

} // namespace

class tst_SyncChangesDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. The fixed locale makes "1,500" in countsFollowLocale independent
    // of the machine's own settings.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Only added movies are filled in, so one tab and one pane are expected. The pane still
    // carries both halves: the empty one says "Nothing removed" and has a "0" badge.
    void panesOnlyForKindsWithChanges()
    {
        storage::SyncContentDiff diff;
        diff.movies.added = entries(2, QStringLiteral("Film"));
        SyncChangesDialog dialog;
        dialog.setContent(diff, true);
        QCOMPARE(dialog.tabBar()->tabs(), QList<QString>{QStringLiteral("Movies")});
        QVERIFY(!dialog.tabRow()->isHidden());
        QCOMPARE(dialog.stack()->count(), 1);
        const QStringList shown = texts(dialog.stack()->widget(0));
        QVERIFY(shown.contains(QStringLiteral("Added")));
        QVERIFY(shown.contains(QStringLiteral("Removed")));
        QVERIFY(shown.contains(QStringLiteral("Film 1")));
        QVERIFY(shown.contains(QStringLiteral("Nothing removed")));
        QCOMPARE(badges(dialog.stack()->widget(0)), (QStringList{QStringLiteral("2"), QStringLiteral("0")}));
    }

    void allThreeProviderKinds()
    {
        storage::SyncContentDiff diff;
        diff.live.removed = entries(1, QStringLiteral("Channel"));
        diff.movies.added = entries(1, QStringLiteral("Film"));
        diff.series.added = entries(1, QStringLiteral("Show"));
        // Filled in to show that the true flag leaves M3U channels out: four kinds have changes,
        // yet three tabs appear.
        diff.m3uChannels.added = entries(5, QStringLiteral("Ignored"));
        SyncChangesDialog dialog;
        dialog.setContent(diff, true);
        QCOMPARE(dialog.tabBar()->tabs(), (QList<QString>{QStringLiteral("Live TV"), QStringLiteral("Movies"),
                                                          QStringLiteral("Series")}));
        dialog.tabBar()->setCurrentIndex(2, false);
        // Emitted by hand so that the stack check does not depend on whether setCurrentIndex sends
        // the signal itself.
        Q_EMIT dialog.tabBar()->currentChanged(2);
        QCOMPARE(dialog.stack()->currentIndex(), 2);
        Q_EMIT dialog.tabBar()->currentChanged(7); // out of range: ignored
        QCOMPARE(dialog.stack()->currentIndex(), 2);
    }

    void m3uShowsChannelsWithGroupsOnly()
    {
        storage::SyncContentDiff diff;
        diff.m3uChannels.added = entries(1, QStringLiteral("News One"), QStringLiteral("News"));
        // An entry with a null group, so that a channel without a group is covered beside the
        // grouped one.
        diff.m3uChannels.removed = {{QStringLiteral("Loose"), QString()}};
        // Category and movie changes must leave no trace when the flag is false; the checks for
        // "Group 1" and "Film 1" below look for exactly these entries.
        diff.m3uCategories.added = entries(3, QStringLiteral("Group"));
        diff.movies.added = entries(1, QStringLiteral("Film"));
        SyncChangesDialog dialog;
        dialog.setContent(diff, false);
        QCOMPARE(dialog.tabBar()->tabs(), QList<QString>{QStringLiteral("Channels")});
        const QStringList shown = texts(dialog.stack()->widget(0));
        QVERIFY(shown.contains(QStringLiteral("News One 1")));
        QVERIFY(shown.contains(QStringLiteral("News")));
        QVERIFY(shown.contains(QStringLiteral("Loose")));
        QVERIFY(!shown.contains(QStringLiteral("Group 1")));
        QVERIFY(!shown.contains(QStringLiteral("Film 1")));
    }

    void namesArePlainText()
    {
        storage::SyncContentDiff diff;
        diff.live.added = {{QStringLiteral("<img src=x>Bold"), QString()}};
        SyncChangesDialog dialog;
        dialog.setContent(diff, true);
        // Titles are list items painted as plain text, never labels that
        // could read them as markup.
        for (QLabel *label : dialog.stack()->findChildren<QLabel *>())
            QVERIFY(!label->text().contains(QLatin1String("<img")));
        QVERIFY(texts(dialog.stack()).contains(QStringLiteral("<img src=x>Bold")));
    }

    // Changed categories alone open no pane in M3U mode, so the stack stays empty and the tab row
    // is hidden.
    void noChangeHidesTabs()
    {
        storage::SyncContentDiff diff;
        diff.m3uCategories.added = entries(2, QStringLiteral("Group"));
        SyncChangesDialog dialog;
        dialog.setContent(diff, false);
        QVERIFY(dialog.tabRow()->isHidden());
        QCOMPARE(dialog.stack()->count(), 0);
    }

    void countsFollowLocale()
    {
        storage::SyncContentDiff diff;
        diff.live.added = entries(1500, QStringLiteral("Channel"));
        SyncChangesDialog dialog;
        dialog.setContent(diff, true);
        QVERIFY(badges(dialog.stack()->widget(0)).contains(QStringLiteral("1,500")));
    }

    void stackKeepsLargestSize()
    {
        storage::SyncContentDiff diff;
        diff.live.added = entries(1, QStringLiteral("Channel"));
        diff.movies.added = entries(40, QStringLiteral("A film with a rather long title"));
        SyncChangesDialog dialog;
        dialog.setContent(diff, true);
        // Read while the one-row pane is current. It must already equal the hint of the 40-row
        // pane, or the dialog would change size when the user switches tabs.
        const QSize first = dialog.stack()->sizeHint();
        dialog.stack()->setCurrentIndex(1);
        QCOMPARE(dialog.stack()->sizeHint(), first);
        // An invalid size to start from, which gives way to real hints. expandedTo takes the
        // larger width and the larger height separately, so 200x500 and 300x100 would give
        // 300x500.
        QSize largest(-1, -1);
        for (int i = 0; i < dialog.stack()->count(); ++i)
            largest = largest.expandedTo(dialog.stack()->widget(i)->sizeHint());
        QCOMPARE(first, largest);
        // With no pages there is nothing to expand, so the starting value of -1 by -1 comes back.
        StableStackedWidget empty;
        QCOMPARE(empty.sizeHint(), QSize(-1, -1));
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }
    void pictures()
    {
        QFETCH(QString, theme);
        // Set before the window and dialog are built, so they are created under the chosen theme.
        // The last line of the test goes back to light for the tests that follow.
        theme::previewThemeSelection(theme);
        QWidget window;
        window.resize(1100, 800);
        new LayerHost(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        storage::SyncContentDiff diff;
        diff.live.added = entries(3, QStringLiteral("Sports channel"));
        diff.movies.added = entries(40, QStringLiteral("A film with a rather long title that has to wrap"));
        diff.movies.removed = entries(2, QStringLiteral("Old film"));
        SyncChangesDialog dialog(&window);
        dialog.setContent(diff, true);
        dialog.tabBar()->setCurrentIndex(1, false);
        Q_EMIT dialog.tabBar()->currentChanged(1);
        // Fires inside exec's own event loop, after 300 ms for the dialog to be laid out and
        // painted. Capturing locals by reference works because exec does not return until accept
        // is called here.
        QTimer::singleShot(300, &dialog, [&] {
            const QString folder = QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/dashboard-screens/") + theme;
            QDir().mkpath(folder);
            QVERIFY(window.grab().save(folder + QStringLiteral("/sync-changes-dialog.png")));
            dialog.accept();
        });
        QCOMPARE(dialog.exec(), 1);
        theme::previewThemeSelection(QStringLiteral("light"));
    }

    // The exec result tells the two ways out apart: the close button gives 1 (accepted), Escape
    // gives 0 (rejected). Separate scopes destroy the first dialog before the second is opened on
    // the same window.
    void closeAcceptsEscapeRejects()
    {
        QWidget window;
        window.resize(1000, 800);
        new LayerHost(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        storage::SyncContentDiff diff;
        diff.live.added = entries(2, QStringLiteral("Channel"));
        {
            SyncChangesDialog dialog(&window);
            dialog.setContent(diff, true);
            QTimer::singleShot(50, &dialog, [&] { QTest::mouseClick(dialog.closeButton(), Qt::LeftButton); });
            QCOMPARE(dialog.exec(), 1);
        }
        {
            SyncChangesDialog dialog(&window);
            dialog.setContent(diff, true);
            QTimer::singleShot(50, &dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
            QCOMPARE(dialog.exec(), 0);
        }
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc file has to be included after it.
QTEST_MAIN(tst_SyncChangesDialog)
#include "tst_syncchangesdialog.moc"
