#pragma once

#include "storage/PlaylistDb.h"

#include <QSet>
#include <QString>

namespace storage {

// The provider categories of content type `type` ("live", "movie", "series")
// that the reads of all categories leave out: the locked and the hidden ones
// of a provider playlist. Sets `kind` to the link type of content_categories.
QSet<int> hiddenCategoriesOf(const PlaylistDb::ParentalHidden &hidden, const QString &type, QString &kind);

} // namespace storage
