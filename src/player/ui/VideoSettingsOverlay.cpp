/*
 * Builds a settings card with four pages: aspect ratio, picture adjustment, deinterlacing and the
 * equalizer. User input leaves as signals, while the set, sync and reflect methods push the
 * player's state back into the controls. The pages refer to their choices by position, so the
 * label and value tables, the button ids, the combo items and the tab order have to stay aligned.
 * One idle timer is shared by the signals, the tab bar and the pointer events, and closes the card
 * when it runs out. Styles, texts and scaled sizes are applied again when the theme, language or
 * metrics change.
 */
#include "player/ui/VideoSettingsOverlay.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "kit/fonts/TypeScale.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/widgets/GappedComboBox.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/TabBar.h"
#include "player/ui/EqualizerPanel.h"
#include "player/ui/OverlayStyle.h"
#include "player/ui/PlayerTokens.h"
#include "player/ui/VlcSeekBar.h"
#include "player/video/Vlc3xEngineBase.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace player {

namespace {

// libVLC's video adjust options.
constexpr int kContrast = 1;
// These numbers are also the keys of m_adjustSliders and m_adjustLabels and the option argument of
// videoAdjustChanged, so one constant ties a slider, its caption and its signal together.
constexpr int kBrightness = 2;
constexpr int kSaturation = 4;
constexpr int kGamma = 5;

const char *const kAspectLabels[] = {"Default", "16:9",   "4:3",    "1:1", "16:10",
                                     "2.21:1",  "2.35:1", "2.39:1", "5:4"};
// Parallel to kAspectLabels: entry i is the value emitted for the pill labelled with entry i, so
// both arrays must keep the same length and order.
const char *const kAspectValues[] = {"", "16:9", "4:3", "1:1", "16:10", "2.21:1", "2.35:1", "2.39:1", "5:4"};

// A deinterlace filter: text is the caption in the combo, data the mode string that
// deinterlaceChanged carries.
struct Filter
{
    const char *text;
    const char *data;
};
// "Auto" has to stay first, because retranslateUi() translates item 0 and setDeinterlace() falls
// back to it for a mode it does not find.
const Filter kFilters[] = {{"Auto", ""},
                           {"Discard", "discard"},
                           {"Blend", "blend"},
                           {"Mean", "mean"},
                           {"Bob", "bob"},
                           {"Linear", "linear"},
                           {"X", "x"},
                           {"Yadif", "yadif"},
                           {"Yadif 2x", "yadif2x"},
                           {"Phosphor", "phosphor"},
                           {"IVTC", "ivtc"}};

// Adds a caption above a combo as one column of the row. Both pointers are passed by reference, so
// the caller's members receive the new widgets; the equal stretch of 1 gives the columns the same
// share of the width.
void makeLabeledCombo(QWidget *row, QHBoxLayout *rowLayout, QLabel *&caption, xui::GappedComboBox *&combo)
{
    auto *column = new QWidget(row);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    caption = new QLabel(column);
    caption->setFont(ui::type::caption());
    theme::applyThemedStyleSheet(caption, &overlay::bodyLabelQss);
    combo = new xui::GappedComboBox(column);
    combo->setFocusPolicy(Qt::NoFocus);
    combo->setCursor(Qt::PointingHandCursor);
    combo->setMinimumHeight(32);
    combo->setFont(ui::type::caption());
    combo->setMaxVisibleItems(6);
    combo->gap = 4;
    layout->addWidget(caption);
    layout->addWidget(combo);
    rowLayout->addWidget(column, 1);
}

} // namespace

// Grows the card slowly with the container, between a scaled minimum and maximum, and never beyond
// the container itself. At scale 1 an area of 1000 x 700 gives 500 + 45 = 545 wide and 260 + 18 =
// 278 high.
QSize videoSettingsCardSize(const QSize &area, double scale)
{
    // A floor of 1 keeps the result positive for an empty area.
    const int W = std::max(1, area.width());
    const int wlo = roundPx(500 * scale);
    const int whi = roundPx(600 * scale);
    // The outer min comes last so that a narrow container wins over the minimum: at scale 1 a
    // width of 400 gives 455, is clamped to 500 and then cut to 400.
    const int width = std::min(W, std::clamp(wlo + static_cast<int>((W - 700) * 0.15), wlo, whi));
    const int H = std::max(1, area.height());
    const int hlo = roundPx(260 * scale);
    const int hhi = roundPx(320 * scale);
    const int height = std::min(H, std::clamp(hlo + static_cast<int>((H - 560) * 0.13), hlo, hhi));
    return {width, height};
}

// The order matters: the timers exist before the tab bar whose handler starts one, and the pages
// exist before the style and text passes, which dereference their widgets. The card ends up hidden
// until it is shown explicitly.
VideoSettingsOverlay::VideoSettingsOverlay(QWidget *parent)
    : OverlayCard(parent)
{
    setObjectName(QStringLiteral("VideoSettingsOverlay"));
    // Delivers mouse moves without a pressed button, which mouseMoveEvent() needs to see plain
    // hovering as activity.
    setAttribute(Qt::WA_MouseTracking);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(16, 14, 16, 14);
    m_layout->setSpacing(6);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(8);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setFont(ui::type::titleSmall());
    theme::applyThemedStyleSheet(m_titleLabel, &overlay::titleLabelQss);
    m_savedLabel = new QLabel(this);
    m_savedLabel->setFont(ui::type::labelSmall());
    theme::applyThemedStyleSheet(m_savedLabel, [] {
        return QStringLiteral("QLabel { color: %1; background: transparent; }").arg(tok::statusGreen());
    });
    m_savedLabel->hide();
    m_resetButton = makeHeaderIconButton(QStringLiteral(":/icons/rotate-ccw.svg"), 26, QString());
    m_saveButton = makeHeaderIconButton(QStringLiteral(":/icons/save.svg"), 26, QString());
    m_closeButton = makeCloseButton(26);
    header->addWidget(m_titleLabel, 0, Qt::AlignVCenter);
    header->addStretch(1);
    header->addWidget(m_savedLabel, 0, Qt::AlignVCenter);
    header->addWidget(m_resetButton, 0, Qt::AlignVCenter);
    header->addWidget(m_saveButton, 0, Qt::AlignVCenter);
    header->addWidget(m_closeButton, 0, Qt::AlignVCenter);
    m_layout->addLayout(header);
    connect(m_resetButton, &QPushButton::clicked, this, [this] {
        qCInfo(lcPlayer).noquote() << QStringLiteral("video settings restore defaults requested");
        emit restoreDefaultsRequested();
    });
    connect(m_saveButton, &QPushButton::clicked, this, [this] {
        qCInfo(lcPlayer).noquote() << QStringLiteral("video settings save requested");
        emit saveRequested();
    });

    // Single-shot, so the "Saved" label hides once, 1.1 seconds after the last flashSaved().
    m_savedTimer = new QTimer(this);
    m_savedTimer->setSingleShot(true);
    m_savedTimer->setInterval(1100);
    connect(m_savedTimer, &QTimer::timeout, m_savedLabel, &QLabel::hide);
    // Closes the card after 10 seconds without activity. Calling start() on a running timer begins
    // the interval again, which is how activity postpones the close.
    m_idleTimer = new QTimer(this);
    m_idleTimer->setSingleShot(true);
    m_idleTimer->setInterval(10000);
    connect(m_idleTimer, &QTimer::timeout, this, [this] { close(); });
    // Listens to the card's own signals, so a change made on any page counts as activity without
    // each page handling the timer. The lambda takes no parameters, and Qt drops the arguments of
    // the signals it is connected to.
    auto restart = [this] { m_idleTimer->start(); };
    connect(this, &VideoSettingsOverlay::aspectRatioSelected, this, restart);
    connect(this, &VideoSettingsOverlay::videoAdjustChanged, this, restart);
    connect(this, &VideoSettingsOverlay::deinterlaceChanged, this, restart);
    connect(this, &VideoSettingsOverlay::equalizerEnabledToggled, this, restart);
    connect(this, &VideoSettingsOverlay::equalizerPresetSelected, this, restart);
    connect(this, &VideoSettingsOverlay::equalizerPreampChanged, this, restart);
    connect(this, &VideoSettingsOverlay::equalizerBandChanged, this, restart);
    connect(this, &VideoSettingsOverlay::saveRequested, this, restart);
    connect(this, &VideoSettingsOverlay::restoreDefaultsRequested, this, restart);

    m_tabBar = new xui::TabBar(this);
    m_tabBar->setSurface(xui::TabBar::Surface::Overlay);
    m_tabBar->setDistribution(xui::TabBar::Distribution::Stretched);
    m_tabBar->setBarHeight(32);
    m_tabBar->setFont(ui::type::labelSmall());
    m_layout->addWidget(m_tabBar);
    m_pageStack = new QStackedWidget(this);
    m_pageStack->setStyleSheet(QStringLiteral("background: transparent;"));
    // The pages are added in the order of the tab names in retranslateUi(), because the tab index
    // is used directly as the stack index: tab 2 is Deinterlace and shows the third page.
    m_pageStack->addWidget(buildAspectPage());
    m_pageStack->addWidget(buildColorPage());
    m_pageStack->addWidget(buildDeinterlacePage());
    m_pageStack->addWidget(buildEqualizerPage());
    m_layout->addWidget(m_pageStack, 1);
    connect(m_tabBar, &xui::TabBar::currentChanged, this, [this](int i) {
        m_pageStack->setCurrentIndex(i);
        m_idleTimer->start();
    });

    // The sheets hold colour values written in as text, so they are built once here and rebuilt on
    // each appearance change.
    applyPillStyle();
    applyComboStyle();
    theme::connectAppearance(this, [this] {
        applyPillStyle();
        applyComboStyle();
    });
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
    hide();
}

// Lays out checkable pills three to a row and hands back the group and the buttons through the
// reference parameters. The page has no parent here; adding it to the stack gives it one.
QWidget *VideoSettingsOverlay::buildPillGridPage(const QList<QString> &labels, QButtonGroup *&group,
                                                 QList<QPushButton *> &buttons)
{
    auto *page = new QWidget;
    page->setAutoFillBackground(false);
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    for (int c = 0; c < 3; ++c)
        grid->setColumnStretch(c, 1);
    group = new QButtonGroup(this);
    // Exclusive, so checking one pill unchecks the previous one; setAspectValue() relies on this.
    group->setExclusive(true);
    for (int i = 0; i < labels.size(); ++i) {
        auto *pill = new QPushButton(labels.at(i), page);
        pill->setCheckable(true);
        pill->setChecked(i == 0);
        pill->setCursor(Qt::PointingHandCursor);
        pill->setFocusPolicy(Qt::NoFocus);
        pill->setMinimumHeight(32);
        pill->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        pill->setFont(ui::type::caption());
        // The id equals the position in the label list, which lets the click handler index
        // m_aspectValues with it.
        group->addButton(pill, i);
        buttons.append(pill);
        // Integer division gives the row and the remainder the column: pill 5 lands in row 1,
        // column 2.
        grid->addWidget(pill, i / 3, i % 3);
    }
    // The first row after the pills takes the spare height and keeps them at the top. Nine pills
    // give (9 + 2) / 3 = 3, and rows 0 to 2 are the filled ones.
    grid->setRowStretch((labels.size() + 2) / 3, 1);
    return page;
}

QWidget *VideoSettingsOverlay::buildAspectPage()
{
    QList<QString> labels;
    // The bound is the length of both aspect arrays; an entry added to them needs this number
    // raised too, or it gets no pill.
    for (int i = 0; i < 9; ++i) {
        m_aspectValues.append(QLatin1String(kAspectValues[i]));
        labels.append(QLatin1String(kAspectLabels[i]));
    }
    QWidget *page = buildPillGridPage(labels, m_aspectGroup, m_aspectButtons);
    // idClicked comes from a click and not from setChecked(), so setAspectValue() can update the
    // pills without sending the value back to the player.
    connect(m_aspectGroup, &QButtonGroup::idClicked, this, [this](int id) {
        if (id < 0 || id >= m_aspectValues.size())
            return;
        const QString value = m_aspectValues.at(id);
        qCDebug(lcPlayer).noquote() << QStringLiteral("video settings aspect ratio=%1")
                                           .arg(value.isEmpty() ? QStringLiteral("default") : value);
        emit aspectRatioSelected(value);
    });
    return page;
}

QWidget *VideoSettingsOverlay::buildColorPage()
{
    auto *page = new QWidget;
    page->setAutoFillBackground(false);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(8);
    // Slider units are hundredths of the engine value: the start position 100 means 1.0, a maximum
    // of 200 means 2.0, and saturation reaches 3.0.
    makeAdjustRow(layout, 200, 100, kBrightness);
    makeAdjustRow(layout, 200, 100, kContrast);
    makeAdjustRow(layout, 300, 100, kSaturation);
    // With VLC 4 there is no gamma row, so kGamma is missing from both hashes. Code using them has
    // to iterate or check for null, as setAdjustValues() and retranslateUi() do.
    if (!usingVlc4())
        makeAdjustRow(layout, 200, 100, kGamma);
    layout->addStretch(1);
    return page;
}

// Builds one caption and slider and files both under the option, so that later values, texts and
// scaling can find them.
void VideoSettingsOverlay::makeAdjustRow(QVBoxLayout *pageLayout, int maximum, int position, int option)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    pageLayout->addLayout(row);
    // A layout cannot own widgets, so the caption and slider are made children of the page the
    // layout is installed on.
    QWidget *page = pageLayout->parentWidget();
    auto *caption = new QLabel(page);
    caption->setFont(ui::type::caption());
    theme::applyThemedStyleSheet(caption, &overlay::bodyLabelQss);
    // The same fixed width in each row lines up the left edges of the sliders.
    caption->setFixedWidth(78);
    m_adjustLabels.insert(option, caption);
    auto *slider = new VlcSeekBar(page);
    slider->configureAsVolume(maximum, position);
    slider->setFixedHeight(20);
    slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_adjustSliders.insert(option, slider);
    row->addWidget(caption);
    row->addWidget(slider, 1);
    // The enable request is emitted ahead of the value, so directly connected receivers handle it
    // first. A position of 150 is reported as 1.5.
    connect(slider, &VlcSeekBar::sliderMoved, this, [this, option](double p) {
        emit adjustEnabledRequested();
        emit videoAdjustChanged(option, p / 100.0);
    });
}

QWidget *VideoSettingsOverlay::buildDeinterlacePage()
{
    auto *page = new QWidget;
    page->setAutoFillBackground(false);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(8);
    auto *row = new QWidget(page);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(16);
    makeLabeledCombo(row, rowLayout, m_deinterlaceStateLabel, m_deinterlaceStateCombo);
    makeLabeledCombo(row, rowLayout, m_deinterlaceModeLabel, m_deinterlaceModeCombo);
    // The item data is what gets reported, and it does not follow the item index: index 1 carries
    // 1 but index 2 carries 0. retranslateUi() sets the texts by index, so the order must match
    // there.
    m_deinterlaceStateCombo->addItem(QStringLiteral("Auto"), -1);
    m_deinterlaceStateCombo->addItem(QStringLiteral("On"), 1);
    m_deinterlaceStateCombo->addItem(QStringLiteral("Off"), 0);
    for (const Filter &f : kFilters)
        m_deinterlaceModeCombo->addItem(QLatin1String(f.text), QString::fromLatin1(f.data));
    for (xui::GappedComboBox *combo : {m_deinterlaceStateCombo, m_deinterlaceModeCombo}) {
        for (int i = 0; i < combo->count(); ++i)
            combo->setItemData(i, Qt::AlignCenter, Qt::TextAlignmentRole);
        // activated fires when the user picks an item and not on setCurrentIndex(), so
        // setDeinterlace() causes no report.
        connect(combo, &QComboBox::activated, this, [this] { reportDeinterlace(); });
    }
    layout->addWidget(row);
    layout->addStretch(1);
    return page;
}

// Sends state and filter together, whichever combo was used, so the receiver gets the complete
// setting. Picking "Yadif" while the state is "On" emits 1 and "yadif".
void VideoSettingsOverlay::reportDeinterlace()
{
    const int state = m_deinterlaceStateCombo->currentData().toInt();
    const QString mode = m_deinterlaceModeCombo->currentData().toString();
    qCDebug(lcPlayer).noquote() << QStringLiteral("video settings deinterlace state=%1 mode=%2")
                                       .arg(state)
                                       .arg(mode.isEmpty() ? QStringLiteral("auto") : mode);
    emit deinterlaceChanged(state, mode);
}

// Passes the panel's signals on as the card's own, which also makes them restart the idle timer.
// Enabling and preset choices are logged on the way; preamp and band changes are forwarded signal
// to signal without a log line.
QWidget *VideoSettingsOverlay::buildEqualizerPage()
{
    auto *page = new QWidget;
    page->setAutoFillBackground(false);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_equalizerPanel = new EqualizerPanel(page);
    layout->addWidget(m_equalizerPanel);
    connect(m_equalizerPanel, &EqualizerPanel::enabledToggled, this, [this](bool on) {
        qCDebug(lcPlayer).noquote() << QStringLiteral("video settings equalizer enabled=%1")
                                           .arg(on ? QStringLiteral("true") : QStringLiteral("false"));
        emit equalizerEnabledToggled(on);
    });
    connect(m_equalizerPanel, &EqualizerPanel::presetSelected, this, [this](int index) {
        qCDebug(lcPlayer).noquote() << QStringLiteral("video settings equalizer preset index=%1").arg(index);
        emit equalizerPresetSelected(index);
    });
    connect(m_equalizerPanel, &EqualizerPanel::preampChanged, this,
            &VideoSettingsOverlay::equalizerPreampChanged);
    connect(m_equalizerPanel, &EqualizerPanel::bandChanged, this,
            &VideoSettingsOverlay::equalizerBandChanged);
    return page;
}

void VideoSettingsOverlay::applyPillStyle()
{
    const QColor accent = tok::accent();
    // Each arg() call fills the lowest markers still open, so the calls must follow the numbering.
    // The first fills %1 to %5 in one go, then 8, 6 and 4 become the radius and the two paddings,
    // and %9 is the text colour of a checked pill.
    const QString sheet =
        QStringLiteral(
            "QPushButton {  background: %4;  color: %1; border: none; border-radius: %6px; padding: %7px "
            "%8px;}QPushButton:hover { background: %5; }QPushButton:checked { background: %2; color: %9; "
            "}QPushButton:checked:hover { background: %3; }")
            .arg(tok::textPrimary(), accent.name(QColor::HexRgb), accent.lighter(115).name(QColor::HexRgb),
                 tok::hoverFill(), tok::pressedFill())
            .arg(8)
            .arg(6)
            .arg(4)
            .arg(tok::textOnAccent());
    for (QPushButton *b : std::as_const(m_aspectButtons))
        b->setStyleSheet(sheet);
}

void VideoSettingsOverlay::applyComboStyle()
{
    // As in applyPillStyle(), the arguments must follow the marker numbers, here %1 to %16; a
    // value inserted in the middle shifts those after it. "combobox-popup: 0" makes Qt open a
    // plain list that respects the limit of six visible items.
    const QString sheet =
        QStringLiteral(
            "QComboBox {  background: transparent; color: %1; border: none;  padding: %2px %3px; "
            "combobox-popup: "
            "0;}QComboBox::drop-down { border: none; width: %4px; }QComboBox::down-arrow { image: none; "
            "width: 0; "
            "height: 0; }QComboBox QAbstractItemView {  background: %5; color: %1; border: 1px solid %6;  "
            "border-radius: %7px; padding: %8px; outline: 0;}QComboBox QAbstractItemView::item {  padding: "
            "%8px "
            "%3px; border-radius: %9px; margin: %8px %3px;  color: %1; background: transparent; min-height: "
            "22px;}QComboBox QAbstractItemView::item:hover { background: %10; }QComboBox "
            "QAbstractItemView::item:selected { background: %11; }QComboBox QAbstractItemView "
            "QScrollBar:vertical {  background: "
            "transparent; width: %12px; margin: %8px %8px %8px 0;}QComboBox QAbstractItemView "
            "QScrollBar::handle:vertical {  background: %13; min-height: %14px; border-radius: "
            "%15px;}QComboBox "
            "QAbstractItemView QScrollBar::handle:vertical:hover { background: %16; }QComboBox "
            "QAbstractItemView "
            "QScrollBar::add-line:vertical,QComboBox QAbstractItemView QScrollBar::sub-line:vertical { "
            "height: 0px; "
            "}QComboBox QAbstractItemView QScrollBar::add-page:vertical,QComboBox QAbstractItemView "
            "QScrollBar::sub-page:vertical { background: transparent; }")
            .arg(tok::textPrimary())
            .arg(4)
            .arg(6)
            .arg(24)
            .arg(tok::scrim(), tok::divider())
            .arg(8)
            .arg(2)
            .arg(4)
            .arg(tok::hoverFill(), tok::selectionFill())
            .arg(6)
            .arg(tok::scrollHandle())
            .arg(24)
            .arg(3)
            .arg(tok::scrollHandleHover());
    for (xui::GappedComboBox *combo : {m_deinterlaceStateCombo, m_deinterlaceModeCombo}) {
        combo->setStyleSheet(sheet);
        // The sheet removes the native down arrow, so the combo is given its own icon and colours
        // here. They are plain values as well and have to be set again with each theme.
        combo->setThemedArrow(QStringLiteral("chevron-down.svg"), tok::c(tok::textSecondary()));
        combo->setThemedSurface(tok::c(tok::hoverFill()), tok::c(tok::pressedFill()), tok::c(tok::divider()),
                                tok::c(tok::selectionFill()), tok::c(tok::textPrimary()), 8);
    }
}

// Sets the visible texts again and leaves the item data alone, so the lookups in setDeinterlace()
// work in any language. It needs the header, tab bar and deinterlace page to be built already.
void VideoSettingsOverlay::retranslateUi()
{
    if (m_equalizerPanel)
        m_equalizerPanel->retranslateUi();
    m_titleLabel->setText(tr("Settings"));
    m_savedLabel->setText(tr("Saved"));
    m_resetButton->setToolTip(tr("Restore defaults"));
    m_saveButton->setToolTip(tr("Save to playlist"));
    m_tabBar->setTabs({tr("Aspect"), tr("Picture"), tr("Deinterlace"), tr("Equalizer")});
    // Only the first pill holds a word; the others show ratios that need no translation.
    if (!m_aspectButtons.isEmpty())
        m_aspectButtons.first()->setText(tr("Default"));
    m_deinterlaceStateLabel->setText(tr("Deinterlace"));
    m_deinterlaceModeLabel->setText(tr("Filter"));
    m_deinterlaceStateCombo->setItemText(0, tr("Auto"));
    m_deinterlaceStateCombo->setItemText(1, tr("On"));
    m_deinterlaceStateCombo->setItemText(2, tr("Off"));
    m_deinterlaceModeCombo->setItemText(0, tr("Auto"));
    const std::pair<int, QString> captions[] = {{kBrightness, tr("Brightness")},
                                                {kContrast, tr("Contrast")},
                                                {kSaturation, tr("Saturation")},
                                                {kGamma, tr("Gamma")}};
    for (const auto &[option, text] : captions) {
        // The lookup gives null for an option without a row, as for gamma with VLC 4.
        if (QLabel *label = m_adjustLabels.value(option))
            label->setText(text);
    }
}

// Checks the pill that belongs to a value, for example index 2 for "4:3". A value not in the list
// selects the first pill.
void VideoSettingsOverlay::setAspectValue(const QString &value)
{
    int i = m_aspectValues.indexOf(value);
    if (i < 0)
        i = 0;
    if (i < m_aspectButtons.size())
        m_aspectButtons.at(i)->setChecked(true);
}

// Walks the existing sliders and not the given values, so an option without a slider is ignored
// and a slider without a value returns to 100, the neutral 1.0. A value of 1.5 puts its slider at
// 150.
void VideoSettingsOverlay::setAdjustValues(const QHash<int, double> &values)
{
    for (auto it = m_adjustSliders.cbegin(); it != m_adjustSliders.cend(); ++it)
        it.value()->setPosition(values.contains(it.key()) ? values.value(it.key()) * 100.0 : 100.0);
}

// Selects both items by their data: state 0 is found at index 2, "Off". findData() returns -1 for
// an unknown state or mode, which becomes item 0, "Auto". The match is case-sensitive, so modes
// must be spelled as in kFilters.
void VideoSettingsOverlay::setDeinterlace(int state, const QString &mode)
{
    const int si = m_deinterlaceStateCombo->findData(state);
    m_deinterlaceStateCombo->setCurrentIndex(si < 0 ? 0 : si);
    const int mi = m_deinterlaceModeCombo->findData(mode);
    m_deinterlaceModeCombo->setCurrentIndex(mi < 0 ? 0 : mi);
}

void VideoSettingsOverlay::setEqualizerPresets(const QList<QString> &names)
{
    m_equalizerPanel->setPresetList(names);
}

void VideoSettingsOverlay::setEqualizerBandFrequencies(const QList<int> &frequencies)
{
    m_equalizerPanel->setBandFrequencies(frequencies);
}

void VideoSettingsOverlay::syncEqualizerState(bool enabled, float preamp, const QList<float> &bands)
{
    m_equalizerPanel->syncState(enabled, preamp, bands);
}

void VideoSettingsOverlay::reflectEqualizerEnabled(bool enabled)
{
    m_equalizerPanel->reflectEnabled(enabled);
}

void VideoSettingsOverlay::setEqualizerPresetIndex(int index)
{
    m_equalizerPanel->setActivePresetIndex(index);
}

// Shows the confirmation in the header. A second call within 1.1 seconds restarts the timer, so
// the label stays for the full time after the latest one.
void VideoSettingsOverlay::flashSaved()
{
    qCDebug(lcPlayer).noquote() << QStringLiteral("video settings applied");
    m_savedLabel->show();
    m_savedTimer->start();
}

void VideoSettingsOverlay::restartIdleTimer()
{
    m_idleTimer->start();
}

// Fixes the card to the size computed for the area. The current scale is read at the time of the
// call, so a new scale affects the card size only when this runs again.
void VideoSettingsOverlay::fitToContainer(const QSize &area)
{
    const QSize size = videoSettingsCardSize(area, scale());
    setFixedWidth(size.width());
    setFixedHeight(size.height());
    updateGeometry();
}

void VideoSettingsOverlay::onShown()
{
    m_idleTimer->start();
}

// Stops the countdown so that a timeout left from this showing cannot close the card early in the
// next one.
void VideoSettingsOverlay::onHidden()
{
    m_idleTimer->stop();
}

// Scales from the unscaled base sizes each time and not from the current ones, so repeated changes
// do not add up. The numbers 32, 78 and 20 repeat those used when the widgets were built and must
// be changed in both places.
void VideoSettingsOverlay::onMetricsChanged()
{
    OverlayCard::onMetricsChanged();
    m_titleLabel->setFont(scaledFont(ui::type::titleSmall()));
    m_savedLabel->setFont(scaledFont(ui::type::labelSmall()));
    m_tabBar->setFont(scaledFont(ui::type::labelSmall()));
    m_tabBar->setBarHeight(scaledPx(32));
    const QFont caption = scaledFont(ui::type::caption());
    for (QPushButton *b : std::as_const(m_aspectButtons)) {
        b->setFont(caption);
        b->setMinimumHeight(scaledPx(32));
    }
    for (QLabel *l : {m_deinterlaceStateLabel, m_deinterlaceModeLabel})
        l->setFont(caption);
    for (xui::GappedComboBox *c : {m_deinterlaceStateCombo, m_deinterlaceModeCombo}) {
        c->setFont(caption);
        c->setMinimumHeight(scaledPx(32));
    }
    for (QLabel *l : std::as_const(m_adjustLabels)) {
        l->setFont(caption);
        l->setFixedWidth(scaledPx(78));
    }
    for (VlcSeekBar *s : std::as_const(m_adjustSliders))
        s->setFixedHeight(scaledPx(20));
}

// Takes the keyboard focus on showing, since the pills and deinterlace combos are set to NoFocus
// and do not take it themselves.
void VideoSettingsOverlay::showEvent(QShowEvent *event)
{
    OverlayCard::showEvent(event);
    setFocus(Qt::OtherFocusReason);
}

void VideoSettingsOverlay::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    m_idleTimer->start();
}

// Counts the pointer's arrival as activity, even if it then rests without moving.
void VideoSettingsOverlay::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_idleTimer->start();
}

// The QWidget handler ignores the event, so scrolling over the card still travels on to the
// parent; here it just restarts the countdown as well.
void VideoSettingsOverlay::wheelEvent(QWheelEvent *event)
{
    QWidget::wheelEvent(event);
    m_idleTimer->start();
}

void VideoSettingsOverlay::paintEvent(QPaintEvent *)
{
    paintCard(224, 58);
}

} // namespace player
