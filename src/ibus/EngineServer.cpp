/*
 * Turns packets from the channel into IBus calls on the focused engine. start() puts the listening
 * socket on the GLib main loop, onListening gives each accepted connection a watch of its own, and
 * onPeer reads one packet per call, hands it to carryOut and sends back the reply byte. A
 * connection may carry several requests, and its watch lasts until the peer closes or reading
 * fails.
 */
#include "EngineServer.h"

#include "ZarnabEngine.h"

#include <glib-unix.h>

#include <sys/socket.h>
#include <unistd.h>

using EngineChannel::Op;
using EngineChannel::Reply;

namespace {

// Evdev codes, as IBus counts keys.
constexpr guint kBackSpaceCode = 14;
constexpr guint kReturnCode = 28;

void pressKey(IBusEngine *engine, guint keyval, guint keycode)
{
    ibus_engine_forward_key_event(engine, keyval, keycode, 0);
    ibus_engine_forward_key_event(engine, keyval, keycode, IBUS_RELEASE_MASK);
}

} // namespace

Reply carryOut(const char *packet, std::size_t size)
{
    if (size < 1)
        return Reply::Refused;
    const std::string_view text(packet + 1, size - 1);
    const Op op = Op(packet[0]);
    if (op != Op::Commit && op != Op::BackSpace && op != Op::Return && op != Op::Probe)
        return Reply::Refused;
    // Given a length, g_utf8_validate also rejects zero bytes inside the text, so the c_str()
    // below cuts nothing off.
    if (op == Op::Commit && (text.empty() || !g_utf8_validate(text.data(), gssize(text.size()), nullptr)))
        return Reply::Refused;
    IBusEngine *engine = zarnabFocusedEngine();
    if (!engine)
        return Reply::NoClient;
    // This comes before the switch so that its effect precedes the new text or key. A probe only
    // asks, and skips it.
    if (op != Op::Probe)
        zarnabFinishWord(engine);
    switch (op) {
    case Op::Commit:
        ibus_engine_commit_text(engine, ibus_text_new_from_string(std::string(text).c_str()));
        break;
    case Op::BackSpace:
        pressKey(engine, IBUS_KEY_BackSpace, kBackSpaceCode);
        break;
    case Op::Return:
        pressKey(engine, IBUS_KEY_Return, kReturnCode);
        break;
    case Op::Probe:
        break;
    }
    return Reply::Done;
}

bool EngineServer::start(std::string *error)
{
    m_listening = EngineChannel::listenSocket(error);
    if (m_listening < 0)
        return false;
    m_watch = g_unix_fd_add(m_listening, G_IO_IN, &EngineServer::onListening, this);
    return true;
}

EngineServer::~EngineServer()
{
    // GLib's source ids are never 0, so 0 means no watch was added. The watch goes before the
    // descriptor closes, or the loop could poll a closed one.
    if (m_watch)
        g_source_remove(m_watch);
    if (m_listening >= 0) {
        close(m_listening);
        unlink(EngineChannel::socketPath().c_str());
    }
}

gboolean EngineServer::onListening(int fd, GIOCondition, gpointer self)
{
    const int peer = EngineChannel::acceptPeer(fd);
    // From here the descriptor belongs to onPeer, which closes it.
    if (peer >= 0)
        g_unix_fd_add(peer, GIOCondition(G_IO_IN | G_IO_HUP | G_IO_ERR), &EngineServer::onPeer, self);
    return G_SOURCE_CONTINUE;
}

gboolean EngineServer::onPeer(int fd, GIOCondition condition, gpointer)
{
    if (condition & G_IO_IN) {
        char packet[EngineChannel::kMaxText + 1];
        // MSG_TRUNC makes recv return the packet's real length even when the buffer is smaller.
        // The buffer holds 16385 bytes, the op and the longest text, so a packet of 16386 is seen
        // as too long.
        const ssize_t size = recv(fd, packet, sizeof packet, MSG_TRUNC);
        if (size > 0) {
            // A packet cut short is refused, never half typed.
            const Reply reply = std::size_t(size) > sizeof packet ? Reply::Refused : carryOut(packet, std::size_t(size));
            const char answer = char(reply);
            send(fd, &answer, 1, MSG_NOSIGNAL);
            return G_SOURCE_CONTINUE;
        }
    }
    // Reached when the peer has closed, reading failed, or only a hang-up or error was reported.
    // Removing the source keeps the loop off a descriptor number that may be reused.
    close(fd);
    return G_SOURCE_REMOVE;
}
