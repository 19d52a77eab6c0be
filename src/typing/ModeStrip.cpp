#include "ModeStrip.h"

#include "CompositionArea.h"
#include "StripHost.h"

#include <QKeySequence>

namespace {
// The switch key as menus name it, in the user's language.
QString switchKeys()
{
    return QKeySequence(TypingModes::kSwitchShortcut).toString(QKeySequence::NativeText);
}
} // namespace

ModeStrip::ModeStrip(CompositionArea *field, StripHost *strip)
    : QObject(field), m_host(strip)
{
    setObjectName(QStringLiteral("typingModeStrip"));
    m_host->setUp(StripHost::Modes, tr("Typing modes"), [this](int index) {
        const auto rows = TypingModes::rows();
        if (index >= 0 && std::size_t(index) < rows.size())
            Q_EMIT chosen(rows[std::size_t(index)].mode);
    });
    m_host->setNote(StripHost::Modes, hint());
    refresh();
}

ModeStrip::~ModeStrip()
{
    if (m_host)
        m_host->clear(StripHost::Modes);
}

void ModeStrip::setMode(TypingMode mode)
{
    m_mode = mode;
    refresh();
}

void ModeStrip::setUsable(std::function<bool(TypingMode)> usable)
{
    m_usable = std::move(usable);
    refresh();
}

void ModeStrip::refresh()
{
    if (!m_host)
        return;
    const QString description = tr("Typing on the physical keyboard: %1 switches")
                                    .arg(switchKeys());
    QList<StripItem> items;
    for (const TypingModeRow &row : TypingModes::rows()) {
        const StripLook look = row.mode == m_mode             ? StripLook::Lit
            : m_usable && !m_usable(row.mode)                 ? StripLook::Greyed
                                                              : StripLook::Plain;
        items.append({label(row), description, look});
    }
    m_host->setItems(StripHost::Modes, items);
}

QString ModeStrip::label(const TypingModeRow &row) const
{
    // Short enough for five modes side by side: what goes in, what comes out.
    if (row.fromLatin)
        return QStringLiteral("abc \u2192 ") + QString::fromUtf16(row.native);
    const QString native = TypingModes::nativeAside(row);
    const QString name = TypingModes::shownName(row);
    return native.isEmpty() ? name : name + u' ' + native;
}

QString ModeStrip::hint() const
{
    const QString hint = tr("Typing (%1):").arg(switchKeys());
    // The row runs left to right; a Persian or Arabic hint still reads right
    // to left, its colon at its end.
    if (hint.isRightToLeft())
        return QChar(u'\u202B') + hint + QChar(u'\u202C');
    return hint;
}
