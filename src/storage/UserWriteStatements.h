#pragma once

#include "storage/ContentRecords.h"

#include <QList>
#include <QString>

class QSqlDatabase;

namespace storage::user_sql {

// The statements of the person's writes, on any connection to a playlist
// file: the GUI connection runs them at once, storage::UserWriter inside its
// own transaction. Each logs its failure and returns false; none opens a
// transaction of its own.

bool addFavorite(const QSqlDatabase &db, const ContentRow &row, qint64 addedAtMs);
// A live favourite's address (url) finds it too when its channel was given a
// new id since the caller read it; empty: by id only.
bool removeFavorite(const QSqlDatabase &db, const QString &type, int xtreamId, const QString &url);
bool removeFavorites(const QSqlDatabase &db, const QList<ContentRow> &rows);
bool clearFavorites(const QSqlDatabase &db);

bool saveWatchProgress(const QSqlDatabase &db, const QString &type, int xtreamId, int seriesId,
                       qint64 positionSecs, qint64 durationSecs, qint64 updatedAtMs);
bool clearWatchProgress(const QSqlDatabase &db, const QString &type, int xtreamId);
bool clearWatchProgressForSeries(const QSqlDatabase &db, int seriesId);
bool clearAllWatchProgress(const QSqlDatabase &db);

bool setMetaValue(const QSqlDatabase &db, const QString &key, const QString &value);

} // namespace storage::user_sql
