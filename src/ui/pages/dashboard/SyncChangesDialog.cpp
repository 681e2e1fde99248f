/*
 * Builds a dialog frame once and refills its tabs and pages whenever the content or the language
 * changes. The constructor lays out header, tab row, page stack and footer, but no pages.
 * setContent stores a copy of the diff and calls rebuildContent, which turns each changed kind
 * into one tab and one page of two columns, built by the free functions. Tabs and pages are tied
 * only by position, so both must be filled in the same order. A language change goes through
 * retranslateUi, which rebuilds from the stored copy.
 */
#include "ui/pages/dashboard/SyncChangesDialog.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "kit/KitTheme.h"
#include "kit/layers/DialogHeader.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Divider.h"
#include "kit/widgets/TabBar.h"
#include "kit/widgets/Text.h"
#include "ui/pages/dashboard/StableStackedWidget.h"
#include "ui/pages/dashboard/SyncEntryDelegate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QVBoxLayout>

namespace xui {

namespace {

const QString kLiveIcon = QStringLiteral(":/icons/tv.svg");
const QString kMoviesIcon = QStringLiteral(":/icons/film.svg");
const QString kSeriesIcon = QStringLiteral(":/icons/monitor-play.svg");
const QString kAddedIcon = QStringLiteral(":/icons/plus.svg");
const QString kRemovedIcon = QStringLiteral(":/icons/minus.svg");

// One tab and its page in the making. The diff pointer borrows from the dialog's m_diff, so a Pane
// must not outlive a rebuild or be kept across a new setContent.
struct Pane
{
    QString title;
    QString icon;
    const storage::SyncTypeDiff *diff;
};

} // namespace

// Returns one of two unrelated widget types, so callers should rely only on the QWidget interface.
// The parent owns the result either way.
QWidget *buildEntryList(const QList<storage::SyncChangeEntry> &entries, const QString &entryIcon,
                        bool showGroups, const QString &emptyText, QWidget *parent)
{
    if (entries.isEmpty()) {
        auto *empty = new Text(emptyText, Text::Variant::BodyMedium, Text::Tone::Secondary, parent);
        empty->setWordWrap(true);
        empty->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return empty;
    }
    auto *list = new QListWidget(parent);
    list->setObjectName(QStringLiteral("SyncChangesColumnScroll"));
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setResizeMode(QListView::Adjust);
    list->setWordWrap(true);
    list->setSpacing(0);
    list->viewport()->setAutoFillBackground(false);
    // setItemDelegate does not take ownership, so the list is made the delegate's parent to have
    // it deleted along with the list.
    auto *delegate = new SyncEntryDelegate(entryIcon, list);
    list->setItemDelegate(delegate);
    theme::applyThemedStyleSheet(list, [] {
        return QStringLiteral(
                   "QListWidget#SyncChangesColumnScroll { background: transparent; border: none; }") +
               theme::scrollbarOnElevatedQss();
    });
    // The delegate caches its tinted icon, so the cache has to be dropped before the repaint, or
    // the rows would be drawn with the old colour again.
    theme::connectAppearance(list, [list, delegate] {
        delegate->retint();
        list->viewport()->update();
    });
    for (const storage::SyncChangeEntry &entry : entries) {
        // Passing the list to the item's constructor appends the item and gives the list
        // ownership, so rows keep the order of the entries.
        auto *item = new QListWidgetItem(entry.name, list);
        // A row without this role yields an empty string when the delegate reads it, and the
        // delegate then reserves no second line.
        if (showGroups && !entry.group.isEmpty())
            item->setData(SyncEntryDelegate::GroupRole, entry.group);
    }
    return list;
}

// The count is passed apart from the entries and is only formatted for the badge with the default
// locale's digits and separators; the list is built from the entries alone.
QWidget *buildChangeColumn(const QString &title, Badge::Variant variant, const QString &badgeIcon, int count,
                           const QList<storage::SyncChangeEntry> &entries, const QString &entryIcon,
                           bool showGroups, const QString &emptyText, QWidget *parent)
{
    auto *column = new QWidget(parent);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 4);
    header->setSpacing(8);
    auto *badge = new Badge(QLocale().toString(count), variant, column);
    badge->setIcon(badgeIcon);
    header->addWidget(badge, 0, Qt::AlignVCenter);
    header->addWidget(new Text(title, Text::Variant::LabelLarge, column), 0, Qt::AlignVCenter);
    header->addStretch(1);
    layout->addLayout(header);

    // The titles scroll within 300 px.
    QWidget *list = buildEntryList(entries, entryIcon, showGroups, emptyText, column);
    list->setMaximumHeight(300);
    layout->addWidget(list, 1);
    return column;
}

// Creates the parts that live as long as the dialog. Texts are left empty here and set by
// retranslateUi at the end, which needs the header and the close button to exist already.
SyncChangesDialog::SyncChangesDialog(QWidget *parent)
    : LayerWidget(parent)
{
    setObjectName(QStringLiteral("SyncChangesDialog"));
    setSurface(theme::surface::canvas);
    setMinimumWidth(600);
    setMaximumWidth(720);
    // The two-argument arg call fills %1 and %2 in one pass, and the next call fills the lowest
    // marker left, so 12 becomes both %3 radii.
    theme::applyThemedStyleSheet(this, [] {
        return QStringLiteral(
                   "QWidget#SyncChangesDialogFooter {  background: %1;  border-top: 1px solid %2;  "
                   "border-bottom-left-radius: %3px;  border-bottom-right-radius: %3px;}")
            .arg(theme::surface::canvas(), theme::border::defaultBd())
            .arg(12);
    });

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    m_header = new DialogHeader(this);
    m_header->setIcon(QStringLiteral(":/icons/scroll-text.svg"));
    connect(m_header, &DialogHeader::closeRequested, this, &LayerWidget::reject);
    root->addWidget(m_header);

    m_tabRow = new QWidget(this);
    m_tabRow->setContentsMargins(24, 16, 24, 0);
    auto *tabLayout = new QHBoxLayout(m_tabRow);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    tabLayout->setSpacing(0);
    m_tabBar = new TabBar(m_tabRow);
    tabLayout->addStretch(1);
    tabLayout->addWidget(m_tabBar);
    tabLayout->addStretch(1);
    root->addWidget(m_tabRow);

    auto *body = new QWidget(this);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(24, 16, 24, 20);
    bodyLayout->setSpacing(0);
    m_stack = new StableStackedWidget(body);
    bodyLayout->addWidget(m_stack);
    root->addWidget(body, 1);

    m_footer = new QWidget(this);
    m_footer->setObjectName(QStringLiteral("SyncChangesDialogFooter"));
    // Lets a plain QWidget paint the background and top border that the dialog's style sheet gives
    // it by object name.
    m_footer->setAttribute(Qt::WA_StyledBackground, true);
    m_footer->setFixedHeight(56);
    auto *footerLayout = new QHBoxLayout(m_footer);
    footerLayout->setContentsMargins(24, 12, 24, 12);
    footerLayout->setSpacing(8);
    footerLayout->addStretch(1);
    m_closeButton = new Button(QString(), Button::Variant::Filled, Button::Size::Small, m_footer);
    m_closeButton->setMinimumWidth(96);
    m_closeButton->setDefault(true);
    footerLayout->addWidget(m_closeButton);
    root->addWidget(m_footer);
    connect(m_closeButton, &QPushButton::clicked, this, &LayerWidget::accept);

    // The range check matters during a rebuild: the tabs are set while the stack is still empty,
    // so an index of 0 announced then is ignored instead of reaching a page that does not exist.
    connect(m_tabBar, &TabBar::currentChanged, this, [this](int index) {
        if (index >= 0 && index < m_stack->count())
            m_stack->setCurrentIndex(index);
    });

    retranslateUi();
    // The dialog itself is passed along with the callback because the lambda captures it and uses
    // its members.
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

// Keeps its own copy of the diff because a later language change rebuilds the pages without the
// caller. The flag must be set for retranslateUi to do that; before the first call it only sets
// the fixed texts.
void SyncChangesDialog::setContent(const storage::SyncContentDiff &summary, bool isXtreamKind)
{
    m_diff = summary;
    m_isXtreamKind = isXtreamKind;
    m_hasContent = true;
    rebuildContent();
}

// Works in a fixed order: empty the stack, pick the changed kinds, set the tabs, then add the
// pages. It can be run again at any time on the stored diff and brings the dialog back to its
// first tab.
void SyncChangesDialog::rebuildContent()
{
    // removeWidget only takes the page out of the stack and does not delete it. The count falls at
    // once, which ends the loop, while deleteLater destroys the page once control is back in the
    // event loop.
    while (m_stack->count() > 0) {
        QWidget *page = m_stack->widget(0);
        m_stack->removeWidget(page);
        page->deleteLater();
    }

    QList<Pane> candidates;
    if (m_isXtreamKind) {
        candidates = {{tr("Live TV"), kLiveIcon, &m_diff.live},
                      {tr("Movies"), kMoviesIcon, &m_diff.movies},
                      {tr("Series"), kSeriesIcon, &m_diff.series}};
    } else {
        // The M3U categories change is never listed: channels carry their group.
        candidates = {{tr("Channels"), kLiveIcon, &m_diff.m3uChannels}};
    }
    // A kind is kept if at least one side has entries. With 3 channels added, no movie change and
    // 1 series removed, the panes are Live TV at 0 and Series at 1, so an index is a position
    // among the changed kinds, not a fixed kind.
    QList<Pane> panes;
    for (const Pane &pane : candidates) {
        if (!pane.diff->added.isEmpty() || !pane.diff->removed.isEmpty())
            panes.append(pane);
    }

    // With nothing changed, the tab row is hidden and the stack stays empty.
    if (!panes.isEmpty()) {
        m_tabRow->show();
        m_tabBar->show();
        QList<QString> titles;
        for (const Pane &pane : panes)
            titles.append(pane.title);
        m_tabBar->setTabs(titles);
        // Only the tab bar is moved here, as the pages do not exist yet; the stack gets its index
        // after they are added.
        m_tabBar->setCurrentIndex(0, false);
    } else {
        m_tabRow->hide();
        m_tabBar->hide();
    }

    // Groups are shown only for the single channel list; the Xtream kinds leave them out even if
    // an entry has one.
    const bool showGroups = !m_isXtreamKind;
    for (const Pane &pane : panes) {
        auto *page = new QWidget(m_stack);
        auto *layout = new QHBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(16);
        // Both columns have a stretch of 1 and so share the width evenly. A side without entries
        // still gets its column, with a count of 0 and the empty text, because a pane needs only
        // one side to have changed.
        layout->addWidget(buildChangeColumn(tr("Added"), Badge::Variant::Success, kAddedIcon,
                                            int(pane.diff->added.size()), pane.diff->added, pane.icon,
                                            showGroups, tr("Nothing added"), page),
                          1);
        layout->addWidget(new Divider(Divider::Orientation::Vertical, page));
        layout->addWidget(buildChangeColumn(tr("Removed"), Badge::Variant::Danger, kRemovedIcon,
                                            int(pane.diff->removed.size()), pane.diff->removed, pane.icon,
                                            showGroups, tr("Nothing removed"), page),
                          1);
        m_stack->addWidget(page);
    }
    if (m_stack->count() > 0)
        m_stack->setCurrentIndex(0);
    qCDebug(lcUi).noquote() << QStringLiteral("sync changes dialog prepared panes=%1").arg(panes.size());
}

// Tab titles, column titles and badge numbers are fixed when the pages are built, so a new
// language needs a full rebuild and not just new header and button texts.
void SyncChangesDialog::retranslateUi()
{
    m_header->setTitle(tr("Sync changes"));
    m_closeButton->setText(tr("Close"));
    if (m_hasContent)
        rebuildContent();
}

// The focus is set after the base class has handled the event, so the close button has the last
// word over any focus set there.
void SyncChangesDialog::showEvent(QShowEvent *event)
{
    LayerWidget::showEvent(event);
    m_closeButton->setFocus(Qt::OtherFocusReason);
}

} // namespace xui
