#include "UserFile.h"

#include "SetAsideNotes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QStringView>

namespace UserFile {

Read read(const QString &path, qint64 maxSize)
{
    Read r;
    QFile file(path);
    if (!file.exists())
        return r;
    r.status = Read::Failed;
    if (file.size() > maxSize) {
        r.error = QCoreApplication::translate("UserFile", "larger than %1 MB").arg(QLocale().toString(maxSize / (1024 * 1024)));
        return r;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        r.error = file.errorString();
        return r;
    }
    r.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        r.error = file.errorString();
        r.bytes.clear();
        return r;
    }
    r.status = Read::Ok;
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
    bool ok = false;
    const QString end = lines.size() >= 2 && lines.takeLast().isEmpty() ? lines.takeLast() : QString();
    if (!end.startsWith(QStringLiteral("end ")) || end.mid(4).toLongLong(&ok) != lines.size() || !ok) {
        list.error = QCoreApplication::translate("UserFile", "cut off");
        return list;
    }
    list.status = Read::Ok;
    list.lines = std::move(lines);
    return list;
}

bool writeList(const QString &path, QByteArrayView kind, const QStringList &lines, QString *error)
{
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
