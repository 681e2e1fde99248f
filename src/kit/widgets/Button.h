#pragma once

#include <QPushButton>

namespace xui {

class Spinner;

// The kit's push button: four looks, three sizes, optional pill corners and a
// loading state that shows a small spinner and blocks the button while an
// operation runs. Its style sheet is rebuilt from the theme on every
// appearance change. GUI thread only.
class Button : public QPushButton
{
    Q_OBJECT

public:
    enum class Variant { Filled = 0, Outlined = 1, Text = 2, Tonal = 3 };
    enum class Size { Small = 0, Medium = 1, Large = 2 };

    // The numbers a size stands for, in pixels.
    struct Metrics
    {
        int minimumHeight;
        int minimumWidth;
        int padding;
        int radius;
        int pillRadius;
        int spinnerDiameter;
    };
    static Metrics metricsFor(Size size);
    // The style sheet of a variant with the given corner radius and padding
    // (a larger leading padding on the left makes room for the spinner), from
    // the tokens in force now.
    static QString styleSheetFor(Variant variant, int radius, int padding, int leadingPadding = 0);

    Button(const QString &text, Variant variant, Size size, QWidget *parent = nullptr);

    void setPill(bool pill);
    bool isPill() const { return m_pill; }
    void setLoading(bool loading);
    bool isLoading() const { return m_loading; }
    Variant variant() const { return m_variant; }
    Size buttonSize() const { return m_size; }
    Spinner *spinner() const { return m_spinner; }
    int cornerRadius() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyStyle();
    void placeSpinner();
    void applySpinnerColor();

    Variant m_variant;
    Size m_size;
    bool m_pill = false;
    bool m_loading = false;
    bool m_enabledBeforeLoading = true;
    Spinner *m_spinner = nullptr;
};

} // namespace xui
