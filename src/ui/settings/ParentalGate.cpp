/*
 * Shows a centred card with a lock, a password field and a button, and passes what was typed to
 * the owner through the submitted signal. The button and the Return key both lead to emitSubmit.
 * The category name is kept in m_categoryName, from which refreshSubtitle builds the sentence
 * again when the name or the language changes.
 */
#include "ui/settings/ParentalGate.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "kit/KitTheme.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Card.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/TextField.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace xui {

ParentalGate::ParentalGate(QWidget *parent)
    : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 24, 24, 24);
    outer->setSpacing(0);
    // Equal stretches on both sides of the card, here and in the row, keep it centred when the
    // widget is larger than the card.
    outer->addStretch(1);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);

    QFrame *card = makeCard(this, "ParentalGateCard", theme::surface::card, theme::border::defaultBd, 12);
    card->setMaximumWidth(380);
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(24, 24, 24, 24);
    cardLayout->setSpacing(12);

    auto *icon = new QLabel(card);
    icon->setAlignment(Qt::AlignCenter);
    // The tint is painted into the pixmap, so a change of appearance needs a new one; the same
    // lambda draws the first and the later ones.
    const auto paintIcon = [icon] {
        icon->setPixmap(svg::tinted(QStringLiteral(":/icons/lock.svg"),
                                    kit::color(theme::roles()->textTertiary), QSize(28, 28)));
    };
    paintIcon();
    theme::connectAppearance(icon, paintIcon);
    cardLayout->addWidget(icon, 0, Qt::AlignHCenter);

    m_title = new Text(QString(), Text::Variant::TitleMedium, Text::Tone::Primary, card);
    m_title->setAlignment(Qt::AlignCenter);
    cardLayout->addWidget(m_title);

    m_subtitle = new Text(QString(), Text::Variant::BodySmall, Text::Tone::Secondary, card);
    m_subtitle->setAlignment(Qt::AlignCenter);
    m_subtitle->setWordWrap(true);
    // The category name comes from the provider: never rich text.
    m_subtitle->setTextFormat(Qt::PlainText);
    cardLayout->addWidget(m_subtitle);
    cardLayout->addSpacing(8);

    m_field = new TextField(QString(), card);
    m_field->setEchoMode(QLineEdit::Password);
    cardLayout->addWidget(m_field);

    m_button = new Button(QString(), Button::Variant::Filled, Button::Size::Medium, card);
    cardLayout->addWidget(m_button);

    row->addWidget(card);
    row->addStretch(1);
    outer->addLayout(row);
    outer->addStretch(1);

    connect(m_button, &QPushButton::clicked, this, &ParentalGate::emitSubmit);
    connect(m_field->edit(), &QLineEdit::returnPressed, this, &ParentalGate::emitSubmit);

    // The widgets are created with empty text and get their first texts here, so this has to come
    // after all of them exist.
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
    m_categoryName.clear();
    refreshSubtitle();
}

void ParentalGate::setCategoryName(const QString &name)
{
    m_categoryName = name;
    refreshSubtitle();
}

void ParentalGate::clearInput()
{
    m_field->setText(QString());
    m_field->setError(QString());
}

void ParentalGate::focusInput()
{
    // Focus goes to the inner line edit, whose returnPressed signal submits.
    m_field->edit()->setFocus(Qt::OtherFocusReason);
}

void ParentalGate::showError(const QString &text)
{
    // An unset name is logged as "category". The password does not go into the log.
    const QString name = m_categoryName.isEmpty() ? QStringLiteral("category") : m_categoryName;
    qCWarning(lcUi).noquote()
        << QStringLiteral("parental unlock failed category=%1").arg(util::logValue(name));
    m_field->setError(text);
}

void ParentalGate::retranslateUi()
{
    m_title->setText(tr("Locked category"));
    m_field->setLabel(tr("Parental password"));
    m_field->setPlaceholder(tr("Enter password"));
    m_button->setText(tr("Unlock"));
    refreshSubtitle();
}

void ParentalGate::refreshSubtitle()
{
    // There is a single arg call, so a name that itself contains %1 is shown as it is.
    m_subtitle->setText(m_categoryName.isEmpty()
                            ? tr("Enter your parental password to view this category.")
                            : tr("Enter your parental password to view '%1'.").arg(m_categoryName));
}

void ParentalGate::emitSubmit()
{
    const QString password = m_field->text();
    // The error is cleared before the signal: a directly connected slot may call showError during
    // the emit, and clearing afterwards would wipe that text. An empty password is reported too.
    m_field->setError(QString());
    Q_EMIT submitted(password);
}

} // namespace xui
