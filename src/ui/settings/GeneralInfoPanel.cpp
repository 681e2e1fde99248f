/*
 * Shows account and server details as two cards of label and value rows. The label and value
 * widgets sit in arrays indexed by the Value enum, which lets the translation and reset loops
 * reach them by number. setApi() and setAccount() only store their input, so refresh() must follow
 * before it appears on screen. retranslateUi() sets the labels and then runs refresh() too,
 * because some values are translated words. The server clock pairs the reported time with the
 * local time of the refresh, and a one-second timer, stopped while the panel is hidden, redraws
 * it.
 */
#include "ui/settings/GeneralInfoPanel.h"

#include "core/i18n/Language.h"
#include "kit/svg/TintedSvg.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/theme/ToColor.h"
#include "kit/widgets/Divider.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Section.h"
#include "kit/widgets/Text.h"
#include "ui/settings/AccountRows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace xui {

namespace {

// The order must match the Value enum, since retranslateUi() pairs the two by index. An entry too
// many does not compile, but a missing one leaves a null pointer at the end. The macro only marks
// the text for translation; tr() looks it up later, so the context must be this class's full name.
constexpr const char *kLabels[GeneralInfoPanel::ValueCount] = {
    QT_TRANSLATE_NOOP("xui::GeneralInfoPanel", "Status"),
    QT_TRANSLATE_NOOP("xui::GeneralInfoPanel", "Username"),
    QT_TRANSLATE_NOOP("xui::GeneralInfoPanel", "Password"),
    QT_TRANSLATE_NOOP("xui::GeneralInfoPanel", "Subscription expires"),
    QT_TRANSLATE_NOOP("xui::GeneralInfoPanel", "Created"),
    QT_TRANSLATE_NOOP("xui::GeneralInfoPanel", "Trial account"),
    QT_TRANSLATE_NOOP("xui::GeneralInfoPanel", "Max connections"),
    QT_TRANSLATE_NOOP("xui::GeneralInfoPanel", "Allowed formats"),
    QT_TRANSLATE_NOOP("xui::GeneralInfoPanel", "Host"),
    QT_TRANSLATE_NOOP("xui::GeneralInfoPanel", "Port (HTTP)"),
    QT_TRANSLATE_NOOP("xui::GeneralInfoPanel", "Port (HTTPS)"),
    QT_TRANSLATE_NOOP("xui::GeneralInfoPanel", "Timezone"),
    QT_TRANSLATE_NOOP("xui::GeneralInfoPanel", "Server time"),
};

// The dash stands for a missing value only; text that is present but empty is shown as empty.
QString orDash(const std::optional<QString> &text)
{
    return text ? *text : QStringLiteral("-");
}

// A port of 0 or below is treated like a missing one.
QString portText(const std::optional<int> &port)
{
    return port && *port >= 1 ? QString::number(*port) : QStringLiteral("-");
}

QString dateText(const std::optional<QDateTime> &when)
{
    return when ? account::numericDateTimeShort(when->toLocalTime()) : QStringLiteral("-");
}

} // namespace

GeneralInfoPanel::GeneralInfoPanel(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);

    m_accountCard = new Section(QString(), QStringLiteral(":/icons/user-round.svg"), this);
    QVBoxLayout *rows = m_accountCard->bodyLayout();
    QWidget *card = m_accountCard;
    // The rows are made with empty labels, which retranslateUi() fills at the end of the
    // constructor.
    account::makeStaticRow(rows, card, QString(), &m_values[Status], false, &m_labels[Status]);
    account::makeStaticRow(rows, card, QString(), &m_values[Username], true, &m_labels[Username]);

    // This row is put together by hand because its value shares the space with the reveal button.
    // Its value widget still goes into m_values, so the loops over the enum reach it like the
    // others.
    auto *passwordControl = new QWidget;
    auto *passwordLayout = new QHBoxLayout(passwordControl);
    passwordLayout->setContentsMargins(0, 0, 0, 0);
    passwordLayout->setSpacing(4);
    m_values[Password] = new Text(QStringLiteral("-"), Text::Variant::LabelLarge, passwordControl);
    m_values[Password]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_reveal = new IconButton(passwordControl);
    m_reveal->setCheckable(true);
    m_reveal->setFixedSide(28);
    m_reveal->setChrome(IconButton::Chrome::Ghost);
    passwordLayout->addWidget(m_values[Password]);
    passwordLayout->addWidget(m_reveal);
    account::makeControlRow(rows, card, QString(), QString(), passwordControl, true, QString(),
                            &m_labels[Password]);

    // The order of this list is the order on screen.
    for (Value which : {Expires, Created, Trial, MaxConnections, Formats})
        account::makeStaticRow(rows, card, QString(), &m_values[which], true, &m_labels[which]);

    m_messageDivider = account::makeRowDivider(card);
    rows->addWidget(m_messageDivider);
    m_messageBox = new QWidget(card);
    auto *boxOuter = new QVBoxLayout(m_messageBox);
    boxOuter->setContentsMargins(14, 10, 14, 10);
    boxOuter->setSpacing(0);
    auto *box = new QWidget(m_messageBox);
    box->setObjectName(QStringLiteral("ProviderMessageBox"));
    box->setAttribute(Qt::WA_StyledBackground, true);
    // The colours are read inside the lambda, not captured, so each run uses the theme in force at
    // that moment.
    theme::applyThemedStyleSheet(box, [] {
        return QStringLiteral("QWidget#ProviderMessageBox { background: %1; border: 1px solid %2; "
                              "border-radius: %3px; }")
            .arg(QLatin1String(theme::roles()->successBg), QLatin1String(theme::roles()->successBorder))
            .arg(8);
    });
    auto *boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(12, 12, 12, 12);
    boxLayout->setSpacing(12);
    auto *icon = new QLabel(box);
    icon->setFixedSize(16, 16);
    // The colour is baked into the pixmap, so the icon has to be painted once now and again
    // whenever the appearance changes.
    const auto paintIcon = [icon] {
        icon->setPixmap(svg::tinted(QStringLiteral(":/icons/info.svg"),
                                    theme::toColor(theme::roles()->success), QSize(16, 16)));
    };
    paintIcon();
    theme::connectAppearance(icon, paintIcon);
    boxLayout->addWidget(icon, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(4);
    m_messageTitle = new Text(QString(), Text::Variant::LabelMedium, Text::Tone::Success, box);
    m_messageBody = new Text(QString(), Text::Variant::BodyMedium, Text::Tone::Success, box);
    m_messageBody->setWordWrap(true);
    m_messageBody->setTextInteractionFlags(Qt::TextSelectableByMouse);
    texts->addWidget(m_messageTitle);
    texts->addWidget(m_messageBody);
    boxLayout->addLayout(texts, 1);
    boxOuter->addWidget(box);
    rows->addWidget(m_messageBox);
    // Both stay hidden until refresh() finds a message that is not blank.
    m_messageDivider->hide();
    m_messageBox->hide();
    layout->addWidget(m_accountCard);

    m_serverCard = new Section(QString(), QStringLiteral(":/icons/server.svg"), this);
    rows = m_serverCard->bodyLayout();
    card = m_serverCard;
    // False for the first row only, so that the card does not begin with a divider.
    bool divider = false;
    for (Value which : {Host, HttpPort, HttpsPort, Timezone, ServerTime}) {
        account::makeStaticRow(rows, card, QString(), &m_values[which], divider, &m_labels[which]);
        divider = true;
    }
    layout->addWidget(m_serverCard);
    layout->addStretch(1);

    // The timer is not started here: refresh() and showEvent() do that once there is a valid
    // server time to show.
    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &GeneralInfoPanel::tickServerClock);
    connect(m_reveal, &QPushButton::toggled, this, [this] { applyReveal(); });
    theme::connectAppearance(m_reveal, [this] { paintRevealIcon(); });

    // This must come after the widgets and the timer exist, because it writes to the labels and
    // runs applyReveal() and refresh(), which use m_reveal and m_timer without a null check.
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

void GeneralInfoPanel::setAccount(const xtreamcodes::UserInfo &user, const xtreamcodes::ServerInfo &server)
{
    m_user = user;
    m_server = server;
}

void GeneralInfoPanel::retranslateUi()
{
    m_accountCard->setTitle(tr("Account"));
    m_serverCard->setTitle(tr("Server"));
    for (int which = 0; which < ValueCount; ++which)
        m_labels[which]->setText(tr(kLabels[which]));
    m_messageTitle->setText(tr("Provider message"));
    // Needed although refresh() follows: for a playlist without an account refresh() returns
    // before its own applyReveal(), and the tooltip would keep the old language.
    applyReveal();
    refresh();
}

// Kept apart from applyReveal() so that a change of theme can recolour the icon without touching
// the password text.
void GeneralInfoPanel::paintRevealIcon()
{
    const QString path =
        m_reveal->isChecked() ? QStringLiteral(":/icons/eye-off.svg") : QStringLiteral(":/icons/eye.svg");
    m_reveal->setIconPixmap(svg::tinted(path, theme::toColor(theme::roles()->textSecondary), QSize(14, 14)));
}

void GeneralInfoPanel::applyReveal()
{
    const bool revealed = m_reveal->isChecked();
    m_reveal->setToolTip(revealed ? tr("Hide password") : tr("Show password"));
    paintRevealIcon();
    // The masked form has one bullet per QChar, so "abcd" shows four, and a dash when there is no
    // password.
    if (revealed)
        m_values[Password]->setText(m_password);
    else
        m_values[Password]->setText(m_password.isEmpty() ? QStringLiteral("-")
                                                         : QString(m_password.size(), QChar(0x2022)));
}

void GeneralInfoPanel::refresh()
{
    // Stopping first means that each early or dateless way out leaves the clock still; only a
    // valid server time on a visible panel starts it again below.
    m_timer->stop();
    if (!m_api) {
        m_values[Status]->setText(tr("M3U playlist"));
        // Starts at Username because Status, the first value of the enum, has just been set.
        for (int which = Username; which < ValueCount; ++which)
            m_values[which]->setText(QStringLiteral("-"));
        // Clearing the password keeps the reveal button from bringing back the one of an earlier
        // account, and the invalid time keeps showEvent() from starting the clock.
        m_password.clear();
        m_serverTime = QDateTime();
        m_messageDivider->hide();
        m_messageBox->hide();
        return;
    }
    m_values[Status]->setText(orDash(m_user.status));
    m_values[Username]->setText(orDash(m_user.username));
    // Has to be set before applyReveal(), which writes the row from m_password.
    m_password = m_user.password.value_or(QString());
    applyReveal();
    m_values[Expires]->setText(dateText(m_user.expDate));
    m_values[Created]->setText(dateText(m_user.createdAt));
    // Three outcomes: yes, no, and a dash when the provider did not say.
    m_values[Trial]->setText(m_user.isTrial ? (*m_user.isTrial ? tr("Yes") : tr("No")) : QStringLiteral("-"));
    m_values[MaxConnections]->setText(m_user.maxConnections ? QString::number(*m_user.maxConnections)
                                                            : QStringLiteral("-"));
    m_values[Formats]->setText(
        m_user.allowedOutputFormats
            ? QStringList(*m_user.allowedOutputFormats).join(QStringLiteral(", ")).toUpper()
            : QStringLiteral("-"));
    // Trimmed, so a message of nothing but spaces hides the box and its divider.
    const QString message = m_user.message.value_or(QString()).trimmed();
    m_messageBody->setText(message);
    m_messageDivider->setVisible(!message.isEmpty());
    m_messageBox->setVisible(!message.isEmpty());

    // The protocol falls back to http when the server reports none; a missing or empty url gives a
    // dash.
    if (m_server.url && !m_server.url->isEmpty())
        m_values[Host]->setText(QStringLiteral("%1://%2").arg(
            m_server.serverProtocol.value_or(QStringLiteral("http")), *m_server.url));
    else
        m_values[Host]->setText(QStringLiteral("-"));
    m_values[HttpPort]->setText(portText(m_server.port));
    m_values[HttpsPort]->setText(portText(m_server.httpsPort));
    m_values[Timezone]->setText(orDash(m_server.timezone));

    m_serverTime = m_server.timestampNow.value_or(QDateTime());
    // Taken together with m_serverTime: tickServerClock() adds the local time passed since this
    // moment, so the two must be set as a pair.
    m_takenAtMs = QDateTime::currentMSecsSinceEpoch();
    if (m_serverTime.isValid()) {
        m_values[ServerTime]->setText(account::numericDateTime(m_serverTime.toLocalTime()));
        // On a hidden panel the start is left to showEvent().
        if (isVisible())
            m_timer->start();
    } else {
        m_values[ServerTime]->setText(QStringLiteral("-"));
    }
}

void GeneralInfoPanel::tickServerClock()
{
    if (!m_serverTime.isValid())
        return;
    // Worked out from the whole time passed, not by adding a second per tick, so late or skipped
    // ticks lose nothing: 12:00:00 taken 90000 ms ago shows 12:01:30.
    const qint64 elapsed = m_takenAtMs < 1 ? 0 : QDateTime::currentMSecsSinceEpoch() - m_takenAtMs;
    m_values[ServerTime]->setText(account::numericDateTime(m_serverTime.addMSecs(elapsed).toLocalTime()));
}

void GeneralInfoPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_serverTime.isValid() && m_api) {
        // Draws the time at once; otherwise the old one would stand until the first tick a second
        // later.
        tickServerClock();
        m_timer->start();
    }
}

void GeneralInfoPanel::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Only the timer stops. The pair of times is kept, so the clock catches up when the panel is
    // shown again.
    m_timer->stop();
}

} // namespace xui
