#pragma once

#include "engine/vlc/VlcTrackTypes.h"
#include "player/ui/OverlayCard.h"

#include <QPointer>

class QLabel;
class QScrollArea;
class QStackedWidget;
class QTimer;
class QVBoxLayout;

namespace xui {
class TabBar;
}

namespace player {

// One track in the track card: the label, an accent fill and a round check
// badge when selected.
class TrackRow : public QWidget
{
    Q_OBJECT

public:
    TrackRow(int trackId, bool isAudio, const QString &text, bool selected, double scale,
             QWidget *parent = nullptr);
    int trackId() const { return m_trackId; }
    bool isAudio() const { return m_isAudio; }
    QString text() const { return m_text; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    QSize sizeHint() const override;

signals:
    void clicked(int trackId, bool isAudio);
    void activity();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_trackId;
    bool m_isAudio;
    QString m_text;
    double m_scale;
    bool m_selected;
    bool m_hovered = false;
    bool m_pressed = false;
};

// The card on which the viewer picks the audio and the subtitle track: two
// tabs, each a scrolling list of rows; the subtitle list starts with
// "Disable". A choice applies at once and the card stays open; it closes
// after 10 s without activity. A child of the player; GUI thread only.
class PlayerTrackOverlay : public OverlayCard
{
    Q_OBJECT

public:
    enum Tab { Audio = 0, Subtitles = 1 };

    explicit PlayerTrackOverlay(QWidget *parent = nullptr);

    void setAudioTracks(const QList<AudioTrack> &tracks);
    void setSubtitleTracks(const QList<AudioTrack> &tracks);
    void showFor(Tab tab);
    void fitToContainer(const QSize &area);
    void restartIdleTimer();

    Tab activeTab() const { return m_activeTab; }
    const QList<AudioTrack> &audioTracks() const { return m_audioTracks; }
    const QList<AudioTrack> &subtitleTracks() const { return m_subtitleTracks; }
    xui::TabBar *tabBar() const { return m_tabBar; }
    QStackedWidget *pageStack() const { return m_pageStack; }
    QScrollArea *audioArea() const { return m_audioArea; }
    QScrollArea *subtitleArea() const { return m_subtitleArea; }
    QLabel *audioEmptyLabel() const { return m_audioEmptyLabel; }
    QLabel *subtitleEmptyLabel() const { return m_subtitleEmptyLabel; }
    QList<TrackRow *> rows(Tab tab) const;
    TrackRow *selectedRow(Tab tab) const;
    QTimer *idleTimer() const { return m_idleTimer; }

    // The label of a track: its language in upper case, else its name, else
    // "Track n" with its 1-based position.
    static QString formatPrimary(const AudioTrack &track, int position);

signals:
    void audioTrackSelected(int id);
    void subtitleTrackSelected(int id);

protected:
    void onShown() override;
    void onHidden() override;
    void onParentActivityInside() override;
    void onMetricsChanged() override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *makeTrackPage(QScrollArea *&area, QWidget *&list, QVBoxLayout *&layout);
    void updateTabBar();
    void setActiveTab(Tab tab);
    void onTabChanged(int index);
    void retranslateUi();
    TrackRow *makeTrackRow(QWidget *container, const QString &text, bool selected, int trackId, bool isAudio);
    void rebuildAudioList();
    void rebuildSubtitleList();
    void rebuildList(bool audio);
    void applySelection(int id, bool isAudio);
    void syncScrollPageHeight(Tab tab);
    void scrollToSelectedRow();

    QList<AudioTrack> m_audioTracks;
    QList<AudioTrack> m_subtitleTracks;
    Tab m_activeTab = Audio;
    QList<int> m_tabKinds;
    QVBoxLayout *m_layout = nullptr;
    QLabel *m_titleLabel = nullptr;
    xui::IconButton *m_closeButton = nullptr;
    xui::TabBar *m_tabBar = nullptr;
    QStackedWidget *m_pageStack = nullptr;
    QScrollArea *m_audioArea = nullptr;
    QScrollArea *m_subtitleArea = nullptr;
    QWidget *m_audioList = nullptr;
    QWidget *m_subtitleList = nullptr;
    QVBoxLayout *m_audioListLayout = nullptr;
    QVBoxLayout *m_subtitleListLayout = nullptr;
    QLabel *m_audioEmptyLabel = nullptr;
    QLabel *m_subtitleEmptyLabel = nullptr;
    QPointer<TrackRow> m_selectedAudioRow;
    QPointer<TrackRow> m_selectedSubtitleRow;
    int m_cardWidth = 320;
    int m_cardHeight = 320;
    QTimer *m_idleTimer = nullptr;
};

// Card sizes for a player area and an overlay scale (rounded half away from zero).
QSize trackCardSize(const QSize &area, double scale);

} // namespace player
