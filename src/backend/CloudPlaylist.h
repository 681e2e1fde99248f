#pragma once

#include <QMetaType>
#include <QString>

// One cloud playlist as the account service sends it: the record the
// dashboard lists, the session opens and the offline cache keeps. The account
// client names it ApiClient::Playlist.
struct CloudPlaylist
{
    int id = 0;
    QString publicId;
    int sortId = 0;
    QString name;
    QString url;
    QString notes;
    QString lockPassword;
    bool apiSupport = true;
    QString epgUrl;
    QString epgSource = QStringLiteral("internal");
    QString streamFormat = QStringLiteral("ts");
    int epgRefreshHours = 24;
    int epgShiftHours = 0;
    QString createdAt;
    QString updatedAt;
};

Q_DECLARE_METATYPE(CloudPlaylist)
