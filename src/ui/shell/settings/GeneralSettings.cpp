#include "ui/shell/settings/GeneralSettings.h"

#include <QSettings>

namespace xui::general_settings {

namespace {

// "general/close_to_tray" -> "General/close_to_tray": the spelling a later
// process reads back from the INI file.
QString fileSpelling(const QString &key)
{
    if (key.isEmpty())
        return key;
    return key.front().toUpper() + key.mid(1);
}

} // namespace

bool value(const QSettings &settings, const char *key, bool fallback)
{
    const QString asWritten = QString::fromLatin1(key);
    if (settings.contains(asWritten))
        return settings.value(asWritten).toBool();
    return settings.value(fileSpelling(asWritten), fallback).toBool();
}

void setValue(QSettings &settings, const char *key, bool value)
{
    const QString asWritten = QString::fromLatin1(key);
    // Only one spelling may hold the value, or the one read first would hide it.
    settings.remove(asWritten);
    settings.setValue(fileSpelling(asWritten), value);
}

bool value(const char *key, bool fallback)
{
    const QSettings settings;
    return value(settings, key, fallback);
}

} // namespace xui::general_settings
