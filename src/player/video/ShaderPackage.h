#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class QOpenGLContext;

namespace player {

// The source of one baked shader package (a ".qsb" resource) for the
// OpenGL context at hand, plus what its declarations carried. GLSL before
// 4.20 has no binding qualifiers, so sampler units are set by name; and the
// baked GLSL declares each uniform block as a plain struct uniform, so the
// block's members are set one by one at their byte offsets in the block.
struct ShaderSource
{
    struct Member
    {
        QByteArray name; // as the GLSL names it: "adj.bcs"
        int offset = 0;  // bytes into the block
        int size = 0;    // bytes
    };

    QByteArray glsl;
    QList<QPair<QByteArray, int>> samplers;
    QList<Member> uniforms;
};

// Opens the package at `path` and picks the GLSL variant that `context`
// compiles (300 es on OpenGL ES, 330 on desktop 3.3 and later, else 150).
// A missing package is logged as critical in "system" and gives an empty source.
ShaderSource loadShaderSource(const QString &path, const QOpenGLContext &context);

} // namespace player
