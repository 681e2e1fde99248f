#pragma once

#include <QList>
#include <QString>
#include <QVariant>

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

// Moves the file and its journal files to "<path>.damaged" (replacing an
// earlier damaged copy) and returns what could still be read of the
// favourites and watch positions. The file at `path` is gone afterwards.
Salvage setAside(const QString &path);

// Writes the salvaged rows into the new file at `path` (open and at the
// current schema). Returns the number of rows written.
int restore(const QString &path, const Salvage &salvage);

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
