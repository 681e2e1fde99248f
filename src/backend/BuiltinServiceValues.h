#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Every built-in value of the account service lives in one source file,
// BuiltinServiceValues.cpp. Test programs link a copy of that file instead
// (tests/support/AccountTestValues.cpp) that points at the loopback stand-in
// and its test key; the shipping program has no other way to redirect these.
namespace backend::builtin {

// Base URL (scheme and host) used when no listed server is in use.
QString defaultApiHost();

// Domains whose hosts (the domain itself and every sub-domain) may be used as
// discovered servers.
QStringList serviceDomains();

// URL schemes a discovered server may use.
QStringList discoveredServerSchemes();

// DNS name whose TXT record holds the server list.
QString txtRecordName();

// IPv4 address of the public DNS resolver asked for that record.
QString txtNameServer();

// DNS-over-HTTPS URL (JSON form) asking for the same TXT record.
QString dohUrl();

// Ed25519 public key (32 bytes) of the response-signing key "k1".
QByteArray signingKeyK1();

// Google OAuth 2.0 endpoints and the installed-application client.
QString googleAuthorizationUrl();
QString googleTokenUrl();
QString googleClientId();
// Default of the setting that holds the client secret.
QString googleClientSecretDefault();

// Origin (scheme and host) of the maker's speed-test service.
QString speedTestOrigin();

} // namespace backend::builtin
