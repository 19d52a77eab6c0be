/*
 * Passes single-packet requests between two processes over a Unix SOCK_SEQPACKET socket, with both
 * ends' code side by side. The engine's end makes the folder, binds, listens and accepts; the
 * window's end opens a new connection for each request and closes it after the one-byte answer.
 * Both build the path from XDG_RUNTIME_DIR and compare the peer's uid with their own before they
 * go on. Nothing is kept between calls.
 */
#include "EngineChannel.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace EngineChannel {

namespace {

std::string folderPath()
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || runtime[0] != '/')
        return {};
    return std::string(runtime) + "/zarnab";
}

// The folder exists, is a real folder of this user, and nobody else may enter it.
bool folderIsPrivate(const std::string &folder)
{
    struct stat st {};
    // lstat does not follow a symbolic link, so a link to a folder fails the S_ISDIR test below.
    if (lstat(folder.c_str(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

bool peerIsSameUser(int fd)
{
    struct ucred cred {};
    socklen_t len = sizeof cred;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof cred)
        return false;
    return cred.uid == geteuid();
}

bool fillAddress(sockaddr_un *address, const std::string &path)
{
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    // The path must be shorter than sun_path, not equal to it, so that a zero byte from the memset
    // still ends it.
    if (path.empty() || path.size() >= sizeof address->sun_path)
        return false;
    std::memcpy(address->sun_path, path.data(), path.size());
    return true;
}

} // namespace

std::string socketPath()
{
    const std::string folder = folderPath();
    return folder.empty() ? std::string() : folder + "/ibus-engine";
}

int listenSocket(std::string *error)
{
    const std::string folder = folderPath();
    if (folder.empty()) {
        *error = "XDG_RUNTIME_DIR is not set";
        return -1;
    }
    // A folder left from an earlier run is fine here. mkdir does not change an existing folder's
    // owner or mode, so both are checked next.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        *error = "cannot make " + folder + ": " + std::strerror(errno);
        return -1;
    }
    if (!folderIsPrivate(folder)) {
        *error = folder + " is not a private folder of this user";
        return -1;
    }
    sockaddr_un address;
    const std::string path = socketPath();
    if (!fillAddress(&address, path)) {
        *error = "the socket's path is too long";
        return -1;
    }
    const int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        *error = std::strerror(errno);
        return -1;
    }
    // An old engine's socket: the newest engine serves.
    unlink(path.c_str());
    // bind() creates the socket's file with the mode the umask leaves: 0777 without 0177 is 0600.
    // The umask belongs to the whole process, so it is put back at once.
    const mode_t oldMask = umask(0177);
    const bool bound = bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    umask(oldMask);
    if (!bound || listen(fd, 8) != 0) {
        *error = std::strerror(errno);
        close(fd);
        return -1;
    }
    return fd;
}

int acceptPeer(int listening)
{
    // The listening socket does not block, so -1 also comes back when no connection is waiting.
    const int fd = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0)
        return -1;
    if (!peerIsSameUser(fd)) {
        close(fd);
        return -1;
    }
    return fd;
}

Reply request(Op op, std::string_view text, int timeoutMs)
{
    const std::string folder = folderPath();
    sockaddr_un address;
    if (folder.empty() || !folderIsPrivate(folder) || !fillAddress(&address, socketPath()) || text.size() > kMaxText)
        return Reply::Unreachable;
    const int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Reply::Unreachable;
    // This stays the result unless a known answer byte arrives: a failed connection, a timeout and
    // a peer that hangs up all look the same to the caller.
    Reply reply = Reply::Unreachable;
    std::string packet(1, char(op));
    packet.append(text);
    if (connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 && peerIsSameUser(fd)
        && send(fd, packet.data(), packet.size(), MSG_NOSIGNAL) == ssize_t(packet.size())) {
        pollfd p{fd, POLLIN, 0};
        char answer = 0;
        if (poll(&p, 1, timeoutMs) == 1 && recv(fd, &answer, 1, 0) == 1) {
            switch (Reply(answer)) {
            case Reply::Done:
            case Reply::NoClient:
            case Reply::Refused:
                reply = Reply(answer);
                break;
            case Reply::Unreachable:
                break;
            }
        }
    }
    close(fd);
    return reply;
}

std::size_t cutAt(std::string_view utf8, std::size_t limit)
{
    if (utf8.size() <= limit)
        return utf8.size();
    // utf8[end] is the first byte left out, so the cut is good once that byte starts a character.
    // With the bytes 61 DB 8C and a limit of 2, 8C is a continuation byte, so the end moves back
    // to 1. The result is 0 when the first character alone is longer than the limit.
    std::size_t end = limit;
    // Back over continuation bytes to the start of a character.
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
        --end;
    return end;
}

} // namespace EngineChannel
