/*
 * Shows a heading and a wrapped sentence, centred on an otherwise empty page, and sets both again
 * when the language changes.
 */
#include "ui/shell/UpdateGatePlaceholder.h"

#include "core/i18n/Language.h"
#include "ui/kit/widgets/Text.h"

#include <QVBoxLayout>

UpdateGatePlaceholder::UpdateGatePlaceholder(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("UpdateGatePage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(48, 48, 48, 48);
    layout->setSpacing(12);
    // This stretch and the one after the texts share the spare height, which keeps the pair in the
    // vertical middle.
    layout->addStretch();
    m_title = new xui::Text(QString(), xui::Text::Variant::HeadlineSmall, this);
    m_title->setAlignment(Qt::AlignCenter);
    m_body = new xui::Text(QString(), xui::Text::Variant::BodyMedium, xui::Text::Tone::Secondary, this);
    m_body->setAlignment(Qt::AlignCenter);
    m_body->setWordWrap(true);
    layout->addWidget(m_title);
    layout->addWidget(m_body);
    layout->addStretch();
    // Both texts start empty and are filled here, once the two widgets exist.
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

void UpdateGatePlaceholder::retranslateUi()
{
    m_title->setText(tr("Update required"));
    m_body->setText(
        tr("This version of Lumivex Player is no longer supported. Install the update to continue."));
}
