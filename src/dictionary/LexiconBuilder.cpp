#include "LexiconBuilder.h"

#include "ArabicScript.h"
#include "LineReader.h"
#include "MappedFile.h"
#include "ReusedMemory.h"
#include "Utf8.h"
#include "WordUseTable.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <thread>
#include <vector>

namespace {

// Beyond any real one; a larger file is no word list.
constexpr qint64 maxListBytes = qint64(1) << 30;

// The value of an .aff line "NAME value", or empty.
QByteArray affValue(const QByteArray &aff, const QByteArray &name)
{
    QByteArray value;
    forEachLine(aff, nullptr, [&](QByteArrayView line) {
        const QByteArrayView t = line.trimmed();
        if (!t.startsWith(name) || t.size() <= name.size() || (t[name.size()] != ' ' && t[name.size()] != '\t'))
            return true;
        value = t.sliced(name.size()).trimmed().toByteArray();
        return false;
    });
    return value;
}

// A word list that is no regular file (a pipe) is read through as it comes,
// on the loader's thread and within the same bound: a load held up in it
// holds up no window, and is dropped when cancelled.
bool readThrough(const QString &path, QByteArray *out, const std::atomic_bool *cancelled)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    QByteArray piece(1 << 16, Qt::Uninitialized);
    while (!(cancelled && cancelled->load(std::memory_order_relaxed))) {
        const qint64 n = file.read(piece.data(), piece.size());
        if (n <= 0)
            return n == 0;
        if (out->size() + n > maxListBytes)
            return false;
        out->append(piece.constData(), n);
    }
    return false;
}

// Whether the text is one word of the Arabic script as the editor parts
// words: what ArabicScript::words() would find whole, without a list made
// for each of a dictionary's lines.
bool isOneWord(QStringView w)
{
    if (w.isEmpty() || !ArabicScript::isWordChar(w.front().unicode()) || !ArabicScript::isWordChar(w.back().unicode()))
        return false;
    bool letter = false;
    for (QChar ch : w) {
        const char16_t c = ch.unicode();
        if (ArabicScript::isWordChar(c))
            letter = letter || ArabicScript::isLetter(c);
        else if (c != ArabicScript::zwnj && c != ArabicScript::zwj)
            return false;
    }
    return letter;
}

// Words of real text join the list when they are common, or when the list
// has them spelt with or without a joiner.
void joinWordUse(ViewTable<WordUse> &use, PrefixIndex::Words &entries)
{
    std::vector<char16_t> plain;
    const auto withoutJoiners = [&plain](QStringView w) {
        plain.clear();
        for (const QChar c : w) {
            if (c.unicode() != ArabicScript::zwnj && c.unicode() != ArabicScript::zwj)
                plain.push_back(c.unicode());
        }
        return QStringView(plain.data(), qsizetype(plain.size()));
    };
    ViewTable<bool> variants(use.items().size());
    for (const auto &item : use.items()) {
        if (!item.value.listed && !item.value.common())
            variants[withoutJoiners(use.key(item))];
    }
    const std::size_t words = variants.isEmpty() ? 0 : entries.size();
    for (std::size_t i = 0; i < words; ++i) {
        if (bool *v = variants.find(withoutJoiners(entries.word(i))))
            *v = true;
    }
    for (const auto &item : use.items()) {
        const WordUse &u = item.value;
        if (u.listed || u.common()) {
            entries.add(use.key(item), u.weight());
        } else if (const bool *v = variants.find(withoutJoiners(use.key(item))); v && *v) {
            entries.add(use.key(item), u.weight());
        }
    }
}

} // namespace

// Words read from one part of the list, and which of them the use table may hold.
struct LexiconBuilder::Part {
    PrefixIndex::Words words;
    std::vector<quint32> listed;
};

LexiconBuilder::LexiconBuilder(const DictionaryFiles &files, bool ownLists, const std::atomic_bool *cancelled)
    : m_files(files), m_ownLists(ownLists), m_cancelled(cancelled)
{
}

bool LexiconBuilder::stopped() const
{
    return m_cancelled && m_cancelled->load(std::memory_order_relaxed);
}

void LexiconBuilder::readWordList(const QString &path, const std::function<void(const QString &)> &add)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString w = line.trimmed();
        if (!w.isEmpty() && !w.startsWith(u'#'))
            add(w);
    }
}

// The list's stems: for Arabic they are whole words without the affixes
// Hunspell adds, for Persian the list is every form already. Only each
// line's word is decoded, straight into the block the index is built from.
// False once cancelled, or when a word is not in the declared encoding.
bool LexiconBuilder::readPart(QByteArrayView part, bool counted, Part &out) const
{
    const bool utf8 = m_encoding.toUpper() == "UTF-8";
    QStringDecoder decode(m_encoding.constData());
    std::vector<QChar> word(256);
    bool first = counted;
    const bool whole = forEachLine(part, m_cancelled, [&](QByteArrayView line) {
        if (first) { // the word count, a hint
            first = false;
            const qsizetype count = line.trimmed().toLongLong();
            if (count > 0 && count < m_listBytes / 2) {
                out.words.items.reserve(out.words.items.size() + std::size_t(count));
                out.listed.reserve(std::size_t(count));
            }
            return true;
        }
        qsizetype end = 0;
        while (end < line.size() && line[end] != '/' && line[end] != '\t' && line[end] != ' ' && line[end] != '\r')
            ++end;
        if (std::size_t(end) + 4 > word.size())
            word.resize(std::size_t(end) + 4);
        qsizetype length = utf8 ? decodeShortUtf8(line.first(end), word.data()) : -1;
        if (length < 0) {
            if (std::size_t(decode.requiredSpace(end)) > word.size())
                word.resize(std::size_t(decode.requiredSpace(end)));
            length = decode.appendToBuffer(word.data(), line.first(end)) - word.data();
        }
        const QStringView w(word.data(), length);
        if (isOneWord(w)) {
            out.listed.push_back(quint32(out.words.items.size()));
            out.words.add(w, listedWeight);
        }
        return true;
    });
    return whole && !decode.hasError();
}

LexiconBuilder::Result LexiconBuilder::build(PrefixIndex::Words entries, PrefixIndex *index, QByteArray *encoding, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return Result::Failed;
    };
    const QString cancelledText = QStringLiteral("cancelled");
    const ReusedMemory reused;
    QFile affFile(m_files.affPath);
    MappedFile dicFile(m_files.dicPath, maxListBytes);
    QByteArray streamed;
    if (!affFile.open(QIODevice::ReadOnly) || (!dicFile.isOpen() && !readThrough(m_files.dicPath, &streamed, m_cancelled)))
        return fail(QCoreApplication::translate("Dictionary", "cannot read %1").arg(m_files.dicPath));
    m_encoding = affValue(affFile.readAll(), "SET");
    if (m_encoding.isEmpty())
        m_encoding = "ISO8859-1"; // Hunspell's own default
    if (!QStringDecoder(m_encoding.constData()).isValid())
        return fail(QCoreApplication::translate("Dictionary", "%1 declares an encoding this build cannot read: %2")
                        .arg(m_files.affPath, QString::fromLatin1(m_encoding)));

    // The list read where it lies; beside it, on a second core, the words
    // of real text (neither needs the other until both are read), then the
    // list's last part, its size set so that both cores finish together.
    const QByteArrayView dic = dicFile.map() ? QByteArrayView(dicFile.data(), dicFile.size()) : QByteArrayView(streamed);
    m_listBytes = dic.size();
    const qsizetype useBytes = QFileInfo(WordUseTable::path(m_files.language)).size();
    qsizetype cut = dic.size() - std::max<qsizetype>(0, (dic.size() - 2 * useBytes) / 2);
    while (cut < dic.size() && dic[cut - 1] != '\n')
        ++cut;
    ViewTable<WordUse> use;
    Part rest;
    bool restRead = true;
    std::thread beside([&, language = m_files.language] {
        use = WordUseTable::read(language, m_cancelled);
        if (cut < dic.size())
            restRead = readPart(dic.sliced(cut), false, rest);
    });
    struct Joined {
        std::thread &thread;
        ~Joined()
        {
            if (thread.joinable())
                thread.join();
        }
    } joined{beside};

    const std::size_t ours = entries.size();
    entries.text.reserve(entries.text.size() + std::size_t(dic.size()) / 2);
    Part first{std::move(entries), {}}; // listed: entries whose word the use table may hold
    const bool firstRead = readPart(dic.first(cut), true, first);
    beside.join();
    if (dicFile.cut())
        return Result::Changed;
    if (stopped())
        return fail(cancelledText);
    if (!firstRead || !restRead)
        return fail(QCoreApplication::translate("Dictionary", "%1 is not in its declared encoding %2")
                        .arg(m_files.dicPath, QString::fromLatin1(m_encoding)));
    entries = std::move(first.words);
    const quint32 base = quint32(entries.items.size());
    for (PrefixIndex::Words::Item item : rest.words.items) {
        item.from += quint32(entries.text.size());
        entries.items.push_back(item);
    }
    entries.text.insert(entries.text.end(), rest.words.text.begin(), rest.words.text.end());
    for (const quint32 i : rest.listed)
        first.listed.push_back(base + i);
    rest = {};
    dicFile.release();
    if (entries.size() == ours)
        return fail(QCoreApplication::translate("Dictionary", "%1 holds no words").arg(m_files.dicPath));
    for (const quint32 i : first.listed) {
        if (WordUse *u = use.find(entries.word(i)))
            u->listed = true;
    }
    first.listed = {};
    joinWordUse(use, entries);
    use = {};
    if (stopped())
        return fail(cancelledText);
    // Everyday words the lists lack ("مرسی", "مرحبا"), typed in Latin most of all.
    if (m_ownLists)
        readWordList(m_files.language == Language::Persian ? QStringLiteral(":/dictionary/common-fa.txt")
                                                            : QStringLiteral(":/dictionary/common-ar.txt"),
                     [&](const QString &w) { entries.add(w, listedWeight); });
    index->build(std::move(entries), m_cancelled);
    if (stopped())
        return fail(cancelledText);
    *encoding = m_encoding;
    return Result::Built;
}
