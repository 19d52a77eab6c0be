/*
 * Sends text, single keys and paste shortcuts to another program's window over a private Wayland
 * connection. The factory at the end connects and runs start(), and hands out a NullTextSender
 * with the reason when either fails. Compositor events, read by readEvents() or pump(), keep the
 * window list and its focus order current, and previousTarget() picks from that. Typing runs in
 * one call: checkTarget() queues the activation, type() sends the keymap if it changed, then the
 * keys. A paste is spread over the event loop, from pasteIntoPrevious() through activateForPaste()
 * and continuePaste() to finishPaste(), which reports the result.
 */
#include "TextSender.h"
#include "VirtualKeymap.h"

#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-foreign-toplevel-management-unstable-v1-client-protocol.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Types and pastes through a wlroots compositor on a connection of our own:
// a virtual keyboard with a keymap of ours types the characters, and the
// foreign toplevel list tells which window of another program had the focus
// last and gives it the focus back. A click on our window takes the focus
// there (an ordinary window cannot refuse it), so each send first activates
// that window; the compositor handles our requests in order, so the keys
// that follow go to it.
class WaylandTextSender : public TextSender
{
public:
    // Takes over the connection: the destructor disconnects it. A context that could not be made
    // is noticed in start().
    explicit WaylandTextSender(wl_display *display)
        : m_display(display)
        , m_context(xkb_context_new(XKB_CONTEXT_NO_FLAGS))
    {
        m_clock.start();
        m_ownAppId = QGuiApplication::desktopFileName();
        // isOwn() compares this with the app id of each window, which is expected without the
        // suffix: "zarnab.desktop" becomes "zarnab".
        if (m_ownAppId.endsWith(QLatin1StringView(".desktop")))
            m_ownAppId.chop(8);
        // Ends a paste whose target never reports the focus, so that pasted() still comes, after 3
        // seconds.
        m_pasteTimeout.setSingleShot(true);
        m_pasteTimeout.setInterval(3000);
        QObject::connect(&m_pasteTimeout, &QTimer::timeout, this, [this] { finishPaste(false); });
    }

    ~WaylandTextSender() override
    {
        // The notifier watches the connection's file descriptor, so it goes before the connection
        // is closed.
        delete m_notifier;
        for (const auto &t : m_toplevels)
            zwlr_foreign_toplevel_handle_v1_destroy(t->handle);
        if (m_keyboard)
            zwp_virtual_keyboard_v1_destroy(m_keyboard);
        if (m_keyboardManager)
            zwp_virtual_keyboard_manager_v1_destroy(m_keyboardManager);
        if (m_toplevelManager)
            zwlr_foreign_toplevel_manager_v1_destroy(m_toplevelManager);
        if (m_seat)
            wl_seat_destroy(m_seat);
        if (m_registry)
            wl_registry_destroy(m_registry);
        // The destroy requests above are only buffered until this flush; the proxies themselves
        // must be gone before the disconnect.
        wl_display_flush(m_display);
        wl_display_disconnect(m_display);
        if (m_keymap)
            xkb_keymap_unref(m_keymap);
        xkb_context_unref(m_context);
    }

    // Binds what it needs and learns the windows; empty when everything is
    // there, else why not.
    QString start()
    {
        m_registry = wl_display_get_registry(m_display);
        wl_registry_add_listener(m_registry, &kRegistryListener, this);
        // The registry announces its globals before it answers this round trip, so afterwards a
        // member that is still null means that the compositor does not offer that interface.
        wl_display_roundtrip(m_display);
        if (!m_keyboardManager || !m_seat)
            return QCoreApplication::translate(
                "TextSender",
                "Not available on Wayland here: this desktop offers programs no virtual keyboard (GNOME and "
                "KDE Plasma do not; sway, labwc, Hyprland and wayfire do). Copy the text and paste it there "
                "instead.");
        if (!m_toplevelManager)
            return QCoreApplication::translate(
                "TextSender",
                "Not available on Wayland here: this desktop does not let programs give the focus back to "
                "another program's window (sway, labwc, Hyprland and wayfire do). Copy the text and paste it "
                "there instead.");
        m_keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(m_keyboardManager, m_seat);
        // The windows as they are now, with their states.
        wl_display_roundtrip(m_display);
        // The toplevel manager was bound while the first round trip was being handled, so its
        // windows come in only during these two.
        wl_display_roundtrip(m_display);
        // A compositor that refuses the keyboard answers with a protocol error, which the round
        // trips after the request have brought in by now.
        if (wl_display_get_error(m_display) || !m_context)
            return QCoreApplication::translate("TextSender",
                                               "Not available on Wayland here: the compositor refused "
                                               "Zarnab a virtual keyboard.");
        // From here on the event loop reads the connection; up to now the round trips did it
        // themselves.
        m_notifier = new QSocketNotifier(wl_display_get_fd(m_display), QSocketNotifier::Read);
        QObject::connect(m_notifier, &QSocketNotifier::activated, this, [this] { readEvents(); });
        return {};
    }

    QString typingUnavailable() const override { return {}; }
    QString pasteUnavailable() const override { return {}; }

    Result sendText(const QString &text) override
    {
        // Result::Sent from checkTarget() only means that typing may go on.
        if (const Result r = checkTarget(); r != Result::Sent)
            return r;
        QList<std::uint32_t> keysyms;
        // Code points, not UTF-16 units: an emoji stored as a surrogate pair becomes one keysym.
        const QList<uint> codes = text.toUcs4();
        for (qsizetype i = 0; i < codes.size(); ++i) {
            // "a\r\nb" gives a, Return, b. A carriage return on its own is turned into Return by
            // keysymFor().
            if (codes[i] == '\r' && i + 1 < codes.size() && codes[i + 1] == '\n')
                continue; // one Return for CR LF
            const std::uint32_t sym = VirtualKeymap::keysymFor(char32_t(codes[i]));
            // The whole text is converted before type() is called, so one character without a
            // keysym means that no key is pressed at all.
            if (sym == XKB_KEY_NoSymbol)
                return Result::Failed;
            keysyms.append(sym);
        }
        return type(keysyms);
    }

    Result sendKey(Key key) override
    {
        if (const Result r = checkTarget(); r != Result::Sent)
            return r;
        // Both keysyms are among the fixed ones of VirtualKeymap, so this never changes the
        // keymap; it is uploaded here only if the compositor does not have it yet.
        return type({key == Key::BackSpace ? std::uint32_t(XKB_KEY_BackSpace) : std::uint32_t(XKB_KEY_Return)});
    }

    bool hasPreviousWindow() const override { return previousTarget() != nullptr; }

    void pasteIntoPrevious(PasteKeys keys) override
    {
        Toplevel *target = previousTarget();
        if (!target || broken()) {
            // Emitted from the event loop, so that the caller gets the signal after this call has
            // returned, as it does on the other paths.
            QTimer::singleShot(0, this, [this] { Q_EMIT pasted(false); });
            return;
        }
        // The handle is kept, not the Toplevel: the window may close before the paste goes on, and
        // find() then gives null instead of a dangling pointer.
        m_pasteTarget = target->handle;
        m_pasteKeys = keys;
        // Started before the wait for the clipboard, so the limit covers that wait too.
        m_pasteTimeout.start();
        // The clipboard was just set on Qt's own connection, which Qt sends
        // when its event loop is about to wait: only then may the target be
        // asked to paste, or it would paste what the clipboard held before.
        QObject::connect(
            QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { activateForPaste(); }, Qt::SingleShotConnection);
    }

    void activateForPaste()
    {
        // Null when the target closed or the time ran out in between; finishPaste() has already
        // reported the failure then.
        Toplevel *target = find(m_pasteTarget);
        if (!target)
            return;
        // Lets continuePaste() act. Until now a report that the target has the focus must not
        // press the keys, as the clipboard may not be out yet.
        m_pasteAsked = true;
        zwlr_foreign_toplevel_handle_v1_activate(target->handle, m_seat);
        // A window that had the focus already gets no new state: the answer
        // to this sync comes after any state the activation caused.
        wl_callback *sync = wl_display_sync(m_display);
        wl_callback_add_listener(sync, &kSyncListener, this);
        // The event loop is about to block, so requests left in the buffer might not go out until
        // something else wakes it.
        wl_display_flush(m_display);
    }

private:
    // One window as the compositor describes it. Its state comes in pieces: activatedPending
    // collects the newest one, and toplevelDone() makes it valid by copying it to activated.
    struct Toplevel {
        zwlr_foreign_toplevel_handle_v1 *handle = nullptr;
        QString appId;
        QString title;
        bool activated = false;
        bool activatedPending = false;
        quint64 activatedOrder = 0; // when it last took the focus; 0: never seen with it
    };

    static const wl_registry_listener kRegistryListener;

    static const wl_callback_listener kSyncListener;

    static const zwlr_foreign_toplevel_manager_v1_listener kManagerListener;

    static const zwlr_foreign_toplevel_handle_v1_listener kHandleListener;

    // Null for a handle that is null or no longer listed, so callers have to test the result.
    Toplevel *find(zwlr_foreign_toplevel_handle_v1 *handle) const
    {
        for (const auto &t : m_toplevels) {
            if (t->handle == handle)
                return t.get();
        }
        return nullptr;
    }

    // Without an app id of our own no window counts as ours.
    bool isOwn(const Toplevel &t) const { return !m_ownAppId.isEmpty() && t.appId == m_ownAppId; }

    void toplevelDone(zwlr_foreign_toplevel_handle_v1 *handle)
    {
        Toplevel *t = find(handle);
        if (!t)
            return;
        // Only the change from unfocused to focused counts. A done event that follows a mere
        // change of title on the focused window leaves the order as it was.
        const bool gotFocus = t->activatedPending && !t->activated;
        if (gotFocus)
            t->activatedOrder = ++m_activations;
        t->activated = t->activatedPending;
        // A click on a window of ours that should not take the focus (we
        // are typing into another program) took it all the same: back at
        // once, before the click is even handled.
        if (gotFocus && isOwn(*t) && refusesFocus(t->title)) {
            // Our window has just got the newest number, but previousTarget() skips our windows
            // and so still finds the one that was in use before the click.
            if (Toplevel *target = previousTarget()) {
                zwlr_foreign_toplevel_handle_v1_activate(target->handle, m_seat);
                wl_display_flush(m_display);
            }
        }
        // Comes after activated has been updated. continuePaste() itself ignores the call while
        // the clipboard is still waiting to be sent.
        if (t->activated && handle == m_pasteTarget)
            continuePaste();
    }

    // The compositor's handle has no link to a QWindow, so the title has to match the two: windows
    // of ours with the same title are treated alike.
    static bool refusesFocus(const QString &title)
    {
        for (QWindow *w : QGuiApplication::topLevelWindows()) {
            if (w->isVisible() && (w->flags() & Qt::WindowDoesNotAcceptFocus) && w->title() == title)
                return true;
        }
        return false;
    }

    // The window of another program that had the focus last.
    Toplevel *previousTarget() const
    {
        Toplevel *best = nullptr;
        for (const auto &t : m_toplevels) {
            // With the editor at 4, our window at 5 and a terminal at 3, the editor is chosen.
            // Windows never seen with the focus stay at 0 and are not candidates.
            if (!isOwn(*t) && t->activatedOrder > 0 && (!best || t->activatedOrder > best->activatedOrder))
                best = t.get();
        }
        return best;
    }

    // An error on a Wayland connection is final, so once this is true for that reason it stays
    // true.
    bool broken() const { return !m_keyboard || wl_display_get_error(m_display) != 0; }

    Result checkTarget()
    {
        if (broken())
            return Result::Failed;
        // Our window has the keyboard while it is clicked, so Qt knows the modifiers.
        if (QGuiApplication::queryKeyboardModifiers()
            & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return Result::ModifierHeld;
        // Focus changes that have arrived but are not yet handled would leave previousTarget()
        // with an outdated order, so they are taken in first.
        pump();
        Toplevel *target = previousTarget();
        if (!target)
            return Result::NoTarget;
        // Also when it seems to have the focus: the news that a click took it
        // may not have come yet.
        zwlr_foreign_toplevel_handle_v1_activate(target->handle, m_seat);
        return Result::Sent;
    }

    // Compiles the current VirtualKeymap and hands it to the compositor as a shared memory file.
    // On failure the earlier m_keymap and its masks stay in place, and type() or continuePaste()
    // tries again at the next send because m_keymapSent stays false.
    bool uploadKeymap()
    {
        const QByteArray source = m_virtualKeymap.source();
        xkb_keymap *keymap =
            xkb_keymap_new_from_string(m_context, source.constData(), XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
        if (!keymap)
            return false;
        // The keymap as XKB writes it out needs nothing from the compositor's XKB files.
        char *text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
        bool ok = false;
        if (text) {
            // The terminating null is part of the size announced to the compositor.
            const size_t size = std::strlen(text) + 1;
            const int fd = memfd_create("zarnab-keymap", MFD_CLOEXEC);
            if (fd >= 0) {
                // A short write counts as a failure, so that a truncated keymap is never sent.
                ok = ftruncate(fd, off_t(size)) == 0 && pwrite(fd, text, size, 0) == ssize_t(size);
                if (ok)
                    zwp_virtual_keyboard_v1_keymap(m_keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, uint32_t(size));
                // libwayland duplicates the descriptor when the request is queued, so ours can be
                // closed before the flush.
                close(fd);
            }
            std::free(text);
        }
        if (!ok) {
            xkb_keymap_unref(keymap);
            return false;
        }
        if (m_keymap)
            xkb_keymap_unref(m_keymap);
        m_keymap = keymap;
        // The modifiers request takes a bit mask, not an index: index 2 becomes 1u << 2 = 4.
        m_ctrlMask = 1u << xkb_keymap_mod_get_index(m_keymap, XKB_MOD_NAME_CTRL);
        m_shiftMask = 1u << xkb_keymap_mod_get_index(m_keymap, XKB_MOD_NAME_SHIFT);
        // Starts the new keymap with no modifier down. The protocol allows modifiers and keys only
        // after a keymap has been set, so this has to follow the upload.
        zwp_virtual_keyboard_v1_modifiers(m_keyboard, 0, 0, 0, 0);
        return true;
    }

    // Evdev codes are XKB's less 8.
    void key(std::uint32_t keysym, bool down)
    {
        const auto code = m_virtualKeymap.keycode(keysym);
        if (code)
            zwp_virtual_keyboard_v1_key(m_keyboard, uint32_t(m_clock.elapsed()), *code - 8,
                                        down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
    }

    Result type(const QList<std::uint32_t> &keysyms)
    {
        // cover() may have moved keys, so the new keymap must go out before the first press. A
        // false result does not set m_keymapSent, as an earlier upload may have failed.
        if (m_virtualKeymap.cover(keysyms))
            m_keymapSent = false;
        if (!m_keymapSent && !(m_keymapSent = uploadKeymap()))
            return Result::Failed;
        for (std::uint32_t sym : keysyms) {
            // Each character is pressed and released before the next, so that the "ll" in "hello"
            // arrives as two strokes.
            key(sym, true);
            key(sym, false);
        }
        wl_display_flush(m_display);
        return broken() ? Result::Failed : Result::Sent;
    }

    // Reached from toplevelDone() and from the sync answer, whichever finds the target focused
    // first. finishPaste() clears the target, so the second call returns at once and the shortcut
    // is pressed once.
    void continuePaste()
    {
        if (!m_pasteTarget || !m_pasteAsked)
            return;
        const bool ctrlV = m_pasteKeys == PasteKeys::CtrlV;
        const std::uint32_t modifier = ctrlV ? XKB_KEY_Control_L : XKB_KEY_Shift_L;
        const std::uint32_t keysym = ctrlV ? XKB_KEY_v : XKB_KEY_Insert;
        // When nothing has been typed before, the keymap goes out here. cover() is not needed, as
        // the four paste keysyms are on keys from the start.
        if (!m_keymapSent && !(m_keymapSent = uploadKeymap())) {
            finishPaste(false);
            return;
        }
        key(modifier, true);
        // The modifier state is a request of its own in this protocol, so it is sent along with
        // the press of the modifier key and before the key it applies to.
        zwp_virtual_keyboard_v1_modifiers(m_keyboard, ctrlV ? m_ctrlMask : m_shiftMask, 0, 0, 0);
        key(keysym, true);
        key(keysym, false);
        key(modifier, false);
        // Without this the characters typed next would still count as pressed with Control or
        // Shift.
        zwp_virtual_keyboard_v1_modifiers(m_keyboard, 0, 0, 0, 0);
        wl_display_flush(m_display);
        finishPaste(!broken());
    }

    void finishPaste(bool sent)
    {
        // No paste is under way, or it has been reported already: one paste gives one signal.
        if (!m_pasteTarget)
            return;
        // The state is cleared before the signal, so that a slot may start the next paste at once.
        m_pasteTarget = nullptr;
        m_pasteAsked = false;
        m_pasteTimeout.stop();
        Q_EMIT pasted(sent);
    }

    // Takes in whatever the compositor has sent so far, without waiting.
    void pump()
    {
        // A read can be prepared only while the queue is empty, so waiting events are handled
        // until it is.
        while (wl_display_prepare_read(m_display) != 0)
            wl_display_dispatch_pending(m_display);
        wl_display_flush(m_display);
        pollfd p{wl_display_get_fd(m_display), POLLIN, 0};
        // A timeout of 0 makes this a mere look. A prepared read has to end in either a read or a
        // cancel, or other readers of the connection would be held up.
        if (poll(&p, 1, 0) > 0)
            wl_display_read_events(m_display);
        else
            wl_display_cancel_read(m_display);
        // Reading only puts events in the queue; the listeners run here.
        wl_display_dispatch_pending(m_display);
    }

    void readEvents()
    {
        // When events are already queued nothing is read, only dispatched; data left on the socket
        // wakes the notifier again.
        if (wl_display_prepare_read(m_display) == 0 && wl_display_read_events(m_display) < 0) {
            // A dead connection stays readable and would wake the event loop without end.
            m_notifier->setEnabled(false);
            return;
        }
        wl_display_dispatch_pending(m_display);
        wl_display_flush(m_display);
        if (wl_display_get_error(m_display))
            m_notifier->setEnabled(false);
    }

    wl_display *m_display;
    xkb_context *m_context;
    wl_registry *m_registry = nullptr;
    wl_seat *m_seat = nullptr;
    zwp_virtual_keyboard_manager_v1 *m_keyboardManager = nullptr;
    zwp_virtual_keyboard_v1 *m_keyboard = nullptr;
    zwlr_foreign_toplevel_manager_v1 *m_toplevelManager = nullptr;
    // Held by pointer, so that a Toplevel stays where it is when the list grows.
    std::vector<std::unique_ptr<Toplevel>> m_toplevels;
    // The last number given out as activatedOrder; it only grows, so a higher one means a later
    // focus.
    quint64 m_activations = 0;
    QString m_ownAppId;
    QSocketNotifier *m_notifier = nullptr;
    VirtualKeymap m_virtualKeymap;
    // Our compiled copy of the keymap sent last; the two masks below are taken from it.
    xkb_keymap *m_keymap = nullptr;
    bool m_keymapSent = false; // the compositor has m_virtualKeymap as it is
    std::uint32_t m_ctrlMask = 0;
    std::uint32_t m_shiftMask = 0;
    QElapsedTimer m_clock;
    // Null when no paste is under way.
    zwlr_foreign_toplevel_handle_v1 *m_pasteTarget = nullptr;
    bool m_pasteAsked = false; // the target activated after Qt sent the clipboard
    PasteKeys m_pasteKeys = PasteKeys::CtrlV;
    QTimer m_pasteTimeout;
};

const wl_registry_listener WaylandTextSender::kRegistryListener = {
    [](void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version) {
        auto *self = static_cast<WaylandTextSender *>(data);
        // With several seats the first one announced is used, for the keyboard and the activations
        // alike.
        if (!std::strcmp(interface, wl_seat_interface.name) && !self->m_seat) {
            self->m_seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
        } else if (!std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name)) {
            self->m_keyboardManager = static_cast<zwp_virtual_keyboard_manager_v1 *>(
                wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
        } else if (!std::strcmp(interface, zwlr_foreign_toplevel_manager_v1_interface.name)) {
            // At most version 3, and less when the compositor offers less, since binding above the
            // offered version is a protocol error.
            self->m_toplevelManager = static_cast<zwlr_foreign_toplevel_manager_v1 *>(
                wl_registry_bind(registry, name, &zwlr_foreign_toplevel_manager_v1_interface,
                                 std::min<uint32_t>(version, 3)));
            // Added right at the bind, so that the listener is there before the first window is
            // announced.
            zwlr_foreign_toplevel_manager_v1_add_listener(self->m_toplevelManager, &kManagerListener, self);
        }
    },
    [](void *, wl_registry *, uint32_t) {},
};

const wl_callback_listener WaylandTextSender::kSyncListener = {
    [](void *data, wl_callback *callback, uint32_t) {
        wl_callback_destroy(callback);
        auto *self = static_cast<WaylandTextSender *>(data);
        // Covers a target that had the focus all along. The pending state counts too, as its done
        // event may still be on the way. Otherwise the paste waits for toplevelDone() or the
        // timeout.
        if (Toplevel *t = self->find(self->m_pasteTarget); t && (t->activated || t->activatedPending))
            self->continuePaste();
    },
};

const zwlr_foreign_toplevel_manager_v1_listener WaylandTextSender::kManagerListener = {
    [](void *data, zwlr_foreign_toplevel_manager_v1 *, zwlr_foreign_toplevel_handle_v1 *handle) {
        auto *self = static_cast<WaylandTextSender *>(data);
        auto t = std::make_unique<Toplevel>();
        t->handle = handle;
        // The window's title, app id and state follow as events on the handle, so it needs its
        // listener before those are dispatched.
        zwlr_foreign_toplevel_handle_v1_add_listener(handle, &kHandleListener, self);
        self->m_toplevels.push_back(std::move(t));
    },
    [](void *, zwlr_foreign_toplevel_manager_v1 *) {},
};

const zwlr_foreign_toplevel_handle_v1_listener WaylandTextSender::kHandleListener = {
    [](void *data, zwlr_foreign_toplevel_handle_v1 *handle, const char *title) {
        if (Toplevel *t = static_cast<WaylandTextSender *>(data)->find(handle))
            t->title = QString::fromUtf8(title);
    },
    [](void *data, zwlr_foreign_toplevel_handle_v1 *handle, const char *appId) {
        if (Toplevel *t = static_cast<WaylandTextSender *>(data)->find(handle))
            t->appId = QString::fromUtf8(appId);
    },
    [](void *, zwlr_foreign_toplevel_handle_v1 *, wl_output *) {},
    [](void *, zwlr_foreign_toplevel_handle_v1 *, wl_output *) {},
    [](void *data, zwlr_foreign_toplevel_handle_v1 *handle, wl_array *states) {
        Toplevel *t = static_cast<WaylandTextSender *>(data)->find(handle);
        if (!t)
            return;
        // The array lists the states that hold now, so a missing entry means that the focus is
        // gone.
        t->activatedPending = false;
        const auto *s = static_cast<const uint32_t *>(states->data);
        // The array's size is in bytes: 8 bytes hold two states.
        for (size_t i = 0; i < states->size / sizeof(uint32_t); ++i) {
            if (s[i] == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED)
                t->activatedPending = true;
        }
    },
    [](void *data, zwlr_foreign_toplevel_handle_v1 *handle) {
        static_cast<WaylandTextSender *>(data)->toplevelDone(handle);
    },
    [](void *data, zwlr_foreign_toplevel_handle_v1 *handle) {
        auto *self = static_cast<WaylandTextSender *>(data);
        // The window leaves the list before the failed paste is reported, so that a slot asking
        // hasPreviousWindow() no longer counts it. The handle is destroyed last, when nothing
        // refers to it.
        std::erase_if(self->m_toplevels, [handle](const auto &t) { return t->handle == handle; });
        if (self->m_pasteTarget == handle)
            self->finishPaste(false);
        zwlr_foreign_toplevel_handle_v1_destroy(handle);
    },
    [](void *, zwlr_foreign_toplevel_handle_v1 *, zwlr_foreign_toplevel_handle_v1 *) {},
};

} // namespace

std::unique_ptr<TextSender> createWaylandTextSender()
{
    // A null name makes libwayland take the display from the environment.
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return std::make_unique<NullTextSender>(QCoreApplication::translate(
            "TextSender", "Not available on Wayland here: Zarnab could not open a connection of its own to the "
                          "compositor."));
    auto sender = std::make_unique<WaylandTextSender>(display);
    // On failure the half-started sender is destroyed on return, which also closes its connection.
    if (const QString why = sender->start(); !why.isEmpty())
        return std::make_unique<NullTextSender>(why);
    return sender;
}
