/*
 * Runs the floating window's mouse gestures and keeps its geometry in the settings, leaving the
 * arithmetic to the pip functions. A left press reaches the window through an event filter on the
 * hosted content; the window then grabs the mouse, so the moves and the release arrive at its own
 * handlers. The press records the pointer, the geometry and the edge code, and each move is worked
 * out from that record, not from the previous move. The release ends the grab, snaps the window
 * and saves the result.
 */
#include "player/ui/windows/PipWindow.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ToColor.h"
#include "player/ui/windows/PipGeometry.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>

namespace player {

namespace {

const QString kPosKey = QStringLiteral("pip/pos");
const QString kSizeKey = QStringLiteral("pip/size");

QPoint rounded(const QPointF &point)
{
    return QPoint(pip::roundHalfAway(point.x()), pip::roundHalfAway(point.y()));
}

} // namespace

PipWindow::PipWindow(QWidget *parent)
    // A panel from the start: stays on top and never takes the focus. The
    // flags go with the first map; set on the shown window they would have it
    // withdrawn and mapped again, which window managers may drop.
    : QWidget(parent,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
    , m_aspect(pip::kDefaultAspect)
{
    setObjectName(QStringLiteral("PipWindow"));
    setWindowTitle(tr("Picture in Picture"));
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    // Closing this window must not count as closing the application's last window.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAutoFillBackground(true);
    // Without tracking, moves arrive only while a button is held, and the edge cursor could not
    // follow a hovering pointer.
    setAttribute(Qt::WA_MouseTracking, true);
    setFocusPolicy(Qt::StrongFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, theme::toColor(theme::roles()->videoBg));
    setPalette(pal);
    // With the default 16:9 aspect this is 448 x 252.
    setMinimumSize(pip::kMinWidth, pip::roundHalfAway(pip::kMinWidth / m_aspect));
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

// Logs a redock when content is still set and no close event has come; after a close event
// m_closing stays true.
PipWindow::~PipWindow()
{
    if (m_content && !m_closing)
        qCDebug(lcPlayer).noquote() << QStringLiteral("pip redock");
}

void PipWindow::retranslateUi()
{
    setWindowTitle(tr("Picture in Picture"));
}

// The filter is taken off the previous content first, so a widget that has been replaced can no
// longer start gestures here. Calling this again with the same widget is harmless: Qt keeps one
// entry per filter object.
void PipWindow::setContent(QWidget *content)
{
    if (m_content && m_content != content)
        m_content->removeEventFilter(this);
    m_content = content;
    if (!content)
        return;
    content->setGeometry(0, 0, width(), height());
    content->setAttribute(Qt::WA_MouseTracking, true);
    content->installEventFilter(this);
}

void PipWindow::restoreSavedGeometry()
{
    QSettings settings;
    const QSize size = pip::restoredSize(settings.value(kSizeKey), m_aspect);
    resize(size);
    // The aspect follows the size really in effect, so later resizes keep the restored shape: 600
    // x 300 gives 2.0.
    if (height() > 0)
        m_aspect = double(width()) / height();

    // The screen under the pointer supplies the area for the default position, then the primary
    // screen, then a fixed rectangle when there is no screen at all. A stored position is tested
    // against every screen's available area instead.
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 720);
    QList<QRect> screens;
    for (QScreen *s : QGuiApplication::screens())
        screens.append(s->availableGeometry());
    move(pip::restoredPosition(settings.value(kPosKey), this->size(), area, screens));
}

int PipWindow::edgeAt(const QPoint &point) const
{
    return pip::edgeAt(point, size());
}

// Emits only when the shape changes, since this runs on every hovering move.
void PipWindow::updateCursor(int edges)
{
    const Qt::CursorShape shape = pip::cursorFor(edges);
    if (shape == m_edgeCursor)
        return;
    m_edgeCursor = shape;
    emit edgeCursorChanged(shape);
}

// The offset is the whole distance since the press, so clamping in one move does not carry into
// the next. Without a screen the null area turns clamping off.
void PipWindow::applyDrag(const QPoint &global)
{
    const QRect available = screen() ? screen()->availableGeometry() : QRect();
    setGeometry(pip::dragged(m_pressGeometry, global - m_pressGlobal, available));
}

void PipWindow::applyResize(const QPoint &global)
{
    setGeometry(pip::resized(m_pressGeometry, m_dragEdges, global - m_pressGlobal, m_aspect));
}

void PipWindow::snapToScreen()
{
    if (QScreen *s = screen())
        setGeometry(pip::snapped(geometry(), s->availableGeometry()));
}

void PipWindow::saveGeometryNow()
{
    QSettings settings;
    settings.setValue(kPosKey, pos());
    settings.setValue(kSizeKey, QSize(width(), height()));
}

bool PipWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_content || watched != m_content)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove: {
        // During a gesture the cursor keeps the shape of the edge where it began, even when the
        // pointer strays from it.
        if (m_pressed)
            break;
        auto *mouse = static_cast<QMouseEvent *>(event);
        // The event's own position is relative to the content, so the edge test goes through
        // global coordinates to the window's.
        updateCursor(edgeAt(mapFromGlobal(rounded(mouse->globalPosition()))));
        return false;
    }
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            break;
        emit fullscreenRequested();
        return true;
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        setFocus(Qt::OtherFocusReason);
        m_pressGlobal = rounded(mouse->globalPosition());
        m_dragEdges = edgeAt(mapFromGlobal(m_pressGlobal));
        m_pressGeometry = geometry();
        // Taken again at each press, so a resize keeps the proportions the window has at that
        // moment.
        if (height() > 0)
            m_aspect = double(width()) / height();
        m_pressed = true;
        // From here until releaseMouse() the window itself receives the mouse events, also when
        // the pointer leaves it. Returning true keeps the press from the content.
        grabMouse();
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void PipWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint global = rounded(event->globalPosition());
    // EdgeMove is a code of its own (16), so an exact comparison separates a move from the edges
    // and their combinations, such as left and top, 1 + 4 = 5.
    if (m_dragEdges == pip::EdgeMove)
        applyDrag(global);
    else
        applyResize(global);
    event->accept();
}

void PipWindow::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing another button leaves the gesture and the mouse grab running.
    if (!m_pressed || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    m_dragEdges = 0;
    releaseMouse();
    // Snapping comes before saving, so the stored position is the snapped one: a left edge 12 px
    // inside the area is saved on the area's edge.
    snapToScreen();
    saveGeometryNow();
    event->accept();
}

// The content is in no layout of this window, so its size is set by hand here.
void PipWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_content)
        m_content->setGeometry(0, 0, width(), height());
}

void PipWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    qCDebug(lcPlayer).noquote() << QStringLiteral("pip open");
}

// The event is ignored, so the window stays open until the receiver of closeRequested acts.
void PipWindow::closeEvent(QCloseEvent *event)
{
    m_closing = true;
    qCDebug(lcPlayer).noquote() << QStringLiteral("pip close");
    event->ignore();
    emit closeRequested();
}

void PipWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        emit escapePressed();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace player
