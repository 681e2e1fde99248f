#pragma once

#include "core/m3u/AttributeList.h"

#include <QHash>
#include <QString>
#include <QtGlobal>

namespace playlist {

// One entry of an extended M3U playlist: the EXTINF attributes, its group,
// the HTTP options written beside it and the kind guessed from title, group
// and URL.
struct Channel
{
    enum Kind { None = 0, Live = 1, Movie = 2, Series = 3, Radio = 4 };

    double duration = -1;
    QString title;
    QString url;
    QString tvgId;
    QString tvgName;
    QString tvgLogo;
    QString tvgChno;
    QString tvgShift;
    QString tvgLanguage;
    QString tvgCountry;
    QString tvgUrl;
    QString groupTitle;
    AttributeList extras; // compact: entries of catch-up playlists carry several each
    QString httpUserAgent;
    QString httpReferrer;
    QString httpCookie;
    QHash<QString, QString> httpHeaders;
    QHash<QString, QString> kodiProps;
    QString extGrp;
    int kind = None;
    int seasonNumber = 0;
    int episodeNumber = 0;
};

} // namespace playlist

// Every member moves by its pointer, so a growing list of entries is
// reallocated in place instead of being copied into a second buffer.
Q_DECLARE_TYPEINFO(playlist::Channel, Q_RELOCATABLE_TYPE);
