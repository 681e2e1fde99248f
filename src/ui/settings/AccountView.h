#pragma once

#include "xtreamcodes/records/GeneralInformation.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <array>

class QStackedWidget;

namespace guide {
class EpgManager;
}
namespace storage {
class PlaylistDb;
}

namespace xui {

class TabBar;
class Text;

// The settings page of the open playlist: a centred tab bar over one
// scrollable page per settings panel. Nothing is built before the view is
// first shown with a context; then "Please wait..." shows for 280 ms and the
// panels are built one per event-loop turn, so the window keeps painting.
// Panels and pages are built once and reused for every later playlist.
// GUI thread only; the guide manager and database are borrowed.
class AccountView : public QWidget
{
    Q_OBJECT

public:
    enum PanelKind {
        GeneralInfo = 0,
        EpgSettings,
        PlaylistSettings,
        PlayerSettings,
        Connections,
        Categories,
        Customize,
    };
    static constexpr int kPanelKindCount = 7;
    static constexpr int kPrewarmDelayMs = 280;

    explicit AccountView(QWidget *parent = nullptr);

    void setContext(const QString &publicId, bool api, const xtreamcodes::GeneralInformation &info,
                    const QString &url);
    void setEpgManager(guide::EpgManager *manager, storage::PlaylistDb *db);
    void resetToTop();
    void retranslateUi();

    // The page that wraps a panel in a centred, scrollable column.
    static QWidget *buildTabPage(QWidget *panel, int maxWidth = 630);

    TabBar *tabBar() const { return m_tabBar; }
    QStackedWidget *stack() const { return m_stack; }
    QWidget *placeholderPage() const { return m_placeholder; }
    Text *placeholderText() const { return m_placeholderText; }
    QWidget *panel(PanelKind kind) const { return m_panels[kind]; }
    QWidget *page(PanelKind kind) const { return m_pages[kind]; }
    QList<PanelKind> tabKinds() const;
    bool prewarmFinished() const { return m_prewarmFinished; }

signals:
    void epgConfigChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Tab
    {
        PanelKind kind;
        QWidget *page = nullptr; // attached page, null while detached
    };

    void rebuildTabsForApiSupport(bool api);
    QWidget *tabPageFor(PanelKind kind);
    QWidget *createPanel(PanelKind kind);
    void wireEpgPanel();
    void ensurePanelAt(int index);
    void applyContextToPanel(PanelKind kind);
    void resetCurrentTabScroll();
    void schedulePrewarm(int delayMs);
    void prewarmTick();
    void finishPrewarm();
    void onTabChanged(int index);
    QString labelFor(PanelKind kind) const;

    QString m_publicId;
    bool m_api = true;
    bool m_hasContext = false;
    xtreamcodes::GeneralInformation m_info;
    QString m_url;
    guide::EpgManager *m_epgManager = nullptr;
    storage::PlaylistDb *m_db = nullptr;

    TabBar *m_tabBar = nullptr;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_placeholder = nullptr;
    Text *m_placeholderText = nullptr;
    std::array<QWidget *, kPanelKindCount> m_panels{};
    std::array<QWidget *, kPanelKindCount> m_pages{};
    QList<Tab> m_tabs;

    bool m_shown = false;
    bool m_tickPending = false;
    bool m_prewarmFinished = false;
};

} // namespace xui
