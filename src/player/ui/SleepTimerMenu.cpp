/*
 * Lets the user choose a duration in a popup and arms or cancels the application-wide sleep timer
 * with it. The constructor reads the timer once to decide what to show and where the stepper
 * starts. Presets and stepper buttons only change m_chosenMinutes, and refreshValue carries that
 * value over to the label and buttons. The timer itself changes only through the two footer
 * buttons, each of which shows a toast on the parent and closes the menu.
 */
#include "player/ui/SleepTimerMenu.h"

#include "engine/sleep/SleepTimer.h"
#include "kit/KitTheme.h"
#include "kit/layers/Toast.h"
#include "kit/widgets/Button.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace xui {

namespace {

constexpr int kMinimumContentWidth = 248;
constexpr int kGapAboveAnchor = 4;
constexpr int kToastMs = 3000;

QString captionStyle(const char *color)
{
    // The colour is resolved on each call, so callers wrap this in a lambda and do not pass a
    // finished string.
    return QStringLiteral("QLabel { color: %1; background: transparent; padding: 0 %2px; }")
        .arg(kit::qss(color))
        .arg(8);
}

// A translucent row with the menu's side margins.
QWidget *row(QWidget *parent, int spacing, QHBoxLayout **layout)
{
    // The widget is the return value; its layout goes back through the pointer argument, so that
    // callers can fill the row.
    auto *widget = new QWidget(parent);
    widget->setAttribute(Qt::WA_TranslucentBackground);
    *layout = new QHBoxLayout(widget);
    (*layout)->setContentsMargins(4, 0, 4, 0);
    (*layout)->setSpacing(spacing);
    return widget;
}

QPushButton *stepperButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setFixedSize(28, 28);
    button->setCursor(Qt::PointingHandCursor);
    // Clicking a step button leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(ui::type::titleMedium());
    theme::applyThemedStyleSheet(button, [] {
        return QStringLiteral("QPushButton { background: transparent; border: none; color: %1; }"
                              "QPushButton:hover { color: %2; }"
                              "QPushButton:disabled { color: %3; }")
            .arg(kit::qss(theme::roles()->textPrimary), kit::qss(kit::accent()),
                 kit::qss(theme::roles()->textDisabled));
    });
    return button;
}

} // namespace

SleepTimerMenu *SleepTimerMenu::popupAbove(QWidget *anchor)
{
    if (!anchor)
        return nullptr;
    // The anchor's window becomes the parent and later hosts the toasts. The menu deletes itself
    // on closing, so the returned pointer must not be used after that.
    auto *menu = new SleepTimerMenu(anchor->window());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The size has to be settled before placing, since placeAbove centres the menu by its width
    // and lifts it by its height.
    menu->adjustSize();

    const QPoint topCentre = anchor->mapToGlobal(QPoint(anchor->width() / 2, 0));
    QScreen *screen = anchor->screen();
    // Without a screen an empty rectangle is passed, which turns the clamping off.
    menu->move(placeAbove(topCentre, menu->size(), screen ? screen->availableGeometry() : QRect()));
    menu->show();
    menu->raise();
    return menu;
}

QPoint SleepTimerMenu::placeAbove(const QPoint &anchorTopCentre, const QSize &menuSize,
                                  const QRect &available)
{
    // An anchor point of (1000, 700) and a menu of 248 x 300 give (876, 396).
    int x = anchorTopCentre.x() - menuSize.width() / 2;
    int y = anchorTopCentre.y() - menuSize.height() - kGapAboveAnchor;
    if (!available.isNull()) {
        // The left bound is applied last, so a menu wider than the screen keeps its left edge
        // visible. On a screen from 0 to 1919, a 248 wide menu starts at 1671 at the latest.
        x = qMax(available.left(), qMin(available.right() - menuSize.width(), x));
        // Only the top is bounded: a menu too tall for the space above is moved down and may cover
        // the anchor.
        y = qMax(available.top(), y);
    }
    return {x, y};
}

int SleepTimerMenu::initialMinutesFor(int remainingSecs)
{
    // Rounds up to whole minutes and then up to a multiple of five: 1500 s gives 25 and k = 5,
    // while 1501 s gives 26, k = 6 and so 30 minutes. Below k = 2 the minimum applies, and the
    // result is capped at kMaxMinutes.
    const int k = ((remainingSecs + 59) / 60 + 4) / 5;
    return qMin(kMaxMinutes, k < 2 ? kMinMinutes : 5 * k);
}

QList<int> SleepTimerMenu::presets()
{
    // In minutes, in the order in which the buttons appear.
    return {30, 45, 60, 120, 180};
}

SleepTimerMenu::SleepTimerMenu(QWidget *parent)
    : PopupMenuBase(QStringLiteral("SleepTimerMenu"), kMinimumContentWidth, parent)
{
    // The base's layout is the menu's content column.
    auto *content = static_cast<QVBoxLayout *>(layout());
    // Both values are taken here once, so the status line, the Turn off button and the starting
    // choice agree with each other.
    app::SleepTimer *timer = app::SleepTimer::instance();
    const bool running = timer->isActive();
    const int remaining = timer->remainingSecs();

    auto *title = new QLabel(tr("Sleep timer"), this);
    title->setFont(ui::type::labelLarge());
    theme::applyThemedStyleSheet(title, [] {
        return QStringLiteral("QLabel { color: %1; background: transparent; padding: %2px %3px; }")
            .arg(kit::qss(theme::roles()->textPrimary))
            .arg(4)
            .arg(8);
    });
    content->addWidget(title);

    m_status = new QLabel(this);
    m_status->setFont(ui::type::caption());
    theme::applyThemedStyleSheet(m_status, [] { return captionStyle(kit::accent()); });
    // The label is created even when no timer runs, but then stays hidden and empty.
    m_status->setVisible(running);
    if (running)
        m_status->setText(tr("Stops in %1").arg(app::SleepTimer::formatDuration(remaining)));
    content->addWidget(m_status);

    addSpacer();
    content->addWidget(buildPresetRow());
    addSpacer();
    content->addWidget(buildStepper());
    addSpacer();

    auto *hint = new QLabel(tr("Playback stops when the timer ends."), this);
    hint->setWordWrap(true);
    hint->setFont(ui::type::caption());
    theme::applyThemedStyleSheet(hint, [] { return captionStyle(theme::roles()->textTertiary); });
    content->addWidget(hint);

    addSpacer();
    addDivider();
    addSpacer();
    content->addWidget(buildFooter());
    // m_turnOff exists only once buildFooter has run, so this cannot move further up.
    m_turnOff->setVisible(running);

    // A running timer presets the stepper with its remaining time, rounded up; otherwise the
    // member keeps its initial value.
    if (running)
        m_chosenMinutes = initialMinutesFor(remaining);
    // Needs the label and both step buttons from buildStepper, and brings them in line with the
    // starting choice.
    refreshValue();
}

QWidget *SleepTimerMenu::buildPresetRow()
{
    QHBoxLayout *layout = nullptr;
    QWidget *presetRow = row(this, 4, &layout);
    for (const int preset : presets()) {
        // Presets are minutes while formatDuration takes seconds: 45 becomes 2700.
        auto *button = new QPushButton(app::SleepTimer::formatDuration(preset * 60), presetRow);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFont(ui::type::labelMedium());
        button->setFixedHeight(28);
        theme::applyThemedStyleSheet(button, [] {
            return QStringLiteral(
                       "QPushButton {  background: %1; border: 1px solid %2;  border-radius: %3px; "
                       "padding: 0 %4px; color: %5;}"
                       "QPushButton:hover { border-color: %6; color: %6; }")
                .arg(kit::qss(theme::roles()->controlBg), theme::border::defaultBd())
                .arg(4)
                .arg(6)
                .arg(kit::qss(theme::roles()->textSecondary), kit::qss(kit::accent()));
        });
        // A preset only chooses; the timer is armed by Apply.
        connect(button, &QPushButton::clicked, this, [this, preset] { setMinutes(preset); });
        // Equal stretch factors share out the spare width evenly among the presets.
        layout->addWidget(button, 1);
        m_presetList << button;
    }
    return presetRow;
}

QWidget *SleepTimerMenu::buildStepper()
{
    QHBoxLayout *outerLayout = nullptr;
    // The outer row supplies the side margins, so that the bordered box inside lines up with the
    // other rows.
    QWidget *outer = row(this, 0, &outerLayout);

    auto *stepper = new QWidget(outer);
    // The style sheet selects by this name, which keeps the border and background off the label
    // and buttons inside the box.
    stepper->setObjectName(QStringLiteral("SleepTimerStepper"));
    stepper->setAttribute(Qt::WA_StyledBackground);
    stepper->setFixedHeight(32);
    theme::applyThemedStyleSheet(stepper, [] {
        return QStringLiteral("QWidget#SleepTimerStepper {  background: %1; border: 1px solid %2; "
                              "border-radius: %3px;}")
            .arg(theme::surface::sunken(), theme::border::defaultBd())
            .arg(8);
    });
    auto *layout = new QHBoxLayout(stepper);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(0);

    m_minus = stepperButton(QStringLiteral("-"), stepper);
    m_value = new QLabel(stepper);
    m_value->setAlignment(Qt::AlignCenter);
    m_value->setFont(ui::type::labelLarge());
    theme::applyThemedStyleSheet(m_value, [] {
        return QStringLiteral("QLabel { color: %1; background: transparent; }")
            .arg(kit::qss(theme::roles()->textPrimary));
    });
    m_plus = stepperButton(QStringLiteral("+"), stepper);
    layout->addWidget(m_minus);
    // The value takes the spare width, which holds the minus and plus buttons at the two ends.
    layout->addWidget(m_value, 1);
    layout->addWidget(m_plus);
    connect(m_minus, &QPushButton::clicked, this, &SleepTimerMenu::stepDown);
    connect(m_plus, &QPushButton::clicked, this, &SleepTimerMenu::stepUp);

    outerLayout->addWidget(stepper);
    return outer;
}

QWidget *SleepTimerMenu::buildFooter()
{
    QHBoxLayout *layout = nullptr;
    QWidget *footer = row(this, 8, &layout);
    m_turnOff = new Button(tr("Turn off"), Button::Variant::Text, Button::Size::Small, footer);
    m_apply = new Button(tr("Apply"), Button::Variant::Filled, Button::Size::Small, footer);
    layout->addWidget(m_turnOff);
    // Separates the buttons: Turn off stays at the left and Apply at the right.
    layout->addStretch();
    layout->addWidget(m_apply);
    connect(m_turnOff, &QPushButton::clicked, this, &SleepTimerMenu::turnTimerOff);
    connect(m_apply, &QPushButton::clicked, this, &SleepTimerMenu::applyChoice);
    return footer;
}

void SleepTimerMenu::setMinutes(int minutes)
{
    // Brings a value from outside the stepper into the allowed range before it is shown or
    // applied.
    m_chosenMinutes = qBound(kMinMinutes, minutes, kMaxMinutes);
    refreshValue();
}

void SleepTimerMenu::refreshValue()
{
    // Has to follow every change of m_chosenMinutes, or the label and the enabled state of the
    // buttons would no longer match the value that Apply uses.
    m_value->setText(app::SleepTimer::formatDuration(m_chosenMinutes * 60));
    m_minus->setEnabled(m_chosenMinutes > kMinMinutes);
    m_plus->setEnabled(m_chosenMinutes < kMaxMinutes);
}

void SleepTimerMenu::stepDown()
{
    // Up to twice kMinMinutes the choice drops straight to the minimum; above that it goes down by
    // one step, capped at the maximum.
    m_chosenMinutes = m_chosenMinutes < 2 * kMinMinutes + 1
                          ? kMinMinutes
                          : qMin(kMaxMinutes, m_chosenMinutes - kStepMinutes);
    refreshValue();
}

void SleepTimerMenu::stepUp()
{
    // Limits the value before adding, so the sum cannot pass the maximum: a choice less than one
    // step below kMaxMinutes lands exactly on it. Negative values count as 0.
    m_chosenMinutes = qMin(qMax(m_chosenMinutes, 0), kMaxMinutes - kStepMinutes) + kStepMinutes;
    refreshValue();
}

void SleepTimerMenu::applyChoice()
{
    // The timer takes minutes, whereas the text below needs seconds and therefore the factor of
    // 60.
    app::SleepTimer::instance()->start(m_chosenMinutes);
    // The toast belongs to the parent and not to the menu, which is about to close. A menu without
    // a parent applies the choice silently.
    if (QWidget *host = parentWidget()) {
        Toast::show(
            host, tr("Playback will stop in %1.").arg(app::SleepTimer::formatDuration(m_chosenMinutes * 60)),
            Toast::Info, kToastMs);
    }
    close();
}

void SleepTimerMenu::turnTimerOff()
{
    // Takes effect at once, whatever duration is chosen in the stepper.
    app::SleepTimer::instance()->cancel();
    if (QWidget *host = parentWidget())
        Toast::show(host, tr("Sleep timer turned off."), Toast::Info, kToastMs);
    close();
}

} // namespace xui
