/*
 * Folds unsaved changes into sets of text keys, so repeated changes of one item count once.
 */
#include "storage/UserChange.h"

namespace storage {

void UnsavedChanges::addTo(Tally &tally, const QString &file) const
{
    for (const auto &[number, change] : m_changes) {
        QSet<QString> *set = change.kind == UserChange::Kind::Favorite        ? &tally.favorites
                             : change.kind == UserChange::Kind::WatchPosition ? &tally.watchPositions
                                                                              : nullptr;
        if (!set)
            continue;
        // A clear of everything adds one key, the file name followed by a line break and a star; a
        // single item adds one ending in "live:7".
        if (change.items.isEmpty())
            set->insert(file + QStringLiteral("\n*"));
        for (const QString &item : change.items)
            set->insert(file + QLatin1Char('\n') + item);
    }
}

} // namespace storage
