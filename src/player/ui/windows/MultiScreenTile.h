#pragma once

#include "player/ui/windows/MultiScreenTicket.h"

#include <QFrame>
#include <QPointer>

class QLabel;

namespace player {

class Player;

// One cell of the multi-screen window: a frame holding one embedded player
// that plays one live channel. The tile starts its stream, plays it again when
// its player asks, and stops it for good once (shutdown) when it leaves the
// window; its player's close and fullscreen requests become the tile's own
// signals, which the window handles. The window creates every tile, owns it
// through the parent tree and deletes it later. GUI thread only.
class MultiScreenTile : public QFrame
{
    Q_OBJECT

public:
    MultiScreenTile(const MultiScreenTicket &ticket, QWidget *parent = nullptr);
    ~MultiScreenTile() override;

    const MultiScreenTicket &ticket() const { return m_ticket; }
    Player *player() const { return m_player; }
    bool isShutDown() const { return m_shutDown; }

    // Plays the ticket as a live stream; may run any number of times.
    void start();
    // Stops the player for good; runs at most once.
    void shutdown();
    // Hides the player and shows a "Stream stopped" panel in its place.
    void showStoppedPlaceholder();
    void retranslateStoppedCaption();
    QWidget *stoppedPlaceholder() const { return m_placeholder; }
    QLabel *stoppedCaption() const { return m_caption; }

signals:
    void removeRequested(player::MultiScreenTile *tile);
    void fullscreenRequested(player::MultiScreenTile *tile);

private:
    MultiScreenTicket m_ticket;
    Player *m_player = nullptr;
    QWidget *m_placeholder = nullptr;
    QLabel *m_caption = nullptr; // both children of the tile, built once
    bool m_shutDown = false;
};

} // namespace player
