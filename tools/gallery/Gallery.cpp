/*
 * Draws the registered scenes in each requested theme and saves them as
 * <folder>/<theme>/<scene>.png. Registration objects put scenes into one shared list, and
 * renderAll() shows a single Stage and reuses it: for each scene it is cleared, built upon, given
 * time to settle and captured. Events are pumped by hand between these steps, so an application
 * object must exist but its main loop need not run. The functions at the end build simple layouts
 * for scenes.
 */
#include "Gallery.h"

#include "kit/KitTheme.h"
#include "kit/layers/LayerHost.h"
#include "kit/widgets/Text.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace gallery {

namespace {

QList<Scene> &registry()
{
    // Created on first use, so Registration objects built before main() find a ready list
    // whichever source file is initialised first.
    static QList<Scene> list;
    return list;
}

// Lets animations and deferred work run for the given time.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    // The body runs at least once, so settle(0) still handles what is pending.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Without a running event loop, processEvents() leaves objects passed to deleteLater()
        // alive, so their deletion is asked for here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (timer.elapsed() < ms);
}

} // namespace

Registration::Registration(Scene scene)
{
    registry().append(std::move(scene));
}

QList<Scene> scenes()
{
    QList<Scene> list = registry();
    // The order in which different source files register is not fixed; sorting by name keeps the
    // pictures in a steady order.
    std::sort(list.begin(), list.end(), [](const Scene &a, const Scene &b) { return a.name < b.name; });
    return list;
}

Stage::Stage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("GalleryStage"));
    // A plain QWidget subclass does not paint a style sheet's background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setFixedSize(kWidth, kHeight);
    theme::applyThemedStyleSheet(this, [] {
        return QStringLiteral("QWidget#GalleryStage { background: %1; }")
            .arg(xui::kit::qss(theme::roles()->bgApp));
    });
    m_page = new QWidget(this);
    m_page->setGeometry(0, 0, kWidth, kHeight);
    m_host = new xui::LayerHost(this);
}

void Stage::adopt(QObject *object)
{
    // The stage takes ownership: the object is deleted at the next clear(). If it is a visible
    // window, capture() also paints it into the picture.
    m_adopted.append(object);
}

void Stage::clear()
{
    // An adopted object may already be gone, for example with a parent deleted earlier in this
    // loop. Its QPointer is then null, and deleting null does nothing.
    for (const QPointer<QObject> &object : std::as_const(m_adopted))
        delete object.data();
    m_adopted.clear();
    delete m_page;
    m_page = new QWidget(this);
    m_page->setGeometry(0, 0, kWidth, kHeight);
    // A child added to a parent that is already visible stays hidden until shown. It also lands on
    // top of its siblings, so the layer host is raised above it again.
    m_page->show();
    m_host->raise();
    settle(0);
}

QImage Stage::capture() const
{
    // grab() is not const, hence the cast. It covers the stage and its child widgets only, so
    // adopted windows are painted on top at their offset from the stage: a window at (300, 220)
    // over a stage at (100, 100) goes to (200, 120).
    QImage image = const_cast<Stage *>(this)->grab().toImage();
    QPainter painter(&image);
    for (const QPointer<QObject> &object : m_adopted) {
        auto *widget = qobject_cast<QWidget *>(object.data());
        if (widget && widget->isWindow() && widget->isVisible())
            painter.drawPixmap(widget->pos() - mapToGlobal(QPoint(0, 0)), widget->grab());
    }
    return image;
}

QImage render(Stage &stage, const Scene &scene)
{
    stage.clear();
    scene.build(stage);
    stage.page()->show();
    // A scene gets at least 50 ms: a settleMs of 0 waits 50, one of 400 waits 400.
    settle(std::max(scene.settleMs, 50));
    return stage.capture();
}

// On failure *error is set, so it must not be null, and the list comes back empty, though pictures
// saved before the failure stay on disk.
QStringList renderAll(const QString &folder, const QStringList &themeKeys, QString *error)
{
    QStringList written;
    Stage stage;
    stage.show();
    QElapsedTimer shown;
    shown.start();
    while (!(stage.windowHandle() && stage.windowHandle()->isExposed()) && shown.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!(stage.windowHandle() && stage.windowHandle()->isExposed())) {
        *error = QStringLiteral("The gallery window was never shown.");
        return {};
    }
    // Focus looks need an active window; without a window manager nothing
    // activates it.
    stage.activateWindow();
    QApplication::setActiveWindow(&stage);
    for (const QString &key : themeKeys) {
        if (!theme::themeByKey(key)) {
            *error = QStringLiteral("There is no theme \"%1\".").arg(key);
            return {};
        }
        // Chosen before the scenes are built, so their widgets are created under this theme.
        theme::previewThemeSelection(key);
        const QString themeFolder = QDir(folder).filePath(key);
        if (!QDir().mkpath(themeFolder)) {
            *error = QStringLiteral("The folder %1 could not be created.").arg(themeFolder);
            return {};
        }
        for (const Scene &scene : scenes()) {
            const QString file = QDir(themeFolder).filePath(scene.name + QStringLiteral(".png"));
            if (!render(stage, scene).save(file)) {
                *error = QStringLiteral("The picture %1 could not be written.").arg(file);
                return {};
            }
            written.append(file);
        }
    }
    stage.clear();
    return written;
}

QWidget *column(QWidget *parent, const QString &title)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(new xui::Text(title, xui::Text::Variant::TitleMedium, xui::Text::Tone::Primary, box));
    // A parent without a layout only becomes the owner of the box, and the caller has to place it.
    if (auto *parentLayout = parent->layout())
        parentLayout->addWidget(box);
    return box;
}

QWidget *row(QWidget *column)
{
    auto *line = new QWidget(column);
    auto *layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    // The cast is unchecked: the argument must have a QVBoxLayout, as a widget from column() does.
    static_cast<QVBoxLayout *>(column->layout())->addWidget(line);
    return line;
}

QWidget *caption(QWidget *parent, const QString &text)
{
    // The text is not added to any layout here; that is left to the caller.
    return new xui::Text(text, xui::Text::Variant::Caption, xui::Text::Tone::Tertiary, parent);
}

} // namespace gallery
