// Pictures of the dashboard for people to look at: no playlist, one, five and
// forty, the list failure, offline mode, a card being deleted and the
// playlist form, at the smallest and a large window, in a light and a dark
// theme. Written to dashboard-screens/<theme>/ in the build folder; the test
// checks the placements the page is specified with while it takes them.
#include "DashboardFixture.h"

#include "kit/KitTheme.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/GuidanceArrow.h"
#include "kit/widgets/Text.h"
#include "storage/PlaylistDb.h"
#include "ui/pages/dashboard/M3uGeneratorDialog.h"
#include "ui/pages/dashboard/PlaylistCard.h"
#include "ui/pages/dashboard/PlaylistCarousel.h"
#include "ui/pages/dashboard/PlaylistFormDialog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPushButton>

namespace {

// The folder lives in the build tree and is emptied by initTestCase(), so the pictures in it come
// from one run.
const QString kFolder = QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/dashboard-screens");

// Runs the event loop for at least `ms` milliseconds; the do-while gives one full pass even for 0.
// Posted DeferredDelete events are sent by hand because processEvents() called outside a running
// loop does not deliver them, and widgets dropped with deleteLater() would otherwise linger into
// the next picture.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (timer.elapsed() < ms);
}

// The QVERIFY macros return from this helper alone: a failed save marks the test as failed, but
// the caller goes on with its next step.
void save(QWidget &window, const QString &theme, const QString &name)
{
    // Queued repaints, layouts and timers get 450 ms to run, so the picture shows the page at
    // rest.
    settle(450);
    const QString folder = QDir(kFolder).filePath(theme);
    QVERIFY(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
    // grab() renders the widget tree itself, so other windows on the desktop cannot end up in the
    // picture.
    QVERIFY2(window.grab().toImage().save(file), qPrintable(file));
}

const char *const kNames[] = {"Living room",   "Sports & Events", "Kids",         "Movies night",
                              "Documentaries", "News 24",         "Music videos", "Travel",
                              "Classic films", "Anime",           "Nature",       "Cooking"};

// Ids run from 1 to `count` and the rest follows from the id, so the pictures repeat from run to
// run. With five playlists, 2 and 4 have notes, 2 is locked and 3 has no API support.
QList<ApiClient::Playlist> sample(int count)
{
    QList<ApiClient::Playlist> list;
    for (int i = 1; i <= count; ++i) {
        ApiClient::Playlist p;
        p.id = i;
        p.publicId = QStringLiteral("pl_screen_%1").arg(i);
        // Forty entries would run through the twelve names more than three times, so they are
        // numbered instead; for 5 the index is (5 - 1) % 12 = 4, "Documentaries".
        p.name = count == 40 ? QStringLiteral("Playlist %1").arg(i) : QString::fromUtf8(kNames[(i - 1) % 12]);
        p.url = QStringLiteral("http://provider.example.com/get.php?username=u%1&password=p").arg(i);
        p.apiSupport = i % 3 != 0;
        if (i % 2 == 0)
            p.notes = QStringLiteral("Shared with the family, updated weekly");
        if (i == 2)
            p.lockPassword = QStringLiteral("1234");
        list.append(p);
    }
    return list;
}

// Gives some playlists a local database of a known age.
void writeDatabases(int count)
{
    // Ages in seconds: 40 s, 3 min, 5 h, 3 days and 45 days. The loop bound of 5 must match the
    // length of this array.
    const qint64 ages[] = {40, 3 * 60, 5 * 3600, 3 * 86400, 45 * 86400};
    for (int i = 1; i <= std::min(count, 5); ++i) {
        const QString publicId = QStringLiteral("pl_screen_%1").arg(i);
        {
            // The database is closed and destroyed before the file time is set; a write on closing
            // would replace that time.
            storage::PlaylistDb db;
            QVERIFY(db.open(i, publicId));
            db.close();
        }
        QFile file(storage::PlaylistDb::dbPathFor(publicId));
        // ReadWrite keeps the contents, where WriteOnly alone would truncate the database.
        // setFileTime() needs the file open.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ages[i - 1]),
                                 QFileDevice::FileModificationTime));
    }
}

} // namespace

class tst_DashboardScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QDir(kFolder).removeRecursively(); }
    // The previewed theme holds for the whole process, so the last row's dark theme is taken back
    // here.
    void cleanupTestCase() { theme::previewThemeSelection(QStringLiteral("light")); }

    void screens_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QSize>("size");
        // Two themes at two sizes give four rows, and screens() runs once for each.
        for (const char *theme : {"light", "dark"}) {
            QTest::addRow("%s 1200x680", theme) << theme << QSize(1200, 680);
            QTest::addRow("%s 1680x960", theme) << theme << QSize(1680, 960);
        }
    }

    void screens()
    {
        QFETCH(QString, theme);
        QFETCH(QSize, size);
        // Set before the fixture builds the page, so its widgets are created under the right
        // theme. The local variable does not hide the namespace, because a name before `::` is
        // looked up among namespaces and types.
        theme::previewThemeSelection(theme);
        DashboardFixture f(size);
        f.window.setFixedSize(size);
        const QString suffix = QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());
        // Uses the same public ids as sample(), so the files exist before the first list reaches
        // the page.
        writeDatabases(5);

        f.page->showStartupLogo();
        save(f.window, theme, QStringLiteral("startup-logo") + suffix);
        f.page->hideStartupLogo();
        f.page->showLoading();
        save(f.window, theme, QStringLiteral("loading") + suffix);

        f.page->onPlaylistsListed({});
        QVERIFY(!f.page->emptyPaneWidget()->isHidden());
        QVERIFY(f.window.rect().contains(f.page->guidanceArrowWidget()->geometry()));
        save(f.window, theme, QStringLiteral("playlists-0") + suffix);

        // Each list replaces the one before. The last, with 40 entries, stays on the page and
        // provides cards 3 and 4 for the card states below.
        for (int count : {1, 5, 40}) {
            f.page->onPlaylistsListed(sample(count));
            QCOMPARE(f.page->playlistCarousel()->cardList().size(), count);
            // Cards lie wholly inside the window, the add button 32 px from
            // the content's corner.
            QWidget *content = f.page->contentWidget();
            QPushButton *fab = f.page->addButton();
            // QRect::right() is the last column inside the rectangle, so the real edge is one
            // more: in a content 1200 px wide the button ends at 1168.
            QCOMPARE(fab->geometry().right() + 1, content->width() - 32);
            QCOMPARE(fab->geometry().bottom() + 1, content->height() - 32);
            xui::PlaylistCard *firstCard = f.page->playlistCarousel()->cardList().first();
            // The card's position is relative to its parent, so it is mapped to the window before
            // the comparison. Only the first card is checked.
            const QRect cardRect(firstCard->mapTo(&f.window, QPoint()), firstCard->size());
            QVERIFY(f.window.rect().contains(cardRect));
            save(f.window, theme, QStringLiteral("playlists-%1").arg(count) + suffix);
        }

        xui::PlaylistCarousel *carousel = f.page->playlistCarousel();
        carousel->cardForId(3)->setDeleting(true);
        carousel->cardForId(4)->setValidating(true);
        save(f.window, theme, QStringLiteral("card-states") + suffix);
        carousel->cardForId(3)->setDeleting(false);
        carousel->cardForId(4)->setValidating(false);

        ApiClient::Error error;
        error.kind = ApiClient::Error::Unreachable;
        f.page->onPlaylistsFailed(error);
        save(f.window, theme, QStringLiteral("failure") + suffix);
        // The same error object is filled in again, this time with a code and a message from the
        // backend.
        error.kind = ApiClient::Error::BackendError;
        error.code = QStringLiteral("forbidden");
        error.message = QStringLiteral("Your account cannot list playlists right now.");
        f.page->onPlaylistsFailed(error);
        save(f.window, theme, QStringLiteral("failure-refused") + suffix);
        f.page->showMaintenanceError();
        save(f.window, theme, QStringLiteral("maintenance") + suffix);

        f.page->showConnectionError();
        f.page->enterOfflineMode();
        QVERIFY(app::OfflineMode::instance()->isActive());
        save(f.window, theme, QStringLiteral("offline") + suffix);
        // OfflineMode is one object for the process; left active, it would carry over into the
        // next row.
        app::OfflineMode::instance()->setActive(false);

        // The dialogs are taken at the small size only, which is why their file names need no size
        // suffix.
        if (size.width() != 1200)
            return;
        f.page->onPlaylistsListed(sample(5));
        // The playlist form and the URL generator over the page.
        QTimer::singleShot(0, &f.window, [&f, theme] {
            auto *form = qobject_cast<xui::PlaylistFormDialog *>(f.host->layers().value(0));
            QVERIFY(form);
            save(f.window, theme, QStringLiteral("form-add"));
            // Saving the untouched form brings up its field errors and leaves it open for the next
            // step.
            form->onSaveClicked();
            save(f.window, theme, QStringLiteral("form-add-errors"));
            // The generator blocks in the same way, so its steps are queued before the click that
            // opens it. It then lies above the form, as layer 1.
            QTimer::singleShot(0, &f.window, [&f, theme] {
                auto *generator = qobject_cast<xui::M3uGeneratorDialog *>(f.host->layers().value(1));
                QVERIFY(generator);
                generator->onOkClicked();
                save(f.window, theme, QStringLiteral("generator"));
                // Closed from the top down: the generator first, then the form, which lets both
                // blocking calls return.
                generator->done(0);
                f.host->layers().value(0)->done(0);
            });
            form->generateButtonWidget()->click();
        });
        f.page->onAddPlaylist();
        QVERIFY(f.host->layers().isEmpty());
    }
};

int main(int argc, char *argv[])
{
    // Must come before QApplication, which picks its platform plugin while it is constructed.
    if (qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    tst_DashboardScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dashboardscreens.moc"
