#pragma once

#include "Language.h"

#include <QString>
#include <QStringList>

// Where a language's Hunspell files are, found the way other programs find
// them: DICPATH first, then the user's and the system's folders.
struct DictionaryFiles {
    Language language = Language::Persian;
    QString affPath; // empty when no dictionary was found
    QString dicPath;
    bool found() const { return !affPath.isEmpty(); }
};

struct DictionaryLoadOptions {
    bool ownLists = true; // our hand-written word lists as well (left out to measure without them)
    // Where the compact lexicon is kept between runs; built anew each time when empty.
    QString cacheFolder;
};

namespace DictionaryLocator {

QStringList searchPath();
DictionaryFiles find(Language language);
DictionaryFiles find(Language language, const QStringList &folders);
// The Debian package that installs the language's dictionary.
QString packageName(Language language);

} // namespace DictionaryLocator
