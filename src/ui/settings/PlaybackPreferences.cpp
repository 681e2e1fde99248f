#include "ui/settings/PlaybackPreferences.h"

#include <QRegularExpression>
#include <QSettings>

#include <algorithm>

namespace xui::customize {

int searchResultLimit()
{
    return QSettings().value(QStringLiteral("customize/search_result_limit"), 100).toInt();
}

bool confirmClosePlayer()
{
    return QSettings().value(QStringLiteral("customize/confirm_close_player"), true).toBool();
}

bool autoPlayNextEpisode()
{
    return QSettings().value(QStringLiteral("customize/auto_play_next_episode"), false).toBool();
}

int clampLeadSecs(int secs)
{
    return std::clamp(secs, 1, 10);
}

int autoNextLeadSecs()
{
    return clampLeadSecs(QSettings().value(QStringLiteral("customize/auto_next_lead_secs"), 1).toInt());
}

} // namespace xui::customize

namespace iptv::watch_config {

namespace {

QString keyFor(const QString &publicId)
{
    return QStringLiteral("lumivex/playlist/%1/watch/resume_enabled").arg(publicId);
}

} // namespace

bool isKeySafeId(const QString &publicId)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return pattern.match(publicId).hasMatch();
}

bool resumeEnabled(const QString &publicId)
{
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
