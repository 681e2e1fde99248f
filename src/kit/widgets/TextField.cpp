/*
 * Builds a labelled input from a Text, a QLineEdit and a helper QLabel in one column, and keeps
 * the helper line in step with two stored texts. setError and setHelperText each store their text,
 * let showHelperState choose which one is seen, and have the helper's style sheet applied again
 * for its colour. An edit by the user leads back to setError with an empty text.
 */
#include "kit/widgets/TextField.h"

#include "kit/KitTheme.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Text.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

namespace xui {

TextField::TextField(const QString &label, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    m_label = new Text(label, Text::Variant::LabelLarge, this);
    m_edit = new QLineEdit(this);
    m_edit->setMinimumHeight(36);
    m_edit->setFont(ui::type::bodyMedium());
    theme::applyThemedStyleSheet(m_edit, &TextField::editStyleSheet);

    m_helper = new QLabel(this);
    m_helper->setTextFormat(Qt::PlainText);
    m_helper->setWordWrap(true);
    m_helper->setFont(ui::type::bodySmall());
    m_helper->hide();
    // The lambda reads m_errorShown each time it runs, so a change of state needs just a
    // reapplyStyleSheet, not a new registration.
    theme::applyThemedStyleSheet(m_helper, [this] {
        const theme::Theme *t = theme::roles();
        return QStringLiteral("QLabel { color: %1; }")
            .arg(kit::qss(m_errorShown ? t->danger : t->textSecondary));
    });

    layout->addWidget(m_label);
    layout->addWidget(m_edit);
    layout->addWidget(m_helper);

    // Only the user's edits clear an error, not text set from code.
    connect(m_edit, &QLineEdit::textEdited, this, [this] {
        if (m_errorShown)
            setError(QString());
    });
}

QString TextField::editStyleSheet()
{
    const theme::Theme *t = theme::roles();
    using kit::qss;
    // Border and padding add up to 13 px in both states, 1 + 12 at rest and 2 + 11 with focus, so
    // the text does not shift when focus comes. A read-only field keeps the resting border under
    // focus. The arg calls fill the numbered places in rising order, so their order must match the
    // numbers.
    return QStringLiteral(
               "QLineEdit {  border: %1px solid %2;  border-radius: %3px;  padding: 0 %4px;  "
               "background: %5;  color: %6;  selection-background-color: %7;  selection-color: %13;}"
               "QLineEdit:focus    { border: %8px solid %9; padding: 0 %10px; }"
               "QLineEdit:read-only       { background: %11; color: %14; }"
               "QLineEdit:read-only:focus { border: %1px solid %2; padding: 0 %4px; }"
               "QLineEdit:disabled { background: %11; color: %12; }")
        .arg(1)
        .arg(qss(t->borderDefault))
        .arg(8)
        .arg(12)
        .arg(qss(t->surfaceInput), qss(t->textPrimary), theme::rgba(kit::accent(), 0.85))
        .arg(2)
        .arg(qss(kit::accent()))
        .arg(11)
        .arg(qss(t->surfaceSunken), qss(t->textTertiary), qss(t->textOnAccent), qss(t->textSecondary));
}

void TextField::setLabel(const QString &label)
{
    m_label->setText(label);
}

void TextField::setPlaceholder(const QString &text)
{
    m_edit->setPlaceholderText(text);
}

void TextField::setEchoMode(int mode)
{
    m_edit->setEchoMode(QLineEdit::EchoMode(mode));
}

void TextField::setMaxLength(int length)
{
    m_edit->setMaxLength(length);
}

QString TextField::text() const
{
    return m_edit->text();
}

void TextField::setText(const QString &text)
{
    m_edit->setText(text);
}

// Hides QWidget::setDisabled for calls through TextField and disables the line edit alone; label
// and helper line stay enabled.
void TextField::setDisabled(bool disabled)
{
    m_edit->setDisabled(disabled);
}

void TextField::setReadOnly(bool readOnly)
{
    if (readOnly == m_edit->isReadOnly())
        return;
    m_edit->setReadOnly(readOnly);
    // The sheet has :read-only rules; the style is taken off and put on again so that they are
    // matched against the new state.
    m_edit->style()->unpolish(m_edit);
    m_edit->style()->polish(m_edit);
    ++m_repolishCount;
    m_edit->update();
}

QAction *TextField::addTrailingAction(const QIcon &icon)
{
    return m_edit->addAction(icon, QLineEdit::TrailingPosition);
}

// Puts the button inside the edit, which owns it. A widget takes one layout, so call this once per
// field.
Button *TextField::addTrailingButton(const QString &text)
{
    auto *button = new Button(text, Button::Variant::Outlined, Button::Size::Small, m_edit);
    button->setFixedHeight(28);
    auto *row = new QHBoxLayout(m_edit);
    row->setContentsMargins(0, 0, 4, 0);
    row->addStretch();
    row->addWidget(button, 0, Qt::AlignVCenter);
    // Keeps typed text clear of the button: the 8 covers the row's right margin of 4 and a gap of
    // 4, so a hint of 60 gives 68.
    m_edit->setTextMargins(0, 0, button->sizeHint().width() + 8, 0);
    return button;
}

void TextField::setError(const QString &text)
{
    m_errorText = text;
    m_errorShown = !text.isEmpty();
    showHelperState();
    theme::reapplyStyleSheet(m_helper);
    theme::reapplyStyleSheet(m_edit);
}

void TextField::setHelperText(const QString &text)
{
    m_helperText = text;
    updateHelperDisplay();
}

void TextField::updateHelperDisplay()
{
    showHelperState();
    theme::reapplyStyleSheet(m_helper);
}

void TextField::showHelperState()
{
    // An error covers the helper text without losing it; clearing the error brings it back, or
    // hides the line if there is none.
    if (m_errorShown) {
        m_helper->setText(m_errorText);
        m_helper->setVisible(true);
    } else {
        m_helper->setText(m_helperText);
        m_helper->setVisible(!m_helperText.isEmpty());
    }
}

void TextField::applyState()
{
    theme::reapplyStyleSheet(m_edit);
}

} // namespace xui
