#include "SettingsFormat.h"

#include "WriteNotes.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDevice>
#include <QMutex>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <algorithm>

namespace SettingsFormat {

namespace {

// A scratch file of its own name each time: QSettings keeps what it read
// of a file by its name.
QString scratch(const QTemporaryDir &dir)
{
    static QAtomicInt n;
    return dir.filePath(QStringLiteral("%1.ini").arg(n.fetchAndAddRelaxed(1)));
}

bool put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// A settings file is text: random bytes that Qt's lenient reader takes for
// keys are damage all the same.
bool isText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return !utf8.hasError()
        && std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x20 && c != u'\n' && c != u'\r' && c != u'\t'; });
}

bool parse(const QByteArray &bytes, QSettings::SettingsMap &map)
{
    QTemporaryDir dir;
    const QString path = scratch(dir);
    if (!dir.isValid() || !put(path, bytes))
        return false;
    QSettings ini(path, QSettings::IniFormat);
    for (const QString &key : ini.allKeys())
        if (!key.isEmpty()) // a line "=x" of a damaged file names nothing
            map.insert(key, ini.value(key));
    return ini.status() == QSettings::NoError && isText(bytes);
}

// Qt's INI text of `map`, through a scratch file in `dir`.
QByteArray serialised(const QTemporaryDir &dir, const QSettings::SettingsMap &map)
{
    const QString path = scratch(dir);
    {
        QSettings ini(path, QSettings::IniFormat);
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            ini.setValue(it.key(), it.value());
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return {};
    }
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The INI text of `map`; empty when it could not be made whole. The
// scratch files are written through QSaveFile too: on a full temporary
// folder the first is cut short or empty and the second, written while the
// first still takes its room, empty; twice the same text, not empty, is
// whole.
QByteArray text(const QSettings::SettingsMap &map)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return {};
    const QByteArray first = serialised(dir, map);
    const QByteArray second = serialised(dir, map);
    return first == second ? first : QByteArray();
}

QMutex damagedLock;
QSet<QString> damagedFiles;

// What could be read of a damaged file is used, as Qt's INI reader does: a
// read that fails would have QSettings drop it all. The damage is noted
// instead, for damaged().
bool read(QIODevice &device, QSettings::SettingsMap &map)
{
    const bool whole = parse(device.readAll(), map);
    const auto *file = qobject_cast<QFileDevice *>(&device);
    const QString path = file ? file->fileName() : QString();
    QMutexLocker locker(&damagedLock);
    if (whole)
        damagedFiles.remove(path);
    else
        damagedFiles.insert(path);
    return true;
}

bool write(QIODevice &device, const QSettings::SettingsMap &map)
{
    auto *file = qobject_cast<QFileDevice *>(&device);
    const QString path = file ? file->fileName() : QString();
    // An empty key, read from a damaged file, cannot be written.
    QSettings::SettingsMap writable = map;
    writable.remove(QString());
    const QByteArray bytes = text(writable);
    if (bytes.isEmpty() && !writable.isEmpty()) {
        WriteNotes::instance().failed(path, QCoreApplication::translate("SettingsFormat", "the temporary folder is full"));
        return false;
    }
    // QSaveFile holds up to 16 KB and only writes them at its commit, where
    // a failure no longer stops it: they are flushed here, and checked.
    if (device.write(bytes) != bytes.size() || (file && !file->flush())) {
        WriteNotes::instance().failed(path, device.errorString());
        return false;
    }
    return true;
}

} // namespace

bool damaged(const QString &path)
{
    QMutexLocker locker(&damagedLock);
    return damagedFiles.contains(path);
}

// Its files are named as Qt's INI format names them (Zarnab.ini).
QSettings::Format format()
{
    static const QSettings::Format registered = QSettings::registerFormat(QStringLiteral("ini"), read, write);
    return registered;
}

} // namespace SettingsFormat
