/*
 * Gives text inputs Qt's default context-menu policy across the whole application. An event filter
 * on the application object handles inputs when they are polished, and a single pass over the
 * existing widgets handles those polished earlier. Both routes share the same type test and the
 * same policy setter.
 */
#include "ui/kit/TextInputMenus.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace xui {

namespace {

bool isTextInput(const QObject *object)
{
    // qobject_cast accepts subclasses too, so a QTextBrowser counts as a QTextEdit. QPlainTextEdit
    // needs its own test because it does not derive from QTextEdit.
    return qobject_cast<const QLineEdit *>(object) || qobject_cast<const QTextEdit *>(object) ||
           qobject_cast<const QPlainTextEdit *>(object);
}

// Overrides whatever policy the widget had, including a custom one; a policy set after the polish
// event is left alone.
void applyMenuPolicy(QWidget *widget)
{
    if (widget->contextMenuPolicy() != Qt::DefaultContextMenu)
        widget->setContextMenuPolicy(Qt::DefaultContextMenu);
}

// Catches text inputs as they are polished (before they are first shown),
// so inputs created later get the same menu policy.
class TextInputMenuFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The type test must come before the static_cast, since an application-wide filter also
        // sees objects that are not widgets.
        if (event->type() == QEvent::Polish && isTextInput(watched))
            applyMenuPolicy(static_cast<QWidget *>(watched));
        // The base implementation returns false, so the event still reaches the widget.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void installTextInputMenus()
{
    // The cast yields null both without an application and with a plain QCoreApplication, which
    // has no widgets.
    auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!application || application->property("lumivex/textInputMenus").toBool())
        return;
    // The mark lives on the application object, so a second call returns before it can install
    // another filter.
    application->setProperty("lumivex/textInputMenus", true);
    // The application is the filter's parent and deletes it.
    application->installEventFilter(new TextInputMenuFilter(application));

    for (QWidget *widget : QApplication::allWidgets()) {
        if (isTextInput(widget))
            applyMenuPolicy(widget);
    }
}

} // namespace xui
