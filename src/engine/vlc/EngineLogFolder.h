#pragma once

#include <QString>
#include <QStringList>

#include <mutex>
#include <vector>

namespace player {

// Folds libVLC's repeated log lines. The engine repeats some lines hundreds
// of times per stream, often two or three of them in turn ("Failed to create
// video converter", "Too high level of recursion"), so a line is compared
// with the last few distinct lines, not only with the one before it. The
// first occurrence is written; later ones are counted, and the count is
// written as "<line> … repeated N times" when the line leaves the window, at
// the periodic tick, and when the window is flushed (a new stream, a stop).
//
// Not thread-safe: the controller serialises calls.
class EngineLogFolder
{
public:
    static constexpr int kWindow = 8;

    // True when `line` is to be written now; false when it was counted.
    // Lines that leave the window with a count go to `summaries`.
    bool admit(const QString &line, QStringList *summaries);
    // The summaries of every counted line; the window is emptied.
    QStringList flush();
    // The summaries of every counted line; the lines stay in the window with
    // their counts back at 0, so steady repeats keep being counted.
    QStringList takeCounts();

    static QString summary(const QString &line, int repeats);

private:
    struct Slot
    {
        QString line;
        int repeats = 0;
    };
    std::vector<Slot> m_slots; // most recently seen last
};

// What a controller keeps about its engine's log lines, behind one mutex:
// the folder and the URLs of the current and the previous stream, which are
// masked in every engine line (libVLC quotes them in full, credentials too).
struct EngineLogState
{
    std::mutex mutex;
    EngineLogFolder folder;
    // The addresses engine lines are masked with, newest first: each stream
    // opened and the address its redirects led to (libVLC names the one it
    // was given), for the stream now playing and the one before.
    QStringList urls;
    // The stream relay's local addresses, each with the provider's address it
    // stands for: a person reads the provider's (masked) in engine lines.
    QList<QPair<QString, QString>> aliases;
    static constexpr qsizetype kMaxUrls = 4;
};

} // namespace player
