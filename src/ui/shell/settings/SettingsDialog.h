#pragma once

#include "engine/config/PlayerSettingsKeys.h"
#include "engine/config/VlcParam.h"
#include "kit/layers/LayerWidget.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace xui {

class Button;
class ColorSchemePicker;
class DialogHeader;
class GappedComboBox;
class KeyValueEditor;
class Section;
class Text;
class TextField;
class ToggleSwitch;

// The application-wide settings: a layer over the main window with five
// panes (General, Appearance, Cache, Playback, Parental control) beside a
// sidebar and a footer with Cancel and Apply. Every showing reloads the
// stored values, so unapplied edits are dropped; Apply writes them and, when
// an engine start option changed, offers a restart. The parental password is
// the exception: its pane acts at once. Built once by the main window and run
// with exec(). GUI thread only.
class SettingsDialog : public LayerWidget
{
    Q_OBJECT

public:
    enum Pane { General = 0, Appearance = 1, Cache = 2, Playback = 3, Parental = 4 };

    static constexpr char kCloseToTrayKey[] = "general/close_to_tray";
    static constexpr char kConfirmBeforeQuitKey[] = "general/confirm_before_quit";
    // Boolean, default true: whether only one instance runs per user.
    static constexpr char kSingleInstanceKey[] = "general/single_instance";
    static constexpr char kWindowGeometryKey[] = "window/geometry";
    static constexpr char kWindowMaximizedKey[] = "window/maximized";
    // The window's size and place as a window (not maximized), apart from
    // the geometry Qt saves, whose normal size a maximize can overwrite.
    static constexpr char kWindowNormalGeometryKey[] = "window/normal_geometry";
    // The playback keys, which the engine and the player read, are spelled
    // in player::settings_keys; the cache keys in imagecache::Service.
    static constexpr const char *kUseVlc4Key = player::settings_keys::kUseVlc4;
    static constexpr const char *kCastEnabledKey = player::settings_keys::kCastEnabled;
    static constexpr const char *kColorSpaceKey = player::settings_keys::kColorSpace;
    static constexpr const char *kColorRangeKey = player::settings_keys::kColorRange;

    explicit SettingsDialog(QWidget *parent = nullptr);
    // A dialog of which only the frame is built: each buildNextPart() builds
    // one pane, the last call the sidebar entries, the footer and the wiring,
    // so that a caller can spread the construction over turns of the event
    // loop. completeBuild() builds whatever is left; showing the dialog does
    // so too.
    static SettingsDialog *createInParts(QWidget *parent);
    // Builds the next part; true while parts remain after it.
    bool buildNextPart();
    void completeBuild();
    bool isBuilt() const { return m_partsBuilt >= kPartCount; }

    void openPane(int pane);
    int currentPane() const;

    // What Apply does after writing; the default relaunches the program.
    // Tests put their own in.
    void setRestartFunction(std::function<bool()> restart) { m_restart = std::move(restart); }

    // Read access for tests.
    Button *applyButton() const { return m_applyButton; }
    Button *cancelButton() const { return m_cancelButton; }
    QListWidget *sidebarList() const { return m_sidebarList; }
    QStackedWidget *paneStack() const { return m_paneStack; }
    GappedComboBox *ramCombo() const { return m_ramCombo; }
    GappedComboBox *diskCombo() const { return m_diskCombo; }
    GappedComboBox *themeCombo() const { return m_themeCombo; }
    GappedComboBox *languageCombo() const { return m_languageCombo; }
    GappedComboBox *engineCombo() const { return m_engineCombo; }
    GappedComboBox *logLevelCombo() const { return m_logLevelCombo; }
    GappedComboBox *colorSpaceCombo() const { return m_colorSpaceCombo; }
    GappedComboBox *colorRangeCombo() const { return m_colorRangeCombo; }
    ColorSchemePicker *accentPicker() const { return m_accentPicker; }
    ToggleSwitch *closeToTraySwitch() const { return m_closeToTray; }
    ToggleSwitch *confirmQuitSwitch() const { return m_confirmQuit; }
    ToggleSwitch *singleInstanceSwitch() const { return m_singleInstance; }
    ToggleSwitch *screenshotSwitch() const { return m_screenshot; }
    ToggleSwitch *castSwitch() const { return m_cast; }
    QWidget *confirmQuitRow() const { return m_confirmQuitRow; }
    QWidget *castRow() const { return m_castRow; }
    // The note on casting under macOS; null on the other systems.
    QWidget *castNote() const { return m_castNote; }
    KeyValueEditor *paramsEditor() const { return m_paramsEditor; }
    Button *appearanceDefaultsButton() const { return m_appearanceDefaults; }
    Button *paramsDefaultsButton() const { return m_paramsDefaults; }
    Button *parentalSetButton() const { return m_parentalSet; }
    Button *parentalSendButton() const { return m_parentalSend; }
    Button *parentalRemoveButton() const { return m_parentalRemove; }
    Button *parentalSaveButton() const { return m_parentalSave; }
    Button *parentalCancelButton() const { return m_parentalCancel; }
    QWidget *parentalExtraRows() const { return m_parentalExtra; }
    QWidget *parentalForm() const { return m_parentalForm; }
    TextField *currentPasswordField() const { return m_currentPassword; }
    TextField *newPasswordField() const { return m_newPassword; }
    TextField *confirmPasswordField() const { return m_confirmPassword; }
    bool isDirty() const { return m_dirty; }

    void loadFromSettings();
    void saveToSettings();

signals:
    void settingsApplied();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct InParts
    {
    };
    // Five panes and the finish.
    static constexpr int kPartCount = 6;

    SettingsDialog(QWidget *parent, InParts);
    void finishBuild();

    struct Row
    {
        QLabel *title = nullptr;
        QLabel *description = nullptr;
        QPushButton *info = nullptr;
        QString infoText;
        const char *titleSource = nullptr;
        const char *descriptionSource = nullptr;
        const char *infoSource = nullptr;
    };
    // What the Playback pane's Apply found changed.
    struct PlaybackChanges
    {
        bool restartRequired = false;
        bool castSwitchedOn = false;
    };

    // Frame (SettingsDialog.cpp)
    void addPaneItem(const char *name, const QString &iconPath);
    QWidget *addRow(QVBoxLayout *target, const char *title, const char *description, QWidget *control,
                    bool divider, const char *info);
    QWidget *newPaneContent(Section **card, const QString &iconPath);
    // The screenshot row's description names the end of the top bar where
    // the layout puts the button: the right one, the left one right to left.
    static const char *screenshotButtonDescription();
    static QWidget *scrollPaneOf(QWidget *content);
    GappedComboBox *newCombo();
    static void applyComboFont(QComboBox *combo);
    void markDirty();
    void wireDirtyTracking();
    void retranslateUi();
    void fitSidebarToItsNames();
    void finishApply(const PlaybackChanges &changes);

    // General, Appearance, Cache (SettingsDialogPanes.cpp)
    QWidget *buildGeneralPane();
    QWidget *buildAppearancePane();
    QWidget *buildCachePane();
    void populateThemeCombo();
    void populateLanguageCombo();
    void syncLanguageComboSelection(const QString &code = QString());
    void restoreAppearanceDefaults();
    void loadCacheGeneralAppearance();
    void applyCacheGeneralAppearance();

    // Playback (SettingsDialogPlayback.cpp)
    QWidget *buildPlaybackPane();
    void updateColorControlsEnabled();
    void loadPlayback();
    PlaybackChanges applyPlayback();

    // Parental control (SettingsDialogParental.cpp)
    QWidget *buildParentalPane();
    void refreshParentalState();
    void startParentalEdit();
    void onParentalSubmit();
    void onParentalEmail();
    void onParentalRemove();

    DialogHeader *m_header = nullptr;
    QListWidget *m_sidebarList = nullptr;
    QStackedWidget *m_paneStack = nullptr;
    Button *m_cancelButton = nullptr;
    Button *m_applyButton = nullptr;
    QList<Row> m_rows;
    QList<QPair<Section *, const char *>> m_cards;
    QList<QPair<Text *, const char *>> m_labels;
    bool m_dirty = false;
    bool m_loading = false;
    int m_partsBuilt = 0;
    bool m_windowResetPending = false;
    std::function<bool()> m_restart;

    GappedComboBox *m_ramCombo = nullptr;
    GappedComboBox *m_diskCombo = nullptr;
    ToggleSwitch *m_singleInstance = nullptr;
    ToggleSwitch *m_closeToTray = nullptr;
    ToggleSwitch *m_confirmQuit = nullptr;
    ToggleSwitch *m_screenshot = nullptr;
    QWidget *m_confirmQuitRow = nullptr;
    int m_screenshotRow = -1; // in m_rows
    GappedComboBox *m_themeCombo = nullptr;
    GappedComboBox *m_languageCombo = nullptr;
    ColorSchemePicker *m_accentPicker = nullptr;
    Button *m_appearanceDefaults = nullptr;

    GappedComboBox *m_engineCombo = nullptr;
    ToggleSwitch *m_cast = nullptr;
    QWidget *m_castRow = nullptr;
    QWidget *m_castNote = nullptr;
    QWidget *m_zeroCopyNote = nullptr;
    GappedComboBox *m_logLevelCombo = nullptr;
    GappedComboBox *m_colorSpaceCombo = nullptr;
    GappedComboBox *m_colorRangeCombo = nullptr;
    Text *m_paramsTitle = nullptr;
    Text *m_paramsDescription = nullptr;
    KeyValueEditor *m_paramsEditor = nullptr;
    Button *m_paramsDefaults = nullptr;
    QString m_loadedEngineVersion;
    bool m_loadedCastEnabled = false;
    QString m_loadedColorSpace;
    QString m_loadedColorRange;
    QString m_loadedLogLevel;
    QList<QPair<QString, QString>> m_loadedGlobalParams;

    Button *m_parentalSet = nullptr;
    QWidget *m_parentalButtons = nullptr;
    QWidget *m_parentalExtra = nullptr;
    Button *m_parentalSend = nullptr;
    Button *m_parentalRemove = nullptr;
    QWidget *m_parentalForm = nullptr;
    TextField *m_currentPassword = nullptr;
    TextField *m_newPassword = nullptr;
    TextField *m_confirmPassword = nullptr;
    Button *m_parentalCancel = nullptr;
    Button *m_parentalSave = nullptr;
};

} // namespace xui
