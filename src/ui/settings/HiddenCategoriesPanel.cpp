/*
 * Lets the user choose which live, film and series categories are shown, in up to three columns of
 * switches. The hidden set lives in the cathide store: a switch or a column's button writes there
 * first, and updateColumnCounts() then reads it back for the counts. refresh() compares a
 * signature of the categories and their hidden state with the last one, and rebuilds the columns
 * only if it differs or a rebuild is forced. A long column shows its first rows at once while
 * fillMoreRows() builds the full list off screen, a chunk per event-loop turn, and then swaps it
 * in. A generation number lets a rebuild make turns queued before it void.
 */
#include "ui/settings/HiddenCategoriesPanel.h"
#include "kit/draw/LayoutBound.h"
#include "kit/widgets/PlainToolTip.h"

#include "core/cathide/CategoryHide.h"
#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "core/parental/ParentalLocks.h"
#include "kit/svg/TintedSvg.h"
#include "kit/theme/SharedStyleSheets.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/theme/ToColor.h"
#include "kit/widgets/Divider.h"
#include "kit/widgets/EmptyState.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/ToggleSwitch.h"
#include "storage/PlaylistDb.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace xui {

namespace {

constexpr int kColumnWidth = 300;
// The index is also the column's: titles, icons and totals rely on this order, and the strings are
// the types passed to categoriesFor().
const char *const kKinds[3] = {"live", "vod", "series"};

// A function and not a constant, so that the colour is read from the theme at the time of use;
// refreshColumnAction() hands it on to the button as it is.
QColor tertiary()
{
    return theme::toColor(theme::roles()->textTertiary);
}

} // namespace

// One category: its name and a switch, on = shown. A click anywhere on the
// row toggles the switch; the change is written at once.
class CategoryChip : public QFrame
{
public:
    CategoryChip(const QString &publicId, bool api, const QString &identity, const QString &name, bool hidden,
                 QWidget *parent)
        : QFrame(parent)
        , m_publicId(publicId)
        , m_api(api)
        , m_identity(identity)
        , m_name(name)
    {
        // The icon and the name are painted here rather than held by child
        // widgets: a playlist can have thousands of categories, and every
        // child label would carry a themed style sheet of its own.
        setFixedHeight(52);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
        setToolTip(plainToolTip(name));
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(14, 8, 14, 8);
        layout->setSpacing(10);
        layout->addStretch(1);
        m_switch = new ToggleSwitch(this);
        m_switch->setCheckedSilent(!hidden);
        layout->addWidget(m_switch, 0, Qt::AlignVCenter);
        // The switch says "shown" while the store keeps "hidden", hence the negation. The store is
        // written before the callback runs, because the callback reads it back to count.
        connect(m_switch, &ToggleSwitch::toggled, this, [this](bool shown) {
            cathide::setHidden(m_publicId, m_api, m_identity, !shown);
            if (m_onChange)
                m_onChange();
        });
    }

    void setOnChange(std::function<void()> callback) { m_onChange = std::move(callback); }
    ToggleSwitch *toggle() const { return m_switch; }
    QString identity() const { return m_identity; }
    QString name() const { return m_name; }

    // The text as drawn: the name elided to the room left of the switch.
    QString shownName() const
    {
        // Before the layout has placed the switch there may be no room at all; the full name is
        // then returned instead of an elided one.
        const int room = nameRect().width();
        return room > 0 ? text_utils::elidedLine(fontMetrics(), m_name, Qt::ElideRight, room) : m_name;
    }

protected:
    // The left edge is the margin of 14, the icon of 16 and a gap of 10, so 40. With the switch at
    // x = 250 the name ends at 240 and gets 200 pixels; a row too narrow gives width 0, never a
    // negative one.
    QRect nameRect() const
    {
        const int left = 14 + 16 + 10;
        const int right = m_switch->geometry().left() - 10;
        return QRect(left, 0, std::max(0, right - left), height());
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset centres the one-pixel border on whole pixels, so antialiasing does
        // not blur its straight sides.
        const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath path;
        path.addRoundedRect(shape, 12, 12);
        painter.fillPath(path, theme::toColor(theme::roles()->surfaceCard));
        if (m_hover) {
            QColor overlay = theme::toColor(theme::roles()->stateHover);
            overlay.setAlpha(14);
            painter.fillPath(path, overlay);
        }
        painter.setPen(QPen(theme::toColor(theme::roles()->borderDefault), 1));
        painter.drawPath(path);

        // svg::tinted keeps rendered icons, so every row shares one pixmap.
        const QPixmap icon = svg::tinted(QStringLiteral(":/icons/folder.svg"),
                                         theme::toColor(theme::roles()->textSecondary), QSize(16, 16));
        painter.drawPixmap(QRect(14, (height() - 16) / 2, 16, 16), icon);
        painter.setFont(Text::fontFor(Text::Variant::LabelLarge));
        painter.setPen(theme::toColor(theme::roles()->textPrimary));
        painter.drawText(nameRect(), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, shownName());
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            m_pressed = true;
        QFrame::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // A click counts only if the left button went down on this row and comes up inside it, so
        // dragging off the row before letting go cancels it.
        const bool toggle = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->pos());
        m_pressed = false;
        if (toggle)
            m_switch->setChecked(!m_switch->isChecked());
        QFrame::mouseReleaseEvent(event);
    }

    void enterEvent(QEnterEvent *event) override
    {
        m_hover = true;
        // The hover tint is drawn by paintEvent(), so a change of the flag shows only after a
        // repaint is asked for.
        update();
        QFrame::enterEvent(event);
    }

    void leaveEvent(QEvent *event) override
    {
        m_hover = false;
        update();
        QFrame::leaveEvent(event);
    }

private:
    QString m_publicId;
    bool m_api;
    QString m_identity;
    QString m_name;
    bool m_hover = false;
    bool m_pressed = false;
    ToggleSwitch *m_switch = nullptr;
    std::function<void()> m_onChange;
};

namespace {

// Goes through column.list only, so rows still being built in the pending list are not included.
// The stretch at the end has no widget, which makes the cast give null, and it is skipped.
QList<CategoryChip *> chipsOf(const HiddenCategoriesPanel::Column &column)
{
    QList<CategoryChip *> chips;
    for (int index = 0; index < column.list->count(); ++index) {
        if (auto *chip = dynamic_cast<CategoryChip *>(column.list->itemAt(index)->widget()))
            chips.append(chip);
    }
    return chips;
}

// Makes a fresh, empty list, not yet shown: rows are added while it is off
// screen, and putting it in place deletes the old list and its rows in one go,
// far cheaper than taking thousands of rows out one by one.
QWidget *newList(QVBoxLayout **list)
{
    // It has no parent, so until a scroll area takes it over the caller must see to its deletion.
    // The stretch at the end holds the rows at the top, and addCategoryRow() counts on it being
    // there.
    auto *content = new QWidget;
    content->setAttribute(Qt::WA_TranslucentBackground);
    *list = new QVBoxLayout(content);
    (*list)->setContentsMargins(0, 0, 0, 0);
    (*list)->setSpacing(8);
    (*list)->addStretch();
    return content;
}

QWidget *newColumnList(HiddenCategoriesPanel::Column &column)
{
    return newList(&column.list);
}

// The struct is returned by value but holds pointers to widgets that belong to column.root. The
// root and its button begin hidden; fillColumn() shows them once the column has rows.
HiddenCategoriesPanel::Column buildColumn(QWidget *parent, const QString &iconPath)
{
    HiddenCategoriesPanel::Column column;
    column.root = new QWidget(parent);
    column.root->setAttribute(Qt::WA_TranslucentBackground);
    column.root->setFixedWidth(kColumnWidth);
    column.root->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(column.root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(4, 0, 4, 0);
    header->setSpacing(8);
    auto *icon = new QLabel(column.root);
    icon->setFixedSize(16, 16);
    const auto paintIcon = [icon, iconPath] {
        icon->setPixmap(svg::tinted(iconPath, tertiary(), QSize(16, 16)));
    };
    paintIcon();
    theme::connectAppearance(icon, paintIcon);
    header->addWidget(icon, 0, Qt::AlignVCenter);
    column.title = new Text(QString(), Text::Variant::Overline, Text::Tone::Tertiary, column.root);
    header->addWidget(column.title, 0, Qt::AlignVCenter);
    header->addStretch();
    column.actionButton = new IconButton(column.root);
    column.actionButton->setFixedSide(26);
    column.actionButton->setChrome(IconButton::Chrome::Ghost);
    column.actionButton->hide();
    header->addWidget(column.actionButton, 0, Qt::AlignVCenter);
    layout->addLayout(header);
    layout->addWidget(new GradientDivider(column.root));

    column.scroll = new QScrollArea(column.root);
    column.scroll->setWidgetResizable(true);
    column.scroll->setFrameShape(QFrame::NoFrame);
    column.scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column.scroll->viewport()->setAutoFillBackground(false);
    theme::applyThemedStyleSheet(column.scroll, [] {
        return QStringLiteral("QScrollArea { background: transparent; border: none; }") +
               theme::subtleScrollbarQss();
    });
    column.scroll->setWidget(newColumnList(column));
    layout->addWidget(column.scroll, 1);

    column.countLabel = new Text(QString(), Text::Variant::LabelSmall, Text::Tone::Tertiary, column.root);
    column.countLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(column.countLabel);
    column.root->hide();
    return column;
}

} // namespace

HiddenCategoriesPanel::HiddenCategoriesPanel(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_stack = new QStackedWidget(this);
    theme::applyThemedStyleSheet(
        m_stack, [] { return QStringLiteral("QStackedWidget { background: transparent; }"); });
    layout->addWidget(m_stack, 1);

    // Has to be added before the columns page: refresh() picks the pages by number, 0 for this one
    // and 1 for the columns.
    auto *emptyPage = new QWidget(m_stack);
    auto *emptyLayout = new QVBoxLayout(emptyPage);
    emptyLayout->setContentsMargins(0, 0, 0, 0);
    emptyLayout->setSpacing(0);
    emptyLayout->addStretch();
    m_empty = new EmptyState(QStringLiteral(":/icons/folder.svg"), QString(), QString(),
                             EmptyState::Size::Medium, emptyPage);
    emptyLayout->addWidget(m_empty, 0, Qt::AlignHCenter);
    emptyLayout->addStretch();
    m_stack->addWidget(emptyPage);

    auto *columnsPage = new QWidget(m_stack);
    columnsPage->setAttribute(Qt::WA_TranslucentBackground);
    auto *row = new QHBoxLayout(columnsPage);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    const QString icons[3] = {QStringLiteral(":/icons/tv.svg"), QStringLiteral(":/icons/film.svg"),
                              QStringLiteral(":/icons/clapperboard.svg")};
    // Together with the stretch after the loop this keeps the fixed-width columns centred, however
    // many of them are visible.
    row->addStretch(1);
    for (int index = 0; index < 3; ++index) {
        m_columns[index] = buildColumn(columnsPage, icons[index]);
        row->addWidget(m_columns[index].root);
        if (index < 2) {
            m_dividers[index] = new VerticalGradientDivider(columnsPage);
            row->addWidget(m_dividers[index], 0, Qt::AlignVCenter);
        }
        const QString kind = QLatin1String(kKinds[index]);
        connect(m_columns[index].actionButton, &QPushButton::clicked, this,
                [this, index, kind] { toggleColumnAll(m_columns[index], kind); });
    }
    row->addStretch(1);
    m_stack->addWidget(columnsPage);
    m_stack->setCurrentIndex(0);

    theme::connectAppearance(this, [this] { refresh(); });
    i18n::connectLanguage(this, [this] { retranslateUi(); });
    // Runs last because it writes to the titles and the empty page made above. No playlist id has
    // been set yet, so its refresh() stays on the empty page.
    retranslateUi();
}

HiddenCategoriesPanel::~HiddenCategoriesPanel()
{
    // Lists still being built have no parent yet.
    for (Column &column : m_columns)
        dropPending(column);
}

QWidget *HiddenCategoriesPanel::divider(int index) const
{
    return m_dividers[index];
}

void HiddenCategoriesPanel::setContext(const QString &publicId, bool api)
{
    // Both must be set before retranslateUi(), which picks the first column's title by m_api and
    // then rebuilds the rows for this playlist.
    m_publicId = publicId;
    m_api = api;
    retranslateUi();
}

void HiddenCategoriesPanel::retranslateUi()
{
    m_empty->setTitle(tr("No categories"));
    m_empty->setSubtitle(tr("This playlist has no Live, Movies, or Series categories to manage yet."));
    m_columns[0].title->setText(m_api ? tr("LIVE") : tr("CATEGORIES"));
    m_columns[1].title->setText(tr("MOVIES"));
    m_columns[2].title->setText(tr("SERIES"));
    // The signature holds no translated text, so without this flag refresh() would find nothing
    // changed and leave the counts and tooltips in the old language.
    m_forceRebuild = true;
    refresh();
}

void HiddenCategoriesPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refresh();
}

// Flattens what the rows depend on into one list that can be compared with ==. An account playlist
// with a single live category, shown, gives: api, live, 1, its identity, its name, 0, vod, 0,
// series, 0.
QStringList HiddenCategoriesPanel::buildSignature(const QSet<QString> &hidden) const
{
    QStringList signature{m_api ? QStringLiteral("api") : QStringLiteral("m3u")};
    if (!m_db)
        return signature;
    for (const char *kind : kKinds) {
        const QString type = QLatin1String(kind);
        const QList<storage::CategoryRow> rows = m_db->categoriesFor(type);
        signature << type << QString::number(rows.size());
        for (const storage::CategoryRow &row : rows) {
            const QString identity = parental::categoryIdentity(type, row.xtreamId, row.name, m_api);
            signature << identity << row.name
                      << (hidden.contains(identity) ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }
    return signature;
}

void HiddenCategoriesPanel::refresh()
{
    if (!m_db || !m_db->isOpen() || m_publicId.isEmpty()) {
        m_stack->setCurrentIndex(0);
        // With the signature cleared, the next refresh() that has a database rebuilds even if the
        // categories are the same as before.
        m_signature.clear();
        return;
    }
    const QStringList stored = cathide::hiddenIdentities(m_publicId, m_api);
    const QSet<QString> hidden(stored.cbegin(), stored.cend());
    const QStringList signature = buildSignature(hidden);
    if (m_forceRebuild)
        m_forceRebuild = false;
    else if (signature == m_signature)
        return;

    ++m_rebuilds;
    // Must come before the columns are filled: the new number makes turns queued earlier give up,
    // and with m_filling reset fillColumn() can queue a turn of its own.
    ++m_fillGeneration;
    m_filling = false;
    m_signature = signature;
    int totals[3];
    for (int index = 0; index < 3; ++index)
        totals[index] = fillColumn(m_columns[index], QLatin1String(kKinds[index]), hidden);
    if (totals[0] + totals[1] + totals[2] == 0) {
        m_stack->setCurrentIndex(0);
        return;
    }
    m_stack->setCurrentIndex(1);
    // The first divider needs live rows and anything to their right, the second needs both films
    // and series. Totals of 5, 0 and 3 therefore give one divider, not two side by side.
    m_dividers[0]->setVisible(totals[0] > 0 && (totals[1] > 0 || totals[2] > 0));
    m_dividers[1]->setVisible(totals[1] > 0 && totals[2] > 0);
    // A rebuild starts again at the top, unlike the swap in fillMoreRows(), which keeps the
    // position.
    for (Column &column : m_columns)
        column.scroll->verticalScrollBar()->setValue(0);
}

int HiddenCategoriesPanel::fillColumn(Column &column, const QString &kind, const QSet<QString> &hidden)
{
    // An unfinished list of the previous fill has to go first, since column.pending is about to be
    // reused and is the only pointer to it.
    dropPending(column);
    QWidget *content = newColumnList(column);
    const QList<storage::CategoryRow> rows = m_db->categoriesFor(kind);
    column.kind = kind;
    column.identities.clear();
    column.names.clear();
    int shown = 0;
    // Identities and names are parallel lists covering the whole column from the start. Rows,
    // counts and the column's button work from them, so they do not depend on how many rows have
    // been built.
    for (const storage::CategoryRow &row : rows) {
        const QString identity = parental::categoryIdentity(kind, row.xtreamId, row.name, m_api);
        column.identities.append(identity);
        column.names.append(row.name);
        shown += hidden.contains(identity) ? 0 : 1;
    }
    // The first rows now, so the column is never seen empty. A column with
    // more gets its full list built off screen, a chunk per event-loop turn,
    // so the window keeps painting.
    buildRows(column, column.list, 0, kFirstRows, hidden);
    column.scroll->setWidget(content);
    // The pending list starts again from row 0 because it will replace the visible one as a whole;
    // the first rows are therefore built twice.
    if (column.identities.size() > kFirstRows) {
        column.pending = newList(&column.pendingList);
        column.built = 0;
        scheduleMoreRows();
    }
    if (rows.isEmpty()) {
        column.root->hide();
        return 0;
    }
    column.root->show();
    // tr() fills %n with the total and picks the plural form by it, then arg() puts in the shown
    // count: 3 of 10 reads "3/10 categories".
    column.countLabel->setText(tr("%1/%n categories", nullptr, int(rows.size())).arg(shown));
    refreshColumnAction(column, shown, int(rows.size()));
    return int(rows.size());
}

// Can be called when nothing is pending, as deleting null does nothing. The layout belongs to the
// widget and goes with it, so its pointer is only cleared. After a swap column.pending is null,
// which keeps the list now on screen out of reach.
void HiddenCategoriesPanel::dropPending(Column &column)
{
    delete column.pending;
    column.pending = nullptr;
    column.pendingList = nullptr;
    column.built = 0;
}

void HiddenCategoriesPanel::buildRows(Column &column, QVBoxLayout *list, int from, int to,
                                      const QSet<QString> &hidden)
{
    // The range takes in from but not to, and is cut at the end of the column: 400 to 600 in a
    // column of 450 builds rows 400 to 449.
    const int end = std::min<int>(to, column.identities.size());
    for (int index = from; index < end; ++index) {
        const QString &identity = column.identities.at(index);
        addCategoryRow(list, identity, column.names.at(index), hidden.contains(identity));
    }
}

void HiddenCategoriesPanel::scheduleMoreRows()
{
    // One queued turn serves the three columns, so calls from the second and third column add
    // nothing.
    if (m_filling)
        return;
    m_filling = true;
    const int generation = m_fillGeneration;
    // A zero timer lets waiting events run before the next chunk. Having this object as its
    // context, it does not fire after the panel is gone.
    QTimer::singleShot(0, this, [this, generation] { fillMoreRows(generation); });
}

void HiddenCategoriesPanel::fillMoreRows(int generation)
{
    // Cleared at the start, or the scheduleMoreRows() call at the end would return without queuing
    // the next turn.
    m_filling = false;
    if (generation != m_fillGeneration || m_publicId.isEmpty())
        return;
    // Read again on each turn, because the user can flip switches between two turns.
    const QStringList stored = cathide::hiddenIdentities(m_publicId, m_api);
    const QSet<QString> hidden(stored.cbegin(), stored.cend());
    bool more = false;
    for (Column &column : m_columns) {
        if (!column.pending)
            continue;
        buildRows(column, column.pendingList, column.built, column.built + kRowsPerTick, hidden);
        // Clamped so that the last, shorter chunk ends exactly at the size: with 50 rows a turn, a
        // column of 120 goes 50, 100, 120 and is then complete.
        column.built = std::min<int>(column.built + kRowsPerTick, column.identities.size());
        if (column.built < column.identities.size()) {
            more = true;
            continue;
        }
        // Complete: switches follow the store as it is now (rows shown
        // meanwhile may have been toggled), then the full list takes over,
        // keeping the scroll position.
        QWidget *full = column.pending;
        QVBoxLayout *list = column.pendingList;
        // From here on the list is to belong to the scroll area, so the pending pointers are
        // cleared to stop dropPending() from deleting it as well.
        column.pending = nullptr;
        column.pendingList = nullptr;
        const int scrolled = column.scroll->verticalScrollBar()->value();
        // Has to be switched before the loop, since chipsOf() walks column.list and would
        // otherwise correct the rows about to be deleted.
        column.list = list;
        for (CategoryChip *chip : chipsOf(column))
            chip->toggle()->setCheckedSilent(!hidden.contains(chip->identity()));
        column.scroll->setWidget(full);
        column.scroll->verticalScrollBar()->setValue(scrolled);
    }
    if (more)
        scheduleMoreRows();
}

void HiddenCategoriesPanel::addCategoryRow(Column &column, const QString &identity, const QString &name,
                                           bool hidden)
{
    addCategoryRow(column.list, identity, name, hidden);
}

void HiddenCategoriesPanel::addCategoryRow(QVBoxLayout *list, const QString &identity, const QString &name,
                                           bool hidden)
{
    // The layout's own widget becomes the parent, so the same code serves the list on screen and
    // one being built.
    auto *chip = new CategoryChip(m_publicId, m_api, identity, name, hidden, list->parentWidget());
    chip->setOnChange([this] { updateColumnCounts(); });
    // The count includes the stretch, and the row goes in just before it: a count of 1 inserts at
    // 0, a count of 4 at 3. This keeps the rows in the order they are added.
    const int count = list->count();
    list->insertWidget(count <= 1 ? 0 : count - 1, chip);
}

void HiddenCategoriesPanel::refreshColumnAction(Column &column, int shown, int total)
{
    if (total < 1) {
        column.actionButton->hide();
        return;
    }
    // A single hidden category is enough to offer "Show all": 9 of 10 shown gives "Show all", 10
    // of 10 gives "Hide all". toggleColumnAll() decides by the same rule, and the two must agree
    // or the button would do the opposite of its tooltip.
    if (shown < total) {
        column.actionButton->setSvgIcon(QStringLiteral(":/icons/eye-off.svg"), 14, tertiary);
        column.actionButton->setToolTip(tr("Show all"));
    } else {
        column.actionButton->setSvgIcon(QStringLiteral(":/icons/eye.svg"), 14, tertiary);
        column.actionButton->setToolTip(tr("Hide all"));
    }
    column.actionButton->show();
}

void HiddenCategoriesPanel::updateColumnCounts()
{
    if (!m_db || !m_db->isOpen() || m_publicId.isEmpty())
        return;
    // Counted from the store and the identity lists, not from the switches, since a long column
    // may not have all its rows yet.
    const QStringList stored = cathide::hiddenIdentities(m_publicId, m_api);
    const QSet<QString> hidden(stored.cbegin(), stored.cend());
    for (Column &column : m_columns) {
        if (column.identities.isEmpty())
            continue;
        int shown = 0;
        for (const QString &identity : std::as_const(column.identities))
            shown += hidden.contains(identity) ? 0 : 1;
        column.countLabel->setText(tr("%1/%n categories", nullptr, int(column.identities.size())).arg(shown));
        refreshColumnAction(column, shown, int(column.identities.size()));
    }
    // What the rows show now is what the store says: the next refresh keeps
    // them and their scroll positions.
    m_signature = buildSignature(hidden);
}

void HiddenCategoriesPanel::toggleColumnAll(Column &column, const QString &kind)
{
    if (m_publicId.isEmpty() || column.identities.isEmpty())
        return;
    const QStringList stored = cathide::hiddenIdentities(m_publicId, m_api);
    const QSet<QString> hidden(stored.cbegin(), stored.cend());
    // Ends up true only if no category of the column is hidden; a mixed column is first shown in
    // full, and a second click hides it.
    bool allShown = true;
    for (const QString &identity : std::as_const(column.identities))
        allShown = allShown && !hidden.contains(identity);
    const bool hide = allShown;
    // One write of the playlist's list for the whole column.
    cathide::setHiddenMany(m_publicId, m_api, column.identities, hide);
    // Set silently, because the store is already up to date and a signal from each switch would
    // write and recount once per row. Rows in a pending list are not reached here; fillMoreRows()
    // corrects them before it swaps the list in.
    for (CategoryChip *chip : chipsOf(column))
        chip->toggle()->setCheckedSilent(!hide);
    qCInfo(lcUi(), "category bulk %s type=%s count=%d", hide ? "hidden" : "shown", qPrintable(kind),
           int(column.identities.size()));
    // The silent switches do not run the change callback, so the count, the button and the
    // signature are brought up to date here.
    updateColumnCounts();
}

} // namespace xui
