#pragma once

#include <memory>

class DictionaryService;
class Transliterator;

// The word engine's spellings with the learned choices, shared with the
// window while both run: each takes in what the other writes to the file
// (LearnedSpellings watches it), so what one learns the other knows.
class LearnedWords
{
public:
    explicit LearnedWords(DictionaryService &service);
    ~LearnedWords();

    Transliterator &transliterator() { return *m_transliterator; }

private:
    std::unique_ptr<Transliterator> m_transliterator;
};
