#pragma once

#include "kit/theme/AccentScheme.h"

#include <QWidget>

class QGridLayout;

namespace xui {

// The sixteen accent schemes as a grid of round colour dots (two rows of
// eight). It only reports the clicked scheme (on every click); its owner
// applies and stores it. The selection ring follows scheme changes made
// elsewhere. GUI thread only.
class ColorSchemePicker : public QWidget
{
    Q_OBJECT

public:
    class Swatch : public QWidget
    {
    public:
        static constexpr int kSide = 48;
        static constexpr int kDot = 22;

        Swatch(theme::scheme::Id id, QWidget *parent);
        theme::scheme::Id id() const { return m_id; }
        bool isSelected() const { return m_selected; }
        void setSelected(bool selected);
        bool isHovered() const { return m_hovered; }

    protected:
        void enterEvent(QEnterEvent *event) override;
        void leaveEvent(QEvent *event) override;
        void mousePressEvent(QMouseEvent *event) override;
        void paintEvent(QPaintEvent *event) override;

    private:
        theme::scheme::Id m_id;
        bool m_selected = false;
        bool m_hovered = false;
    };

    // The schemes in grid order: row 0 then row 1, eight each.
    static const QList<theme::scheme::Id> &gridOrder();

    explicit ColorSchemePicker(QWidget *parent = nullptr);

    void setValue(theme::scheme::Id id);
    theme::scheme::Id value() const { return m_value; }
    const QList<Swatch *> &swatches() const { return m_swatches; }

signals:
    void valueChanged(theme::scheme::Id id);

private:
    friend class Swatch;
    void buildSwatches();
    void refreshSelection();
    void swatchClicked(theme::scheme::Id id);

    QGridLayout *m_grid = nullptr;
    QList<Swatch *> m_swatches;
    theme::scheme::Id m_value;
};

} // namespace xui
