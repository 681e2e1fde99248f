#pragma once

class QSettings;

// The switches of the "general" settings group ("general/close_to_tray",
// "general/confirm_before_quit", "general/single_instance"; the key texts are
// the SettingsDialog constants). Every reader and writer goes through here,
// because Qt's INI format does not give the group back as written: a group
// named "general" is saved as "[%General]" and the next process reads it as
// "General". Values are written under the spelling the file gives back, and
// read from the spelling of this process first (a value set earlier in this
// run under the key text) and then from the spelling of the file.
namespace xui::general_settings {

bool value(const QSettings &settings, const char *key, bool fallback);
void setValue(QSettings &settings, const char *key, bool value);

// Through a default-constructed settings object.
bool value(const char *key, bool fallback);

} // namespace xui::general_settings
