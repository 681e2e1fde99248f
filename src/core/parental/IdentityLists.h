#pragma once

#include <QString>
#include <QStringList>

// Lists of category identities per playlist and mode, under a root key:
// "<root>/<publicId>/api" and "<root>/<publicId>/m3u". Shared by the parental
// locks and the hidden categories. A list never holds an identity twice and is
// never stored empty. Membership checks are answered from a cache that is
// rebuilt whenever the settings may have changed.
namespace parental::identity_lists {

bool contains(const char *root, const QString &publicId, bool api, const QString &identity);
void set(const char *root, const QString &publicId, bool api, const QString &identity, bool present);
// Adds or removes many identities with one read and one write of the list.
void setMany(const char *root, const QString &publicId, bool api, const QStringList &identities,
             bool present);
QStringList list(const char *root, const QString &publicId, bool api);
void clearRoot(const char *root);
void clearPlaylist(const char *root, const QString &publicId);

} // namespace parental::identity_lists
