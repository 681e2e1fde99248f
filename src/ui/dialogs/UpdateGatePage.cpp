/*
 * Builds a centred column of badge, title and body text whose colours and wording can change while
 * the page is shown. The constructor creates the widgets with empty content, then fills them
 * through rebuildIcon() and retranslateUi(). The same two methods are registered for appearance
 * and language changes, so each kind of content has a single place that sets it. The two
 * backgrounds follow the theme through registered style-sheet generators instead.
 */
#include "ui/dialogs/UpdateGatePage.h"

#include "core/i18n/Language.h"
#include "kit/KitTheme.h"
#include "kit/widgets/Text.h"

#include <QLabel>
#include <QVBoxLayout>

using xui::Text;

UpdateGatePage::UpdateGatePage(QWidget *parent)
    : QWidget(parent)
{
    // The style sheet below selects by this object name, so the background rule matches the page
    // and not its child widgets.
    setObjectName(QStringLiteral("UpdateGatePage"));
    // A QWidget subclass does not paint a style-sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);
    theme::applyThemedStyleSheet(this, [] {
        return QStringLiteral("QWidget#UpdateGatePage { background: %1; }")
            .arg(xui::kit::qss(theme::roles()->bgApp));
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(0);
    // Stretch 3 here against 4 at the bottom puts the content slightly above the middle: 700 spare
    // pixels split into 300 above and 400 below.
    layout->addStretch(3);

    m_badge = new QLabel(this);
    m_badge->setObjectName(QStringLiteral("UpdateGateBadge"));
    m_badge->setAttribute(Qt::WA_StyledBackground);
    m_badge->setFixedSize(96, 96);
    m_badge->setAlignment(Qt::AlignCenter);
    // The radius of 48 is half the fixed 96-pixel side, which makes the square label a circle;
    // change both together.
    theme::applyThemedStyleSheet(m_badge, [] {
        return QStringLiteral("QLabel#UpdateGateBadge { background: %1; border-radius: %2px; }")
            .arg(xui::kit::qss(xui::kit::accentSoft()))
            .arg(48);
    });
    layout->addWidget(m_badge, 0, Qt::AlignHCenter);
    layout->addSpacing(20);

    m_title = new Text(QString(), Text::Variant::HeadlineMedium, Text::Tone::Primary, this);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    layout->addWidget(m_title);
    layout->addSpacing(10);

    m_body = new Text(QString(), Text::Variant::BodyLarge, Text::Tone::Tertiary, this);
    m_body->setAlignment(Qt::AlignCenter);
    m_body->setWordWrap(true);
    layout->addWidget(m_body);
    layout->addStretch(4);

    rebuildIcon();
    // Registering does not run the callback, hence the direct call just before. With the badge as
    // context, the connection ends when the badge is destroyed.
    theme::connectAppearance(m_badge, [this] { rebuildIcon(); });
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

void UpdateGatePage::rebuildIcon()
{
    if (!m_badge)
        return;
    m_badge->setPixmap(svg::tinted(QStringLiteral(":/icons/cloud-download.svg"),
                                   xui::kit::color(xui::kit::accent()), QSize(44, 44)));
}

void UpdateGatePage::retranslateUi()
{
    m_title->setText(tr("Critical update required"));
    m_body->setText(tr("Lumivex Player needs to install a critical update before you can continue."));
}
