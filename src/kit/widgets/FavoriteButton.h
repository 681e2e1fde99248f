#pragma once

#include <QPushButton>

namespace xui {

// The heart button that adds an item to the favourites or removes it: a
// filled or outlined heart with " Saved" / " Favorite", or the heart alone on
// a round borderless button. A click only reports favoriteToggled(); the
// owner decides and sets the new state. A placeholder mode shows a disabled
// button with the owner's text. GUI thread only.
class FavoriteButton : public QPushButton
{
    Q_OBJECT

public:
    explicit FavoriteButton(QWidget *parent = nullptr);

    void setFavorite(bool favorite);
    bool isFavorite() const { return m_favorite; }
    void setIconOnly(bool on, int side = 32, int iconSize = 18);
    bool isIconOnly() const { return m_iconOnly; }
    void setPlaceholder(const QString &text);
    void clearPlaceholder();
    bool isPlaceholder() const { return m_placeholder; }
    // How many times the look was refreshed (hearts rendered).
    int refreshCount() const { return m_refreshes; }

signals:
    void favoriteToggled();

private:
    void refreshLook();

    bool m_favorite = false;
    bool m_iconOnly = false;
    bool m_placeholder = false;
    int m_side = 32;
    int m_iconSize = 18;
    QString m_placeholderText;
    int m_refreshes = 0;
};

} // namespace xui
