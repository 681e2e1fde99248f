#pragma once

#include "player/video/VideoFrameStore.h"

#include <QList>
#include <QPair>
#include <QRect>
#include <QSize>

#include <memory>

class QOpenGLContext;
class QOpenGLShaderProgram;
class QOpenGLVertexArrayObject;

namespace player {

// The GPU side of the video widget: the shader program built from the baked
// shader packages, the Y, U and V textures with their sampling state, and the
// picture-adjustment uniforms, all belonging to one OpenGL context.
//
// Used on the GUI thread with that context current. Textures are remade only
// when the picture size changes; the program only when the context changes
// (a new renderer is made then).
class YuvRenderer
{
public:
    YuvRenderer();
    ~YuvRenderer();
    YuvRenderer(const YuvRenderer &) = delete;
    YuvRenderer &operator=(const YuvRenderer &) = delete;

    // Builds what is missing for a picture of `picture` pixels; false when
    // anything could not be made (the pass then only clears).
    bool ensureResources(const QSize &picture);
    // Compiles and links the shader program if it is not built yet; false
    // when it cannot be built. Done ahead of the first picture, it keeps the
    // compile out of the pass that draws it.
    bool ensureProgram();
    bool hasProgram() const { return m_program != nullptr; }
    // Copies the visible part of the three planes to the GPU, unless these
    // very bytes are there already (a repaint without a new picture), and
    // keeps the uniform block for the draw. The caller holds the store's mutex.
    void upload(const VideoFrameStore::View &view);
    // One full-viewport triangle into `viewport` (pixels, origin top-left of
    // a target `targetHeight` pixels high).
    void draw(const QRect &viewport, int targetHeight);
    // Deletes every GPU object; its context must be current. Destroying the
    // renderer without this forgets them (for a context already gone).
    void release();

    QSize textureSize() const { return m_textureSize; }

private:
    bool ensureTextures(const QSize &picture);

    std::unique_ptr<QOpenGLShaderProgram> m_program;
    std::unique_ptr<QOpenGLVertexArrayObject> m_vao;
    bool m_programFailed = false;
    unsigned m_textures[3] = {0, 0, 0};
    // Location of each vec4 of the uniform block, by its index in the block.
    QList<QPair<int, int>> m_uniformLocations;
    std::array<float, 12> m_adjust = PictureAdjust::initial();
    QSize m_textureSize{-1, -1};
    // The front-buffer version now in the textures; 0 for none.
    quint64 m_uploadedVersion = 0;
};

} // namespace player
