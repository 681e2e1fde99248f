#pragma once

#include "kit/layers/LayerWidget.h"

namespace xui {

class Button;
class ColorSchemePicker;
class DialogHeader;
class GappedComboBox;
class Text;

// The first-run dialog: the user picks the interface language, the theme and
// the accent colour. Every choice takes effect and is stored at once by the
// language and theme services; the dialog itself only records, on Continue,
// that onboarding is done ("app/onboarding_done"). Escape leaves the choices
// applied but onboarding unfinished, so the dialog comes back at the next
// start. An in-window layer, movable by its header. GUI thread only.
class WelcomeDialog : public LayerWidget
{
    Q_OBJECT

public:
    static constexpr const char *kOnboardingDoneKey = "app/onboarding_done";

    explicit WelcomeDialog(QWidget *parent = nullptr);

    static bool isOnboardingDone();

    // Stores the code under "ui/language" and loads that language; every
    // registered retranslation then runs.
    void applyLanguage(const QString &code);
    void resetToDefaults();
    void retranslateUi();

    DialogHeader *header() const { return m_header; }
    Text *introText() const { return m_introText; }
    GappedComboBox *languageCombo() const { return m_languageCombo; }
    GappedComboBox *themeCombo() const { return m_themeCombo; }
    ColorSchemePicker *schemePicker() const { return m_schemePicker; }
    Button *resetButton() const { return m_resetButton; }
    Button *continueButton() const { return m_continueButton; }

private:
    void buildUi();
    void populateLanguages();
    void populateThemes();
    void selectCurrent();
    void onLanguageChosen(int index);
    void onThemeChosen(int index);
    void onContinue();

    DialogHeader *m_header = nullptr;
    Text *m_introText = nullptr;
    Text *m_languageLabel = nullptr;
    Text *m_themeLabel = nullptr;
    Text *m_accentLabel = nullptr;
    GappedComboBox *m_languageCombo = nullptr;
    GappedComboBox *m_themeCombo = nullptr;
    ColorSchemePicker *m_schemePicker = nullptr;
    Button *m_resetButton = nullptr;
    Button *m_continueButton = nullptr;
    // True while the dialog itself fills or selects the controls: their change
    // handlers then apply nothing.
    bool m_syncingControls = false;
};

} // namespace xui
