/*
 * Fills a text block about one episode and works out its own height for a width given from
 * outside. setEpisode() derives the full strings and the badges, and layoutTexts() shortens those
 * strings to the panel width; without a positive width or a title it does nothing, so setEpisode()
 * and setPanelWidth() may come in either order. heightForPanelWidth() computes the height without
 * touching the widgets, so a caller can ask about a width before setting it. Both take the wrapped
 * plot from wrappedPlot(), which keeps their line counts equal.
 */
#include "ui/pages/detail/DetailNowPlayingPanel.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "kit/draw/ElideMultiline.h"
#include "kit/draw/LayoutBound.h"
#include "kit/fonts/TypeScale.h"
#include "kit/widgets/Badge.h"
#include "kit/widgets/Text.h"
#include "ui/pages/detail/DetailTexts.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace xui {

namespace {

constexpr int kPlotLines = 3;

Text *makeLine(Text::Variant variant, Text::Tone tone, QWidget *parent)
{
    auto *t = new Text(QString(), variant, tone, parent);
    t->setWordWrap(false);
    t->setTextFormat(Qt::PlainText);
    // The ignored width keeps a long line from widening the panel; layoutTexts() cuts it to the
    // room there is.
    t->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return t;
}

} // namespace

DetailNowPlayingPanel::DetailNowPlayingPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DetailNowPlayingPanel"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 12, 0, 0);
    root->setSpacing(4);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_episodeBadge = new Badge(QString(), Badge::Variant::Accent, this);
    m_episodeBadge->setFont(ui::type::labelSmallStrong());
    m_titleText = makeLine(Text::Variant::TitleMedium, Text::Tone::Primary, this);
    m_seasonBadge = new Badge(QString(), Badge::Variant::AccentSoft, this);
    row->addWidget(m_episodeBadge, 0, Qt::AlignVCenter);
    row->addWidget(m_titleText, 1, Qt::AlignVCenter);
    row->addWidget(m_seasonBadge, 0, Qt::AlignVCenter);
    root->addLayout(row);

    root->addSpacing(2);
    m_metaText = makeLine(Text::Variant::Caption, Text::Tone::Secondary, this);
    root->addWidget(m_metaText);
    root->addSpacing(4);
    m_plotText = makeLine(Text::Variant::BodyMedium, Text::Tone::Secondary, this);
    root->addWidget(m_plotText);

    i18n::connectLanguage(this, [this] { retranslateUi(); });
    // Stays hidden until setEpisode() has something to show.
    hide();
}

void DetailNowPlayingPanel::setEpisode(const xtreamcodes::Episode &episode, const QString &seasonName)
{
    m_episode = episode;
    m_seasonName = seasonName;
    m_seasonNumber = episode.season.value_or(0);

    // The number is used only from 1 up, so episode 0 without a title gets the untitled text.
    if (episode.title)
        m_title = *episode.title;
    else if (episode.episodeNum && *episode.episodeNum >= 1)
        m_title = detail::defaultEpisodeTitle(*episode.episodeNum);
    else
        m_title = detail::defaultUntitledTitle();
    m_meta = detail::buildEpisodeMeta(episode);
    m_plot = episode.info.plot.value_or(QString()).trimmed();

    if (episode.episodeNum) {
        m_episodeBadge->setText(detail::episodeBadgeText(*episode.episodeNum));
        m_episodeBadge->show();
    } else {
        m_episodeBadge->hide();
    }
    const QString season =
        !m_seasonName.isEmpty() ? m_seasonName : detail::seasonDisplayLabel(m_seasonNumber, QString());
    m_seasonBadge->setText(season);
    m_seasonBadge->setVisible(!season.isEmpty());

    qCDebug(lcUi).noquote() << QStringLiteral("now playing title=%1").arg(util::logValue(m_title));
    layoutTexts();
    show();
}

void DetailNowPlayingPanel::clearContent()
{
    m_episode.reset();
    m_seasonName.clear();
    m_seasonNumber = 0;
    m_title.clear();
    m_meta.clear();
    m_plot.clear();
    m_titleText->clear();
    m_metaText->clear();
    m_plotText->clear();
    hide();
}

void DetailNowPlayingPanel::setPanelWidth(int width)
{
    if (width <= 0)
        return;
    m_panelWidth = width;
    setFixedWidth(width);
    layoutTexts();
}

QString DetailNowPlayingPanel::wrappedPlot(int width) const
{
    return text_utils::elideMultiline(m_plot, m_plotText->font(), width, kPlotLines);
}

void DetailNowPlayingPanel::layoutTexts()
{
    if (m_panelWidth <= 0 || m_title.isEmpty())
        return;
    int room = m_panelWidth;
    // Each badge in use takes its width and the 8 of row spacing. With a panel of 400 and badges
    // of 40 and 60 the title gets 400 - 48 - 68 = 284. setEpisode() sets the badges' visibility
    // before it calls this.
    for (Badge *b : {m_episodeBadge, m_seasonBadge}) {
        if (!b->isHidden())
            room -= b->sizeHint().width() + 8;
    }
    room = std::max(room, 0);
    m_titleText->setText(
        text_utils::elidedLine(QFontMetrics(m_titleText->font()), m_title, Qt::ElideRight, room));
    m_titleText->setToolTip(detail::plainToolTip(m_title));

    m_metaText->setText(
        text_utils::elidedLine(QFontMetrics(m_metaText->font()), m_meta, Qt::ElideRight, m_panelWidth));
    m_metaText->setVisible(!m_meta.isEmpty());

    if (m_plot.isEmpty()) {
        m_plotText->hide();
    } else {
        const QString wrapped = wrappedPlot(m_panelWidth);
        m_plotText->setText(wrapped);
        // Lines are separated by newlines in the wrapped text, so two newlines mean three lines of
        // height.
        m_plotText->setFixedHeight(QFontMetrics(m_plotText->font()).lineSpacing() *
                                   (wrapped.count(u'\n') + 1));
        m_plotText->setToolTip(detail::plainToolTip(m_plot));
        m_plotText->show();
    }
    setFixedHeight(heightForPanelWidth(m_panelWidth));
}

int DetailNowPlayingPanel::heightForPanelWidth(int width) const
{
    if (width < 1 || m_title.isEmpty())
        return 0;
    // For a title row of 24, a meta line of 16 and two plot lines of 20 this gives 24 + 38 + 52 =
    // 114. layoutTexts() fixes the panel to this sum, so changes to the constructor's margins and
    // spacing have to be matched here.
    int h = std::max(QFontMetrics(m_titleText->font()).height(), m_episodeBadge->sizeHint().height());
    h += m_meta.isEmpty() ? 12 : QFontMetrics(m_metaText->font()).height() + 22;
    if (!m_plot.isEmpty()) {
        const QString wrapped = wrappedPlot(width);
        h += QFontMetrics(m_plotText->font()).lineSpacing() * (wrapped.count(u'\n') + 1) + 12;
    }
    return h;
}

void DetailNowPlayingPanel::retranslateUi()
{
    // Goes through setEpisode() again because the fallback title, meta line and season label are
    // built there; a cleared panel has no m_episode and stays hidden.
    if (m_episode)
        setEpisode(*m_episode, m_seasonName);
}

} // namespace xui
