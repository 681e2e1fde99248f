// One harness over every card with a Save / Restore defaults footer: dirty
// exactly while the card differs from what was loaded or saved, Restore only
// refills the fields, loading leaves the card clean.
#include "kit/widgets/Button.h"
#include "kit/widgets/GappedComboBox.h"
#include "kit/widgets/SegmentedControl.h"
#include "kit/widgets/StepperField.h"
#include "kit/widgets/TextField.h"
#include "kit/widgets/ToggleSwitch.h"
#include "support/TestHome.h"
#include "ui/settings/ConnectionsPanel.h"
#include "ui/settings/CustomizePanel.h"
#include "ui/settings/PlaylistSettingsPanel.h"

#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

#include <functional>
#include <memory>

using namespace xui;

namespace {

// The playlist id the playlist cards load and save under. The "refresh 48 h" row further down
// spells the same id inside its settings key, so the two must change together.
const QString kId = QStringLiteral("pl_proto");

// A card under test: its footer, an edit that makes it differ from the
// stored values, and the edit that takes it back.
struct Card
{
    // Keeps the panel alive. The footer pointer and the three functions below all point into it,
    // so they may be used only while this card exists. Moving a Card is fine: the panel stays at
    // its heap address.
    std::unique_ptr<QWidget> owner;
    const account::CardSaveFooter *footer = nullptr;
    // Fills the fields from the stored values. The factories only set it up; the tests call it
    // themselves, some of them twice on one card.
    std::function<void()> load;
    // Sets fixed values that differ from the defaults instead of toggling, so running it on a card
    // that already holds those values changes nothing. The save test relies on that.
    std::function<void()> edit;
    // Sets the default values, whatever was loaded. It therefore cleans a card loaded from empty
    // settings, but dirties one whose stored values are those of the edit.
    std::function<void()> revert;
};

using Factory = std::function<Card()>;

// Picks an item by its data, so reordering the list does not disturb the tests. For a value no
// item carries, findData gives -1 and the combo box ends up with no selection.
void pickData(QComboBox *combo, int value)
{
    combo->setCurrentIndex(combo->findData(value));
}

Card customizeCard(int which)
{
    auto *panel = new CustomizePanel;
    Card card;
    card.owner.reset(panel);
    card.load = [panel] { panel->loadFromSettings(); };
    switch (which) {
    case 0:
        card.footer = &panel->searchFooter();
        // With nothing stored the limit is 100, so picking 500 makes a difference and picking 100
        // takes it back.
        card.edit = [panel] { pickData(panel->searchCombo(), 500); };
        card.revert = [panel] { pickData(panel->searchCombo(), 100); };
        break;
    case 1:
        card.footer = &panel->dialogFooter();
        card.edit = [panel] { panel->confirmSwitch()->setChecked(false); };
        card.revert = [panel] { panel->confirmSwitch()->setChecked(true); };
        break;
    default:
        card.footer = &panel->playbackFooter();
        // Changes two fields of one card. The revert has to put both back, or the card would still
        // differ from its baseline.
        card.edit = [panel] {
            panel->autoNextSwitch()->setChecked(true);
            pickData(panel->leadCombo(), 5);
        };
        card.revert = [panel] {
            pickData(panel->leadCombo(), 1);
            panel->autoNextSwitch()->setChecked(false);
        };
        break;
    }
    return card;
}

Card playlistDataCard()
{
    auto *panel = new PlaylistSettingsPanel;
    Card card;
    card.owner.reset(panel);
    card.footer = &panel->footer();
    // For this panel, naming the playlist is the load. The tests call it again with the same id
    // and expect unsaved edits to be dropped, so an early return for an unchanged id would fail
    // them.
    card.load = [panel] { panel->setPublicId(kId); };
    card.edit = [panel] {
        pickData(panel->refreshCombo(), 72);
        panel->silentSyncSwitch()->setChecked(true);
    };
    card.revert = [panel] {
        pickData(panel->refreshCombo(), 24);
        panel->silentSyncSwitch()->setChecked(false);
    };
    return card;
}

Card connectionsCard(int which)
{
    auto *panel = new ConnectionsPanel;
    Card card;
    card.owner.reset(panel);
    // The playlist URL and the server name different hosts, so the host list offers both
    // input_http and api_http for the live card to switch between. With one shared endpoint the
    // edit would find no second item.
    card.load = [panel] {
        xtreamcodes::ServerInfo server;
        server.url = QStringLiteral("cdn.example");
        server.port = 80;
        panel->setContext(kId, true, QStringLiteral("http://tv.example/get.php?username=u&password=p"),
                          server);
    };
    // QLineEdit emits textEdited only for typing, not for setText, so the signal is sent by hand
    // after the text is in place.
    const auto typeAgent = [panel](const QString &text) {
        panel->agentField(0)->edit()->setText(text);
        emit panel->agentField(0)->edit()->textEdited(text);
    };
    switch (which) {
    case 0:
        card.footer = &panel->liveFooter();
        card.edit = [panel] {
            panel->formatControl()->setValue(QStringLiteral("m3u8"));
            panel->hostCombo()->setCurrentIndex(panel->hostCombo()->findData(QStringLiteral("api_http")));
        };
        card.revert = [panel] {
            panel->formatControl()->setValue(QStringLiteral("ts"));
            panel->hostCombo()->setCurrentIndex(panel->hostCombo()->findData(QStringLiteral("input_http")));
        };
        break;
    case 1:
        card.footer = &panel->agentFooter();
        card.edit = [typeAgent] { typeAgent(QStringLiteral("Agent/1")); };
        card.revert = [typeAgent] { typeAgent(QString()); };
        break;
    case 2:
        card.footer = &panel->timeoutFooter();
        // The stepper signals only steps the person takes: set next to the
        // target, then step onto it.
        card.edit = [panel] {
            panel->timeoutStepper(1)->setValue(30);
            panel->timeoutStepper(1)->plusButton()->click();
        };
        // The minus click from 5 has to land on the value loaded from empty settings, since the
        // card is expected to be clean afterwards.
        card.revert = [panel] {
            panel->timeoutStepper(1)->setValue(5);
            panel->timeoutStepper(1)->minusButton()->click();
        };
        break;
    default:
        card.footer = &panel->certificateFooter();
        card.edit = [panel] { panel->certificateSwitch()->setChecked(true); };
        card.revert = [panel] { panel->certificateSwitch()->setChecked(false); };
        break;
    }
    return card;
}

// Asks for both signs together. A footer showing only one of them is neither dirty nor clean, so a
// half-updated footer fails whichever check a test makes.
bool dirty(const Card &card)
{
    const bool saveOn = card.footer->save->isEnabled();
    // These panels are never shown, so isVisible would be false for every child. isHidden reports
    // the row's own state instead.
    const bool noteOn = !card.footer->pendingRow->isHidden();
    return saveOn && noteOn;
}

bool clean(const Card &card)
{
    return !card.footer->save->isEnabled() && card.footer->pendingRow->isHidden();
}

QByteArray settingsBytes(const testsupport::TestHome &home)
{
    // QSettings may hold writes back, so they are flushed before the file is read. A file that
    // does not exist yet reads as empty, which still differs from the file after a first save.
    QSettings().sync();
    QFile file(home.settingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Lets a test data column carry a Factory, and has to come before addColumn and QFETCH use the
// type.
Q_DECLARE_METATYPE(Factory)

class tst_CardSaveProtocol : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::TestHome> m_home;

    // Shared rows for the tests below. It stands outside the private slots so that Qt Test does
    // not run it as a test. Rows hold factories because a Card cannot be copied and one test needs
    // two of them.
    void cards()
    {
        QTest::addColumn<Factory>("factory");
        // The explicit Factory matters: a bare lambda has a type of its own, which would not match
        // the column's type.
        QTest::newRow("customize search") << Factory([] { return customizeCard(0); });
        QTest::newRow("customize dialogs") << Factory([] { return customizeCard(1); });
        QTest::newRow("customize playback") << Factory([] { return customizeCard(2); });
        QTest::newRow("playlist data") << Factory(playlistDataCard);
        QTest::newRow("live streaming") << Factory([] { return connectionsCard(0); });
        QTest::newRow("user agents") << Factory([] { return connectionsCard(1); });
        QTest::newRow("timeouts") << Factory([] { return connectionsCard(2); });
        QTest::newRow("certificates") << Factory([] { return connectionsCard(3); });
    }

private slots:
    void initTestCase() { testsupport::applyApplicationIdentity(); }
    void init() { m_home = std::make_unique<testsupport::TestHome>(); }
    // Drops the old home before the next init. Otherwise the assignment there would build the new
    // one while the old one still existed.
    void cleanup() { m_home.reset(); }

    void dirtyExactlyWhileDifferent_data() { cards(); }
    void dirtyExactlyWhileDifferent()
    {
        QFETCH(Factory, factory);
        Card card = factory();
        card.load();
        QVERIFY(clean(card));
        card.edit();
        QVERIFY(dirty(card));
        card.revert();
        QVERIFY(clean(card));
    }

    void saveWritesAndCleans_data() { cards(); }
    void saveWritesAndCleans()
    {
        QFETCH(Factory, factory);
        Card card = factory();
        card.load();
        // Taken after loading, so the difference found below comes from the save alone.
        const QByteArray before = settingsBytes(*m_home);
        card.edit();
        card.footer->save->click();
        QVERIFY(clean(card));
        QVERIFY(settingsBytes(*m_home) != before);

        // A fresh card reads what was saved: the edit is its new baseline.
        Card again = factory();
        // For the search card 500 is now stored: picking 500 again keeps it clean, while picking
        // 100, the former baseline, makes it dirty.
        again.load();
        QVERIFY(clean(again));
        again.edit();
        QVERIFY(clean(again));
        again.revert();
        QVERIFY(dirty(again));
    }

    void restoreWritesNothing_data() { cards(); }
    void restoreWritesNothing()
    {
        QFETCH(Factory, factory);
        Card card = factory();
        card.load();
        // On defaults already: Restore leaves the card clean.
        card.footer->restore->click();
        QVERIFY(clean(card));

        // The stored values must first move away from the defaults, or Restore would have nothing
        // to change and the card would stay clean.
        card.edit();
        card.footer->save->click();
        const QByteArray saved = settingsBytes(*m_home);
        card.footer->restore->click();
        QVERIFY(dirty(card));
        QCOMPARE(settingsBytes(*m_home), saved);
    }

    void loadingDropsEditsAndIsClean_data() { cards(); }
    void loadingDropsEditsAndIsClean()
    {
        QFETCH(Factory, factory);
        Card card = factory();
        card.load();
        card.edit();
        QVERIFY(dirty(card));
        card.load();
        QVERIFY(clean(card));
    }

    // A stored value that no item offers selects the first item and leaves the
    // card dirty at once, so the person sees it and decides.
    void storedValueOutsideThePresets_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("playlist");
        QTest::addColumn<int>("firstItem");
        QTest::newRow("search limit 300")
            << QStringLiteral("customize/search_result_limit") << 300 << false << 50;
        QTest::newRow("refresh 48 h")
            << QStringLiteral("lumivex/playlist/pl_proto/cache/refresh_hours") << 48 << true << 6;
    }
    void storedValueOutsideThePresets()
    {
        QFETCH(QString, key);
        QFETCH(int, stored);
        QFETCH(bool, playlist);
        QFETCH(int, firstItem);
        // Stored before the card is built and loaded, so that the panel meets the odd value on its
        // first read.
        QSettings().setValue(key, stored);
        Card card = playlist ? playlistDataCard() : customizeCard(0);
        card.load();
        // The casts hold because the same flag chose the factory a few lines up.
        auto *combo = playlist ? static_cast<PlaylistSettingsPanel *>(card.owner.get())->refreshCombo()
                               : static_cast<CustomizePanel *>(card.owner.get())->searchCombo();
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(combo->currentData().toInt(), firstItem);
        QVERIFY(dirty(card));
    }
};

QTEST_MAIN(tst_CardSaveProtocol)
#include "tst_cardsaveprotocol.moc"
