#pragma once

#include <QWidget>

namespace xui {
class Badge;
}

namespace player {

class Player;

// A slim row beside a player that tells which playback adjustments are in
// force for the current stream: an audio delay, a subtitle delay and a rate
// other than normal, one badge each, centred. A badge shows only while its
// value differs from neutral; an empty row keeps its height. The attached
// player must outlive the row. GUI thread only.
class PlaybackBadgeRow : public QWidget
{
    Q_OBJECT

public:
    explicit PlaybackBadgeRow(QWidget *parent = nullptr);

    // Follows the player's rate and stream; a null player is ignored.
    void attachPlayer(Player *player);
    void refresh();

    static QString audioDelayText(int ms);
    static QString subtitleDelayText(int ms);
    // Empty for a rate that counts as normal.
    static QString rateText(float rate);

    xui::Badge *audioBadge() const { return m_audio; }
    xui::Badge *subtitleBadge() const { return m_subtitle; }
    xui::Badge *rateBadge() const { return m_rate; }

private:
    QString streamKey() const;

    Player *m_player = nullptr;
    float m_shownRate = 1.0f;
    xui::Badge *m_audio = nullptr;
    xui::Badge *m_subtitle = nullptr;
    xui::Badge *m_rate = nullptr;
};

} // namespace player
