#include "kit/fonts/Fonts.h"

#include "kit/fonts/FontFamilies.h"

#include <QGuiApplication>
#include <QHash>

namespace ui::fonts {

namespace {

bool gInitialized = false;

// The macOS families of the list are absent on Debian; its own sans-serif
// families close the list so every font resolves to an installed one.
const QStringList kDebianFallbacks = {QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")};

quint32 cacheKey(int pixelSize, Weight weight, Feature feature)
{
    return (quint32(pixelSize) << 16) | (quint32(weight) << 8) | quint32(feature);
}

QHash<quint32, QFont> &cache()
{
    static QHash<quint32, QFont> fonts;
    return fonts;
}

void appendUnique(QStringList &list, const QString &family)
{
    if (!family.isEmpty() && !list.contains(family))
        list.append(family);
}

} // namespace

QStringList uiFamilies()
{
    static const QStringList families = [] {
        QStringList list;
        appendUnique(list, util::fonts::defaultUiFamily());
        for (const QString &substitute : util::fonts::platformSubstitutes())
            appendUnique(list, substitute);
        for (const QString &fallback : kDebianFallbacks)
            appendUnique(list, fallback);
        return list;
    }();
    return families;
}

QFont build(int pixelSize, Weight weight, Feature feature)
{
    QStringList families;
    if (feature == Monospace)
        appendUnique(families, util::fonts::monoFamily());
    for (const QString &family : uiFamilies())
        appendUnique(families, family);

    QFont font;
    font.setFamilies(families);
    font.setPixelSize(std::max(1, pixelSize));
    switch (weight) {
    case Regular:
        font.setWeight(QFont::Normal);
        break;
    case Semibold:
        font.setWeight(QFont::DemiBold);
        break;
    case Bold:
        font.setWeight(QFont::Bold);
        break;
    }
    // Tabular figures would set the OpenType feature "tnum"; the toolkit here
    // offers no per-font feature switch, so the request has no effect.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void initialize()
{
    if (gInitialized || !qGuiApp)
        return;
    gInitialized = true;
    QGuiApplication::setFont(build(13, Regular, None));
}

QFont get(int pixelSize, Weight weight, Feature feature)
{
    initialize();
    pixelSize = std::max(1, pixelSize);
    const quint32 key = cacheKey(pixelSize, weight, feature);
    auto &fonts = cache();
    const auto hit = fonts.constFind(key);
    if (hit != fonts.constEnd())
        return hit.value();
    const QFont font = build(pixelSize, weight, feature);
    fonts.insert(key, font);
    return font;
}

} // namespace ui::fonts
