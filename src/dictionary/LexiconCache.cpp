#include "LexiconCache.h"

#include "LexiconFile.h"
#include "MappedFile.h"
#include "UserFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <cstring>

namespace {

// Beyond any real one; a larger file is no lexicon of ours.
constexpr qint64 maxLexiconBytes = qint64(1) << 30;

} // namespace

LexiconCache::LexiconCache() = default;
LexiconCache::~LexiconCache() = default;

QByteArray LexiconCache::identity(const DictionaryFiles &files, const DictionaryLoadOptions &options)
{
    // These dictionary files as they are now, read by this program with
    // these word tables and rules.
    QByteArray out = "lexicon|" ZARNAB_LEXICON_SOURCE "|" + QCoreApplication::applicationVersion().toUtf8();
    out += '|' + languageCode(files.language).toUtf8() + (options.ownLists ? "|own" : "|real");
    for (const QString &path : {files.affPath, files.dicPath}) {
        const QFileInfo info(path);
        out += '|' + QFile::encodeName(info.absoluteFilePath()) + '|' + QByteArray::number(info.size()) + '|'
             + QByteArray::number(info.lastModified().toMSecsSinceEpoch());
    }
    return out;
}

QString LexiconCache::path(const DictionaryFiles &files, const DictionaryLoadOptions &options)
{
    if (options.cacheFolder.isEmpty() || !files.found())
        return {};
    const QByteArray which = QFile::encodeName(QFileInfo(files.dicPath).absoluteFilePath()) + '|'
                           + QFile::encodeName(QFileInfo(files.affPath).absoluteFilePath()) + (options.ownLists ? "|own" : "|real");
    const QByteArray hash = QCryptographicHash::hash(which, QCryptographicHash::Sha256).toHex().left(16);
    return options.cacheFolder + QStringLiteral("/lexicon-%1-%2.bin").arg(languageCode(files.language), QString::fromLatin1(hash));
}

bool LexiconCache::read(const char *data, std::size_t size, const QByteArray &identity)
{
    LexiconReader in;
    QByteArray encoding;
    if (!in.open(data, size, identity, true) || !in.take(&encoding) || !m_index.read(in) || !m_spellings.read(in, m_index)
        || !in.atEnd()) {
        m_index = PrefixIndex();
        m_spellings = SpellingIndex();
        return false;
    }
    m_encoding = encoding;
    return true;
}

bool LexiconCache::map(const QString &path, const QByteArray &identity, bool check)
{
    // The size is checked before the file is mapped; a cut after that reads
    // as zeros (MappedFile), which the indexes take as any damaged data.
    auto file = std::make_unique<MappedFile>(path, maxLexiconBytes);
    if (!file->isOpen() || !LexiconFile::sizeHolds(file->file()) || (check && !LexiconFile::checksumHolds(file->file()))
        || !file->map(true))
        return false;
    // What was there stays when this fails: a lexicon just built is written
    // out from it.
    PrefixIndex index = std::move(m_index);
    SpellingIndex spellings = std::move(m_spellings);
    if (!read(file->data(), std::size_t(file->size()), identity) || file->cut()) {
        m_index = std::move(index);
        m_spellings = std::move(spellings);
        return false;
    }
    m_mapped = std::move(file);
    m_image = {};
    return true;
}

bool LexiconCache::cut() const
{
    return m_mapped && m_mapped->cut();
}

void LexiconCache::adopt(PrefixIndex built, const QByteArray &encoding, const QString &path, const QByteArray &identity)
{
    m_index = std::move(built);
    m_spellings.build(m_index);
    m_encoding = encoding;
    LexiconWriter out;
    out.addCopy(m_encoding);
    m_index.write(out);
    m_spellings.write(out);
    // Written whole or not at all, then used from the file like any later
    // load (its checksum was worked out as it was written); when it cannot
    // be written, from memory.
    if (!path.isEmpty() && QDir().mkpath(QFileInfo(path).absolutePath())) {
        UserFile::Writer file;
        if (file.open(path) && out.write(file.device(), identity) && file.commit() && map(path, identity, false))
            return;
    }
    const QByteArray image = out.image(identity);
    std::vector<std::uint64_t> aligned((std::size_t(image.size()) + 7) / 8);
    std::memcpy(aligned.data(), image.constData(), std::size_t(image.size()));
    if (read(reinterpret_cast<const char *>(aligned.data()), std::size_t(image.size()), identity))
        m_image = std::move(aligned);
}
