#pragma once

#include "storage/ContentRecords.h"
#include "storage/PlaylistDb.h"
#include "xtreamcodes/records/SeriesInfo.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <optional>

class QScrollArea;
class QVBoxLayout;

namespace xui {

class DetailEpisodeCard;
class DetailSeriesInfoPanel;
class FavoriteButton;
class HCarousel;
class SegmentedControl;
class Text;

// The series half of the detail content: the information panel, a season
// selector and, for the selected season, its episode cards. It keeps the
// playing episode marked and in view, shows saved progress on the cards and
// turns a card click into playEpisodeRequested. A season's cards are built on
// its first showing and kept until the next render or reset; switching
// seasons swaps stored pages. Owned by the content panel; GUI thread only.
class DetailSeriesPanel : public QWidget
{
    Q_OBJECT

public:
    struct SeasonMeta
    {
        int number = 0;
        QString name;
        QString cover;
        int episodeCount = 0;
    };

    explicit DetailSeriesPanel(QWidget *parent = nullptr);

    FavoriteButton *favoriteButton() const;
    std::optional<xtreamcodes::Episode> firstEpisode() const;
    void attachScrollArea(QScrollArea *area);
    void reset(const storage::ContentRow &row);
    void applyInitialCover();
    QString currentCoverUrl() const;
    void render(const xtreamcodes::SeriesInfo &info);
    void setNowPlaying(int episodeId, bool animating);
    void setWatchProgress(const QHash<int, storage::WatchProgress> &progress);
    void setEpisodeWatchProgress(int episodeId, qint64 position, qint64 duration);
    void retranslateUi();
    void selectSeason(const QString &key);

    const storage::ContentRow &row() const { return m_row; }
    const QStringList &seasonKeys() const { return m_seasonKeys; }
    QString selectedSeasonKey() const { return m_selectedKey; }
    const QHash<QString, SeasonMeta> &seasonEntries() const { return m_seasonEntries; }
    DetailSeriesInfoPanel *infoPanel() const { return m_infoPanel; }
    SegmentedControl *seasonSelector() const { return m_selector; }
    Text *seasonSummary() const { return m_summary; }
    QWidget *stickyHost() const { return m_stickyHost; }
    bool isSticky() const { return m_sticky; }
    QWidget *seasonsSlot() const { return m_seasonsSlot; }
    HCarousel *seasonCarousel() const { return m_carousel; }
    QList<DetailEpisodeCard *> cardsOnScreen() const;
    QList<DetailEpisodeCard *> allCards() const;
    int builtPageCount() const { return int(m_pages.size()); }
    // Whether every card of a season's page has been built.
    bool isSeasonComplete(const QString &key) const;
    int nowPlayingId() const { return m_nowPlayingId; }

    QSize minimumSizeHint() const override;

signals:
    void playEpisodeRequested(const xtreamcodes::Episode &ep);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    void rebuildEpisodes(const QString &key);
    int firstScreenCards() const;
    void buildCards(const QString &key, QWidget *page, int from, int count);
    // The height of a season page holding this many cards.
    static int seasonPageHeight(int cards);
    void clearEpisodePages();
    void updateSeasonSummary(const QString &key);
    void prefetchEpisodeImages();
    QString seasonKeyForEpisode(int episodeId) const;
    void scrollToNowPlaying();
    void refreshSeasonTabLabels();
    void retranslateEpisodeCards();
    void updateSeasonsSticky();
    void ensureStickyHost();
    void repositionStickyHost();
    void relayoutEpisodeCards();
    int episodeCardWidth() const;
    QVBoxLayout *currentEpisodeLayout() const;
    void applyNowPlayingToCard(DetailEpisodeCard *card);

    storage::ContentRow m_row;
    QHash<QString, QList<xtreamcodes::Episode>> m_episodesBySeason;
    QStringList m_seasonKeys;
    QHash<QString, SeasonMeta> m_seasonEntries;
    QHash<int, storage::WatchProgress> m_progress;
    QHash<QString, QWidget *> m_pages;
    QString m_selectedKey;
    QString m_onScreenKey;
    QWidget *m_onScreenPage = nullptr;
    QString m_seriesCoverUrl;
    int m_nowPlayingId = 0;
    bool m_nowPlayingAnimating = false;
    QPointer<QScrollArea> m_scrollArea;
    QWidget *m_stickyHost = nullptr;
    bool m_sticky = false;
    bool m_scrollWhenBuilt = false;

    DetailSeriesInfoPanel *m_infoPanel = nullptr;
    QWidget *m_episodesSection = nullptr;
    Text *m_summary = nullptr;
    QWidget *m_seasonsSlot = nullptr;
    HCarousel *m_carousel = nullptr;
    SegmentedControl *m_selector = nullptr;
    QWidget *m_episodesHost = nullptr;
};

} // namespace xui
