/*
 * Lays boxes out from right to left, finds the one under a point and turns a typed digit into a
 * box index, by arithmetic alone.
 */
#include "StripRow.h"

namespace StripRow {

QList<QRect> place(const QList<int> &widths, int left, int right, int top, int height, int gap)
{
    QList<QRect> out;
    for (const int w : widths) {
        // From 100 down to 0 with gap 4, widths 60 and 50 give one box: it covers 40 to 99, and
        // the next would start at 36 - 50.
        if (right - w < left && !out.isEmpty())
            break;
        out.append(QRect(right - w, top, w, height));
        right -= w + gap;
    }
    return out;
}

int at(const QList<QRect> &boxes, QPoint point)
{
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        if (boxes[i].contains(point))
            return int(i);
    }
    return -1;
}

int numbered(QChar digit, int shown)
{
    // Any script's digits: the Persian layout's number row types ۱ to ۹.
    const int n = digit.digitValue() - 1;
    // A character that is no digit has the value -1, so it fails the first test just as 0 does.
    return n >= 0 && n < 9 && n < shown ? n : -1;
}

} // namespace StripRow
