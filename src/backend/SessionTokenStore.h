#pragma once

#include <QString>

// Where the bearer token of the account service rests between runs: the
// system secret store, never the settings file. A token that an earlier run
// left in the settings moves to the secret store on the first read.
namespace backend::session_token {

QString read();
void write(const QString &token);
void remove();

} // namespace backend::session_token
