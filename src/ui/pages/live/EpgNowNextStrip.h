#pragma once

#include <QString>
#include <QWidget>

namespace xui {

// Two painted lines under the live pane's player: the programme on air with a
// thin progress bar sized to its title, and "Next" with the next start time
// and title. Draws no background and lets the mouse through. The owner fills
// it and keeps reservedHeight() free below the player whatever it shows.
class EpgNowNextStrip : public QWidget
{
    Q_OBJECT

public:
    struct Slot
    {
        bool valid = false;
        QString title;
        qint64 startUtc = 0;
        qint64 stopUtc = 0; // 0: no stop
    };

    explicit EpgNowNextStrip(QWidget *parent = nullptr);
    ~EpgNowNextStrip() override;

    void retranslateUi();
    void setProgrammes(const Slot &current, const Slot &next);
    void clear();
    static int reservedHeight() { return 54; }

    const Slot &current() const { return m_current; }
    const Slot &next() const { return m_next; }
    QString nextLabel() const { return m_nextLabel; }
    // The next line's text: local "HH:mm", two spaces, the title.
    static QString nextLineText(const Slot &next);
    // Width of the progress bar for a title in a strip of `width`.
    static int barWidth(const QString &title, int width);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Slot m_current;
    Slot m_next;
    QString m_nextLabel;
};

} // namespace xui
