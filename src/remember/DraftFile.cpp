#include "DraftFile.h"

#include "UserFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <utility>

namespace DraftFile {

namespace {

constexpr QByteArrayView kMark = "zarnab-draft 1 ";

// A piece at a time: a text of many megabytes is not held again as UTF-8.
template<typename F>
void inPieces(QStringView text, F &&each)
{
    constexpr qsizetype piece = 1 << 20;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype end = qMin(text.size(), at + piece);
        if (end < text.size() && QChar::isHighSurrogate(text[end - 1].unicode()))
            ++end; // a pair is encoded whole
        each(text.mid(at, end - at).toUtf8());
        at = end;
    }
}

bool strictUtf8(QByteArrayView bytes, QString &out)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    out = utf8(bytes);
    return !utf8.hasError();
}

// The sizes of the texts in `body`, when the last line is whole and right.
bool readSizes(QByteArrayView tail, QByteArrayView body, QList<qsizetype> &sizes)
{
    if (!tail.startsWith(kMark) || !tail.endsWith('\n'))
        return false;
    const QList<QByteArray> fields = tail.sliced(kMark.size()).chopped(1).toByteArray().split(' ');
    if (fields.size() != 2)
        return false;
    qsizetype sum = 0;
    for (const QByteArray &field : fields.at(0).split(',')) {
        bool ok = false;
        const qlonglong size = field.toLongLong(&ok);
        if (!ok || size < 0 || size > body.size() - sum)
            return false;
        sizes.append(qsizetype(size));
        sum += qsizetype(size);
    }
    return sum == body.size() && QCryptographicHash::hash(body, QCryptographicHash::Sha1).toHex() == fields.at(1);
}

} // namespace

Stream::Stream(const QString &path)
    : m_path(path)
{
    m_file.open(path); // a failure is told at the commit; the writes then do nothing
}

void Stream::add(QStringView part)
{
    inPieces(part, [this](const QByteArray &piece) {
        m_size += piece.size();
        m_sha1.addData(piece);
        m_file.write(piece);
    });
}

void Stream::endText()
{
    // Each text encoded on its own: a lone surrogate at the end of one and
    // at the start of the next stay two characters, as they are read back.
    m_sizes.append(QString::number(m_size));
    m_total += std::exchange(m_size, 0);
}

bool Stream::commit()
{
    if (m_total == 0) {
        m_file.cancel();
        return !QFileInfo::exists(m_path) || QFile::remove(m_path);
    }
    m_file.write('\0' + kMark.toByteArray() + m_sizes.join(u',').toLatin1() + ' ' + m_sha1.result().toHex() + '\n');
    return m_file.commit();
}

bool write(const QString &path, const QStringList &texts)
{
    Stream stream(path);
    for (const QString &text : texts) {
        stream.add(text);
        stream.endText();
    }
    return stream.commit();
}

Decoded decode(QByteArrayView bytes)
{
    Decoded d;
    const qsizetype nul = bytes.lastIndexOf('\0');
    const QByteArrayView tail = nul < 0 ? QByteArrayView() : bytes.sliced(nul + 1);
    // Ours, maybe cut short, when it starts as our last line does.
    const bool marked = nul >= 0 && (tail.startsWith(kMark) || kMark.startsWith(tail));
    QByteArrayView body = marked ? bytes.first(nul) : bytes;
    QList<qsizetype> sizes;
    d.whole = marked && readSizes(tail, body, sizes);
    if (!d.whole) {
        // A file cut in the middle of a character keeps the characters before it.
        QString text;
        if (!strictUtf8(body, text)) {
            for (int cut = 1; cut <= 3 && cut <= body.size(); ++cut) {
                if (strictUtf8(body.chopped(cut), text)) {
                    body = body.chopped(cut);
                    break;
                }
            }
        }
        sizes = {body.size()};
    }
    qsizetype at = 0;
    for (const qsizetype size : std::as_const(sizes)) {
        QString text;
        if (!strictUtf8(body.sliced(at, size), text)) {
            d.utf8 = false;
            d.texts.clear();
            return d;
        }
        d.texts.append(text);
        at += size;
    }
    return d;
}

} // namespace DraftFile
