#pragma once

#include <QLineEdit>

class QAction;

namespace xui {

// The search field of the browsing pages: a line edit whose bottom row
// carries a 1-pixel line fading out towards both ends, in the accent while
// the field has focus; optionally with a tinted search icon at the leading
// side. It sets no style sheet of its own. GUI thread only.
class GradientLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit GradientLineEdit(QWidget *parent = nullptr);

    void setLeadingSearchIcon(int size);
    QAction *searchAction() const { return m_searchAction; }
    int searchIconSize() const { return m_iconSize; }
    // How many times the search icon was rendered.
    int iconRenderCount() const { return m_iconRenders; }

    // The colour of the bottom line: the accent with focus, else borderDefault.
    QColor lineColor() const;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void refreshIcon();

    QAction *m_searchAction = nullptr;
    int m_iconSize = 16;
    bool m_appearanceHooked = false;
    int m_iconRenders = 0;
};

} // namespace xui
