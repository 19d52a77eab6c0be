#include "LearnedWords.h"

#include "Transliterator.h"

#include <QDir>
#include <QFileInfo>

LearnedWords::LearnedWords(DictionaryService &service)
    : m_service(service)
    , m_transliterator(std::make_unique<Transliterator>(service))
{
    // The file is written anew (renamed into place): the folder tells.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        m_transliterator = std::make_unique<Transliterator>(m_service);
    });
    watch();
}

LearnedWords::~LearnedWords() = default;

void LearnedWords::watch()
{
    const QString folder = QFileInfo(m_transliterator->learnedPath()).absolutePath();
    QDir().mkpath(folder);
    m_watcher.addPath(folder);
}
