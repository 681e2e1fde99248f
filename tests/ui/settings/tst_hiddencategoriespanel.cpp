/*
 * Tests HiddenCategoriesPanel against a real playlist database and the stored list of hidden
 * categories. Every test gets a fresh TestHome and an opened PlaylistDb, puts rows into the
 * categories table through a second SQLite connection, and then builds the panel on that data.
 * From there it flips a chip's switch or clicks a column's action button, and compares what
 * cathide reports with the labels and chips on screen. Wherever a test expects chips, the rows
 * must be in the table before makePanel runs.
 */
#include "core/cathide/CategoryHide.h"
#include "kit/widgets/EmptyState.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/PlainToolTip.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/ToggleSwitch.h"
#include "storage/PlaylistDb.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"
#include "ui/settings/HiddenCategoriesPanel.h"

#include <QFrame>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
#include <QVBoxLayout>

using namespace xui;

namespace {

// The same id opens the database, goes into the panel's context and is part of the literal
// settings key category_hide/list/pl_cats/api checked below, so these have to change together.
const QString kId = QStringLiteral("pl_cats");

// Writes categories straight into the playlist's SQLite file, as a sync would.
void addCategories(const QString &path, const QString &type, int count, int firstXtreamId = 1,
                   const QString &prefix = QStringLiteral("Group"))
{
    // A connection name of its own keeps the seeding apart from the default connection. It is free
    // again for the next call, because it is removed at the end.
    const QString name = QStringLiteral("seed");
    {
        // The inner block ends the lives of db and q before removeDatabase runs; Qt wants no open
        // handle or query left on a connection that is being removed.
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        // One transaction for the whole batch, so 150 rows cost one commit instead of 150.
        db.transaction();
        q.prepare(
            QStringLiteral("INSERT INTO categories (xtream_id, type, name, sort_index) VALUES (?, ?, ?, ?)"));
        for (int index = 0; index < count; ++index) {
            // Ids count up from firstXtreamId: starting at 1, index 3 gets id 4. A start of 0 or
            // less stores 0 in each row, which is how a test makes categories without an id.
            q.addBindValue(firstXtreamId > 0 ? firstXtreamId + index : 0);
            q.addBindValue(type);
            // The number is padded to two digits, so index 0 gives "Group 01"; from 100 on it
            // simply takes three digits.
            q.addBindValue(QStringLiteral("%1 %2").arg(prefix).arg(index + 1, 2, 10, QLatin1Char('0')));
            // sort_index rises together with id and name, so a chip's position in the column tells
            // which seeded row it belongs to.
            q.addBindValue(index);
            QVERIFY(q.exec());
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Returns the chips in layout order. qobject_cast gives null for an item without a widget as well
// as for a widget that is no QFrame, so spacers drop out. The list is a snapshot: call it again
// once more rows may have been built.
QList<QFrame *> chipsIn(const HiddenCategoriesPanel::Column &column)
{
    QList<QFrame *> chips;
    for (int index = 0; index < column.list->count(); ++index) {
        if (auto *chip = qobject_cast<QFrame *>(column.list->itemAt(index)->widget()))
            chips.append(chip);
    }
    return chips;
}

} // namespace

class tst_HiddenCategoriesPanel : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<storage::PlaylistDb> m_db;

    // The panel gets only a raw pointer to the database, while m_db keeps ownership. That works
    // because the returned panel is local to the test function and dies there, before cleanup()
    // resets m_db.
    std::unique_ptr<HiddenCategoriesPanel> makePanel(bool api)
    {
        auto panel = std::make_unique<HiddenCategoriesPanel>();
        panel->resize(1000, 600);
        panel->setDatabase(m_db.get());
        panel->setContext(kId, api);
        panel->show();
        return panel;
    }

private slots:
    void initTestCase() { testsupport::applyApplicationIdentity(); }
    void init()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        m_db = std::make_unique<storage::PlaylistDb>();
        QVERIFY(m_db->open(1, kId));
    }
    void cleanup()
    {
        // The database goes before the home it was opened in.
        m_db.reset();
        m_home.reset();
    }

    void emptyWithoutCategoriesOrContext()
    {
        // Nothing is seeded yet, so the stack has to stay on page 0, which holds the empty state.
        auto panel = makePanel(true);
        QCOMPARE(panel->stack()->currentIndex(), 0);
        QCOMPARE(panel->emptyState()->findChild<Text *>()->text(), QStringLiteral("No categories"));
        addCategories(m_db->dbPath(), QStringLiteral("live"), 2);
        // Now the table has two rows, yet an empty playlist id alone must be enough to keep the
        // empty page up.
        panel->setContext(QString(), true);
        QCOMPARE(panel->stack()->currentIndex(), 0);
    }

    void identitiesAndTitles_data()
    {
        // An identity is the type, a bar, and then either x with the id or n with the name. Id 12
        // on an API playlist gives "vod|x12"; without the API, or with id 0, the name is used and
        // the result is "vod|nName 01".
        QTest::addColumn<bool>("api");
        QTest::addColumn<int>("xtreamId");
        QTest::addColumn<QString>("identity");
        QTest::addColumn<QString>("title");
        QTest::newRow("api") << true << 12 << QStringLiteral("vod|x12") << QStringLiteral("LIVE");
        QTest::newRow("m3u") << false << 12 << QStringLiteral("vod|nName 01") << QStringLiteral("CATEGORIES");
        QTest::newRow("api without id")
            << true << 0 << QStringLiteral("vod|nName 01") << QStringLiteral("LIVE");
    }
    void identitiesAndTitles()
    {
        QFETCH(bool, api);
        QFETCH(int, xtreamId);
        QFETCH(QString, identity);
        QFETCH(QString, title);
        addCategories(m_db->dbPath(), QStringLiteral("vod"), 1, xtreamId, QStringLiteral("Name"));
        auto panel = makePanel(api);
        // The title of column 0 depends on the api flag alone here; the one seeded category is of
        // type vod and shows up in column 1.
        QCOMPARE(panel->column(0).title->text(), title);
        const auto chips = chipsIn(panel->column(1));
        QCOMPARE(chips.size(), 1);
        // An unchecked switch means hidden, so this single change has to store exactly one
        // identity.
        chips.first()->findChild<ToggleSwitch *>()->setChecked(false);
        QCOMPARE(cathide::hiddenIdentities(kId, api), QStringList{identity});
    }

    // A category name is provider text: its chip's tool tip shows markup as
    // text (no image of a local file, no nested tables), cut to length.
    void categoryNamesArePlainToolTips()
    {
        // Sixteen nested tables and 900 letters: if markup got through, the tables would appear as
        // child frames of the document, and without a cut the text would run past the limit.
        QString nested;
        for (int i = 0; i < 16; ++i)
            nested += QStringLiteral("<table><tr><td>");
        const QString name =
            QStringLiteral("<img src=\"/etc/x.png\"><b>Bold</b>") + nested + QString(900, u'x');
        addCategories(m_db->dbPath(), QStringLiteral("live"), 1, 1, name);
        auto panel = makePanel(true);
        const auto chips = chipsIn(panel->column(0));
        QCOMPARE(chips.size(), 1);
        const QString tip = chips.first()->toolTip();
        QTextDocument shown;
        shown.setHtml(tip);
        // The tip itself is rich text, so Qt will render it as HTML. The name therefore has to be
        // escaped inside it to come out as literal characters.
        QVERIFY(Qt::mightBeRichText(tip));
        QVERIFY(shown.rootFrame()->childFrames().isEmpty()); // no table
        QVERIFY(shown.toPlainText().startsWith(QStringLiteral("<img src=\"/etc/x.png\"><b>Bold</b><table>")));
        // Measured on the rendered text, not on the HTML, where escaping makes the string longer.
        QCOMPARE(shown.toPlainText().size(), xui::kToolTipMaxChars + 1);
    }

    void toggleOneOfTwelve()
    {
        addCategories(m_db->dbPath(), QStringLiteral("live"), 12);
        auto panel = makePanel(true);
        HiddenCategoriesPanel::Column &live = panel->column(0);
        QCOMPARE(live.countLabel->text(), QStringLiteral("12/12 categories"));
        QCOMPARE(live.actionButton->toolTip(), QStringLiteral("Hide all"));
        // Taken before the click, so the later comparison covers both the toggle and the hide and
        // show that follow.
        const int rebuilds = panel->rebuildCount();

        // A click on the row (not on the switch) toggles it.
        QFrame *chip = chipsIn(live).at(3);
        QTest::mouseClick(chip, Qt::LeftButton, {}, QPoint(40, chip->height() / 2));
        // Index 3 is the fourth seeded row; ids start at 1, so its identity ends in x4.
        QCOMPARE(cathide::hiddenIdentities(kId, true), QStringList{QStringLiteral("live|x4")});
        QCOMPARE(live.countLabel->text(), QStringLiteral("11/12 categories"));
        // A single hidden category is enough to turn the button from hiding all into showing all.
        QCOMPARE(live.actionButton->toolTip(), QStringLiteral("Show all"));

        // Showing the tab again finds nothing changed and keeps the rows.
        panel->hide();
        panel->show();
        QCOMPARE(panel->rebuildCount(), rebuilds);
        // The pointers are compared, so the very same widget must have survived, not just an equal
        // one.
        QCOMPARE(chipsIn(live).at(3), chip);

        // Showing the only hidden one again removes the key.
        chip->findChild<ToggleSwitch *>()->setChecked(true);
        QVERIFY(!QSettings().contains(QStringLiteral("category_hide/list/pl_cats/api")));
    }

    void pressInsideReleaseOutsideChangesNothing()
    {
        addCategories(m_db->dbPath(), QStringLiteral("live"), 2);
        auto panel = makePanel(true);
        QFrame *chip = chipsIn(panel->column(0)).first();
        QTest::mousePress(chip, Qt::LeftButton, {}, QPoint(20, 20));
        // The release is 30 pixels below the chip's lower edge but is still delivered to the chip,
        // as it would be under Qt's mouse grab. The chip has to look at the position itself.
        QTest::mouseRelease(chip, Qt::LeftButton, {}, QPoint(20, chip->height() + 30));
        QVERIFY(cathide::hiddenIdentities(kId, true).isEmpty());
    }

    void hideAndShowAllInOneWrite()
    {
        addCategories(m_db->dbPath(), QStringLiteral("live"), 12);
        auto panel = makePanel(true);
        HiddenCategoriesPanel::Column &live = panel->column(0);
        testsupport::LogCapture log;
        live.actionButton->click();
        QCOMPARE(cathide::hiddenIdentities(kId, true).size(), 12);
        QCOMPARE(live.countLabel->text(), QStringLiteral("0/12 categories"));
        QVERIFY(log.contains(QStringLiteral("category bulk hidden type=live count=12")));
        // The bulk change came from the button, so the chips' own switches have to be brought in
        // line with it.
        for (QFrame *chip : chipsIn(live))
            QVERIFY(!chip->findChild<ToggleSwitch *>()->isChecked());

        live.actionButton->click();
        QVERIFY(log.contains(QStringLiteral("category bulk shown type=live count=12")));
        // With nothing hidden any more the key is gone altogether; an empty list is not stored.
        QVERIFY(!QSettings().contains(QStringLiteral("category_hide/list/pl_cats/api")));
        QCOMPARE(live.countLabel->text(), QStringLiteral("12/12 categories"));
    }

    void dividersOnlyBetweenShownColumns_data()
    {
        // The columns first and second hold the expected visibility of divider 0 and divider 1.
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        // With no live column in front, divider 0 would stand at the left edge, so only divider 1
        // stays.
        QTest::newRow("movies and series")
            << QStringList{QStringLiteral("vod"), QStringLiteral("series")} << false << true;
        // With the middle column missing, two columns need a single divider: the first is kept and
        // the second hidden.
        QTest::newRow("live and series")
            << QStringList{QStringLiteral("live"), QStringLiteral("series")} << true << false;
        QTest::newRow("all") << QStringList{QStringLiteral("live"), QStringLiteral("vod"),
                                            QStringLiteral("series")}
                             << true << true;
    }
    void dividersOnlyBetweenShownColumns()
    {
        QFETCH(QStringList, kinds);
        QFETCH(bool, first);
        QFETCH(bool, second);
        for (const QString &kind : kinds)
            addCategories(m_db->dbPath(), kind, 2);
        auto panel = makePanel(true);
        // Page 1 holds the columns. The isVisible() checks below depend on makePanel having shown
        // the panel, since a child of a hidden widget never counts as visible.
        QCOMPARE(panel->stack()->currentIndex(), 1);
        QCOMPARE(panel->divider(0)->isVisible(), first);
        QCOMPARE(panel->divider(1)->isVisible(), second);
        QCOMPARE(panel->column(0).root->isVisible(), kinds.contains(QStringLiteral("live")));
    }

    void sameNameInM3uSharesOneIdentity()
    {
        // Each call numbers its rows from 1, so both categories are named "News 01" and differ
        // only in their ids, 5 and 6.
        addCategories(m_db->dbPath(), QStringLiteral("live"), 1, 5, QStringLiteral("News"));
        addCategories(m_db->dbPath(), QStringLiteral("live"), 1, 6, QStringLiteral("News"));
        auto panel = makePanel(false);
        const auto chips = chipsIn(panel->column(0));
        QCOMPARE(chips.size(), 2);
        chips.first()->findChild<ToggleSwitch *>()->setChecked(false);
        // Without the API the ids play no part and both rows share one identity, so switching off
        // one chip hides two categories and the count drops from 2 to 0.
        QCOMPARE(panel->column(0).countLabel->text(), QStringLiteral("0/2 categories"));
    }

    // A long column shows its first rows at once and the rest after a few
    // turns of the event loop; a switch changed meanwhile keeps its state.
    void longColumnsFillInChunks()
    {
        addCategories(m_db->dbPath(), QStringLiteral("live"), 150);
        auto panel = makePanel(true);
        HiddenCategoriesPanel::Column &live = panel->column(0);
        // No event loop has run since show(), so only the first chunk of chips exists. The label
        // already counts all 150 categories, which means it can't be counting chips.
        QCOMPARE(chipsIn(live).size(), HiddenCategoriesPanel::kFirstRows);
        QCOMPARE(live.countLabel->text(), QStringLiteral("150/150 categories"));
        QVERIFY(panel->isFilling());
        chipsIn(live).at(2)->findChild<ToggleSwitch *>()->setChecked(false);
        // QTRY_VERIFY keeps the event loop turning while it waits, and that is what lets the
        // remaining rows be built.
        QTRY_VERIFY(!panel->isFilling());
        const auto chips = chipsIn(live);
        QCOMPARE(chips.size(), 150);
        QVERIFY(!chips.at(2)->findChild<ToggleSwitch *>()->isChecked());
        QVERIFY(chips.at(149)->findChild<ToggleSwitch *>()->isChecked());
        QCOMPARE(live.countLabel->text(), QStringLiteral("149/150 categories"));

        // Hide all covers every category, built or not.
        panel->refresh();
        // One category is still hidden from above, so the button first shows all, leaving 0
        // hidden, and only the second click hides all 150.
        live.actionButton->click();
        QCOMPARE(cathide::hiddenIdentities(kId, true).size(), 0);
        live.actionButton->click();
        QCOMPARE(cathide::hiddenIdentities(kId, true).size(), 150);
        QVERIFY(!chipsIn(live).at(140)->findChild<ToggleSwitch *>()->isChecked());
    }

    void changesFromElsewhereRebuild()
    {
        addCategories(m_db->dbPath(), QStringLiteral("live"), 3);
        auto panel = makePanel(true);
        const int rebuilds = panel->rebuildCount();
        // Written through cathide directly, without the panel. refresh() has to notice that the
        // stored list differs and rebuild exactly once, whereas an unchanged list causes no
        // rebuild in toggleOneOfTwelve.
        cathide::setHidden(kId, true, QStringLiteral("live|x2"), true);
        panel->refresh();
        QCOMPARE(panel->rebuildCount(), rebuilds + 1);
        QCOMPARE(panel->column(0).countLabel->text(), QStringLiteral("2/3 categories"));
    }
};

// QTEST_MAIN sets up the QApplication that widgets need. The moc include after it is required
// because a Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_HiddenCategoriesPanel)
#include "tst_hiddencategoriespanel.moc"
