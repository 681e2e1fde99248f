#include "engine/vlc/EnginePreload.h"

#include "core/log/LogCategories.h"
#include "core/thread/OwnedThread.h"
#include "core/util/LogValue.h"
#include "engine/config/VlcEngineConfig.h"
#include "engine/vlc/VlcInstanceStart.h"
#include "engine/vlc/VlcLibraryLoader.h"

#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <mutex>
#include <thread>

namespace player::engine_preload {
namespace {

struct Preload
{
    std::atomic<State> state{State::NotStarted};
    std::atomic<bool> offThread{false};
    VlcApi api;
    libvlc_instance_t *instance = nullptr;
    // Set once the thread that makes the instance has ended.
    std::atomic<bool> made{false};

    // At exit, after every player. The thread that makes the instance is
    // owned by the program's end, which waited for it before this runs (and
    // ended the process had it not ended): nothing is joined here, and an
    // instance still in the making is left to the process's end.
    ~Preload()
    {
        if (made && instance)
            api.libvlc_release(instance);
    }
};

Preload &preload()
{
    static Preload held;
    return held;
}

void makeInstance(const QStringList &args, std::thread::id caller)
{
    Preload &held = preload();
    QElapsedTimer timer;
    timer.start();
    held.instance = vlc_instance::create(held.api, args);
    held.made = true;
    if (!held.instance) {
        // The player retries with fewer options and reports what it meets.
        qCInfo(lcPlayer) << "engine preload refused its arguments";
        held.state = State::Failed;
        return;
    }
    held.offThread = std::this_thread::get_id() != caller;
    qCInfo(lcPlayer).noquote() << QStringLiteral("engine plug-ins loaded ahead ms=%1").arg(timer.elapsed());
    held.state = State::Ready;
}

} // namespace

void start()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Preload &held = preload();
        const QString engineDir = vlc_instance::engineFolder();
        if (engineDir.isEmpty() || !vlc_loader::loadVlcApi(held.api, engineDir.toUtf8())) {
            // The first player says why, with the engine folder it tried.
            qCInfo(lcPlayer).noquote()
                << QStringLiteral("engine preload skipped engineDir=%1").arg(util::logValue(engineDir));
            held.state = State::Failed;
            return;
        }
        vlc_instance::setPluginPathOnce(vlc_instance::pluginPath(engineDir));
        held.state = State::Loading;
        QThread *thread =
            QThread::create(makeInstance, vlc_instance::arguments(), std::this_thread::get_id());
        thread->setObjectName(QStringLiteral("engine-preload"));
        // Deleted on this thread once it has ended; owned by the program's
        // end from its start, which waits for it within its one bound (libVLC
        // cannot be asked to stop loading its plug-ins).
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        core::ownThread(thread);
        thread->start();
    });
}

State state()
{
    return preload().state;
}

bool madeOffTheCallingThread()
{
    return preload().state == State::Ready && preload().offThread;
}

} // namespace player::engine_preload
