#pragma once

#include "PersianFixer.h"

#include <QFont>
#include <QString>

#include <functional>

// What the preview of "Fix Persian text" writes in its cells for a change:
// the word before and after, laid out right to left as Persian is, and the
// reason, laid out in the window's reading order. Neither is left to the
// Unicode bidi rules alone, which would turn "ي and ى become ی" or a list
// of Persian words inside an English line around.
namespace FixCells {

struct Cells {
    QString before;
    QString after;
    QString why;
    friend bool operator==(const Cells &, const Cells &) = default;
};

// Whether two words would look the same to the reader.
using LookAlike = std::function<bool(const QString &, const QString &)>;

// `text` as a paragraph of `direction`: begun with that direction's mark,
// each word of the other direction's letters kept whole in an isolate
// (U+2066..U+2069), so that the spaces and commas between such words read in
// the paragraph's order.
QString inReadingOrder(const QString &text, Qt::LayoutDirection direction);

// The cells for `change` in `text`; where the words look alike before and
// after, each carries the names of the characters that change beside it
// ("KAF", "KEHEH").
Cells of(const QString &text, const PersianFixer::Change &change, Qt::LayoutDirection window,
         const LookAlike &lookAlike);

// Whether the two words draw the same pixels in `font`.
bool drawnAlike(const QString &a, const QString &b, const QFont &font);

} // namespace FixCells
