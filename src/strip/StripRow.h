#pragma once

#include <QList>
#include <QRect>

// Where the segments of the strip go, with no widget: tests call it directly.
namespace StripRow {

// Boxes of `widths`, the first at `right` and each next to the left of the
// one before, `gap` apart, as words read right to left. Those that would
// cross `left` are left out, and all after them; the first always stays.
QList<QRect> place(const QList<int> &widths, int left, int right, int top, int height, int gap);

// The box under `point`, or -1.
int at(const QList<QRect> &boxes, QPoint point);

// The segment a digit chooses: 1 the first, up to 9, in any script; -1 for
// anything else or a number past the `shown` segments.
int numbered(QChar digit, int shown);

} // namespace StripRow
