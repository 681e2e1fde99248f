#pragma once

#include "core/secrets/SecretStore.h"
#include "kit/layers/LayerHost.h"
#include "kit/layers/MessageDialog.h"
#include "kit/layers/Toast.h"
#include "session/offline/OfflineMode.h"
#include "support/AccountTestFixture.h"
#include "support/WindowWait.h"
#include "ui/pages/dashboard/DashboardPage.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

// A window like the main one around a dashboard page: a layer host for its
// dialogs, an account service on loopback, an isolated home and a signed-in
// user (the offline copy belongs to that user).
struct DashboardFixture
{
    static constexpr int kUserId = 42;

    testsupport::AccountTestFixture account;
    QWidget window;
    DashboardPage *page = nullptr;
    xui::LayerHost *host = nullptr;

    explicit DashboardFixture(QSize size = QSize(1200, 680))
    {
        secrets::SecretStore::setBackendForTesting(secrets::SecretStore::Backend::File);
        app::OfflineMode::instance()->setActive(false);
        ApiClient::UserFull user;
        user.id = kUserId;
        user.email = QStringLiteral("ada@example.com");
        ApiClient::cacheUser(user);
        account.client->setAccessToken(QStringLiteral("token"));

        window.resize(size);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        page = new DashboardPage(account.client.get(), &window);
        layout->addWidget(page);
        host = new xui::LayerHost(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
    }

    ~DashboardFixture() { app::OfflineMode::instance()->setActive(false); }

    // Scripts the list the service answers with.
    void serveList(const QJsonArray &playlists)
    {
        account.standIn.answer(
            "GET", QStringLiteral("/v1/playlists"),
            testsupport::AccountAnswer::data(QJsonObject{{QStringLiteral("playlists"), playlists}}));
    }

    static QJsonObject playlistJson(int id, const QString &name, const QString &url = {},
                                    const QString &lockPassword = {})
    {
        QJsonObject object = testsupport::AccountStandIn::samplePlaylist(id, QStringLiteral("pl_%1").arg(id));
        object.insert(QStringLiteral("name"), name);
        if (!url.isEmpty())
            object.insert(QStringLiteral("url"), url);
        if (!lockPassword.isEmpty())
            object.insert(QStringLiteral("lock_password"), lockPassword);
        return object;
    }

    static QJsonArray playlistsJson(int count)
    {
        QJsonArray array;
        for (int i = 1; i <= count; ++i)
            array.append(playlistJson(i, QStringLiteral("Playlist %1").arg(i)));
        return array;
    }

    // Asks the service for the list and waits for the page to take it.
    bool loadList()
    {
        bool taken = false;
        auto done =
            QObject::connect(account.client.get(), &ApiClient::playlistsListed, page, [&] { taken = true; });
        auto failed =
            QObject::connect(account.client.get(), &ApiClient::playlistsFailed, page, [&] { taken = true; });
        account.client->listPlaylists();
        const bool ok = QTest::qWaitFor([&] { return taken; }, 5000);
        QObject::disconnect(done);
        QObject::disconnect(failed);
        return ok;
    }

    // The top layer of the host, when it is a message dialog.
    xui::MessageDialog *topMessage() const
    {
        if (host->layers().isEmpty())
            return nullptr;
        return qobject_cast<xui::MessageDialog *>(host->layers().last());
    }

    // Answers every message dialog that shows with `answer`, recording
    // "title|message" of each; `answer` returns the result code to close with
    // (and may fill the dialog's field first).
    void answerDialogs(std::function<int(xui::MessageDialog *)> answer)
    {
        auto *timer = new QTimer(&window);
        timer->setInterval(15);
        QObject::connect(timer, &QTimer::timeout, &window, [this, answer] {
            xui::MessageDialog *message = topMessage();
            if (!message || message->property("answered").toBool() || !message->isVisible())
                return;
            message->setProperty("answered", true);
            seen.append(message->windowTitle() + QLatin1Char('|') + message->messageLabel()->text());
            message->done(answer(message));
        });
        timer->start();
    }

    QStringList seen;
};
