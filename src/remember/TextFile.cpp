#include "TextFile.h"

#include "UserFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#include <unicode/ucnv.h>

#include <cstring>
#include <optional>
#include <utility>

namespace TextFile {

namespace {

QString withBreaks(QString text, LineEnds ends)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (ends == LineEnds::CRLF)
        text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

// Qt's converters lack the Arabic Windows code page; ICU has it.
std::optional<QString> fromWindows1256(const QByteArray &bytes)
{
    UErrorCode status = U_ZERO_ERROR;
    UConverter *conv = ucnv_open("windows-1256", &status);
    if (U_FAILURE(status))
        return std::nullopt;
    QString out(bytes.size() + 1, Qt::Uninitialized);
    status = U_ZERO_ERROR;
    const int32_t n = ucnv_toUChars(conv, reinterpret_cast<UChar *>(out.data()), int32_t(out.size()),
                                    bytes.constData(), int32_t(bytes.size()), &status);
    ucnv_close(conv);
    if (U_FAILURE(status))
        return std::nullopt;
    out.truncate(n);
    return out;
}

constexpr qsizetype kPieceUnits = 128 * 1024;
constexpr qsizetype kHeadBytes = 8192;

// Where the bytes read so far can be cut so that no character is parted:
// before a sequence whose last bytes are still to come. A file that is not
// UTF-8 is left to the decoder to find out.
qsizetype characterEnd(QByteArrayView bytes)
{
    qsizetype start = bytes.size();
    for (int back = 0; back < 3 && start > 0 && (uchar(bytes[start - 1]) & 0xC0) == 0x80; ++back)
        --start;
    if (start == 0)
        return bytes.size();
    const uchar lead = uchar(bytes[start - 1]);
    const qsizetype length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return bytes.size() - (start - 1) < length ? start - 1 : bytes.size();
}

// Moves the text up to and with its last break into a piece of its own.
void cutPiece(QString &pending, QStringList &pieces, bool atEnd)
{
    const qsizetype end = atEnd ? pending.size() : pending.lastIndexOf(u'\n') + 1;
    if (end <= 0)
        return;
    QString piece = pending.left(end);
    // A piece ends after LF, so a CR LF is never parted.
    piece.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    pieces.append(std::move(piece));
    pending.remove(0, end);
}

} // namespace

bool save(const QString &path, const QString &text, LineEnds ends, QString *error)
{
    // The dialog tells the user: no note for the window as well.
    UserFile::Writer file(UserFile::Writer::Quiet);
    if (file.open(path))
        file.write(withBreaks(text, ends).toUtf8());
    return file.commit(error);
}

Decoded decode(const QByteArray &bytes, Encoding encoding)
{
    Decoded result;
    if (encoding == Encoding::Utf8) {
        QByteArrayView view(bytes);
        if (view.startsWith("\xEF\xBB\xBF"))
            view = view.sliced(3);
        // One mark dropped: a second one is text.
        QStringDecoder decoder(QStringDecoder::Utf8,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        result.text = decoder.decode(view);
        if (decoder.hasError())
            return {};
    } else {
        const std::optional<QString> text = fromWindows1256(bytes);
        if (!text)
            return {};
        result.text = *text;
    }
    result.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.ok = true;
    return result;
}

Read read(const QString &path, const std::atomic_bool *cancelled)
{
    Read r;
    qint64 read = 0;
    QFile file(path);
    // Unbuffered: the chunks are big, and Qt's buffer would only copy them.
    // Only a regular file: a named pipe or a device (/dev/zero) would have
    // the reader wait or read for ever.
    if (!UserFile::openRegular(file, QIODevice::Unbuffered, &r.error))
        return r;
    if (file.size() > kMaxFileSize) {
        r.error = QCoreApplication::translate("TextFile", "The file is too large to open (more than %1 MB).")
                      .arg(kMaxFileSize / (1024 * 1024));
        return r;
    }
    QByteArray chunk;
    qsizetype carried = 0; // the start of a character cut at the last chunk's end
    QString pending;       // the text after the last break so far
    bool first = true;
    for (bool atEnd = false; !atEnd;) {
        chunk.resize(carried + kReadChunkBytes);
        const qint64 n = file.read(chunk.data() + carried, kReadChunkBytes);
        if (n < 0) {
            r.error = file.errorString();
            r.text.clear();
            return r;
        }
        atEnd = n == 0;
        const qsizetype have = carried + qsizetype(n);
        if ((read += n) > kMaxFileSize || (cancelled && cancelled->load(std::memory_order_relaxed))) {
            r.error = read > kMaxFileSize ? QCoreApplication::translate("TextFile", "The file grew too large while it was read.")
                                          : QCoreApplication::translate("TextFile", "Cancelled.");
            r.text.clear();
            return r;
        }
        if (r.head.size() < kHeadBytes)
            r.head.append(chunk.constData() + carried, qMin<qsizetype>(n, kHeadBytes - r.head.size()));
        QByteArrayView bytes(chunk.constData(), have);
        if (first && bytes.startsWith("\xEF\xBB\xBF"))
            bytes = bytes.sliced(3);
        first = first && have == 0;
        const qsizetype to = atEnd ? bytes.size() : characterEnd(bytes);
        // Stateless: a sequence cut at the file's end is an error, as any
        // other byte that is not UTF-8. A U+FEFF that starts a chunk is
        // text, not a byte order mark.
        QStringDecoder decoder(QStringDecoder::Utf8,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        const qsizetype old = pending.size();
        pending.resize(old + decoder.requiredSpace(to));
        const QChar *written = decoder.appendToBuffer(pending.data() + old, bytes.first(to));
        pending.truncate(written - pending.constData());
        if (decoder.hasError()) {
            r.text.clear();
            if (!file.seek(0)) {
                r.error = file.errorString();
                return r;
            }
            r.bytes = file.readAll();
            if (file.error() != QFileDevice::NoError) {
                r.error = file.errorString();
                r.bytes.clear();
                return r;
            }
            r.status = Read::NotUtf8;
            r.error = QCoreApplication::translate("TextFile", "The file is not UTF-8 text.");
            return r;
        }
        carried = bytes.size() - to;
        std::memmove(chunk.data(), bytes.constData() + to, std::size_t(carried));
        if (atEnd || pending.size() >= kPieceUnits)
            cutPiece(pending, r.text, atEnd);
    }
    r.status = Read::Ok;
    return r;
}

} // namespace TextFile
