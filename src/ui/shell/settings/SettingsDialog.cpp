/*
 * Shows the settings as a sidebar of pane names beside a stack of scrolling panes, with Cancel and
 * Apply below. The frame is made first, then buildNextPart adds one pane per call and finishBuild
 * adds what needs all of them, so a caller can spread the work out or have it done in one go.
 * Every show event completes the build and reloads the stored values; a later edit goes through
 * markDirty, which enables Apply. Apply stores the values, announces them and then asks its
 * follow-up questions. Texts are kept as untranslated sources in the list items, the row records
 * and the card and label lists, so that retranslateUi can set them again after a language change.
 */
#include "ui/shell/settings/SettingsDialog.h"
#include "ui/shell/settings/SidebarNames.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "core/util/PlatformHooks.h"
#include "kit/fonts/TypeScale.h"
#include "kit/layers/DialogHeader.h"
#include "kit/layers/MessageDialog.h"
#include "kit/layers/Toast.h"
#include "kit/platform/AppRestart.h"
#include "kit/svg/TintedSvg.h"
#include "kit/theme/SharedStyleSheets.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/ColorSchemePicker.h"
#include "kit/widgets/Divider.h"
#include "kit/widgets/GappedComboBox.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/InfoPopover.h"
#include "kit/widgets/KeyValueEditor.h"
#include "kit/widgets/Section.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/TextField.h"
#include "kit/widgets/ToggleSwitch.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace xui {

namespace {

constexpr int kWidth = 760;
// The left column's width, unless a translation's longest pane name needs more.
constexpr int kSidebarWidth = 200;
constexpr int kMinHeight = 560;
// The two roles keep what an item was made from: the icon's path, to tint it again for new
// colours, and the untranslated name, to translate it again for a new language.
constexpr int kIconPathRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;

// Handed over as a function rather than as a finished string, so that the colours can be looked up
// again for another theme. The selectors go by object name, so the footer and the sidebar must
// keep the names given to them in the constructor and finishBuild.
QString dialogStyle()
{
    return QStringLiteral("QWidget#SettingsFooter {  background: %1;  border-top: 1px solid %2;  "
                          "border-bottom-left-radius: %4px;  border-bottom-right-radius: %4px;}"
                          "QWidget#SettingsSidebar {  background: %3;  border-right: 1px solid %2;}")
        .arg(QLatin1String(theme::roles()->bgApp), theme::border::defaultBd(),
             QLatin1String(theme::roles()->surfaceSidebar), QString::number(12));
}

// The side padding of 12 px takes room from each pane name, and fitSidebarToItsNames measures
// against that room, so a change here can change the width of the column.
QString sidebarListStyle()
{
    const theme::Theme *t = theme::roles();
    const theme::AccentPalette accent = theme::accentPalette();
    return QStringLiteral(
               "QListWidget { background: transparent; border: none; outline: 0; }"
               "QListWidget::item {  padding: %1px %2px;  color: %3;  border-radius: %4px;  margin: %5px 0;}"
               "QListWidget::item:hover {  background: %6;  color: %7;}"
               "QListWidget::item:selected {  background: %8;  color: %9;}")
        .arg(QString::number(8), QString::number(12), QLatin1String(t->textPrimary), QString::number(8),
             QString::number(2), QLatin1String(t->controlBg), QLatin1String(t->textPrimary),
             QLatin1String(accent.softFill()), QLatin1String(accent.accent()));
}

// The second colour applies while the label is disabled, which also happens when the row or pane
// around it is disabled, since Qt passes that state down to children.
QString rowLabelStyle(const char *normal, const char *disabled)
{
    return QStringLiteral("QLabel { color: %1; background: transparent; }QLabel:disabled { color: %2; }")
        .arg(QLatin1String(normal), QLatin1String(disabled));
}

} // namespace

// Builds everything at once: the frame through the other constructor, then all remaining parts, so
// the dialog is complete when this returns.
SettingsDialog::SettingsDialog(QWidget *parent)
    : SettingsDialog(parent, InParts{})
{
    completeBuild();
}

// Returns a dialog with its frame only. The caller goes on with buildNextPart until it returns
// false; parts still lacking when the dialog is shown are built by showEvent.
SettingsDialog *SettingsDialog::createInParts(QWidget *parent)
{
    return new SettingsDialog(parent, InParts{});
}

// Makes only the frame: header, empty sidebar list and empty pane stack. The footer buttons do not
// exist until finishBuild, so code that can run before then must not count on them; markDirty
// tests for this.
SettingsDialog::SettingsDialog(QWidget *parent, InParts)
    : LayerWidget(parent)
{
    setObjectName(QStringLiteral("SettingsDialog"));
    setWindowTitle(tr("Settings"));
    theme::applyThemedStyleSheet(this, dialogStyle);
    setFixedWidth(kWidth);
    setMinimumHeight(kMinHeight);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_header = new DialogHeader(this);
    m_header->setIcon(QStringLiteral(":/icons/settings.svg"));
    connect(m_header, &DialogHeader::closeRequested, this, &LayerWidget::reject);
    layout->addWidget(m_header);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    auto *sidebar = new QWidget(this);
    sidebar->setObjectName(QStringLiteral("SettingsSidebar"));
    sidebar->setAttribute(Qt::WA_StyledBackground, true);
    sidebar->setFixedWidth(kSidebarWidth);
    auto *sidebarLayout = new QVBoxLayout(sidebar);
    sidebarLayout->setContentsMargins(12, 16, 12, 16);
    sidebarLayout->setSpacing(0);
    m_sidebarList = new QListWidget(sidebar);
    m_sidebarList->setFrameShape(QFrame::NoFrame);
    m_sidebarList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_sidebarList->setFocusPolicy(Qt::NoFocus);
    m_sidebarList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_sidebarList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_sidebarList->setIconSize(QSize(16, 16));
    m_sidebarList->setFont(ui::type::labelLarge());
    theme::applyThemedStyleSheet(m_sidebarList, sidebarListStyle);
    sidebarLayout->addWidget(m_sidebarList);
    body->addWidget(sidebar);

    m_paneStack = new QStackedWidget(this);
    body->addWidget(m_paneStack, 1);
    layout->addLayout(body, 1);
}

// Builds one part per call and returns true while more are to come. The counter moves on before
// the part is built. Calls one to five each add a pane, the sixth runs finishBuild and returns
// false, and later calls build nothing.
bool SettingsDialog::buildNextPart()
{
    // The panes in the order of the sidebar, then the sidebar entries, the
    // footer and the wiring that needs every pane.
    switch (m_partsBuilt++) {
    case 0:
        m_paneStack->addWidget(buildGeneralPane());
        return true;
    case 1:
        m_paneStack->addWidget(buildAppearancePane());
        return true;
    case 2:
        m_paneStack->addWidget(buildCachePane());
        return true;
    case 3:
        m_paneStack->addWidget(buildPlaybackPane());
        return true;
    case 4:
        m_paneStack->addWidget(buildParentalPane());
        return true;
    // The last part reports false at once, so a loop over this method ends without an extra call.
    case 5:
        finishBuild();
        return false;
    default:
        // A finished dialog comes here each time it is shown again, because showEvent calls
        // completeBuild; setting the counter back keeps it from growing with every show.
        m_partsBuilt = kPartCount;
        return false;
    }
}

// Works from any stage: it goes on from the parts already built, and on a finished dialog it makes
// a single call that changes nothing.
void SettingsDialog::completeBuild()
{
    while (buildNextPart()) {
    }
}

// Must run after the five panes are made, because the dirty tracking and retranslateUi use their
// controls directly.
void SettingsDialog::finishBuild()
{
    // The cast holds because the constructor gave the dialog a QVBoxLayout; the footer is added to
    // it below the header and the body.
    auto *layout = static_cast<QVBoxLayout *>(this->layout());
    // The order must match the cases of buildNextPart, since the row number serves as the index
    // into the pane stack. Row 2, for example, is Cache, and the third pane added is the cache
    // pane.
    addPaneItem(QT_TR_NOOP("General"), QStringLiteral(":/icons/settings.svg"));
    addPaneItem(QT_TR_NOOP("Appearance"), QStringLiteral(":/icons/palette.svg"));
    addPaneItem(QT_TR_NOOP("Cache"), QStringLiteral(":/icons/database.svg"));
    addPaneItem(QT_TR_NOOP("Playback"), QStringLiteral(":/icons/monitor-play.svg"));
    addPaneItem(QT_TR_NOOP("Parental control"), QStringLiteral(":/icons/lock.svg"));
    // A tinted icon is a picture with its colour fixed, so a new theme needs new ones, made from
    // the path stored with each item.
    theme::connectAppearance(this, [this] {
        for (int i = 0; i < m_sidebarList->count(); ++i) {
            QListWidgetItem *item = m_sidebarList->item(i);
            item->setIcon(
                QIcon(svg::tinted(item->data(kIconPathRole).toString(),
                                  QColor(QLatin1String(theme::roles()->textSecondary)), QSize(16, 16))));
        }
    });
    connect(m_sidebarList, &QListWidget::currentRowChanged, m_paneStack, &QStackedWidget::setCurrentIndex);
    // Set after the connection, so that the change of row from none to 0 also reaches the stack.
    m_sidebarList->setCurrentRow(0);

    auto *footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("SettingsFooter"));
    footer->setAttribute(Qt::WA_StyledBackground, true);
    footer->setFixedHeight(56);
    auto *footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(24, 12, 24, 12);
    footerRow->setSpacing(8);
    footerRow->addStretch(1);
    m_cancelButton = new Button(tr("Cancel"), Button::Variant::Outlined, Button::Size::Small, footer);
    m_applyButton = new Button(tr("Apply"), Button::Variant::Filled, Button::Size::Small, footer);
    m_applyButton->setDefault(true);
    footerRow->addWidget(m_cancelButton);
    footerRow->addWidget(m_applyButton);
    connect(m_cancelButton, &QPushButton::clicked, this, &LayerWidget::reject);
    connect(m_applyButton, &QPushButton::clicked, this, &SettingsDialog::saveToSettings);
    layout->addWidget(footer);

    // The controls are wired only after they have been built and filled; Apply is then disabled
    // until the first edit.
    wireDirtyTracking();
    m_applyButton->setEnabled(false);
    retranslateUi();
    // Connected last, because retranslateUi uses the footer buttons and the controls of every pane
    // and could not run on a half-built dialog.
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

// The name is the untranslated source text, marked with QT_TR_NOOP at the call so that the
// translation tools find it. It is shown translated and stored as written. The leading blank sets
// the text off from the icon and has to be repeated in retranslateUi.
void SettingsDialog::addPaneItem(const char *name, const QString &iconPath)
{
    auto *item = new QListWidgetItem(QStringLiteral(" ") + tr(name), m_sidebarList);
    item->setData(kIconPathRole, iconPath);
    item->setData(kNameRole, QString::fromLatin1(name));
    item->setIcon(
        QIcon(svg::tinted(iconPath, QColor(QLatin1String(theme::roles()->textSecondary)), QSize(16, 16))));
    item->setSizeHint(QSize(0, 36));
}

// Numbers outside the list are ignored. The list is empty until finishBuild, so a dialog still
// being built in parts ignores every request.
void SettingsDialog::openPane(int pane)
{
    if (pane < 0 || pane >= m_sidebarList->count())
        return;
    qCDebug(lcUi).noquote() << QStringLiteral("open pane row=%1").arg(pane);
    m_sidebarList->setCurrentRow(pane);
}

// Gives -1 while the sidebar has no entries, that is, before finishBuild.
int SettingsDialog::currentPane() const
{
    return m_sidebarList->currentRow();
}

// Adds a title with optional description, info button and control to a card, and records the
// labels for retranslateUi. The record keeps the text pointers themselves, so they must stay valid
// as long as the dialog, as string literals do. The control is moved into the new row, which is
// returned.
QWidget *SettingsDialog::addRow(QVBoxLayout *target, const char *title, const char *description,
                                QWidget *control, bool divider, const char *info)
{
    // Made under the card they go into: moved there afterwards, a row would
    // be polished again with everything in it.
    QWidget *card = target->parentWidget() ? target->parentWidget() : this;
    if (divider) {
        auto *line = new Divider(card);
        line->setInset(20);
        target->addWidget(line);
    }
    auto *row = new QWidget(card);
    row->setObjectName(QStringLiteral("SettingsRow"));
    row->setAttribute(Qt::WA_StyledBackground, true);
    row->setStyleSheet(QStringLiteral("QWidget#SettingsRow { background: transparent; }"));
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(20, 12, 20, 12);
    rowLayout->setSpacing(16);

    Row record;
    record.titleSource = title;
    record.descriptionSource = description;
    record.infoSource = info;
    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    record.title = new QLabel(title ? tr(title) : QString(), row);
    record.title->setFont(ui::type::labelLarge());
    theme::applyThemedStyleSheet(record.title, [] {
        return rowLabelStyle(theme::roles()->textPrimary, theme::roles()->textDisabled);
    });
    // A null or empty info text gives a plain title; otherwise the title shares a line with a
    // small button, and the stretch after it keeps the button next to the title.
    if (info && *info) {
        auto *titleLine = new QHBoxLayout;
        titleLine->setContentsMargins(0, 0, 0, 0);
        titleLine->setSpacing(4);
        titleLine->addWidget(record.title);
        auto *button = new IconButton(row);
        button->setFixedSize(14, 14);
        button->setChrome(IconButton::Chrome::Plain);
        const auto tint = [button] {
            button->setIconPixmap(svg::tinted(QStringLiteral(":/icons/info.svg"),
                                              QColor(QLatin1String(theme::roles()->textTertiary)),
                                              QSize(12, 12)));
        };
        tint();
        theme::connectAppearance(button, tint);
        button->setToolTip(tr("Show info"));
        record.info = button;
        record.infoText = tr(info);
        InfoPopover::attachToButton(button, record.infoText);
        titleLine->addWidget(button);
        titleLine->addStretch(1);
        texts->addLayout(titleLine);
    } else {
        texts->addWidget(record.title);
    }
    if (description && *description) {
        record.description = new QLabel(tr(description), row);
        record.description->setWordWrap(true);
        record.description->setFont(ui::type::bodySmall());
        theme::applyThemedStyleSheet(record.description, [] {
            return rowLabelStyle(theme::roles()->textSecondary, theme::roles()->textTertiary);
        });
        texts->addWidget(record.description);
    }
    // The texts take all spare width, which pushes the control to the far end of the row and lets
    // a long description wrap in what is left.
    rowLayout->addLayout(texts, 1);
    if (control) {
        control->setParent(row);
        rowLayout->addWidget(control, 0, Qt::AlignVCenter);
    }
    target->addWidget(row);
    // The position in this list identifies a row later: retranslateUi finds the screenshot row by
    // its index, so records must not be reordered or removed.
    m_rows.append(record);
    return row;
}

// The top bar's ends change sides in a right-to-left layout, so the text depends on the direction
// at the time of the call. It returns the untranslated source; retranslateUi asks again because a
// new language can turn the direction round.
const char *SettingsDialog::screenshotButtonDescription()
{
    return QGuiApplication::isRightToLeft()
               ? QT_TR_NOOP("Show a small capture button at the left end of the top bar.")
               : QT_TR_NOOP("Show a small capture button at the right end of the top bar.");
}

// A pane: a scroll area in the pane stack around one card and a closing
// stretch; rows go into the card. The area and the content are in their
// places, with their style sheets, before any row is made: a style sheet set
// on a widget, or a widget moved under a styled one, polishes everything
// below it again, so a pane built first and wrapped afterwards was polished
// once more for each wrapping step.
QWidget *SettingsDialog::newPaneContent(Section **card, const QString &iconPath)
{
    auto *area = new QScrollArea(m_paneStack);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    theme::applyThemedStyleSheet(area, [] {
        return QStringLiteral("QScrollArea { background: transparent; border: none; }") +
               theme::scrollbarOnElevatedQss();
    });
    area->viewport()->setAutoFillBackground(false);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("SettingsPane"));
    content->setAttribute(Qt::WA_StyledBackground, true);
    theme::applyThemedStyleSheet(content, [] {
        return QStringLiteral("QWidget#SettingsPane { background: %1; }")
            .arg(QLatin1String(theme::roles()->bgApp));
    });
    // The scroll area takes ownership of the content and places it under its viewport.
    area->setWidget(content);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(20);
    *card = new Section(QString(), iconPath, content);
    layout->addWidget(*card);
    // The stretch takes the height the card does not need, so a short card stays at the top of the
    // pane.
    layout->addStretch(1);
    return content;
}

// The scroll area newPaneContent put the content in.
QWidget *SettingsDialog::scrollPaneOf(QWidget *content)
{
    // The climb goes from the content to the viewport and then to the area. Content that is in no
    // scroll area gives null.
    QWidget *area = content;
    while (area && !qobject_cast<QScrollArea *>(area))
        area = area->parentWidget();
    return area;
}

GappedComboBox *SettingsDialog::newCombo()
{
    auto *combo = new GappedComboBox(this);
    combo->setCursor(Qt::PointingHandCursor);
    combo->setFixedWidth(220);
    combo->setIconSize(QSize(14, 14));
    theme::applyThemedStyleSheet(combo, theme::comboBoxQss);
    applyComboFont(combo);
    // StrongFocus accepts focus by click and Tab but not by wheel. Together with the event filter
    // this keeps a wheel turn meant for the pane from changing a value.
    combo->setFocusPolicy(Qt::StrongFocus);
    combo->installEventFilter(this);
    return combo;
}

// The popup's list is a widget with a font of its own, so both fonts are set, now and after each
// change of appearance. The gap exists only in GappedComboBox, hence the cast; another combo box
// just gets the font and the height.
void SettingsDialog::applyComboFont(QComboBox *combo)
{
    const auto apply = [combo] {
        combo->setFont(ui::type::bodyMedium());
        if (combo->view())
            combo->view()->setFont(ui::type::bodyMedium());
    };
    apply();
    theme::connectAppearance(combo, apply);
    combo->setMinimumHeight(36);
    if (auto *gapped = qobject_cast<GappedComboBox *>(combo))
        gapped->gap = 6;
}

bool SettingsDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A wheel over a list that has no focus scrolls the pane instead.
    if (event->type() == QEvent::Wheel) {
        auto *combo = qobject_cast<QComboBox *>(watched);
        if (combo && !combo->hasFocus()) {
            // Both halves are needed: returning true keeps the combo box from seeing the event,
            // and ignoring it lets Qt offer it to the parent widgets, up to the scroll area.
            event->ignore();
            return true;
        }
    }
    return LayerWidget::eventFilter(watched, event);
}

// The build must be complete before the values are loaded into its controls. Loading on each show
// event also drops edits left over from a dialog that was cancelled.
void SettingsDialog::showEvent(QShowEvent *event)
{
    completeBuild();
    loadFromSettings();
    LayerWidget::showEvent(event);
}

void SettingsDialog::hideEvent(QHideEvent *event)
{
    LayerWidget::hideEvent(event);
}

// Only the first edit after a load or an apply does anything; further ones return early. The flag
// is not cleared when a value is set back by hand, only by loadFromSettings and finishApply.
void SettingsDialog::markDirty()
{
    // Filling the lists while the dialog is built changes nothing either.
    if (m_loading || m_dirty || !m_applyButton)
        return;
    m_dirty = true;
    m_applyButton->setEnabled(true);
}

// Lists the controls whose edits enable Apply; a new control that Apply should store must be added
// here as well. The theme and language lists are not among them. The casts give the differing
// combo box types one common type for the loop.
void SettingsDialog::wireDirtyTracking()
{
    for (QComboBox *combo :
         {static_cast<QComboBox *>(m_ramCombo), static_cast<QComboBox *>(m_diskCombo),
          static_cast<QComboBox *>(m_colorSpaceCombo), static_cast<QComboBox *>(m_colorRangeCombo),
          static_cast<QComboBox *>(m_logLevelCombo)})
        connect(combo, &QComboBox::currentIndexChanged, this, &SettingsDialog::markDirty);
    for (ToggleSwitch *toggle : {m_closeToTray, m_confirmQuit, m_singleInstance, m_screenshot, m_cast})
        connect(toggle, &ToggleSwitch::toggled, this, &SettingsDialog::markDirty);
    connect(m_paramsEditor, &KeyValueEditor::changed, this, &SettingsDialog::markDirty);
    // The colour controls depend on the engine, so they are updated even while loading, when
    // markDirty returns without effect.
    connect(m_engineCombo, &QComboBox::currentIndexChanged, this, [this] {
        markDirty();
        updateColorControlsEnabled();
    });
}

// Setting the controls fires the same signals as an edit, so m_loading stays up until all are
// filled. The flags are put back at the end, leaving the dialog clean with Apply disabled.
void SettingsDialog::loadFromSettings()
{
    m_loading = true;
    loadCacheGeneralAppearance();
    m_windowResetPending = false;
    loadPlayback();
    refreshParentalState();
    syncLanguageComboSelection();
    m_dirty = false;
    m_loading = false;
    m_applyButton->setEnabled(false);
}

// The playback values come last because applyPlayback reports what changed, and finishApply
// decides from that report which questions to ask.
void SettingsDialog::saveToSettings()
{
    qCInfo(lcUi).noquote() << QStringLiteral("saving");
    applyCacheGeneralAppearance();
    finishApply(applyPlayback());
}

// Runs after the values have been applied, so declining either question undoes nothing. The signal
// goes out before the questions, and listeners do not wait for the answers. One apply can ask
// both, the restart last.
void SettingsDialog::finishApply(const PlaybackChanges &changes)
{
    m_dirty = false;
    m_applyButton->setEnabled(false);
    emit settingsApplied();

    // Asked only when this apply switched casting on; the rule is not looked up otherwise, and an
    // existing rule skips the question.
    if (changes.castSwitchedOn && !castfw::ruleExists()) {
        if (MessageDialog::confirm(
                this, tr("Allow casting through Windows Firewall"),
                tr("To let casting work without repeated prompts, Windows needs to allow Lumivex "
                   "Player through the firewall. You will see a permission request. Continue?"),
                MessageDialog::Info, tr("Continue"), tr("Skip"))) {
            // Only the results 1 and 2 bring up the hint; any other result passes without a
            // message, and the restart question can still follow.
            const int granted = castfw::grantAccess();
            if (granted == 1 || granted == 2)
                Toast::show(
                    this,
                    tr("Casting is on. If Windows asks for firewall access the first time you cast, choose "
                       "Allow."),
                    Toast::Info, 3000);
        }
    }
    if (!changes.restartRequired)
        return;
    if (!MessageDialog::confirm(
            this, tr("Restart required"),
            tr("VLC engine settings changed. The app needs to restart for them to take effect. "
               "Restart now?"),
            MessageDialog::Info, tr("Restart now"), tr("Later")))
        return;
    app_restart::restartNow(this, tr("Please close and reopen the app manually."), m_restart);
}

void SettingsDialog::fitSidebarToItsNames()
{
    // Each pane's name whole on its line, in every language: the column
    // widens (and the pane beside it narrows) by what the longest name lacks
    // in the room the list's style gives an item's text at the usual width.
    QWidget *sidebar = m_sidebarList->parentWidget();
    // The width an item has at the usual column width: with a frame width of 0 this is 200 - 12 -
    // 12 = 176.
    const QMargins margins = sidebar->layout()->contentsMargins();
    // The style sheet and font must be in effect before measuring, which Qt may otherwise put off
    // until the list is first shown.
    m_sidebarList->ensurePolished();
    const int itemWidth = kSidebarWidth - margins.left() - margins.right() - 2 * m_sidebarList->frameWidth();
    // Starting from 0 means the column never gets narrower than usual. If the names lack 0, 30 and
    // 12 pixels, the largest wins: the column becomes 230 wide and the pane shrinks from 560 to
    // 530.
    int lacking = 0;
    for (int i = 0; i < m_sidebarList->count(); ++i)
        lacking = std::max(lacking, sidebar_names::lacking(m_sidebarList, i, itemWidth));
    sidebar->setFixedWidth(kSidebarWidth + lacking);
}

// Runs at the end of the build and after each language change. Every text is translated from its
// stored source, not from what is on screen, so it can run any number of times.
void SettingsDialog::retranslateUi()
{
    setWindowTitle(tr("Settings"));
    m_header->setTitle(tr("Settings"));
    for (int i = 0; i < m_sidebarList->count(); ++i) {
        QListWidgetItem *item = m_sidebarList->item(i);
        item->setText(QStringLiteral(" ") + tr(item->data(kNameRole).toString().toLatin1().constData()));
    }
    // Has to follow the loop above, since it measures the names in the new language.
    fitSidebarToItsNames();
    m_cancelButton->setText(tr("Cancel"));
    m_applyButton->setText(tr("Apply"));
    for (const auto &[card, title] : std::as_const(m_cards))
        card->setTitle(tr(title));
    for (const auto &[label, text] : std::as_const(m_labels))
        label->setText(tr(text));

    // The choice is remembered by its data, because the visible names are about to change and
    // refilling the list loses the current row.
    const QString theme = m_themeCombo->currentData().toString();
    // Refilling moves the current index without any edit by the user. The former flag is put back
    // rather than cleared, so a call made during a load does not end the loading state early.
    const bool wasLoading = std::exchange(m_loading, true);
    populateThemeCombo();
    const int themeIndex = m_themeCombo->findData(theme);
    // A theme no longer in the list falls back to the last entry: with three entries that is index
    // 2, and with an empty list -1, which means no selection.
    m_themeCombo->setCurrentIndex(themeIndex >= 0 ? themeIndex : m_themeCombo->count() - 1);
    m_loading = wasLoading;

    m_paramsTitle->setText(tr("Global parameters"));
    m_paramsDescription->setText(
        tr("libvlc options passed when the engine starts, one --key=value per row (leave "
           "the value empty for a flag). Applies to every playlist after an app restart."));
    m_paramsDefaults->setText(tr("Restore defaults"));
    m_paramsDefaults->setToolTip(tr("Reset the list to the stock engine parameters, then Save to apply"));
    m_appearanceDefaults->setText(tr("Restore defaults"));

    m_currentPassword->setLabel(tr("Current password"));
    m_newPassword->setLabel(tr("New password"));
    m_confirmPassword->setLabel(tr("Confirm new password"));
    m_parentalCancel->setText(tr("Cancel"));
    m_parentalSave->setText(tr("Save"));
    m_parentalSend->setText(tr("Send"));
    m_parentalRemove->setText(tr("Remove"));
    refreshParentalState();

    // The language just loaded has set the layout's direction already.
    if (m_screenshotRow >= 0 && m_screenshotRow < m_rows.size())
        m_rows[m_screenshotRow].descriptionSource = screenshotButtonDescription();
    // Comes after the screenshot row has its new source text, so that the loop translates the
    // right one. Rows made without a title, description or info keep those parts untouched.
    for (Row &row : m_rows) {
        if (row.titleSource)
            row.title->setText(tr(row.titleSource));
        if (row.description && row.descriptionSource)
            row.description->setText(tr(row.descriptionSource));
        if (row.info) {
            row.info->setToolTip(tr("Show info"));
            if (row.infoSource) {
                row.infoText = tr(row.infoSource);
                // Attached again because the popover was given the text in the previous language.
                InfoPopover::attachToButton(row.info, row.infoText);
            }
        }
    }
    bool wasLoadingLanguages = std::exchange(m_loading, true);
    populateLanguageCombo();
    m_loading = wasLoadingLanguages;
}

} // namespace xui
