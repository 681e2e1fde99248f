#pragma once

#include "player/ui/OverlayMetrics.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>

namespace xui {
class IconButton;
}

namespace player {

// The base of every card drawn over the player's video. It carries the
// overlay scale (a hidden card takes a new scale at once and relays itself
// out at its next show), header icon buttons that follow that scale, the one
// way cards paint their background, and the contract for Escape and for
// presses beside the card: while shown, the card filters its parent (the
// player); Escape there closes the card shown last (its filter runs first and
// consumes the key), and a press outside closes the card but still reaches
// the player. A child of the player; GUI thread only.
class OverlayCard : public QWidget
{
public:
    struct HeaderButton
    {
        xui::IconButton *button = nullptr;
        int side = 0;
        int iconSize = 14;
        QString iconPath;
    };

    explicit OverlayCard(QWidget *parent = nullptr);

    void applyMetrics(const OverlayMetrics &metrics);
    double scale() const { return m_scale; }
    bool isMetricsPending() const { return m_metricsPending; }
    bool filtersInstalled() const { return m_filtersInstalled; }

    // Hides the card; cards override it to clear their content as well.
    virtual void close();

    int scaledPx(int px) const;
    QFont scaledFont(const QFont &font) const;
    // max(scaled 280, min(scaled 760, 72 % of the height)).
    int adaptiveCardMaxHeight(int availableHeight) const;

    xui::IconButton *makeHeaderIconButton(const QString &iconPath, int side, const QString &toolTip);
    xui::IconButton *makeCloseButton(int side);
    const QList<HeaderButton> &headerButtons() const { return m_headerButtons; }

    // The standard background is fill alpha 224 and border alpha 58.
    void paintCard(int fillAlpha, int borderAlpha);

    void installFilters();
    void removeFilters();

protected:
    virtual void onShown() {}
    virtual void onHidden() {}
    virtual void onParentActivityInside() {}
    virtual void onMetricsChanged();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool insideCard(const QPointF &parentPos) const;

    QList<HeaderButton> m_headerButtons;
    double m_scale = 1.0;
    bool m_metricsPending = false;
    bool m_filtersInstalled = false;
};

// Rounds half away from zero, as every scaled size of the player does.
int roundPx(double value);

} // namespace player
