#pragma once

#include "StripHost.h"
#include "TypingMode.h"

#include <QObject>
#include <QPointer>

#include <functional>

class CompositionArea;


// The typing modes on the row under the text field (see StripHost), the
// current one lit, after a hint naming the switching shortcut. A click on a
// mode, or its press by a screen reader, chooses it.
class ModeStrip : public QObject
{
    Q_OBJECT

public:
    ModeStrip(CompositionArea *field, StripHost *strip);
    ~ModeStrip() override;

    void setMode(TypingMode mode);
    // Modes known to be unusable (their layout is missing) are shown greyed.
    void setUsable(std::function<bool(TypingMode)> usable);
    // Shows again whether each mode is usable.
    void refresh();
    StripHost *host() const { return m_host; }

Q_SIGNALS:
    void chosen(TypingMode mode);

private:
    QString label(const TypingModeRow &row) const;
    QString hint() const;

    QPointer<StripHost> m_host;
    TypingMode m_mode = TypingMode::Latin;
    std::function<bool(TypingMode)> m_usable;
};
