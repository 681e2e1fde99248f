/*
 * Chooses between OpenGL and painting on the CPU. The cheap platform test comes first, then the
 * environment variable, and only then the renderer's name, so no context is made when an earlier
 * test settles the matter. The name is read through a temporary context and the verdict kept for
 * the life of the process.
 */
#include "player/video/VideoDrawing.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformintegration.h>

#include <optional>

namespace player {
namespace {

// What the platform's OpenGL calls itself; empty when no context can be made.
QByteArray askRendererName()
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    // glGetString needs a current context. The empty name returned on failure matches no software
    // renderer, so it counts as hardware.
    if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface))
        return {};
    const auto *name = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    // Copies the text while the context that owns it still exists; glGetString may return null.
    QByteArray result(name ? name : "");
    context.doneCurrent();
    return result;
}

// The platform's answer, asked once.
bool rendererIsSoftware()
{
    // A local static is initialised once even with concurrent callers, so the log line appears
    // once too.
    static const bool software = [] {
        const QByteArray name = askRendererName();
        const bool onCpu = isSoftwareRenderer(name);
        qCInfo(lcSystem).noquote() << QStringLiteral("opengl renderer=%1 software=%2")
                                          .arg(util::logValue(QString::fromUtf8(name)))
                                          .arg(onCpu ? QStringLiteral("true") : QStringLiteral("false"));
        return onCpu;
    }();
    return software;
}

} // namespace

bool platformComposesOpenGL()
{
    const QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration();
    return integration && integration->hasCapability(QPlatformIntegration::RhiBasedRendering) &&
           integration->hasCapability(QPlatformIntegration::OpenGL);
}

bool isSoftwareRenderer(QByteArrayView rendererName)
{
    // Mesa's CPU renderers: llvmpipe, softpipe and the classic swrast
    // ("Software Rasterizer").
    static constexpr QByteArrayView kNames[] = {"llvmpipe", "softpipe", "Software Rasterizer"};
    for (QByteArrayView name : kNames) {
        // A substring test, case-sensitive, because renderers add details such as versions to
        // their name.
        if (rendererName.contains(name))
            return true;
    }
    return false;
}

bool videoDrawsWithOpenGL()
{
    if (!platformComposesOpenGL())
        return false;
    // Only this exact text counts; another value leaves the choice to the renderer's name.
    if (qgetenv("LUMIVEX_VIDEO_OPENGL") == "always")
        return true;
    return !rendererIsSoftware();
}

QString rendererDisplayName()
{
    return videoDrawsWithOpenGL() ? QStringLiteral("OpenGL") : QStringLiteral("Software");
}

} // namespace player
