/*
 * Turns single QSettings entries into typed values, with a default for a missing one. The resume
 * flag is kept per playlist, so its reader and its writer check the identifier with isKeySafeId
 * before keyFor builds a key from it.
 */
#include "ui/settings/PlaybackPreferences.h"

#include "engine/config/PlayerSettingsKeys.h"

#include <QRegularExpression>
#include <QSettings>

#include <algorithm>

namespace xui::customize {

int searchResultLimit()
{
    // A stored value that is not a number reads as the default, not as "no limit".
    bool ok = false;
    const int value =
        QSettings().value(QLatin1String(kSearchResultLimitKey), kDefaultSearchResultLimit).toInt(&ok);
    return ok ? value : kDefaultSearchResultLimit;
}

bool confirmClosePlayer()
{
    return QSettings().value(QLatin1String(kConfirmClosePlayerKey), true).toBool();
}

bool autoPlayNextEpisode()
{
    return QSettings().value(QLatin1String(player::settings_keys::kAutoPlayNextEpisode), false).toBool();
}

int clampLeadSecs(int secs)
{
    // 0 becomes 1, 25 becomes 10 and 7 stays 7.
    return std::clamp(secs, 1, 10);
}

int autoNextLeadSecs()
{
    return clampLeadSecs(
        QSettings().value(QLatin1String(player::settings_keys::kAutoNextLeadSecs), 1).toInt());
}

} // namespace xui::customize

namespace iptv::watch_config {

namespace {

QString keyFor(const QString &publicId)
{
    // The identifier is inserted as it is, so callers check it first.
    return QStringLiteral("lumivex/playlist/%1/watch/resume_enabled").arg(publicId);
}

} // namespace

bool isKeySafeId(const QString &publicId)
{
    // Static, so the pattern is compiled once.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return pattern.match(publicId).hasMatch();
}

bool resumeEnabled(const QString &publicId)
{
    // QSettings splits keys at a slash, so "a/b" would land on another level of the store; it is
    // turned away before keyFor runs.
    if (publicId.isEmpty() || !isKeySafeId(publicId))
        return true;
    return QSettings().value(keyFor(publicId), true).toBool();
}

void setResumeEnabled(const QString &publicId, bool enabled)
{
    if (publicId.isEmpty() || !isKeySafeId(publicId))
        return;
    QSettings().setValue(keyFor(publicId), enabled);
}

} // namespace iptv::watch_config
