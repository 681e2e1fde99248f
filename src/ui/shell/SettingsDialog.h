#pragma once

namespace xui {

// The application settings dialog; for now only the keys that start-up reads.
class SettingsDialog
{
public:
    // Boolean, default true: whether only one instance runs per user.
    static constexpr char kSingleInstanceKey[] = "general/single_instance";
};

} // namespace xui
