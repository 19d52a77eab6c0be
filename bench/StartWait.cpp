// Starts a program and waits, without polling, for its first window to be
// mapped and then painted, as the X server sees it: MapNotify through
// SubstructureNotify on the root window, then the first DAMAGE report on that
// window (the program's first drawing into it). Prints, tab-separated:
//   milliseconds to map, milliseconds to first paint, CPU milliseconds the
//   program had used by then (all its threads), resident KiB at paint
// then ends the program (SIGKILL: no close handlers, nothing opened), after
// ZARNAB_STARTWAIT_LINGER_MS milliseconds if that is set.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

// Time on CPU of every thread of `pid`, from the scheduler's own accounts
// (nanoseconds), which are finer than the tick counts of /proc/PID/stat.
double cpuMs(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR *dir = opendir(tasks.c_str());
    if (!dir)
        return -1;
    double total = 0;
    while (const dirent *e = readdir(dir)) {
        if (e->d_name[0] == '.')
            continue;
        std::ifstream stat(tasks + '/' + e->d_name + "/schedstat");
        double ns = 0;
        if (stat >> ns)
            total += ns / 1e6;
    }
    closedir(dir);
    return total;
}

// Waits for the next X event or the deadline; false on timeout.
bool nextEvent(Display *dpy, XEvent *ev, double deadline)
{
    while (!XPending(dpy)) {
        const double left = deadline - nowMs();
        if (left <= 0)
            return false;
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(ConnectionNumber(dpy), &fds);
        timeval tv{long(left / 1000), long(std::fmod(left, 1000.0) * 1000)};
        if (select(ConnectionNumber(dpy) + 1, &fds, nullptr, nullptr, &tv) < 0 && errno != EINTR)
            return false;
    }
    XNextEvent(dpy, ev);
    return true;
}

// A window made and gone again before it is watched, or one that takes no
// drawing (input only), cannot be watched: that is no fault of the bench.
int damageMajor = -1;
int ignoreWatchErrors(Display *dpy, XErrorEvent *error)
{
    if (error->request_code == damageMajor)
        return 0;
    char text[256];
    XGetErrorText(dpy, error->error_code, text, sizeof text);
    std::fprintf(stderr, "X error: %s (request %d)\n", text, error->request_code);
    std::exit(2);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "cannot open display\n");
        return 2;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 2;
    }
    int firstEvent = 0, firstError = 0;
    if (XQueryExtension(dpy, "DAMAGE", &damageMajor, &firstEvent, &firstError))
        XSetErrorHandler(ignoreWatchErrors);
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        close(ConnectionNumber(dpy));
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    const double deadline = start + 30000;
    Window mapped = 0;
    double mapMs = -1, paintMs = -1, cpu = -1;
    long rss = -1;
    XEvent ev;
    while (paintMs < 0 && nextEvent(dpy, &ev, deadline)) {
        if (ev.type == CreateNotify && !ev.xcreatewindow.override_redirect) {
            // Watch every new top-level window; the one mapped first counts.
            XDamageCreate(dpy, ev.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (ev.type == MapNotify && !mapped && !ev.xmap.override_redirect) {
            mapped = ev.xmap.window;
            mapMs = nowMs() - start;
        } else if (ev.type == damageEvent + XDamageNotify && mapped
                   && reinterpret_cast<XDamageNotifyEvent *>(&ev)->drawable == mapped) {
            paintMs = nowMs() - start;
            rss = residentKiB(pid);
            cpu = cpuMs(pid);
        }
    }
    // A program may be given time to finish what it does after its first
    // paint (Zarnab writes the drawings it keeps for the next start).
    if (const char *linger = std::getenv("ZARNAB_STARTWAIT_LINGER_MS"))
        usleep(useconds_t(std::atol(linger)) * 1000);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(dpy);
    if (paintMs < 0) {
        std::fprintf(stderr, "no painted window within 30 s\n");
        return 1;
    }
    std::printf("%.1f\t%.1f\t%.1f\t%ld\n", mapMs, paintMs, cpu, rss);
    return 0;
}
