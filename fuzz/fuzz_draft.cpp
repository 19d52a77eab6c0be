// Drafts of any bytes: the left-overs found are never blank, and texts
// written as a draft are read back the same and whole.
#include "Draft.h"
#include "DraftFile.h"
#include "FuzzFolder.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QFileInfo>

#include <algorithm>

namespace {

[[noreturn]] void failed(const char *what)
{
    FuzzFolder::failed("fuzz_draft", what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString folder = FuzzFolder::fresh();
    const std::string bytes = input.ConsumeRandomLengthString(1 << 16);
    FuzzFolder::put(folder + QStringLiteral("/draft.txt"), bytes);
    Draft draft([] { return QString(); }, folder);
    for (const Draft::LeftOver &left : draft.leftOvers()) {
        if (left.text.trimmed().isEmpty())
            failed("a blank left-over");
    }
    DraftFile::decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));

    // Any texts, from the rest as UTF-16 (lone surrogates become U+FFFD on the way).
    QStringList texts;
    while (input.remaining_bytes() > 0 && texts.size() < 4) {
        const std::string piece = input.ConsumeRandomLengthString(4096);
        texts.append(QString::fromUtf16(reinterpret_cast<const char16_t *>(piece.data()), qsizetype(piece.size() / 2)));
    }
    if (texts.isEmpty())
        return 0;
    const QString path = folder + QStringLiteral("/written.txt");
    if (!DraftFile::write(path, texts))
        failed("a draft could not be written");
    // Texts that are all empty leave no draft to read.
    if (std::all_of(texts.cbegin(), texts.cend(), [](const QString &t) { return t.isEmpty(); })) {
        if (QFileInfo::exists(path))
            failed("a draft of nothing but empty texts was left");
        return 0;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        failed("a draft written cannot be read");
    const DraftFile::Decoded back = DraftFile::decode(f.readAll());
    for (QString &text : texts)
        text = QString::fromUtf8(text.toUtf8());
    if (!back.utf8 || !back.whole || back.texts != texts)
        failed("texts written as a draft are not read back the same");
    return 0;
}
