// The hidden-categories tab with a large playlist: 3000 live, 1500 movie and
// 1500 series categories in a real SQLite file. Prints the time of hiding and
// of showing a whole column (the store write and the row updates), of a
// refresh that finds nothing changed (the tab shown again) and of a full
// rebuild of the three columns.
//
// Runs on the offscreen platform: QT_QPA_PLATFORM=offscreen bench/hidden_categories
#include "BenchSupport.h"
#include "kit/widgets/IconButton.h"
#include "storage/PlaylistDb.h"
#include "support/TestHome.h"
#include "ui/settings/HiddenCategoriesPanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>

namespace {

void seed(const QString &path)
{
    const QString name = QStringLiteral("bench-seed");
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.open();
        db.transaction();
        QSqlQuery q(db);
        q.prepare(
            QStringLiteral("INSERT INTO categories (xtream_id, type, name, sort_index) VALUES (?, ?, ?, ?)"));
        const struct
        {
            const char *type;
            int count;
        } kinds[] = {{"live", 3000}, {"vod", 1500}, {"series", 1500}};
        int id = 1;
        for (const auto &kind : kinds) {
            for (int index = 0; index < kind.count; ++index) {
                q.addBindValue(id++);
                q.addBindValue(QLatin1String(kind.type));
                q.addBindValue(
                    QStringLiteral("%1 category %2 | HD").arg(QLatin1String(kind.type)).arg(index));
                q.addBindValue(index);
                q.exec();
            }
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::TestHome home;
    testsupport::applyApplicationIdentity();
    storage::PlaylistDb db;
    const QString id = QStringLiteral("bench_cats");
    if (!db.open(1, id))
        return 1;
    seed(db.dbPath());

    xui::HiddenCategoriesPanel panel;
    panel.resize(1000, 600);
    panel.setDatabase(&db);
    QElapsedTimer timer;
    timer.start();
    panel.setContext(id, true);
    panel.show();
    QCoreApplication::processEvents();
    const double firstBuild = timer.nsecsElapsed() / 1e6;

    QList<double> hideAll;
    QList<double> showAll;
    QList<double> refresh;
    QList<double> rebuild;
    QList<double> rest;
    for (int round = 0; round < 5; ++round) {
        timer.restart();
        panel.column(0).actionButton->click();
        hideAll << timer.nsecsElapsed() / 1e6;
        timer.restart();
        panel.column(0).actionButton->click();
        showAll << timer.nsecsElapsed() / 1e6;
        timer.restart();
        panel.refresh();
        refresh << timer.nsecsElapsed() / 1e6;
        // A rebuild: what happens before the window paints again, then the
        // remaining rows, added per event-loop turn.
        timer.restart();
        panel.retranslateUi();
        rebuild << timer.nsecsElapsed() / 1e6;
        timer.restart();
        int turns = 0;
        while (panel.isFilling()) {
            QCoreApplication::processEvents();
            ++turns;
        }
        rest << timer.nsecsElapsed() / 1e6 / std::max(1, turns);
    }
    std::printf("first_build: %.1f ms\n", firstBuild);
    std::printf("hide_all_3000: %.1f ms\n", median(hideAll));
    std::printf("show_all_3000: %.1f ms\n", median(showAll));
    std::printf("refresh_unchanged: %.1f ms\n", median(refresh));
    std::printf("rebuild_6000_first_rows: %.1f ms\n", median(rebuild));
    std::printf("rebuild_6000_per_turn: %.1f ms\n", median(rest));
    return 0;
}
