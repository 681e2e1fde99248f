#pragma once

#include <QWidget>

#include <optional>

class QHBoxLayout;
class QPropertyAnimation;
class QScrollArea;
class QScrollBar;

namespace xui {

class IconButton;

// A row of cards in a horizontal strip without a visible scroll bar: chevron
// buttons at both ends scroll by a fixed step, the strip can be dragged with
// the mouse, and the owner can bring a card into view. Scrolling is
// animated. GUI thread only.
class HCarousel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kDefaultStep = 240;
    static constexpr int kVisibleMargin = 8;

    explicit HCarousel(QWidget *parent = nullptr);

    void addCard(QWidget *card);
    void clearCards();
    void setScrollStep(int step);
    int scrollStep() const { return m_step; }
    void setTrailingInset(int inset);
    void scrollBy(int dx);
    void ensureVisible(QWidget *card);
    void scrollToStart();

    IconButton *leftArrow() const { return m_left; }
    IconButton *rightArrow() const { return m_right; }
    QScrollArea *scrollArea() const { return m_scroll; }
    QWidget *track() const { return m_track; }
    QHBoxLayout *trackLayout() const { return m_trackLayout; }
    QPropertyAnimation *scrollAnimation() const { return m_animation; }
    QScrollBar *scrollBar() const;

    // Where ensureVisible scrolls for a card at x (track coordinates) w wide,
    // with scroll value v and viewport width vw; nothing when it is visible.
    static std::optional<int> ensureVisibleTarget(int x, int w, int v, int vw);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    IconButton *makeArrowButton(const QString &iconPath);
    void updateArrowState();
    void animateTo(int target);
    void retranslateUi();

    IconButton *m_left = nullptr;
    IconButton *m_right = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_track = nullptr;
    QHBoxLayout *m_trackLayout = nullptr;
    QPropertyAnimation *m_animation = nullptr;
    int m_step = kDefaultStep;
};

} // namespace xui
