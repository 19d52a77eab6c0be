// Small X11 companion for the end-to-end scripts, for what xdotool lacks.
//   zarnab_xtool close WINDOW   ask the window to close, as a window manager's close box does
//   zarnab_xtool count WINDOW X Y W H RRGGBB [TOLERANCE]
//                               how many pixels of that rectangle of the window are within
//                               TOLERANCE (6) of the colour in each channel (to see a strip, a
//                               band or an antialiased line drawn)
//   zarnab_xtool row WINDOW Y   the colours of the window's pixel row Y, "r g b" a line, left to right
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int closeWindow(Display *display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    return 0;
}

int countPixels(Display *display, Window window, char **args)
{
    const int x = std::atoi(args[0]), y = std::atoi(args[1]);
    const unsigned w = unsigned(std::atoi(args[2])), h = unsigned(std::atoi(args[3]));
    const unsigned long colour = std::strtoul(args[4], nullptr, 16);
    const int tolerance = args[5] ? std::atoi(args[5]) : 6;
    XImage *image = XGetImage(display, window, x, y, w, h, AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "cannot read the window's pixels\n");
        return 1;
    }
    const auto near = [tolerance](unsigned long a, unsigned long b, int shift) {
        return std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) <= tolerance;
    };
    long count = 0;
    for (unsigned row = 0; row < h; ++row) {
        for (unsigned col = 0; col < w; ++col) {
            const unsigned long p = XGetPixel(image, int(col), int(row));
            if (near(p, colour, 16) && near(p, colour, 8) && near(p, colour, 0))
                ++count;
        }
    }
    XDestroyImage(image);
    std::printf("%ld\n", count);
    return 0;
}

int printRow(Display *display, Window window, int y)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(display, window, &a) || y < 0 || y >= a.height)
        return 1;
    XImage *image = XGetImage(display, window, 0, y, unsigned(a.width), 1, AllPlanes, ZPixmap);
    if (!image)
        return 1;
    for (int x = 0; x < a.width; ++x) {
        const unsigned long p = XGetPixel(image, x, 0);
        std::printf("%lu %lu %lu\n", (p & image->red_mask) >> 16, (p & image->green_mask) >> 8, p & image->blue_mask);
    }
    XDestroyImage(image);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const bool close = argc == 3 && std::strcmp(argv[1], "close") == 0;
    const bool count = (argc == 8 || argc == 9) && std::strcmp(argv[1], "count") == 0;
    const bool row = argc == 4 && std::strcmp(argv[1], "row") == 0;
    if (!close && !count && !row) {
        std::fprintf(stderr, "usage: %s close WINDOW | count WINDOW X Y W H RRGGBB [TOLERANCE] | row WINDOW Y\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open display\n");
        return 1;
    }
    const Window window = std::strtoul(argv[2], nullptr, 0);
    const int status = close ? closeWindow(display, window)
                       : count ? countPixels(display, window, argv + 3)
                               : printRow(display, window, std::atoi(argv[3]));
    XCloseDisplay(display);
    return status;
}
