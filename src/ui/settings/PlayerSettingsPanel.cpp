/*
 * Builds three settings cards, for subtitle styling, the libVLC options of one playlist and live
 * reconnect, and writes each card only when its own Save button is pressed. For each card a member
 * holds the last stored state; a check method compares the controls with it and marks the card's
 * footer as pending. The restore buttons only refill the controls, so defaults reach the store
 * through the same Save. Code that fills controls raises m_loading or blocks signals, so that a
 * half-filled form is not compared. Visible texts are set by retranslateUi, which needs all three
 * cards built.
 */
#include "ui/settings/PlayerSettingsPanel.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "engine/config/VlcEngineConfig.h"
#include "kit/KitTheme.h"
#include "kit/layers/MessageDialog.h"
#include "kit/layers/Toast.h"
#include "kit/platform/AppRestart.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/ColorPickerField.h"
#include "kit/widgets/Divider.h"
#include "kit/widgets/GappedComboBox.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/KeyValueEditor.h"
#include "kit/widgets/Section.h"
#include "kit/widgets/StepperField.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/ToggleSwitch.h"
#include "ui/settings/SubtitlePreview.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace xui {

namespace {

using account::RowSource;

// The order must be that of the Row enumerators, because retranslateUi reads kRows[index] and
// m_rows[index] with one counter, and there must be at least RowCount entries. QT_TRANSLATE_NOOP
// only marks a string for extraction; the lookup happens later in tr, so the context named here
// has to stay that of this class. The third text is read only for rows that got an info button and
// is null for the rest.
constexpr RowSource kRows[] = {
    {QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Use custom styling"),
     QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel",
                       "Override VLC defaults with font, size, color, outline, and background."),
     QT_TRANSLATE_NOOP(
         "xui::PlayerSettingsPanel",
         "Off keeps VLC's built-in subtitle styling. Turn on only if you want to customize text "
         "subtitles (SRT, ASS, etc.). Saved styling applies the next time you start the app.")},
    {QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Font"),
     QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Typeface used for text-based subtitles."), nullptr},
    {QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Size"),
     QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Relative subtitle size on the video."), nullptr},
    {QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Text color"),
     QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Foreground color for rendered subtitle text."), nullptr},
    {QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Text outline"),
     QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Border around letters for readability on bright scenes."),
     nullptr},
    {QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Outline color"),
     QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Color of the letter border."), nullptr},
    {QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Background box"),
     QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Semi-transparent box behind the subtitle line."),
     nullptr},
    {QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Background color"),
     QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Fill color when a background box is enabled."), nullptr},
    {QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Per-stream options"),
     QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel",
                       "libvlc options applied to every stream this playlist opens, one :key=value per row "
                       "(leave the value empty for a flag). Takes effect the next time you open a stream, no "
                       "restart needed."),
     QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel",
                       "Advanced libVLC media options passed to every stream opened from this playlist. Use "
                       "one :key=value per line, or a flag name with no value. Wrong values can break "
                       "playback; restore defaults if unsure.")},
    {QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Auto-reconnect live streams"),
     QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel",
                       "When a live stream is interrupted, try to reopen it automatically before showing an "
                       "error."),
     QT_TRANSLATE_NOOP(
         "xui::PlayerSettingsPanel",
         "If the provider drops a live stream, the player reopens the same channel a few times "
         "instead of freezing the picture. If every attempt fails, an error is shown so you are "
         "not left waiting.")},
    {QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Reconnect attempts"),
     QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "How many times to retry before giving up."), nullptr},
    {QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Delay between attempts"),
     QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "How long to wait before each retry."), nullptr},
};

// One entry of a fixed list: the untranslated label and the number kept as the item's data.
// Selection, comparison and saving work with the number, so a change of language cannot alter a
// setting.
struct Option
{
    const char *label;
    int value;
};

// The numbers fall as the text grows, from 20 for Smaller to 8 for Larger, so a new entry goes in
// by text size and not by rising value. 16 is also the fallback that fillForm names, so an entry
// with 16 has to remain.
constexpr Option kSizes[] = {{QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Smaller"), 20},
                             {QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Small"), 18},
                             {QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Normal"), 16},
                             {QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Large"), 12},
                             {QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Larger"), 8}};
constexpr Option kOutlines[] = {{QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "None"), 0},
                                {QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Thin"), 2},
                                {QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Normal"), 4},
                                {QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Thick"), 6}};
constexpr Option kBackgrounds[] = {{QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "None"), 0},
                                   {QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Light"), 80},
                                   {QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Medium"), 140},
                                   {QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Strong"), 220}};

const QString kFontIcon = QStringLiteral(":/icons/languages.svg");

const char *onOff(bool on)
{
    return on ? "true" : "false";
}

// Selects the item whose data equals `value`, else the item holding
// `fallback`, else the first; without signals.
void selectData(QComboBox *combo, const QVariant &value, const QVariant &fallback = QVariant())
{
    // findData gives -1 for a value that is not listed. A stored size of 17 is not in kSizes, so
    // the lookup is repeated with the fallback 16 and ends on Normal, index 2. If that fails too,
    // or no fallback was given, max(-1, 0) picks the first entry instead of leaving the box
    // without a selection.
    int index = combo->findData(value);
    if (index < 0 && fallback.isValid())
        index = combo->findData(fallback);
    // The blocker restores the state it found, so a caller that has already blocked the box keeps
    // it blocked after this returns.
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(std::max(index, 0));
}

PlayerSettingsPanel::Pairs toPairs(const QList<player::VlcParam> &params)
{
    PlayerSettingsPanel::Pairs pairs;
    for (const player::VlcParam &param : params)
        pairs.append({param.key, param.value});
    return pairs;
}

} // namespace

PlayerSettingsPanel::PlayerSettingsPanel(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);
    buildAppearanceCard(layout);
    buildPlaybackCard(layout);
    buildReconnectCard(layout);
    layout->addStretch(1);

    // The saved state is loaded and shown before the signals below are connected, and m_loading
    // keeps the check methods idle meanwhile. The lists come first, since fillForm can select only
    // entries that exist.
    m_loading = true;
    fillOptionLists();
    m_savedAppearance = player::SubtitleAppearanceConfig::load();
    m_custom->setCheckedSilent(m_savedAppearance.customEnabled);
    fillForm(m_savedAppearance);
    m_savedReconnect = player::LiveReconnectConfig::load();
    fillReconnect(m_savedReconnect);
    // The switches were set silently and their handlers are not connected yet, so the enabled
    // state that the handlers would give is set by hand.
    m_form->setEnabled(m_custom->isChecked());
    m_attempts->setEnabled(m_reconnect->isChecked());
    m_delay->setEnabled(m_reconnect->isChecked());
    m_loading = false;
    // Once the flag is lowered each card is checked, which gives the footers their first state.
    // The playback card counts as unchanged until setContext names a playlist.
    updatePreview();
    checkAppearance();
    checkPlayback();
    checkReconnect();

    connect(m_custom, &ToggleSwitch::toggled, this, [this](bool on) {
        m_form->setEnabled(on);
        updatePreview();
        checkAppearance();
    });
    for (GappedComboBox *combo : {m_fontCombo, m_sizeCombo, m_outlineCombo, m_backgroundCombo})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] {
            updatePreview();
            checkAppearance();
        });
    for (ColorPickerField *field : {m_textColor, m_outlineColor, m_backgroundColor})
        connect(field, &ColorPickerField::changed, this, [this] {
            updatePreview();
            checkAppearance();
        });
    connect(m_params, &KeyValueEditor::changed, this, [this] { checkPlayback(); });
    connect(m_reconnect, &ToggleSwitch::toggled, this, [this](bool on) {
        m_attempts->setEnabled(on);
        m_delay->setEnabled(on);
        checkReconnect();
    });
    connect(m_attempts, &StepperField::valueChanged, this, [this] { checkReconnect(); });
    connect(m_delay, &StepperField::valueChanged, this, [this] { checkReconnect(); });

    connect(m_appearanceFooter.save, &QPushButton::clicked, this,
            &PlayerSettingsPanel::saveSubtitleAppearance);
    connect(m_appearanceFooter.restore, &QPushButton::clicked, this,
            &PlayerSettingsPanel::restoreAppearanceDefaults);
    connect(m_playbackFooter.save, &QPushButton::clicked, this, &PlayerSettingsPanel::savePlayback);
    connect(m_playbackFooter.restore, &QPushButton::clicked, this,
            &PlayerSettingsPanel::restorePlaybackDefaults);
    connect(m_reconnectFooter.save, &QPushButton::clicked, this, &PlayerSettingsPanel::saveReconnect);
    connect(m_reconnectFooter.restore, &QPushButton::clicked, this,
            &PlayerSettingsPanel::restoreReconnectDefaults);

    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

// --- building ---------------------------------------------------------------

GappedComboBox *PlayerSettingsPanel::makeCombo(bool icons)
{
    return account::makeSettingsCombo(this, icons);
}

void PlayerSettingsPanel::buildAppearanceCard(QVBoxLayout *layout)
{
    m_appearanceCard = new Section(QString(), QStringLiteral(":/icons/captions.svg"), this);
    QVBoxLayout *rows = m_appearanceCard->bodyLayout();
    m_custom = new ToggleSwitch;
    // The texts passed below are placeholders. makeControlRow hands back the labels through the
    // pointers, and retranslateUi writes the real texts through them. It uses label and
    // description of every row without a null check, so both must be set for each one.
    RowTexts &custom = m_rows[CustomRow];
    account::makeControlRow(rows, m_appearanceCard, QString(), QString(QLatin1Char(' ')), m_custom, false,
                            QString(), &custom.label, &custom.description, &custom.info);
    rows->addSpacing(4);
    rows->addWidget(account::makeRowDivider(m_appearanceCard));
    // The switch and the footer stay outside the form, because m_form is disabled when custom
    // styling is off and both must still work then to save that choice.
    rows->addWidget(buildAppearanceForm());
    m_appearanceFooter = account::addCardSaveFooter(rows, m_appearanceCard);
    layout->addWidget(m_appearanceCard);
}

QWidget *PlayerSettingsPanel::buildAppearanceForm()
{
    m_form = new QWidget(m_appearanceCard);
    auto *form = new QVBoxLayout(m_form);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(0);
    m_fontCombo = makeCombo(false);
    m_sizeCombo = makeCombo(true);
    m_outlineCombo = makeCombo(true);
    m_backgroundCombo = makeCombo(true);
    m_textColor = new ColorPickerField;
    m_outlineColor = new ColorPickerField;
    m_backgroundColor = new ColorPickerField;
    const QList<QPair<Row, QWidget *>> controls = {
        {FontRow, m_fontCombo},
        {SizeRow, m_sizeCombo},
        {TextColorRow, m_textColor},
        {OutlineRow, m_outlineCombo},
        {OutlineColorRow, m_outlineColor},
        {BackgroundRow, m_backgroundCombo},
        {BackgroundColorRow, m_backgroundColor},
    };
    for (int index = 0; index < controls.size(); ++index) {
        RowTexts &row = m_rows[controls[index].first];
        account::makeControlRow(form, m_form, QString(), QString(QLatin1Char(' ')), controls[index].second,
                                index > 0, QString(), &row.label, &row.description);
    }
    form->addWidget(account::makeRowDivider(m_form));

    auto *block = new QWidget(m_form);
    auto *blockLayout = new QVBoxLayout(block);
    blockLayout->setContentsMargins(14, 10, 14, 0);
    blockLayout->setSpacing(8);
    m_previewTitle = new Text(QString(), Text::Variant::LabelLarge, block);
    blockLayout->addWidget(m_previewTitle);
    auto *holder = new QWidget(block);
    auto *holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 8, 0, 8);
    m_preview = new SubtitlePreview(holder);
    holderLayout->addWidget(m_preview);
    blockLayout->addWidget(holder);
    form->addWidget(block);
    m_formBuilt = true;
    return m_form;
}

void PlayerSettingsPanel::buildPlaybackCard(QVBoxLayout *layout)
{
    m_playbackCard = new Section(QString(), QStringLiteral(":/icons/monitor-play.svg"), this);
    QVBoxLayout *rows = m_playbackCard->bodyLayout();
    m_params = new KeyValueEditor(20);
    RowTexts &row = m_rows[ParamsRow];
    account::makeStackedRow(rows, m_playbackCard, QString(), QString(QLatin1Char(' ')), m_params, false,
                            &row.label, &row.description, &row.info);
    m_playbackFooter = account::addCardSaveFooter(rows, m_playbackCard);
    layout->addWidget(m_playbackCard);
}

void PlayerSettingsPanel::buildReconnectCard(QVBoxLayout *layout)
{
    m_reconnectCard = new Section(QString(), QStringLiteral(":/icons/refresh-cw.svg"), this);
    QVBoxLayout *rows = m_reconnectCard->bodyLayout();
    m_reconnect = new ToggleSwitch;
    RowTexts *row = &m_rows[ReconnectRow];
    account::makeControlRow(rows, m_reconnectCard, QString(), QString(QLatin1Char(' ')), m_reconnect, false,
                            QString(), &row->label, &row->description, &row->info);
    m_attempts = new StepperField;
    m_attempts->setRange(1, 10);
    m_attempts->setStep(1);
    row = &m_rows[AttemptsRow];
    account::makeControlRow(rows, m_reconnectCard, QString(), QString(QLatin1Char(' ')), m_attempts, true,
                            QString(), &row->label, &row->description);
    m_delay = new StepperField;
    // Milliseconds, shown as seconds by delayText: 500 to 10000 in steps of 500 runs from 0.5 s to
    // 10 s.
    m_delay->setRange(500, 10000);
    m_delay->setStep(500);
    row = &m_rows[DelayRow];
    account::makeControlRow(rows, m_reconnectCard, QString(), QString(QLatin1Char(' ')), m_delay, true,
                            QString(), &row->label, &row->description);
    m_reconnectFooter = account::addCardSaveFooter(rows, m_reconnectCard);
    layout->addWidget(m_reconnectCard);
}

// --- option lists -----------------------------------------------------------

void PlayerSettingsPanel::fillFontList()
{
    // Clearing the list loses its selection, so the data of the selected entry is taken first and
    // looked up again at the end. On the first call the box is empty, the data is invalid and the
    // first entry gets selected.
    const QVariant selected = m_fontCombo->currentData();
    const QSignalBlocker blocker(m_fontCombo);
    m_fontCombo->clear();
    // The system default carries an empty family name, the same value that the settings hold when
    // no font is chosen, so it can be found like any other entry.
    m_fontCombo->addIconItem(kFontIcon, tr("System default"), QString());
    if (m_fontsLoaded) {
        for (const QString &family : player::SubtitleAppearanceConfig::fontFamilies())
            m_fontCombo->addIconItem(kFontIcon, family, family);
    }
    selectData(m_fontCombo, selected);
}

void PlayerSettingsPanel::fillOptionLists()
{
    // The array is taken by reference through auto, so its length stays known to the range loop
    // and lists of four and five entries share this code. tr is called on each refill, which is
    // how the labels follow the language.
    const auto fill = [this](GappedComboBox *combo, const QString &icon, const auto &options) {
        const QVariant selected = combo->currentData();
        const QSignalBlocker blocker(combo);
        combo->clear();
        for (const Option &option : options)
            combo->addIconItem(icon, tr(option.label), option.value);
        selectData(combo, selected);
    };
    fillFontList();
    fill(m_sizeCombo, QStringLiteral(":/icons/captions.svg"), kSizes);
    fill(m_outlineCombo, QStringLiteral(":/icons/pencil.svg"), kOutlines);
    fill(m_backgroundCombo, QStringLiteral(":/icons/app-window.svg"), kBackgrounds);
}

void PlayerSettingsPanel::loadFontFamilies()
{
    if (m_fontsLoaded)
        return;
    m_fontsLoaded = true;
    // The old value is put back rather than false, since fillForm can call this while the
    // constructor or restoreAppearanceDefaults still holds the flag.
    const bool wasLoading = m_loading;
    m_loading = true;
    fillFontList();
    m_loading = wasLoading;
}

void PlayerSettingsPanel::fillForm(const player::SubtitleAppearanceSettings &settings)
{
    // A stored family must be in the list before it can be selected; otherwise selectData would
    // end on the system default and the form would differ from the saved state.
    if (!settings.fontFamily.isEmpty())
        loadFontFamilies();
    selectData(m_fontCombo, settings.fontFamily);
    // Size and outline name a fallback for numbers outside their lists. The opacity has none: a
    // stored 100 selects the first entry, None.
    selectData(m_sizeCombo, settings.relFontSize, 16);
    selectData(m_outlineCombo, settings.outlineThickness, 4);
    selectData(m_backgroundCombo, settings.backgroundOpacity);
    m_textColor->setValue(settings.textColor);
    m_outlineColor->setValue(settings.outlineColor);
    m_backgroundColor->setValue(settings.backgroundColor);
}

void PlayerSettingsPanel::fillReconnect(const player::LiveReconnectSettings &settings)
{
    // The silent setter and the two blockers keep the toggled and valueChanged handlers from
    // running here. Callers therefore set the enabled state of the steppers and call
    // checkReconnect themselves.
    const QSignalBlocker attempts(m_attempts);
    const QSignalBlocker delay(m_delay);
    m_reconnect->setCheckedSilent(settings.enabled);
    m_attempts->setValue(settings.maxAttempts);
    m_delay->setValue(settings.delayMs);
}

// --- texts ------------------------------------------------------------------

QString PlayerSettingsPanel::delayText(int ms)
{
    // Whole seconds are shown without a decimal: 2000 gives "2 s". 1500 leaves a remainder of 500,
    // so 1500 / 1000.0 is written with one digit as "1.5 s", which is enough for steps of 500.
    if (ms % 1000 == 0)
        return tr("%1 s").arg(ms / 1000);
    return tr("%1 s").arg(QString::number(ms / 1000.0, 'f', 1));
}

void PlayerSettingsPanel::retranslateUi()
{
    m_appearanceCard->setTitle(tr("Custom subtitle appearance"));
    m_playbackCard->setTitle(tr("Playback parameters"));
    m_reconnectCard->setTitle(tr("Live reconnect"));
    m_previewTitle->setText(tr("Preview"));
    for (int index = 0; index < RowCount; ++index) {
        RowTexts &row = m_rows[index];
        row.label->setText(tr(kRows[index].label));
        row.description->setText(tr(kRows[index].description));
        // Only the custom styling, per-stream options and reconnect rows asked for an info button.
        // A row that gains one also needs a help text in kRows.
        if (row.info) {
            row.info->setToolTip(tr("Show info"));
            account::setInfoHelp(row.info, tr(kRows[index].help));
        }
    }
    for (const auto *footer : {&m_appearanceFooter, &m_playbackFooter, &m_reconnectFooter})
        account::retranslateFooter(*footer, tr("Save"), tr("Restore defaults"),
                                   tr("Reset these fields to their defaults, then Save to apply"),
                                   tr("Pending changes · click Save to apply"));
    // Both formatters call tr when they run, so they follow the language in force at that moment.
    // The count passed as the third argument replaces %n and picks the plural form. The second
    // lambda captures nothing, so delayText has to stay static.
    m_attempts->setFormatter([](int value) { return tr("%n attempt(s)", nullptr, value); });
    m_delay->setFormatter([](int value) { return delayText(value); });
    const bool wasLoading = m_loading;
    m_loading = true;
    // The labels sit inside the list items, so a new language means refilling the lists. Each list
    // selects its old data again, so choices that have not been saved survive.
    fillOptionLists();
    m_loading = wasLoading;
    m_preview->update();
}

// --- change tracking --------------------------------------------------------

player::SubtitleAppearanceSettings PlayerSettingsPanel::currentAppearance() const
{
    const auto opaqueOr = [](const QColor &color, const QColor &fallback) {
        return color.isValid() ? color : fallback;
    };
    player::SubtitleAppearanceSettings settings;
    settings.customEnabled = m_custom->isChecked();
    settings.fontFamily = m_fontCombo->currentData().toString();
    settings.relFontSize = m_sizeCombo->currentData().toInt();
    settings.outlineThickness = m_outlineCombo->currentData().toInt();
    settings.backgroundOpacity = m_backgroundCombo->currentData().toInt();
    settings.textColor = opaqueOr(m_textColor->value(), Qt::white);
    settings.outlineColor = opaqueOr(m_outlineColor->value(), Qt::black);
    settings.backgroundColor = opaqueOr(m_backgroundColor->value(), Qt::black);
    return settings;
}

void PlayerSettingsPanel::updatePreview()
{
    // The preview always shows the custom style, also while it is switched
    // off, so the person sees what turning it on would give.
    player::SubtitleAppearanceSettings settings = currentAppearance();
    settings.customEnabled = true;
    m_preview->settings = settings;
    m_preview->update();
}

void PlayerSettingsPanel::checkAppearance()
{
    if (m_loading)
        return;
    // The whole form is compared with the last stored state, so setting a field back by hand
    // clears the mark again.
    account::setFooterDirty(m_appearanceFooter, currentAppearance() != m_savedAppearance);
}

void PlayerSettingsPanel::checkPlayback()
{
    if (m_loading)
        return;
    // Compared in order: moving a row changes the order libVLC reads them in.
    account::setFooterDirty(m_playbackFooter, !m_publicId.isEmpty() && m_params->pairs() != m_savedParams);
}

void PlayerSettingsPanel::checkReconnect()
{
    if (m_loading || !m_reconnect || !m_attempts || !m_delay)
        return;
    const bool dirty = m_reconnect->isChecked() != m_savedReconnect.enabled ||
                       m_attempts->value() != m_savedReconnect.maxAttempts ||
                       m_delay->value() != m_savedReconnect.delayMs;
    account::setFooterDirty(m_reconnectFooter, dirty);
}

// --- context ----------------------------------------------------------------

void PlayerSettingsPanel::setContext(const QString &publicId)
{
    m_publicId = publicId;
    // Without a playlist there is no place to store the options, so the card is disabled. It keeps
    // its old rows, which checkPlayback ignores while the identifier is empty.
    m_playbackCard->setEnabled(!publicId.isEmpty());
    if (!publicId.isEmpty()) {
        // m_savedParams is replaced before the editor is filled, so a change signal sent during
        // the fill is compared with the new playlist's list. Edits not yet saved are dropped, also
        // when the same playlist is set again.
        m_savedParams = toPairs(player::VlcEngineConfig::mediaParams(publicId));
        m_params->setPairs(m_savedParams);
    }
    checkPlayback();
}

// --- card actions -----------------------------------------------------------

QWidget *PlayerSettingsPanel::toastHost()
{
    return window() ? window() : this;
}

void PlayerSettingsPanel::saveSubtitleAppearance()
{
    const player::SubtitleAppearanceSettings settings = currentAppearance();
    // Unchanged settings are neither written nor followed by the restart question.
    if (settings == m_savedAppearance)
        return;
    player::SubtitleAppearanceConfig::save(settings);
    // This must come before checkAppearance, which compares with it; the footer would otherwise
    // stay pending after a save.
    m_savedAppearance = settings;
    qCInfo(lcPlayer).noquote() << QStringLiteral("subtitle appearance saved enabled=%1")
                                      .arg(QLatin1String(onOff(settings.customEnabled)));
    checkAppearance();
    // Asked last, so that the settings are stored and the footer is up to date before the app may
    // go down.
    offerRestart();
}

void PlayerSettingsPanel::offerRestart()
{
    // Answering Later only skips the restart. The styling is already stored and waits for the next
    // start.
    if (!MessageDialog::confirm(this, tr("Restart required"),
                                tr("Subtitle styling changed. The app needs to restart for it to apply in "
                                   "playback. Restart now?"),
                                MessageDialog::Info, tr("Restart now"), tr("Later")))
        return;
    if (app_restart::restartNow(toastHost(), tr("Please close and reopen the app manually."), m_restart))
        qCInfo(lcSystem).noquote() << QStringLiteral("restarting app for subtitle styling");
}

void PlayerSettingsPanel::restoreAppearanceDefaults()
{
    // A default-constructed settings object supplies the defaults. Nothing is written to the store
    // and m_savedAppearance stays as it was, so checkAppearance marks the card only if the
    // defaults differ from the stored state.
    const player::SubtitleAppearanceSettings defaults;
    const bool wasLoading = m_loading;
    m_loading = true;
    m_custom->setCheckedSilent(defaults.customEnabled);
    fillForm(defaults);
    m_form->setEnabled(defaults.customEnabled);
    m_loading = wasLoading;
    qCInfo(lcPlayer).noquote() << QStringLiteral("subtitle appearance reset pending save");
    updatePreview();
    checkAppearance();
}

void PlayerSettingsPanel::savePlayback()
{
    if (m_publicId.isEmpty() || !m_params)
        return;
    const Pairs pairs = m_params->pairs();
    if (pairs == m_savedParams)
        return;
    QList<player::VlcParam> params;
    for (const auto &pair : pairs)
        params.append({pair.first, pair.second});
    player::VlcEngineConfig::setMediaParams(m_publicId, params);
    m_savedParams = pairs;
    qCInfo(lcPlayer).noquote() << QStringLiteral("per-stream vlc params saved publicId=%1 count=%2")
                                      .arg(m_publicId)
                                      .arg(pairs.size());
    checkPlayback();
}

void PlayerSettingsPanel::restorePlaybackDefaults()
{
    // These defaults are not tied to a playlist. They replace the rows in the editor only;
    // m_savedParams keeps the stored list until Save.
    m_params->setPairs(toPairs(player::VlcEngineConfig::defaultMediaParams()));
    qCInfo(lcPlayer).noquote() << QStringLiteral("per-stream vlc params reset pending save");
    checkPlayback();
}

void PlayerSettingsPanel::saveReconnect()
{
    player::LiveReconnectSettings settings;
    settings.enabled = m_reconnect->isChecked();
    settings.maxAttempts = m_attempts ? m_attempts->value() : 3;
    settings.delayMs = m_delay ? m_delay->value() : 1500;
    // The comparison runs before the write, so pressing Save without a change writes nothing and
    // shows no toast.
    if (settings == m_savedReconnect)
        return;
    player::LiveReconnectConfig::save(settings);
    m_savedReconnect = settings;
    qCInfo(lcPlayer).noquote() << QStringLiteral("live reconnect saved enabled=%1 maxAttempts=%2 delay=%3ms")
                                      .arg(QLatin1String(onOff(settings.enabled)))
                                      .arg(settings.maxAttempts)
                                      .arg(settings.delayMs);
    checkReconnect();
    Toast::show(toastHost(), tr("Live reconnect settings saved."), Toast::Success, 3000);
}

void PlayerSettingsPanel::restoreReconnectDefaults()
{
    const player::LiveReconnectSettings defaults;
    // The handlers do not run during this fill, so the lines below update the steppers' enabled
    // state and the footer. The store changes only with the next Save.
    fillReconnect(defaults);
    m_attempts->setEnabled(defaults.enabled);
    m_delay->setEnabled(defaults.enabled);
    qCInfo(lcPlayer).noquote() << QStringLiteral("live reconnect reset pending save");
    checkReconnect();
}

// --- events -----------------------------------------------------------------

bool PlayerSettingsPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The filter runs before the box handles the event, so the families are in the list when a
    // click opens it. Focus covers the keyboard and a press covers the mouse. The event is passed
    // on, not consumed, and once the families are loaded further calls return at once.
    if (watched == m_fontCombo &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress))
        loadFontFamilies();
    // A wheel over an unfocused list is swallowed: it neither changes the
    // value nor scrolls the page under the pointer.
    if (event->type() == QEvent::Wheel) {
        auto *combo = qobject_cast<QComboBox *>(watched);
        if (combo && !combo->hasFocus())
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace xui
