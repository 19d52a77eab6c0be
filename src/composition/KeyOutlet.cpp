/*
 * Keeps one sink for the whole program, which setSink() replaces and send() hands each edit to.
 */
#include "KeyOutlet.h"

namespace {
KeyOutlet::Sink &sink()
{
    static KeyOutlet::Sink s;
    return s;
}
} // namespace

void KeyOutlet::setSink(Sink s)
{
    sink() = std::move(s);
}

bool KeyOutlet::isOn()
{
    return bool(sink());
}

bool KeyOutlet::send(Edit edit, const QString &text)
{
    return sink() && sink()(edit, text);
}
