#pragma once

#include <QLabel>

namespace xui {

// A label whose font is a preset of the type scale and whose colour is a tone
// of the theme, restyled on every appearance change. Text given to it shows as
// plain text unless the caller asks for rich text with setRichText(true): a
// label must never interpret markup that came from outside (provider, playlist
// or account-service text). GUI thread only.
class Text : public QLabel
{
    Q_OBJECT

public:
    enum class Variant {
        DisplayLarge = 0,
        DisplayMedium,
        DisplaySmall,
        HeadlineLarge,
        HeadlineMedium,
        HeadlineSmall,
        TitleLarge,
        TitleMedium,
        TitleSmall,
        BodyLarge,
        BodyMedium,
        BodySmall,
        LabelLarge,
        LabelMedium,
        LabelSmall,
        Caption,
        Overline,
    };
    enum class Tone {
        Primary = 0,
        Body,
        Secondary,
        Tertiary,
        Disabled,
        OnAccent,
        Inverse,
        Accent,
        Danger,
        Success,
        Warning,
        Neutral,
    };

    explicit Text(QWidget *parent = nullptr);
    Text(const QString &text, QWidget *parent = nullptr);
    Text(const QString &text, Variant variant, QWidget *parent = nullptr);
    Text(const QString &text, Variant variant, Tone tone, QWidget *parent = nullptr);

    void setVariant(Variant variant);
    Variant variant() const { return m_variant; }
    void setTone(Tone tone);
    Tone tone() const { return m_tone; }
    // Draws the tone's colour at this opacity (1 = as the theme gives it).
    // Through the style sheet, which would otherwise win over a palette.
    void setToneOpacity(double opacity);
    double toneOpacity() const { return m_toneOpacity; }
    // Rich text only for the caller's own markup; the default is plain text.
    void setRichText(bool rich);
    // Plain text is cut to kMaxLabelChars before Qt lays it out, which it
    // does for every character, shown or not: a label shows outside text
    // that may have come by a road that did not bound it (a row stored
    // before its reader did). Hides QLabel::setText for calls through Text.
    void setText(const QString &text);

    // More than any text a reader keeps for one field (a plot, 8192).
    static constexpr qsizetype kMaxLabelChars = 10000;

    // The preset font of a variant and the colour text of a tone in the theme
    // in force now.
    static QFont fontFor(Variant variant);
    static QString colorTextFor(Tone tone);

private:
    void registerToneStyle();

    Variant m_variant = Variant::BodyMedium;
    Tone m_tone = Tone::Primary;
    double m_toneOpacity = 1.0;
};

} // namespace xui
