#include "Logger.h"
#include "core/util/LogValue.h"

#include "LogCategories.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace logger {

struct NotifierHolder
{
    Notifier notifier;
};

namespace {

Q_GLOBAL_STATIC(NotifierHolder, g_notifier)

// The newest entries, in two queues: the media engine's own lines (libVLC's,
// "vlc ..." in the player category) and everything else. Engine lines may
// fill at most a fifth of the ring, so a burst of them never pushes the
// program's own lines out; past that share the oldest engine line goes.
class Ring
{
public:
    static constexpr std::size_t kEngineShare = std::size_t(kRingCapacity) / 5;

    // Appends a copy of `entry`; when full, the entry dropped moves to
    // `evicted` so that the caller can free it outside the lock.
    void push(const Entry &entry, Entry *evicted)
    {
        const bool engine = isEngineLine(entry);
        std::deque<Entry> &own = engine ? m_engine : m_program;
        if (engine && m_engine.size() >= kEngineShare) {
            *evicted = std::move(m_engine.front());
            m_engine.pop_front();
        } else if (m_engine.size() + m_program.size() >= std::size_t(kRingCapacity)) {
            // The older of the two oldest entries goes.
            std::deque<Entry> &from =
                m_program.empty() ||
                        (!m_engine.empty() && m_engine.front().sequence < m_program.front().sequence)
                    ? m_engine
                    : m_program;
            *evicted = std::move(from.front());
            from.pop_front();
        }
        own.push_back(entry);
    }

    QList<Entry> toList() const
    {
        QList<Entry> list;
        list.reserve(qsizetype(m_engine.size() + m_program.size()));
        auto e = m_engine.cbegin();
        auto p = m_program.cbegin();
        while (e != m_engine.cend() || p != m_program.cend()) {
            if (p == m_program.cend() || (e != m_engine.cend() && e->sequence < p->sequence))
                list.append(*e++);
            else
                list.append(*p++);
        }
        return list;
    }

    void clear()
    {
        m_engine.clear();
        m_program.clear();
    }

private:
    static bool isEngineLine(const Entry &entry)
    {
        return entry.category == QLatin1String("player") && entry.message.startsWith(QLatin1String("vlc "));
    }

    std::deque<Entry> m_engine;
    std::deque<Entry> m_program;
};

enum class Output {
    None,   // ring and notifier only (after shutdown)
    Stderr, // the file is not open yet
    File,
};

// Buffered text is written to the file once it grows past this size, even
// before the next timer tick.
constexpr qsizetype kWriteThreshold = 64 * 1024;
// The longest message a line keeps; the rest is cut with a count.
constexpr qsizetype kMaxMessageChars = 16 * 1024;
// Side files ("app-<pid>.log") of earlier processes kept beside app.log.
constexpr int kKeptSideFiles = 5;

struct State
{
    QMutex mutex; // the logger mutex: guards ring, pending, output and the file pointer
    // Serialises the writes into the file. Taken while the logger mutex is
    // held and kept after it is released, so that a large write does not
    // stall the other logging threads yet buffers reach the file in order.
    QMutex fileMutex;
    Ring ring;
    quint64 sequence = 0; // of the newest entry
    std::unique_ptr<QFile> file;
    // Held while this process writes app.log: the file is emptied only by
    // its holder, so a second process can never empty a running one's log.
    std::unique_ptr<QLockFile> fileLock;
    // Set when the lock was held elsewhere and this process writes a file of
    // its own; said in the log once the handler is in place.
    QString sideFile;
    QByteArray pending; // UTF-8 lines not yet handed to the file
    // Whether the file refused the last lines handed to it (the disk is
    // full); guarded by fileMutex.
    bool fileRefuses = false;
    Output output = Output::None;

    // Owned by the installing (main) thread.
    QTimer *timer = nullptr;
    FlushTicker ticker; // replaces the timer when set
    bool tickerStarted = false;
    bool rulesSet = false;
    bool shutDown = false;
    std::atomic<bool> handlerInstalled{false};
    QtMessageHandler previous = nullptr;
};

// Deliberately never destroyed: messages may still arrive while static
// objects are torn down at process exit.
State &state()
{
    static State *s = new State;
    return *s;
}

Severity severityOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return Severity::Debug;
    case QtWarningMsg:
        return Severity::Warning;
    case QtCriticalMsg:
    case QtFatalMsg:
        return Severity::Error;
    case QtInfoMsg:
    default:
        return Severity::Info;
    }
}

const char *levelAscii(Severity severity)
{
    switch (severity) {
    case Severity::Debug:
        return "DEBUG";
    case Severity::Info:
        return "INFO ";
    case Severity::Warning:
        return "WARN ";
    case Severity::Error:
        return "ERROR";
    }
    return "?????";
}

const char *const kCategoryNames[] = {"playlists", "epg", "network",  "app",    "player",
                                      "auth",      "ui",  "database", "update", "system"};

QString filterRules()
{
    QString rules = QStringLiteral("*.debug=false\n*.info=false\n*.warning=false\n*.critical=true\n");
    for (const char *name : kCategoryNames) {
        const QString n = QString::fromLatin1(name);
        rules += n + QStringLiteral(".debug=true\n");
        rules += n + QStringLiteral(".info=true\n");
        rules += n + QStringLiteral(".warning=true\n");
    }
    return rules;
}

void appendPadded(QByteArray &out, int value, int width)
{
    char digits[8];
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = char('0' + value % 10);
        value /= 10;
    }
    out.append(digits, width);
}

// "yyyy-MM-dd HH:mm:ss.zzz", built by hand: this runs for every message.
void appendTime(QByteArray &out, const QDateTime &time)
{
    const QDate d = time.date();
    const QTime t = time.time();
    appendPadded(out, d.year(), 4);
    out.append('-');
    appendPadded(out, d.month(), 2);
    out.append('-');
    appendPadded(out, d.day(), 2);
    out.append(' ');
    appendPadded(out, t.hour(), 2);
    out.append(':');
    appendPadded(out, t.minute(), 2);
    out.append(':');
    appendPadded(out, t.second(), 2);
    out.append('.');
    appendPadded(out, t.msec(), 3);
}

// Characters that would change how a line reads or where it ends: the line
// feed, format characters (bidirectional overrides and isolates, zero-width
// joiners, language tags and the musical format characters beyond the basic
// plane), controls other than tab, line or paragraph separators, and halves
// of a surrogate pair that stand alone. Judged per code point, not per
// UTF-16 unit, so characters outside the basic plane are seen for what they are.
bool needsEscape(char32_t c)
{
    if (c == U'\t')
        return false;
    if (c == U'\n')
        return true;
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Format || category == QChar::Other_Control ||
           category == QChar::Separator_Line || category == QChar::Separator_Paragraph ||
           category == QChar::Other_Surrogate;
}

// The code point at `i` and how many UTF-16 units it takes (a lone half of
// a surrogate pair is a code point of its own).
char32_t codePointAt(const QString &text, qsizetype i, qsizetype *units)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    }
    *units = 1;
    return c.unicode();
}

// "\n" for a line feed, "\uXXXX" in the basic plane, "\UXXXXXXXX" beyond it.
QString escapeOf(char32_t c)
{
    if (c == U'\n')
        return QStringLiteral("\\n");
    if (c > 0xFFFF)
        return QStringLiteral("\\U%1").arg(uint(c), 8, 16, QLatin1Char('0'));
    return QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
}

// A message as the log keeps it: such characters escaped and at most
// kMaxMessageChars of it. Outside text reaches messages (names, answers of
// servers); in the file and the viewer it must neither reverse what follows
// it, nor start a line that looks like an entry of its own, nor fill the
// disk with one line.
QString loggable(const QString &text)
{
    qsizetype first = 0;
    qsizetype units = 1;
    while (first < text.size() && !needsEscape(codePointAt(text, first, &units)))
        first += units;
    if (first == text.size() && text.size() <= kMaxMessageChars)
        return text;
    QString out = text.left(std::min(first, kMaxMessageChars));
    qsizetype i = out.size();
    while (i < text.size() && out.size() < kMaxMessageChars) {
        const char32_t c = codePointAt(text, i, &units);
        if (needsEscape(c))
            out += escapeOf(c);
        else
            out += text.mid(i, units);
        i += units;
    }
    if (i < text.size())
        out += QStringLiteral(" \u2026 (cut, %1 characters in all)").arg(text.size());
    return out;
}

// Whether the writer of a side file still runs: every writer holds an
// advisory lock on its open file until it closes it or ends, and the kernel
// lets go of it then even after a crash. Taking the lock here therefore
// means no process writes the file any more. Holding it, the file is deleted.
bool removeUnlessWritten(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    bool removed = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        removed = QFile::remove(path);
    ::close(fd);
    return removed;
}

// Deletes the side files of earlier processes but the newest few; `own` is
// this process's and stays, and so does every file whose writer still runs.
void pruneSideFiles(const QString &own)
{
    QDir folder(folderPath());
    const QFileInfoList files = folder.entryInfoList({QStringLiteral("app-*.log")}, QDir::Files, QDir::Time);
    int kept = 0;
    for (const QFileInfo &file : files) {
        if (file.absoluteFilePath() == QFileInfo(own).absoluteFilePath())
            continue;
        if (++kept > kKeptSideFiles)
            removeUnlessWritten(file.absoluteFilePath());
    }
}

// Opens this process's side file and takes its writer's lock before the
// file is emptied. Another start may prune between the open and the lock;
// the file is then opened again under its name.
std::unique_ptr<QFile> openSideFile(const QString &path)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        auto file = std::make_unique<QFile>(path);
        if (!file->open(QIODevice::ReadWrite | QIODevice::Text))
            return nullptr;
        if (::flock(file->handle(), LOCK_EX | LOCK_NB) != 0)
            return nullptr;
        struct stat opened = {};
        struct stat named = {};
        if (::fstat(file->handle(), &opened) != 0)
            return nullptr;
        if (::stat(QFile::encodeName(path).constData(), &named) == 0 && named.st_dev == opened.st_dev &&
            named.st_ino == opened.st_ino) {
            if (!file->resize(0))
                return nullptr;
            return file;
        }
    }
    return nullptr;
}

QByteArray formatLine(const Entry &entry)
{
    const QByteArray message = entry.message.toUtf8();
    QByteArray line;
    line.reserve(23 + 2 + 5 + 2 + 8 + 2 + message.size() + 1);
    appendTime(line, entry.time);
    line.append("  ");
    line.append(levelAscii(entry.severity));
    line.append("  ");
    const QByteArray label = categoryLabel(entry.category).toUtf8();
    line.append(label);
    for (qsizetype i = label.size(); i < 8; ++i)
        line.append(' ');
    line.append("  ");
    line.append(message);
    line.append('\n');
    return line;
}

// Hands `bytes` to the file's descriptor, all of them: 0, or the system's
// cause of the failure. QFile takes a write the disk cut short (the file
// took part of it, then the disk was full) for a shorter success with no
// error, and names it "Unknown error": the cause is lost there.
int writeAll(QFile &file, const QByteArray &bytes)
{
    const int fd = file.handle();
    if (fd < 0)
        return EBADF;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        done += n;
    }
    return 0;
}

// Says on standard error when the file starts to refuse lines (and why, in
// the system's words), and when it takes them again. Every line went to
// standard error as well, so nothing is lost in silence: the reader of the
// file learns where the rest went. Called with the file mutex held.
void noteFileOutcome(State &s, int error)
{
    const bool refused = error != 0;
    if (refused == s.fileRefuses)
        return;
    s.fileRefuses = refused;
    char text[256] = {};
    const QByteArray note =
        refused ? "log file cannot be written (" + QByteArray(::strerror_r(error, text, sizeof text)) +
                      "): its lines reach standard error only\n"
                : QByteArray("log file written again: the lines before went to standard error only\n");
    std::fwrite(note.constData(), 1, std::size_t(note.size()), stderr);
}

// Hands the buffered text to the file (straight to the system: the file
// keeps no buffer of its own). Called with the logger mutex held; keeps it.
void writePendingLocked(State &s)
{
    if (!s.file)
        return;
    QMutexLocker fileLocker(&s.fileMutex);
    int error = 0;
    if (!s.pending.isEmpty()) {
        error = writeAll(*s.file, s.pending);
        s.pending.clear();
    }
    noteFileOutcome(s, error);
}

// The same, but releases the logger mutex before writing: other threads go
// on logging into a fresh buffer while this one is written.
void writePendingUnlocking(State &s, QMutexLocker<QMutex> &locker)
{
    if (!s.file) {
        locker.unlock();
        return;
    }
    QMutexLocker fileLocker(&s.fileMutex);
    QFile *file = s.file.get(); // replaced only with both mutexes held
    QByteArray buffer;
    buffer.swap(s.pending);
    locker.unlock();
    int error = 0;
    if (!buffer.isEmpty())
        error = writeAll(*file, buffer);
    noteFileOutcome(s, error);
}

// The local time now. Asking the time-zone rules for every message would
// serialise all logging threads on the C library's time-zone lock, so each
// thread looks the offset from UTC up at most once per second (offsets only
// change on whole seconds) and the time carries that offset.
QDateTime localNow()
{
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    const qint64 second = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
    thread_local qint64 cachedSecond = std::numeric_limits<qint64>::min();
    thread_local int offsetSeconds = 0;
    if (second != cachedSecond) {
        offsetSeconds = QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime).offsetFromUtc();
        cachedSecond = second;
    }
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, offsetSeconds);
}

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    State &s = state();
    // A message written while this thread is inside the handler (for example
    // by a slot connected directly to entryAdded) must not deadlock on the
    // logger mutex nor recurse without end: it only reaches the previous
    // handler.
    thread_local bool inside = false;
    if (inside) {
        if (s.previous)
            s.previous(type, context, text);
        return;
    }
    inside = true;

    Entry entry;
    entry.time = localNow();
    entry.severity = severityOf(type);
    entry.category = context.category ? QString::fromLatin1(context.category) : QStringLiteral("default");
    entry.message = loggable(text);
    const QByteArray line = formatLine(entry);

    Output output;
    Entry evicted; // freed after the mutex is released
    {
        QMutexLocker locker(&s.mutex);
        entry.sequence = ++s.sequence;
        s.ring.push(entry, &evicted);
        output = s.output;
        if (output == Output::File) {
            s.pending.append(line);
            if (entry.severity >= Severity::Warning || s.pending.size() >= kWriteThreshold)
                writePendingUnlocking(s, locker);
        } else if (output == Output::Stderr) {
            std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
        }
    }

    if (Notifier *n = Notifier::instance())
        emit n->entryAdded(entry);

    // In stderr mode the line was written there already.
    if (output != Output::Stderr && s.previous)
        s.previous(type, context, text);
    inside = false;
}

void registerEntryType()
{
    qRegisterMetaType<logger::Entry>("logger::Entry");
}

// Rules, meta-type and folder; false when there is no application-data
// location (then nothing is installed).
bool prepare()
{
    State &s = state();
    registerEntryType();
    Notifier::instance(); // created on the installing (main) thread
    const QString folder = folderPath();
    if (folder.isEmpty())
        return false;
    QDir().mkpath(folder);
    if (!s.rulesSet) {
        QLoggingCategory::setFilterRules(filterRules());
        s.rulesSet = true;
    }
    return true;
}

void installHandler()
{
    State &s = state();
    if (s.handlerInstalled.exchange(true))
        return;
    s.previous = qInstallMessageHandler(messageHandler);
}

void flushAtExit()
{
    State &s = state();
    QMutexLocker locker(&s.mutex);
    writePendingLocked(s);
}

// "<logs>/app.log", the file of the one instance.
QString appLogPath()
{
    const QString folder = folderPath();
    if (folder.isEmpty())
        return QString();
    return folder + QStringLiteral("/app.log");
}

// The per-user log lock; null when another process holds it or it cannot be
// made.
std::unique_ptr<QLockFile> takeFileLock(const QString &logFile)
{
    auto lock = std::make_unique<QLockFile>(logFile + QStringLiteral(".lock"));
    // A live holder never goes stale by age; a dead one is recognised by its
    // process id and taken over.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

// Opens and truncates the file, writes the byte-order mark and the banner,
// then every entry the ring holds so far (lines logged before the file was
// opened). app.log is opened only under the log lock; without it the file is
// "app-<pid>.log" beside it. Called with the mutex held.
bool openFileLocked(State &s, bool withRingEntries)
{
    QString path = appLogPath();
    auto lock = takeFileLock(path);
    if (!lock)
        path = folderPath() + QStringLiteral("/app-%1.log").arg(QCoreApplication::applicationPid());
    std::unique_ptr<QFile> file;
    if (lock) {
        file = std::make_unique<QFile>(path);
        if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            return false;
    } else {
        file = openSideFile(path);
        if (!file)
            return false;
    }
    // The log names the user's playlists and servers: for the user alone.
    file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!lock)
        pruneSideFiles(path);
    const QByteArray rule(80, '=');
    QByteArray head("\xEF\xBB\xBF");
    head += rule + '\n';
    head += "===== Session started at " + QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8() +
            " =====\n";
    head += rule + '\n';
    file->write(head);
    if (withRingEntries) {
        for (const Entry &entry : s.ring.toList())
            file->write(formatLine(entry));
    }
    file->flush();
    QMutexLocker fileLocker(&s.fileMutex);
    s.file = std::move(file);
    s.fileLock = std::move(lock);
    s.sideFile = s.fileLock ? QString() : path;
    s.pending.clear();
    s.output = Output::File;
    return true;
}

// Says where this process logs when app.log belongs to another one.
void reportSideFile()
{
    State &s = state();
    QString side;
    {
        QMutexLocker locker(&s.mutex);
        side = std::exchange(s.sideFile, QString());
    }
    if (!side.isEmpty()) {
        qCWarning(lcSystem).noquote()
            << QStringLiteral("log file in use by another instance writing %1").arg(util::logValue(side));
    }
}

void startTimer()
{
    State &s = state();
    if (s.timer || s.tickerStarted || !QCoreApplication::instance())
        return;
    if (s.ticker) {
        s.tickerStarted = true;
        s.ticker(kFlushIntervalMs, [] { flush(); });
        qAddPostRoutine(flushAtExit);
        return;
    }
    s.timer = new QTimer;
    s.timer->setInterval(kFlushIntervalMs);
    QObject::connect(s.timer, &QTimer::timeout, [] { flush(); });
    s.timer->start();
    qAddPostRoutine(flushAtExit);
}

} // namespace

void install(InstallMode mode)
{
    State &s = state();
    {
        QMutexLocker locker(&s.mutex);
        if (s.file)
            return;
    }
    if (s.shutDown)
        return;

    if (mode == InstallMode::StderrOnly) {
        if (s.handlerInstalled.load())
            return;
        if (!prepare())
            return;
        {
            QMutexLocker locker(&s.mutex);
            s.output = Output::Stderr;
        }
        installHandler();
        return;
    }

    if (!prepare())
        return;
    {
        QMutexLocker locker(&s.mutex);
        // After a stderr-only start the ring may already hold lines: they go
        // to the file below the banner.
        if (!openFileLocked(s, s.handlerInstalled.load()))
            return;
    }
    installHandler();
    startTimer();
    reportSideFile();
}

bool openFile()
{
    State &s = state();
    {
        QMutexLocker locker(&s.mutex);
        if (s.file)
            return true;
    }
    if (s.shutDown)
        return false;
    if (!s.handlerInstalled.load()) {
        install(InstallMode::Full);
        QMutexLocker locker(&s.mutex);
        return bool(s.file);
    }
    const QString folder = folderPath();
    if (folder.isEmpty())
        return false;
    QDir().mkpath(folder);
    {
        QMutexLocker locker(&s.mutex);
        if (!openFileLocked(s, true))
            return false;
    }
    startTimer();
    reportSideFile();
    return true;
}

void setFlushTicker(FlushTicker ticker)
{
    state().ticker = std::move(ticker);
}

void shutdown()
{
    State &s = state();
    if (s.timer) {
        s.timer->stop();
        delete s.timer;
        s.timer = nullptr;
    }
    QMutexLocker locker(&s.mutex);
    if (s.file) {
        writePendingLocked(s);
        QMutexLocker fileLocker(&s.fileMutex);
        s.file->close();
        s.file.reset();
        s.fileLock.reset();
        s.shutDown = true;
    }
    s.output = Output::None;
}

void flush()
{
    State &s = state();
    QMutexLocker locker(&s.mutex);
    writePendingUnlocking(s, locker);
}

bool clear()
{
    State &s = state();
    QMutexLocker locker(&s.mutex);
    s.ring.clear();
    if (!s.file)
        return false;
    writePendingLocked(s);
    {
        QMutexLocker fileLocker(&s.fileMutex);
        if (!s.file->resize(0))
            return false;
        s.file->seek(0);
    }
    if (Notifier *n = Notifier::instance())
        emit n->cleared();
    return true;
}

QList<Entry> snapshot()
{
    State &s = state();
    QMutexLocker locker(&s.mutex);
    return s.ring.toList();
}

QString folderPath()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        return QString();
    return base + QStringLiteral("/logs");
}

QString logFilePath()
{
    State &s = state();
    {
        // The file pointer changes only with both mutexes held.
        QMutexLocker locker(&s.mutex);
        if (s.file)
            return s.file->fileName();
    }
    return appLogPath();
}

QString categoryLabel(const QString &category)
{
    static const QHash<QString, QString> labels = {
        {QStringLiteral("playlists"), QStringLiteral("PLAYLIST")},
        {QStringLiteral("epg"), QStringLiteral("EPG")},
        {QStringLiteral("network"), QStringLiteral("NETWORK")},
        {QStringLiteral("app"), QStringLiteral("APP")},
        {QStringLiteral("player"), QStringLiteral("PLAYER")},
        {QStringLiteral("auth"), QStringLiteral("AUTH")},
        {QStringLiteral("ui"), QStringLiteral("UI")},
        {QStringLiteral("database"), QStringLiteral("DATABASE")},
        {QStringLiteral("update"), QStringLiteral("UPDATE")},
        {QStringLiteral("system"), QStringLiteral("SYSTEM")},
    };
    return labels.value(category, QStringLiteral("SYSTEM"));
}

QString levelText(Severity severity)
{
    return QString::fromLatin1(levelAscii(severity));
}

Notifier *Notifier::instance()
{
    if (g_notifier.isDestroyed())
        return nullptr;
    static const bool registered = (registerEntryType(), true);
    Q_UNUSED(registered);
    return &g_notifier->notifier;
}

Notifier *notifier()
{
    return Notifier::instance();
}

} // namespace logger
