/*
 * Shows one playlist as a fixed-size card that draws its avatar, texts and dividers itself and
 * uses child widgets for the menu button, badges and spinners. setPlaylist feeds the data in; each
 * text change ends in textsChanged, which lays out the column again and then moves the badges that
 * depend on it. Hover and press are two animated numbers read by paintEvent. Validating and
 * deleting are separate flags that decide together about the lock badge, the cursor and which
 * clicks count. Rarely needed children are built on first use, so their pointers may be null.
 */
#include "ui/pages/dashboard/PlaylistCard.h"
#include "kit/draw/LayoutBound.h"
#include "kit/widgets/PlainToolTip.h"

#include "core/i18n/Language.h"
#include "kit/KitTheme.h"
#include "kit/draw/Shadows.h"
#include "kit/fonts/Fonts.h"
#include "kit/widgets/Badge.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Spinner.h"
#include "kit/widgets/Text.h"
#include "storage/PlaylistDb.h"
#include "storage/SyncStamp.h"
#include "ui/pages/dashboard/PlaylistMenu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QTextDocument>
#include <QToolTip>

namespace xui {

namespace {

constexpr int kCornerRadius = 12;
// Goes both into rendering the shadow pixmaps and into placing them around the card, so the two
// uses must stay equal.
constexpr int kShadowMargin = 32;
constexpr int kAvatarSide = 60;
// The width at which the notes are cut, kept below the 184 px limit of their box.
constexpr int kNotesElideWidth = 164;
// The content area's inner margin, and the rows above the name: the menu
// button's row (32) and 4 px, the avatar (60) and 12 px.
constexpr int kContentMargin = 16;
constexpr int kMenuSide = 32;
// Between the menu button and the menu it opens.
constexpr int kMenuGap = 4;
// 16 + 32 + 4 = 52, which puts the name at 52 + 60 + 12 = 124.
constexpr int kAvatarTop = kContentMargin + kMenuSide + 4;
constexpr int kNameTop = kAvatarTop + kAvatarSide + 12;
constexpr int kRowGap = 8;
constexpr int kInnerDividerWidth = 64;
constexpr int kNotesMaxWidth = 184;
constexpr int kValidatingSpinnerSide = 22;
// The footer's margins around the sync line.
constexpr int kFooterSideMargin = 14;
constexpr int kFooterVerticalMargin = 8;

// Avatar colours, picked by the low three bits of the name's hash.
constexpr const char *kAvatarPalette[] = {"#5b8def", "#a370f0", "#2ec4b6", "#fb9c0c",
                                          "#ef476f", "#16b364", "#f59e0b", "#06b6d4"};

// One pair of shadow pixmaps serves every card, rendered again only when
// the theme's shadow colours change (a blur of the card's size is far too
// dear to repeat for every card of a long list).
struct SharedShadows
{
    QPixmap idle;
    QPixmap hover;
    // The colours and the pixel ratio that the pixmaps were rendered with; ensureShadowsReady
    // compares them with the current ones.
    QRgb idleColour = 0;
    QRgb hoverColour = 0;
    qreal ratio = 0;
};

SharedShadows &sharedShadows()
{
    static SharedShadows shadows;
    return shadows;
}

QPixmap &idleShadow()
{
    return sharedShadows().idle;
}

QPixmap &hoverShadow()
{
    return sharedShadows().hover;
}

// Blends linearly, alpha included: t = 0 gives a, t = 1 gives b. t is expected to lie between 0
// and 1.
QColor mix(const QColor &a, const QColor &b, double t)
{
    QColor out;
    out.setRgbF(float(a.redF() * (1 - t) + b.redF() * t), float(a.greenF() * (1 - t) + b.greenF() * t),
                float(a.blueF() * (1 - t) + b.blueF() * t), float(a.alphaF() * (1 - t) + b.alphaF() * t));
    return out;
}

QColor accentColor()
{
    return kit::color(kit::accent());
}

// Keeps the red, green and blue parts, so a gradient towards this colour fades out without
// darkening on the way.
QColor transparentOf(QColor color)
{
    color.setAlpha(0);
    return color;
}

// A 1 px line across `line` that fades in from both ends, as the kit's
// gradient divider draws it.
void paintGradientLine(QPainter &painter, const QRect &line)
{
    const QColor colour = kit::color(theme::roles()->borderDefault);
    QLinearGradient gradient(line.left(), 0, line.left() + line.width(), 0);
    gradient.setColorAt(0.0, transparentOf(colour));
    gradient.setColorAt(0.15, colour);
    gradient.setColorAt(0.85, colour);
    gradient.setColorAt(1.0, transparentOf(colour));
    painter.fillRect(line, gradient);
}

// The x at which a box of `width` lies centred in the content area's inner
// width, as a layout centres it.
int centredLeft(int width)
{
    const int inner = PlaylistCard::kWidth - 2 * kContentMargin;
    // With an inner width of 200 a 60 px box starts at 16 + 70 = 86.
    return kContentMargin + (inner - width) / 2;
}

} // namespace

// The order matters: the children come first, then the shadow effect, then the animation that
// drives it, and the texts last because retranslateUi uses the menu button and the kind badge.
// Until setPlaylist is called the card shows the placeholders of an empty playlist.
PlaylistCard::PlaylistCard(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("PlaylistCard"));
    // The fixed size is what lets the geometry be computed from constants and one shadow pair fit
    // all cards.
    setFixedSize(kWidth, kHeight);
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_StyledBackground, false);
    setAutoFillBackground(false);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QString());
    setCursor(Qt::PointingHandCursor);

    buildTree();

    ensureShadowsReady();
    m_shadow = new shadow::CachedShadow(this);
    applyShadows();
    setGraphicsEffect(m_shadow);

    // The hover value lives in the shadow effect; paintEvent reads the same value for fill and
    // border, so the shadow and the card change in step.
    m_hoverAnimation = new QPropertyAnimation(m_shadow, "hoverProgress", this);
    m_hoverAnimation->setEasingCurve(QEasingCurve::OutCubic);
    m_pressAnimation = new QPropertyAnimation(this, "pressProgress", this);
    m_pressAnimation->setEasingCurve(QEasingCurve::OutCubic);

    connect(m_menuButton, &QPushButton::clicked, this, &PlaylistCard::showMenu);

    // The shared pixmaps must be renewed before they are handed to this card's effect. The first
    // card to react does the rendering, and the others find the colours already matching. The
    // other theme colours used in paintEvent are looked up on each paint, so update() is enough
    // for them.
    theme::connectAppearance(this, [this] {
        ensureShadowsReady();
        applyShadows();
        if (m_validatingSpinner)
            m_validatingSpinner->setArcColor(accentColor());
        update();
    });

    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

// Creates just the children that a card needs from the start. The final layoutTexts() gives
// m_contentHeight and the dividers valid values before any playlist is set.
void PlaylistCard::buildTree()
{
    m_menuButton = new IconButton(this);
    m_menuButton->setFixedSide(kMenuSide);
    m_menuButton->setChrome(IconButton::Chrome::Ghost);
    m_menuButton->setSvgIcon(QStringLiteral(":/icons/ellipsis.svg"), 18,
                             [] { return kit::color(theme::roles()->textSecondary); });
    m_menuButton->move(kWidth - kContentMargin - kMenuSide, kContentMargin);

    // Floating children, placed by hand. The lock and deleting badges are
    // built when first needed: most cards never show them.
    m_kindBadge = new Badge(QString(), Badge::Variant::Neutral, this);
    layoutTexts();
}

QRect PlaylistCard::avatarGeometry() const
{
    return {centredLeft(kAvatarSide), kAvatarTop, kAvatarSide, kAvatarSide};
}

// The part above the footer divider, whose height follows from the footer and is set by
// layoutTexts.
QRect PlaylistCard::contentGeometry() const
{
    return {0, 0, kWidth, m_contentHeight};
}

// Works from the current size hints, so it must run after a text has changed and before the badges
// are placed, which read the m_contentHeight it sets.
void PlaylistCard::layoutTexts()
{
    // The content area's column from the top: the name across the inner
    // width, a short divider, the notes in a box no wider than 184, and the
    // validating spinner below them; the footer (the sync line between its
    // margins) and a full-width divider sit at the bottom of the card.
    const int innerWidth = kWidth - 2 * kContentMargin;
    const QSize nameSize = m_name.sizeHint();
    m_name.setGeometry(QRect(kContentMargin, kNameTop, innerWidth, nameSize.height()));
    // With a name 24 px high the divider lies at 124 + 24 + 8 = 156 and the notes start at 156 + 1
    // + 8 = 165.
    const int dividerTop = kNameTop + nameSize.height() + kRowGap;
    m_innerDivider = QRect(centredLeft(kInnerDividerWidth), dividerTop, kInnerDividerWidth, 1);
    const QSize notesSize = m_notes.sizeHint();
    const int notesWidth = std::min(notesSize.width(), kNotesMaxWidth);
    m_notes.setGeometry(
        QRect(centredLeft(notesWidth), dividerTop + 1 + kRowGap, notesWidth, notesSize.height()));

    const QSize syncSize = m_sync.sizeHint();
    const int footerHeight = syncSize.height() + 2 * kFooterVerticalMargin;
    const int footerTop = kHeight - footerHeight;
    // The footer is measured from the bottom edge, and the pixel row above it belongs to the
    // divider: a 16 px sync line makes the footer 32 px high and the content kHeight - 33.
    m_contentHeight = footerTop - 1;
    m_footerDivider = QRect(0, m_contentHeight, kWidth, 1);
    const int footerInner = kWidth - 2 * kFooterSideMargin;
    const int syncWidth = std::min(syncSize.width(), footerInner);
    // The two stretches either side share the spare room; the left one
    // takes the odd pixel.
    m_sync.setGeometry(QRect(kFooterSideMargin + (footerInner - syncWidth + 1) / 2,
                             footerTop + kFooterVerticalMargin, syncWidth, syncSize.height()));

    if (m_validatingSpinner)
        m_validatingSpinner->move(centredLeft(kValidatingSpinnerSide),
                                  m_notes.geometry().bottom() + 1 + kRowGap);
}

// The common last step after a text change. The layout comes first because the badge positions
// depend on it. The accessible name and description are set by hand since the texts are painted
// and no child labels exist that a screen reader could find.
void PlaylistCard::textsChanged()
{
    layoutTexts();
    placeLockBadge();
    if (m_deleting)
        positionDeletingBadge();
    setAccessibleName(m_name.text());
    setAccessibleDescription(m_notes.text() + QLatin1Char('\n') + m_sync.text());
    update();
}

// Built hidden. layoutTexts moves the spinner only if it exists, so it has to run once more after
// the creation.
void PlaylistCard::ensureValidatingSpinner()
{
    if (m_validatingSpinner)
        return;
    m_validatingSpinner = new Spinner(this, kValidatingSpinnerSide);
    m_validatingSpinner->setStrokeWidth(2.2);
    m_validatingSpinner->setArcColor(accentColor());
    m_validatingSpinner->hide();
    layoutTexts();
}

// Once built, the badge stays and is merely shown or hidden by updateLockBadge, also when a later
// playlist has no password. Its radius of 11 is half of the 22 px side, so it is round.
void PlaylistCard::ensureLockBadge()
{
    if (m_lockBadge)
        return;
    m_lockBadge = new QFrame(this);
    m_lockBadge->setObjectName(QStringLiteral("PlaylistLockBadge"));
    m_lockBadge->setAttribute(Qt::WA_StyledBackground);
    m_lockBadge->setFixedSize(22, 22);
    auto *lockLayout = new QHBoxLayout(m_lockBadge);
    lockLayout->setContentsMargins(0, 0, 0, 0);
    lockLayout->setSpacing(0);
    m_lockIcon = new QLabel(m_lockBadge);
    m_lockIcon->setFixedSize(12, 12);
    m_lockIcon->setAttribute(Qt::WA_TranslucentBackground);
    lockLayout->addWidget(m_lockIcon, 0, Qt::AlignCenter);
    theme::applyThemedStyleSheet(m_lockBadge, [] {
        return QStringLiteral(
                   "QFrame#PlaylistLockBadge {  background: %1;  border: none;  border-radius: %2px;}")
            .arg(theme::rgba(kit::accent(), 0.18))
            .arg(11);
    });
    // The icon is a tinted pixmap and does not follow the style sheet, so it is drawn again on an
    // appearance change.
    auto tintLock = [this] {
        m_lockIcon->setPixmap(svg::tinted(QStringLiteral(":/icons/lock.svg"), accentColor(), QSize(12, 12)));
    };
    tintLock();
    theme::connectAppearance(m_lockIcon, tintLock);
    m_lockBadge->hide();
    m_lockBadge->setToolTip(tr("Password-protected"));
}

// Creates the badge and the veil over the content together, both hidden; the other methods test
// m_deletingBadge alone and take the overlay and its spinner for granted.
void PlaylistCard::ensureDeletingBadge()
{
    if (m_deletingBadge)
        return;
    m_deletingBadge = new QFrame(this);
    m_deletingBadge->setObjectName(QStringLiteral("PlaylistDeletingBadge"));
    m_deletingBadge->setAttribute(Qt::WA_StyledBackground);
    auto *deletingLayout = new QHBoxLayout(m_deletingBadge);
    deletingLayout->setContentsMargins(8, 4, 12, 4);
    deletingLayout->setSpacing(6);
    m_deletingSpinner = new Spinner(m_deletingBadge, 14);
    m_deletingSpinner->setStrokeWidth(2);
    m_deletingSpinner->setArcColor(accentColor());
    deletingLayout->addWidget(m_deletingSpinner, 0, Qt::AlignVCenter);
    m_deletingText = new Text(QString(), Text::Variant::LabelSmall, Text::Tone::Accent, m_deletingBadge);
    deletingLayout->addWidget(m_deletingText, 0, Qt::AlignVCenter);
    theme::applyThemedStyleSheet(m_deletingBadge, [] {
        return QStringLiteral(
                   "QFrame#PlaylistDeletingBadge {  background: %1;  border: none;  border-radius: %2px;}")
            .arg(kit::qss(kit::accentSoft()))
            .arg(8);
    });
    m_deletingBadge->hide();

    // Created after the badge, the overlay would lie above it; positionDeletingBadge raises the
    // two in the right order.
    m_deletingOverlay = new QWidget(this);
    m_deletingOverlay->setObjectName(QStringLiteral("PlaylistDeletingOverlay"));
    m_deletingOverlay->setAttribute(Qt::WA_StyledBackground);
    theme::applyThemedStyleSheet(m_deletingOverlay, [] {
        return QStringLiteral("QWidget#PlaylistDeletingOverlay {  background: %1;  border-radius: %2px;}")
            .arg(theme::rgba(theme::roles()->bgApp, 0.6))
            .arg(12);
    });
    m_deletingOverlay->hide();
    m_deletingText->setText(tr("Deleting"));
}

// Renders the shared pair if there is none yet or if a colour or the pixel ratio differs from the
// last rendering. It does not hand the result to any card: applyShadows has to follow.
void PlaylistCard::ensureShadowsReady()
{
    SharedShadows &shared = sharedShadows();
    const QColor idle = theme::shadow::cardStampIdle();
    const QColor hover = theme::shadow::cardStampHover();
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    if (!shared.idle.isNull() && shared.idleColour == idle.rgba() && shared.hoverColour == hover.rgba() &&
        qFuzzyCompare(shared.ratio, ratio))
        return;
    shared.idle = shadow::roundedRectShadow(kWidth, kHeight, kCornerRadius, 10, 0, kShadowMargin, idle);
    shared.hover = shadow::roundedRectShadow(kWidth, kHeight, kCornerRadius, 16, 0, kShadowMargin, hover);
    shared.idleColour = idle.rgba();
    shared.hoverColour = hover.rgba();
    shared.ratio = ratio;
}

void PlaylistCard::applyShadows()
{
    m_shadow->setShadows(idleShadow(), hoverShadow(), kShadowMargin);
}

namespace {

// A field added to ApiClient::Playlist that the card shows or passes on must be compared here too,
// or setPlaylist would drop a change in that field alone.
bool samePlaylist(const ApiClient::Playlist &a, const ApiClient::Playlist &b)
{
    return a.id == b.id && a.publicId == b.publicId && a.sortId == b.sortId && a.name == b.name &&
           a.url == b.url && a.notes == b.notes && a.lockPassword == b.lockPassword &&
           a.apiSupport == b.apiSupport && a.epgUrl == b.epgUrl && a.epgSource == b.epgSource &&
           a.streamFormat == b.streamFormat && a.epgRefreshHours == b.epgRefreshHours &&
           a.epgShiftHours == b.epgShiftHours && a.createdAt == b.createdAt && a.updatedAt == b.updatedAt;
}

} // namespace

// Replaces the card's data and refreshes everything that is derived from it. m_hasPlaylist makes
// the first call go through in full, even if the given playlist equals the default one.
void PlaylistCard::setPlaylist(const ApiClient::Playlist &playlist)
{
    // A list that comes back unchanged (a refresh) redraws nothing but the
    // sync age.
    if (m_hasPlaylist && samePlaylist(playlist, m_playlist)) {
        refreshSyncTime();
        return;
    }
    m_hasPlaylist = true;
    m_playlist = playlist;
    // An empty stamp matches no existing file, so refreshSyncTime below reads the sync time again.
    m_syncRead = {};
    // Must come before placeLockBadge and updateLockBadge, which do nothing without a badge.
    if (!playlist.lockPassword.isEmpty())
        ensureLockBadge();
    m_name.setText(playlist.name);
    updateKindBadge();
    placeLockBadge();
    updateLockBadge();
    rebuildAvatar();
    updateNotesDisplay();
    refreshSyncTime();
    // Called in any case, because the results of the notes and sync updates say nothing about a
    // changed name.
    textsChanged();
}

void PlaylistCard::updateKindBadge()
{
    if (m_playlist.apiSupport) {
        m_kindBadge->setText(QStringLiteral("API"));
        m_kindBadge->setIcon(QStringLiteral(":/icons/cloud.svg"));
        m_kindBadge->setVariant(Badge::Variant::Success);
        m_kindBadge->setToolTip(tr("Opens via provider API"));
    } else {
        m_kindBadge->setText(QStringLiteral("M3U"));
        m_kindBadge->setIcon(QStringLiteral(":/icons/file-text.svg"));
        m_kindBadge->setVariant(Badge::Variant::Danger);
        m_kindBadge->setToolTip(tr("Opens as a raw M3U playlist"));
    }
    // No layout manages the badge, so it has to be fitted to its new text and icon by hand.
    m_kindBadge->resize(m_kindBadge->sizeHint());
    m_kindBadge->move(8, 22);
    m_kindBadge->raise();
}

// Skips leading blanks, so "  news" gives "N"; a name that is empty or all blanks gives "?".
QString PlaylistCard::avatarLetter(const QString &name)
{
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("?") : trimmed.left(1).toUpper();
}

// The fixed seed 0 keeps a name's colour the same from one run to the next, where a random seed
// would change it. The mask yields 0 to 7, one index for each of the eight colours: a hash of 29
// gives 5. The name is not trimmed here, so blanks around it can change the colour though not the
// letter.
QColor PlaylistCard::avatarColor(const QString &name)
{
    const QString key = name.isEmpty() ? QStringLiteral("?") : name;
    return QColor(QString::fromLatin1(kAvatarPalette[qHash(key, 0) & 7]));
}

// Paints the avatar once into a pixmap, so that the repaints of a hover animation merely copy it.
// Must run again when the name changes, as letter and colour come from it.
void PlaylistCard::rebuildAvatar()
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    const int side = qRound(kAvatarSide * ratio);
    QPixmap pixmap(side, side);
    // With the ratio set, the painter works in logical pixels: at 1.5 the pixmap is 90 pixels
    // wide, but the circle is still drawn as 60.
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);

    const QColor base = avatarColor(m_playlist.name);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    QLinearGradient gradient(0, 0, kAvatarSide, kAvatarSide);
    gradient.setColorAt(0, base.lighter(118));
    gradient.setColorAt(1, base.darker(115));
    painter.setBrush(gradient);
    painter.drawEllipse(QRectF(0, 0, kAvatarSide, kAvatarSide));
    painter.setFont(ui::fonts::get(25, ui::fonts::Semibold));
    painter.setPen(kit::color(theme::roles()->textOnAccent));
    painter.drawText(QRectF(0, 0, kAvatarSide, kAvatarSide), Qt::AlignCenter, avatarLetter(m_playlist.name));
    painter.end();
    m_avatarPixmap = pixmap;
    update(avatarGeometry());
}

// Shows the notes cut to one line, with the full text in the tooltip, or a greyed invitation to
// add some.
void PlaylistCard::updateNotesDisplay()
{
    bool changed = false;
    if (!m_playlist.notes.isEmpty()) {
        // The |= operator does not short-circuit, so the tone below is set even when the text has
        // already changed.
        changed |= m_notes.setText(text_utils::elidedLine(m_notes.fontMetrics(), m_playlist.notes,
                                                          Qt::ElideRight, kNotesElideWidth));
        m_notes.setToolTip(plainToolTip(m_playlist.notes));
        changed |= m_notes.setTone(Text::Tone::Secondary);
    } else {
        changed |= m_notes.setText(tr("Add notes"));
        m_notes.setToolTip(QString());
        changed |= m_notes.setTone(Text::Tone::Disabled);
    }
    if (changed)
        textsChanged();
}

// Opens the database just when its files look different from the last successful read, but always
// forms the text again, because the age grows while the file stays the same.
void PlaylistCard::refreshSyncTime()
{
    // The age is that of the last full sync the playlist's file records, not
    // of the file's last write: watching a channel writes the file too.
    const QString path =
        m_playlist.publicId.isEmpty() ? QString() : storage::PlaylistDb::dbPathFor(m_playlist.publicId);
    // In write-ahead mode SQLite puts new commits into the "-wal" file first, so the main file's
    // stamp alone could miss a finished sync. Both are taken before the read: a write that falls
    // in between leaves an older stamp behind and causes another read next time.
    const SyncRead stamp{util::fileStampOf(path), path.isEmpty()
                                                      ? util::FileStamp()
                                                      : util::fileStampOf(path + QStringLiteral("-wal"))};
    // Without a file there is no sync to report; forgetting the stamp as well makes a file created
    // later be read afresh.
    if (!stamp.file.exists) {
        m_lastSyncMs = 0;
        m_syncRead = {};
    } else {
        if (!(stamp == m_syncRead)) {
            // A file another connection holds locked now is read on the next
            // refresh; until then the card keeps the time it knew.
            if (const std::optional<qint64> syncedAt = storage::readLastFullSyncAt(path)) {
                m_lastSyncMs = *syncedAt;
                // Remembered only after a successful read, so that a failed one is tried again.
                m_syncRead = stamp;
            }
        }
    }
    const bool changed = m_sync.setText(
        m_lastSyncMs > 0 ? formatSyncAge(QDateTime::fromMSecsSinceEpoch(m_lastSyncMs)) : tr("Never synced"));
    if (changed)
        textsChanged();
}

QString PlaylistCard::formatSyncAge(const QDateTime &t) const
{
    return formatSyncAgeAt(t, QDateTime::currentDateTime());
}

// Takes the present as a parameter, so the result does not depend on the clock. Divisions round
// down: 3599 s is 59 min and 7300 s is 2 h. From 2592000 s, which is 30 days, the date is shown
// instead.
QString PlaylistCard::formatSyncAgeAt(const QDateTime &t, const QDateTime &now)
{
    if (!t.isValid())
        return tr("Never synced");
    const qint64 s = t.secsTo(now);
    // Also catches negative values, when the sync time lies ahead of the clock.
    if (s <= 59)
        return tr("Synced just now");
    if (s < 3600)
        return tr("Synced %1 min ago").arg(s / 60);
    if (s < 86400)
        return tr("Synced %1 h ago").arg(s / 3600);
    if (s < 2592000)
        return tr("Synced %1 d ago").arg(s / 86400);
    // The month name follows the language chosen in the application rather than the system's, and
    // the pattern itself can be translated.
    const QLocale locale(i18n::currentCode());
    return tr("Synced %1").arg(locale.toString(t, tr("MMM d, yyyy")));
}

// Skips children not built yet; they get their texts in the current language when they are
// created. Changed notes or sync texts trigger the new layout themselves through textsChanged.
void PlaylistCard::retranslateUi()
{
    m_menuButton->setToolTip(tr("More options"));
    if (m_lockBadge)
        m_lockBadge->setToolTip(tr("Password-protected"));
    if (m_deletingText)
        m_deletingText->setText(tr("Deleting"));
    updateKindBadge();
    updateNotesDisplay();
    refreshSyncTime();
    if (m_menu)
        m_menu->retranslateUi();
}

void PlaylistCard::placeLockBadge()
{
    if (!m_lockBadge)
        return;
    // Sits at the bottom left of the content, 8 px above the footer divider, and therefore moves
    // whenever m_contentHeight does.
    m_lockBadge->move(16, m_contentHeight - m_lockBadge->height() - 8);
    m_lockBadge->raise();
}

// The badge gives way during validation and deletion; the deleting badge uses the same corner.
// Call this after a change to either flag or to the password.
void PlaylistCard::updateLockBadge()
{
    if (!m_lockBadge)
        return;
    m_lockBadge->setVisible(!m_deleting && !m_playlist.lockPassword.isEmpty() && !m_validating);
}

// The veil covers the content but not the footer. Raising the overlay first and the badge second
// keeps the badge readable on top; the size is taken again because the text's length depends on
// the language.
void PlaylistCard::positionDeletingBadge()
{
    if (!m_deletingBadge)
        return;
    const QRect area = contentGeometry();
    m_deletingOverlay->setGeometry(area);
    m_deletingOverlay->raise();
    m_deletingBadge->resize(m_deletingBadge->sizeHint());
    m_deletingBadge->move(area.left() + 16, area.top() + area.height() - m_deletingBadge->height() - 9);
    m_deletingBadge->raise();
}

void PlaylistCard::applyCursor()
{
    setCursor(m_validating || m_deleting ? Qt::WaitCursor : Qt::PointingHandCursor);
}

// Repeated calls with the same value return early. Switching off uses the spinner unchecked and
// relies on an earlier switching on to have built it.
void PlaylistCard::setValidating(bool on)
{
    if (on == m_validating)
        return;
    m_validating = on;
    if (on) {
        ensureValidatingSpinner();
        m_validatingSpinner->show();
        m_validatingSpinner->start();
    } else {
        m_validatingSpinner->stop();
        m_validatingSpinner->hide();
    }
    updateLockBadge();
    applyCursor();
}

void PlaylistCard::setDeleting(bool on)
{
    if (on == m_deleting)
        return;
    m_deleting = on;
    ensureDeletingBadge();
    if (on) {
        m_deletingSpinner->start();
        // Forgets a press that is still held, so that its release does not open a playlist being
        // deleted.
        m_pressed = false;
    } else {
        m_deletingSpinner->stop();
    }
    m_deletingOverlay->setVisible(on);
    m_deletingBadge->setVisible(on);
    // Placed after it is shown, and just when needed; while the badge is up, textsChanged and
    // resizeEvent keep it in position.
    if (on)
        positionDeletingBadge();
    updateLockBadge();
    m_menuButton->setEnabled(!on);
    applyCursor();
}

// The menu is built once and kept. Its handlers read m_playlist at the moment of the choice, so
// they send the right ids even after setPlaylist has given the card another playlist.
void PlaylistCard::ensureMenu()
{
    if (m_menu)
        return;
    m_menu = new PlaylistMenu(this);
    connect(m_menu, &PlaylistMenu::editTriggered, this, [this] { emit editRequested(m_playlist.id); });
    connect(m_menu, &PlaylistMenu::reloadCacheTriggered, this,
            [this] { emit reloadCacheRequested(m_playlist.id, m_playlist.publicId); });
    connect(m_menu, &PlaylistMenu::deleteCacheTriggered, this,
            [this] { emit deleteCacheRequested(m_playlist.id, m_playlist.publicId); });
    connect(m_menu, &PlaylistMenu::deleteSettingsTriggered, this,
            [this] { emit deleteSettingsRequested(m_playlist.id, m_playlist.publicId); });
    connect(m_menu, &PlaylistMenu::deleteTriggered, this, [this] { emit deleteRequested(m_playlist.id); });
}

void PlaylistCard::showMenu()
{
    ensureMenu();
    m_menu->popUpUnder(m_menuButton, kMenuGap);
}

// Written by the press animation through the property system; the repaint draws the tint at its
// new strength.
void PlaylistCard::setPressProgress(qreal progress)
{
    if (qFuzzyCompare(progress, m_pressProgress))
        return;
    m_pressProgress = progress;
    update();
}

// Starts from the progress reached so far, so a pointer that leaves halfway through makes the card
// fade back without a jump.
void PlaylistCard::animateHover(bool in)
{
    m_hoverAnimation->stop();
    m_hoverAnimation->setDuration(180);
    m_hoverAnimation->setStartValue(m_shadow->hoverProgress());
    m_hoverAnimation->setEndValue(in ? 1.0 : 0.0);
    m_hoverAnimation->start();
}

void PlaylistCard::animatePress(bool down)
{
    m_pressAnimation->stop();
    // Pressing reacts faster than letting go, 90 ms against 160 ms.
    m_pressAnimation->setDuration(down ? 90 : 160);
    m_pressAnimation->setStartValue(m_pressProgress);
    m_pressAnimation->setEndValue(down ? 1.0 : 0.0);
    m_pressAnimation->start();
}

void PlaylistCard::enterEvent(QEnterEvent *event)
{
    QFrame::enterEvent(event);
    if (isEnabled())
        animateHover(true);
}

// Leaving also cancels a press, and mouseReleaseEvent then emits no click.
void PlaylistCard::leaveEvent(QEvent *event)
{
    QFrame::leaveEvent(event);
    animateHover(false);
    if (m_pressed) {
        m_pressed = false;
        animatePress(false);
    }
}

// A card disabled under the pointer would otherwise keep its raised or pressed look.
void PlaylistCard::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        animateHover(false);
        if (m_pressed) {
            m_pressed = false;
            animatePress(false);
        }
    }
}

// The order of the tests sets the priorities: a card being deleted swallows all presses, other
// buttons go to the base class, the menu area works even during validation, and the rest of the
// card does not.
void PlaylistCard::mousePressEvent(QMouseEvent *event)
{
    if (m_deleting) {
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    const QRect menuArea(m_menuButton->mapTo(this, QPoint(0, 0)), m_menuButton->size());
    // The area is widened by kMenuSlop on each side, so a near miss opens the menu rather than the
    // playlist.
    if (menuArea.adjusted(-kMenuSlop, -kMenuSlop, kMenuSlop, kMenuSlop).contains(pos)) {
        showMenu();
        event->accept();
        return;
    }
    if (m_validating) {
        event->accept();
        return;
    }
    m_pressed = true;
    animatePress(true);
    QFrame::mousePressEvent(event);
}

void PlaylistCard::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_pressed) {
        // Cleared before the signal, so a receiver finds the card no longer pressed.
        m_pressed = false;
        animatePress(false);
        // Validation may have begun since the press, so it is tested again. A release outside the
        // card, or a mouse event synthesised from another input such as touch, does not count as a
        // click. A receiver must not delete the card directly, because the base class handler
        // still runs afterwards.
        if (!m_validating && rect().contains(event->position().toPoint()) &&
            event->source() == Qt::MouseEventNotSynthesized)
            emit clicked(m_playlist.id);
    }
    QFrame::mouseReleaseEvent(event);
}

void PlaylistCard::contextMenuEvent(QContextMenuEvent *event)
{
    ensureMenu();
    m_menu->popUpAt(event->globalPos());
    event->accept();
}

void PlaylistCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    QPainterPath body;
    // The half-pixel inset centres the 1 px outline on the pixel grid, so it is sharp and not cut
    // off at the edge.
    body.addRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), kCornerRadius, kCornerRadius);

    const double h = m_shadow ? m_shadow->hoverProgress() : 0.0;
    const theme::Theme *t = theme::roles();
    const QColor accent = accentColor();
    QLinearGradient fill(body.boundingRect().topLeft(), body.boundingRect().bottomRight());
    fill.setColorAt(0, theme::toColor(theme::surface::card().toLatin1().constData()));
    // The theme has no token of its own for the card's far corner; the muted
    // surface is the shade next to the card surface in every theme.
    fill.setColorAt(1, mix(kit::color(t->surfaceMuted), kit::color(kit::accentSoft()), h));
    painter.fillPath(body, fill);

    if (m_pressProgress > 0) {
        QColor press = accent;
        // Even a full press gives an alpha of just 12 out of 255, a faint tint.
        press.setAlpha(int(m_pressProgress * 12));
        painter.fillPath(body, press);
    }

    // With the hover value the border goes from the default colour to the accent and from 1 to 1.5
    // px wide.
    QPen pen(mix(theme::toColor(theme::border::defaultBd().toLatin1().constData()), accent, h), 1 + 0.5 * h,
             Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    pen.setCosmetic(false);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(body);

    // The content the card draws itself, in the order a column of child
    // widgets would have stacked it: avatar, name, divider, notes, footer.
    painter.setPen(Qt::NoPen);
    if (!m_avatarPixmap.isNull())
        painter.drawPixmap(avatarGeometry().topLeft(), m_avatarPixmap);
    m_name.paint(painter);
    paintDividers(painter);
    m_notes.paint(painter);
    m_sync.paint(painter);
}

void PlaylistCard::paintDividers(QPainter &painter) const
{
    paintGradientLine(painter, m_innerDivider);
    paintGradientLine(painter, m_footerDivider);
}

bool PlaylistCard::event(QEvent *event)
{
    // The notes line shows the full notes as its tooltip; elsewhere the card
    // itself has none (the badges and the menu button answer for themselves).
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        if (!m_notes.toolTip().isEmpty() && m_notes.geometry().contains(help->pos())) {
            QToolTip::showText(help->globalPos(), m_notes.toolTip(), this, m_notes.geometry());
        } else {
            QToolTip::hideText();
            // An ignored help event is offered to the parent widget, which may have a tooltip of
            // its own.
            event->ignore();
        }
        return true;
    }
    return QFrame::event(event);
}

// The layout comes first, since both badges are placed by the content height it computes.
void PlaylistCard::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    layoutTexts();
    placeLockBadge();
    updateNotesDisplay();
    if (m_deleting)
        positionDeletingBadge();
}

} // namespace xui
