#pragma once

#include <QColor>
#include <QFrame>
#include <QWidget>

namespace xui {

class ColorEditor;

// A round colour swatch that stands for one colour setting. A left click
// opens a ColorPickerPopup under it; every edit there applies at once and is
// reported by changed(). The value is always opaque. GUI thread only.
class ColorPickerField : public QWidget
{
    Q_OBJECT

public:
    class SwatchButton : public QWidget
    {
    public:
        explicit SwatchButton(ColorPickerField *field);

    protected:
        void mousePressEvent(QMouseEvent *event) override;
        void paintEvent(QPaintEvent *event) override;

    private:
        ColorPickerField *m_field;
    };

    explicit ColorPickerField(QWidget *parent = nullptr);

    QColor value() const { return m_value; }
    // Stores an opaque copy (white for an invalid colour); no signal.
    void setValue(const QColor &color);
    // Stores an edit of the picker; emits changed() when the RGB differs.
    void applyPickerColor(const QColor &color);
    SwatchButton *swatch() const { return m_swatch; }
    void retranslateUi();

signals:
    void changed();

private:
    SwatchButton *m_swatch = nullptr;
    QColor m_value = Qt::white;
};

// The frameless pop-up that holds a ColorEditor for one field, placed under
// its anchor (above it near the bottom of the screen). Closed by the window
// system's pop-up rules.
class ColorPickerPopup : public QFrame
{
    Q_OBJECT

public:
    explicit ColorPickerPopup(ColorPickerField *field);

    void openAt(QWidget *anchor, const QColor &color);
    ColorEditor *editor() const { return m_editor; }
    QFrame *panel() const { return m_panel; }

    // Top-left of a popup `size` for an anchor at `anchorGlobal` (its global
    // rectangle) on a screen with the available geometry `available`.
    static QPoint placement(const QRect &anchorGlobal, const QSize &size, const QRect &available);
    // Whether the pop-up is a translucent window; false on a desktop without
    // a compositor, where it is cut to its panel's rounded shape instead.
    bool drawsTranslucent() const { return m_translucent; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ColorPickerField *m_field;
    bool m_translucent = true;
    QFrame *m_panel = nullptr;
    ColorEditor *m_editor = nullptr;
};

} // namespace xui
