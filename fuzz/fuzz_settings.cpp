// Any bytes as the settings file, read through Settings in a folder of its
// own: every value read is one the program offers, a damaged file is kept
// aside rather than lost, and what is set afterwards is written and read
// back whole.
#include "Settings.h"
#include "TypingMode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

QTemporaryDir *home = nullptr;

[[noreturn]] void failed(const char *what)
{
    std::fprintf(stderr, "settings: %s\n", what);
    std::abort();
}

void checkRanges(const Settings &s)
{
    if (const std::optional<int> size = s.windowSize();
        size && std::find(std::begin(Settings::kSizes), std::end(Settings::kSizes), *size) == std::end(Settings::kSizes))
        failed("a window size the program does not offer");
    if (s.zoom() < Settings::kZoomMin || s.zoom() > Settings::kZoomMax)
        failed("a zoom out of range");
    if (const std::optional<QString> mode = s.writingMode()) {
        const auto rows = TypingModes::rows();
        if (std::none_of(rows.begin(), rows.end(), [&](const TypingModeRow &r) { return *mode == QLatin1StringView(r.name); }))
            failed("a writing mode not in the table");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    home = new QTemporaryDir;
    // Nothing of the user's own is read or written.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home->filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home->filePath(QStringLiteral("data"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home->filePath(QStringLiteral("cache"))));
    static int argc = 1;
    static char name[] = "fuzz_settings";
    static char *argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A new name each time: QSettings keeps what it read of a file by name.
    static int n = 0;
    const QString folder = home->filePath(QStringLiteral("config/Zarnab"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/Zarnab-%1.conf").arg(++n);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
            failed("cannot write the input");
    }
    const auto mode = QString::fromLatin1(TypingModes::rows().front().name);
    constexpr Settings::Flag flags[] = {Settings::Flag::ShowInvisible, Settings::Flag::SpellCheck,
                                        Settings::Flag::TypeIntoOthers};
    bool set[std::size(flags)] = {};
    {
        Settings s(path);
        checkRanges(s);
        for (std::size_t i = 0; i < std::size(flags); ++i) {
            set[i] = !s.flag(flags[i]);
            s.setFlag(flags[i], set[i]);
        }
        s.setZoom(Settings::kZoomMin + int(size % 200));
        s.setWindowSize(125);
        s.setWritingMode(mode);
        if (!s.sync())
            failed("the settings could not be written");
    }
    Settings again(path);
    checkRanges(again);
    if (again.zoom() != Settings::kZoomMin + int(size % 200) || again.windowSize() != 125
        || again.writingMode() != mode)
        failed("a value set was not read back");
    for (std::size_t i = 0; i < std::size(flags); ++i)
        if (again.flag(flags[i]) != set[i])
            failed("a choice set was not read back");
    return 0;
}
