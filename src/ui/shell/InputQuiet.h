#pragma once

#include <QElapsedTimer>
#include <QObject>

namespace shell {

// Watches the person's hand on the application: when a mouse button, the
// wheel, a touch or a key was last used, and whether a button is held now.
// Something that appears by itself (the automatic review prompt) shows only
// after a quiet moment, so that it never lands under a click or a key meant
// for what was on screen. Filters the application's events; GUI thread only.
class InputQuiet : public QObject
{
    Q_OBJECT

public:
    explicit InputQuiet(QObject *parent = nullptr);
    ~InputQuiet() override;

    // No button is held and none of the person's input came within `ms`.
    bool quietFor(int ms) const;

protected:
    bool eventFilter(QObject *, QEvent *event) override;

private:
    QElapsedTimer m_sinceInput; // invalid until the first input
    bool m_buttonsHeld = false;
    bool m_touchHeld = false;
};

} // namespace shell
