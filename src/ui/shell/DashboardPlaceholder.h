#pragma once

#include <QWidget>

class QLabel;
class QGraphicsOpacityEffect;
class QPropertyAnimation;

namespace xui {
class Text;
}

// The page the main window shows once the user is known, until the playlist
// dashboard takes its place: the start-up logo that masks the first seconds,
// its fade, and the connection and maintenance notices of a halted start-up.
// It offers the same calls and signal the main window drives the dashboard
// with. GUI thread only.
class DashboardPlaceholder : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kLogoFadeMs = 250;

    explicit DashboardPlaceholder(QWidget *parent = nullptr);

    void showStartupLogo();
    // Fades the logo out and emits startupLogoFadedOut once per call; at once
    // when the logo is not shown.
    void fadeOutStartupLogo();
    void showConnectionError();
    void showMaintenanceError();
    bool isStartupLogoVisible() const;
    xui::Text *noticeText() const { return m_notice; }

signals:
    void startupLogoFadedOut();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void retranslateUi();
    void applyLogo();

    QWidget *m_logoCover = nullptr;
    QLabel *m_logo = nullptr;
    QGraphicsOpacityEffect *m_logoOpacity = nullptr;
    QPropertyAnimation *m_logoFade = nullptr;
    xui::Text *m_title = nullptr;
    xui::Text *m_notice = nullptr;
    enum class Notice { None, Connection, Maintenance } m_noticeKind = Notice::None;
};
