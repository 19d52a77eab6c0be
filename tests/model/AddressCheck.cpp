/*
 * Checks built web addresses against the text they should carry; a problem comes back as a
 * message, and an empty string means none was found. encodingProblem decodes the percent-encoding
 * and compares it with what carriedText expects. addressProblem takes an already encoded query and
 * checks that appending it left the rest of the address as it was.
 */
#include "AddressCheck.h"

#include <QStringDecoder>
#include <QUrl>

QString carriedText(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A valid pair is copied whole. A lone surrogate has no UTF-8 form and becomes U+FFFD, one
        // unit for one, so the length stays the same.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out.append(c);
            out.append(text[++i]);
        } else {
            out.append(c.isSurrogate() ? QChar(QChar::ReplacementCharacter) : c);
        }
    }
    return out;
}

QString encodingProblem(const QString &encoded, QStringView text)
{
    const auto isHex = [&](qsizetype k) {
        // Past the end reads as 0, no hex digit, so a text ending in "%4" is reported. Lower-case
        // digits are refused too.
        const char16_t h = k < encoded.size() ? encoded[k].unicode() : 0;
        return (h >= '0' && h <= '9') || (h >= 'A' && h <= 'F');
    };
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const char16_t c = encoded[i].unicode();
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
            || c == '_' || c == '~')
            continue;
        if (c != '%' || !isHex(i + 1) || !isHex(i + 2))
            return QStringLiteral("raw character at %1").arg(i);
        i += 2;
    }
    // A browser decodes UTF-8 without dropping a leading U+FEFF; QUrl's own
    // decoder would drop it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString decoded = utf8.decode(QByteArray::fromPercentEncoding(encoded.toLatin1()));
    const QString expected = carriedText(text);
    if (decoded == expected)
        return {};
    // When one text is the start of the other, this stops at the shorter length: "abc" against
    // "abcd" gives 3.
    qsizetype at = 0;
    while (at < decoded.size() && at < expected.size() && decoded[at] == expected[at])
        ++at;
    return QStringLiteral("decodes to %1 units, expected %2, first difference at %3")
        .arg(decoded.size())
        .arg(expected.size())
        .arg(at);
}

QString addressProblem(const QString &address, const QString &emptyAddress, const QString &query)
{
    if (!address.startsWith(emptyAddress) || address.size() != emptyAddress.size() + query.size())
        return QStringLiteral("fixed part changed");
    const QUrl url(address, QUrl::StrictMode);
    const QUrl bare(emptyAddress, QUrl::StrictMode);
    if (!url.isValid() || !bare.isValid())
        return QStringLiteral("does not parse strictly: ") + url.errorString();
    const auto fe = QUrl::FullyEncoded;
    // Catches whatever QUrl would rewrite, such as a raw space or an upper-case letter in the
    // host.
    if (url.toString(fe) != address)
        return QStringLiteral("does not read back as itself");
    if (url.scheme() != bare.scheme() || url.host() != bare.host() || url.port() != bare.port()
        || !url.userInfo().isEmpty())
        return QStringLiteral("scheme or host changed");
    // The query must land in the last part the empty address has: fragment, else query, else path.
    // After "?q=", the text "a%20b" must read back as "q=a%20b", while a raw '#' would open a
    // fragment and be reported.
    if (bare.hasFragment()) {
        if (url.path(fe) != bare.path(fe) || url.query(fe) != bare.query(fe)
            || url.fragment(fe) != bare.fragment(fe) + query)
            return QStringLiteral("query text left the fragment");
    } else if (bare.hasQuery()) {
        if (url.path(fe) != bare.path(fe) || url.hasFragment() || url.query(fe) != bare.query(fe) + query)
            return QStringLiteral("query text left the query");
    } else if (url.hasQuery() || url.hasFragment() || url.path(fe) != bare.path(fe) + query) {
        return QStringLiteral("query text left the path");
    }
    return {};
}
