/*
 * Builds the detail pages' short texts as free functions: fixed wording passes through one
 * file-local tr(), and buildEpisodeMeta() combines several formatters with server-supplied values.
 */
#include "ui/pages/detail/DetailTexts.h"
#include "kit/widgets/PlainToolTip.h"

#include <QCoreApplication>
#include <QStringList>

namespace xui::detail {

namespace {

// Gives these free functions a fixed translation context; without a matching translation the
// source text comes back.
QString tr(const char *text)
{
    return QCoreApplication::translate("xui::detail", text);
}

// Two spaces, a middle dot, two spaces.
const QString kMetaSeparator = QStringLiteral("  \u00B7  ");

} // namespace

QString formatDurationSeconds(int seconds)
{
    // The remainder below a minute is dropped: 3725 gives "1h 02m" and 3599 gives "59m".
    if (seconds < 1)
        return {};
    if (seconds >= 3600)
        return tr("%1h %2m").arg(seconds / 3600).arg((seconds % 3600) / 60, 2, 10, QLatin1Char('0'));
    return tr("%1m").arg(seconds / 60);
}

QString formatMinutes(int minutes)
{
    return tr("%1 min").arg(minutes);
}

QString formatVideoHeightTag(int height)
{
    // Tested from the largest down, so the first bound reached wins: 1440 is tagged "1080p", 800
    // "720p" and 360 "360p".
    if (height >= 2000)
        return QStringLiteral("4K");
    if (height >= 1000)
        return QStringLiteral("1080p");
    if (height >= 700)
        return QStringLiteral("720p");
    if (height >= 450)
        return QStringLiteral("480p");
    return tr("%1p").arg(height);
}

QString formatBitrate(int kbps)
{
    return tr("%1 kbps").arg(kbps);
}

QString buildEpisodeMeta(const xtreamcodes::Episode &episode)
{
    QStringList parts;
    const auto &info = episode.info;
    // Rounds to the nearest minute, unlike formatDurationSeconds(): 2670 s gives (2670 + 30) / 60
    // = 45. The server's own duration text is used only when no positive number of seconds exists.
    if (info.durationSecs && *info.durationSecs > 0)
        parts << formatMinutes((*info.durationSecs + 30) / 60);
    else if (info.duration && !info.duration->isEmpty())
        parts << *info.duration;
    if (info.height && *info.height > 0)
        parts << formatVideoHeightTag(*info.height);
    if (info.releaseDate && info.releaseDate->isValid())
        parts << info.releaseDate->toString(QStringLiteral("yyyy"));
    if (info.bitrate && *info.bitrate > 0)
        parts << formatBitrate(*info.bitrate);
    return parts.join(kMetaSeparator);
}

QString episodeBadgeText(int number)
{
    // Two digits are a minimum: 7 gives "E07", 123 gives "E123".
    return tr("E%1").arg(number, 2, 10, QLatin1Char('0'));
}

QString defaultEpisodeTitle(int number)
{
    return tr("Episode %1").arg(number);
}

QString defaultUntitledTitle()
{
    return tr("Untitled");
}

QString seasonDisplayLabel(int number, const QString &name)
{
    const QString trimmed = name.trimmed();
    if (!trimmed.isEmpty())
        return trimmed;
    return tr("Season %1").arg(number);
}

QString plainToolTip(const QString &text)
{
    // The xui:: qualifier is needed; unqualified, the name would find this function and recurse.
    return xui::plainToolTip(text);
}

} // namespace xui::detail
