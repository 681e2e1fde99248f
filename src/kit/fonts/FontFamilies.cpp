#include "kit/fonts/FontFamilies.h"
#include "kit/fonts/LatinGlyphs.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QRegularExpression>

#include <algorithm>

namespace util::fonts {

namespace {

const QStringList kBlocked = {
    QStringLiteral("Webdings"),
    QStringLiteral("Wingdings"),
    QStringLiteral("Wingdings 2"),
    QStringLiteral("Wingdings 3"),
    QStringLiteral("Symbol"),
    QStringLiteral("Marlett"),
    QStringLiteral("Segoe MDL2 Assets"),
    QStringLiteral("Segoe Fluent Icons"),
    QStringLiteral("MS Outlook"),
    QStringLiteral("MT Extra"),
};
const QStringList kReserved = {QStringLiteral("Consolas"), QStringLiteral("Courier New"),
                               QStringLiteral("Source Code Pro")};
const QStringList kUiFallbacks = {QStringLiteral("Helvetica Neue"), QStringLiteral("Lucida Grande")};
const QStringList kMonoCandidates = {QStringLiteral("Menlo"), QStringLiteral("SF Mono"),
                                     QStringLiteral("Monaco")};
const QStringList kPreferredPicker = {QStringLiteral(".SF NS Text"),     QStringLiteral("Helvetica Neue"),
                                      QStringLiteral("Lucida Grande"),   QStringLiteral("Arial"),
                                      QStringLiteral("Times New Roman"), QStringLiteral("Menlo")};

// Qt tells apart a family that several foundries provide as
// "Family [foundry]"; the name the video engine's font lookup (fontconfig)
// knows is the family alone.
QString withoutFoundry(const QString &family)
{
    static const QRegularExpression suffix(QStringLiteral("\\s*\\[[^\\[\\]]*\\]$"));
    return QString(family).remove(suffix);
}

// A family that covers symbols and no script (dingbats, symbol sets) cannot
// show text; neither can a platform's private family. Symbol faces often
// claim the Latin letters' code points for their own glyphs (and count as
// Latin fonts for it), so the family's glyphs for a Latin sentence decide.
bool drawsNoText(const QString &family)
{
    if (QFontDatabase::isPrivateFamily(family))
        return true;
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    if (!systems.isEmpty() &&
        std::all_of(systems.cbegin(), systems.cend(),
                    [](QFontDatabase::WritingSystem ws) { return ws == QFontDatabase::Symbol; }))
        return true;
    QFont font(family);
    font.setStyleStrategy(QFont::NoFontMerging);
    return !latin_glyphs::drawsLatinSample(QRawFont::fromFont(font));
}

bool isInstalled(const QString &family)
{
    if (family.isEmpty())
        return false;
    const QStringList installed = QFontDatabase::families();
    return installed.contains(family, Qt::CaseInsensitive);
}

} // namespace

QStringList platformSubstitutes()
{
    return {QStringLiteral("Helvetica Neue"), QStringLiteral("PingFang SC")};
}

bool isBlockedFontFamily(const QString &family)
{
    return family.startsWith(QLatin1Char('@')) || kBlocked.contains(family, Qt::CaseInsensitive);
}

bool isReservedUiFamily(const QString &family)
{
    return kReserved.contains(family, Qt::CaseInsensitive);
}

QString defaultUiFamily()
{
    const QString system = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    if (isInstalled(system))
        return system;
    for (const QString &fallback : kUiFallbacks) {
        if (isInstalled(fallback))
            return fallback;
    }
    if (!system.isEmpty())
        return system;
    return QStringLiteral("Sans Serif");
}

QString monoFamily()
{
    for (const QString &candidate : kMonoCandidates) {
        if (isInstalled(candidate))
            return candidate;
    }
    // The fixed font may name a generic alias ("Monospace"); the family it
    // resolves to is what stays fixed-pitch in front of other families.
    return QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
}

QStringList systemUiFamilies()
{
    static const QStringList families = [] {
        QStringList preferred;
        for (const QString &family : kPreferredPicker) {
            if (isInstalled(family) && !isBlockedFontFamily(family) &&
                !preferred.contains(family, Qt::CaseInsensitive)) {
                preferred.append(family);
            }
        }
        QStringList rest;
        // Each family once, by the name the engine finds it under, whichever
        // foundries provide it. The engine may take any foundry's face for
        // that name: one face that draws no text leaves the family out (a
        // face whose glyphs cannot be read, such as a Type 1 copy of a
        // symbol font, counts as drawing text).
        const QStringList installedFamilies = QFontDatabase::families();
        QStringList noText;
        for (const QString &installed : installedFamilies) {
            if (drawsNoText(installed))
                noText.append(withoutFoundry(installed));
        }
        for (const QString &installed : installedFamilies) {
            const QString family = withoutFoundry(installed);
            if (family.isEmpty() || isBlockedFontFamily(family) || isReservedUiFamily(family) ||
                noText.contains(family, Qt::CaseInsensitive) ||
                preferred.contains(family, Qt::CaseInsensitive) ||
                rest.contains(family, Qt::CaseInsensitive)) {
                continue;
            }
            rest.append(family);
        }
        std::sort(rest.begin(), rest.end(),
                  [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        return preferred + rest;
    }();
    return families;
}

} // namespace util::fonts
