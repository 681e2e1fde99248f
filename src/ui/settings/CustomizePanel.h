#pragma once

#include "ui/settings/AccountRows.h"

#include <QWidget>

namespace xui {

class GappedComboBox;
class IconButton;
class Section;
class Text;
class ToggleSwitch;

// The "Customize" tab: the application-wide search, dialog and playback
// customisations in three cards, each with Save and Restore defaults. Nothing
// is pushed elsewhere on save: readers use the static accessors on every use.
class CustomizePanel : public QWidget
{
    Q_OBJECT

public:
    explicit CustomizePanel(QWidget *parent = nullptr);

    // "customize/search_result_limit", default 100 (0 = unlimited).
    static int searchResultLimit();
    static bool confirmClosePlayer();
    static bool autoPlayNextEpisode();
    static int autoNextLeadSecs();

    void loadFromSettings();
    void retranslateUi();

    void saveSearch();
    void restoreSearchDefaults();
    void saveDialog();
    void restoreDialogDefaults();
    void savePlayback();
    void restorePlaybackDefaults();

    GappedComboBox *searchCombo() const { return m_searchCombo; }
    GappedComboBox *leadCombo() const { return m_leadCombo; }
    ToggleSwitch *confirmSwitch() const { return m_confirm; }
    ToggleSwitch *autoNextSwitch() const { return m_autoNext; }
    const account::CardSaveFooter &searchFooter() const { return m_searchFooter; }
    const account::CardSaveFooter &dialogFooter() const { return m_dialogFooter; }
    const account::CardSaveFooter &playbackFooter() const { return m_playbackFooter; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    GappedComboBox *makeCombo();
    void fillSearchCombo();
    void fillLeadCombo();
    void applyLeadEnabled(bool enabled);
    void checkSearch();
    void checkDialog();
    void checkPlayback();

    int m_searchLimit = 100;
    bool m_confirmClose = true;
    bool m_autoNextOn = false;
    int m_leadSecs = 1;
    bool m_loading = false;

    Section *m_searchCard = nullptr;
    Section *m_dialogCard = nullptr;
    Section *m_playbackCard = nullptr;
    GappedComboBox *m_searchCombo = nullptr;
    GappedComboBox *m_leadCombo = nullptr;
    ToggleSwitch *m_confirm = nullptr;
    ToggleSwitch *m_autoNext = nullptr;
    struct RowTexts
    {
        Text *label = nullptr;
        Text *description = nullptr;
        IconButton *info = nullptr;
    };
    RowTexts m_rows[4];
    account::CardSaveFooter m_searchFooter;
    account::CardSaveFooter m_dialogFooter;
    account::CardSaveFooter m_playbackFooter;
};

// Selects the item whose data is the value, else the first item; returns
// whether the value was found. Shared by the panels of the account view.
bool selectComboData(GappedComboBox *combo, int value);

} // namespace xui
