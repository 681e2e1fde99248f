/*
 * Builds a modal message layer from three stacked rows (badge with texts, optional content,
 * footer) and runs it through static helpers that return the user's answer. Each helper creates
 * the dialog on the stack, sets title, variant, message and buttons, then blocks in exec(); a
 * button click ends that with done(1) or done(0). The variant, button set and label overrides are
 * kept as members, because the badge and footer are rebuilt from them whenever they, the language
 * or, for the badge, the theme change. Button pointers therefore last only until the next rebuild.
 */
#include "kit/layers/MessageDialog.h"

#include "core/i18n/Language.h"
#include "kit/KitTheme.h"
#include "kit/draw/LayoutBound.h"
#include "kit/layers/DialogFooter.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/TextField.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace xui {

namespace {

constexpr int kBadgeRadius = 12;
const QSize kIconSize(22, 22);

struct VariantLook
{
    const char *icon;
    const char *color;
    const char *softFill;
};

// The colours point into the theme in force at the time of the call, so callers look them up again
// each time instead of keeping the result. An unknown variant gets the Info look.
VariantLook lookFor(MessageDialog::Variant variant)
{
    const theme::Theme *t = theme::roles();
    switch (variant) {
    case MessageDialog::Success:
        return {":/icons/circle-check.svg", t->success, t->successBg};
    case MessageDialog::Warning:
        return {":/icons/triangle-alert.svg", t->warning, t->warningBg};
    case MessageDialog::Error:
        return {":/icons/circle-x.svg", t->danger, t->dangerBg};
    case MessageDialog::Info:
    default:
        return {":/icons/info.svg", t->info, t->infoBg};
    }
}

// Takes a function rather than a colour, so that each run of the style sheet builder reads the
// role from the current theme. Plain text is set explicitly because QLabel would otherwise detect
// markup by itself and render it.
QLabel *makeLabel(QWidget *parent, const QFont &font, const char *(*token)())
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(font);
    theme::applyThemedStyleSheet(
        label, [token] { return QStringLiteral("QLabel { color: %1; }").arg(kit::qss(token())); });
    return label;
}

const char *primaryText()
{
    return theme::roles()->textPrimary;
}

const char *secondaryText()
{
    return theme::roles()->textSecondary;
}

} // namespace

MessageDialog::MessageDialog(QWidget *anchor)
    : LayerWidget(anchor)
{
    setObjectName(QStringLiteral("MessageDialog"));
    theme::applyThemedStyleSheet(this, [] {
        const theme::Theme *t = theme::roles();
        return xui::dialogFooterStyleSheet(QStringLiteral("MessageDialogFooter"), kit::qss(t->bgApp),
                                           kit::qss(t->borderDefault));
    });
    setMinimumWidth(440);
    setMaximumWidth(560);

    m_rootLayout = new QVBoxLayout(this);
    m_rootLayout->setContentsMargins(0, 0, 0, 0);
    m_rootLayout->setSpacing(0);

    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("MessageDialogBody"));
    m_bodyLayout = new QHBoxLayout(body);
    m_bodyLayout->setContentsMargins(24, 24, 24, 24);
    m_bodyLayout->setSpacing(12);

    m_iconLabel = new QLabel(body);
    m_iconLabel->setFixedSize(40, 40);
    m_iconLabel->setAlignment(Qt::AlignCenter);
    // The builder reads m_variant when it runs, not when it is registered, so it has to be run
    // again after the variant changes; applyVariant() does that.
    theme::applyThemedStyleSheet(m_iconLabel, [this] {
        return QStringLiteral("QLabel { background: %1; border-radius: %2px; }")
            .arg(kit::qss(lookFor(m_variant).softFill))
            .arg(kBadgeRadius);
    });

    auto *column = new QWidget(body);
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(4);
    m_titleLabel = makeLabel(column, ui::type::titleLarge(), primaryText);
    m_messageLabel = makeLabel(column, ui::type::bodyMedium(), secondaryText);
    m_messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    columnLayout->addWidget(m_titleLabel);
    columnLayout->addWidget(m_messageLabel);

    m_bodyLayout->addWidget(m_iconLabel, 0, Qt::AlignTop);
    m_bodyLayout->addWidget(column, 1);

    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("MessageDialogContent"));
    m_contentLayout = new QHBoxLayout(m_content);
    m_contentLayout->setContentsMargins(24, 0, 24, 12);
    m_contentLayout->setSpacing(0);
    // The row stays hidden until setContentWidget() fills it, so its margins take no height in a
    // plain message.
    m_content->hide();

    m_footer = new QWidget(this);
    m_footer->setObjectName(QStringLiteral("MessageDialogFooter"));
    m_footer->setAttribute(Qt::WA_StyledBackground);
    // 56 px less the 12 px margins above and below leaves 32 px for the buttons.
    m_footer->setFixedHeight(56);
    m_footerLayout = new QHBoxLayout(m_footer);
    m_footerLayout->setContentsMargins(24, 12, 24, 12);
    m_footerLayout->setSpacing(8);
    m_footerLayout->addStretch();

    m_rootLayout->addWidget(body);
    m_rootLayout->addWidget(m_content);
    m_rootLayout->addWidget(m_footer);

    // The icon is a pixmap with its tint baked in, so a theme change has to render it again; a
    // style sheet cannot recolour it.
    theme::connectAppearance(this, [this] { applyVariant(); });
    // Comes after all rows are built, since it writes to the icon, the title label and the footer
    // layout. It also creates the first set of buttons, which is why a caller content with Ok need
    // not ask for any.
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

bool MessageDialog::closesOnBackdropClick() const
{
    return true;
}

void MessageDialog::setVariant(Variant variant)
{
    m_variant = variant;
    applyVariant();
}

void MessageDialog::setMessage(const QString &message)
{
    // A message may carry outside text (a provider's own message): the
    // word-wrapped label lays out no more than a person reads in a dialog.
    m_messageLabel->setText(text_utils::cutForLayout(message, text_utils::kMaxParagraphChars));
}

void MessageDialog::setMessageRichText(bool rich)
{
    m_messageLabel->setTextFormat(rich ? Qt::RichText : Qt::PlainText);
}

// Replaces the footer's buttons, as the two label setters below do. Pointers taken earlier from
// confirmButton() or cancelButton() must be fetched again afterwards, and a disabled confirm
// button comes back enabled.
void MessageDialog::setButtons(Buttons buttons)
{
    m_buttons = buttons;
    applyButtons();
}

void MessageDialog::setConfirmLabel(const QString &label)
{
    m_confirmLabel = label;
    applyButtons();
}

void MessageDialog::setCancelLabel(const QString &label)
{
    m_cancelLabel = label;
    applyButtons();
}

// Acts on the present button only and is not remembered, so call it after the last change to
// buttons or labels.
void MessageDialog::setConfirmEnabled(bool enabled)
{
    if (m_confirmButton)
        m_confirmButton->setEnabled(enabled);
}

QString MessageDialog::defaultTitleForVariant() const
{
    switch (m_variant) {
    case Success:
        return tr("Success");
    case Warning:
        return tr("Warning");
    case Error:
        return tr("Error");
    case Info:
    default:
        return tr("Information");
    }
}

void MessageDialog::applyVariant()
{
    const VariantLook look = lookFor(m_variant);
    // A title that is already set is kept; only an empty one is replaced by the variant's default.
    if (windowTitle().isEmpty())
        setWindowTitle(defaultTitleForVariant());
    m_iconLabel->setPixmap(svg::tinted(QString::fromUtf8(look.icon), kit::color(look.color), kIconSize));
    // Without this the badge would keep the previous variant's fill behind the new icon.
    theme::reapplyStyleSheet(m_iconLabel);
}

void MessageDialog::applyButtons()
{
    // takeAt() hands over the layout item but not its widget, so both are disposed of separately.
    // The widget is deleted later, which keeps a button alive if the rebuild runs inside its own
    // click, and hidden now so that it does not show beside its successor until then.
    while (QLayoutItem *item = m_footerLayout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    // The loop removed the stretch along with the buttons. It goes back first, so that the buttons
    // added after it gather at the row's end.
    m_footerLayout->addStretch();
    // Cleared because the switch may not fill both: with Ok alone there is no cancel button, and
    // its pointer must not keep naming a deleted one.
    m_confirmButton = nullptr;
    m_cancelButton = nullptr;

    // The answer also decides the role: 1 makes the button the default and the confirm button, any
    // other value makes it the cancel button.
    const auto addButton = [this](const QString &text, Button::Variant variant, int answer) {
        auto *button = new Button(text, variant, Button::Size::Small, m_footer);
        connect(button, &QPushButton::clicked, this, [this, answer] { done(answer); });
        m_footerLayout->addWidget(button);
        if (answer == 1) {
            button->setDefault(true);
            m_confirmButton = button;
        } else {
            m_cancelButton = button;
        }
        return button;
    };
    const QString confirm = m_confirmLabel;
    const QString cancel = m_cancelLabel;
    // The refusing button is added before the confirming one, which leaves the confirming one
    // outermost. An empty label means the translated standard text, looked up here so that a
    // language change renews it.
    switch (m_buttons) {
    case Ok:
        addButton(confirm.isEmpty() ? tr("OK") : confirm, Button::Variant::Filled, 1);
        break;
    case YesNo:
        addButton(cancel.isEmpty() ? tr("No") : cancel, Button::Variant::Outlined, 0);
        addButton(confirm.isEmpty() ? tr("Yes") : confirm, Button::Variant::Filled, 1);
        break;
    case ConfirmCancel:
        addButton(cancel.isEmpty() ? tr("Cancel") : cancel, Button::Variant::Outlined, 0);
        addButton(confirm.isEmpty() ? tr("Confirm") : confirm, Button::Variant::Filled, 1);
        break;
    default:
        break;
    }
}

// The variant comes before the title, because applyVariant() may fill an empty window title that
// showTitle() then reads.
void MessageDialog::retranslateUi()
{
    applyVariant();
    applyButtons();
    showTitle();
}

// Copies the window title to the visible label, cut to a bounded length because the label wraps
// and lays out whatever it is given.
void MessageDialog::showTitle()
{
    m_titleLabel->setText(windowTitle().isEmpty()
                              ? defaultTitleForVariant()
                              : text_utils::cutForLayout(windowTitle(), text_utils::kMaxParagraphChars));
}

void MessageDialog::showEvent(QShowEvent *event)
{
    // setWindowTitle() does not touch the label, so a title set since construction reaches it
    // here, before the layer appears.
    showTitle();
    LayerWidget::showEvent(event);
}

// Takes ownership of the widget by making it a child of the content row, and schedules the
// previous one for deletion, so pass a new widget and not the one already there. Null empties and
// hides the row.
void MessageDialog::setContentWidget(QWidget *widget)
{
    while (QLayoutItem *item = m_contentLayout->takeAt(0)) {
        if (QWidget *old = item->widget()) {
            old->hide();
            old->deleteLater();
        }
        delete item;
    }
    if (widget) {
        // The body gives up half of its lower margin while the row is shown: 12 px here and the
        // row's own 12 px below replace the single 24.
        m_bodyLayout->setContentsMargins(24, 24, 24, 12);
        widget->setParent(m_content);
        m_contentLayout->addWidget(widget);
        // setParent() hides a widget, so it has to be shown explicitly.
        widget->show();
        m_content->show();
    } else {
        m_bodyLayout->setContentsMargins(24, 24, 24, 24);
        m_content->hide();
    }
}

void MessageDialog::showMessage(QWidget *parent, Variant variant, const QString &title,
                                const QString &message)
{
    MessageDialog dialog(parent);
    // The title is set before the variant is applied. An empty title thereby clears the one stored
    // by the constructor, and applyVariant() fills in the default of this variant: an Error
    // without a title reads "Error".
    dialog.setWindowTitle(title);
    dialog.m_variant = variant;
    dialog.applyVariant();
    dialog.setMessage(message);
    dialog.exec();
}

void MessageDialog::info(QWidget *parent, const QString &title, const QString &message)
{
    showMessage(parent, Info, title, message);
}

void MessageDialog::success(QWidget *parent, const QString &title, const QString &message)
{
    showMessage(parent, Success, title, message);
}

void MessageDialog::warning(QWidget *parent, const QString &title, const QString &message)
{
    showMessage(parent, Warning, title, message);
}

void MessageDialog::error(QWidget *parent, const QString &title, const QString &message)
{
    showMessage(parent, Error, title, message);
}

bool MessageDialog::confirm(QWidget *parent, const QString &title, const QString &message, Variant variant,
                            const QString &confirmLabel, const QString &cancelLabel)
{
    MessageDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setVariant(variant);
    dialog.setMessage(message);
    // Members are written directly and the footer is rebuilt once below, where the setters would
    // rebuild it for each value.
    dialog.m_buttons = ConfirmCancel;
    if (!confirmLabel.isEmpty())
        dialog.m_confirmLabel = confirmLabel;
    if (!cancelLabel.isEmpty())
        dialog.m_cancelLabel = cancelLabel;
    dialog.applyButtons();
    // Any result other than 1, such as Escape or a click outside, counts as a refusal.
    return dialog.exec() == 1;
}

bool MessageDialog::confirmDestructive(QWidget *parent, const QString &title, const QString &message,
                                       const QString &phrase, const QString &confirmLabel,
                                       const QString &cancelLabel)
{
    MessageDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setVariant(Error);
    dialog.setMessage(message);
    dialog.m_buttons = ConfirmCancel;
    // Set here because applyButtons() would fall back to "Confirm" for an empty label.
    dialog.m_confirmLabel = confirmLabel.isEmpty() ? tr("Delete") : confirmLabel;
    if (!cancelLabel.isEmpty())
        dialog.m_cancelLabel = cancelLabel;
    dialog.applyButtons();

    auto *field = new TextField(tr("Type \"%1\" to confirm").arg(phrase));
    field->setPlaceholder(phrase);
    dialog.setContentWidget(field);
    // Must follow applyButtons(), whose new confirm button starts enabled.
    dialog.setConfirmEnabled(false);
    // Spaces around the typed text are ignored but case counts: for the phrase "Work", " Work "
    // enables the button and "work" does not. The phrase itself must have no outer spaces, or
    // nothing typed could equal it.
    connect(field->edit(), &QLineEdit::textChanged, &dialog,
            [&dialog, phrase](const QString &text) { dialog.setConfirmEnabled(text.trimmed() == phrase); });
    field->edit()->setFocus();
    return dialog.exec() == 1;
}

std::optional<QString> MessageDialog::prompt(QWidget *parent, const QString &title, const QString &message,
                                             Variant variant, const PromptOptions &options)
{
    MessageDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setVariant(variant);
    dialog.setMessage(message);
    dialog.m_buttons = ConfirmCancel;
    if (!options.confirmLabel.isEmpty())
        dialog.m_confirmLabel = options.confirmLabel;
    if (!options.cancelLabel.isEmpty())
        dialog.m_cancelLabel = options.cancelLabel;
    dialog.applyButtons();

    auto *field = new TextField(options.label.isEmpty() ? tr("Value") : options.label);
    if (!options.placeholder.isEmpty())
        field->setPlaceholder(options.placeholder);
    if (!options.helperText.isEmpty())
        field->setHelperText(options.helperText);
    if (!options.text.isEmpty())
        field->setText(options.text);
    // Zero, the default, leaves the field's own limit in place.
    if (options.maxLength > 0)
        field->setMaxLength(options.maxLength);
    if (options.password)
        field->setEchoMode(QLineEdit::Password);
    dialog.setContentWidget(field);
    // Return in the field gives the same answer as the confirm button, whatever the field holds.
    connect(field->edit(), &QLineEdit::returnPressed, &dialog, [&dialog] { dialog.done(1); });
    field->edit()->setFocus();
    if (dialog.exec() != 1)
        return std::nullopt;
    // The text is returned as typed, untrimmed. An empty string means the user confirmed an empty
    // field, while nullopt means they cancelled. The field belongs to the dialog, so it is read
    // before the dialog goes out of scope.
    return field->text();
}

std::optional<QString> MessageDialog::prompt(QWidget *parent, const QString &title, const QString &message,
                                             Variant variant)
{
    return prompt(parent, title, message, variant, PromptOptions());
}

} // namespace xui
