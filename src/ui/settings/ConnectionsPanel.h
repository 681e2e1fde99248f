#pragma once

#include "core/config/ConnectionConfig.h"
#include "ui/settings/AccountRows.h"
#include "xtreamcodes/records/GeneralInformation.h"

#include <QWidget>

namespace xui {

class GappedComboBox;
class IconButton;
class Section;
class SegmentedControl;
class StepperField;
class Text;
class TextField;
class ToggleSwitch;

// The "Connections" tab: which host streams are played from and in which URL
// form (API playlists), the User-Agent and the time-out per request kind, and
// whether the provider's invalid TLS certificates are accepted. Opening the
// tab never writes: a stored host the current endpoints cannot serve selects
// the fallback and leaves the card dirty for the person to decide.
class ConnectionsPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ConnectionsPanel(QWidget *parent = nullptr);

    void setContext(const QString &publicId, bool api, const QString &playlistUrl,
                    const xtreamcodes::ServerInfo &server);
    void retranslateUi();

    void save();
    void restoreLiveStreamingDefaults();
    void saveUserAgents();
    void restoreUserAgentDefaults();
    void saveTimeouts();
    void restoreTimeoutDefaults();
    void saveCertificates();
    void restoreCertificateDefaults();

    GappedComboBox *hostCombo() const { return m_hostCombo; }
    SegmentedControl *formatControl() const { return m_format; }
    TextField *agentField(int index) const { return m_agents[index]; }
    StepperField *timeoutStepper(int index) const { return m_timeouts[index]; }
    ToggleSwitch *certificateSwitch() const { return m_certs; }
    Section *liveCard() const { return m_liveCard; }
    const account::CardSaveFooter &liveFooter() const { return m_liveFooter; }
    const account::CardSaveFooter &agentFooter() const { return m_agentFooter; }
    const account::CardSaveFooter &timeoutFooter() const { return m_timeoutFooter; }
    const account::CardSaveFooter &certificateFooter() const { return m_certFooter; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLiveStreamingCard(QVBoxLayout *layout);
    void buildUserAgentsCard(QVBoxLayout *layout);
    void buildTimeoutsCard(QVBoxLayout *layout);
    void buildCertificatesCard(QVBoxLayout *layout);
    void rebuildHostList();
    void fillFormatSegments();
    QString inputOption() const;
    void checkLive();
    void checkAgents();
    void checkTimeouts();
    void checkCertificates();
    void writeRecord(const iptv::connection_config::Settings &record);

    QString m_publicId;
    QString m_inputBase;
    QString m_inputScheme;
    QString m_apiHttp;
    QString m_apiHttps;
    bool m_hostList = false;
    bool m_loading = false;
    iptv::connection_config::Settings m_baseline;

    Section *m_liveCard = nullptr;
    Section *m_agentCard = nullptr;
    Section *m_timeoutCard = nullptr;
    Section *m_certCard = nullptr;
    GappedComboBox *m_hostCombo = nullptr;
    SegmentedControl *m_format = nullptr;
    TextField *m_agents[3] = {};
    StepperField *m_timeouts[3] = {};
    ToggleSwitch *m_certs = nullptr;
    struct RowTexts
    {
        Text *label = nullptr;
        Text *description = nullptr;
        IconButton *info = nullptr;
    };
    RowTexts m_rows[9];
    account::CardSaveFooter m_liveFooter;
    account::CardSaveFooter m_agentFooter;
    account::CardSaveFooter m_timeoutFooter;
    account::CardSaveFooter m_certFooter;
};

} // namespace xui
