#pragma once

#include <QString>

#include <functional>

// While typing into other programs is on, what the keyboard writes goes to
// the program with the focus; the field then shows what was sent. Every key
// click, variant and completion passes through the field's outlet, so none
// can slip past.
class KeyOutlet
{
public:
    enum class Edit { Text, DeleteBack, NewLine };

    // Sends one edit elsewhere; false when it could not be delivered.
    using Sink = std::function<bool(Edit edit, const QString &text)>;

    // An empty sink turns the outlet off: edits stay in the field.
    void setSink(Sink sink) { m_sink = std::move(sink); }
    bool isOn() const { return bool(m_sink); }
    // True when the edit was delivered; false when it was refused (or the outlet is off).
    bool send(Edit edit, const QString &text = {}) const { return m_sink && m_sink(edit, text); }

private:
    Sink m_sink;
};
