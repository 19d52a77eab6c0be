/*
 * Opens a file under a size limit and makes its bytes readable through one pointer. The
 * constructor only opens it and notes the size. map() then tries a shared mapping under a
 * MappingGuard watch and falls back to reading the bytes into m_copy; release() undoes either.
 */
#include "MappedFile.h"

#include "MappingGuard.h"
#include "RegularFile.h"

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#endif

MappedFile::MappedFile(const QString &path, qint64 maxSize)
{
    if (RegularFile::open(m_file, path, maxSize, &m_error))
        m_size = m_file.size();
}

MappedFile::~MappedFile()
{
    release();
}

void MappedFile::release()
{
    // cut() is asked first because the watch that answers it is given up next; its result lives on
    // in m_readShort. The watch ends before munmap, since another mapping may take over the
    // address range afterwards.
    m_readShort = cut();
    MappingGuard::unwatch(m_watch);
    m_watch = -1;
#ifdef Q_OS_UNIX
    if (m_mapping)
        munmap(m_mapping, std::size_t(m_size));
#endif
    m_mapping = nullptr;
    m_data = nullptr;
    m_copy = {};
}

bool MappedFile::map(bool random)
{
    if (!isOpen() || m_size == 0)
        return false;
    if (m_data)
        return true;
#ifdef Q_OS_UNIX
    void *mapping = mmap(nullptr, std::size_t(m_size), PROT_READ, MAP_SHARED, m_file.handle(), 0);
    if (mapping != MAP_FAILED) {
        const int watch = MappingGuard::watch(mapping, std::size_t(m_size));
        if (watch >= 0) {
            m_mapping = mapping;
            m_watch = watch;
            m_data = static_cast<const char *>(mapping);
#ifdef Q_OS_LINUX
            // Only the pages touched need be in memory, not the neighbours
            // read ahead nor a huge page around them.
            if (random) {
                madvise(mapping, std::size_t(m_size), MADV_RANDOM);
                madvise(mapping, std::size_t(m_size), MADV_NOHUGEPAGE);
            }
#endif
            return true;
        }
        munmap(mapping, std::size_t(m_size));
    }
#endif
    Q_UNUSED(random);
    // Unsafe to map: read, as much as the file still holds.
    m_copy.assign((std::size_t(m_size) + 7) / 8, 0);
    if (!m_file.seek(0))
        return false;
    char *into = reinterpret_cast<char *>(m_copy.data());
    qint64 got = 0;
    while (got < m_size) {
        const qint64 n = m_file.read(into + got, m_size - got);
        if (n <= 0)
            break;
        got += n;
    }
    // If the file shrank after opening, the tail keeps the zeros assign() put there and cut()
    // reports it.
    m_readShort = got < m_size;
    m_data = into;
    return true;
}

bool MappedFile::cut() const
{
    return m_readShort || MappingGuard::cut(m_watch);
}
