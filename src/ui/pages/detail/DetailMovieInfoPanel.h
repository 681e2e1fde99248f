#pragma once

#include "storage/ContentRecords.h"
#include "xtreamcodes/records/VodInfo.h"

#include <QMetaObject>
#include <QWidget>

#include <optional>

class QLabel;

namespace xui {

class Badge;
class FavoriteButton;
class RatingBadge;
class Text;
class WatchProgressChip;

// The facts about a movie at the top of the detail page's movie layout:
// poster, title, rating / year / running time / watch chip, genre, plot and
// credits. It first shows what the list row knows, then the provider's answer;
// a block with nothing to show is hidden. Posters come from the image cache;
// an answer for an older cover generation or another address is ignored.
// GUI thread only.
class DetailMovieInfoPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kCoverWidth = 148;
    static constexpr int kCoverHeight = 222;

    explicit DetailMovieInfoPanel(QWidget *parent = nullptr);
    ~DetailMovieInfoPanel() override;

    void reset(const storage::ContentRow &row);
    void applyInitialCover();
    void setCoverFromUrl(const QString &url);
    void setCoverImage(const QImage &image);
    void render(const xtreamcodes::VodInfo &info);
    void setWatchProgress(qint64 position, qint64 duration);
    void setWatchEnabled(bool enabled);
    int infoColumnWidth() const;
    void retranslateUi();

    FavoriteButton *favoriteButton() const { return m_favoriteButton; }
    QString coverUrl() const { return m_coverUrl; }
    const storage::ContentRow &row() const { return m_row; }

    // Read by tests and the screen pictures.
    Text *titleLabel() const { return m_titleText; }
    Text *plotLabel() const { return m_plotText; }
    Text *directorLabel() const { return m_directorText; }
    Text *castLabel() const { return m_castText; }
    Badge *yearBadge() const { return m_yearBadge; }
    Badge *durationBadge() const { return m_durationBadge; }
    Badge *genreBadge() const { return m_genreBadge; }
    RatingBadge *ratingBadge() const { return m_ratingBadge; }
    WatchProgressChip *watchChip() const { return m_watchChip; }
    QWidget *metaRow() const { return m_metaPrimaryRow; }
    QWidget *detailsBox() const { return m_detailsBox; }
    QWidget *creditsBox() const { return m_creditsBox; }
    QLabel *coverLabel() const { return m_coverLabel; }
    quint64 coverGeneration() const { return m_coverGeneration; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildLayout();
    void clearMetaBadges();
    void applyMovieMeta();
    void applyGenreLayout();
    void applyPlotLayout();
    void applyCreditsLabels();
    void updateDetailsVisibility();
    void showPlaceholder();
    void dropCoverConnection();

    storage::ContentRow m_row;
    QLabel *m_coverLabel = nullptr;
    Text *m_titleText = nullptr;
    FavoriteButton *m_favoriteButton = nullptr;
    QWidget *m_metaPrimaryRow = nullptr;
    QWidget *m_genreRow = nullptr;
    RatingBadge *m_ratingBadge = nullptr;
    Badge *m_yearBadge = nullptr;
    Badge *m_durationBadge = nullptr;
    WatchProgressChip *m_watchChip = nullptr;
    Badge *m_genreBadge = nullptr;
    Text *m_plotText = nullptr;
    Text *m_directorText = nullptr;
    Text *m_castText = nullptr;
    QWidget *m_creditsBox = nullptr;
    QWidget *m_detailsBox = nullptr;
    QString m_coverUrl;
    QString m_genre;
    QString m_plot;
    QString m_cast;
    QString m_director;
    std::optional<xtreamcodes::VodInfo> m_info;
    quint64 m_coverGeneration = 0;
    QMetaObject::Connection m_coverConnection;
    bool m_watchEnabled = true;
};

} // namespace xui
