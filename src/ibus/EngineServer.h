#pragma once

#include "EngineChannel.h"

#include <glib.h>

#include <string>

// Serves the window's requests on the private channel, from the GLib main
// loop: text committed and keys pressed in the focused field.
class EngineServer
{
public:
    // False with the reason when the channel cannot be opened.
    [[nodiscard]] bool start(std::string *error);
    ~EngineServer();

private:
    static gboolean onListening(int fd, GIOCondition condition, gpointer self);
    static gboolean onPeer(int fd, GIOCondition condition, gpointer self);

    int m_listening = -1;
    unsigned m_watch = 0;
};

// Carries out one request on the field that has the focus.
EngineChannel::Reply carryOut(const char *packet, std::size_t size);
