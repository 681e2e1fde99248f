#pragma once

#include "xtreamcodes/client/Client.h"
#include "xtreamcodes/records/GeneralInformation.h"

#include <QString>

// The provider-account check that guards the opening of an API playlist:
// reading the account's credentials out of the playlist URL, and the title
// and sentence that explain a refused account. Pure functions.
namespace account_check {

struct Credentials
{
    QString username;
    QString password;
    bool complete() const { return !username.isEmpty() && !password.isEmpty(); }
};

// The decoded "username" and "password" query items of a playlist URL.
Credentials credentialsOf(const QString &playlistUrl);

// The client parameters for the check: scheme and host, the port when there
// is one, the credentials and the playlist's public id as profile.
xtreamcodes::Client::ConnectionParams connectionParams(const QString &playlistUrl, const QString &publicId);

// Whether the answer lets the playlist open: auth true and the status
// "Active" (any case, blanks around ignored).
bool isOpenable(const xtreamcodes::UserInfo &userInfo);

struct Refusal
{
    QString title;
    QString message;
};

// Why a refused account cannot open, with the provider's own message
// appended when it sent one.
Refusal refusalFor(const xtreamcodes::UserInfo &userInfo);

// The delay before an answer is acted on: the check shows its spinner for at
// least `minimumMs` after it started.
qint64 remainingDelay(qint64 startedMs, qint64 nowMs, qint64 minimumMs = 500);

} // namespace account_check
