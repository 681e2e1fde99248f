#pragma once

#include "core/config/PlaylistKeys.h"
#include "core/util/PublicId.h"

#include <QSettings>
#include <QVariant>

#include <type_traits>

// Load, seed, save and clear of one playlist settings group whose every field is stored as is
// under "lumivex/playlist/<publicId>/<group>/<name>". A group describes its fields once with a
// callable `fields(settings, visit)` that calls `visit("name", settings.member)` per field; the
// same list then serves reading, seeding and writing, so a key can never be read under one name
// and written under another.
namespace iptv::playlist_settings_group {

// Reads every field, each falling back to the same field of `fallback` when the key is missing.
template <typename Settings, typename Fields>
Settings read(QSettings &s, const QString &publicId, const char *group, const Settings &fallback,
              Fields fields)
{
    Settings out = fallback;
    fields(out, [&](const char *name, auto &member) {
        using Value = std::remove_cvref_t<decltype(member)>;
        member = s.value(playlist_keys::key(publicId, group, name), QVariant::fromValue(member))
                     .template value<Value>();
    });
    return out;
}

template <typename Settings, typename Fields>
Settings load(const QString &publicId, const char *group, const char *caller, Fields fields)
{
    if (!util::acceptPublicId(publicId, caller))
        return {};
    QSettings s;
    return read(s, publicId, group, Settings{}, fields);
}

// Reads the group with `seed` as fallback and writes every key the store lacks, so later reads
// see the seeded values even if the defaults change.
template <typename Settings, typename Fields>
Settings loadOrSeed(const QString &publicId, const Settings &seed, const char *group, const char *caller,
                    Fields fields)
{
    if (!util::acceptPublicId(publicId, caller))
        return seed;
    Settings out;
    {
        QSettings s;
        out = read(s, publicId, group, seed, fields);
        fields(out, [&](const char *name, const auto &member) {
            const QString k = playlist_keys::key(publicId, group, name);
            if (s.contains(k))
                return;
            s.setValue(k, member);
        });
    }
    return out;
}

template <typename Settings, typename Fields>
void save(const QString &publicId, const Settings &settings, const char *group, const char *caller,
          Fields fields)
{
    if (!util::acceptPublicId(publicId, caller))
        return;
    {
        QSettings s;
        fields(settings, [&](const char *name, const auto &member) {
            s.setValue(playlist_keys::key(publicId, group, name), member);
        });
    }
}

inline void clear(const QString &publicId, const char *group, const char *caller)
{
    if (!util::acceptPublicId(publicId, caller))
        return;
    {
        QSettings s;
        s.remove(playlist_keys::group(publicId, group));
    }
}

} // namespace iptv::playlist_settings_group
