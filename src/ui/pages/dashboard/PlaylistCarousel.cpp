/*
 * Shows playlist cards side by side in a horizontally scrolling strip with an arrow at each end.
 * setPlaylists matches the new list to the existing cards by id, and the resulting m_cards holds
 * the display order that relayout turns into positions on the track. Arrow clicks, dragging and
 * scrollToEnd all move the same horizontal scroll bar, whose signals then update the arrows and
 * decide which cards are shown. Resizing the track changes the bar's range, so a new layout
 * reaches the arrows by that route as well. Removing a card takes it off the list first, then
 * slides the others together while a picture of it fades. A timer refreshes the cards' sync ages
 * while the strip is visible.
 */
#include "ui/pages/dashboard/PlaylistCarousel.h"

#include "core/i18n/Language.h"
#include "kit/KitTheme.h"
#include "kit/widgets/IconButton.h"
#include "ui/pages/dashboard/CarouselGeometry.h"
#include "ui/pages/dashboard/PlaylistCard.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPropertyAnimation>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QTimer>
#include <QVariantAnimation>

namespace xui {

namespace geometry = carousel_geometry;

PlaylistCarousel::PlaylistCarousel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PlaylistCarousel"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->setSpacing(16);

    m_leftArrow = makeArrowButton(QStringLiteral(":/icons/chevron-left.svg"));
    m_rightArrow = makeArrowButton(QStringLiteral(":/icons/chevron-right.svg"));
    // Needs both arrows, because applyDirection sets their icons and tooltips without a null
    // check. The card list is still empty here, so nothing else happens.
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("PlaylistCarouselScroll"));
    // relayout alone sizes the track. A resizable widget would be fitted to the viewport instead
    // of keeping the width the layout computed.
    m_scrollArea->setWidgetResizable(false);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setStyleSheet(QStringLiteral(
        "QScrollArea#PlaylistCarouselScroll { background: transparent; border: none; }"
        "QScrollArea#PlaylistCarouselScroll > QWidget > QWidget { background: transparent; }"));
    m_scrollArea->viewport()->setAutoFillBackground(false);
    m_track = new QWidget;
    m_track->setObjectName(QStringLiteral("PlaylistCarouselTrack"));
    m_track->setAttribute(Qt::WA_TranslucentBackground);
    m_scrollArea->setWidget(m_track);
    // The layout is computed from the viewport's size, which also changes when the arrows appear
    // or vanish, so the viewport is watched rather than the carousel.
    m_scrollArea->viewport()->installEventFilter(this);

    // Dragging with the left button scrolls the strip, never past its ends and
    // without a fling.
    QScroller::grabGesture(m_scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
    QScroller *scroller = QScroller::scroller(m_scrollArea->viewport());
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    properties.setScrollMetric(QScrollerProperties::MaximumVelocity, 0.0);
    properties.setScrollMetric(QScrollerProperties::DecelerationFactor, 1.0);
    properties.setScrollMetric(QScrollerProperties::MinimumVelocity, 0.0);
    scroller->setScrollerProperties(properties);

    layout->addWidget(m_leftArrow);
    layout->addWidget(m_scrollArea, 1);
    layout->addWidget(m_rightArrow);

    QScrollBar *bar = m_scrollArea->horizontalScrollBar();
    // Animating the bar's value means every step emits valueChanged, so arrows and card visibility
    // follow without code of their own.
    m_scrollAnimation = new QPropertyAnimation(bar, "value", this);
    m_scrollAnimation->setDuration(420);
    m_scrollAnimation->setEasingCurve(QEasingCurve::OutQuint);

    connect(m_leftArrow, &QPushButton::clicked, this, [this] { scrollBy(-kArrowStep); });
    connect(m_rightArrow, &QPushButton::clicked, this, [this] { scrollBy(kArrowStep); });
    connect(bar, &QScrollBar::valueChanged, this, &PlaylistCarousel::updateArrowState);
    connect(bar, &QScrollBar::valueChanged, this, &PlaylistCarousel::updateCardVisibility);
    // Resizing the track or the viewport can change the range while the value stays put, for
    // example at 0; valueChanged alone would then leave the arrows out of date.
    connect(bar, &QScrollBar::rangeChanged, this, &PlaylistCarousel::updateArrowState);

    m_leftArrow->hide();
    m_rightArrow->hide();
    updateArrowState();

    m_syncAgeTimer = new QTimer(this);
    connect(m_syncAgeTimer, &QTimer::timeout, this, &PlaylistCarousel::refreshSyncTimes);
}

namespace {

// One interval shared by all carousels. It is read when a carousel is shown, so a change leaves a
// running timer as it is until the next show.
int &syncAgeRefreshMs()
{
    static int ms = PlaylistCarousel::kSyncAgeRefreshMs;
    return ms;
}

} // namespace

// Zero or a negative value restores the default interval.
void PlaylistCarousel::setSyncAgeRefreshForTesting(int ms)
{
    syncAgeRefreshMs() = ms > 0 ? ms : kSyncAgeRefreshMs;
}

// The first refresh comes one full interval after showing; showing again restarts the count.
void PlaylistCarousel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_syncAgeTimer->start(syncAgeRefreshMs());
}

void PlaylistCarousel::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_syncAgeTimer->stop();
}

PlaylistCarousel::~PlaylistCarousel()
{
    // The cards go while the card list still exists: each one's leaving
    // updates it.
    m_cards.clear();
    // The track and its cards are deleted by the base class destructor, when m_cards no longer
    // exists, so the destroyed handler that edits the list must be cut here. Searching the track
    // instead of the list also catches cards that setPlaylists or removeCard took off the list but
    // whose deferred deletion has not run yet.
    for (PlaylistCard *card : m_track->findChildren<PlaylistCard *>(Qt::FindDirectChildrenOnly))
        disconnect(card, &QObject::destroyed, this, nullptr);
}

IconButton *PlaylistCarousel::makeArrowButton(const QString &iconPath)
{
    auto *button = new IconButton(this);
    button->setFixedSide(44);
    button->setChrome(IconButton::Chrome::Outlined);
    button->setSvgIcon(iconPath, 18, [] { return kit::color(theme::roles()->textPrimary); });
    button->setCursor(Qt::PointingHandCursor);
    auto *shadow = new QGraphicsDropShadowEffect(button);
    shadow->setBlurRadius(18);
    shadow->setOffset(0, 2);
    shadow->setColor(theme::shadow::arrowStamp());
    button->setGraphicsEffect(shadow);
    // The effect stores a plain colour, so it has to be set again when the theme mode changes.
    // With the shadow as context, the connection ends when the button deletes its effect.
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, shadow,
            [shadow] { shadow->setColor(theme::shadow::arrowStamp()); });
    return button;
}

// The tooltips are translated in applyDirection, so a language change has to pass through it even
// when the direction stays the same.
void PlaylistCarousel::retranslateUi()
{
    applyDirection();
    retranslateCards();
}

void PlaylistCarousel::retranslateCards()
{
    for (PlaylistCard *card : std::as_const(m_cards)) {
        if (card)
            card->retranslateUi();
    }
}

void PlaylistCarousel::refreshSyncTimes()
{
    for (PlaylistCard *card : std::as_const(m_cards)) {
        if (card)
            card->refreshSyncTime();
    }
}

void PlaylistCarousel::updateCardVisibility()
{
    if (!m_scrollArea)
        return;
    // Only the cards in or next to the visible part of the strip are shown:
    // a long list then costs the styling and painting of a screenful, and the
    // rest come into view as the strip scrolls.
    const int value = m_scrollArea->horizontalScrollBar()->value();
    const int viewport = m_scrollArea->viewport()->width();
    // Right to left the scroll area shows the track's right end at 0.
    const int start = isRightToLeft() ? m_track->width() - viewport - value : value;
    // With a track of 2000, a viewport of 800 and a value of 0, the visible part starts at 0 left
    // to right and at 2000 - 800 - 0 = 1200 right to left. The margin then widens it on both
    // sides.
    const int left = start - kVisibilityMargin;
    const int right = start + viewport + kVisibilityMargin;
    for (PlaylistCard *card : std::as_const(m_cards)) {
        if (!card)
            continue;
        const int x = card->x();
        // This is also what first shows a new card: a child created under an already visible
        // parent stays hidden until told otherwise, and createCard does not show it.
        card->setVisible(x + card->width() >= left && x <= right);
    }
}

// The card is not in m_cards yet; the caller adds it and lays out the strip. The destroyed handler
// uses the pointer only for comparison, since the card part of the object is already gone by then.
PlaylistCard *PlaylistCarousel::createCard()
{
    auto *card = new PlaylistCard(m_track);
    connect(card, &PlaylistCard::clicked, this, &PlaylistCarousel::cardClicked);
    connect(card, &PlaylistCard::editRequested, this, &PlaylistCarousel::editRequested);
    connect(card, &PlaylistCard::reloadCacheRequested, this, &PlaylistCarousel::reloadCacheRequested);
    connect(card, &PlaylistCard::deleteCacheRequested, this, &PlaylistCarousel::deleteCacheRequested);
    connect(card, &PlaylistCard::deleteSettingsRequested, this, &PlaylistCarousel::deleteSettingsRequested);
    connect(card, &PlaylistCard::deleteRequested, this, &PlaylistCarousel::deleteRequested);
    // A card destroyed by anyone leaves the list, so no step touches it again.
    connect(card, &QObject::destroyed, this, [this, card] { m_cards.removeAll(card); });
    return card;
}

// With cards 1, 2, 3 and a new list 3, 1, 4, cards 3 and 1 are reused in that order, 4 is created
// and 2 is deleted. Each match is taken out of the hash, so a repeated id gets a card of its own
// for every entry.
void PlaylistCarousel::setPlaylists(const QList<ApiClient::Playlist> &playlists)
{
    QMultiHash<int, PlaylistCard *> byId;
    for (PlaylistCard *card : std::as_const(m_cards)) {
        if (card)
            byId.insert(card->playlistId(), card);
    }
    QList<PlaylistCard *> order;
    order.reserve(playlists.size());
    for (const ApiClient::Playlist &playlist : playlists) {
        PlaylistCard *card = nullptr;
        const auto it = byId.find(playlist.id);
        if (it != byId.end()) {
            card = it.value();
            byId.erase(it);
        } else {
            card = createCard();
        }
        card->setPlaylist(playlist);
        order.append(card);
    }
    // Deletion waits for the event loop, so a card whose signal led here can finish its handler.
    // Replacing m_cards below keeps the leftovers out of every later step.
    for (PlaylistCard *left : std::as_const(byId))
        left->deleteLater();
    m_cards = order;
    relayout(false);
}

QPoint PlaylistCarousel::cardPosition(const geometry::Layout &layout, int index, int cardWidth) const
{
    const QPoint position = layout.cardPosition(index);
    // Right to left the first card sits at the right end of the track (the
    // scroll area starts there too).
    if (!isRightToLeft())
        return position;
    // Mirrors the left edge: on a track of 1000, a card of 240 placed at 16 moves to 1000 - 16 -
    // 240 = 744, leaving the same 16 on the right.
    return {layout.track.width() - position.x() - cardWidth, position.y()};
}

// Only icons and tooltips change with the direction. The box layout mirrors the row by itself and
// scroll value 0 is the start either way, so the arrows keep their signed steps.
void PlaylistCarousel::applyDirection()
{
    // The arrow at the start of the row always points outwards: right to
    // left the start is the right-hand side.
    const bool rtl = isRightToLeft();
    m_leftArrow->setSvgIcon(rtl ? QStringLiteral(":/icons/chevron-right.svg")
                                : QStringLiteral(":/icons/chevron-left.svg"),
                            18, [] { return kit::color(theme::roles()->textPrimary); });
    m_rightArrow->setSvgIcon(rtl ? QStringLiteral(":/icons/chevron-left.svg")
                                 : QStringLiteral(":/icons/chevron-right.svg"),
                             18, [] { return kit::color(theme::roles()->textPrimary); });
    m_leftArrow->setToolTip(rtl ? tr("Scroll right") : tr("Scroll left"));
    m_rightArrow->setToolTip(rtl ? tr("Scroll left") : tr("Scroll right"));
}

void PlaylistCarousel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The scroll area is created after both arrows, so this check also covers them if the
    // direction changes during construction.
    if (event->type() == QEvent::LayoutDirectionChange && m_scrollArea) {
        applyDirection();
        relayout(false);
    }
}

// Sizes the track for the current cards and viewport, then moves the cards at once or over 200 ms.
// The first card's width stands for all of them; an empty list uses the default width.
void PlaylistCarousel::relayout(bool animated)
{
    const int cardWidth =
        m_cards.isEmpty() || !m_cards.first() ? PlaylistCard::kWidth : m_cards.first()->width();
    const geometry::Layout layout =
        geometry::layoutFor(int(m_cards.size()), cardWidth, m_scrollArea->viewport()->size());
    m_track->resize(layout.track);
    // A running animation would otherwise keep pulling the cards towards its old targets. Stopping
    // it early does not emit finished, so the direct path below updates visibility and arrows
    // itself.
    if (m_relayoutAnimation)
        m_relayoutAnimation->stop();

    if (!animated) {
        for (int i = 0; i < m_cards.size(); ++i) {
            if (m_cards[i])
                m_cards[i]->move(cardPosition(layout, i, cardWidth));
        }
        updateCardVisibility();
        updateArrowState();
        return;
    }

    // Starts are the cards' present positions, so a second removal during the animation continues
    // from where the cards stand instead of jumping.
    m_moves.clear();
    for (int i = 0; i < m_cards.size(); ++i) {
        if (m_cards[i])
            m_moves.append({m_cards[i], m_cards[i]->pos(), cardPosition(layout, i, cardWidth)});
    }
    if (!m_relayoutAnimation) {
        m_relayoutAnimation = new QVariantAnimation(this);
        m_relayoutAnimation->setDuration(200);
        m_relayoutAnimation->setEasingCurve(QEasingCurve::OutCubic);
    }
    // The animation object is reused. Without dropping the old connections, each run would add
    // another pair of handlers and every step would be done several times.
    m_relayoutAnimation->disconnect();
    m_relayoutAnimation->setStartValue(0.0);
    m_relayoutAnimation->setEndValue(1.0);
    connect(m_relayoutAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { stepRelayout(value.toDouble()); });
    connect(m_relayoutAnimation, &QVariantAnimation::finished, this, [this] {
        updateCardVisibility();
        updateArrowState();
    });
    m_relayoutAnimation->start();
}

void PlaylistCarousel::stepRelayout(double t)
{
    for (const Move &move : std::as_const(m_moves)) {
        if (move.card)
            move.card->move(geometry::interpolate(move.start, move.target, t));
    }
    // Cards can slide into or out of the visible range while the scroll value stays the same, so
    // each step has to check again.
    updateCardVisibility();
}

void PlaylistCarousel::updateArrowState()
{
    if (!m_scrollArea)
        return;
    const QScrollBar *bar = m_scrollArea->horizontalScrollBar();
    // The range is empty when the whole track fits, and both arrows then disappear. With a range
    // of 0 to 500, value 0 disables the left arrow, 500 the right one, and anything between
    // enables both.
    const bool scrollable = bar->minimum() < bar->maximum();
    m_leftArrow->setVisible(scrollable);
    m_rightArrow->setVisible(scrollable);
    if (scrollable) {
        m_leftArrow->setEnabled(bar->value() > bar->minimum());
        m_rightArrow->setEnabled(bar->value() < bar->maximum());
    }
}

PlaylistCard *PlaylistCarousel::cardForId(int playlistId) const
{
    for (PlaylistCard *card : m_cards) {
        if (card && card->playlistId() == playlistId)
            return card;
    }
    return nullptr;
}

void PlaylistCarousel::removeCard(int playlistId)
{
    PlaylistCard *card = cardForId(playlistId);
    if (!card)
        return;
    // Must come before relayout, which would otherwise keep a slot for the card. An unknown id has
    // already returned without any change.
    m_cards.removeOne(card);

    // A snapshot of the card fades out where it stood while the others close
    // the gap.
    auto *ghost = new QLabel(m_track);
    // The picture is taken while the card is still in place and unhidden; the card itself can then
    // go without waiting for the fade.
    ghost->setPixmap(card->grab());
    ghost->setAttribute(Qt::WA_TransparentForMouseEvents);
    ghost->setGeometry(card->geometry());
    ghost->show();
    ghost->raise();
    auto *opacity = new QGraphicsOpacityEffect(ghost);
    opacity->setOpacity(1.0);
    ghost->setGraphicsEffect(opacity);
    auto *fade = new QVariantAnimation(ghost);
    fade->setDuration(200);
    fade->setEasingCurve(QEasingCurve::OutCubic);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    connect(fade, &QVariantAnimation::valueChanged, opacity,
            [opacity](const QVariant &value) { opacity->setOpacity(value.toDouble()); });
    // The effect and the animation are children of the ghost, so deleting it cleans up all three.
    connect(fade, &QVariantAnimation::finished, ghost, &QObject::deleteLater);
    fade->start();

    card->hide();
    card->deleteLater();
    relayout(true);
}

void PlaylistCarousel::scrollBy(int delta)
{
    QScrollBar *bar = m_scrollArea->horizontalScrollBar();
    // Quick clicks add up: at value 100 on the way to 300, a step of 200 aims for 500, not 300.
    // The clamp keeps the target within the bar's range.
    const int base = m_scrollAnimation->state() == QAbstractAnimation::Running
                         ? m_scrollAnimation->endValue().toInt()
                         : bar->value();
    const int target = std::clamp(base + delta, bar->minimum(), bar->maximum());
    if (target == bar->value())
        return;
    m_scrollAnimation->stop();
    // Starts from the value on screen, not the old target, so a redirected scroll does not jump.
    m_scrollAnimation->setStartValue(bar->value());
    m_scrollAnimation->setEndValue(target);
    m_scrollAnimation->start();
}

void PlaylistCarousel::scrollToEnd()
{
    // Waits for the event loop so that layout events already queued can update the bar's maximum
    // before it is read. With this as context, the call is dropped if the carousel is destroyed
    // first.
    QTimer::singleShot(0, this, [this] {
        QScrollBar *bar = m_scrollArea ? m_scrollArea->horizontalScrollBar() : nullptr;
        if (!bar)
            return;
        m_scrollAnimation->stop();
        m_scrollAnimation->setStartValue(bar->value());
        m_scrollAnimation->setEndValue(bar->maximum());
        m_scrollAnimation->start();
    });
}

QSize PlaylistCarousel::sizeHint() const
{
    // The height is fixed: 328 leaves 48 beyond a card's 280. The width is whatever the row layout
    // asks for.
    return {layout() ? layout()->sizeHint().width() : 0, 328};
}

// Equal to the size hint, so a parent layout does not squeeze the strip below its fixed height.
QSize PlaylistCarousel::minimumSizeHint() const
{
    return sizeHint();
}

bool PlaylistCarousel::eventFilter(QObject *watched, QEvent *event)
{
    // Places the cards without animation, which also ends a running slide and puts them straight
    // at their new positions. The event is passed on, so the viewport still handles its own
    // resize.
    if (m_scrollArea && watched == m_scrollArea->viewport() && event->type() == QEvent::Resize)
        relayout(false);
    return QWidget::eventFilter(watched, event);
}

} // namespace xui
