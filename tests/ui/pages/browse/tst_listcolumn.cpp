// The titled columns of the three-column pages: their build, the empty-state
// block, clearing, the clear-all button and the divider rule.
#include "ui/pages/browse/ListColumn.h"

#include "kit/KitTheme.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Text.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

using namespace xui;

// Each slot builds its columns on a page of its own on the stack, so the tests share no widgets.
// What they do share is the process-wide theme selection, which the empty-state test changes.
// Since most checks run on a page that is not shown, they read isHidden, a widget's own flag;
// isVisible would be false for everything on such a page.
class tst_ListColumn : public QObject
{
    Q_OBJECT

private:
    // Built together with the test object, so it exists before the first slot runs and lasts until
    // after the last one.
    testsupport::TestHome m_home;

private Q_SLOTS:
    // A failing QCOMPARE returns from its slot at once, so a test that fails while the dark theme
    // is on skips its own switch back. Setting light here covers that case too.
    void cleanupTestCase() { theme::previewThemeSelection(QStringLiteral("light")); }

    void buildMakesAHiddenColumn()
    {
        QWidget page;
        // The last argument asks for a centred header; passing false puts the title at the left
        // instead.
        list_column::Column column =
            list_column::build(&page, QStringLiteral("MOVIES"), QStringLiteral(":/icons/film.svg"),
                               QStringLiteral("0 results"), true);
        QVERIFY(column.root && column.title && column.countLabel && column.scroll && column.list);
        QVERIFY(column.root->isHidden());
        QCOMPARE(column.root->minimumWidth(), 300);
        QCOMPARE(column.root->maximumWidth(), 300);
        QCOMPARE(column.title->text(), QStringLiteral("MOVIES"));
        QCOMPARE(column.title->variant(), Text::Variant::Overline);
        QCOMPARE(column.countLabel->text(), QStringLiteral("0 results"));
        QVERIFY(column.clearButton->isHidden());
        QVERIFY(column.actionButton->isHidden());
        QCOMPARE(column.clearButton->toolTip(), QStringLiteral("Clear all"));
        QCOMPARE(column.list->count(), 1); // the closing stretch
        QVERIFY(
            column.scroll->styleSheet().startsWith(QStringLiteral("QScrollArea { background: transparent;")));
        QVERIFY(list_column_styles::columnTitle().contains(QString::fromUtf8(theme::roles()->textTertiary)));
    }

    void headerIsCentredOnlyWhenAsked()
    {
        // The one column test that needs a shown page: the title's position has no meaning until
        // the layouts have run.
        QWidget page;
        page.resize(900, 400);
        auto *layout = new QHBoxLayout(&page);
        list_column::Column centred = list_column::build(&page, QStringLiteral("LIVE"),
                                                         QStringLiteral(":/icons/tv.svg"), QString(), true);
        list_column::Column left = list_column::build(&page, QStringLiteral("LIVE"),
                                                      QStringLiteral(":/icons/tv.svg"), QString(), false);
        layout->addWidget(centred.root);
        layout->addWidget(left.root);
        // A column comes out of build with its root hidden, so showing the page alone would leave
        // both columns out of the layout and their titles without a real geometry.
        centred.root->show();
        left.root->show();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, testsupport::kWindowWaitMs));
        // A column is fixed at 300 pixels wide, which puts its middle at 150. The tolerance
        // accepts centres from 111 to 189, so the title need not sit on the exact middle.
        const int centreX = centred.title->geometry().center().x();
        QVERIFY(qAbs(centreX - 150) < 40);
        // The geometry is relative to the title's parent and not to the page, so it does not
        // matter that this column stands second in the row.
        QVERIFY(left.title->geometry().left() < 60);
    }

    void emptyStateIsOneBlock()
    {
        QWidget page;
        list_column::Column column = list_column::build(&page, QStringLiteral("LIVE"),
                                                        QStringLiteral(":/icons/tv.svg"), QString(), true);
        list_column::setEmptyState(column, QStringLiteral(":/icons/search.svg"),
                                   QStringLiteral("Find a channel"));
        // The pointer is kept so that the second setEmptyState call can be shown to reuse this
        // widget.
        QWidget *block = column.emptyWidget;
        QVERIFY(block);
        QCOMPARE(column.list->indexOf(block), 0);
        list_column::setEmptyState(column, QStringLiteral(":/icons/search-x.svg"),
                                   QStringLiteral("No matches"));
        QCOMPARE(column.emptyWidget, block);
        QCOMPARE(column.emptyText->text(), QStringLiteral("No matches"));
        // The block and the closing stretch. A second call that added another block would give 3.
        QCOMPARE(column.list->count(), 2);

        // A theme change re-tints from the last path: the search-x icon stays.
        theme::previewThemeSelection(QStringLiteral("dark"));
        // The expected image is made after the switch to dark, so roles() already gives the dark
        // text colour. A column that kept the light tint, or went back to the first icon, would
        // differ in its pixels.
        const QImage shown = column.emptyIcon->pixmap().toImage();
        const QImage expected = svg::tinted(QStringLiteral(":/icons/search-x.svg"),
                                            theme::toColor(theme::roles()->textTertiary), QSize(36, 36))
                                    .toImage();
        QCOMPARE(shown, expected);
        theme::previewThemeSelection(QStringLiteral("light"));

        list_column::setEmptyStateVisible(column, false);
        QVERIFY(block->isHidden());
    }

    void clearKeepsTheBlockAndTheStretch()
    {
        QWidget page;
        list_column::Column column = list_column::build(&page, QStringLiteral("LIVE"),
                                                        QStringLiteral(":/icons/tv.svg"), QString(), true);
        list_column::setEmptyState(column, QStringLiteral(":/icons/search.svg"), QStringLiteral("x"));
        // A QPointer turns null when its object is destroyed, so the deletion can be checked
        // without touching a dangling pointer.
        QList<QPointer<QLabel>> entries;
        for (int i = 0; i < 4; ++i) {
            auto *entry = new QLabel(QStringLiteral("entry %1").arg(i), column.scroll->widget());
            // The index is asked for again before each insertion because it moves: with the block
            // at 0 the entries land at 1, 2, 3 and 4, and the stretch is pushed from 1 to 5. That
            // makes the 6 items counted below.
            column.list->insertWidget(list_column::insertionIndex(column), entry);
            entries << entry;
        }
        QCOMPARE(column.list->count(), 6);
        // Entries follow the block, in insertion order, before the stretch.
        QCOMPARE(column.list->indexOf(entries.at(0)), 1);
        QCOMPARE(column.list->indexOf(entries.at(3)), 4);
        // The entries must be gone when clear returns. No event loop runs between this call and
        // the checks, so a deferred deletion would leave the pointers set.
        list_column::clear(column);
        QCOMPARE(column.list->count(), 2);
        for (const auto &entry : entries)
            QVERIFY(!entry);
        QCOMPARE(column.list->itemAt(0)->widget(), column.emptyWidget);
        // spacerItem() gives null for an item that holds a widget, so this proves that the stretch
        // survived and still comes last.
        QVERIFY(column.list->itemAt(1)->spacerItem());

        // A default-made Column has no widgets behind it. Both calls have to return without using
        // one, and setEmptyState must not create a block.
        list_column::Column none;
        list_column::clear(none); // tolerated
        list_column::setEmptyState(none, QStringLiteral(":/icons/search.svg"), QStringLiteral("x"));
        QVERIFY(!none.emptyWidget);
    }

    void clearableButton()
    {
        QWidget page;
        list_column::Column column = list_column::build(&page, QStringLiteral("LIVE"),
                                                        QStringLiteral(":/icons/tv.svg"), QString(), true);
        int cleared = 0;
        // A callback that is set shows the button, and an empty one hides it again. click() calls
        // the handler before it returns, so the counter can be read straight away.
        list_column::setClearable(column, [&cleared] { ++cleared; });
        QVERIFY(!column.clearButton->isHidden());
        column.clearButton->click();
        QCOMPARE(cleared, 1);
        list_column::setClearable(column, {});
        QVERIFY(column.clearButton->isHidden());
    }

    // a, b and c say which columns are visible, first and second which dividers must show. The
    // rows fit one rule: the first divider needs a and at least one of b and c, the second needs
    // both b and c. For "a and c" the first one alone separates the two columns; a single column
    // gets none.
    void dividers_data()
    {
        QTest::addColumn<bool>("a");
        QTest::addColumn<bool>("b");
        QTest::addColumn<bool>("c");
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::newRow("all") << true << true << true << true << true;
        QTest::newRow("a and c") << true << false << true << true << false;
        QTest::newRow("only a") << true << false << false << false << false;
        QTest::newRow("b and c") << false << true << true << false << true;
        QTest::newRow("only b") << false << true << false << false << false;
    }

    void dividers()
    {
        QFETCH(bool, a);
        QFETCH(bool, b);
        QFETCH(bool, c);
        QFETCH(bool, first);
        QFETCH(bool, second);
        // The page is never shown: the rule must hold off screen too.
        QWidget page;
        list_column::Column ca = list_column::build(&page, {}, QStringLiteral(":/icons/tv.svg"), {}, true);
        list_column::Column cb = list_column::build(&page, {}, QStringLiteral(":/icons/film.svg"), {}, true);
        list_column::Column cc = list_column::build(&page, {}, QStringLiteral(":/icons/tv.svg"), {}, true);
        // The roots start hidden after build, so the visible ones have to be set as well as the
        // hidden ones.
        ca.root->setVisible(a);
        cb.root->setVisible(b);
        cc.root->setVisible(c);
        // Declared after the page, so these are destroyed before it and leave its child list; the
        // page would otherwise try to delete objects that live on the stack.
        QWidget one(&page);
        QWidget two(&page);
        list_column::updateDividerVisibility(&one, &two, ca, cb, cc);
        QCOMPARE(!one.isHidden(), first);
        QCOMPARE(!two.isHidden(), second);
        list_column::updateDividerVisibility(nullptr, nullptr, ca, cb, cc); // null dividers are skipped
    }
};

// The application object has to exist before any widget is made, so it is declared ahead of the
// test.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tst_ListColumn test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_listcolumn.moc"
