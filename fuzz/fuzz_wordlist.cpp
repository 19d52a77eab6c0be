// Any bytes as a list kept for the user (the user's words, learned
// spellings): reading never fails in any other way than saying why, and a
// list read whole writes back to the same bytes and reads back the same.
#include "UserFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

QTemporaryDir *folder = nullptr;
const QByteArrayView kKind = "zarnab-words 1";

[[noreturn]] void failed(const char *what)
{
    std::fprintf(stderr, "wordlist: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static int argc = 1;
    static char name[] = "fuzz_wordlist";
    static char *argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = folder->filePath(QStringLiteral("words.txt"));
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            failed("cannot write the input");
    }
    const UserFile::List list = UserFile::readList(path, kKind, 1 << 20);
    if (list.status == UserFile::Read::Missing)
        failed("a file there read as missing");
    if (list.status == UserFile::Read::Failed) {
        if (list.error.isEmpty() || !list.lines.isEmpty())
            failed("a list refused without a reason, or with lines");
        return 0;
    }
    if (!list.error.isEmpty())
        failed("a list read with an error");
    for (const QString &line : list.lines)
        if (line.contains(u'\n'))
            failed("a line holds a break");
    // What was read whole is what is written back.
    const QString copy = folder->filePath(QStringLiteral("copy.txt"));
    if (!UserFile::writeList(copy, kKind, list.lines))
        failed("cannot write the list back");
    QFile back(copy);
    if (!back.open(QIODevice::ReadOnly) || back.readAll() != bytes)
        failed("the list written back differs from the file read");
    const UserFile::List again = UserFile::readList(copy, kKind, 1 << 20);
    if (again.status != UserFile::Read::Ok || again.lines != list.lines)
        failed("the list written back reads differently");
    return 0;
}
