#pragma once

#include <QWidget>

class QLabel;

namespace xui {

class Text;

// What stands in place of an empty list or grid: a large tinted icon, a
// title and an optional subtitle, centred, in three sizes; with a variant for
// use over the black video canvas. GUI thread only.
class EmptyState : public QWidget
{
    Q_OBJECT

public:
    enum class Size { Small = 0, Medium = 1, Large = 2 };

    // Icon side and text variants of a size; an unknown size is Medium.
    struct Metrics
    {
        int iconSide;
        int titleVariant;    // xui::Text::Variant
        int subtitleVariant; // xui::Text::Variant
    };
    static Metrics metricsFor(Size size);

    EmptyState(const QString &iconPath, const QString &title, const QString &subtitle, Size size,
               QWidget *parent = nullptr);

    void setIcon(const QString &iconPath);
    QString iconPath() const { return m_iconPath; }
    void setTitle(const QString &title);
    void setSubtitle(const QString &subtitle);
    // One-way: neutral tones for title, subtitle and icon over video.
    void setOnVideoCanvas();
    bool isOnVideoCanvas() const { return m_onVideoCanvas; }

    QLabel *iconLabel() const { return m_iconLabel; }
    Text *titleLabel() const { return m_title; }
    Text *subtitleLabel() const { return m_subtitle; }
    // How many times the icon was rendered (a check that unchanged paths are
    // not drawn again).
    int iconRenderCount() const { return m_iconRenders; }

private:
    void retintIcon();

    QString m_iconPath;
    Size m_size;
    bool m_onVideoCanvas = false;
    QLabel *m_iconLabel = nullptr;
    Text *m_title = nullptr;
    Text *m_subtitle = nullptr;
    int m_iconRenders = 0;
};

} // namespace xui
