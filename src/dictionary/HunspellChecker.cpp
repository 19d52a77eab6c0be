/*
 * Passes words to Hunspell as bytes in the dictionary's own encoding, directly for UTF-8 and
 * through a Qt encoder otherwise.
 */
#include "HunspellChecker.h"

#include <QFile>
#include <QStringEncoder>

#include <hunspell.hxx>

#include <string>

// Compared in upper case, so "utf-8" takes the direct path too.
HunspellChecker::HunspellChecker(const DictionaryFiles &files, const QByteArray &encoding)
    : m_hunspell(std::make_unique<Hunspell>(QFile::encodeName(files.affPath).constData(), QFile::encodeName(files.dicPath).constData()))
    , m_encoding(encoding)
    , m_utf8(encoding.toUpper() == "UTF-8")
{
}

// Defined here, where Hunspell is a complete type, as unique_ptr needs to delete it.
HunspellChecker::~HunspellChecker() = default;

bool HunspellChecker::spell(const QString &word)
{
    QByteArray bytes;
    if (m_utf8) {
        bytes = word.toUtf8();
    } else {
        QStringEncoder encode(m_encoding.constData());
        bytes = encode(word);
        if (encode.hasError()) // a letter the dictionary's encoding cannot hold
            return false;
    }
    return m_hunspell->spell(std::string(bytes.constData(), std::size_t(bytes.size())));
}
