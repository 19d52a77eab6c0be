/*
 * Walks the bytes once, choosing a branch by the lead byte, and stops with -1 at the first
 * sequence it does not take, with out already partly filled.
 */
#include "Utf8.h"

qsizetype decodeShortUtf8(QByteArrayView in, QChar *out)
{
    qsizetype n = 0;
    const auto follows = [&](qsizetype i) { return i < in.size() && (uchar(in[i]) & 0xC0) == 0x80; };
    for (qsizetype i = 0; i < in.size(); ++i) {
        const uchar b = uchar(in[i]);
        if (b < 0x80) {
            out[n++] = QChar(b);
        } else if (b >= 0xC2 && b <= 0xDF && follows(i + 1)) {
            // The lead starts at C2 because C0 and C1 could only spell ASCII overlong. D8 A8 gives
            // 0x600 | 0x28 = 0x0628.
            out[n++] = QChar(char16_t((b & 0x1F) << 6 | (uchar(in[i + 1]) & 0x3F)));
            ++i;
        } else if ((b & 0xF0) == 0xE0 && follows(i + 1) && follows(i + 2)) { // ZWNJ and the like
            const char16_t c = char16_t((b & 0x0F) << 12 | (uchar(in[i + 1]) & 0x3F) << 6 | (uchar(in[i + 2]) & 0x3F));
            if (c < 0x0800 || (c >= 0xD800 && c <= 0xDFFF)) // overlong, or half a pair
                return -1;
            out[n++] = QChar(c);
            i += 2;
        } else {
            return -1;
        }
    }
    return n;
}
