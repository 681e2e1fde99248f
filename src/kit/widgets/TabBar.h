#pragma once

#include <QRect>
#include <QStringList>
#include <QWidget>

class QPropertyAnimation;

namespace xui {

// A painted strip of text tabs over a 1-pixel baseline, with a 2-pixel
// indicator that slides under the chosen tab. Two colour sets (pages and
// dialogs, or over video) and two ways to share the width. GUI thread only.
class TabBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QRect indicatorRect READ indicatorRect WRITE setIndicatorRect)

public:
    enum class Surface { Default = 0, Overlay = 1 };
    enum class Distribution { Packed = 0, Stretched = 1 };

    // Extra width of a packed tab beyond its label.
    static constexpr int kTabPadding = 36;

    explicit TabBar(QWidget *parent = nullptr);

    void setTabs(const QList<QString> &labels);
    QList<QString> tabs() const { return m_tabs; }
    void setCurrentIndex(int index, bool animated = true);
    int currentIndex() const { return m_current; }
    int hoverIndex() const { return m_hover; }
    void setSurface(Surface surface);
    Surface surface() const { return m_surface; }
    void setDistribution(Distribution distribution);
    Distribution distribution() const { return m_distribution; }
    void setBarHeight(int height);
    int barHeight() const { return m_barHeight; }

    QRect indicatorRect() const { return m_indicator; }
    void setIndicatorRect(const QRect &rect);
    QPropertyAnimation *indicatorAnimation() const { return m_animation; }

    QRect tabRect(int index) const;
    QRect indicatorRectForTab(int index) const;
    int tabAtPos(const QPoint &pos) const;

    QSize sizeHint() const override;

signals:
    void currentChanged(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void syncIndicatorToCurrent(bool animated);
    void animateIndicatorTo(int index);
    int labelAdvance(int index) const;

    QList<QString> m_tabs;
    Surface m_surface = Surface::Default;
    Distribution m_distribution = Distribution::Packed;
    int m_current = 0;
    int m_hover = -1;
    int m_barHeight = 36;
    QRect m_indicator;
    QPropertyAnimation *m_animation = nullptr;
};

} // namespace xui
