/*
 * A code takes one path out of this dialog: the Verify button or Return runs onVerifyClicked,
 * which checks the length, enters the busy state and emits the code. Emitting does not close the
 * layer; it stays busy until its owner calls setError or setBusy(false). The visible texts are set
 * in retranslateUi, which runs at the end of construction, when the language changes and at each
 * setBusy, because the Verify caption depends on m_busy.
 */
#include "ui/shell/TotpDialog.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "kit/KitTheme.h"
#include "kit/layers/DialogFooter.h"
#include "kit/layers/DialogHeader.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/TextField.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace xui {

namespace {} // namespace

TotpDialog::TotpDialog(QWidget *parent)
    : LayerWidget(parent)
{
    setObjectName(QStringLiteral("TotpDialog"));
    setMinimumWidth(480);
    setMaximumWidth(560);
    theme::applyThemedStyleSheet(this, [] {
        const theme::Theme *t = theme::roles();
        return xui::dialogFooterStyleSheet(QStringLiteral("TotpDialogFooter"), kit::qss(t->bgApp),
                                           theme::border::defaultBd());
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_header = new DialogHeader(this);
    m_header->setIcon(QStringLiteral(":/icons/shield-check.svg"));
    connect(m_header, &DialogHeader::closeRequested, this, &TotpDialog::cancel);

    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("TotpDialogBody"));
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(24, 20, 24, 24);
    bodyLayout->setSpacing(12);
    m_codeField = new TextField(QString(), body);
    m_codeField->setMaxLength(kCodeLength);
    // The pattern accepts a digit run of any length, even none, and leaves the length check to
    // onVerifyClicked. QLineEdit emits returnPressed only for acceptable input, so a pattern
    // asking for exactly six digits would make Return on a short code do nothing instead of
    // showing the error.
    m_codeField->edit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_codeField->edit()));
    bodyLayout->addWidget(m_codeField);

    auto *footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("TotpDialogFooter"));
    footer->setAttribute(Qt::WA_StyledBackground);
    footer->setFixedHeight(56);
    auto *footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(24, 12, 24, 12);
    footerLayout->setSpacing(8);
    footerLayout->addStretch();
    m_cancelButton = new Button(QString(), Button::Variant::Outlined, Button::Size::Small, footer);
    m_verifyButton = new Button(QString(), Button::Variant::Filled, Button::Size::Small, footer);
    m_verifyButton->setDefault(true);
    footerLayout->addWidget(m_cancelButton);
    footerLayout->addWidget(m_verifyButton);

    layout->addWidget(m_header);
    layout->addWidget(body);
    layout->addWidget(footer);

    connect(m_cancelButton, &QPushButton::clicked, this, &TotpDialog::cancel);
    connect(m_verifyButton, &QPushButton::clicked, this, &TotpDialog::onVerifyClicked);
    connect(m_codeField->edit(), &QLineEdit::returnPressed, this, &TotpDialog::onVerifyClicked);

    // The labels and buttons were created without text; this call touches the header, field and
    // buttons, so it has to follow their creation.
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

void TotpDialog::cancel()
{
    qCInfo(lcAuth) << "totp cancelled";
    done(0);
}

void TotpDialog::setBusy(bool busy)
{
    // The flag is set before retranslateUi runs below, which reads it to choose between the two
    // Verify captions.
    m_busy = busy;
    m_codeField->setDisabled(busy);
    m_cancelButton->setEnabled(!busy);
    m_verifyButton->setEnabled(!busy);
    retranslateUi();
}

void TotpDialog::setError(const QString &message)
{
    // Leaving the busy state first enables the field again, so the rejected code can be edited
    // while its message shows.
    setBusy(false);
    m_codeField->setError(message);
}

QString TotpDialog::code() const
{
    return m_codeField->text().trimmed();
}

void TotpDialog::onVerifyClicked()
{
    // Return in the field also reaches the layer's default button; a code
    // already out is not sent twice.
    if (m_busy)
        return;
    // With "12345" the size is 5, not 6: the error appears, nothing is emitted and the dialog
    // stays editable.
    const QString entered = code();
    if (entered.size() != kCodeLength) {
        m_codeField->setError(tr("Enter the 6-digit code."));
        return;
    }
    m_codeField->setError(QString());
    // Busy comes before the signal because a directly connected slot may call setError at once; in
    // the other order that answer would be overwritten and the dialog would stay disabled.
    setBusy(true);
    qCInfo(lcAuth) << "totp submitted";
    emit submitted(entered);
}

void TotpDialog::retranslateUi()
{
    setWindowTitle(tr("Two-Factor Authentication"));
    m_header->setTitle(tr("Two-factor authentication"));
    m_codeField->setLabel(tr("6-digit code"));
    m_codeField->setPlaceholder(tr("123456"));
    m_cancelButton->setText(tr("Cancel"));
    m_verifyButton->setText(m_busy ? tr("Verifying…") : tr("Verify"));
}

bool TotpDialog::event(QEvent *event)
{
    const bool handled = LayerWidget::event(event);
    // The error line under the field comes and goes; the host sizes a layer
    // only when it presents it, so it is asked again when the content changed.
    if (event->type() == QEvent::LayoutRequest && host() && parentWidget() == host())
        host()->recenterLayer(this);
    return handled;
}

void TotpDialog::showEvent(QShowEvent *event)
{
    LayerWidget::showEvent(event);
    // Each show moves the focus to the field, so the code can be typed without a click.
    m_codeField->edit()->setFocus(Qt::OtherFocusReason);
}

} // namespace xui
