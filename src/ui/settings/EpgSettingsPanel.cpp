/*
 * Lets the person set up the program guide of one playlist and watch its downloads, in three cards
 * for updates, guide and display. setContext loads the stored record into m_saved and the
 * controls; edits are then compared with m_saved by checkProgramGuide and checkDisplay, which mark
 * the card's footer. Each Save reads the record again, replaces its own card's fields, stores it
 * and emits configChanged. setEpgManager supplies the download signals and the provider address.
 * m_loading mutes the checks while code moves the controls, and two one-second timers run while
 * the tab is shown.
 */
#include "ui/settings/EpgSettingsPanel.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "kit/KitTheme.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/GappedComboBox.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/ProgressBar.h"
#include "kit/widgets/Section.h"
#include "kit/widgets/SegmentedControl.h"
#include "kit/widgets/StepperField.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/TextField.h"
#include "kit/widgets/ToggleSwitch.h"
#include "session/guide/EpgManager.h"
#include "storage/PlaylistDb.h"

#include <QAction>
#include <QDateTime>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace xui {

namespace {

// Largest offset in hours in either direction. setShift clamps to it and disables the button that
// would go past it.
constexpr int kShiftLimit = 23;
// These words are both the segment values and what is written to the stored record, so changing
// one would stop existing records from matching. Internal means the provider's guide, external the
// custom XMLTV address.
const QString kInternal = QStringLiteral("internal");
const QString kExternal = QStringLiteral("external");

using account::RowSource;

// The order must match the row constants that index m_rows, because retranslateUi walks both
// arrays with one index. The address row has no label here, since its title depends on the source
// and is set by applyUrlTexts, and no help text either.
constexpr RowSource kRows[] = {
    {QT_TRANSLATE_NOOP("xui::EpgSettingsPanel", "Manual refresh"),
     QT_TRANSLATE_NOOP("xui::EpgSettingsPanel", "Force re-download now."),
     QT_TRANSLATE_NOOP("xui::EpgSettingsPanel",
                       "Force the player to re-download the program guide for this playlist, even if the "
                       "cache hasn't expired yet.")},
    {QT_TRANSLATE_NOOP("xui::EpgSettingsPanel", "Enable EPG fetching"),
     QT_TRANSLATE_NOOP("xui::EpgSettingsPanel", "Download program guide data for this playlist."),
     QT_TRANSLATE_NOOP("xui::EpgSettingsPanel",
                       "Master switch for this playlist. When off the app stops downloading new program "
                       "guide data but keeps anything already cached.")},
    {QT_TRANSLATE_NOOP("xui::EpgSettingsPanel", "EPG source"),
     QT_TRANSLATE_NOOP("xui::EpgSettingsPanel", "Where this playlist's program guide comes from."),
     QT_TRANSLATE_NOOP("xui::EpgSettingsPanel",
                       "Provider EPG uses the guide served by your provider. XMLTV URL downloads guide data "
                       "from a separate file you specify. Changing the source discards stale cache on the "
                       "next refresh.")},
    {nullptr, QT_TRANSLATE_NOOP("xui::EpgSettingsPanel", "Used when source is XMLTV URL."), nullptr},
    {QT_TRANSLATE_NOOP("xui::EpgSettingsPanel", "Refresh interval"),
     QT_TRANSLATE_NOOP("xui::EpgSettingsPanel", "How often this device redownloads the guide."),
     QT_TRANSLATE_NOOP("xui::EpgSettingsPanel",
                       "Minimum wait before this device automatically re-downloads the program guide in the "
                       "background. Manual refresh can always fetch sooner.")},
    {QT_TRANSLATE_NOOP("xui::EpgSettingsPanel", "Time shift"),
     QT_TRANSLATE_NOOP("xui::EpgSettingsPanel", "Offset every programme time by this many hours."),
     QT_TRANSLATE_NOOP("xui::EpgSettingsPanel",
                       "Shifts every programme start and end time by the chosen offset. Use when guide times "
                       "are consistently early or late compared to what actually airs.")},
    {QT_TRANSLATE_NOOP("xui::EpgSettingsPanel", "Show now-playing on channel cards"),
     QT_TRANSLATE_NOOP("xui::EpgSettingsPanel", "Current programme under each title."),
     QT_TRANSLATE_NOOP("xui::EpgSettingsPanel",
                       "Display the current programme name and a thin progress bar under each live "
                       "channel's title.")},
    {QT_TRANSLATE_NOOP("xui::EpgSettingsPanel", "EPG time display"),
     QT_TRANSLATE_NOOP("xui::EpgSettingsPanel", "Timezone for programme times."),
     QT_TRANSLATE_NOOP(
         "xui::EpgSettingsPanel",
         "Auto follows your system's timezone. Override only if the provider publishes times in "
         "a fixed timezone that differs from yours.")},
};

const char *onOff(bool on)
{
    return on ? "true" : "false";
}

// Turns a chip state into a colour name that can be put into a style sheet. The theme is read on
// each call, so a sheet built again after a theme change gets the new colour. States without a
// case of their own use the muted colour.
QString chipColor(int state)
{
    const theme::Theme *t = theme::roles();
    switch (state) {
    case EpgSettingsPanel::ChipDownloading:
        return theme::toColor(t->info).name();
    case EpgSettingsPanel::ChipWriting:
        return theme::toColor(t->warning).name();
    case EpgSettingsPanel::ChipFailed:
        return theme::toColor(t->danger).name();
    case EpgSettingsPanel::ChipUpToDate:
        return theme::toColor(t->success).name();
    default:
        return theme::toColor(t->iconMuted).name();
    }
}

// 220 px wide, wider only when a label (a longer translation, the automatic
// time zone) would be cut: room for the icon, the paddings and the arrow. The
// lists of the panel share one width so their right edges line up.
void fitComboWidths(std::initializer_list<QComboBox *> combos)
{
    int width = 220;
    // Two passes are needed because the widest label of any list decides the width of them all.
    // With the 84 px allowance a text of 136 px just fits the minimum of 220, while one of 150 px
    // widens every list to 234.
    for (QComboBox *combo : combos) {
        // buildEpgCard fills the refresh list before buildDisplayCard creates the time zone list,
        // so the first call comes with one list still absent.
        if (!combo)
            continue;
        const QFontMetrics metrics(combo->font());
        for (int index = 0; index < combo->count(); ++index)
            width = std::max(width, metrics.horizontalAdvance(combo->itemText(index)) + 84);
    }
    for (QComboBox *combo : combos) {
        if (combo)
            combo->setFixedWidth(width);
    }
}

} // namespace

EpgSettingsPanel::EpgSettingsPanel(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);
    // The cards appear in the order they are built. All of them must exist before the connections
    // below, which use their controls directly.
    buildUpdatesCard(layout);
    buildEpgCard(layout);
    buildDisplayCard(layout);
    layout->addStretch(1);

    // The chip follows the guide cache each second while the tab is on
    // screen; a hidden tab costs nothing.
    m_chipTimer = new QTimer(this);
    m_chipTimer->setInterval(1000);
    connect(m_chipTimer, &QTimer::timeout, this, &EpgSettingsPanel::tickChip);
    // The clock has its own timer, although both tick at one second. Neither is started here;
    // showEvent does that.
    m_clockTimer = new QTimer(this);
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &EpgSettingsPanel::tickDeviceClock);

    // The dependent rows and the refresh button follow the switch at once, while the stored
    // setting stays as it is until Save.
    connect(m_enable, &ToggleSwitch::toggled, this, [this](bool on) {
        applyEnabledRows(on);
        applyRefreshButton();
        refreshChip();
        checkProgramGuide();
    });
    connect(m_source, &SegmentedControl::valueChanged, this, [this] {
        syncUrlField();
        checkProgramGuide();
    });
    // textEdited reports typing but not setText, so the text that syncUrlField puts into the field
    // does not come back here as an edit. The source test keeps the provider address from ending
    // up in m_customUrl.
    connect(m_url->edit(), &QLineEdit::textEdited, this, [this](const QString &text) {
        if (selectedSource() != kExternal)
            return;
        m_customUrl = text.trimmed();
        checkProgramGuide();
    });
    connect(m_refreshCombo, &QComboBox::currentIndexChanged, this, [this] { checkProgramGuide(); });
    // The stepper is made of plain buttons and a label and has no value signal, so each click has
    // to run the check itself.
    connect(m_shiftMinus, &QPushButton::clicked, this, [this] {
        setShift(m_shiftHours - 1);
        checkProgramGuide();
    });
    connect(m_shiftPlus, &QPushButton::clicked, this, [this] {
        setShift(m_shiftHours + 1);
        checkProgramGuide();
    });
    connect(m_nowPlaying, &ToggleSwitch::toggled, this, [this] { checkDisplay(); });
    connect(m_tzCombo, &QComboBox::currentIndexChanged, this, [this] { checkDisplay(); });
    connect(m_refreshButton, &QPushButton::clicked, this, &EpgSettingsPanel::onRefreshClicked);
    // Revealing changes how the address is displayed and nothing that is saved, so no check
    // follows.
    connect(m_reveal, &QAction::triggered, this, [this] {
        m_revealed = !m_revealed;
        syncUrlField();
    });
    connect(m_guideFooter.save, &QPushButton::clicked, this, &EpgSettingsPanel::saveProgramGuide);
    connect(m_guideFooter.restore, &QPushButton::clicked, this,
            &EpgSettingsPanel::restoreProgramGuideDefaults);
    connect(m_displayFooter.save, &QPushButton::clicked, this, &EpgSettingsPanel::saveDisplay);
    connect(m_displayFooter.restore, &QPushButton::clicked, this, &EpgSettingsPanel::restoreDisplayDefaults);
    // The reveal icon is a picture tinted with a theme colour, so it must be drawn again when the
    // appearance changes.
    theme::connectAppearance(this, [this] { updateRevealIcon(); });

    setShift(0);
    // The cards were built with empty or blank texts. This call fills them in, and the same method
    // serves later language changes.
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

// --- building ---------------------------------------------------------------

QWidget *EpgSettingsPanel::buildStatusChipRow(QWidget *card)
{
    auto *row = new QWidget(card);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(14, 10, 14, 10);
    rowLayout->setSpacing(8);
    m_chipDot = new QLabel(row);
    m_chipDot->setFixedSize(8, 8);
    m_chipDot->setAttribute(Qt::WA_StyledBackground, true);
    // The colour is worked out when the sheet is built, so a change of m_chipState shows after the
    // sheet is built again. A radius of 4 on the 8 px label makes it a round dot.
    theme::applyThemedStyleSheet(m_chipDot, [this] {
        return QStringLiteral("QLabel { background: %1; border-radius: %2px; }")
            .arg(chipColor(m_chipState))
            .arg(4);
    });
    m_chipText = new Text(QString(), Text::Variant::BodyMedium, Text::Tone::Secondary, row);
    rowLayout->addWidget(m_chipDot, 0, Qt::AlignVCenter);
    rowLayout->addWidget(m_chipText, 1);
    return row;
}

void EpgSettingsPanel::buildUpdatesCard(QVBoxLayout *layout)
{
    m_updatesCard = new Section(QString(), QStringLiteral(":/icons/cloud-download.svg"), this);
    QVBoxLayout *rows = m_updatesCard->bodyLayout();
    rows->addWidget(buildStatusChipRow(m_updatesCard));
    account::makeStaticRow(rows, m_updatesCard, QString(), &m_lastUpdate, true, &m_lastUpdateLabel);
    account::makeStaticRow(rows, m_updatesCard, QString(), &m_nextUpdate, true, &m_nextUpdateLabel);
    account::makeStaticRow(rows, m_updatesCard, QString(), &m_cached, true, &m_cachedLabel);

    m_refreshButton = new Button(QString(), Button::Variant::Filled, Button::Size::Small);
    m_refreshButton->setCursor(Qt::PointingHandCursor);
    m_refreshButton->setFocusPolicy(Qt::NoFocus);
    m_refreshButton->setEnabled(false);
    RowTexts &refresh = m_rows[ManualRefreshRow];
    // The blank description is a placeholder until retranslateUi writes the real text through the
    // pointers kept in m_rows. The other control rows of this panel are built the same way.
    account::makeControlRow(rows, m_updatesCard, QString(), QString(QLatin1Char(' ')), m_refreshButton, true,
                            QString(), &refresh.label, &refresh.description, &refresh.info);

    auto *strip = new QWidget(m_updatesCard);
    // 13 px is the 3 px bar plus the 10 px bottom margin. The strip keeps this height while the
    // bar is hidden, so the card does not jump when the bar appears.
    strip->setFixedHeight(13);
    auto *stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(14, 0, 14, 10);
    stripLayout->setSpacing(0);
    m_progress = new ProgressBar(strip);
    m_progress->setBarHeight(3);
    m_progress->setFixedHeight(3);
    m_progress->setTrackVisible(false);
    m_progress->setIndeterminate(true);
    m_progress->hide();
    stripLayout->addWidget(m_progress);
    rows->addWidget(strip);
    layout->addWidget(m_updatesCard);
}

GappedComboBox *EpgSettingsPanel::makeCombo()
{
    return account::makeSettingsCombo(this);
}

// Builds a minus button, a value label and a plus button in one frame. It sets up the look alone;
// text and button states come from setShift, which therefore needs this to have run first.
QWidget *EpgSettingsPanel::buildShiftStepper()
{
    m_shiftStepper = new QWidget;
    // The style sheet below selects by this name, so the border is drawn around the frame and not
    // around the label and buttons inside it.
    m_shiftStepper->setObjectName(QStringLiteral("AccountShiftStepper"));
    m_shiftStepper->setAttribute(Qt::WA_StyledBackground, true);
    m_shiftStepper->setFixedSize(140, 32);
    auto *row = new QHBoxLayout(m_shiftStepper);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(0);
    m_shiftMinus = StepperField::makeStepButton(QStringLiteral("-"), m_shiftStepper);
    m_shiftLabel = new QLabel(m_shiftStepper);
    m_shiftLabel->setAlignment(Qt::AlignCenter);
    m_shiftLabel->setFont(ui::type::labelLarge());
    m_shiftPlus = StepperField::makeStepButton(QStringLiteral("+"), m_shiftStepper);
    row->addWidget(m_shiftMinus);
    row->addWidget(m_shiftLabel, 1);
    row->addWidget(m_shiftPlus);

    // Each arg() call fills the lowest place markers still left: two colours for %1 and %2, the
    // radius for %3, then the two disabled colours for %4 and %5. The calls must stay in that
    // order.
    theme::applyThemedStyleSheet(m_shiftStepper, [] {
        const theme::Theme *t = theme::roles();
        return QStringLiteral("QWidget#AccountShiftStepper {  background: %1; border: 1px solid %2; "
                              "border-radius: %3px;}QWidget#AccountShiftStepper:disabled {  background: %4; "
                              "border-color: %5;}")
            .arg(theme::surface::card(), theme::border::defaultBd())
            .arg(8)
            .arg(kit::qss(t->surfaceSubtle), kit::qss(t->borderSubtle));
    });
    // One sheet serves both step buttons. Its disabled colour shows at the ends of the range and
    // also when applyEnabledRows disables the whole stepper.
    const auto buttonSheet = [] {
        const theme::Theme *t = theme::roles();
        return QStringLiteral("QPushButton { background: transparent; border: none; color: %1; }"
                              "QPushButton:hover { color: %2; }QPushButton:disabled { color: %3; }")
            .arg(kit::qss(t->textPrimary), kit::qss(kit::accent()), kit::qss(t->textDisabled));
    };
    theme::applyThemedStyleSheet(m_shiftMinus, buttonSheet);
    theme::applyThemedStyleSheet(m_shiftPlus, buttonSheet);
    theme::applyThemedStyleSheet(m_shiftLabel, [] {
        const theme::Theme *t = theme::roles();
        return QStringLiteral("QLabel { color: %1; background: transparent; }QLabel:disabled { color: %2; "
                              "background: transparent; }")
            .arg(kit::qss(t->textPrimary), kit::qss(t->textDisabled));
    });
    return m_shiftStepper;
}

void EpgSettingsPanel::buildEpgCard(QVBoxLayout *layout)
{
    m_guideCard = new Section(QString(), QStringLiteral(":/icons/calendar.svg"), this);
    QVBoxLayout *rows = m_guideCard->bodyLayout();

    // The starting values here (on, provider source, 6 hours) repeat those of
    // restoreProgramGuideDefaults and should change together with them.
    m_enable = new ToggleSwitch;
    m_enable->setCheckedSilent(true);
    RowTexts *row = &m_rows[EnableRow];
    account::makeControlRow(rows, m_guideCard, QString(), QString(QLatin1Char(' ')), m_enable, false,
                            QString(), &row->label, &row->description, &row->info);

    m_source = new SegmentedControl;
    fillSourceSegments();
    m_source->setValue(kInternal);
    row = &m_rows[SourceRow];
    // The row is kept because setContext hides it for a playlist without API support, where there
    // is no source to choose.
    m_sourceRow = account::makeControlRow(rows, m_guideCard, QString(), QString(QLatin1Char(' ')), m_source,
                                          true, QString(), &row->label, &row->description, &row->info);

    m_url = new TextField(QString());
    m_url->setMaxLength(500);
    m_url->label()->hide(); // the row's title names the field
    m_url->setPlaceholder(QStringLiteral("https://guide.example.com/epg.xml"));
    m_reveal = m_url->addTrailingAction(QIcon());
    // Hidden until syncUrlField finds an address with a password to hide.
    m_reveal->setVisible(false);
    row = &m_rows[UrlRow];
    m_urlRow = account::makeStackedRow(rows, m_guideCard, QString(), QString(QLatin1Char(' ')), m_url, true,
                                       &row->label, &row->description);

    m_refreshCombo = makeCombo();
    fillRefreshCombo();
    m_refreshCombo->setCurrentIndex(m_refreshCombo->findData(6));
    row = &m_rows[RefreshRow];
    account::makeControlRow(rows, m_guideCard, QString(), QString(QLatin1Char(' ')), m_refreshCombo, true,
                            QString(), &row->label, &row->description, &row->info);

    row = &m_rows[ShiftRow];
    account::makeControlRow(rows, m_guideCard, QString(), QString(QLatin1Char(' ')), buildShiftStepper(),
                            true, QString(), &row->label, &row->description, &row->info);

    m_guideFooter = account::addCardSaveFooter(rows, m_guideCard);
    layout->addWidget(m_guideCard);
}

void EpgSettingsPanel::buildDisplayCard(QVBoxLayout *layout)
{
    m_displayCard = new Section(QString(), QStringLiteral(":/icons/eye.svg"), this);
    QVBoxLayout *rows = m_displayCard->bodyLayout();

    m_nowPlaying = new ToggleSwitch;
    m_nowPlaying->setCheckedSilent(true);
    RowTexts *row = &m_rows[NowPlayingRow];
    account::makeControlRow(rows, m_displayCard, QString(), QString(QLatin1Char(' ')), m_nowPlaying, false,
                            QString(), &row->label, &row->description, &row->info);

    m_tzCombo = makeCombo();
    fillTimeZoneCombo();
    // The first time zone entry acts as the default, here and in restoreDisplayDefaults, so the
    // order of account::kTzPresets matters.
    m_tzCombo->setCurrentIndex(0);
    row = &m_rows[TimeDisplayRow];
    account::makeControlRow(rows, m_displayCard, QString(), QString(QLatin1Char(' ')), m_tzCombo, true,
                            QString(), &row->label, &row->description, &row->info);

    m_clockLine = new Text(QString(), Text::Variant::BodySmall, Text::Tone::Tertiary, m_displayCard);
    m_clockLine->setContentsMargins(14, 0, 14, 10);
    rows->addWidget(m_clockLine);

    m_displayFooter = account::addCardSaveFooter(rows, m_displayCard);
    layout->addWidget(m_displayCard);
}

void EpgSettingsPanel::fillSourceSegments()
{
    // The value is taken before the segments are replaced and put back afterwards, so a language
    // change keeps a pending choice. On the first call no valid value may exist yet, and
    // buildEpgCard sets one right after.
    const QVariant selected = m_source->value();
    m_source->setSegments({tr("Provider EPG"), tr("XMLTV URL")}, {kInternal, kExternal});
    if (selected.isValid())
        m_source->setValue(selected);
}

void EpgSettingsPanel::fillRefreshCombo()
{
    // The old flag is restored at the end, since retranslateUi calls this with m_loading already
    // set and continues loading afterwards.
    const bool wasLoading = m_loading;
    m_loading = true;
    const QVariant selected = m_refreshCombo->currentData();
    {
        // Clearing and refilling moves the current index several times. Blocking the signals hides
        // these steps from listeners; the selection is then found again by its hours, with the
        // first entry as the fallback for -1.
        const QSignalBlocker blocker(m_refreshCombo);
        m_refreshCombo->clear();
        for (const account::HoursPreset &option : account::kEpgRefreshOptions)
            m_refreshCombo->addIconItem(QString::fromLatin1(option.icon),
                                        account::epgRefreshOptionLabel(option.hours), option.hours);
        const int index = m_refreshCombo->findData(selected);
        m_refreshCombo->setCurrentIndex(std::max(index, 0));
    }
    // Measured again after each fill because the labels may have grown in another language. Both
    // lists are passed so that they keep a common width.
    fitComboWidths({m_refreshCombo, m_tzCombo});
    m_loading = wasLoading;
}

void EpgSettingsPanel::fillTimeZoneCombo()
{
    const bool wasLoading = m_loading;
    m_loading = true;
    // The offset in minutes identifies the entry, not its translated label, so the same zone is
    // selected after the refill.
    const QVariant selected = m_tzCombo->currentData();
    {
        const QSignalBlocker blocker(m_tzCombo);
        m_tzCombo->clear();
        for (const account::TzPreset &preset : account::kTzPresets)
            m_tzCombo->addIconItem(QStringLiteral(":/icons/clock.svg"),
                                   account::tzPresetLabel(preset.minutes), preset.minutes);
        const int index = m_tzCombo->findData(selected);
        m_tzCombo->setCurrentIndex(std::max(index, 0));
    }
    fitComboWidths({m_refreshCombo, m_tzCombo});
    m_loading = wasLoading;
}

// --- texts ------------------------------------------------------------------

void EpgSettingsPanel::retranslateUi()
{
    m_updatesCard->setTitle(tr("Updates"));
    m_guideCard->setTitle(tr("Program guide"));
    m_displayCard->setTitle(tr("Display"));
    m_lastUpdateLabel->setText(tr("Last update"));
    m_nextUpdateLabel->setText(tr("Next update"));
    m_cachedLabel->setText(tr("Cached"));
    for (int index = 0; index < RowCount; ++index) {
        const RowSource &source = kRows[index];
        RowTexts &row = m_rows[index];
        // The address row has no fixed title and no help text in kRows, hence the separate null
        // tests. Its title is set by applyUrlTexts further down.
        if (row.label && source.label)
            row.label->setText(tr(source.label));
        if (row.description)
            row.description->setText(tr(source.description));
        if (row.info) {
            row.info->setToolTip(tr("Show info"));
            if (source.help)
                account::setInfoHelp(row.info, tr(source.help));
        }
    }
    for (const auto *footer : {&m_guideFooter, &m_displayFooter})
        account::retranslateFooter(*footer, tr("Save"), tr("Restore defaults"),
                                   tr("Reset these fields to their defaults, then Save to apply"),
                                   tr("Pending changes · click Save to apply"));
    const bool wasLoading = m_loading;
    m_loading = true;
    {
        // Replacing the segments could report a changed value and run the handler that rewrites
        // the address field, so the signals are blocked.
        const QSignalBlocker blocker(m_source);
        fillSourceSegments();
    }
    fillRefreshCombo();
    fillTimeZoneCombo();
    m_loading = wasLoading;
    // Comes after the segments are restored, because the title and the helper text depend on the
    // selected source.
    applyUrlTexts();
    m_reveal->setToolTip(m_revealed ? tr("Hide password") : tr("Show password"));
    setShift(m_shiftHours);
    applyRefreshButton();
    refreshChip();
    refreshUpdateRows();
    tickDeviceClock();
}

void EpgSettingsPanel::applyUrlTexts()
{
    // The same field serves both sources, so its title and helper text must tell an editable
    // custom address from the provider's read-only one.
    const bool external = selectedSource() == kExternal;
    m_rows[UrlRow].label->setText(external ? tr("Custom XMLTV URL") : tr("Provider EPG URL"));
    m_url->setHelperText(external ? tr("Supported formats: .xml, .xml.gz, .gz")
                                  : tr("Read-only, provided by your provider."));
}

// --- context ----------------------------------------------------------------

void EpgSettingsPanel::setContext(const QString &publicId, bool apiSupport)
{
    m_publicId = publicId;
    m_apiSupport = apiSupport;
    // Without a playlist the tab is disabled and the controls keep their last contents. Both save
    // methods also return early on an empty id, so those contents cannot be stored.
    if (publicId.isEmpty()) {
        setEnabled(false);
        return;
    }
    setEnabled(true);
    // From here to the reset below, controls change one at a time and some of them emit signals.
    // The flag stops the check methods from comparing a half-loaded card with the baseline.
    m_loading = true;
    guide::epg_config::Settings stored = guide::epg_config::load(publicId);
    // A plain playlist has no provider guide, whatever was stored.
    if (!apiSupport)
        stored.source = kExternal;
    // The baseline is taken after the source was forced to external. A plain playlist with
    // "internal" stored therefore opens without a pending change on account of its source.
    m_saved = stored;
    m_customUrl = stored.url.trimmed();
    // Each playlist starts with its password hidden, even if the previous one was revealed.
    m_revealed = false;
    m_sourceRow->setVisible(apiSupport);
    m_enable->setCheckedSilent(stored.enabled);
    m_nowPlaying->setCheckedSilent(stored.showOnCards);
    m_source->setValue(stored.source == kExternal ? kExternal : kInternal);
    // Must follow the source, the custom address and the reveal flag, as all three decide what the
    // field shows.
    syncUrlField();
    // An interval that the list does not offer selects the first entry, while m_saved keeps the
    // stored number. The check below then marks the card as pending instead of changing the record
    // unasked.
    const int refresh = m_refreshCombo->findData(stored.refreshHours);
    m_refreshCombo->setCurrentIndex(std::max(refresh, 0));
    const int tz = m_tzCombo->findData(stored.tzOffsetMinutes);
    m_tzCombo->setCurrentIndex(std::max(tz, 0));
    setShift(stored.shiftHours);
    applyEnabledRows(stored.enabled);
    m_loading = false;
    checkProgramGuide();
    checkDisplay();
    refreshUpdateRows();
    setBusy(m_busy, m_lastMessage);
    refreshChip();
}

void EpgSettingsPanel::setEpgManager(guide::EpgManager *manager, storage::PlaylistDb *db)
{
    // Removes every connection from the old manager to this panel, so its later signals cannot
    // alter the state shown for the new one.
    if (m_manager)
        disconnect(m_manager, nullptr, this, nullptr);
    m_manager = manager;
    m_db = db;
    m_busy = false;
    m_activity = Idle;
    if (m_manager) {
        connectManager();
        // A download may already be running when the manager is attached. Its started signal has
        // then passed, so the state has to be asked for.
        m_busy = m_manager->isInFlight();
        if (m_busy)
            m_activity = Downloading;
    }
    m_retryCountdown = kRetrySeconds;
    m_revealed = false;
    // The provider address comes from the manager, so the field is read again. With a null manager
    // that address is empty.
    syncUrlField();
    refreshUpdateRows();
    setBusy(m_busy, m_lastMessage);
    refreshChip();
}

// Call this once per manager, after the old connections are removed. A second call for the same
// one would connect each slot twice and run it twice per signal.
void EpgSettingsPanel::connectManager()
{
    guide::EpgManager *manager = m_manager;
    connect(manager, &guide::EpgManager::started, this, &EpgSettingsPanel::onStarted);
    connect(manager, &guide::EpgManager::progress, this, &EpgSettingsPanel::onProgress);
    connect(manager, &guide::EpgManager::saveProgress, this, &EpgSettingsPanel::onSaveProgress);
    connect(manager, &guide::EpgManager::completed, this, &EpgSettingsPanel::onCompleted);
    connect(manager, &guide::EpgManager::failed, this, &EpgSettingsPanel::onFailed);
    connect(manager, &guide::EpgManager::canceled, this, &EpgSettingsPanel::onCanceled);
    connect(manager, &guide::EpgManager::periodicTick, this, &EpgSettingsPanel::onPeriodicTick);
}

// --- fields -----------------------------------------------------------------

QString EpgSettingsPanel::selectedSource() const
{
    // A plain playlist is external whatever the hidden source control holds, so callers need not
    // test for API support themselves.
    if (!m_apiSupport)
        return kExternal;
    return m_source->value().toString() == kExternal ? kExternal : kInternal;
}

int EpgSettingsPanel::selectedRefreshHours() const
{
    const QVariant data = m_refreshCombo->currentData();
    // 24 stands in when the list has no current entry.
    return data.isValid() ? data.toInt() : 24;
}

// Sets the offset, its label and the button states together, so they cannot disagree. 24 becomes
// 23; 3 is shown as "+3 h", -3 as "-3 h" and 0 as "0 h", the minus coming from the number itself.
// It does not check for pending changes, which is left to the callers.
void EpgSettingsPanel::setShift(int hours)
{
    m_shiftHours = std::clamp(hours, -kShiftLimit, kShiftLimit);
    m_shiftLabel->setText(
        QStringLiteral("%1%2 h").arg(m_shiftHours > 0 ? QStringLiteral("+") : QString()).arg(m_shiftHours));
    m_shiftMinus->setEnabled(m_shiftHours > -kShiftLimit);
    m_shiftPlus->setEnabled(m_shiftHours < kShiftLimit);
}

// Disabled controls keep their values, and saveProgramGuide stores these too, so switching the
// guide off and on again loses nothing. The display card does not depend on the switch.
void EpgSettingsPanel::applyEnabledRows(bool enabled)
{
    m_sourceRow->setEnabled(enabled);
    m_urlRow->setEnabled(enabled);
    m_refreshCombo->setEnabled(enabled);
    m_shiftStepper->setEnabled(enabled);
}

// Rebuilds the query with the value of "password" replaced: "user=a&password=b12" keeps its first
// item and shows eight bullets for the second. The number of bullets is fixed, so the length of
// the password is not shown. An address without that item is returned unchanged, and syncUrlField
// uses this to tell whether there is anything to hide.
QString EpgSettingsPanel::maskedGuideUrl(const QString &url)
{
    QUrl parsed(url);
    const QUrlQuery query(parsed);
    const QString key = QStringLiteral("password");
    if (url.isEmpty() || !query.hasQueryItem(key))
        return url;
    const QString hidden(8, QChar(0x2022));
    QUrlQuery masked;
    const QList<QPair<QString, QString>> items = query.queryItems(QUrl::FullyDecoded);
    for (const auto &item : items)
        masked.addQueryItem(item.first, item.first == key ? hidden : item.second);
    parsed.setQuery(masked);
    return parsed.toString(QUrl::PrettyDecoded);
}

// Brings the address field in line with the source, the custom address and the reveal flag, and
// must run after any of them is changed by code. The custom address lives in m_customUrl, so it
// survives a switch to the provider source and back.
void EpgSettingsPanel::syncUrlField()
{
    const bool external = selectedSource() == kExternal;
    QString shown;
    bool maskable = false;
    if (external) {
        m_url->setReadOnly(false);
        shown = m_customUrl;
    } else {
        m_url->setReadOnly(true);
        // The provider address carries the account password: it is shown
        // hidden until the person asks to see it.
        const QString provider = m_manager ? m_manager->providerEpgDisplayUrl() : QString();
        const QString masked = maskedGuideUrl(provider);
        // A difference between the two texts means a password was replaced, and just then is the
        // reveal action offered.
        maskable = masked != provider;
        shown = maskable && !m_revealed ? masked : provider;
    }
    // Setting a line edit's text moves the cursor to the end, so an unchanged text is left alone.
    if (m_url->text() != shown)
        m_url->setText(shown);
    m_reveal->setVisible(maskable);
    updateRevealIcon();
    applyUrlTexts();
}

void EpgSettingsPanel::updateRevealIcon()
{
    if (!m_reveal)
        return;
    // The icon shows what a click will do: a crossed-out eye while the password is visible, an
    // open eye while it is hidden.
    m_reveal->setIcon(QIcon(
        svg::tinted(m_revealed ? QStringLiteral(":/icons/eye-off.svg") : QStringLiteral(":/icons/eye.svg"),
                    kit::color(theme::roles()->textSecondary), QSize(16, 16))));
    m_reveal->setToolTip(m_revealed ? tr("Hide password") : tr("Show password"));
}

void EpgSettingsPanel::checkProgramGuide()
{
    if (m_loading)
        return;
    // The fields are compared by value, so stepping the shift from 0 to 1 and back to 0 clears the
    // mark again. The custom address counts even while the provider source is selected, because
    // Save stores it in either case.
    const bool dirty = m_enable->isChecked() != m_saved.enabled || selectedSource() != m_saved.source ||
                       m_customUrl != m_saved.url || selectedRefreshHours() != m_saved.refreshHours ||
                       m_shiftHours != m_saved.shiftHours;
    account::setFooterDirty(m_guideFooter, dirty);
}

void EpgSettingsPanel::checkDisplay()
{
    if (m_loading)
        return;
    const QVariant tz = m_tzCombo->currentData();
    // INT_MIN stands for a list without a current entry, as in saveDisplay, so a saved card
    // compares as unchanged.
    const bool dirty = m_nowPlaying->isChecked() != m_saved.showOnCards ||
                       (tz.isValid() ? tz.toInt() : INT_MIN) != m_saved.tzOffsetMinutes;
    account::setFooterDirty(m_displayFooter, dirty);
}

// --- card actions -----------------------------------------------------------

void EpgSettingsPanel::saveProgramGuide()
{
    if (m_publicId.isEmpty())
        return;
    // The record is shared with the display card. Loading it again and replacing these five fields
    // keeps the stored display settings, and leaves pending edits on that card unsaved.
    guide::epg_config::Settings settings = guide::epg_config::load(m_publicId);
    settings.enabled = m_enable->isChecked();
    settings.source = m_apiSupport ? selectedSource() : kExternal;
    settings.url = m_customUrl.trimmed();
    settings.refreshHours = selectedRefreshHours();
    settings.shiftHours = m_shiftHours;
    guide::epg_config::save(m_publicId, settings);
    qCInfo(lcEpg).noquote() << QStringLiteral(
                                   "program guide saved publicId=%1 enabled=%2 source=%3 refresh=%4 shift=%5")
                                   .arg(m_publicId, QLatin1String(onOff(settings.enabled)), settings.source)
                                   .arg(settings.refreshHours)
                                   .arg(settings.shiftHours);
    // Copied field by field rather than as a whole, so the display part of the baseline remains as
    // that card last loaded or saved it.
    m_saved.enabled = settings.enabled;
    m_saved.source = settings.source;
    m_saved.url = settings.url;
    m_saved.refreshHours = settings.refreshHours;
    m_saved.shiftHours = settings.shiftHours;
    checkProgramGuide();
    // Sent after the record is stored, so a listener that loads the settings in response gets the
    // new values.
    emit configChanged();
    refreshUpdateRows();
    setBusy(m_busy, m_lastMessage);
    refreshChip();
}

void EpgSettingsPanel::restoreProgramGuideDefaults()
{
    const bool wasLoading = m_loading;
    m_loading = true;
    m_enable->setCheckedSilent(true);
    {
        // The handler of the source control would refresh the address field while the old custom
        // address is still set. It is kept out, and syncUrlField runs once after the address is
        // cleared.
        const QSignalBlocker blocker(m_source);
        m_source->setValue(m_apiSupport ? kInternal : kExternal);
    }
    m_customUrl.clear();
    syncUrlField();
    {
        const QSignalBlocker blocker(m_refreshCombo);
        m_refreshCombo->setCurrentIndex(std::max(m_refreshCombo->findData(6), 0));
    }
    setShift(0);
    // The switch was set silently, so the rows it controls must be enabled here.
    applyEnabledRows(true);
    m_loading = wasLoading;
    qCInfo(lcEpg).noquote() << QStringLiteral("program guide reset pending save");
    // Compares the defaults with m_saved, since nothing has been written yet. If the stored values
    // already are the defaults, the card ends up with no pending change.
    checkProgramGuide();
}

void EpgSettingsPanel::saveDisplay()
{
    if (m_publicId.isEmpty())
        return;
    // Loaded again for the same reason as in saveProgramGuide: the guide fields of the record must
    // pass through unchanged.
    guide::epg_config::Settings settings = guide::epg_config::load(m_publicId);
    settings.showOnCards = m_nowPlaying->isChecked();
    const QVariant tz = m_tzCombo->currentData();
    settings.tzOffsetMinutes = tz.isValid() ? tz.toInt() : INT_MIN;
    guide::epg_config::save(m_publicId, settings);
    qCInfo(lcEpg).noquote() << QStringLiteral("display settings saved publicId=%1 cards=%2 tz=%3")
                                   .arg(m_publicId, QLatin1String(onOff(settings.showOnCards)))
                                   .arg(settings.tzOffsetMinutes);
    m_saved.showOnCards = settings.showOnCards;
    m_saved.tzOffsetMinutes = settings.tzOffsetMinutes;
    checkDisplay();
    emit configChanged();
}

void EpgSettingsPanel::restoreDisplayDefaults()
{
    m_nowPlaying->setCheckedSilent(true);
    {
        // The handler is blocked so that the check runs once below, after both controls have their
        // defaults.
        const QSignalBlocker blocker(m_tzCombo);
        m_tzCombo->setCurrentIndex(0);
    }
    qCInfo(lcEpg).noquote() << QStringLiteral("display settings reset pending save");
    checkDisplay();
}

// --- clock and events -------------------------------------------------------

QString EpgSettingsPanel::utcOffsetText(int offsetSecs)
{
    // The sign is taken from the original number, and hours and minutes from its absolute value.
    // 19800 seconds are 330 minutes and give "UTC+05:30"; -1800 gives "UTC-00:30", where signed
    // division would yield an hour of 0 and lose the minus.
    const int minutes = std::abs(offsetSecs) / 60;
    return QStringLiteral("UTC%1%2:%3")
        .arg(offsetSecs < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

void EpgSettingsPanel::tickDeviceClock()
{
    // Time and offset come from one reading, so they belong together even when daylight saving
    // changes. The line shows the device's own zone, whatever is selected in the time zone list.
    const QDateTime now = QDateTime::currentDateTime();
    m_clockLine->setText(
        tr("Device clock: %1  (%2)")
            .arg(now.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), utcOffsetText(now.offsetFromUtc())));
}

bool EpgSettingsPanel::eventFilter(QObject *watched, QEvent *event)
{
    // A wheel over an unfocused list scrolls the page, not the value.
    if (event->type() == QEvent::Wheel && (watched == m_refreshCombo || watched == m_tzCombo)) {
        // The cast relies on the test above, which lets through just the two lists. Ignoring the
        // event passes it on to the parent, and returning true keeps the list itself from handling
        // it.
        auto *combo = static_cast<QComboBox *>(watched);
        if (!combo->hasFocus()) {
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void EpgSettingsPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The timers first fire a second after they start, so the clock and the chip are refreshed at
    // once to avoid showing old values.
    tickDeviceClock();
    m_clockTimer->start();
    refreshChip();
    m_chipTimer->start();
}

void EpgSettingsPanel::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Counterpart of showEvent: no ticks arrive while the tab is hidden, and the next showing
    // brings both displays up to date.
    m_clockTimer->stop();
    m_chipTimer->stop();
}

} // namespace xui
