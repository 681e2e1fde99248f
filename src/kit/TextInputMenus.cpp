#include "kit/TextInputMenus.h"

#include "kit/layers/TextInputMenu.h"

#include <QApplication>
#include <QChildEvent>
#include <QContextMenuEvent>
#include <QWidget>

namespace xui {

namespace {

// Lets a right click produce the context-menu event that the filter catches.
void arm(QWidget *widget)
{
    widget->setContextMenuPolicy(Qt::DefaultContextMenu);
}

void armIfTextInput(QObject *object)
{
    if (object && object->isWidgetType() && TextInputMenu::isTextInput(object))
        arm(static_cast<QWidget *>(object));
}

// The one application-wide filter: arms text inputs as they appear and opens
// the themed menu for context-menu requests inside one.
class TextMenuFilter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ChildAdded:
            armIfTextInput(static_cast<QChildEvent *>(event)->child());
            break;
        case QEvent::Polish:
            armIfTextInput(watched);
            break;
        case QEvent::ContextMenu:
            if (watched->isWidgetType())
                return openMenu(static_cast<QWidget *>(watched), static_cast<QContextMenuEvent *>(event));
            break;
        default:
            break;
        }
        return false;
    }

private:
    static bool openMenu(QWidget *widget, QContextMenuEvent *event)
    {
        for (QWidget *w = widget; w; w = w->parentWidget()) {
            if (!TextInputMenu::isTextInput(w))
                continue;
            auto *menu = new TextInputMenu(w, w);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popUpAt(event->globalPos());
            return true;
        }
        return false;
    }
};

TextMenuFilter *filter()
{
    // Lives for the whole process, like the application it filters.
    static TextMenuFilter *instance = new TextMenuFilter;
    return instance;
}

} // namespace

void installTextMenu(QWidget *widget)
{
    if (!widget)
        return;
    armIfTextInput(widget);
    for (QWidget *child : widget->findChildren<QWidget *>())
        armIfTextInput(child);
}

void installTextInputMenus()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    QCoreApplication::instance()->removeEventFilter(filter());
    QCoreApplication::instance()->installEventFilter(filter());
    for (QWidget *widget : QApplication::allWidgets())
        armIfTextInput(widget);
}

} // namespace xui
