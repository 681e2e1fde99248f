#include "kit/theme/ThemePlatform.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QStyle>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

namespace theme::platform {

namespace {

std::optional<ColorScheme> gOverride;
ColorScheme gRequested = ColorScheme::Unknown;

// The system palette, never the application's (which the theme sets).
QPalette systemPalette()
{
    if (const QPlatformTheme *platformTheme = QGuiApplicationPrivate::platformTheme()) {
        if (const QPalette *palette = platformTheme->palette(QPlatformTheme::SystemPalette))
            return *palette;
    }
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) && QApplication::style())
        return QApplication::style()->standardPalette();
    return {};
}

ColorScheme readSystemScheme()
{
    if (gOverride)
        return *gOverride;
    if (!QCoreApplication::instance())
        return ColorScheme::Light;
    const QPalette palette = systemPalette();
    const int window = palette.color(QPalette::Window).lightness();
    const int text = palette.color(QPalette::WindowText).lightness();
    return window < text ? ColorScheme::Dark : ColorScheme::Light;
}

} // namespace

ColorScheme systemColorScheme()
{
    return readSystemScheme();
}

void setRequestedColorScheme(ColorScheme scheme)
{
    gRequested = scheme;
}

ColorScheme requestedColorScheme()
{
    return gRequested;
}

SchemeWatcher::SchemeWatcher()
    : m_last(readSystemScheme())
{
    if (QCoreApplication *application = QCoreApplication::instance()) {
        setParent(application);
        application->installEventFilter(this);
    }
}

SchemeWatcher *SchemeWatcher::instance()
{
    static SchemeWatcher *watcher = new SchemeWatcher;
    return watcher;
}

void SchemeWatcher::recheck()
{
    const ColorScheme now = readSystemScheme();
    if (now == m_last)
        return;
    m_last = now;
    emit colorSchemeChanged();
}

bool SchemeWatcher::eventFilter(QObject *watched, QEvent *event)
{
    // A system theme change reaches every top-level QWindow as ThemeChange,
    // and the application object as ApplicationPaletteChange while the
    // application palette was never set. The copies that widgets receive are
    // skipped; a recheck that finds no change emits nothing.
    const QEvent::Type type = event->type();
    if ((type == QEvent::ThemeChange && watched->isWindowType()) ||
        (type == QEvent::ApplicationPaletteChange && watched == QCoreApplication::instance())) {
        recheck();
    }
    return QObject::eventFilter(watched, event);
}

void setColorSchemeOverrideForTesting(std::optional<ColorScheme> scheme)
{
    gOverride = scheme;
    SchemeWatcher::instance()->recheck();
}

} // namespace theme::platform
