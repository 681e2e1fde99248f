// The General, Appearance and Cache panes of the settings dialog.
#include "ui/shell/settings/SettingsDialog.h"

#include "core/i18n/Language.h"
#include "imagecache/Service.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/ColorSchemePicker.h"
#include "kit/widgets/Divider.h"
#include "kit/widgets/GappedComboBox.h"
#include "kit/widgets/ScreenshotButton.h"
#include "kit/widgets/Section.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/ToggleSwitch.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/settings/GeneralSettings.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSettings>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace xui {

namespace {

// Selects the first item whose data is the value, else the fallback item.
void selectByData(QComboBox *combo, const QVariant &value, int fallback)
{
    // findData() gives -1 when no item carries the value, so a number edited by hand into the
    // settings lands on the fallback: 300 is not among the RAM sizes and, with fallback 0, selects
    // 128 MB.
    const int index = combo->findData(value);
    combo->setCurrentIndex(index >= 0 ? index : fallback);
}

// Stacks a label over its control. The column is made without a parent; it and the two widgets get
// theirs through the layouts, the column itself once the caller's layout is added to the card.
QWidget *labeledColumn(Text *label, QWidget *control)
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(label);
    // The left alignment keeps the control at its own width instead of stretching it across the
    // column.
    layout->addWidget(control, 0, Qt::AlignLeft);
    return column;
}

} // namespace

// Builds the switches without values; loadCacheGeneralAppearance() sets them later and
// applyCacheGeneralAppearance() reads them back. QT_TR_NOOP marks a text for translation but hands
// on the English source, so m_cards keeps a string that can be translated again after a language
// change.
QWidget *SettingsDialog::buildGeneralPane()
{
    Section *card = nullptr;
    QWidget *content = newPaneContent(&card, QStringLiteral(":/icons/app-window.svg"));
    m_cards.append({card, QT_TR_NOOP("Application")});
    QVBoxLayout *rows = card->bodyLayout();
    m_singleInstance = new ToggleSwitch(this);
    m_closeToTray = new ToggleSwitch(this);
    m_confirmQuit = new ToggleSwitch(this);
    m_screenshot = new ToggleSwitch(this);
    addRow(
        rows, QT_TR_NOOP("Single instance"), QT_TR_NOOP("Only allow one Lumivex Player window at a time."),
        m_singleInstance, false,
        QT_TR_NOOP("When enabled, launching the app again brings the existing window to the front instead of "
                   "opening a second copy."));
    addRow(
        rows, QT_TR_NOOP("Close to tray"), QT_TR_NOOP("Hide to the notification area instead of quitting."),
        m_closeToTray, true,
        QT_TR_NOOP(
            "When enabled, pressing the X button minimises Lumivex Player to the system tray. Use the tray "
            "icon menu to quit fully."));
    m_confirmQuitRow = addRow(
        rows, QT_TR_NOOP("Confirm before quit"),
        QT_TR_NOOP("Ask before closing the app from the dashboard or playlist."), m_confirmQuit, true,
        QT_TR_NOOP(
            "Disabled automatically when 'Close to tray' is on, since the X button won't actually quit "
            "and confirmation is unnecessary."));
    addRow(
        rows, QT_TR_NOOP("Screenshot button"), screenshotButtonDescription(), m_screenshot, true,
        QT_TR_NOOP("Clicking it hides the button, saves a PNG of the window to Pictures/LumivexPlayer, then "
                   "restores the button."));
    // Relies on addRow() having just appended its row to m_rows, so this must stay directly after
    // the screenshot row: a row added in between would make the index point at the wrong one.
    m_screenshotRow = int(m_rows.size()) - 1;
    // Closing to the tray makes the quit question pointless, so the row is disabled while that
    // switch is on. The state of m_confirmQuit itself is left alone and still saved by Apply.
    connect(m_closeToTray, &ToggleSwitch::toggled, this,
            [this](bool on) { m_confirmQuitRow->setEnabled(!on); });
    return scrollPaneOf(content);
}

QWidget *SettingsDialog::buildCachePane()
{
    Section *card = nullptr;
    QWidget *content = newPaneContent(&card, QStringLiteral(":/icons/database.svg"));
    m_cards.append({card, QT_TR_NOOP("Image Cache")});
    // The item data is the size in megabytes, which is what the settings store and the cache
    // service takes: "1 GB" carries 1024. The data must stay int, as loading looks it up by an int
    // value. A new size needs nothing beyond another item.
    m_ramCombo = newCombo();
    const QString memory = QStringLiteral(":/icons/memory-stick.svg");
    m_ramCombo->addIconItem(memory, QStringLiteral("128 MB"), 128);
    m_ramCombo->addIconItem(memory, QStringLiteral("256 MB"), 256);
    m_ramCombo->addIconItem(memory, QStringLiteral("512 MB"), 512);
    m_ramCombo->addIconItem(memory, QStringLiteral("1 GB"), 1024);
    m_diskCombo = newCombo();
    const QString disk = QStringLiteral(":/icons/hard-drive.svg");
    m_diskCombo->addIconItem(disk, QStringLiteral("512 MB"), 512);
    m_diskCombo->addIconItem(disk, QStringLiteral("1 GB"), 1024);
    m_diskCombo->addIconItem(disk, QStringLiteral("2 GB"), 2048);
    m_diskCombo->addIconItem(disk, QStringLiteral("5 GB"), 5120);
    m_diskCombo->addIconItem(disk, QStringLiteral("10 GB"), 10240);
    addRow(card->bodyLayout(), QT_TR_NOOP("Image cache size"), QT_TR_NOOP("RAM for images."), m_ramCombo,
           false,
           QT_TR_NOOP(
               "How much RAM to keep images in memory for instant display. Higher = fewer disk reads when "
               "revisiting categories."));
    addRow(card->bodyLayout(), QT_TR_NOOP("Disk cache limit"), QT_TR_NOOP("Max disk space for images."),
           m_diskCombo, true,
           QT_TR_NOOP("Maximum disk space for downloaded images. Oldest files are removed when the limit is "
                      "reached."));
    return scrollPaneOf(content);
}

// Builds the theme, language and accent controls and the row that resets them. The labels start
// out empty because their source texts go into m_labels. The two combos are filled at the end,
// once their widgets and connections exist.
QWidget *SettingsDialog::buildAppearancePane()
{
    Section *card = nullptr;
    QWidget *content = newPaneContent(&card, QStringLiteral(":/icons/palette.svg"));
    m_cards.append({card, QT_TR_NOOP("Appearance")});
    QVBoxLayout *rows = card->bodyLayout();

    m_themeCombo = newCombo();
    m_languageCombo = newCombo();
    auto *line = new QHBoxLayout;
    line->setContentsMargins(20, 12, 20, 12);
    line->setSpacing(24);
    auto *themeLabel = new Text(QString(), Text::Variant::LabelLarge, this);
    auto *languageLabel = new Text(QString(), Text::Variant::LabelLarge, this);
    m_labels.append({themeLabel, QT_TR_NOOP("Theme")});
    m_labels.append({languageLabel, QT_TR_NOOP("Language")});
    // Equal stretch factors give the theme and the language half of the line each.
    line->addWidget(labeledColumn(themeLabel, m_themeCombo), 1);
    line->addWidget(labeledColumn(languageLabel, m_languageCombo), 1);
    rows->addLayout(line);

    auto *divider = new Divider(this);
    divider->setInset(20);
    rows->addWidget(divider);
    auto *accentBlock = new QVBoxLayout;
    accentBlock->setContentsMargins(20, 12, 20, 12);
    accentBlock->setSpacing(12);
    auto *accentLabel = new Text(QString(), Text::Variant::LabelLarge, this);
    m_labels.append({accentLabel, QT_TR_NOOP("Accent color")});
    m_accentPicker = new ColorSchemePicker(this);
    accentBlock->addWidget(accentLabel);
    accentBlock->addWidget(m_accentPicker, 0, Qt::AlignLeft);
    rows->addLayout(accentBlock);

    m_appearanceDefaults = new Button(QString(), Button::Variant::Outlined, Button::Size::Small, this);
    addRow(rows, QT_TR_NOOP("Customization"),
           QT_TR_NOOP("System theme, recommended window size, and Coral accent color."), m_appearanceDefaults,
           true,
           QT_TR_NOOP(
               "Sets theme to System, accent to Coral, and clears saved window size. Changes apply when you "
               "press Apply."));
    connect(m_appearanceDefaults, &QPushButton::clicked, this, &SettingsDialog::restoreAppearanceDefaults);
    // currentIndexChanged is emitted for changes made by code as well as by the user, so setting
    // these combos from code also reaches markDirty().
    connect(m_themeCombo, &QComboBox::currentIndexChanged, this, &SettingsDialog::markDirty);
    connect(m_accentPicker, &ColorSchemePicker::valueChanged, this, &SettingsDialog::markDirty);
    connect(m_languageCombo, &QComboBox::currentIndexChanged, this, &SettingsDialog::markDirty);
    populateThemeCombo();
    populateLanguageCombo();
    return scrollPaneOf(content);
}

// Fills the combo from the theme table, with the theme's key as item data. Clearing first allows
// it to be called again, but also loses the selection, which the caller then has to set anew.
void SettingsDialog::populateThemeCombo()
{
    m_themeCombo->clear();
    for (int i = 0; i < theme::themeCount(); ++i) {
        const theme::Theme *t = theme::themeAt(i);
        m_themeCombo->addIconItem(QString::fromLatin1(t->icon),
                                  QCoreApplication::translate("SettingsDialog", t->name),
                                  QString::fromLatin1(t->key));
    }
    // "System" has to stay the last item: loading and restoring the defaults use count() - 1 as
    // their fallback, so that an unknown theme key ends up here.
    m_themeCombo->addIconItem(QStringLiteral(":/icons/monitor.svg"),
                              QCoreApplication::translate("SettingsDialog", "System"),
                              QStringLiteral("system"));
}

void SettingsDialog::populateLanguageCombo()
{
    m_languageCombo->clear();
    const QList<i18n::Language> languages = i18n::availableLanguages();
    for (const i18n::Language &language : languages) {
        m_languageCombo->addPlainIconItem(language.flagIcon, language.displayName, language.code);
        // A language without its catalogue is listed but cannot be chosen.
        if (!language.available) {
            // The language just added is the last row, hence count() - 1. Disabling the item bars
            // the user from picking it, while setCurrentIndex() can still select it.
            if (auto *model = qobject_cast<QStandardItemModel *>(m_languageCombo->model()))
                model->item(m_languageCombo->count() - 1)->setEnabled(false);
        }
    }
    syncLanguageComboSelection();
}

// An empty code stands for the language in use now. A code that is not in the list selects the
// first entry.
void SettingsDialog::syncLanguageComboSelection(const QString &code)
{
    selectByData(m_languageCombo, code.isEmpty() ? i18n::currentCode() : code, 0);
}

// Puts the defaults into the controls without storing anything; Apply does that later. The
// language is not part of the reset.
void SettingsDialog::restoreAppearanceDefaults()
{
    // The setters below can emit signals that are connected to markDirty(). The flag marks those
    // changes as made by code, and it is lowered again before the one deliberate markDirty() at
    // the end.
    m_loading = true;
    selectByData(m_themeCombo, QStringLiteral("system"), m_themeCombo->count() - 1);
    // The row's description and info text name Coral as the accent, so they have to change
    // together with this id.
    m_accentPicker->setValue(theme::scheme::Id(0));
    // The window size has no control in the pane, so the wish is kept in this flag until
    // applyCacheGeneralAppearance() carries it out.
    m_windowResetPending = true;
    m_loading = false;
    markDirty();
}

// Brings the controls of three panes to the stored or current state, so the panes must have been
// built and the theme combo filled.
void SettingsDialog::loadCacheGeneralAppearance()
{
    QSettings settings;
    // With nothing stored the defaults 256 and 2048 select "256 MB" and "2 GB". The fallback 0,
    // the smallest size, is for a stored number that is not on offer.
    selectByData(m_ramCombo, settings.value(QLatin1String(imagecache::Service::kSettingsKey), 256).toInt(),
                 0);
    selectByData(m_diskCombo,
                 settings.value(QLatin1String(imagecache::Service::kDiskSettingsKey), 2048).toInt(), 0);

    m_closeToTray->setCheckedSilent(general_settings::value(settings, kCloseToTrayKey, false));
    m_confirmQuit->setCheckedSilent(general_settings::value(settings, kConfirmBeforeQuitKey, true));
    m_singleInstance->setCheckedSilent(general_settings::value(settings, kSingleInstanceKey, true));
    m_screenshot->setCheckedSilent(ScreenshotButton::isCaptureEnabled());
    // Set directly from the loaded switch, so the row is right without depending on the toggled
    // signal that normally drives it.
    m_confirmQuitRow->setEnabled(!m_closeToTray->isChecked());

    selectByData(m_themeCombo, theme::themeSelection(), m_themeCombo->count() - 1);
    m_accentPicker->setValue(theme::currentScheme());
}

// Writes the controls of the three panes and puts the values into effect in the running program,
// so none of these settings waits for a restart.
void SettingsDialog::applyCacheGeneralAppearance()
{
    QSettings settings;
    const int ramMb = m_ramCombo->currentData().toInt();
    settings.setValue(QLatin1String(imagecache::Service::kSettingsKey), ramMb);
    const int diskMb = m_diskCombo->currentData().toInt();
    settings.setValue(QLatin1String(imagecache::Service::kDiskSettingsKey), diskMb);
    // The service may not exist; the sizes are then just stored. Pruning follows the new disk
    // limit so that it works with that one: after a change from 10 GB to 512 MB the cache is cut
    // now.
    if (imagecache::Service *cache = imagecache::Service::instance()) {
        cache->setMaxRamMb(ramMb);
        cache->setMaxDiskMb(diskMb);
        cache->pruneDiskCache();
    }

    general_settings::setValue(settings, kCloseToTrayKey, m_closeToTray->isChecked());
    general_settings::setValue(settings, kConfirmBeforeQuitKey, m_confirmQuit->isChecked());
    general_settings::setValue(settings, kSingleInstanceKey, m_singleInstance->isChecked());
    ScreenshotButton::setCaptureEnabled(m_screenshot->isChecked());

    theme::setThemeSelection(m_themeCombo->currentData().toString());
    theme::setScheme(m_accentPicker->value());

    const QString language = m_languageCombo->currentData().toString();
    settings.setValue(QLatin1String(i18n::kLanguageKey), language);
    // Writes the pending values to storage before the new language is loaded.
    settings.sync();
    i18n::load(language);

    // Dropping the saved keys does not move the open window, so the main window is asked
    // separately to return to its default layout.
    if (m_windowResetPending) {
        settings.remove(QString::fromLatin1(kWindowGeometryKey));
        settings.remove(QString::fromLatin1(kWindowMaximizedKey));
        // The dialog is a layer, so the main window is found through the widget it is anchored to,
        // or through its own window without one. If that is no AppWindow, the keys are still
        // removed.
        QWidget *top = anchor() ? anchor()->window() : window();
        if (auto *mainWindow = qobject_cast<AppWindow *>(top))
            mainWindow->restoreDefaultWindowLayout();
        // Lowered so that a later Apply does not reset the window again.
        m_windowResetPending = false;
    }
}

} // namespace xui
