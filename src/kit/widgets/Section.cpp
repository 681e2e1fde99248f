/*
 * Stacks an optional header row above a card in one vertical layout. The card is made by both
 * constructors, the header only by the one that takes a title; without it the header pointers stay
 * null and setTitle() and setIcon() merely store their values. Title and icon take the theme's
 * secondary text colour at reduced opacity, worked out again whenever the appearance changes.
 */
#include "kit/widgets/Section.h"

#include "kit/KitTheme.h"
#include "kit/widgets/Card.h"
#include "kit/widgets/Text.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace xui {

namespace {

constexpr int kIconSide = 18;
constexpr double kTitleAlpha = 0.86;
constexpr double kIconAlpha = 0.74;

// Reads the current theme on each call, so a colour obtained here goes stale when the theme
// changes and must be fetched again.
QColor secondaryAt(double alpha)
{
    QColor color = kit::color(theme::roles()->textSecondary);
    color.setAlphaF(alpha);
    return color;
}

} // namespace

Section::Section(QWidget *parent)
    : QWidget(parent)
{
    m_outerLayout = new QVBoxLayout(this);
    m_outerLayout->setContentsMargins(0, 0, 0, 0);
    m_outerLayout->setSpacing(8);
    m_card = makeCard(this, "SectionCard", theme::surface::card, theme::border::card, 12);
    m_bodyLayout = new QVBoxLayout(m_card);
    m_bodyLayout->setContentsMargins(0, 0, 0, 0);
    m_bodyLayout->setSpacing(0);
    m_outerLayout->addWidget(m_card);
}

Section::Section(const QString &title, const QString &iconPath, QWidget *parent)
    : Section(parent)
{
    // Both strings are stored first because buildHeader() reads them for the label and the icon.
    m_title = title;
    m_iconPath = iconPath;
    buildHeader();
}

void Section::buildHeader()
{
    if (m_header)
        return;
    m_header = new QWidget(this);
    auto *row = new QHBoxLayout(m_header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_iconLabel = new QLabel(m_header);
    m_iconLabel->setFixedSize(kIconSide, kIconSide);
    row->addWidget(m_iconLabel, 0, Qt::AlignVCenter);
    m_titleLabel = new Text(m_title.toUpper(), Text::Variant::Overline, Text::Tone::Secondary, m_header);
    row->addWidget(m_titleLabel, 0, Qt::AlignVCenter);
    row->addStretch();
    applyTitleColor();
    theme::connectAppearance(m_header, [this] {
        refreshIcon();
        applyTitleColor();
    });
    // The delegated constructor has already added the card, so index 0 puts the header above it.
    m_outerLayout->insertWidget(0, m_header);
    refreshIcon();
}

void Section::applyTitleColor()
{
    if (!m_titleLabel)
        return;
    QPalette palette = m_titleLabel->palette();
    const QColor color = secondaryAt(kTitleAlpha);
    // All three groups are set so the title keeps its colour when the window is inactive or the
    // section disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, color);
        palette.setColor(group, QPalette::Text, color);
    }
    m_titleLabel->setPalette(palette);
    // The label's tone style sheet would paint over the palette at full
    // strength; it carries the same opacity.
    m_titleLabel->setToneOpacity(kTitleAlpha);
}

void Section::setTitle(const QString &title)
{
    // The text is kept as given; only the label shows it in upper case.
    m_title = title;
    if (!m_header)
        return;
    m_titleLabel->setText(title.toUpper());
    applyTitleColor();
}

void Section::setIcon(const QString &iconPath)
{
    m_iconPath = iconPath;
    refreshIcon();
}

void Section::refreshIcon()
{
    if (!m_iconLabel)
        return;
    // The layout gives a hidden label no room, so the title moves to the left edge.
    if (m_iconPath.isEmpty()) {
        m_iconLabel->hide();
        return;
    }
    m_iconLabel->setPixmap(svg::tinted(m_iconPath, secondaryAt(kIconAlpha), QSize(kIconSide, kIconSide)));
    // Undoes the hide() of an earlier empty path.
    m_iconLabel->show();
}

} // namespace xui
