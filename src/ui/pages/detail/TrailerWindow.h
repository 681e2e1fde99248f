#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>

class QStackedWidget;

namespace webview {
class Page;
}

namespace xui {

class MessageDialog;
class Spinner;

// A window of its own that plays a title's trailer: a recognised video id
// through a small embedding page, any other address as it is, and, without a
// usable web view, the address in the system browser (http and https only);
// when no browser opens either, a message over the detail page's window says
// so and gives the address to copy. Made per request with the detail page's window as parent; deletes itself
// when closed or when it hands the trailer to the browser. Window-modal, so
// several trailers can be open side by side with their own pages.
class TrailerWindow : public QWidget
{
    Q_OBJECT

public:
    // Opens an address outside the program; replaced by tests.
    using BrowserOpener = std::function<bool(const QUrl &)>;

    explicit TrailerWindow(QWidget *parent = nullptr);

    void open(const QString &url, const QString &title);

    static void setBrowserOpenerForTesting(BrowserOpener opener);

    // The message shown when no browser took the trailer: a sentence and the
    // address in a read-only field beside a button that copies it. Shown over
    // `anchor`'s window without waiting; it deletes itself once closed.
    static MessageDialog *showBrowserFailure(QWidget *anchor, const QUrl &url);
    QStackedWidget *stack() const { return m_stack; }
    Spinner *spinner() const { return m_spinner; }

private:
    void reveal();
    void retitle(const QString &title);

    webview::Page *m_page = nullptr;
    QStackedWidget *m_stack = nullptr;
    Spinner *m_spinner = nullptr;
};

} // namespace xui
