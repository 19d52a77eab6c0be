#pragma once

#include "TextSender.h"

#include <functional>
#include <memory>

// Types through Zarnab's own IBus engine wherever it is the focused field's
// input method: the desktop hands what the engine commits to that program,
// native Wayland ones included. Elsewhere the display server's sender
// (`fallback`) types as before.
class IBusTextSender : public TextSender
{
    Q_OBJECT

public:
    explicit IBusTextSender(std::unique_ptr<TextSender> fallback);

    QString typingUnavailable() const override;
    QString pasteUnavailable() const override;
    Result sendText(const QString &text) override;
    Result sendKey(Key key) override;
    bool hasPreviousWindow() const override;
    void pasteIntoPrevious(PasteKeys keys) override;
    void restoreKeymap() override { m_fallback->restoreKeymap(); }

    // Whether a field of another program has our engine now.
    static bool engineHasField();

private:
    enum class Route { Engine, Fallback, Lost };
    // Where an edit goes, from the engine's answer to it.
    Route route(int reply);
    // The engine's answer as a result; the display's way where it routes there.
    Result deliver(int reply, const std::function<Result()> &otherWay);

    std::unique_ptr<TextSender> m_fallback;
    // The engine took an edit and has not failed since: losing it now is
    // told, never silently typed some other way.
    bool m_engineInUse = false;
};
