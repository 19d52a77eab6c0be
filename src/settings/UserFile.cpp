#include "UserFile.h"

#include "RegularFile.h"
#include "SetAsideNotes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QStringView>

#include <cerrno>
#include <unistd.h>

namespace UserFile {

namespace {

// The descriptor of a regular file opened for reading, or -1 with `why`
// said; `size` is the file's size when it was opened.
int openFd(const QString &path, Read *why, qint64 *size)
{
    const RegularFile::Opened o = RegularFile::openFd(path);
    why->status = o.fd >= 0 ? Read::Ok : o.missing ? Read::Missing : Read::Failed;
    why->error = o.missing ? QString() : o.error;
    if (size)
        *size = o.size;
    return o.fd;
}

} // namespace

bool openRegular(QFile &file, QIODevice::OpenMode mode, QString *error)
{
    Read why;
    const int fd = openFd(file.fileName(), &why, nullptr);
    if (fd < 0) {
        if (error)
            *error = why.status == Read::Missing ? qt_error_string(ENOENT) : why.error;
        return false;
    }
    return file.open(fd, QIODevice::ReadOnly | mode, QFileDevice::AutoCloseHandle) || (::close(fd), false);
}

Read check(const QString &path)
{
    Read r;
    const int fd = openFd(path, &r, nullptr);
    if (fd >= 0)
        ::close(fd);
    return r;
}

Read read(const QString &path, qint64 maxSize, const std::atomic_bool *cancelled)
{
    Read r;
    qint64 size = 0;
    const int fd = openFd(path, &r, &size);
    if (fd < 0)
        return r;
    r.status = Read::Failed;
    if (size > maxSize) {
        ::close(fd);
        r.error = RegularFile::tooLarge(maxSize);
        return r;
    }
    // In pieces, to the end, whatever the size said: a file that grows
    // meanwhile still stops at the cap.
    constexpr qsizetype piece = 1 << 20;
    r.bytes.reserve(qsizetype(size));
    for (;;) {
        if (cancelled && cancelled->load(std::memory_order_relaxed)) {
            r.error = QCoreApplication::translate("UserFile", "cancelled");
            break;
        }
        const qsizetype at = r.bytes.size();
        // One byte past the cap tells a file that is too large.
        const qint64 room = maxSize - at;
        const qsizetype want = room >= piece ? piece : qsizetype(room) + 1;
        r.bytes.resize(at + want);
        const ssize_t n = ::read(fd, r.bytes.data() + at, std::size_t(want));
        r.bytes.resize(at + qMax<ssize_t>(n, 0));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            r.error = qt_error_string(errno);
            break;
        }
        if (r.bytes.size() > maxSize) {
            r.error = RegularFile::tooLarge(maxSize);
            break;
        }
        if (n == 0) {
            r.status = Read::Ok;
            break;
        }
    }
    ::close(fd);
    if (r.status != Read::Ok)
        r.bytes.clear();
    return r;
}

bool write(const QString &path, const QByteArray &bytes, QString *error)
{
    Writer file;
    if (file.open(path))
        file.write(bytes);
    return file.commit(error);
}

bool writeText(const QString &path, QStringView text, QString *error)
{
    Writer file;
    bool ok = file.open(path);
    // A piece at a time: a text of many megabytes is not held twice more as UTF-8.
    constexpr qsizetype piece = 1 << 20;
    for (qsizetype at = 0; ok && at < text.size();) {
        qsizetype end = qMin(text.size(), at + piece);
        if (end < text.size() && QChar::isHighSurrogate(text[end - 1].unicode()))
            ++end; // a pair is encoded whole
        ok = file.write(text.mid(at, end - at).toUtf8());
        at = end;
    }
    return file.commit(error);
}

List readList(const QString &path, QByteArrayView kind, qint64 maxSize)
{
    List list;
    const Read r = read(path, maxSize);
    list.status = r.status;
    list.error = r.error;
    if (r.status != Read::Ok)
        return list;
    list.status = Read::Failed;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(r.bytes);
    if (utf8.hasError()) {
        list.error = QCoreApplication::translate("UserFile", "not valid UTF-8");
        return list;
    }
    QStringList lines = text.split(u'\n');
    if (lines.size() < 3 || lines.takeFirst() != QString::fromUtf8(kind)) {
        list.error = QCoreApplication::translate("UserFile", "not a list of this kind");
        return list;
    }
    // Exactly "end N": a count with anything after it (spaces, NULs) is not
    // the end this program wrote.
    const QString end = lines.size() >= 2 && lines.takeLast().isEmpty() ? lines.takeLast() : QString();
    if (end != QStringLiteral("end ") + QString::number(lines.size())) {
        list.error = QCoreApplication::translate("UserFile", "cut off");
        return list;
    }
    list.status = Read::Ok;
    list.lines = std::move(lines);
    return list;
}

bool writeList(const QString &path, QByteArrayView kind, const QStringList &lines, QString *error)
{
    // Entries a and b give the kind line, a, b and "end 2"; a line break inside an entry would
    // make the count disagree when read back.
    QByteArray out = kind.toByteArray() + '\n';
    for (const QString &line : lines)
        out += line.toUtf8() + '\n';
    out += "end " + QByteArray::number(lines.size()) + '\n';
    return write(path, out, error);
}

namespace {

// "<path>.damaged-<date>", never the name of an earlier one.
QString asideName(const QString &path)
{
    const QString stem = path + QStringLiteral(".damaged-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = stem;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = stem + u'-' + QString::number(n);
    return aside;
}

} // namespace

QString setAside(const QString &path, const QString &why)
{
    // An empty `aside` tells both the note and the caller that the file could not be moved.
    QString aside = asideName(path);
    if (!QFile::rename(path, aside))
        aside.clear();
    SetAsideNotes::instance().note(path, aside, why);
    return aside;
}

QString keepCopy(const QString &path, const QString &why)
{
    QString aside = asideName(path);
    if (!QFile::copy(path, aside))
        aside.clear();
    SetAsideNotes::instance().note(path, aside, why, true);
    return aside;
}

} // namespace UserFile
