#pragma once

#include "player/ui/OverlayCard.h"

#include <QList>

class QLabel;
class QPropertyAnimation;
class QScrollArea;
class QTimer;
class QVBoxLayout;

namespace xui {
class IconButton;
class StepperField;
} // namespace xui

namespace player {

class ActionRow;

// The small card the player opens from its settings button. The main page
// lists "Stats" and "Video settings", which hand over to the player's own
// cards, and "Playback speed" and "Track delay", which slide in a sub-page:
// ten playback rates, or two steppers for the audio and subtitle delays. The
// title and the back button return to the main page. The card reports every
// choice by a signal and closes itself after 10 s without pointer activity.
// A child of the player; GUI thread only.
class PlayerActionMenu : public OverlayCard
{
    Q_OBJECT
    Q_PROPERTY(double slide READ slide WRITE setSlide)

public:
    enum Page { Main = 0, Speed = 1, TrackDelay = 2 };

    static constexpr int kIdleMs = 10000;
    static constexpr int kSlideMs = 200;

    explicit PlayerActionMenu(QWidget *parent = nullptr);

    void setRate(float rate);
    float rate() const { return m_rate; }
    void setSpeedAvailable(bool available);
    void setTrackDelayAvailable(bool available);
    // Shows both delays (milliseconds) without emitting anything.
    void setTrackDelay(int audioMs, int subtitleMs);
    // Opens the card on the main page, without animation.
    void showOverlay();
    void fitToContainer(const QSize &area);

    double slide() const { return m_slide; }
    void setSlide(double slide);
    Page page() const { return m_page; }
    int fittedWidth() const { return m_fittedWidth; }
    int fittedHeight() const { return m_fittedHeight; }

    // The label of a rate: "Normal" for 1, else up to three significant
    // digits, at least one decimal, and "×" (0.5×, 2.0×, 1.25×).
    static QString speedLabel(float rate);
    // "0 ms", "+50 ms", "-100 ms".
    static QString audioDelayLabel(int ms);
    // "0 s", "+0.5 s", "-2 s".
    static QString subtitleDelayLabel(int ms);
    static QList<float> speeds();

    QLabel *titleLabel() const { return m_titleLabel; }
    xui::IconButton *backButton() const { return m_backButton; }
    xui::IconButton *closeButton() const { return m_closeButton; }
    QWidget *pageHost() const { return m_pageHost; }
    QScrollArea *mainPage() const { return m_mainPage; }
    QScrollArea *speedPage() const { return m_speedPage; }
    QScrollArea *trackDelayPage() const { return m_trackDelayPage; }
    QScrollArea *targetPage() const { return m_targetPage; }
    ActionRow *statsRow() const { return m_statsRow; }
    ActionRow *speedRow() const { return m_speedRow; }
    ActionRow *trackDelayRow() const { return m_trackDelayRow; }
    ActionRow *settingsRow() const { return m_settingsRow; }
    const QList<ActionRow *> &speedRows() const { return m_speedRows; }
    xui::StepperField *audioDelayField() const { return m_audioDelayField; }
    xui::StepperField *subtitleDelayField() const { return m_subtitleDelayField; }
    QTimer *idleTimer() const { return m_idleTimer; }
    QPropertyAnimation *slideAnimation() const { return m_slideAnimation; }

signals:
    void statsRequested();
    void settingsRequested();
    void rateSelected(float rate);
    void audioDelayChanged(int ms);
    void subtitleDelayChanged(int ms);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void onShown() override;
    void onHidden() override;
    void onMetricsChanged() override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *buildHeader();
    void buildMainPage();
    void buildSpeedPage();
    void buildTrackDelayPage();
    QScrollArea *makePage(QVBoxLayout *&layout);
    xui::StepperField *addDelayStepper(QWidget *content, QVBoxLayout *layout, QLabel *&caption);
    void retranslateUi();
    void retitle();
    void refreshSpeedActive();
    void layoutPages();
    // Fits the card again to the last area, around the same centre, once its
    // texts or its scale changed.
    void refit();
    void goTo(Page page);
    void restartIdleTimer();

    QWidget *m_header = nullptr;
    QLabel *m_titleLabel = nullptr;
    xui::IconButton *m_backButton = nullptr;
    xui::IconButton *m_closeButton = nullptr;
    QWidget *m_pageHost = nullptr;
    QScrollArea *m_mainPage = nullptr;
    QScrollArea *m_speedPage = nullptr;
    QScrollArea *m_trackDelayPage = nullptr;
    QScrollArea *m_targetPage = nullptr;
    ActionRow *m_statsRow = nullptr;
    ActionRow *m_speedRow = nullptr;
    ActionRow *m_trackDelayRow = nullptr;
    ActionRow *m_settingsRow = nullptr;
    QList<ActionRow *> m_speedRows;
    QList<float> m_speeds;
    QLabel *m_audioCaption = nullptr;
    QLabel *m_subtitleCaption = nullptr;
    xui::StepperField *m_audioDelayField = nullptr;
    xui::StepperField *m_subtitleDelayField = nullptr;
    float m_rate = 1.0f;
    QPropertyAnimation *m_slideAnimation = nullptr;
    QTimer *m_idleTimer = nullptr;
    double m_slide = 0.0;
    Page m_page = Main;
    // The area the card was last fitted to; empty before the first fit.
    QSize m_area;
    int m_fittedWidth = 340;
    int m_fittedHeight = 300;
};

} // namespace player
