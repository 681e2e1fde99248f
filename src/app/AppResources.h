#pragma once

namespace app {

// Registers the start-up resources (":/logos/app-icon.png"). They live in a
// static library, so the executable must pull them in explicitly.
void initResources();

} // namespace app
