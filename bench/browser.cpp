// The category browser over a large live playlist: 3000 live categories and
// 200k channels (plus a few locked categories, so the totals are filtered).
// Measures a tab switch onto the live tab (counts, filtered total,
// categories, list) and one keystroke in the category filter.
#include "BenchSupport.h"
#include "core/parental/ParentalLocks.h"
#include "core/secrets/SecretStore.h"
#include "kit/widgets/GradientLineEdit.h"
#include "kit/widgets/SegmentedControl.h"
#include "storage/PlaylistDb.h"
#include "support/TestHome.h"
#include "ui/pages/browse/CategoryBrowserView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>

namespace {

// Fills a playlist database in a test home, shows a browser widget on it and prints wall times as
// "name: value unit" lines. main() opens the database before fill(), which needs its path, and
// sets the locks before the browser exists. Each clock is read before events are pumped, so a
// figure covers the synchronous part of a call and leaves out queued work and repaints. A failed
// open or fill ends the program with code 1 and no figures.
const QString kId = QStringLiteral("bench_browser");
constexpr int kCategories = 3000;
constexpr int kChannels = 200000;

// Needs `db` already open: categories go in through a second connection to its file, channels
// through its own batch insert. The first failure returns false and leaves what was written before
// it.
bool fill(storage::PlaylistDb &db)
{
    {
        QSqlDatabase side = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        side.setDatabaseName(db.dbPath());
        if (!side.open())
            return false;
        // One transaction for all rows; without it SQLite would commit every insert on its own.
        side.transaction();
        QSqlQuery q(side);
        q.prepare(QStringLiteral(
            "INSERT INTO categories (xtream_id, type, name, sort_index) VALUES (?, 'live', ?, ?)"));
        for (int i = 0; i < kCategories; ++i) {
            q.addBindValue(i + 1);
            // Every seventh category is a "Sports" one: i = 0, 7, ... 2996, so 429 of the 3000.
            q.addBindValue(
                QStringLiteral("Category %1 %2").arg(i + 1).arg(i % 7 == 0 ? "Sports" : "Lifestyle"));
            q.addBindValue(i);
            if (!q.exec())
                return false;
        }
        q.finish();
        side.commit();
        side.close();
    }
    // Comes after the inner block because Qt wants no QSqlDatabase or QSqlQuery of a connection
    // alive when it is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    QList<storage::LiveStreamRow> rows;
    rows.reserve(10000);
    for (int i = 0; i < kChannels; ++i) {
        storage::LiveStreamRow r;
        r.streamId = i + 1;
        r.num = i + 1;
        r.name = QStringLiteral("Channel %1").arg(i + 1);
        // Deals channels out in turn: i = 2999 goes to category 3000, i = 3000 to category 1
        // again. The first 2000 categories get 67 channels, the rest 66.
        r.categoryIds = QList<int>{i % kCategories + 1};
        rows.append(r);
        if (rows.size() == 10000) {
            if (!db.insertLiveStreamsBatch(rows))
                return false;
            rows.clear();
        }
    }
    // 200000 channels fill exactly 20 batches, so nothing is left here; a count that is no
    // multiple of 10000 leaves a remainder to insert.
    return rows.isEmpty() || db.insertLiveStreamsBatch(rows);
}

// Sorts its own copy. An even count gives the upper middle value: 18 keystrokes yield index 9.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    // The live pane draws its player with OpenGL: run under an X server (xvfb-run).
    QApplication app(argc, argv);
    testsupport::TestHome home;
    secrets::SecretStore::setBackendForTesting(secrets::SecretStore::Backend::File);

    storage::PlaylistDb db;
    if (!db.open(1, kId) || !fill(db))
        return 1;
    for (int id : {3, 50, 700})
        parental::setLocked(kId, true, QStringLiteral("live|x%1").arg(id), true);

    xui::CategoryBrowserView browser(&db);
    browser.resize(1400, 900);
    browser.show();
    browser.setApiSupport(true);
    browser.setAccountContext(kId, true, {}, QString());
    browser.open(1, xui::CategoryBrowserView::Favorites);
    QCoreApplication::processEvents();

    QList<double> switches;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer clock;
        clock.start();
        browser.switchToType(xui::CategoryBrowserView::Live);
        switches.append(double(clock.nsecsElapsed()) / 1e6);
        QCoreApplication::processEvents();
        // Back to Favorites untimed, so the next round is a real switch again.
        browser.switchToType(xui::CategoryBrowserView::Favorites);
        QCoreApplication::processEvents();
    }
    browser.switchToType(xui::CategoryBrowserView::Live);
    QCoreApplication::processEvents();

    QList<double> keystrokes;
    const QString typed = QStringLiteral("sports");
    for (int round = 0; round < 3; ++round) {
        browser.categorySearchField()->clear();
        // One character at a time, 3 rounds of 6 giving 18 samples.
        for (const QChar c : typed) {
            QElapsedTimer clock;
            clock.start();
            browser.categorySearchField()->insert(QString(c));
            keystrokes.append(double(clock.nsecsElapsed()) / 1e6);
        }
        QCoreApplication::processEvents();
    }
    QElapsedTimer clearClock;
    clearClock.start();
    // The field still holds "sports" from the last round, so this times dropping a full filter.
    browser.categorySearchField()->clear();
    const double clearMs = double(clearClock.nsecsElapsed()) / 1e6;

    std::printf("live_categories: %d count\n", kCategories);
    std::printf("live_channels: %d count\n", kChannels);
    std::printf("tab_switch_live_median: %.1f ms\n", median(switches));
    std::printf("tab_switch_live_max: %.1f ms\n", *std::max_element(switches.cbegin(), switches.cend()));
    std::printf("category_filter_keystroke_median: %.2f ms\n", median(keystrokes));
    std::printf("category_filter_keystroke_max: %.2f ms\n",
                *std::max_element(keystrokes.cbegin(), keystrokes.cend()));
    std::printf("category_filter_clear: %.2f ms\n", clearMs);
    browser.reset();
    return 0;
}
