// Helper for open_address.sh. "open": hands hostile addresses to the real
// openAddress (QDesktopServices, so xdg-open from PATH) and prints, one a
// line, those that must reach the browser. "which ARG ADDRESS...": prints the
// index of the address that the browser's argument ARG reads as exactly, or
// fails.
#include "OpenAddress.h"
#include "QueryModel.h"
#include "QueryText.h"
#include "WebAddress.h"

#include <QGuiApplication>
#include <QUrl>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == QLatin1String("which")) {
        const QString got = QUrl(args[2]).toString(QUrl::FullyEncoded);
        const qsizetype at = args.indexOf(got, 3);
        if (at < 0)
            return 1;
        std::printf("%lld\n", (long long)(at - 3));
        return 0;
    }
    if (args.size() != 2 || args[1] != QLatin1String("open"))
        return 2;

    const QString search = buildAddress(WebEntry::WebSearch);
    const QString texts[] = {
        QStringLiteral("x&y #z ?a=b %41 +"),
        QStringLiteral("a\r\nb\tc") + QChar(0) + QStringLiteral("\x01\x7F"),
        QStringLiteral("$(touch /tmp/zarnab-pwned) `id` ; | > < ' \" \\ * -- --help"),
        QStringLiteral("\u202E\u2066\u0633\u0644\u0627\u0645\u202C\u200F") + QChar(0xDC00),
    };
    QStringList expected;
    for (const QString &text : texts) {
        expected << buildAddress(WebEntry::SocialSearch, percentEncode(text));
        expected << buildTranslationAddress(u"en", doclineFromLines(text, text.split(QStringLiteral("\r\n"))));
    }
    // The longest address that goes, and one unit more, which does not.
    expected << search + QString(kMaxAddressLength - search.size(), u'a');
    const QString tooLong = search + QString(kMaxAddressLength - search.size() + 1, u'b');

    for (const QString &address : expected)
        openAddress(address);
    openAddress(tooLong);
    for (const QString &address : expected)
        std::printf("%s\n", qPrintable(address));
    return 0;
}
