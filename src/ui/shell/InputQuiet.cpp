#include "ui/shell/InputQuiet.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>

namespace shell {

InputQuiet::InputQuiet(QObject *parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

InputQuiet::~InputQuiet()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool InputQuiet::quietFor(int ms) const
{
    return !m_buttonsHeld && !m_touchHeld && (!m_sinceInput.isValid() || m_sinceInput.elapsed() >= ms);
}

bool InputQuiet::eventFilter(QObject *, QEvent *event)
{
    // An event reaches the filter once for each object it is sent to (the
    // window, the widget, its parents): each one sets the same state.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        m_buttonsHeld = static_cast<QMouseEvent *>(event)->buttons() != Qt::NoButton;
        m_sinceInput.start();
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
        m_touchHeld = true;
        m_sinceInput.start();
        break;
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        m_touchHeld = false;
        m_sinceInput.start();
        break;
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        m_sinceInput.start();
        break;
    default:
        break;
    }
    return false;
}

} // namespace shell
