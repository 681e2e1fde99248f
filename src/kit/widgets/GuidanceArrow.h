#pragma once

#include <QWidget>

class QLabel;

namespace xui {

class Text;

// A faint caption with a curved arrow under it, pointing the user at the
// control to use next. Clicks pass through it. GUI thread only.
class GuidanceArrow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kArrowWidth = 75;
    static constexpr int kArrowHeight = 78;

    explicit GuidanceArrow(const QString &caption, QWidget *parent = nullptr);

    void setText(const QString &caption);
    QLabel *arrowLabel() const { return m_arrow; }
    Text *captionLabel() const { return m_caption; }

private:
    void rebuildArrow();

    QLabel *m_arrow = nullptr;
    Text *m_caption = nullptr;
};

} // namespace xui
