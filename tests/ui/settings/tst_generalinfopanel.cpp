/*
 * Checks how the account panel turns provider data into text: which values read "-", how dates are
 * converted, and what is masked. Each test builds a panel, passes it an edited copy of the data
 * from user() and server(), and calls refresh() before reading the labels. Most tests never show
 * the panel; those for the message box and the server clock do, because both depend on visibility.
 */
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Text.h"
#include "support/TestHome.h"
#include "ui/settings/GeneralInfoPanel.h"

#include <QTest>
#include <QTimer>

using namespace xui;

namespace {

// A baseline account that the tests copy and edit. The fields it leaves unset, such as the
// creation date, are the ones expected to read "-".
xtreamcodes::UserInfo user()
{
    xtreamcodes::UserInfo info;
    info.username = QStringLiteral("viewer");
    info.password = QStringLiteral("p4ssw0rd");
    info.status = QStringLiteral("Active");
    info.isTrial = true;
    // Zero is a real value here and is shown as "0", unlike a port of 0 in server().
    info.maxConnections = 0;
    info.allowedOutputFormats = QList<QString>{QStringLiteral("ts"), QStringLiteral("m3u8")};
    info.expDate = QDateTime(QDate(2027, 1, 2), QTime(3, 4), Qt::UTC);
    return info;
}

xtreamcodes::ServerInfo server()
{
    xtreamcodes::ServerInfo info;
    info.url = QStringLiteral("provider.example");
    info.port = 0;
    info.httpsPort = 8443;
    return info;
}

} // namespace

// The home is a plain member, so all tests of this class share one; what they vary is the data
// passed to each panel.
class tst_GeneralInfoPanel : public QObject
{
    Q_OBJECT

    testsupport::TestHome m_home;

private slots:
    void valuesFromTheAccount()
    {
        GeneralInfoPanel panel;
        panel.setAccount(user(), server());
        panel.refresh();
        QCOMPARE(panel.value(GeneralInfoPanel::Status)->text(), QStringLiteral("Active"));
        QCOMPARE(panel.value(GeneralInfoPanel::Trial)->text(), QStringLiteral("Yes"));
        QCOMPARE(panel.value(GeneralInfoPanel::MaxConnections)->text(), QStringLiteral("0"));
        QCOMPARE(panel.value(GeneralInfoPanel::Formats)->text(), QStringLiteral("TS, M3U8"));
        // The expiry is given in UTC but shown in local time. The expected text goes through the
        // same conversion, so the test passes in any time zone.
        QCOMPARE(panel.value(GeneralInfoPanel::Expires)->text(),
                 QDateTime(QDate(2027, 1, 2), QTime(3, 4), Qt::UTC)
                     .toLocalTime()
                     .toString(QStringLiteral("dd/MM/yyyy HH:mm")));
        // The scheme is added by the panel, and it is "http" even with an HTTPS port present.
        QCOMPARE(panel.value(GeneralInfoPanel::Host)->text(), QStringLiteral("http://provider.example"));
        // A port of 0 is no port.
        QCOMPARE(panel.value(GeneralInfoPanel::HttpPort)->text(), QStringLiteral("-"));
        QCOMPARE(panel.value(GeneralInfoPanel::HttpsPort)->text(), QStringLiteral("8443"));
        QCOMPARE(panel.value(GeneralInfoPanel::Timezone)->text(), QStringLiteral("-"));
        QCOMPARE(panel.value(GeneralInfoPanel::ServerTime)->text(), QStringLiteral("-"));
        QCOMPARE(panel.value(GeneralInfoPanel::Created)->text(), QStringLiteral("-"));
    }

    // An empty list and a missing one are different: the first is a known "none" and gives empty
    // text, the second is unknown and gives "-".
    void emptyAndAbsentFormats()
    {
        GeneralInfoPanel panel;
        auto info = user();
        info.allowedOutputFormats = QList<QString>{};
        panel.setAccount(info, server());
        panel.refresh();
        QCOMPARE(panel.value(GeneralInfoPanel::Formats)->text(), QString());
        info.allowedOutputFormats.reset();
        panel.setAccount(info, server());
        panel.refresh();
        QCOMPARE(panel.value(GeneralInfoPanel::Formats)->text(), QStringLiteral("-"));
    }

    void passwordIsMaskedUntilRevealed()
    {
        GeneralInfoPanel panel;
        panel.setAccount(user(), server());
        panel.refresh();
        QCOMPARE(panel.value(GeneralInfoPanel::Password)->text(), QString(8, QChar(0x2022)));
        QCOMPARE(panel.revealButton()->toolTip(), QStringLiteral("Show password"));
        QTest::mouseClick(panel.revealButton(), Qt::LeftButton);
        QCOMPARE(panel.value(GeneralInfoPanel::Password)->text(), QStringLiteral("p4ssw0rd"));
        QCOMPARE(panel.revealButton()->toolTip(), QStringLiteral("Hide password"));
        // The reveal survives a refresh and a language pass.
        panel.refresh();
        panel.retranslateUi();
        QVERIFY(panel.revealButton()->isChecked());
        QCOMPARE(panel.value(GeneralInfoPanel::Password)->text(), QStringLiteral("p4ssw0rd"));

        // With the reveal still on, a missing password gives empty text. Once it is masked again
        // the label reads "-" and not eight bullets, which would suggest that a password exists.
        auto info = user();
        info.password.reset();
        panel.setAccount(info, server());
        panel.refresh();
        QCOMPARE(panel.value(GeneralInfoPanel::Password)->text(), QString());
        panel.revealButton()->setChecked(false);
        QCOMPARE(panel.value(GeneralInfoPanel::Password)->text(), QStringLiteral("-"));
    }

    void providerMessageShownAsPlainText()
    {
        GeneralInfoPanel panel;
        // Shown first, because isVisible() on the message box is true only when the panel itself
        // is visible.
        panel.show();
        auto info = user();
        // The outer spaces are trimmed, but the tags stay as literal characters, since the label's
        // format is plain text. A message of spaces alone, used further down, counts as none and
        // hides the box.
        info.message = QStringLiteral("  <b>Renew</b> soon  ");
        panel.setAccount(info, server());
        panel.refresh();
        QVERIFY(panel.messageBox()->isVisible());
        QCOMPARE(panel.messageBody()->text(), QStringLiteral("<b>Renew</b> soon"));
        QCOMPARE(panel.messageBody()->textFormat(), Qt::PlainText);
        info.message = QStringLiteral("   ");
        panel.setAccount(info, server());
        panel.refresh();
        QVERIFY(!panel.messageBox()->isVisible());
    }

    void m3uShowsOnlyTheStatus()
    {
        GeneralInfoPanel panel;
        // The account data is set on purpose: without the API the panel has to ignore it.
        panel.setAccount(user(), server());
        panel.setApi(false);
        panel.refresh();
        QCOMPARE(panel.value(GeneralInfoPanel::Status)->text(), QStringLiteral("M3U playlist"));
        // Relies on the enum order, with Status ahead of Username and ValueCount last. Each value
        // from Username on is covered, including one added later before ValueCount.
        for (int which = GeneralInfoPanel::Username; which < GeneralInfoPanel::ValueCount; ++which)
            QCOMPARE(panel.value(GeneralInfoPanel::Value(which))->text(), QStringLiteral("-"));
    }

    void serverClockRunsOnlyWhileVisible()
    {
        GeneralInfoPanel panel;
        auto info = server();
        const QDateTime noon(QDate(2026, 12, 13), QTime(12, 0), Qt::UTC);
        info.timestampNow = noon;
        panel.setAccount(user(), info);
        panel.refresh();
        QVERIFY(!panel.clockTimer()->isActive());
        QCOMPARE(panel.value(GeneralInfoPanel::ServerTime)->text(),
                 noon.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
        panel.show();
        QVERIFY(panel.clockTimer()->isActive());
        // The text shows whole seconds, so the wait has to be longer than one for it to change.
        // The tick is then called by hand, so the check doesn't hang on when the timer last fired.
        QTest::qWait(1100);
        panel.tickServerClock();
        const QDateTime shown = QDateTime::fromString(panel.value(GeneralInfoPanel::ServerTime)->text(),
                                                      QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        // The clock adds the elapsed time to the server's timestamp, so it has to be past noon by
        // now.
        QVERIFY(shown > noon.toLocalTime().addSecs(0));
        panel.hide();
        QVERIFY(!panel.clockTimer()->isActive());
    }
};

QTEST_MAIN(tst_GeneralInfoPanel)
#include "tst_generalinfopanel.moc"
