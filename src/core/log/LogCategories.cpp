/*
 * Defines the category objects behind the accessor functions, each built on its first use. The
 * name strings must match the logger's list of category names, because its filter rules switch off
 * debug, info and warning for any other name.
 */
#include "LogCategories.h"

// QtDebugMsg as the enabled threshold: every level passes the category itself.
Q_LOGGING_CATEGORY(lcPlaylistsCategory, "playlists", QtDebugMsg)
Q_LOGGING_CATEGORY(lcEpgCategory, "epg", QtDebugMsg)
Q_LOGGING_CATEGORY(lcNetworkCategory, "network", QtDebugMsg)
Q_LOGGING_CATEGORY(lcAppCategory, "app", QtDebugMsg)
Q_LOGGING_CATEGORY(lcPlayerCategory, "player", QtDebugMsg)
Q_LOGGING_CATEGORY(lcAuthCategory, "auth", QtDebugMsg)
Q_LOGGING_CATEGORY(lcUiCategory, "ui", QtDebugMsg)
Q_LOGGING_CATEGORY(lcDatabaseCategory, "database", QtDebugMsg)
Q_LOGGING_CATEGORY(lcUpdateCategory, "update", QtDebugMsg)
Q_LOGGING_CATEGORY(lcSystemCategory, "system", QtDebugMsg)

const QLoggingCategory &lcPlaylists()
{
    return lcPlaylistsCategory();
}
const QLoggingCategory &lcEpg()
{
    return lcEpgCategory();
}
const QLoggingCategory &lcNetwork()
{
    return lcNetworkCategory();
}
const QLoggingCategory &lcApp()
{
    return lcAppCategory();
}
// The ring counts a message here that starts with "vlc " as an engine line, limited to a fifth of
// its capacity.
const QLoggingCategory &lcPlayer()
{
    return lcPlayerCategory();
}
const QLoggingCategory &lcAuth()
{
    return lcAuthCategory();
}
const QLoggingCategory &lcUi()
{
    return lcUiCategory();
}
const QLoggingCategory &lcDatabase()
{
    return lcDatabaseCategory();
}
const QLoggingCategory &lcUpdate()
{
    return lcUpdateCategory();
}
// Its label "SYSTEM" is also the fallback for unlisted categories, whose critical messages still
// pass the filter.
const QLoggingCategory &lcSystem()
{
    return lcSystemCategory();
}
