#pragma once

#include <QWidget>

namespace xui {

// A 1 px line across its row (or down its column), optionally shortened by an
// inset at both ends, in one of three border tones.
class Divider : public QWidget
{
    Q_OBJECT

public:
    enum class Orientation { Horizontal = 0, Vertical = 1 };
    enum class Tone { Standard = 0, Strong = 1, Subtle = 2 };

    explicit Divider(QWidget *parent = nullptr);
    Divider(Orientation orientation, QWidget *parent = nullptr);

    void setOrientation(Orientation orientation);
    Orientation orientation() const { return m_orientation; }
    void setInset(int inset);
    int inset() const { return m_inset; }
    void setTone(Tone tone);
    Tone tone() const { return m_tone; }

    // The token text a tone paints with; unknown tones use the standard one.
    static const char *tokenFor(Tone tone);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyOrientation();

    Orientation m_orientation = Orientation::Horizontal;
    Tone m_tone = Tone::Standard;
    int m_inset = 0;
};

// A 1 px horizontal line that fades in from both ends.
class GradientDivider : public QWidget
{
    Q_OBJECT

public:
    explicit GradientDivider(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A 1 px vertical line, strongest in the middle, fading out at both ends.
class VerticalGradientDivider : public QWidget
{
    Q_OBJECT

public:
    explicit VerticalGradientDivider(QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace xui
