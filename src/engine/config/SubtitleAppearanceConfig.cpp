/*
 * Keeps the subtitle style in QSettings and turns it into text-renderer options. load() and save()
 * pass numbers through unchecked; buildOptions() limits the background opacity when it forms the
 * options. Colours go through readColor() on the way in and rgbValue() on the way out. The font
 * family list is separate from the stored style: it comes from a replaceable provider, shared by
 * the whole process and guarded by a mutex.
 */
#include "engine/config/SubtitleAppearanceConfig.h"

#include <QFontDatabase>
#include <QMutex>
#include <QSettings>

#include <algorithm>

namespace player {
namespace {

const QString kCustomKey = QStringLiteral("player/subtitles/custom_enabled");
const QString kFontKey = QStringLiteral("player/subtitles/font_family");
const QString kRelSizeKey = QStringLiteral("player/subtitles/rel_font_size");
const QString kTextColorKey = QStringLiteral("player/subtitles/text_color");
const QString kOutlineThicknessKey = QStringLiteral("player/subtitles/outline_thickness");
const QString kOutlineColorKey = QStringLiteral("player/subtitles/outline_color");
const QString kBackgroundOpacityKey = QStringLiteral("player/subtitles/background_opacity");
const QString kBackgroundColorKey = QStringLiteral("player/subtitles/background_color");

// A stored colour, or a colour name the store hands back as text; anything
// that is no valid colour reads as the fallback.
QColor readColor(const QSettings &settings, const QString &key, const QColor &fallback)
{
    const QVariant v = settings.value(key);
    if (!v.isValid())
        return fallback;
    // Tries the variant's own conversion first, then parses text as a colour name. Both can end in
    // an invalid QColor, which the last line swaps for the fallback.
    QColor c = v.canConvert<QColor>() ? v.value<QColor>() : QColor();
    if (!c.isValid() && v.typeId() == QMetaType::QString)
        c = QColor(v.toString());
    return c.isValid() ? c : fallback;
}

// Packs the colour as the decimal number of 0xRRGGBB, leaving alpha out: red 255, green 128, blue
// 0 gives 16711680 + 32768 + 0 = 16744448.
int rgbValue(const QColor &c)
{
    return c.red() * 65536 + c.green() * 256 + c.blue();
}

// Guards g_fontFamiliesProvider, which must be read or replaced only while this is held.
QMutex g_providerMutex;
std::function<QStringList()> g_fontFamiliesProvider;

} // namespace

SubtitleAppearanceSettings SubtitleAppearanceConfig::load()
{
    const QSettings settings;
    SubtitleAppearanceSettings out;
    out.customEnabled = settings.value(kCustomKey, false).toBool();
    out.fontFamily = settings.value(kFontKey, QString()).toString();
    out.relFontSize = settings.value(kRelSizeKey, 16).toInt();
    out.textColor = readColor(settings, kTextColorKey, Qt::white);
    out.outlineThickness = settings.value(kOutlineThicknessKey, 4).toInt();
    out.outlineColor = readColor(settings, kOutlineColorKey, Qt::black);
    out.backgroundOpacity = settings.value(kBackgroundOpacityKey, 0).toInt();
    out.backgroundColor = readColor(settings, kBackgroundColorKey, Qt::black);
    return out;
}

void SubtitleAppearanceConfig::save(const SubtitleAppearanceSettings &values)
{
    QSettings settings;
    settings.setValue(kCustomKey, values.customEnabled);
    settings.setValue(kFontKey, values.fontFamily);
    settings.setValue(kRelSizeKey, values.relFontSize);
    settings.setValue(kTextColorKey, values.textColor);
    settings.setValue(kOutlineThicknessKey, values.outlineThickness);
    settings.setValue(kOutlineColorKey, values.outlineColor);
    settings.setValue(kBackgroundOpacityKey, values.backgroundOpacity);
    settings.setValue(kBackgroundColorKey, values.backgroundColor);
    settings.sync();
}

QStringList SubtitleAppearanceConfig::buildOptions(const SubtitleAppearanceSettings &s, const QString &prefix)
{
    if (!s.customEnabled)
        return {};
    QStringList out;
    // A family of blanks counts as none, so no font option is added and the engine's own choice
    // stands.
    const QString font = s.fontFamily.trimmed();
    if (!font.isEmpty())
        out << prefix + QStringLiteral("freetype-font=") + font;
    // Limited here because load() returns the stored number as it is: 300 becomes 255 and -5
    // becomes 0, which also drops the background colour below.
    const int opacity = std::clamp(s.backgroundOpacity, 0, 255);
    // arg() fills each literal before the prefix is joined to it, so a percent sign in the prefix
    // is left alone.
    out << prefix + QStringLiteral("freetype-rel-fontsize=%1").arg(s.relFontSize)
        << prefix + QStringLiteral("freetype-color=%1").arg(rgbValue(s.textColor))
        << prefix + QStringLiteral("freetype-opacity=255")
        << prefix + QStringLiteral("freetype-outline-thickness=%1").arg(s.outlineThickness)
        << prefix + QStringLiteral("freetype-outline-color=%1").arg(rgbValue(s.outlineColor))
        << prefix + QStringLiteral("freetype-outline-opacity=255")
        << prefix + QStringLiteral("freetype-background-opacity=%1").arg(opacity);
    if (opacity > 0)
        out << prefix + QStringLiteral("freetype-background-color=%1").arg(rgbValue(s.backgroundColor));
    return out;
}

QStringList SubtitleAppearanceConfig::fontFamilies()
{
    std::function<QStringList()> provider;
    {
        // Only the copy is made under the lock. The provider runs after its release, so it may
        // take its time or even call setFontFamiliesProvider(), which would otherwise deadlock on
        // this non-recursive mutex.
        QMutexLocker lock(&g_providerMutex);
        provider = g_fontFamiliesProvider;
    }
    return provider ? provider() : QFontDatabase::families();
}

void SubtitleAppearanceConfig::setFontFamiliesProvider(std::function<QStringList()> provider)
{
    QMutexLocker lock(&g_providerMutex);
    // An empty function is accepted and brings back the installed families. A fontFamilies() call
    // already under way finishes with the provider it copied.
    g_fontFamiliesProvider = std::move(provider);
}

} // namespace player
