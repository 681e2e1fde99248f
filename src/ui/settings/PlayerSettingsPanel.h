/*
 * Declares a settings widget of three cards, for subtitle appearance, playback parameters and live
 * reconnect, each with its own footer and its own restore and save pair. For each card the class
 * keeps a saved value next to the controls, so what the form shows and what was last stored are
 * held apart. The public getters hand out the controls themselves, and a replaceable restart
 * callback lets a caller decide what a restart does.
 */
#pragma once

#include "engine/config/LiveReconnectConfig.h"
#include "engine/config/SubtitleAppearanceConfig.h"
#include "ui/settings/AccountRows.h"

#include <QList>
#include <QPair>
#include <QWidget>

#include <functional>

namespace xui {

// Forward declarations are enough because this header only holds and returns pointers to these
// types. Code that calls into one of the returned widgets has to include that widget's own header.
class ColorPickerField;
class GappedComboBox;
class IconButton;
class KeyValueEditor;
class Section;
class StepperField;
class SubtitlePreview;
class Text;
class ToggleSwitch;

// The "Player settings" tab: the custom subtitle style with a live preview
// (application-wide; the engine reads it at start, so saving offers a
// restart), the per-stream libVLC options of the playlist, and live
// reconnect (application-wide). Each card saves on its own. Built once by the
// account view; only the per-stream card follows the playlist.
class PlayerSettingsPanel : public QWidget
{
    Q_OBJECT

public:
    using Pairs = QList<QPair<QString, QString>>;
    using RestartFunction = std::function<bool()>;

    explicit PlayerSettingsPanel(QWidget *parent = nullptr);

    void setContext(const QString &publicId);
    void retranslateUi();

    void restoreAppearanceDefaults();
    void saveSubtitleAppearance();
    void restorePlaybackDefaults();
    void savePlayback();
    void restoreReconnectDefaults();
    void saveReconnect();

    // How a new instance is started after a confirmed restart; the program's
    // restart helper unless a test puts its own.
    void setRestartFunction(RestartFunction restart) { m_restart = std::move(restart); }

    // The form's current style as it would be saved.
    player::SubtitleAppearanceSettings currentAppearance() const;
    // "1.5 s" / "2 s" for a delay in milliseconds.
    static QString delayText(int ms);

    // These getters are const but return pointers to non-const widgets, so a caller can change the
    // form through them. The pointers give no ownership and are null as long as the matching
    // member has not been assigned.
    ToggleSwitch *customSwitch() const { return m_custom; }
    QWidget *appearanceForm() const { return m_form; }
    GappedComboBox *fontCombo() const { return m_fontCombo; }
    GappedComboBox *sizeCombo() const { return m_sizeCombo; }
    GappedComboBox *outlineCombo() const { return m_outlineCombo; }
    GappedComboBox *backgroundCombo() const { return m_backgroundCombo; }
    ColorPickerField *textColorField() const { return m_textColor; }
    ColorPickerField *outlineColorField() const { return m_outlineColor; }
    ColorPickerField *backgroundColorField() const { return m_backgroundColor; }
    SubtitlePreview *preview() const { return m_preview; }
    KeyValueEditor *paramsEditor() const { return m_params; }
    Section *playbackCard() const { return m_playbackCard; }
    ToggleSwitch *reconnectSwitch() const { return m_reconnect; }
    StepperField *attemptsStepper() const { return m_attempts; }
    StepperField *delayStepper() const { return m_delay; }
    // The footers are returned by reference to members, so the reference must not outlive the
    // panel.
    const account::CardSaveFooter &appearanceFooter() const { return m_appearanceFooter; }
    const account::CardSaveFooter &playbackFooter() const { return m_playbackFooter; }
    const account::CardSaveFooter &reconnectFooter() const { return m_reconnectFooter; }
    bool fontsLoaded() const { return m_fontsLoaded; }

protected:
    // Sees only the events of objects on which this panel was installed as an event filter.
    // Returning true stops the event before the watched object gets it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Indexes m_rows, so the values must stay contiguous from zero. RowCount has to remain last,
    // since it sizes the array: CustomRow is 0, DelayRow is 11 and RowCount is 12. Put a new row
    // before it.
    enum Row {
        CustomRow,
        FontRow,
        SizeRow,
        TextColorRow,
        OutlineRow,
        OutlineColorRow,
        BackgroundRow,
        BackgroundColorRow,
        ParamsRow,
        ReconnectRow,
        AttemptsRow,
        DelayRow,
        RowCount
    };
    // The text widgets of one row, kept so that their wording can be set again later. They start
    // null and are not owned through this struct.
    struct RowTexts
    {
        Text *label = nullptr;
        Text *description = nullptr;
        IconButton *info = nullptr;
    };

    void buildAppearanceCard(QVBoxLayout *layout);
    QWidget *buildAppearanceForm();
    void buildPlaybackCard(QVBoxLayout *layout);
    void buildReconnectCard(QVBoxLayout *layout);
    GappedComboBox *makeCombo(bool icons);
    void fillOptionLists();
    void fillFontList();
    void loadFontFamilies();
    void fillForm(const player::SubtitleAppearanceSettings &settings);
    void fillReconnect(const player::LiveReconnectSettings &settings);
    void updatePreview();
    void checkAppearance();
    void checkPlayback();
    void checkReconnect();
    void offerRestart();
    QWidget *toastHost();

    QString m_publicId;
    // The saved values are default-constructed until something is stored in them.
    // currentAppearance() gives the form's side, which may differ from m_savedAppearance while a
    // change is unsaved.
    player::SubtitleAppearanceSettings m_savedAppearance;
    Pairs m_savedParams;
    player::LiveReconnectSettings m_savedReconnect;
    bool m_formBuilt = false;
    bool m_fontsLoaded = false;
    bool m_loading = false;
    // An empty std::function throws std::bad_function_call when called, so this needs a target, or
    // a test, before use.
    RestartFunction m_restart;

    Section *m_appearanceCard = nullptr;
    Section *m_playbackCard = nullptr;
    Section *m_reconnectCard = nullptr;
    ToggleSwitch *m_custom = nullptr;
    QWidget *m_form = nullptr;
    GappedComboBox *m_fontCombo = nullptr;
    GappedComboBox *m_sizeCombo = nullptr;
    GappedComboBox *m_outlineCombo = nullptr;
    GappedComboBox *m_backgroundCombo = nullptr;
    ColorPickerField *m_textColor = nullptr;
    ColorPickerField *m_outlineColor = nullptr;
    ColorPickerField *m_backgroundColor = nullptr;
    Text *m_previewTitle = nullptr;
    SubtitlePreview *m_preview = nullptr;
    KeyValueEditor *m_params = nullptr;
    ToggleSwitch *m_reconnect = nullptr;
    StepperField *m_attempts = nullptr;
    StepperField *m_delay = nullptr;
    // One entry for each Row value below RowCount; use the enum names as indexes, not plain
    // numbers.
    RowTexts m_rows[RowCount];
    account::CardSaveFooter m_appearanceFooter;
    account::CardSaveFooter m_playbackFooter;
    account::CardSaveFooter m_reconnectFooter;
};

} // namespace xui
