#include "PlainLibVlc.h"

#include <vlc/vlc.h>

#include <vector>

namespace bench {

struct PlainLibVlc::Parts
{
    libvlc_instance_t *instance = nullptr;
    libvlc_media_player_t *player = nullptr;
};

PlainLibVlc::PlainLibVlc(const QStringList &args)
    : m_parts(new Parts)
{
    std::vector<QByteArray> bytes;
    for (const QString &arg : args)
        bytes.push_back(arg.toUtf8());
    bytes.push_back("--vout=vdummy");
    std::vector<const char *> argv;
    for (const QByteArray &b : bytes)
        argv.push_back(b.constData());
    m_parts->instance = libvlc_new(int(argv.size()), argv.data());
}

PlainLibVlc::~PlainLibVlc()
{
    if (m_parts->player) {
        libvlc_media_player_stop(m_parts->player);
        libvlc_media_player_release(m_parts->player);
    }
    if (m_parts->instance)
        libvlc_release(m_parts->instance);
    delete m_parts;
}

bool PlainLibVlc::play(const QString &address)
{
    if (!m_parts->instance)
        return false;
    libvlc_media_t *media = libvlc_media_new_location(m_parts->instance, address.toUtf8().constData());
    if (!media)
        return false;
    m_parts->player = libvlc_media_player_new_from_media(media);
    libvlc_media_release(media);
    if (!m_parts->player)
        return false;
    return libvlc_media_player_play(m_parts->player) == 0;
}

bool PlainLibVlc::showsPictures() const
{
    return m_parts->player && libvlc_media_player_has_vout(m_parts->player) > 0;
}

} // namespace bench
