#pragma once

#include "storage/ContentRecords.h"

#include <QFrame>
#include <QMetaObject>
#include <QPixmap>

#include <functional>

class QLabel;

namespace xui {

class Text;

// The one-line chip of a storage::ContentRow in the search and favourites
// columns: a 48 px thumbnail (the item's icon, or a placeholder for its kind),
// the name, the category name and a trailing 16 px slot that shows a heart or
// a delete cross. It knows nothing of the database: its owner hands it up to
// three callbacks (click, delete, favourite toggle) and its favourite state.
// The thumbnail comes from the shared image cache as the icon kind; the chip
// listens only for that kind. Owned by its column; GUI thread only.
class ResultChip : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kHeight = 64;
    static constexpr int kThumb = 48;
    static constexpr int kTrailingIcon = 16;

    ResultChip(const storage::ContentRow &row, QWidget *parent = nullptr);
    ~ResultChip() override;

    // Run on a click; assigned directly by the owning view.
    std::function<void()> clickCallback;

    void setDeleteCallback(std::function<void()> callback);
    void setFavoriteToggleCallback(std::function<void()> callback);
    void setFavorite(bool favorite);
    bool isFavorite() const { return m_favorite; }
    // The trailing hit area of the cross and the heart alike: the 16 x 16
    // icon grown by 8 px on every side.
    QRect deleteHitRect() const;
    // Where the trailing icon is painted.
    QRect trailingIconRect() const;
    // The width the title and subtitle are elided to for a chip width.
    static int textWidthFor(int chipWidth);

    QLabel *thumbnail() const { return m_thumbnail; }
    Text *titleLabel() const { return m_title; }
    Text *subtitleLabel() const { return m_subtitle; }
    bool isHovered() const { return m_hovered; }
    bool isPressed() const { return m_pressed; }
    bool isWaitingForImage() const { return bool(m_readyConnection); }
    const QPixmap &deleteIcon() const { return m_deleteIcon; }
    // The kind's shared placeholder canvas.
    static QPixmap placeholderCanvas(const QString &kind);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showPlaceholder();
    void showImage(const QImage &image);
    void updateElidedText();
    void renderDeleteIcon();
    void stopWaiting();
    void onAppearanceChanged();

    QLabel *m_thumbnail = nullptr;
    Text *m_title = nullptr;
    Text *m_subtitle = nullptr;
    QPixmap m_deleteIcon;
    bool m_favorite = false;
    bool m_posterKind = false;
    QString m_kind;
    QString m_iconUrl;
    QString m_fullTitle;
    QString m_fullSubtitle;
    bool m_pressed = false;
    bool m_hovered = false;
    std::function<void()> m_deleteCallback;
    std::function<void()> m_favoriteToggleCallback;
    QMetaObject::Connection m_readyConnection;
    QMetaObject::Connection m_failedConnection;
};

} // namespace xui
