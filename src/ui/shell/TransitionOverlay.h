#pragma once

#include <QWidget>

class QLabel;
class QVariantAnimation;

namespace xui {

class Spinner;

// The cover over the main window's content while one playlist page replaces
// another: it dims everything beneath with the theme's scrim, shows a large
// spinner with an optional caption, forces the arrow cursor and keeps the
// pointer from the widgets under it. It comes up at full strength at once and
// leaves with a 150 ms fade, optionally after 500 ms so a page that is ready
// quickly does not flash. A delayed hide that is still waiting when the cover
// is shown again is cancelled, so the cover never fades while the next page
// still loads. It holds at most one override cursor and gives it back when
// the fade ends or when it is destroyed. GUI thread only.
class TransitionOverlay : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHideDelayMs = 500;
    static constexpr int kFadeMs = 150;

    TransitionOverlay(const QString &text, QWidget *parent = nullptr);
    ~TransitionOverlay() override;

    void showOverlay();
    void hideOverlay();
    void hideImmediately();
    void setOverlayText(const QString &text);
    void fadeOut();

    double opacity() const { return m_opacity; }
    bool isHidePending() const { return m_hidePending; }
    bool holdsOverrideCursor() const { return m_cursorOverridden; }
    Spinner *spinner() const { return m_spinner; }
    QLabel *label() const { return m_label; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void finishFade();
    void applySpinnerColor();

    Spinner *m_spinner = nullptr;
    QLabel *m_label = nullptr;
    QVariantAnimation *m_fade = nullptr;
    double m_opacity = 0.0;
    bool m_hidePending = false;
    // Counts the delayed hides armed; a timer whose number is no longer the
    // latest one was cancelled by a later show.
    quint64 m_hideGeneration = 0;
    bool m_windowDimmed = false;
    bool m_cursorOverridden = false;
};

} // namespace xui
