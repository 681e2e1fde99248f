// The side menu: who it shows, that every entry closes it before announcing
// itself, and that of two avatar downloads only the newer one is applied.
#include "imagecache/AvatarCache.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Link.h"
#include "kit/widgets/Text.h"
#include "support/Deflated.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"
#include "ui/shell/Sidebar.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <zlib.h>

// Lets an HttpResponse travel through a QVariant, which addColumn() and QFETCH need. It has to
// stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(testsupport::HttpResponse)

namespace {

// A picture file of this machine that no avatar may show.
QString localPicture()
{
    return QDir::tempPath() +
           QStringLiteral("/lumivex-sidebar-local-%1.png").arg(QCoreApplication::applicationPid());
}

QByteArray gzipped(const QByteArray &data)
{
    return testsupport::deflated(data, 31, Z_BEST_COMPRESSION);
}

// PNG loses nothing, so a colour put in here can be compared exactly with the pixel that comes out
// of the avatar.
QByteArray pngOf(const QColor &color, QSize size = QSize(64, 64))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The id is always 7, so two calls describe the same person and differ only in the fields given.
// Without the last argument the user has no avatar address.
ApiClient::UserFull user(const QString &first, const QString &last, const QString &email,
                         const QString &avatar = QString())
{
    ApiClient::UserFull u;
    u.id = 7;
    u.firstname = first;
    u.lastname = last;
    u.email = email;
    u.avatarUrl = avatar;
    return u;
}

// A shown window with the menu as its child, which the window deletes. A failed QVERIFY in the
// constructor marks the test as failed but leaves only the constructor.
struct Host
{
    QWidget window;
    xui::Sidebar *menu = nullptr;

    Host()
    {
        window.resize(1200, 700);
        menu = new xui::Sidebar(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
    }
};

} // namespace

class TestSidebar : public QObject
{
    Q_OBJECT

private slots:
    void showsTheUsersNameAndMail_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("nameLine");
        // Whether the mail gets a line of its own. It does not when it already stands in for a
        // missing name, nor when there is none.
        QTest::addColumn<bool>("emailLine");
        QTest::addColumn<QString>("initials");
        QTest::newRow("full") << "Ada"
                              << "Lovelace"
                              << "ada@example.org"
                              << "Ada Lovelace" << true << "AL";
        QTest::newRow("no name: mail on the name line") << ""
                                                        << ""
                                                        << "ada@example.org"
                                                        << "ada@example.org" << false << "A";
        QTest::newRow("no mail") << "Ada"
                                 << ""
                                 << ""
                                 << "Ada" << false << "A";
    }
    void showsTheUsersNameAndMail()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, email);
        QFETCH(QString, nameLine);
        QFETCH(bool, emailLine);
        QFETCH(QString, initials);
        Host h;
        h.menu->setUser(user(first, last, email));
        QCOMPARE(h.menu->nameLabel()->text(), nameLine);
        // isVisibleTo() asks whether the label would show if the menu did. The menu is never
        // opened here, so the plain isVisible() would depend on that instead of on the label.
        QCOMPARE(h.menu->emailLabel()->isVisibleTo(h.menu), emailLine);
        QCOMPARE(h.menu->avatarInitials(), initials);
    }

    void everyEntryClosesTheMenuBeforeItsSignal_data()
    {
        // The row carries an index into entries(), so an entry added to that table gets its own
        // test row without any change here.
        QTest::addColumn<int>("entry");
        for (int i = 0; i < int(entries().size()); ++i)
            QTest::newRow(entries().at(size_t(i)).name) << i;
    }
    void everyEntryClosesTheMenuBeforeItsSignal()
    {
        QFETCH(int, entry);
        const Entry &e = entries().at(size_t(entry));
        Host h;
        h.menu->setPlaylistsActionVisible(true);
        h.menu->openDrawer();
        // The click must hit a menu at rest. Clicking during the slide would test closing a
        // half-open menu instead.
        QTRY_VERIFY(h.menu->isOpen() && !h.menu->isSliding());
        QVERIFY(h.menu->scrim()->isVisible());

        int emitted = 0;
        bool closedFirst = false;
        // The connection is direct within one thread, so this runs inside click() at the moment of
        // the signal and records the state at that point. Checking after click() returned could
        // not tell a menu closed before the signal from one closed just after it.
        connect(h.menu, e.signal, h.menu, [&] {
            ++emitted;
            closedFirst = !h.menu->isOpen() && h.menu->isHidden() && h.menu->scrim()->isHidden();
        });
        e.button(h.menu)->click();
        QCOMPARE(emitted, 1);
        QVERIFY(closedFirst);
    }

    void twoAvatarAnswersInReverseOrderApplyOnlyTheNewer()
    {
        testsupport::TestHome home;
        testsupport::HttpServer server;
        testsupport::HttpResponse slowRed = testsupport::HttpResponse::ok(pngOf(Qt::red), "image/png");
        // The delay turns the order round: red is asked for first, but blue answers first.
        slowRed.delayMs = 700;
        server.route(QStringLiteral("/red.png"), slowRed);
        server.route(QStringLiteral("/blue.png"),
                     testsupport::HttpResponse::ok(pngOf(Qt::blue), "image/png"));
        const QString red = server.url(QStringLiteral("/red.png")).toString();
        const QString blue = server.url(QStringLiteral("/blue.png")).toString();

        // Created after the server, so the menu and any download it still has are gone before the
        // server is.
        Host h;
        h.menu->setUser(user("Ada", "Lovelace", "ada@example.org", red));
        // Follows without an event being processed in between, so the red download is still
        // outstanding when the blue address replaces it.
        h.menu->setUser(user("Ada", "Lovelace", "ada@example.org", blue));
        QTRY_VERIFY(!h.menu->avatarImage().isNull());
        QCOMPARE(h.menu->avatarImage().pixelColor(10, 10), QColor(Qt::blue));
        // The red answer arrives later and is dropped.
        QTRY_COMPARE(server.requests().size(), 2);
        // Longer than the 700 ms delay and counted from when both requests have reached the
        // server, so the red answer has had its chance to do damage before the checks.
        QTest::qWait(900);
        QCOMPARE(h.menu->avatarImage().pixelColor(10, 10), QColor(Qt::blue));
        // The late picture must not reach the cache either, while the one that was applied is kept
        // there.
        QVERIFY(avatarCache::get(red).isNull());
        QCOMPARE(avatarCache::get(blue).pixelColor(0, 0), QColor(Qt::blue));
    }

    void oversizedAndBrokenAvatarsKeepTheInitials_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("not an image") << QByteArray("<html>nope</html>");
        // One pixel too wide but only 8 high: the side alone breaks the limit, while the picture
        // has few pixels and a small body.
        QTest::newRow("huge picture") << pngOf(Qt::green, QSize(xui::Sidebar::kAvatarMaxSide + 1, 8));
        // An SVG whose picture is a file of this machine (written by the test).
        QTest::newRow("svg naming a local file")
            << QByteArray(
                   "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                   "width='64' height='64'><image width='64' height='64' xlink:href='") +
                   QFile::encodeName(localPicture()) + "'/></svg>";
    }
    void oversizedAndBrokenAvatarsKeepTheInitials()
    {
        QFETCH(QByteArray, body);
        // The file really exists and holds a picture that decodes, so a missing file cannot be the
        // reason the avatar stays empty. Closing it writes everything out before the menu could
        // read it.
        QFile local(localPicture());
        QVERIFY(local.open(QIODevice::WriteOnly));
        local.write(pngOf(Qt::red, QSize(64, 64)));
        local.close();
        const auto removeLocal = qScopeGuard([] { QFile::remove(localPicture()); });
        testsupport::TestHome home;
        testsupport::HttpServer server;
        server.route(QStringLiteral("/a.png"), testsupport::HttpResponse::ok(body, "image/png"));
        Host h;
        h.menu->setUser(user("Ada", "Lovelace", "", server.url(QStringLiteral("/a.png")).toString()));
        // The pending address becoming empty marks the end of the download. Without this wait the
        // next check would pass simply because nothing had arrived yet.
        QTRY_VERIFY(h.menu->pendingAvatarUrl().isEmpty());
        QVERIFY(h.menu->avatarImage().isNull());
        QCOMPARE(h.menu->avatarInitials(), QStringLiteral("AL"));
    }

    // Answers the client must not take whole, each of a picture that would
    // decode: cut inside a chunk, short of its length, gzip cut at a close
    // without a length; and a head of 2,000 lines, a redirect off http.
    void hostileAvatarAnswersKeepTheInitials_data()
    {
        QTest::addColumn<testsupport::HttpResponse>("hostile");
        // Every channel changes from pixel to pixel, so the JPEG does not shrink to a few bytes
        // and the cuts below have something to cut. Pixel (40, 10), for example, gets 280 % 256 =
        // 24, 50 and 400 % 256 = 144.
        QImage picture(200, 200, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixelColor(x, y, QColor((x * 7) % 256, (y * 5) % 256, (x * y) % 256));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG");
        using testsupport::HttpResponse;
        // The chunk size, in hexadecimal, promises 500 bytes more than follow: a JPEG of 10,000
        // bytes is announced as 2904, which is 10,500. The whole picture is in the body, so only
        // the broken framing speaks against it.
        HttpResponse cutChunked =
            HttpResponse::ok(QByteArray::number(jpeg.size() + 500, 16) + "\r\n" + jpeg, "image/jpeg");
        cutChunked.header("Transfer-Encoding", "chunked");
        cutChunked.omitContentLength = true; // the close ends what was sent
        QTest::newRow("cut inside a chunk") << cutChunked;
        // Again the complete picture, announced as 500 bytes longer than it is. The server's own
        // length header is left out so that it does not contradict the false one.
        HttpResponse shortLength = HttpResponse::ok(jpeg, "image/jpeg");
        shortLength.header("Content-Length", QByteArray::number(jpeg.size() + 500));
        shortLength.omitContentLength = true;
        QTest::newRow("short of its length") << shortLength;
        // Three quarters of a valid gzip stream, so 6,000 bytes of 8,000. With no length given,
        // the close is a regular end of the HTTP answer, and only the unfinished gzip stream shows
        // that something is missing.
        const QByteArray coded = gzipped(jpeg);
        HttpResponse gzipCut = HttpResponse::ok(coded.left(coded.size() * 3 / 4), "image/jpeg");
        gzipCut.header("Content-Encoding", "gzip");
        gzipCut.omitContentLength = true;
        QTest::newRow("gzip cut at a close without a length") << gzipCut;
        // The body is intact and its length right; the size of the head is the only thing wrong
        // with this answer.
        HttpResponse manyLines = HttpResponse::ok(jpeg, "image/jpeg");
        for (int i = 0; i < 2000; ++i)
            manyLines.header("X-Line-" + QByteArray::number(i), "x");
        QTest::newRow("2,000 header lines") << manyLines;
        QTest::newRow("redirect to file:")
            << HttpResponse::withStatus(302).header("Location", "file:///etc/hostname");
    }
    void hostileAvatarAnswersKeepTheInitials()
    {
        QFETCH(testsupport::HttpResponse, hostile);
        testsupport::TestHome home;
        testsupport::HttpServer server;
        server.route(QStringLiteral("/a.jpg"), hostile);
        Host h;
        const QString url = server.url(QStringLiteral("/a.jpg")).toString();
        h.menu->setUser(user("Ada", "Lovelace", "", url));
        // Allows 30 seconds, more than QTRY_VERIFY's usual five, as a broken answer may take
        // longer to be given up than a good one takes to load.
        QTRY_VERIFY_WITH_TIMEOUT(h.menu->pendingAvatarUrl().isEmpty(), 30000);
        QVERIFY(h.menu->avatarImage().isNull());
        // A picture left in the cache would be shown by the next setUser() with this address
        // without any download, so the refusal has to hold for the cache too.
        QVERIFY(avatarCache::get(url).isNull());
        QCOMPARE(h.menu->avatarInitials(), QStringLiteral("AL"));
    }

    // An avatar address that answers without end while the window's thread
    // is busy: the network layer takes in no more than a bounded buffer
    // meanwhile, the download is stopped at the avatar's cap once the thread
    // is free, and the initials stay.
    void endlessAvatarIsStoppedAtItsCap()
    {
        testsupport::TestHome home;
        testsupport::HttpServer server;
        testsupport::HttpResponse endless = testsupport::HttpResponse::ok("0123456789abcdef", "image/png");
        endless.endless = true;
        // Keeps the body back until release(), so that the flow starts only when this thread has
        // stopped handling events.
        endless.hold = true;
        server.route(QStringLiteral("/a.png"), endless);
        Host h;
        // Starts before the download so that the line about its end is caught.
        testsupport::LogCapture log;
        h.menu->setUser(user("Ada", "Lovelace", "", server.url(QStringLiteral("/a.png")).toString()));
        // The request has to be at the server before this thread goes quiet; one still waiting to
        // be sent would never go out during the pause.
        QVERIFY(server.waitForRequests(1, 30000));

        // From here on this thread runs no event until the wait has passed.
        constexpr qint64 kPiledUp = 32 * 1024 * 1024;
        server.release();
        // Sleeps without handling events, so nothing here reads the download. The loop ends when
        // 32 MiB have gone out, which is the failure, or after two seconds, the normal case, where
        // the sender is stuck behind full buffers.
        QDeadlineTimer busy(2000);
        while (server.bodyBytesSent() < kPiledUp && !busy.hasExpired())
            QThread::msleep(5);
        const qint64 sent = server.bodyBytesSent();
        // Without this, a server that sent nothing would pass the upper limit below.
        QVERIFY2(sent > 0, "the server never sent the body");
        QVERIFY2(sent < kPiledUp,
                 qPrintable(QStringLiteral("%1 bytes went out while nothing took them in").arg(sent)));

        QTRY_VERIFY_WITH_TIMEOUT(h.menu->pendingAvatarUrl().isEmpty(), 30000);
        // Exactly one line naming the size as the reason shows that the cap ended the download,
        // and not a network error or a timeout, which would leave the initials in place just the
        // same.
        QCOMPARE(log.count(QStringLiteral("avatar fetch stopped reason=size")), 1);
        QVERIFY(h.menu->avatarImage().isNull());
        QCOMPARE(h.menu->avatarInitials(), QStringLiteral("AL"));
    }

    void emptyAvatarAddressClearsAShownImage()
    {
        const QString url = QStringLiteral("http://127.0.0.1:9/cached.png");
        QImage green(8, 8, QImage::Format_ARGB32);
        green.fill(Qt::green);
        // Filled in before the menu asks, so the picture is there as soon as setUser() returns and
        // no server is needed.
        avatarCache::put(url, green);
        Host h;
        h.menu->setUser(user("Ada", "", "", url));
        QVERIFY(!h.menu->avatarImage().isNull());
        QVERIFY(h.menu->pendingAvatarUrl().isEmpty()); // a cache hit starts no download
        // The same user without an address: the picture shown before has to go rather than stay on
        // as a leftover.
        h.menu->setUser(user("Ada", "", ""));
        QVERIFY(h.menu->avatarImage().isNull());
    }

private:
    // Each test builds a new menu, so an entry holds a function that finds the button in a given
    // menu, not the button itself. The signal is a member pointer that connect() takes as it is.
    struct Entry
    {
        const char *name;
        std::function<QAbstractButton *(xui::Sidebar *)> button;
        void (xui::Sidebar::*signal)();
    };
    // The data function and the test both read this one table, so a row's index means the same
    // entry in both. It is built on the first call and lives until the program ends, which keeps
    // references into it valid.
    static const std::vector<Entry> &entries()
    {
        using S = xui::Sidebar;
        static const std::vector<Entry> table{
            {"playlists", [](S *m) -> QAbstractButton * { return m->playlistsItem(); },
             &S::playlistsTriggered},
            {"settings", [](S *m) -> QAbstractButton * { return m->settingsItem(); }, &S::settingsTriggered},
            {"speed test", [](S *m) -> QAbstractButton * { return m->speedTestItem(); },
             &S::speedTestTriggered},
            {"multi screen", [](S *m) -> QAbstractButton * { return m->multiScreenItem(); },
             &S::multiScreenTriggered},
            {"logs", [](S *m) -> QAbstractButton * { return m->logsItem(); }, &S::logsTriggered},
            {"sign out", [](S *m) -> QAbstractButton * { return m->logoutItem(); }, &S::logoutTriggered},
            {"rate", [](S *m) -> QAbstractButton * { return m->rateAppLink(); }, &S::rateAppTriggered},
            {"report", [](S *m) -> QAbstractButton * { return m->reportIssueLink(); },
             &S::reportIssueTriggered},
            {"theme", [](S *m) -> QAbstractButton * { return m->themeButton(); }, &S::appearanceTriggered},
        };
        return table;
    }
};

QTEST_MAIN(TestSidebar)
#include "tst_sidebar.moc"
