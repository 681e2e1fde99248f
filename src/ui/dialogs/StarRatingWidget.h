#pragma once

#include <QWidget>

namespace xui {

// A row of five stars that picks a rating of 1 to 5 by click; the star under
// the mouse previews its rating without choosing it. There is no way back to
// 0 by mouse. Repainted on every appearance change. GUI thread only.
class StarRatingWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kStarPitch = 38;
    static constexpr int kMaximum = 5;

    explicit StarRatingWidget(QWidget *parent = nullptr);

    int value() const { return m_value; }
    void setValue(int value);
    int hover() const { return m_hover; }
    int maximum() const { return kMaximum; }
    QSize sizeHint() const override;

    // The rating a click at x (in widget pixels) chooses.
    static int ratingAtX(int x);

signals:
    void ratingChanged(int rating);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setHover(int hover);

    int m_value = 0;
    int m_hover = 0;
};

} // namespace xui
