// The main window's size and place: the stored geometry restored at start,
// the fit to the screen once the frame is known, the minimum size and the
// reset to the default layout.
#include "ui/shell/AppWindow.h"
#include "ui/shell/AppWindowKeysAndHelpers.h"

#include "core/log/LogCategories.h"
#include "ui/shell/WindowFit.h"
#include "ui/shell/settings/SettingsDialog.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QWindow>

namespace {

// The states a native window made anew is given.
constexpr Qt::WindowStates kNativeStates = Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString sizeText(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QString rectText(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3").arg(rect.x()).arg(rect.y()).arg(sizeText(rect.size()));
}

} // namespace

std::optional<QRect> AppWindow::windowScreenArea() const
{
    QScreen *screen = this->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    return screen->availableGeometry();
}

QSize AppWindow::effectiveMinimumSize() const
{
    return shell::fit::minimumClientSize(windowScreenArea(), m_frameMargins);
}

void AppWindow::enforceWindowMinimum()
{
    setMinimumSize(effectiveMinimumSize());
}

QSize AppWindow::minimumSizeHint() const
{
    return effectiveMinimumSize();
}

void AppWindow::resizeAndCenter(QSize clientSize)
{
    resize(clientSize);
    const auto area = windowScreenArea();
    if (!area)
        return;
    move(shell::fit::centredTopLeft(*area, clientSize, m_frameMargins));
}

void AppWindow::restoreStoredGeometry()
{
    QSettings settings;
    const QByteArray bytes =
        settings.value(QLatin1String(xui::SettingsDialog::kWindowGeometryKey)).toByteArray();
    const bool maximized =
        settings.value(QLatin1String(xui::SettingsDialog::kWindowMaximizedKey), false).toBool();
    const QRect normal =
        settings.value(QLatin1String(xui::SettingsDialog::kWindowNormalGeometryKey)).toRect();
    if (!bytes.isEmpty() && restoreGeometry(bytes)) {
        m_geometryRestored = true;
        // Mapped at its size as a window, then maximized from the event
        // loop below: the window manager's Restore gives that size back.
        // Restored maximized, Qt would map it at the normal size Qt kept,
        // which a maximize can have overwritten with the maximized one.
        if (normal.isValid() && !normal.isEmpty()) {
            if (windowState().testFlag(Qt::WindowMaximized))
                setWindowState(windowState() & ~Qt::WindowMaximized);
            setGeometry(normal);
            // A window not shown yet has its moves and resizes left unnoted,
            // and the state change above noted the maximized geometry the
            // stored one held: the size as a window is noted here.
            m_normalGeometry.noteGeometry(geometry());
        }
        // A window left over a player in full screen opens as a window: the
        // player's full screen is a window of its own, never this one's.
        if (windowState().testFlag(Qt::WindowFullScreen))
            setWindowState(windowState() & ~Qt::WindowFullScreen);
        if (QScreen *screen = this->screen()) {
            const QRect available = screen->availableGeometry();
            if (shell::fit::needsRecentre(available, geometry().topLeft())) {
                QRect moved = geometry();
                moved.moveCenter(available.center());
                move(moved.topLeft());
            }
        }
        // Maximising a window that is not shown yet is lost on some
        // platforms: it is done from the event loop, after show.
        if (maximized)
            QMetaObject::invokeMethod(this, &QWidget::showMaximized, Qt::QueuedConnection);
        return;
    }
    const QScreen *primary = QGuiApplication::primaryScreen();
    resizeAndCenter(shell::fit::initialClientSize(primary ? std::optional<QSize>(primary->availableSize())
                                                          : std::nullopt));
    if (maximized)
        QMetaObject::invokeMethod(this, &QWidget::showMaximized, Qt::QueuedConnection);
}

void AppWindow::carryStateToNativeWindow()
{
    // Qt makes the window's native window anew during the start: a player
    // that paints its pictures without OpenGL (a software renderer) is still
    // an OpenGL widget to Qt, and putting the first one in the shown window
    // makes Qt build the window again for OpenGL, the old one gone. The new
    // one starts in no state: shown at the maximized size but never
    // maximized for the window manager, which then offers to maximize it and
    // lets its panels cover it. It is given the window's state.
    //
    // Qt also makes it at the widget's size, the maximized one, and the
    // window manager keeps the size a window is mapped at (or, some of them,
    // the size it has when it is maximized) as the one its Restore gives
    // back: the restored frame would hang past the screen's edges. So a
    // maximized or full-screen one is mapped at the window's size and place
    // as a window and takes its state from the event loop, once mapped, as
    // the first native window does at the start (restoreStoredGeometry).
    // Without such a size, or minimized, it gets the state before it is
    // shown, which tells the window manager as it maps the window.
    QWindow *native = windowHandle();
    if (!native)
        return;
    const Qt::WindowStates wanted = windowState() & kNativeStates;
    if ((native->windowStates() & kNativeStates) == wanted)
        return;
    const QRect asWindow = geometryAsWindow();
    const bool sized = (wanted & (Qt::WindowMaximized | Qt::WindowFullScreen)) && asWindow.isValid();
    qCDebug(lcUi).noquote() << QStringLiteral("native window made anew maximized=%1 as a window=%2")
                                   .arg(boolText(wanted.testFlag(Qt::WindowMaximized)),
                                        sized ? rectText(asWindow) : QStringLiteral("kept"));
    if (!sized) {
        native->setWindowStates(wanted);
        return;
    }
    native->setGeometry(asWindow);
    QMetaObject::invokeMethod(
        this, [this, made = QPointer<QWindow>(native), wanted] { giveStateToNativeWindow(made, wanted); },
        Qt::QueuedConnection);
}

void AppWindow::giveStateToNativeWindow(QWindow *native, Qt::WindowStates states)
{
    // Made anew once more meanwhile: the later native window carries the
    // state itself. (The states are the ones the window had when this one
    // was made: once mapped in no state, the window manager's word can have
    // told the widget so before this runs.)
    if (!native || native != windowHandle())
        return;
    native->setWindowStates(states);
}

QRect AppWindow::geometryAsWindow() const
{
    return m_normalGeometry.normal().isValid() ? m_normalGeometry.normal() : normalGeometry();
}

void AppWindow::trackNormalGeometry(QEvent::Type type)
{
    const Qt::WindowStates states = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
    const bool inState = windowState() & states;
    if (type == QEvent::WindowStateChange) {
        if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
            // A frame's few pixels of slack: the maximized window may keep
            // a border the work area does not count.
            constexpr int kSlack = 16;
            const auto area = windowScreenArea();
            const QSize frame = frameGeometry().size();
            const bool fills =
                area && frame.width() >= area->width() - kSlack && frame.height() >= area->height() - kSlack;
            m_normalGeometry.noteStateEntered(geometry(), fills);
        } else if (!inState)
            m_normalGeometry.noteGeometry(geometry());
        return;
    }
    if (!inState && isVisible())
        m_normalGeometry.noteGeometry(geometry());
}

void AppWindow::saveWindowState(QSettings &settings) const
{
    // The geometry holds the screen the window is on, so the next start
    // opens it on that screen, maximized again where it was; the normal
    // geometry beside it is the window's size and place as a window, which
    // the next start maps it at before it maximizes it.
    settings.setValue(QLatin1String(xui::SettingsDialog::kWindowMaximizedKey), isMaximized());
    settings.setValue(QLatin1String(xui::SettingsDialog::kWindowGeometryKey), saveGeometry());
    settings.setValue(QLatin1String(xui::SettingsDialog::kWindowNormalGeometryKey), geometryAsWindow());
}

void AppWindow::applyInitialFrameAwareFit()
{
    const auto area = windowScreenArea();
    if (!area)
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    m_frameMargins = QSize(std::max(0, frame.width()), std::max(0, frame.height()));
    const QSize minimum = effectiveMinimumSize();
    setMinimumSize(minimum);
    qCDebug(lcUi).noquote() << QStringLiteral(
                                   "window fit probe screen=%1 frame=%2 min=%3 restored=%4 maximized=%5")
                                   .arg(sizeText(area->size()), sizeText(m_frameMargins), sizeText(minimum),
                                        boolText(m_geometryRestored), boolText(isMaximized()));
    if (isMaximized())
        return;
    const QSize fitted = shell::fit::fittedClientSize(size(), *area, m_frameMargins);
    if (fitted != size())
        resize(fitted);
    if (m_geometryRestored)
        return;
    move(shell::fit::centredTopLeft(*area, fitted, m_frameMargins));
    const QRect frameGeom = frameGeometry();
    qCDebug(lcUi).noquote() << QStringLiteral("window fit applied client=%1 frameGeom=%2,%3 %4")
                                   .arg(sizeText(fitted))
                                   .arg(frameGeom.x())
                                   .arg(frameGeom.y())
                                   .arg(sizeText(frameGeom.size()));
}

void AppWindow::restoreDefaultWindowLayout()
{
    if (isMaximized())
        showNormal();
    m_geometryRestored = false;
    const QScreen *primary = QGuiApplication::primaryScreen();
    resizeAndCenter(shell::fit::initialClientSize(primary ? std::optional<QSize>(primary->availableSize())
                                                          : std::nullopt));
    setMinimumSize(effectiveMinimumSize());
    QSettings settings;
    settings.remove(QLatin1String(xui::SettingsDialog::kWindowGeometryKey));
    settings.remove(QLatin1String(xui::SettingsDialog::kWindowMaximizedKey));
    settings.remove(QLatin1String(xui::SettingsDialog::kWindowNormalGeometryKey));
    settings.sync();
    raise();
    activateWindow();
}

QRect AppWindow::playerScreenGeometry() const
{
    if (QScreen *screen = this->screen())
        return screen->geometry();
    if (QScreen *primary = QGuiApplication::primaryScreen())
        return primary->geometry();
    return geometry();
}
