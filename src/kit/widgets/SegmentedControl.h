#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QVariant>
#include <QWidget>

class QPropertyAnimation;
class QPushButton;
class QTimer;

namespace xui {

// The kit's single-choice picker: a row of equally wide painted segments,
// each with a label, an optional icon and a value, and an accent pill that
// slides under the chosen one. Segments are identified by value. A segment
// other than the chosen one can be marked as now playing and then shows
// equaliser bars in place of its icon. A hidden push button measures the
// natural widths; one mouse-transparent anchor widget per segment lets other
// widgets point at a segment. GUI thread only.
class SegmentedControl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QRect pillRect READ pillRect WRITE setPillRect)

public:
    struct Segment
    {
        QString label;
        QVariant value;
        QString iconPath;
        QRect rect;
        QWidget *anchor = nullptr;
        QPixmap icon;
        QPixmap iconOnPill;
        int naturalWidth = 96;
        int iconNudgeY = 0;
    };

    static constexpr int kPillRadius = 14;
    static constexpr int kIconSide = 14;

    explicit SegmentedControl(QWidget *parent = nullptr);

    void setSegments(const QList<QString> &labels, const QList<QVariant> &values);
    void setSegments(const QList<QString> &labels, const QList<QVariant> &values,
                     const QList<QString> &iconPaths);
    void setValue(const QVariant &value);
    QVariant value() const;
    QWidget *buttonForValue(const QVariant &value) const;
    void setIconNudgeY(const QVariant &value, int dy);
    void setNowPlaying(const QVariant &section, bool playing);
    void setDisabled(bool disabled);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    int naturalWidth() const;
    int rowHeight() const;
    int segmentAt(const QPoint &pos) const;
    QRect targetPillRect() const;
    QColor baseTextColor() const;

    QRect pillRect() const { return m_pillRect; }
    void setPillRect(const QRect &rect);
    bool isPillVisible() const { return m_pillVisible; }
    QPropertyAnimation *pillAnimation() const { return m_pillAnimation; }
    const QList<Segment> &segments() const { return m_segments; }
    int currentIndex() const { return m_current; }
    int hoverIndex() const { return m_hover; }
    QColor hoverColor() const { return m_hoverColor; }
    bool isNowPlayingTimerRunning() const;
    const QSet<QString> &nowPlayingKeys() const { return m_nowPlayingKeys; }

    // Segment i's rectangle in a control W x H with n segments.
    static QRect segmentRect(int index, int count, int width, int height);
    // "rgba(r, g, b, a)" read strictly: invalid when it does not match or a
    // channel is above 255.
    static QColor parseRgba(const QString &text);
    // The style sheet of the measuring button in the theme in force now.
    static QString segmentButtonStyle();

signals:
    void valueChanged(const QVariant &value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void clearSegments();
    // The measuring button is made on first use, also from const measures.
    void ensureProbeButton() const;
    void remeasureSegments();
    void relayoutSegments();
    void refreshIcons();
    void syncPill(bool animate);
    void schedulePillSync(bool animate);
    void updateNowPlayingTimer();
    void computeHoverColor();
    void paintSegmentContent(QPainter &painter, int index, bool onPill);
    void paintPillRevealLayer(QPainter &painter);
    int indexOfValue(const QVariant &value) const;

    QList<Segment> m_segments;
    int m_current = -1;
    int m_hover = -1;
    QRect m_pillRect;
    bool m_pillVisible = false;
    QPropertyAnimation *m_pillAnimation = nullptr;
    mutable QPushButton *m_probe = nullptr;
    QColor m_hoverColor;
    QSet<QString> m_nowPlayingKeys;
    QTimer *m_nowPlayingTimer = nullptr;
    double m_nowPlayingPhase = 0.0;
};

} // namespace xui
