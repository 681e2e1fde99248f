# The issue report composites the current picture of OpenGL video surfaces
# (QOpenGLWidget::grabFramebuffer) into its window screenshot; the player's
# video widget is one, but the dialogs never link the player itself. Whether
# a surface draws with OpenGL at all is read from QWidgetPrivate.
target_link_libraries(${AREA_TARGET} PUBLIC Qt6::OpenGLWidgets)
target_link_libraries(${AREA_TARGET} PRIVATE Qt6::WidgetsPrivate)
