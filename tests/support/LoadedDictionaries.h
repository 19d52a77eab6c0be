#pragma once

#include "DictionaryService.h"
#include "Language.h"

#include <QString>

// Reads both languages' dictionaries; empty when they are read, else the
// package that would bring the missing one.
inline QString missingDictionary(DictionaryService &service)
{
    for (Language language : allLanguages) {
        if (!service.waitUntilLoaded(language))
            return service.availability(language).package;
    }
    return {};
}
