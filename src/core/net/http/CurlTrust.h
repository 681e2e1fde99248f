#pragma once

#include <QSslConfiguration>

#include <curl/curl.h>

// The one trust source of every libcurl transfer, the client's and the stream
// relay's alike: the system's certificate store, as libcurl finds it, and the
// certificates the program added to the TLS configuration it was given (a
// request's, or the process's default one). A configuration that checks no
// peer (a profile that turns the check off) turns libcurl's check off too.
namespace net::http {

void applyTrust(CURL *easy, const QSslConfiguration &configuration);

} // namespace net::http
