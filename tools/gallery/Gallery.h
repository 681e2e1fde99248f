#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

namespace xui {
class LayerHost;
}

// The widget gallery: every kit widget in each of its states, one picture
// ("scene") per widget family. Each scene registers itself once with a
// gallery::Registration in its own source file; the program and its test find
// all of them through gallery::scenes().
namespace gallery {

// The window a scene is built in: a page for the samples and the window's
// layer host for dialogs. Everything a scene creates lives under the page or
// is deleted by clear().
class Stage : public QWidget
{
public:
    static constexpr int kWidth = 960;
    static constexpr int kHeight = 640;

    explicit Stage(QWidget *parent = nullptr);

    QWidget *page() const { return m_page; }
    xui::LayerHost *host() const { return m_host; }
    // Keeps an object that is not a child of the page (a dialog, a popup
    // menu) until the next clear().
    void adopt(QObject *object);
    // Removes the page's content and everything adopted.
    void clear();
    // The window as a picture, with the popup menus of the scene painted
    // where they show on screen.
    QImage capture() const;

private:
    QWidget *m_page = nullptr;
    xui::LayerHost *m_host = nullptr;
    QList<QPointer<QObject>> m_adopted;
};

struct Scene
{
    // File name stem of the picture and the title in the program's list.
    QString name;
    // Fills the stage; may open dialogs, drawers, toasts and menus.
    std::function<void(Stage &)> build;
    // Time the scene's animations need before the picture is taken.
    int settleMs = 0;
};

// Adds a scene at start-up; one per widget family.
struct Registration
{
    explicit Registration(Scene scene);
};

// All registered scenes, ordered by name.
QList<Scene> scenes();

// Builds a scene on the stage, waits for it to settle and returns the
// picture. The stage must be shown.
QImage render(Stage &stage, const Scene &scene);

// Renders every scene in each theme into <folder>/<theme key>/<scene>.png;
// returns the files written, or an empty list with a message in `error`.
QStringList renderAll(const QString &folder, const QStringList &themeKeys, QString *error);

// Helpers for scenes: a titled column of samples laid out in rows.
QWidget *column(QWidget *parent, const QString &title);
QWidget *row(QWidget *column);
// A small caption for a sample (not added to any layout).
QWidget *caption(QWidget *parent, const QString &text);

} // namespace gallery
