/*
 * Shows the settings of one playlist as tabs over a page stack and fills that stack step by step.
 * setContext stores the playlist's data and rebuilds the tab list. Once the view has been shown, a
 * timer tick attaches one missing page at a time through ensurePanelAt, until finishPrewarm
 * enables the tab bar and replaces the placeholder. m_panels and m_pages cache widgets by kind and
 * survive a rebuild, while m_tabs holds the current tabs in order. A null page in m_tabs means
 * that this panel has not yet received the present context.
 */
#include "ui/settings/AccountView.h"

#include "core/i18n/Language.h"
#include "kit/theme/SharedStyleSheets.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/widgets/TabBar.h"
#include "kit/widgets/Text.h"
#include "ui/settings/ConnectionsPanel.h"
#include "ui/settings/CustomizePanel.h"
#include "ui/settings/EpgSettingsPanel.h"
#include "ui/settings/GeneralInfoPanel.h"
#include "ui/settings/HiddenCategoriesPanel.h"
#include "ui/settings/PlayerSettingsPanel.h"
#include "ui/settings/PlaylistSettingsPanel.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace xui {

namespace {

// Indexed by PanelKind, so the order must follow the enum. The entries are only marked here;
// labelFor translates them when the tabs are filled, which lets a language change take effect.
constexpr const char *kTabLabels[AccountView::kPanelKindCount] = {
    QT_TRANSLATE_NOOP("xui::AccountView", "General info"),
    QT_TRANSLATE_NOOP("xui::AccountView", "EPG settings"),
    QT_TRANSLATE_NOOP("xui::AccountView", "Playlist settings"),
    QT_TRANSLATE_NOOP("xui::AccountView", "Player settings"),
    QT_TRANSLATE_NOOP("xui::AccountView", "Connections"),
    QT_TRANSLATE_NOOP("xui::AccountView", "Categories"),
    QT_TRANSLATE_NOOP("xui::AccountView", "Customize"),
};

} // namespace

// The tab signal is connected before the tabs are filled, but onTabChanged ignores it until
// m_prewarmFinished is set. The placeholder text starts empty and is written by retranslateUi at
// the end.
AccountView::AccountView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AccountViewRoot"));
    // A plain QWidget subclass paints a style-sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground, true);
    theme::applyThemedStyleSheet(
        this, [] { return QStringLiteral("QWidget#AccountViewRoot { background: transparent; }"); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    auto *barRow = new QWidget(this);
    auto *barLayout = new QHBoxLayout(barRow);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);
    m_tabBar = new TabBar(barRow);
    // Stays disabled until finishPrewarm, so no tab can be clicked while the panels are still
    // being built.
    m_tabBar->setEnabled(false);
    barLayout->addStretch(1);
    barLayout->addWidget(m_tabBar);
    barLayout->addStretch(1);
    layout->addWidget(barRow);

    m_stack = new QStackedWidget(this);
    m_stack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_stack, 1);

    m_placeholder = new QWidget(m_stack);
    auto *placeholderLayout = new QVBoxLayout(m_placeholder);
    placeholderLayout->addStretch(1);
    m_placeholderText = new Text(QString(), Text::Variant::BodyLarge, Text::Tone::Secondary, m_placeholder);
    placeholderLayout->addWidget(m_placeholderText, 0, Qt::AlignHCenter);
    // One part of free space above the text and two below place it about a third of the way down.
    placeholderLayout->addStretch(2);
    m_stack->addWidget(m_placeholder);
    m_stack->setCurrentWidget(m_placeholder);

    connect(m_tabBar, &TabBar::currentChanged, this, &AccountView::onTabChanged);
    rebuildTabsForApiSupport(true);
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

// A position in this list is the tab index, which is not the PanelKind value when General info is
// left out: tab 0 is then EpgSettings, whose value is 1.
QList<AccountView::PanelKind> AccountView::tabKinds() const
{
    QList<PanelKind> kinds;
    for (const Tab &tab : m_tabs)
        kinds.append(tab.kind);
    return kinds;
}

QString AccountView::labelFor(PanelKind kind) const
{
    return tr(kTabLabels[kind]);
}

// After the first prewarm only the first tab's panel gets the new data at once. The others follow
// by timer ticks, or earlier when their tab is selected.
void AccountView::setContext(const QString &publicId, bool api, const xtreamcodes::GeneralInformation &info,
                             const QString &url)
{
    m_publicId = publicId;
    m_api = api;
    m_info = info;
    m_url = url;
    // Must be set before the rebuild, which schedules a tick only when a context exists.
    m_hasContext = true;
    rebuildTabsForApiSupport(api);
    {
        // Keeps onTabChanged from running here; the page switch is done below, and only if the
        // prewarm has finished.
        const QSignalBlocker blocker(m_tabBar);
        m_tabBar->setCurrentIndex(0, true);
    }
    if (m_prewarmFinished && !m_tabs.isEmpty()) {
        ensurePanelAt(0);
        m_stack->setCurrentWidget(m_tabs.first().page);
    }
    resetCurrentTabScroll();
}

// Only the guide panel is updated directly. The playlist and categories panels read m_db in
// applyContextToPanel, so call this before setContext if they are to receive the database along
// with the context.
void AccountView::setEpgManager(guide::EpgManager *manager, storage::PlaylistDb *db)
{
    m_epgManager = manager;
    m_db = db;
    // The guide panel takes them at once when it exists, else when it is built.
    if (auto *epg = static_cast<EpgSettingsPanel *>(m_panels[EpgSettings]))
        epg->setEpgManager(manager, db);
}

// Signals stay on, so onTabChanged can switch the page. The scroll reset is called separately and
// does not depend on a tab change being reported.
void AccountView::resetToTop()
{
    m_tabBar->setCurrentIndex(0, true);
    resetCurrentTabScroll();
}

void AccountView::retranslateUi()
{
    m_placeholderText->setText(tr("Please wait..."));
    // Read before the rebuild replaces the tabs. Since the rebuild uses the same m_api, the index
    // still means the same panel afterwards.
    const int current = m_tabBar->currentIndex();
    rebuildTabsForApiSupport(m_api);
    if (current >= 0 && current < m_tabs.size())
        m_tabBar->setCurrentIndex(current, true);
    for (int kind = 0; kind < kPanelKindCount; ++kind) {
        QWidget *built = m_panels[kind];
        if (!built)
            continue;
        // m_panels holds plain QWidget pointers, so the concrete class must be found before its
        // own retranslateUi can be called. A new panel kind needs a branch here, or this loop
        // passes it over.
        if (auto *general = qobject_cast<GeneralInfoPanel *>(built))
            general->retranslateUi();
        else if (auto *playlist = qobject_cast<PlaylistSettingsPanel *>(built))
            playlist->retranslateUi();
        else if (auto *connections = qobject_cast<ConnectionsPanel *>(built))
            connections->retranslateUi();
        else if (auto *categories = qobject_cast<HiddenCategoriesPanel *>(built))
            categories->retranslateUi();
        else if (auto *customize = qobject_cast<CustomizePanel *>(built))
            customize->retranslateUi();
        else if (auto *epg = qobject_cast<EpgSettingsPanel *>(built))
            epg->retranslateUi();
        else if (auto *player = qobject_cast<PlayerSettingsPanel *>(built))
            player->retranslateUi();
    }
}

// m_shown is never cleared again, so after the first show a rebuild may schedule ticks even while
// the view is hidden.
void AccountView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_shown = true;
    if (!m_prewarmFinished)
        m_stack->setCurrentWidget(m_placeholder);
    if (m_hasContext && !m_tickPending)
        schedulePrewarm(kPrewarmDelayMs);
}

// Detaches all pages by dropping their pointers from m_tabs; the widgets stay in the caches and in
// the stack. Each tab then passes through ensurePanelAt again, which applies the current context
// to its panel.
void AccountView::rebuildTabsForApiSupport(bool api)
{
    m_tabs.clear();
    QList<QString> labels;
    for (int kind = 0; kind < kPanelKindCount; ++kind) {
        if (kind == GeneralInfo && !api)
            continue;
        m_tabs.append({PanelKind(kind), nullptr});
        labels.append(labelFor(PanelKind(kind)));
    }
    m_tabBar->setTabs(labels);
    // One tick in flight is enough: it reads m_tabs when it fires and so finds the rebuilt list.
    if (m_shown && m_hasContext && !m_tickPending)
        schedulePrewarm(kPrewarmDelayMs);
}

// The page is returned without a parent; ensurePanelAt hands it to the stack, which takes
// ownership. The panel is reparented into the column by its layout.
QWidget *AccountView::buildTabPage(QWidget *panel, int maxWidth)
{
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    auto *scroll = new QScrollArea(page);
    // Lets the content follow the viewport width; without it the stretches below would have no
    // room to centre the column.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    theme::applyThemedStyleSheet(scroll, [] {
        return QStringLiteral("QScrollArea { background: transparent; border: none; }") +
               theme::scrollbarOnElevatedQss();
    });
    pageLayout->addWidget(scroll, 1);

    auto *content = new QWidget;
    content->setAttribute(Qt::WA_StyledBackground, true);
    theme::applyThemedStyleSheet(content,
                                 [] { return QStringLiteral("QWidget { background: transparent; }"); });
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 8, 0, 20);
    row->setSpacing(0);
    auto *column = new QWidget(content);
    column->setMinimumWidth(420);
    column->setMaximumWidth(maxWidth);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    columnLayout->addWidget(panel);
    row->addStretch(1);
    // The column takes nearly all the width until it reaches its maximum, and the rest goes to the
    // sides. With maxWidth 630, a 1030 px viewport leaves 200 px on each side, while a 600 px one
    // gives the column about 588.
    row->addWidget(column, 100);
    row->addStretch(1);
    scroll->setWidget(content);
    return page;
}

// Panels start without a parent and get one in buildTabPage. The class chosen for a kind must
// match the static casts in applyContextToPanel and wireEpgPanel.
QWidget *AccountView::createPanel(PanelKind kind)
{
    switch (kind) {
    case GeneralInfo:
        return new GeneralInfoPanel(nullptr);
    case PlaylistSettings:
        return new PlaylistSettingsPanel(nullptr);
    case Customize:
        return new CustomizePanel(nullptr);
    case EpgSettings:
        return new EpgSettingsPanel(nullptr);
    case PlayerSettings:
        return new PlayerSettingsPanel(nullptr);
    case Connections:
        return new ConnectionsPanel(nullptr);
    case Categories:
        return new HiddenCategoriesPanel(nullptr);
    }
    return nullptr;
}

QWidget *AccountView::tabPageFor(PanelKind kind)
{
    if (!m_panels[kind]) {
        m_panels[kind] = createPanel(kind);
        // Wired on creation, so the guide panel has its manager and database before ensurePanelAt
        // applies the context.
        if (kind == EpgSettings)
            wireEpgPanel();
    }
    if (!m_pages[kind])
        m_pages[kind] = buildTabPage(m_panels[kind], kind == Categories ? 1000 : 630);
    return m_pages[kind];
}

void AccountView::wireEpgPanel()
{
    auto *epg = static_cast<EpgSettingsPanel *>(m_panels[EpgSettings]);
    // Removing the connection first keeps it single if this runs again; a double one would emit
    // epgConfigChanged twice per change.
    disconnect(epg, &EpgSettingsPanel::configChanged, this, &AccountView::epgConfigChanged);
    connect(epg, &EpgSettingsPanel::configChanged, this, &AccountView::epgConfigChanged);
    if (m_epgManager || m_db)
        epg->setEpgManager(m_epgManager, m_db);
}

// A page that is already set ends the call, so a context is applied once per rebuild, whether a
// tick or a tab change gets here first.
void AccountView::ensurePanelAt(int index)
{
    if (index < 0 || index >= m_tabs.size() || m_tabs[index].page)
        return;
    const PanelKind kind = m_tabs[index].kind;
    QWidget *page = tabPageFor(kind);
    // After a rebuild the cached page is still in the stack, so it is added only the first time.
    if (m_stack->indexOf(page) < 0)
        m_stack->addWidget(page);
    m_tabs[index].page = page;
    applyContextToPanel(kind);
}

void AccountView::applyContextToPanel(PanelKind kind)
{
    if (!m_hasContext || !m_panels[kind])
        return;
    QWidget *built = m_panels[kind];
    switch (kind) {
    case GeneralInfo: {
        auto *general = static_cast<GeneralInfoPanel *>(built);
        general->setApi(m_api);
        general->setAccount(m_info.userInfo, m_info.serverInfo);
        general->refresh();
        break;
    }
    case PlaylistSettings: {
        auto *playlist = static_cast<PlaylistSettingsPanel *>(built);
        playlist->setDatabase(m_db);
        playlist->syncClearButton();
        playlist->setPublicId(m_publicId);
        playlist->setWatchHistoryVisible(m_api);
        break;
    }
    case EpgSettings:
        static_cast<EpgSettingsPanel *>(built)->setContext(m_publicId, m_api);
        break;
    case PlayerSettings:
        static_cast<PlayerSettingsPanel *>(built)->setContext(m_publicId);
        break;
    case Connections:
        static_cast<ConnectionsPanel *>(built)->setContext(m_publicId, m_api, m_url, m_info.serverInfo);
        break;
    case Categories: {
        auto *categories = static_cast<HiddenCategoriesPanel *>(built);
        categories->setDatabase(m_db);
        categories->setContext(m_publicId, m_api);
        break;
    }
    case Customize:
        // This panel takes nothing from the playlist context and is only told to load again.
        static_cast<CustomizePanel *>(built)->loadFromSettings();
        break;
    default:
        break;
    }
}

void AccountView::resetCurrentTabScroll()
{
    const int index = m_tabBar->currentIndex();
    if (index < 0 || index >= m_tabs.size() || !m_tabs[index].page)
        return;
    // findChild prefers the most direct child, so this is the page's own scroll area and not one
    // nested in a panel.
    if (auto *scroll = m_tabs[index].page->findChild<QScrollArea *>()) {
        scroll->verticalScrollBar()->setValue(0);
        scroll->horizontalScrollBar()->setValue(0);
    }
}

// The timer is bound to this object, so a tick cannot arrive after the view is destroyed.
void AccountView::schedulePrewarm(int delayMs)
{
    m_tickPending = true;
    QTimer::singleShot(delayMs, this, &AccountView::prewarmTick);
}

// Attaches at most one page, then queues itself with no delay so that other events are handled in
// between. After a later rebuild it runs the same way, but finishPrewarm is not repeated.
void AccountView::prewarmTick()
{
    m_tickPending = false;
    if (!m_hasContext)
        return;
    for (int index = 0; index < m_tabs.size(); ++index) {
        if (!m_tabs[index].page) {
            ensurePanelAt(index);
            schedulePrewarm(0);
            return;
        }
    }
    if (!m_prewarmFinished)
        finishPrewarm();
}

// Shows whichever tab is current now, since changes made during the wait were ignored by
// onTabChanged.
void AccountView::finishPrewarm()
{
    m_prewarmFinished = true;
    m_tabBar->setEnabled(true);
    const int index = m_tabBar->currentIndex();
    if (index >= 0 && index < m_tabs.size()) {
        ensurePanelAt(index);
        m_stack->setCurrentWidget(m_tabs[index].page);
    }
    resetCurrentTabScroll();
}

void AccountView::onTabChanged(int index)
{
    if (index < 0 || index >= m_tabs.size() || !m_prewarmFinished)
        return;
    ensurePanelAt(index);
    m_stack->setCurrentWidget(m_tabs[index].page);
    resetCurrentTabScroll();
}

} // namespace xui
