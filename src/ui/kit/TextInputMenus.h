#pragma once

namespace xui {

// Installs, once per process, an application-wide event filter that gives
// every line edit, text edit and plain-text edit the default context-menu
// policy, and applies that policy to such widgets that already exist. Does
// nothing without an application object.
void installTextInputMenus();

} // namespace xui
