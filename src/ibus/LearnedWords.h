#pragma once

#include <QFileSystemWatcher>
#include <QObject>

#include <memory>

class DictionaryService;
class Transliterator;

// The word engine's spellings with the learned choices as the file has them
// now: when another program (the window) writes the file, the choices are
// read again, so what one learns the other knows while both run.
class LearnedWords : public QObject
{
public:
    explicit LearnedWords(DictionaryService &service);
    ~LearnedWords() override;

    Transliterator &transliterator() { return *m_transliterator; }

private:
    void watch();

    DictionaryService &m_service;
    std::unique_ptr<Transliterator> m_transliterator;
    QFileSystemWatcher m_watcher;
};
