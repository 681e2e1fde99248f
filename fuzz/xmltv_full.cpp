// XMLTV documents through the full guide reader.
#include "FuzzSupport.h"

#include "xtreamcodes/xmltv/EpgParser.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    (void)xtreamcodes::EpgParser().parse(fuzzsupport::bytes(data, size));
    return 0;
}
