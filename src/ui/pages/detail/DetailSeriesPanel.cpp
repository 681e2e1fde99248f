/*
 * Shows a series as an information block, a season bar and the episode cards of the selected
 * season. reset() empties the panel for a new row; render() groups the episodes by season key and
 * opens the first season. Each season has its own page of cards, built on first view in batches
 * and kept until the next reset() or render(). Progress and the playing episode are stored in the
 * panel, so cards built later pick them up. While scrolling, the season bar moves between its slot
 * in the panel and a bar fixed to the viewport.
 */
#include "ui/pages/detail/DetailSeriesPanel.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "imagecache/Service.h"
#include "kit/KitTheme.h"
#include "kit/widgets/Divider.h"
#include "kit/widgets/HCarousel.h"
#include "kit/widgets/SegmentedControl.h"
#include "kit/widgets/Text.h"
#include "ui/pages/detail/DetailDotPattern.h"
#include "ui/pages/detail/DetailEpisodeCard.h"
#include "ui/pages/detail/DetailSeasonOrder.h"
#include "ui/pages/detail/DetailSeriesInfoPanel.h"
#include "ui/pages/detail/DetailTexts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace xui {

namespace {

constexpr int kSeasonBarHeight = 44;
// Cards built at once when a season shows: what the visible height holds,
// at most this many. Each later turn of the event loop builds cards for
// this long (at least one), so no turn holds the window up.
constexpr int kMaxFirstCards = 16;
// Building cards and deleting those of retired pages each keep to this limit per turn.
constexpr int kCardTurnBudgetMs = 6;
// Used by the page layout, seasonPageHeight() and the geometry set in buildCards(). These must
// agree, or cards would jump when the layout runs and the fixed page height would not fit.
constexpr int kCardSpacing = 12;

// Deletes a hidden season page of an earlier title a few cards per turn of
// the event loop, the page itself last: a long season's hundreds of cards
// would otherwise hold up the click that opens the next title.
void deleteRetiredPage(QWidget *page)
{
    // Without its layout a card leaving costs no relayout of the others.
    delete page->layout();
    QElapsedTimer clock;
    clock.start();
    const QList<DetailEpisodeCard *> cards =
        page->findChildren<DetailEpisodeCard *>(Qt::FindDirectChildrenOnly);
    // The list is fetched afresh each turn, so it holds only the cards that are left; no position
    // has to be carried over.
    for (auto it = cards.crbegin(); it != cards.crend(); ++it) {
        if (clock.elapsed() >= kCardTurnBudgetMs) {
            // The page is the context of the timer, so if its parent destroys it first, the
            // pending call is dropped with it.
            QTimer::singleShot(0, page, [page] { deleteRetiredPage(page); });
            return;
        }
        delete *it;
    }
    delete page;
}

} // namespace

DetailSeriesPanel::DetailSeriesPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DetailSeriesPanel"));
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    buildLayout();
    connect(m_selector, &SegmentedControl::valueChanged, this,
            [this](const QVariant &value) { selectSeason(value.toString()); });
    theme::connectAppearance(this, [this] { update(); });
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

void DetailSeriesPanel::buildLayout()
{
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 8, 32);
    root->setSpacing(0);

    m_infoPanel = new DetailSeriesInfoPanel(this);
    root->addWidget(m_infoPanel);
    root->addSpacing(16);
    auto *divider = new Divider(this);
    divider->setTone(Divider::Tone::Subtle);
    root->addWidget(divider);
    root->addSpacing(16);

    m_episodesSection = new QWidget(this);
    m_episodesSection->setObjectName(QStringLiteral("DetailSeriesEpisodes"));
    m_episodesSection->setAttribute(Qt::WA_TranslucentBackground);
    m_episodesSection->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto *section = new QVBoxLayout(m_episodesSection);
    section->setContentsMargins(0, 0, 0, 0);
    section->setSpacing(16);

    m_summary = new Text(QString(), Text::Variant::TitleSmall, m_episodesSection);
    m_summary->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_summary->hide();
    section->addWidget(m_summary);

    // The slot keeps its fixed height when the carousel moves to the sticky bar, so the episodes
    // below do not jump up.
    m_seasonsSlot = new QWidget(m_episodesSection);
    m_seasonsSlot->setAttribute(Qt::WA_TranslucentBackground);
    m_seasonsSlot->setFixedHeight(kSeasonBarHeight);
    m_seasonsSlot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *slotLayout = new QVBoxLayout(m_seasonsSlot);
    slotLayout->setContentsMargins(0, 0, 0, 0);
    slotLayout->setSpacing(0);
    m_carousel = new HCarousel(m_seasonsSlot);
    m_carousel->setScrollStep(180);
    m_carousel->setFixedHeight(kSeasonBarHeight);
    m_carousel->setTrailingInset(8);
    m_selector = new SegmentedControl(m_carousel);
    m_carousel->addCard(m_selector);
    slotLayout->addWidget(m_carousel);
    section->addWidget(m_seasonsSlot);

    m_episodesHost = new QWidget(m_episodesSection);
    m_episodesHost->setObjectName(QStringLiteral("DetailEpisodesHost"));
    m_episodesHost->setMinimumWidth(0);
    m_episodesHost->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto *host = new QVBoxLayout(m_episodesHost);
    host->setContentsMargins(0, 0, 0, 0);
    host->setSpacing(0);
    host->setAlignment(Qt::AlignTop);
    section->addWidget(m_episodesHost);

    root->addWidget(m_episodesSection);
    root->addStretch(1);
}

QSize DetailSeriesPanel::minimumSizeHint() const
{
    QSize s = QWidget::minimumSizeHint();
    // A minimum width of 0 lets the panel become narrower than its children ask for, instead of
    // forcing its container wider.
    s.setWidth(0);
    return s;
}

FavoriteButton *DetailSeriesPanel::favoriteButton() const
{
    return m_infoPanel->favoriteButton();
}

std::optional<xtreamcodes::Episode> DetailSeriesPanel::firstEpisode() const
{
    // Falls back to the first season key when nothing is selected. With no seasons at all the key
    // is empty, the lookup fails and the result is nullopt.
    const QString key = !m_selectedKey.isEmpty() ? m_selectedKey : m_seasonKeys.value(0);
    const auto it = m_episodesBySeason.constFind(key);
    if (it == m_episodesBySeason.cend() || it->isEmpty())
        return std::nullopt;
    return it->first();
}

void DetailSeriesPanel::attachScrollArea(QScrollArea *area)
{
    // Returning for the same area keeps the scroll signal from being connected twice.
    if (area == m_scrollArea)
        return;
    m_scrollArea = area;
    if (!area)
        return;
    connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { updateSeasonsSticky(); });
    // A change of viewport size can move the season bar without any scrolling, so eventFilter()
    // checks the sticky state then as well.
    area->viewport()->installEventFilter(this);
}

bool DetailSeriesPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (m_scrollArea && watched == m_scrollArea->viewport() && event->type() == QEvent::Resize)
        updateSeasonsSticky();
    return QWidget::eventFilter(watched, event);
}

void DetailSeriesPanel::reset(const storage::ContentRow &row)
{
    m_row = row;
    m_episodesBySeason.clear();
    // Cleared here but not in render(), so progress that arrives between the two calls survives
    // and reaches the cards when they are built.
    m_progress.clear();
    m_seasonEntries.clear();
    m_seasonKeys.clear();
    m_selectedKey.clear();
    m_onScreenKey.clear();
    m_infoPanel->reset(row);
    m_summary->clear();
    m_summary->hide();
    m_carousel->scrollToStart();
    clearEpisodePages();
    // With no season keys left the bar cannot be sticky, so this puts the carousel back into its
    // slot.
    updateSeasonsSticky();
}

void DetailSeriesPanel::applyInitialCover()
{
    m_infoPanel->applyInitialCover();
}

QString DetailSeriesPanel::currentCoverUrl() const
{
    return m_infoPanel->currentCoverUrl();
}

// Replaces all season data and pages but keeps m_progress and the playing episode, which the new
// cards read. Season records only add names, covers and counts; which seasons appear is decided by
// the episode map.
void DetailSeriesPanel::render(const xtreamcodes::SeriesInfo &info)
{
    m_infoPanel->render(info);
    m_episodesBySeason.clear();
    m_seasonEntries.clear();
    m_seasonKeys.clear();
    m_selectedKey.clear();
    m_onScreenKey.clear();
    clearEpisodePages();

    // Handed to every episode card. Without a series cover the first backdrop that is not blank
    // takes its place.
    m_seriesCoverUrl = info.info.cover.value_or(QString()).trimmed();
    if (m_seriesCoverUrl.isEmpty() && info.info.backdropPath) {
        for (const QString &b : *info.info.backdropPath) {
            if (!b.trimmed().isEmpty()) {
                m_seriesCoverUrl = b.trimmed();
                break;
            }
        }
    }

    const QHash<QString, QList<xtreamcodes::Episode>> all =
        info.episodes.value_or(QHash<QString, QList<xtreamcodes::Episode>>());
    m_seasonKeys = detail::orderedSeasonKeys(all);
    for (const QString &key : std::as_const(m_seasonKeys))
        m_episodesBySeason.insert(key, all.value(key));

    if (info.seasons) {
        for (const xtreamcodes::Season &s : *info.seasons) {
            // The number is turned into text to match the keys of the episode map: season 1 finds
            // "1" but not "01". A missing number counts as 0, and a season without episodes is
            // skipped.
            const QString key = QString::number(s.seasonNumber.value_or(0));
            const auto eps = m_episodesBySeason.constFind(key);
            if (eps == m_episodesBySeason.cend())
                continue;
            SeasonMeta meta;
            meta.number = s.seasonNumber.value_or(0);
            meta.name = s.name ? s.name->trimmed() : QString();
            if (s.cover)
                meta.cover = s.cover->trimmed();
            else if (s.coverBig)
                meta.cover = s.coverBig->trimmed();
            // A count given by the record wins over the number of episodes in the list.
            meta.episodeCount = s.episodeCount ? *s.episodeCount : int(eps->size());
            m_seasonEntries.insert(key, meta);
        }
    }
    // Seasons with episodes but no matching record get plain data: key "3" with 8 episodes becomes
    // number 3, count 8, with no name or cover.
    for (const QString &key : std::as_const(m_seasonKeys)) {
        if (m_seasonEntries.contains(key))
            continue;
        SeasonMeta meta;
        meta.number = detail::seasonKeyNumber(key);
        meta.episodeCount = int(m_episodesBySeason.value(key).size());
        m_seasonEntries.insert(key, meta);
    }

    QList<QString> labels;
    QList<QVariant> values;
    for (const QString &key : std::as_const(m_seasonKeys)) {
        const SeasonMeta &meta = m_seasonEntries[key];
        labels << detail::seasonDisplayLabel(meta.number, meta.name);
        values << QVariant(key);
    }
    m_carousel->scrollToStart();
    m_selector->setSegments(labels, values);

    if (!m_seasonKeys.isEmpty()) {
        const QString first = m_seasonKeys.first();
        // Set before setValue(), so a valueChanged signal from the selector finds this key already
        // selected and selectSeason() returns at once.
        m_selectedKey = first;
        m_selector->setValue(QVariant(first));
        // Reads m_selectedKey, so it must come after the assignment above.
        prefetchEpisodeImages();
        updateSeasonSummary(first);
        m_infoPanel->applySeasonCover(m_seasonEntries.value(first).cover);
        rebuildEpisodes(first);
        updateSeasonsSticky();
    } else {
        // An empty season cover lets the information panel fall back to the series cover or the
        // icon of the row.
        m_infoPanel->applySeasonCover(QString());
        m_summary->clear();
        m_summary->hide();
    }
}

// Reached from the season bar and from setNowPlaying(). Selecting the current season again does
// nothing, so its page and cover are left alone.
void DetailSeriesPanel::selectSeason(const QString &key)
{
    if (key.isEmpty() || key == m_selectedKey)
        return;
    m_selector->setValue(QVariant(key));
    if (QWidget *button = m_selector->buttonForValue(QVariant(key)))
        m_carousel->ensureVisible(button);
    m_selectedKey = key;
    prefetchEpisodeImages();
    qCDebug(lcUi).noquote() << QStringLiteral("season selected key=%1").arg(util::logValue(key));
    m_infoPanel->applySeasonCover(m_seasonEntries.value(key).cover);
    // Painting is held back so that the summary and the cards change in one step. Nothing between
    // here and the second call may return early, or the section would stay frozen.
    m_episodesSection->setUpdatesEnabled(false);
    updateSeasonSummary(key);
    rebuildEpisodes(key);
    m_episodesSection->setUpdatesEnabled(true);
}

int DetailSeriesPanel::episodeCardWidth() const
{
    // The host can still be without a width before its first layout; the width of the panel stands
    // in until then.
    if (m_episodesHost && m_episodesHost->width() >= 1)
        return m_episodesHost->width();
    return std::max(width(), 0);
}

QVBoxLayout *DetailSeriesPanel::currentEpisodeLayout() const
{
    return m_onScreenPage ? qobject_cast<QVBoxLayout *>(m_onScreenPage->layout()) : nullptr;
}

// Puts the page of a season on screen, creating it on first use. Pages of other seasons leave the
// layout but stay in m_pages, so returning to them needs no rebuilding, and batches still pending
// go on filling them while hidden.
void DetailSeriesPanel::rebuildEpisodes(const QString &key)
{
    auto *hostLayout = m_episodesHost ? m_episodesHost->layout() : nullptr;
    if (!hostLayout || key.isEmpty())
        return;
    QWidget *page = m_pages.value(key);
    if (page && page == m_onScreenPage)
        return;
    const bool built = page != nullptr;
    if (!page) {
        page = new QWidget(m_episodesHost);
        page->setAttribute(Qt::WA_TranslucentBackground);
        page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(kCardSpacing);
        layout->setAlignment(Qt::AlignTop);
        // The page takes the whole season's height at once: cards have a
        // fixed height, so it is known before they exist. The batches that
        // follow then change no geometry on screen, and cards appended below
        // the visible part repaint nothing (a growing page would repaint the
        // whole visible detail page and move the scroll bar every batch).
        layout->setSizeConstraint(QLayout::SetNoConstraint);
        page->setFixedHeight(seasonPageHeight(int(m_episodesBySeason.value(key).size())));
        // Entered before buildCards(), because later batches run only while m_pages still holds
        // this page under the key.
        m_pages.insert(key, page);
        // The cards a screen shows are built now, the rest in batches on the
        // next turns of the event loop, so a season of hundreds of episodes
        // shows at once and the page stays responsive while it fills.
        buildCards(key, page, 0, firstScreenCards());
    }
    if (m_onScreenPage && m_onScreenPage != page) {
        // Only one page is in the host layout at a time, so hidden seasons take up no height.
        hostLayout->removeWidget(m_onScreenPage);
        m_onScreenPage->hide();
    }
    if (hostLayout->indexOf(page) < 0)
        hostLayout->addWidget(page);
    page->show();
    m_onScreenPage = page;
    m_onScreenKey = key;
    // A page shown before may have missed a width change, since resizes lay out only the cards on
    // screen. A new page has just been laid out.
    if (built)
        relayoutEpisodeCards();
}

int DetailSeriesPanel::firstScreenCards() const
{
    // The cards start below the information and the season bar, so the
    // visible height holds at most this many of them.
    const int height = m_scrollArea ? m_scrollArea->viewport()->height() : window()->height();
    // Rounding down loses a partly visible card, so one is added: if a card with its gap took 120,
    // a height of 700 would give 5 + 1 = 6. The limits keep the result from 1 to 16.
    return std::clamp(height / (DetailEpisodeCard::kHeight + kCardSpacing) + 1, 1, kMaxFirstCards);
}

// Builds the season's cards from `from` on: `count` of them, or with a
// negative count as many as the turn's time allows; the rest on the next turn.
void DetailSeriesPanel::buildCards(const QString &key, QWidget *page, int from, int count)
{
    const QList<xtreamcodes::Episode> episodes = m_episodesBySeason.value(key);
    auto *layout = qobject_cast<QVBoxLayout *>(page->layout());
    const int w = episodeCardWidth();
    // With 40 episodes, from 0 and count 6 stop at 6; the next call has from 6 and count -1, so
    // its limit is 40 and only time ends it sooner.
    const int last = count < 0 ? int(episodes.size()) : std::min<int>(int(episodes.size()), from + count);
    QElapsedTimer clock;
    clock.start();
    bool builtPlaying = false;
    int end = from;
    // A fixed count ignores the clock. A timed batch always builds its first card, so even a card
    // slower than the budget leaves the batches moving forward.
    while (end < last && (count >= 0 || end == from || clock.elapsed() < kCardTurnBudgetMs)) {
        const xtreamcodes::Episode &ep = episodes.at(end++);
        auto *card = new DetailEpisodeCard(ep, m_seriesCoverUrl, page);
        // The episode is captured by value, because ep refers to a list that ends with this call
        // while the card lives on.
        card->setActivatedCallback([this, ep] { emit playEpisodeRequested(ep); });
        // State set before this card existed is applied now; setNowPlaying() and
        // setWatchProgress() reach only cards that are already built.
        applyNowPlayingToCard(card);
        builtPlaying |= m_nowPlayingId != 0 && card->episodeId() == m_nowPlayingId;
        const auto progress = m_progress.constFind(card->episodeId());
        if (progress != m_progress.cend())
            card->setWatchProgress(progress->positionSecs, progress->durationSecs);
        // Without a width the text layout is left to the next resize or show of the panel.
        if (w > 0) {
            card->layoutText(w);
            // Where the layout will put it, so showing it paints only there.
            card->setGeometry(0, (end - 1) * (DetailEpisodeCard::kHeight + kCardSpacing), w,
                              DetailEpisodeCard::kHeight);
        }
        layout->addWidget(card);
        // Shown (and so polished) here rather than in a later pass the layout
        // posts: the turn's time budget then holds the card's whole cost.
        if (page->isVisible())
            card->show();
    }
    if (end < episodes.size()) {
        QTimer::singleShot(0, page, [this, key, page, end] {
            // A retired page lives on while its cards are deleted in turns. Without this check a
            // pending batch would go on adding cards to it.
            if (m_pages.value(key) == page)
                buildCards(key, page, end, -1);
        });
    } else {
        // Set once no batch is left; scrollToNowPlaying() reads it to tell a card still to come
        // from one that is not in this season.
        page->setProperty("complete", true);
    }
    // Finishes a scroll that scrollToNowPlaying() had to put off. The first batch of a new page
    // never gets in here, as the page becomes m_onScreenPage only afterwards.
    if (builtPlaying && m_scrollWhenBuilt && page == m_onScreenPage) {
        m_scrollWhenBuilt = false;
        QTimer::singleShot(0, this, [this] { scrollToNowPlaying(); });
    }
}

int DetailSeriesPanel::seasonPageHeight(int cards)
{
    // Three cards need three heights and two gaps; an empty season needs 0, not a negative gap.
    return cards < 1 ? 0 : cards * DetailEpisodeCard::kHeight + (cards - 1) * kCardSpacing;
}

bool DetailSeriesPanel::isSeasonComplete(const QString &key) const
{
    QWidget *page = m_pages.value(key);
    return page && page->property("complete").toBool();
}

// Empties m_pages at once but deletes the widgets over later turns. From here on allCards() no
// longer finds the old cards, so updates go only to the new title.
void DetailSeriesPanel::clearEpisodePages()
{
    // The page leaves the layout before it is handed over for deletion, so the host no longer
    // counts its height.
    if (m_onScreenPage) {
        if (auto *hostLayout = m_episodesHost->layout())
            hostLayout->removeWidget(m_onScreenPage);
        m_onScreenPage->hide();
    }
    for (QWidget *page : std::as_const(m_pages)) {
        page->hide();
        QTimer::singleShot(0, page, [page] { deleteRetiredPage(page); });
    }
    m_pages.clear();
    m_onScreenPage = nullptr;
    m_onScreenKey.clear();
}

void DetailSeriesPanel::updateSeasonSummary(const QString &key)
{
    const int count = m_seasonEntries.contains(key) ? m_seasonEntries.value(key).episodeCount : 0;
    // A season without a positive count has no summary line, and the label is hidden so that it
    // takes no space.
    if (count < 1)
        m_summary->clear();
    else
        m_summary->setText(tr("Episode \u00B7 %1").arg(count));
    m_summary->setVisible(count > 0);
}

void DetailSeriesPanel::prefetchEpisodeImages()
{
    // Only the selected season: a long series would otherwise queue thousands
    // of thumbnails ahead of the ones on screen. Another season's pictures are
    // asked for when it is selected.
    auto *cache = imagecache::Service::instance();
    QSet<QString> seen;
    for (const xtreamcodes::Episode &ep : m_episodesBySeason.value(m_selectedKey)) {
        // Episodes may share a picture, so each address is looked up only once; those already in
        // the cache are not fetched again.
        const QString url = ep.info.movieImage.value_or(QString());
        if (url.isEmpty() || seen.contains(url))
            continue;
        seen.insert(url);
        if (cache->tryGet(url, imagecache::Kind::Thumb).isNull())
            cache->fetch(url, imagecache::Kind::Thumb);
    }
}

QString DetailSeriesPanel::seasonKeyForEpisode(int episodeId) const
{
    // Episodes without an id count as 0 below, so an id under 1 must not be searched for: it would
    // match the first of them.
    if (episodeId < 1)
        return {};
    for (auto it = m_episodesBySeason.cbegin(); it != m_episodesBySeason.cend(); ++it) {
        for (const xtreamcodes::Episode &ep : it.value()) {
            if (ep.id.value_or(0) == episodeId)
                return it.key();
        }
    }
    return {};
}

void DetailSeriesPanel::applyNowPlayingToCard(DetailEpisodeCard *card)
{
    const bool playing = m_nowPlayingId != 0 && card->episodeId() == m_nowPlayingId;
    // Only the playing card can animate; all others are reset, which also clears the mark of the
    // episode played before.
    card->setPlaying(playing, playing && m_nowPlayingAnimating);
}

// Includes the pages of hidden seasons, so now-playing marks, progress and language changes are
// right when the user returns to them.
QList<DetailEpisodeCard *> DetailSeriesPanel::allCards() const
{
    QList<DetailEpisodeCard *> cards;
    for (QWidget *page : std::as_const(m_pages))
        cards << page->findChildren<DetailEpisodeCard *>(Qt::FindDirectChildrenOnly);
    return cards;
}

QList<DetailEpisodeCard *> DetailSeriesPanel::cardsOnScreen() const
{
    QList<DetailEpisodeCard *> cards;
    if (QVBoxLayout *layout = currentEpisodeLayout()) {
        for (int i = 0; i < layout->count(); ++i) {
            if (auto *card = qobject_cast<DetailEpisodeCard *>(layout->itemAt(i)->widget()))
                cards << card;
        }
    }
    return cards;
}

// Marks the playing episode, or none for id 0. A new id also opens its season and scrolls to its
// card. Repeating the same id with another animating flag only updates the cards, so pausing does
// not pull the user away from a season being browsed.
void DetailSeriesPanel::setNowPlaying(int episodeId, bool animating)
{
    bool changed = false;
    if (episodeId != 0) {
        const int previous = m_nowPlayingId;
        // Stored before selectSeason(), which may build cards that read both fields.
        m_nowPlayingId = episodeId;
        m_nowPlayingAnimating = animating;
        if (episodeId != previous) {
            const QString key = seasonKeyForEpisode(episodeId);
            if (!key.isEmpty())
                selectSeason(key);
            changed = true;
        }
    } else {
        m_nowPlayingId = 0;
        m_nowPlayingAnimating = animating;
    }
    for (DetailEpisodeCard *card : allCards())
        applyNowPlayingToCard(card);
    // Left to the next turn so that a page just shown can be laid out before its card is looked
    // for.
    if (changed)
        QTimer::singleShot(0, this, [this] { scrollToNowPlaying(); });
}

void DetailSeriesPanel::scrollToNowPlaying()
{
    if (!m_scrollArea || m_nowPlayingId == 0 || !m_onScreenPage)
        return;
    for (DetailEpisodeCard *card : cardsOnScreen()) {
        if (card->episodeId() == m_nowPlayingId) {
            m_scrollWhenBuilt = false;
            // Cards added by a recent batch get their place with the pending
            // layout requests; settle those before measuring.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            // The vertical margin keeps the card at least the height of the season bar away from
            // the viewport's edge where there is room.
            m_scrollArea->ensureWidgetVisible(card, 0, kSeasonBarHeight);
            return;
        }
    }
    // The card is in a batch still to be built: scroll once it is there.
    m_scrollWhenBuilt = !m_onScreenPage->property("complete").toBool();
}

// Replaces the whole map. Cards without an entry are set to 0, 0, so an empty map wipes every
// mark.
void DetailSeriesPanel::setWatchProgress(const QHash<int, storage::WatchProgress> &progress)
{
    m_progress = progress;
    for (DetailEpisodeCard *card : allCards()) {
        const auto it = m_progress.constFind(card->episodeId());
        if (it != m_progress.cend())
            card->setWatchProgress(it->positionSecs, it->durationSecs);
        else
            card->setWatchProgress(0, 0);
    }
}

void DetailSeriesPanel::setEpisodeWatchProgress(int episodeId, qint64 position, qint64 duration)
{
    if (episodeId < 1)
        return;
    // A position or duration below 1 means no progress, so the entry is removed; cards built later
    // then start without a mark.
    if (position < 1 || duration < 1) {
        m_progress.remove(episodeId);
    } else {
        storage::WatchProgress p;
        p.positionSecs = position;
        p.durationSecs = duration;
        m_progress.insert(episodeId, p);
    }
    for (DetailEpisodeCard *card : allCards()) {
        if (card->episodeId() == episodeId)
            card->setWatchProgress(position, duration);
    }
}

void DetailSeriesPanel::refreshSeasonTabLabels()
{
    // Remembered before setSegments() replaces the tabs, so the same season can be selected again
    // under its new label.
    const QVariant before = m_selector->value();
    QList<QString> labels;
    QList<QVariant> values;
    for (const QString &key : std::as_const(m_seasonKeys)) {
        const SeasonMeta meta = m_seasonEntries.value(key);
        labels << detail::seasonDisplayLabel(meta.number, meta.name);
        values << QVariant(key);
    }
    m_selector->setSegments(labels, values);
    if (before.isValid())
        m_selector->setValue(before);
}

void DetailSeriesPanel::retranslateEpisodeCards()
{
    for (DetailEpisodeCard *card : allCards())
        card->retranslateUi();
}

void DetailSeriesPanel::retranslateUi()
{
    m_infoPanel->retranslateUi();
    refreshSeasonTabLabels();
    if (!m_selectedKey.isEmpty())
        updateSeasonSummary(m_selectedKey);
    // Cards not built yet need nothing here, as they are created after the language change.
    retranslateEpisodeCards();
}

// Created only when the bar first has to stick. As a child of the viewport, not of the scrolled
// content, it stays in place while the page moves beneath it.
void DetailSeriesPanel::ensureStickyHost()
{
    if (m_stickyHost || !m_scrollArea)
        return;
    m_stickyHost = new QWidget(m_scrollArea->viewport());
    m_stickyHost->setObjectName(QStringLiteral("DetailSeasonsStickyBar"));
    m_stickyHost->setAttribute(Qt::WA_StyledBackground);
    theme::applyThemedStyleSheet(m_stickyHost, [] {
        return QStringLiteral("QWidget#DetailSeasonsStickyBar { background: %1; }")
            .arg(QString::fromUtf8(theme::roles()->bgApp));
    });
    auto *layout = new QVBoxLayout(m_stickyHost);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(0);
    m_stickyHost->hide();
}

void DetailSeriesPanel::repositionStickyHost()
{
    if (!m_stickyHost)
        return;
    const QPoint slotPos = m_seasonsSlot->mapTo(this, QPoint(0, 0));
    // The extra 16 are the layout margins of 8 above and 8 below, so the carousel keeps its 44
    // within a bar of 60.
    m_stickyHost->setGeometry(slotPos.x(), 0, m_seasonsSlot->width(), m_seasonsSlot->height() + 16);
}

// Moves the one carousel between slot and sticky bar, so selection and scroll position need no
// copying. The bar sticks once the view has scrolled past the top of the slot: with the slot at
// 500, a scroll value of 500 leaves it in place and 501 makes it stick.
void DetailSeriesPanel::updateSeasonsSticky()
{
    if (!m_scrollArea || !m_seasonsSlot || !m_carousel)
        return;
    const int slotY = m_seasonsSlot->mapTo(this, QPoint(0, 0)).y();
    const bool sticky =
        isVisible() && !m_seasonKeys.isEmpty() && m_scrollArea->verticalScrollBar()->value() > slotY;
    // The carousel moves only when the state changes; while it stays sticky, just the geometry
    // follows the slot.
    if (sticky != m_sticky) {
        m_sticky = sticky;
        if (sticky) {
            ensureStickyHost();
            if (!m_stickyHost) {
                m_sticky = false;
                return;
            }
            // Adding the carousel to another layout gives it a new parent, which hides it in Qt,
            // hence the show() after each move.
            m_stickyHost->layout()->addWidget(m_carousel);
            m_carousel->show();
            repositionStickyHost();
            m_stickyHost->show();
            m_stickyHost->raise();
        } else {
            if (m_stickyHost)
                m_stickyHost->hide();
            m_seasonsSlot->layout()->addWidget(m_carousel);
            m_carousel->show();
        }
    } else if (sticky) {
        repositionStickyHost();
    }
}

void DetailSeriesPanel::relayoutEpisodeCards()
{
    const int w = episodeCardWidth();
    if (w < 1)
        return;
    // Hidden seasons are skipped to save work; rebuildEpisodes() lays them out again when they
    // return.
    for (DetailEpisodeCard *card : cardsOnScreen())
        card->layoutText(w);
}

void DetailSeriesPanel::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    const int slotY = m_seasonsSlot ? m_seasonsSlot->mapTo(this, QPoint(0, 0)).y() : 0;
    // The pattern reaches from the top down to the season bar. While the slot still lies at 0,
    // before the first layout, 320 is used instead.
    const int h = slotY > 0 ? slotY : 320;
    QPainter p(this);
    detail_pattern::paint(p, width(), h, theme::toColor(theme::roles()->textPrimary));
}

void DetailSeriesPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The panel grows taller with every turn that adds cards; the texts only
    // need laying out again when the width changes.
    if (event->size().width() != event->oldSize().width())
        relayoutEpisodeCards();
    // Texts that wrap differently change the height of the information block and so move the slot,
    // which makes a new check necessary even without scrolling.
    updateSeasonsSticky();
}

void DetailSeriesPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Builds the page of the selected season if it is missing; otherwise the cards only get the
    // current width.
    if (!m_selectedKey.isEmpty() && !m_pages.contains(m_selectedKey))
        rebuildEpisodes(m_selectedKey);
    else
        relayoutEpisodeCards();
    // The bar sticks only while the panel is visible, so the state has to be worked out again when
    // it appears.
    updateSeasonsSticky();
}

} // namespace xui
