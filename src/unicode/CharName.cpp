/*
 * Turns code points into readable text: the Unicode name from ICU, the U+ number, or both, with
 * the number standing in where ICU has no name.
 */
#include "CharName.h"

#include <unicode/uchar.h>

QString charName(char32_t codePoint)
{
    char buffer[128];
    UErrorCode error = U_ZERO_ERROR;
    // A name too long for the buffer is reported as a failure and so counts as none. The length is
    // passed on, so no terminator is needed.
    const int32_t length = u_charName(UChar32(codePoint), U_UNICODE_CHAR_NAME, buffer,
                                      int32_t(sizeof buffer), &error);
    if (U_FAILURE(error) || length <= 0)
        return {};
    return QString::fromLatin1(buffer, length);
}

QString codePointText(char32_t codePoint)
{
    // Four is a minimum width: 0x628 gives U+0628, while 0x1F600 keeps its five digits.
    return QStringLiteral("U+%1").arg(uint(codePoint), 4, 16, QLatin1Char('0')).toUpper();
}

QString codePointLabel(char32_t codePoint)
{
    const QString name = charName(codePoint);
    const QString number = codePointText(codePoint);
    return name.isEmpty() ? number : number + QLatin1Char(' ') + name;
}

QStringList codePointLabels(QStringView text)
{
    QStringList labels;
    for (char32_t cp : text.toUcs4())
        labels.append(codePointLabel(cp));
    return labels;
}

QString charNames(QStringView text)
{
    QStringList names;
    for (char32_t cp : text.toUcs4()) {
        const QString name = charName(cp);
        names.append(name.isEmpty() ? codePointText(cp) : name);
    }
    return names.join(QStringLiteral(", "));
}
