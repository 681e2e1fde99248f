/*
 * Reads and changes the hidden categories by passing each call to parental::identity_lists under
 * one shared root, keeping no state here.
 */
#include "core/cathide/CategoryHide.h"

#include "core/parental/IdentityLists.h"

namespace cathide {
namespace {

// Reads, writes and clears must all use this same root; with a different value, lookups would no
// longer address entries stored under the old one.
constexpr char kHideRoot[] = "category_hide/list";

} // namespace

bool isHidden(const QString &publicId, bool api, const QString &identity)
{
    return parental::identity_lists::contains(kHideRoot, publicId, api, identity);
}

void setHidden(const QString &publicId, bool api, const QString &identity, bool hidden)
{
    parental::identity_lists::set(kHideRoot, publicId, api, identity, hidden);
}

void setHiddenMany(const QString &publicId, bool api, const QStringList &identities, bool hidden)
{
    parental::identity_lists::setMany(kHideRoot, publicId, api, identities, hidden);
}

QStringList hiddenIdentities(const QString &publicId, bool api)
{
    return parental::identity_lists::list(kHideRoot, publicId, api);
}

void clearAll()
{
    parental::identity_lists::clearRoot(kHideRoot);
}

// Takes no api flag, so the caller cannot limit the clearing to one mode.
void clearForPlaylist(const QString &publicId)
{
    parental::identity_lists::clearPlaylist(kHideRoot, publicId);
}

} // namespace cathide
