// What a character typed into another program costs, from the input to its
// first pixels there (XDamage on the target window and its children): a
// plain XTest key of the user's own layout against a click on one of
// Zarnab's keys that the layout lacks (a lent key), one at a time and in
// bursts of 20 sent back to back. Interleaved, the median of each reported,
// and the ratios against the plain key.
//   zarnab_lentkeybench TARGET ZARNAB X Y [TRIALS]
// (Zarnab keeps a lent key 5 s after its last click: 0.3 s and 2.5 s after
// one, the pace of a hand and of a pointer resting on each key, it is still
// lent; 6 s after, it is lent anew.)
// TARGET, ZARNAB: window ids; X Y: the key to click, in ZARNAB's client
// coordinates. The target must have the keyboard focus.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/select.h>
#include <vector>

namespace {

Display *dpy = nullptr;
int damageEvent = 0;

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Damage on the window and every window inside it: a terminal draws into a
// child of its top-level window.
void watch(Window w)
{
    XDamageCreate(dpy, w, XDamageReportNonEmpty);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned n = 0;
    if (XQueryTree(dpy, w, &root, &parent, &children, &n)) {
        for (unsigned i = 0; i < n; ++i)
            watch(children[i]);
        if (children)
            XFree(children);
    }
}

// The times of the damage reports after `start`: the first only (`first`),
// else all until none came for `quietMs`, counted from the first one when
// `needOne`, else from `start`; at most `limitMs`.
std::vector<double> damageTimes(double start, double quietMs, bool first, bool needOne, double limitMs = 10000)
{
    std::vector<double> times;
    for (;;) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == damageEvent + XDamageNotify) {
                const auto *d = reinterpret_cast<XDamageNotifyEvent *>(&ev);
                XDamageSubtract(dpy, d->damage, None, None);
                times.push_back(nowMs() - start);
                if (first)
                    return times;
            }
        }
        const double now = nowMs() - start;
        const bool waitFirst = first || (needOne && times.empty());
        const double last = times.empty() ? 0 : times.back();
        if (now > limitMs || (!waitFirst && now - last > quietMs))
            return times;
        const double waitMs = std::max(1.0, waitFirst ? limitMs - now : quietMs - (now - last));
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(ConnectionNumber(dpy), &fds);
        timeval tv{long(waitMs / 1000), long(std::fmod(waitMs, 1000.0) * 1000)};
        if (select(ConnectionNumber(dpy) + 1, &fds, nullptr, nullptr, &tv) < 0 && errno != EINTR)
            return times;
    }
}

// Lets whatever is still coming in settle, for `ms` of quiet.
void settle(double ms)
{
    damageTimes(nowMs(), ms, false, false, ms * 20);
}

void pressKeys(KeyCode code, int count)
{
    for (int i = 0; i < count; ++i) {
        XTestFakeKeyEvent(dpy, code, True, CurrentTime);
        XTestFakeKeyEvent(dpy, code, False, CurrentTime);
    }
    XFlush(dpy);
}

void clicks(int count)
{
    for (int i = 0; i < count; ++i) {
        XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
        XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
    }
    XFlush(dpy);
}

struct Burst {
    double total = 0;   // to the last pixels
    double longest = 0; // longest time without new pixels, the start included
};

template<typename Send>
double one(Send send)
{
    const double start = nowMs();
    send(1);
    const std::vector<double> t = damageTimes(start, 0, true, true);
    return t.empty() ? -1 : t.front();
}

template<typename Send>
Burst burst(Send send)
{
    const double start = nowMs();
    send(20);
    const std::vector<double> t = damageTimes(start, 400, false, true);
    Burst b;
    if (std::getenv("ZARNAB_BENCH_TRACE")) {
        for (double at : t)
            std::fprintf(stderr, "%.1f ", at);
        std::fprintf(stderr, "\n");
    }
    double before = 0;
    for (double at : t) {
        b.longest = std::max(b.longest, at - before);
        before = at;
    }
    b.total = before;
    return b;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void row(const char *name, const std::vector<double> &plain, const std::vector<double> &lent)
{
    const double p = median(plain), l = median(lent);
    std::printf("%-44s %9.2f %9.2f %8.2fx\n", name, p, l, p > 0 ? l / p : 0.0);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s TARGET ZARNAB X Y [TRIALS]\n", argv[0]);
        return 2;
    }
    dpy = XOpenDisplay(nullptr);
    int error = 0, opcode = 0, event = 0;
    if (!dpy || !XDamageQueryExtension(dpy, &damageEvent, &error)
        || !XQueryExtension(dpy, "XTEST", &opcode, &event, &error)) {
        std::fprintf(stderr, "needs an X server with DAMAGE and XTEST\n");
        return 1;
    }
    const Window target = std::strtoul(argv[1], nullptr, 0);
    const Window zarnab = std::strtoul(argv[2], nullptr, 0);
    const int trials = argc > 5 ? std::atoi(argv[5]) : 9;
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(dpy, zarnab, DefaultRootWindow(dpy), std::atoi(argv[3]), std::atoi(argv[4]), &x, &y, &child);
    watch(target);
    const KeyCode a = XKeysymToKeycode(dpy, XK_a);
    const KeyCode enter = XKeysymToKeycode(dpy, XK_Return);
    const auto plainKey = [a](int n) { pressKeys(a, n); };
    const auto lentKey = [](int n) { clicks(n); };
    XTestFakeMotionEvent(dpy, -1, x, y, CurrentTime);
    XSync(dpy, False);
    settle(300);

    std::vector<double> plain, cold, warm, slow, plainTotal, lentTotal, plainGap, lentGap;
    for (int i = 0; i < trials; ++i) {
        // Each trial on a line of its own: a terminal wrapping a line at its
        // edge now and then draws nothing new for a while. Then long enough
        // for the lent keys to be put back: the first click lends one anew.
        pressKeys(enter, 1);
        settle(6000);
        cold.push_back(one(lentKey));
        settle(300);
        warm.push_back(one(lentKey));
        settle(2500);
        slow.push_back(one(lentKey));
        settle(300);
        plain.push_back(one(plainKey));
        settle(300);
        const Burst p = burst(plainKey);
        plainTotal.push_back(p.total);
        plainGap.push_back(p.longest);
        settle(300);
        const Burst l = burst(lentKey);
        lentTotal.push_back(l.total);
        lentGap.push_back(l.longest);
    }
    std::printf("Into the target, input to its first new pixels, median of %d interleaved trials (ms)\n", trials);
    std::printf("%-44s %9s %9s %9s\n", "", "plain key", "Zarnab", "ratio");
    row("one character, 0.3 s after the one before", plain, warm);
    row("one character, 2.5 s after the one before", plain, slow);
    row("one character, 6 s after (a key lent anew)", plain, cold);
    row("20 back to back: to the last pixels", plainTotal, lentTotal);
    row("20 back to back: longest pause", plainGap, lentGap);
    XCloseDisplay(dpy);
    return 0;
}
