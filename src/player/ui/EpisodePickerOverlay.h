#pragma once

#include "player/ui/OverlayCard.h"

#include <QPointer>

#include <optional>

class QGraphicsOpacityEffect;
class QHBoxLayout;
class QPropertyAnimation;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace xui {
class NowPlayingIndicator;
}

namespace player {

// One episode as the player plays it; id 0 never counts as the current one.
struct PlaylistEpisode
{
    int id = 0;
    int number = 0;
    QString title;
};

// One season: its caption and its episodes in playing order.
struct PlaylistSeasonGroup
{
    QString label;
    QList<PlaylistEpisode> episodes;
};

// An episode of the picker's list: number badge, title, now-playing bars
// while selected.
class EpisodeRow : public QWidget
{
    Q_OBJECT

public:
    EpisodeRow(int episodeId, const QString &badge, const QString &title, double scale,
               QWidget *parent = nullptr);
    int episodeId() const { return m_episodeId; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    xui::NowPlayingIndicator *indicator() const { return m_indicator; }
    QSize sizeHint() const override;
    // Takes the theme's colours again (the picker calls it for every row).
    void refreshAppearance();

signals:
    void clicked(int episodeId);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeIndicator();

    int m_episodeId;
    QString m_badge;
    QString m_title;
    double m_scale;
    bool m_selected = false;
    bool m_hovered = false;
    bool m_pressed = false;
    xui::NowPlayingIndicator *m_indicator = nullptr;
};

// A season of the picker's season list, with its episode count.
class SeasonRow : public QWidget
{
    Q_OBJECT

public:
    SeasonRow(int index, const QString &label, const QString &meta, double scale, QWidget *parent = nullptr);
    int index() const { return m_index; }
    bool isCurrent() const { return m_current; }
    void setCurrent(bool current);
    QSize sizeHint() const override;

signals:
    void clicked(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_index;
    QString m_label;
    QString m_meta;
    double m_scale;
    bool m_current = false;
    bool m_hovered = false;
    bool m_pressed = false;
};

// The card that slides in from the right while a series episode plays: the
// season's episodes with the playing one marked, arrows and a season list to
// move between seasons. Answers the player's previous/next and auto-next
// questions through neighborEpisode, which never crosses into another
// season. A child of the player; GUI thread only.
class EpisodePickerOverlay : public OverlayCard
{
    Q_OBJECT

public:
    explicit EpisodePickerOverlay(QWidget *parent = nullptr);

    void setSeasons(const QList<PlaylistSeasonGroup> &seasons);
    void setCurrentEpisode(int episodeId);
    void showPicker();
    void close() override;

    int neighborEpisode(int offset) const;
    std::optional<PlaylistEpisode> neighborItem(int offset) const;
    int seasonIndexForEpisode(int episodeId) const;

    const QList<PlaylistSeasonGroup> &seasons() const { return m_seasons; }
    int currentSeason() const { return m_currentSeason; }
    int currentEpisodeId() const { return m_currentEpisodeId; }
    bool isShowingSeasonList() const { return m_showingSeasonList; }
    bool isOpened() const { return m_opened; }
    int railX() const { return m_railX; }
    int railTop() const { return m_railTop; }
    int railHeight() const { return m_railHeight; }
    QPushButton *titleButton() const { return m_titleButton; }
    xui::IconButton *prevSeasonButton() const { return m_prevSeasonButton; }
    xui::IconButton *nextSeasonButton() const { return m_nextSeasonButton; }
    QStackedWidget *bodyStack() const { return m_bodyStack; }
    QPropertyAnimation *slideAnimation() const { return m_slideAnimation; }
    QList<EpisodeRow *> episodeRows() const;
    QList<SeasonRow *> seasonRows() const;
    EpisodeRow *currentRow() const { return m_currentRow.data(); }

    void updateSeasonHeader();
    void rebuildEpisodeList();
    void rebuildSeasonList();
    void stepSeason(int delta);
    void applySeasonIndex(int index);
    void showEpisodeList(bool animated);
    void showSeasonPicker();
    void layoutRail();
    int offRightX() const;
    void scrollToCurrentRow();

    // The translated "B%1" badge of an episode number (two digits at least).
    static QString badgeText(int number);

signals:
    void episodeSelected(int episodeId);
    void closed();

protected:
    void onHidden() override;
    void onMetricsChanged() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildHeader(QVBoxLayout *root);
    void buildBody(QVBoxLayout *root);
    void retranslateUi();
    void swapBodyWithFade(QWidget *page);
    void goToSeason(int target);
    void onTitleClicked();
    void onEpisodeClicked(int id);
    void clearList(QVBoxLayout *layout);
    void markCurrentRow();

    QList<PlaylistSeasonGroup> m_seasons;
    int m_currentSeason = 0;
    int m_currentEpisodeId = 0;
    double m_rowScale = 1.0;
    bool m_showingSeasonList = false;
    bool m_opened = false;
    int m_railHeight = 0;
    int m_railTop = 12;
    int m_railX = 0;
    xui::IconButton *m_prevSeasonButton = nullptr;
    QPushButton *m_titleButton = nullptr;
    xui::IconButton *m_nextSeasonButton = nullptr;
    xui::IconButton *m_closeButton = nullptr;
    QStackedWidget *m_bodyStack = nullptr;
    QScrollArea *m_episodeArea = nullptr;
    QWidget *m_episodeContainer = nullptr;
    QVBoxLayout *m_episodeLayout = nullptr;
    QScrollArea *m_seasonArea = nullptr;
    QWidget *m_seasonContainer = nullptr;
    QVBoxLayout *m_seasonLayout = nullptr;
    QPointer<EpisodeRow> m_currentRow;
    QGraphicsOpacityEffect *m_fadeEffect = nullptr;
    QPropertyAnimation *m_fadeAnimation = nullptr;
    QPropertyAnimation *m_slideAnimation = nullptr;
    // What the episode rows were last built for: showing the picker again on
    // the same season reuses them instead of building thousands anew.
    int m_seasonsGeneration = 0;
    int m_rowsGeneration = -1;
    int m_rowsSeason = -1;
    double m_rowsScale = 0.0;
};

// The picker's rail for a parent size: width, height, resting x and y.
QRect episodeRailGeometry(const QSize &parent);

} // namespace player

Q_DECLARE_METATYPE(player::PlaylistEpisode)
Q_DECLARE_METATYPE(player::PlaylistSeasonGroup)
