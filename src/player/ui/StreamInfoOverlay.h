#pragma once

#include "engine/vlc/VlcTrackTypes.h"
#include "player/ui/OverlayCard.h"

#include <QLabel>

class QFrame;
class QGridLayout;
class QLineEdit;
class QScrollArea;

namespace player {

// A row value of the stream information card: painted elided at the right
// so long values never widen a column; the tool tip holds the full text.
class ElidedValue : public QLabel
{
public:
    explicit ElidedValue(QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QColor textColor;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

// The "Stream Info" card: the identity of the stream (type, title, source
// URL, masked of credentials), the details of its elementary streams and the
// engine's playback counters, with a coloured status line. Fed by the player;
// declares no signals. A child of the player; GUI thread only.
class StreamInfoOverlay : public OverlayCard
{
    Q_OBJECT

public:
    enum Mode { Live = 0, Movie = 1, Series = 2, Timeshift = 3, Unset = 4 };
    enum PlaybackStatus { Idle = 0, Opening, Playing, Paused, Buffering, Stopped, Ended, Error };

    explicit StreamInfoOverlay(QWidget *parent = nullptr);

    // A new stream; the URL is shown with its credentials masked.
    void setIdentity(int mode, const QString &title, const QString &url);
    void updateTracks(const QList<TrackInfo> &tracks);
    void updateStats(const StatsSnapshot &stats);
    void updatePlaybackStatus(int status);
    void updateBufferPercent(float percent);
    void reset();
    void clearDynamic();
    void showOverlay();
    void fitToContainer(const QSize &area);

    QString modeText(int mode) const;
    QString playbackStatusText(int status) const;
    QString formatPlaybackStatusLabel(int status, float percent) const;
    QString formatChannels(int channels) const;
    QString humanizeBytes(qint64 bytes) const;

    // Inspection for the player's tests and the gallery.
    QString rowValue(int column, int row) const;
    QString urlText() const;
    QString statusText() const;
    QString statusColor() const { return m_statusColor; }
    int statusStyleChanges() const { return m_statusStyleChanges; }
    bool coversContainer() const { return m_coversContainer; }
    int mode() const { return m_mode; }

protected:
    void onMetricsChanged() override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ElidedValue *addRow(QGridLayout *grid, int row, QLabel **nameOut);
    void setRowValue(ElidedValue *label, const QString &text);
    void resetValues();
    void applyUrlFieldStyle();
    void applyStatusLabelStyle();
    void retranslateUi();
    void syncContentLayout();
    void clearStats();

    int m_mode = Unset;
    QString m_title;
    QString m_sourceUrl;
    QList<TrackInfo> m_tracks;
    StatsSnapshot m_stats;
    bool m_coversContainer = false;
    int m_playbackStatus = Idle;
    float m_statusBufferPercent = 100.0f;
    QString m_statusColor;
    int m_statusStyleChanges = 0;

    QLabel *m_titleLabel = nullptr;
    xui::IconButton *m_closeButton = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_leftColumn = nullptr;
    QWidget *m_rightColumn = nullptr;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_names[18] = {};
    ElidedValue *m_values[18] = {};
    QLabel *m_overline = nullptr;
    QLabel *m_statusLabel = nullptr;
    QLineEdit *m_urlField = nullptr;
};

// Bitrate text of an engine value (kilobits per second are value x 8000).
QString formatBitrate(float value);

} // namespace player
