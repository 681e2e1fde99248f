#include "Tour.h"

#include "DemoApp.h"
#include "DemoServices.h"

#include "core/secrets/SecretStore.h"
#include "player/engine/config/VlcEngineConfig.h"
#include "support/TestHome.h"
#include "ui/kit/layers/PopupMenuBase.h"
#include "ui/shell/AppWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>

#include <algorithm>

namespace tour {

namespace {

QList<Step> &registry()
{
    static QList<Step> list;
    return list;
}

// The tour's catalogue: the demo's shape at a size that syncs quickly in CI.
demo::DemoCatalogueSize tourSize()
{
    demo::DemoCatalogueSize size;
    size.liveChannels = 600;
    size.liveCategories = 24;
    size.movies = 160;
    size.movieCategories = 10;
    size.series = 40;
    size.seriesCategories = 6;
    return size;
}

} // namespace

Registration::Registration(Step step)
{
    registry().append(std::move(step));
}

QList<Step> steps()
{
    QList<Step> list = registry();
    std::stable_sort(list.begin(), list.end(),
                     [](const Step &a, const Step &b) { return a.order < b.order; });
    return list;
}

Tour::Tour()
    : m_home(std::make_unique<testsupport::TestHome>())
{
    secrets::SecretStore::setBackendForTesting(secrets::SecretStore::Backend::File);
    // No sound card in CI: the engine plays audio into nothing.
    player::VlcEngineConfig::setGlobalParams(
        player::VlcEngineConfig::defaultGlobalParams() +
        QList<player::VlcParam>{{QStringLiteral("aout"), QStringLiteral("adummy")}});
    m_services = std::make_unique<demo::DemoServices>(tourSize());
    m_window = std::make_unique<AppWindow>();
    m_window->setQuitFunction([] {});
    demo::app::prefillSignIn(m_window.get());
    QDir().mkpath(folder());
}

Tour::~Tour()
{
    m_window.reset();
    m_services->provider().waitForWarmUp();
    m_services.reset();
}

QString Tour::folder()
{
    return QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/demo-screens");
}

void Tour::settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (timer.elapsed() < ms);
}

QImage Tour::shot(const QString &name, QWidget *widget)
{
    settle(350);
    QWidget *target = widget ? widget : m_window.get();
    QImage image = target->grab().toImage();
    QPainter painter(&image);
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top != target->window() && top->isVisible() && qobject_cast<xui::PopupMenuBase *>(top))
            painter.drawPixmap(top->pos() - target->mapToGlobal(QPoint(0, 0)), top->grab());
    }
    painter.end();
    const QString file = QDir(folder()).filePath(name + QStringLiteral(".png"));
    if (!image.save(file))
        return {};
    return image;
}

QString Tour::liveUrl(int channelIndex) const
{
    return QStringLiteral("%1/live/%2/%3/%4.ts")
        .arg(m_services->provider().base(), demo::kProviderUser, demo::kProviderPassword)
        .arg(m_services->provider().catalogue().liveStreamId(channelIndex));
}

namespace look {

namespace {

template <typename Fn> double sampledShare(const QImage &image, Fn test)
{
    if (image.isNull())
        return 0;
    const int stepX = std::max(1, image.width() / 64);
    const int stepY = std::max(1, image.height() / 64);
    int hits = 0;
    int total = 0;
    for (int y = 0; y < image.height(); y += stepY) {
        for (int x = 0; x < image.width(); x += stepX) {
            hits += test(x, y) ? 1 : 0;
            ++total;
        }
    }
    return total > 0 ? double(hits) / total : 0;
}

} // namespace

double darkShare(const QImage &image)
{
    return sampledShare(image, [&](int x, int y) { return qGray(image.pixel(x, y)) < 24; });
}

double changedShare(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 1;
    return sampledShare(a, [&](int x, int y) {
        const QRgb p = a.pixel(x, y);
        const QRgb q = b.pixel(x, y);
        return std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) >
               30;
    });
}

bool hasContent(const QImage &image)
{
    if (image.isNull())
        return false;
    // A page that drew nothing is the flat colour of its corner; any title,
    // icon or item is some pixels of another colour. Every pixel counts:
    // thin text falls between the samples of a grid.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QRgb corner = rgb.pixel(0, 0);
    qint64 other = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            other += line[x] != corner ? 1 : 0;
    }
    return other > qint64(rgb.width()) * rgb.height() / 2000;
}

} // namespace look

} // namespace tour
