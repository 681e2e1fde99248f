#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <map>

namespace storage {

// What one write of the person's writer changes, as the person would name
// it. The quit's question counts the person's own changes by it and leaves
// out the program's own notes of where the person was.
struct UserChange
{
    enum class Kind {
        Favorite,      // a favourite added or removed, or all of them cleared
        WatchPosition, // a watch position saved or cleared
        WhereYouWere,  // the last tab and category: written by the program, not by the person
    };
    Kind kind = Kind::WhereYouWere;
    // The items it changes ("live:7"): a favourite added and removed again,
    // or a position saved every few seconds of a film, is one change of one
    // item. Empty: every item of its kind at once (a clear), one change.
    QStringList items;

    static UserChange favorite(const QString &type, int id) { return {Kind::Favorite, {itemKey(type, id)}}; }
    static UserChange watchPosition(const QString &type, int id)
    {
        return {Kind::WatchPosition, {itemKey(type, id)}};
    }
    static QString itemKey(const QString &type, int id)
    {
        return type + QLatin1Char(':') + QString::number(id);
    }
};

// The person's changes that a writer has not saved yet, by the numbers of
// their writes. Guarded by the writer's own lock.
class UnsavedChanges
{
public:
    // Counted once per item and kind, whichever writer of whichever file
    // holds them.
    struct Tally
    {
        QSet<QString> favorites;
        QSet<QString> watchPositions;
    };

    void add(quint64 number, UserChange change) { m_changes.emplace(number, std::move(change)); }
    // Every write up to `number` has ended (landed or dropped).
    void settle(quint64 number) { m_changes.erase(m_changes.begin(), m_changes.upper_bound(number)); }
    // Adds the changes still unsaved to `tally`; `file` tells the items of
    // one playlist from another's.
    void addTo(Tally &tally, const QString &file) const;

private:
    std::map<quint64, UserChange> m_changes;
};

} // namespace storage
