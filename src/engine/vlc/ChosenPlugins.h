#pragma once

#include <QString>

// The plug-ins of libVLC the player plays with, by category: the engine
// folder (NetworkEngineFolder.h) holds these and nothing else. libVLC runs
// every module of its folder that claims a stream, the stream filters between
// an access module and the demuxer included (a manifest parser, a gzip or xz
// unwrapper, a tag skipper), each on the provider's bytes before any module
// the player named: a module the player did not choose is never in the
// folder, so libVLC has none to run.
namespace player::chosen_plugins {

// Whether the plug-in `name` (its file name without the extension,
// "libts_plugin") of the category `category` (the plug-in's sub-folder,
// "demux"; empty for a folder whose plug-ins are not sorted into categories)
// is one the player chose. `ownModules`: the engine takes the player's own
// access, demux and output modules (a libVLC 3.0 engine), so libVLC's http
// and https modules are not chosen.
bool chosen(const QString &category, const QString &name, bool ownModules);

} // namespace player::chosen_plugins
