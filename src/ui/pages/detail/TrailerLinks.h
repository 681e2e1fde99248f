#pragma once

#include <QString>
#include <QUrl>

// How a trailer address becomes what the trailer window shows, and which
// navigations its web view may follow. Pure functions.
namespace xui::trailer {

// The video id of a trailer text: a bare id, a short link's path, an
// "/embed/" or "/shorts/" path or the "v" query item on the video service's
// hosts. Only ids of 6 to 20 characters from [A-Za-z0-9_-] count; anything
// else gives an empty id.
QString videoId(const QString &text);
// A text with "https://" put in front when it holds no "://".
QUrl addressOf(const QString &text);
// Where the trailer goes: the service's watch page for an id, else the
// address itself.
QUrl targetFor(const QString &text);
// The embed address of a (valid) id: autoplay, no related videos.
QUrl embedUrl(const QString &id);
// The small page that embeds the player; empty for an invalid id. The embed
// address is built with QUrl and escaped for the attribute.
QString embedPage(const QString &id);
// The base address the embedding page is loaded with.
QUrl embedBaseUrl();
// Whether the web view may follow a navigation: sub-frames always; the main
// frame only to http, https, about, data and blob addresses.
bool navigationAllowed(const QString &url, bool mainFrame);
// Whether an address may be handed to the system browser: http and https only.
bool browserAllowed(const QUrl &url);

} // namespace xui::trailer
