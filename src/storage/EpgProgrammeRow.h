#pragma once

#include <QString>

#include <optional>

namespace storage {

// One guide programme as the guide reads return it; times in UTC seconds.
struct EpgProgrammeRow
{
    QString channelId;
    qint64 startUtc = 0;
    std::optional<qint64> stopUtc;      // absent: open end
    QString title;                      // a NULL title reads as ""
    std::optional<QString> description; // absent when NULL
};

// The guide cache state kept in the meta table.
struct EpgMetaSnapshot
{
    QString status = QStringLiteral("none");
    QString contentHash;
    qint64 lastUpdatedAt = 0;
    QString lastError;
    QString sourceSignature;
    // Programmes and channels of the last import, kept when it was written;
    // -1 for a guide written before the counts were kept.
    qint64 programmeCount = -1;
    qint64 channelCount = -1;
    // The total the last import stopped at, for a guide larger than what is
    // kept; 0 when it was kept whole.
    qint64 cutAtTotal = 0;
};

} // namespace storage
