#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>

namespace player {

// The user's own subtitle style.
struct SubtitleAppearanceSettings
{
    bool customEnabled = false; // off: libVLC's own style, no option at all
    QString fontFamily;         // empty: the engine's own font
    int relFontSize = 16;
    QColor textColor = Qt::white;
    int outlineThickness = 4;
    QColor outlineColor = Qt::black;
    int backgroundOpacity = 0; // 0: no box behind the text
    QColor backgroundColor = Qt::black;

    bool operator==(const SubtitleAppearanceSettings &other) const = default;
};

// The subtitle style in the settings store and its translation into libVLC
// text-renderer options. The options are part of the engine instance's
// arguments, so a changed style reaches engines started afterwards.
class SubtitleAppearanceConfig
{
public:
    SubtitleAppearanceConfig() = delete;

    static SubtitleAppearanceSettings load();
    static void save(const SubtitleAppearanceSettings &settings);

    // The freetype options for the style, each behind `prefix` ("--" for
    // instance arguments); none while the custom style is off.
    static QStringList buildOptions(const SubtitleAppearanceSettings &settings, const QString &prefix);

    // The font families offered for the subtitle font. The interface layer
    // installs its picker list; until then the installed families are offered.
    static QStringList fontFamilies();
    static void setFontFamiliesProvider(std::function<QStringList()> provider);
};

} // namespace player
