#include "QueryText.h"

#include "CompositionArea.h"
#include "WebAddress.h"

bool isBlankText(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0x20)
            return false;
    }
    return true;
}

QString docline(const CompositionArea &area)
{
    // The blank test stops at the first line with text in it; the field keeps
    // the encoded lines, so a click re-encodes only the paragraph it changed.
    bool blank = true;
    area.forEachDisplayLine([&blank](QStringView line) {
        blank = isBlankText(line);
        return blank;
    });
    if (blank)
        return QString();
    return area.joinedDisplayLines(&appendPercentEncoded, QLatin1StringView("%0A"));
}

QString wholeTextQuery(const CompositionArea &area)
{
    return percentEncode(area.text());
}
