/*
 * Collects a server, user name and password in a modal layer and turns them into a playlist URL.
 * The constructor builds the header, the fields and the footer without texts, and retranslateUi
 * fills those in, both at the start and on a language change. Confirming runs onOkClicked, which
 * either closes with result 1 or marks the first missing field and keeps the dialog open; closing
 * by the header or Cancel gives 0. The URL is not stored: playlistUrl builds it from the fields
 * when asked.
 */
#include "ui/pages/dashboard/M3uGeneratorDialog.h"

#include "core/i18n/Language.h"
#include "kit/KitTheme.h"
#include "kit/layers/DialogFooter.h"
#include "kit/layers/DialogHeader.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/TextField.h"
#include "ui/pages/dashboard/M3uUrl.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace xui {

M3uGeneratorDialog::M3uGeneratorDialog(QWidget *parent)
    : LayerWidget(parent)
{
    setObjectName(QStringLiteral("M3uGeneratorDialog"));
    setMinimumWidth(480);
    setMaximumWidth(560);
    // The name given here must match the footer's object name set below, or the style sheet would
    // not reach it.
    theme::applyThemedStyleSheet(this, [] {
        return dialogFooterStyleSheet(QStringLiteral("M3uGeneratorFooter"), kit::qss(theme::roles()->bgApp),
                                      theme::border::defaultBd());
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_header = new DialogHeader(this);
    m_header->setIcon(QStringLiteral(":/icons/globe.svg"));
    connect(m_header, &DialogHeader::closeRequested, this, [this] { done(0); });
    layout->addWidget(m_header);

    auto *body = new QWidget(this);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(24, 20, 24, 24);
    bodyLayout->setSpacing(12);
    m_server = new TextField(QString(), body);
    m_server->setMaxLength(500);
    m_server->setPlaceholder(QStringLiteral("http://provider.example.com:8080"));
    m_username = new TextField(QString(), body);
    m_username->setMaxLength(200);
    m_password = new TextField(QString(), body);
    m_password->setMaxLength(200);
    bodyLayout->addWidget(m_server);
    bodyLayout->addWidget(m_username);
    bodyLayout->addWidget(m_password);
    layout->addWidget(body);

    auto *footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("M3uGeneratorFooter"));
    // A plain QWidget paints a style sheet background just with this attribute set.
    footer->setAttribute(Qt::WA_StyledBackground);
    footer->setFixedHeight(56);
    auto *footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(24, 12, 24, 12);
    footerLayout->setSpacing(8);
    footerLayout->addStretch(1);
    m_cancel = new Button(QString(), Button::Variant::Outlined, Button::Size::Small, footer);
    m_ok = new Button(QString(), Button::Variant::Filled, Button::Size::Small, footer);
    m_ok->setDefault(true);
    footerLayout->addWidget(m_cancel);
    footerLayout->addWidget(m_ok);
    layout->addWidget(footer);

    connect(m_cancel, &QPushButton::clicked, this, [this] { done(0); });
    connect(m_ok, &QPushButton::clicked, this, &M3uGeneratorDialog::onOkClicked);
    // Return in the password field, the last of the three, confirms the dialog just as the OK
    // button does.
    connect(m_password->edit(), &QLineEdit::returnPressed, this, &M3uGeneratorDialog::onOkClicked);

    // Must come after all widgets exist, since it uses their pointers unchecked.
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

// After result 1 this is not empty, because onOkClicked has tested the same trimmed values that
// build() tests.
QString M3uGeneratorDialog::playlistUrl() const
{
    return m3u_url::build(m_server->text(), m_username->text(), m_password->text());
}

// Checks the fields from top to bottom and reports one problem at a time, at the first field that
// fails.
void M3uGeneratorDialog::onOkClicked()
{
    TextField *missing = nullptr;
    QString error;
    // A server of only slashes is as good as none: it would give no URL.
    if (m3u_url::normalisedServer(m_server->text()).isEmpty()) {
        missing = m_server;
        error = tr("Enter the server URL.");
    } else if (m_username->text().trimmed().isEmpty()) {
        missing = m_username;
        error = tr("Enter the username.");
    } else if (m_password->text().trimmed().isEmpty()) {
        missing = m_password;
        error = tr("Enter the password.");
    }
    if (!missing) {
        done(1);
        return;
    }
    missing->setError(error);
    // The error line makes the field taller; the card grows with it.
    layout()->activate();
    // Inside a host the layer is resized and placed by the host; without one the dialog adjusts
    // its own size.
    if (host())
        host()->recenterLayer(this);
    else
        adjustSize();
}

void M3uGeneratorDialog::retranslateUi()
{
    setWindowTitle(tr("Generate Playlist URL"));
    m_header->setTitle(tr("Generate playlist URL"));
    m_server->setLabel(tr("Server URL"));
    m_username->setLabel(tr("Username"));
    m_password->setLabel(tr("Password"));
    m_cancel->setText(tr("Cancel"));
    m_ok->setText(tr("OK"));
}

// Puts the cursor into the server field on each show, so typing can begin at once.
void M3uGeneratorDialog::showEvent(QShowEvent *event)
{
    LayerWidget::showEvent(event);
    m_server->edit()->setFocus(Qt::OtherFocusReason);
}

} // namespace xui
