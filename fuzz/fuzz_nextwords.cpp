// Any bytes as a next-word image: the reader refuses an image whose layout
// is wrong and, whatever lies inside one it takes, answers every lookup
// without reading outside it, offering only words it holds.
#include "NextWords.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

void require(bool ok, const char *what)
{
    if (ok)
        return;
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A copy of exactly the input, so that reading past it is caught.
    const QByteArray image(reinterpret_cast<const char *>(data), qsizetype(size));
    const NextWords table(image);
    const NextWords::Context contexts[] = {
        {}, NextWords::contextOf({}), NextWords::contextOf(u"در "), NextWords::contextOf(u"کتاب را "),
        NextWords::contextOf(u"في البيت "), {QStringLiteral("^"), QStringLiteral("^")},
    };
    for (const auto &context : contexts) {
        for (const QString &prefix : {QString(), QStringLiteral("ک"), QStringLiteral("ال")}) {
            const auto found = table.after(context, 9, prefix);
            require(table.isValid() || found.isEmpty(), "a refused image offered words");
            require(found.size() <= 9, "more words than asked for");
            for (const auto &s : found)
                require(!s.word.isEmpty() && s.score >= 0, "an empty word or a negative score");
        }
    }
    return 0;
}
