#pragma once

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <functional>

// The process-wide log: filter rules for the ten categories, a message handler
// that writes every message to the log file of the current run, to an
// in-memory ring of the newest entries and to the notifier.
namespace logger {

enum class Severity : int {
    Debug = 0,
    Info = 1,
    Warning = 2,
    Error = 3,
};

struct Entry
{
    QDateTime time; // local time the handler received the message (with the local UTC offset)
    Severity severity = Severity::Info;
    QString category; // as the logging call gave it; "default" without one
    QString message;
    // Order of the entry in the run, counted from 1 under the log's lock: a
    // reader that subscribes before it takes a snapshot drops the delivered
    // entries the snapshot already holds (sequence not above its last one).
    quint64 sequence = 0;
};

// How many entries the ring keeps; the oldest is dropped first.
inline constexpr int kRingCapacity = 5000;
// Debug and info lines reach the disk at most this long after they were written.
inline constexpr int kFlushIntervalMs = 250;

enum class InstallMode {
    // Filter rules, handler, ring and the log file of this run (truncated).
    Full,
    // Filter rules, handler and ring, but lines go to stderr in the file's
    // line format (instead of through the previously installed handler) and
    // no file is opened: for a process that may turn out to be a second
    // instance or the self-test and must not empty a running instance's log.
    // openFile() switches to the file later.
    StderrOnly,
};

// Installs the log. Full (the default) does nothing when the log file is open
// already. Without an application-data location nothing is installed. If the
// file cannot be opened, the filter rules stay in force but no handler is
// installed.
void install(InstallMode mode = InstallMode::Full);

// The log file "app.log" is opened (and emptied) only by the holder of the
// per-user log lock ("app.log.lock" beside it), by install() and openFile()
// alike; a process that cannot take the lock writes "app-<pid>.log" instead
// and says so in a warning.
//
// After install(InstallMode::StderrOnly): opens the log file (truncating it),
// writes the byte-order mark, the session banner and the entries already in
// the ring, and from then on writes every line to the file instead of stderr.
// Returns true when the file is open afterwards. Does nothing (and returns
// true) when the file is open already. If the file cannot be opened, lines go
// on to stderr and the ring keeps filling.
bool openFile();

// Stops the flush timer, closes the file and lets go of the log lock; the
// handler stays, so later messages still reach the ring, the notifier and the
// previous handler.
void shutdown();

// Writes buffered lines to the file now.
void flush();

// What starts the repeating flush: given the interval (kFlushIntervalMs) and
// the flush to run at each tick. The default is a QTimer of the installing
// thread. Set before install(), so a test sees the interval asked for and
// runs the ticks itself instead of waiting for them; empty restores the timer.
using FlushTicker = std::function<void(int intervalMs, std::function<void()> tick)>;
void setFlushTicker(FlushTicker ticker);

// Empties the ring; truncates the log file and emits Notifier::cleared when
// there is one. True when the file was emptied.
bool clear();

// A copy of the ring, oldest first.
QList<Entry> snapshot();

// "<application data>/logs" and the log file: the file this process writes
// when one is open ("app.log", or "app-<pid>.log" when another process holds
// the log lock), else "<application data>/logs/app.log"; empty when the
// platform has no application-data location.
QString folderPath();
QString logFilePath();

// The label of a category in the file and the viewer ("PLAYLIST", "EPG", …);
// "SYSTEM" for any name outside the ten.
QString categoryLabel(const QString &category);

// The five-character level text of a severity ("DEBUG", "INFO ", "WARN ",
// "ERROR"), "?????" outside the range.
QString levelText(Severity severity);

class Notifier : public QObject
{
    Q_OBJECT
public:
    static Notifier *instance();

signals:
    void entryAdded(const logger::Entry &entry);
    void cleared();

private:
    Notifier() = default;
    friend struct NotifierHolder;
};

Notifier *notifier();

} // namespace logger

Q_DECLARE_METATYPE(logger::Entry)
