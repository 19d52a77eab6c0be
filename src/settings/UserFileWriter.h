#pragma once

#include <QByteArrayView>
#include <QString>

#include <memory>

class QIODevice;

namespace UserFile {

// Writes a file whole or not at all: the bytes go to a new file beside it,
// unbuffered, each write checked, then synced to disk, closed and renamed
// over the old one. Any failure (a full disk, a folder that cannot be
// written) removes the new file, and the old one stays byte for byte.
// QSaveFile is not used: Qt 6.4's commits a file whose buffered write
// failed, leaving it empty.
//
// A failure is noted for the window (WriteNotes) unless the writer is
// Quiet, for a caller that tells the user itself; a commit that succeeds
// clears the note of that file.
class Writer
{
public:
    enum Report { Noted, Quiet };

    explicit Writer(Report report = Noted);
    ~Writer(); // a file not committed is dropped
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    // Makes the folder if need be. A symbolic link is written through, to
    // the file it names; the old file's permissions are kept.
    bool open(const QString &path);
    // False once anything failed; later writes do nothing.
    bool write(QByteArrayView bytes);
    // Puts the file in place; false, with the reason, if anything failed.
    [[nodiscard]] bool commit(QString *error = nullptr);
    // Drops the file without a note: the caller chose not to write it.
    void cancel();

    // The same writes, for code that writes to a QIODevice.
    QIODevice &device();

    bool failed() const { return !m_error.isEmpty(); }
    QString errorString() const { return m_error; }

private:
    void fail(const QString &why);
    void drop();

    Report m_report;
    QString m_path;    // as the caller named it
    QString m_final;   // where it is written, a link followed
    QString m_partial; // the new file until it is renamed
    int m_fd = -1;
    QString m_error;
    std::unique_ptr<QIODevice> m_device;
};

} // namespace UserFile
