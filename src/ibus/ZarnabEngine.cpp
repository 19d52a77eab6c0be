#include "ZarnabEngine.h"

namespace {

IBusEngine *g_focused = nullptr;

} // namespace

struct ZarnabEngine {
    IBusEngine parent;
};

struct ZarnabEngineClass {
    IBusEngineClass parent;
};

G_DEFINE_TYPE(ZarnabEngine, zarnab_engine, IBUS_TYPE_ENGINE)

namespace {

void letGo(IBusEngine *engine)
{
    if (g_focused == engine)
        g_focused = nullptr;
}

void focusIn(IBusEngine *engine)
{
    g_focused = engine;
    IBUS_ENGINE_CLASS(zarnab_engine_parent_class)->focus_in(engine);
}

void focusOut(IBusEngine *engine)
{
    letGo(engine);
    IBUS_ENGINE_CLASS(zarnab_engine_parent_class)->focus_out(engine);
}

void disable(IBusEngine *engine)
{
    letGo(engine);
    IBUS_ENGINE_CLASS(zarnab_engine_parent_class)->disable(engine);
}

void destroy(IBusObject *object)
{
    letGo(IBUS_ENGINE(object));
    IBUS_OBJECT_CLASS(zarnab_engine_parent_class)->destroy(object);
}

} // namespace

static void zarnab_engine_class_init(ZarnabEngineClass *klass)
{
    IBUS_OBJECT_CLASS(klass)->destroy = destroy;
    IBusEngineClass *engine = IBUS_ENGINE_CLASS(klass);
    engine->focus_in = focusIn;
    engine->focus_out = focusOut;
    engine->disable = disable;
}

static void zarnab_engine_init(ZarnabEngine *)
{
}

IBusEngine *zarnabFocusedEngine()
{
    return g_focused;
}
