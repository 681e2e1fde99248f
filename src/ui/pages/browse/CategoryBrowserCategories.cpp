// The category column of the category browser: the search field over the
// category list, the All row, per-row counts, restoring a tab's remembered
// category and loading the chosen one into the tab's pane.

#include "core/cathide/CategoryHide.h"
#include "core/log/LogCategories.h"
#include "core/parental/ParentalLocks.h"
#include "core/util/LogValue.h"
#include "imagecache/Service.h"
#include "kit/KitTheme.h"
#include "kit/widgets/GradientLineEdit.h"
#include "storage/PlaylistDb.h"
#include "ui/pages/browse/CategoryBrowserView.h"

#include <QListWidget>

namespace xui {

namespace {

// Live and any other type share the television icon.
QString allRowIcon(int type)
{
    switch (type) {
    case CategoryBrowserView::Vod:
        return QStringLiteral(":/icons/film.svg");
    case CategoryBrowserView::Series:
        return QStringLiteral(":/icons/clapperboard.svg");
    default:
        return QStringLiteral(":/icons/tv.svg");
    }
}

} // namespace

// Worked out from the tab on screen at each call; tabs without categories get an empty text.
QString CategoryBrowserView::allCategoryRowName() const
{
    switch (m_currentType) {
    case Live:
        return tr("All Channels");
    case Vod:
        return tr("All Movies");
    case Series:
        return tr("All Series");
    default:
        return QString();
    }
}

// Reads counts and rows for the current tab and hands them to renderCategories. The counts come
// first because that call already builds the list items from them. Without a database, or on a tab
// without content, everything is empty and the tab shows its empty state.
void CategoryBrowserView::loadCategories()
{
    const QString type = xtreamCategoryType();
    const bool content = isContentType(m_currentType);
    m_categoryCounts = (m_db && content) ? m_db->categoryContentCountsFor(type) : QHash<int, int>();
    m_allCount = (m_db && content) ? m_db->contentCountFor(-1, contentTypeForCounts()) : 0;
    renderCategories(m_db && content ? m_db->categoriesFor(type) : QList<storage::CategoryRow>());
}

// Rebuilds the column from the given rows, picks the category to open and loads it. The choice is
// the one remembered in memory, then the one in the database, then the first real category.
void CategoryBrowserView::renderCategories(const QList<storage::CategoryRow> &rows)
{
    m_categories.clear();
    // The id -1 marks the All row throughout the browser; it goes first, so it is list row 0.
    if (isContentType(m_currentType))
        m_categories.append({-1, -1, xtreamCategoryType(), allCategoryRowName(), -1});
    m_categories.append(rows);
    panesClearLists();

    // Without real categories an All row would have nothing to gather, so the row added above is
    // dropped again and the column hidden.
    if (rows.isEmpty()) {
        m_categories.clear();
        m_categoryList->clear();
        m_categoryColumn->hide();
        updateCategorySearchPlaceholder();
        showEmptyTab();
        return;
    }

    m_categoryColumn->show();
    enableTabControls();
    // Needs m_categories filled, since it compares stored hides with these rows, and runs before
    // the list is drawn, so that the list reads the stores after that clean-up.
    recomputeParentalFilter();
    refreshCategoryList();
    updateCategorySearchPlaceholder();

    if (m_categoryList->count() == 0)
        return;
    const QString type = xtreamCategoryType();
    // 0 stands for nothing remembered; -1 is a real choice, the All row.
    int remembered = m_lastCategoryByTab.value(type, 0);
    QString source = QStringLiteral("memory");
    if (remembered == 0) {
        remembered = m_db ? m_db->lastSelectedCategory(type) : 0;
        source = remembered != 0 ? QStringLiteral("db") : QStringLiteral("none");
    }
    qCDebug(lcUi).noquote() << QStringLiteral("position restore type=%1 category=%2 src=%3")
                                   .arg(type)
                                   .arg(remembered)
                                   .arg(source);

    // A remembered category may be gone, hidden or filtered out of the list; target then stays -1.
    int target = -1;
    if (remembered != 0) {
        for (int i = 0; i < m_categoryList->count(); ++i) {
            if (m_categoryList->item(i)->data(CategoryIdRole).toInt() == remembered) {
                target = i;
                break;
            }
        }
    }
    // Row 0 is the All row, so row 1 is the first real category. With a single row, that row is
    // taken.
    if (target < 0)
        target = m_categoryList->count() > 1 ? 1 : 0;

    // Listeners must not hear of this selection; the content is loaded once, by the call at the
    // end.
    const bool blocked = m_categoryList->blockSignals(true);
    m_categoryList->setCurrentRow(target);
    m_categoryList->blockSignals(blocked);
    QListWidgetItem *item = m_categoryList->item(target);
    m_categoryList->scrollToItem(item, QAbstractItemView::PositionAtCenter);

    const int id = item->data(CategoryIdRole).toInt();
    // The list item carries only the id and some display data; the full row is needed for the lock
    // check and the pane.
    for (const storage::CategoryRow &row : std::as_const(m_categories)) {
        if (row.id == id) {
            m_currentCategory = row;
            break;
        }
    }
    if (m_currentType == Vod || m_currentType == Series)
        showGridSpinner(true);
    loadContentForCategory(m_currentCategory);
}

// Redraws the list from m_categories with the search text, hides and locks applied, and selects
// the same category again if it is still shown. It does not touch m_currentCategory or load
// content, so typing in the search field leaves the open pane alone.
void CategoryBrowserView::refreshCategoryList()
{
    QListWidgetItem *current = m_categoryList->currentItem();
    // Read before clear(), which deletes the items; 0 means no row was selected.
    const int rememberedId = current ? current->data(CategoryIdRole).toInt() : 0;
    const bool blocked = m_categoryList->blockSignals(true);
    m_categoryList->clear();
    m_categoryList->blockSignals(blocked);

    const QString filter = m_filterText.trimmed();
    // The lock and hide lists are read once for the whole list, not per row.
    QSet<QString> locked;
    // Without a playlist identifier both sets stay empty and no row is hidden or marked as locked.
    QSet<QString> hidden;
    if (!m_publicId.isEmpty()) {
        const QStringList lockedList = parental::lockedIdentities(m_publicId, m_apiMode);
        const QStringList hiddenList = cathide::hiddenIdentities(m_publicId, m_apiMode);
        locked = QSet<QString>(lockedList.cbegin(), lockedList.cend());
        hidden = QSet<QString>(hiddenList.cbegin(), hiddenList.cend());
    }
    const QIcon folder = svg::listItemFolderIcon(16);
    QListWidgetItem *toSelect = nullptr;
    // Painting is held back while the rows are added, then returned to its earlier state.
    const bool updates = m_categoryList->updatesEnabled();
    m_categoryList->setUpdatesEnabled(false);
    for (const storage::CategoryRow &row : std::as_const(m_categories)) {
        // The All row passes the search text and the hide list untested, so it stays in view when
        // nothing else matches.
        const bool all = row.id == -1;
        QString identity;
        if (!all) {
            if (!filter.isEmpty() && !row.name.contains(filter, Qt::CaseInsensitive))
                continue;
            identity = categoryIdentity(row);
            if (hidden.contains(identity))
                continue;
        }
        auto *item = new QListWidgetItem(row.name);
        item->setIcon(all ? svg::listItemIcon(allRowIcon(m_currentType), 16) : folder);
        item->setData(CategoryIdRole, row.id);
        item->setData(CategoryCountRole, all ? m_allCount : m_categoryCounts.value(row.id, 0));
        // The mark follows the stored lock, so a category opened with the password keeps it.
        item->setData(CategoryLockRole, !all && locked.contains(identity) ? 1 : 0);
        m_categoryList->addItem(item);
        if (rememberedId != 0 && row.id == rememberedId)
            toSelect = item;
    }
    m_categoryList->setUpdatesEnabled(updates);
    if (toSelect) {
        const bool again = m_categoryList->blockSignals(true);
        m_categoryList->setCurrentItem(toSelect);
        m_categoryList->blockSignals(again);
    }
}

// Counts the categories of the tab, hidden and filtered ones included, but not the All row.
void CategoryBrowserView::updateCategorySearchPlaceholder()
{
    int real = 0;
    for (const storage::CategoryRow &row : std::as_const(m_categories)) {
        if (row.id != -1)
            ++real;
    }
    m_categorySearch->setPlaceholderText(real > 0 ? tr("Search in %n categories", nullptr, real)
                                                  : tr("Search in category"));
}

// The name was translated when the row was made and is stored as plain text, so it has to be set
// anew and the list redrawn to show it.
void CategoryBrowserView::refreshAllCategoryRowName()
{
    for (storage::CategoryRow &row : m_categories) {
        if (row.id == -1) {
            row.name = allCategoryRowName();
            break;
        }
    }
    if (!m_categories.isEmpty() && m_categoryList->count() > 0)
        refreshCategoryList();
}

// The row number is a place in the visible list, which skips hidden and filtered categories. It is
// therefore turned into an id and looked up in m_categories, never used as an index there.
void CategoryBrowserView::onCategoryRowClicked(int rowNumber)
{
    if (rowNumber < 0)
        return;
    QListWidgetItem *item = m_categoryList->item(rowNumber);
    if (!item)
        return;
    const int id = item->data(CategoryIdRole).toInt();
    // Choosing the open category again changes nothing; in particular it does not lock an unlocked
    // category again.
    if (id == m_currentCategory.id)
        return;
    bool found = false;
    for (const storage::CategoryRow &row : std::as_const(m_categories)) {
        if (row.id == id) {
            m_currentCategory = row;
            found = true;
            break;
        }
    }
    if (!found)
        return;
    // An unlock lasts only while its category stays open; coming back to it asks for the password
    // again.
    m_unlockedCategoryId = 0;
    qCDebug(lcUi).noquote()
        << QStringLiteral("category selected name=%1").arg(util::logValue(m_currentCategory.name));
    if (isContentType(m_currentType)) {
        m_lastCategoryByTab.insert(xtreamCategoryType(), id);
        qCDebug(lcUi).noquote() << QStringLiteral("position remember type=%1 category=%2 src=click")
                                       .arg(xtreamCategoryType())
                                       .arg(id);
        if (m_currentType == Vod || m_currentType == Series)
            showGridSpinner(true);
    }
    imagecache::Service::instance()->clearPending();
    loadContentForCategory(m_currentCategory);
}

// The one way into a pane for a category: a locked one shows the gate unless its id is the one
// last unlocked. The All row has no lock of its own.
void CategoryBrowserView::loadContentForCategory(const storage::CategoryRow &row)
{
    if (row.id != -1 && row.id != m_unlockedCategoryId && isCategoryLocked(row)) {
        showLockGate(row);
        return;
    }
    showPane(m_currentType);
    showCategoryInPane(row);
}

// Empties the rows, counts, grids, selection and search text together, so that no part still
// refers to the old catalog.
void CategoryBrowserView::clearCatalogState()
{
    const bool blocked = m_categoryList->blockSignals(true);
    m_categoryList->clear();
    m_categoryList->blockSignals(blocked);
    clearGrids();
    m_categories.clear();
    m_categoryCounts.clear();
    m_allCount = 0;
    m_currentCategory = storage::CategoryRow();
    // The field's change signal would store the text and redraw the list; with it blocked,
    // m_filterText has to be cleared by hand below.
    const bool searchBlocked = m_categorySearch->blockSignals(true);
    m_categorySearch->clear();
    m_categorySearch->blockSignals(searchBlocked);
    m_filterText.clear();
}

} // namespace xui
