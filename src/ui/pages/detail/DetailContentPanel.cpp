/*
 * Holds a movie panel and a series panel, each in its own scroll area on a stack, and passes calls
 * on to the right one. reset starts a new item: it records the kind, clears the trailer, fills the
 * matching panel and shows its page. The render methods later supply the details and announce the
 * trailer. Methods without movie or series in their name mostly follow the recorded kind, while
 * the others address one panel directly, whichever page is shown.
 */
#include "ui/pages/detail/DetailContentPanel.h"

#include "kit/KitTheme.h"
#include "ui/pages/detail/DetailMoviePanel.h"
#include "ui/pages/detail/DetailSeriesPanel.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace xui {

namespace {

// A transparent scroll area with a thin scroll bar, as the list columns use.
QString thinScrollbarSheet()
{
    return QStringLiteral("QScrollArea { background: transparent; border: none; }"
                          "QScrollArea > QWidget > QWidget { background: transparent; }") +
           theme::scrollbarQss();
}

} // namespace

DetailContentPanel::DetailContentPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DetailContentPanel"));
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The panels are created without a parent because setWidget hands each one to its scroll area,
    // which then owns it.
    m_moviePanel = new DetailMoviePanel;
    m_seriesPanel = new DetailSeriesPanel;
    m_movieScroll = makeScrollArea(this, QStringLiteral("DetailMovieScroll"));
    m_seriesScroll = makeScrollArea(this, QStringLiteral("DetailSeriesScroll"));
    m_movieScroll->setWidget(m_moviePanel);
    m_seriesScroll->setWidget(m_seriesPanel);
    m_seriesPanel->attachScrollArea(m_seriesScroll);

    connect(m_seriesPanel, &DetailSeriesPanel::playEpisodeRequested, this,
            &DetailContentPanel::playEpisodeRequested);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("DetailViewStack"));
    m_stack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_stack->addWidget(m_movieScroll);
    m_stack->addWidget(m_seriesScroll);
    layout->addWidget(m_stack, 1);
}

// The resizable setting makes the panel follow the viewport's width. The horizontal bar is off, so
// a panel whose minimum width is larger would be clipped.
QScrollArea *DetailContentPanel::makeScrollArea(QWidget *parent, const QString &name)
{
    auto *area = new QScrollArea(parent);
    area->setObjectName(name);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    theme::applyThemedStyleSheet(area, thinScrollbarSheet);
    area->viewport()->setAutoFillBackground(false);
    return area;
}

QScrollArea *DetailContentPanel::activeScrollArea() const
{
    return m_kind == Kind::Series ? m_seriesScroll : m_movieScroll;
}

// The kind is stored first because scrollToTop picks its area by it. The empty trailer is sent
// before the new row is filled in, so that listeners drop the previous item's trailer while the
// details are still to come.
void DetailContentPanel::reset(Kind kind, const storage::ContentRow &row)
{
    m_kind = kind;
    emit trailerChanged(QString());
    if (kind == Kind::Series)
        m_seriesPanel->reset(row);
    else
        m_moviePanel->reset(row);
    showPage(kind);
    scrollToTop();
}

// Switches the page only; the recorded kind is left as it is, so reset sets both.
void DetailContentPanel::showPage(Kind kind)
{
    QWidget *target = kind == Kind::Series ? m_seriesScroll : m_movieScroll;
    if (m_stack->currentWidget() != target)
        m_stack->setCurrentWidget(target);
}

void DetailContentPanel::scrollToTop()
{
    if (QScrollArea *area = activeScrollArea())
        area->verticalScrollBar()->setValue(0);
}

void DetailContentPanel::applyInitialCover()
{
    if (m_kind == Kind::Movie)
        m_moviePanel->applyInitialCover();
    else
        m_seriesPanel->applyInitialCover();
}

// Fills the movie panel without switching to it; the visible page is chosen by reset. A missing
// trailer is announced as an empty string, the same signal that reset sends.
void DetailContentPanel::renderVod(const xtreamcodes::VodInfo &info)
{
    m_moviePanel->render(info);
    emit trailerChanged(info.info.youtubeTrailer.value_or(QString()));
}

// The series counterpart of renderVod, with the same handling of the page and of a missing
// trailer.
void DetailContentPanel::renderSeries(const xtreamcodes::SeriesInfo &info)
{
    m_seriesPanel->render(info);
    emit trailerChanged(info.info.youtubeTrailer.value_or(QString()));
}

// Goes to the series panel whatever the current kind, as episodes exist only there.
void DetailContentPanel::setNowPlaying(int episodeId, bool animating)
{
    m_seriesPanel->setNowPlaying(episodeId, animating);
}

void DetailContentPanel::setMovieWatchProgress(qint64 position, qint64 duration)
{
    m_moviePanel->setWatchProgress(position, duration);
}

void DetailContentPanel::setMovieWatchEnabled(bool enabled)
{
    m_moviePanel->setWatchEnabled(enabled);
}

void DetailContentPanel::setSeriesWatchProgress(const QHash<int, storage::WatchProgress> &progress)
{
    m_seriesPanel->setWatchProgress(progress);
}

void DetailContentPanel::setEpisodeWatchProgress(int episodeId, qint64 position, qint64 duration)
{
    m_seriesPanel->setEpisodeWatchProgress(episodeId, position, duration);
}

// Answers from the panel of the current kind, so after a reset to the other kind the row comes
// from the other panel.
const storage::ContentRow &DetailContentPanel::row() const
{
    return m_kind == Kind::Series ? m_seriesPanel->row() : m_moviePanel->row();
}

// The kind is checked first so that a movie gives no episode even if the series panel was filled
// by an earlier item.
std::optional<xtreamcodes::Episode> DetailContentPanel::firstEpisode() const
{
    if (m_kind != Kind::Series)
        return std::nullopt;
    return m_seriesPanel->firstEpisode();
}

FavoriteButton *DetailContentPanel::movieFavoriteButton() const
{
    return m_moviePanel->favoriteButton();
}

FavoriteButton *DetailContentPanel::seriesFavoriteButton() const
{
    return m_seriesPanel->favoriteButton();
}

QString DetailContentPanel::movieCoverUrl() const
{
    return m_moviePanel->coverUrl();
}

QString DetailContentPanel::seriesCoverUrl() const
{
    return m_seriesPanel->currentCoverUrl();
}

// Both panels are updated, the hidden one too, so that its texts are already right when reset
// switches to it.
void DetailContentPanel::retranslateUi()
{
    m_moviePanel->retranslateUi();
    m_seriesPanel->retranslateUi();
}

} // namespace xui
