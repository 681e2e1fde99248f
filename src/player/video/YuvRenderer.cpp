/*
 * Draws a YUV picture with OpenGL: three single-channel textures hold the planes, and a shader
 * program turns them into one image, adjusted by a block of twelve floats. ensureResources comes
 * first, since upload writes into textures it has sized and draw uses the program and vertex array
 * without testing them. upload leaves the planes in the textures and the adjustment floats in
 * m_adjust, and draw reads both, so a repaint can draw again from what is already there. release
 * puts the object back to its empty state, from which the next ensureResources builds everything
 * anew.
 */
#include "player/video/YuvRenderer.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "player/video/ShaderPackage.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>

namespace player {
namespace {

const QString kVertexShader = QStringLiteral(":/shaders/yuv.vert.qsb");
const QString kFragmentShader = QStringLiteral(":/shaders/yuv_i420.frag.qsb");
constexpr int kVec4Bytes = 16;

// A context must be current on the calling thread, as its pointer is used without a test.
QOpenGLExtraFunctions *gl()
{
    return QOpenGLContext::currentContext()->extraFunctions();
}

// One 8-bit channel per texel; GL_R8 exists on desktop 3.0 and ES 3.0 alike.
void allocatePlane(unsigned texture, int width, int height)
{
    QOpenGLExtraFunctions *f = gl();
    f->glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete and sample as black.
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // The null pointer reserves storage with undefined contents, so the texture is not fit to draw
    // until a plane is uploaded.
    f->glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
}

// The top-left `width` x `height` of a plane whose rows are `pitch` bytes:
// the row length lets the padding right of and below the picture stay behind.
void uploadPlane(unsigned texture, const uchar *data, int pitch, int width, int height)
{
    QOpenGLExtraFunctions *f = gl();
    f->glBindTexture(GL_TEXTURE_2D, texture);
    // The row length counts pixels, not bytes; the pitch can be passed as it is because a texel
    // here is one byte.
    f->glPixelStorei(GL_UNPACK_ROW_LENGTH, pitch);
    f->glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RED, GL_UNSIGNED_BYTE, data);
}

} // namespace

YuvRenderer::YuvRenderer() = default;

// Without release() the objects are forgotten, not deleted: they went with
// their context, and another context may have reused their names.
YuvRenderer::~YuvRenderer() = default;

bool YuvRenderer::ensureResources(const QSize &picture)
{
    // When the program cannot be built, the textures are not attempted.
    return ensureProgram() && ensureTextures(picture);
}

bool YuvRenderer::ensureProgram()
{
    if (m_program)
        return true;
    // A failed build is remembered, so repaints neither compile nor log again until release()
    // clears the flag.
    if (m_programFailed)
        return false;
    QOpenGLContext *context = QOpenGLContext::currentContext();
    const ShaderSource vs = loadShaderSource(kVertexShader, *context);
    const ShaderSource fs = loadShaderSource(kFragmentShader, *context);
    auto program = std::make_unique<QOpenGLShaderProgram>();
    if (vs.glsl.isEmpty() || fs.glsl.isEmpty() ||
        !program->addShaderFromSourceCode(QOpenGLShader::Vertex, vs.glsl) ||
        !program->addShaderFromSourceCode(QOpenGLShader::Fragment, fs.glsl) || !program->link()) {
        qCCritical(lcSystem).noquote() << QStringLiteral("video shader program failed log=%1")
                                              .arg(util::logValue(program->log().trimmed()));
        // Never draw with a program that did not build; the pass only clears.
        m_programFailed = true;
        return false;
    }
    // setUniformValue acts on the bound program, so the samplers get their texture units between
    // bind and release. The values stay with the program, and draw need not set them again.
    program->bind();
    for (const auto &[name, binding] : fs.samplers)
        program->setUniformValue(name.constData(), binding);
    program->release();
    m_uniformLocations.clear();
    // Accepts only whole, aligned vec4 members that lie inside m_adjust, and turns byte offsets
    // into float indices: offset 32 becomes index 8.
    for (const ShaderSource::Member &m : fs.uniforms) {
        const int location = program->uniformLocation(m.name.constData());
        if (location >= 0 && m.size == kVec4Bytes && m.offset % kVec4Bytes == 0 &&
            m.offset + m.size <= int(sizeof(m_adjust)))
            m_uniformLocations.append({location, m.offset / int(sizeof(float))});
    }
    // Twelve floats make 48 bytes, hence three vec4s. A member the linker dropped has location -1
    // and is left out above, so a short list means part of the adjustment would never reach the
    // shader.
    if (m_uniformLocations.size() != int(sizeof(m_adjust)) / kVec4Bytes) {
        qCCritical(lcSystem) << "video shader program lacks the picture adjustment uniforms";
        m_uniformLocations.clear();
        m_programFailed = true;
        return false;
    }

    // Core profiles draw nothing without a vertex array object, even one
    // without attributes.
    m_vao = std::make_unique<QOpenGLVertexArrayObject>();
    m_vao->create();
    // Stored last, so a non-null m_program implies that the vertex array and uniform locations are
    // ready too.
    m_program = std::move(program);
    return true;
}

bool YuvRenderer::ensureTextures(const QSize &picture)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return false;
    // The three names are generated and deleted together, so the first one stands for all.
    if (picture == m_textureSize && m_textures[0])
        return true;
    QOpenGLExtraFunctions *f = gl();
    if (m_textures[0])
        f->glDeleteTextures(3, m_textures);
    f->glGenTextures(3, m_textures);
    // Chroma is halved rounding up, so an odd edge keeps its last column or row: 853x479 gives
    // 427x240.
    const int cw = (picture.width() + 1) / 2;
    const int ch = (picture.height() + 1) / 2;
    allocatePlane(m_textures[0], picture.width(), picture.height());
    allocatePlane(m_textures[1], cw, ch);
    allocatePlane(m_textures[2], cw, ch);
    f->glBindTexture(GL_TEXTURE_2D, 0);
    m_textureSize = picture;
    // The new textures are empty, so the version is cleared to make the next upload fill them.
    m_uploadedVersion = 0;
    return true;
}

void YuvRenderer::upload(const VideoFrameStore::View &view)
{
    // Taken before the version test, so a changed adjustment shows even when the picture is the
    // same.
    m_adjust = view.adjust.block;
    if (view.frontVersion == m_uploadedVersion)
        return;
    m_uploadedVersion = view.frontVersion;
    QOpenGLExtraFunctions *f = gl();
    const int w = view.visible.width();
    const int h = view.visible.height();
    const int cw = (w + 1) / 2;
    const int ch = (h + 1) / 2;
    // The default alignment of 4 would round each row up: a pitch of 854 would be read as 856 and
    // skew the picture.
    f->glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    uploadPlane(m_textures[0], view.y, view.layout.lumaPitch, w, h);
    uploadPlane(m_textures[1], view.u, view.layout.chromaPitch, cw, ch);
    uploadPlane(m_textures[2], view.v, view.layout.chromaPitch, cw, ch);
    // Pixel-store settings belong to the context, so the defaults go back for other uploads made
    // in it.
    f->glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    f->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    f->glBindTexture(GL_TEXTURE_2D, 0);
}

void YuvRenderer::draw(const QRect &viewport, int targetHeight)
{
    QOpenGLExtraFunctions *f = gl();
    // OpenGL counts viewport rows from the bottom.
    f->glViewport(viewport.x(), targetHeight - viewport.y() - viewport.height(), viewport.width(),
                  viewport.height());
    f->glDisable(GL_DEPTH_TEST);
    f->glDisable(GL_CULL_FACE);
    f->glDisable(GL_BLEND);
    m_program->bind();
    for (const auto &[location, index] : m_uniformLocations)
        f->glUniform4fv(location, 1, m_adjust.data() + index);
    // Units 0, 1 and 2 carry Y, U and V; the sampler bindings set in ensureProgram must agree with
    // this order.
    for (int i = 0; i < 3; ++i) {
        f->glActiveTexture(GL_TEXTURE0 + i);
        f->glBindTexture(GL_TEXTURE_2D, m_textures[i]);
    }
    m_vao->bind();
    f->glDrawArrays(GL_TRIANGLES, 0, 3);
    m_vao->release();
    // Counting down leaves unit 0 active, the OpenGL default.
    for (int i = 2; i >= 0; --i) {
        f->glActiveTexture(GL_TEXTURE0 + i);
        f->glBindTexture(GL_TEXTURE_2D, 0);
    }
    m_program->release();
}

void YuvRenderer::release()
{
    // With no current context the names are only zeroed, as there is nothing to delete them
    // through.
    if (QOpenGLContext::currentContext()) {
        QOpenGLExtraFunctions *f = gl();
        if (m_textures[0])
            f->glDeleteTextures(3, m_textures);
    }
    m_textures[0] = m_textures[1] = m_textures[2] = 0;
    m_uniformLocations.clear();
    m_uploadedVersion = 0;
    m_vao.reset();
    m_program.reset();
    m_programFailed = false;
    m_textureSize = QSize(-1, -1);
}

} // namespace player
