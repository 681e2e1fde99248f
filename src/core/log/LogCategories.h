#pragma once

#include <QLoggingCategory>

// The program's ten logging categories. Each returns the process-wide category
// object of its name with every level enabled; the log's filter rules decide
// what passes.
const QLoggingCategory &lcPlaylists();
const QLoggingCategory &lcEpg();
const QLoggingCategory &lcNetwork();
const QLoggingCategory &lcApp();
const QLoggingCategory &lcPlayer();
const QLoggingCategory &lcAuth();
const QLoggingCategory &lcUi();
const QLoggingCategory &lcDatabase();
const QLoggingCategory &lcUpdate();
const QLoggingCategory &lcSystem();
