/*
 * Holds words with their counts under a folded key and merges them with a file that other running
 * copies may also write. Edits go into m_entries at once and are noted as differences in m_added
 * and m_removed; adopt() and save() lay these over a newer reading of the file, so that edits from
 * several copies add up. load() starts from the file and drops what was noted, while a successful
 * save() writes it out and then clears it.
 */
#include "WordStore.h"

#include "ArabicScript.h"
#include "FileWatch.h"
#include "MergeLock.h"
#include "SetAsideNotes.h"
#include "UserFile.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr QByteArrayView header = "zarnab-words 1";

// The word finder must see one span from 0 to the full length, so a space or other character
// outside the word refuses the text.
bool isWord(QStringView w)
{
    return !w.isEmpty() && ArabicScript::words(w) == QList<ArabicScript::Span>{{0, w.size()}};
}

// Empty when every line is a word and a count; the reason otherwise.
QString parse(const QStringList &lines, QHash<QString, QString> &words, QHash<QString, int> &counts)
{
    for (const QString &line : lines) {
        const qsizetype tab = line.indexOf(u'\t');
        bool ok = false;
        const int count = tab > 0 ? line.mid(tab + 1).toInt(&ok) : 0;
        // A tab at -1 means none was found, at 0 that no word stands before it. One bad line
        // refuses the whole list, and the callers then ignore what was gathered.
        if (tab <= 0 || !ok || count < 0 || !isWord(QStringView(line).first(tab)))
            return QCoreApplication::translate("WordStore", "a line that is not a word and a count");
        const QString word = line.left(tab);
        const QString key = ArabicScript::foldKey(word);
        words.insert(key, word);
        // Lines whose words fold to one key become one entry: the last spelling stays and the
        // counts add up, 3 and 4 to 7.
        counts[key] += count;
    }
    return {};
}

// Far more than a lifetime of writing; a file past it is not ours.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

} // namespace

WordStore::WordStore(QString path) : m_path(std::move(path)) { }
WordStore::~WordStore() = default;
WordStore::WordStore(WordStore &&) noexcept = default;
WordStore &WordStore::operator=(WordStore &&) noexcept = default;

void WordStore::watch()
{
    if (m_path.isEmpty() || m_watch)
        return;
    m_watch = std::make_unique<FileWatch>(m_path, [path = m_path, this]() -> std::function<void()> {
        // On the worker: nothing of the store but what was copied. A damaged
        // file waits for the next save here, which sets it aside.
        const UserFile::List list = UserFile::readList(path, header, kMaxFileSize);
        QHash<QString, QString> words;
        QHash<QString, int> counts;
        if (list.status == UserFile::Read::Failed || !parse(list.lines, words, counts).isEmpty())
            return {};
        Entries entries;
        for (auto it = words.cbegin(); it != words.cend(); ++it)
            entries.insert(it.key(), {it.value(), counts.value(it.key())});
        return [this, entries = std::move(entries)]() mutable { adopt(std::move(entries)); };
    });
}

// Replaces the list with a fresh reading, the unsaved edits laid over it. m_added and m_removed
// are kept, since the file lacks those edits until save() writes them.
void WordStore::adopt(Entries entries)
{
    // Removals go first, as a word removed and then added again is in both sets: with 5 in the
    // file and 1 added since, it ends at 1, not 6.
    for (const QString &key : std::as_const(m_removed))
        entries.remove(key);
    for (auto it = m_added.cbegin(); it != m_added.cend(); ++it) {
        Entry &e = entries[it.key()];
        e.word = it->word;
        e.count = std::max(0, e.count + it->count);
        if (e.count == 0 && it->count <= 0)
            entries.remove(it.key());
    }
    m_entries = std::move(entries);
}

// A missing file reads as an empty list and gives true. On false, entries is empty and the report
// tells why.
bool WordStore::read(Entries &entries, LoadReport &report) const
{
    entries.clear();
    const UserFile::List list = UserFile::readList(m_path, header, kMaxFileSize);
    if (list.status == UserFile::Read::Missing)
        return true;
    QHash<QString, QString> words;
    QHash<QString, int> counts;
    const QString why = list.status == UserFile::Read::Ok ? parse(list.lines, words, counts) : list.error;
    if (why.isEmpty()) {
        for (auto it = words.cbegin(); it != words.cend(); ++it)
            entries.insert(it.key(), {it.value(), counts.value(it.key())});
        return true;
    }
    report.damaged = true;
    report.setAsidePath = UserFile::setAside(m_path, why);
    report.message = SetAsideNotes::message({m_path, report.setAsidePath, why});
    return false;
}

WordStore::LoadReport WordStore::load()
{
    LoadReport report;
    m_entries.clear();
    m_added.clear();
    m_removed.clear();
    m_dirty = false;
    if (!m_path.isEmpty())
        read(m_entries, report);
    return report;
}

bool WordStore::save(QString *error)
{
    if (m_path.isEmpty()) { // a list kept in memory only
        m_dirty = false;
        return true;
    }
    // Held until the function returns, so the reading, merging and writing happen under one lock.
    const MergeLock lock(m_path);
    if (!lock.isLocked()) {
        // Still dirty: tried again at the next save.
        const QString unwritable = lock.noteIfUnwritable();
        if (error)
            *error = !unwritable.isEmpty()
                ? unwritable
                : QCoreApplication::translate("WordStore", "%1 is being written by another copy of Zarnab").arg(m_path);
        return false;
    }
    // What the other copies wrote since, with this copy's changes over it; a
    // file damaged meanwhile is set aside (and told) and this copy's list kept.
    Entries merged;
    LoadReport report;
    // When the list is known to match the file, m_entries already holds this copy's edits and they
    // must not be replayed: 5 in the file and 2 added make 7, which a replay would turn into 9.
    const bool known = m_watch && m_watch->isKnown();
    if (known)
        merged = m_entries; // the file as read or written here, with this copy's changes: not read again
    else if (!read(merged, report))
        merged = m_entries;
    for (auto it = m_removed.cbegin(); !known && it != m_removed.cend(); ++it)
        merged.remove(*it);
    for (auto it = m_added.cbegin(); !known && it != m_added.cend(); ++it) {
        Entry &e = merged[it.key()];
        e.word = it->word;
        e.count = std::max(0, e.count + it->count);
        if (e.count == 0 && it->count <= 0)
            merged.remove(it.key()); // unlearned to nothing
    }
    QList<const Entry *> sorted;
    for (const Entry &e : std::as_const(merged))
        sorted.append(&e);
    // A QHash has no fixed order; sorting gives the same lines for the same list.
    std::sort(sorted.begin(), sorted.end(), [](const Entry *a, const Entry *b) { return a->word < b->word; });
    QStringList lines;
    lines.reserve(sorted.size());
    for (const Entry *e : sorted)
        lines.append(e->word + u'\t' + QString::number(e->count));
    // On failure the noted edits and m_dirty stay, so a later save can try again.
    if (!UserFile::writeList(m_path, header, lines, error))
        return false;
    if (m_watch)
        m_watch->wroteHere();
    m_entries = std::move(merged);
    m_added.clear();
    m_removed.clear();
    m_dirty = false;
    return true;
}

void WordStore::add(QStringView word, int count)
{
    const QString w = ArabicScript::stripMarks(word);
    if (!isWord(w))
        return;
    const QString key = ArabicScript::foldKey(w);
    Entry &e = m_entries[key];
    e.word = w;
    e.count = std::max(0, e.count + count);
    Entry &added = m_added[key];
    added.word = w;
    // The difference, not the total, since a merge adds it to whatever count the file then holds.
    added.count += count;
    m_dirty = true;
}

void WordStore::remove(QStringView word)
{
    const QString key = ArabicScript::foldKey(word);
    if (!m_entries.remove(key))
        return;
    // The pending count goes too, or a merge would put the word back after removing it.
    m_added.remove(key);
    m_removed.insert(key);
    m_dirty = true;
}

// Takes uses back as a negative difference: 5 less 2 leaves 3 in m_entries and puts -2 in m_added.
// A word brought to zero leaves the list, but its difference stays for the merge.
void WordStore::unlearn(QStringView word, int count)
{
    const QString key = ArabicScript::foldKey(ArabicScript::stripMarks(word));
    const auto it = m_entries.find(key);
    if (it == m_entries.end() || count <= 0)
        return;
    Entry &added = m_added[key];
    added.word = it->word;
    added.count -= count;
    it->count -= count;
    if (it->count <= 0)
        m_entries.erase(it);
    m_dirty = true;
}

bool WordStore::contains(QStringView word) const
{
    return m_entries.contains(ArabicScript::foldKey(word));
}

int WordStore::count(QStringView word) const
{
    const auto it = m_entries.constFind(ArabicScript::foldKey(word));
    return it == m_entries.cend() ? 0 : it->count;
}

QStringList WordStore::complete(QStringView prefix, int max, bool keepExact) const
{
    const QString key = ArabicScript::foldKey(prefix);
    QList<const Entry *> found;
    if (key.isEmpty())
        return {};
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (it.key().startsWith(key) && (keepExact || it.key().size() > key.size()))
            found.append(&it.value());
    }
    // Equal counts fall back on length, then on the text, so the order does not hang on how the
    // hash is walked.
    std::sort(found.begin(), found.end(), [](const Entry *a, const Entry *b) {
        if (a->count != b->count)
            return a->count > b->count;
        if (a->word.size() != b->word.size())
            return a->word.size() < b->word.size();
        return a->word < b->word;
    });
    QStringList out;
    for (qsizetype i = 0; i < found.size() && i < max; ++i)
        out.append(found[i]->word);
    return out;
}
