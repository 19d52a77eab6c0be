#pragma once

// What the targets over the user's files share: the application object,
// a folder of their own, emptied for each input, files put there byte for
// byte, and a failure that says what was wrong. Included by one target's
// single source, so it may define libFuzzer's start.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace FuzzFolder {

// The folder, made at the first call and emptied at each.
inline QString fresh()
{
    static QTemporaryDir dir;
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
    return dir.path();
}

inline void put(const QString &path, const std::string &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        std::abort();
}

[[noreturn]] inline void failed(const char *target, const char *what)
{
    std::fprintf(stderr, "%s: %s\n", target, what);
    std::abort();
}

} // namespace FuzzFolder

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}
