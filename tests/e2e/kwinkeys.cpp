// Presses keys on KWin's seat, as a physical keyboard would, through KWin's
// fake input (KWin lets a client use it when started with
// KWIN_WAYLAND_NO_PERMISSION_CHECKS=1): what an input method grabs from the
// keyboard comes this way, which Xwayland's XTest never reaches.
//   zarnab_kwinkeys TEXT   each of TEXT's lowercase ASCII letters and spaces
//   zarnab_kwinkeys -k N   the evdev key N (14 BackSpace, 1 Escape)
#include "fake-input-client-protocol.h"

#include <wayland-client.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

org_kde_kwin_fake_input *fake = nullptr;

void global(void *, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    if (!std::strcmp(interface, org_kde_kwin_fake_input_interface.name) && version >= 4)
        fake = static_cast<org_kde_kwin_fake_input *>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
}

void globalRemove(void *, wl_registry *, uint32_t) { }

const wl_registry_listener registryListener = {global, globalRemove};

// The evdev codes of a US keyboard's letters, a to z.
constexpr int kLetters[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                              49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
constexpr int kSpace = 57;

} // namespace

int main(int argc, char **argv)
{
    std::vector<int> keys;
    if (argc == 3 && !std::strcmp(argv[1], "-k")) {
        keys.push_back(std::atoi(argv[2]));
    } else if (argc == 2) {
        for (const char c : std::string(argv[1])) {
            if (c >= 'a' && c <= 'z')
                keys.push_back(kLetters[c - 'a']);
            else if (c == ' ')
                keys.push_back(kSpace);
            else {
                std::fprintf(stderr, "no key for '%c'\n", c);
                return 2;
            }
        }
    } else {
        std::fprintf(stderr, "usage: zarnab_kwinkeys TEXT | -k CODE\n");
        return 2;
    }
    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "no Wayland display\n");
        return 1;
    }
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, nullptr);
    wl_display_roundtrip(display);
    if (!fake) {
        std::fprintf(stderr, "the compositor offers no fake input\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake, "Zarnab tests", "to press keys");
    for (const int key : keys) {
        org_kde_kwin_fake_input_keyboard_key(fake, uint32_t(key), 1);
        org_kde_kwin_fake_input_keyboard_key(fake, uint32_t(key), 0);
        // One key at a time, each handled before the next.
        if (wl_display_roundtrip(display) < 0)
            return 1;
    }
    // The protocol has no request to destroy it: the proxy alone goes.
    wl_proxy_destroy(reinterpret_cast<wl_proxy *>(fake));
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 0;
}
