/*
 * Scrolls a track of cards by driving one hidden horizontal scroll bar. The arrows and
 * ensureVisible() go through animateTo(), a mouse drag goes through QScroller, and scrollToStart()
 * sets the value at once. Every change of the bar's value or range comes back through its signals
 * and updates the arrows. The track's layout always ends in a stretch between calls, which
 * addCard() relies on and clearCards() restores. The scroll area does not size the track, so the
 * event filter does that after layout changes.
 */
#include "kit/widgets/HCarousel.h"

#include "core/i18n/Language.h"
#include "kit/KitTheme.h"
#include "kit/widgets/IconButton.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QScrollerProperties>

#include <algorithm>

namespace xui {

HCarousel::HCarousel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("HCarousel"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    m_left = makeArrowButton(QStringLiteral(":/icons/chevron-left.svg"));
    m_right = makeArrowButton(QStringLiteral(":/icons/chevron-right.svg"));

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("HCarouselScroll"));
    m_scroll->setWidgetResizable(false);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setMinimumWidth(0);
    m_scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    theme::applyThemedStyleSheet(m_scroll, [] {
        return QStringLiteral("QScrollArea#HCarouselScroll { background: transparent; border: none; }"
                              "QScrollArea#HCarouselScroll > QWidget > QWidget { background: transparent; }");
    });
    m_scroll->viewport()->setAutoFillBackground(false);

    m_track = new QWidget;
    m_track->setObjectName(QStringLiteral("HCarouselTrack"));
    m_track->setAttribute(Qt::WA_TranslucentBackground);
    m_trackLayout = new QHBoxLayout(m_track);
    m_trackLayout->setContentsMargins(0, 2, 0, 2);
    m_trackLayout->setSpacing(8);
    // Keeps the cards packed to the left; addCard() inserts in front of it.
    m_trackLayout->addStretch();
    m_track->installEventFilter(this);
    m_scroll->setWidget(m_track);

    // Makes a left-button drag on the viewport scroll the strip. The properties below rule out
    // overshoot and leave no speed after release, so the strip stays where it is let go.
    QScroller::grabGesture(m_scroll->viewport(), QScroller::LeftMouseButtonGesture);
    QScroller *scroller = QScroller::scroller(m_scroll->viewport());
    QScrollerProperties properties = scroller->scrollerProperties();
    const QVariant off = QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff);
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, off);
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, off);
    properties.setScrollMetric(QScrollerProperties::MaximumVelocity, 0.0);
    properties.setScrollMetric(QScrollerProperties::DecelerationFactor, 1.0);
    properties.setScrollMetric(QScrollerProperties::MinimumVelocity, 0.0);
    scroller->setScrollerProperties(properties);

    layout->addWidget(m_left);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(m_right);
    m_left->raise();
    m_right->raise();

    // Animating the bar's own value means each frame also emits valueChanged, so the arrows stay
    // right during the motion.
    m_animation = new QPropertyAnimation(scrollBar(), "value", this);
    m_animation->setDuration(170);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);

    connect(m_left, &QPushButton::clicked, this, [this] { scrollBy(-m_step); });
    connect(m_right, &QPushButton::clicked, this, [this] { scrollBy(m_step); });
    connect(scrollBar(), &QScrollBar::valueChanged, this, [this] { updateArrowState(); });
    // Adding cards or resizing can change the range while the value stays put, so the value signal
    // alone would leave stale arrows.
    connect(scrollBar(), &QScrollBar::rangeChanged, this, [this] { updateArrowState(); });
    updateArrowState();

    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

IconButton *HCarousel::makeArrowButton(const QString &iconPath)
{
    auto *button = new IconButton(this);
    // Comes before setChrome() because the corner radius is computed from the height at that
    // moment: 32 gives 16, a circle.
    button->setFixedSide(32);
    button->setChrome(IconButton::Chrome::Outlined);
    button->setSvgIcon(iconPath, 14, [] { return kit::color(theme::roles()->textSecondary); });
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QScrollBar *HCarousel::scrollBar() const
{
    return m_scroll->horizontalScrollBar();
}

void HCarousel::retranslateUi()
{
    m_left->setToolTip(tr("Scroll left"));
    m_right->setToolTip(tr("Scroll right"));
}

// Puts the card before the trailing stretch: with only the stretch the index is 0, with two cards
// and the stretch it is 2. The layout makes the track the card's parent. Null is ignored.
void HCarousel::addCard(QWidget *card)
{
    if (!card)
        return;
    const int count = m_trackLayout->count();
    m_trackLayout->insertWidget(count < 2 ? 0 : count - 1, card);
}

void HCarousel::clearCards()
{
    while (QLayoutItem *item = m_trackLayout->takeAt(0)) {
        // Deletion is deferred, so a card may trigger the clearing from its own signal handler.
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        // takeAt() hands over the layout item, which is separate from the widget it wraps.
        delete item;
    }
    // The loop removed the stretch as well, so it is put back for the next addCard().
    m_trackLayout->addStretch();
    scrollBar()->setValue(0);
    updateArrowState();
}

void HCarousel::setScrollStep(int step)
{
    m_step = step;
}

void HCarousel::setTrailingInset(int inset)
{
    QMargins margins = layout()->contentsMargins();
    margins.setRight(inset);
    layout()->setContentsMargins(margins);
}

void HCarousel::updateArrowState()
{
    // Arrows are disabled rather than hidden, so the strip keeps its width when an end is reached.
    // If all cards fit, minimum equals maximum and both are disabled.
    m_left->setVisible(true);
    m_right->setVisible(true);
    const QScrollBar *bar = scrollBar();
    if (bar->minimum() < bar->maximum()) {
        m_left->setEnabled(bar->value() > bar->minimum());
        m_right->setEnabled(bar->value() < bar->maximum());
    } else {
        m_left->setEnabled(false);
        m_right->setEnabled(false);
    }
}

void HCarousel::animateTo(int target)
{
    const QScrollBar *bar = scrollBar();
    // Clamping before the comparison drops moves past an end: with range 0 to 500 and value 500, a
    // target of 740 becomes 500 and nothing starts.
    target = std::clamp(target, bar->minimum(), bar->maximum());
    if (target == bar->value())
        return;
    m_animation->stop();
    m_animation->setStartValue(bar->value());
    m_animation->setEndValue(target);
    m_animation->start();
}

void HCarousel::scrollBy(int dx)
{
    // A click during a running scroll counts from where that scroll will end, so quick clicks add
    // up: two steps of 240 from 0 lead to 480 rather than to 240 plus the current position.
    const int base = m_animation->state() == QAbstractAnimation::Running ? m_animation->endValue().toInt()
                                                                         : scrollBar()->value();
    animateTo(base + dx);
}

// With v 100 and vw 400, a card 120 wide at x 50 starts left of 108 and gives 42. At x 200 it ends
// at 320, within 492, and gives nothing. At x 450 it ends at 570 and gives 178, leaving 8 pixels
// to its right. The result may lie outside the bar's range, such as -8 for a card at 0, and
// animateTo() clamps it.
std::optional<int> HCarousel::ensureVisibleTarget(int x, int w, int v, int vw)
{
    if (x < v + kVisibleMargin)
        return x - kVisibleMargin;
    if (x + w <= v + vw - kVisibleMargin)
        return std::nullopt;
    return x + w - vw + kVisibleMargin;
}

void HCarousel::ensureVisible(QWidget *card)
{
    // mapTo() needs the track to be an ancestor. The card may be nested deeper than a direct
    // child.
    if (!card || !m_track->isAncestorOf(card))
        return;
    const int x = card->mapTo(m_track, QPoint(0, 0)).x();
    const std::optional<int> target =
        ensureVisibleTarget(x, card->width(), scrollBar()->value(), m_scroll->viewport()->width());
    if (target)
        animateTo(*target);
}

void HCarousel::scrollToStart()
{
    // A running animation would overwrite the value on its next frame.
    m_animation->stop();
    scrollBar()->setValue(scrollBar()->minimum());
    updateArrowState();
}

bool HCarousel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_track && event->type() == QEvent::LayoutRequest) {
        // A non-resizable scroll area leaves its widget's size alone, so without this new cards
        // would not widen the track or the scroll range.
        m_track->adjustSize();
        // The strip is never lower than its cards (the scroll area keeps the
        // size hint of the track it first saw).
        m_scroll->setMinimumHeight(m_track->height());
        updateArrowState();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace xui
