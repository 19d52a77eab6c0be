#include "InvisibleChars.h"

#include <array>

namespace {

struct Row {
    char16_t character;
    InvisibleKind kind;
    signed char direction;
};

constexpr std::array<Row, 20> kRows = {{
    {u'\u00A0', InvisibleKind::NoBreakSpace, 0}, // NO-BREAK SPACE
    {u'\u061C', InvisibleKind::Direction, -1},   // ARABIC LETTER MARK
    {u'\u2007', InvisibleKind::NoBreakSpace, 0}, // FIGURE SPACE
    {u'\u200B', InvisibleKind::NonJoiner, 0},    // ZERO WIDTH SPACE
    {u'\u200C', InvisibleKind::NonJoiner, 0},    // ZERO WIDTH NON-JOINER
    {u'\u200D', InvisibleKind::Joiner, 0},       // ZERO WIDTH JOINER
    {u'\u200E', InvisibleKind::Direction, 1},    // LEFT-TO-RIGHT MARK
    {u'\u200F', InvisibleKind::Direction, -1},   // RIGHT-TO-LEFT MARK
    {u'\u202A', InvisibleKind::Direction, 1},    // LEFT-TO-RIGHT EMBEDDING
    {u'\u202B', InvisibleKind::Direction, -1},   // RIGHT-TO-LEFT EMBEDDING
    {u'\u202C', InvisibleKind::Direction, 0},    // POP DIRECTIONAL FORMATTING
    {u'\u202D', InvisibleKind::Direction, 1},    // LEFT-TO-RIGHT OVERRIDE
    {u'\u202E', InvisibleKind::Direction, -1},   // RIGHT-TO-LEFT OVERRIDE
    {u'\u202F', InvisibleKind::NoBreakSpace, 0}, // NARROW NO-BREAK SPACE
    {u'\u2060', InvisibleKind::Joiner, 0},       // WORD JOINER
    {u'\u2066', InvisibleKind::Direction, 1},    // LEFT-TO-RIGHT ISOLATE
    {u'\u2067', InvisibleKind::Direction, -1},   // RIGHT-TO-LEFT ISOLATE
    {u'\u2068', InvisibleKind::Direction, 0},    // FIRST STRONG ISOLATE
    {u'\u2069', InvisibleKind::Direction, 0},    // POP DIRECTIONAL ISOLATE
    {u'\uFEFF', InvisibleKind::Joiner, 0},       // ZERO WIDTH NO-BREAK SPACE
}};

const Row *find(char16_t c)
{
    for (const Row &row : kRows) {
        if (row.character == c)
            return &row;
    }
    return nullptr;
}

} // namespace

bool invisibleKind(char16_t c, InvisibleKind *kind)
{
    // Every row lies in U+00A0..U+FEFF; most text is below.
    if (c < u'\u00A0')
        return false;
    const Row *row = find(c);
    if (row && kind)
        *kind = row->kind;
    return row != nullptr;
}

int directionOf(char16_t c)
{
    const Row *row = find(c);
    return row ? row->direction : 0;
}

QList<InvisibleChar> findInvisibleChars(QStringView text, qsizetype from, qsizetype to)
{
    if (to < 0 || to > text.size())
        to = text.size();
    QList<InvisibleChar> found;
    InvisibleKind kind;
    for (qsizetype i = qMax<qsizetype>(0, from); i < to; ++i) {
        if (invisibleKind(text[i].unicode(), &kind))
            found.append({i, text[i].unicode(), kind});
    }
    return found;
}
