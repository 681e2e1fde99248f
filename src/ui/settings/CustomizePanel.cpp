/*
 * Shows three cards of application-wide preferences (search limit, close confirmation, auto-play
 * with its lead time) and stores each card on its own in QSettings. loadFromSettings copies the
 * stored values into baseline members and then into the controls. From there a change in a control
 * runs the matching check method, which compares control and baseline and marks that card's footer
 * as pending or not. Save moves the control value to the baseline and to QSettings, while Restore
 * defaults changes just the controls. m_loading holds the checks back while combo boxes are
 * filled, which must happen before a value is selected.
 */
#include "ui/settings/CustomizePanel.h"

#include "core/i18n/Language.h"
#include "engine/config/PlayerSettingsKeys.h"
#include "kit/theme/SharedStyleSheets.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/GappedComboBox.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Section.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/ToggleSwitch.h"
#include "ui/settings/PlaybackPreferences.h"

#include <QEvent>
#include <QSettings>
#include <QVBoxLayout>

namespace xui {

namespace {

using account::RowSource;

// The index links each entry to m_rows and to the numbers used in the constructor: 0 search limit,
// 1 close confirmation, 2 auto play, 3 lead time. Reordering here alone would put texts on the
// wrong controls. QT_TRANSLATE_NOOP just marks the strings; tr() looks them up later, so the
// context must stay the class name.
constexpr RowSource kRows[4] = {
    {QT_TRANSLATE_NOOP("xui::CustomizePanel", "Search result limit"),
     QT_TRANSLATE_NOOP("xui::CustomizePanel", "How many matches each category shows for a search."),
     QT_TRANSLATE_NOOP(
         "xui::CustomizePanel",
         "Caps how many results appear per category (Live, Movies, Series) when you search. Higher "
         "values or Unlimited can slow searches on very large playlists. Takes effect on your next "
         "search.")},
    {QT_TRANSLATE_NOOP("xui::CustomizePanel", "Confirm before closing the player"),
     QT_TRANSLATE_NOOP("xui::CustomizePanel", "Ask before stopping a stream you are watching."),
     QT_TRANSLATE_NOOP(
         "xui::CustomizePanel",
         "When on, closing a movie or series while it is playing asks for confirmation first. Turn "
         "it off to close right away.")},
    {QT_TRANSLATE_NOOP("xui::CustomizePanel", "Auto play next episode"),
     QT_TRANSLATE_NOOP("xui::CustomizePanel",
                       "Jump to the next episode automatically as the current one ends."),
     QT_TRANSLATE_NOOP("xui::CustomizePanel",
                       "When on, the next episode starts on its own shortly before the current one finishes. "
                       "Applies to series, not movies or live.")},
    {QT_TRANSLATE_NOOP("xui::CustomizePanel", "Switch before the end"),
     QT_TRANSLATE_NOOP("xui::CustomizePanel", "How many seconds before the end the next episode takes over."),
     QT_TRANSLATE_NOOP(
         "xui::CustomizePanel",
         "The next episode takes over this many seconds before the current one ends, so there is no "
         "gap between them.")},
};

// 0, the value for unlimited, is left out because fillSearchCombo appends it with its own label
// and icon. restoreSearchDefaults looks up 100, so that entry has to stay.
constexpr int kSearchLimits[] = {50, 100, 200, 500};

} // namespace

bool selectComboData(GappedComboBox *combo, int value)
{
    // findData gives -1 when no item carries the value, and index 0 is then selected. The fill
    // methods rely on this by passing -1 when there was no earlier selection.
    const int index = combo->findData(value);
    combo->setCurrentIndex(index >= 0 ? index : 0);
    return index >= 0;
}

// This accessor and the three after it forward to customize and use no member of the panel, so
// they work without an instance and ignore edits that are still pending.
int CustomizePanel::searchResultLimit()
{
    return customize::searchResultLimit();
}

bool CustomizePanel::confirmClosePlayer()
{
    return customize::confirmClosePlayer();
}

bool CustomizePanel::autoPlayNextEpisode()
{
    return customize::autoPlayNextEpisode();
}

int CustomizePanel::autoNextLeadSecs()
{
    return customize::autoNextLeadSecs();
}

CustomizePanel::CustomizePanel(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);

    m_searchCombo = makeCombo();
    m_leadCombo = makeCombo();
    m_confirm = new ToggleSwitch;
    m_autoNext = new ToggleSwitch;

    m_searchCard = new Section(QString(), QStringLiteral(":/icons/search.svg"), this);
    account::makeControlRow(m_searchCard->bodyLayout(), m_searchCard, tr(kRows[0].label),
                            tr(kRows[0].description), m_searchCombo, false, tr(kRows[0].help),
                            &m_rows[0].label, &m_rows[0].description, &m_rows[0].info);
    m_searchFooter = account::addCardSaveFooter(m_searchCard->bodyLayout(), m_searchCard);
    layout->addWidget(m_searchCard);

    m_dialogCard = new Section(QString(), QStringLiteral(":/icons/shield-check.svg"), this);
    account::makeControlRow(m_dialogCard->bodyLayout(), m_dialogCard, tr(kRows[1].label),
                            tr(kRows[1].description), m_confirm, false, tr(kRows[1].help), &m_rows[1].label,
                            &m_rows[1].description, &m_rows[1].info);
    m_dialogFooter = account::addCardSaveFooter(m_dialogCard->bodyLayout(), m_dialogCard);
    layout->addWidget(m_dialogCard);

    m_playbackCard = new Section(QString(), QStringLiteral(":/icons/skip-forward.svg"), this);
    account::makeControlRow(m_playbackCard->bodyLayout(), m_playbackCard, tr(kRows[2].label),
                            tr(kRows[2].description), m_autoNext, false, tr(kRows[2].help), &m_rows[2].label,
                            &m_rows[2].description, &m_rows[2].info);
    account::makeControlRow(m_playbackCard->bodyLayout(), m_playbackCard, tr(kRows[3].label),
                            tr(kRows[3].description), m_leadCombo, true, tr(kRows[3].help), &m_rows[3].label,
                            &m_rows[3].description, &m_rows[3].info);
    m_playbackFooter = account::addCardSaveFooter(m_playbackCard->bodyLayout(), m_playbackCard);
    layout->addWidget(m_playbackCard);
    layout->addStretch(1);

    // The handlers are connected before the controls get their values, so the fill and load
    // methods depend on m_loading to keep half-set controls from being compared.
    connect(m_searchCombo, &QComboBox::currentIndexChanged, this, [this] { checkSearch(); });
    connect(m_confirm, &ToggleSwitch::toggled, this, [this] { checkDialog(); });
    connect(m_autoNext, &ToggleSwitch::toggled, this, [this](bool on) {
        applyLeadEnabled(on);
        checkPlayback();
    });
    connect(m_leadCombo, &QComboBox::currentIndexChanged, this, [this] { checkPlayback(); });
    connect(m_searchFooter.save, &QPushButton::clicked, this, &CustomizePanel::saveSearch);
    connect(m_searchFooter.restore, &QPushButton::clicked, this, &CustomizePanel::restoreSearchDefaults);
    connect(m_dialogFooter.save, &QPushButton::clicked, this, &CustomizePanel::saveDialog);
    connect(m_dialogFooter.restore, &QPushButton::clicked, this, &CustomizePanel::restoreDialogDefaults);
    connect(m_playbackFooter.save, &QPushButton::clicked, this, &CustomizePanel::savePlayback);
    connect(m_playbackFooter.restore, &QPushButton::clicked, this, &CustomizePanel::restorePlaybackDefaults);

    // retranslateUi fills the combo boxes and loadFromSettings then selects the stored values. In
    // the reverse order there would be no items to select, and the fill would settle on the first
    // one.
    retranslateUi();
    loadFromSettings();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

GappedComboBox *CustomizePanel::makeCombo()
{
    return account::makeSettingsCombo(this);
}

bool CustomizePanel::eventFilter(QObject *watched, QEvent *event)
{
    // A wheel over a closed combo box that has no focus scrolls the page
    // instead of changing the value under the pointer.
    if (event->type() == QEvent::Wheel) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && !widget->hasFocus()) {
            // ignore() leaves the event unaccepted, so Qt offers it to the parent widget, while
            // returning true keeps it from the combo box. Both are needed for the page to scroll.
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CustomizePanel::fillSearchCombo()
{
    // The previous flag is put back rather than cleared, so a fill nested in another loading phase
    // does not switch the checks on early.
    const bool wasLoading = m_loading;
    m_loading = true;
    // Read before clear(), which drops the selection: a pending choice of 200 is found again by
    // its data after a language change, although its label is new. On the first fill there is no
    // data, so -1 selects the first item, 50.
    const QVariant selected = m_searchCombo->currentData();
    m_searchCombo->clear();
    for (int limit : kSearchLimits)
        m_searchCombo->addIconItem(QStringLiteral(":/icons/list-filter.svg"),
                                   tr("%n results", nullptr, limit), limit);
    m_searchCombo->addIconItem(QStringLiteral(":/icons/infinity.svg"), tr("Unlimited"), 0);
    selectComboData(m_searchCombo, selected.isValid() ? selected.toInt() : -1);
    m_loading = wasLoading;
}

void CustomizePanel::fillLeadCombo()
{
    const bool wasLoading = m_loading;
    m_loading = true;
    const QVariant selected = m_leadCombo->currentData();
    m_leadCombo->clear();
    for (int secs = 1; secs <= 10; ++secs)
        m_leadCombo->addIconItem(QStringLiteral(":/icons/timer.svg"), tr("%1 sec").arg(secs), secs);
    selectComboData(m_leadCombo, selected.isValid() ? selected.toInt() : -1);
    m_loading = wasLoading;
}

void CustomizePanel::retranslateUi()
{
    m_searchCard->setTitle(tr("Search"));
    m_dialogCard->setTitle(tr("Dialogs"));
    m_playbackCard->setTitle(tr("Playback"));
    for (int row = 0; row < 4; ++row) {
        m_rows[row].label->setText(tr(kRows[row].label));
        m_rows[row].description->setText(tr(kRows[row].description));
        m_rows[row].info->setToolTip(tr("Show info"));
        account::setInfoHelp(m_rows[row].info, tr(kRows[row].help));
    }
    for (const auto *footer : {&m_searchFooter, &m_dialogFooter, &m_playbackFooter})
        account::retranslateFooter(*footer, tr("Save"), tr("Restore defaults"),
                                   tr("Reset these fields to their defaults, then Save to apply"),
                                   tr("Pending changes · click Save to apply"));
    fillSearchCombo();
    fillLeadCombo();
}

void CustomizePanel::applyLeadEnabled(bool enabled)
{
    // The list keeps its value while disabled, and checkPlayback and savePlayback still use it.
    // The info button is left as it is.
    m_leadCombo->setEnabled(enabled);
    m_rows[3].label->setEnabled(enabled);
    m_rows[3].description->setEnabled(enabled);
}

void CustomizePanel::loadFromSettings()
{
    m_loading = true;
    m_searchLimit = searchResultLimit();
    m_confirmClose = confirmClosePlayer();
    m_autoNextOn = autoPlayNextEpisode();
    m_leadSecs = customize::clampLeadSecs(autoNextLeadSecs());
    selectComboData(m_searchCombo, m_searchLimit);
    m_confirm->setCheckedSilent(m_confirmClose);
    m_autoNext->setCheckedSilent(m_autoNextOn);
    selectComboData(m_leadCombo, m_leadSecs);
    applyLeadEnabled(m_autoNextOn);
    m_loading = false;
    // These run after m_loading is cleared, or they would return early. If the limit read were 75,
    // which the list lacks, the box would show 50 and the search card would be pending, as 50
    // differs from 75.
    checkSearch();
    checkDialog();
    checkPlayback();
}

void CustomizePanel::checkSearch()
{
    if (m_loading)
        return;
    account::setFooterDirty(m_searchFooter, m_searchCombo->currentData().toInt() != m_searchLimit);
}

void CustomizePanel::checkDialog()
{
    if (m_loading)
        return;
    account::setFooterDirty(m_dialogFooter, m_confirm->isChecked() != m_confirmClose);
}

void CustomizePanel::checkPlayback()
{
    if (m_loading)
        return;
    // The lead time counts even when auto play is off: with off and 1 stored, choosing 5 and then
    // switching off again leaves the card pending.
    account::setFooterDirty(m_playbackFooter, m_autoNext->isChecked() != m_autoNextOn ||
                                                  m_leadCombo->currentData().toInt() != m_leadSecs);
}

void CustomizePanel::saveSearch()
{
    // The baseline is updated first, so checkSearch finds no difference and clears the pending
    // mark.
    m_searchLimit = m_searchCombo->currentData().toInt();
    QSettings().setValue(QLatin1String(customize::kSearchResultLimitKey), m_searchLimit);
    checkSearch();
}

void CustomizePanel::restoreSearchDefaults()
{
    const int index = m_searchCombo->findData(100);
    if (index >= 0) {
        // Signals are blocked and checkSearch is called once below, whether or not the index
        // changes. Nothing is stored until Save.
        const QSignalBlocker blocker(m_searchCombo);
        m_searchCombo->setCurrentIndex(index);
    }
    checkSearch();
}

void CustomizePanel::saveDialog()
{
    m_confirmClose = m_confirm->isChecked();
    QSettings().setValue(QLatin1String(customize::kConfirmClosePlayerKey), m_confirmClose);
    checkDialog();
}

void CustomizePanel::restoreDialogDefaults()
{
    m_confirm->setCheckedSilent(true);
    checkDialog();
}

void CustomizePanel::savePlayback()
{
    m_autoNextOn = m_autoNext->isChecked();
    m_leadSecs = customize::clampLeadSecs(m_leadCombo->currentData().toInt());
    QSettings settings;
    settings.setValue(QLatin1String(player::settings_keys::kAutoPlayNextEpisode), m_autoNextOn);
    settings.setValue(QLatin1String(player::settings_keys::kAutoNextLeadSecs), m_leadSecs);
    checkPlayback();
}

void CustomizePanel::restorePlaybackDefaults()
{
    m_autoNext->setCheckedSilent(false);
    const int index = m_leadCombo->findData(1);
    if (index >= 0) {
        const QSignalBlocker blocker(m_leadCombo);
        m_leadCombo->setCurrentIndex(index);
    }
    // The default is off, so the lead row is disabled here by hand; the silent change to the
    // switch does not go through the toggled handler.
    applyLeadEnabled(false);
    checkPlayback();
}

} // namespace xui
