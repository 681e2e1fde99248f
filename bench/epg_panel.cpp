// The EPG settings tab over a large guide: 3,000,000 programmes on 10,000
// channels in a real SQLite file, with the guide meta an import leaves. Prints
// the time of one refresh of the update rows ("Last update", "Next update",
// "Cached"; goal under 50 ms) and of one evaluation of the status chip (run
// every second while the tab is shown; goal under 1 ms), each the median of
// many runs on the GUI thread. For comparison it also prints what counting
// the table for the "Cached" summary would cost, which the tab never does.
//
// Runs on the offscreen platform: bench/epg_panel
#include "BenchSupport.h"
#include "kit/widgets/Text.h"
#include "session/guide/EpgManager.h"
#include "storage/PlaylistDb.h"
#include "storage/SqliteStatement.h"
#include "support/TestHome.h"
#include "ui/settings/EpgSettingsPanel.h"

#include <QApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstdio>

namespace {

constexpr int kChannels = 10000;
constexpr int kProgrammes = 3000000;

// Writes the guide the way the import does: one transaction, the programmes
// in channel blocks of half-hour slots, then the meta keys.
bool seed(const QString &path)
{
    const QString name = QStringLiteral("bench-guide-seed");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            return false;
        db.transaction();
        {
            storage::SqliteStatement insert(db, QStringLiteral("INSERT INTO epg_programmes (channel_id, "
                                                               "start_utc, stop_utc, title, description) "
                                                               "VALUES (?, ?, ?, ?, ?)"));
            const qint64 base = QDateTime::currentSecsSinceEpoch() - 2 * 86400;
            const int perChannel = kProgrammes / kChannels;
            ok = insert.isValid();
            for (int channel = 0; ok && channel < kChannels; ++channel) {
                const QString channelId = QStringLiteral("ch%1.tv").arg(channel);
                for (int slot = 0; ok && slot < perChannel; ++slot) {
                    const qint64 start = base + qint64(slot) * 1800;
                    insert.add(channelId);
                    insert.add(start);
                    insert.add(start + 1800);
                    insert.add(QStringLiteral("Show %1").arg(slot));
                    insert.addNull();
                    ok = insert.exec();
                }
            }
        }
        QSqlQuery meta(db);
        meta.prepare(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES (?, ?)"));
        const QList<QPair<QString, QString>> keys = {
            {QStringLiteral("epg_status"), QStringLiteral("complete")},
            {QStringLiteral("epg_last_updated_at"), QString::number(QDateTime::currentSecsSinceEpoch())},
            {QStringLiteral("epg_programme_count"), QString::number(kProgrammes)},
            {QStringLiteral("epg_channel_count"), QString::number(kChannels)},
        };
        for (const auto &kv : keys) {
            meta.addBindValue(kv.first);
            meta.addBindValue(kv.second);
            ok = ok && meta.exec();
        }
        ok = db.commit() && ok;
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::TestHome home;
    testsupport::applyApplicationIdentity();
    const QString id = QStringLiteral("bench_guide");
    storage::PlaylistDb db;
    if (!db.open(1, id))
        return 1;
    QElapsedTimer timer;
    timer.start();
    if (!seed(db.dbPath())) {
        std::fprintf(stderr, "seeding the guide failed\n");
        return 1;
    }
    bench::printFigure("epg_panel_seed", timer.elapsed() / 1000.0, "s");

    CloudPlaylist playlist;
    playlist.id = 1;
    playlist.publicId = id;
    playlist.name = QStringLiteral("Bench");
    playlist.url = QStringLiteral("http://provider.example/get.php?username=u&password=p");
    guide::EpgManager manager;
    manager.attach(playlist, db.dbPath());

    xui::EpgSettingsPanel panel;
    panel.resize(630, 1000);
    panel.setEpgManager(&manager, &db);
    panel.setContext(id, true);
    panel.show();
    QCoreApplication::processEvents();
    if (panel.cachedValue()->text() != QStringLiteral("10,000 ch  /  3,000,000 pg")) {
        std::fprintf(stderr, "unexpected summary: %s\n", qPrintable(panel.cachedValue()->text()));
        return 1;
    }

    // First refresh after opening, with a cold statement cache.
    timer.restart();
    panel.refreshUpdateRows();
    bench::printFigure("epg_panel_update_rows_first", timer.nsecsElapsed() / 1e6, "ms");
    bench::printFigure("epg_panel_update_rows", bench::medianMs(200, [&] { panel.refreshUpdateRows(); }),
                       "ms");
    bench::printFigure("epg_panel_chip", bench::medianMs(1000, [&] { panel.refreshChip(); }), "ms");

    // What the summary would cost if the table were counted on the GUI thread.
    bench::printFigure("epg_table_count_for_comparison",
                       bench::medianMs(3,
                                       [&] {
                                           db.epgProgrammeCount();
                                           db.epgDistinctChannelCount();
                                       }),
                       "ms");
    manager.detach();
    return 0;
}
