#pragma once

#include "xtreamcodes/records/SeriesInfo.h"

#include <QWidget>

#include <optional>

namespace xui {

class Badge;
class Text;

// The text block about the playing episode under the detail page's player:
// episode badge, title, season badge, one meta line and up to four lines of
// plot. The page gives it the player column's width and reads back the height
// it needs, so no layout decides its size. GUI thread only.
class DetailNowPlayingPanel : public QWidget
{
    Q_OBJECT

public:
    explicit DetailNowPlayingPanel(QWidget *parent = nullptr);

    void setEpisode(const xtreamcodes::Episode &episode, const QString &seasonName);
    void clearContent();
    void setPanelWidth(int width);
    int panelWidth() const { return m_panelWidth; }
    int heightForPanelWidth(int width) const;
    void retranslateUi();

    Badge *episodeBadge() const { return m_episodeBadge; }
    Badge *seasonBadge() const { return m_seasonBadge; }
    Text *titleLabel() const { return m_titleText; }
    Text *metaLabel() const { return m_metaText; }
    Text *plotLabel() const { return m_plotText; }

private:
    void layoutTexts();
    QString wrappedPlot(int width) const;

    Badge *m_episodeBadge = nullptr;
    Text *m_titleText = nullptr;
    Badge *m_seasonBadge = nullptr;
    Text *m_metaText = nullptr;
    Text *m_plotText = nullptr;
    QString m_title;
    QString m_meta;
    QString m_plot;
    int m_panelWidth = 0;
    std::optional<xtreamcodes::Episode> m_episode;
    int m_seasonNumber = 0;
    QString m_seasonName;
};

} // namespace xui
