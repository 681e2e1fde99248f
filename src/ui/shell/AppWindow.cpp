#include "ui/shell/AppWindow.h"

#include "core/log/LogCategories.h"

AppWindow::AppWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("AppWindow"));
    setWindowTitle(QStringLiteral("Lumivex Player"));
    resize(1280, 800);
}

void AppWindow::bringToFront()
{
    if (isMinimized() || isHidden())
        showNormal();
    else
        show();
    raise();
    activateWindow();
    qCInfo(lcUi) << "window brought to front";
}
