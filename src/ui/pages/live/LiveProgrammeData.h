#pragma once

#include "storage/EpgProgrammeRow.h"
#include "ui/pages/live/LiveChannelRole.h"

#include <QListWidgetItem>
#include <QVariant>

namespace xui {

// Writes the programme on air into a live channel row (the live pane's list
// and the player's channel switcher), or clears it when there is none or it
// has no title.
inline void setProgrammeOnAir(QListWidgetItem *item, const storage::EpgProgrammeRow *programme)
{
    using namespace LiveChannelRole;
    const bool has = programme && !programme->title.isEmpty();
    item->setData(HasProgrammeRole, has);
    item->setData(ProgrammeTitleRole, has ? QVariant(programme->title) : QVariant());
    item->setData(ProgrammeStartRole, has ? QVariant::fromValue<qint64>(programme->startUtc) : QVariant());
    item->setData(ProgrammeStopRole,
                  has ? QVariant::fromValue<qint64>(programme->stopUtc.value_or(0)) : QVariant());
}

} // namespace xui
