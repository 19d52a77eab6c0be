/*
 * Works out keycodes, keysyms and a text note as plain values, with no call to an X server.
 * nextSpare relies on runs to find where spare keycodes lie together. noteWith writes the lines
 * that noteKeys reads back, so the field order, the decimal keycode and the hexadecimal keysyms
 * have to stay the same in both.
 */
#include "LentKeys.h"

#if ZARNAB_HAVE_XKBCOMMON
#include <xkbcommon/xkbcommon.h>
#endif

#include <algorithm>

namespace LentKeys {

QList<quint32> keysymsFor(char32_t cp)
{
    if (cp < 0x20 || (cp >= 0x7f && cp < 0xa0))
        return {};
    QList<quint32> syms;
#if ZARNAB_HAVE_XKBCOMMON
    if (const xkb_keysym_t usual = xkb_utf32_to_keysym(uint32_t(cp)); usual != XKB_KEY_NoSymbol)
        syms.append(usual);
#else
    // Latin-1 characters have keysyms equal to their code points; above U+00FF this build gives
    // only the Unicode keysym.
    if (cp <= 0xff)
        syms.append(quint32(cp));
#endif
    // Layouts may write a letter either way (the Persian one writes its own
    // yeh as a Unicode keysym, beh as Arabic_beh).
    const quint32 unicode = 0x1000000 + quint32(cp);
    // xkbcommon may itself have answered with the Unicode keysym, which would then be listed
    // twice.
    if (cp > 0xff && !syms.contains(unicode))
        syms.append(unicode);
    return syms;
}

QList<Run> runs(QList<int> codes)
{
    // std::unique drops only neighbouring duplicates, so the sort comes first. Codes 12, 10, 11,
    // 11, 20 give the runs {10, 3} and {20, 1}.
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    QList<Run> out;
    for (int code : std::as_const(codes)) {
        if (!out.isEmpty() && out.last().first + out.last().count == code)
            ++out.last().count;
        else
            out.append({code, 1});
    }
    return out;
}

int nextSpare(const QList<int> &spare, const QList<int> &lent)
{
    int best = 0;
    for (int code : spare) {
        if ((lent.contains(code - 1) || lent.contains(code + 1)) && code > best)
            best = code;
    }
    if (best)
        return best;
    int longest = 0;
    for (const Run &run : runs(spare)) {
        // Runs come in ascending order, so >= lets the later of two equal runs win: spare 10, 11,
        // 20, 21 gives 21.
        if (run.count >= longest) {
            longest = run.count;
            best = run.first + run.count - 1;
        }
    }
    return best;
}

namespace {

QList<QByteArray> fields(const QByteArray &line)
{
    QList<QByteArray> parts = line.trimmed().split(' ');
    parts.removeAll(QByteArray());
    return parts;
}

} // namespace

QByteArray noteWith(const QByteArray &note, const QByteArray &display, const QList<Key> &keys)
{
    QByteArray out;
    for (const QByteArray &line : note.split('\n')) {
        const QList<QByteArray> parts = fields(line);
        if (!parts.isEmpty() && parts[0] != display)
            out += line.trimmed() + '\n';
    }
    for (const Key &k : keys) {
        // A key 97 lent to U+0628 on display :0, with two empty levels, becomes ":0 97 1000628 0
        // 0".
        QByteArray line = display + ' ' + QByteArray::number(k.code) + ' ' + QByteArray::number(k.sym, 16);
        for (quint32 s : k.original)
            line += ' ' + QByteArray::number(s, 16);
        out += line + '\n';
    }
    return out;
}

QList<Key> noteKeys(const QByteArray &note, const QByteArray &display)
{
    QList<Key> keys;
    for (const QByteArray &line : note.split('\n')) {
        const QList<QByteArray> parts = fields(line);
        if (parts.size() < 4 || parts[0] != display)
            continue;
        Key k;
        bool ok = false;
        k.code = parts[1].toInt(&ok);
        // One bad number drops the whole key, so that a key is never put back with only part of
        // its keysyms.
        bool all = ok && k.code > 0 && k.code < 256;
        k.sym = parts[2].toUInt(&ok, 16);
        all = all && ok;
        for (qsizetype i = 3; i < parts.size() && all; ++i) {
            k.original.append(parts[i].toUInt(&ok, 16));
            all = ok;
        }
        if (all)
            keys.append(k);
    }
    return keys;
}

} // namespace LentKeys
