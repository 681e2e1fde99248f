/*
 * Builds a fixed-height row of badge, title and close button and keeps it in step with language
 * and theme. Colours are read inside callbacks rather than stored, and the icon path is remembered
 * because the badge picture has to be rendered again when the appearance changes. The header
 * closes nothing itself: a click on the button is only passed on as closeRequested.
 */
#include "kit/layers/DialogHeader.h"

#include "core/i18n/Language.h"
#include "kit/KitTheme.h"
#include "kit/widgets/IconButton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>

#include <cmath>

namespace xui {

namespace {

constexpr int kIconSide = 16;

} // namespace

DialogHeader::DialogHeader(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DialogHeader"));
    // A plain QWidget subclass does not paint the background and border of its style sheet without
    // this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(64);
    theme::applyThemedStyleSheet(this, [] {
        return QStringLiteral(
                   "QWidget#DialogHeader { background: transparent; border-bottom: 1px solid %1; }")
            .arg(kit::qss(theme::roles()->borderDefault));
    });

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(24, 0, 16, 0);
    row->setSpacing(12);

    m_iconLabel = new QLabel(this);
    m_iconLabel->setFixedSize(32, 32);
    m_iconLabel->setAlignment(Qt::AlignCenter);
    theme::applyThemedStyleSheet(m_iconLabel, [] {
        return QStringLiteral("QLabel { background: %1; border-radius: %2px; }")
            .arg(kit::qss(kit::accentSoft()))
            .arg(16);
    });

    m_titleLabel = new QLabel(this);
    // Markup in a title is shown literally instead of being interpreted.
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(ui::type::titleLarge());
    theme::applyThemedStyleSheet(m_titleLabel, [] {
        return QStringLiteral("QLabel { color: %1; }").arg(kit::qss(theme::roles()->textPrimary));
    });

    m_closeButton = new IconButton(this);
    m_closeButton->setChrome(IconButton::Chrome::Close);
    m_closeButton->setFixedSide(36);
    m_closeButton->setSvgIcon(QStringLiteral(":/icons/x.svg"), 18,
                              [] { return kit::color(theme::roles()->textSecondary); });
    connect(m_closeButton, &QPushButton::clicked, this, &DialogHeader::closeRequested);

    row->addWidget(m_iconLabel, 0);
    // The only stretch in the row: the title takes the spare width and pushes the button to the
    // right edge.
    row->addWidget(m_titleLabel, 1);
    row->addWidget(m_closeButton, 0);

    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
    theme::connectAppearance(this, [this] { repaintIcon(); });
}

void DialogHeader::setIcon(const QString &path)
{
    m_iconPath = path;
    // An empty path hides the badge; repaintIcon() then returns early and leaves the old pixmap in
    // the hidden label.
    m_iconLabel->setVisible(!path.isEmpty());
    repaintIcon();
}

void DialogHeader::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
}

void DialogHeader::setCloseVisible(bool visible)
{
    m_closeButton->setVisible(visible);
}

void DialogHeader::retranslateUi()
{
    m_closeButton->setToolTip(QCoreApplication::translate("xui::DialogHeader", "Close"));
}

void DialogHeader::repaintIcon()
{
    if (m_iconPath.isEmpty())
        return;
    QPixmap pixmap;
    if (m_iconPath.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        // The accent colour is baked into the pixmap, so a theme change needs a new one.
        pixmap = svg::tinted(m_iconPath, kit::color(kit::accent()), QSize(kIconSide, kIconSide));
    } else {
        const double dpr = devicePixelRatioF();
        // Scaled in device pixels: at a ratio of 1.5 the side is 24, and setting the ratio on the
        // pixmap below brings it back to 16 logical pixels.
        const int side = int(std::lround(kIconSide * dpr));
        pixmap = QPixmap(m_iconPath).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        pixmap.setDevicePixelRatio(dpr);
    }
    m_iconLabel->setPixmap(pixmap);
}

} // namespace xui
