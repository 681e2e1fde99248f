#pragma once

#include "core/log/Logger.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport {

// Records every log message that passes the category filters while it lives,
// so a test can check what was logged. It hooks Qt's message handler chain
// (once per process; the hook forwards to the handler that was there before,
// so the log service keeps working whether it was installed before or after).
// Several captures may live at once; each sees every message from the moment
// it was created. Thread-safe: messages may come from any thread.
class LogCapture
{
public:
    struct Line
    {
        logger::Severity severity = logger::Severity::Info;
        QString category; // "default" for messages without a category
        QString message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    // Every captured line, oldest first.
    QList<Line> lines() const;
    // Lines of one category (empty: all) at one severity or above.
    QList<Line> lines(const QString &category, logger::Severity minimum = logger::Severity::Debug) const;
    // The message texts of one category (empty: all categories).
    QStringList messages(const QString &category = QString()) const;

    // Whether a captured message contains `text`; optionally only in one
    // category and at exactly one severity.
    bool contains(const QString &text) const;
    bool contains(const QString &category, logger::Severity severity, const QString &text) const;
    // How many captured messages contain `text`.
    int count(const QString &text) const;

    // Processes events until a message containing `text` arrives or the time
    // runs out; true when it arrived.
    bool waitFor(const QString &text, int timeoutMs = 5000) const;

    void clear();

private:
    friend struct LogCaptureHub;
    void record(const Line &line);

    struct Data;
    Data *m_d;
};

} // namespace testsupport
