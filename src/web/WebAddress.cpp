/*
 * Holds the table of web addresses and does the percent-encoding for the text put into them. The
 * two build functions look up a row, join its parts into a prefix and append a query that is
 * already encoded; they encode nothing themselves. percentEncode is a wrapper around
 * appendPercentEncoded, which can also add to a string that already has content.
 */
#include "WebAddress.h"

#include "BuildSettings.h"

#include <array>

namespace {

// The three search rows end in "=", so that the encoded query can follow directly.
constexpr std::array<WebEntryRow, 6> kEntries = {{
    {WebEntry::Translation, "https", BuildSettings::translationHost, "/#auto/"},
    {WebEntry::WebSearch, "http", BuildSettings::webSearchHost, "/#hl=fr&q="},
    {WebEntry::VideoSearch, "http", BuildSettings::videoSearchHost, "/results?search_type=&search_query="},
    {WebEntry::SocialSearch, "https", BuildSettings::socialSearchHost, "/search.php?q="},
    {WebEntry::PersianKeyboardPage, "http", BuildSettings::makerHost, "/farsi-persian/index.php?clavier=persan"},
    {WebEntry::MakerSite, "http", BuildSettings::makerHost, "/"},
}};

// webEntryRow indexes the table by the entry's value.
constexpr bool entriesInEnumOrder()
{
    // Runs at compile time, so two swapped rows stop the build instead of opening the wrong site.
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        if (std::size_t(kEntries[i].entry) != i)
            return false;
    }
    return true;
}
static_assert(entriesInEnumOrder(), "kEntries must list the entries in the order of WebEntry");

QString prefixOf(const WebEntryRow &row)
{
    return QLatin1StringView(row.scheme) + QLatin1StringView("://") + QLatin1StringView(row.host)
           + QLatin1StringView(row.fixedPart);
}

} // namespace

// There is no range check here: a new WebEntry value needs its own row in the table.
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
    QString out;
    appendPercentEncoded(out, text);
    return out;
}

void appendPercentEncoded(QString &out, QStringView text)
{
    // Written straight from UTF-16: a web click on a long text encodes
    // megabytes, and a detour through toUtf8 and per-character appends
    // costs several times more.
    static constexpr char hex[] = "0123456789ABCDEF";
    const qsizetype start = out.size();
    const qsizetype needed = start + 9 * text.size(); // 3 bytes a unit at most, 3 chars a byte
    // At least doubles the capacity, so that appending many lines to one string does not
    // reallocate for each of them.
    if (out.capacity() < needed)
        out.reserve(qMax(needed, 2 * out.capacity()));
    // Grows to the worst case first, so the loop can write without checks; the last line cuts off
    // the unused rest. The data pointer is taken only afterwards, since resizing may move the
    // buffer.
    out.resize(needed);
    QChar *dst = out.data() + start;
    const auto putByte = [&dst](char32_t b) {
        *dst++ = QLatin1Char('%');
        *dst++ = QLatin1Char(hex[b >> 4]);
        *dst++ = QLatin1Char(hex[b & 0xF]);
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t u = text[i].unicode();
        if (u < 0x80) {
            const bool unreserved = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')
                                    || (u >= '0' && u <= '9') || u == '-' || u == '.' || u == '_'
                                    || u == '~';
            if (unreserved)
                *dst++ = QChar(u);
            else
                putByte(u);
        } else if (u < 0x800) {
            // Two bytes: U+00E9 gives C3 and A9, written "%C3%A9".
            putByte(0xC0 | (u >> 6));
            putByte(0x80 | (u & 0x3F));
        } else if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            // The increment consumes the low surrogate as well. The pair becomes four bytes, 12
            // characters, within the 18 reserved for two units: U+1F600 gives "%F0%9F%98%80".
            u = QChar::surrogateToUcs4(char16_t(u), text[++i].unicode());
            putByte(0xF0 | (u >> 18));
            putByte(0x80 | ((u >> 12) & 0x3F));
            putByte(0x80 | ((u >> 6) & 0x3F));
            putByte(0x80 | (u & 0x3F));
        } else {
            // Qt would write a lone surrogate as "?", which reads like a typed
            // question mark; U+FFFD says plainly that something was lost.
            if (QChar::isSurrogate(u))
                u = QChar::ReplacementCharacter;
            // Three bytes: U+20AC gives "%E2%82%AC", and a lone surrogate ends up as "%EF%BF%BD".
            putByte(0xE0 | (u >> 12));
            putByte(0x80 | ((u >> 6) & 0x3F));
            putByte(0x80 | (u & 0x3F));
        }
    }
    out.resize(dst - out.constData());
}

QString buildAddress(WebEntry entry, const QString &encodedQuery)
{
    return prefixOf(webEntryRow(entry)) + encodedQuery;
}

QString buildTranslationAddress(QStringView targetCode, const QString &encodedQuery)
{
    // The code and a slash come before the query: "de" and "a%20b" end the address in
    // "/#auto/de/a%20b".
    return prefixOf(webEntryRow(WebEntry::Translation)) + targetCode.toString() + QLatin1Char('/') + encodedQuery;
}
