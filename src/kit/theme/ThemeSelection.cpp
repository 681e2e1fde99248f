#include "kit/theme/ThemeSelection.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "kit/svg/TintedSvg.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ThemeNotifier.h"
#include "kit/theme/ThemePlatform.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QSettings>
#include <QTimer>

namespace theme {

namespace {

struct State
{
    QString selection = QString::fromLatin1(kSystemSelection);
    scheme::Id scheme = scheme::Coral;
    bool applying = false;
    bool systemHooked = false;
    bool schemeRestylePending = false;
};

State &state()
{
    static State s;
    return s;
}

bool isSystem(const QString &selection)
{
    return selection == QLatin1String(kSystemSelection);
}

// "system" or a known key stays; anything else becomes "system".
QString normalized(const QString &selection)
{
    if (isSystem(selection) || themeByKey(selection))
        return selection;
    return QString::fromLatin1(kSystemSelection);
}

void thaw(const QList<QPointer<QWidget>> &frozen)
{
    // Rebuilt style sheets change size hints; settling the layouts while the
    // windows are still frozen lets each window paint once, in its final
    // geometry, instead of painting and then painting again after relayout.
    if (!frozen.isEmpty())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (const QPointer<QWidget> &window : frozen) {
        if (!window)
            continue;
        window->setAttribute(Qt::WA_UpdatesDisabled, false);
        window->update();
        // A repaint request that arrived while the window was frozen was
        // dropped with the window's area still marked dirty; ask again so
        // the window is sure to repaint.
        QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }
}

void setPaletteColor(QPalette &palette, QPalette::ColorRole role, const char *text)
{
    // These tokens are all hexadecimal, which the colour-name parser reads.
    palette.setBrush(QPalette::All, role, QBrush(QColor(QLatin1String(text))));
}

// The deferred half of an accent change, run from the event loop.
void restyleForScheme()
{
    state().schemeRestylePending = false;
    const QList<QPointer<QWidget>> frozen = freezeTopLevels();
    applyResolvedTheme();
    svg::invalidateCache();
    emit notifier()->schemeChanged();
    emit notifier()->appearanceChanged();
    thaw(frozen);
}

void onSystemColorSchemeChanged()
{
    if (state().applying || !isSystem(state().selection))
        return;
    qCInfo(lcUi) << "system color scheme changed";
    applyResolvedTheme();
    svg::invalidateCache();
    emit notifier()->modeChanged();
    emit notifier()->appearanceChanged();
}

} // namespace

void applyThemeFromSettings()
{
    QSettings settings;
    QString selection = settings.value(QLatin1String(kThemeKey)).toString();
    if (selection.isEmpty()) {
        const int mode = settings.value(QLatin1String(kThemeModeKey), 2).toInt();
        selection = mode == 0   ? QStringLiteral("light")
                    : mode == 1 ? QStringLiteral("dark")
                                : QString::fromLatin1(kSystemSelection);
        settings.setValue(QLatin1String(kThemeKey), selection);
    }
    state().selection = normalized(selection);
}

void applySchemeFromSettings()
{
    const QString key = QSettings().value(QLatin1String(kColorSchemeKey), QStringLiteral("coral")).toString();
    state().scheme = scheme::fromKey(key);
}

QString themeSelection()
{
    return state().selection;
}

scheme::Id currentScheme()
{
    return state().scheme;
}

bool isApplyingTheme()
{
    return state().applying;
}

void applyResolvedTheme()
{
    const QString &selection = state().selection;
    const Theme *selected = isSystem(selection) ? nullptr : themeByKey(selection);

    using platform::ColorScheme;
    platform::setRequestedColorScheme(isSystem(selection)                     ? ColorScheme::Unknown
                                      : selected && selected->appearance == 1 ? ColorScheme::Dark
                                                                              : ColorScheme::Light);
    if (!selected) {
        const bool dark = qGuiApp && platform::systemColorScheme() == ColorScheme::Dark;
        selected = themeByKey(dark ? QStringLiteral("dark") : QStringLiteral("light"));
    }
    detail::setActive(selected);

    if (!qGuiApp)
        return;
    QPalette palette = QGuiApplication::palette();
    setPaletteColor(palette, QPalette::Highlight, selected->accentFor(state().scheme).accent());
    setPaletteColor(palette, QPalette::Window, selected->bgApp);
    setPaletteColor(palette, QPalette::Base, selected->bgApp);
    setPaletteColor(palette, QPalette::Text, selected->textPrimary);
    setPaletteColor(palette, QPalette::WindowText, selected->textPrimary);
    setPaletteColor(palette, QPalette::HighlightedText, selected->textOnAccent);
    setPaletteColor(palette, QPalette::PlaceholderText, selected->textSecondary);
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::setPalette(palette);
    else
        QGuiApplication::setPalette(palette);
}

QList<QPointer<QWidget>> freezeTopLevels()
{
    QList<QPointer<QWidget>> frozen;
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return frozen;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // A window whose updates someone else turned off stays as it is.
        if (!window->isVisible() || !window->updatesEnabled())
            continue;
        // Only the window itself is switched off, not its children as
        // setUpdatesEnabled would: turning that back on marks every child
        // dirty one by one, and the window would then paint twice (all of it,
        // then all its children again) in the same repaint.
        window->setAttribute(Qt::WA_UpdatesDisabled, true);
        frozen.append(window);
    }
    return frozen;
}

void previewThemeSelection(const QString &selection)
{
    const QString next = normalized(selection);
    if (next == state().selection)
        return;
    state().selection = next;

    const QList<QPointer<QWidget>> frozen = freezeTopLevels();
    state().applying = true;
    applyResolvedTheme();
    state().applying = false;
    svg::invalidateCache();

    if (isSystem(next)) {
        qCInfo(lcUi) << "theme changed name=System";
    } else {
        const QString name = QString::fromUtf8(themeByKey(next)->name);
        qCInfo(lcUi).noquote() << QStringLiteral("theme changed name=%1").arg(util::logValue(name));
    }
    emit notifier()->modeChanged();
    emit notifier()->appearanceChanged();
    thaw(frozen);
}

void setThemeSelection(const QString &selection)
{
    previewThemeSelection(selection);
    QSettings().setValue(QLatin1String(kThemeKey), state().selection);
}

void previewScheme(scheme::Id id)
{
    if (id == state().scheme)
        return;
    state().scheme = id;
    qCInfo(lcUi).noquote()
        << QStringLiteral("accent changed name=%1").arg(util::logValue(scheme::displayName(id)));
    // Several changes before the event loop runs share one restyle, which
    // applies whatever scheme is current by then.
    if (state().schemeRestylePending)
        return;
    state().schemeRestylePending = true;
    QTimer::singleShot(0, notifier(), &restyleForScheme);
}

void setScheme(scheme::Id id)
{
    previewScheme(id);
    QSettings().setValue(QLatin1String(kColorSchemeKey), scheme::toKey(state().scheme));
}

namespace detail {
void hookSystemColorScheme()
{
    if (state().systemHooked)
        return;
    state().systemHooked = true;
    QObject::connect(platform::SchemeWatcher::instance(), &platform::SchemeWatcher::colorSchemeChanged,
                     notifier(), &onSystemColorSchemeChanged);
}
} // namespace detail

} // namespace theme
