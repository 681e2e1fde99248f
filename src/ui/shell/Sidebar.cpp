/*
 * Shows the account menu that slides in over its host and reports clicks as signals. The
 * constructor builds header, menu and footer in that order, then sets the side and the texts;
 * those two steps run again when the layout direction or the language changes. Menu entries go
 * through closeThen, which closes the drawer before it emits. setUser fills the header and takes
 * the avatar from the cache or starts a download, whose bytes are decoded on a worker thread.
 * m_pendingAvatarUrl links these steps: a download's result is used only while its address is
 * still stored there.
 */
#include "ui/shell/Sidebar.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "core/net/DownloadGuard.h"
#include "core/net/HttpClient.h"
#include "core/net/Profiles.h"
#include "imagecache/ArtworkDecode.h"
#include "imagecache/AvatarCache.h"
#include "kit/KitTheme.h"
#include "kit/widgets/Avatar.h"
#include "kit/widgets/Divider.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Link.h"
#include "kit/widgets/Text.h"
#include "ui/shell/ProductWebsite.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace xui {

namespace {

// Half the width makes a square button round: 28 px gives a radius of 14, 32 px gives 16. A width
// of 0 falls back to 8. The width is read when the style is built, so callers fix the button's
// side before they apply the style.
QString roundButtonStyle(const QWidget *button)
{
    const int radius = button->width() > 0 ? button->width() / 2 : 8;
    const theme::Theme *t = theme::roles();
    return QStringLiteral("QPushButton {  background: %1;  border: none;  border-radius: %2px;}"
                          "QPushButton:hover   { background: %3; }QPushButton:pressed { background: %4; }")
        .arg(kit::qss(t->controlBg))
        .arg(radius)
        .arg(kit::qss(t->controlHover), kit::qss(t->controlPressed));
}

// Re-tints its entry's icon when the pointer enters or leaves it.
class MenuItemHoverSync : public QObject
{
public:
    // The button is the parent, so this object goes with it and m_button needs no guard.
    MenuItemHoverSync(QPushButton *button, QString iconPath)
        : QObject(button)
        , m_button(button)
        , m_iconPath(std::move(iconPath))
    {}

    void refreshIcon()
    {
        const theme::Theme *t = theme::roles();
        // Asks for the pointer's real position instead of relying on the last event, so a theme
        // change under a resting pointer keeps the hover colour.
        const QColor color = kit::color(m_button->underMouse() ? t->textPrimary : t->textSecondary);
        const QPixmap tinted = svg::tinted(m_iconPath, color, QSize(16, 16));
        // When the icon could not be tinted, the button's own ratio sizes the canvas: the entry
        // gets a blank icon and its text stays in line with the others. At a ratio of 1.5 the
        // canvas is 36 x 24 device pixels.
        const qreal dpr = tinted.isNull() ? m_button->devicePixelRatioF() : tinted.devicePixelRatio();
        // 24 x 16: the 8 px beyond the glyph are the gap before the text.
        QPixmap canvas(QSize(qRound(24 * dpr), qRound(16 * dpr)));
        canvas.setDevicePixelRatio(dpr);
        canvas.fill(Qt::transparent);
        {
            // The block ends the painter before the canvas is copied into the icon; a pixmap
            // should not be copied while it is being painted on.
            QPainter painter(&canvas);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                                   QPainter::SmoothPixmapTransform);
            painter.drawPixmap(0, 0, tinted);
        }
        m_button->setIcon(QIcon(canvas));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_button && (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
            refreshIcon();
        // Only watches: the button still gets the event and does its own hover drawing.
        return false;
    }

private:
    QPushButton *m_button;
    QString m_iconPath;
};

// Makes one menu entry whose icon and style sheet both follow the theme. Callers pass an empty
// label and leave the text to retranslateUi.
QPushButton *makeMenuItem(const QString &iconPath, const QString &label, QWidget *parent)
{
    auto *button = new QPushButton(label, parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    // Matches the canvas drawn by MenuItemHoverSync, gap included; a smaller size would shrink the
    // glyph.
    button->setIconSize(QSize(24, 16));
    button->setMinimumHeight(36);
    button->setFont(ui::type::labelLarge());
    auto *sync = new MenuItemHoverSync(button, iconPath);
    button->installEventFilter(sync);
    sync->refreshIcon();
    // The style sheet cannot recolour a finished pixmap, so the icon is drawn again when the
    // appearance changes.
    theme::connectAppearance(button, [sync] { sync->refreshIcon(); });
    theme::applyThemedStyleSheet(button, [] {
        const theme::Theme *t = theme::roles();
        return QStringLiteral("QPushButton {  background: transparent;  color: %1;  border: none;  "
                              "border-radius: %2px;  padding: 0 %3px;  text-align: left;}"
                              "QPushButton:hover   { background: %4; color: %5; }"
                              "QPushButton:pressed { background: %6; color: %5; }")
            .arg(kit::qss(t->textPrimary))
            .arg(8)
            .arg(12)
            .arg(kit::qss(t->stateHover), kit::qss(t->textPrimary), kit::qss(t->statePressed));
    });
    return button;
}

Link *makeServiceLink(const QString &iconPath, QWidget *parent)
{
    auto *link = new Link(QString(), Link::Regular, parent);
    link->setFont(ui::type::bodyMedium());
    link->setLeadingIcon(iconPath);
    return link;
}

// Decodes a downloaded avatar at the size it is shown, refusing pictures
// of more than kAvatarMaxSide pixels a side. Runs on a worker thread: it
// touches nothing but its arguments. The artwork decoders hold the picture
// to that rule as they decode it, so a picture from a server never makes
// them read a local file or run without bound.
QImage decodeAvatar(const QByteArray &bytes, qreal dpr)
{
    // The target is in device pixels: at a ratio of 1.5 it is one and a half times kAvatarSide,
    // rounded. Ratios below 1 count as 1.
    const int side = qRound(Sidebar::kAvatarSide * std::max<qreal>(dpr, 1.0));
    return imagecache::decodeArtwork(bytes, [side](const QSize &size) {
        // An empty size is how this callback turns a picture down; one side over the limit is
        // enough.
        if (size.width() > Sidebar::kAvatarMaxSide || size.height() > Sidebar::kAvatarMaxSide)
            return QSize();
        // Shrinks only when both sides are larger than needed, and until the shorter one fits.
        // With a side of 100, a 400 x 200 picture is decoded at 200 x 100, while 400 x 80 keeps
        // its size, since scaling it to cover the square would enlarge it.
        if (size.width() > side && size.height() > side)
            return size.scaled(side, side, Qt::KeepAspectRatioByExpanding);
        return size;
    });
}

} // namespace

Sidebar::Sidebar(QWidget *host)
    : SlideOverDrawer(host)
{
    setObjectName(QStringLiteral("Sidebar"));
    setSide(Left);
    setMinimumDrawerWidth(kMinimumWidth);
    setWidthRatio(kWidthRatio);
    setBackdropScrimEnabled(true);
    setEdgeShadowEnabled(false);
    theme::applyThemedStyleSheet(this, [] {
        // The selector names this frame by its object name, so the background does not spread to
        // child widgets. It must stay equal to the name set above.
        return QStringLiteral("QFrame#Sidebar { background: %1; }").arg(kit::qss(theme::roles()->bgApp));
    });
    contentLayout()->setContentsMargins(0, 0, 0, 0);
    contentLayout()->setSpacing(0);

    auto *topRow = new QHBoxLayout;
    topRow->setContentsMargins(12, 12, 12, 0);
    topRow->addStretch();
    m_closeButton = new IconButton(content());
    m_closeButton->setFixedSide(28);
    theme::applyThemedStyleSheet(m_closeButton, [this] { return roundButtonStyle(m_closeButton); });
    connect(m_closeButton, &QPushButton::clicked, this, &Sidebar::closeDrawer);
    topRow->addWidget(m_closeButton, 0, Qt::AlignTop);
    contentLayout()->addLayout(topRow);

    m_contentColumn = new QVBoxLayout;
    m_contentColumn->setContentsMargins(20, 0, 20, 0);
    m_contentColumn->setSpacing(0);
    // The stretch gives this column all spare height, which keeps the footer at the bottom edge.
    contentLayout()->addLayout(m_contentColumn, 1);
    // The order of these calls is the order on screen, since each adds at the end of a layout. All
    // three must come before followLayoutDirection and retranslateUi, which use the widgets they
    // create.
    buildHeader();
    buildMenu();
    buildFooter();

    followLayoutDirection();

    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

void Sidebar::buildHeader()
{
    m_contentColumn->addSpacing(16);
    auto *avatarRow = new QHBoxLayout;
    avatarRow->setContentsMargins(-3, 0, 0, 0);
    // Not interactive: the header only shows who is signed in.
    m_avatarView = new Avatar(kAvatarSide, content());
    m_avatarView->setInteractive(false);
    avatarRow->addWidget(m_avatarView);
    avatarRow->addStretch();
    m_contentColumn->addLayout(avatarRow);
    m_contentColumn->addSpacing(16);
    m_nameLabel = new Text(QString(), Text::Variant::TitleMedium, content());
    m_nameLabel->setWordWrap(true);
    m_contentColumn->addWidget(m_nameLabel);
    m_contentColumn->addSpacing(8);
    m_emailLabel = new Text(QString(), Text::Variant::LabelMedium, Text::Tone::Secondary, content());
    m_emailLabel->setWordWrap(true);
    // Stays hidden until setUser has both a name and an address to show.
    m_emailLabel->hide();
    m_contentColumn->addWidget(m_emailLabel);
    m_contentColumn->addSpacing(28);
    m_contentColumn->addWidget(new Divider(content()));
    m_contentColumn->addSpacing(12);
}

void Sidebar::buildMenu()
{
    auto *entries = new QVBoxLayout;
    entries->setContentsMargins(0, 0, 0, 0);
    entries->setSpacing(6);
    m_playlistsItem = makeMenuItem(QStringLiteral(":/icons/list-music.svg"), QString(), content());
    m_settingsItem = makeMenuItem(QStringLiteral(":/icons/settings.svg"), QString(), content());
    m_speedTestItem = makeMenuItem(QStringLiteral(":/icons/gauge.svg"), QString(), content());
    m_multiScreenItem = makeMenuItem(QStringLiteral(":/icons/monitor-play.svg"), QString(), content());
    m_logsItem = makeMenuItem(QStringLiteral(":/icons/scroll-text.svg"), QString(), content());
    for (QPushButton *item :
         {m_playlistsItem, m_settingsItem, m_speedTestItem, m_multiScreenItem, m_logsItem})
        entries->addWidget(item);
    m_contentColumn->addLayout(entries);
    // Takes up the free height, so the links and the sign-out entry sit at the lower end of the
    // column.
    m_contentColumn->addStretch();

    auto *links = new QHBoxLayout;
    links->setContentsMargins(0, 0, 0, 12);
    m_rateAppLink = makeServiceLink(QStringLiteral(":/icons/star.svg"), content());
    m_reportIssueLink = makeServiceLink(QStringLiteral(":/icons/bug.svg"), content());
    links->addWidget(m_rateAppLink);
    links->addStretch();
    links->addWidget(m_reportIssueLink);
    m_contentColumn->addLayout(links);
    m_contentColumn->addWidget(new Divider(content()));
    m_contentColumn->addSpacing(12);
    m_logoutItem = makeMenuItem(QStringLiteral(":/icons/log-out.svg"), QString(), content());
    m_contentColumn->addWidget(m_logoutItem);
    m_contentColumn->addSpacing(12);

    // Every entry and both links close the drawer first and then emit their own signal, all
    // through closeThen.
    connect(m_playlistsItem, &QPushButton::clicked, this,
            [this] { closeThen(&Sidebar::playlistsTriggered); });
    connect(m_settingsItem, &QPushButton::clicked, this, [this] { closeThen(&Sidebar::settingsTriggered); });
    connect(m_speedTestItem, &QPushButton::clicked, this,
            [this] { closeThen(&Sidebar::speedTestTriggered); });
    connect(m_multiScreenItem, &QPushButton::clicked, this,
            [this] { closeThen(&Sidebar::multiScreenTriggered); });
    connect(m_logsItem, &QPushButton::clicked, this, [this] { closeThen(&Sidebar::logsTriggered); });
    connect(m_logoutItem, &QPushButton::clicked, this, [this] { closeThen(&Sidebar::logoutTriggered); });
    connect(m_rateAppLink, &Link::clicked, this, [this] { closeThen(&Sidebar::rateAppTriggered); });
    connect(m_reportIssueLink, &Link::clicked, this, [this] { closeThen(&Sidebar::reportIssueTriggered); });
}

void Sidebar::buildFooter()
{
    contentLayout()->addWidget(new Divider(content()));
    auto *footer = new QWidget(content());
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(12, 12, 8, 12);
    row->setSpacing(12);

    auto *identity = new QHBoxLayout;
    identity->setSpacing(6);
    auto *iconColumn = new QVBoxLayout;
    iconColumn->setSpacing(0);
    iconColumn->addStretch(10);
    iconColumn->addSpacing(2);
    auto *appIcon = new QLabel(footer);
    appIcon->setFixedSize(22, 22);
    // Asking for 22 x 22 at the screen's ratio keeps the logo sharp: at 2.0 the pixmap holds 44 x
    // 44 device pixels.
    const qreal dpr = devicePixelRatioF();
    QPixmap logo = QIcon(QStringLiteral(":/logos/app-icon.png")).pixmap(QSize(22, 22), dpr);
    appIcon->setPixmap(logo);
    auto *opacity = new QGraphicsOpacityEffect(appIcon);
    opacity->setOpacity(0.88);
    // The label takes ownership of the effect.
    appIcon->setGraphicsEffect(opacity);
    iconColumn->addWidget(appIcon, 0, Qt::AlignHCenter);
    iconColumn->addStretch(10);
    identity->addLayout(iconColumn);

    auto *textColumn = new QVBoxLayout;
    textColumn->setSpacing(0);
    m_appNameButton = new QPushButton(QCoreApplication::applicationName(), footer);
    m_appNameButton->setFlat(true);
    m_appNameButton->setFont(ui::type::labelLarge());
    m_appNameButton->setCursor(Qt::PointingHandCursor);
    m_appNameButton->setFocusPolicy(Qt::NoFocus);
    m_appNameButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    theme::applyThemedStyleSheet(m_appNameButton, [] {
        // All three states share one colour, so the name looks the same under the pointer; just
        // the cursor shows that it can be clicked.
        return QStringLiteral(
                   "QPushButton {  background: transparent;  border: none;  padding: 0;  color: %1;  "
                   "text-align: left;}QPushButton:hover { color: %1; }QPushButton:pressed { color: %1; }")
            .arg(kit::qss(theme::roles()->textSecondary));
    });
    textColumn->addWidget(m_appNameButton);
    auto *versionRow = new QHBoxLayout;
    versionRow->setSpacing(0);
    m_versionLabel = new Text(QString(), Text::Variant::Caption, Text::Tone::Secondary, footer);
    m_aboutButton = new QPushButton(footer);
    m_aboutButton->setFlat(true);
    QFont caption = ui::type::labelSmall();
    // pointSizeF is -1 for a font sized in pixels. The button shares the version label's font when
    // that has a point size and uses the small label font otherwise.
    m_aboutButton->setFont(m_versionLabel->font().pointSizeF() > 0 ? m_versionLabel->font() : caption);
    m_aboutButton->setCursor(Qt::PointingHandCursor);
    m_aboutButton->setFocusPolicy(Qt::NoFocus);
    theme::applyThemedStyleSheet(m_aboutButton, [] {
        return QStringLiteral(
                   "QPushButton {  background: transparent;  border: none;  padding: 0;  color: %1;}"
                   "QPushButton:hover { color: %2; }")
            .arg(kit::qss(theme::roles()->textSecondary), kit::qss(kit::accent()));
    });
    versionRow->addWidget(m_versionLabel);
    versionRow->addWidget(m_aboutButton);
    versionRow->addStretch();
    textColumn->addLayout(versionRow);
    identity->addLayout(textColumn, 1);
    row->addLayout(identity, 1);

    m_themeButton = new IconButton(footer);
    m_themeButton->setFixedSide(32);
    m_themeButton->setSvgIcon(QStringLiteral(":/icons/palette.svg"), 18,
                              [] { return kit::color(theme::roles()->textSecondary); });
    theme::applyThemedStyleSheet(m_themeButton, [this] { return roundButtonStyle(m_themeButton); });
    row->addWidget(m_themeButton, 0, Qt::AlignVCenter);
    contentLayout()->addWidget(footer);

    // The name and the About button open the website's root directly and, unlike the menu entries,
    // leave the drawer open.
    connect(m_appNameButton, &QPushButton::clicked, this, [] { shell::website::open(); });
    connect(m_aboutButton, &QPushButton::clicked, this, [] { shell::website::open(); });
    connect(m_themeButton, &QPushButton::clicked, this, [this] {
        qCDebug(lcUi) << "theme button opening appearance settings";
        closeThen(&Sidebar::appearanceTriggered);
    });
}

// Sets all that depends on the reading direction: the drawer's edge, the chevron and the alignment
// of the two labels. Runs at construction and on each direction change, so it must give the same
// result when repeated.
void Sidebar::followLayoutDirection()
{
    // The menu comes in from the edge its button sits on (the chrome bar
    // mirrors right to left), and its close chevron points back there.
    const bool rtl = isRightToLeft();
    setSide(rtl ? Right : Left);
    m_closeButton->setSvgIcon(rtl ? QStringLiteral(":/icons/chevron-right.svg")
                                  : QStringLiteral(":/icons/chevron-left.svg"),
                              16, [] { return kit::color(theme::roles()->textSecondary); });
    // A label aligns by the direction of its text, so a Latin name would sit
    // at the left of a right to left menu: the menu's side decides instead.
    const Qt::Alignment side = (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter;
    m_nameLabel->setAlignment(side);
    m_emailLabel->setAlignment(side);
    // An open drawer still lies at its old edge and has to be placed again; a closed one is left
    // alone.
    if (isOpen())
        layoutGeometry();
}

void Sidebar::changeEvent(QEvent *event)
{
    SlideOverDrawer::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        followLayoutDirection();
}

// Takes the signal as a member pointer so that one helper serves every entry. The drawer is told
// to close before any receiver runs, so a dialog opened by a directly connected slot does not hold
// up the closing call.
void Sidebar::closeThen(void (Sidebar::*signal)())
{
    closeDrawer();
    emit(this->*signal)();
}

// Sets every translated text of the menu. It runs at the end of construction and on each language
// change, so a new label belongs here and not where its widget is made.
void Sidebar::retranslateUi()
{
    m_closeButton->setToolTip(tr("Close menu"));
    m_themeButton->setToolTip(tr("Theme settings"));
    m_playlistsItem->setText(tr("Playlists"));
    m_multiScreenItem->setText(tr("Multi Screen"));
    m_speedTestItem->setText(tr("Speed Test"));
    m_settingsItem->setText(tr("Settings"));
    m_logsItem->setText(tr("App Logs"));
    m_logoutItem->setText(tr("Sign out"));
    m_reportIssueLink->setText(tr("Report an Issue"));
    m_rateAppLink->setText(tr("Rate the App"));
    // Ends in a dash because the About button follows on the same row.
    m_versionLabel->setText(tr("App version: v%1 - ").arg(QCoreApplication::applicationVersion()));
    m_aboutButton->setText(tr("About"));
}

void Sidebar::toggleSidebar()
{
    if (isOpen())
        closeDrawer();
    else
        openDrawer();
}

void Sidebar::setPlaylistsActionVisible(bool visible)
{
    // The layout skips a hidden entry, so the ones below move up and leave no gap.
    m_playlistsItem->setVisible(visible);
}

// Shows a user in the header. The texts change at once; the picture comes from the cache if it is
// there, otherwise later through fetchRemoteAvatar.
void Sidebar::setUser(const ApiClient::UserFull &user)
{
    m_firstName = user.firstname;
    m_lastName = user.lastname;
    m_email = user.email;
    m_avatarUrl = user.avatarUrl;
    refreshAvatarIdentity();

    // Trimming covers missing parts: a first name alone loses the space after it, and two empty
    // names give an empty string, for which the email steps in. Both parts go into one arg call,
    // so a percent sign in a name is not taken for a placeholder.
    const QString fullName = QStringLiteral("%1 %2").arg(m_firstName, m_lastName).trimmed();
    m_nameLabel->setText(fullName.isEmpty() ? m_email : fullName);
    m_emailLabel->setText(m_email);
    // When the email already stands in for the name, the second label is hidden so that it does
    // not appear twice.
    m_emailLabel->setVisible(!fullName.isEmpty() && !m_email.isEmpty());

    if (m_avatarUrl.isEmpty()) {
        m_avatarView->clearImage();
        return;
    }
    const QImage cached = avatarCache::get(m_avatarUrl);
    if (!cached.isNull()) {
        m_avatarView->setImage(cached);
        return;
    }
    // A repeated call with an address already on its way starts no second download. After a
    // failure the pending address is cleared, so the next call tries again.
    if (m_pendingAvatarUrl != m_avatarUrl)
        fetchRemoteAvatar(m_avatarUrl);
}

void Sidebar::refreshAvatarIdentity()
{
    // Builds the same name as setUser does, email fallback included, so the avatar's initials
    // agree with the label beside it.
    const QString fullName = QStringLiteral("%1 %2").arg(m_firstName, m_lastName).trimmed();
    m_avatarView->setIdentity(fullName.isEmpty() ? m_email : fullName);
}

QImage Sidebar::avatarImage() const
{
    return m_avatarView->image();
}

QString Sidebar::avatarInitials() const
{
    return Avatar::initialsOf(m_avatarView->identity());
}

// Downloads a picture, decodes it off the GUI thread, then caches and shows it. An earlier
// download is not aborted: it runs to its end and its result is dropped because its address no
// longer matches.
void Sidebar::fetchRemoteAvatar(const QString &url)
{
    m_pendingAvatarUrl = url;
    QNetworkRequest request =
        net::HttpClient::instance()->decorate(QNetworkRequest(QUrl(url)), net::profiles::app());
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    request.setRawHeader("Referer", QByteArray());
    // Through the client on libcurl: a picture cut short never ends as whole.
    // The reply belongs to the thread's client: it goes with this sidebar.
    QNetworkReply *reply = net::HttpClient::instance()->getBounded(request, "avatar");
    connect(this, &QObject::destroyed, reply, &QObject::deleteLater);
    // Held to the artwork limits, capped at an avatar's worth of bytes. The
    // answer is read once it has ended: the network layer holds twice the cap
    // at most (room enough to pass it), so however fast the bytes come and
    // however busy this thread is, the guard sees the cap passed before
    // memory fills.
    net::DownloadLimits limits = net::downloadLimits(net::DownloadKind::Artwork);
    // Lowers both limits to kAvatarMaxBytes, the bytes received and the bytes after unpacking. A
    // smaller positive limit is kept, a larger one is cut down, and zero or less is replaced by
    // the cap.
    for (qint64 *cap : {&limits.maxWireBytes, &limits.maxInflatedBytes})
        *cap = *cap > 0 ? qMin(*cap, kAvatarMaxBytes) : kAvatarMaxBytes;
    reply->setReadBufferSize(2 * kAvatarMaxBytes);
    auto *guard = new net::DownloadGuard(reply, limits);
    // With the sidebar as context, this does not run once the sidebar is gone.
    connect(reply, &QNetworkReply::finished, this, [this, reply, guard, url] {
        // Comes first so that every return below frees the reply. Deletion waits for the event
        // loop, so reading from the reply further down still works.
        reply->deleteLater();
        // The pending address stays untouched here, since it now belongs to the newer download.
        if (url != m_pendingAvatarUrl)
            return; // a newer address replaced this one
        // Tested before the reply's own error, so a stop by the guard is logged with the guard's
        // reason.
        if (guard->stopped()) {
            m_pendingAvatarUrl.clear();
            qCWarning(lcNetwork).noquote()
                << QStringLiteral("avatar fetch stopped reason=%1").arg(guard->reason());
            return;
        }
        if (reply->error() != QNetworkReply::NoError) {
            m_pendingAvatarUrl.clear();
            qCDebug(lcNetwork).noquote()
                << QStringLiteral("avatar fetch failed error=%1").arg(reply->errorString());
            return;
        }
        // The picture is decoded on the worker pool so that a large one never
        // holds up the GUI thread; the download stays the wanted one (and a
        // second setUser with its address starts nothing) until it is decoded.
        auto *decoding = new QFutureWatcher<QImage>(this);
        // Connected before setFuture, so that even a decode that ends at once is not missed.
        connect(decoding, &QFutureWatcher<QImage>::finished, this, [this, decoding, url] {
            decoding->deleteLater();
            if (url != m_pendingAvatarUrl)
                return; // a newer address replaced this one meanwhile
            // Cleared whether or not the decode worked, which lets a later setUser try a bad
            // picture again.
            m_pendingAvatarUrl.clear();
            const QImage image = decoding->result();
            // Null stands for a picture that was refused for its size as well as for one that
            // could not be read. The view keeps what it showed before.
            if (image.isNull()) {
                qCDebug(lcNetwork) << "avatar fetch failed reason=decode";
                return;
            }
            // Stored under its address, so the next setUser for it can do without the network
            // while the cache holds it.
            avatarCache::put(url, image);
            m_avatarView->setImage(image);
        });
        // The bytes and the pixel ratio are read here on the GUI thread and passed by value; the
        // worker never touches the reply or the widget.
        decoding->setFuture(QtConcurrent::run(decodeAvatar, reply->readAll(), devicePixelRatioF()));
    });
}

} // namespace xui
