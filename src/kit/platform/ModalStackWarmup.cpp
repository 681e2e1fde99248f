#include "kit/platform/ModalStackWarmup.h"

#include "core/log/LogCategories.h"
#include "kit/platform/WindowChrome.h"

#include <QDialog>
#include <QPointer>
#include <QShowEvent>
#include <QWidget>

namespace platform {
namespace {

// A dialog that ends its own modal run: once shown, it queues its accept
// through the event loop, so exec() returns right after the first show.
class AutoAcceptDialog : public QDialog
{
public:
    using QDialog::QDialog;
    ~AutoAcceptDialog() override = default;

protected:
    void showEvent(QShowEvent *event) override
    {
        QDialog::showEvent(event);
        // Queued against this dialog: dropped if it is destroyed first.
        QMetaObject::invokeMethod(this, &QDialog::accept, Qt::QueuedConnection);
    }
};

} // namespace

void warmModalStack(QWidget *widget)
{
    QWidget *owner = widget ? widget->window() : nullptr;
    // Held through a guard: if the owner window goes away during the modal run
    // it takes the dialog with it.
    QPointer<AutoAcceptDialog> dialog = new AutoAcceptDialog(owner, Qt::Tool | Qt::FramelessWindowHint);
    dialog->setAttribute(Qt::WA_ShowWithoutActivating);
    dialog->setWindowOpacity(0.0);
    dialog->setFixedSize(1, 1);
    dialog->move(-32000, -32000);
    win_chrome::install(dialog);

    dialog->exec();

    qCDebug(lcSystem) << "modal stack warmup complete";
    delete dialog.data();
}

} // namespace platform
