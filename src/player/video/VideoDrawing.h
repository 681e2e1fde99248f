#pragma once

#include <QByteArrayView>
#include <QString>

namespace player {

// How the players' pictures reach the screen, the same for every player of
// the process.
//
// Drawn with OpenGL, a video widget switches its whole window to OpenGL
// composition: every flush of that window, a repaint of any widget in it,
// is composed in full by the OpenGL renderer. On a graphics card that costs
// next to nothing; on a software renderer (Mesa's llvmpipe, as on a machine
// or a remote desktop without a card) it costs tens of milliseconds of CPU a
// picture, which the window's thread waits for. There the pictures are
// converted on the CPU and painted like any widget instead, and the window
// stays an ordinary one.

// Whether the platform draws OpenGL widgets into windows at all (the test
// QOpenGLWidget makes itself).
bool platformComposesOpenGL();

// Whether an OpenGL renderer, by the name it gives (GL_RENDERER), draws on
// the CPU.
bool isSoftwareRenderer(QByteArrayView rendererName);

// Whether video widgets draw with OpenGL: where the platform composes OpenGL
// and its renderer is not a software one. The environment variable
// "LUMIVEX_VIDEO_OPENGL" set to "always" keeps OpenGL on a software renderer
// too. The renderer is asked once, on the first call (GUI thread; it makes a
// short-lived context).
bool videoDrawsWithOpenGL();

// The rendering backend as the settings dialog names it: "OpenGL", or
// "Software" where pictures are painted without it.
QString rendererDisplayName();

} // namespace player
