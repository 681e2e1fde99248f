#pragma once

#include "storage/ContentRecords.h"
#include "xtreamcodes/records/VodInfo.h"

#include <QWidget>

namespace xui {

class DetailMovieInfoPanel;
class FavoriteButton;

// The movie layout of the detail content: the movie information panel over
// a faint dot pattern. Keeps the movie's row, whose container extension
// follows the provider's answer (the page builds the stream URL from it).
class DetailMoviePanel : public QWidget
{
    Q_OBJECT

public:
    explicit DetailMoviePanel(QWidget *parent = nullptr);

    FavoriteButton *favoriteButton() const;
    QString coverUrl() const;
    void reset(const storage::ContentRow &row);
    void applyInitialCover();
    void setWatchProgress(qint64 position, qint64 duration);
    void setWatchEnabled(bool enabled);
    void render(const xtreamcodes::VodInfo &info);
    void retranslateUi();

    const storage::ContentRow &row() const { return m_row; }
    DetailMovieInfoPanel *infoPanel() const { return m_infoPanel; }
    // Height of the dotted band: the information panel's bottom, or 320.
    int patternHeight() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    storage::ContentRow m_row;
    DetailMovieInfoPanel *m_infoPanel = nullptr;
};

} // namespace xui
