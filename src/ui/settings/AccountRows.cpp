/*
 * Builds the rows, dividers, save footer and combo boxes of a settings card, and turns stored
 * numbers and times into display text. Each row builder creates a child widget of the card,
 * appends it to the given layout and hands inner widgets back through optional out pointers, so
 * callers can change texts later. Ownership stays with the Qt parents; returned pointers are
 * borrowed and last as long as the card's widgets. Texts are translated once, when a widget is
 * built or a label is looked up, so a language change has to be pushed in by the caller.
 */
#include "ui/settings/AccountRows.h"

#include "kit/svg/TintedSvg.h"
#include "kit/theme/SharedStyleSheets.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/theme/ToColor.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Divider.h"
#include "kit/widgets/GappedComboBox.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/InfoPopover.h"
#include "kit/widgets/Text.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace xui::account {

namespace {

// Rows and the footer share these margins, and the divider takes the side margin as its inset, so
// lines and texts start at the same x.
constexpr int kSide = 14;
constexpr int kVertical = 10;

// Free functions have no QObject context of their own, so the translation context is given by
// name; changing it would detach these texts from their translations.
QString tr(const char *text)
{
    return QCoreApplication::translate("xui::account", text);
}

void addDivider(QVBoxLayout *layout, QWidget *card)
{
    layout->addWidget(makeRowDivider(card));
}

IconButton *makeInfoButton(QWidget *parent)
{
    auto *button = new IconButton(parent);
    button->setFixedSide(14);
    button->setChrome(IconButton::Chrome::Plain);
    // The tint is baked into the pixmap, so it is drawn once now and again by the callback
    // registered for appearance changes; without that the icon would keep the old theme's colour.
    const auto tint = [button] {
        button->setIconPixmap(svg::tinted(QStringLiteral(":/icons/info.svg"),
                                          theme::toColor(theme::roles()->textTertiary), QSize(12, 12)));
    };
    tint();
    theme::connectAppearance(button, tint);
    button->setToolTip(tr("Show info"));
    return button;
}

Text *makeDescription(const QString &description, QWidget *parent)
{
    auto *text = new Text(description, Text::Variant::BodySmall, Text::Tone::Secondary, parent);
    text->setWordWrap(true);
    return text;
}

// Finds the label of the first row whose hours equal the number. A number that is not in the table
// gets the label of row 0, so the table must not be empty and its first row serves as the default.
template <typename Table> QString labelIn(const Table &table, int number)
{
    for (const auto &row : table) {
        if (row.hours == number)
            return tr(row.label);
    }
    return tr(table[0].label);
}

} // namespace

QWidget *makeStaticRow(QVBoxLayout *layout, QWidget *card, const QString &label, Text **valueOut,
                       bool divider, Text **labelOut)
{
    if (divider)
        addDivider(layout, card);
    auto *row = new QWidget(card);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(kSide, kVertical, kSide, kVertical);
    rowLayout->setSpacing(16);
    auto *labelText = new Text(label, Text::Variant::LabelLarge, row);
    // The dash stands in until the caller writes a value through valueOut.
    auto *valueText = new Text(QStringLiteral("-"), Text::Variant::LabelLarge, row);
    valueText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The stretch of 1 gives the label all spare width, which pushes the value to the right edge.
    rowLayout->addWidget(labelText, 1, Qt::AlignVCenter);
    rowLayout->addWidget(valueText, 0, Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(row);
    if (valueOut)
        *valueOut = valueText;
    if (labelOut)
        *labelOut = labelText;
    return row;
}

// Puts the control below its texts instead of beside them. An info button is made only when
// infoOut is given, and it has no help text yet: setInfoHelp attaches that.
QWidget *makeStackedRow(QVBoxLayout *layout, QWidget *card, const QString &label, const QString &description,
                        QWidget *control, bool divider, Text **labelOut, Text **descriptionOut,
                        IconButton **infoOut)
{
    if (divider) {
        layout->addSpacing(4);
        addDivider(layout, card);
    }
    auto *row = new QWidget(card);
    auto *rowLayout = new QVBoxLayout(row);
    rowLayout->setContentsMargins(kSide, kVertical, kSide, kVertical);
    rowLayout->setSpacing(8);
    auto *labelText = new Text(label, Text::Variant::LabelLarge, row);
    IconButton *info = nullptr;
    if (infoOut) {
        auto *header = new QHBoxLayout;
        header->setContentsMargins(0, 0, 0, 0);
        header->setSpacing(4);
        header->addWidget(labelText);
        info = makeInfoButton(row);
        header->addWidget(info);
        // The trailing stretch keeps the info button right next to the label instead of spreading
        // the two across the row.
        header->addStretch(1);
        rowLayout->addLayout(header);
    } else {
        rowLayout->addWidget(labelText);
    }
    Text *descriptionText = nullptr;
    if (!description.isEmpty()) {
        descriptionText = makeDescription(description, row);
        rowLayout->addWidget(descriptionText);
    }
    if (control) {
        // The row becomes the control's parent here and deletes it along with itself.
        control->setParent(row);
        rowLayout->addWidget(control);
    }
    layout->addWidget(row);
    if (labelOut)
        *labelOut = labelText;
    // Set to null when the description was empty, so callers must check it before use.
    if (descriptionOut)
        *descriptionOut = descriptionText;
    if (infoOut)
        *infoOut = info;
    return row;
}

// Puts the control to the right of the texts. Unlike the stacked row, help text alone is enough to
// get an info button; with infoOut but no help, the button is made without a popover.
QWidget *makeControlRow(QVBoxLayout *layout, QWidget *card, const QString &label, const QString &description,
                        QWidget *control, bool divider, const QString &help, Text **labelOut,
                        Text **descriptionOut, IconButton **infoOut)
{
    if (divider)
        addDivider(layout, card);
    auto *row = new QWidget(card);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(kSide, kVertical, kSide, kVertical);
    rowLayout->setSpacing(16);
    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(4);
    auto *labelText = new Text(label, Text::Variant::LabelLarge, row);
    header->addWidget(labelText);
    IconButton *info = nullptr;
    if (infoOut || !help.isEmpty()) {
        info = makeInfoButton(row);
        header->addWidget(info);
        if (!help.isEmpty())
            InfoPopover::attachToButton(info, help);
    }
    header->addStretch(1);
    texts->addLayout(header);
    Text *descriptionText = nullptr;
    if (!description.isEmpty()) {
        descriptionText = makeDescription(description, row);
        texts->addWidget(descriptionText);
    }
    // Only the text column stretches, so long descriptions wrap in the width the control leaves.
    rowLayout->addLayout(texts, 1);
    if (control) {
        control->setParent(row);
        rowLayout->addWidget(control, 0, Qt::AlignVCenter);
    }
    layout->addWidget(row);
    if (labelOut)
        *labelOut = labelText;
    if (descriptionOut)
        *descriptionOut = descriptionText;
    if (infoOut)
        *infoOut = info;
    return row;
}

Divider *makeRowDivider(QWidget *card)
{
    auto *divider = new Divider(Divider::Orientation::Horizontal, card);
    divider->setInset(kSide);
    return divider;
}

// The footer starts in the same state as setFooterDirty with false: notice hidden, save disabled.
// No click handlers are connected here; the caller does that through the returned pointers.
CardSaveFooter addCardSaveFooter(QVBoxLayout *layout, QWidget *card)
{
    layout->addSpacing(16);
    addDivider(layout, card);
    auto *row = new QWidget(card);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(kSide, kVertical, kSide, kVertical);
    rowLayout->setSpacing(8);

    CardSaveFooter footer;
    footer.pendingRow = new QWidget(row);
    auto *pendingLayout = new QHBoxLayout(footer.pendingRow);
    pendingLayout->setContentsMargins(0, 0, 0, 0);
    pendingLayout->setSpacing(4);
    auto *icon = new QLabel(footer.pendingRow);
    icon->setFixedSize(14, 14);
    const auto paintIcon = [icon] {
        icon->setPixmap(svg::tinted(QStringLiteral(":/icons/triangle-alert.svg"),
                                    theme::toColor(theme::roles()->warningText), QSize(14, 14)));
    };
    paintIcon();
    theme::connectAppearance(icon, paintIcon);
    footer.pendingText = new Text(tr("Pending changes · click Save to apply"), Text::Variant::BodySmall,
                                  Text::Tone::Warning, footer.pendingRow);
    pendingLayout->addWidget(icon, 0, Qt::AlignVCenter);
    pendingLayout->addWidget(footer.pendingText, 0, Qt::AlignVCenter);
    footer.pendingRow->hide();

    footer.restore = new Button(tr("Restore defaults"), Button::Variant::Outlined, Button::Size::Small, row);
    footer.restore->setCursor(Qt::PointingHandCursor);
    // Without a focus policy a click leaves the keyboard focus in the field being edited, and Tab
    // skips the button.
    footer.restore->setFocusPolicy(Qt::NoFocus);
    footer.restore->setToolTip(tr("Reset these fields to their defaults, then Save to apply"));
    footer.save = new Button(tr("Save"), Button::Variant::Filled, Button::Size::Small, row);
    footer.save->setCursor(Qt::PointingHandCursor);
    footer.save->setFocusPolicy(Qt::NoFocus);
    footer.save->setEnabled(false);

    rowLayout->addWidget(footer.pendingRow, 0, Qt::AlignVCenter);
    // The stretch holds both buttons at the right edge whether the notice is shown or hidden.
    rowLayout->addStretch(1);
    rowLayout->addWidget(footer.restore);
    rowLayout->addWidget(footer.save);
    layout->addWidget(row);
    return footer;
}

// Expects texts that are already translated, and a footer from addCardSaveFooter whose widgets
// still exist, since no pointer is checked.
void retranslateFooter(const CardSaveFooter &footer, const QString &save, const QString &restore,
                       const QString &restoreTip, const QString &pending)
{
    footer.save->setText(save);
    footer.restore->setText(restore);
    footer.restore->setToolTip(restoreTip);
    footer.pendingText->setText(pending);
}

void setFooterDirty(const CardSaveFooter &footer, bool dirty)
{
    footer.save->setEnabled(dirty);
    footer.pendingRow->setVisible(dirty);
}

void setInfoHelp(IconButton *info, const QString &help)
{
    if (!info)
        return;
    InfoPopover::attachToButton(info, help);
}

// The day comes first in every language because the pattern is fixed. The time is printed in the
// zone the value carries, without conversion, and an invalid one gives a dash.
QString numericDateTime(const QDateTime &when)
{
    return when.isValid() ? when.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QStringLiteral("-");
}

QString numericDateTimeShort(const QDateTime &when)
{
    return when.isValid() ? when.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QStringLiteral("-");
}

QString numericDate(const QDateTime &when)
{
    return when.isValid() ? when.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("-");
}

QString cacheTtlPresetLabel(int hours)
{
    return labelIn(kCacheTtlPresets, hours);
}

QString epgRefreshOptionLabel(int hours)
{
    return labelIn(kEpgRefreshOptions, hours);
}

// Has its own loop because these rows are keyed by minutes, while labelIn compares hours; the
// fallback to the first row is the same.
QString tzPresetLabel(int minutes)
{
    for (const auto &row : kTzPresets) {
        if (row.minutes == minutes)
            return tr(row.label);
    }
    return tr(kTzPresets[0].label);
}

// The combo has no parent yet: it belongs to the caller until a row builder or layout takes it.
// The wheel guard is only installed as an event filter, not owned.
GappedComboBox *makeSettingsCombo(QObject *wheelGuard, bool icons)
{
    auto *combo = new GappedComboBox;
    combo->setFixedWidth(220);
    // Long entries are cut at their end in the open list too (a list cuts in
    // the middle by default, where "DejaVu Sans Condensed" and "DejaVu Serif
    // Condensed" read the same).
    combo->view()->setTextElideMode(Qt::ElideRight);
    if (icons)
        combo->setIconSize(QSize(14, 14));
    // Leaves out focus by mouse wheel, which a combo box accepts by default, so scrolling over it
    // does not make it the focused widget.
    combo->setFocusPolicy(Qt::StrongFocus);
    combo->installEventFilter(wheelGuard);
    theme::applyThemedStyleSheet(combo, [] { return theme::comboBoxQss(); });
    return combo;
}

} // namespace xui::account
