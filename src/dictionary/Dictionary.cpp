#include "Dictionary.h"

#include "ArabicScript.h"

#include "LexiconFile.h"
#include "MappedFile.h"
#include "UserFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

#include <hunspell.hxx>

#include <cmath>
#include <cstring>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <mutex>
#include <functional>
#include <span>
#include <thread>

namespace {

// Candidates looked up for one word, about 13 ms on a desktop: counted rather
// than timed, so that a busy machine gets the same suggestions as an idle one.
constexpr int suggestBudget = 1500;

const QString persianLetters = QStringLiteral("ابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهیآئءأؤ");
const QString arabicLetters = QStringLiteral("ابتثجحخدذرزسشصضطظعغفقكلمنهوةيىءأإآؤئ");

// Letters readers and typists mix up; tried before any other edit.
const QString confusions[] = {
    QStringLiteral("یيى"), QStringLiteral("کك"), QStringLiteral("هة"), QStringLiteral("اأإآ"),
    QStringLiteral("تةط"), QStringLiteral("زذظض"), QStringLiteral("سصث"), QStringLiteral("حه"),
    QStringLiteral("قغ"), QStringLiteral("ءئؤأ"),
};

struct PersianAffix {
    QString text;
    bool pronoun; // a possessive, copula or indefinite ending, which may follow a plural
};
const PersianAffix persianSuffixes[] = {
    {QStringLiteral("هایشان"), false}, {QStringLiteral("هایتان"), false}, {QStringLiteral("هایمان"), false},
    {QStringLiteral("هایی"), false}, {QStringLiteral("هایم"), false}, {QStringLiteral("هایت"), false},
    {QStringLiteral("هایش"), false}, {QStringLiteral("های"), false}, {QStringLiteral("ها"), false},
    {QStringLiteral("ترین"), false}, {QStringLiteral("تر"), false}, {QStringLiteral("گان"), false},
    {QStringLiteral("ان"), false},
    {QStringLiteral("شان"), true}, {QStringLiteral("تان"), true}, {QStringLiteral("مان"), true},
    {QStringLiteral("ست"), true}, {QStringLiteral("ای"), true}, {QStringLiteral("ام"), true},
    {QStringLiteral("ات"), true}, {QStringLiteral("اش"), true}, {QStringLiteral("ی"), true},
    {QStringLiteral("م"), true}, {QStringLiteral("ت"), true}, {QStringLiteral("ش"), true},
};

const QString persianPrefixes[] = {QStringLiteral("می\u200C"), QStringLiteral("نمی\u200C"), QStringLiteral("بی\u200C")};

// Beyond any real one; a larger file is no lexicon of ours, nor a word list.
constexpr qint64 maxLexiconBytes = qint64(1) << 30;
constexpr qint64 maxListBytes = qint64(1) << 30;

// What being in the dictionary's list counts for against use in real text.
constexpr float listedWeight = 0.5f;

// Calls each(line) for every line of the bytes, without its '\n', until it
// returns false, looking at *cancelled every few thousand lines. False when
// it stopped early for either.
template<typename Each>
bool forEachLine(QByteArrayView bytes, const std::atomic_bool *cancelled, Each each)
{
    qsizetype number = 0;
    for (qsizetype from = 0; from < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', from);
        if (end < 0)
            end = bytes.size();
        if ((++number & 0xfff) == 0 && cancelled && cancelled->load(std::memory_order_relaxed))
            return false;
        if (!each(bytes.sliced(from, end - from)))
            return false;
        from = end + 1;
    }
    return true;
}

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

// How much a word is used, from the table scripts/make-word-use makes of
// text that Debian packages ship.
struct WordUse {
    int count = 0;
    bool ocr = false;     // in the OCR word list, taken from web text
    bool listed = false;  // in the dictionary's own list
    bool common() const { return ocr || count >= 3; }
    float weight() const { return std::log1p(float(count)) + (ocr ? 2.5f : 0.0f) + (listed ? listedWeight : 0.0f); }
};

// Words with a value each, kept in one block of text and found by an open
// hash over it: tens of thousands of words without a string apiece. Walked
// in the order the words were first added.
template<typename Value>
class ViewTable
{
public:
    struct Item {
        quint32 from = 0;
        quint32 size = 0;
        Value value{};
    };

    ViewTable() : ViewTable(0, 0) { }
    ViewTable(std::size_t expected, std::size_t units = 0)
    {
        m_items.reserve(expected);
        m_text.reserve(units);
        std::size_t places = 64;
        while (places < 2 * expected)
            places *= 2;
        m_slots.assign(places, 0);
    }

    Value *find(QStringView word)
    {
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t at = hash(word) & mask;; at = (at + 1) & mask) {
            const quint32 slot = m_slots[at];
            if (slot == 0)
                return nullptr;
            if (key(m_items[slot - 1]) == word)
                return &m_items[slot - 1].value;
        }
    }
    Value &operator[](QStringView word)
    {
        if (Value *v = find(word))
            return *v;
        if (2 * (m_items.size() + 1) > m_slots.size())
            grow();
        m_items.push_back({quint32(m_text.size()), quint32(word.size()), Value{}});
        m_text.insert(m_text.end(), word.utf16(), word.utf16() + word.size());
        place(quint32(m_items.size()));
        return m_items.back().value;
    }
    QStringView key(const Item &item) const { return QStringView(m_text.data() + item.from, qsizetype(item.size)); }
    const std::vector<Item> &items() const { return m_items; }
    bool isEmpty() const { return m_items.empty(); }

private:
    static std::size_t hash(QStringView word)
    {
        std::uint64_t h = 0xcbf29ce484222325ULL;
        for (const QChar c : word)
            h = (h ^ c.unicode()) * 0x100000001b3ULL;
        return std::size_t(h ^ (h >> 29));
    }
    void place(quint32 slot)
    {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t at = hash(key(m_items[slot - 1])) & mask;
        while (m_slots[at] != 0)
            at = (at + 1) & mask;
        m_slots[at] = slot;
    }
    void grow()
    {
        m_slots.assign(m_slots.size() * 2, 0);
        for (quint32 i = 1; i <= m_items.size(); ++i)
            place(i);
    }

    std::vector<char16_t> m_text;
    std::vector<Item> m_items;
    std::vector<quint32> m_slots; // an item's index + 1, 0 where empty
};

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

// UTF-8 of up to three bytes, which is all an Arabic-script word list holds,
// decoded by hand into out (room for in.size() units); -1 for anything else,
// which is left to the decoder.
qsizetype simpleUtf8(QByteArrayView in, QChar *out)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < in.size(); ++i) {
        const uchar b = uchar(in[i]);
        if (b < 0x80) {
            out[n++] = QChar(b);
        } else if (b >= 0xC2 && b <= 0xDF && i + 1 < in.size() && (uchar(in[i + 1]) & 0xC0) == 0x80) {
            out[n++] = QChar(char16_t((b & 0x1F) << 6 | (uchar(in[i + 1]) & 0x3F)));
            ++i;
        } else if ((b & 0xF0) == 0xE0 && i + 2 < in.size() && (uchar(in[i + 1]) & 0xC0) == 0x80
                   && (uchar(in[i + 2]) & 0xC0) == 0x80) { // ZWNJ and the like
            const char16_t c = char16_t((b & 0x0F) << 12 | (uchar(in[i + 1]) & 0x3F) << 6 | (uchar(in[i + 2]) & 0x3F));
            if (c < 0x0800 || (c >= 0xD800 && c <= 0xDFFF)) // overlong, or half a pair
                return -1;
            out[n++] = QChar(c);
            i += 2;
        } else {
            return -1;
        }
    }
    return n;
}

QString useTablePath(Language language)
{
    return language == Language::Persian ? QStringLiteral(":/dictionary/use-fa.tsv") : QStringLiteral(":/dictionary/use-ar.tsv");
}

ViewTable<WordUse> readWordUse(Language language, const std::atomic_bool *cancelled)
{
    QFile file(useTablePath(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const QByteArrayView text(bytes);
    ViewTable<WordUse> out(std::size_t(text.count('\n')), std::size_t(text.size()) / 2);
    std::vector<QChar> buffer(64);
    // The Persian verb prefixes, without their ZWNJ.
    std::vector<QString> prefixWords;
    for (const QString &prefix : persianPrefixes)
        prefixWords.push_back(prefix.chopped(1));
    const bool whole = forEachLine(text, cancelled, [&](QByteArrayView line) {
        // word, count, whether OCR-listed
        const qsizetype tab1 = line.indexOf('\t');
        const qsizetype tab2 = tab1 < 0 ? -1 : line.indexOf('\t', tab1 + 1);
        if (line.startsWith('#') || tab1 <= 0 || tab2 < 0 || line.indexOf('\t', tab2 + 1) >= 0)
            return true;
        const int count = line.sliced(tab1 + 1, tab2 - tab1 - 1).toInt();
        const bool ocr = line.sliced(tab2 + 1) == "1";
        if (std::size_t(tab1) > buffer.size())
            buffer.resize(std::size_t(tab1));
        qsizetype length = simpleUtf8(line.first(tab1), buffer.data());
        if (length < 0) {
            const QString decoded = QString::fromUtf8(line.first(tab1));
            if (std::size_t(decoded.size()) > buffer.size())
                buffer.resize(std::size_t(decoded.size()));
            std::copy(decoded.cbegin(), decoded.cend(), buffer.begin());
            length = decoded.size();
        }
        // Marks and tatweel out, where the word lies: it only gets shorter.
        QChar *const word = buffer.data();
        length = std::remove_if(word, word + length, [](QChar c) { return ArabicScript::isMark(c.unicode()) || c.unicode() == ArabicScript::tatweel; }) - word;
        if (language == Language::Persian) { // Arabic letters typed for Persian ones
            for (QChar &c : std::span(word, std::size_t(length))) {
                if (c.unicode() == 0x064A || c.unicode() == 0x0649)
                    c = QChar(0x06CC);
                else if (c.unicode() == 0x0643)
                    c = QChar(0x06A9);
            }
        }
        const QStringView w(word, length);
        WordUse &u = out[w];
        u.count += count;
        u.ocr = u.ocr || ocr;
        // A Persian verb prefix written with a ZWNJ is used as often as the
        // words it starts, and is completed on its own.
        for (std::size_t k = 0; language == Language::Persian && k < prefixWords.size(); ++k) {
            if (w.startsWith(persianPrefixes[k]) && w.size() > persianPrefixes[k].size()) {
                WordUse &p = out[prefixWords[k]];
                p.count += count;
                p.ocr = p.ocr || ocr;
            }
        }
        return true;
    });
    if (!whole)
        return {};
    return out;
}

// While a lexicon is built, arrays freed are reused by the next ones rather
// than given back to the system at once. By default glibc maps each array
// of some megabytes afresh and unmaps it when freed, and the build makes and
// frees dozens: the kernel's zeroing and faulting in of those pages cost
// more than the work done in them (a third of the build on a virtual
// machine). What is left free at the end is given back.
class ReusedMemory
{
public:
    ReusedMemory()
    {
#ifdef __GLIBC__
        const std::lock_guard lock(s_lock);
        if (s_builds++ == 0) {
            mallopt(M_MMAP_THRESHOLD, 256 << 20);
            mallopt(M_TRIM_THRESHOLD, 512 << 20);
        }
#endif
    }
    ~ReusedMemory()
    {
#ifdef __GLIBC__
        const std::lock_guard lock(s_lock);
        if (--s_builds == 0) {
            // glibc's own starting values: big arrays mapped apart again.
            mallopt(M_MMAP_THRESHOLD, 128 << 10);
            mallopt(M_TRIM_THRESHOLD, 128 << 10);
            malloc_trim(0);
        }
#endif
    }
    ReusedMemory(const ReusedMemory &) = delete;
    ReusedMemory &operator=(const ReusedMemory &) = delete;

private:
    static inline std::mutex s_lock;
    static inline int s_builds = 0;
};

} // namespace

Dictionary::~Dictionary() = default;

namespace {

// What a kept lexicon is only good for: these dictionary files as they are
// now, read by this program with these word tables and rules.
QByteArray lexiconIdentity(const DictionaryFiles &files, const DictionaryLoadOptions &options)
{
    QByteArray out = "lexicon|" ZARNAB_LEXICON_SOURCE "|" + QCoreApplication::applicationVersion().toUtf8();
    out += '|' + languageCode(files.language).toUtf8() + (options.ownLists ? "|own" : "|real");
    for (const QString &path : {files.affPath, files.dicPath}) {
        const QFileInfo info(path);
        out += '|' + QFile::encodeName(info.absoluteFilePath()) + '|' + QByteArray::number(info.size()) + '|'
             + QByteArray::number(info.lastModified().toMSecsSinceEpoch());
    }
    return out;
}

} // namespace

QString Dictionary::lexiconPath(const DictionaryFiles &files, const LoadOptions &options)
{
    if (options.cacheFolder.isEmpty() || !files.found())
        return {};
    const QByteArray which = QFile::encodeName(QFileInfo(files.dicPath).absoluteFilePath()) + '|'
                           + QFile::encodeName(QFileInfo(files.affPath).absoluteFilePath()) + (options.ownLists ? "|own" : "|real");
    const QByteArray hash = QCryptographicHash::hash(which, QCryptographicHash::Sha256).toHex().left(16);
    return options.cacheFolder + QStringLiteral("/lexicon-%1-%2.bin").arg(languageCode(files.language), QString::fromLatin1(hash));
}

bool Dictionary::readLexicon(const char *data, std::size_t size, const QByteArray &identity, bool checked)
{
    LexiconReader in;
    QByteArray encoding;
    if (!in.open(data, size, identity, checked) || !in.take(&encoding) || !m_index.read(in) || !m_spellings.read(in, m_index)
        || !in.atEnd()) {
        m_index = PrefixIndex();
        m_spellings = SpellingIndex();
        return false;
    }
    m_encoding = QString::fromLatin1(encoding);
    m_utf8 = encoding.toUpper() == "UTF-8";
    return true;
}

bool Dictionary::mapLexicon(const QString &path, const QByteArray &identity, bool check)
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
    if (!readLexicon(file->data(), std::size_t(file->size()), identity, true) || file->cut()) {
        m_index = std::move(index);
        m_spellings = std::move(spellings);
        return false;
    }
    m_mapped = std::move(file);
    m_image = {};
    return true;
}

bool Dictionary::cacheCut() const
{
    return m_mapped && m_mapped->cut();
}

void Dictionary::keepLexicon(const QString &path, const QByteArray &identity)
{
    LexiconWriter out;
    out.addCopy(m_encoding.toLatin1());
    m_index.write(out);
    m_spellings.write(out);
    // Written whole or not at all, then used from the file like any later
    // load (its checksum was worked out as it was written); when it cannot
    // be written, from memory.
    if (!path.isEmpty() && QDir().mkpath(QFileInfo(path).absolutePath())) {
        UserFile::Writer file;
        if (file.open(path) && out.write(file.device(), identity) && file.commit() && mapLexicon(path, identity, false))
            return;
    }
    const QByteArray image = out.image(identity);
    std::vector<std::uint64_t> aligned((std::size_t(image.size()) + 7) / 8);
    std::memcpy(aligned.data(), image.constData(), std::size_t(image.size()));
    if (readLexicon(reinterpret_cast<const char *>(aligned.data()), std::size_t(image.size()), identity, true))
        m_image = std::move(aligned);
}

std::unique_ptr<Dictionary> Dictionary::load(const DictionaryFiles &files, QString *error,
                                             const std::atomic_bool *cancelled, const LoadOptions &options)
{
    // A list cut short while it was read (a package being upgraded in
    // place) is read again as it is now.
    bool changed = true;
    std::unique_ptr<Dictionary> d;
    for (int tries = 0; tries < 3 && changed; ++tries) {
        changed = false;
        d = loadOnce(files, error, cancelled, options, &changed);
    }
    if (changed && error)
        *error = QCoreApplication::translate("Dictionary", "%1 changed while it was read").arg(files.dicPath);
    return changed ? nullptr : std::move(d);
}

std::unique_ptr<Dictionary> Dictionary::loadOnce(const DictionaryFiles &files, QString *error, const std::atomic_bool *cancelled,
                                                 const LoadOptions &options, bool *changed)
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return std::unique_ptr<Dictionary>();
    };
    auto stop = [cancelled] { return cancelled && cancelled->load(std::memory_order_relaxed); };
    const QString cancelledText = QStringLiteral("cancelled");
    if (!files.found())
        return fail(QCoreApplication::translate("Dictionary", "no dictionary found"));

    std::unique_ptr<Dictionary> d(new Dictionary);
    d->m_language = files.language;
    d->m_files = files;
    d->m_ownLists = options.ownLists;
    d->m_alphabet = files.language == Language::Persian ? persianLetters : arabicLetters;
    auto readList = [](const QString &path, const std::function<void(const QString &)> &add) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            const QString w = line.trimmed();
            if (!w.isEmpty() && !w.startsWith(u'#'))
                add(w);
        }
    };
    PrefixIndex::Words entries;
    if (options.ownLists && files.language == Language::Persian) {
        readList(QStringLiteral(":/dictionary/fa-extra.txt"), [&](const QString &w) {
            d->m_extra.insert(ArabicScript::withoutJoiners(ArabicScript::stripMarks(w)));
            entries.add(w, listedWeight);
        });
    }

    const QByteArray identity = lexiconIdentity(files, options);
    const QString kept = lexiconPath(files, options);
    if (!kept.isEmpty() && d->mapLexicon(kept, identity)) {
        d->m_fromCache = true;
        return d;
    }

    const ReusedMemory reused;
    QFile affFile(files.affPath);
    MappedFile dicFile(files.dicPath, maxListBytes);
    QByteArray streamed;
    if (!affFile.open(QIODevice::ReadOnly) || (!dicFile.isOpen() && !readThrough(files.dicPath, &streamed, cancelled)))
        return fail(QCoreApplication::translate("Dictionary", "cannot read %1").arg(files.dicPath));
    const QByteArray aff = affFile.readAll();
    QByteArray set = affValue(aff, "SET");
    if (set.isEmpty())
        set = "ISO8859-1"; // Hunspell's own default
    d->m_encoding = QString::fromLatin1(set);
    QStringDecoder probe(set.constData());
    if (!probe.isValid())
        return fail(QCoreApplication::translate("Dictionary", "%1 declares an encoding this build cannot read: %2").arg(files.affPath, d->m_encoding));
    d->m_utf8 = set.toUpper() == "UTF-8";

    // The list read where it lies, and only each line's word decoded,
    // straight into the block the index is built from.
    const QByteArrayView dic = dicFile.map() ? QByteArrayView(dicFile.data(), dicFile.size()) : QByteArrayView(streamed);
    // The list's stems: for Arabic they are whole words without the affixes
    // Hunspell adds, for Persian the list is every form already. False once
    // cancelled, or when a word is not in the declared encoding.
    const auto readLines = [&](QByteArrayView part, bool counted, PrefixIndex::Words &out, std::vector<quint32> &listed) {
        QStringDecoder decode(set.constData());
        std::vector<QChar> word(256);
        bool first = counted;
        const bool whole = forEachLine(part, cancelled, [&](QByteArrayView line) {
            if (first) { // the word count, a hint
                first = false;
                const qsizetype count = line.trimmed().toLongLong();
                if (count > 0 && count < dic.size() / 2) {
                    out.items.reserve(out.items.size() + std::size_t(count));
                    listed.reserve(std::size_t(count));
                }
                return true;
            }
            qsizetype end = 0;
            while (end < line.size() && line[end] != '/' && line[end] != '\t' && line[end] != ' ' && line[end] != '\r')
                ++end;
            if (std::size_t(end) + 4 > word.size())
                word.resize(std::size_t(end) + 4);
            qsizetype length = d->m_utf8 ? simpleUtf8(line.first(end), word.data()) : -1;
            if (length < 0) {
                if (std::size_t(decode.requiredSpace(end)) > word.size())
                    word.resize(std::size_t(decode.requiredSpace(end)));
                length = decode.appendToBuffer(word.data(), line.first(end)) - word.data();
            }
            const QStringView w(word.data(), length);
            if (isOneWord(w)) {
                listed.push_back(quint32(out.items.size()));
                out.add(w, listedWeight);
            }
            return true;
        });
        return whole && !decode.hasError();
    };

    // Beside the list, on a second core: the words of real text (neither
    // needs the other until both are read), then the list's last part, its
    // size set so that both cores finish together.
    const qsizetype useBytes = QFileInfo(useTablePath(files.language)).size();
    qsizetype cut = dic.size() - std::max<qsizetype>(0, (dic.size() - 2 * useBytes) / 2);
    while (cut < dic.size() && dic[cut - 1] != '\n')
        ++cut;
    ViewTable<WordUse> use;
    PrefixIndex::Words rest;
    std::vector<quint32> restListed;
    bool restRead = true;
    std::thread beside([&, language = files.language] {
        use = readWordUse(language, cancelled);
        if (cut < dic.size())
            restRead = readLines(dic.sliced(cut), false, rest, restListed);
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
    std::vector<quint32> listed; // entries whose word the use table may hold
    const bool firstRead = readLines(dic.first(cut), true, entries, listed);
    beside.join();
    if (dicFile.cut()) {
        *changed = true;
        return nullptr;
    }
    if (stop())
        return fail(cancelledText);
    if (!firstRead || !restRead)
        return fail(QCoreApplication::translate("Dictionary", "%1 is not in its declared encoding %2").arg(files.dicPath, d->m_encoding));
    const quint32 base = quint32(entries.items.size());
    for (PrefixIndex::Words::Item item : rest.items) {
        item.from += quint32(entries.text.size());
        entries.items.push_back(item);
    }
    entries.text.insert(entries.text.end(), rest.text.begin(), rest.text.end());
    for (const quint32 i : restListed)
        listed.push_back(base + i);
    rest = {};
    restListed = {};
    dicFile.release();
    if (entries.size() == ours)
        return fail(QCoreApplication::translate("Dictionary", "%1 holds no words").arg(files.dicPath));
    for (const quint32 i : listed) {
        if (WordUse *u = use.find(entries.word(i)))
            u->listed = true;
    }
    listed = {};
    {
        // Words of real text join the list when they are common, or when the
        // list has them spelt with or without a joiner.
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
    use = {};
    if (stop())
        return fail(cancelledText);
    // Everyday words the lists lack ("مرسی", "مرحبا"), typed in Latin most of all.
    if (options.ownLists)
        readList(files.language == Language::Persian ? QStringLiteral(":/dictionary/common-fa.txt")
                                                     : QStringLiteral(":/dictionary/common-ar.txt"),
                 [&](const QString &w) { entries.add(w, listedWeight); });
    d->m_index.build(std::move(entries), cancelled);
    if (stop())
        return fail(cancelledText);
    d->m_spellings.build(d->m_index);
    d->keepLexicon(kept, identity);
    return d;
}

void Dictionary::loadChecker() const
{
    if (hasChecker())
        return;
    auto hunspell = std::make_unique<Hunspell>(QFile::encodeName(m_files.affPath).constData(),
                                               QFile::encodeName(m_files.dicPath).constData());
    QMutexLocker locker(&m_lock);
    if (!m_hunspell)
        m_hunspell = std::move(hunspell);
    m_checkerReady.store(true, std::memory_order_release);
}

bool Dictionary::hunspellLocked(const QString &word) const
{
    QByteArray bytes;
    if (m_utf8) {
        bytes = word.toUtf8();
    } else {
        QStringEncoder encode(m_encoding.toLatin1().constData());
        bytes = encode(word);
        if (encode.hasError()) // a letter the dictionary's encoding cannot hold
            return false;
    }
    if (!m_hunspell) { // first need, off the service's loader: read it here
        m_hunspell = std::make_unique<Hunspell>(QFile::encodeName(m_files.affPath).constData(),
                                                QFile::encodeName(m_files.dicPath).constData());
        m_checkerReady.store(true, std::memory_order_release);
    }
    return m_hunspell->spell(std::string(bytes.constData(), bytes.size()));
}

bool Dictionary::spellLocked(const QString &w) const
{
    if (w.isEmpty())
        return false;
    if (hunspellLocked(w))
        return true;
    if (m_language != Language::Persian)
        return false;
    // The Persian list writes most compounds and suffixes joined, some with
    // a ZWNJ, and leaves out many plural, possessive and verb forms.
    return persianLocked(ArabicScript::withoutJoiners(w), true);
}

bool Dictionary::persianStemLocked(const QString &w, bool lexiconOnly) const
{
    return w.size() >= 2 && (m_extra.contains(w) || (lexiconOnly ? m_index.use(w) >= 0 : hunspellLocked(w)));
}

bool Dictionary::persianLocked(const QString &w, bool prefixes, bool lexiconOnly) const
{
    if (persianStemLocked(w, lexiconOnly))
        return true;
    for (const PersianAffix &a : persianSuffixes) {
        if (w.size() < a.text.size() + 2 || !w.endsWith(a.text))
            continue;
        QString stem = w.chopped(a.text.size());
        if (a.text == u"گان") // نویسنده -> نویسندگان
            stem += u'ه';
        if (persianStemLocked(stem, lexiconOnly))
            return true;
        if (!a.pronoun)
            continue;
        for (const PersianAffix &b : persianSuffixes) { // a plural before a pronoun: دوستانم
            if (!b.pronoun && stem.size() >= b.text.size() + 2 && stem.endsWith(b.text)
                && persianStemLocked(stem.chopped(b.text.size()), lexiconOnly))
                return true;
        }
    }
    if (!prefixes)
        return false;
    // Verb prefixes: می and its compounds, and the negative ن of a verb
    // whose form with ب or می is known.
    if (w.startsWith(QStringLiteral("نمی")) || w.startsWith(QStringLiteral("برمی")) || w.startsWith(QStringLiteral("درمی")))
        return persianLocked(w.mid(w.indexOf(QStringLiteral("می"))), true, lexiconOnly);
    if (w.startsWith(QStringLiteral("می")))
        return w.size() > 3 && persianLocked(w.mid(2), false, lexiconOnly);
    if (w.size() > 3 && w.startsWith(u'ن')) {
        const QString rest = w.mid(1);
        return persianLocked(QChar(u'ب') + rest, false, lexiconOnly) || persianLocked(QStringLiteral("می") + rest, false, lexiconOnly);
    }
    return false;
}

bool Dictionary::spell(QStringView word) const
{
    const QString w = ArabicScript::stripMarks(word);
    QMutexLocker locker(&m_lock);
    return spellLocked(w);
}

bool Dictionary::known(QStringView word) const
{
    const QString w = ArabicScript::stripMarks(word);
    if (w.isEmpty())
        return false;
    if (m_index.use(w) >= 0)
        return true;
    return m_language == Language::Persian && persianLocked(ArabicScript::withoutJoiners(w), true, true);
}

bool Dictionary::spellExact(QStringView word) const
{
    const QString w = ArabicScript::stripMarks(word);
    QMutexLocker locker(&m_lock);
    return hunspellLocked(w) || (m_language == Language::Persian && m_extra.contains(w));
}

QStringList Dictionary::suggest(QStringView word, int max) const
{
    QStringList out = suggestByEdits(word, max);
    // The words people use most first; forms only the rules derive, and two
    // words run together, after the words listed.
    std::stable_sort(out.begin(), out.end(), [this](const QString &a, const QString &b) {
        const float ua = a.contains(u' ') ? -2 : m_index.use(a);
        const float ub = b.contains(u' ') ? -2 : m_index.use(b);
        return ua > ub;
    });
    return out;
}

QStringList Dictionary::suggestByEdits(QStringView word, int max) const
{
    const QString w = ArabicScript::stripMarks(word);
    QStringList out;
    if (w.isEmpty() || max <= 0)
        return out;
    QMutexLocker locker(&m_lock);
    const QString plain = ArabicScript::withoutJoiners(w);
    // Like Hunspell, give up on the rarer edits of a long word rather than keep the user waiting.
    int looked = 0;
    auto tryWord = [&](const QString &candidate) {
        if (++looked > suggestBudget)
            return true;
        // A joiner moved is no correction: the word reads the same to spell().
        if (out.size() < max && ArabicScript::withoutJoiners(candidate) != plain && !out.contains(candidate) && spellLocked(candidate))
            out.append(candidate);
        return out.size() >= max;
    };
    const qsizetype n = w.size();
    const QChar zwnj(ArabicScript::zwnj);

    for (qsizetype i = 0; i < n; ++i) {
        for (const QString &group : confusions) {
            if (!group.contains(w[i]))
                continue;
            for (QChar other : group) {
                if (other != w[i] && tryWord(QString(w).replace(i, 1, other)))
                    return out;
            }
        }
    }
    if (m_language == Language::Persian) {
        // spellLocked() takes a ZWNJ as optional, so only the list's own spelling counts here.
        for (qsizetype i = 1; i < n && out.size() < max; ++i) {
            if (w[i] == zwnj || w[i - 1] == zwnj || ArabicScript::isNonJoining(w[i - 1].unicode()))
                continue;
            const QString t = QString(w).insert(i, zwnj);
            if (!out.contains(t) && hunspellLocked(t))
                out.append(t);
        }
    }
    for (qsizetype i = 0; i < n; ++i) {
        if (tryWord(QString(w).remove(i, 1)))
            return out;
    }
    for (qsizetype i = 0; i + 1 < n; ++i) {
        QString t = w;
        std::swap(t[i], t[i + 1]);
        if (tryWord(t))
            return out;
    }
    for (qsizetype i = 0; i < n; ++i) {
        for (QChar c : m_alphabet) {
            if (c != w[i] && tryWord(QString(w).replace(i, 1, c)))
                return out;
        }
    }
    for (qsizetype i = 0; i <= n; ++i) {
        for (QChar c : m_alphabet) {
            if (tryWord(QString(w).insert(i, c)))
                return out;
        }
    }
    // Two words run together.
    for (qsizetype i = 2; i + 2 <= n && looked <= suggestBudget; ++i, ++looked) {
        const QString left = w.left(i);
        const QString right = w.mid(i);
        if (out.size() < max && spellLocked(left) && spellLocked(right)) {
            const QString both = left + u' ' + right;
            if (!out.contains(both))
                out.append(both);
        }
    }
    return out;
}
