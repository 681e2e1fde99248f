/*
 * Stacks a tinted icon over a wrapped line of text, centred in the widget, and paints a rounded
 * panel behind them. The constructor builds the labels once, then subscribes to appearance and
 * language changes, which reload the icon or the text in place. The panel's own colours are read
 * from the theme in each paint, so they need no stored copy.
 */
#include "player/ui/windows/PipPlaceholder.h"

#include "core/i18n/Language.h"
#include "kit/draw/RenderHintsGuard.h"
#include "kit/svg/TintedSvg.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/theme/ToColor.h"
#include "kit/widgets/Text.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace player {

PipPlaceholder::PipPlaceholder(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PipPlaceholder"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    // This stretch and the equal one after the text share the spare height, which keeps the pair
    // vertically centred.
    layout->addStretch(1);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setAlignment(Qt::AlignCenter);
    m_iconLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(m_iconLabel, 0, Qt::AlignHCenter);
    m_textLabel = new xui::Text(QString(), xui::Text::Variant::BodyMedium, xui::Text::Tone::Secondary, this);
    m_textLabel->setAlignment(Qt::AlignCenter);
    m_textLabel->setWordWrap(true);
    // The full width, centred by its own alignment: a word-wrapped label
    // centred by the layout gets only its narrowest width and breaks early.
    layout->addWidget(m_textLabel);
    layout->addStretch(1);

    applyIcon();
    // The icon's colour is baked into its pixmap, so it has to be tinted again; for the panel a
    // repaint is enough.
    theme::connectAppearance(this, [this] {
        applyIcon();
        update();
    });
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

PipPlaceholder::~PipPlaceholder() = default;

void PipPlaceholder::applyIcon()
{
    m_iconLabel->setPixmap(svg::tinted(QStringLiteral(":/icons/picture-in-picture.svg"),
                                       theme::toColor(theme::roles()->textSecondary), QSize(44, 44)));
}

void PipPlaceholder::retranslateUi()
{
    m_textLabel->setText(tr("Playing in picture-in-picture"));
}

void PipPlaceholder::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    ui::RenderHintsGuard hints(&p);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(theme::toColor(theme::border::defaultBd().toLatin1().constData()), 1.0));
    p.setBrush(theme::toColor(theme::roles()->surfaceSubtle));
    // The 1 px pen is centred on the outline, so the half-pixel inset puts it on whole pixels: at
    // a width of 200 the outline runs from 0.5 to 199.5 and the stroke covers 0 to 200.
    p.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), 12, 12);
}

} // namespace player
