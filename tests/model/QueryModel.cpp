#include "QueryModel.h"

#include "QueryText.h"
#include "WebAddress.h"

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
