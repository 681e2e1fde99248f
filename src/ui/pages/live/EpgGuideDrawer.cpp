/*
 * Shows one channel's guide in a sliding drawer. openFor() stores the channel and opens the
 * drawer; its opened signal starts a short spinner phase, after which rebuildDayTabs() derives the
 * day tabs from the coming week and renderDay() queries the chosen day. Lists and empty messages
 * both reach the screen through swapContentWithFade(), which lets only the latest requested change
 * through. The outer stack m_pages switches between loading and content, the inner stack m_content
 * between list and message. Mouse events on the list's viewport are filtered to find the catch-up
 * buttons the delegate paints.
 */
#include "ui/pages/live/EpgGuideDrawer.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "kit/theme/SharedStyleSheets.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/widgets/HCarousel.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/SegmentedControl.h"
#include "kit/widgets/Spinner.h"
#include "kit/widgets/Text.h"
#include "session/guide/EpgTime.h"
#include "storage/PlaylistDb.h"
#include "ui/pages/live/EpgProgrammeDelegate.h"
#include "ui/pages/live/EpgProgrammeModel.h"
#include "ui/pages/live/LiveTokens.h"

#include <QDateTime>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QListView>
#include <QLocale>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <memory>

namespace xui {

namespace {

const char *emptyLogKey(EpgGuideDrawer::GuideEmpty reason)
{
    switch (reason) {
    case EpgGuideDrawer::GuideEmpty::NoEpgId:
        return "no_epg_id";
    case EpgGuideDrawer::GuideEmpty::NotReady:
        return "not_ready";
    case EpgGuideDrawer::GuideEmpty::NoDayProgrammes:
        return "no_day_programmes";
    case EpgGuideDrawer::GuideEmpty::None:
        break;
    }
    return "none";
}

// Rounds to the nearest pixel, so 12.5 becomes 13, and clamps before the cast because converting
// an out-of-range double to int is undefined.
int roundedCoordinate(double value)
{
    const double r = std::round(value);
    if (r >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(r);
}

QColor spinnerArc()
{
    return live_tokens::withAlpha(live_tokens::accent(), 170);
}

} // namespace

EpgGuideDrawer::EpgGuideDrawer(QWidget *parent)
    : SlideOverDrawer(parent)
{
    setBackdropScrimEnabled(true);
    setEdgeShadowEnabled(false);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(8);
    auto *titles = new QVBoxLayout;
    titles->setContentsMargins(0, 0, 0, 0);
    titles->setSpacing(2);
    m_caption = new Text(QString(), Text::Variant::Overline, Text::Tone::Tertiary, this);
    m_channelName = new Text(this);
    m_channelName->setVariant(Text::Variant::HeadlineSmall);
    m_channelName->setWordWrap(false);
    // Channel names are data, so plain text keeps any markup in them from being interpreted.
    m_channelName->setTextFormat(Qt::PlainText);
    titles->addWidget(m_caption);
    titles->addWidget(m_channelName);
    header->addLayout(titles, 1);
    m_closeButton = new IconButton(this);
    m_closeButton->setFixedSide(32);
    m_closeButton->setChrome(IconButton::Chrome::Close);
    m_closeButton->setSvgIcon(QStringLiteral(":/icons/x.svg"), 18);
    header->addWidget(m_closeButton, 0, Qt::AlignTop);
    connect(m_closeButton, &IconButton::clicked, this, &EpgGuideDrawer::closeDrawer);
    contentLayout()->addLayout(header, 0);

    m_pages = new QStackedWidget(this);
    m_pages->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_loadingPage = new QWidget(m_pages);
    auto *loading = new QVBoxLayout(m_loadingPage);
    loading->setContentsMargins(0, 0, 0, 0);
    loading->addStretch();
    m_spinner = new Spinner(m_loadingPage, 36);
    m_spinner->setArcColor(spinnerArc());
    loading->addWidget(m_spinner, 0, Qt::AlignHCenter);
    loading->addStretch();

    m_contentPage = new QWidget(m_pages);
    auto *content = new QVBoxLayout(m_contentPage);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(12);
    m_carousel = new HCarousel(m_contentPage);
    m_carousel->setScrollStep(220);
    m_carousel->setFixedHeight(44);
    m_tabs = new SegmentedControl(m_carousel);
    m_carousel->addCard(m_tabs);
    content->addWidget(m_carousel, 0);
    connect(m_tabs, &SegmentedControl::valueChanged, this, &EpgGuideDrawer::onDayPicked);

    m_content = new QStackedWidget(m_contentPage);
    m_content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_list = new QListView(m_content);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    // Lets the view measure one row and reuse its size, which holds only while the delegate gives
    // all rows the same height.
    m_list->setUniformItemSizes(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->viewport()->setAutoFillBackground(false);
    // Without tracking, move events arrive only while a button is held and hovering over a play
    // button would go unnoticed. The filter sits on the viewport because that is the widget a
    // scroll area receives its mouse events on.
    m_list->viewport()->setMouseTracking(true);
    m_list->viewport()->installEventFilter(this);
    theme::applyThemedStyleSheet(m_list, [] {
        return QStringLiteral("QListView { background: transparent; border: none; }") +
               theme::subtleScrollbarQss();
    });
    m_model = new EpgProgrammeModel(this);
    m_delegate = new EpgProgrammeDelegate(this);
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    // The arc colour is a copy taken from the theme, so it has to be set again when the appearance
    // changes; the rows only need a repaint.
    theme::connectAppearance(m_list, [this] {
        m_list->viewport()->update();
        m_spinner->setArcColor(spinnerArc());
    });
    m_emptyText = new Text(QString(), Text::Variant::BodyLarge, Text::Tone::Tertiary, m_content);
    m_emptyText->setAlignment(Qt::AlignCenter);
    m_emptyText->setWordWrap(true);
    m_content->addWidget(m_list);
    m_content->addWidget(m_emptyText);
    content->addWidget(m_content, 1);

    // The effect is set on the inner stack, so one opacity fades the list and the empty message
    // alike while the day tabs above stay fully visible. The stack takes ownership of the effect.
    m_effect = new QGraphicsOpacityEffect(m_content);
    m_effect->setOpacity(1.0);
    m_content->setGraphicsEffect(m_effect);
    m_fade = new QPropertyAnimation(m_effect, "opacity", this);
    m_fade->setEasingCurve(QEasingCurve::OutCubic);
    m_fade->setDuration(180);

    m_pages->addWidget(m_loadingPage);
    m_pages->addWidget(m_contentPage);
    m_pages->setCurrentWidget(m_loadingPage);
    contentLayout()->addWidget(m_pages, 1);

    connect(this, &SlideOverDrawer::opened, this, &EpgGuideDrawer::onDrawerOpened);
    // Goes back to the loading page, so that old programmes are not on show when the drawer opens
    // again.
    connect(this, &SlideOverDrawer::aboutToClose, this, [this] {
        m_spinner->stop();
        m_spinner->hide();
        m_pages->setCurrentWidget(m_loadingPage);
    });

    // Has to come after the widgets are built, since it reads both stacks and sets texts on the
    // caption and the close button.
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
    followLayoutDirection();
}

EpgGuideDrawer::~EpgGuideDrawer() = default;

void EpgGuideDrawer::followLayoutDirection()
{
    // The guide comes in from the window's far edge, opposite the side menu:
    // the right one, the left one when the layout runs right to left.
    setSide(isRightToLeft() ? Left : Right);
}

void EpgGuideDrawer::changeEvent(QEvent *event)
{
    SlideOverDrawer::changeEvent(event);
    // Covers a direction change after construction; the constructor applies the first side itself.
    if (event->type() == QEvent::LayoutDirectionChange)
        followLayoutDirection();
}

void EpgGuideDrawer::setDb(storage::PlaylistDb *db)
{
    m_db = db;
}

// Only stores the value: tabs and rows already on screen keep the old shift until they are built
// again, for instance by openFor().
void EpgGuideDrawer::setEpgShiftHours(int hours)
{
    m_shiftHours = hours;
}

void EpgGuideDrawer::setClockForTesting(std::function<qint64()> clock)
{
    m_clock = std::move(clock);
}

qint64 EpgGuideDrawer::nowUtc() const
{
    return m_clock ? m_clock() : QDateTime::currentSecsSinceEpoch();
}

QString EpgGuideDrawer::emptyText() const
{
    return m_emptyText->text();
}

// Both stacks must agree, because the list can be current in the inner stack while the loading
// page covers it. During a fade-out this still reports the outgoing content.
bool EpgGuideDrawer::isShowingList() const
{
    return m_pages->currentWidget() == m_contentPage && m_content->currentWidget() == m_list;
}

bool EpgGuideDrawer::isLoadingPage() const
{
    return m_pages->currentWidget() == m_loadingPage;
}

// Clears the previous channel's tabs and rows, then takes one of two ways: an open drawer is
// refilled in place without a spinner, a closed one starts on the loading page and is filled once
// it has opened.
void EpgGuideDrawer::openFor(const storage::ContentRow &channel)
{
    qCDebug(lcEpg()).noquote() << QStringLiteral("guide opened channel=%1").arg(util::logValue(channel.name));
    m_channel = channel;
    m_emptyReason = GuideEmpty::None;
    m_model->setCatchup(channel.tvArchive, kCatchupWindowSecs);
    m_channelName->setText(channel.name.isEmpty() ? tr("Channel") : channel.name);
    m_tabs->setSegments({}, {});
    m_model->clear();
    if (isOpen()) {
        rebuildDayTabs();
        return;
    }
    m_pages->setCurrentWidget(m_loadingPage);
    // The spinner stays hidden until onDrawerOpened() starts it.
    m_spinner->hide();
    openDrawer();
}

void EpgGuideDrawer::onDrawerOpened()
{
    if (!isOpen())
        return;
    m_spinner->show();
    m_spinner->start();
    // The drawer may close during the delay, hence the second isOpen() check. Passing this as
    // context drops the call if the drawer is destroyed first. The channel is read when the timer
    // fires, so one set meanwhile by openFor() is the one loaded.
    QTimer::singleShot(kLoadDelayMs, this, [this] {
        if (!isOpen())
            return;
        m_spinner->stop();
        m_pages->setCurrentWidget(m_contentPage);
        rebuildDayTabs();
    });
}

// Builds one tab per distinct day on which a programme of the coming week starts, then shows the
// first. Days without a programme get no tab: starts on Monday, Monday and Wednesday give two
// tabs.
void EpgGuideDrawer::rebuildDayTabs()
{
    // Emptied before the early returns, so the empty states show no tabs left from an earlier
    // build.
    m_tabs->setSegments({}, {});
    if (!m_db || m_channel.epgChannelId.isEmpty()) {
        showEmpty(GuideEmpty::NoEpgId);
        return;
    }
    const qint64 now = nowUtc();
    // The span is 7 x 86400 = 604800 seconds from now, not from midnight.
    const QList<storage::EpgProgrammeRow> week =
        m_db->programmesFor(m_channel.epgChannelId, now, now + 604800);
    const int offset = guide::epg_time::globalTzOffsetMinutes();
    // Today and the row days must use the same shift and offset, or the "Today" label would land
    // on the wrong tab.
    const QDate today = guide::epg_time::dayFor(now, m_shiftHours, offset);
    QSet<QString> seen;
    QList<QString> labels;
    QList<QVariant> values;
    for (const storage::EpgProgrammeRow &row : week) {
        const QString iso = guide::epg_time::dayFor(row.startUtc, m_shiftHours, offset).toString(Qt::ISODate);
        if (seen.contains(iso))
            continue;
        seen.insert(iso);
        const QDate day = QDate::fromString(iso, Qt::ISODate);
        if (!day.isValid())
            continue;
        labels.append(dayLabelFor(day, today));
        // The ISO date is the tab's value; onDayPicked() parses it back into a day.
        values.append(iso);
    }
    if (labels.isEmpty()) {
        showEmpty(GuideEmpty::NotReady);
        return;
    }
    m_tabs->setSegments(labels, values);
    m_tabs->setValue(values.first());
    renderDay(guide::epg_time::displayMidnightUtc(QDate::fromString(values.first().toString(), Qt::ISODate),
                                                  m_shiftHours, offset));
}

// Scrolls the picked tab into view and turns its ISO date into the UTC second at which that day
// begins on display. Empty or unparsable values are ignored.
void EpgGuideDrawer::onDayPicked(const QVariant &value)
{
    const QString iso = value.toString();
    if (iso.isEmpty())
        return;
    if (QWidget *button = m_tabs->buttonForValue(value))
        m_carousel->ensureVisible(button);
    const QDate day = QDate::fromString(iso, Qt::ISODate);
    if (!day.isValid())
        return;
    const qint64 start =
        guide::epg_time::displayMidnightUtc(day, m_shiftHours, guide::epg_time::globalTzOffsetMinutes());
    // Runs from the event loop, after the tab control has finished emitting its signal. The start
    // is computed beforehand, so a later shift change doesn't move it.
    QTimer::singleShot(0, this, [this, start] { renderDay(start); });
}

QString EpgGuideDrawer::dayLabelFor(const QDate &day, const QDate &today)
{
    // daysTo() is positive for later days: with today the 10th, the 11th gives 1 and the 9th gives
    // -1.
    switch (today.daysTo(day)) {
    case -1:
        return tr("Yesterday");
    case 0:
        return tr("Today");
    case 1:
        return tr("Tomorrow");
    default:
        break;
    }
    // Uses the interface language's locale for day and month names, and the pattern itself can be
    // translated to change the order of the parts.
    return QLocale(i18n::currentCode()).toString(day, tr("ddd, MMM d"));
}

// Loads the 86400 seconds from the given day start and hands them to the fade. A start below 1, a
// missing database or a channel without a guide id ends in the same empty message as a day without
// rows.
void EpgGuideDrawer::renderDay(qint64 dayStartUtc)
{
    if (!m_model)
        return;
    if (dayStartUtc < 1 || !m_db || m_channel.epgChannelId.isEmpty()) {
        showEmpty(GuideEmpty::NoDayProgrammes);
        return;
    }
    // Shared ownership lets the lambda below, whose captures are const, still move the rows out.
    // That empties them, so the change must run only once.
    auto rows = std::make_shared<QList<storage::EpgProgrammeRow>>(
        m_db->programmesFor(m_channel.epgChannelId, dayStartUtc, dayStartUtc + 86400));
    if (rows->isEmpty()) {
        showEmpty(GuideEmpty::NoDayProgrammes);
        return;
    }
    // One reading of the clock serves both the airing row and the model, so the two can't disagree
    // about what is on air.
    const qint64 now = nowUtc();
    const int airing = EpgProgrammeModel::airingIndex(*rows, now);
    swapContentWithFade([this, rows, now, airing] {
        m_emptyReason = GuideEmpty::None;
        m_model->setProgrammes(std::move(*rows), now, m_shiftHours);
        m_content->setCurrentWidget(m_list);
        m_list->verticalScrollBar()->setValue(0);
        if (airing >= 0) {
            // The scroll waits for the event loop so the list can take in the new rows first. By
            // then another change may have replaced them, hence the new check against the row
            // count.
            QTimer::singleShot(0, this, [this, airing] {
                if (m_model && m_list && airing < m_model->rowCount())
                    m_list->scrollTo(m_model->index(airing), QAbstractItemView::PositionAtCenter);
            });
        }
    });
}

QString EpgGuideDrawer::guideEmptyMessage(GuideEmpty reason)
{
    switch (reason) {
    case GuideEmpty::NoEpgId:
        return tr("This channel has no EPG identifier, so no programme data is available.");
    case GuideEmpty::NotReady:
        return tr("Programme guide isn't available yet. Try again in a moment.");
    case GuideEmpty::NoDayProgrammes:
        return tr("No programmes for this day.");
    case GuideEmpty::None:
        break;
    }
    return QString();
}

// The reason is recorded at once, but text and page change only when the fade reaches the swap, so
// emptyReason() can run ahead of emptyText().
void EpgGuideDrawer::showEmpty(GuideEmpty reason)
{
    m_emptyReason = reason;
    qCDebug(lcEpg()).noquote()
        << QStringLiteral("guide empty reason=%1").arg(QLatin1String(emptyLogKey(reason)));
    swapContentWithFade([this, reason] {
        m_model->clear();
        m_emptyText->setText(guideEmptyMessage(reason));
        m_content->setCurrentWidget(m_emptyText);
    });
}

// Fades the content out, runs the change while it is invisible and fades back in. A call during a
// running fade-out replaces the waiting change: picking Tuesday within 150 ms of Monday means
// Monday's rows are not put in.
void EpgGuideDrawer::swapContentWithFade(std::function<void()> change)
{
    // Row numbers refer to the outgoing content, so the hover is dropped here and in the
    // delegate's copy.
    m_hoverRow = -1;
    m_delegate->hoverRow = -1;
    if (!m_fade || !m_effect) {
        change();
        return;
    }
    m_fade->stop();
    // Removes the waiting change of an interrupted fade-out; otherwise both would run when the new
    // fade ends.
    disconnect(m_fade, &QPropertyAnimation::finished, this, nullptr);
    const double opacity = m_effect->opacity();
    // Starts from the present opacity to avoid a jump: interrupted at 0.4, it fades from 0.4 to 0.
    // Below 0.05 the content is practically invisible, so the change runs straight away.
    if (opacity >= 0.05) {
        m_fade->setDuration(150);
        m_fade->setStartValue(opacity);
        m_fade->setEndValue(0.0);
        connect(m_fade, &QPropertyAnimation::finished, this, [this, change = std::move(change)] {
            // The fade-in below ends with the same signal, so without this disconnect the change
            // would run again and start another fade.
            disconnect(m_fade, &QPropertyAnimation::finished, this, nullptr);
            change();
            m_fade->setDuration(180);
            m_fade->setStartValue(0.0);
            m_fade->setEndValue(1.0);
            m_fade->start();
        });
        m_fade->start();
        return;
    }
    change();
    m_fade->setDuration(180);
    m_fade->setStartValue(0.0);
    m_fade->setEndValue(1.0);
    m_fade->start();
}

// Gives the row whose play button lies under the point, or -1. Being elsewhere on a row is not
// enough, and rows without the catch-up role don't count. The point must be in viewport
// coordinates, as indexAt() and visualRect() use them.
int EpgGuideDrawer::catchupRowAt(const QPoint &pos) const
{
    if (!m_list)
        return -1;
    const QModelIndex index = m_list->indexAt(pos);
    if (!index.isValid())
        return -1;
    if (index.data(EpgProgrammeModel::CatchupRole).toBool() &&
        EpgProgrammeDelegate::playButtonRect(m_list->visualRect(index)).contains(pos))
        return index.row();
    return -1;
}

// Handles hover and clicks on the painted play buttons, which are no widgets of their own. Only a
// release that starts playback is consumed; other events go on to the base class.
bool EpgGuideDrawer::eventFilter(QObject *watched, QEvent *event)
{
    if (m_list && watched == m_list->viewport()) {
        switch (event->type()) {
        case QEvent::MouseMove: {
            const QPointF p = static_cast<QMouseEvent *>(event)->position();
            const int row = catchupRowAt(QPoint(roundedCoordinate(p.x()), roundedCoordinate(p.y())));
            m_list->viewport()->setCursor(row >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
            // Repaints only when the hovered button changes, not on each mouse move. The delegate
            // holds a copy of the row for painting, so both must be set together.
            if (row != m_hoverRow) {
                m_hoverRow = row;
                m_delegate->hoverRow = row;
                m_list->viewport()->update();
            }
            break;
        }
        // No move event arrives once the pointer has left, so the highlight has to be cleared
        // here.
        case QEvent::Leave:
            if (m_hoverRow >= 0) {
                m_hoverRow = -1;
                m_delegate->hoverRow = -1;
                m_list->viewport()->update();
            }
            break;
        case QEvent::MouseButtonRelease: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() != Qt::LeftButton)
                break;
            const QPointF p = mouse->position();
            const int row = catchupRowAt(QPoint(roundedCoordinate(p.x()), roundedCoordinate(p.y())));
            if (row >= 0 && m_model) {
                const qint64 start = m_model->index(row).data(EpgProgrammeModel::StartRole).toLongLong();
                qCInfo(lcEpg()).noquote() << QStringLiteral("catchup play channel=%1 startUtc=%2")
                                                 .arg(util::logValue(m_channel.name))
                                                 .arg(start);
                // Channel and start time go out before the drawer begins to close.
                emit catchupRequested(m_channel, start);
                closeDrawer();
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return SlideOverDrawer::eventFilter(watched, event);
}

void EpgGuideDrawer::retranslateUi()
{
    m_caption->setText(tr("PROGRAM GUIDE"));
    m_closeButton->setToolTip(tr("Close"));
    // The reason can be set while the list is still fading out, so the visible widget is checked
    // too.
    if (m_emptyReason != GuideEmpty::None && m_content->currentWidget() == m_emptyText)
        m_emptyText->setText(guideEmptyMessage(m_emptyReason));
    // Day labels are fixed when the tabs are built, so a new language needs a rebuild, which also
    // returns the selection to the first day.
    if (isOpen() && m_pages->currentWidget() == m_contentPage)
        rebuildDayTabs();
}

} // namespace xui
