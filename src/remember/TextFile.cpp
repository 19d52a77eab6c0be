#include "TextFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <unicode/ucnv.h>

#include <optional>
#include <vector>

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

// Whether the bytes are UTF-8, checked a piece at a time: decoding a
// 20 MB file whole only to see whether it can be would hold its text once
// more in memory. Pieces are cut where a character starts, so each is
// checked on its own exactly as the whole would be.
bool isUtf8(QByteArrayView bytes)
{
    constexpr qsizetype piece = 1 << 16;
    std::vector<QChar> buffer;
    for (qsizetype from = 0; from < bytes.size();) {
        qsizetype to = qMin(bytes.size(), from + piece);
        for (int back = 0; back < 3 && to < bytes.size() && (uchar(bytes[to]) & 0xC0) == 0x80; ++back)
            --to;
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        buffer.resize(std::size_t(decoder.requiredSpace(to - from)));
        decoder.appendToBuffer(buffer.data(), bytes.sliced(from, to - from));
        if (decoder.hasError())
            return false;
        from = to;
    }
    return true;
}

} // namespace

bool save(const QString &path, const QString &text, LineEnds ends, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray bytes = withBreaks(text, ends).toUtf8();
    if (file.write(bytes) != bytes.size()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

Decoded decode(const QByteArray &bytes, Encoding encoding)
{
    Decoded result;
    if (encoding == Encoding::Utf8) {
        QByteArrayView view(bytes);
        if (view.startsWith("\xEF\xBB\xBF"))
            view = view.sliced(3);
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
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

Read read(const QString &path)
{
    Read r;
    QFile file(path);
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
    if (!isUtf8(r.bytes)) {
        r.status = Read::NotUtf8;
        r.error = QCoreApplication::translate("TextFile", "The file is not UTF-8 text.");
        return r;
    }
    r.status = Read::Ok;
    return r;
}

} // namespace TextFile
