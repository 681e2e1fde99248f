/*
 * Shows the application's log in a single separate window and follows it live. On the first show
 * the window loads a snapshot of the logger; later entries arrive through the notifier, wait in
 * m_pendingEntries and reach the model in timed batches. The list sees them through the filter
 * proxy, which the severity chips and the search field control. m_followTail decides whether a
 * batch scrolls the list to the end or is announced by the pill. Copying takes the rows shown,
 * while saving copies the logger's file.
 */
#include "ui/shell/logs/LogsDialog.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "kit/fonts/TypeScale.h"
#include "kit/layers/Toast.h"
#include "kit/platform/WindowChrome.h"
#include "kit/svg/TintedSvg.h"
#include "ui/shell/logs/LogDelegate.h"
#include "ui/shell/logs/LogFilterProxy.h"
#include "ui/shell/logs/LogModel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace xui {

namespace {

// Becomes null by itself when the viewer is destroyed on close, which is how showSingleton knows
// that a new one is needed.
QPointer<LogsDialog> openViewer;

// Kept inside a function so that it is constructed on first use. While it is empty, saveToFile
// asks with the normal file dialog.
LogsDialog::SavePathChooser &savePathChooser()
{
    static LogsDialog::SavePathChooser chooser;
    return chooser;
}

const QColor kCaption(0x28, 0x2C, 0x34);
const QColor kIconGrey(0x6B, 0x70, 0x79);
const QColor kBrightText(0xE6, 0xE6, 0xEA);
// About 30 batches a second at most, however fast entries arrive.
constexpr int kFlushMs = 33;
constexpr int kSearchPauseMs = 120;
// How far from the end the list may stand and still count as being at the end: with a scroll
// maximum of 1000, 996 follows new entries and 995 does not.
constexpr int kTailSlackPx = 4;
constexpr int kPillLiftPx = 15;

// The constructor fills the places in order: %1 ground, %2 dividing lines, %3 search field ground,
// %4 bright text, %5 search field border, %6 border of the focused field and the pill. A new place
// needs a new argument there.
const char kWindowStyle[] =
    "QWidget#LogsDialog { background:%1; }"
    "#LogsHeader { background:%1; border-bottom:1px solid %2; }"
    "#LogsFooter { background:%1; border-top:1px solid %2; }"
    "QListView#LogList { background:%1; border:none; outline:0; }"
    "QLineEdit#LogSearch {  background:%3; color:%4; border:1px solid %5;  border-radius:8px; padding:5px "
    "8px;  "
    "selection-background-color:#2C5C9E; selection-color:#FFFFFF;}"
    "QLineEdit#LogSearch:focus { border:1px solid %6; }"
    "#LogsFooter QPushButton {  background:transparent; color:#B8BAC0;  border:1px solid transparent; "
    "border-radius:8px; padding:6px 14px;}"
    "#LogsFooter QPushButton:hover { background:rgba(255,255,255,0.06); color:%4; }"
    "#LogsFooter QPushButton:pressed { background:rgba(255,255,255,0.10); }"
    "#LogPill {  background:rgba(48,48,60,0.98); color:%4;  border:1px solid %6; border-radius:15px; "
    "padding:6px "
    "16px;}"
    "#LogPill:hover { background:rgba(60,60,74,0.98); }"
    "QScrollBar:vertical {  background:%1; width:12px; margin:0; border:none;}"
    "QScrollBar::handle:vertical {  background:#3A3A45; min-height:36px; border-radius:5px; margin:3px;}"
    "QScrollBar::handle:vertical:hover { background:#484854; }"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {  height:0; width:0; background:none; "
    "border:none;}"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background:%1; }";

// The colour goes in twice: as separate red, green and blue numbers (%3 to %5), because rgba()
// needs them for the translucent fill and border, and as a hex name (%6) for the text of a checked
// chip.
const char kChipStyle[] = "QPushButton {  background: transparent;  color: %1;  border: 1px solid %2;  "
                          "border-radius: 13px;  padding: 4px 11px;}"
                          "QPushButton:hover { background: rgba(255,255,255,0.05); }"
                          "QPushButton:checked {  background: rgba(%3,%4,%5,0.16);  color: %6;  border: 1px "
                          "solid rgba(%3,%4,%5,0.42);}";

QColor chipColor(logger::Severity severity)
{
    const int value = int(severity);
    return value >= 0 && value <= 3 ? LogDelegate::levelColor(severity) : kBrightText;
}

// Uses the dialog's own tr, so the names belong to the LogsDialog translation context although
// this is a free function.
QString chipName(logger::Severity severity)
{
    switch (severity) {
    case logger::Severity::Debug:
        return LogsDialog::tr("Debug");
    case logger::Severity::Info:
        return LogsDialog::tr("Info");
    case logger::Severity::Warning:
        return LogsDialog::tr("Warning");
    case logger::Severity::Error:
        return LogsDialog::tr("Error");
    }
    return {};
}

// Without focus on click, pressing a button leaves the keyboard focus in the list or the search
// field.
QPushButton *footerButton(QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(ui::type::labelMedium());
    return button;
}

// The top-level window the viewer opens over: the active one unless that is
// the viewer itself, else the first visible window that is not the viewer.
QWidget *referenceWindow()
{
    QWidget *active = QApplication::activeWindow();
    if (active && active->objectName() != QLatin1String("LogsDialog"))
        return active;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *widget : windows) {
        if (widget->isWindow() && widget->isVisible() && widget->objectName() != QLatin1String("LogsDialog"))
            return widget;
    }
    return nullptr;
}

} // namespace

// Builds the whole window but loads no entries; that waits for the first showEvent. The order
// matters at the end: retranslateUi writes to the labels, buttons and chips and reads counts from
// the model, so it can only run once all of these exist.
LogsDialog::LogsDialog(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("LogsDialog"));
    // A QWidget subclass paints its style sheet background only with this attribute set; the
    // header and footer below need it as well.
    setAttribute(Qt::WA_StyledBackground, true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x21, 0x25, 0x2B));
    pal.setColor(QPalette::Base, QColor(0x21, 0x25, 0x2B));
    setPalette(pal);
    setAutoFillBackground(true);
    win_chrome::setCaptionColor(this, kCaption);
    setStyleSheet(QString::fromLatin1(kWindowStyle)
                      .arg(QStringLiteral("#21252B"), QStringLiteral("#2E2E38"), QStringLiteral("#141417"),
                           QStringLiteral("#E6E6EA"), QStringLiteral("#26262B"), QStringLiteral("#3A3A42")));
    setMinimumSize(720, 460);
    resize(960, 640);

    m_model = new LogModel(this);
    m_proxy = new LogFilterProxy(this);
    m_proxy->setSourceModel(m_model);
    m_delegate = new LogDelegate(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("LogsHeader"));
    header->setAttribute(Qt::WA_StyledBackground, true);
    header->setFixedHeight(58);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(18, 0, 16, 0);
    headerRow->setSpacing(10);
    m_titleLabel = new QLabel(header);
    m_titleLabel->setFont(ui::type::titleStrong());
    m_titleLabel->setStyleSheet(QStringLiteral("color:#E8E8EC;"));
    headerRow->addWidget(m_titleLabel);
    headerRow->addStretch(1);
    m_searchEdit = new QLineEdit(header);
    m_searchEdit->setObjectName(QStringLiteral("LogSearch"));
    m_searchEdit->setFont(ui::type::bodyMedium());
    m_searchEdit->setFixedWidth(240);
    m_searchEdit->setClearButtonEnabled(false);
    const QSize iconSize(16, 16);
    m_searchEdit->addAction(QIcon(svg::tinted(QStringLiteral(":/icons/search.svg"), kIconGrey, iconSize)),
                            QLineEdit::LeadingPosition);
    m_clearSearchAction = m_searchEdit->addAction(
        QIcon(svg::tinted(QStringLiteral(":/icons/search-x.svg"), kIconGrey, iconSize)),
        QLineEdit::TrailingPosition);
    m_clearSearchAction->setVisible(false);
    headerRow->addWidget(m_searchEdit);
    headerRow->addSpacing(4);
    auto *chipRow = new QHBoxLayout;
    chipRow->setContentsMargins(0, 0, 0, 0);
    chipRow->setSpacing(6);
    for (size_t i = 0; i < m_chips.size(); ++i) {
        m_chips[i] = buildChip(m_chipSeverities[i]);
        chipRow->addWidget(m_chips[i]);
    }
    headerRow->addLayout(chipRow);
    layout->addWidget(header);

    m_logList = new QListView(this);
    m_logList->setObjectName(QStringLiteral("LogList"));
    m_logList->setModel(m_proxy);
    m_logList->setItemDelegate(m_delegate);
    // Lets the view measure one row and reuse the height for the rest, which keeps long logs
    // quick. It holds only while the delegate gives every row the same height.
    m_logList->setUniformItemSizes(true);
    m_logList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_logList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_logList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_logList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_logList->setFocusPolicy(Qt::StrongFocus);
    m_logList->setMouseTracking(true);
    m_logList->viewport()->setMouseTracking(true);
    // Resizes of the viewport reach eventFilter, which moves the pill along.
    m_logList->viewport()->installEventFilter(this);
    layout->addWidget(m_logList, 1);

    auto *footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("LogsFooter"));
    footer->setAttribute(Qt::WA_StyledBackground, true);
    footer->setFixedHeight(54);
    auto *footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(16, 0, 16, 0);
    footerRow->setSpacing(8);
    m_clearButton = footerButton(footer);
    m_copyButton = footerButton(footer);
    m_copyAllButton = footerButton(footer);
    m_saveButton = footerButton(footer);
    m_closeButton = footerButton(footer);
    footerRow->addWidget(m_clearButton);
    footerRow->addWidget(m_copyButton);
    footerRow->addWidget(m_copyAllButton);
    footerRow->addWidget(m_saveButton);
    footerRow->addStretch(1);
    footerRow->addWidget(m_closeButton);
    layout->addWidget(footer);

    // A child of the dialog that is in no layout, so that it can float over the list; positionPill
    // has to place it by hand.
    m_newLogsPill = new QPushButton(this);
    m_newLogsPill->setObjectName(QStringLiteral("LogPill"));
    m_newLogsPill->setCursor(Qt::PointingHandCursor);
    m_newLogsPill->setFocusPolicy(Qt::NoFocus);
    m_newLogsPill->setFont(ui::type::labelMedium());
    m_newLogsPill->setIcon(
        QIcon(svg::tinted(QStringLiteral(":/icons/chevron-down.svg"), kBrightText, iconSize)));
    m_newLogsPill->setIconSize(iconSize);
    m_newLogsPill->hide();

    // Only set up here. The first showEvent starts it, after the snapshot is loaded.
    m_flushTimer = new QTimer(this);
    m_flushTimer->setInterval(kFlushMs);
    m_searchTimer = new QTimer(this);
    m_searchTimer->setInterval(kSearchPauseMs);
    m_searchTimer->setSingleShot(true);

    // Clicking the pill resumes following: later batches scroll along again until the user moves
    // away from the end.
    connect(m_newLogsPill, &QPushButton::clicked, this, [this] {
        m_followTail = true;
        m_unseenCount = 0;
        hidePill();
        m_logList->scrollToBottom();
    });
    connect(m_flushTimer, &QTimer::timeout, this, &LogsDialog::flushPending);
    connect(m_searchTimer, &QTimer::timeout, this, &LogsDialog::applySearch);
    // Starting a running timer restarts it, so the filter is applied 120 ms after the last
    // keystroke and not for each letter. The clear icon reacts at once.
    connect(m_searchEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_clearSearchAction->setVisible(!text.isEmpty());
        m_searchTimer->start();
    });
    connect(m_clearSearchAction, &QAction::triggered, m_searchEdit, &QLineEdit::clear);
    connect(m_logList->verticalScrollBar(), &QScrollBar::valueChanged, this, &LogsDialog::onScrolled);
    connect(m_model, &LogModel::countsChanged, this, &LogsDialog::updateCounts);
    connect(m_clearButton, &QPushButton::clicked, this, &LogsDialog::clearLog);
    connect(m_copyButton, &QPushButton::clicked, this, &LogsDialog::copyToClipboard);
    connect(m_copyAllButton, &QPushButton::clicked, this, &LogsDialog::copyAllToClipboard);
    connect(m_saveButton, &QPushButton::clicked, this, &LogsDialog::saveToFile);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    connect(logger::notifier(), &logger::Notifier::cleared, this, &LogsDialog::onLogCleared);

    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

LogsDialog *LogsDialog::openInstance()
{
    return openViewer.data();
}

// Brings an open viewer to the front, even from a minimised state, or creates one. A new viewer
// has no parent and deletes itself on close, so no caller owns it.
void LogsDialog::showSingleton()
{
    QWidget *reference = referenceWindow();
    if (openViewer) {
        openViewer->showNormal();
        openViewer->raise();
        openViewer->activateWindow();
        return;
    }
    auto *viewer = new LogsDialog(nullptr);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    openViewer = viewer;
    // Takes 90% of the reference window, but not less than the viewer's minimum, and centres on
    // it. A frame of 1200 x 800 gives 1080 x 720, placed 60 px right and 40 px down from its
    // corner. Without a reference window the size set in the constructor stays.
    if (reference) {
        const QRect frame = reference->frameGeometry();
        const int width = std::max(viewer->minimumWidth(), qRound(frame.width() * 0.9));
        const int height = std::max(viewer->minimumHeight(), qRound(frame.height() * 0.9));
        viewer->resize(width, height);
        viewer->move(frame.x() + (frame.width() - width) / 2, frame.y() + (frame.height() - height) / 2);
    }
    win_chrome::disableTransitions(viewer);
    win_chrome::cloak(viewer, true);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    win_chrome::setCaptionColor(viewer, kCaption);
    // The viewer is the timer's context object, so closing it within the 140 ms drops the callback
    // and the captured pointer is not used after deletion. Cloaking and transitions, both switched
    // before the show, are put back here together.
    QTimer::singleShot(140, viewer, [viewer] {
        win_chrome::setCaptionColor(viewer, kCaption);
        win_chrome::flushCompositor();
        win_chrome::cloak(viewer, false);
        win_chrome::restoreTransitions(viewer);
    });
}

// Applies to the whole process, not to one dialog. An empty function brings the file dialog back.
void LogsDialog::setSavePathChooser(SavePathChooser chooser)
{
    savePathChooser() = std::move(chooser);
}

// Prefers the desktop and falls back to the documents folder. The time in the name goes down to
// the second, so exports made at different seconds get different suggestions.
QString LogsDialog::suggestedSavePath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString name = QStringLiteral("lumivexplayer-%1.log")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    return QDir(folder).filePath(name);
}

// Returns null for a severity that has no chip.
QPushButton *LogsDialog::chip(logger::Severity severity) const
{
    for (size_t i = 0; i < m_chips.size(); ++i) {
        if (m_chipSeverities[i] == severity)
            return m_chips[i];
    }
    return nullptr;
}

QPushButton *LogsDialog::buildChip(logger::Severity severity)
{
    auto *chip = new QPushButton(this);
    chip->setCheckable(true);
    chip->setChecked(true);
    chip->setCursor(Qt::PointingHandCursor);
    chip->setFocusPolicy(Qt::NoFocus);
    chip->setFont(ui::type::labelMedium());
    const QColor color = chipColor(severity);
    chip->setStyleSheet(QString::fromLatin1(kChipStyle)
                            .arg(QStringLiteral("#6B7079"), QStringLiteral("#26262B"),
                                 QString::number(color.red()), QString::number(color.green()),
                                 QString::number(color.blue()), color.name(QColor::HexRgb)));
    // Connected after setChecked(true), so building a chip does not run recomputeMask while
    // m_chips is still partly filled.
    connect(chip, &QPushButton::toggled, this, &LogsDialog::recomputeMask);
    return chip;
}

// Runs once from the constructor and again on each language change. The chip captions combine a
// name and a count, so updateCounts rewrites them at the end.
void LogsDialog::retranslateUi()
{
    setWindowTitle(tr("Application Logs"));
    m_titleLabel->setText(tr("Application Logs"));
    m_searchEdit->setPlaceholderText(tr("Search logs"));
    m_clearButton->setText(tr("Clear"));
    m_copyButton->setText(tr("Copy"));
    m_copyAllButton->setText(tr("Copy all"));
    m_saveButton->setText(tr("Save"));
    m_closeButton->setText(tr("Close"));
    // Room for a three-digit count, so the row does not move as counts grow.
    const QFontMetrics metrics(ui::type::labelMedium());
    for (size_t i = 0; i < m_chips.size(); ++i)
        m_chips[i]->setMinimumWidth(
            metrics.horizontalAdvance(chipName(m_chipSeverities[i]) + QStringLiteral("  888")) + 28);
    updateCounts();
}

// The counts come from the model, not the proxy: a chip tells how many entries of its severity are
// held, even when it is switched off or a search hides them.
void LogsDialog::updateCounts()
{
    for (size_t i = 0; i < m_chips.size(); ++i)
        m_chips[i]->setText(QStringLiteral("%1  %2").arg(
            chipName(m_chipSeverities[i]), QString::number(m_model->countFor(m_chipSeverities[i]))));
}

// Rebuilds the mask from all chips instead of flipping one bit, so it cannot drift from what they
// show. A checked chip with severity value 2 adds 4; with no chip checked the mask is 0 and the
// list is empty.
void LogsDialog::recomputeMask()
{
    int mask = 0;
    for (size_t i = 0; i < m_chips.size(); ++i) {
        if (m_chips[i]->isChecked())
            mask |= 1 << int(m_chipSeverities[i]);
    }
    m_proxy->setSeverityMask(mask);
    scrollToBottomDeferred();
}

void LogsDialog::applySearch()
{
    m_proxy->setSearchText(m_searchEdit->text());
    scrollToBottomDeferred();
}

void LogsDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    win_chrome::setCaptionColor(this, kCaption);
    // A window can be shown more than once. A second pass would connect entryAdded again, and each
    // new entry would then be queued twice.
    if (!m_initialised) {
        m_initialised = true;
        // Subscribed before the snapshot, so nothing logged in between is
        // lost; whatever arrives that the snapshot already holds (sequence
        // not above its newest) is dropped, so nothing shows twice.
        connect(
            logger::notifier(), &logger::Notifier::entryAdded, this,
            [this](const logger::Entry &entry) {
                // With a snapshot ending at sequence 40, a late 40 is dropped and 41 is kept. The
                // queued connection delivers entries in the dialog's own thread, so the pending
                // list needs no lock.
                if (entry.sequence > m_snapshotSequence)
                    m_pendingEntries.append(entry);
            },
            Qt::QueuedConnection);
        const QList<logger::Entry> snapshot = logger::snapshot();
        m_snapshotSequence = snapshot.isEmpty() ? 0 : snapshot.constLast().sequence;
        m_model->setEntries(snapshot);
        m_flushTimer->start();
        updateCounts();
        scrollToBottomDeferred();
    }
    positionPill();
}

// Runs on each tick of the flush timer and hands over everything collected since the last one as a
// single insertion.
void LogsDialog::flushPending()
{
    if (m_pendingEntries.isEmpty())
        return;
    // Takes the batch and leaves an empty list behind, so no entry is appended a second time on
    // the next tick.
    const QList<logger::Entry> batch = std::exchange(m_pendingEntries, {});
    // Rows are counted in the proxy, before and after, so entries that the filter hides do not
    // raise the number on the pill.
    const int before = m_proxy->rowCount();
    m_model->appendEntries(batch);
    const int after = m_proxy->rowCount();
    if (m_followTail) {
        m_logList->scrollToBottom();
        m_unseenCount = 0;
        hidePill();
    } else if (after > before) {
        m_unseenCount += after - before;
        showPill();
    }
}

// The text is set before placing, because the pill's width depends on it. The number passed to tr
// selects the plural form in the current language.
void LogsDialog::showPill()
{
    m_newLogsPill->setText(tr("%n new logs", nullptr, m_unseenCount));
    positionPill();
    m_newLogsPill->show();
    m_newLogsPill->raise();
}

void LogsDialog::hidePill()
{
    m_newLogsPill->hide();
}

// Centres the pill over the list with its lower edge 15 px above the list's bottom: a list 960 px
// wide and a pill of 140 put it 410 px in from the list's left.
void LogsDialog::positionPill()
{
    m_newLogsPill->resize(m_newLogsPill->sizeHint());
    const QRect list = m_logList->geometry();
    m_newLogsPill->move(list.x() + (list.width() - m_newLogsPill->width()) / 2,
                        list.y() + list.height() - m_newLogsPill->height() - kPillLiftPx);
}

// Called for any change of the scroll position, by the user or by code. Leaving the end stops the
// following; coming back resumes it and forgets the unseen count.
void LogsDialog::onScrolled(int value)
{
    m_followTail = value >= m_logList->verticalScrollBar()->maximum() - kTailSlackPx;
    if (m_followTail) {
        m_unseenCount = 0;
        hidePill();
    }
}

// Waits for the next pass of the event loop, so that the list can take in the changed rows first.
// The flag is read only then, so a user who has scrolled up keeps the position.
void LogsDialog::scrollToBottomDeferred()
{
    QTimer::singleShot(0, this, [this] {
        if (m_followTail)
            m_logList->scrollToBottom();
    });
}

bool LogsDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_logList->viewport() && event->type() == QEvent::Resize)
        positionPill();
    // The event is only observed; passing it on lets the viewport handle its resize as usual.
    return QWidget::eventFilter(watched, event);
}

void LogsDialog::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    positionPill();
}

// The category is padded to 8 characters so that messages line up; a longer one is not cut. All
// four texts go into one arg call, because chained calls would also replace a "%2" that happens to
// stand in a message.
QString LogsDialog::lineFor(const logger::Entry &entry)
{
    return QStringLiteral("%1  %2  %3  %4")
        .arg(entry.time.toString(QStringLiteral("HH:mm:ss.zzz")), logger::levelText(entry.severity),
             logger::categoryLabel(entry.category).leftJustified(8, QLatin1Char(' ')), entry.message);
}

// Returns false and leaves the text untouched when nothing is selected, which copyToClipboard uses
// to switch to all rows.
bool LogsDialog::selectionToText(QString *text) const
{
    QModelIndexList selected = m_logList->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return false;
    // The selection model lists rows in no promised order, for instance as they were clicked;
    // sorting by row restores the order of the list.
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    QStringList lines;
    lines.reserve(selected.size());
    for (const QModelIndex &index : std::as_const(selected))
        lines << lineFor(index.data(LogModel::EntryRole).value<logger::Entry>());
    *text = lines.join(QLatin1Char('\n'));
    return true;
}

// Goes through the proxy, so "all" means the rows that pass the chips and the search.
QString LogsDialog::allRowsText() const
{
    QStringList lines;
    const int rows = m_proxy->rowCount();
    lines.reserve(rows);
    for (int row = 0; row < rows; ++row)
        lines << lineFor(m_proxy->index(row, 0).data(LogModel::EntryRole).value<logger::Entry>());
    return lines.join(QLatin1Char('\n'));
}

// An empty text leaves the clipboard as it was and shows no message.
void LogsDialog::putOnClipboard(const QString &text)
{
    if (text.isEmpty())
        return;
    QApplication::clipboard()->setText(text);
    Toast::show(this, tr("Copied to clipboard"), Toast::Success, 3000);
}

void LogsDialog::copyToClipboard()
{
    QString text;
    if (!selectionToText(&text))
        text = allRowsText();
    putOnClipboard(text);
}

void LogsDialog::copyAllToClipboard()
{
    putOnClipboard(allRowsText());
}

// Copies the logger's file from disk, so chips, search and selection have no effect on it; the
// flush comes first for that reason. The target is compared with the source twice: by absolute
// path, and by canonical path to catch a link to the same file. A canonical path is empty for a
// missing file, so that test needs an existing target.
void LogsDialog::saveToFile()
{
    logger::flush();
    const QString source = logger::logFilePath();
    if (source.isEmpty())
        return;
    const QString suggested = suggestedSavePath();
    const QString target =
        savePathChooser()
            ? savePathChooser()(this, suggested)
            : QFileDialog::getSaveFileName(this, tr("Save Logs"), suggested,
                                           tr("Log files (*.log);;Text files (*.txt);;All files (*)"));
    // An empty path means the user cancelled, which is no failure and gets no message.
    if (target.isEmpty())
        return;

    // The run's own log file is never a destination: replacing it would lose
    // the log being copied.
    const bool ontoItself = QFileInfo(target).absoluteFilePath() == QFileInfo(source).absoluteFilePath() ||
                            (QFileInfo::exists(target) &&
                             QFileInfo(target).canonicalFilePath() == QFileInfo(source).canonicalFilePath());
    bool saved = false;
    if (!ontoItself) {
        // Written through a temporary file beside the target, so a failed
        // copy leaves neither a half file nor the earlier one replaced.
        QFile in(source);
        QSaveFile out(target);
        if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly)) {
            // A log names the user's playlists and servers: the copy is the
            // user's alone, like the log it copies.
            bool ok = out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            // Copies in pieces of 64 KiB, so a large log is not held in memory whole. An empty
            // piece before the end means a read error, and a short write counts as a failure too.
            // An empty source skips the loop and still gives a valid empty copy.
            while (ok && !in.atEnd()) {
                const QByteArray chunk = in.read(1 << 16);
                ok = !chunk.isEmpty() && out.write(chunk) == chunk.size();
            }
            // Only commit puts the copy in the target's place, and it is reached only when every
            // piece was written.
            saved = ok && out.commit();
            if (!saved)
                out.cancelWriting();
        }
    }
    if (saved) {
        // Logged after the copy is finished, so this line is not in the exported file.
        qCInfo(lcApp).noquote() << QStringLiteral("Logs · exported · %1").arg(util::logValue(target));
        Toast::show(this, tr("Logs saved."), Toast::Success, 3000);
    } else {
        qCWarning(lcApp).noquote() << QStringLiteral("Logs · export failed · %1").arg(util::logValue(target));
        Toast::show(this,
                    ontoItself ? tr("The logs cannot be saved over the application's own log file.")
                               : tr("The logs could not be saved there. Choose another folder."),
                    Toast::Warning, 4000);
    }
}

// Only asks the logger to clear. The window's own rows go in onLogCleared, when the notifier
// reports it, so a clear started elsewhere has the same effect here.
void LogsDialog::clearLog()
{
    logger::clear();
}

// Entries still waiting are dropped too, or the next flush would add them to the emptied list.
// Following starts again, as an empty list has no position to keep.
void LogsDialog::onLogCleared()
{
    m_pendingEntries.clear();
    m_model->clearEntries();
    m_unseenCount = 0;
    m_followTail = true;
    hidePill();
}

} // namespace xui
