#pragma once

#include "KeyTable.h"

#include <QString>

// Tests name a key by what it writes, or by the edit it makes, rather than
// by its number: keyWriting(u"\u0628") is beh's key. Empty when no key does,
// so that a test of a key that went away fails on it.
inline QString keyWriting(QStringView text)
{
    return KeyTable::keysAppending(text.toString()).value(0);
}

inline QString keyDoing(KeyAction action)
{
    for (const KeyRow &row : KeyTable::rows())
        if (row.action == action)
            return row.keyName();
    return {};
}
