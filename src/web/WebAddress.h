#pragma once

#include <QString>
#include <QStringView>

// The fixed web addresses the program opens. An address is
// scheme + "://" + host + fixed part + query text.
enum class WebEntry { Translation, WebSearch, VideoSearch, SocialSearch, PersianKeyboardPage, MakerSite };

struct WebEntryRow {
    WebEntry entry;
    const char *scheme;
    const char *host;
    const char *fixedPart; // for Translation, the part before the target code
};

const WebEntryRow &webEntryRow(WebEntry entry);
QString hostOf(WebEntry entry);

// UTF-8, every byte outside A-Z a-z 0-9 - . _ ~ written as %XX; a lone
// surrogate goes as U+FFFD.
QString percentEncode(QStringView text);
void appendPercentEncoded(QString &out, QStringView text);

// `query` must already be encoded (see percentEncode and docline).
QString buildAddress(WebEntry entry, const QString &encodedQuery = QString());
QString buildTranslationAddress(QStringView targetCode, const QString &encodedQuery);
