/*
 * Shows a rail at the player's right edge that slides in and out and holds two pages: the episode
 * rows of one season and a list of seasons. setSeasons stores the groups and setCurrentEpisode the
 * playing id; both feed the rows, which are rebuilt when the season, scale or data changes and
 * otherwise only re-marked. A clicked row reports its id or index to the card: a season click
 * switches the page, while an episode click only emits episodeSelected, and the mark moves once
 * the owner calls setCurrentEpisode. The season index is shared by header, rows and navigation and
 * must stay inside the list. One position animation serves opening and closing, and m_opened tells
 * its end handler which of the two has ended.
 */
#include "player/ui/EpisodePickerOverlay.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "kit/draw/LayoutBound.h"
#include "kit/fonts/TypeScale.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/NowPlayingIndicator.h"
#include "player/ui/OverlayStyle.h"
#include "player/ui/PlayerTokens.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace player {

namespace {

// Keeps rows clear of the scroll bar: a right viewport margin while the
// list can scroll.
class GutterScrollArea : public QScrollArea
{
public:
    explicit GutterScrollArea(QWidget *parent)
        : QScrollArea(parent)
    {
        // The range changes when rows are added or removed even if the area keeps its size, so the
        // resize handler alone would miss it.
        connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { applyGutter(); });
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QScrollArea::resizeEvent(event);
        applyGutter();
    }

private:
    void applyGutter()
    {
        // A maximum of 0 means that all the content fits, so the margin is 0; from 1 upwards the
        // list can scroll and the margin is 4.
        const int margin = verticalScrollBar()->maximum() >= 1 ? m_gutter : 0;
        // Setting the margins resizes the viewport, which leads back here through resizeEvent.
        // This check ends that loop, and it works because the new margin is stored before it is
        // applied.
        if (margin == m_appliedMargin)
            return;
        m_appliedMargin = margin;
        setViewportMargins(0, 0, margin, 0);
    }

    int m_gutter = 4;
    // Differs from both possible margins, so the first call is sure to apply one.
    int m_appliedMargin = -1;
};

// A font sized in points reports a pixel size of -1 and is returned unscaled, as is any font at
// scale 1.
QFont scaledIfNeeded(QFont font, double scale)
{
    if (scale != 1.0 && font.pixelSize() > 0)
        font.setPixelSize(roundPx(font.pixelSize() * scale));
    return font;
}

// The mark wins over the pointer states: a marked row keeps the accent fill, which deepens from
// 0.16 to 0.22 under the pointer. Otherwise pressed goes before hovered, and an idle row gets no
// fill.
void fillRowShape(QPainter &p, const QPainterPath &shape, bool marked, bool hovered, bool pressed)
{
    if (marked) {
        QColor fill = tok::accent();
        fill.setAlphaF(hovered || pressed ? 0.22 : 0.16);
        p.fillPath(shape, fill);
    } else if (pressed) {
        p.fillPath(shape, tok::c(tok::pressedFill()));
    } else if (hovered) {
        p.fillPath(shape, tok::c(tok::hoverFill()));
    }
}

} // namespace

// Takes 30 percent of the parent's width, held to 360 to 460, with 12 px free at the top, right
// and bottom. A 1280 x 720 parent gives width 384, height 696 and x = 1280 - 384 - 12 = 884. A
// 1920 wide parent would give 576 and is cut to 460.
QRect episodeRailGeometry(const QSize &parent)
{
    const int width = std::clamp(static_cast<int>(0.3 * parent.width()), 360, 460);
    // The height never drops below 184 - 24 = 160, so in a very low parent the rail runs past the
    // bottom edge instead of collapsing.
    const int height = std::max(parent.height(), 184) - 24;
    return QRect(parent.width() - width - 12, 12, width, height);
}

// ---- Episode row -------------------------------------------------------------------

EpisodeRow::EpisodeRow(int episodeId, const QString &badge, const QString &title, double scale,
                       QWidget *parent)
    : QWidget(parent)
    , m_episodeId(episodeId)
    , m_badge(badge)
    , m_title(title)
    , m_scale(scale)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    // Must agree with sizeHint: the vertical policy is Fixed, so the layout takes the height from
    // the hint. The hint's width is 0, so a long title never widens the list and is elided
    // instead.
    setMinimumHeight(roundPx(42 * scale));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The indicator holds its own copy of the bar colour and has to be told; everything else reads the
// tokens while painting, so a repaint is enough.
void EpisodeRow::refreshAppearance()
{
    if (m_indicator)
        m_indicator->setBarColor(tok::c(tok::icon()));
    update();
}

// The indicator is in no layout, so its place is worked out again on every resize and once when it
// is created, as a row that already has its size gets no resize event then.
void EpisodeRow::placeIndicator()
{
    // Vertically centred at the right, 10 px in from the edge.
    if (m_indicator)
        m_indicator->move(width() - 10 - m_indicator->width(), (height() - m_indicator->height()) / 2);
}

void EpisodeRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeIndicator();
}

QSize EpisodeRow::sizeHint() const
{
    return {0, roundPx(42 * m_scale)};
}

// The indicator exists only while the row is selected. Returning early on an unchanged state
// prevents a second one, and lets callers run through all rows cheaply.
void EpisodeRow::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    if (selected) {
        m_indicator = new xui::NowPlayingIndicator(this);
        m_indicator->setBarColor(tok::c(tok::icon()));
        // The size has to be fixed before placeIndicator, which computes the position from it.
        m_indicator->setFixedSize(m_indicator->sizeHint());
        placeIndicator();
        // A child created under a parent that is already visible stays hidden until it is shown.
        m_indicator->show();
    } else if (m_indicator) {
        m_indicator->hide();
        m_indicator->deleteLater();
        // Deletion waits for the event loop, so the pointer is cleared now; painting then gives
        // the title its full width again.
        m_indicator = nullptr;
    }
    update();
}

void EpisodeRow::mousePressEvent(QMouseEvent *event)
{
    // The base handler ignores the event, so presses of other buttons travel on to the parent
    // widget.
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressed = true;
    update();
    event->accept();
}

void EpisodeRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    m_pressed = false;
    update();
    // The row that took the press also receives the release, wherever the pointer is by then.
    // Letting go outside the row therefore cancels the click.
    if (rect().contains(event->position().toPoint()))
        emit clicked(m_episodeId);
    event->accept();
}

void EpisodeRow::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_hovered = true;
    update();
}

void EpisodeRow::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hovered = false;
    m_pressed = false;
    update();
}

void EpisodeRow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath shape;
    // The half-pixel inset keeps the antialiased edge inside the widget.
    shape.addRoundedRect(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0), 8, 8);
    fillRowShape(p, shape, m_selected, m_hovered, m_pressed);

    const QFont badgeFont = scaledIfNeeded(ui::type::labelMicro(), m_scale);
    const QFont titleFont = scaledIfNeeded(ui::type::labelSmall(), m_scale);
    const QFontMetrics bm(badgeFont);
    const int a = bm.horizontalAdvance(m_badge);
    const int m = roundPx(18 * m_scale);
    // Centres the badge pill. It spans x = 8 to a + 20, leaving 6 px on each side of the text
    // drawn at 14.
    const double top = (height() - m) / 2.0;
    p.setPen(Qt::NoPen);
    p.setBrush(tok::accent());
    p.drawRoundedRect(QRectF(8, top, a + 12, m), m / 2.0, m / 2.0);
    p.setFont(badgeFont);
    p.setPen(tok::c(tok::textOnAccent()));
    // This overload takes the baseline, not the top. With m = 18, ascent 10 and descent 2 the
    // baseline lies 13 below the pill's top, leaving 3 px above and below the text.
    p.drawText(QPointF(14, top + (m + bm.ascent() - bm.descent()) / 2.0), m_badge);

    const int s = m_indicator ? m_indicator->width() + 8 : 0;
    // The title starts at a + 28 and ends 10 px before the right edge, or 8 px before the
    // indicator. With a row 360 wide, a = 24 and no indicator it gets 298 px, from 52 to 350; a 16
    // px indicator reduces that to 274. The floor of 0 covers rows too narrow for any title.
    const int w = std::max(0, width() - a - 38 - s);
    p.setFont(titleFont);
    p.setPen(tok::c(m_selected ? tok::textPrimary() : tok::textSecondary()));
    p.drawText(QRect(a + 28, 0, w, height()), Qt::AlignLeft | Qt::AlignVCenter,
               text_utils::elidedLine(QFontMetrics(titleFont), m_title, Qt::ElideRight, w));
}

// ---- Season row --------------------------------------------------------------------

SeasonRow::SeasonRow(int index, const QString &label, const QString &meta, double scale, QWidget *parent)
    : QWidget(parent)
    , m_index(index)
    , m_label(label)
    , m_meta(meta)
    , m_scale(scale)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    // Same rule as for the episode rows: this height and the one in sizeHint have to change
    // together.
    setMinimumHeight(roundPx(44 * scale));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize SeasonRow::sizeHint() const
{
    return {0, roundPx(44 * m_scale)};
}

void SeasonRow::setCurrent(bool current)
{
    if (current == m_current)
        return;
    m_current = current;
    update();
}

void SeasonRow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressed = true;
    update();
    event->accept();
}

void SeasonRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    m_pressed = false;
    update();
    // Reports the index into the card's season list, so a row is valid only for the list it was
    // built from.
    if (rect().contains(event->position().toPoint()))
        emit clicked(m_index);
    event->accept();
}

void SeasonRow::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_hovered = true;
    update();
}

void SeasonRow::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hovered = false;
    m_pressed = false;
    update();
}

void SeasonRow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0.5, 1.5, width() - 1.0, height() - 3.0), 8, 8);
    fillRowShape(p, shape, m_current, m_hovered, m_pressed);
    const QFont labelFont = scaledIfNeeded(ui::type::labelLarge(), m_scale);
    const QFont metaFont = scaledIfNeeded(ui::type::caption(), m_scale);
    // Includes a gap of 12 before the meta text; without meta the label takes that room too. In a
    // row 360 wide with a 16 px meta, mw is 28 and the label gets 308 px, from 12 to 320, while
    // the meta text runs from 332 to 348.
    const int mw = m_meta.isEmpty() ? 0 : QFontMetrics(metaFont).horizontalAdvance(m_meta) + 12;
    const int lw = std::max(0, width() - mw - 24);
    p.setFont(labelFont);
    p.setPen(m_current ? tok::accent() : tok::c(tok::textPrimary()));
    p.drawText(QRect(12, 0, lw, height()), Qt::AlignLeft | Qt::AlignVCenter,
               text_utils::elidedLine(QFontMetrics(labelFont), m_label, Qt::ElideRight, lw));
    if (!m_meta.isEmpty()) {
        p.setFont(metaFont);
        p.setPen(tok::c(tok::textMuted()));
        p.drawText(QRect(width() - mw - 12, 0, mw, height()), Qt::AlignRight | Qt::AlignVCenter, m_meta);
    }
}

// ---- Card -----------------------------------------------------------------------------

EpisodePickerOverlay::EpisodePickerOverlay(QWidget *parent)
    : OverlayCard(parent)
{
    setObjectName(QStringLiteral("EpisodePickerOverlay"));
    setCursor(Qt::ArrowCursor);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(16, 16, 16, 16);
    root->setSpacing(12);
    // Header and body come before the appearance and language hooks and before retranslateUi,
    // since those use the buttons, containers and layouts created here.
    buildHeader(root);
    buildBody(root);
    // One hook for every row: a theme or accent change recolours them all.
    theme::connectAppearance(this, [this] {
        for (EpisodeRow *row : m_episodeContainer->findChildren<EpisodeRow *>())
            row->refreshAppearance();
        for (SeasonRow *row : m_seasonContainer->findChildren<SeasonRow *>())
            row->update();
    });
    m_slideAnimation = new QPropertyAnimation(this, "pos", this);
    connect(m_slideAnimation, &QPropertyAnimation::finished, this, [this] {
        // The end of a slide-in arrives here as well. close() clears m_opened before it starts the
        // slide-out, so only that one hides the card.
        if (!m_opened)
            hide();
    });
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
    hide();
}

void EpisodePickerOverlay::buildHeader(QVBoxLayout *root)
{
    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(8);
    m_prevSeasonButton = makeHeaderIconButton(QStringLiteral(":/icons/chevron-left.svg"), 30, QString());
    m_nextSeasonButton = makeHeaderIconButton(QStringLiteral(":/icons/chevron-right.svg"), 30, QString());
    m_titleButton = new QPushButton(this);
    m_titleButton->setCursor(Qt::PointingHandCursor);
    m_titleButton->setFocusPolicy(Qt::NoFocus);
    m_titleButton->setFont(ui::type::titleSmall());
    m_titleButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    theme::applyThemedStyleSheet(m_titleButton, [] {
        return QStringLiteral("QPushButton { background: transparent; border: none; text-align: center; "
                              "border-radius: %1px; padding: %2px %3px; color: %4; }"
                              "QPushButton:hover { background: %5; }")
            .arg(8)
            .arg(6)
            .arg(12)
            .arg(tok::textPrimary(), tok::hoverFill());
    });
    m_closeButton = makeCloseButton(30);
    header->addWidget(m_prevSeasonButton, 0, Qt::AlignVCenter);
    header->addWidget(m_titleButton, 1, Qt::AlignVCenter);
    header->addWidget(m_nextSeasonButton, 0, Qt::AlignVCenter);
    header->addWidget(m_closeButton, 0, Qt::AlignVCenter);
    root->addLayout(header);
    connect(m_prevSeasonButton, &QPushButton::clicked, this, [this] {
        // With three seasons, index 2 goes to 1, and index 0 gives -1, which is raised to 0. An
        // empty list also yields 0.
        goToSeason(std::max(0, std::min(std::max(1, int(m_seasons.size())), m_currentSeason) - 1));
    });
    connect(m_nextSeasonButton, &QPushButton::clicked, this, [this] {
        // With three seasons, index 2 is held at 2, and goToSeason then has nothing to do. With no
        // seasons the result is 0.
        goToSeason(std::max(0, std::min(std::max(0, int(m_seasons.size()) - 1), m_currentSeason + 1)));
    });
    connect(m_titleButton, &QPushButton::clicked, this, &EpisodePickerOverlay::onTitleClicked);
}

void EpisodePickerOverlay::buildBody(QVBoxLayout *root)
{
    m_bodyStack = new QStackedWidget(this);
    m_bodyStack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Fills the area, container and layout members through references, so both pages get the same
    // set-up.
    auto makePage = [this](QScrollArea *&area, QWidget *&container, QVBoxLayout *&layout) {
        area = new GutterScrollArea(m_bodyStack);
        area->setFrameShape(QFrame::NoFrame);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // Makes the container follow the viewport's width, so rows shrink when the gutter appears.
        area->setWidgetResizable(true);
        // The style sheet goes on the scroll bar alone: a sheet on the area or
        // its viewport would put every one of thousands of rows through the
        // style-sheet machinery. Without one the area and viewport paint
        // nothing of their own.
        theme::applyThemedStyleSheet(area->verticalScrollBar(), &overlay::scrollAreaQss);
        area->setAutoFillBackground(false);
        area->viewport()->setAutoFillBackground(false);
        container = new QWidget;
        container->setAutoFillBackground(false);
        layout = new QVBoxLayout(container);
        layout->setContentsMargins(0, 4, 0, 0);
        layout->setSpacing(6);
        // Keeps the rows at the top when they don't fill the page. clearList removes it with the
        // rows, so each rebuild has to add it again at the end.
        layout->addStretch(1);
        area->setWidget(container);
        m_bodyStack->addWidget(area);
    };
    makePage(m_episodeArea, m_episodeContainer, m_episodeLayout);
    makePage(m_seasonArea, m_seasonContainer, m_seasonLayout);
    root->addWidget(m_bodyStack, 1);
    m_fadeEffect = new QGraphicsOpacityEffect(m_bodyStack);
    m_fadeEffect->setOpacity(1.0);
    // The effect is on only during a fade, because an enabled one draws the whole stack through an
    // offscreen pixmap at every repaint, scrolling included.
    m_fadeEffect->setEnabled(false);
    m_bodyStack->setGraphicsEffect(m_fadeEffect);
    m_fadeAnimation = new QPropertyAnimation(m_fadeEffect, "opacity", this);
    m_fadeAnimation->setDuration(180);
    m_fadeAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_fadeAnimation, &QPropertyAnimation::finished, this,
            [this] { m_fadeEffect->setEnabled(false); });
}

void EpisodePickerOverlay::retranslateUi()
{
    m_closeButton->setToolTip(tr("Close"));
    m_prevSeasonButton->setToolTip(tr("Previous season"));
    m_nextSeasonButton->setToolTip(tr("Next season"));
    m_titleButton->setToolTip(tr("Browse seasons"));
    updateSeasonHeader();
    // The badges hold translated text fixed when the rows were built, so visible rows have to be
    // made anew. During construction the card is hidden and only the texts are set.
    if (isVisible()) {
        rebuildEpisodeList();
        if (m_showingSeasonList)
            rebuildSeasonList();
    }
}

// Pads the number with zeros to two digits: untranslated, 7 gives B07, 12 gives B12 and 123 gives
// B123.
QString EpisodePickerOverlay::badgeText(int number)
{
    return tr("B%1").arg(number, 2, 10, QChar(u'0'));
}

// Needs a valid m_currentSeason whenever the list isn't empty; the callers clamp it or take it
// from a search of the list. It reads m_showingSeasonList, so that flag has to be set before the
// call.
void EpisodePickerOverlay::updateSeasonHeader()
{
    if (m_showingSeasonList)
        m_titleButton->setText(tr("Seasons"));
    else if (!m_seasons.isEmpty())
        m_titleButton->setText(m_seasons.at(m_currentSeason).label);
    else
        m_titleButton->setText(tr("Episodes"));
    // With a single season there is nowhere to step, so the arrows disappear and the title takes
    // their room. Otherwise the arrow at either end of the list is only disabled.
    const bool arrows = !m_showingSeasonList && m_seasons.size() >= 2;
    m_prevSeasonButton->setVisible(arrows);
    m_nextSeasonButton->setVisible(arrows);
    m_prevSeasonButton->setEnabled(m_currentSeason > 0);
    m_nextSeasonButton->setEnabled(m_currentSeason < m_seasons.size() - 1);
}

// takeAt hands the layout item to the caller, who must delete it; the stretch is an item without a
// widget. Rows go through deleteLater because a rebuild can be started from a row's own click
// handler, and are hidden at once so that they don't linger on screen until then.
void EpisodePickerOverlay::clearList(QVBoxLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
}

void EpisodePickerOverlay::rebuildEpisodeList()
{
    if (!m_episodeContainer || !m_episodeLayout)
        return;
    // Painting is held back until all rows are in place, as a season can be long.
    m_episodeContainer->setUpdatesEnabled(false);
    clearList(m_episodeLayout);
    // The old row is now due for deletion, so the pointer must not outlive the clearing.
    m_currentRow = nullptr;
    if (!m_seasons.isEmpty()) {
        for (const PlaylistEpisode &e : std::as_const(m_seasons.at(m_currentSeason).episodes)) {
            // Id 0 stands for no episode, so such a row stays unmarked even while the current id
            // is 0 too.
            const bool selected = e.id != 0 && e.id == m_currentEpisodeId;
            auto *row = new EpisodeRow(e.id, badgeText(e.number), e.title, scale(), m_episodeContainer);
            row->setSelected(selected);
            connect(row, &EpisodeRow::clicked, this, &EpisodePickerOverlay::onEpisodeClicked);
            m_episodeLayout->addWidget(row);
            if (selected)
                m_currentRow = row;
        }
    }
    m_episodeLayout->addStretch(1);
    // Lays the rows out now instead of at the next layout event.
    m_episodeLayout->activate();
    m_episodeContainer->setUpdatesEnabled(true);
    // Records what the rows were built from. showPicker and onMetricsChanged compare all three
    // values to decide whether the rows can be kept; the generation catches a new list shown under
    // the same season index.
    m_rowsSeason = m_currentSeason;
    m_rowsScale = scale();
    m_rowsGeneration = m_seasonsGeneration;
}

// Moves the mark without rebuilding: setSelected returns at once for rows whose state is
// unchanged, so at most the old and the new row do any work.
void EpisodePickerOverlay::markCurrentRow()
{
    m_currentRow = nullptr;
    for (EpisodeRow *row : episodeRows()) {
        const bool on = row->episodeId() != 0 && row->episodeId() == m_currentEpisodeId;
        row->setSelected(on);
        if (on)
            m_currentRow = row;
    }
}

void EpisodePickerOverlay::rebuildSeasonList()
{
    if (!m_seasonContainer || !m_seasonLayout)
        return;
    clearList(m_seasonLayout);
    for (int i = 0; i < m_seasons.size(); ++i) {
        auto *row = new SeasonRow(i, m_seasons.at(i).label, QString::number(m_seasons.at(i).episodes.size()),
                                  scale(), m_seasonContainer);
        row->setCurrent(i == m_currentSeason);
        connect(row, &SeasonRow::clicked, this, [this](int index) {
            applySeasonIndex(index);
            m_showingSeasonList = false;
            // Needed even after applySeasonIndex, which either returned early for the same season
            // or wrote the header while the season list still counted as open.
            updateSeasonHeader();
            swapBodyWithFade(m_episodeArea);
        });
        m_seasonLayout->addWidget(row);
    }
    m_seasonLayout->addStretch(1);
    m_seasonLayout->activate();
}

// Walks the layout and not the container's children, so rows already cleared but not yet deleted
// are left out. The closing stretch has no widget and fails the cast.
QList<EpisodeRow *> EpisodePickerOverlay::episodeRows() const
{
    QList<EpisodeRow *> out;
    for (int i = 0; i < m_episodeLayout->count(); ++i) {
        if (auto *row = qobject_cast<EpisodeRow *>(m_episodeLayout->itemAt(i)->widget()))
            out.append(row);
    }
    return out;
}

QList<SeasonRow *> EpisodePickerOverlay::seasonRows() const
{
    QList<SeasonRow *> out;
    for (int i = 0; i < m_seasonLayout->count(); ++i) {
        if (auto *row = qobject_cast<SeasonRow *>(m_seasonLayout->itemAt(i)->widget()))
            out.append(row);
    }
    return out;
}

// Expects an index already held to the list, as it does no check of its own. The same season is
// skipped unless the title is still empty.
void EpisodePickerOverlay::goToSeason(int target)
{
    if (target == m_currentSeason && !m_titleButton->text().isEmpty())
        return;
    m_currentSeason = target;
    updateSeasonHeader();
    rebuildEpisodeList();
}

void EpisodePickerOverlay::stepSeason(int delta)
{
    // With three seasons, index 1 and a delta of 5 give 6, which is cut to 2. An empty list gives
    // 0.
    goToSeason(std::clamp(m_currentSeason + delta, 0, std::max(0, int(m_seasons.size()) - 1)));
}

void EpisodePickerOverlay::applySeasonIndex(int index)
{
    goToSeason(std::clamp(index, 0, std::max(0, int(m_seasons.size()) - 1)));
}

// Toggles between the two pages; with fewer than two seasons a click on the title does nothing.
void EpisodePickerOverlay::onTitleClicked()
{
    if (m_showingSeasonList) {
        m_showingSeasonList = false;
        updateSeasonHeader();
        swapBodyWithFade(m_episodeArea);
    } else if (m_seasons.size() >= 2) {
        showSeasonPicker();
    }
}

void EpisodePickerOverlay::showSeasonPicker()
{
    m_showingSeasonList = true;
    updateSeasonHeader();
    rebuildSeasonList();
    swapBodyWithFade(m_seasonArea);
}

void EpisodePickerOverlay::showEpisodeList(bool animated)
{
    m_showingSeasonList = false;
    updateSeasonHeader();
    if (animated)
        swapBodyWithFade(m_episodeArea);
    else
        m_bodyStack->setCurrentWidget(m_episodeArea);
}

// The old page vanishes at once and the new one fades in from nothing. Asking for the page already
// shown returns early, so it doesn't flicker.
void EpisodePickerOverlay::swapBodyWithFade(QWidget *page)
{
    if (m_bodyStack->currentWidget() == page)
        return;
    m_bodyStack->setCurrentWidget(page);
    if (m_fadeEffect && m_fadeAnimation) {
        // A fade still running is stopped first. Stopping it by hand doesn't emit finished, so the
        // effect isn't switched off under the new fade.
        m_fadeAnimation->stop();
        m_fadeEffect->setEnabled(true);
        m_fadeAnimation->setStartValue(0.0);
        m_fadeAnimation->setEndValue(1.0);
        m_fadeAnimation->start();
    }
}

// A click on the current episode is dropped, so it doesn't start that episode over.
void EpisodePickerOverlay::onEpisodeClicked(int id)
{
    if (id == m_currentEpisodeId)
        return;
    qCDebug(lcPlayer).noquote() << QStringLiteral("episode picker selected id=%1").arg(id);
    emit episodeSelected(id);
}

void EpisodePickerOverlay::setSeasons(const QList<PlaylistSeasonGroup> &seasons)
{
    m_seasons = seasons;
    ++m_seasonsGeneration;
    // Keeps the season the user was on if the new list still has that index: from index 3, a list
    // of two seasons leads to index 1, and an empty one to 0.
    m_currentSeason = std::clamp(m_currentSeason, 0, std::max(0, int(m_seasons.size()) - 1));
    m_showingSeasonList = false;
    m_bodyStack->setCurrentWidget(m_episodeArea);
    updateSeasonHeader();
    rebuildEpisodeList();
}

void EpisodePickerOverlay::setCurrentEpisode(int episodeId)
{
    if (episodeId == m_currentEpisodeId)
        return;
    m_currentEpisodeId = episodeId;
    // While hidden only the id is stored; showPicker looks up the season and sets the mark on the
    // next opening.
    if (!isVisible())
        return;
    const int season = seasonIndexForEpisode(episodeId);
    if (season >= 0 && season != m_currentSeason) {
        m_currentSeason = season;
        if (!m_showingSeasonList) {
            updateSeasonHeader();
            rebuildEpisodeList();
            return;
        }
    }
    markCurrentRow();
}

// Returns the first season that holds the id, or -1 if none does, in which case callers leave the
// season as it is.
int EpisodePickerOverlay::seasonIndexForEpisode(int episodeId) const
{
    for (int s = 0; s < m_seasons.size(); ++s) {
        for (const PlaylistEpisode &e : m_seasons.at(s).episodes) {
            if (e.id == episodeId)
                return s;
        }
    }
    return -1;
}

// Looks only inside the season of the current episode and never crosses into the next. With ids
// 11, 12, 13 and 12 current, an offset of 1 gives 13 and an offset of 2 gives nothing. An unknown
// current id gives nothing either.
std::optional<PlaylistEpisode> EpisodePickerOverlay::neighborItem(int offset) const
{
    for (const PlaylistSeasonGroup &season : m_seasons) {
        for (int i = 0; i < season.episodes.size(); ++i) {
            if (season.episodes.at(i).id != m_currentEpisodeId)
                continue;
            const int target = i + offset;
            if (target < 0 || target >= season.episodes.size())
                return std::nullopt;
            return season.episodes.at(target);
        }
    }
    return std::nullopt;
}

int EpisodePickerOverlay::neighborEpisode(int offset) const
{
    const std::optional<PlaylistEpisode> item = neighborItem(offset);
    // Uses 0 for no neighbour, in line with the rows, where id 0 is never marked.
    return item ? item->id : 0;
}

// Resizes the card and stores its resting place but doesn't move it, since the card may be off
// screen or in mid-slide; the callers decide on the position.
void EpisodePickerOverlay::layoutRail()
{
    if (!parentWidget())
        return;
    const QRect rail = episodeRailGeometry(parentWidget()->size());
    m_railHeight = rail.height();
    m_railTop = rail.y();
    m_railX = rail.x();
    resize(rail.size());
}

// The parent's width puts the card's left edge on the parent's right edge, just out of view.
int EpisodePickerOverlay::offRightX() const
{
    return parentWidget() ? parentWidget()->width() : m_railX + width();
}

void EpisodePickerOverlay::scrollToCurrentRow()
{
    if (m_currentRow)
        m_episodeArea->ensureWidgetVisible(m_currentRow, 0, 16);
}

void EpisodePickerOverlay::showPicker()
{
    if (m_seasons.isEmpty())
        return;
    m_opened = true;
    const int season = seasonIndexForEpisode(m_currentEpisodeId);
    if (season >= 0)
        m_currentSeason = season;
    m_showingSeasonList = false;
    layoutRail();
    m_bodyStack->setCurrentWidget(m_episodeArea);
    updateSeasonHeader();
    // Reusing the rows saves building a long season at each opening; only the mark may be out of
    // date, as setCurrentEpisode doesn't touch rows while hidden.
    if (m_rowsSeason == m_currentSeason && m_rowsScale == scale() && m_rowsGeneration == m_seasonsGeneration)
        markCurrentRow();
    else
        rebuildEpisodeList();
    // Placed off screen before it is shown, so that it can't flash at its old position ahead of
    // the first animation step.
    move(offRightX(), m_railTop);
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    m_slideAnimation->stop();
    m_slideAnimation->setDuration(200);
    m_slideAnimation->setEasingCurve(QEasingCurve::OutCirc);
    m_slideAnimation->setStartValue(QPoint(offRightX(), m_railTop));
    m_slideAnimation->setEndValue(QPoint(m_railX, m_railTop));
    m_slideAnimation->start();
    // Put off to the next pass of the event loop, so that the scroll area has handled its pending
    // layout before the row's position is used.
    QTimer::singleShot(0, this, [this] { scrollToCurrentRow(); });
    qCInfo(lcPlayer).noquote() << QStringLiteral("episode picker opened season=%1")
                                      .arg(util::logValue(m_seasons.isEmpty()
                                                              ? QString()
                                                              : m_seasons.at(m_currentSeason).label));
}

// The first call starts the slide-out and the card stays visible until that ends. A second call
// during the slide finds m_opened false and hides the card at once.
void EpisodePickerOverlay::close()
{
    if (m_opened) {
        m_opened = false;
        m_slideAnimation->stop();
        m_slideAnimation->setDuration(150);
        m_slideAnimation->setEasingCurve(QEasingCurve::InCubic);
        // Starts from where the card is now, so closing during the slide-in doesn't make it jump.
        m_slideAnimation->setStartValue(pos());
        m_slideAnimation->setEndValue(QPoint(offRightX(), m_railTop));
        m_slideAnimation->start();
        return;
    }
    if (isVisible())
        hide();
}

void EpisodePickerOverlay::onHidden()
{
    // Also covers a hide that didn't come through close(), so the card doesn't count as open while
    // hidden.
    m_opened = false;
    emit closed();
}

void EpisodePickerOverlay::onMetricsChanged()
{
    OverlayCard::onMetricsChanged();
    m_rowScale = scale();
    m_titleButton->setFont(scaledFont(ui::type::titleSmall()));
    // Rows are built at the card's scale even while a new scale waits for
    // the next show, so a list made after the change is kept: rebuilding a
    // long season costs the first opening dearly.
    if (m_rowsScale != m_rowScale || m_rowsSeason != m_currentSeason ||
        m_rowsGeneration != m_seasonsGeneration)
        rebuildEpisodeList();
    // Season rows carry no record of the scale they were built at, so they are made anew whenever
    // their page is open.
    if (m_showingSeasonList)
        rebuildSeasonList();
}

bool EpisodePickerOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()) {
        // A right click on the parent returns before the base class sees it, so the card neither
        // reacts to it nor takes it from the player.
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
            return false;
        // The resting place depends on the parent's size: growing from 1280 to 1400 wide changes
        // the width from 384 to 420 and x from 884 to 968. A closed card is only resized, as
        // showPicker positions it.
        if (event->type() == QEvent::Resize) {
            layoutRail();
            if (m_opened && m_slideAnimation->state() != QAbstractAnimation::Running)
                move(m_railX, m_railTop);
        }
    }
    return OverlayCard::eventFilter(watched, event);
}

void EpisodePickerOverlay::paintEvent(QPaintEvent *)
{
    paintCard(224, 58);
}

} // namespace player
