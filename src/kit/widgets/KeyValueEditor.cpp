/*
 * Edits a limited list of key/value pairs as rows of widgets. m_rows is the record of what exists;
 * appendRow(), removeRow() and clearRows() change it together with the rows layout, and pairs()
 * reads the live text back out of the fields. The row methods themselves stay silent: changed()
 * comes only from the handlers of typing and of the add and remove clicks, so loading through
 * setPairs() raises no signal. The row limit is enforced in appendRow() and mirrored in the add
 * button's enabled state.
 */
#include "kit/widgets/KeyValueEditor.h"

#include "core/i18n/Language.h"
#include "kit/KitTheme.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/TextField.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace xui {

KeyValueEditor::KeyValueEditor(int maxRows, QWidget *parent)
    : QWidget(parent)
    , m_maxRows(maxRows)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // Rows get a layout of their own, so that appending one puts it after the other rows but still
    // above the footer.
    m_rowsLayout = new QVBoxLayout;
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(8);
    layout->addLayout(m_rowsLayout);

    m_footer = new QWidget(this);
    m_footerLayout = new QHBoxLayout(m_footer);
    m_footerLayout->setContentsMargins(0, 12, 0, 0);
    m_addButton = new Button(tr("Add parameter"), Button::Variant::Outlined, Button::Size::Small, m_footer);
    m_addButton->setCursor(Qt::PointingHandCursor);
    m_addButton->setFocusPolicy(Qt::NoFocus);
    m_addButton->setIconSize(QSize(14, 14));
    retintAddIcon();
    theme::connectAppearance(this, [this] { retintAddIcon(); });
    // changed() is emitted although the new row is blank; pairs() leaves it out until it has a
    // key.
    connect(m_addButton, &QPushButton::clicked, this, [this] {
        appendRow(QString(), QString());
        emit changed();
    });
    m_footerLayout->addWidget(m_addButton);
    m_footerLayout->addStretch();
    layout->addWidget(m_footer);

    updateAddEnabled();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

void KeyValueEditor::retintAddIcon()
{
    m_addButton->setIcon(QIcon(svg::tinted(QStringLiteral(":/icons/plus.svg"),
                                           kit::color(theme::roles()->textPrimary), QSize(14, 14))));
}

// Replaces all rows. Pairs beyond the limit are dropped by appendRow(): with a limit of 3, five
// pairs leave the first three. The last call matters for an empty list, where appendRow() never
// runs to refresh the add button.
void KeyValueEditor::setPairs(const Pairs &pairs)
{
    clearRows();
    for (const auto &pair : pairs)
        appendRow(pair.first, pair.second);
    updateAddEnabled();
}

// A value without a key is left out, and repeated keys are all kept, since the result is a list
// and not a map.
KeyValueEditor::Pairs KeyValueEditor::pairs() const
{
    Pairs result;
    for (const Row &row : m_rows) {
        const QString key = row.keyField->text().trimmed();
        if (!key.isEmpty())
            result.append({key, row.valueField->text().trimmed()});
    }
    return result;
}

// The widget becomes a child of the footer and lands after the stretch, so it sits at the far end
// from the add button. Null is ignored.
void KeyValueEditor::addTrailingWidget(QWidget *widget)
{
    if (!widget)
        return;
    widget->setParent(m_footer);
    m_footerLayout->addWidget(widget);
}

void KeyValueEditor::appendRow(const QString &key, const QString &value)
{
    if (m_rows.size() >= m_maxRows)
        return;
    Row row;
    row.container = new QWidget(this);
    auto *layout = new QHBoxLayout(row.container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    row.keyField = new TextField(QString(), row.container);
    row.keyField->setMaxLength(120);
    row.keyField->setText(key);
    row.valueField = new TextField(QString(), row.container);
    row.valueField->setMaxLength(300);
    row.valueField->setText(value);
    // Rows carry no captions; an empty caption line would push the fields
    // below the remove button.
    row.keyField->label()->hide();
    row.valueField->label()->hide();
    row.removeButton = new IconButton(row.container);
    row.removeButton->setFixedSide(36);
    row.removeButton->setChrome(IconButton::Chrome::Plain);
    // The colour is handed over as a function, so that a new tint after an appearance change can
    // ask for the current role instead of reusing an old colour.
    row.removeButton->setSvgIcon(QStringLiteral(":/icons/trash-2.svg"), 16,
                                 [] { return kit::color(theme::roles()->textTertiary); });
    row.removeButton->setCursor(Qt::PointingHandCursor);
    row.removeButton->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(row.keyField, 2, Qt::AlignVCenter);
    layout->addWidget(row.valueField, 3, Qt::AlignVCenter);
    layout->addWidget(row.removeButton, 0, Qt::AlignVCenter);
    retranslateRow(row);

    // textEdited fires for typing but not for setText(), which keeps text set by code from
    // emitting changed().
    connect(row.keyField->edit(), &QLineEdit::textEdited, this, &KeyValueEditor::changed);
    connect(row.valueField->edit(), &QLineEdit::textEdited, this, &KeyValueEditor::changed);
    // The handler holds the container and not the row's index, because indexes shift when an
    // earlier row is removed.
    QWidget *container = row.container;
    connect(row.removeButton, &QPushButton::clicked, this, [this, container] {
        removeRow(container);
        emit changed();
    });
    m_rows.append(row);
    m_rowsLayout->addWidget(row.container);
    updateAddEnabled();
}

// Finds the row by its container; a widget that belongs to no row leaves the list as it is.
void KeyValueEditor::removeRow(QWidget *container)
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).container != container)
            continue;
        m_rows.removeAt(i);
        m_rowsLayout->removeWidget(container);
        // deleteLater() acts only once control is back in the event loop, so the row is hidden now
        // to vanish at once.
        container->hide();
        // The row may be removing itself from its own button's click.
        container->deleteLater();
        break;
    }
    updateAddEnabled();
}

// Hides and deletes the rows in the same deferred way as removeRow(). The add button is not
// refreshed here; setPairs() does that once the new rows are in.
void KeyValueEditor::clearRows()
{
    for (const Row &row : std::as_const(m_rows)) {
        m_rowsLayout->removeWidget(row.container);
        row.container->hide();
        row.container->deleteLater();
    }
    m_rows.clear();
}

void KeyValueEditor::updateAddEnabled()
{
    m_addButton->setEnabled(m_rows.size() < m_maxRows);
}

// Renews captions, placeholders and tool tips only; what the user typed in the rows is untouched.
void KeyValueEditor::retranslateUi()
{
    m_addButton->setText(tr("Add parameter"));
    for (Row &row : m_rows)
        retranslateRow(row);
}

void KeyValueEditor::retranslateRow(Row &row)
{
    row.keyField->setPlaceholder(tr("key"));
    row.valueField->setPlaceholder(tr("value"));
    row.removeButton->setToolTip(tr("Remove parameter"));
}

} // namespace xui
