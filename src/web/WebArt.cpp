#include "WebArt.h"

#include <QtGlobal>

// Q_INIT_RESOURCE cannot be used inside a namespace.
static void registerWebResources()
{
    Q_INIT_RESOURCE(web);
}

void loadWebArt()
{
    static const bool loaded = (registerWebResources(), true);
    Q_UNUSED(loaded);
}
