/*
 * Shows the channels of one live category in a card that slides in from the right edge of its
 * parent and reports the channel the user clicks. openForChannel loads the categories, chooses one
 * and fills the list, whose first rows are made at once and the rest on a timer. Programmes and
 * logos may arrive after their rows: programme answers are matched by a generation number, logos
 * by their address. A second page, the category picker, shares the body with the channel list, and
 * both rely on positions in m_categories. m_open is the intended state, so the card stays visible
 * after close until its slide ends.
 */
#include "ui/pages/live/LiveChannelOverlay.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "imagecache/Service.h"
#include "kit/draw/LayoutBound.h"
#include "kit/draw/RenderHintsGuard.h"
#include "kit/fonts/TypeScale.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/widgets/IconButton.h"
#include "player/ui/OverlayStyle.h"
#include "storage/PlaylistDb.h"
#include "ui/pages/browse/SearchWorker.h"
#include "ui/pages/live/LiveChannelRole.h"
#include "ui/pages/live/LiveProgrammeData.h"
#include "ui/pages/live/LiveSizing.h"
#include "ui/pages/live/LiveTokens.h"

#include <QDateTime>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace xui {

namespace tok = live_tokens;
using namespace LiveChannelRole;

namespace {

// A list that keeps a 4 px gutter for its scroll bar only while it can
// scroll.
class SwitcherList : public QListWidget
{
public:
    // The scroll range can change without a resize, for instance while rows are still being added,
    // so the gutter follows the range as well as resizeEvent.
    explicit SwitcherList(QWidget *parent)
        : QListWidget(parent)
    {
        connect(verticalScrollBar(), &QScrollBar::rangeChanged, this,
                [this](int, int max) { applyGutter(max); });
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QListWidget::resizeEvent(event);
        applyGutter(verticalScrollBar()->maximum());
    }

private:
    // The wanted margin is stored before it is set, because setting it resizes the viewport and
    // can bring control back here through resizeEvent; the nested call then finds nothing to
    // change. Starting m_applied at -1 makes the first call set the margin even when it is 0.
    void applyGutter(int maximum)
    {
        const int wanted = maximum >= 1 ? 4 : 0;
        if (wanted != m_applied) {
            m_applied = wanted;
            setViewportMargins(0, 0, wanted, 0);
        }
    }
    int m_applied = -1;
};

QListWidget *makeTransparentList(QWidget *parent)
{
    auto *list = new SwitcherList(parent);
    list->setFrameShape(QFrame::NoFrame);
    list->setMouseTracking(true);
    // Clicks in a list leave the keyboard focus with the card, which takes it in openForChannel.
    list->setFocusPolicy(Qt::NoFocus);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The view may measure one row and use that height for the rest, so a delegate set on these
    // lists must give every row the same height.
    list->setUniformItemSizes(true);
    list->setSpacing(2);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->viewport()->setAutoFillBackground(false);
    theme::applyThemedStyleSheet(list, [] {
        return QStringLiteral("QListWidget { background: transparent; border: none; outline: none; }"
                              "QListWidget::item { background: transparent; }"
                              "QListWidget::item:selected { background: transparent; }") +
               player::overlay::scrollAreaQss();
    });
    // The delegate's colours are read while painting, so a repaint is enough to bring the rows up
    // to date.
    theme::connectAppearance(list, [list] { list->viewport()->update(); });
    return list;
}

// A category of the picker: name left, channel count right, the current one
// tinted with the accent.
class CategoryRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return QSize(option.rect.width(), 46);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        ui::RenderHintsGuard hints(painter);
        painter->save();
        ui::enableSmoothHints(*painter);
        const QRect &r = option.rect;
        const bool current = index.data(CategoryPickerRole::CurrentRole).toBool();
        const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
        QPainterPath shape;
        // The shape is 3 px lower than the row, 1.5 px at the top and at the bottom, so a 46 px
        // row gets a 43 px background and neighbours do not touch.
        shape.addRoundedRect(QRectF(r.left() + 0.5, r.top() + 1.5, r.width() - 1, r.height() - 3), 8, 8);
        if (current) {
            QColor fill = tok::accent();
            fill.setAlphaF(hovered ? 0.26f : 0.18f);
            painter->fillPath(shape, fill);
        } else if (hovered) {
            painter->fillPath(shape, tok::overlayHover());
        }
        const QString count = index.data(CategoryPickerRole::CountRole).toString();
        const QFont captionFont = ui::type::caption();
        // The offset is counted from the right edge and is where the name ends and the count's box
        // begins. In a row from 0 to 299 with a count 20 px wide it is -44: the name may run from
        // 12 to 255, and the count is right-aligned in 255 to 286, which leaves about 12 px
        // between them. Without a count the name just keeps a 12 px margin.
        const int offset = count.isEmpty() ? -12 : -(QFontMetrics(captionFont).horizontalAdvance(count) + 24);
        const QRect nameRect(QPoint(r.left() + 12, r.top()), QPoint(r.right() + offset, r.bottom()));
        const QFont nameFont = ui::type::labelLarge();
        painter->setFont(nameFont);
        painter->setPen(current ? tok::accent() : tok::overlayText());
        painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          text_utils::elidedLine(QFontMetrics(nameFont),
                                                 index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                 nameRect.width()));
        if (!count.isEmpty()) {
            painter->setFont(captionFont);
            painter->setPen(tok::overlayTextMuted());
            painter->drawText(QRect(QPoint(r.right() + offset, r.top()), QPoint(r.right() - 13, r.bottom())),
                              Qt::AlignRight | Qt::AlignVCenter, count);
        }
        painter->restore();
    }
};

} // namespace

// The header and body must be built before retranslateUi, which uses the buttons without checking
// them.
LiveChannelOverlay::LiveChannelOverlay(storage::PlaylistDb *db, QWidget *parent)
    : player::OverlayCard(parent)
    , m_db(db)
{
    setCursor(Qt::ArrowCursor);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(16, 16, 16, 16);
    root->setSpacing(12);
    buildHeader(root);
    buildBody(root);

    m_slide = new QPropertyAnimation(this, "pos", this);
    // The finished signal comes only when a slide reaches its end, not from stop(). A card
    // reopened while it slides out is therefore not hidden by the slide that was cut short, and a
    // slide in finds m_open set and leaves the card visible.
    connect(m_slide, &QPropertyAnimation::finished, this, [this] {
        if (!m_open)
            hide();
    });
    // Each tick adds up to 30 rows, so a long category fills in small steps and the event loop can
    // paint and take input between them.
    m_chunkTimer.setInterval(16);
    connect(&m_chunkTimer, &QTimer::timeout, this, &LiveChannelOverlay::streamNextChunk);
    m_progressTimer.setInterval(60000);
    connect(&m_progressTimer, &QTimer::timeout, this, &LiveChannelOverlay::tickProgress);
    connect(imagecache::Service::instance(), &imagecache::Service::imageReady, this,
            [this](const QString &url, const QImage &image) { onImageReady(url, image); });
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
    hide();
}

LiveChannelOverlay::~LiveChannelOverlay() = default;

void LiveChannelOverlay::buildHeader(QVBoxLayout *root)
{
    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(8);
    m_prevButton = makeHeaderIconButton(QStringLiteral(":/icons/chevron-left.svg"), 30, QString());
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
            .arg(QString::fromUtf8(theme::roles()->overlayTextStrong))
            .arg(QString::fromUtf8(theme::roles()->overlayHover));
    });
    m_nextButton = makeHeaderIconButton(QStringLiteral(":/icons/chevron-right.svg"), 30, QString());
    m_closeButton = makeCloseButton(30);
    header->addWidget(m_prevButton, 0, Qt::AlignVCenter);
    header->addWidget(m_titleButton, 1, Qt::AlignVCenter);
    header->addWidget(m_nextButton, 0, Qt::AlignVCenter);
    header->addWidget(m_closeButton, 0, Qt::AlignVCenter);
    connect(m_prevButton, &IconButton::clicked, this, [this] { stepCategory(-1); });
    connect(m_nextButton, &IconButton::clicked, this, [this] { stepCategory(1); });
    // The title works as a toggle: a click with the picker open goes back to the channels without
    // reloading them, so the list keeps its rows and its scroll position.
    connect(m_titleButton, &QPushButton::clicked, this, [this] {
        if (m_pickerShown) {
            m_pickerShown = false;
            updateHeader();
            swapBodyWithFade(m_channelList);
        } else {
            showCategoryPicker();
        }
    });
    root->addLayout(header);
}

void LiveChannelOverlay::buildBody(QVBoxLayout *root)
{
    m_bodyStack = new QStackedWidget(this);
    m_bodyStack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    root->addWidget(m_bodyStack, 1);
    m_channelList = makeTransparentList(m_bodyStack);
    // The delegate repaints the playing row through this pointer, so it has to be set to the list
    // the delegate is installed on.
    m_delegate = new LiveChannelDelegate(m_channelList);
    m_delegate->view = m_channelList;
    m_delegate->onVideo = true;
    m_channelList->setItemDelegate(m_delegate);
    connect(m_channelList, &QListWidget::itemClicked, this, &LiveChannelOverlay::onChannelActivated);
    m_categoryList = makeTransparentList(m_bodyStack);
    m_categoryList->setItemDelegate(new CategoryRowDelegate(m_categoryList));
    connect(m_categoryList, &QListWidget::itemClicked, this, &LiveChannelOverlay::onPickerClicked);
    m_bodyStack->addWidget(m_channelList);
    m_bodyStack->addWidget(m_categoryList);
    m_bodyEffect = new QGraphicsOpacityEffect(m_bodyStack);
    m_bodyEffect->setOpacity(1.0);
    // The effect is enabled only for the length of a fade, because an enabled graphics effect
    // makes Qt draw the whole body through an intermediate pixmap on every repaint, including
    // those of the animated row.
    m_bodyEffect->setEnabled(false);
    m_bodyStack->setGraphicsEffect(m_bodyEffect);
    m_fade = new QPropertyAnimation(m_bodyEffect, "opacity", this);
    m_fade->setEasingCurve(QEasingCurve::OutCubic);
    m_fade->setDuration(180);
    // A fade restarted midway does not pass here, since stop() emits no finished signal; the
    // effect stays enabled until the last fade has run out.
    connect(m_fade, &QPropertyAnimation::finished, this, [this] { m_bodyEffect->setEnabled(false); });
}

void LiveChannelOverlay::retranslateUi()
{
    updateHeader();
    m_closeButton->setToolTip(tr("Close"));
    m_prevButton->setToolTip(tr("Previous category"));
    m_nextButton->setToolTip(tr("Next category"));
    m_titleButton->setToolTip(tr("Browse categories"));
}

// Depends on m_pickerShown, m_categories and m_currentCategoryIndex, so it has to be called after
// any of them changes. The index is checked against the list here because it can be out of date
// when the categories were just reloaded.
void LiveChannelOverlay::updateHeader()
{
    QString title;
    if (m_pickerShown)
        title = tr("Categories");
    else if (!m_categories.isEmpty() && m_currentCategoryIndex >= 0 &&
             m_currentCategoryIndex < m_categories.size())
        title = m_categories.at(m_currentCategoryIndex).name;
    else
        title = tr("Channels");
    // A button reads "&" as a mnemonic marker; category names are shown as
    // they are.
    m_titleButton->setText(QString(title).replace(QLatin1Char('&'), QStringLiteral("&&")));
    const bool arrows = !m_categories.isEmpty() && !m_pickerShown;
    m_prevButton->setVisible(arrows);
    m_nextButton->setVisible(arrows);
    // The arrows stop at the ends, in line with stepCategory, which does not wrap around.
    m_prevButton->setEnabled(m_currentCategoryIndex > 0);
    m_nextButton->setEnabled(m_currentCategoryIndex < m_categories.size() - 1);
}

// Stores the resting place and applies only the size. The position is left to the callers, because
// the card may be off screen or in the middle of a slide.
void LiveChannelOverlay::layoutRail()
{
    QWidget *host = parentWidget();
    if (!host)
        return;
    const QRect rail = live_sizing::switcherRail(host->size());
    m_railHeight = rail.height();
    m_railY = rail.y();
    m_railX = rail.x();
    resize(rail.width(), rail.height());
}

// The parent's width as the left edge puts the card just outside the right border. Without a
// parent the card is moved by its own width instead.
int LiveChannelOverlay::offRightX() const
{
    return parentWidget() ? parentWidget()->width() : m_railX + width();
}

// Rebuilds the list from the database, so earlier positions in it no longer hold; openForChannel
// looks up its category again right afterwards.
void LiveChannelOverlay::reloadCategories()
{
    m_categories.clear();
    if (!m_db)
        return;
    // The switcher never lists a category the browser keeps out: those the
    // lock predicate reports, and those the database's filter record leaves
    // out of every listing (hidden ones, and locked ones not unlocked).
    const storage::PlaylistDb::ParentalHidden &filter = m_db->parentalHidden();
    auto filteredOut = [&filter](const storage::CategoryRow &category) {
        // A provider category without a usable id shares the id 0 with the
        // others of its kind: it is matched by its row instead.
        if (filter.xtreamKind && category.xtreamId <= 0)
            return filter.hiddenNamed.contains(category.id) || filter.lockedNamed.contains(category.id);
        // Here the provider's id is compared, not the row's: a category with row id 7 and xtreamId
        // 42 is looked up as 42. Being in either the hidden or the locked set is enough to leave
        // it out.
        if (filter.xtreamKind)
            return filter.hiddenLive.contains(category.xtreamId) ||
                   filter.lockedLive.contains(category.xtreamId);
        return filter.hiddenM3u.contains(category.id) || filter.lockedM3u.contains(category.id);
    };
    for (const storage::CategoryRow &category : m_db->categoriesFor(QStringLiteral("live"))) {
        if (filteredOut(category))
            continue;
        // An unset predicate locks nothing more than the filter record already does.
        if (!m_lockPredicate || !m_lockPredicate(category))
            m_categories.append(category);
    }
    // Keyed by category id; a category with no entry is shown with the count 0 in the picker.
    m_categoryCounts = m_db->categoryContentCountsFor(QStringLiteral("live"));
}

int LiveChannelOverlay::indexOfCategory(int categoryId) const
{
    for (int i = 0; i < m_categories.size(); ++i) {
        if (m_categories.at(i).id == categoryId)
            return i;
    }
    return -1;
}

// The category is chosen by id, then by the first equal name, then as the first in the list. The
// name helps when the id is not among the listed categories.
void LiveChannelOverlay::openForChannel(int activeStreamId, int categoryId, const QString &categoryName)
{
    m_activeStreamId = activeStreamId;
    m_activeState = LiveChannelDelegate::Playing;
    // Set before the channels are listed, because populateChannels starts the progress timer only
    // for an open card.
    m_open = true;
    reloadCategories();
    int index = indexOfCategory(categoryId);
    if (index < 0 && !categoryName.isEmpty()) {
        for (int i = 0; i < m_categories.size(); ++i) {
            if (m_categories.at(i).name == categoryName) {
                index = i;
                break;
            }
        }
    }
    if (index < 0 && !m_categories.isEmpty())
        index = 0;
    m_pickerShown = false;
    // Must come before the moves below, which use m_railX and m_railY.
    layoutRail();
    if (index >= 0) {
        m_currentCategoryIndex = index;
        updateHeader();
        populateChannels(m_categories.at(index));
    }
    m_bodyStack->setCurrentWidget(m_channelList);
    updateHeader();
    // Placed outside the border before it is shown, so the card does not flash at its former
    // position.
    move(offRightX(), m_railY);
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    m_slide->stop();
    m_slide->setDuration(kSlideInMs);
    m_slide->setEasingCurve(QEasingCurve::OutCirc);
    m_slide->setStartValue(QPoint(offRightX(), m_railY));
    m_slide->setEndValue(QPoint(m_railX, m_railY));
    m_slide->start();
    // Highlights once more after control returns to the event loop: the list was filled before the
    // card was shown, and centring the active row needs the final size of the viewport.
    QTimer::singleShot(0, this, [this] { applyActiveHighlight(); });
    qCInfo(lcUi()).noquote() << QStringLiteral("channel overlay opened category=%1 activeXtreamId=%2")
                                    .arg(util::logValue(index >= 0 ? m_categories.at(index).name : QString()))
                                    .arg(activeStreamId);
}

// Only starts the slide out; the handler of its end hides the card. Rows not yet added are no
// longer streamed, and the next populateChannels drops them.
void LiveChannelOverlay::close()
{
    if (!m_open)
        return;
    // Cleared before the slide starts, since the handler of its end hides the card only when this
    // is false.
    m_open = false;
    m_chunkTimer.stop();
    m_slide->stop();
    m_slide->setDuration(kSlideOutMs);
    m_slide->setEasingCurve(QEasingCurve::InCubic);
    // Starts from the present position, so closing during the slide in turns back from there
    // without a jump.
    m_slide->setStartValue(pos());
    m_slide->setEndValue(QPoint(offRightX(), m_railY));
    m_slide->start();
}

void LiveChannelOverlay::onHidden()
{
    m_progressTimer.stop();
    m_chunkTimer.stop();
    emit closed();
}

// The index must lie inside m_categories; both callers check it first.
void LiveChannelOverlay::applyCategory(int index)
{
    m_currentCategoryIndex = index;
    updateHeader();
    populateChannels(m_categories.at(index));
}

void LiveChannelOverlay::stepCategory(int step)
{
    // With 5 categories and index 4, a step of 1 gives 5, which is clamped to 4 and changes
    // nothing. With no categories the upper bound is held at 0 to keep the clamp range valid, and
    // the size check below rejects that target.
    const int target =
        std::clamp(m_currentCategoryIndex + step, 0, std::max(int(m_categories.size()) - 1, 0));
    if (target != m_currentCategoryIndex && target >= 0 && target < m_categories.size())
        applyCategory(target);
}

void LiveChannelOverlay::showCategoryPicker()
{
    m_pickerShown = true;
    updateHeader();
    // Filled anew each time it opens, so the current mark and the stored indexes match
    // m_categories as it is now.
    rebuildCategoryList();
    swapBodyWithFade(m_categoryList);
}

void LiveChannelOverlay::showChannelList(bool fade)
{
    m_pickerShown = false;
    updateHeader();
    if (fade)
        swapBodyWithFade(m_channelList);
    else
        m_bodyStack->setCurrentWidget(m_channelList);
}

void LiveChannelOverlay::onPickerClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    const int index = item->data(CategoryPickerRole::IndexRole).toInt();
    // The header still reads as the picker's at this point, because m_pickerShown is cleared only
    // in showChannelList, which updates it again. Picking the current category lists it afresh.
    if (index >= 0 && index < m_categories.size())
        applyCategory(index);
    showChannelList(true);
}

void LiveChannelOverlay::rebuildCategoryList()
{
    m_categoryList->clear();
    for (int i = 0; i < m_categories.size(); ++i) {
        const storage::CategoryRow &category = m_categories.at(i);
        auto *item = new QListWidgetItem(category.name);
        item->setData(CategoryPickerRole::CountRole, QString::number(m_categoryCounts.value(category.id, 0)));
        item->setData(CategoryPickerRole::CurrentRole, i == m_currentCategoryIndex);
        item->setData(CategoryPickerRole::IndexRole, i);
        m_categoryList->addItem(item);
    }
}

void LiveChannelOverlay::swapBodyWithFade(QWidget *page)
{
    // Without this check a page already in view would blink, as the fade starts from zero opacity.
    if (m_bodyStack->currentWidget() == page)
        return;
    m_bodyStack->setCurrentWidget(page);
    if (m_fade && m_bodyEffect) {
        m_fade->stop();
        m_bodyEffect->setEnabled(true);
        m_fade->setStartValue(0.0);
        m_fade->setEndValue(1.0);
        m_fade->start();
    }
}

// Replaces the whole list. The rows come from one read, and only the making of their items is
// spread: of 200 channels, 50 are added here and the other 150 in 5 ticks of 30.
void LiveChannelOverlay::populateChannels(const storage::CategoryRow &category)
{
    if (!m_channelList || !m_db)
        return;
    // Stopped first, so that no tick adds rows of the former category to the new list.
    m_chunkTimer.stop();
    m_channelList->clear();
    m_rows.clear();
    m_pendingRows.clear();
    // Clearing the list deletes its items, and this map holds plain pointers to them, so both must
    // be emptied together.
    m_pendingIcons.clear();
    // Has to run before the rows are added: it drops the old programme table, and appendChannel
    // looks up each row's programme in the new one.
    requestProgrammes();
    const QList<storage::ContentRow> rows =
        m_db->contentFor(category.id, QStringLiteral("live"), storage::ContentSort(0), 0, -1);
    const int first = int(std::min<qsizetype>(50, rows.size()));
    // Painting is held back while the batch is added, so the view is updated once and not for each
    // row.
    m_channelList->setUpdatesEnabled(false);
    for (int i = 0; i < first; ++i)
        appendChannel(rows.at(i));
    m_channelList->setUpdatesEnabled(true);
    m_pendingRows = rows.mid(first);
    if (!m_pendingRows.isEmpty())
        m_chunkTimer.start();
    // The active channel may lie beyond the first rows; the call made when streaming ends finds it
    // then.
    applyActiveHighlight();
    if (m_open && !m_progressTimer.isActive())
        m_progressTimer.start();
    qCDebug(lcUi()).noquote() << QStringLiteral("channel overlay listed category=%1 count=%2")
                                     .arg(util::logValue(category.name))
                                     .arg(rows.size());
}

void LiveChannelOverlay::streamNextChunk()
{
    if (!m_channelList || m_pendingRows.isEmpty()) {
        m_chunkTimer.stop();
        applyActiveHighlight();
        return;
    }
    m_channelList->setUpdatesEnabled(false);
    const int take = int(std::min<qsizetype>(30, m_pendingRows.size()));
    for (int i = 0; i < take; ++i)
        appendChannel(m_pendingRows.at(i));
    m_pendingRows.remove(0, take);
    m_channelList->setUpdatesEnabled(true);
    if (m_pendingRows.isEmpty()) {
        m_chunkTimer.stop();
        applyActiveHighlight();
    }
}

// Items and m_rows grow together, so both hold the same channels in the same order.
void LiveChannelOverlay::appendChannel(const storage::ContentRow &row)
{
    if (!m_channelList)
        return;
    auto *item = new QListWidgetItem(row.name);
    item->setData(FavoriteRole, false);
    item->setData(NumRole, row.num);
    item->setData(IconUrlRole, row.icon);
    item->setData(EpgChannelIdRole, row.epgChannelId);
    item->setData(StreamIdRole, row.id);
    item->setData(DirectSourceRole, row.directSource && !row.directSource->trimmed().isEmpty());
    // While the full table is still being read this may cost one database lookup for the channel;
    // programmeOf remembers the result, found or not.
    setProgrammeOnAir(item, programmeOf(row.epgChannelId));
    m_channelList->addItem(item);
    m_rows.append(row);
    if (!row.icon.isEmpty()) {
        imagecache::Service *cache = imagecache::Service::instance();
        const QImage image = cache->tryGet(row.icon, imagecache::Kind::Icon);
        if (!image.isNull()) {
            applyChannelIcon(item, image);
        } else {
            // Registered before the fetch is asked for, so the item is already waiting whenever
            // the image is announced. Channels with the same logo address wait in one list.
            m_pendingIcons[row.icon].append(item);
            cache->fetch(row.icon, imagecache::Kind::Icon);
        }
    }
}

void LiveChannelOverlay::applyActiveHighlight()
{
    if (!m_channelList)
        return;
    // Ids below 1 mean that no channel is active.
    if (m_activeStreamId < 1) {
        m_delegate->clearActiveChannel();
        return;
    }
    m_delegate->setActiveChannel(m_activeStreamId, m_activeState);
    for (int i = 0; i < m_channelList->count(); ++i) {
        if (m_channelList->item(i)->data(StreamIdRole).toInt() == m_activeStreamId) {
            m_channelList->scrollToItem(m_channelList->item(i), QAbstractItemView::PositionAtCenter);
            break;
        }
    }
}

void LiveChannelOverlay::applyChannelIcon(QListWidgetItem *item, const QImage &image) const
{
    if (item && !image.isNull())
        item->setData(LogoRole, image);
}

// The signal comes from a shared cache, so images this list did not ask for are passed over. The
// waiting items are copied before the entry is erased, because erasing ends the life of the list
// inside it.
void LiveChannelOverlay::onImageReady(const QString &url, const QImage &image)
{
    const auto it = m_pendingIcons.find(url);
    if (it == m_pendingIcons.end())
        return;
    const QList<QListWidgetItem *> items = it.value();
    m_pendingIcons.erase(it);
    for (QListWidgetItem *item : items) {
        if (m_channelList->row(item) >= 0)
            applyChannelIcon(item, image);
    }
}

// A programme shown ended: the table is read again and every row takes it.
void LiveChannelOverlay::refreshProgrammes()
{
    if (!m_channelList || !m_db || m_channelList->count() == 0)
        return;
    requestProgrammes();
}

// Starts a new read of the programmes on air and makes earlier ones void. If generation 4 is still
// being read when another category is opened, the number becomes 5 and the answer carrying 4 is
// dropped in takeProgrammes. Until the answer comes, programmeOf reads single channels.
void LiveChannelOverlay::requestProgrammes()
{
    ++m_programmesGeneration;
    m_programmes.clear();
    m_programmesAbsent.clear();
    m_programmesComplete = false;
    if (!m_db)
        return;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (m_db->dbPath().isEmpty()) {
        // A database without a file of its own is read here.
        takeProgrammes({m_programmesGeneration, true, m_db->currentProgrammesForAllChannels(now)});
        return;
    }
    // Made on first use and kept for later reads; the overlay is its parent and deletes it.
    if (!m_readWorker) {
        m_readWorker = new SearchWorker(this);
        connect(m_readWorker, &SearchWorker::onAirRead, this, &LiveChannelOverlay::takeProgrammes);
    }
    m_readWorker->readOnAir(m_db->dbPath(), m_programmesGeneration, now);
}

void LiveChannelOverlay::takeProgrammes(const OnAirOutcome &outcome)
{
    if (outcome.generation != m_programmesGeneration || !m_db)
        return; // another category or a later read was asked for meanwhile
    // If the worker's read failed, the same table is read here on the calling thread, so the rows
    // still get their programmes.
    m_programmes = outcome.ok ? outcome.programmes
                              : m_db->currentProgrammesForAllChannels(QDateTime::currentSecsSinceEpoch());
    m_programmesAbsent.clear();
    // From now on an id missing from the table means no programme, and programmeOf stops asking
    // the database.
    m_programmesComplete = true;
    if (!m_channelList)
        return;
    // Updates the rows present so far; those still to be streamed take theirs from the same table
    // in appendChannel.
    for (int i = 0; i < m_channelList->count(); ++i) {
        QListWidgetItem *item = m_channelList->item(i);
        setProgrammeOnAir(item, programmeOf(item->data(EpgChannelIdRole).toString()));
    }
    m_channelList->viewport()->update();
}

// Returns a pointer into m_programmes, or null when nothing is known to be on air. It is to be
// used at once, since the table is cleared by the next request and replaced by the next answer.
const storage::EpgProgrammeRow *LiveChannelOverlay::programmeOf(const QString &epgChannelId)
{
    if (epgChannelId.isEmpty())
        return nullptr;
    auto it = m_programmes.constFind(epgChannelId);
    if (it != m_programmes.cend())
        return &*it;
    if (m_programmesComplete || m_programmesAbsent.contains(epgChannelId) || !m_db)
        return nullptr;
    const std::optional<storage::EpgProgrammeRow> read =
        m_db->currentProgrammeFor(epgChannelId, QDateTime::currentSecsSinceEpoch());
    if (!read) {
        // Remembered so that other rows with the same guide id do not repeat a lookup that found
        // nothing.
        m_programmesAbsent.insert(epgChannelId);
        return nullptr;
    }
    return &*m_programmes.insert(epgChannelId, *read);
}

void LiveChannelOverlay::tickProgress()
{
    if (!m_channelList)
        return;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < m_channelList->count(); ++i) {
        const qint64 stop = m_channelList->item(i)->data(ProgrammeStopRole).toLongLong();
        // A row without a programme has a stop time of 0 and is skipped. A stop equal to the
        // present second counts as ended. One ended programme is enough, as the refresh covers
        // every row.
        if (stop > 0 && stop <= now) {
            refreshProgrammes();
            return;
        }
    }
    m_channelList->viewport()->update();
}

void LiveChannelOverlay::onChannelActivated(QListWidgetItem *item)
{
    if (!item)
        return;
    const int num = item->data(NumRole).toInt();
    const auto found = std::find_if(m_rows.cbegin(), m_rows.cend(),
                                    [num](const storage::ContentRow &row) { return row.num == num; });
    // A click on the channel already active does nothing, so it does not restart the stream.
    if (found == m_rows.cend() || found->id == m_activeStreamId)
        return;
    // Copied because a receiver of the signal may cause another category to be listed, which
    // empties m_rows and would leave the iterator dangling.
    const storage::ContentRow row = *found;
    qCInfo(lcPlayer()).noquote()
        << QStringLiteral("channel overlay switch name=%1").arg(util::logValue(row.name));
    m_activeStreamId = row.id;
    // Shown at once, before the owner reports anything. It is set ahead of the signal so that a
    // state the owner sets while handling it is not overwritten.
    m_activeState = LiveChannelDelegate::Connecting;
    m_delegate->setActiveChannel(m_activeStreamId, m_activeState);
    emit channelActivated(row);
}

// The state is stored even while the card is closed, but openForChannel starts again with Playing,
// so a different state has to be set after opening.
void LiveChannelOverlay::setActivePlaybackState(LiveChannelDelegate::PlaybackState state)
{
    m_activeState = state;
    if (!m_open || !m_delegate || m_activeStreamId <= 0)
        return;
    // Only the delegate's mark is removed; m_activeStreamId stays, so the next state marks the
    // same channel again.
    if (state == LiveChannelDelegate::None)
        m_delegate->clearActiveChannel();
    else
        m_delegate->setActiveChannel(m_activeStreamId, state);
}

// Takes effect when the categories are next loaded, that is at the next openForChannel; a list
// already shown keeps its categories.
void LiveChannelOverlay::setCategoryLockPredicate(std::function<bool(const storage::CategoryRow &)> predicate)
{
    m_lockPredicate = std::move(predicate);
}

bool LiveChannelOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()) {
        // A right press goes on to the parent without the base class seeing it.
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
            return false;
        if (event->type() == QEvent::Resize) {
            // The size follows the parent even while the card is closed, when no move is needed
            // because openForChannel places it.
            layoutRail();
            if (m_open && m_slide->state() != QAbstractAnimation::Running)
                move(m_railX, m_railY);
        }
    }
    return player::OverlayCard::eventFilter(watched, event);
}

void LiveChannelOverlay::paintEvent(QPaintEvent *)
{
    paintCard(224, 58);
}

} // namespace xui
