#pragma once

#include <QString>
#include <QStringList>

// Per playlist and mode, the categories that the user has hidden; identities
// come from parental::categoryIdentity.
namespace cathide {

bool isHidden(const QString &publicId, bool api, const QString &identity);
void setHidden(const QString &publicId, bool api, const QString &identity, bool hidden);
// Hides or shows many categories with one write of the playlist's list.
void setHiddenMany(const QString &publicId, bool api, const QStringList &identities, bool hidden);
QStringList hiddenIdentities(const QString &publicId, bool api);
void clearAll();
void clearForPlaylist(const QString &publicId);

} // namespace cathide
