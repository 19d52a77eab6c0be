/*
 * Loads each language's dictionary on a worker pool, hands it out by shared pointer, and keeps the
 * user's two word stores read, watched and saved. A request marks the language's slot Loading
 * under the lock; the worker fills the slot, wakes waiters and queues a signal to the service's
 * thread. Worker tasks co-own the state they touch, so a load may outlast the service. use() and
 * checker() return null until the slot is ready, so callers ask again after the signal.
 */
#include "DictionaryService.h"

#include "SerialPool.h"
#include "UserFolders.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>

namespace {

// One load at a time, so loading never takes both cores from the window; a
// cancelled load still inside Hunspell's own reading, which cannot be
// interrupted, holds up no window and no exit.
struct Loaders;

} // namespace

DictionaryService::DictionaryService(QObject *parent)
    : QObject(parent), m_shared(std::make_shared<Shared>())
{
    m_shared->service = this;
}

DictionaryService::~DictionaryService()
{
    {
        QMutexLocker locker(&m_shared->lock);
        m_shared->service = nullptr;
        m_shared->cancelled = true;
    }
    // Checked because saveUserData() would otherwise read both stores here just to find nothing to
    // write.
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
    // Makes the next access replace both stores with those of the new folder.
    m_userDataLoaded = false;
}

QString DictionaryService::dataFolder() const
{
    return m_dataFolder.isEmpty() ? UserFolders::data() : m_dataFolder;
}

QString DictionaryService::cacheFolder() const
{
    return m_cacheFolder.isEmpty() ? UserFolders::cache() : m_cacheFolder;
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
    QMutexLocker locker(&m_shared->lock);
    return m_shared->slot(language).state;
}

QString DictionaryService::errorString(Language language) const
{
    QMutexLocker locker(&m_shared->lock);
    return m_shared->slot(language).error;
}

void DictionaryService::requestLoad(Language language)
{
    {
        QMutexLocker locker(&m_shared->lock);
        Slot &s = m_shared->slot(language);
        // Missing and Failed return here too, so a load that did not succeed is not tried again;
        // only dropIfCut() puts a slot back to NotLoaded.
        if (s.state != State::NotLoaded)
            return;
        // Set before the lock is released, so a second caller sees Loading and queues no second
        // load.
        s.state = State::Loading;
    }
    // Settings are read here, on the caller's thread, and travel as copies: changing a folder
    // later does not affect a load already requested.
    const DictionaryFiles f = files(language);
    const Dictionary::LoadOptions options{m_ownLists, cacheFolder()};
    serialPool<Loaders>().start([shared = m_shared, language, f, options] {
        if (shared->cancelled)
            return; // nobody is waiting: the service is gone
        QString error;
        std::shared_ptr<const Dictionary> d;
        // Runs without the lock, so state() and use() still answer during the seconds it may take.
        if (f.found())
            d = Dictionary::load(f, &error, &shared->cancelled, options);
        QMutexLocker locker(&shared->lock);
        Slot &s = shared->slot(language);
        s.dictionary = d;
        // Without files d stays null and the slot becomes Missing; with files a null d means
        // Failed, which is also where a load cancelled midway ends.
        s.state = d ? State::Ready : f.found() ? State::Failed : State::Missing;
        s.error = f.found() ? error
                            : tr("No %1 dictionary: install %2").arg(languageCode(language), DictionaryLocator::packageName(language));
        shared->loaded.wakeAll();
        // Told on the service's own thread. Posted under the lock, so the
        // service cannot be half gone; its end drops the event unread.
        if (DictionaryService *service = shared->service) {
            // Queued rather than called directly: errorString() takes the lock, which this thread
            // still holds.
            QMetaObject::invokeMethod(service, [service, language, ok = bool(d)] {
                if (ok)
                    emit service->dictionaryReady(language);
                else
                    emit service->dictionaryFailed(language, service->errorString(language));
            }, Qt::QueuedConnection);
        }
        // A checker() call made during the load could only set wantChecker; its request is carried
        // out here.
        if (d && s.wantChecker && !s.checkerLoading) {
            s.checkerLoading = true;
            // loadChecker() takes the same non-recursive lock, so it must be free by then.
            locker.unlock();
            loadChecker(shared, language, d);
        }
    });
}

// Call without the lock held. checkerLoading is cleared even when the reading was skipped, and
// checkerReady() is sent only if the checker is really there.
void DictionaryService::loadChecker(const std::shared_ptr<Shared> &shared, Language language,
                                    const std::shared_ptr<const Dictionary> &dictionary)
{
    if (!shared->cancelled)
        dictionary->loadChecker();
    QMutexLocker locker(&shared->lock);
    shared->slot(language).checkerLoading = false;
    shared->loaded.wakeAll();
    if (DictionaryService *service = shared->service; service && dictionary->hasChecker()) {
        QMetaObject::invokeMethod(service, [service, language] { emit service->checkerReady(language); },
                                  Qt::QueuedConnection);
    }
}

bool DictionaryService::waitUntilLoaded(Language language, bool withChecker)
{
    requestLoad(language);
    std::shared_ptr<const Dictionary> d;
    {
        QMutexLocker locker(&m_shared->lock);
        // Both languages share one condition, and a finished checker wakes it too, so each waiter
        // looks at its own slot again.
        while (m_shared->slot(language).state == State::Loading)
            m_shared->loaded.wait(&m_shared->lock);
        if (m_shared->slot(language).state != State::Ready)
            return false;
        d = m_shared->slot(language).dictionary;
    }
    // Read on the calling thread; if the worker reads it at the same time, Dictionary keeps
    // whichever copy is stored first.
    if (withChecker)
        d->loadChecker();
    return true;
}

bool DictionaryService::Shared::dropIfCut(Language language)
{
    Slot &s = slot(language);
    // A Ready slot holds a dictionary by construction, so the pointer needs no test of its own.
    if (s.state != State::Ready || !s.dictionary->cacheCut())
        return false;
    // Its kept lexicon was cut short underneath: whoever still holds it gets
    // empty or wrong answers, never a crash, and it is loaded again.
    s.state = State::NotLoaded;
    s.dictionary.reset();
    return true;
}

std::shared_ptr<const Dictionary> DictionaryService::checker(Language language)
{
    std::shared_ptr<const Dictionary> d;
    {
        QMutexLocker locker(&m_shared->lock);
        m_shared->dropIfCut(language);
        Slot &s = m_shared->slot(language);
        // Stays set, so a dictionary dropped and loaded again gets its checker read as well.
        s.wantChecker = true;
        if (s.state != State::Ready) {
            // Copied while locked, since the slot may change once the lock is released for
            // requestLoad().
            const bool start = s.state == State::NotLoaded;
            locker.unlock();
            if (start)
                requestLoad(language);
            return nullptr;
        }
        if (s.dictionary->hasChecker())
            return s.dictionary;
        if (s.checkerLoading)
            return nullptr;
        s.checkerLoading = true;
        d = s.dictionary;
    }
    // The captured pointer keeps the dictionary alive until the task ends, even if dropIfCut()
    // empties the slot meanwhile.
    serialPool<Loaders>().start([shared = m_shared, language, d] { loadChecker(shared, language, d); });
    return nullptr;
}

std::shared_ptr<const Dictionary> DictionaryService::use(Language language)
{
    {
        QMutexLocker locker(&m_shared->lock);
        m_shared->dropIfCut(language);
        const Slot &s = m_shared->slot(language);
        if (s.state == State::Ready)
            return s.dictionary;
        // Loading, Missing and Failed all give null without starting anything.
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
    // Set before reading: a handler of userDataDamaged() that calls userWords() would otherwise
    // start the reading over.
    m_userDataLoaded = true;
    const QString folder = dataFolder();
    m_userWords = WordStore(folder + QStringLiteral("/user-words.txt"));
    m_wordCounts = WordStore(folder + QStringLiteral("/word-counts.txt"));
    for (WordStore *store : {&m_userWords, &m_wordCounts}) {
        const WordStore::LoadReport report = store->load();
        if (report.damaged) {
            m_damageReports.append(report.message);
            emit userDataDamaged(report.message);
        }
    }
    if (!QCoreApplication::instance())
        return;
    // Shared live with the other programs (the IBus engine and the window):
    // theirs taken in as they write, ours written soon, not only at the end.
    for (WordStore *store : {&m_userWords, &m_wordCounts})
        store->watch();
    // Made once, though this function runs again after setDataFolder().
    if (!m_saveSoon) {
        m_saveSoon = new QTimer(this);
        m_saveSoon->setInterval(kSaveEveryMs);
        connect(m_saveSoon, &QTimer::timeout, this, [this] { saveUserData(); });
        m_saveSoon->start();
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
        // save() stands before ok so that it runs even after a failure: if the first store fails,
        // the second is still written and the result stays false.
        if (store->isDirty())
            ok = store->save(error) && ok;
    }
    return ok;
}
