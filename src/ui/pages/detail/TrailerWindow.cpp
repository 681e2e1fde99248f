/*
 * Shows a trailer in a window of its own, with a spinner in front until the web view has something
 * to show. open() picks the route: an embedded player page for a recognised video id, the plain
 * address otherwise, or the system browser when the web view cannot be used. reveal() then
 * switches the stack from the loading page to the view. The window deletes itself on close and
 * when open() ends early, so it must be created on the heap and callers must not rely on a plain
 * pointer to it. open() is meant to run once per window, since each call adds another connection
 * and timer.
 */
#include "ui/pages/detail/TrailerWindow.h"

#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/util/LogValue.h"
#include "kit/KitTheme.h"
#include "kit/layers/MessageDialog.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Spinner.h"
#include "kit/widgets/TextField.h"
#include "ui/pages/detail/TrailerLinks.h"
#include "ui/pages/detail/WebViewPage.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace xui {

namespace {

// Holds the replaceable opener for the whole process; while it is empty, openInBrowser() uses
// QDesktopServices.
TrailerWindow::BrowserOpener &browserOpener()
{
    static TrailerWindow::BrowserOpener opener;
    return opener;
}

// Refused and Failed are kept apart because open() shows the address dialog only for Failed; a
// refused scheme is just logged.
enum class BrowserHandOff { Opened, Refused, Failed };

BrowserHandOff openInBrowser(const QUrl &url)
{
    if (!trailer::browserAllowed(url)) {
        qCWarning(lcPlayer).noquote()
            << QStringLiteral("trailer browser refused scheme=%1").arg(util::logValue(url.scheme()));
        return BrowserHandOff::Refused;
    }
    const bool opened = browserOpener() ? browserOpener()(url) : QDesktopServices::openUrl(url);
    if (opened)
        return BrowserHandOff::Opened;
    qCWarning(lcPlayer).noquote()
        << QStringLiteral("trailer browser open failed url=%1").arg(logger::safeUrl(url));
    return BrowserHandOff::Failed;
}

} // namespace

void TrailerWindow::setBrowserOpenerForTesting(BrowserOpener opener)
{
    // Affects every trailer window until replaced; an empty opener restores the desktop's own.
    browserOpener() = std::move(opener);
}

TrailerWindow::TrailerWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Trailer"));
    resize(768, 432);
    setMinimumSize(480, 270);
    QPalette pal = palette();
    // The background colour shows only with auto-fill enabled; the loading page gets the same pair
    // of settings.
    pal.setColor(QPalette::Window, kit::color(theme::roles()->videoBg));
    setPalette(pal);
    setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_stack = new QStackedWidget(this);
    layout->addWidget(m_stack, 1);

    auto *loading = new QWidget(m_stack);
    loading->setPalette(pal);
    loading->setAutoFillBackground(true);
    auto *loadingLayout = new QVBoxLayout(loading);
    loadingLayout->setContentsMargins(0, 0, 0, 0);
    m_spinner = new Spinner(loading, 44);
    m_spinner->setShowTrack(true);
    m_spinner->setTrackColor(QColor(255, 255, 255, 38));
    m_spinner->setArcColor(QColor(255, 255, 255));
    loadingLayout->addWidget(m_spinner, 0, Qt::AlignCenter);
    // Added first so that it has index 0; reveal() expects the web view at index 1.
    m_stack->addWidget(loading);

    m_page = new webview::Page(m_stack);
    // The page may have no widget. The stack then holds just the loading page, and open() takes
    // the browser route.
    if (QWidget *view = m_page->widget())
        m_stack->addWidget(view);
    m_stack->setCurrentIndex(0);
}

// Uses none of the window's state, so the dialog can stay up after the window is gone. The
// returned pointer is valid only until the dialog has finished and been deleted.
MessageDialog *TrailerWindow::showBrowserFailure(QWidget *anchor, const QUrl &url)
{
    auto *dialog = new MessageDialog(anchor);
    dialog->setObjectName(QStringLiteral("TrailerBrowserFailure"));
    dialog->setWindowTitle(tr("No browser opened"));
    dialog->setVariant(MessageDialog::Warning);
    dialog->setMessage(tr("The trailer could not be opened in a web browser. Copy its address and open it "
                          "in your browser."));

    const QString address = url.toString();
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto *field = new TextField(tr("Trailer address"), row);
    field->setObjectName(QStringLiteral("TrailerAddress"));
    field->setText(address);
    field->setReadOnly(true);
    layout->addWidget(field, 1, Qt::AlignBottom);
    auto *copy = new Button(tr("Copy address"), Button::Variant::Tonal, Button::Size::Medium, row);
    copy->setObjectName(QStringLiteral("TrailerAddressCopy"));
    layout->addWidget(copy, 0, Qt::AlignBottom);
    // The address is captured by value because the click comes after this function has returned.
    // With the dialog as context, the connection ends when the dialog is destroyed.
    connect(copy, &QPushButton::clicked, dialog, [copy, address] {
        QGuiApplication::clipboard()->setText(address, QClipboard::Clipboard);
        copy->setText(tr("Copied"));
    });
    dialog->setContentWidget(row);

    connect(dialog, &LayerWidget::finished, dialog, &QObject::deleteLater);
    dialog->show();
    // Selected whole for a copy, with the cursor at the start so that the
    // beginning of a long address shows.
    field->edit()->setSelection(int(address.size()), -int(address.size()));
    field->edit()->setFocus(Qt::OtherFocusReason);
    return dialog;
}

void TrailerWindow::retitle(const QString &title)
{
    // Both values go into one arg() call, so a title that itself contains "%2" is kept as written;
    // chained calls would replace it.
    setWindowTitle(title.isEmpty() ? tr("Trailer") : QStringLiteral("%1 (%2)").arg(title, tr("Trailer")));
}

void TrailerWindow::open(const QString &url, const QString &title)
{
    const QString text = url.trimmed();
    if (text.isEmpty()) {
        qCWarning(lcPlayer) << "trailer open skipped: empty url";
        // The window has not been shown, so no close would trigger WA_DeleteOnClose; it has to be
        // deleted explicitly.
        deleteLater();
        return;
    }
    // Both calls get the trimmed text: a space around a bare id would make videoId() treat it as
    // an address.
    const QString id = trailer::videoId(text);
    const QUrl target = trailer::targetFor(text);
    retitle(title);

    if (!m_page || !m_page->valid() || !m_page->widget()) {
        qCWarning(lcPlayer).noquote()
            << QStringLiteral("trailer webview unavailable, opening in browser url=%1")
                   .arg(logger::safeUrl(target));
        // Nothing may be left silent: a person whose desktop opened no
        // browser gets the address to open it themselves.
        if (openInBrowser(target) == BrowserHandOff::Failed)
            showBrowserFailure(parentWidget(), target);
        deleteLater();
        return;
    }

    // Centres on the parent's top-level window, frame included. At the initial 768 by 432 the
    // corner lies 384 left of and 216 above that centre.
    if (QWidget *p = parentWidget()) {
        if (QWidget *top = p->window())
            move(top->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    m_spinner->start();
    // Connected before navigating so that an early finish is not missed. The success flag is
    // ignored: a failed load also ends the spinner and shows the view.
    connect(m_page, &webview::Page::navigationFinished, this, [this](bool) { reveal(); });
    // Fallback for a page that never reports finishing: the view appears after 8 seconds at the
    // latest. With this as context, the timer does nothing once the window is deleted.
    QTimer::singleShot(8000, this, [this] { reveal(); });
    if (id.isEmpty()) {
        qCInfo(lcPlayer).noquote() << QStringLiteral("trailer open url=%1").arg(logger::safeUrl(target));
        m_page->navigate(target.toString());
    } else {
        qCInfo(lcPlayer).noquote() << QStringLiteral("trailer open youtube id=%1").arg(id);
        m_page->navigateHtml(trailer::embedPage(id));
    }
    show();
    raise();
    activateWindow();
}

void TrailerWindow::reveal()
{
    // Can run more than once, from a navigation and again from the timer; repeating it leaves the
    // same state. The count check covers a stack without a web view.
    if (m_stack->count() >= 2)
        m_stack->setCurrentIndex(1);
    m_spinner->stop();
}

} // namespace xui
