#pragma once

#include <QDateTime>
#include <QObject>
#include <QWidget>

namespace xui {

class IconButton;

// Tells every screenshot button in the process that the setting
// "ui/screenshot_button" changed. One instance, created on first use.
class ScreenshotBus : public QObject
{
    Q_OBJECT

public:
    static ScreenshotBus *instance();

signals:
    void enabledChanged(bool on);

private:
    ScreenshotBus() = default;
};

// The optional camera button that saves a PNG picture of its window into
// "LumivexPlayer" in the user's pictures folder. Shown while the setting is
// on. Floating, it sits over the bottom-right corner of its parent and follows
// the parent's size; placed by a layout, it stays where the layout puts it
// and keeps its room while it is out of the picture. GUI thread only.
class ScreenshotButton : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSide = 38;
    static constexpr int kRightInset = 16;
    static constexpr int kBottomInset = 120;
    static constexpr int kGrabDelayMs = 110;

    static bool isCaptureEnabled();
    static void setCaptureEnabled(bool on);

    // The folder screenshots go into: "LumivexPlayer" in the pictures
    // location, or in the desktop location when that is empty.
    static QString screenshotFolder(const QString &picturesLocation, const QString &desktopLocation);
    // A free file name for a capture at `when` in `folder`:
    // "LumivexPlayer_yyyyMMdd_HHmmss.png", then "_2", "_3", ... before the
    // extension while a file of that name exists.
    static QString screenshotPath(const QString &folder, const QDateTime &when);

    enum class Placement { Floating, InLayout };

    explicit ScreenshotButton(QWidget *parent = nullptr, Placement placement = Placement::Floating);

    Placement placement() const { return m_placement; }
    // The side of the square button (38 px unless changed).
    void setSide(int side);

    void capture();
    void applyEnabledState();
    void reposition();
    IconButton *button() const { return m_button; }
    // The file the last capture was saved to (empty until one succeeded).
    QString lastSavedPath() const { return m_lastSaved; }

signals:
    // A capture finished: the saved file, or an empty path when it failed.
    void captureFinished(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void grabAndSave();

    IconButton *m_button = nullptr;
    Placement m_placement = Placement::Floating;
    QString m_lastSaved;
};

} // namespace xui
