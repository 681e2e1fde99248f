#pragma once

#include "ui/settings/AccountRows.h"

#include <QWidget>

namespace storage {
class PlaylistDb;
}

namespace xui {

class Button;
class GappedComboBox;
class IconButton;
class Section;
class Text;
class ToggleSwitch;

// The "Playlist settings" tab: the playlist's content-cache settings ("Playlist
// data", saved with its footer) and its watch history (continue-watching
// switch and a button that deletes the saved resume positions, both acting at
// once after a confirmation where data is deleted).
class PlaylistSettingsPanel : public QWidget
{
    Q_OBJECT

public:
    explicit PlaylistSettingsPanel(QWidget *parent = nullptr);

    void setDatabase(storage::PlaylistDb *db) { m_db = db; }
    void setPublicId(const QString &publicId);
    void setWatchHistoryVisible(bool visible);
    // Enables Clear exactly when a database is set and continue watching is on.
    void syncClearButton();
    void retranslateUi();

    void save();
    void restoreDefaults();
    void clearWatchHistory();
    void onResumeToggled(bool on);

    GappedComboBox *refreshCombo() const { return m_refreshCombo; }
    ToggleSwitch *everyOpenSwitch() const { return m_everyOpen; }
    ToggleSwitch *silentSyncSwitch() const { return m_silentSync; }
    ToggleSwitch *resumeSwitch() const { return m_resume; }
    Button *clearButton() const { return m_clear; }
    Section *watchCard() const { return m_watchCard; }
    const account::CardSaveFooter &footer() const { return m_footer; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *toastHost();
    void fillRefreshCombo();
    void applyDependency();
    void check();

    QString m_publicId;
    storage::PlaylistDb *m_db = nullptr;
    int m_refreshHours = 24;
    bool m_everyOpenOn = false;
    bool m_silentOn = false;
    bool m_loading = false;

    Section *m_dataCard = nullptr;
    Section *m_watchCard = nullptr;
    GappedComboBox *m_refreshCombo = nullptr;
    ToggleSwitch *m_everyOpen = nullptr;
    ToggleSwitch *m_silentSync = nullptr;
    ToggleSwitch *m_resume = nullptr;
    Button *m_clear = nullptr;
    struct RowTexts
    {
        Text *label = nullptr;
        Text *description = nullptr;
        IconButton *info = nullptr;
    };
    RowTexts m_rows[5];
    account::CardSaveFooter m_footer;
};

} // namespace xui
