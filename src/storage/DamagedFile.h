#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace storage {

// A playlist file SQLite can no longer read whole: how it is found, set
// aside and replaced by a new one that keeps what the person made.
//
// Nothing here runs while another connection of this process writes the
// file; the session lets go of it first.
namespace damaged_file {

// The rows of the person's own that could still be read from a damaged file.
struct Salvage
{
    QList<QVariantList> favorites; // type, xtream_id, name, icon_url, added_at, url
    QList<QVariantList> progress;  // type, xtream_id, series_id, position_secs, duration_secs, updated_at
    QList<QVariantList> browsing;  // key, value: the last tab and the last category of each tab
    // The damage took rows of the table and no copy of them was this file's:
    // those rows are lost.
    bool favoritesLost = false;
    bool progressLost = false;
};

// What inspect() found.
struct Verdict
{
    bool damaged = false;
    QString reason; // for the log: "header", "truncated", "noted", "quick_check", ...
};

// Looks at the closed file at `path`: a damage noted earlier, a header that
// is not SQLite's, a file shorter than its header says (all cheap, every
// time) and, when `thorough`, SQLite's quick check of every page. A missing
// file is not damaged.
Verdict inspect(const QString &path, bool thorough);

// Records that the file at `path` is damaged, so the next open sets it aside
// even when this process ends first. Any thread.
void noteDamaged(const QString &path);

// Reads what can still be read of the person's rows in the damaged file at
// `path` (favourites, watch positions, the last tab and categories; a table
// whose pages the damage took gets the rows of the copy kept beside the
// file, storage/KeptCopy.h) and
// keeps them as a restore owed to `path`, in a file beside it written whole
// or not at all (added to a restore still owed from an earlier repair); only
// then moves the file and its journal files to "<path>.damaged", replacing
// an earlier damaged copy, whose rows are restored or owed by then, and puts
// a new file in its place in one step, built whole (every table, no rows)
// under another name: whoever opens the path finds the damaged file or the
// whole new one (when the new file cannot be built, no file: the open makes
// it). The file's write lock is held throughout, so a writer of another
// process waits, then writes to the new file.
// Waits first (bounded) until no connection of this process has the file
// open. Unless done, the file stays where it is, noted as damaged.
enum class SetAsideOutcome {
    Done,
    RowsNotKept, // the disk is full, or the folder cannot be written
    StillOpen,   // a connection of this process did not let go of it, or another's lock stayed
};
SetAsideOutcome setAside(const QString &path);

// What restoreOwed() did.
struct Restored
{
    bool owed = false;      // a restore was owed to the file
    bool committed = false; // ... and is in the file now, and no longer owed
    int favorites = 0;      // rows of the restore the file holds now
    int positions = 0;
    // The damage took rows of these that could not be kept (no copy of them
    // was the file's).
    bool favoritesLost = false;
    bool positionsLost = false;
};

// When a restore is owed to the file at `path` (open and at the current
// schema), writes its rows into the file in one transaction, rows the file
// already holds left as they are, and forgets them once that has committed.
// A restore that fails stays owed, for the next open.
Restored restoreOwed(const QString &path);

// Forgets the favourites and watch positions of a restore owed to the file
// at `path` (the person deleted theirs), so that no later restore brings
// them back; the last tab and categories stay owed. True when none is owed
// or it holds none of them now.
bool forgetOwedFavoritesAndPositions(const QString &path);

// The steps of a check and a repair, for tests that end a process, hold a
// thread or change the file at one of them.
enum class RepairStep {
    HeaderRead,  // the first page is read, the file's length not yet (inspect)
    Checking,    // every page is being checked (inspect, thorough)
    SalvageKept, // the rows are owed; the damaged file is still in place
    SetAside,    // the damaged file has moved, the new one (no rows yet) is in its place, the lock let go
    Restoring,   // the restore's transaction is written, not committed
    Restored,    // committed, not yet forgotten
};
// Called at each step on the thread that runs it; empty: nothing is called.
void setRepairStepHook(std::function<void(RepairStep)> hook);

// The files that set-aside and marks leave beside a playlist file, for its removal.
QStringList companionFiles(const QString &path);

// Marks a playlist file as open in this process, in a mark beside it that
// only a normal end removes: a mark found with no opener in this process
// means the last run ended badly (killed, crashed, the power went).
class UseMark
{
public:
    explicit UseMark(const QString &path);
    ~UseMark();
    UseMark(const UseMark &) = delete;
    UseMark &operator=(const UseMark &) = delete;

    // Whether the mark was already there, left by an earlier run.
    static bool leftByEarlierRun(const QString &path);

private:
    QString m_path;
};

} // namespace damaged_file
} // namespace storage
