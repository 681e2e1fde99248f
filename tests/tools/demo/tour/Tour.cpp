#include "Tour.h"

#include "DemoApp.h"
#include "DemoServices.h"

#include "core/log/Logger.h"
#include "core/secrets/SecretStore.h"
#include "player/engine/config/VlcEngineConfig.h"
#include "session/PlaylistSession.h"
#include "session/guide/EpgManager.h"
#include "support/TestHome.h"
#include "ui/kit/layers/PopupMenuBase.h"
#include "ui/kit/theme/ThemeSelection.h"
#include "ui/kit/widgets/SegmentedControl.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"
#include "ui/shell/AppChromeBar.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/PageStack.h"
#include "ui/shell/Sidebar.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QOpenGLWidget>
#include <QPainter>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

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
    // The run's log, as the demo keeps it: the log viewer shows its lines.
    logger::install(logger::InstallMode::StderrOnly);
    logger::openFile();
    // No sound card in CI: the engine plays audio into nothing.
    player::VlcEngineConfig::setGlobalParams(
        player::VlcEngineConfig::defaultGlobalParams() +
        QList<player::VlcParam>{{QStringLiteral("aout"), QStringLiteral("adummy")}});
    m_services = std::make_unique<demo::DemoServices>(tourSize(), 0);
    // The tour walks a returning user's screens: no first-run welcome.
    QSettings().setValue(QStringLiteral("app/onboarding_done"), true);
    m_window = std::make_unique<AppWindow>();
    m_window->setQuitFunction([] {});
    demo::app::prefillSignIn(m_window.get());
    theme::previewThemeSelection(QStringLiteral("light"));
    QDir().mkpath(folder());
}

Tour::~Tour()
{
    m_session.reset();
    m_window.reset();
    m_services->provider().waitForWarmUp();
    m_services.reset();
    logger::shutdown();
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

namespace {

QImage capture(QWidget *target)
{
    Tour::settle(350);
    QImage image = target->grab().toImage();
    QPainter painter(&image);
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top != target->window() && top->isVisible() && qobject_cast<xui::PopupMenuBase *>(top))
            painter.drawPixmap(top->pos() - target->mapToGlobal(QPoint(0, 0)), top->grab());
    }
    return image;
}

bool save(const QImage &image, const QString &theme, const QString &name)
{
    const QString folder = QDir(Tour::folder()).filePath(theme);
    return QDir().mkpath(folder) && image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace

QImage Tour::shot(const QString &name, QWidget *widget)
{
    QWidget *target = widget ? widget : m_window.get();
    const QImage light = capture(target);
    theme::previewThemeSelection(QStringLiteral("dark"));
    const QImage dark = capture(target);
    theme::previewThemeSelection(QStringLiteral("light"));
    settle(100);
    if (!save(light, QStringLiteral("light"), name) || !save(dark, QStringLiteral("dark"), name))
        return {};
    return light;
}

QList<QImage> Tour::shotEach(const QStringList &names, const std::function<void(int)> &show, QWidget *widget)
{
    QWidget *target = widget ? widget : m_window.get();
    QList<QImage> light;
    for (const QString &theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        theme::previewThemeSelection(theme);
        for (int i = 0; i < names.size(); ++i) {
            show(i);
            const QImage image = capture(target);
            if (!save(image, theme, names.at(i)))
                return {};
            if (theme == QLatin1String("light"))
                light.append(image);
        }
    }
    theme::previewThemeSelection(QStringLiteral("light"));
    settle(100);
    return light;
}

app::PlaylistSession *Tour::openPlaylist(demo::DemoPlaylist which)
{
    QSignalSpy listed(m_window->apiClient(), &ApiClient::playlistsListed);
    m_window->apiClient()->listPlaylists();
    if (!waitFor([&] { return !listed.isEmpty(); }, 10000))
        return nullptr;
    std::optional<ApiClient::Playlist> playlist;
    for (const ApiClient::Playlist &p : listed.last().first().value<QList<ApiClient::Playlist>>()) {
        if (p.publicId == demo::publicIdOf(which))
            playlist = p;
    }
    if (!playlist)
        return nullptr;

    m_session.reset();
    m_session = std::make_unique<app::PlaylistSession>(m_window->apiClient());
    app::PlaylistSession::Timings timings;
    timings.pauseMs = 1;
    timings.schedulePause = [](int, std::function<void()> step) { QTimer::singleShot(0, step); };
    m_session->setTimings(timings);
    // The guide is fetched at once instead of a while after the load.
    m_session->epg()->setTimings({200, 600000});
    QSignalSpy finished(m_session.get(), &app::PlaylistSession::finished);
    QSignalSpy failed(m_session.get(), &app::PlaylistSession::failed);
    QSignalSpy guide(m_session->epg(), &guide::EpgManager::completed);
    QSignalSpy guideFailed(m_session->epg(), &guide::EpgManager::failed);
    m_session->open(*playlist, playlist->apiSupport);
    if (!waitFor([&] { return !finished.isEmpty() || !failed.isEmpty(); }, 60000) || !failed.isEmpty())
        return nullptr;
    if (!waitFor([&] { return !guide.isEmpty() || !guideFailed.isEmpty(); }, 60000) || !guideFailed.isEmpty())
        return nullptr;
    return m_session.get();
}

bool Tour::openSideMenu()
{
    m_window->chromeBar()->menuRequested();
    return waitFor([this] { return m_window->sidebar()->isOpen() && !m_window->sidebar()->isSliding(); },
                   5000);
}

QString Tour::lookAt(const QString &name, QWidget *widget, QWidget *textRoot)
{
    const QImage picture = shot(name, widget);
    if (picture.isNull())
        return QStringLiteral("%1: the picture was not written").arg(name);
    if (!look::hasContent(picture))
        return QStringLiteral("%1: the picture is one flat colour").arg(name);
    QWidget *root = textRoot ? textRoot : (widget ? widget : m_window.get());
    const QStringList cut = look::cutTexts(root);
    if (!cut.isEmpty())
        return QStringLiteral("%1: cut texts: %2").arg(name, cut.join(QStringLiteral("; ")));
    return {};
}

xui::PlaylistDetailPage *Tour::playlistPage() const
{
    return m_window->playlistPage();
}

xui::CategoryBrowserView *Tour::browser() const
{
    return m_window->playlistPage() ? m_window->playlistPage()->browser() : nullptr;
}

bool Tour::clickTab(const QString &value)
{
    xui::CategoryBrowserView *view = browser();
    if (!view)
        return false;
    xui::SegmentedControl *tabs = view->tabControl();
    QWidget *anchor = tabs->buttonForValue(value);
    if (!anchor)
        return false;
    QTest::mouseClick(tabs, Qt::LeftButton, {}, anchor->geometry().center());
    static const QStringList values{QStringLiteral("live"),   QStringLiteral("vod"),
                                    QStringLiteral("series"), QStringLiteral("favorites"),
                                    QStringLiteral("search"), QStringLiteral("account")};
    const auto type = xui::CategoryBrowserView::Type(values.indexOf(value));
    return waitFor(
        [&] {
            QWidget *pane = view->pane(type);
            return view->currentType() == type && pane && view->paneStack()->currentWidget() == pane &&
                   pane->isVisible();
        },
        10000);
}

bool chooseFromContextMenu(QWidget *target, const QPoint &pos, const QString &item)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
    QCoreApplication::sendEvent(target, &event);
    xui::MenuItemButton *found = nullptr;
    waitFor(
        [&] {
            for (QWidget *widget : QApplication::allWidgets()) {
                auto *button = qobject_cast<xui::MenuItemButton *>(widget);
                if (button && button->isVisible() && button->text() == item)
                    found = button;
            }
            return found != nullptr;
        },
        5000);
    if (!found)
        return false;
    QTest::mouseClick(found, Qt::LeftButton);
    return true;
}

QWidget *currentPage(const AppWindow *window)
{
    return window->pageStack()->currentWidget();
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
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

QString movingPictures(QWidget *videoWidget)
{
    return movingPictures(QList<QWidget *>{videoWidget});
}

QString movingPictures(const QList<QWidget *> &videoWidgets)
{
    QList<QOpenGLWidget *> videos;
    for (QWidget *widget : videoWidgets) {
        auto *video = qobject_cast<QOpenGLWidget *>(widget);
        if (!video)
            return QStringLiteral("no video widget");
        videos.append(video);
    }
    auto grabAll = [&] {
        QList<QImage> images;
        for (QOpenGLWidget *video : videos)
            images.append(video->grabFramebuffer());
        return images;
    };
    auto anyBlack = [](const QList<QImage> &images) {
        return std::any_of(images.cbegin(), images.cend(),
                           [](const QImage &image) { return darkShare(image) > 0.5; });
    };
    // Playing is reported before the first picture reaches the screen; on a
    // busy machine that takes a while, so wait for it (up to 15 s).
    QList<QImage> first;
    for (int waited = 0; waited <= 15000; waited += 200) {
        Tour::settle(200);
        first = grabAll();
        if (!anyBlack(first))
            break;
    }
    Tour::settle(1000);
    const QList<QImage> second = grabAll();
    for (int i = 0; i < videos.size(); ++i) {
        const QString which = videos.size() > 1 ? QStringLiteral("video %1: ").arg(i + 1) : QString();
        if (darkShare(first.at(i)) > 0.5 || darkShare(second.at(i)) > 0.5)
            return which + QStringLiteral("the video area is mostly black");
        // A clip's running clock and its moving square change a few per cent.
        if (changedShare(first.at(i), second.at(i)) < 0.002)
            return which + QStringLiteral("the picture does not move");
    }
    return {};
}

QStringList cutTexts(QWidget *root)
{
    QStringList cut;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        const QString text = label->text();
        if (!label->isVisibleTo(root) || label->wordWrap() || text.isEmpty() ||
            text.contains(QLatin1Char('\n')))
            continue;
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        QString shown = text;
        if (rich) {
            QTextDocument document;
            document.setHtml(text);
            shown = document.toPlainText();
        }
        const int needs = label->fontMetrics().horizontalAdvance(shown);
        const int has = label->contentsRect().width() - 2 * label->margin() - label->indent();
        if (needs > has + 1)
            cut.append(QStringLiteral("%1 (needs %2 px, has %3 px)").arg(shown).arg(needs).arg(has));
    }
    return cut;
}

} // namespace look

} // namespace tour
