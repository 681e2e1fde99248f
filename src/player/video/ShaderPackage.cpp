/*
 * Reads a serialized shader package and takes from it one GLSL text and the tables needed to set
 * samplers and uniforms by name. A file that cannot be opened or decoded ends the load early with
 * everything empty. When no candidate version is in the package, only the GLSL stays empty, so
 * callers have to look at that field.
 */
#include "player/video/ShaderPackage.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"

#include <QFile>
#include <QOpenGLContext>
#include <QtGui/private/qshader_p.h>

namespace player {
namespace {

QList<QShaderVersion> candidateVersions(const QOpenGLContext &context)
{
    if (context.isOpenGLES())
        return {QShaderVersion(300, QShaderVersion::GlslEs)};
    const QSurfaceFormat f = context.format();
    // Joins the version into one number to compare: 3.3 gives 33 and 4.1 gives 41.
    const int version = f.majorVersion() * 10 + f.minorVersion();
    if (version >= 33)
        return {QShaderVersion(330), QShaderVersion(150)};
    return {QShaderVersion(150)};
}

} // namespace

ShaderSource loadShaderSource(const QString &path, const QOpenGLContext &context)
{
    ShaderSource out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCCritical(lcSystem).noquote()
            << QStringLiteral("shader not found path=%1").arg(util::logValue(path));
        return out;
    }
    const QShader shader = QShader::fromSerialized(file.readAll());
    if (!shader.isValid()) {
        qCCritical(lcSystem).noquote()
            << QStringLiteral("shader unreadable path=%1").arg(util::logValue(path));
        return out;
    }
    // The candidates are ordered by preference, and the first with any text wins, so 330 comes
    // before 150.
    for (const QShaderVersion &version : candidateVersions(context)) {
        const QShaderCode code = shader.shader(QShaderKey(QShader::GlslShader, version));
        if (!code.shader().isEmpty()) {
            out.glsl = code.shader();
            break;
        }
    }
    const QShaderDescription desc = shader.description();
    for (const QShaderDescription::InOutVariable &s : desc.combinedImageSamplers())
        out.samplers.append({s.name, s.binding});
    for (const QShaderDescription::UniformBlock &b : desc.uniformBlocks()) {
        // The prefix is the struct's instance name, not the block's type name, since the lookup
        // goes by "instance.member".
        for (const QShaderDescription::BlockVariable &m : b.members)
            out.uniforms.append({b.structName + '.' + m.name, m.offset, m.size});
    }
    return out;
}

} // namespace player
