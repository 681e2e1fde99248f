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
    // The guide's whole-hour shift of the playlist; the next start time is
    // shown on the same clock as the guide drawer.
    void setEpgShiftHours(int hours);
    int epgShiftHours() const { return m_shiftHours; }
    // The next line's text: "HH:mm" on the guide's display clock (the shift,
    // and the playlist's fixed offset or else the local zone), two spaces,
    // the title.
    static QString nextLineText(const Slot &next, int shiftHours = 0);
    // The next line as painted.
    QString nextLine() const { return nextLineText(m_next, m_shiftHours); }
    // Width of the progress bar for a title in a strip of `width`.
    static int barWidth(const QString &title, int width);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Slot m_current;
    Slot m_next;
    QString m_nextLabel;
    int m_shiftHours = 0;
};

} // namespace xui
