#pragma once

#include <QByteArrayView>
#include <QChar>

// UTF-8 of up to three bytes a character, which is all an Arabic-script word
// list holds, decoded by hand into out (room for in.size() units) for speed.
// -1 for anything else (four bytes, overlong, half a surrogate pair, broken),
// which the caller leaves to Qt's decoder.
qsizetype decodeShortUtf8(QByteArrayView in, QChar *out);
