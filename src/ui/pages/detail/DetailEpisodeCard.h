#pragma once

#include "xtreamcodes/records/SeriesInfo.h"

#include <QFrame>
#include <QMetaObject>

#include <functional>

class QLabel;

namespace xui {

class Badge;
class NowPlayingIndicator;
class Text;
class WatchProgressChip;

// One episode on a season page of the series panel: a 114 px rounded card
// with the thumbnail (episode badge and now-playing bars on it), the title, a
// meta line, up to two lines of plot and a watch chip in the top-right corner.
// A click runs the activated callback, at most once per second. GUI thread only.
class DetailEpisodeCard : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kHeight = 114;
    static constexpr int kThumbWidth = 160;
    static constexpr int kThumbHeight = 90;
    static constexpr int kTextInset = 208; // margins, thumbnail and spacing beside the text

    DetailEpisodeCard(const xtreamcodes::Episode &episode, const QString &fallbackThumbUrl,
                      QWidget *parent = nullptr);
    ~DetailEpisodeCard() override;

    int episodeId() const { return m_episodeId; }
    const xtreamcodes::Episode &episode() const { return m_episode; }
    void setActivatedCallback(std::function<void()> callback);
    void setWatchProgress(qint64 position, qint64 duration);
    void setPlaying(bool playing, bool animating);
    void layoutText(int width);
    void applyTextLayout(int width);
    void retranslateUi();

    bool isPlaying() const { return m_playing; }
    bool isAnimating() const { return m_animating; }
    bool hasRealThumb() const { return m_realThumb; }
    QString thumbUrl() const { return m_thumbUrl; }
    Text *titleLabel() const { return m_title; }
    Text *metaLabel() const { return m_meta; }
    Text *plotLabel() const { return m_plot; }
    Badge *badge() const { return m_badge; }
    NowPlayingIndicator *indicator() const { return m_indicator; }
    WatchProgressChip *watchChip() const { return m_chip; }

    QSize sizeHint() const override { return {0, kHeight}; }
    QSize minimumSizeHint() const override { return {196, kHeight}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyEpisodeText();
    void startThumb();
    void applyThumb(const QImage &image);
    void applyThumbPlaceholder();
    void positionWatchChip();
    void applyTitleElide(int width);
    void applyMetaElide(int width);
    void applyPlotElide(int width);

    xtreamcodes::Episode m_episode;
    int m_episodeId = 0;
    QString m_thumbUrl;
    QString m_fullTitle;
    QString m_metaText;
    QString m_plotText;
    std::function<void()> m_activated;
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_activationPending = false;
    bool m_playing = false;
    bool m_animating = false;
    bool m_realThumb = false;
    QMetaObject::Connection m_thumbConnection;

    QLabel *m_thumb = nullptr;
    Badge *m_badge = nullptr;
    NowPlayingIndicator *m_indicator = nullptr;
    Text *m_title = nullptr;
    Text *m_meta = nullptr;
    Text *m_plot = nullptr;
    WatchProgressChip *m_chip = nullptr;
};

} // namespace xui
