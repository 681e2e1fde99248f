#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace xui {

class Text;

// The two-panel frame of the sign-in page: a hero panel on the left with a
// two-line heading (the second line in the accent colour), a body text and
// feature rows with circular accent icon tiles; on the right a form panel
// between 540 and 720 px wide that centres one form widget and can hold a
// small widget floating in its bottom-right corner. No breakpoints, no
// animation: the hero panel takes whatever width the form panel leaves.
// Colours follow every theme and accent change. GUI thread only.
class SplitLayout : public QWidget
{
    Q_OBJECT

public:
    struct Feature
    {
        QLabel *iconLabel = nullptr;
        Text *title = nullptr;
        Text *body = nullptr;
        QString iconPath;
    };

    // Distance of the corner widget from the form panel's right and bottom edges.
    static constexpr int kCornerRight = 18;
    static constexpr int kCornerBottom = 24;

    explicit SplitLayout(QWidget *parent = nullptr);

    // Stores both heading lines and the body, then renders the heading. An
    // empty lead line leaves the heading as it was.
    void setHeroText(const QString &lead, const QString &accent, const QString &body);
    void applyHeroHeading();
    void addFeature(const QString &iconPath, const QString &title, const QString &body);
    void refreshFeatureIcons();
    // Replaces a feature's texts; an index outside the list is ignored.
    void setFeatureText(int index, const QString &title, const QString &body);
    // Centres the widget vertically in the form column; null is ignored.
    void setFormContent(QWidget *widget);
    // Floats the widget in the form panel's bottom-right corner; null clears it.
    void setFormCornerWidget(QWidget *widget);
    void positionFormCorner();

    QWidget *heroPanel() const { return m_heroPanel; }
    QWidget *formPanel() const { return m_formPanel; }
    QWidget *formColumn() const { return m_formColumn; }
    QWidget *formCorner() const { return m_formCorner.data(); }
    QLabel *heroHeading() const { return m_heroHeading; }
    Text *heroBody() const { return m_heroBody; }
    const QList<Feature> &features() const { return m_features; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_heroPanel = nullptr;
    QWidget *m_formPanel = nullptr;
    QPointer<QWidget> m_formCorner;
    QWidget *m_heroColumn = nullptr;
    QVBoxLayout *m_heroLayout = nullptr;
    QVBoxLayout *m_featureLayout = nullptr;
    QLabel *m_heroHeading = nullptr;
    Text *m_heroBody = nullptr;
    QWidget *m_formColumn = nullptr;
    QVBoxLayout *m_formLayout = nullptr;
    QString m_headingLead;
    QString m_headingAccent;
    QList<Feature> m_features;
};

} // namespace xui
