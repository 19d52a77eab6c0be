#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>

// Plain text files in and out of the field. The field's text uses "\n" or
// "\r\n" for a break, as given; a file gets one kind of line end throughout.
namespace TextFile {

enum class LineEnds { LF, CRLF };

// Above this a file is worth a question before it is opened.
constexpr qint64 kLargeFileSize = 10 * 1024 * 1024;

// Writes `text` as UTF-8 (no byte order mark) through UserFile::Writer: on
// any failure (a full disk too) the file on disk is left as it was. The
// reason goes to `error`; the caller tells the user.
[[nodiscard]] bool save(const QString &path, const QString &text, LineEnds ends, QString *error);

enum class Encoding { Utf8, Windows1256 };

struct Decoded {
    bool ok = false;
    QString text; // breaks as "\n"
};

// Strict: any byte sequence that is not UTF-8 fails rather than turning into
// replacement characters. A leading UTF-8 byte order mark is dropped.
Decoded decode(const QByteArray &bytes, Encoding encoding);

struct Read {
    enum Status { Ok, CannotRead, NotUtf8 } status = CannotRead;
    // Ok: the text, breaks as "\n", in pieces that each end after a break
    // (the last one excepted), so that each can be let go of on its own.
    QStringList text;
    QByteArray bytes; // NotUtf8: the whole file, for another encoding
    QByteArray head;  // the file's first bytes, to tell a binary file
    QString error;
};

// Reads and decodes a UTF-8 file this many bytes at a time: the whole file
// is never held as bytes beside its text.
// Only a regular file is read (a named pipe, /dev/zero or a link to one is
// CannotRead, saying why), up to kMaxFileSize; setting `cancelled` stops it.
constexpr qsizetype kReadChunkBytes = 256 * 1024;
constexpr qint64 kMaxFileSize = qint64(1) << 30;
Read read(const QString &path, const std::atomic_bool *cancelled = nullptr);

} // namespace TextFile
