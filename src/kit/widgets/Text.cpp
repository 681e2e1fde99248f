/*
 * Shows a text in a preset font and a theme colour. The constructors all end in the four-argument
 * one, which sets the format, text and font and registers a style sheet for the colour. The font
 * depends on the variant alone and is set directly; tone and opacity go through registerToneStyle,
 * which runs again when either changes or the theme notifier reports a new mode or scheme. The
 * setters store the new value first, since registerToneStyle reads the members.
 */
#include "kit/widgets/Text.h"

#include "kit/KitTheme.h"
#include "kit/draw/LayoutBound.h"

namespace xui {

Text::Text(QWidget *parent)
    : Text(QString(), Variant::BodyMedium, Tone::Primary, parent)
{}

Text::Text(const QString &text, QWidget *parent)
    : Text(text, Variant::BodyMedium, Tone::Primary, parent)
{}

Text::Text(const QString &text, Variant variant, QWidget *parent)
    : Text(text, variant, Tone::Primary, parent)
{}

Text::Text(const QString &text, Variant variant, Tone tone, QWidget *parent)
    : QLabel(parent)
    , m_variant(variant)
    , m_tone(tone)
{
    // The format comes before the text: QLabel starts with Qt::AutoText, under which a text that
    // looks like markup would be taken as rich text.
    setTextFormat(Qt::PlainText);
    setText(text);
    setAttribute(Qt::WA_TranslucentBackground);
    setFont(fontFor(variant));
    registerToneStyle();
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, [this] { registerToneStyle(); });
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, [this] { registerToneStyle(); });
}

void Text::setVariant(Variant variant)
{
    if (variant == m_variant)
        return;
    m_variant = variant;
    setFont(fontFor(variant));
}

void Text::setTone(Tone tone)
{
    if (tone == m_tone)
        return;
    m_tone = tone;
    registerToneStyle();
}

// Text::setText looks at the format when it is called, so rich text longer than kMaxLabelChars has
// to be set after this call to stay whole.
void Text::setRichText(bool rich)
{
    setTextFormat(rich ? Qt::RichText : Qt::PlainText);
}

void Text::setText(const QString &text)
{
    QLabel::setText(textFormat() == Qt::RichText ? text : text_utils::cutForLayout(text, kMaxLabelChars));
}

void Text::setToneOpacity(double opacity)
{
    if (qFuzzyCompare(opacity, m_toneOpacity))
        return;
    m_toneOpacity = opacity;
    registerToneStyle();
}

void Text::registerToneStyle()
{
    // Copied by value into the lambda below, so its sheet keeps this tone and opacity until
    // registerToneStyle runs again; the theme colour is looked up each time the lambda runs.
    const Tone tone = m_tone;
    const double opacity = m_toneOpacity;
    theme::applyThemedStyleSheet(this, [tone, opacity] {
        QString color = colorTextFor(tone);
        // Scales the colour's own alpha rather than replacing it: a tone with alpha 0.8 at opacity
        // 0.5 comes out at 0.400. At opacity 1 or more the theme's colour text is used as it is.
        if (opacity < 1.0) {
            QColor faded = theme::toColor(color.toLatin1().constData());
            faded.setAlphaF(faded.alphaF() * opacity);
            color = QStringLiteral("rgba(%1, %2, %3, %4)")
                        .arg(faded.red())
                        .arg(faded.green())
                        .arg(faded.blue())
                        .arg(faded.alphaF(), 0, 'f', 3);
        }
        return QStringLiteral("QLabel { color: %1; background: transparent; }").arg(color);
    });
}

QFont Text::fontFor(Variant variant)
{
    switch (variant) {
    case Variant::DisplayLarge:
        return ui::type::displayLarge();
    case Variant::DisplayMedium:
        return ui::type::displayMedium();
    case Variant::DisplaySmall:
        return ui::type::displaySmall();
    case Variant::HeadlineLarge:
        return ui::type::headlineLarge();
    case Variant::HeadlineMedium:
        return ui::type::headlineMedium();
    case Variant::HeadlineSmall:
        return ui::type::headlineSmall();
    case Variant::TitleLarge:
        return ui::type::titleLarge();
    case Variant::TitleMedium:
        return ui::type::titleMedium();
    case Variant::TitleSmall:
        return ui::type::titleSmall();
    case Variant::BodyLarge:
        return ui::type::bodyLarge();
    case Variant::BodySmall:
        return ui::type::bodySmall();
    case Variant::LabelLarge:
        return ui::type::labelLarge();
    case Variant::LabelMedium:
        return ui::type::labelMedium();
    case Variant::LabelSmall:
        return ui::type::labelSmall();
    case Variant::Caption:
        return ui::type::caption();
    case Variant::Overline:
        return ui::type::overline();
    // Shares the default, so a value outside the enum still gets a font.
    case Variant::BodyMedium:
    default:
        return ui::type::bodyMedium();
    }
}

QString Text::colorTextFor(Tone tone)
{
    // The roles are read at each call, so a result kept by the caller does not follow a later
    // theme change.
    const theme::Theme *t = theme::roles();
    switch (tone) {
    case Tone::Body:
        return kit::qss(t->textBody);
    case Tone::Secondary:
        return kit::qss(t->textSecondary);
    case Tone::Tertiary:
        return kit::qss(t->textTertiary);
    case Tone::Disabled:
        return kit::qss(t->textDisabled);
    case Tone::OnAccent:
        return kit::qss(t->textOnAccent);
    case Tone::Inverse:
        return kit::qss(t->textInverse);
    case Tone::Accent:
        return kit::qss(kit::accent());
    case Tone::Danger:
        return kit::qss(t->danger);
    case Tone::Success:
        return kit::qss(t->success);
    case Tone::Warning:
        return kit::qss(t->warning);
    case Tone::Neutral:
        return kit::qss(t->textNeutral);
    case Tone::Primary:
    default:
        return kit::qss(t->textPrimary);
    }
}

} // namespace xui
