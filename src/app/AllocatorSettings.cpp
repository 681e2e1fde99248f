#include "app/AllocatorSettings.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace app {

void tuneAllocator()
{
#if defined(__GLIBC__)
    // Setting the limit also turns off glibc's dynamic raising of it.
    mallopt(M_MMAP_THRESHOLD, kMmapThresholdBytes);
#endif
}

} // namespace app
