#include "PlainLibVlc.h"

#include <QByteArray>
#include <QtGlobal>

#include <vlc/vlc.h>

#include <dlfcn.h>

#include <vector>

namespace bench {
namespace {

// The calls of libVLC this player makes, looked up in the system's libVLC
// when the first one is made. libVLC is opened at run time, never linked: a
// benchmark program that linked it had the system's libVLC and its core
// library loaded from its start, and the engine of the player measured in
// the same program, opened by the player's own loader from its engine
// folder, then bound to the system's core library instead of the folder's
// copy. That core library reads its own plug-in folder beside the engine
// folder (the modules the engine folder leaves out among them) and, at the
// engine's first start, wrote the system's plug-in cache anew: the program
// measured a mixture of two engines, not the player's.
struct LibVlc
{
    decltype(&::libvlc_new) newInstance = nullptr;
    decltype(&::libvlc_release) release = nullptr;
    decltype(&::libvlc_media_new_location) mediaNewLocation = nullptr;
    decltype(&::libvlc_media_release) mediaRelease = nullptr;
    decltype(&::libvlc_media_player_new_from_media) playerNewFromMedia = nullptr;
    decltype(&::libvlc_media_player_play) play = nullptr;
    decltype(&::libvlc_media_player_stop) stop = nullptr;
    decltype(&::libvlc_media_player_release) playerRelease = nullptr;
    decltype(&::libvlc_media_player_has_vout) hasVout = nullptr;

    bool complete() const
    {
        return newInstance && release && mediaNewLocation && mediaRelease && playerNewFromMedia && play &&
               stop && playerRelease && hasVout;
    }
};

template <typename Function> void resolve(void *library, const char *name, Function *into)
{
    *into = reinterpret_cast<Function>(::dlsym(library, name));
}

// The system's libVLC, opened once for the process; null when it is absent.
const LibVlc *systemLibVlc()
{
    static const LibVlc *const loaded = []() -> const LibVlc * {
        void *library = ::dlopen("libvlc.so.5", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return nullptr;
        static LibVlc api;
        resolve(library, "libvlc_new", &api.newInstance);
        resolve(library, "libvlc_release", &api.release);
        resolve(library, "libvlc_media_new_location", &api.mediaNewLocation);
        resolve(library, "libvlc_media_release", &api.mediaRelease);
        resolve(library, "libvlc_media_player_new_from_media", &api.playerNewFromMedia);
        resolve(library, "libvlc_media_player_play", &api.play);
        resolve(library, "libvlc_media_player_stop", &api.stop);
        resolve(library, "libvlc_media_player_release", &api.playerRelease);
        resolve(library, "libvlc_media_player_has_vout", &api.hasVout);
        return api.complete() ? &api : nullptr;
    }();
    return loaded;
}

} // namespace

struct PlainLibVlc::Parts
{
    const LibVlc *api = nullptr;
    libvlc_instance_t *instance = nullptr;
    libvlc_media_player_t *player = nullptr;
};

PlainLibVlc::PlainLibVlc(const QStringList &args)
    : m_parts(new Parts)
{
    // libVLC with its own plug-ins only: a benchmark's child inherits the
    // player's engine folder as the extra plug-in path its parent set for
    // the player's engine.
    qunsetenv("VLC_PLUGIN_PATH");
    m_parts->api = systemLibVlc();
    if (!m_parts->api)
        return;
    std::vector<QByteArray> bytes;
    for (const QString &arg : args)
        bytes.push_back(arg.toUtf8());
    bytes.push_back("--vout=vdummy");
    std::vector<const char *> argv;
    for (const QByteArray &b : bytes)
        argv.push_back(b.constData());
    m_parts->instance = m_parts->api->newInstance(int(argv.size()), argv.data());
}

PlainLibVlc::~PlainLibVlc()
{
    if (m_parts->player) {
        m_parts->api->stop(m_parts->player);
        m_parts->api->playerRelease(m_parts->player);
    }
    if (m_parts->instance)
        m_parts->api->release(m_parts->instance);
    delete m_parts;
}

bool PlainLibVlc::play(const QString &address)
{
    if (!m_parts->instance)
        return false;
    const LibVlc &api = *m_parts->api;
    libvlc_media_t *media = api.mediaNewLocation(m_parts->instance, address.toUtf8().constData());
    if (!media)
        return false;
    m_parts->player = api.playerNewFromMedia(media);
    api.mediaRelease(media);
    if (!m_parts->player)
        return false;
    return api.play(m_parts->player) == 0;
}

bool PlainLibVlc::showsPictures() const
{
    return m_parts->player && m_parts->api->hasVout(m_parts->player) > 0;
}

} // namespace bench
