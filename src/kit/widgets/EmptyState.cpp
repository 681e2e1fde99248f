/*
 * Builds a centred column of icon, title and optional subtitle, with sizes taken from one table.
 * The icon is a pixmap with its colour baked in, so retintIcon renders it again whenever the path,
 * the theme or the video canvas mode changes. The labels are given a tone instead of a colour.
 * Whether there is a subtitle label is settled in the constructor.
 */
#include "kit/widgets/EmptyState.h"

#include "kit/KitTheme.h"
#include "kit/widgets/Text.h"

#include <QLabel>
#include <QVBoxLayout>

namespace xui {

EmptyState::Metrics EmptyState::metricsFor(Size size)
{
    switch (size) {
    case Size::Small:
        // The variants travel as int because the header only forward-declares Text and cannot name
        // its nested enum; the constructor casts them back.
        return {48, int(Text::Variant::TitleMedium), int(Text::Variant::BodyMedium)};
    case Size::Large:
        return {64, int(Text::Variant::HeadlineMedium), int(Text::Variant::BodyLarge)};
    case Size::Medium:
        break;
    }
    // Reached by Medium through its break, and by a value outside the enum, which matches no case.
    return {56, int(Text::Variant::HeadlineSmall), int(Text::Variant::BodyMedium)};
}

EmptyState::EmptyState(const QString &iconPath, const QString &title, const QString &subtitle, Size size,
                       QWidget *parent)
    : QWidget(parent)
    , m_iconPath(iconPath)
    , m_size(size)
{
    const Metrics metrics = metricsFor(size);
    setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_iconLabel = new QLabel(this);
    m_iconLabel->setAttribute(Qt::WA_TranslucentBackground);
    // Must come before retintIcon, which takes the label's width as the render size: Small gives a
    // 48 x 48 pixmap.
    m_iconLabel->setFixedSize(metrics.iconSide, metrics.iconSide);
    m_iconLabel->setAlignment(Qt::AlignCenter);
    retintIcon();
    // The icon label is the context object, so these connections end with it and cannot draw on a
    // deleted label.
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, m_iconLabel, [this] { retintIcon(); });
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, m_iconLabel, [this] { retintIcon(); });
    layout->addWidget(m_iconLabel, 0, Qt::AlignHCenter);
    layout->addSpacing(12);

    m_title = new Text(title, Text::Variant(metrics.titleVariant), Text::Tone::Secondary, this);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    layout->addWidget(m_title);

    if (!subtitle.isEmpty()) {
        layout->addSpacing(4);
        m_subtitle = new Text(subtitle, Text::Variant(metrics.subtitleVariant), Text::Tone::Tertiary, this);
        m_subtitle->setAlignment(Qt::AlignCenter);
        m_subtitle->setWordWrap(true);
        layout->addWidget(m_subtitle);
    }
}

void EmptyState::setIcon(const QString &iconPath)
{
    if (iconPath == m_iconPath)
        return;
    m_iconPath = iconPath;
    retintIcon();
}

void EmptyState::setTitle(const QString &title)
{
    m_title->setText(title);
}

void EmptyState::setSubtitle(const QString &subtitle)
{
    // Null when the constructor was given an empty subtitle; the call then changes nothing.
    if (m_subtitle)
        m_subtitle->setText(subtitle);
}

void EmptyState::setOnVideoCanvas()
{
    if (m_onVideoCanvas)
        return;
    // Set before retintIcon, which picks the icon colour by this flag.
    m_onVideoCanvas = true;
    m_title->setTone(Text::Tone::Neutral);
    if (m_subtitle)
        m_subtitle->setTone(Text::Tone::Neutral);
    retintIcon();
}

void EmptyState::retintIcon()
{
    const theme::Theme *t = theme::roles();
    const QColor color = kit::color(m_onVideoCanvas ? t->textNeutral : t->textTertiary);
    const int side = m_iconLabel->width();
    m_iconLabel->setPixmap(svg::tinted(m_iconPath, color, QSize(side, side)));
    // Counts each render, including those caused by theme changes, and not just calls to setIcon.
    ++m_iconRenders;
}

} // namespace xui
