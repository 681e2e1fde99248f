// XMLTV documents through the light channel and programme reader.
#include "FuzzSupport.h"

#include "xtreamcodes/xmltv/EpgLiteParser.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    (void)xtreamcodes::EpgLiteParser().parse(fuzzsupport::bytes(data, size));
    return 0;
}
