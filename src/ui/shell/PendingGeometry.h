#pragma once

#include <QList>

class QWidget;

// Geometry that Qt keeps pending for widgets built hidden, and the OpenGL
// surfaces (the video players' QOpenGLWidgets) that make their OpenGL
// context when it arrives.
//
// A widget built hidden gets its first move and resize events only when it is
// shown, or when anything in its window is drawn through QWidget::render (an
// opacity effect's frame, for one): that delivers every pending move and
// resize of the whole window, hidden pages and child dialogs included, in one
// event. Each resize lays out the widget's children, and an OpenGL surface
// makes its context and framebuffer on its first resize to a real size.
// Delivering them beforehand, a part at a time, keeps that event short.
namespace shell::pending_geometry {

// Whether the players draw on OpenGL surfaces, composed into their window
// (player::videoDrawsWithOpenGL): not where the platform has no OpenGL for
// widgets (a surface below a window would leave it unable to paint) nor
// where its renderer is a software one.
bool composesOpenGL();

// Delivers the pending moves and resizes below each of `roots` in turn, as
// showing it would (parents before their children), leaving the OpenGL
// surfaces for initializeNextSurface. A root is begun only while less than
// `budgetMs` has passed since the call began, so that one call stays short;
// at least one root is delivered. Returns whether a root still has pending
// geometry.
bool deliverRoots(const QList<QWidget *> &roots, int budgetMs);
bool hasPending(const QList<QWidget *> &roots);

// Delivers the pending move and resize of the first OpenGL surface below
// `root` that waits for a resize to a real size (the first one makes its
// context), where the platform composes OpenGL surfaces. Returns whether
// another surface still waits.
bool initializeNextSurface(QWidget *root);
bool hasWaitingSurface(QWidget *root);

} // namespace shell::pending_geometry
