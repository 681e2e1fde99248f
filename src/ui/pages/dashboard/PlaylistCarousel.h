#pragma once

#include "backend/ApiClient.h"
#include "ui/pages/dashboard/CarouselGeometry.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QPropertyAnimation;
class QScrollArea;
class QTimer;
class QVariantAnimation;

namespace xui {

class IconButton;
class PlaylistCard;

// The dashboard's horizontal strip of playlist cards, one per playlist in the
// order given. Cards are reused across list updates (matched by playlist id),
// centred when they fit and scrolled sideways with two arrow buttons or by
// dragging when they do not. Every card signal is relayed under the
// carousel's own name, so the dashboard connects to the carousel only. The
// cards are children of the track; the carousel owns everything it shows.
// GUI thread only.
class PlaylistCarousel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kArrowStep = 260;
    // Cards this far beyond either edge of the viewport are shown already.
    static constexpr int kVisibilityMargin = 520;
    // While the strip is shown, the cards' "Synced ... ago" texts are read
    // again this often, so they follow the clock (they count in minutes).
    static constexpr int kSyncAgeRefreshMs = 30000;
    // Tests shorten the period; 0 restores kSyncAgeRefreshMs.
    static void setSyncAgeRefreshForTesting(int ms);

    explicit PlaylistCarousel(QWidget *parent = nullptr);
    ~PlaylistCarousel() override;

    void setPlaylists(const QList<ApiClient::Playlist> &playlists);
    void relayout(bool animated);
    // Where a card of the layout goes, mirrored right to left.
    QPoint cardPosition(const carousel_geometry::Layout &layout, int index, int cardWidth) const;
    void updateArrowState();
    void retranslateUi();
    void retranslateCards();
    void refreshSyncTimes();
    PlaylistCard *cardForId(int playlistId) const;
    void removeCard(int playlistId);
    void scrollToEnd();
    void scrollBy(int delta);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    const QList<PlaylistCard *> &cardList() const { return m_cards; }
    IconButton *leftArrowButton() const { return m_leftArrow; }
    IconButton *rightArrowButton() const { return m_rightArrow; }
    QScrollArea *scroller() const { return m_scrollArea; }
    QWidget *trackWidget() const { return m_track; }
    QPropertyAnimation *scrollAnimator() const { return m_scrollAnimation; }
    QVariantAnimation *relayoutAnimator() const { return m_relayoutAnimation; }

signals:
    void cardClicked(int playlistId);
    void editRequested(int playlistId);
    void reloadCacheRequested(int playlistId, const QString &publicId);
    void deleteCacheRequested(int playlistId, const QString &publicId);
    void deleteSettingsRequested(int playlistId, const QString &publicId);
    void deleteRequested(int playlistId);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Arrow icons and tooltips for the layout direction in force.
    void applyDirection();

private:
    struct Move
    {
        QPointer<PlaylistCard> card;
        QPoint start;
        QPoint target;
    };

    IconButton *makeArrowButton(const QString &iconPath);
    PlaylistCard *createCard();
    void stepRelayout(double t);
    void updateCardVisibility();

    IconButton *m_leftArrow = nullptr;
    IconButton *m_rightArrow = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_track = nullptr;
    QPropertyAnimation *m_scrollAnimation = nullptr;
    QVariantAnimation *m_relayoutAnimation = nullptr;
    QTimer *m_syncAgeTimer = nullptr;
    QList<PlaylistCard *> m_cards;
    QList<Move> m_moves;
};

} // namespace xui
