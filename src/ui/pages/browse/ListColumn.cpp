/*
 * Builds a fixed-width column of header, divider, scrolling list and count line, and returns it as
 * a plain struct of widget pointers. The widgets belong to Qt's parent chain under column.root, so
 * a Column may be copied but is valid only while that root lives. The other functions work on a
 * built column and share one layout rule: the empty-state widget, if there is one, comes first,
 * then the rows, then a stretch that stays last. Rows must be inserted at insertionIndex to keep
 * that order.
 */
#include "ui/pages/browse/ListColumn.h"

#include "kit/KitTheme.h"
#include "kit/widgets/Divider.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Text.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QScrollArea>
#include <QVBoxLayout>

namespace xui {

namespace {

// The scroll area of a column; a type of its own so style sheets and checks
// can tell it apart.
class GutterScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;
    // setViewportMargins is protected in the Qt base class; this makes it callable from build.
    void setGutter(int right) { setViewportMargins(0, 0, right, 0); }
};

constexpr int kHeaderIcon = 14;
constexpr int kEmptyIcon = 36;
constexpr char kIconPathProperty[] = "lumivexIconPath";

// Looks the colour up at each call. build hands over the function itself, not a colour, so the
// button can ask again.
QColor tertiary()
{
    return theme::toColor(theme::roles()->textTertiary);
}

// A label showing a tinted icon that follows appearance changes; the path is
// read from the label at each re-tint, so a later path change sticks.
void showTintedIcon(QLabel *label, const QString &path, int side)
{
    label->setProperty(kIconPathProperty, path);
    label->setPixmap(svg::tinted(path, tertiary(), QSize(side, side)));
}

// Only the size is fixed here; the path comes from the label's property, which showTintedIcon
// rewrites each time.
void followAppearance(QLabel *label, int side)
{
    theme::connectAppearance(
        label, [label, side] { showTintedIcon(label, label->property(kIconPathProperty).toString(), side); });
}

} // namespace

namespace list_column {

Column build(QWidget *parent, const QString &title, const QString &iconPath, const QString &countText,
             bool centred)
{
    Column column;
    column.root = new QWidget(parent);
    column.root->setAttribute(Qt::WA_TranslucentBackground);
    column.root->setFixedWidth(kWidth);
    column.root->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(column.root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(4, 0, 4, 0);
    header->setSpacing(8);
    // This stretch balances the one after the title, which centres icon and title as long as both
    // header buttons are hidden.
    if (centred)
        header->addStretch();
    auto *icon = new QLabel(column.root);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    showTintedIcon(icon, iconPath, kHeaderIcon);
    followAppearance(icon, kHeaderIcon);
    header->addWidget(icon, 0, Qt::AlignVCenter);
    column.title = new Text(title, Text::Variant::Overline, Text::Tone::Tertiary, column.root);
    header->addWidget(column.title, 0, Qt::AlignVCenter);
    header->addStretch();
    column.clearButton = new IconButton(column.root);
    column.clearButton->setFixedSide(26);
    column.clearButton->setChrome(IconButton::Chrome::Ghost);
    column.clearButton->setToolTip(QCoreApplication::translate("xui::list_column", "Clear all"));
    column.clearButton->setSvgIcon(QStringLiteral(":/icons/trash-2.svg"), 14, tertiary);
    // Stays hidden until setClearable is given a callback.
    column.clearButton->hide();
    header->addWidget(column.clearButton, 0, Qt::AlignVCenter);
    column.actionButton = new IconButton(column.root);
    column.actionButton->setFixedSide(26);
    column.actionButton->setChrome(IconButton::Chrome::Ghost);
    column.actionButton->hide();
    header->addWidget(column.actionButton, 0, Qt::AlignVCenter);
    layout->addLayout(header);

    layout->addWidget(new GradientDivider(column.root));

    auto *scroll = new GutterScrollArea(column.root);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setGutter(12);
    theme::applyThemedStyleSheet(scroll, list_column_styles::thinScrollbar);
    scroll->viewport()->setAutoFillBackground(false);
    auto *content = new QWidget(scroll);
    content->setAttribute(Qt::WA_TranslucentBackground);
    column.list = new QVBoxLayout(content);
    column.list->setContentsMargins(0, 0, 0, 0);
    column.list->setSpacing(6);
    // Ties the content's minimum size to that of its rows, so a long list scrolls instead of being
    // squeezed into the viewport.
    column.list->setSizeConstraint(QLayout::SetMinimumSize);
    // Takes up the free height below the rows and so keeps them at the top. insertionIndex counts
    // on it being the last item.
    column.list->addStretch();
    scroll->setWidget(content);
    column.scroll = scroll;
    layout->addWidget(scroll, 1);

    column.countLabel = new Text(countText, Text::Variant::LabelSmall, Text::Tone::Tertiary, column.root);
    column.countLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(column.countLabel);

    // Starts hidden; whoever places the column shows it, and updateDividerVisibility reads that
    // state.
    column.root->hide();
    return column;
}

// An empty function hides the button. Otherwise the callback moves into a connection whose context
// is the button, so it is released together with it.
void setClearable(Column &column, std::function<void()> onClear)
{
    if (!column.clearButton)
        return;
    if (!onClear) {
        column.clearButton->hide();
        return;
    }
    column.clearButton->show();
    QObject::connect(column.clearButton, &QPushButton::clicked, column.clearButton,
                     [onClear = std::move(onClear)] { onClear(); });
}

void setEmptyState(Column &column, const QString &iconPath, const QString &text)
{
    if (!column.list)
        return;
    // A repeated call reuses the widget, changing only icon and text, so the list never holds two
    // of them.
    if (column.emptyWidget) {
        showTintedIcon(column.emptyIcon, iconPath, kEmptyIcon);
        column.emptyText->setText(text);
        return;
    }
    QWidget *owner = column.list->parentWidget();
    column.emptyWidget = new QWidget(owner);
    column.emptyWidget->setAttribute(Qt::WA_TransparentForMouseEvents);
    column.emptyWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(column.emptyWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addStretch();
    column.emptyIcon = new QLabel(column.emptyWidget);
    column.emptyIcon->setAlignment(Qt::AlignCenter);
    showTintedIcon(column.emptyIcon, iconPath, kEmptyIcon);
    followAppearance(column.emptyIcon, kEmptyIcon);
    layout->addWidget(column.emptyIcon);
    column.emptyText = new Text(text, Text::Variant::Caption, Text::Tone::Tertiary, column.emptyWidget);
    column.emptyText->setAlignment(Qt::AlignCenter);
    layout->addWidget(column.emptyText);
    layout->addStretch();
    // Index 0 keeps it ahead of the rows. Its stretch factor of 1 beats the trailing stretch,
    // which has factor 0, so it gets the free height and its centred content sits mid-column.
    column.list->insertWidget(0, column.emptyWidget, 1);
}

void setEmptyStateVisible(Column &column, bool visible)
{
    if (column.emptyWidget)
        column.emptyWidget->setVisible(visible);
}

// Removes the rows but keeps the empty-state widget and the trailing stretch, which has no widget.
// Rows are deleted at once, so pointers to them held elsewhere end here.
void clear(Column &column)
{
    if (!column.list)
        return;
    // Runs backwards because takeAt moves later items down by one; the indexes still to visit stay
    // valid.
    for (int i = column.list->count() - 1; i >= 0; --i) {
        QLayoutItem *item = column.list->itemAt(i);
        QWidget *widget = item ? item->widget() : nullptr;
        if (!widget || widget == column.emptyWidget)
            continue;
        // The layout item does not own its widget, so both are deleted.
        delete column.list->takeAt(i);
        delete widget;
    }
}

int insertionIndex(const Column &column)
{
    if (!column.list)
        return 0;
    const int count = column.list->count();
    // The place just before the trailing stretch. A bare column has one item and gives 0; the
    // empty widget, three rows and the stretch make five and give 4.
    return count < 2 ? 0 : count - 1;
}

// Shows a divider only between columns on display. With a and c shown and b hidden, first is
// visible and second is not, so a single line separates them.
void updateDividerVisibility(QWidget *first, QWidget *second, const Column &a, const Column &b,
                             const Column &c)
{
    // isHidden reports the column's own state, whereas isVisible would be false for every column
    // while the window itself is not yet shown.
    auto shown = [](const Column &column) { return column.root && !column.root->isHidden(); };
    if (first)
        first->setVisible(shown(a) && (shown(b) || shown(c)));
    if (second)
        second->setVisible(shown(b) && shown(c));
}

} // namespace list_column

namespace list_column_styles {

// build passes this as a function, so the style sheet can be produced again for another theme.
QString thinScrollbar()
{
    return QStringLiteral("QScrollArea { background: transparent; border: none; }"
                          "QScrollArea > QWidget > QWidget { background: transparent; }") +
           theme::scrollbarQss();
}

// The colour is written into the returned string, so it is the one in force at the time of the
// call.
QString columnTitle()
{
    return QStringLiteral("QLabel { color: %1; text-transform: uppercase; background: transparent; }")
        .arg(kit::qss(theme::roles()->textTertiary));
}

} // namespace list_column_styles

} // namespace xui
