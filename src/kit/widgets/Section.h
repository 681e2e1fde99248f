#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QVBoxLayout;

namespace xui {

class Text;

// A titled card: an upper-case overline title with a small tinted icon above a
// card whose body layout the owner fills with rows. Built without title it is
// the card alone. GUI thread only.
class Section : public QWidget
{
    Q_OBJECT

public:
    explicit Section(QWidget *parent = nullptr);
    Section(const QString &title, const QString &iconPath, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const { return m_title; }
    void setIcon(const QString &iconPath);
    QVBoxLayout *bodyLayout() const { return m_bodyLayout; }
    QFrame *card() const { return m_card; }
    QWidget *header() const { return m_header; }
    QLabel *iconLabel() const { return m_iconLabel; }
    Text *titleLabel() const { return m_titleLabel; }

private:
    void buildHeader();
    void refreshIcon();
    void applyTitleColor();

    QString m_title;
    QString m_iconPath;
    QVBoxLayout *m_outerLayout = nullptr;
    QWidget *m_header = nullptr;
    QFrame *m_card = nullptr;
    QVBoxLayout *m_bodyLayout = nullptr;
    QLabel *m_iconLabel = nullptr;
    Text *m_titleLabel = nullptr;
};

} // namespace xui
