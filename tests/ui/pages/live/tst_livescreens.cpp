// Pictures of the live pane for people to look at: the channel list with
// logos, programme lines and a playing row beside the preview playing a clip
// with its now/next strip; the channel menu; the channel switcher over the
// player; the programme guide drawer. Each in a light and a dark theme,
// written to live-screens/<theme>/ in the build folder.
#include "LiveTestDb.h"

#include "engine/config/VlcEngineConfig.h"
#include "kit/KitTheme.h"
#include "support/HttpServer.h"
#include "support/TestMedia.h"
#include "support/WindowWait.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/live/EpgGuideDrawer.h"
#include "ui/pages/live/EpgProgrammeModel.h"
#include "ui/pages/live/LiveChannelOverlay.h"
#include "ui/pages/live/LivePane.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

using namespace xui;
using livetest::LiveDb;
using livetest::Programme;

namespace {

const QString kFolder = QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/live-screens");

// Runs the event loop for at least the given number of milliseconds. Because the loop tests the
// time at its end, even settle(0) makes one full pass.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Deferred deletes are sent by hand because processEvents() called straight from a test
        // does not reliably deliver them, and a widget waiting for deletion could still show up in
        // the next picture.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (timer.elapsed() < ms);
}

QByteArray logoPng(const QColor &color, const QString &letters)
{
    QImage image(96, 96, QImage::Format_ARGB32);
    image.fill(color);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(40);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, letters);
    // Painting ends before the image is read for encoding.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The whole window as the screen shows it, pop-up menus included.
QImage capture(QWidget &window)
{
    // Window id 0 means the whole screen, cut down to the window's rectangle. Rendering the widget
    // itself would miss menus, which are top-level windows of their own. The window therefore has
    // to lie fully on the primary screen with nothing foreign above it.
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, origin.x(), origin.y(), window.width(), window.height())
        .toImage();
}

void save(const QImage &image, const QString &theme, const QString &name)
{
    // mkpath() creates missing parent folders too and succeeds when the folder is already there,
    // so repeated runs overwrite their pictures.
    QDir().mkpath(kFolder + QLatin1Char('/') + theme);
    const QString file = QStringLiteral("%1/%2/%3.png").arg(kFolder, theme, name);
    // A failed check returns from this helper only. The test is marked as failed, but screens()
    // carries on with its next step.
    QVERIFY2(image.save(file), qPrintable(file));
}

} // namespace

class tst_LiveScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Skipping here skips the whole test class, since initTestCase() runs before the first
        // data row.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with OpenGL (run under Xvfb)");
        QVERIFY(!testsupport::TestMedia::mpegTs().isEmpty());
        // Adds VLC's dummy audio output to the default parameters, so playing the clip needs no
        // sound device. It is set here to be in place before the first pane is created.
        player::VlcEngineConfig::setGlobalParams(
            player::VlcEngineConfig::defaultGlobalParams() +
            QList<player::VlcParam>{{QStringLiteral("aout"), QStringLiteral("adummy")}});
    }

    void screens_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << QStringLiteral("light");
        QTest::newRow("dark") << QStringLiteral("dark");
    }
    void screens()
    {
        QFETCH(QString, theme);
        // The theme is chosen before the widgets exist, so they are built with its colours from
        // the start.
        theme::previewThemeSelection(theme);

        QFile clip(testsupport::TestMedia::mpegTs());
        QVERIFY(clip.open(QIODevice::ReadOnly));
        testsupport::HttpServer server;
        testsupport::HttpResponse live;
        live.body = clip.readAll();
        live.endless = true;
        server.route(QStringLiteral("/live.ts"), live);
        // Six logos for ten channels: the server offers /logo0.png to /logo5.png, and the
        // remaining four channels get an empty logo address, so the list shows rows with and
        // without a picture.
        const QList<QPair<QString, QColor>> brands = {
            {QStringLiteral("N24"), QColor(0xc0392b)}, {QStringLiteral("SP"), QColor(0x2471a3)},
            {QStringLiteral("DOC"), QColor(0x1e8449)}, {QStringLiteral("KID"), QColor(0xd68910)},
            {QStringLiteral("MOV"), QColor(0x6c3483)}, {QStringLiteral("MU"), QColor(0x117a65)}};
        for (int i = 0; i < brands.size(); ++i)
            server.route(
                QStringLiteral("/logo%1.png").arg(i),
                testsupport::HttpResponse::ok(logoPng(brands.at(i).second, brands.at(i).first), "image/png"));

        LiveDb data;
        // The returned number is what data.category() takes further down, while the channels refer
        // to this category by the 10 passed here.
        const int news = data.addCategory(10, QStringLiteral("News & Info"), 0);
        data.addCategory(20, QStringLiteral("Sport"), 1);
        data.addCategory(30, QStringLiteral("Documentaries"), 2);
        const QStringList names = {QStringLiteral("News 24"),         QStringLiteral("Sports Arena HD"),
                                   QStringLiteral("Discovery World"), QStringLiteral("Kids Planet"),
                                   QStringLiteral("Cinema Classics"), QStringLiteral("Music Hits"),
                                   QStringLiteral("Weather Now"),     QStringLiteral("Business Daily"),
                                   QStringLiteral("Parliament Live"), QStringLiteral("World Report")};
        QList<storage::LiveStreamRow> rows;
        // Index and ids are shifted by one: i = 6 gives channel 7, "Weather Now", with guide id
        // ch7 and no logo, because 6 is past the last brand.
        for (int i = 0; i < names.size(); ++i) {
            storage::LiveStreamRow row = LiveDb::channel(
                i + 1, names.at(i), 10, QStringLiteral("ch%1").arg(i + 1),
                i < brands.size() ? server.url(QStringLiteral("/logo%1.png").arg(i)).toString() : QString());
            // The channel marked as having an archive is the first one, which is also the one
            // played, right-clicked and opened in the guide drawer below.
            if (i == 0)
                row.tvArchive = 1;
            if (i == 3)
                row.directSource = QStringLiteral("http://127.0.0.1/direct.ts");
            rows.append(row);
        }
        QVERIFY(data.db->insertLiveStreamsBatch(rows));
        QVERIFY(data.addChannels(20, 101, 4, QStringLiteral("Sport")));
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        const qint64 hour = 3600;
        const QStringList shows = {QStringLiteral("Morning Briefing"), QStringLiteral("Champions Magazine"),
                                   QStringLiteral("Deep Oceans"),      QStringLiteral("Cartoon Parade"),
                                   QStringLiteral("The Third Man"),    QStringLiteral("Top 40 Countdown"),
                                   QStringLiteral("Forecast"),         QStringLiteral("Markets Today")};
        QList<Programme> guide;
        // Each programme is on air now but started at a different time. For i = 0 it runs from now
        // - 600 to now + 3360 seconds, about 15% gone; for i = 7 from now - 4800 to now + 420,
        // about 92% gone. Channels 9 and 10 get no programme.
        for (int i = 0; i < shows.size(); ++i)
            guide.append(
                {QStringLiteral("ch%1").arg(i + 1), now - (i + 1) * 600, now + (8 - i) * 420, shows.at(i),
                 QStringLiteral("An hour of headlines, interviews and analysis from around the world, "
                                "with the latest on politics, business and culture.")});
        // A day of the first channel's guide for the drawer.
        const qint64 dayStart = now - 6 * hour;
        for (int slot = 0; slot < 14; ++slot) {
            const qint64 start = dayStart + slot * hour;
            // Leaves out the hours around the programme already on air on ch1. Slot 5 (the hour up
            // to now) and slot 6 (the hour from now) meet both conditions; slots 0 to 4 and 7 to
            // 13 stay, twelve entries in all.
            if (start + hour > now - 600 && start < now + 3000)
                continue;
            guide.append(
                {QStringLiteral("ch1"), start, start + hour,
                 QStringLiteral("News at %1").arg(QDateTime::fromSecsSinceEpoch(start).toString("HH:mm")),
                 QStringLiteral("Headlines and reports.")});
        }
        // Starts at now + 3360, the very second "Morning Briefing" ends, and lasts half an hour,
        // so the now/next strip has a programme to name as next.
        guide.append(
            {QStringLiteral("ch1"), now + (8) * 420, now + 8 * 420 + 1800, QStringLiteral("Weather"), {}});
        QVERIFY(data.addProgrammes(guide));

        // Declared after the server and the database, so it is destroyed before them. The pane and
        // the drawer are its children and are handed a plain pointer to the database, which must
        // outlive them.
        QWidget window;
        window.setObjectName(QStringLiteral("LiveWindow"));
        window.setAttribute(Qt::WA_StyledBackground);
        // The selector names this one window. A bare background rule would be inherited by the
        // child widgets as well.
        theme::applyThemedStyleSheet(&window, [] {
            return QStringLiteral("QWidget#LiveWindow { background: %1; }")
                .arg(kit::qss(theme::roles()->bgApp));
        });
        window.setFixedSize(1280, 760);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(24, 16, 24, 16);
        auto *pane = new LivePane(data.db.get(), &window);
        layout->addWidget(pane);
        // The drawer is a child of the window but is not put in the layout, so it can lie over the
        // pane instead of taking space from it.
        auto *drawer = new EpgGuideDrawer(&window);
        drawer->setDb(data.db.get());
        pane->setEpgGuideDrawer(drawer);
        // capture() reads the screen, so the window is placed in its top left corner to be visible
        // in full.
        window.move(0, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        pane->renderCategory(data.category(news));
        // Plays the part of the surrounding application: whichever channel the pane reports as
        // selected, the preview gets the same local clip under that channel's name.
        connect(pane, &LivePane::contentSelected, pane, [&](const storage::ContentRow &row) {
            player::PlaybackContext ctx;
            ctx.url = server.url(QStringLiteral("/live.ts")).toString();
            ctx.title = row.name;
            pane->playInlinePreview(ctx, row);
        });
        // Emits the list's own signal as if the first row had been activated. The wait below
        // succeeds only if the pane answers with contentSelected and the handler above then starts
        // the preview.
        emit pane->channelList()->itemActivated(pane->channelList()->item(0));
        QTRY_COMPARE_WITH_TIMEOUT(pane->inlinePlayer()->state(), player::Player::Playing, 20000);
        // The second row receives its value under this role some time after the row itself, so the
        // picture waits for it.
        QTRY_VERIFY_WITH_TIMEOUT(pane->channelList()->item(1)->data(Qt::UserRole + 10).isValid(), 10000);
        // Clears the current row, so the playing row is not drawn as the current one too.
        pane->channelList()->setCurrentRow(-1);
        settle(1500);
        save(capture(window), theme, QStringLiteral("live-pane"));

        const QRect row = pane->channelList()->visualItemRect(pane->channelList()->item(0));
        // The menu has to open without blocking. With a nested menu loop this emit would not
        // return, and the capture below would never be reached.
        emit pane->channelList()->customContextMenuRequested(row.center());
        settle(300);
        save(capture(window), theme, QStringLiteral("live-channel-menu"));
        // The menu is closed before the next step, otherwise it would cover the following
        // pictures.
        for (auto *menu : pane->channelList()->findChildren<QWidget *>(QStringLiteral("LiveChannelMenu")))
            menu->close();
        settle(200);

        // Asks for the switcher through the player's signal, the same path the player itself uses,
        // and leaves time for it to appear.
        emit pane->inlinePlayer()->channelListRequested();
        settle(700);
        save(capture(window), theme, QStringLiteral("live-switcher"));
        pane->channelOverlay()->close();
        settle(400);

        drawer->openFor(pane->boundRow());
        // The drawer fills its model after opening, so the test waits for rows before letting the
        // view settle.
        QTRY_VERIFY_WITH_TIMEOUT(drawer->model()->rowCount() > 0, 5000);
        settle(900);
        save(capture(window), theme, QStringLiteral("live-guide-drawer"));
        drawer->closeDrawer();

        // Playback is released and the engine shut down while the pane, the window and the server
        // still exist; they go away when this function returns.
        pane->releasePlayback();
        settle(300);
        pane->inlinePlayer()->shutdownEngine();
        theme::previewThemeSelection(QStringLiteral("light"));
    }
};

QTEST_MAIN(tst_LiveScreens)
#include "tst_livescreens.moc"
