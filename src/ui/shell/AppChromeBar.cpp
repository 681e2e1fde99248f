/*
 * Lays out the bar's single row and keeps the switcher's label, its icon and the spinner in step
 * with the state pushed in through setPlaylists() and setSyncActive(). The spinner is a child of
 * the switcher button but in no layout, so it is placed by hand, and the event filter places it
 * again when the button is shown or resized during a sync. The same filter watches the capture
 * button, so that the gap before it opens and closes with it. Clicks leave as signals, except that
 * the switcher first opens a menu made from the last list received.
 */
#include "ui/shell/AppChromeBar.h"
#include "kit/draw/LayoutBound.h"
#include "kit/widgets/PlainToolTip.h"

#include "core/i18n/Language.h"
#include "kit/KitTheme.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Spinner.h"
#include "ui/shell/PlaylistNavMenu.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPixmap>

#include <cmath>

namespace xui {

namespace {

QColor syncAccent()
{
    QColor color = kit::color(kit::accent());
    color.setAlphaF(0.95);
    return color;
}

} // namespace

AppChromeBar::AppChromeBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AppChromeBar"));
    // A plain QWidget subclass paints no style sheet background without this attribute. The object
    // name in the selector keeps the colour off the child widgets.
    setAttribute(Qt::WA_StyledBackground);
    theme::applyThemedStyleSheet(this, [] {
        return QStringLiteral("QWidget#AppChromeBar { background: %1; }")
            .arg(kit::qss(theme::roles()->bgApp));
    });

    m_menuButton = new IconButton(this);
    m_menuButton->setObjectName(QStringLiteral("ChromeMenuButton"));
    m_menuButton->setFixedSide(32);
    m_menuButton->setChrome(IconButton::Chrome::Ghost);

    m_playlistButton = new Button(QString(), Button::Variant::Text, Button::Size::Small, this);
    m_playlistButton->setObjectName(QStringLiteral("ChromePlaylistButton"));
    m_playlistButton->setMaximumWidth(kPlaylistButtonMaxWidth);
    m_playlistButton->setFont(ui::type::bodyMedium());
    m_playlistButton->setIconSize(QSize(kPlaylistIconSide, kPlaylistIconSide));
    m_playlistButton->hide();
    // Events can arrive here before the spinner exists; the filter touches it only while a sync is
    // active, which cannot be so yet.
    m_playlistButton->installEventFilter(this);

    m_syncIndicator = new RotatingIcon(m_playlistButton, kPlaylistIconSide);
    m_syncIndicator->setObjectName(QStringLiteral("ChromeSyncIndicator"));
    // The spinner lies over the switcher, so clicks on it must fall through to the button.
    m_syncIndicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_syncIndicator->hide();
    renderSyncPixmap();

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 8);
    layout->setSpacing(0);
    layout->addWidget(m_menuButton, 0, Qt::AlignVCenter);
    layout->addStretch();
    layout->addWidget(m_playlistButton, 0, Qt::AlignVCenter);

    connect(m_menuButton, &QPushButton::clicked, this, &AppChromeBar::menuRequested);
    connect(m_playlistButton, &QPushButton::clicked, this, &AppChromeBar::showPlaylistMenu);
    // Both images have the accent colour drawn into their pixels, so a change of appearance has to
    // render them again.
    theme::connectAppearance(m_playlistButton, [this] { applyPlaylistButtonIcon(); });
    theme::connectAppearance(m_syncIndicator, [this] { renderSyncPixmap(); });

    applyPlaylistButtonIcon();
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

void AppChromeBar::setCaptureButton(QWidget *button)
{
    // The cast relies on the constructor having installed a QHBoxLayout.
    auto *row = static_cast<QHBoxLayout *>(layout());
    if (m_captureButton) {
        m_captureButton->removeEventFilter(this);
        row->removeWidget(m_captureButton);
    }
    m_captureButton = button;
    if (!button)
        return;
    button->setParent(this);
    // The spacer is made once, with the first capture button, and stays in the row when the button
    // is replaced. Each new button is appended after it, which keeps the order switcher, gap,
    // button.
    if (!m_captureGap) {
        m_captureGap = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        row->addItem(m_captureGap);
    }
    row->addWidget(button, 0, Qt::AlignVCenter);
    button->installEventFilter(this);
    syncCaptureGap();
}

void AppChromeBar::syncCaptureGap()
{
    // The gap beside the capture button goes with the button.
    const int gap = m_captureButton && !m_captureButton->isHidden() ? kCaptureGap : 0;
    // Leaving when the width is already right avoids a needless new layout pass.
    if (!m_captureGap || m_captureGap->sizeHint().width() == gap)
        return;
    m_captureGap->changeSize(gap, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    // A spacer's new size takes effect only once its layout is invalidated.
    layout()->invalidate();
}

void AppChromeBar::renderSyncPixmap()
{
    m_syncIndicator->setPixmap(svg::tinted(QStringLiteral(":/icons/loader-circle.svg"), syncAccent(),
                                           QSize(kPlaylistIconSide, kPlaylistIconSide)));
}

// Takes the icon and a fixed 48 pixels off the maximum: 280 with a 14-pixel icon leaves 266, so
// 218 for the name. Room of 48 or less gives 0, never a negative width.
int AppChromeBar::elideWidth(int maximumWidth, int iconWidth)
{
    const int room = maximumWidth - iconWidth;
    return room < 49 ? 0 : room - 48;
}

void AppChromeBar::setPlaylists(const QList<std::pair<int, QString>> &playlists, int currentId)
{
    // Stored before the early return below, so the menu's list and current id are up to date even
    // when the switcher is hidden.
    m_playlists = playlists;
    m_currentId = currentId;
    const auto current = std::find_if(playlists.cbegin(), playlists.cend(),
                                      [currentId](const auto &entry) { return entry.first == currentId; });
    if (current == playlists.cend() || current->second.isEmpty()) {
        m_playlistButton->hide();
        return;
    }
    const QString &name = current->second;
    // Measured from the maximum width, not the present one, so the result does not depend on
    // whether the button has been laid out yet.
    const int width = elideWidth(m_playlistButton->maximumWidth(), m_playlistButton->iconSize().width());
    const QString shown =
        text_utils::elidedLine(QFontMetrics(m_playlistButton->font()), name, Qt::ElideRight, width);
    m_playlistButton->setText(QStringLiteral(" ") + shown);
    // The name is the account's own text: escaped inside markup of our own,
    // so the tooltip shows it as typed whatever it contains.
    m_playlistButton->setToolTip(plainToolTip(name));
    m_playlistButton->show();
}

void AppChromeBar::setSyncActive(bool active)
{
    // A repeated call must not restart the running animation.
    if (active == m_syncActive)
        return;
    // Set before the icon is applied, because applyPlaylistButtonIcon() reads the flag to choose
    // between the clear pixmap and the real icon.
    m_syncActive = active;
    applyPlaylistButtonIcon();
    if (!active) {
        m_syncIndicator->stop();
        m_syncIndicator->hide();
        return;
    }
    // Placed before it is shown, so it does not appear at an outdated position first.
    positionSyncSpinner();
    m_syncIndicator->show();
    m_syncIndicator->raise();
    m_syncIndicator->start();
}

void AppChromeBar::positionSyncSpinner()
{
    // Centres the spinner vertically, taking its width as its height: a 32-pixel button and a
    // 14-pixel spinner give 9. A button shorter than the spinner gives 0 instead of a negative
    // offset.
    const int y = std::max(0, (m_playlistButton->height() - m_syncIndicator->width()) / 2);
    m_syncIndicator->move(kSpinnerX, y);
}

void AppChromeBar::applyPlaylistButtonIcon()
{
    const QSize side(kPlaylistIconSide, kPlaylistIconSide);
    if (m_syncActive) {
        // A clear pixmap keeps the text in its place while the indicator
        // covers the icon's spot.
        const double dpr = m_playlistButton->devicePixelRatioF();
        // The pixmap is sized in device pixels: at a ratio of 1.5 it is 21 pixels wide, which
        // still counts as 14 in the layout.
        const int pixels = int(std::lround(kPlaylistIconSide * dpr));
        QPixmap clear(pixels, pixels);
        clear.setDevicePixelRatio(dpr);
        clear.fill(Qt::transparent);
        m_playlistButton->setIcon(QIcon(clear));
        return;
    }
    m_playlistButton->setIcon(
        QIcon(svg::tinted(QStringLiteral(":/icons/list-music.svg"), kit::color(kit::accent()), side)));
}

void AppChromeBar::applyMenuButtonIcon()
{
    m_menuButton->setSvgIcon(QStringLiteral(":/icons/menu.svg"), 18);
    m_menuButton->setToolTip(tr("Menu"));
}

// The switcher is left out because its text and tooltip are the playlist's name, which is not
// translated.
void AppChromeBar::retranslateUi()
{
    m_menuButton->setToolTip(tr("Menu"));
    m_syncIndicator->setToolTip(tr("Your playlist is updating"));
    applyMenuButtonIcon();
}

void AppChromeBar::showPlaylistMenu()
{
    if (m_playlists.isEmpty() || !m_playlistButton)
        return;
    // A new menu is made from the stored list for each opening and deletes itself on closing, so
    // no pointer to it is kept.
    auto *menu = new PlaylistNavMenu(m_playlists, m_currentId, this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu, &PlaylistNavMenu::switchTriggered, this, &AppChromeBar::switchPlaylistRequested);
    connect(menu, &PlaylistNavMenu::exitTriggered, this, &AppChromeBar::exitPlaylistRequested);
    // The button sits at the bar's trailing end: the menu hangs toward the
    // window's middle, never past the screen's work area.
    menu->popUpUnder(m_playlistButton);
}

// Only observes: the event goes on to the base class, so the watched buttons still handle it
// themselves.
bool AppChromeBar::eventFilter(QObject *watched, QEvent *event)
{
    // The button may be shown or change height after the sync began, which would leave the spinner
    // off centre. Without a sync nothing is needed, as setSyncActive() places it at the start.
    if (watched == m_playlistButton && m_syncActive &&
        (event->type() == QEvent::Show || event->type() == QEvent::Resize))
        positionSyncSpinner();
    // These two events report the button's own show and hide calls even while the bar is hidden,
    // which matches the isHidden() test in syncCaptureGap().
    if (watched == m_captureButton &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        syncCaptureGap();
    return QWidget::eventFilter(watched, event);
}

} // namespace xui
