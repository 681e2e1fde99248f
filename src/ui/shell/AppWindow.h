#pragma once

#include <QMainWindow>

// The main window of the program. Start-up builds exactly one, makes it the
// parent of the single-instance server and brings it to the front when a
// second start forwards an activation.
class AppWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit AppWindow(QWidget *parent = nullptr);

    // Shows the window normally when it is minimised or hidden (else just
    // shows it), then raises and activates it.
    void bringToFront();
};
