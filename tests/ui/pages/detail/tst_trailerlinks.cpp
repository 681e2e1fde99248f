// Trailer addresses: the id parser, the target, the embedding page, the
// navigation policy, and the window's browser fallback.
#include "support/LogCapture.h"
#include "support/TestHome.h"
#include "ui/pages/detail/TrailerLinks.h"
#include "ui/pages/detail/TrailerWindow.h"
#include "ui/pages/detail/WebViewPage.h"

#include <QPointer>
#include <QTest>

using namespace xui;

// The first tests call the trailer functions directly, with plain text in and an id, address, page
// or verdict out. The last one runs a real TrailerWindow with a replaced browser opener, to see
// the same rules at work from the text to the address that is opened.
class tst_TrailerLinks : public QObject
{
    Q_OBJECT

private slots:
    void videoIds_data()
    {
        QTest::addColumn<QString>("text");
        // An empty id means that the text must be refused.
        QTest::addColumn<QString>("id");
        QTest::newRow("bare id") << "dQw4w9WgXcQ"
                                 << "dQw4w9WgXcQ";
        QTest::newRow("short link") << "https://youtu.be/dQw4w9WgXcQ"
                                    << "dQw4w9WgXcQ";
        // Covers the underscore and the hyphen, the two characters beside letters and digits that
        // these rows accept in an id.
        QTest::newRow("short link without scheme") << "youtu.be/abc_DEF-123"
                                                   << "abc_DEF-123";
        // Everything after the host is taken as the id, and the slash in "dQw4w9WgXcQ/extra" makes
        // it invalid. It is not cut down to its first part.
        QTest::newRow("short link keeps the whole path, which is no id")
            << "https://youtu.be/dQw4w9WgXcQ/extra"
            << "";
        QTest::newRow("embed path") << "https://www.youtube.com/embed/dQw4w9WgXcQ"
                                    << "dQw4w9WgXcQ";
        QTest::newRow("shorts path") << "https://youtube.com/shorts/Ab12Cd34Ef5"
                                     << "Ab12Cd34Ef5";
        QTest::newRow("watch v=") << "https://www.youtube.com/watch?v=dQw4w9WgXcQ&t=42"
                                  << "dQw4w9WgXcQ";
        QTest::newRow("mobile host") << "m.youtube.com/watch?v=dQw4w9WgXcQ"
                                     << "dQw4w9WgXcQ";
        QTest::newRow("watch without v") << "https://www.youtube.com/watch?list=PL1"
                                         << "";
        QTest::newRow("other host") << "https://vimeo.com/123456789"
                                    << "";
        // The dot keeps this from being read as a bare id; targets() below shows it treated as a
        // host instead.
        QTest::newRow("host with a dot") << "host.com"
                                         << "";
        // The id is placed inside an HTML attribute by embedPage(), so a quote must never get
        // through.
        QTest::newRow("quote in id") << "https://youtu.be/abc\"def123"
                                     << "";
        QTest::newRow("angle brackets") << "https://www.youtube.com/embed/<script>x"
                                        << "";
        // Refused whether or not %20 is decoded first, since neither a blank nor a percent sign
        // belongs in an id.
        QTest::newRow("blank in v") << "https://www.youtube.com/watch?v=abc%20def123"
                                    << "";
        QTest::newRow("too short") << "abc12"
                                   << "";
        // With 21 characters this is over the limit and the row above, with 5, is under it; the
        // accepted ids have 11.
        QTest::newRow("too long") << "abcdefghijklmnopqrstu"
                                  << "";
        QTest::newRow("bare word with quote") << "abc'def12"
                                              << "";
    }
    void videoIds()
    {
        QFETCH(QString, text);
        QFETCH(QString, id);
        QCOMPARE(trailer::videoId(text), id);
    }

    void targets()
    {
        // Text without a scheme gets https in front.
        QCOMPARE(trailer::targetFor(QStringLiteral("host.com")).toString(),
                 QStringLiteral("https://host.com"));
        // A recognised video is rewritten to the watch address, whatever form the link had. Other
        // addresses, like the one below, stay as they are.
        QCOMPARE(trailer::targetFor(QStringLiteral("https://youtu.be/dQw4w9WgXcQ")).toString(),
                 QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ"));
        QCOMPARE(trailer::targetFor(QStringLiteral("https://vimeo.com/1")).toString(),
                 QStringLiteral("https://vimeo.com/1"));
    }

    void embedPage()
    {
        const QString page = trailer::embedPage(QStringLiteral("dQw4w9WgXcQ"));
        // The address sits in an HTML attribute, so each & must appear as &amp;. The closing quote
        // in the expected text shows that nothing follows the last parameter.
        QVERIFY(page.contains(QStringLiteral(
            "/embed/dQw4w9WgXcQ?autoplay=1&amp;rel=0&amp;modestbranding=1&amp;playsinline=1&amp;fs=1\"")));
        QVERIFY(page.contains(QStringLiteral("id=\"sp\"")));
        // An invalid id gives no page at all rather than an escaped one.
        QVERIFY(trailer::embedPage(QStringLiteral("x\"><script>")).isEmpty());
    }

    void navigationPolicy_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("mainFrame");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("http") << "http://a.test/" << true << true;
        // Schemes are compared without regard to case.
        QTest::newRow("https upper case") << "HTTPS://a.test/" << true << true;
        QTest::newRow("about") << "about:blank" << true << true;
        QTest::newRow("data") << "data:text/html,hi" << true << true;
        QTest::newRow("blob") << "blob:https://a.test/1" << true << true;
        QTest::newRow("file") << "file:///etc/passwd" << true << false;
        QTest::newRow("custom scheme") << "intent://x" << true << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << true << false;
        // The scheme list applies to the main frame only: the address refused above passes here
        // because the flag is false.
        QTest::newRow("sub-frame file") << "file:///etc/passwd" << false << true;
    }
    void navigationPolicy()
    {
        QFETCH(QString, url);
        QFETCH(bool, mainFrame);
        QFETCH(bool, allowed);
        QCOMPARE(trailer::navigationAllowed(url, mainFrame), allowed);
    }

    void windowFallsBackToTheBrowser()
    {
        testsupport::TestHome home;
        // The fallback runs only where no web view is available, so the test stops here if there
        // is one.
        QVERIFY(!webview::Available());
        QList<QUrl> opened;
        // Records the addresses instead of starting a browser, and reports success to the window.
        TrailerWindow::setBrowserOpenerForTesting([&](const QUrl &u) {
            opened << u;
            return true;
        });
        testsupport::LogCapture log;

        // The window deletes itself once it has nothing to show. The guarded pointer turns null at
        // that point, which is how the test sees it, and there is no delete here.
        QPointer<TrailerWindow> w = new TrailerWindow;
        w->open(QStringLiteral(" https://youtu.be/dQw4w9WgXcQ "), QStringLiteral("The Drowned Valley"));
        QCOMPARE(w->windowTitle(), QStringLiteral("The Drowned Valley (Trailer)"));
        // The blanks are trimmed and the short link is rewritten before the opener gets it.
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ"))});
        QVERIFY(log.contains(QStringLiteral("trailer webview unavailable, opening in browser")));
        QTRY_VERIFY(w.isNull());

        QPointer<TrailerWindow> empty = new TrailerWindow;
        empty->open(QStringLiteral("   "), QString());
        QVERIFY(log.contains(QStringLiteral("trailer open skipped: empty url")));
        QTRY_VERIFY(empty.isNull());

        // Only http and https leave the program.
        QPointer<TrailerWindow> local = new TrailerWindow;
        local->open(QStringLiteral("file:///etc/passwd"), QString());
        QCOMPARE(local->windowTitle(), QStringLiteral("Trailer"));
        QTRY_VERIFY(local.isNull());
        // Still the one address from the first window: neither the blank text nor the file address
        // reached the opener.
        QCOMPARE(opened.size(), 1);
        // The opener refers to the local list, so it must be removed before that list goes out of
        // scope.
        TrailerWindow::setBrowserOpenerForTesting({});
    }
};

QTEST_MAIN(tst_TrailerLinks)
#include "tst_trailerlinks.moc"
