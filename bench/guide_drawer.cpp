// The programme guide drawer on a channel with 14 days of 5-minute
// programmes (about 4000 rows): opening the guide (day tabs and the first
// day) and switching days, measured as the GUI thread's CPU time from the
// request until the day's programmes are in the model (painting left out).
#include "kit/widgets/SegmentedControl.h"
#include "storage/PlaylistDb.h"
#include "storage/SqliteStatement.h"
#include "ui/pages/live/EpgGuideDrawer.h"
#include "ui/pages/live/EpgProgrammeModel.h"

#include "BenchSupport.h"

#include "support/TestHome.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>

#include <algorithm>
#include <cstdio>

namespace {

void report(const QString &name, double value, const char *unit)
{
    std::printf("%s: %.2f %s\n", qPrintable(name), value, unit);
    std::fflush(stdout);
}

double medianOf(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// Runs the event loop until `done`, returning the GUI thread's CPU time in ms.
template <typename Done> double cpuUntil(Done done)
{
    const double start = bench::threadCpuSeconds();
    QElapsedTimer guard;
    guard.start();
    while (!done() && guard.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return (bench::threadCpuSeconds() - start) * 1000.0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::TestHome home;
    storage::PlaylistDb db;
    if (!db.open(1, QStringLiteral("bench_guide_drawer")))
        return 1;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 first = now - 3 * 86400;
    {
        QSqlDatabase side =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_drawer"));
        side.setDatabaseName(db.dbPath());
        side.open();
        side.transaction();
        {
            storage::SqliteStatement insert(
                side, QStringLiteral("INSERT INTO epg_programmes (channel_id, start_utc, "
                                     "stop_utc, title, description) VALUES (?, ?, ?, ?, ?)"));
            for (qint64 start = first; start < first + 14 * 86400; start += 300) {
                insert.add(QStringLiteral("news.tv"));
                insert.add(start);
                insert.add(start + 300);
                insert.add(QStringLiteral("Bulletin %1").arg(start));
                insert.add(QStringLiteral("Headlines, reports and the weather for the next hours."));
                insert.exec();
            }
            // Other channels around it, so the reads use the index.
            for (int c = 0; c < 200; ++c) {
                for (qint64 start = first; start < first + 14 * 86400; start += 1800) {
                    insert.add(QStringLiteral("other%1.tv").arg(c));
                    insert.add(start);
                    insert.add(start + 1800);
                    insert.add(QStringLiteral("Show"));
                    insert.addNull();
                    insert.exec();
                }
            }
        }
        side.commit();
        side.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_drawer"));

    // The host stays off screen: the figures are the guide's own work, not
    // the frames of its fade animations.
    QWidget host;
    host.resize(1280, 800);
    auto *drawer = new xui::EpgGuideDrawer(&host);
    drawer->setDb(&db);
    storage::ContentRow channel;
    channel.name = QStringLiteral("News");
    channel.num = 1;
    channel.id = 1;
    channel.epgChannelId = QStringLiteral("news.tv");
    channel.tvArchive = true;

    // First open: slide-in and the loading pause, then the guide.
    drawer->openFor(channel);
    cpuUntil([&] { return drawer->model()->rowCount() > 0; });

    QList<double> opens, switches;
    for (int round = 0; round < 7; ++round) {
        // Re-opening an open drawer reloads tabs and the first day.
        opens << cpuUntil([&, started = false]() mutable {
            if (!started) {
                started = true;
                drawer->openFor(channel);
                return false;
            }
            return drawer->model()->rowCount() > 0;
        });
        QCoreApplication::processEvents();
        const auto segments = drawer->dayTabs()->segments();
        const QVariant target = segments.at(1 + round % (segments.size() - 1)).value;
        const QString before = drawer->model()->index(0).data(xui::EpgProgrammeModel::TitleRole).toString();
        switches << cpuUntil([&, started = false]() mutable {
            if (!started) {
                started = true;
                drawer->dayTabs()->setValue(target);
                emit drawer->dayTabs()->valueChanged(target);
                return false;
            }
            return drawer->model()->rowCount() > 0 &&
                   drawer->model()->index(0).data(xui::EpgProgrammeModel::TitleRole).toString() != before;
        });
    }
    report(QStringLiteral("guide_drawer_programmes"), 14 * 86400 / 300, "rows");
    report(QStringLiteral("guide_drawer_open_cpu"), medianOf(opens), "ms");
    report(QStringLiteral("guide_drawer_switch_day_cpu"), medianOf(switches), "ms");
    return 0;
}
