// The M3U URL generator: the URL it builds and the order of its field checks.
#include "kit/layers/DialogHeader.h"
#include "kit/layers/LayerHost.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/TextField.h"
#include "support/WindowWait.h"
#include "ui/pages/dashboard/M3uGeneratorDialog.h"
#include "ui/pages/dashboard/M3uUrl.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

using xui::M3uGeneratorDialog;

namespace {

// Runs the dialog modally over a window with a layer host; `act` runs once
// it shows. Returns the dialog's result.
int runDialog(M3uGeneratorDialog &dialog, const std::function<void()> &act)
{
    // Queued before exec() because exec() blocks; the timer fires once the dialog's event loop
    // runs. `act` has to end the dialog, or exec() never returns.
    QTimer::singleShot(0, &dialog, act);
    return dialog.exec();
}

} // namespace

// Checks the URL builder on its own and through the dialog's fields, then the ways the dialog can
// end: result 1 when accepted, 0 when closed.
class tst_M3uGeneratorDialog : public QObject
{
    Q_OBJECT

private slots:
    // An empty expected URL means that the input gives no URL at all.
    void urls_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("url");
        // The blanks around each value go first, then all the slashes at the server's end, so
        // exactly one slash stands before get.php.
        QTest::newRow("blanks and slashes")
            << "  http://tv.example.com:8080///  "
            << " ada "
            << " secret "
            << "http://tv.example.com:8080/get.php?username=ada&password=secret&type=m3u_plus&output=ts";
        QTest::newRow("path kept")
            << "https://tv.example.com/iptv/"
            << "u"
            << "p"
            << "https://tv.example.com/iptv/get.php?username=u&password=p&type=m3u_plus&output=ts";
        // A server without a scheme is used as typed; none is added.
        QTest::newRow("no scheme")
            << "tv.example.com:25461"
            << "u"
            << "p"
            << "tv.example.com:25461/get.php?username=u&password=p&type=m3u_plus&output=ts";
        // A raw & or # would cut the value short and a raw + can be read as a space, so the
        // credentials are percent-encoded.
        QTest::newRow("credentials encoded")
            << "http://h"
            << "a&b#c"
            << "p+q%r s"
            << "http://h/get.php?username=a%26b%23c&password=p%2Bq%25r%20s&type=m3u_plus&output=ts";
        // Filling a template with chained arg() calls would take these values for placeholders.
        // The server's %1 stays as it is, while in the credentials the percent sign is encoded, so
        // %2 becomes %252.
        QTest::newRow("percent sequence not substituted")
            << "http://h/%1"
            << "%2"
            << "%3"
            << "http://h/%1/get.php?username=%252&password=%253&type=m3u_plus&output=ts";
        QTest::newRow("blank user") << "http://h"
                                    << "   "
                                    << "p"
                                    << "";
        QTest::newRow("empty password") << "http://h"
                                        << "u"
                                        << ""
                                        << "";
        // Nothing is left of the server after trimming blanks and slashes.
        QTest::newRow("only slashes") << " /// "
                                      << "u"
                                      << "p"
                                      << "";
    }

    void urls()
    {
        QFETCH(QString, server);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, url);
        QCOMPARE(m3u_url::build(server, user, password), url);

        // The dialog is never shown; its URL comes straight from the fields and must match the
        // builder's for every row.
        M3uGeneratorDialog dialog;
        dialog.serverField()->setText(server);
        dialog.usernameField()->setText(user);
        dialog.passwordField()->setText(password);
        QCOMPARE(dialog.playlistUrl(), url);
    }

    // Each press of OK stops at the first field that fails, so the fields after it stay free of
    // errors until the earlier ones are filled in.
    void checksInOrder()
    {
        M3uGeneratorDialog dialog;
        dialog.onOkClicked();
        QCOMPARE(dialog.serverField()->errorText(), QStringLiteral("Enter the server URL."));
        QVERIFY(!dialog.usernameField()->hasError());
        QVERIFY(!dialog.passwordField()->hasError());

        dialog.serverField()->setText(QStringLiteral("http://h"));
        dialog.onOkClicked();
        QCOMPARE(dialog.usernameField()->errorText(), QStringLiteral("Enter the username."));
        QVERIFY(!dialog.passwordField()->hasError());

        // Blanks count as empty, as they do in the builder.
        dialog.usernameField()->setText(QStringLiteral("   "));
        dialog.onOkClicked();
        QVERIFY(dialog.usernameField()->hasError());
        QVERIFY(!dialog.passwordField()->hasError());

        dialog.usernameField()->setText(QStringLiteral("u"));
        dialog.onOkClicked();
        QCOMPARE(dialog.passwordField()->errorText(), QStringLiteral("Enter the password."));
    }

    // A server of only slashes would give no URL: it is refused like an empty one.
    void slashesOnlyServerIsRefused()
    {
        QWidget window;
        window.resize(900, 700);
        // Owned by the window, which deletes it.
        auto *host = new xui::LayerHost(&window);
        Q_UNUSED(host);
        window.show();
        // Declared after the window and so destroyed before it; the window's destructor must not
        // find a dialog on the stack among its children.
        M3uGeneratorDialog dialog(&window);
        // The outcome is stored here and checked after the dialog has ended. A failing QVERIFY
        // inside the lambda would only leave the lambda, and the dialog would stay open.
        QString error;
        bool stayedOpen = false;
        const int result = runDialog(dialog, [&] {
            dialog.serverField()->setText(QStringLiteral("  ///"));
            dialog.usernameField()->setText(QStringLiteral("u"));
            dialog.passwordField()->setText(QStringLiteral("p"));
            dialog.onOkClicked();
            error = dialog.serverField()->errorText();
            stayedOpen = dialog.isVisible();
            // OK was refused, so the dialog has to be ended by hand.
            dialog.done(0);
        });
        QCOMPARE(result, 0);
        QCOMPARE(error, QStringLiteral("Enter the server URL."));
        QVERIFY(stayedOpen);
    }

    void returnInPasswordAccepts()
    {
        QWidget window;
        window.resize(900, 700);
        new xui::LayerHost(&window);
        window.show();
        // The focus checked below depends on a window that is really shown.
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        M3uGeneratorDialog dialog(&window);
        bool serverFocused = false;
        const int result = runDialog(dialog, [&] {
            // hasFocus() needs the window to be active, which a window manager may refuse. The
            // window's own focusWidget() is accepted instead.
            serverFocused = dialog.serverField()->edit()->hasFocus() ||
                            window.focusWidget() == dialog.serverField()->edit();
            dialog.serverField()->setText(QStringLiteral("http://h/"));
            dialog.usernameField()->setText(QStringLiteral("u"));
            dialog.passwordField()->setText(QStringLiteral("p"));
            // The key goes to the line edit inside the field; nothing else in this test ends the
            // dialog, so a result of 1 comes from it.
            QTest::keyClick(dialog.passwordField()->edit(), Qt::Key_Return);
        });
        QCOMPARE(result, 1);
        QVERIFY(serverFocused);
        // The fields keep their text after closing, so the URL can still be read. The slash after
        // the host is not doubled.
        QCOMPARE(dialog.playlistUrl(),
                 QStringLiteral("http://h/get.php?username=u&password=p&type=m3u_plus&output=ts"));
    }

    void closingWaysAnswerZero_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("escape") << "escape";
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("header close") << "close";
    }

    // Escape is sent to the server field, so it must also work while a text field handles the
    // keys.
    void closingWaysAnswerZero()
    {
        QFETCH(QString, way);
        QWidget window;
        window.resize(900, 700);
        new xui::LayerHost(&window);
        window.show();
        M3uGeneratorDialog dialog(&window);
        const int result = runDialog(dialog, [&] {
            dialog.serverField()->setText(QStringLiteral("http://h"));
            if (way == QLatin1String("escape"))
                QTest::keyClick(dialog.serverField()->edit(), Qt::Key_Escape);
            else if (way == QLatin1String("cancel"))
                dialog.cancelButton()->click();
            else
                dialog.header()->closeButton()->click();
        });
        // The same answer for all three ways, although the server field had been filled in.
        QCOMPARE(result, 0);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Generate Playlist URL"));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tst_M3uGeneratorDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_m3ugeneratordialog.moc"
