/*
 * Edits how one playlist connects, in four cards that are saved separately: stream host and
 * format, user agents, timeouts and certificate checking. setContext loads the stored record into
 * m_baseline and fills the controls from it. Each edit runs its card's check method, which
 * compares the controls with m_baseline and marks the footer as changed or clean. Saving copies
 * m_baseline, replaces that card's fields, writes the whole record and keeps it as the new
 * baseline. While m_loading is set the check methods return at once, so filling the controls does
 * not count as editing.
 */
#include "ui/settings/ConnectionsPanel.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "core/net/Timeout.h"
#include "core/net/UserAgent.h"
#include "kit/theme/SharedStyleSheets.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/GappedComboBox.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Section.h"
#include "kit/widgets/SegmentedControl.h"
#include "kit/widgets/StepperField.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/TextField.h"
#include "kit/widgets/ToggleSwitch.h"
#include "xtreamcodes/urls/StreamUrl.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace xui {

namespace {

using account::RowSource;

// Indexes both kRows and m_rows, so the order must match the table below. The three Ua rows and
// the three To rows must each stay together in the order playlist API, guide, images, because the
// build methods compute a row as UaXtream + index or ToXtream + index.
enum Row { HostRow, FormatRow, UaXtream, UaEpg, UaImages, ToXtream, ToEpg, ToImages, CertRow };

// The stream format entry has no help text; its row is built without an info button, and
// retranslateUi reads the help only where a button exists.
constexpr RowSource kRows[9] = {
    {QT_TRANSLATE_NOOP("xui::ConnectionsPanel", "Stream host"),
     QT_TRANSLATE_NOOP(
         "xui::ConnectionsPanel",
         "Endpoint the player connects to when streaming. The host you entered and the one the API "
         "reports can differ, in which case both are valid choices."),
     QT_TRANSLATE_NOOP(
         "xui::ConnectionsPanel",
         "Some providers expose a different host for streams than the API server you logged into. "
         "Pick the endpoint that actually plays for you. Changing host only affects live streams, not "
         "catalog sync.")},
    {QT_TRANSLATE_NOOP("xui::ConnectionsPanel", "Stream format"),
     QT_TRANSLATE_NOOP(
         "xui::ConnectionsPanel",
         "MPEG-TS and HLS use the standard /live/ path with the matching extension. Compatibility drops "
         "/live/ and the extension, useful when an ISP blocks the /live/ route."),
     nullptr},
    {QT_TRANSLATE_NOOP("xui::ConnectionsPanel", "Playlist API"),
     QT_TRANSLATE_NOOP(
         "xui::ConnectionsPanel",
         "Sent when this app contacts your provider, including the playlist download and API calls."),
     QT_TRANSLATE_NOOP(
         "xui::ConnectionsPanel",
         "HTTP User-Agent header sent when downloading the playlist and making API calls (live URLs, "
         "auth, catalog). Some providers block unknown agents; leave empty to use the app default.")},
    {QT_TRANSLATE_NOOP("xui::ConnectionsPanel", "EPG"),
     QT_TRANSLATE_NOOP("xui::ConnectionsPanel", "Sent when downloading the program guide for this playlist."),
     QT_TRANSLATE_NOOP(
         "xui::ConnectionsPanel",
         "User-Agent for program guide downloads. Only some external XMLTV hosts check this header.")},
    {QT_TRANSLATE_NOOP("xui::ConnectionsPanel", "Images"),
     QT_TRANSLATE_NOOP("xui::ConnectionsPanel", "Sent when fetching channel logos and poster artwork."),
     QT_TRANSLATE_NOOP(
         "xui::ConnectionsPanel",
         "User-Agent for poster and channel logo requests. Useful when a CDN rejects the default "
         "agent.")},
    {QT_TRANSLATE_NOOP("xui::ConnectionsPanel", "Playlist API"),
     QT_TRANSLATE_NOOP("xui::ConnectionsPanel",
                       "Give up on a playlist or API request if no data arrives in time."),
     QT_TRANSLATE_NOOP(
         "xui::ConnectionsPanel",
         "How long to wait for the first byte from a playlist or API request before treating it as "
         "failed. Increase on slow networks; zero uses the built-in default.")},
    {QT_TRANSLATE_NOOP("xui::ConnectionsPanel", "EPG"),
     QT_TRANSLATE_NOOP("xui::ConnectionsPanel", "Give up on a guide download if it stalls without data."),
     QT_TRANSLATE_NOOP("xui::ConnectionsPanel",
                       "Same limit for guide downloads, which can be large and slow on busy providers.")},
    {QT_TRANSLATE_NOOP("xui::ConnectionsPanel", "Images"),
     QT_TRANSLATE_NOOP("xui::ConnectionsPanel", "Give up on an artwork download if it stalls without data."),
     QT_TRANSLATE_NOOP("xui::ConnectionsPanel",
                       "Same limit for artwork downloads. Lower values fail faster on dead image links.")},
    {QT_TRANSLATE_NOOP("xui::ConnectionsPanel", "Accept invalid certificates"),
     QT_TRANSLATE_NOOP(
         "xui::ConnectionsPanel",
         "Warning: anyone on the network path could read or change this provider's traffic, "
         "including your account password. Turn on only for a provider you trust whose certificate "
         "is broken."),
     QT_TRANSLATE_NOOP(
         "xui::ConnectionsPanel",
         "Skips the TLS certificate check for this playlist's API, guide and artwork requests. Other "
         "playlists and the app's own services keep checking certificates.")},
};

// The same order applies to m_agents and m_timeouts: index 0 is the playlist API, 1 the guide, 2
// the images.
constexpr net::user_agent::Kind kKinds[3] = {net::user_agent::Kind::Xtream, net::user_agent::Kind::Epg,
                                             net::user_agent::Kind::Images};

const char *onOff(bool on)
{
    return on ? "true" : "false";
}

} // namespace

// The cards are built first because the connections need their controls and footers, and
// retranslateUi writes through the label pointers that the build methods fill in.
ConnectionsPanel::ConnectionsPanel(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);
    buildLiveStreamingCard(layout);
    buildUserAgentsCard(layout);
    buildTimeoutsCard(layout);
    buildCertificatesCard(layout);
    layout->addStretch(1);

    connect(m_format, &SegmentedControl::valueChanged, this, [this] { checkLive(); });
    connect(m_hostCombo, &QComboBox::currentIndexChanged, this, [this] { checkLive(); });
    // textEdited reports only typing, not setText, so code that fills these fields has to call
    // checkAgents itself.
    for (TextField *field : m_agents)
        connect(field->edit(), &QLineEdit::textEdited, this, [this] { checkAgents(); });
    for (StepperField *stepper : m_timeouts)
        connect(stepper, &StepperField::valueChanged, this, [this] { checkTimeouts(); });
    connect(m_certs, &ToggleSwitch::toggled, this, [this] { checkCertificates(); });
    connect(m_liveFooter.save, &QPushButton::clicked, this, &ConnectionsPanel::save);
    connect(m_liveFooter.restore, &QPushButton::clicked, this,
            &ConnectionsPanel::restoreLiveStreamingDefaults);
    connect(m_agentFooter.save, &QPushButton::clicked, this, &ConnectionsPanel::saveUserAgents);
    connect(m_agentFooter.restore, &QPushButton::clicked, this, &ConnectionsPanel::restoreUserAgentDefaults);
    connect(m_timeoutFooter.save, &QPushButton::clicked, this, &ConnectionsPanel::saveTimeouts);
    connect(m_timeoutFooter.restore, &QPushButton::clicked, this, &ConnectionsPanel::restoreTimeoutDefaults);
    connect(m_certFooter.save, &QPushButton::clicked, this, &ConnectionsPanel::saveCertificates);
    connect(m_certFooter.restore, &QPushButton::clicked, this, &ConnectionsPanel::restoreCertificateDefaults);

    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

// The rows start without real texts; retranslateUi supplies them through the pointers stored in
// m_rows.
void ConnectionsPanel::buildLiveStreamingCard(QVBoxLayout *layout)
{
    m_liveCard = new Section(QString(), QStringLiteral(":/icons/plug.svg"), this);
    m_hostCombo = new GappedComboBox;
    m_hostCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_hostCombo->setIconSize(QSize(14, 14));
    m_hostCombo->setFocusPolicy(Qt::StrongFocus);
    // Sends the combo box's events through eventFilter, which holds back the wheel while the box
    // has no focus.
    m_hostCombo->installEventFilter(this);
    theme::applyThemedStyleSheet(m_hostCombo, [] { return theme::comboBoxQss(); });
    m_format = new SegmentedControl;
    // The segments must exist before a value is selected, so that "ts" has one to match.
    fillFormatSegments();
    m_format->setValue(QStringLiteral("ts"));
    QVBoxLayout *rows = m_liveCard->bodyLayout();
    account::makeStackedRow(rows, m_liveCard, QString(), QString(QLatin1Char(' ')), m_hostCombo, false,
                            &m_rows[HostRow].label, &m_rows[HostRow].description, &m_rows[HostRow].info);
    // No info output is passed, in line with the null help text of this row in kRows.
    account::makeStackedRow(rows, m_liveCard, QString(), QString(QLatin1Char(' ')), m_format, true,
                            &m_rows[FormatRow].label, &m_rows[FormatRow].description);
    m_liveFooter = account::addCardSaveFooter(rows, m_liveCard);
    layout->addWidget(m_liveCard);
}

void ConnectionsPanel::buildUserAgentsCard(QVBoxLayout *layout)
{
    m_agentCard = new Section(QString(), QStringLiteral(":/icons/id-card.svg"), this);
    QVBoxLayout *rows = m_agentCard->bodyLayout();
    for (int index = 0; index < 3; ++index) {
        auto *field = new TextField(QString());
        field->setMaxLength(500);
        // An empty field means the default agent, so the default for the same kind is shown as the
        // placeholder.
        field->setPlaceholder(net::user_agent::defaultFor(kKinds[index]));
        m_agents[index] = field;
        // For example, index 1 gives 2 + 1 = 3, which is UaEpg.
        const int row = UaXtream + index;
        // Passing index > 0 puts a divider on the second and third rows but not on the first.
        account::makeStackedRow(rows, m_agentCard, QString(), QString(QLatin1Char(' ')), field, index > 0,
                                &m_rows[row].label, &m_rows[row].description, &m_rows[row].info);
    }
    m_agentFooter = account::addCardSaveFooter(rows, m_agentCard);
    layout->addWidget(m_agentCard);
}

// Values are whole seconds from 0 to 300 in steps of 5. 0 stands for the built-in default, which
// the formatter set in retranslateUi spells out.
void ConnectionsPanel::buildTimeoutsCard(QVBoxLayout *layout)
{
    m_timeoutCard = new Section(QString(), QStringLiteral(":/icons/timer.svg"), this);
    QVBoxLayout *rows = m_timeoutCard->bodyLayout();
    for (int index = 0; index < 3; ++index) {
        auto *stepper = new StepperField;
        stepper->setRange(0, 300);
        stepper->setStep(5);
        m_timeouts[index] = stepper;
        const int row = ToXtream + index;
        // The help text is empty here, but asking for the info output still creates the button;
        // retranslateUi attaches the help later.
        account::makeControlRow(rows, m_timeoutCard, QString(), QString(QLatin1Char(' ')), stepper, index > 0,
                                QString(), &m_rows[row].label, &m_rows[row].description, &m_rows[row].info);
    }
    m_timeoutFooter = account::addCardSaveFooter(rows, m_timeoutCard);
    layout->addWidget(m_timeoutCard);
}

void ConnectionsPanel::buildCertificatesCard(QVBoxLayout *layout)
{
    m_certCard = new Section(QString(), QStringLiteral(":/icons/shield-check.svg"), this);
    m_certs = new ToggleSwitch;
    QVBoxLayout *rows = m_certCard->bodyLayout();
    account::makeControlRow(rows, m_certCard, QString(), QString(QLatin1Char(' ')), m_certs, false, QString(),
                            &m_rows[CertRow].label, &m_rows[CertRow].description, &m_rows[CertRow].info);
    // This description is itself a warning about intercepted traffic, so it is set apart from the
    // ordinary descriptions.
    m_rows[CertRow].description->setTone(Text::Tone::Warning);
    m_certFooter = account::addCardSaveFooter(rows, m_certCard);
    layout->addWidget(m_certCard);
}

// Runs again on each language change to replace the labels. The values "ts", "m3u8" and "compat"
// are what is stored in the record, so they must stay untranslated.
void ConnectionsPanel::fillFormatSegments()
{
    // Taken before the segments are replaced and selected again afterwards. An invalid value means
    // that there is nothing to restore.
    const QVariant selected = m_format->value();
    m_format->setSegments({tr("MPEG-TS"), tr("HLS (M3U8)"), tr("Compatibility")},
                          {QStringLiteral("ts"), QStringLiteral("m3u8"), QStringLiteral("compat")});
    if (selected.isValid())
        m_format->setValue(selected);
}

void ConnectionsPanel::retranslateUi()
{
    m_liveCard->setTitle(tr("Live streaming"));
    m_agentCard->setTitle(tr("User agents"));
    m_timeoutCard->setTitle(tr("Connection timeouts"));
    m_certCard->setTitle(tr("Certificates"));
    for (int row = 0; row < 9; ++row) {
        m_rows[row].label->setText(tr(kRows[row].label));
        m_rows[row].description->setText(tr(kRows[row].description));
        // The stream format row has no button and a null help text, so it must be skipped here.
        if (m_rows[row].info) {
            m_rows[row].info->setToolTip(tr("Show info"));
            account::setInfoHelp(m_rows[row].info, tr(kRows[row].help));
        }
    }
    for (TextField *field : m_agents)
        field->setHelperText(tr("Leave empty to use the default."));
    for (int index = 0; index < 3; ++index) {
        // Milliseconds are cut to whole seconds: a default of 15000 would show as 15, and so would
        // 15900.
        const int builtIn = net::timeout::defaultMsFor(kKinds[index]) / 1000;
        // Anything below 1 is shown as the default. With a built-in value of 15, the stepper shows
        // "Default · 15 s" at 0 and "45 s" at 45.
        m_timeouts[index]->setFormatter([this, builtIn](int value) {
            return value < 1 ? tr("Default · %1 s").arg(builtIn) : tr("%1 s").arg(value);
        });
    }
    for (const auto *footer : {&m_liveFooter, &m_agentFooter, &m_timeoutFooter, &m_certFooter})
        account::retranslateFooter(*footer, tr("Save"), tr("Restore defaults"),
                                   tr("Reset these fields to their defaults, then Save to apply"),
                                   tr("Pending changes · click Save to apply"));
    // Refilling the segments and hosts can emit change signals, which must not reach checkLive as
    // edits. The former value is put back, not simply false, so a load in progress stays marked.
    const bool wasLoading = m_loading;
    m_loading = true;
    fillFormatSegments();
    // The host list is rebuilt only after setContext has filled in the endpoints of an API
    // playlist; its entries contain translated text.
    if (m_hostList)
        rebuildHostList();
    m_loading = wasLoading;
}

bool ConnectionsPanel::eventFilter(QObject *watched, QEvent *event)
{
    // A wheel over an unfocused combo box scrolls the page, not the value.
    if (event->type() == QEvent::Wheel) {
        auto *combo = qobject_cast<QComboBox *>(watched);
        if (combo && !combo->hasFocus()) {
            // Leaving the event unaccepted makes Qt offer it to the parent widget, which is how
            // the page gets to scroll; returning true keeps it from the combo box.
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Gives the stored name for the playlist URL's own endpoint. Any scheme other than "https", an
// empty one included, yields "input_http". The comparison is case-sensitive, so setContext lowers
// the scheme first.
QString ConnectionsPanel::inputOption() const
{
    return m_inputScheme == QLatin1String("https") ? QStringLiteral("input_https")
                                                   : QStringLiteral("input_http");
}

// Refills the combo box from the endpoints kept by setContext and selects the former value again
// if it is still offered. Each item carries the name to be stored as its data, so the visible text
// can be translated freely.
void ConnectionsPanel::rebuildHostList()
{
    // Both callers already have the flag set, so clearing it at the end instead of restoring it
    // would let checkLive run in the middle of their work.
    const bool wasLoading = m_loading;
    m_loading = true;
    // Must be read before clear() removes the items.
    const QVariant remembered = m_hostCombo->currentData();
    m_hostCombo->clear();
    const bool https = m_inputScheme == QLatin1String("https");
    struct Option
    {
        QString label;
        QString icon;
        QString value;
        QString endpoint;
    };
    const Option options[] = {
        {https ? tr("from playlist URL (HTTPS)") : tr("from playlist URL"),
         https ? QStringLiteral(":/icons/lock.svg") : QStringLiteral(":/icons/server.svg"), inputOption(),
         m_inputBase},
        {tr("from server"), QStringLiteral(":/icons/server.svg"), QStringLiteral("api_http"), m_apiHttp},
        {tr("from server (HTTPS)"), QStringLiteral(":/icons/lock.svg"), QStringLiteral("api_https"),
         m_apiHttps},
    };
    QStringList endpoints;
    for (const Option &option : options) {
        // The first option with a given endpoint wins. If the playlist URL and the server's HTTP
        // address are the same, only the playlist entry appears and there is no "api_http" item to
        // find.
        if (option.endpoint.isEmpty() || endpoints.contains(option.endpoint))
            continue;
        endpoints.append(option.endpoint);
        m_hostCombo->addIconItem(option.icon, QStringLiteral("%1  ·  %2").arg(option.endpoint, option.label),
                                 option.value);
    }
    // Keeps one entry in the list even without endpoints, so that currentData() still gives a host
    // name that can be stored.
    if (m_hostCombo->count() == 0)
        m_hostCombo->addIconItem(QStringLiteral(":/icons/server.svg"), tr("(no endpoint available)"),
                                 inputOption());
    // With a single entry there is nothing to choose.
    m_hostCombo->setEnabled(m_hostCombo->count() > 1);
    const int index = m_hostCombo->findData(remembered);
    // findData gives -1 when the former value is gone; the first entry is then selected.
    m_hostCombo->setCurrentIndex(index >= 0 ? index : 0);
    m_loading = wasLoading;
}

// Loads another playlist into the panel and drops any pending edits. An empty id only disables the
// panel: the old values stay visible, and the save methods return because m_publicId is empty.
void ConnectionsPanel::setContext(const QString &publicId, bool api, const QString &playlistUrl,
                                  const xtreamcodes::ServerInfo &server)
{
    m_publicId = publicId;
    if (publicId.isEmpty()) {
        setEnabled(false);
        return;
    }
    setEnabled(true);
    // Holds back the check methods until all the controls match the record; otherwise a
    // half-filled card would be compared with the new baseline.
    m_loading = true;
    m_liveCard->setVisible(api);
    m_baseline = iptv::connection_config::load(publicId);
    if (!api) {
        // Without an API the live card is hidden. Clearing the flag also stops retranslateUi from
        // rebuilding a host list with the previous playlist's endpoints.
        m_hostList = false;
    } else {
        m_inputBase = iptv::stream_url::endpointFromPlaylistUrl(playlistUrl).base;
        // Needed before rebuildHostList and before the short host names are expanded, as both call
        // inputOption.
        m_inputScheme = iptv::stream_url::inputScheme(playlistUrl).toLower();
        m_apiHttp = iptv::stream_url::apiBaseHttp(server);
        m_apiHttps = iptv::stream_url::apiBaseHttps(server);
        m_hostList = true;
        rebuildHostList();
        // A reference, so the short names "api" and "input" are expanded in m_baseline itself. The
        // stored record stays as it is until a save, and the card does not show as changed merely
        // because the name was written differently.
        QString &host = m_baseline.hostSource;
        if (host == QLatin1String("api"))
            host = QStringLiteral("api_http");
        else if (host == QLatin1String("input"))
            host = inputOption();
        // A stored host the current endpoints cannot serve is not rewritten
        // here: the fallback is selected below, the card shows as changed, and
        // the person decides whether to save it.
        int index = m_hostCombo->findData(host);
        // The playlist's own endpoint is the first fallback. If it is missing too, findData gives
        // -1 and max turns that into 0, the first entry.
        if (index < 0)
            index = std::max(0, m_hostCombo->findData(inputOption()));
        m_hostCombo->setCurrentIndex(index);
        m_format->setValue(m_baseline.streamFormat);
    }
    for (int index = 0; index < 3; ++index)
        m_agents[index]->setText(index == 0   ? m_baseline.uaXtream
                                 : index == 1 ? m_baseline.uaEpg
                                              : m_baseline.uaImages);
    m_timeouts[0]->setValue(m_baseline.timeoutXtream);
    m_timeouts[1]->setValue(m_baseline.timeoutEpg);
    m_timeouts[2]->setValue(m_baseline.timeoutImages);
    m_certs->setCheckedSilent(m_baseline.allowInvalidCerts);
    // The flag is cleared before the checks, which would otherwise return at once and leave the
    // footers showing the previous playlist's state.
    m_loading = false;
    // A hidden live card is not filled for a playlist without an API, so comparing it would have
    // no meaning.
    if (api)
        checkLive();
    checkAgents();
    checkTimeouts();
    checkCertificates();
}

// Compares with the stored values instead of recording that something was touched, so setting a
// control back to its stored value makes the footer clean again. The other check methods work the
// same way.
void ConnectionsPanel::checkLive()
{
    if (m_loading)
        return;
    account::setFooterDirty(m_liveFooter, m_format->value().toString() != m_baseline.streamFormat ||
                                              m_hostCombo->currentData().toString() != m_baseline.hostSource);
}

void ConnectionsPanel::checkAgents()
{
    if (m_loading)
        return;
    // Trimmed exactly as in saveUserAgents, so a trailing space is no change: "Agent/1 " equals a
    // stored "Agent/1".
    account::setFooterDirty(m_agentFooter, m_agents[0]->text().trimmed() != m_baseline.uaXtream ||
                                               m_agents[1]->text().trimmed() != m_baseline.uaEpg ||
                                               m_agents[2]->text().trimmed() != m_baseline.uaImages);
}

void ConnectionsPanel::checkTimeouts()
{
    if (m_loading)
        return;
    account::setFooterDirty(m_timeoutFooter, m_timeouts[0]->value() != m_baseline.timeoutXtream ||
                                                 m_timeouts[1]->value() != m_baseline.timeoutEpg ||
                                                 m_timeouts[2]->value() != m_baseline.timeoutImages);
}

void ConnectionsPanel::checkCertificates()
{
    if (m_loading)
        return;
    account::setFooterDirty(m_certFooter, m_certs->isChecked() != m_baseline.allowInvalidCerts);
}

// The record covers all four cards and is written as a whole. Making it the new baseline lets the
// next save, from any card, keep the fields written here.
void ConnectionsPanel::writeRecord(const iptv::connection_config::Settings &record)
{
    iptv::connection_config::save(m_publicId, record);
    m_baseline = record;
}

// Saves the live streaming card only; the other three cards have their own save methods.
void ConnectionsPanel::save()
{
    if (m_publicId.isEmpty())
        return;
    // Starts from the stored values, not from the other cards' controls. If a timeout has been
    // edited but not saved, this save writes the old timeout and the edit stays pending in its
    // card.
    auto record = m_baseline;
    record.streamFormat = m_format->value().toString();
    record.hostSource = m_hostCombo->currentData().toString();
    writeRecord(record);
    qCInfo(lcNetwork(), "%s",
           qPrintable(QStringLiteral("streaming settings saved publicId=%1 format=%2 host=%3")
                          .arg(m_publicId, record.streamFormat, record.hostSource)));
    // The baseline now equals the controls, so this marks the footer as clean.
    checkLive();
}

// Changes the controls only; nothing is stored until Save is pressed. If the stored values already
// are the defaults, the card ends up clean.
void ConnectionsPanel::restoreLiveStreamingDefaults()
{
    m_format->setValue(QStringLiteral("ts"));
    int index = 0;
    for (int item = 0; item < m_hostCombo->count(); ++item) {
        // The prefix matches both "input_http" and "input_https", whichever the list holds. If
        // neither is there, index stays 0 and the first entry is used.
        if (m_hostCombo->itemData(item).toString().startsWith(QLatin1String("input"))) {
            index = item;
            break;
        }
    }
    {
        // Holds back the change signal, so this step does not trigger checkLive; the call at the
        // end compares both controls in their final state.
        const QSignalBlocker blocker(m_hostCombo);
        m_hostCombo->setCurrentIndex(index);
    }
    qCInfo(lcNetwork(), "streaming settings reset pending save");
    checkLive();
}

void ConnectionsPanel::saveUserAgents()
{
    if (m_publicId.isEmpty())
        return;
    auto record = m_baseline;
    // A field that holds only spaces is stored as an empty string, the same as one left empty to
    // use the default.
    record.uaXtream = m_agents[0]->text().trimmed();
    record.uaEpg = m_agents[1]->text().trimmed();
    record.uaImages = m_agents[2]->text().trimmed();
    writeRecord(record);
    qCInfo(lcNetwork(), "%s", qPrintable(QStringLiteral("user agents saved publicId=%1").arg(m_publicId)));
    checkAgents();
}

// Empties the fields instead of writing the default agents into them, so the placeholders show
// through and the record stores no fixed text once saved.
void ConnectionsPanel::restoreUserAgentDefaults()
{
    for (TextField *field : m_agents)
        field->setText(QString());
    qCInfo(lcNetwork(), "user agents reset pending save");
    // Needed because setText does not emit textEdited, so the footer would otherwise keep its
    // earlier state.
    checkAgents();
}

void ConnectionsPanel::saveTimeouts()
{
    if (m_publicId.isEmpty())
        return;
    auto record = m_baseline;
    // The stepper's seconds are stored as they are. A 0 is kept as 0 and not replaced by the
    // number that the formatter shows for the default.
    record.timeoutXtream = m_timeouts[0]->value();
    record.timeoutEpg = m_timeouts[1]->value();
    record.timeoutImages = m_timeouts[2]->value();
    writeRecord(record);
    qCInfo(lcNetwork(), "%s",
           qPrintable(QStringLiteral("connection timeouts saved publicId=%1 xtream=%2 epg=%3 images=%4")
                          .arg(m_publicId)
                          .arg(record.timeoutXtream)
                          .arg(record.timeoutEpg)
                          .arg(record.timeoutImages)));
    checkTimeouts();
}

void ConnectionsPanel::restoreTimeoutDefaults()
{
    for (StepperField *stepper : m_timeouts) {
        // Without the blocker, a stepper's change could start a check while the others still hold
        // their old values; the call below covers all three at once.
        const QSignalBlocker blocker(stepper);
        stepper->setValue(0);
    }
    qCInfo(lcNetwork(), "connection timeouts reset pending save");
    checkTimeouts();
}

// Stores the switch for this playlist's record only and also logs the chosen policy, so a log
// shows when checking was turned off or on.
void ConnectionsPanel::saveCertificates()
{
    if (m_publicId.isEmpty())
        return;
    auto record = m_baseline;
    record.allowInvalidCerts = m_certs->isChecked();
    writeRecord(record);
    qCInfo(lcNetwork(), "%s",
           qPrintable(QStringLiteral("certificate policy saved publicId=%1 allowInvalidCerts=%2")
                          .arg(m_publicId, QLatin1String(onOff(record.allowInvalidCerts)))));
    checkCertificates();
}

// Turns the exception off in the control only; the stored policy stays in force until the card is
// saved. The check is called directly, so the footer is updated without relying on a signal from
// the switch.
void ConnectionsPanel::restoreCertificateDefaults()
{
    m_certs->setCheckedSilent(false);
    checkCertificates();
}

} // namespace xui
