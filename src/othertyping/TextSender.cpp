/*
 * Picks a sender for the display server in use and wraps it in an IBusTextSender. Where the build
 * or the server offers none, a NullTextSender carries the reason to the user, so callers need no
 * separate case for it.
 */
#include "TextSender.h"

#include "IBusTextSender.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

#ifdef ZARNAB_HAVE_WAYLAND
std::unique_ptr<TextSender> createWaylandTextSender();
#endif
#ifdef ZARNAB_HAVE_XTEST
std::unique_ptr<TextSender> createX11TextSender(TextSender::OwnWindow own);
#endif

NullTextSender::NullTextSender(QString reason)
    : m_reason(std::move(reason))
{
}

void NullTextSender::pasteIntoPrevious(PasteKeys)
{
    // Deferred to the event loop so that the answer comes after the call returns, as with a real
    // paste. With this as context, the call is dropped if the sender is destroyed first.
    QTimer::singleShot(0, this, [this] { Q_EMIT pasted(false); });
}

namespace {

// The sender of the display server the application runs on.
std::unique_ptr<TextSender> displaySender(TextSender::OwnWindow own)
{
    // Qt's platform counts, not the desktop's: under Xwayland this is "xcb" even in a Wayland
    // session.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1StringView("wayland")) {
#ifdef ZARNAB_HAVE_WAYLAND
        return createWaylandTextSender();
#else
        return std::make_unique<NullTextSender>(QCoreApplication::translate(
            "TextSender", "Not available on Wayland here: Zarnab was built without Wayland's client "
                          "library. Copy the text and paste it there instead."));
#endif
    }
#ifdef ZARNAB_HAVE_XTEST
    if (platform == QLatin1StringView("xcb")) {
        // A null result is turned into a sender that states the reason.
        if (auto sender = createX11TextSender(std::move(own)))
            return sender;
        return std::make_unique<NullTextSender>(QCoreApplication::translate(
            "TextSender", "Not available: the X server does not offer the XTest extension."));
    }
#else
    Q_UNUSED(own);
#endif
    return std::make_unique<NullTextSender>(
        QCoreApplication::translate("TextSender", "Not available on this display (%1).").arg(platform));
}

} // namespace

std::unique_ptr<TextSender> TextSender::create(OwnWindow own)
{
    return std::make_unique<IBusTextSender>(displaySender(std::move(own)));
}
