/*
 * Turns logger entries into the plain text of a report and bounds its size: format() builds the
 * text with severityWord() and capToLimit() trims a finished text, both without shared state.
 */
#include "ui/dialogs/ReportLog.h"

#include "core/log/SafeUrl.h"

namespace xui::report_log {

QString severityWord(logger::Severity severity)
{
    switch (severity) {
    case logger::Severity::Debug:
        return QStringLiteral("DEBUG");
    case logger::Severity::Info:
        return QStringLiteral("INFO");
    case logger::Severity::Warning:
        return QStringLiteral("WARN");
    case logger::Severity::Error:
        return QStringLiteral("ERROR");
    }
    // Reached only by a value outside the four enumerators; with no default label, compilers can
    // warn when a new severity is missing above.
    return QStringLiteral("INFO");
}

QString format(const QList<logger::Entry> &entries)
{
    QString text;
    // Only an estimate: longer entries make the string grow.
    text.reserve(entries.size() * kReservePerEntry);
    for (const logger::Entry &entry : entries) {
        text += entry.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        text += QStringLiteral(" [");
        text += severityWord(entry.severity);
        text += QStringLiteral("] ");
        text += entry.category;
        text += QStringLiteral(": ");
        text += fmt::sanitizeCredentials(entry.message);
        text += QLatin1Char('\n');
    }
    return text;
}

QString capToLimit(const QString &text, qint64 limitBytes)
{
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() <= limitBytes)
        return text;
    QByteArray tail = utf8.right(limitBytes);
    // Start at a whole line (this also drops a character cut in half).
    const qsizetype firstBreak = tail.indexOf('\n');
    // With a limit of 5, "ab\ncd\nef\n" leaves the tail "d\nef\n", and cutting through its first
    // break leaves "ef\n". A tail without a break is kept whole.
    if (firstBreak >= 0)
        tail.remove(0, firstBreak + 1);
    return QLatin1String(kTruncatedMarker) + QLatin1Char('\n') + QString::fromUtf8(tail);
}

} // namespace xui::report_log
