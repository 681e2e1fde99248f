#pragma once

#include "player/ui/OverlayCard.h"

class QLabel;
class QPushButton;

namespace xui {
class IconButton;
}

namespace player {

// The card shown when a title has played to its end: "Finished", one
// sentence and a Replay button. Replay (click, Return or Enter) emits
// replayRequested and leaves hiding to the owner; any other close emits
// dismissed. A child of the player; GUI thread only.
class PlayerEndedOverlay : public OverlayCard
{
    Q_OBJECT

public:
    explicit PlayerEndedOverlay(QWidget *parent = nullptr);

    void fitToContainer(const QSize &area);
    void close() override;

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *bodyLabel() const { return m_bodyLabel; }
    QPushButton *replayButton() const { return m_replayButton; }
    xui::IconButton *closeButton() const { return m_closeButton; }

    // The card width for an area width at a scale.
    static int widthFor(int areaWidth, double scale);

signals:
    void replayRequested();
    void dismissed();

protected:
    void onShown() override;
    void onMetricsChanged() override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyButtonStyles();
    void retranslateUi();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_bodyLabel = nullptr;
    QPushButton *m_replayButton = nullptr;
    xui::IconButton *m_closeButton = nullptr;
};

} // namespace player
