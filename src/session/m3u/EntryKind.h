#pragma once

#include "core/m3u/Channel.h"

#include <QString>

namespace playlist {

// Whether a group names radio stations. Consecutive entries mostly share their
// group, so the answer for the last group asked about is kept.
class RadioGroups
{
public:
    bool isRadio(const QString &group);

private:
    QString m_group;
    bool m_radio = false;
    bool m_known = false;
};

// Sets the kind of a finished entry from its group, title and URL: a radio
// group, a season and episode marker in the title, else what the URL names.
void inferKind(Channel &ch, RadioGroups &radioGroups);

} // namespace playlist
