#pragma once

#include "core/log/Logger.h"

#include <QList>
#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QTimer;

namespace xui {

class LogDelegate;
class LogFilterProxy;
class LogModel;

// The log viewer: a window of its own showing the run's log, first the
// logger's ring as it is when the window opens, then live. Severity chips
// with counts and a search narrow the list; the selection or every shown row
// can be copied, the run's log file saved, the log cleared. Scrolled up, a
// pill counts the new rows below. At most one exists (showSingleton). Its
// look is a fixed dark palette. GUI thread only.
class LogsDialog : public QWidget
{
    Q_OBJECT

public:
    explicit LogsDialog(QWidget *parent = nullptr);

    // Opens the viewer, or brings the open one forward.
    static void showSingleton();
    // The viewer that is open, if any.
    static LogsDialog *openInstance();
    // Asks where to save the log, given the suggested path; an empty answer
    // cancels. The default is the system save dialog; tests put their own in.
    using SavePathChooser = std::function<QString(QWidget *parent, const QString &suggested)>;
    static void setSavePathChooser(SavePathChooser chooser);
    static QString suggestedSavePath();

    // The copy form of an entry: time, five-character level, category label
    // padded to 8, message, two blanks apart.
    static QString lineFor(const logger::Entry &entry);

    bool selectionToText(QString *text) const;
    QString allRowsText() const;
    void copyToClipboard();
    void copyAllToClipboard();
    void saveToFile();
    void clearLog();

    LogModel *model() const { return m_model; }
    LogFilterProxy *proxy() const { return m_proxy; }
    QListView *logList() const { return m_logList; }
    QLineEdit *searchEdit() const { return m_searchEdit; }
    QAction *clearSearchAction() const { return m_clearSearchAction; }
    QPushButton *chip(logger::Severity severity) const;
    QPushButton *newLogsPill() const { return m_newLogsPill; }
    QPushButton *copyButton() const { return m_copyButton; }
    QPushButton *copyAllButton() const { return m_copyAllButton; }
    QPushButton *saveButton() const { return m_saveButton; }
    QPushButton *clearButton() const { return m_clearButton; }
    bool followsTail() const { return m_followTail; }
    int unseenCount() const { return m_unseenCount; }

    // Moves the entries received since the last tick into the list (public
    // so that tests need not wait for the timer).
    void flushPending();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void retranslateUi();
    void updateCounts();
    QPushButton *buildChip(logger::Severity severity);
    void recomputeMask();
    void applySearch();
    void showPill();
    void hidePill();
    void positionPill();
    void onScrolled(int value);
    void scrollToBottomDeferred();
    void putOnClipboard(const QString &text);
    void onLogCleared();

    LogModel *m_model = nullptr;
    LogFilterProxy *m_proxy = nullptr;
    LogDelegate *m_delegate = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLineEdit *m_searchEdit = nullptr;
    QAction *m_clearSearchAction = nullptr;
    QListView *m_logList = nullptr;
    std::array<QPushButton *, 4> m_chips{};
    std::array<logger::Severity, 4> m_chipSeverities{logger::Severity::Error, logger::Severity::Warning,
                                                     logger::Severity::Info, logger::Severity::Debug};
    QPushButton *m_clearButton = nullptr;
    QPushButton *m_copyButton = nullptr;
    QPushButton *m_copyAllButton = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QPushButton *m_newLogsPill = nullptr;
    QTimer *m_flushTimer = nullptr;
    QTimer *m_searchTimer = nullptr;
    QList<logger::Entry> m_pendingEntries;
    quint64 m_snapshotSequence = 0;
    bool m_initialised = false;
    bool m_followTail = true;
    int m_unseenCount = 0;
};

} // namespace xui
