/*
 * Takes a picture of the window the button sits in and saves it as a PNG. A click runs capture(),
 * which takes the button out of sight, and after kGrabDelayMs grabAndSave() grabs the window,
 * brings the button back, writes the file and reports through captureFinished. Whether buttons
 * show at all is a stored setting: setCaptureEnabled() writes it and then signals on the shared
 * bus, and each button answers by reading the setting again in applyEnabledState().
 */
#include "kit/widgets/ScreenshotButton.h"

#include "core/log/LogCategories.h"
#include "kit/KitTheme.h"
#include "kit/widgets/IconButton.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

namespace xui {

namespace {

constexpr char kSettingKey[] = "ui/screenshot_button";

} // namespace

ScreenshotBus *ScreenshotBus::instance()
{
    // Made on first use (thread-safe), destroyed at process exit.
    static ScreenshotBus bus;
    return &bus;
}

bool ScreenshotButton::isCaptureEnabled()
{
    // A key that was never written reads as false, so the feature is off until someone turns it
    // on.
    return QSettings().value(QLatin1String(kSettingKey), false).toBool();
}

void ScreenshotButton::setCaptureEnabled(bool on)
{
    // Stored before the signal goes out: the buttons ignore the signal's argument and read the
    // setting back.
    QSettings().setValue(QLatin1String(kSettingKey), on);
    emit ScreenshotBus::instance()->enabledChanged(on);
}

QString ScreenshotButton::screenshotFolder(const QString &picturesLocation, const QString &desktopLocation)
{
    const QString base = picturesLocation.isEmpty() ? desktopLocation : picturesLocation;
    return base + QStringLiteral("/LumivexPlayer");
}

QString ScreenshotButton::screenshotPath(const QString &folder, const QDateTime &when)
{
    const QString stem =
        folder + QStringLiteral("/LumivexPlayer_") + when.toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QString path = stem + QStringLiteral(".png");
    // Two captures within one second must not overwrite each other.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = stem + QStringLiteral("_%1.png").arg(n);
    return path;
}

ScreenshotButton::ScreenshotButton(QWidget *parent, Placement placement)
    : QWidget(parent)
    , m_placement(placement)
{
    setFixedSize(kSide, kSide);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_button = new IconButton(this);
    m_button->setChrome(IconButton::Chrome::Tonal);
    m_button->setFixedSide(kSide);
    m_button->setSvgIcon(QStringLiteral(":/icons/camera.svg"), 18, [] { return kit::color(kit::accent()); });
    m_button->setToolTip(tr("Capture window"));
    m_button->setCursor(Qt::PointingHandCursor);
    connect(m_button, &QPushButton::clicked, this, &ScreenshotButton::capture);
    connect(ScreenshotBus::instance(), &ScreenshotBus::enabledChanged, this, [this] { applyEnabledState(); });
    // A child gets no event when its parent is resized, so a floating button has to watch the
    // parent to stay in its corner.
    if (parent && m_placement == Placement::Floating)
        parent->installEventFilter(this);
    applyEnabledState();
}

void ScreenshotButton::setSide(int side)
{
    // The floating position is computed from the button's own size, so it is moved only after the
    // new side is set.
    setFixedSize(side, side);
    m_button->setFixedSide(side);
    reposition();
}

void ScreenshotButton::applyEnabledState()
{
    setVisible(isCaptureEnabled());
    // isVisible() is still false while an ancestor is hidden, as is usual during construction;
    // showEvent() then does the placing later.
    if (isVisible() && m_placement == Placement::Floating) {
        reposition();
        raise();
    }
}

void ScreenshotButton::reposition()
{
    // In a parent of 1000 x 700 a 38 px button lands at x = 1000 - 38 - 16 = 946 and y = 700 - 38
    // - 120 = 542.
    QWidget *parent = parentWidget();
    if (parent && m_placement == Placement::Floating)
        move(parent->width() - width() - kRightInset, parent->height() - height() - kBottomInset);
}

bool ScreenshotButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        reposition();
    // The resize is only observed, not consumed, so the parent still handles it.
    return QWidget::eventFilter(watched, event);
}

void ScreenshotButton::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Resizes and new siblings may have come while the button was hidden, so place and stacking
    // order are set again.
    if (m_placement == Placement::Floating) {
        reposition();
        raise();
    }
}

void ScreenshotButton::capture()
{
    // In a layout only the face goes: the room stays, so nothing beside the
    // button moves in the picture.
    if (m_placement == Placement::Floating)
        hide();
    else
        m_button->hide();
    // The delay lets the event loop repaint the window without the button. With this as context,
    // the call is dropped if the button is destroyed first.
    QTimer::singleShot(kGrabDelayMs, this, [this] { grabAndSave(); });
}

void ScreenshotButton::grabAndSave()
{
    QWidget *top = window();
    QPixmap picture = top->grab();
    // When rendering the widget gives nothing, the window is read from the screen instead, which
    // captures what is visible there.
    if (picture.isNull()) {
        QScreen *screen = top->screen() ? top->screen() : QGuiApplication::primaryScreen();
        if (screen)
            picture = screen->grabWindow(top->winId());
    }
    // The button comes back before the early returns below, so a failed grab or save cannot leave
    // it hidden.
    if (m_placement == Placement::Floating) {
        show();
        raise();
        reposition();
    } else {
        m_button->show();
    }
    if (picture.isNull()) {
        qCWarning(lcSystem).noquote() << "screenshot grab returned empty pixmap";
        emit captureFinished(QString());
        return;
    }
    const QString folder =
        screenshotFolder(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                         QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    // The result is not checked here; a folder that cannot be made shows up as a failed save
    // below.
    QDir().mkpath(folder);
    const QString path = screenshotPath(folder, QDateTime::currentDateTime());
    if (!picture.save(path, "PNG")) {
        qCWarning(lcSystem).noquote() << QStringLiteral("screenshot save failed path=%1").arg(path);
        emit captureFinished(QString());
        return;
    }
    // Set only on success, so after a failure the path of the previous capture remains.
    m_lastSaved = path;
    qCInfo(lcSystem).noquote() << QStringLiteral("screenshot saved path=%1").arg(path);
    // Above a floating button; below one placed in a bar along the top.
    const QPoint tip = m_placement == Placement::Floating ? QPoint(0, -8) : QPoint(0, height() + 8);
    QToolTip::showText(mapToGlobal(tip), tr("Saved: %1").arg(path), this);
    emit captureFinished(path);
}

} // namespace xui
