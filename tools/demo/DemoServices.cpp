#include "DemoServices.h"

namespace demo {

DemoServices::DemoServices(const DemoCatalogueSize &size, int warmChannels)
    : m_artwork(std::make_unique<DemoArtwork>())
    , m_provider(std::make_unique<DemoProvider>(m_artwork->base(), size))
{
    m_account = std::make_unique<DemoAccount>(m_accountService, m_provider->base());
    m_accountService.makeDefault();
    const testsupport::XtreamCatalogue *catalogue = &m_provider->catalogue();
    m_artwork->setNamer([catalogue](const QString &kind, const QString &id) {
        const auto &spec = catalogue->spec();
        if (kind == QLatin1String("logo")) {
            const int index = id.toInt() - 1;
            return index >= 0 && index < spec.liveStreams ? catalogue->liveName(index) : QString();
        }
        if (kind == QLatin1String("cover") || id.startsWith(QLatin1Char('s'))) {
            const int index = QStringView(id).mid(id.startsWith(QLatin1Char('s')) ? 1 : 0).toInt() - 1;
            return index >= 0 && index < spec.series ? catalogue->seriesName(index) : QString();
        }
        const int index = id.toInt() - spec.liveStreams - 1;
        return index >= 0 && index < spec.movies ? catalogue->movieName(index) : QString();
    });
    // The channels a person meets first start without waiting for ffmpeg.
    m_provider->warmLiveClips(m_provider->firstChannelsOfFirstCategory(warmChannels));
}

DemoServices::~DemoServices()
{
    m_artwork.reset();
}

bool DemoServices::isRunning() const
{
    return m_accountService.isListening() && m_provider->standIn().isListening() && m_artwork->isListening();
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
