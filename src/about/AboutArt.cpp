#include "AboutArt.h"

#include <QtGlobal>

// Q_INIT_RESOURCE cannot be used inside a namespace.
static void registerAboutResources()
{
    Q_INIT_RESOURCE(about);
}

void loadAboutArt()
{
    static const bool loaded = (registerAboutResources(), true);
    Q_UNUSED(loaded);
}
