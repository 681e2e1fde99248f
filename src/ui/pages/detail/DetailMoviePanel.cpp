/*
 * Wraps the movie information panel in a column and paints a dot pattern behind it. Calls are
 * handed on to the inner panel; the one thing handled here as well is the row, which reset()
 * stores and render() updates. The pattern's height follows the bottom of the inner panel, so it
 * is worked out at each paint.
 */
#include "ui/pages/detail/DetailMoviePanel.h"

#include "core/i18n/Language.h"
#include "kit/KitTheme.h"
#include "ui/pages/detail/DetailDotPattern.h"
#include "ui/pages/detail/DetailMovieInfoPanel.h"

#include <QPainter>
#include <QVBoxLayout>

namespace xui {

DetailMoviePanel::DetailMoviePanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DetailMoviePanel"));
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 8, 32);
    layout->setSpacing(0);
    m_infoPanel = new DetailMovieInfoPanel(this);
    layout->addWidget(m_infoPanel, 0);
    layout->addStretch(1);
    theme::connectAppearance(this, [this] { update(); });
    i18n::connectLanguage(this, [this] { m_infoPanel->retranslateUi(); });
}

FavoriteButton *DetailMoviePanel::favoriteButton() const
{
    return m_infoPanel->favoriteButton();
}

QString DetailMoviePanel::coverUrl() const
{
    return m_infoPanel->coverUrl();
}

void DetailMoviePanel::reset(const storage::ContentRow &row)
{
    m_row = row;
    m_infoPanel->reset(row);
}

void DetailMoviePanel::applyInitialCover()
{
    m_infoPanel->applyInitialCover();
}

void DetailMoviePanel::setWatchProgress(qint64 position, qint64 duration)
{
    m_infoPanel->setWatchProgress(position, duration);
}

void DetailMoviePanel::setWatchEnabled(bool enabled)
{
    m_infoPanel->setWatchEnabled(enabled);
}

void DetailMoviePanel::render(const xtreamcodes::VodInfo &info)
{
    m_infoPanel->render(info);
    // Only an extension the provider actually sends replaces the one from the list row.
    if (info.movieData.containerExtension)
        m_row.containerExtension = *info.movieData.containerExtension;
}

void DetailMoviePanel::retranslateUi()
{
    m_infoPanel->retranslateUi();
}

int DetailMoviePanel::patternHeight() const
{
    if (!m_infoPanel)
        return 320;
    // The inner panel's lower edge in this widget's coordinates: at y 0 with a height of 410 it is
    // 410. A result of 0 or less falls back to 320.
    const int bottom = m_infoPanel->mapTo(this, QPoint(0, m_infoPanel->height())).y();
    return bottom > 0 ? bottom : 320;
}

void DetailMoviePanel::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    detail_pattern::paint(p, width(), patternHeight(), theme::toColor(theme::roles()->textPrimary));
}

} // namespace xui
