/*
 * Creates and destroys the Transliterator here, where its full type is known.
 */
#include "LearnedWords.h"

#include "Transliterator.h"

LearnedWords::LearnedWords(DictionaryService &service) : m_transliterator(std::make_unique<Transliterator>(service)) { }

LearnedWords::~LearnedWords() = default;
