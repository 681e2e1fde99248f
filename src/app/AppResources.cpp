/*
 * Registers the built-in resources through a helper outside any namespace, as Q_INIT_RESOURCE
 * requires.
 */
#include "app/AppResources.h"

#include <QtGlobal>

static void initAppResources()
{
    Q_INIT_RESOURCE(app_resources);
}

namespace app {

void initResources()
{
    initAppResources();
}

} // namespace app
