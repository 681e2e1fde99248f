/*
 * Maps one MediaSettings record to a QSettings group chosen by the playlist's public identifier.
 * Each entry point checks the identifier before it touches the store. Scalars are plain keys,
 * picture adjustments form a subgroup with the identifier as key name, and equaliser bands form a
 * QSettings array. A "seeded" mark, which save() sets and load() demands, tells a saved record
 * from stray keys, so both must agree on it and on the layout.
 */
#include "engine/config/SettingsStore.h"

#include "core/config/PlaylistKeys.h"
#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "core/util/PublicId.h"

#include <QSettings>

namespace player::settingsstore {

namespace {

// The names under the group are camel case, unlike most of the program's keys.
constexpr auto kSeeded = "seeded";
constexpr auto kAspect = "aspect";
constexpr auto kAdjustOn = "adjustOn";
constexpr auto kDeinterlace = "deinterlace";
constexpr auto kDeinterlaceState = "deinterlaceState";
constexpr auto kEqEnabled = "eq/enabled";
constexpr auto kEqPreset = "eq/preset";
constexpr auto kEqPreamp = "eq/preamp";
constexpr auto kAdjust = "adjust";
constexpr auto kEqBands = "eqBands";

QString groupOf(const QString &publicId)
{
    return iptv::playlist_keys::group(publicId, "videosettings");
}

QString latin(const char *name)
{
    return QString::fromLatin1(name);
}

} // namespace

MediaSettings defaults()
{
    return MediaSettings{};
}

MediaSettings load(const QString &publicId)
{
    // Starting from the defaults gives both early returns a complete record: a refused identifier
    // and a group without the mark.
    MediaSettings m = defaults();
    if (!util::acceptPublicId(publicId, "settingsstore::load"))
        return m;
    QSettings settings;
    settings.beginGroup(groupOf(publicId));
    // Keys without the mark are leftovers, never a saved record.
    if (!settings.value(latin(kSeeded), false).toBool())
        return m;

    m.aspect = settings.value(latin(kAspect)).toString();
    m.adjustOn = settings.value(latin(kAdjustOn), false).toBool();
    // A record with "yadif" and no stored state loads as 1 (on); with neither mode nor state it
    // loads as -1 (automatic). A stored state wins over the mode name.
    m.deinterlace = settings.value(latin(kDeinterlace)).toString();
    // Records from before the state existed turned deinterlacing on by naming a mode.
    if (settings.contains(latin(kDeinterlaceState)))
        m.deinterlaceState = settings.value(latin(kDeinterlaceState), -1).toInt();
    else
        m.deinterlaceState = m.deinterlace.isEmpty() ? -1 : 1;
    m.eqEnabled = settings.value(latin(kEqEnabled), false).toBool();
    m.eqPreset = settings.value(latin(kEqPreset), 0).toInt();
    m.eqPreamp = static_cast<float>(settings.value(latin(kEqPreamp), 0.0).toDouble());

    // Groups nest, so the endGroup() after the loop must come before the band array is opened;
    // otherwise the array would be looked up inside the adjustment group.
    settings.beginGroup(latin(kAdjust));
    const QStringList ids = settings.childKeys();
    for (const QString &key : ids) {
        bool ok = false;
        // Identifiers are stored as decimal key names, as save() writes them. A name that does not
        // parse is filed under 0, and insert() keeps the last value read for an identifier.
        int id = key.toInt(&ok, 10);
        if (!ok)
            id = 0;
        m.adjust.insert(id, settings.value(key).toDouble());
    }
    settings.endGroup();

    // Returns the stored element count, or 0 when there is no array, which leaves the band list
    // empty. List order follows the array index.
    const int bands = settings.beginReadArray(latin(kEqBands));
    m.eqBands.reserve(bands);
    for (int i = 0; i < bands; ++i) {
        settings.setArrayIndex(i);
        m.eqBands.append(settings.value(QStringLiteral("v")).toFloat());
    }
    settings.endArray();
    settings.endGroup();

    // Only logged: the caller still gets the record as far as it was read, with fallbacks for
    // missing keys.
    if (settings.status() != QSettings::NoError)
        qCWarning(lcDatabase).noquote()
            << QStringLiteral("video settings load failed publicId=%1 status=%2")
                   .arg(util::logValue(publicId), QString::number(int(settings.status())));
    return m;
}

void save(const QString &publicId, const MediaSettings &m)
{
    if (!util::acceptPublicId(publicId, "settingsstore::save"))
        return;
    QSettings settings;
    settings.beginGroup(groupOf(publicId));
    settings.setValue(latin(kAspect), m.aspect);
    settings.setValue(latin(kAdjustOn), m.adjustOn);
    settings.setValue(latin(kDeinterlace), m.deinterlace);
    settings.setValue(latin(kDeinterlaceState), m.deinterlaceState);
    settings.setValue(latin(kEqEnabled), m.eqEnabled);
    settings.setValue(latin(kEqPreset), m.eqPreset);
    settings.setValue(latin(kEqPreamp), double(m.eqPreamp));

    // Rewritten whole, so identifiers and bands of an earlier save do not linger.
    settings.remove(latin(kAdjust));
    settings.beginGroup(latin(kAdjust));
    for (auto it = m.adjust.cbegin(); it != m.adjust.cend(); ++it)
        settings.setValue(QString::number(it.key()), it.value());
    settings.endGroup();

    // Without this removal, saving 5 bands over 10 would leave the values of the last five in the
    // store.
    settings.remove(latin(kEqBands));
    settings.beginWriteArray(latin(kEqBands));
    for (int i = 0; i < m.eqBands.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("v"), m.eqBands.at(i));
    }
    settings.endArray();

    // Set even when all the values equal the defaults, because load() ignores a group without it.
    settings.setValue(latin(kSeeded), true);
    settings.endGroup();
    // sync() comes before the status check so that an error in writing to permanent storage shows
    // up there.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qCWarning(lcDatabase).noquote()
            << QStringLiteral("video settings save failed publicId=%1 status=%2")
                   .arg(util::logValue(publicId), QString::number(int(settings.status())));
}

void clear(const QString &publicId)
{
    if (!util::acceptPublicId(publicId, "settingsstore::clear"))
        return;
    QSettings settings;
    // Removes the group with everything below it, the "seeded" mark included, so the next load()
    // returns the defaults.
    settings.remove(groupOf(publicId));
    settings.sync();
}

} // namespace player::settingsstore
