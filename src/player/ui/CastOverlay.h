#pragma once

#include "player/ui/OverlayCard.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;
class QVBoxLayout;

namespace xui {
class Spinner;
}

namespace player {

// The "Cast to TV" card: the renderers the engine discovered, the one in use
// marked; a spinner and a waiting text while the list is empty. Reports the
// user's choice by signals and stays open. A child of the player, built only
// when the player allows casting; GUI thread only.
class CastOverlay : public OverlayCard
{
    Q_OBJECT

public:
    explicit CastOverlay(QWidget *parent = nullptr);

    void setDevices(const QList<QString> &names);
    void setConnectedDevice(const QString &name);
    void showOverlay();
    void fitToContainer(const QSize &area);

    QList<QString> devices() const { return m_devices; }
    QString connectedDevice() const { return m_connectedDevice; }
    bool isSearchingLong() const { return m_searchingLong; }
    QTimer *hintTimer() const { return m_hintTimer; }
    xui::Spinner *spinner() const { return m_spinner; }
    QLabel *emptyLabel() const { return m_emptyLabel; }
    QScrollArea *scrollArea() const { return m_scroll; }
    // The device rows in list order.
    QList<QPushButton *> rows() const;
    int rebuilds() const { return m_rebuilds; }

signals:
    void deviceSelected(const QString &name);
    void disconnectRequested();

protected:
    void onShown() override;
    void onHidden() override;
    void onMetricsChanged() override;
    void paintEvent(QPaintEvent *event) override;

private:
    void retranslateUi();
    void rebuildList();
    QPushButton *makeDeviceRow(const QString &name, bool connected);

    QList<QString> m_devices;
    QString m_connectedDevice;
    bool m_searchingLong = false;
    QLabel *m_titleLabel = nullptr;
    xui::Spinner *m_spinner = nullptr;
    xui::IconButton *m_closeButton = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_listContainer = nullptr;
    QVBoxLayout *m_listLayout = nullptr;
    QLabel *m_emptyLabel = nullptr;
    QTimer *m_hintTimer = nullptr;
    int m_rebuilds = 0;
};

// "rgba(r,g,b,a)" with the alpha in fixed notation with three decimals.
QString rgbaText(const QColor &color, double alpha);
// Card size for a player area and an overlay scale.
QSize castCardSize(const QSize &area, double scale);

} // namespace player
