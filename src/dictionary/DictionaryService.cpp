#include "DictionaryService.h"

#include <QStandardPaths>

DictionaryService::DictionaryService(QObject *parent) : QObject(parent)
{
    // One at a time, so loading never takes both cores from the window.
    m_loader.setMaxThreadCount(1);
}

DictionaryService::~DictionaryService()
{
    m_loader.waitForDone();
    if (m_userDataLoaded)
        saveUserData();
}

void DictionaryService::setSearchPath(const QStringList &folders)
{
    m_searchPath = folders;
}

void DictionaryService::setDataFolder(const QString &folder)
{
    m_dataFolder = folder;
    m_userDataLoaded = false;
}

QString DictionaryService::dataFolder() const
{
    return m_dataFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : m_dataFolder;
}

DictionaryFiles DictionaryService::files(Language language) const
{
    return m_searchPath.isEmpty() ? DictionaryLocator::find(language)
                                  : DictionaryLocator::find(language, m_searchPath);
}

DictionaryService::Availability DictionaryService::availability(Language language) const
{
    const DictionaryFiles f = files(language);
    return {f.found(), DictionaryLocator::packageName(language), f.affPath};
}

DictionaryService::State DictionaryService::state(Language language) const
{
    QMutexLocker locker(&m_lock);
    return slot(language).state;
}

QString DictionaryService::errorString(Language language) const
{
    QMutexLocker locker(&m_lock);
    return slot(language).error;
}

void DictionaryService::requestLoad(Language language)
{
    {
        QMutexLocker locker(&m_lock);
        Slot &s = slot(language);
        if (s.state != State::NotLoaded)
            return;
        s.state = State::Loading;
    }
    const DictionaryFiles f = files(language);
    m_loader.start([this, language, f, ownLists = m_ownLists] {
        QString error;
        std::shared_ptr<const Dictionary> d;
        if (f.found())
            d = Dictionary::load(f, &error, {ownLists});
        {
            QMutexLocker locker(&m_lock);
            Slot &s = slot(language);
            s.dictionary = d;
            s.state = d ? State::Ready : f.found() ? State::Failed : State::Missing;
            s.error = f.found() ? error
                                : tr("No %1 dictionary: install %2").arg(languageCode(language), DictionaryLocator::packageName(language));
            m_loaded.wakeAll();
        }
        // Told on the service's own thread; dropped if the service is gone.
        QMetaObject::invokeMethod(this, [this, language, ok = bool(d)] {
            if (ok)
                emit dictionaryReady(language);
            else
                emit dictionaryFailed(language, errorString(language));
        }, Qt::QueuedConnection);
    });
}

bool DictionaryService::waitUntilLoaded(Language language)
{
    requestLoad(language);
    QMutexLocker locker(&m_lock);
    while (slot(language).state == State::Loading)
        m_loaded.wait(&m_lock);
    return slot(language).state == State::Ready;
}

std::shared_ptr<const Dictionary> DictionaryService::use(Language language)
{
    {
        QMutexLocker locker(&m_lock);
        const Slot &s = slot(language);
        if (s.state == State::Ready)
            return s.dictionary;
        if (s.state != State::NotLoaded)
            return nullptr;
    }
    requestLoad(language);
    return nullptr;
}

void DictionaryService::loadUserData()
{
    if (m_userDataLoaded)
        return;
    m_userDataLoaded = true;
    QString folder = m_dataFolder;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    m_userWords = WordStore(folder + QStringLiteral("/user-words.txt"));
    m_wordCounts = WordStore(folder + QStringLiteral("/word-counts.txt"));
    for (WordStore *store : {&m_userWords, &m_wordCounts}) {
        const WordStore::LoadReport report = store->load();
        if (report.damaged) {
            m_damageReports.append(report.message);
            emit userDataDamaged(report.message);
        }
    }
}

WordStore &DictionaryService::userWords()
{
    loadUserData();
    return m_userWords;
}

WordStore &DictionaryService::wordCounts()
{
    loadUserData();
    return m_wordCounts;
}

bool DictionaryService::saveUserData(QString *error)
{
    loadUserData();
    bool ok = true;
    for (WordStore *store : {&m_userWords, &m_wordCounts}) {
        if (store->isDirty())
            ok = store->save(error) && ok;
    }
    return ok;
}
