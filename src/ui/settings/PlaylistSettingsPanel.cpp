/*
 * Runs the settings of one playlist: catalog refresh rules in one card, and resume positions in
 * another. Choosing a playlist loads its stored values into the controls and into a baseline, and
 * each edit in the data card is compared with that baseline to set the footer's pending state.
 * Those edits reach storage only through save, whereas the watch history card acts at once and
 * asks before it deletes positions. A loading flag shared by the filling code and the comparison
 * keeps half-filled controls from being judged.
 */
#include "ui/settings/PlaylistSettingsPanel.h"

#include "core/config/CacheConfig.h"
#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "kit/layers/MessageDialog.h"
#include "kit/layers/Toast.h"
#include "kit/theme/SharedStyleSheets.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/GappedComboBox.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Section.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/ToggleSwitch.h"
#include "storage/PlaylistDb.h"
#include "ui/settings/CustomizePanel.h"
#include "ui/settings/PlaybackPreferences.h"

#include <QEvent>
#include <QVBoxLayout>

namespace xui {

namespace {

using account::RowSource;

// The order is shared by kRows, the controls array in the constructor and m_rows, so all of them
// must change together. The constructor's loops also rely on it: RefreshRow to SilentRow go into
// the data card, ResumeRow and ClearRow into the watch card.
enum Row { RefreshRow, EveryOpenRow, SilentRow, ResumeRow, ClearRow };

// QT_TRANSLATE_NOOP only marks the strings for extraction and leaves the source text in the table.
// The lookup happens in tr() at each use, which is why the same table serves again after a
// language change. The context must stay equal to the class name that tr() uses, or the
// translations are not found.
constexpr RowSource kRows[5] = {
    {QT_TRANSLATE_NOOP("xui::PlaylistSettingsPanel", "Refresh interval"),
     QT_TRANSLATE_NOOP("xui::PlaylistSettingsPanel", "How long the local catalog is considered fresh."),
     QT_TRANSLATE_NOOP(
         "xui::PlaylistSettingsPanel",
         "Live channels, movies, and series stay cached on this device for the chosen window. After "
         "it elapses, the next playlist open re-fetches from the server.")},
    {QT_TRANSLATE_NOOP("xui::PlaylistSettingsPanel", "Refresh on every open"),
     QT_TRANSLATE_NOOP("xui::PlaylistSettingsPanel", "Always re-fetch when entering this playlist."),
     QT_TRANSLATE_NOOP(
         "xui::PlaylistSettingsPanel",
         "Bypasses the cache window. Use it for small playlists where freshness matters more than "
         "load time.")},
    {QT_TRANSLATE_NOOP("xui::PlaylistSettingsPanel", "Update in the background"),
     QT_TRANSLATE_NOOP("xui::PlaylistSettingsPanel", "Open instantly from cache, then refresh quietly."),
     QT_TRANSLATE_NOOP(
         "xui::PlaylistSettingsPanel",
         "When a cache already exists, the playlist opens right away and the catalog updates in the "
         "background. A small spinner in the header shows while it runs. Unavailable when \"Refresh "
         "on every open\" is on.")},
    {QT_TRANSLATE_NOOP("xui::PlaylistSettingsPanel", "Continue watching"),
     QT_TRANSLATE_NOOP("xui::PlaylistSettingsPanel",
                       "Remember where you left off in movies and episodes and offer to resume."),
     QT_TRANSLATE_NOOP(
         "xui::PlaylistSettingsPanel",
         "When on, this playlist tracks your position in movies and episodes, shows progress bars, "
         "and offers to continue. Turning it off clears the saved positions for this playlist.")},
    {QT_TRANSLATE_NOOP("xui::PlaylistSettingsPanel", "Resume positions"),
     QT_TRANSLATE_NOOP(
         "xui::PlaylistSettingsPanel",
         "Forget where you left off on every movie and episode in this playlist. Progress bars and "
         "the resume prompt reset."),
     QT_TRANSLATE_NOOP(
         "xui::PlaylistSettingsPanel",
         "Clears stored watch progress for this playlist only. Movies and episodes forget where you "
         "stopped; the continue prompt and progress bars reset. Does not affect catalog cache or "
         "favorites.")},
};

const char *flag(bool on)
{
    return on ? "true" : "false";
}

} // namespace

QWidget *PlaylistSettingsPanel::toastHost()
{
    // The panel sits in a scrolling page and can be taller than what is on
    // screen; the window keeps the note in view.
    return window() ? window() : this;
}

// Builds both cards, then connects the controls, and fills the combo box and card texts last
// through retranslateUi(). The panel starts disabled because there is no playlist to read or write
// until setPublicId() gets a non-empty id.
PlaylistSettingsPanel::PlaylistSettingsPanel(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);

    m_refreshCombo = new GappedComboBox;
    m_refreshCombo->setFixedWidth(220);
    m_refreshCombo->setIconSize(QSize(14, 14));
    // Strong focus comes from a click or the Tab key but not from the wheel. With wheel focus,
    // scrolling over the box could focus it first and so get past the test in eventFilter().
    m_refreshCombo->setFocusPolicy(Qt::StrongFocus);
    m_refreshCombo->installEventFilter(this);
    theme::applyThemedStyleSheet(m_refreshCombo, [] { return theme::comboBoxQss(); });
    m_everyOpen = new ToggleSwitch;
    m_silentSync = new ToggleSwitch;
    m_resume = new ToggleSwitch;
    m_clear = new Button(QString(), Button::Variant::Outlined, Button::Size::Small);
    // syncClearButton() enables it once there is a database and the resume switch is on.
    m_clear->setEnabled(false);

    m_dataCard = new Section(QString(), QStringLiteral(":/icons/database.svg"), this);
    // Must follow the order of Row, because the loops below pick the control and its texts with
    // the same index.
    QWidget *controls[5] = {m_refreshCombo, m_everyOpen, m_silentSync, m_resume, m_clear};
    // The last three arguments receive the row's widgets into m_rows; retranslateUi() and
    // applyDependency() write through them, so each row has to be made before either runs.
    for (int row = RefreshRow; row <= SilentRow; ++row)
        account::makeControlRow(m_dataCard->bodyLayout(), m_dataCard, tr(kRows[row].label),
                                tr(kRows[row].description), controls[row], row != RefreshRow,
                                tr(kRows[row].help), &m_rows[row].label, &m_rows[row].description,
                                &m_rows[row].info);
    m_footer = account::addCardSaveFooter(m_dataCard->bodyLayout(), m_dataCard);
    layout->addWidget(m_dataCard);

    m_watchCard = new Section(QString(), QStringLiteral(":/icons/history.svg"), this);
    for (int row = ResumeRow; row <= ClearRow; ++row)
        account::makeControlRow(m_watchCard->bodyLayout(), m_watchCard, tr(kRows[row].label),
                                tr(kRows[row].description), controls[row], row != ResumeRow,
                                tr(kRows[row].help), &m_rows[row].label, &m_rows[row].description,
                                &m_rows[row].info);
    layout->addWidget(m_watchCard);
    layout->addStretch(1);

    connect(m_footer.save, &QPushButton::clicked, this, &PlaylistSettingsPanel::save);
    connect(m_footer.restore, &QPushButton::clicked, this, &PlaylistSettingsPanel::restoreDefaults);
    // The index also changes while the list is being refilled; check() ignores those signals
    // because m_loading is set then.
    connect(m_refreshCombo, &QComboBox::currentIndexChanged, this, [this] { check(); });
    connect(m_silentSync, &ToggleSwitch::toggled, this, [this] { check(); });
    // The dependency comes first, as it may switch the background update off, and check() has to
    // compare the resulting state.
    connect(m_everyOpen, &ToggleSwitch::toggled, this, [this] {
        applyDependency();
        check();
    });
    connect(m_clear, &QPushButton::clicked, this, &PlaylistSettingsPanel::clearWatchHistory);
    connect(m_resume, &ToggleSwitch::toggled, this, &PlaylistSettingsPanel::onResumeToggled);

    setEnabled(false);
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

bool PlaylistSettingsPanel::eventFilter(QObject *watched, QEvent *event)
{
    // A wheel over the unfocused combo box scrolls the page, not the value.
    if (event->type() == QEvent::Wheel) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && !widget->hasFocus()) {
            // Both steps are needed: returning true keeps the event from the combo box, and
            // leaving it ignored lets Qt pass the wheel on to the parent widgets.
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Rebuilds the entries so that their labels follow the language, keeping the selection by its
// stored hours and not by its text. On the first call the box is empty, currentData() is invalid
// and -2 is looked up instead.
void PlaylistSettingsPanel::fillRefreshCombo()
{
    // The former flag is put back at the end, not simply cleared, so a caller that is itself
    // loading stays in that state.
    const bool wasLoading = m_loading;
    m_loading = true;
    const QVariant selected = m_refreshCombo->currentData();
    m_refreshCombo->clear();
    for (const auto &preset : account::kCacheTtlPresets)
        m_refreshCombo->addIconItem(QLatin1String(preset.icon), account::cacheTtlPresetLabel(preset.hours),
                                    preset.hours);
    selectComboData(m_refreshCombo, selected.isValid() ? selected.toInt() : -2);
    m_loading = wasLoading;
}

// Needs both cards and all five rows to exist, since it writes through their pointers without
// testing them. It changes only wording: an unsaved choice in the combo box is selected again
// after the refill, and the baseline is left alone.
void PlaylistSettingsPanel::retranslateUi()
{
    m_dataCard->setTitle(tr("Playlist data"));
    m_watchCard->setTitle(tr("Watch history"));
    for (int row = 0; row < 5; ++row) {
        m_rows[row].label->setText(tr(kRows[row].label));
        m_rows[row].description->setText(tr(kRows[row].description));
        m_rows[row].info->setToolTip(tr("Show info"));
        account::setInfoHelp(m_rows[row].info, tr(kRows[row].help));
    }
    m_clear->setText(tr("Clear watch history"));
    account::retranslateFooter(m_footer, tr("Save"), tr("Restore defaults"),
                               tr("Reset these fields to their defaults, then Save to apply"),
                               tr("Pending changes · click Save to apply"));
    fillRefreshCombo();
}

void PlaylistSettingsPanel::setWatchHistoryVisible(bool visible)
{
    m_watchCard->setVisible(visible);
}

// Call this after any change to the database or to the resume switch, since the button depends on
// both.
void PlaylistSettingsPanel::syncClearButton()
{
    m_clear->setEnabled(m_db && m_resume->isChecked());
}

// Switches the panel to another playlist and drops unsaved edits in favour of the stored values.
// An empty id disables the panel but leaves the controls as they are; save() and onResumeToggled()
// then return early because the id is already empty.
void PlaylistSettingsPanel::setPublicId(const QString &publicId)
{
    m_publicId = publicId;
    if (publicId.isEmpty()) {
        setEnabled(false);
        return;
    }
    setEnabled(true);
    // Holds back check() until the controls and the baseline belong to the same playlist; the one
    // call at the end then sets the footer.
    m_loading = true;
    const iptv::cache_config::Settings stored = iptv::cache_config::load(publicId);
    m_refreshHours = stored.refreshHours;
    m_everyOpenOn = stored.refreshOnEveryOpen;
    m_silentOn = stored.silentSync;
    selectComboData(m_refreshCombo, m_refreshHours);
    m_everyOpen->setCheckedSilent(m_everyOpenOn);
    m_silentSync->setCheckedSilent(m_silentOn);
    // Set silently because a loaded value is not a choice by the user: going through
    // onResumeToggled() could ask for confirmation and delete positions merely on opening a
    // playlist.
    m_resume->setCheckedSilent(iptv::watch_config::resumeEnabled(publicId));
    syncClearButton();
    applyDependency();
    m_loading = false;
    check();
}

// Refreshing on every open rules out the background update, so that switch is turned off and
// disabled with its label and description. Its former value is not remembered: with the background
// update on, turning "every open" on and off again leaves the background update off.
void PlaylistSettingsPanel::applyDependency()
{
    const bool everyOpen = m_everyOpen->isChecked();
    if (everyOpen)
        m_silentSync->setCheckedSilent(false);
    m_silentSync->setEnabled(!everyOpen);
    m_rows[SilentRow].label->setEnabled(!everyOpen);
    m_rows[SilentRow].description->setEnabled(!everyOpen);
}

// Compares the form with the baseline instead of noting that something was touched. With 24 hours
// saved, choosing another interval marks the footer as pending, and choosing 24 again clears it.
void PlaylistSettingsPanel::check()
{
    if (m_loading)
        return;
    const bool dirty = m_refreshCombo->currentData().toInt() != m_refreshHours ||
                       m_everyOpen->isChecked() != m_everyOpenOn || m_silentSync->isChecked() != m_silentOn;
    account::setFooterDirty(m_footer, dirty);
}

// Stores the data card only; the resume switch is written by onResumeToggled(). The baseline is
// moved to the saved values afterwards, so the closing check() finds no difference and clears the
// pending state.
void PlaylistSettingsPanel::save()
{
    if (m_publicId.isEmpty())
        return;
    iptv::cache_config::Settings settings;
    settings.refreshHours = m_refreshCombo->currentData().toInt();
    settings.refreshOnEveryOpen = m_everyOpen->isChecked();
    // Keeps the stored pair consistent whatever the switch shows: the two options are never
    // written as both on.
    settings.silentSync = settings.refreshOnEveryOpen ? false : m_silentSync->isChecked();
    iptv::cache_config::save(m_publicId, settings);
    // The finished text is passed through "%s" so that a percent sign in the id is not read as a
    // format. The last arg() takes two strings at once and fills %3 and %4 together.
    qCInfo(lcPlaylists(), "%s",
           qPrintable(QStringLiteral("playlist data saved publicId=%1 refreshHours=%2 refreshOnEveryOpen=%3 "
                                     "silentSync=%4")
                          .arg(m_publicId)
                          .arg(settings.refreshHours)
                          .arg(QLatin1String(flag(settings.refreshOnEveryOpen)),
                               QLatin1String(flag(settings.silentSync)))));
    m_refreshHours = settings.refreshHours;
    m_everyOpenOn = settings.refreshOnEveryOpen;
    m_silentOn = settings.silentSync;
    check();
}

// Puts 24 hours and both switches off into the form without storing anything. The baseline stays,
// so the footer shows a pending change only if the saved values differ from these defaults. The
// watch history card is not touched.
void PlaylistSettingsPanel::restoreDefaults()
{
    const int index = m_refreshCombo->findData(24);
    if (index >= 0) {
        // Without the blocker the index change would run check() while the switches still hold
        // their old values; the call at the end judges the complete form.
        const QSignalBlocker blocker(m_refreshCombo);
        m_refreshCombo->setCurrentIndex(index);
    }
    m_everyOpen->setCheckedSilent(false);
    m_silentSync->setCheckedSilent(false);
    // The switches were set silently, so their handler is not relied on here; this call makes the
    // background row usable again.
    applyDependency();
    qCInfo(lcPlaylists(), "playlist data reset pending save");
    check();
}

void PlaylistSettingsPanel::clearWatchHistory()
{
    if (!m_db)
        return;
    const bool confirmed = MessageDialog::confirm(this, tr("Clear watch history"),
                                                  tr("Forget your resume positions for every movie and "
                                                     "episode in this playlist? This cannot be undone."),
                                                  MessageDialog::Warning, tr("Clear"), tr("Cancel"));
    // The database is tested a second time because it may have gone away while the dialog was
    // waiting for an answer.
    if (!confirmed || !m_db)
        return;
    // A failed deletion must not be reported as done: the positions are still
    // there and the person should know.
    if (!m_db->clearAllWatchProgress()) {
        qCWarning(lcDatabase(), "%s",
                  qPrintable(QStringLiteral("watch history clear failed publicId=%1").arg(m_publicId)));
        Toast::show(toastHost(), tr("Could not clear the watch history."), Toast::Error, 3000);
        return;
    }
    qCInfo(lcDatabase(), "%s",
           qPrintable(QStringLiteral("watch history cleared publicId=%1").arg(m_publicId)));
    Toast::show(toastHost(), tr("Watch history cleared."), Toast::Success, 3000);
}

// Takes effect at once, with no footer and no save(). Turning on just stores the setting; turning
// off asks first, as it also deletes the saved positions. The switch has already moved when this
// runs, so a refusal has to move it back.
void PlaylistSettingsPanel::onResumeToggled(bool on)
{
    if (m_publicId.isEmpty())
        return;
    if (on) {
        iptv::watch_config::setResumeEnabled(m_publicId, true);
        qCInfo(lcPlaylists(), "%s",
               qPrintable(QStringLiteral("continue watching enabled publicId=%1").arg(m_publicId)));
        syncClearButton();
        return;
    }
    const bool confirmed = MessageDialog::confirm(this, tr("Turn off continue watching"),
                                                  tr("Stop remembering where you left off and clear the "
                                                     "saved positions for every movie and episode in this "
                                                     "playlist? This cannot be undone."),
                                                  MessageDialog::Warning, tr("Turn off"), tr("Cancel"));
    if (!confirmed) {
        // Set silently, since a normal change would enter this handler again and store a setting
        // that was never changed.
        m_resume->setCheckedSilent(true);
        return;
    }
    // Stored before the deletion, so a failed deletion still leaves resuming turned off. The two
    // outcomes get different messages for that reason.
    iptv::watch_config::setResumeEnabled(m_publicId, false);
    const bool cleared = !m_db || m_db->clearAllWatchProgress();
    // The switch is off by now, so this disables the clear button whether or not the deletion
    // worked.
    syncClearButton();
    if (!cleared) {
        qCWarning(lcDatabase(), "%s",
                  qPrintable(QStringLiteral("continue watching disabled, history clear failed publicId=%1")
                                 .arg(m_publicId)));
        Toast::show(toastHost(),
                    tr("Continue watching turned off, but the saved positions could not be cleared."),
                    Toast::Error, 3000);
        return;
    }
    qCInfo(lcDatabase(), "%s",
           qPrintable(
               QStringLiteral("continue watching disabled, history cleared publicId=%1").arg(m_publicId)));
    Toast::show(toastHost(), tr("Continue watching turned off."), Toast::Success, 3000);
}

} // namespace xui
