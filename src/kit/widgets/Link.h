#pragma once

#include <QPushButton>

namespace xui {

// Accent text that underlines on hover, optionally after a small accent icon.
class Link : public QPushButton
{
    Q_OBJECT

public:
    enum Scale { Regular = 0, Small = 1 };

    Link(const QString &text, Scale scale = Regular, QWidget *parent = nullptr);

    void setLeadingIcon(const QString &path);
    void refreshLeadingIcon();
    QString leadingIconPath() const { return m_iconPath; }

private:
    QString m_iconPath;
    bool m_appearanceHooked = false;
};

// The full-width button that starts sign-in with an outside provider: the
// provider's logo in its own colours on a bordered card look.
class OAuthButton : public QPushButton
{
    Q_OBJECT

public:
    OAuthButton(const QString &text, const QString &iconPath, QWidget *parent = nullptr);
};

} // namespace xui
