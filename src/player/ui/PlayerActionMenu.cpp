/*
 * Builds the settings card shown over the video: a main page plus sub-pages for playback speed and
 * for audio and subtitle delay, which slide in beside it. Choices leave the card only as signals;
 * setRate and setTrackDelay bring values in without emitting any. goTo picks the sub-page and
 * animates the slide property, and setSlide turns that one number into page positions. The host
 * gives the available area to fitToContainer, which remembers it so that refit can measure again
 * after a language or metrics change. An idle timer closes the card unless use keeps restarting
 * it.
 */
#include "player/ui/PlayerActionMenu.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "kit/fonts/TypeScale.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/StepperField.h"
#include "player/ui/ActionRow.h"
#include "player/ui/OverlayStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace player {

namespace {

// Rates are compared with a tolerance because they are floats. The closest entries of speeds() lie
// 0.25 apart, so a rate can match one of them at most.
bool sameRate(float a, float b)
{
    return std::abs(a - b) < 0.001f;
}

} // namespace

// The order here is the order of the rows on the speed page. The constructor keeps a copy in
// m_speeds, and m_speedRows runs parallel to it by index.
QList<float> PlayerActionMenu::speeds()
{
    return {0.5f, 0.75f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 8.0f};
}

QString PlayerActionMenu::speedLabel(float rate)
{
    // Both texts belong to the menu's own translation context, like its other texts.
    if (sameRate(rate, 1.0f))
        return tr("Normal");
    // Three significant digits without trailing zeros: 0.75 gives "0.75" but 2 gives "2", which
    // the next step completes to "2.0".
    QString text = QString::number(static_cast<double>(rate), 'g', 3);
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return tr("%1×").arg(text);
}

QString PlayerActionMenu::audioDelayLabel(int ms)
{
    if (ms == 0)
        return tr("0 ms");
    // Only a positive value needs its sign added, as a negative number brings its own: 50 reads
    // "+50 ms", -50 reads "-50 ms".
    return tr("%1%2 ms").arg(ms > 0 ? QStringLiteral("+") : QString()).arg(ms);
}

QString PlayerActionMenu::subtitleDelayLabel(int ms)
{
    if (ms == 0)
        return tr("0 s");
    // Whole seconds go without a decimal and others get one: 2000 gives "2", 1500 gives "1.5",
    // -500 gives "-0.5". One decimal is exact for the stepper's 500 ms steps.
    const QString seconds =
        ms % 1000 == 0 ? QString::number(ms / 1000) : QString::number(ms / 1000.0, 'f', 1);
    return tr("%1%2 s").arg(ms > 0 ? QStringLiteral("+") : QString(), seconds);
}

PlayerActionMenu::PlayerActionMenu(QWidget *parent)
    : OverlayCard(parent)
    , m_speeds(speeds())
{
    setObjectName(QStringLiteral("PlayerActionMenu"));
    // Without tracking, Qt reports moves only while a button is held, and plain pointer movement
    // over the card would not put off the idle close.
    setAttribute(Qt::WA_MouseTracking);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(8);
    layout->addWidget(buildHeader());
    // The pages inside this host are in no layout, since setSlide moves them by hand. The host
    // itself is in the layout, so it takes the space below the header and clips the pages that
    // stand beside it.
    m_pageHost = new QWidget(this);
    m_pageHost->setAttribute(Qt::WA_TranslucentBackground);
    m_pageHost->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_pageHost, 1);

    buildMainPage();
    buildSpeedPage();
    buildTrackDelayPage();

    m_slideAnimation = new QPropertyAnimation(this, "slide", this);
    m_slideAnimation->setDuration(kSlideMs);
    m_slideAnimation->setEasingCurve(QEasingCurve::OutCubic);

    m_idleTimer = new QTimer(this);
    m_idleTimer->setSingleShot(true);
    m_idleTimer->setInterval(kIdleMs);
    connect(m_idleTimer, &QTimer::timeout, this, [this] { close(); });
    connect(this, &PlayerActionMenu::rateSelected, this, &PlayerActionMenu::restartIdleTimer);
    connect(this, &PlayerActionMenu::audioDelayChanged, this, &PlayerActionMenu::restartIdleTimer);
    connect(this, &PlayerActionMenu::subtitleDelayChanged, this, &PlayerActionMenu::restartIdleTimer);

    // Has to come after the three builders, because it sets text on their rows, captions and
    // steppers. The refit at its end does nothing yet, as no area has been handed over.
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
    theme::connectAppearance(this, [this] { update(); });
    hide();
}

QWidget *PlayerActionMenu::buildHeader()
{
    m_header = new QWidget(this);
    m_header->setAttribute(Qt::WA_TranslucentBackground);
    auto *row = new QHBoxLayout(m_header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    m_backButton = makeHeaderIconButton(QStringLiteral(":/icons/arrow-left.svg"), 26, QString());
    m_backButton->setParent(m_header);
    m_backButton->hide();
    connect(m_backButton, &xui::IconButton::clicked, this, [this] { goTo(Main); });
    m_titleLabel = new QLabel(m_header);
    m_titleLabel->setFont(ui::type::titleSmall());
    m_titleLabel->setTextFormat(Qt::PlainText);
    theme::applyThemedStyleSheet(m_titleLabel, [] { return overlay::titleLabelQss(); });
    // A QLabel has no clicked signal, so eventFilter watches its mouse releases and lets the title
    // work as a second back button on sub-pages.
    m_titleLabel->installEventFilter(this);
    m_closeButton = makeCloseButton(26);
    m_closeButton->setParent(m_header);
    row->addWidget(m_backButton, 0, Qt::AlignVCenter);
    row->addWidget(m_titleLabel, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(m_closeButton, 0, Qt::AlignVCenter);
    return m_header;
}

// Returns the scroll area and hands the content's layout back through the reference, so the caller
// can fill it. The content starts without a parent; setWidget makes the scroll area its owner.
QScrollArea *PlayerActionMenu::makePage(QVBoxLayout *&layout)
{
    auto *content = new QWidget;
    content->setAttribute(Qt::WA_TranslucentBackground);
    layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *area = new QScrollArea(m_pageHost);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    theme::applyThemedStyleSheet(area, [] { return overlay::scrollAreaQss(); });
    area->viewport()->setAutoFillBackground(false);
    area->viewport()->setStyleSheet(QStringLiteral("background: transparent;"));
    area->setWidget(content);
    return area;
}

void PlayerActionMenu::buildMainPage()
{
    QVBoxLayout *layout = nullptr;
    m_mainPage = makePage(layout);
    QWidget *content = m_mainPage->widget();
    m_statsRow = new ActionRow(QStringLiteral(":/icons/info.svg"), QString(), content);
    connect(m_statsRow, &ActionRow::clicked, this, [this] {
        // The card is hidden before the signal goes out, so whatever a receiver opens in response
        // does not meet the menu still on screen.
        hide();
        emit statsRequested();
    });
    m_speedRow = new ActionRow(QStringLiteral(":/icons/gauge.svg"), QString(), content);
    m_speedRow->setChevron(true);
    connect(m_speedRow, &ActionRow::clicked, this, [this] { goTo(Speed); });
    m_trackDelayRow = new ActionRow(QStringLiteral(":/icons/timer.svg"), QString(), content);
    m_trackDelayRow->setChevron(true);
    connect(m_trackDelayRow, &ActionRow::clicked, this, [this] { goTo(TrackDelay); });
    m_settingsRow = new ActionRow(QStringLiteral(":/icons/settings.svg"), QString(), content);
    connect(m_settingsRow, &ActionRow::clicked, this, [this] {
        hide();
        emit settingsRequested();
    });
    for (ActionRow *row : {m_statsRow, m_speedRow, m_trackDelayRow, m_settingsRow})
        layout->addWidget(row);
    layout->addStretch(1);
}

void PlayerActionMenu::buildSpeedPage()
{
    QVBoxLayout *layout = nullptr;
    m_speedPage = makePage(layout);
    QWidget *content = m_speedPage->widget();
    for (const float v : std::as_const(m_speeds)) {
        auto *row = new ActionRow(QString(), speedLabel(v), content);
        // The rate is captured by value, as the loop variable is gone when the click comes. The
        // mark moves at once, without waiting for the host to call setRate, and the card stays
        // open for another choice.
        connect(row, &ActionRow::clicked, this, [this, v] {
            m_rate = v;
            refreshSpeedActive();
            emit rateSelected(v);
        });
        m_speedRows.append(row);
        layout->addWidget(row);
    }
    layout->addStretch(1);
}

// Adds a caption with a stepper below it. The caption is returned through the reference because
// retranslateUi sets its text later.
xui::StepperField *PlayerActionMenu::addDelayStepper(QWidget *content, QVBoxLayout *layout, QLabel *&caption)
{
    caption = new QLabel(content);
    caption->setFont(ui::type::caption());
    theme::applyThemedStyleSheet(caption, [] { return overlay::bodyLabelQss(); });
    layout->addWidget(caption);
    auto *field = new xui::StepperField(content);
    field->setSurface(xui::StepperField::Surface::Overlay);
    field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(field);
    return field;
}

void PlayerActionMenu::buildTrackDelayPage()
{
    QVBoxLayout *layout = nullptr;
    m_trackDelayPage = makePage(layout);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(6);
    QWidget *content = m_trackDelayPage->widget();
    m_audioDelayField = addDelayStepper(content, layout, m_audioCaption);
    // Both delays are in milliseconds. Audio reaches 5 s either way in 100 steps of 50; subtitles
    // reach 30 s either way in 60 steps of 500.
    m_audioDelayField->setRange(-5000, 5000);
    m_audioDelayField->setStep(50);
    m_audioDelayField->setFormatter(&PlayerActionMenu::audioDelayLabel);
    m_subtitleDelayField = addDelayStepper(content, layout, m_subtitleCaption);
    m_subtitleDelayField->setRange(-30000, 30000);
    m_subtitleDelayField->setStep(500);
    m_subtitleDelayField->setFormatter(&PlayerActionMenu::subtitleDelayLabel);
    layout->addStretch(1);
    connect(m_audioDelayField, &xui::StepperField::valueChanged, this, [this](int v) {
        qCInfo(lcPlayer).noquote() << QStringLiteral("track delay audio ms=%1").arg(v);
        emit audioDelayChanged(v);
    });
    connect(m_subtitleDelayField, &xui::StepperField::valueChanged, this, [this](int v) {
        qCInfo(lcPlayer).noquote() << QStringLiteral("track delay subtitle ms=%1").arg(v);
        emit subtitleDelayChanged(v);
    });
}

void PlayerActionMenu::retranslateUi()
{
    m_statsRow->setText(tr("Stats"));
    m_speedRow->setText(tr("Playback speed"));
    m_trackDelayRow->setText(tr("Track delay"));
    m_settingsRow->setText(tr("Video settings"));
    for (int i = 0; i < m_speedRows.size(); ++i)
        m_speedRows.at(i)->setText(speedLabel(m_speeds.at(i)));
    m_audioCaption->setText(tr("Audio"));
    m_subtitleCaption->setText(tr("Subtitle"));
    // Re-labels both steppers in the new language.
    m_audioDelayField->setFormatter(&PlayerActionMenu::audioDelayLabel);
    m_subtitleDelayField->setFormatter(&PlayerActionMenu::subtitleDelayLabel);
    // The trailing text is translated too, since the normal rate shows a word instead of a number.
    m_speedRow->setTrailingText(speedLabel(m_rate));
    retitle();
    // Texts of another length: the card fits them again.
    refit();
}

// Takes over a rate set elsewhere. It does not emit rateSelected, so the host can call it in
// answer to that signal without starting a loop.
void PlayerActionMenu::setRate(float rate)
{
    m_rate = rate;
    refreshSpeedActive();
}

void PlayerActionMenu::setSpeedAvailable(bool available)
{
    m_speedRow->setEnabled(available);
}

void PlayerActionMenu::setTrackDelayAvailable(bool available)
{
    m_trackDelayRow->setEnabled(available);
}

// Shows delays set elsewhere. Signals are blocked meanwhile, otherwise valueChanged would send the
// values back out as if the user had chosen them. The earlier blocking state is restored rather
// than simply switched off.
void PlayerActionMenu::setTrackDelay(int audioMs, int subtitleMs)
{
    for (auto [field, value] : {std::pair{m_audioDelayField, audioMs}, {m_subtitleDelayField, subtitleMs}}) {
        const bool blocked = field->blockSignals(true);
        field->setValue(value);
        field->blockSignals(blocked);
    }
}

void PlayerActionMenu::showOverlay()
{
    // The card opens on the main page, wherever it was left. A slide still running is stopped
    // first, or its next tick would overwrite the reset m_slide. With no target page, setSlide
    // parks both sub-pages out of view.
    m_slideAnimation->stop();
    m_page = Main;
    m_slide = 0.0;
    m_targetPage = nullptr;
    refreshSpeedActive();
    retitle();
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    layoutPages();
}

void PlayerActionMenu::fitToContainer(const QSize &area)
{
    const double s = scale();
    const int W = std::max(area.width(), 1);
    const int H = std::max(area.height(), 1);
    // Takes 36 % of the area, held between 260 and 270 scaled pixels. At scale 1 a width of 1280
    // gives 460, cut to 270; 700 gives 252, raised to 260. Both bounds are capped at W, so the
    // card never exceeds a narrow area and the lower bound stays at or below the upper one, as
    // std::clamp requires.
    int width = std::clamp(std::min(W, static_cast<int>(0.36 * W)), std::min(W, roundPx(260 * s)),
                           std::min(W, roundPx(270 * s)));
    // A label and its value never touch: the card widens, as far as the
    // area allows, until its widest row shows both whole, whichever rate
    // the speed row shows (so choosing one never resizes the open card).
    m_area = area;
    // The rows get their scale before their widths are read below.
    for (ActionRow *row : findChildren<ActionRow *>())
        row->setScale(s);
    int wholeRow = m_speedRow->wholeWidth();
    for (const float rate : std::as_const(m_speeds))
        wholeRow = std::max(wholeRow, m_speedRow->wholeWidth(speedLabel(rate)));
    for (const ActionRow *row : {m_statsRow, m_trackDelayRow, m_settingsRow})
        wholeRow = std::max(wholeRow, row->wholeWidth());
    const QMargins margins = layout()->contentsMargins();
    width = std::min(W, std::max(width, wholeRow + margins.left() + margins.right()));
    // Above a height of 560 the card grows by 13 % of the excess, up to 290 scaled pixels. At
    // scale 1, H = 720 gives e = 20 and a height of 280; H = 800 gives 31, so 291 is cut to 290; H
    // = 480 stays at 260.
    const int e = static_cast<int>((H - 560) * 0.13);
    int height = e < 0 ? roundPx(260 * s) : std::min(roundPx(260 * s) + e, roundPx(290 * s));
    height = std::min(height, H);
    m_fittedWidth = width;
    m_fittedHeight = height;
    setFixedSize(width, height);
    layoutPages();
}

// Written by the animation on each tick: 0 shows the main page, 1 the target page. With w = 240
// and slide = 0.25 the main page is at -60 and the target at 180, so their edges stay joined. The
// other sub-page waits just past the right edge.
void PlayerActionMenu::setSlide(double slide)
{
    m_slide = slide;
    const int w = m_pageHost->width();
    m_mainPage->move(roundPx(-slide * w), 0);
    for (QScrollArea *page : {m_speedPage, m_trackDelayPage}) {
        if (page == m_targetPage)
            page->move(roundPx((1.0 - slide) * w), 0);
        else
            page->move(w, 0);
    }
}

void PlayerActionMenu::layoutPages()
{
    for (QScrollArea *page : {m_mainPage, m_speedPage, m_trackDelayPage})
        page->resize(m_pageHost->size());
    // The offsets are multiples of the host's width, so they are worked out again for the same
    // slide value after a resize.
    setSlide(m_slide);
}

void PlayerActionMenu::retitle()
{
    m_backButton->setVisible(m_page != Main);
    switch (m_page) {
    case Main:
        m_titleLabel->setText(tr("Settings"));
        break;
    case Speed:
        m_titleLabel->setText(tr("Playback speed"));
        break;
    case TrackDelay:
        m_titleLabel->setText(tr("Track delay"));
        break;
    }
    // The hand cursor appears on just those pages where eventFilter accepts a click on the title.
    m_titleLabel->setCursor(m_page == Main ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void PlayerActionMenu::refreshSpeedActive()
{
    // A rate that is not in the list marks no row, but the main page still shows it, for example
    // 1.25×.
    for (int i = 0; i < m_speedRows.size(); ++i)
        m_speedRows.at(i)->setActive(sameRate(m_speeds.at(i), m_rate));
    m_speedRow->setTrailingText(speedLabel(m_rate));
}

void PlayerActionMenu::goTo(Page page)
{
    if (page == m_page)
        return;
    if (page == TrackDelay) {
        m_targetPage = m_trackDelayPage;
        layoutPages();
    } else if (page == Speed) {
        m_targetPage = m_speedPage;
        refreshSpeedActive();
        layoutPages();
    }
    // Back to Main keeps the target, so the last sub-page slides out.
    m_page = page;
    // Reads m_page, so the new page has to be stored first.
    retitle();
    restartIdleTimer();
    m_slideAnimation->stop();
    // Starting from the current value lets a slide be reversed midway: going back at 0.4 runs from
    // 0.4 to 0 without a jump.
    m_slideAnimation->setStartValue(m_slide);
    m_slideAnimation->setEndValue(page == Main ? 0.0 : 1.0);
    m_slideAnimation->start();
}

// Starting a running QTimer begins its wait anew. Showing the card, changing page, choosing a
// value, moving or entering with the pointer and turning the wheel all lead here.
void PlayerActionMenu::restartIdleTimer()
{
    m_idleTimer->start(kIdleMs);
}

bool PlayerActionMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_titleLabel && event->type() == QEvent::MouseButtonRelease && m_page != Main) {
        auto *me = static_cast<QMouseEvent *>(event);
        // A release is also delivered when the pointer has left the label since the press, so the
        // position is checked and dragging away cancels the click.
        if (me->button() == Qt::LeftButton && m_titleLabel->rect().contains(me->position().toPoint())) {
            goTo(Main);
            return true;
        }
    }
    return OverlayCard::eventFilter(watched, event);
}

void PlayerActionMenu::resizeEvent(QResizeEvent *event)
{
    OverlayCard::resizeEvent(event);
    // Applies the layout now rather than with a later event, because layoutPages reads the page
    // host's size right after.
    if (layout())
        layout()->activate();
    layoutPages();
}

void PlayerActionMenu::onShown()
{
    layoutPages();
    restartIdleTimer();
}

// Stopping the timer keeps a wait begun earlier from closing the card when it is already hidden.
void PlayerActionMenu::onHidden()
{
    m_idleTimer->stop();
}

void PlayerActionMenu::onMetricsChanged()
{
    OverlayCard::onMetricsChanged();
    m_titleLabel->setFont(scaledFont(ui::type::titleSmall()));
    for (ActionRow *row : findChildren<ActionRow *>())
        row->setScale(scale());
    m_speedRow->setTrailingText(speedLabel(m_rate));
    refit();
}

void PlayerActionMenu::refit()
{
    // Until fitToContainer has run once there is no area to fit into.
    if (!m_area.isValid())
        return;
    const QPoint centre = geometry().center();
    const QSize before = size();
    fitToContainer(m_area);
    // A resize keeps the top left corner, so a visible card is moved back around its old centre.
    // Growing from 270 to 300 at x = 100, the centre is 234 and the new x is 84. A hidden card is
    // left where it is.
    if (isVisible() && size() != before)
        move(centre.x() - width() / 2, centre.y() - height() / 2);
}

void PlayerActionMenu::mouseMoveEvent(QMouseEvent *event)
{
    OverlayCard::mouseMoveEvent(event);
    restartIdleTimer();
}

void PlayerActionMenu::enterEvent(QEnterEvent *event)
{
    OverlayCard::enterEvent(event);
    restartIdleTimer();
}

void PlayerActionMenu::wheelEvent(QWheelEvent *event)
{
    OverlayCard::wheelEvent(event);
    restartIdleTimer();
}

void PlayerActionMenu::paintEvent(QPaintEvent *)
{
    paintCard(224, 58);
}

} // namespace player
