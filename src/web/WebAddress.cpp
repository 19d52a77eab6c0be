#include "WebAddress.h"

#include "BuildSettings.h"

namespace {

constexpr std::array<WebEntryRow, 6> kEntries = {{
    {WebEntry::Translation, "https", BuildSettings::translationHost, "/#auto/"},
    {WebEntry::WebSearch, "http", BuildSettings::webSearchHost, "/#hl=fr&q="},
    {WebEntry::VideoSearch, "http", BuildSettings::videoSearchHost, "/results?search_type=&search_query="},
    {WebEntry::SocialSearch, "https", BuildSettings::socialSearchHost, "/search.php?q="},
    {WebEntry::PersianKeyboardPage, "http", BuildSettings::makerHost, "/farsi-persian/index.php?clavier=persan"},
    {WebEntry::MakerSite, "http", BuildSettings::makerHost, "/"},
}};

QString prefixOf(const WebEntryRow &row)
{
    return QLatin1StringView(row.scheme) + QLatin1StringView("://") + QLatin1StringView(row.host)
           + QLatin1StringView(row.fixedPart);
}

// Qt would write a lone surrogate as "?", which reads like a typed question
// mark; U+FFFD says plainly that something could not be carried.
QString withoutLoneSurrogates(QStringView text)
{
    QString out = text.toString();
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        if (c.isHighSurrogate() && i + 1 < out.size() && out.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            out[i] = QChar::ReplacementCharacter;
    }
    return out;
}

} // namespace

const std::array<TranslationTarget, 9> kTranslationTargets = {{
    {"fa", "Persian"},
    {"ar", "Arabic"},
    {"fr", "French"},
    {"en", "English"},
    {"es", "Spanish"},
    {"it", "Italian"},
    {"de", "German"},
    {"tr", "Turkish"},
    {"ru", "Russian"},
}};

const WebEntryRow &webEntryRow(WebEntry entry)
{
    return kEntries[std::size_t(entry)];
}

QString hostOf(WebEntry entry)
{
    return QString::fromLatin1(webEntryRow(entry).host);
}

QString percentEncode(QStringView text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = withoutLoneSurrogates(text).toUtf8();
    QString out;
    out.reserve(utf8.size() * 3);
    for (const char ch : utf8) {
        const auto b = static_cast<unsigned char>(ch);
        const bool unreserved = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')
                                || (b >= '0' && b <= '9') || b == '-' || b == '.' || b == '_'
                                || b == '~';
        if (unreserved) {
            out.append(QChar(b));
        } else {
            out.append(QChar('%'));
            out.append(QChar(hex[b >> 4]));
            out.append(QChar(hex[b & 0xF]));
        }
    }
    return out;
}

QString buildAddress(WebEntry entry, const QString &encodedQuery)
{
    return prefixOf(webEntryRow(entry)) + encodedQuery;
}

QString buildTranslationAddress(QStringView targetCode, const QString &encodedQuery)
{
    return prefixOf(webEntryRow(WebEntry::Translation)) + targetCode.toString() + QLatin1Char('/') + encodedQuery;
}
