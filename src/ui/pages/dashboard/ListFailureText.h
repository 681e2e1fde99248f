#pragma once

#include <QString>

// What the dashboard says about a failed playlist list, by the kind of the
// account-service error: the title, the sentence and whether "Try again" is
// offered. A kind outside the four known ones reads as a refusal of the
// service, whose own sentence is shown.
namespace dashboard_failure {

struct Text
{
    QString title;
    QString message;
    bool retryable = false;
};

// Kinds as ApiClient::Error::Kind: 0 unreachable, 1 server error,
// 2 refusal of the service, 3 maintenance.
Text forKind(int kind, const QString &displayMessage);
bool isRetryable(int kind);

} // namespace dashboard_failure
