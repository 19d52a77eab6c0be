// Any UTF-16 text through the query texts and every address: each address
// parses strictly, keeps its fixed scheme, host and fixed part, and its query
// decodes back to the text (a lone surrogate as U+FFFD).
#include "AddressCheck.h"
#include "CompositionArea.h"
#include "QueryModel.h"
#include "QueryText.h"
#include "TranslationColumn.h"
#include "WebAddress.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

CompositionArea *area = nullptr;

void require(const QString &problem, const char *what, const QString &subject)
{
    if (problem.isEmpty())
        return;
    std::fprintf(stderr, "%s: %s\n  in: %s\n", what, qPrintable(problem), qPrintable(subject.left(400)));
    std::abort();
}

bool blank(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() > 0x20)
            return false;
    }
    return true;
}

void checkAll(const QString &text, const QString &doclineQuery, const QStringList &lines)
{
    const QString whole = percentEncode(text);
    require(encodingProblem(whole, text), "whole-text query", whole);
    for (WebEntry e : {WebEntry::WebSearch, WebEntry::VideoSearch, WebEntry::SocialSearch}) {
        const QString address = buildAddress(e, whole);
        require(addressProblem(address, buildAddress(e), whole), "search address", address);
    }

    if (blank(text))
        require(doclineQuery.isEmpty() ? QString() : QStringLiteral("not empty"), "docline of a blank text",
                doclineQuery);
    else
        require(encodingProblem(doclineQuery, lines.join(u'\n')), "docline", doclineQuery);
    for (const TranslationButton &t : kTranslationButtons) {
        const QString code = QString::fromLatin1(t.code);
        const QString address = buildTranslationAddress(code, doclineQuery);
        require(addressProblem(address, buildTranslationAddress(code, QString()), doclineQuery),
                "translation address", address);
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
    require(wholeTextQuery(*area) == percentEncode(held) ? QString() : QStringLiteral("differs"),
            "whole-text query against the field's text", held);
    checkAll(held, docline(*area), area->displayLines());
    return 0;
}
