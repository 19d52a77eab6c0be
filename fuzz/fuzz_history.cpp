// History over any history file and long text's file: reading never fails,
// a text given back whole is the text noted for it, and a text added is
// read back whole by another History, as another copy of the program would.
#include "FuzzFolder.h"
#include "History.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

using FuzzFolder::put;

[[noreturn]] void failed(const char *what)
{
    FuzzFolder::failed("fuzz_history", what);
}

// A Persian text with a ZWNJ and marks, below or above the inline limit.
QString persian(int repeat, bool isLong)
{
    QString text = QStringLiteral("می\u200Cخواهم بِنویسم ") + QString::number(repeat);
    if (isLong)
        text = text.repeated(int(History::kInlineLimit / text.size()) + 2);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString folder = FuzzFolder::fresh();
    const QString path = folder + QStringLiteral("/history.json");
    put(path, input.ConsumeRandomLengthString(1 << 16));
    put(folder + QStringLiteral("/history/text-x.txt"), input.ConsumeRandomLengthString(1 << 17));

    History history(path);
    for (int i = 0; i < history.entries().size(); ++i) {
        const History::Entry entry = history.entries().at(i);
        History::label(entry);
        bool whole = false;
        const QString text = history.fullText(i, &whole);
        if (whole && !entry.file.isEmpty() && text.size() != entry.length)
            failed("a long text given back whole is not its noted length");
        if (!whole && !text.startsWith(entry.text))
            failed("a damaged text's start is not its head");
    }
    for (int round = 0; round < 3 && input.remaining_bytes() > 0; ++round) {
        const QString text = persian(input.ConsumeIntegral<uint8_t>(), input.ConsumeIntegralInRange(0, 7) == 0);
        if (input.ConsumeBool()) {
            if (history.add(text)) {
                History other(path);
                bool whole = false;
                if (other.entries().isEmpty() || other.fullText(0, &whole) != text || !whole)
                    failed("a text added is not read back whole");
            }
        } else if (history.clear() && !History(path).entries().isEmpty()) {
            failed("a cleared history is not empty");
        }
    }
    return 0;
}
