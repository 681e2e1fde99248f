#pragma once

#include "storage/ContentRecords.h"
#include "xtreamcodes/records/SeriesInfo.h"

#include <QMetaObject>
#include <QWidget>

#include <optional>

class QLabel;

namespace xui {

class Badge;
class FavoriteButton;
class RatingBadge;
class Text;

// The top block of the series panel: cover (148 x 222), title with the
// favourite button, rating / year / episode run time, genre, plot and
// credits. It fixes its own height to its content, never below the cover.
// The cover follows the selected season and falls back to the series cover,
// then to the placeholder; answers of an older cover generation are ignored.
// GUI thread only.
class DetailSeriesInfoPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kCoverWidth = 148;
    static constexpr int kCoverHeight = 222;

    explicit DetailSeriesInfoPanel(QWidget *parent = nullptr);
    ~DetailSeriesInfoPanel() override;

    void reset(const storage::ContentRow &row);
    void render(const xtreamcodes::SeriesInfo &info);
    void applySeasonCover(const QString &seasonCoverUrl);
    void applyInitialCover();
    void setCoverFromUrl(const QString &url, const QString &fallbackUrl);
    void retranslateUi();
    int infoColumnWidth() const;
    int contentColumnHeight(int width) const;

    FavoriteButton *favoriteButton() const { return m_favoriteButton; }
    QString currentCoverUrl() const { return m_currentCoverUrl; }
    Text *titleLabel() const { return m_titleText; }
    Text *plotLabel() const { return m_plotText; }
    Text *directorLabel() const { return m_directorText; }
    Text *castLabel() const { return m_castText; }
    Badge *yearBadge() const { return m_yearBadge; }
    Badge *runTimeBadge() const { return m_runTimeBadge; }
    Badge *genreBadge() const { return m_genreBadge; }
    QLabel *coverLabel() const { return m_coverLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildLayout();
    void applyPlotLayout();
    void updateContentHeight();
    void clearMetaBadges();
    void applySeriesMeta(const xtreamcodes::SeriesInfo &info);
    void applySeriesMetaLayout();
    void updateDetailsVisibility();
    void applyCreditsLabels();
    void showCoverImage(const QImage &image);
    void dropCoverConnections();

    storage::ContentRow m_row;
    std::optional<xtreamcodes::SeriesInfo> m_info;
    QString m_currentCoverUrl;
    QString m_genre;
    QString m_plot;
    QString m_cast;
    QString m_director;
    int m_plotHeight = 0;
    quint64 m_coverGeneration = 0;
    QMetaObject::Connection m_readyConnection;
    QMetaObject::Connection m_failedConnection;

    QLabel *m_coverLabel = nullptr;
    Text *m_titleText = nullptr;
    FavoriteButton *m_favoriteButton = nullptr;
    QWidget *m_detailsBox = nullptr;
    QWidget *m_metaRow = nullptr;
    QWidget *m_genreRow = nullptr;
    RatingBadge *m_ratingBadge = nullptr;
    Badge *m_yearBadge = nullptr;
    Badge *m_runTimeBadge = nullptr;
    Badge *m_genreBadge = nullptr;
    Text *m_plotText = nullptr;
    QWidget *m_creditsBox = nullptr;
    Text *m_directorText = nullptr;
    Text *m_castText = nullptr;
};

} // namespace xui
