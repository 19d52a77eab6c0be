#pragma once

#include <string>
#include <string_view>

// The private channel between Zarnab's window and its IBus engine: a Unix
// socket in the user's runtime folder (mode 0700 folder, 0600 socket), where
// each side checks that the other runs as the same user. One request is one
// packet: an op byte and, for text, its UTF-8; the answer is one byte.
namespace EngineChannel {

enum class Op : char {
    Commit = 't',     // commit the text that follows
    BackSpace = 'b',  // press and release BackSpace
    Return = 'r',     // press and release Return
    Probe = 'q',      // is a program's field focused with our engine?
};

enum class Reply : char {
    Unreachable = 0,  // no engine answered (not running, stopped, not ours)
    Done = 'k',
    NoClient = 'n',   // the engine runs, but no field has it now
    Refused = 'f',    // a malformed request
};

// Largest text one packet carries; longer texts go in several.
constexpr std::size_t kMaxText = 16 * 1024;

// The socket's path, or empty when the user has no runtime folder.
std::string socketPath();

// The engine's side: a listening socket, or -1 with the reason in `error`.
// Makes the folder (0700) and checks it belongs to this user.
[[nodiscard]] int listenSocket(std::string *error);
// An accepted connection, or -1 when the peer is not this user.
int acceptPeer(int listening);

// The window's side: one request and its answer, waiting at most
// `timeoutMs` for the answer.
Reply request(Op op, std::string_view text = {}, int timeoutMs = 1000);

// The longest prefix of `utf8` of at most `limit` bytes that ends on a
// character's boundary.
std::size_t cutAt(std::string_view utf8, std::size_t limit);

} // namespace EngineChannel
