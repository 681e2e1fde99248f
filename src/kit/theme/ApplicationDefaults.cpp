#include "kit/theme/ApplicationDefaults.h"

#include "kit/theme/ThemeSelection.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace theme {

void applyApplicationDefaults()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        // QStyleFactory::create returns null for a style this platform lacks;
        // the platform's own style then stays.
        if (QStyle *style = QStyleFactory::create(QStringLiteral("WindowsVista")))
            QApplication::setStyle(style);
    }
    applyThemeFromSettings();
    applySchemeFromSettings();
    detail::hookSystemColorScheme();
    applyResolvedTheme();
}

} // namespace theme
