#pragma once

#include <QString>
#include <QStringView>

enum class Language : char { Persian, Arabic };

inline constexpr Language allLanguages[] = {Language::Persian, Language::Arabic};

// Which dictionaries a word can belong to, from its letters alone.
enum class WordLanguage : char { Persian, Arabic, Either };

WordLanguage guessLanguage(QStringView word);
bool mayBe(WordLanguage guess, Language language);

QString languageCode(Language language); // "fa", "ar"
