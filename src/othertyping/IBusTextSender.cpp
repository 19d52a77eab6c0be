/*
 * Tries the engine first for text and keys, and turns to the fallback sender when the engine does
 * not take them. sendText and sendKey hand the reply to deliver, where route picks the way and
 * keeps m_engineInUse, the memory that tells a lost engine from one not in use. Pasting skips
 * route: it probes, then commits the clipboard text itself. The fallback's pasted and notice
 * signals are relayed, so listeners can connect to this object alone.
 */
#include "IBusTextSender.h"

#include "EngineChannel.h"
#include "NoFocusPlatform.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

using EngineChannel::Op;
using EngineChannel::Reply;

namespace {

// Commits a text in packets, each ending on a character's boundary.
Reply commitText(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    std::string_view rest(utf8.constData(), std::size_t(utf8.size()));
    if (rest.empty())
        return Reply::Done;
    while (!rest.empty()) {
        // Each pass must shorten rest, so the loop relies on cutAt giving more than zero for a
        // non-empty rest.
        const std::size_t n = EngineChannel::cutAt(rest, EngineChannel::kMaxText);
        const Reply reply = EngineChannel::request(Op::Commit, rest.substr(0, n));
        if (reply != Reply::Done)
            return reply;
        rest.remove_prefix(n);
    }
    return Reply::Done;
}

// Our own window has the focus: the field the engine has is ours.
bool ownWindowFocused()
{
    return QGuiApplication::focusWindow() != nullptr;
}

} // namespace

IBusTextSender::IBusTextSender(std::unique_ptr<TextSender> fallback)
    : m_fallback(std::move(fallback))
{
    connect(m_fallback.get(), &TextSender::pasted, this, &TextSender::pasted);
    connect(m_fallback.get(), &TextSender::notice, this, &TextSender::notice);
}

bool IBusTextSender::engineHasField()
{
    // Stricter than the two checks below: NoClient and Refused count as no field here, but there
    // any answer except Unreachable will do.
    return EngineChannel::request(Op::Probe, {}, 300) == Reply::Done;
}

QString IBusTextSender::typingUnavailable() const
{
    // A native window there takes the focus from the program typed into.
    if (QGuiApplication::platformName() == QLatin1StringView("wayland")
        && NoFocusPlatform::onFocusTakingDesktop(NoFocusPlatform::current()))
        return tr("On this desktop Zarnab types into others through Xwayland: start it again with "
                  "--type-into-others, and it keeps the focus where you type.");
    if (EngineChannel::request(Op::Probe, {}, 300) != Reply::Unreachable)
        return {};
    return m_fallback->typingUnavailable();
}

QString IBusTextSender::pasteUnavailable() const
{
    if (EngineChannel::request(Op::Probe, {}, 300) != Reply::Unreachable)
        return {};
    return m_fallback->pasteUnavailable();
}

IBusTextSender::Route IBusTextSender::route(int reply)
{
    switch (Reply(reply)) {
    case Reply::Done:
        m_engineInUse = true;
        return Route::Engine;
    case Reply::Unreachable:
        // The flag is cleared with the notice, so after a Done the first Unreachable gives Lost
        // and the next one Fallback; NoClient and Refused leave the flag as it was.
        if (m_engineInUse) {
            m_engineInUse = false;
            Q_EMIT notice(tr("IBus stopped: the last key was not typed. Start IBus again to type through it."));
            return Route::Lost;
        }
        return Route::Fallback;
    case Reply::NoClient:
    case Reply::Refused:
        break;
    }
    return Route::Fallback;
}

TextSender::Result IBusTextSender::sendText(const QString &text)
{
    // The lambda can capture by reference, since deliver calls it before returning, if at all.
    return deliver(int(commitText(text)), [&] { return m_fallback->sendText(text); });
}

TextSender::Result IBusTextSender::sendKey(Key key)
{
    const Op op = key == Key::BackSpace ? Op::BackSpace : Op::Return;
    return deliver(int(EngineChannel::request(op)), [&] { return m_fallback->sendKey(key); });
}

TextSender::Result IBusTextSender::deliver(int reply, const std::function<Result()> &otherWay)
{
    switch (route(reply)) {
    case Route::Engine:
        return Result::Sent;
    case Route::Lost:
        return Result::Failed;
    case Route::Fallback:
        break;
    }
    return otherWay();
}

bool IBusTextSender::hasPreviousWindow() const
{
    return (!ownWindowFocused() && engineHasField()) || m_fallback->hasPreviousWindow();
}

void IBusTextSender::pasteIntoPrevious(PasteKeys keys)
{
    // While our window refuses the focus, the field the engine has is the
    // one the user was writing in: the text goes there whole, no keys needed.
    if (!ownWindowFocused() && engineHasField()) {
        // An empty clipboard counts as sent, since commitText returns Done for empty text.
        const bool sent = commitText(QGuiApplication::clipboard()->text()) == Reply::Done;
        // Emitted from the event loop, so pasted arrives after this call has returned; with this
        // as context, it is dropped if the sender is destroyed first.
        QTimer::singleShot(0, this, [this, sent] { Q_EMIT pasted(sent); });
        return;
    }
    m_fallback->pasteIntoPrevious(keys);
}
