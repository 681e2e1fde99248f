#include "ui/pages/dashboard/PlaylistCarousel.h"

#include "core/i18n/Language.h"
#include "ui/kit/KitTheme.h"
#include "ui/kit/widgets/IconButton.h"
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

    leftArrow = makeArrowButton(QStringLiteral(":/icons/chevron-left.svg"));
    rightArrow = makeArrowButton(QStringLiteral(":/icons/chevron-right.svg"));
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });

    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("PlaylistCarouselScroll"));
    scrollArea->setWidgetResizable(false);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setStyleSheet(QStringLiteral(
        "QScrollArea#PlaylistCarouselScroll { background: transparent; border: none; }"
        "QScrollArea#PlaylistCarouselScroll > QWidget > QWidget { background: transparent; }"));
    scrollArea->viewport()->setAutoFillBackground(false);
    track = new QWidget;
    track->setObjectName(QStringLiteral("PlaylistCarouselTrack"));
    track->setAttribute(Qt::WA_TranslucentBackground);
    scrollArea->setWidget(track);
    scrollArea->viewport()->installEventFilter(this);

    // Dragging with the left button scrolls the strip, never past its ends and
    // without a fling.
    QScroller::grabGesture(scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
    QScroller *scroller = QScroller::scroller(scrollArea->viewport());
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    properties.setScrollMetric(QScrollerProperties::MaximumVelocity, 0.0);
    properties.setScrollMetric(QScrollerProperties::DecelerationFactor, 1.0);
    properties.setScrollMetric(QScrollerProperties::MinimumVelocity, 0.0);
    scroller->setScrollerProperties(properties);

    layout->addWidget(leftArrow);
    layout->addWidget(scrollArea, 1);
    layout->addWidget(rightArrow);

    QScrollBar *bar = scrollArea->horizontalScrollBar();
    scrollAnimation = new QPropertyAnimation(bar, "value", this);
    scrollAnimation->setDuration(420);
    scrollAnimation->setEasingCurve(QEasingCurve::OutQuint);

    connect(leftArrow, &QPushButton::clicked, this, [this] { scrollBy(-kArrowStep); });
    connect(rightArrow, &QPushButton::clicked, this, [this] { scrollBy(kArrowStep); });
    connect(bar, &QScrollBar::valueChanged, this, &PlaylistCarousel::updateArrowState);
    connect(bar, &QScrollBar::valueChanged, this, &PlaylistCarousel::updateCardVisibility);
    connect(bar, &QScrollBar::rangeChanged, this, &PlaylistCarousel::updateArrowState);

    leftArrow->hide();
    rightArrow->hide();
    updateArrowState();
}

PlaylistCarousel::~PlaylistCarousel()
{
    // The cards go while the card list still exists: each one's leaving
    // updates it.
    cards.clear();
    for (PlaylistCard *card : track->findChildren<PlaylistCard *>(Qt::FindDirectChildrenOnly))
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
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, shadow,
            [shadow] { shadow->setColor(theme::shadow::arrowStamp()); });
    return button;
}

void PlaylistCarousel::retranslateUi()
{
    leftArrow->setToolTip(tr("Scroll left"));
    rightArrow->setToolTip(tr("Scroll right"));
    retranslateCards();
}

void PlaylistCarousel::retranslateCards()
{
    for (PlaylistCard *card : std::as_const(cards)) {
        if (card)
            card->retranslateUi();
    }
}

void PlaylistCarousel::refreshSyncTimes()
{
    for (PlaylistCard *card : std::as_const(cards)) {
        if (card)
            card->refreshSyncTime();
    }
}

void PlaylistCarousel::updateCardVisibility()
{
    if (!scrollArea)
        return;
    // Only the cards in or next to the visible part of the strip are shown:
    // a long list then costs the styling and painting of a screenful, and the
    // rest come into view as the strip scrolls.
    const int left = scrollArea->horizontalScrollBar()->value() - kVisibilityMargin;
    const int right =
        scrollArea->horizontalScrollBar()->value() + scrollArea->viewport()->width() + kVisibilityMargin;
    for (PlaylistCard *card : std::as_const(cards)) {
        if (!card)
            continue;
        const int x = card->x();
        card->setVisible(x + card->width() >= left && x <= right);
    }
}

PlaylistCard *PlaylistCarousel::createCard()
{
    auto *card = new PlaylistCard(track);
    connect(card, &PlaylistCard::clicked, this, &PlaylistCarousel::cardClicked);
    connect(card, &PlaylistCard::editRequested, this, &PlaylistCarousel::editRequested);
    connect(card, &PlaylistCard::reloadCacheRequested, this, &PlaylistCarousel::reloadCacheRequested);
    connect(card, &PlaylistCard::deleteCacheRequested, this, &PlaylistCarousel::deleteCacheRequested);
    connect(card, &PlaylistCard::deleteSettingsRequested, this, &PlaylistCarousel::deleteSettingsRequested);
    connect(card, &PlaylistCard::deleteRequested, this, &PlaylistCarousel::deleteRequested);
    // A card destroyed by anyone leaves the list, so no step touches it again.
    connect(card, &QObject::destroyed, this, [this, card] { cards.removeAll(card); });
    return card;
}

void PlaylistCarousel::setPlaylists(const QList<ApiClient::Playlist> &playlists)
{
    QMultiHash<int, PlaylistCard *> byId;
    for (PlaylistCard *card : std::as_const(cards)) {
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
    for (PlaylistCard *left : std::as_const(byId))
        left->deleteLater();
    cards = order;
    relayout(false);
}

void PlaylistCarousel::relayout(bool animated)
{
    const int cardWidth = cards.isEmpty() || !cards.first() ? PlaylistCard::kWidth : cards.first()->width();
    const geometry::Layout layout =
        geometry::layoutFor(int(cards.size()), cardWidth, scrollArea->viewport()->size());
    track->resize(layout.track);
    if (relayoutAnimation)
        relayoutAnimation->stop();

    if (!animated) {
        for (int i = 0; i < cards.size(); ++i) {
            if (cards[i])
                cards[i]->move(layout.cardPosition(i));
        }
        updateCardVisibility();
        updateArrowState();
        return;
    }

    moves.clear();
    for (int i = 0; i < cards.size(); ++i) {
        if (cards[i])
            moves.append({cards[i], cards[i]->pos(), layout.cardPosition(i)});
    }
    if (!relayoutAnimation) {
        relayoutAnimation = new QVariantAnimation(this);
        relayoutAnimation->setDuration(200);
        relayoutAnimation->setEasingCurve(QEasingCurve::OutCubic);
    }
    relayoutAnimation->disconnect();
    relayoutAnimation->setStartValue(0.0);
    relayoutAnimation->setEndValue(1.0);
    connect(relayoutAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { stepRelayout(value.toDouble()); });
    connect(relayoutAnimation, &QVariantAnimation::finished, this, [this] {
        updateCardVisibility();
        updateArrowState();
    });
    relayoutAnimation->start();
}

void PlaylistCarousel::stepRelayout(double t)
{
    for (const Move &move : std::as_const(moves)) {
        if (move.card)
            move.card->move(geometry::interpolate(move.start, move.target, t));
    }
    updateCardVisibility();
}

void PlaylistCarousel::updateArrowState()
{
    if (!scrollArea)
        return;
    const QScrollBar *bar = scrollArea->horizontalScrollBar();
    const bool scrollable = bar->minimum() < bar->maximum();
    leftArrow->setVisible(scrollable);
    rightArrow->setVisible(scrollable);
    if (scrollable) {
        leftArrow->setEnabled(bar->value() > bar->minimum());
        rightArrow->setEnabled(bar->value() < bar->maximum());
    }
}

PlaylistCard *PlaylistCarousel::cardForId(int playlistId) const
{
    for (PlaylistCard *card : cards) {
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
    cards.removeOne(card);

    // A snapshot of the card fades out where it stood while the others close
    // the gap.
    auto *ghost = new QLabel(track);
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
    connect(fade, &QVariantAnimation::finished, ghost, &QObject::deleteLater);
    fade->start();

    card->hide();
    card->deleteLater();
    relayout(true);
}

void PlaylistCarousel::scrollBy(int delta)
{
    QScrollBar *bar = scrollArea->horizontalScrollBar();
    const int base = scrollAnimation->state() == QAbstractAnimation::Running
                         ? scrollAnimation->endValue().toInt()
                         : bar->value();
    const int target = std::clamp(base + delta, bar->minimum(), bar->maximum());
    if (target == bar->value())
        return;
    scrollAnimation->stop();
    scrollAnimation->setStartValue(bar->value());
    scrollAnimation->setEndValue(target);
    scrollAnimation->start();
}

void PlaylistCarousel::scrollToEnd()
{
    QTimer::singleShot(0, this, [this] {
        QScrollBar *bar = scrollArea ? scrollArea->horizontalScrollBar() : nullptr;
        if (!bar)
            return;
        scrollAnimation->stop();
        scrollAnimation->setStartValue(bar->value());
        scrollAnimation->setEndValue(bar->maximum());
        scrollAnimation->start();
    });
}

QSize PlaylistCarousel::sizeHint() const
{
    return {layout() ? layout()->sizeHint().width() : 0, 328};
}

QSize PlaylistCarousel::minimumSizeHint() const
{
    return sizeHint();
}

bool PlaylistCarousel::eventFilter(QObject *watched, QEvent *event)
{
    if (scrollArea && watched == scrollArea->viewport() && event->type() == QEvent::Resize)
        relayout(false);
    return QWidget::eventFilter(watched, event);
}

} // namespace xui
