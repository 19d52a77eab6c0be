// Zarnab's IBus engine, started by ibus-daemon from its component file.
// GLib's headers before Qt's, whose "signals" would break them.
#include "ZarnabEngine.h"
#include "EngineServer.h"

#include "DictionaryService.h"
#include "LearnedWords.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr const char *kBusName = "io.github.zarnab.Zarnab.Engine";

// As the component file names them.
constexpr const char *kEngines[] = {"zarnab-fa", "zarnab-ar"};

void quit(IBusBus *, gpointer)
{
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char **argv)
{
    // Qt's event loop runs on GLib's here, so it serves IBus too. The names
    // are the window's: the same dictionaries, the same learned words.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Zarnab"));
    QCoreApplication::setOrganizationName(QStringLiteral("Zarnab"));
    DictionaryService service;
    LearnedWords words(service);
    zarnabUseWords(&service, &words);

    ibus_init();
    IBusBus *bus = ibus_bus_new();
    if (!ibus_bus_is_connected(bus)) {
        std::fprintf(stderr, "zarnab-ibus-engine: cannot reach ibus-daemon\n");
        return 1;
    }
    // IBus gone: the socket goes with us, so the window knows at once.
    g_signal_connect(bus, "disconnected", G_CALLBACK(quit), nullptr);

    IBusFactory *factory = ibus_factory_new(ibus_bus_get_connection(bus));
    for (const char *name : kEngines)
        ibus_factory_add_engine(factory, name, ZARNAB_TYPE_ENGINE);
    g_signal_connect(factory, "create-engine", G_CALLBACK(zarnabCreateEngine), ibus_bus_get_connection(bus));
    ibus_bus_request_name(bus, kBusName, 0);

    EngineServer server;
    std::string error;
    if (!server.start(&error))
        std::fprintf(stderr, "zarnab-ibus-engine: the window cannot type through IBus: %s\n", error.c_str());
    return app.exec();
}
