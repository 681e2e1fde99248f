#pragma once

#include <QByteArray>
#include <QString>

// The engine the player plays with can only open network streams.
//
// libVLC picks the module that opens an address by the address's scheme, and
// follows a server's redirect by opening the new address the same way: a
// server that answers with "file:///…" gets a local file opened when the
// engine holds a module for local files. No option turns those modules off,
// and libVLC always loads every plug-in under the folder beside its core
// library. So the player's engine is a folder of its own, made from the
// chosen engine (an engine folder, or the system's libVLC): a copy of the core
// library (libVLC finds its plug-ins from the core library's own place), its
// libVLC beside it, and a plug-in folder of links to the plug-ins the player
// chose, none of which opens anything but a network stream. Whatever a server
// answers, the engine then has no module to open a local path with, nor one
// the player did not choose to read the server's bytes.
//
// A libVLC 3.0 engine's folder also holds the player's own video output
// module (vout_module::bytes) among its "video_output" plug-ins, and its own
// demux module (demux_module::bytes) among the "demux" ones, and its own
// access module for http and https (access_module::bytes) among the
// "access" ones; the folder's
// name changes with the modules, so a folder made with another build's
// modules is never reused.
namespace player::network_engine {

// Whether a plug-in file of the engine's plug-in folder is kept: only the
// plug-ins the player chose (ChosenPlugins.h), so no module that opens a local
// path, and no stream filter or demuxer that would read a provider's bytes
// before the ones the player names. `category` is the plug-in's sub-folder
// ("access", "codec", …). An engine that takes the player's own modules
// (`ownModules`, a libVLC 3.0 engine) keeps none of libVLC's http and https
// modules: the player's own access module reads the web for it, through the
// player's reader.
bool keepsPlugin(const QString &category, const QString &fileName, bool ownModules = true);

// Tests only: the folders made from now on keep every plug-in (the rules
// above switched off), so a test shows what the player's other guards do
// alone. To be called before the first engine of the process starts.
void keepEveryPluginForTesting(bool keep);

// Tests only: the folders made from now on hold `bytes` as the player's own
// output module, as a build with another module would (empty: the built one).
void useOwnOutputForTesting(const QByteArray &bytes);

// The folder of the engine made from `engineDir` (empty: the system's
// libVLC), made under `root` the first time and reused while its source and
// the player's own output module are unchanged. Empty when it could not be made, with the reason in `error`.
QString prepare(const QString &engineDir, const QString &root, QString *error);

// The same, under the user's cache folder, once per process and source: the
// folder every libVLC of this process is loaded from.
QString folderFor(const QString &engineDir, QString *error);

} // namespace player::network_engine
