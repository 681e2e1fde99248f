#pragma once

#include "storage/ContentRecords.h"
#include "storage/PlaylistDb.h"
#include "xtreamcodes/records/SeriesInfo.h"
#include "xtreamcodes/records/VodInfo.h"

#include <QWidget>

#include <optional>

class QScrollArea;
class QStackedWidget;

namespace xui {

class DetailMoviePanel;
class DetailSeriesPanel;
class FavoriteButton;

// The information side of the detail page: a stack of two scrolling pages,
// the movie layout and the series panel. The page resets it per title, hands
// it the provider's answer and forwards progress and the now-playing episode.
// It fetches nothing; its only state is which page is active. GUI thread only.
class DetailContentPanel : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { Movie = 0, Series = 1 };

    explicit DetailContentPanel(QWidget *parent = nullptr);

    QScrollArea *scrollArea() const { return activeScrollArea(); }
    QScrollArea *activeScrollArea() const;
    void reset(Kind kind, const storage::ContentRow &row);
    void showPage(Kind kind);
    void scrollToTop();
    void applyInitialCover();
    void renderVod(const xtreamcodes::VodInfo &info);
    void renderSeries(const xtreamcodes::SeriesInfo &info);
    void setNowPlaying(int episodeId, bool animating);
    void setMovieWatchProgress(qint64 position, qint64 duration);
    void setMovieWatchEnabled(bool enabled);
    void setSeriesWatchProgress(const QHash<int, storage::WatchProgress> &progress);
    void setEpisodeWatchProgress(int episodeId, qint64 position, qint64 duration);
    const storage::ContentRow &row() const;
    std::optional<xtreamcodes::Episode> firstEpisode() const;
    FavoriteButton *movieFavoriteButton() const;
    FavoriteButton *seriesFavoriteButton() const;
    QString movieCoverUrl() const;
    QString seriesCoverUrl() const;
    void retranslateUi();

    Kind kind() const { return m_kind; }
    DetailMoviePanel *moviePanel() const { return m_moviePanel; }
    DetailSeriesPanel *seriesPanel() const { return m_seriesPanel; }
    QStackedWidget *stack() const { return m_stack; }

signals:
    void playEpisodeRequested(const xtreamcodes::Episode &ep);
    void trailerChanged(const QString &url);

private:
    QScrollArea *makeScrollArea(QWidget *parent, const QString &name);

    Kind m_kind = Kind::Movie;
    QStackedWidget *m_stack = nullptr;
    QScrollArea *m_movieScroll = nullptr;
    QScrollArea *m_seriesScroll = nullptr;
    DetailMoviePanel *m_moviePanel = nullptr;
    DetailSeriesPanel *m_seriesPanel = nullptr;
};

} // namespace xui
