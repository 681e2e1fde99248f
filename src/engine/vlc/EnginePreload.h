#pragma once

// Loads libVLC's plug-ins ahead of the first player. The first libVLC
// instance of a process reads the whole plug-in bank (from the engine
// folder's plug-in cache once a run has written it); later instances reuse
// it for as long as any instance lives. One instance made on a
// thread of its own when the window is built, and held for the life of the
// process, keeps that cost off the window's thread, where the first player's
// engine is made while the start-up animation runs.
namespace player::engine_preload {

enum class State { NotStarted, Loading, Ready, Failed };

// Once per process, from the window's thread: opens the engine libraries here
// (the plug-in folder is set only for an engine that opened) and makes the
// held instance on its own thread. Later calls do nothing.
void start();

State state();

// Whether the held instance was made on a thread other than the one that
// called start(). False until it is Ready.
bool madeOffTheCallingThread();

} // namespace player::engine_preload
