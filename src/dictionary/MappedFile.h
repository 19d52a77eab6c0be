#pragma once

#include <QFile>
#include <QString>

#include <cstdint>
#include <vector>

// A file read in place: opened only when it is a regular file, without
// waiting (a FIFO or a device is refused at once), and mapped whole. The
// mapping is watched (MappingGuard): when the file is cut short underneath,
// what lay past the cut reads as zeros and cut() turns true, rather than
// the program ending. When it cannot be watched the file is read into
// memory instead.
class MappedFile
{
public:
    // Opens it; isOpen() is false for a missing, irregular or larger file.
    MappedFile(const QString &path, qint64 maxSize);
    ~MappedFile();
    MappedFile(const MappedFile &) = delete;
    MappedFile &operator=(const MappedFile &) = delete;

    bool isOpen() const { return m_file.isOpen(); }
    QString errorString() const { return m_error; }
    // The size when it was opened, which is what map() maps.
    qint64 size() const { return m_size; }
    // For reading a part of it before mapping it (a header, a checksum).
    QFile &file() { return m_file; }

    // Maps it, or reads it when mapping is not safe; false when neither
    // could be done. `random`: read a few entries at a time, so no pages
    // need be read ahead.
    [[nodiscard]] bool map(bool random = false);
    // 8-byte aligned, size() bytes; null before map().
    const char *data() const { return m_data; }
    // Whether the file was cut short under the mapping (or read short).
    bool cut() const;
    // Unmaps it before its end, when what was read from it has been copied.
    void release();

private:
    QFile m_file;
    QString m_error;
    qint64 m_size = 0;
    const char *m_data = nullptr;
    void *m_mapping = nullptr;
    int m_watch = -1;
    bool m_readShort = false;
    std::vector<std::uint64_t> m_copy; // when read rather than mapped
};
