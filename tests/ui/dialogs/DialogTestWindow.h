#pragma once

#include "kit/layers/LayerHost.h"
#include "kit/layers/LayerWidget.h"
#include "kit/layers/MessageDialog.h"
#include "support/WindowWait.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// A window with a layer host, as the main window has, and a watcher that
// answers the blocking error message a dialog may show, noting its text.
struct DialogTestWindow
{
    DialogTestWindow()
    {
        top.resize(1100, 760);
        host = new xui::LayerHost(&top);
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top, testsupport::kWindowWaitMs));
    }

    // Dismisses every error message that appears on the host and records it.
    void answerMessages()
    {
        auto *timer = new QTimer(&top);
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, &top, [this] {
            if (host->layers().isEmpty())
                return;
            auto *message = qobject_cast<xui::MessageDialog *>(host->layers().last());
            if (!message || message->property("answered").toBool())
                return;
            message->setProperty("answered", true);
            messages.append(message->windowTitle() + QLatin1Char('|') + message->messageLabel()->text());
            message->reject();
        });
        timer->start();
    }

    QWidget top;
    xui::LayerHost *host = nullptr;
    QStringList messages;
};
