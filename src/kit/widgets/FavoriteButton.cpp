/*
 * A heart button that shows a saved state but does not change it: a click only emits
 * favoriteToggled, and the heart changes when setFavorite is called. The setters store their state
 * and leave the drawing to refreshLook, which rebuilds text, icon and tooltip from the members and
 * also runs on theme and language changes. A placeholder text overrides both the bordered and the
 * round look until it is cleared.
 */
#include "kit/widgets/FavoriteButton.h"

#include "core/i18n/Language.h"
#include "kit/KitTheme.h"

namespace xui {

namespace {

constexpr int kTextHeart = 18;

QString borderedStyle()
{
    const theme::Theme *t = theme::roles();
    using kit::qss;
    // Each arg() call fills the lowest markers still open, so the order counts: three colours go
    // to %1 to %3, the radius 8 and padding 20 to %4 and %5, and the state colours to %6 to %8.
    return QStringLiteral("QPushButton {  background: %1;  color: %2;  border: 1px solid %3;  "
                          "border-radius: %4px;  padding: 0 %5px;}"
                          "QPushButton:hover   { background: %6; }QPushButton:pressed { background: %7; }"
                          "QPushButton:disabled { color: %8; }")
        .arg(qss(t->bgApp), qss(t->textPrimary), qss(t->borderDefault))
        .arg(8)
        .arg(20)
        .arg(qss(t->controlBg), qss(t->controlHover), qss(t->textTertiary));
}

QString roundStyle(int radius)
{
    const theme::Theme *t = theme::roles();
    using kit::qss;
    return QStringLiteral("QPushButton {  background: transparent;  border: none;  border-radius: %1px;  "
                          "padding: 0;}"
                          "QPushButton:hover   { background: %2; }QPushButton:pressed { background: %3; }"
                          "QPushButton:disabled { color: %4; }")
        .arg(radius)
        .arg(qss(t->stateHover), qss(t->statePressed), qss(t->textTertiary));
}

} // namespace

FavoriteButton::FavoriteButton(QWidget *parent)
    : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setIconSize(QSize(kTextHeart, kTextHeart));
    setMinimumHeight(32);
    setFont(ui::type::labelLarge());
    theme::applyThemedStyleSheet(this, borderedStyle);
    connect(this, &QPushButton::clicked, this, [this] {
        // Keeps the signal back even if a caller enables the button while a placeholder shows.
        if (!m_placeholder)
            emit favoriteToggled();
    });
    theme::connectAppearance(this, [this] { refreshLook(); });
    i18n::connectLanguage(this, [this] { refreshLook(); });
    refreshLook();
}

void FavoriteButton::setFavorite(bool favorite)
{
    // During a placeholder the state is stored but stays hidden; clearPlaceholder then draws it.
    if (favorite == m_favorite && !m_placeholder)
        return;
    m_favorite = favorite;
    refreshLook();
}

void FavoriteButton::setIconOnly(bool on, int side, int iconSize)
{
    m_iconOnly = on;
    m_side = side;
    m_iconSize = iconSize;
    if (on) {
        setFixedSize(side, side);
        setIconSize(QSize(iconSize, iconSize));
        // Half the side turns the square into a circle: side 32 gives radius 16.
        const int radius = side / 2;
        theme::applyThemedStyleSheet(this, [radius] { return roundStyle(radius); });
    }
    refreshLook();
}

void FavoriteButton::setPlaceholder(const QString &text)
{
    m_placeholder = true;
    m_placeholderText = text;
    setEnabled(false);
    refreshLook();
}

void FavoriteButton::clearPlaceholder()
{
    // Without a placeholder this returns early, so it does not enable a button that was disabled
    // for another reason.
    if (!m_placeholder)
        return;
    m_placeholder = false;
    setEnabled(true);
    refreshLook();
}

void FavoriteButton::refreshLook()
{
    ++m_refreshes;
    // Icon and tooltip are emptied because they may be left from the heart look; the return keeps
    // them from being set again.
    if (m_placeholder) {
        setText(m_placeholderText);
        setIcon(QIcon());
        setToolTip(QString());
        return;
    }
    const int heart = m_iconOnly ? m_iconSize : kTextHeart;
    const QSize size(heart, heart);
    setIcon(QIcon(m_favorite ? svg::favoriteHeartFilled(size) : svg::favoriteHeartOutline(size)));
    // The leading space adds to the gap between heart and label.
    setText(m_iconOnly ? QString() : QLatin1Char(' ') + (m_favorite ? tr("Saved") : tr("Favorite")));
    setToolTip(m_favorite ? tr("Remove from favorites") : tr("Add to favorites"));
}

} // namespace xui
