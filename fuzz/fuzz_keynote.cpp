// Any bytes as a note of lent keys: a line is taken only as the sender
// writes it (a keycode X can have, a keysym the sender lends, the key's own
// keysyms all NoSymbol), every line is either taken or counted damaged, and
// what is taken is written back to the same bytes and read back the same.
#include "LentKeys.h"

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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const LentKeys::Note note = LentKeys::parseNote(bytes);
    require(note.lines.size() + note.damaged <= bytes.count('\n') + 1, "more lines than the note has");
    for (const LentKeys::Line &line : note.lines) {
        require(line.key.code >= 8 && line.key.code <= 255, "a keycode X cannot have");
        require(LentKeys::isLendable(line.key.sym), "a keysym the sender never lends");
        require(!line.key.original.isEmpty(), "a key without its own keysyms");
        for (quint32 s : line.key.original)
            require(s == 0, "a key that had something on it");
        require(LentKeys::parseLine(LentKeys::lineText(line)) == line, "a line that does not read back");
        require(bytes.contains(LentKeys::lineText(line) + '\n'), "a line not in the note as written");
    }
    const QByteArray text = LentKeys::noteText(note.lines);
    const LentKeys::Note again = LentKeys::parseNote(text);
    require(again.damaged == 0 && again.lines == note.lines, "the lines taken do not read back");
    // Any single line, whatever it holds, is one line or none.
    if (!bytes.contains('\n')) {
        const std::optional<LentKeys::Line> line = LentKeys::parseLine(bytes);
        require(!line || LentKeys::lineText(*line) == bytes, "a line taken that is not as written");
    }
    return 0;
}
