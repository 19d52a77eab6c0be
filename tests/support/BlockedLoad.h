#pragma once

#include "DictionaryService.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A Persian dictionary load held in the middle for as long as a test wants:
// its word list is a pipe that gives nothing until release(). Loads run one
// at a time, so every other load waits behind it meanwhile.
class BlockedLoad
{
public:
    // Null service: the load runs in a service of its own.
    [[nodiscard]] bool start(DictionaryService *service = nullptr)
    {
        if (!m_dir.isValid())
            return false;
        QFile aff(m_dir.filePath(QStringLiteral("fa.aff")));
        if (!aff.open(QIODevice::WriteOnly) || aff.write("SET UTF-8\n") <= 0)
            return false;
        aff.close();
        m_fifo = QFile::encodeName(m_dir.filePath(QStringLiteral("fa.dic")));
        if (::mkfifo(m_fifo.constData(), 0600) != 0)
            return false;
        if (!service) {
            m_own = std::make_unique<DictionaryService>();
            service = m_own.get();
        }
        service->setSearchPath({m_dir.path()});
        service->requestLoad(Language::Persian);
        // The pipe's other end opens once the load holds it open.
        return QTest::qWaitFor([this] { return (m_writer = ::open(m_fifo.constData(), O_WRONLY | O_NONBLOCK)) >= 0; },
                               60000);
    }
    // The load sees an empty list and ends.
    void release()
    {
        if (m_writer >= 0)
            ::close(m_writer);
        m_writer = -1;
    }
    ~BlockedLoad() { release(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_fifo;
    int m_writer = -1;
    std::unique_ptr<DictionaryService> m_own;
};
