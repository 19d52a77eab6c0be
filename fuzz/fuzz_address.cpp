// Any UTF-16 text through the query texts and every address: each address
// parses strictly, keeps its fixed scheme, host and fixed part, and its query
// decodes back to the text (a lone surrogate as U+FFFD).
#include "CompositionArea.h"
#include "QueryText.h"
#include "WebAddress.h"

#include <QApplication>
#include <QStringDecoder>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace {

CompositionArea *area = nullptr;

[[noreturn]] void failed(const char *what, const QString &address)
{
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(address.left(400)));
    std::abort();
}

// What UTF-8 can carry of the text: well-formed pairs stay, lone halves
// become U+FFFD. Written apart from the encoder, the way a reader sees it.
QString carried(QStringView text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out.append(c);
            out.append(text[++i]);
        } else {
            out.append(c.isSurrogate() ? QChar(QChar::ReplacementCharacter) : c);
        }
    }
    return out;
}

bool blank(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() > 0x20)
            return false;
    }
    return true;
}

void checkEncoded(const QString &encoded, const QString &text)
{
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const char16_t c = encoded[i].unicode();
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
                                || c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved)
            continue;
        const auto hex = [&](qsizetype k) {
            const char16_t h = k < encoded.size() ? encoded[k].unicode() : 0;
            return (h >= '0' && h <= '9') || (h >= 'A' && h <= 'F');
        };
        if (c != '%' || !hex(i + 1) || !hex(i + 2))
            failed("encoded text holds a raw character", encoded);
        i += 2;
    }
    // A browser decodes UTF-8 without dropping a leading U+FEFF; QUrl's own
    // decoder would drop it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString decoded = utf8.decode(QByteArray::fromPercentEncoding(encoded.toLatin1()));
    const QString expected = carried(text);
    if (decoded != expected) {
        qsizetype at = 0;
        while (at < decoded.size() && at < expected.size() && decoded[at] == expected[at])
            ++at;
        std::fprintf(stderr, "decoded %lld units, expected %lld, first difference at %lld\n",
                     (long long)decoded.size(), (long long)expected.size(), (long long)at);
        failed("encoded text does not decode back", encoded);
    }
}

// The query must sit whole in the component the fixed part ends in, after
// that fixed part, with everything before it as the empty query gives it.
void checkAddress(const QString &address, const QString &emptyAddress, const QString &query)
{
    if (!address.startsWith(emptyAddress) || address.size() != emptyAddress.size() + query.size())
        failed("fixed part changed", address);
    const QUrl url(address, QUrl::StrictMode);
    const QUrl bare(emptyAddress, QUrl::StrictMode);
    if (!url.isValid() || !bare.isValid())
        failed("address does not parse strictly", address);
    if (url.toString(QUrl::FullyEncoded) != address)
        failed("address does not read back as itself", address);
    if (url.scheme() != bare.scheme() || url.host() != bare.host() || url.port() != bare.port()
        || !url.userInfo().isEmpty())
        failed("scheme or host changed", address);
    const auto fe = QUrl::FullyEncoded;
    if (bare.hasFragment()) {
        if (url.path(fe) != bare.path(fe) || url.query(fe) != bare.query(fe)
            || url.fragment(fe) != bare.fragment(fe) + query)
            failed("query text left the fragment", address);
    } else if (bare.hasQuery()) {
        if (url.path(fe) != bare.path(fe) || url.hasFragment() || url.query(fe) != bare.query(fe) + query)
            failed("query text left the query", address);
    } else if (url.hasQuery() || url.hasFragment() || url.path(fe) != bare.path(fe) + query) {
        failed("query text left the path", address);
    }
}

void checkAll(const QString &text, const QString &doclineQuery, const QStringList &lines)
{
    const QString whole = percentEncode(text);
    checkEncoded(whole, text);
    for (WebEntry e : {WebEntry::WebSearch, WebEntry::VideoSearch, WebEntry::SocialSearch})
        checkAddress(buildAddress(e, whole), buildAddress(e), whole);

    if (blank(text)) {
        if (!doclineQuery.isEmpty())
            failed("blank text gave a query", doclineQuery);
    } else {
        checkEncoded(doclineQuery, lines.join(u'\n'));
        if (doclineQuery.count(QStringLiteral("%0A")) < lines.size() - 1)
            failed("lines not joined by %0A", doclineQuery);
    }
    for (const TranslationTarget &t : kTranslationTargets) {
        const QString code = QString::fromLatin1(t.code);
        checkAddress(buildTranslationAddress(code, doclineQuery), buildTranslationAddress(code, QString()),
                     doclineQuery);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_address";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
    area = new CompositionArea;
    area->resize(847, 202);
    area->show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Little-endian UTF-16, whatever it holds.
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    for (size_t i = 0; i + 1 < size; i += 2)
        text[qsizetype(i / 2)] = QChar(char16_t(data[i] | (data[i + 1] << 8)));

    // The pure functions, with the text's own lines.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    checkAll(text, doclineFromLines(text, lines), lines);

    // The same through the real field, which wraps and keeps breaks as CR LF.
    area->setText(text);
    const QString held = area->text();
    if (wholeTextQuery(*area) != percentEncode(held))
        failed("whole-text query is not the field's text", held);
    checkAll(held, docline(*area), area->displayLines());
    return 0;
}
