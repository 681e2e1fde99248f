/*
 * Shows a card over the video that lists the audio and subtitle tracks on two pages and reports
 * the one the user picks. The card keeps its own copies of both lists; a new list replaces the
 * copy, and rebuildList turns it into row widgets. A click on a row travels by signal to
 * applySelection, which updates the copy and the rows before telling the outside. Tabs exist only
 * for lists that have tracks, so m_tabKinds translates between bar positions and pages. One
 * single-shot timer closes the card when idle, which is why so many methods restart it.
 */
#include "player/ui/PlayerTrackOverlay.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "kit/draw/LayoutBound.h"
#include "kit/fonts/TypeScale.h"
#include "kit/svg/TintedSvg.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/TabBar.h"
#include "player/ui/OverlayStyle.h"
#include "player/ui/PlayerTokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace player {

// ---- Row -----------------------------------------------------------------------

TrackRow::TrackRow(int trackId, bool isAudio, const QString &text, bool selected, double scale,
                   QWidget *parent)
    : QWidget(parent)
    , m_trackId(trackId)
    , m_isAudio(isAudio)
    , m_text(text)
    , m_scale(scale)
    , m_selected(selected)
{
    setCursor(Qt::PointingHandCursor);
    // Clicking a row must not take the keyboard focus, which showFor gives to the card.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setMinimumHeight(roundPx(36 * scale));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Colours are read while painting, so a repaint is enough to follow a theme change.
    theme::connectAppearance(this, [this] { update(); });
}

// Changes only this row; applySelection visits the other rows so that the old choice loses its
// mark.
void TrackRow::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

// The vertical policy is Fixed, so this height is the row's real one: 36 at scale 1, 54 at scale
// 1.5. The width is only a hint, as rows expand sideways.
QSize TrackRow::sizeHint() const
{
    return {300, roundPx(36 * m_scale)};
}

void TrackRow::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_hovered = true;
    update();
    // makeTrackRow connects this signal to the idle timer, so pointing at a row keeps the card
    // open.
    emit activity();
}

void TrackRow::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hovered = false;
    m_pressed = false;
    update();
}

void TrackRow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    update();
    emit activity();
    // Accepting the press makes Qt send the matching release to this row and keeps the press from
    // reaching the card beneath.
    event->accept();
}

// The choice is made on release, and only if the pointer is still inside the row, so dragging off
// before letting go cancels the click.
void TrackRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    update();
    const QPoint at(roundPx(event->position().x()), roundPx(event->position().y()));
    if (rect().contains(at))
        emit clicked(m_trackId, m_isAudio);
    event->accept();
}

// Selection outranks the pressed look, which outranks hover; a selected row shows both of those as
// a slightly stronger accent fill.
void TrackRow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const int W = width();
    const int H = height();
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0.5, 0.5, W - 1.0, H - 1.0), 8, 8);
    const QColor accent = tok::accent();
    if (m_selected) {
        QColor fill = accent;
        fill.setAlphaF(m_hovered || m_pressed ? 0.22 : 0.16);
        p.fillPath(shape, fill);
    } else if (m_pressed) {
        p.fillPath(shape, tok::c(tok::pressedFill()));
    } else if (m_hovered) {
        p.fillPath(shape, tok::c(tok::hoverFill()));
    }
    // Right edge of the text, which starts at x 8. In a row 300 wide at scale 1 it is 290, leaving
    // 282 for text; with the check mark it becomes 300 - 10 - 18 - 8 = 264, leaving 256.
    int limit = W - 10;
    if (m_selected) {
        const int d = roundPx(18 * m_scale);
        const int top = (H - d) / 2;
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawEllipse(QRect(W - 10 - d, top, d, d));
        const int is = roundPx(11 * m_scale);
        const QPixmap check =
            svg::tinted(QStringLiteral(":/icons/check.svg"), tok::c(tok::textOnAccent()), QSize(is, is));
        // The pixmap may hold more device pixels than it covers on screen, so centring needs its
        // logical size.
        const QSizeF logical = check.deviceIndependentSize();
        const int bottom = top + d - 1;
        // Centres the mark on the circle's first and last pixel columns. With a width of 300 and a
        // circle of 18 these are 272 and 289, the middle is 280, and a mark of 11 starts at 275.
        const int x = ((W - 10 - d) + (W - 11)) / 2 - static_cast<int>(logical.width()) / 2;
        const int y = (top + bottom) / 2 - static_cast<int>(logical.height()) / 2;
        p.drawPixmap(QPointF(x, y), check);
        limit = W - 10 - d - 8;
    }
    // Keeps the width given to the eliding at zero or more in a very narrow row.
    limit = std::max(limit, 8);
    const QFont font = ui::type::scaled(ui::type::labelSmall(), m_scale);
    p.setFont(font);
    p.setPen(tok::c(m_selected ? tok::textPrimary() : tok::textSecondary()));
    const QString elided = text_utils::elidedLine(QFontMetrics(font), m_text, Qt::ElideRight, limit - 8);
    p.drawText(QRect(QPoint(8, 0), QPoint(limit - 1, H - 1)), Qt::AlignLeft | Qt::AlignVCenter, elided);
}

// ---- Card ----------------------------------------------------------------------

QSize trackCardSize(const QSize &area, double scale)
{
    // Width is 36% of the area, kept between 300 and 400 times the scale. Height starts at 260 and
    // gains 13% of what the area has above 560, up to 320. At scale 1 an area of 1000 by 700 gives
    // 360 by 278.
    const int W = std::max(area.width(), 1);
    const int lower = std::min(W, roundPx(300 * scale));
    const int upper = std::min(W, roundPx(400 * scale));
    // Both bounds are capped by the area, so one 250 wide gives a card of 250. std::clamp requires
    // the lower bound not to exceed the upper.
    const int width = std::clamp(static_cast<int>(W * 0.36), lower, std::max(lower, upper));
    const int H = std::max(area.height(), 1);
    const int extra = static_cast<int>((H - 560) * 0.13);
    int height =
        extra < 0 ? roundPx(260 * scale) : std::min(roundPx(260 * scale) + extra, roundPx(320 * scale));
    height = std::min(height, H);
    return {width, height};
}

// The order matters: the pages create the lists that the empty labels are children of, and
// retranslateUi uses the title, both labels and the tab bar, so it runs after all of them exist.
PlayerTrackOverlay::PlayerTrackOverlay(QWidget *parent)
    : OverlayCard(parent)
{
    setObjectName(QStringLiteral("PlayerTrackOverlay"));
    // Without tracking, Qt reports moves only while a button is held, and plain pointer movement
    // would not reach mouseMoveEvent to keep the card open.
    setAttribute(Qt::WA_MouseTracking);
    m_idleTimer = new QTimer(this);
    m_idleTimer->setSingleShot(true);
    m_idleTimer->setInterval(10000);
    connect(m_idleTimer, &QTimer::timeout, this, [this] { close(); });
    theme::connectAppearance(this, [this] { update(); });

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(16, 14, 16, 14);
    m_layout->setSpacing(0);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(8);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setFont(ui::type::titleSmall());
    theme::applyThemedStyleSheet(m_titleLabel, &overlay::titleLabelQss);
    header->addWidget(m_titleLabel, 0, Qt::AlignVCenter);
    header->addStretch(1);
    m_closeButton = makeCloseButton(26);
    header->addWidget(m_closeButton, 0, Qt::AlignVCenter);
    m_layout->addLayout(header);

    m_tabBar = new xui::TabBar(this);
    m_tabBar->setSurface(xui::TabBar::Surface::Overlay);
    m_tabBar->setDistribution(xui::TabBar::Distribution::Stretched);
    m_tabBar->setBarHeight(36);
    m_layout->addWidget(m_tabBar);
    m_layout->addSpacing(4);
    m_pageStack = new QStackedWidget(this);
    m_pageStack->setStyleSheet(QStringLiteral("background: transparent;"));
    m_pageStack->addWidget(makeTrackPage(m_audioArea, m_audioList, m_audioListLayout));
    m_pageStack->addWidget(makeTrackPage(m_subtitleArea, m_subtitleList, m_subtitleListLayout));
    m_layout->addWidget(m_pageStack, 1);

    // Fills the two label members through their addresses. Each label lives as long as its list:
    // rebuildList takes it out of the layout and puts it back, but does not delete it.
    for (auto [label, list] :
         {std::pair{&m_audioEmptyLabel, m_audioList}, {&m_subtitleEmptyLabel, m_subtitleList}}) {
        *label = new QLabel(list);
        (*label)->setAlignment(Qt::AlignCenter);
        (*label)->setFont(ui::type::bodySmall());
        theme::applyThemedStyleSheet(*label, &overlay::emptyLabelQss);
        (*label)->hide();
    }
    connect(m_tabBar, &xui::TabBar::currentChanged, this, &PlayerTrackOverlay::onTabChanged);

    updateTabBar();
    m_activeTab = m_audioTracks.isEmpty() && !m_subtitleTracks.isEmpty() ? Subtitles : Audio;
    m_pageStack->setCurrentIndex(m_activeTab == Subtitles ? 1 : 0);
    m_tabBar->setCurrentIndex(m_tabKinds.indexOf(m_activeTab), false);
    m_idleTimer->start();
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
    hide();
}

// Sets the three members passed by reference and returns the scroll area as the page. The scroll
// area takes ownership of the list through setWidget.
QWidget *PlayerTrackOverlay::makeTrackPage(QScrollArea *&area, QWidget *&list, QVBoxLayout *&layout)
{
    list = new QWidget;
    list->setAutoFillBackground(false);
    layout = new QVBoxLayout(list);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(2);
    layout->addStretch(1);
    area = new QScrollArea(m_pageStack);
    area->setWidget(list);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    theme::applyThemedStyleSheet(area, &overlay::scrollAreaQss);
    area->viewport()->setAutoFillBackground(false);
    area->viewport()->setStyleSheet(QStringLiteral("background: transparent;"));
    return area;
}

void PlayerTrackOverlay::retranslateUi()
{
    m_titleLabel->setText(tr("Tracks"));
    m_audioEmptyLabel->setText(tr("No audio tracks"));
    m_subtitleEmptyLabel->setText(tr("No subtitles"));
    updateTabBar();
    // Rows hold finished text, such as "Disable" or a numbered name, so a new language needs new
    // rows.
    rebuildAudioList();
    rebuildSubtitleList();
}

void PlayerTrackOverlay::updateTabBar()
{
    QList<QString> labels;
    // Kinds and labels are filled in step, so position i in the bar is kind i here. With subtitles
    // alone, position 0 means Subtitles. The kinds are ready before the bar gets its labels, so an
    // index it reports meanwhile is looked up in the new list.
    m_tabKinds.clear();
    if (!m_audioTracks.isEmpty()) {
        m_tabKinds.append(Audio);
        labels.append(tr("Audio"));
    }
    if (!m_subtitleTracks.isEmpty()) {
        m_tabKinds.append(Subtitles);
        labels.append(tr("Subtitles"));
    }
    if (labels != m_tabBar->tabs())
        m_tabBar->setTabs(labels);
    m_tabBar->setVisible(!labels.isEmpty());
}

// Moves to the other tab when the wanted list is empty and the other is not. With both empty the
// wanted page stays and shows its empty label, and the bar is left alone because no position
// matches.
void PlayerTrackOverlay::setActiveTab(Tab tab)
{
    if (tab == Audio && m_audioTracks.isEmpty() && !m_subtitleTracks.isEmpty())
        tab = Subtitles;
    else if (tab == Subtitles && m_subtitleTracks.isEmpty() && !m_audioTracks.isEmpty())
        tab = Audio;
    m_activeTab = tab;
    m_pageStack->setCurrentIndex(tab == Subtitles ? 1 : 0);
    const int index = m_tabKinds.indexOf(tab);
    if (index >= 0)
        m_tabBar->setCurrentIndex(index, false);
    m_idleTimer->start();
}

void PlayerTrackOverlay::onTabChanged(int index)
{
    if (index < 0 || index >= m_tabKinds.size())
        return;
    m_activeTab = static_cast<Tab>(m_tabKinds.at(index));
    m_pageStack->setCurrentIndex(m_activeTab == Subtitles ? 1 : 0);
    const Tab tab = m_activeTab;
    // Waits for the event loop so that the page just brought forward can be laid out first. The
    // tab is captured because the active one may change before then.
    QTimer::singleShot(0, this, [this, tab] { syncScrollPageHeight(tab); });
    m_idleTimer->start();
}

// Takes the first text that is not blank: the language in capitals, then the name, then the
// position. " en " becomes "EN"; a third track with neither becomes "Track 3".
QString PlayerTrackOverlay::formatPrimary(const AudioTrack &track, int position)
{
    const QString lang = track.lang.trimmed();
    if (!lang.isEmpty())
        return QLocale().toUpper(lang);
    const QString name = track.name.trimmed();
    if (!name.isEmpty())
        return name;
    return tr("Track %1").arg(position);
}

TrackRow *PlayerTrackOverlay::makeTrackRow(QWidget *container, const QString &text, bool selected,
                                           int trackId, bool isAudio)
{
    // The row keeps the scale it is given here, so a later change of scale calls for a rebuild.
    auto *row = new TrackRow(trackId, isAudio, text, selected, scale(), container);
    connect(row, &TrackRow::clicked, this, &PlayerTrackOverlay::applySelection);
    connect(row, &TrackRow::activity, this, [this] { m_idleTimer->start(); });
    return row;
}

void PlayerTrackOverlay::rebuildAudioList()
{
    rebuildList(true);
}

void PlayerTrackOverlay::rebuildSubtitleList()
{
    rebuildList(false);
}

void PlayerTrackOverlay::rebuildList(bool audio)
{
    QWidget *container = audio ? m_audioList : m_subtitleList;
    QVBoxLayout *layout = audio ? m_audioListLayout : m_subtitleListLayout;
    QLabel *empty = audio ? m_audioEmptyLabel : m_subtitleEmptyLabel;
    if (!container || !layout)
        return;
    // Painting is held back until the new rows are in place, so a half-filled list is not shown.
    container->setUpdatesEnabled(false);
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget(); w && w != empty) {
            w->hide();
            // Deletion is deferred because a rebuild can start inside a row's own clicked signal,
            // when a listener answers the choice with a new list. The row is hidden at once, as it
            // stays a child of the container until then.
            w->deleteLater();
        }
        // takeAt hands over the layout item, which must be freed; this does not delete the widget
        // it held.
        delete item;
    }
    QPointer<TrackRow> &selectedRow = audio ? m_selectedAudioRow : m_selectedSubtitleRow;
    selectedRow = nullptr;
    const QList<AudioTrack> &tracks = audio ? m_audioTracks : m_subtitleTracks;
    if (!tracks.isEmpty()) {
        empty->hide();
        // Only subtitles can be switched off, so only they get this row. It carries id -1 and is
        // marked when no track is selected.
        if (!audio) {
            const bool noneSelected =
                std::none_of(tracks.cbegin(), tracks.cend(), [](const AudioTrack &t) { return t.selected; });
            TrackRow *disable = makeTrackRow(container, tr("Disable"), noneSelected, -1, false);
            layout->addWidget(disable);
            if (noneSelected)
                selectedRow = disable;
        }
        for (int i = 0; i < tracks.size(); ++i) {
            const AudioTrack &t = tracks.at(i);
            TrackRow *row = makeTrackRow(container, formatPrimary(t, i + 1), t.selected, t.id, audio);
            layout->addWidget(row);
            // If several tracks are flagged as selected, the last one is remembered for scrolling.
            if (t.selected)
                selectedRow = row;
        }
    } else {
        layout->addWidget(empty, 0, Qt::AlignHCenter);
        empty->show();
    }
    // Takes up the spare height, so that a short list stays at the top.
    layout->addStretch(1);
    layout->activate();
    container->setUpdatesEnabled(true);
}

// Marks the existing rows instead of rebuilding them, so the list keeps its scroll position. The
// subtitle row for "Disable" sends -1, which clears the mark of each track that has another id.
void PlayerTrackOverlay::applySelection(int id, bool isAudio)
{
    QList<AudioTrack> &tracks = isAudio ? m_audioTracks : m_subtitleTracks;
    for (AudioTrack &t : tracks)
        t.selected = t.id == id;
    QPointer<TrackRow> &selectedRow = isAudio ? m_selectedAudioRow : m_selectedSubtitleRow;
    selectedRow = nullptr;
    QWidget *container = isAudio ? m_audioList : m_subtitleList;
    const QList<TrackRow *> found = container->findChildren<TrackRow *>();
    for (TrackRow *row : found) {
        row->setSelected(row->trackId() == id);
        if (row->trackId() == id)
            selectedRow = row;
    }
    // Needed only for the log line; it stays empty when no track has this id.
    QString lang;
    for (const AudioTrack &t : std::as_const(tracks)) {
        if (t.id == id) {
            lang = t.lang.trimmed();
            break;
        }
    }
    if (lcPlayer().isInfoEnabled()) {
        const QString line = isAudio ? QStringLiteral("audio track selected id=%1 lang=\"%2\"")
                                     : QStringLiteral("subtitle track selected id=%1 lang=\"%2\"");
        qCInfo(lcPlayer).noquote() << line.arg(id).arg(lang);
    }
    // Sent after the copy and the rows are up to date, so a listener that reads them or sets a new
    // list meets the new choice.
    if (isAudio)
        emit audioTrackSelected(id);
    else
        emit subtitleTrackSelected(id);
    m_idleTimer->start();
}

void PlayerTrackOverlay::setAudioTracks(const QList<AudioTrack> &tracks)
{
    m_audioTracks = tracks;
    rebuildAudioList();
    // A hidden card needs only its rows here, since showFor refreshes the tabs. On a visible one
    // the active tab is set again because its list may just have become empty.
    if (isVisible()) {
        updateTabBar();
        setActiveTab(m_activeTab);
    }
}

void PlayerTrackOverlay::setSubtitleTracks(const QList<AudioTrack> &tracks)
{
    m_subtitleTracks = tracks;
    rebuildSubtitleList();
    if (isVisible()) {
        updateTabBar();
        setActiveTab(m_activeTab);
    }
}

void PlayerTrackOverlay::showFor(Tab tab)
{
    rebuildAudioList();
    rebuildSubtitleList();
    // The tabs come before setActiveTab, which looks up the bar position in m_tabKinds.
    updateTabBar();
    setActiveTab(tab);
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    // Scrolling waits for the event loop, as the rows have their final places only after the card
    // is shown and laid out.
    QTimer::singleShot(0, this, [this] { scrollToSelectedRow(); });
    m_idleTimer->start();
}

// Makes the list as tall as its content but at least as tall as the viewport: with a viewport of
// 200, content of 420 gives 420 and content of 80 gives 200. A viewport without width has not been
// laid out yet and is skipped.
void PlayerTrackOverlay::syncScrollPageHeight(Tab tab)
{
    QScrollArea *area = tab == Subtitles ? m_subtitleArea : m_audioArea;
    QWidget *list = tab == Subtitles ? m_subtitleList : m_audioList;
    if (!area || !list || area->viewport()->width() < 1)
        return;
    const QSize wanted(area->viewport()->width(),
                       std::max(list->sizeHint().height(), area->viewport()->height()));
    if (list->size() != wanted)
        list->resize(wanted);
}

void PlayerTrackOverlay::scrollToSelectedRow()
{
    // The list needs its full height first, or a row far down could lie outside the range that can
    // be scrolled to.
    syncScrollPageHeight(m_activeTab);
    QScrollArea *area = m_activeTab == Subtitles ? m_subtitleArea : m_audioArea;
    TrackRow *row = m_activeTab == Subtitles ? m_selectedSubtitleRow.data() : m_selectedAudioRow.data();
    if (row)
        area->ensureWidgetVisible(row, 0, 16);
}

QList<TrackRow *> PlayerTrackOverlay::rows(Tab tab) const
{
    QList<TrackRow *> out;
    QVBoxLayout *layout = tab == Subtitles ? m_subtitleListLayout : m_audioListLayout;
    // Reading the layout gives the rows in display order and leaves out those waiting for
    // deletion, which are no longer in it. The stretch and the empty label fail the cast.
    for (int i = 0; i < layout->count(); ++i) {
        if (auto *row = qobject_cast<TrackRow *>(layout->itemAt(i)->widget()))
            out.append(row);
    }
    return out;
}

TrackRow *PlayerTrackOverlay::selectedRow(Tab tab) const
{
    return tab == Subtitles ? m_selectedSubtitleRow.data() : m_selectedAudioRow.data();
}

void PlayerTrackOverlay::fitToContainer(const QSize &area)
{
    const QSize size = trackCardSize(area, scale());
    // Lifts the limits that setFixedSize left from an earlier call before new ones are set.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setFixedWidth(size.width());
    // Sets aside 98 scaled pixels for everything but the list, with a floor of 88 for the list. At
    // scale 1 a card 278 high leaves 180, while one 150 high would leave 52 and gets 88.
    const int listMin = std::max(scaledPx(88), size.height() - scaledPx(98));
    m_audioArea->setMinimumHeight(listMin);
    m_subtitleArea->setMinimumHeight(listMin);
    m_cardWidth = size.width();
    m_cardHeight = size.height();
    setFixedSize(size);
    updateGeometry();
    update();
}

void PlayerTrackOverlay::restartIdleTimer()
{
    m_idleTimer->start();
}

void PlayerTrackOverlay::onShown()
{
    m_idleTimer->start();
}

void PlayerTrackOverlay::onHidden()
{
    // A card that is already hidden must not be closed by a late timeout.
    m_idleTimer->stop();
}

void PlayerTrackOverlay::onParentActivityInside()
{
    m_idleTimer->start();
}

// Labels and the bar take the new scale directly; rows are built anew because theirs is fixed at
// construction.
void PlayerTrackOverlay::onMetricsChanged()
{
    OverlayCard::onMetricsChanged();
    m_titleLabel->setFont(scaledFont(ui::type::titleSmall()));
    m_audioEmptyLabel->setFont(scaledFont(ui::type::bodySmall()));
    m_subtitleEmptyLabel->setFont(scaledFont(ui::type::bodySmall()));
    m_tabBar->setBarHeight(scaledPx(36));
    rebuildAudioList();
    rebuildSubtitleList();
}

void PlayerTrackOverlay::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    m_idleTimer->start();
}

void PlayerTrackOverlay::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_idleTimer->start();
}

void PlayerTrackOverlay::paintEvent(QPaintEvent *)
{
    paintCard(224, 58);
}

} // namespace player
