#pragma once

#include "Dictionary.h"
#include "Language.h"
#include "WordStore.h"

#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QWaitCondition>

#include <atomic>
#include <memory>

class QTimer;

// The two dictionaries and the user's own words. Nothing is read when it is
// made: a dictionary's lexicon is loaded on a worker thread the first time
// it is asked for, and dictionaryReady() says when it can be used; its
// Hunspell checker only when checker() asks for it, and checkerReady()
// says when that is read. Destroying the
// service cancels a load under way and never waits for it: the load keeps
// its own share of the state and drops its result.
class DictionaryService : public QObject
{
    Q_OBJECT
public:
    enum class State { NotLoaded, Loading, Ready, Missing, Failed };

    struct Availability {
        bool available = false; // the files are installed
        QString package;        // what to install when they are not
        QString affPath;
    };

    explicit DictionaryService(QObject *parent = nullptr);
    ~DictionaryService() override; // cancels a load under way; saves the user's words

    // Folders searched for dictionaries; the usual ones unless set (tests).
    void setSearchPath(const QStringList &folders);
    // Folder of the user's word files; AppDataLocation unless set.
    void setDataFolder(const QString &folder);
    QString dataFolder() const; // the folder set, else AppDataLocation
    // Folder of the kept lexicons; CacheLocation unless set.
    void setCacheFolder(const QString &folder) { m_cacheFolder = folder; }
    QString cacheFolder() const;
    // Leaves our hand-written word lists out of dictionaries loaded after it
    // (to measure what real data alone gives).
    void setOwnLists(bool use) { m_ownLists = use; }

    Availability availability(Language language) const;
    State state(Language language) const;
    QString errorString(Language language) const;

    // Starts loading unless loaded or under way; returns at once.
    void requestLoad(Language language);
    // For tests and the command line: loads if need be and blocks, the
    // checker too when asked.
    bool waitUntilLoaded(Language language, bool withChecker = false);
    // The dictionary when its lexicon is ready; otherwise null, and loading
    // starts (again, when the file of the one loaded was cut short).
    std::shared_ptr<const Dictionary> use(Language language);
    // The dictionary when its checker is read as well, so that spell() and
    // suggest() answer at once; otherwise null, and reading it starts.
    std::shared_ptr<const Dictionary> checker(Language language);

    // The user's words, read when first asked for, taken in again as other
    // running programs write them (WordStore::watch) and written every few
    // seconds when changed (where an event loop runs), and at the end.
    static constexpr int kSaveEveryMs = 3000;
    WordStore &userWords();  // added with "Add to dictionary"
    WordStore &wordCounts(); // how often the user has written each word
    // Messages about damaged files set aside, oldest first.
    QStringList damageReports() const { return m_damageReports; }
    bool saveUserData(QString *error = nullptr);

signals:
    void dictionaryReady(Language language);
    void checkerReady(Language language);
    void dictionaryFailed(Language language, const QString &message);
    void userDataDamaged(const QString &message);

private:
    struct Slot {
        State state = State::NotLoaded;
        std::shared_ptr<const Dictionary> dictionary;
        QString error;
        bool wantChecker = false;
        bool checkerLoading = false;
    };
    // What the loader thread shares with the service; outlives the service
    // while a load runs.
    struct Shared {
        QMutex lock; // guards perLanguage and service
        QWaitCondition loaded;
        Slot perLanguage[2];
        DictionaryService *service = nullptr; // null once the service is gone
        std::atomic_bool cancelled{false};
        Slot &slot(Language language) { return perLanguage[language == Language::Persian ? 0 : 1]; }
        // Forgets a dictionary whose kept lexicon was cut short, so that the
        // next request loads it again; lock held.
        bool dropIfCut(Language language);
    };
    DictionaryFiles files(Language language) const;
    // Reads the checker of a loaded dictionary on the loader thread, then tells.
    static void loadChecker(const std::shared_ptr<Shared> &shared, Language language,
                            const std::shared_ptr<const Dictionary> &dictionary);
    void loadUserData();

    std::shared_ptr<Shared> m_shared;
    QStringList m_searchPath;
    QString m_dataFolder;
    QString m_cacheFolder;
    bool m_ownLists = true;
    bool m_userDataLoaded = false;
    WordStore m_userWords;
    WordStore m_wordCounts;
    QTimer *m_saveSoon = nullptr;
    QStringList m_damageReports;
};
