/*
 * Drives the connections panel through its own widgets and checks three things against each other:
 * what the fields show, whether a footer offers Save, and what has reached the settings. A test
 * that needs stored values writes them first and then calls setContext, which loads them into the
 * cards. Edits stay in the widgets until the Save button of their card is clicked. The stored
 * result is read back through connection_config, or from the raw keys and bytes where a default
 * value would hide the difference. A new test home is made before each test, so saved values do
 * not carry over.
 */
#include "core/config/ConnectionConfig.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/GappedComboBox.h"
#include "kit/widgets/Section.h"
#include "kit/widgets/SegmentedControl.h"
#include "kit/widgets/StepperField.h"
#include "kit/widgets/TextField.h"
#include "kit/widgets/ToggleSwitch.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"
#include "ui/settings/ConnectionsPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

using namespace xui;

namespace {

const QString kId = QStringLiteral("pl_conn");
// Prefix for looking at raw keys; it repeats the id above. Loading cannot tell a removed key from
// a stored default, so the removal checks ask QSettings directly.
const QString kKeys = QStringLiteral("lumivex/playlist/pl_conn/connection/");

xtreamcodes::ServerInfo server(const QString &url, std::optional<int> port, std::optional<int> httpsPort)
{
    xtreamcodes::ServerInfo info;
    // An empty address is not assigned, so the field stays as a server that sent none would leave
    // it.
    if (!url.isEmpty())
        info.url = url;
    info.port = port;
    info.httpsPort = httpsPort;
    return info;
}

QStringList items(const GappedComboBox *combo)
{
    QStringList texts;
    for (int index = 0; index < combo->count(); ++index)
        texts << combo->itemText(index);
    return texts;
}

// Compares the whole file instead of chosen keys, so a write under an unexpected key is noticed
// too.
QByteArray settingsBytes(const testsupport::TestHome &home)
{
    QSettings().sync();
    QFile file(home.settingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_ConnectionsPanel : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::TestHome> m_home;

private slots:
    void initTestCase() { testsupport::applyApplicationIdentity(); }
    void init() { m_home = std::make_unique<testsupport::TestHome>(); }
    // Ends the old home before init builds the next one, so that two never exist at once.
    void cleanup() { m_home.reset(); }

    void hostList_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("serverHost");
        // A port of 0 in a row stands for a port the server did not report; the test turns it into
        // an empty optional.
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("httpsPort");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("enabled");
        const QString url = QStringLiteral("http://tv.example:8080/get.php?username=u&password=p");
        // Host and port of the server equal those in the URL, so the two merge into one entry, and
        // a list with a single choice is disabled.
        QTest::newRow("same endpoint, no https")
            << url << QStringLiteral("tv.example") << 8080 << 0
            << QStringList{QStringLiteral("http://tv.example:8080  ·  from "
                                          "playlist URL")}
            << false;
        // Port 80 for http and 443 for https go without saying and are left out of the text, while
        // 8080 is shown.
        QTest::newRow("three endpoints")
            << url << QStringLiteral("cdn.example") << 80 << 443
            << QStringList{QStringLiteral("http://tv.example:8080  ·  from playlist URL"),
                           QStringLiteral("http://cdn.example  ·  from server"),
                           QStringLiteral("https://cdn.example  ·  from server (HTTPS)")}
            << true;
        // Even without an endpoint the list keeps one placeholder entry, disabled like any single
        // choice.
        QTest::newRow("nothing usable") << QStringLiteral("not a url") << QString() << 0 << 0
                                        << QStringList{QStringLiteral("(no endpoint available)")} << false;
    }
    void hostList()
    {
        QFETCH(QString, url);
        QFETCH(QString, serverHost);
        QFETCH(int, port);
        QFETCH(int, httpsPort);
        QFETCH(QStringList, expected);
        QFETCH(bool, enabled);
        ConnectionsPanel panel;
        panel.setContext(kId, true, url,
                         server(serverHost, port ? std::optional<int>(port) : std::nullopt,
                                httpsPort ? std::optional<int>(httpsPort) : std::nullopt));
        QCOMPARE(items(panel.hostCombo()), expected);
        QCOMPARE(panel.hostCombo()->isEnabled(), enabled);
        QVERIFY(!panel.liveFooter().save->isEnabled());
    }

    // Opening the tab never writes; a host the endpoints cannot serve selects
    // the fallback and the card shows as changed.
    void unservableStoredHostIsOfferedNotWritten()
    {
        auto stored = iptv::connection_config::Settings();
        // Asks for the server's HTTPS endpoint, which the context below cannot offer because it
        // has no HTTPS port.
        stored.hostSource = QStringLiteral("api_https");
        iptv::connection_config::save(kId, stored);
        const QByteArray before = settingsBytes(*m_home);
        ConnectionsPanel panel;
        panel.setContext(kId, true, QStringLiteral("http://tv.example/get.php?username=u&password=p"),
                         server(QStringLiteral("cdn.example"), 80, std::nullopt));
        QCOMPARE(panel.hostCombo()->currentData().toString(), QStringLiteral("input_http"));
        // The selected fallback differs from the stored source, so Save is offered without any
        // edit. Only the click below makes the fallback the stored value.
        QVERIFY(panel.liveFooter().save->isEnabled());
        QCOMPARE(settingsBytes(*m_home), before);
        panel.liveFooter().save->click();
        QCOMPARE(iptv::connection_config::load(kId).hostSource, QStringLiteral("input_http"));
        QVERIFY(!panel.liveFooter().save->isEnabled());
    }

    void storedInputFollowsTheUrlScheme()
    {
        ConnectionsPanel panel;
        panel.setContext(kId, true, QStringLiteral("https://tv.example/get.php?username=u&password=p"),
                         server(QStringLiteral("cdn.example"), 80, std::nullopt));
        // The stored source is plain "input", with no scheme. The https URL turns it into the
        // input_https item, and that counts as equal to what is stored, so the card stays clean.
        QCOMPARE(panel.hostCombo()->currentData().toString(), QStringLiteral("input_https"));
        QVERIFY(panel.hostCombo()->currentText().endsWith(QStringLiteral("from playlist URL (HTTPS)")));
        QVERIFY(!panel.liveFooter().save->isEnabled());
        QCOMPARE(iptv::connection_config::load(kId).hostSource, QStringLiteral("input"));
    }

    void blankAgentAndZeroTimeoutRemoveTheirKeys()
    {
        auto stored = iptv::connection_config::Settings();
        stored.uaEpg = QStringLiteral("Guide/1.0");
        stored.timeoutImages = 45;
        iptv::connection_config::save(kId, stored);
        // Makes sure the key exists beforehand; otherwise its absence after the save would prove
        // nothing.
        QVERIFY(QSettings().contains(kKeys + QStringLiteral("ua_epg")));
        ConnectionsPanel panel;
        panel.setContext(kId, false, QString(), {});
        // The false passed to setContext hides the live card. The panel itself is never shown, so
        // isVisibleTo asks whether the card would appear if it were.
        QVERIFY(!panel.liveCard()->isVisibleTo(&panel));
        QCOMPARE(panel.agentField(1)->text(), QStringLiteral("Guide/1.0"));

        // Spaces alone count as no agent. The signal is emitted by hand because setText does not
        // send textEdited.
        panel.agentField(1)->edit()->setText(QStringLiteral("   "));
        emit panel.agentField(1)->edit()->textEdited(QStringLiteral("   "));
        QVERIFY(panel.agentFooter().save->isEnabled());
        panel.agentFooter().save->click();
        QVERIFY(!QSettings().contains(kKeys + QStringLiteral("ua_epg")));
        QVERIFY(!panel.agentFooter().save->isEnabled());

        QCOMPARE(panel.timeoutStepper(2)->label()->text(), QStringLiteral("45 s"));
        // Nine clicks take 45 s down to zero, which the label shows as the default of 10 s and
        // which a save stores by removing the key.
        for (int click = 0; click < 9; ++click)
            panel.timeoutStepper(2)->minusButton()->click();
        QCOMPARE(panel.timeoutStepper(2)->label()->text(), QStringLiteral("Default · 10 s"));
        QCOMPARE(panel.timeoutStepper(0)->label()->text(), QStringLiteral("Default · 20 s"));
        panel.timeoutFooter().save->click();
        QVERIFY(!QSettings().contains(kKeys + QStringLiteral("timeout_images")));
    }

    // A save writes the other cards' stored values, never their edits.
    void saveWritesOtherCardsBaselines()
    {
        ConnectionsPanel panel;
        panel.setContext(kId, false, QString(), {});
        // Leaves an unsaved edit in the timeout card before the agent card is saved.
        for (int click = 0; click < 12; ++click)
            panel.timeoutStepper(0)->plusButton()->click();
        QVERIFY(panel.timeoutFooter().save->isEnabled());
        panel.agentField(0)->edit()->setText(QStringLiteral("Agent/2"));
        emit panel.agentField(0)->edit()->textEdited(QStringLiteral("Agent/2"));
        // Has to exist before the click, or the line logged by the save would be missed.
        testsupport::LogCapture log;
        panel.agentFooter().save->click();
        QVERIFY(log.contains(QStringLiteral("user agents saved publicId=pl_conn")));
        const auto stored = iptv::connection_config::load(kId);
        QCOMPARE(stored.uaXtream, QStringLiteral("Agent/2"));
        // Still 0 although the stepper was moved: the agent save took the timeout from its
        // baseline. The timeout card stays dirty, so its edit is not lost either.
        QCOMPARE(stored.timeoutXtream, 0);
        QVERIFY(panel.timeoutFooter().save->isEnabled());
    }

    void unknownStoredFormatIsDirty()
    {
        auto stored = iptv::connection_config::Settings();
        stored.streamFormat = QStringLiteral("rtmp");
        iptv::connection_config::save(kId, stored);
        ConnectionsPanel panel;
        panel.setContext(kId, true, QStringLiteral("http://tv.example/get.php?username=u&password=p"), {});
        // No choice matches "rtmp", so the card differs from its stored value as soon as it is
        // loaded.
        QVERIFY(panel.liveFooter().save->isEnabled());
        panel.liveFooter().restore->click();
        QCOMPARE(panel.formatControl()->value().toString(), QStringLiteral("ts"));
        // Restore changed the control to "ts" but left the stored format alone until a save.
        QCOMPARE(iptv::connection_config::load(kId).streamFormat, QStringLiteral("rtmp"));
    }

    void certificateSwitchIsOffByDefaultAndPerPlaylist()
    {
        ConnectionsPanel panel;
        panel.setContext(kId, true, QStringLiteral("http://tv.example/get.php?username=u&password=p"), {});
        QVERIFY(!panel.certificateSwitch()->isChecked());
        panel.certificateSwitch()->setChecked(true);
        QVERIFY(panel.certificateFooter().save->isEnabled());
        panel.certificateFooter().save->click();
        QVERIFY(iptv::connection_config::load(kId).allowInvalidCerts);
        // Another playlist's setting must stay off, which shows that the switch is stored under
        // the playlist id.
        QVERIFY(!iptv::connection_config::load(QStringLiteral("pl_other")).allowInvalidCerts);
    }

    void emptyIdentifierDisablesThePanel()
    {
        ConnectionsPanel panel;
        // Checked first so that the disabling below is known to come from the empty identifier.
        QVERIFY(panel.isEnabled());
        panel.setContext(QString(), true, QString(), {});
        QVERIFY(!panel.isEnabled());
    }
};

QTEST_MAIN(tst_ConnectionsPanel)
#include "tst_connectionspanel.moc"
