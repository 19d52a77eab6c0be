/*
 * Stateless helpers that choose keysyms and keycodes for lending, and turn lent keys into note
 * text and back. noteText() writes through lineText(), and parseNote() reads through parseLine(),
 * which takes only what the writer produces for a lendable key. isLendable() leans on the order of
 * the list from keysymsFor(), so changing that order also changes which notes are accepted.
 */
#include "LentKeys.h"

#if ZARNAB_HAVE_XKBCOMMON
#include <xkbcommon/xkbcommon.h>
#endif

#include <algorithm>

namespace LentKeys {

QList<quint32> keysymsFor(char32_t cp)
{
    // The control ranges 0x00 to 0x1f and 0x7f to 0x9f; isLendable() reads the empty list as
    // "Unicode keysym only".
    if (cp < 0x20 || (cp >= 0x7f && cp < 0xa0))
        return {};
    QList<quint32> syms;
#if ZARNAB_HAVE_XKBCOMMON
    if (const xkb_keysym_t usual = xkb_utf32_to_keysym(uint32_t(cp)); usual != XKB_KEY_NoSymbol)
        syms.append(usual);
#else
    // Latin-1 characters have keysyms equal to their code, so no table is needed without
    // xkbcommon.
    if (cp <= 0xff)
        syms.append(quint32(cp));
#endif
    // Layouts may write a letter either way (the Persian one writes its own
    // yeh as a Unicode keysym, beh as Arabic_beh).
    const quint32 unicode = 0x1000000 + quint32(cp);
    // Must stay last in the list, as isLendable() compares with the last entry: U+0628 ends in
    // 0x1000628. The check avoids a duplicate where xkbcommon already gave the Unicode form.
    if (cp > 0xff && !syms.contains(unicode))
        syms.append(unicode);
    return syms;
}

QList<Run> runs(QList<int> codes)
{
    // std::unique drops only neighbouring repeats, and the loop below extends only the last run,
    // so both need sorted codes: {12, 10, 11, 11, 20} gives {10, 3} and {20, 1}.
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
    // 0 can stand for "none found" because X keycodes start at 8. With spare {90, 92, 100} and
    // lent {91}, both 90 and 92 qualify and 92 wins.
    for (int code : spare) {
        if ((lent.contains(code - 1) || lent.contains(code + 1)) && code > best)
            best = code;
    }
    if (best)
        return best;
    int longest = 0;
    for (const Run &run : runs(spare)) {
        // Runs come in ascending order, so >= lets the higher of two equally long runs win: {10,
        // 11, 20, 21} gives 21.
        if (run.count >= longest) {
            longest = run.count;
            best = run.first + run.count - 1;
        }
    }
    return best;
}

bool isLendable(quint32 sym)
{
    // XK_BackSpace, XK_Tab, XK_Return, XK_Insert.
    if (sym == 0xff08 || sym == 0xff09 || sym == 0xff0d || sym == 0xff63)
        return true;
    const quint32 unicode = 0x1000000;
    // 0x110000 lies just past the last code point, so a keysym in neither range fails the next
    // test, as Arabic_beh (0x5c8) does.
    const quint32 cp = sym >= unicode ? sym - unicode : sym <= 0xff ? sym : 0x110000;
    if (cp > 0x10ffff || (cp >= 0xd800 && cp < 0xe000))
        return false;
    const QList<quint32> syms = keysymsFor(char32_t(cp));
    // For a control character 0x100001b passes and a bare 0x1b does not; for "a" it is the
    // reverse, 0x61 passes and 0x1000061 does not.
    return syms.isEmpty() ? sym == unicode + cp : syms.last() == sym;
}

namespace {

// Digits of `base` only, as written (no sign, prefix, space or leading
// zero), at most `most`.
std::optional<quint32> number(QByteArrayView text, int base, qsizetype most)
{
    // The length limit also prevents overflow: callers allow at most 8 hexadecimal or 3 decimal
    // digits, which fit in 32 bits.
    if (text.isEmpty() || text.size() > most || (text.size() > 1 && text[0] == '0'))
        return std::nullopt;
    quint32 value = 0;
    for (const char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        if (digit < 0)
            return std::nullopt;
        value = value * quint32(base) + quint32(digit);
    }
    return value;
}

// What DisplayString() gives: "host:display.screen", printable, no spaces.
bool isDisplayName(QByteArrayView text)
{
    if (text.isEmpty() || text.size() > 255 || !text.contains(':'))
        return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

} // namespace

QByteArray lineText(const Line &line)
{
    QByteArray text = line.display + ' ' + QByteArray::number(line.key.code) + ' ' + QByteArray::number(line.key.sym, 16);
    for (quint32 s : line.key.original)
        text += ' ' + QByteArray::number(s, 16);
    return text;
}

std::optional<Line> parseLine(QByteArrayView text)
{
    // Fields apart by one space each, as written.
    QList<QByteArrayView> parts;
    // <= rather than < so that a trailing space yields an empty last field, which number() then
    // refuses.
    for (qsizetype at = 0; at <= text.size();) {
        qsizetype end = text.indexOf(' ', at);
        if (end < 0)
            end = text.size();
        parts.append(text.sliced(at, end - at));
        at = end + 1;
        if (parts.size() > 3 + 255)
            return std::nullopt;
    }
    if (parts.size() < 4 || !isDisplayName(parts[0]))
        return std::nullopt;
    const std::optional<quint32> code = number(parts[1], 10, 3);
    const std::optional<quint32> sym = number(parts[2], 16, 8);
    if (!code || *code < 8 || *code > 255 || !sym || !isLendable(*sym))
        return std::nullopt;
    Line line{parts[0].toByteArray(), {int(*code), *sym, {}}};
    for (qsizetype i = 3; i < parts.size(); ++i) {
        // An empty optional also differs from 0u, so a malformed field and a non-zero keysym are
        // both refused here.
        if (number(parts[i], 16, 8) != 0u)
            return std::nullopt;
        line.key.original.append(0);
    }
    return line;
}

Note parseNote(QByteArrayView bytes)
{
    Note note;
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype end = bytes.indexOf('\n', at);
        if (end < 0) {
            ++note.damaged; // cut short
            break;
        }
        const QByteArrayView text = bytes.sliced(at, end - at);
        at = end + 1;
        if (text.isEmpty())
            continue;
        const std::optional<Line> line = parseLine(text);
        // The first line for a key wins, even if a later one names another keysym. The same
        // keycode on another display is a different key.
        const bool repeated = line && std::any_of(note.lines.cbegin(), note.lines.cend(), [&line](const Line &l) {
            return l.display == line->display && l.key.code == line->key.code;
        });
        if (line && !repeated)
            note.lines.append(*line);
        else
            ++note.damaged;
    }
    return note;
}

QByteArray noteText(const QList<Line> &lines)
{
    QByteArray text;
    for (const Line &line : lines)
        text += lineText(line) + '\n';
    return text;
}

} // namespace LentKeys
