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

QString doclineFromLines(const QString &wholeText, const QStringList &lines)
{
    // Trimming only decides whether there is any text; lines keep their spaces.
    if (isBlankText(wholeText))
        return QString();
    QString result;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            result += QLatin1StringView("%0A");
        result += percentEncode(lines.at(i));
    }
    return result;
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
