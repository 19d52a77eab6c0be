#pragma once

#include "KeyTable.h"

#include <QString>
#include <QStringList>

// What the on-screen keys write follows the physical keyboard's typing mode:
// a Persian writer gets Persian yeh from the yeh keys, an Arabic writer gets
// Arabic kaf from the kaf key. Latin mode writes exactly what the table says.
enum class WritingMode : char { Latin, Arabic, Persian };

// Related characters a key offers in its popup, as data, with no widget.
namespace KeyVariants {

// The row as it acts and looks in `mode`: the same row, or a copy writing
// the mode's own letter. Phrase and edit keys never change.
KeyRow inMode(const KeyRow &row, WritingMode mode);

// The key's variants in `mode`, what the key writes first; empty for phrase
// and edit keys and for keys that have no related characters.
QStringList of(const KeyRow &row, WritingMode mode);

// Names of the keys that write exactly `text` in `mode`, in table order.
QStringList keysWriting(const QString &text, WritingMode mode);

// A short face, in the user's language, for a character that shows nothing
// by itself (the joiners and the spaces); empty for a visible one.
QString invisibleLabel(const QString &text);

// What a character that shows nothing by itself is called, in the user's
// language ("نیم‌فاصله" for the ZWNJ in Persian); empty for a visible one.
QString invisibleName(const QString &text);

// What a key with such a face is called: its name, and its face beside it
// when that says something else ("Zero-width non-joiner (ZWNJ)"; in Persian
// just "نیم‌فاصله"); empty for a visible character.
QString invisibleSpokenName(const QString &text);

// A face for a letter whose lone form is drawn like another variant's: ی
// and ى differ only once joined, so they show as یـ and ىـ. Empty otherwise.
QString joinedFace(const QString &text);

} // namespace KeyVariants
