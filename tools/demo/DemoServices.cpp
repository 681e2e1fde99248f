#include "DemoServices.h"

namespace demo {

DemoServices::DemoServices(const DemoCatalogueSize &size)
    : m_provider(std::make_unique<DemoProvider>(m_artwork.base(), size))
{
    m_account = std::make_unique<DemoAccount>(m_accountService, m_provider->base());
    m_accountService.makeDefault();
    // The channels a person meets first start without waiting for ffmpeg.
    m_provider->warmLiveClips(m_provider->firstChannelsOfFirstCategory(12));
}

DemoServices::~DemoServices() = default;

bool DemoServices::isRunning() const
{
    return m_accountService.isListening() && m_provider->standIn().isListening() && m_artwork.isListening();
}

QStringList DemoServices::banner() const
{
    const auto &spec = m_provider->catalogue().spec();
    return {
        QStringLiteral("Lumivex Player demo: everything runs on this machine."),
        QStringLiteral("  Sign in with   e-mail: %1   password: %2").arg(kDemoEmail, kDemoPassword),
        QStringLiteral("  Account service  %1").arg(m_accountService.base()),
        QStringLiteral("  Xtream provider  %1  (user %2, password %3)")
            .arg(m_provider->base(), kProviderUser, kProviderPassword),
        QStringLiteral("  Catalogue        %1 live channels in %2 categories, %3 movies, %4 series")
            .arg(spec.liveStreams)
            .arg(spec.liveCategories)
            .arg(spec.movies)
            .arg(spec.series),
        QStringLiteral("  Playlists        Demo TV, Demo TV (M3U), Family (locked, password %1), "
                       "Old provider (expired: the provider refuses it)")
            .arg(kLockPassword),
    };
}

} // namespace demo
