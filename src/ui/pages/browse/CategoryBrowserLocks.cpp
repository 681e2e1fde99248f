// Locked and hidden categories of the category browser: identities, the
// filter handed to the playlist database, the parental gate and the category
// list's context menu.

#include "core/cathide/CategoryHide.h"
#include "core/log/LogCategories.h"
#include "core/parental/ParentalLocks.h"
#include "core/util/LogValue.h"
#include "kit/layers/MessageDialog.h"
#include "kit/layers/PopupMenuBase.h"
#include "storage/PlaylistDb.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/settings/ParentalGate.h"

#include <QHash>
#include <QListWidget>
#include <QSet>
#include <QStackedWidget>
#include <QTimer>

namespace xui {

namespace {

// The provider category id of an "x" identity ("vod|x42" gives kind "vod" and
// 42); 0 for any other form or a number that is not a positive int.
int providerIdOf(const QString &identity, QString *kind)
{
    // The first bar ends the kind; later bars belong to the rest.
    const qsizetype bar = identity.indexOf(QLatin1Char('|'));
    if (identity.isEmpty() || bar < 0)
        return 0;
    *kind = identity.left(bar);
    // The kind is already written when this or a later test fails, so callers must look at the
    // returned id first.
    const QString rest = identity.mid(bar + 1);
    if (!rest.startsWith(QLatin1Char('x')))
        return 0;
    bool ok = false;
    // Text after the digits or a number too large for an int clears ok, and the result is 0.
    const int id = rest.mid(1).toInt(&ok, 10);
    return ok && id > 0 ? id : 0;
}

// Puts the id of an "x" identity into the set of its kind: "series|x7" adds 7 to the series set.
// Name identities and unknown kinds add nothing.
void addByKind(const QString &identity, QSet<int> &live, QSet<int> &vod, QSet<int> &series)
{
    QString kind;
    const int id = providerIdOf(identity, &kind);
    if (id <= 0)
        return;
    if (kind == QLatin1String("live"))
        live.insert(id);
    else if (kind == QLatin1String("vod"))
        vod.insert(id);
    else if (kind == QLatin1String("series"))
        series.insert(id);
}

} // namespace

QString CategoryBrowserView::categoryIdentity(const storage::CategoryRow &row) const
{
    // The identity comes from the category's own type, never from the tab on
    // screen, so that a lock holds whichever view reaches the category.
    const QString kind = row.type.isEmpty() ? xtreamCategoryType() : row.type;
    // Every lock and hide in this class is stored and looked up under this text, so all its inputs
    // must be the same on both sides.
    return parental::categoryIdentity(kind, row.xtreamId, row.name, m_apiMode);
}

// The All row cannot be hidden, and without a playlist identifier there is no list to ask.
bool CategoryBrowserView::isCategoryHidden(const storage::CategoryRow &row) const
{
    if (row.id == -1 || m_publicId.isEmpty())
        return false;
    return cathide::isHidden(m_publicId, m_apiMode, categoryIdentity(row));
}

// Asks the store afresh at each call, so a lock just set or removed counts at once. The All row is
// never locked.
bool CategoryBrowserView::isCategoryLocked(const storage::CategoryRow &row) const
{
    if (row.id == -1 || m_publicId.isEmpty())
        return false;
    return parental::isLocked(m_publicId, m_apiMode, categoryIdentity(row));
}

// Turns the stored lock and hide identities into id sets and hands them to the playlist database.
// It has to run after each change to either list, and before counts that should reflect the change
// are read.
void CategoryBrowserView::recomputeParentalFilter()
{
    if (!m_db)
        return;
    // Both lists are read once per refresh, not once per row.
    const QStringList locked =
        m_publicId.isEmpty() ? QStringList() : parental::lockedIdentities(m_publicId, m_apiMode);
    const QStringList hidden =
        m_publicId.isEmpty() ? QStringList() : cathide::hiddenIdentities(m_publicId, m_apiMode);

    storage::PlaylistDb::ParentalHidden filter;
    if (m_apiMode) {
        // Name identities such as "vod|nDrama" carry no id, so they are gathered here and matched
        // against the category rows further down.
        QSet<QString> byName;
        const auto collect = [&byName](const QString &identity, QSet<int> &live, QSet<int> &vod,
                                       QSet<int> &series) {
            addByKind(identity, live, vod, series);
            const qsizetype bar = identity.indexOf(QLatin1Char('|'));
            if (bar > 0 && identity.mid(bar + 1).startsWith(QLatin1Char('n')))
                byName.insert(identity);
        };
        for (const QString &identity : locked)
            collect(identity, filter.lockedLive, filter.lockedMovie, filter.lockedSeries);
        for (const QString &identity : hidden)
            collect(identity, filter.hiddenLive, filter.hiddenMovie, filter.hiddenSeries);
        // A provider category without a usable id (0 or below) is named in the
        // stores by its name and told apart from the others by its row. Its
        // items go the way the category's own listing finds them: through
        // the provider id stored on its row. The sync stores none for such a
        // category, so it lists no item and its lock or hide leaves none
        // out; the id it reads as, 0, belongs to the items of another row
        // (one stored with the id 0), which stay while that row is open.
        if (!byName.isEmpty()) {
            // Sets make each row's lookup quick; byName mixes both lists and cannot tell a lock
            // from a hide.
            const QSet<QString> lockedSet(locked.cbegin(), locked.cend());
            const QSet<QString> hiddenSet(hidden.cbegin(), hidden.cend());
            struct Kind
            {
                const char *type;
                QSet<int> *locked;
                QSet<int> *hidden;
            };
            // Pairs each kind's name with its two id sets, so one loop serves all three.
            const Kind kinds[] = {{"live", &filter.lockedLive, &filter.hiddenLive},
                                  {"vod", &filter.lockedMovie, &filter.hiddenMovie},
                                  {"series", &filter.lockedSeries, &filter.hiddenSeries}};
            for (const Kind &kind : kinds) {
                // For the kind "vod" the prefix is "vod|n". A kind that no gathered identity
                // starts with is skipped, which saves its two database reads.
                const QString prefix = QLatin1String(kind.type) + QLatin1String("|n");
                bool wanted = false;
                for (const QString &identity : std::as_const(byName))
                    wanted = wanted || identity.startsWith(prefix);
                if (!wanted)
                    continue;
                // Items per category row, counted through the stored id as
                // the listing joins them; a row without one has no entry.
                const QHash<int, int> listed = m_db->categoryContentCountsFor(QLatin1String(kind.type));
                for (const storage::CategoryRow &row : m_db->categoriesFor(QLatin1String(kind.type))) {
                    // Rows with a positive provider id were already handled by addByKind through
                    // their "x" identity.
                    if (row.xtreamId > 0)
                        continue;
                    // The last argument is the API mode, which is known to be true in this branch.
                    const QString identity =
                        parental::categoryIdentity(row.type, row.xtreamId, row.name, true);
                    const bool listsItems = listed.value(row.id) > 0;
                    if (lockedSet.contains(identity)) {
                        // The named sets hold the category's own row id, unlike the kind sets
                        // beside them, which hold provider ids. The two must not be mixed.
                        filter.lockedNamed.insert(row.id);
                        if (listsItems)
                            kind.locked->insert(row.xtreamId);
                    }
                    if (hiddenSet.contains(identity)) {
                        filter.hiddenNamed.insert(row.id);
                        if (listsItems)
                            kind.hidden->insert(row.xtreamId);
                    }
                }
            }
        }
    } else if (!locked.isEmpty() || !hidden.isEmpty()) {
        // An M3U playlist has live categories only; they are read here so that
        // the filter holds whichever tab is shown first.
        const QSet<QString> lockedSet(locked.cbegin(), locked.cend());
        // In this branch the sets are filled with row ids, found by comparing each live category's
        // identity with the stored ones.
        const QSet<QString> hiddenSet(hidden.cbegin(), hidden.cend());
        for (const storage::CategoryRow &row : m_db->categoriesFor(QStringLiteral("live"))) {
            const QString identity = categoryIdentity(row);
            if (lockedSet.contains(identity))
                filter.lockedM3u.insert(row.id);
            if (hiddenSet.contains(identity))
                filter.hiddenM3u.insert(row.id);
        }
    }
    // Follows the stored lists, not the sets built from them: one stored identity that matches no
    // category still makes the filter active.
    filter.active = !locked.isEmpty() || !hidden.isEmpty();
    // Tells which sets count: the provider and named ones when true, the M3U ones when false.
    filter.xtreamKind = m_apiMode;
    // Handed over even when both lists are empty, so that removing the last lock or hide also
    // replaces the old filter.
    m_db->setParentalHidden(filter);
    // Comes last and works on the list read above; an entry it removes is absent the next time the
    // stores are read.
    pruneHiddenOrphans(hidden);
}

// Drops stored hides whose category no longer exists in the current tab's rows. Locks are not
// pruned.
void CategoryBrowserView::pruneHiddenOrphans(const QStringList &hiddenIdentities)
{
    if (hiddenIdentities.isEmpty() || m_publicId.isEmpty())
        return;
    // m_categories holds one tab's rows only, so just that kind can be judged. On the vod tab a
    // stored "live|x7" is left alone, though no row here matches it.
    const QString prefix = xtreamCategoryType() + QLatin1Char('|');
    QSet<QString> known;
    for (const storage::CategoryRow &row : std::as_const(m_categories)) {
        if (row.id != -1)
            known.insert(categoryIdentity(row));
    }
    // With no real category loaded, every hide of this kind would look orphaned and be erased.
    if (known.isEmpty())
        return;
    for (const QString &identity : hiddenIdentities) {
        // Setting the hide to false removes it from the store; the loop runs over the caller's
        // list, not over the store.
        if (identity.startsWith(prefix) && !known.contains(identity))
            cathide::setHidden(m_publicId, m_apiMode, identity, false);
    }
}

// Replaces the pane with the password page for the category. The caller has made the category the
// current one, because onGateSubmitted unlocks m_currentCategory, not a row kept by the gate.
void CategoryBrowserView::showLockGate(const storage::CategoryRow &row)
{
    if (!m_gate || !m_paneStack)
        return;
    qCInfo(lcUi).noquote()
        << QStringLiteral("parental category locked name=%1").arg(util::logValue(row.name));
    // Playback is stopped first, so that no preview runs on behind the password page.
    stopInlinePreview();
    m_gate->setCategoryName(row.name);
    // Text left from an earlier attempt must not carry over to this category.
    m_gate->clearInput();
    m_paneStack->setCurrentWidget(m_gate);
    m_gate->focusInput();
}

// A wrong password leaves the gate up with an error. The right one unlocks the current category
// alone and loads it.
void CategoryBrowserView::onGateSubmitted(const QString &password)
{
    if (!parental::verify(password)) {
        m_gate->showError(tr("Incorrect password"));
        return;
    }
    // Must be set before the load below, which would otherwise find the category locked and show
    // the gate again.
    m_unlockedCategoryId = m_currentCategory.id;
    qCInfo(lcUi).noquote()
        << QStringLiteral("parental category unlocked name=%1").arg(util::logValue(m_currentCategory.name));
    refreshCategoryList();
    showPane(m_currentType);
    loadContentForCategory(m_currentCategory);
}

// Offers lock or unlock, and hide, for the category under the pointer. The All row and empty space
// get no menu.
void CategoryBrowserView::onCategoryContextMenu(const QPoint &pos)
{
    if (!isContentType(m_currentType))
        return;
    QListWidgetItem *item = m_categoryList->itemAt(pos);
    if (!item)
        return;
    const int id = item->data(CategoryIdRole).toInt();
    if (id == -1)
        return;
    // The menu's actions run later, when m_categories may have been rebuilt, so they keep a copy
    // of the row and not a reference into the list.
    storage::CategoryRow row;
    bool found = false;
    for (const storage::CategoryRow &candidate : std::as_const(m_categories)) {
        if (candidate.id == id) {
            row = candidate;
            found = true;
            break;
        }
    }
    if (!found)
        return;
    const bool locked = isCategoryLocked(row);

    auto *menu = new InlinePopupMenu(QStringLiteral("CategoryMenu"), 200, m_categoryList);
    // The menu deletes itself on closing; a new one is made for each request.
    menu->setAttribute(Qt::WA_DeleteOnClose, true);
    if (!locked) {
        connect(menu->addItem(QStringLiteral(":/icons/lock.svg"), tr("Lock category")), &QPushButton::clicked,
                this, [this, menu, row] {
                    menu->close();
                    // The action waits for the next turn of the event loop, so the menu's click
                    // handling is over before a dialog opens or the list is rebuilt. With the view
                    // as context, the call is dropped if the view is destroyed first.
                    QTimer::singleShot(0, this, [this, row] { toggleCategoryLock(row, false); });
                });
    } else if (row.id == m_unlockedCategoryId) {
        connect(menu->addItem(QStringLiteral(":/icons/lock-open.svg"), tr("Unlock category")),
                &QPushButton::clicked, this, [this, menu, row] {
                    menu->close();
                    QTimer::singleShot(0, this, [this, row] { toggleCategoryLock(row, true); });
                });
    }
    connect(menu->addItem(QStringLiteral(":/icons/eye-off.svg"), tr("Hide category")), &QPushButton::clicked,
            this, [this, menu, row] {
                menu->close();
                QTimer::singleShot(0, this, [this, row] { toggleCategoryHidden(row); });
            });
    // The position is relative to the list's viewport, not to its frame, so the viewport does the
    // conversion.
    menu->popUpAt(m_categoryList->viewport()->mapToGlobal(pos));
}

// The flag is the state the category has now, not the one wanted: false locks it, true unlocks it.
void CategoryBrowserView::toggleCategoryLock(const storage::CategoryRow &row, bool locked)
{
    // Without a password nothing could be typed to pass the gate, so locking is refused; unlocking
    // needs no such test.
    if (!locked && !parental::hasPassword()) {
        MessageDialog::warning(
            this, tr("Parental password required"),
            tr("Set a parental password in Settings, under Parental control, before locking "
               "categories."));
        qCInfo(lcUi) << "parental lock ignored reason=no_password_set";
        return;
    }
    parental::setLocked(m_publicId, m_apiMode, categoryIdentity(row), !locked);
    qCInfo(lcUi).noquote() << QStringLiteral("parental category %1 name=%2")
                                  .arg(locked ? QStringLiteral("unlocked") : QStringLiteral("locked"),
                                       util::logValue(row.name));
    // Order matters: the database gets the new filter, then the All count is read again, then the
    // list is drawn with that count.
    recomputeParentalFilter();
    if (isContentType(m_currentType) && m_db)
        m_allCount = m_db->contentCountFor(-1, contentTypeForCounts());
    refreshCategoryList();
    // Reloads whatever category is open, which may be the All row and not the one just changed. An
    // id of 0 means none has been chosen.
    if (m_currentCategory.id != 0)
        loadContentForCategory(m_currentCategory);
}

// Hides a category and, if it was the open one, moves on to the next visible one. Despite the name
// it only hides.
void CategoryBrowserView::toggleCategoryHidden(const storage::CategoryRow &row)
{
    if (row.id == -1 || m_publicId.isEmpty())
        return;
    cathide::setHidden(m_publicId, m_apiMode, categoryIdentity(row), true);
    qCInfo(lcUi).noquote() << QStringLiteral("category hidden name=%1").arg(util::logValue(row.name));
    recomputeParentalFilter();
    if (isContentType(m_currentType) && m_db)
        m_allCount = m_db->contentCountFor(-1, contentTypeForCounts());
    refreshCategoryList();
    // Hiding a category other than the open one leaves the selection and the pane as they are.
    if (row.id != m_currentCategory.id)
        return;

    const QString filter = m_filterText.trimmed();
    storage::CategoryRow target;
    bool haveTarget = false;
    qsizetype hiddenAt = -1;
    // The hidden row is still in m_categories, since hiding removes it from the list widget only;
    // its place is where the search for a successor starts.
    for (qsizetype i = 0; i < m_categories.size(); ++i) {
        if (m_categories.at(i).id == row.id) {
            hiddenAt = i;
            break;
        }
    }
    if (hiddenAt >= 0) {
        const QStringList hiddenList = cathide::hiddenIdentities(m_publicId, m_apiMode);
        const QSet<QString> hiddenSet(hiddenList.cbegin(), hiddenList.cend());
        // Only later rows are tried, by the same tests the list uses. With All, A, B, C and B
        // already hidden, hiding A opens C; hiding C finds nothing and falls back to All.
        for (qsizetype i = hiddenAt + 1; i < m_categories.size(); ++i) {
            const storage::CategoryRow &candidate = m_categories.at(i);
            if (candidate.id == -1)
                continue;
            if (!filter.isEmpty() && !candidate.name.contains(filter, Qt::CaseInsensitive))
                continue;
            if (hiddenSet.contains(categoryIdentity(candidate)))
                continue;
            target = candidate;
            haveTarget = true;
            break;
        }
    }
    if (!haveTarget) {
        // The id is set before the search, so the fallback still means All if m_categories has no
        // such row.
        target = storage::CategoryRow();
        target.id = -1;
        for (const storage::CategoryRow &candidate : std::as_const(m_categories)) {
            if (candidate.id == -1) {
                target = candidate;
                break;
            }
        }
    }
    m_currentCategory = target;
    // Any earlier unlock ends here, so a locked successor shows its gate.
    m_unlockedCategoryId = 0;
    // The fallback to All is not stored as the tab's remembered category.
    if (target.id != -1 && isContentType(m_currentType))
        m_lastCategoryByTab.insert(xtreamCategoryType(), target.id);

    // The place in the widget differs from the place in m_categories once rows are hidden or
    // filtered, so it is looked up by id. Row 0 serves when the id is not listed.
    int listRow = 0;
    for (int i = 0; i < m_categoryList->count(); ++i) {
        if (m_categoryList->item(i)->data(CategoryIdRole).toInt() == target.id) {
            listRow = i;
            break;
        }
    }
    // The selection is made silently, because the load at the end must happen once.
    const bool blocked = m_categoryList->blockSignals(true);
    m_categoryList->setCurrentRow(listRow);
    m_categoryList->blockSignals(blocked);
    if (QListWidgetItem *item = m_categoryList->item(listRow))
        m_categoryList->scrollToItem(item, QAbstractItemView::EnsureVisible);
    qCDebug(lcUi).noquote()
        << QStringLiteral("category hide advanced selection to=%1").arg(util::logValue(target.name));
    loadContentForCategory(target);
}

} // namespace xui
