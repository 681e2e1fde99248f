#pragma once

#include <QByteArray>
#include <QString>

class QOpenGLContext;

namespace player {

// The source of one baked shader package (a ".qsb" resource) for the
// OpenGL context at hand, plus the bindings its declarations carried:
// sampler units and uniform-block binding points by name, since GLSL before
// 4.20 has no binding qualifiers.
struct ShaderSource
{
    QByteArray glsl;
    QList<QPair<QByteArray, int>> samplers;
    QList<QPair<QByteArray, int>> uniformBlocks;
};

// Opens the package at `path` and picks the GLSL variant that `context`
// compiles (300 es on OpenGL ES, 330 on desktop 3.3 and later, else 150).
// A missing package is logged as critical in "system" and gives an empty source.
ShaderSource loadShaderSource(const QString &path, const QOpenGLContext &context);

} // namespace player
