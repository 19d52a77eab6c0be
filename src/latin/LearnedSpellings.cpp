/*
 * Remembers which word was chosen for a Latin spelling in each language, in a text file that other
 * running copies may also write. m_learned is the view that chosen() answers from; m_here and
 * m_forgotten hold this copy's changes that are not yet in the file. learn() and forget() update
 * them and save at once, and save() merges the changes over the file's content under a lock. The
 * file is read on first use, and after that adopt() takes in what the watch has read.
 */
#include "LearnedSpellings.h"

#include "DictionaryService.h"
#include "FileWatch.h"
#include "MergeLock.h"
#include "SetAsideNotes.h"
#include "SpellingRules.h"
#include "UserFile.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr QByteArrayView header = "zarnab-spellings 1";
constexpr qint64 kMaxSize = 16 * 1024 * 1024;

bool isPrintableAscii(QStringView s)
{
    return std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c.unicode() < 128 && c.isPrint(); });
}

// The same form as the first two fields of a line in the file, so a line is the key, a tab and the
// word.
QString keyOf(Language language, const QString &latin)
{
    return languageCode(language) + u'\t' + latin;
}

// The choices of the file's lines; false at the first line that is not one.
bool parse(const QStringList &lines, QHash<QString, QString> &read)
{
    // One bad line refuses the whole list, and `read` may then be partly filled. Of two lines with
    // the same key the later wins.
    for (const QString &line : lines) {
        const QStringList f = line.split(u'\t');
        if (f.size() != 3 || (f[0] != u"fa" && f[0] != u"ar") || f[1].isEmpty() || f[2].isEmpty()
            || f[1] != SpellingRules::normalised(f[1]) || !isPrintableAscii(f[1]))
            return false;
        read.insert(f[0] + u'\t' + f[1], f[2]);
    }
    return true;
}

} // namespace

LearnedSpellings::LearnedSpellings(const DictionaryService &service) : m_service(service) { }

LearnedSpellings::~LearnedSpellings()
{
    // Changes are left here only when an earlier save failed; this is the last try. It asks the
    // service for the path, so the service must still exist.
    if (!m_here.isEmpty() || !m_forgotten.isEmpty())
        save();
}

// False without a watch, and then save() and forget() read the file themselves.
bool LearnedSpellings::fileKnown() const
{
    return m_watch && m_watch->isKnown();
}

void LearnedSpellings::adopt(QHash<QString, QString> learned)
{
    // Changes not yet saved win over the file. No key is in both sets, since learn() and forget()
    // take it out of one when they put it in the other.
    for (const QString &key : std::as_const(m_forgotten))
        learned.remove(key);
    for (auto it = m_here.cbegin(); it != m_here.cend(); ++it)
        learned.insert(it.key(), it.value());
    m_learned = std::move(learned);
}

QString LearnedSpellings::path() const
{
    return m_service.dataFolder() + QStringLiteral("/spellings.txt");
}

void LearnedSpellings::load()
{
    if (m_loaded)
        return;
    // Set before reading, so a file that is missing or damaged is not tried again at each lookup.
    m_loaded = true;
    read(m_learned);
    if (!QCoreApplication::instance())
        return;
    m_watch = std::make_unique<FileWatch>(path(), [path = path(), this]() -> std::function<void()> {
        // On the worker: a damaged file waits for this copy's next save,
        // which sets it aside.
        const UserFile::List list = UserFile::readList(path, header, kMaxSize);
        QHash<QString, QString> learned;
        // An empty function leaves the choices held here as they are.
        if (list.status == UserFile::Read::Failed || !parse(list.lines, learned))
            return {};
        return [this, learned = std::move(learned)]() mutable { adopt(std::move(learned)); };
    });
}

// Empty when nothing was learned. `latin` must come in normalised, as parse() accepts no other
// key.
QString LearnedSpellings::chosen(Language language, const QString &latin)
{
    load();
    return m_learned.value(keyOf(language, latin));
}

bool LearnedSpellings::read(QHash<QString, QString> &learned)
{
    learned.clear();
    const UserFile::List list = UserFile::readList(path(), header, kMaxSize);
    // No file yet is a normal start with no choices, not damage.
    if (list.status == UserFile::Read::Missing)
        return true;
    QString why = list.error;
    QHash<QString, QString> read;
    if (why.isEmpty() && !parse(list.lines, read))
        why = QCoreApplication::translate("Transliterator", "a line that is not a language, a spelling and a word");
    if (why.isEmpty()) {
        learned = read;
        return true;
    }
    // The damaged file is moved out of the way with the reason, and the message is kept in
    // m_damage. `learned` stays empty.
    const QString aside = UserFile::setAside(path(), why);
    m_damage.append(SetAsideNotes::message({path(), aside, why}));
    return false;
}

bool LearnedSpellings::save()
{
    // Another copy's choices since are kept; this copy's latest win. When the
    // lock or the write fails, they wait for the next choice.
    const MergeLock lock(path());
    QHash<QString, QString> merged;
    if (!lock.isLocked()) {
        lock.noteIfUnwritable();
        return false;
    }
    // If the file has to be read and proves damaged, what is held in memory is written in its
    // place.
    if (fileKnown())
        merged = m_learned; // the file as held here: not read again
    else if (!read(merged))
        merged = m_learned;
    for (const QString &key : std::as_const(m_forgotten))
        merged.remove(key);
    for (auto it = m_here.cbegin(); it != m_here.cend(); ++it)
        merged.insert(it.key(), it.value());
    // A hash has no fixed order; sorting gives the same file for the same choices.
    QStringList keys = merged.keys();
    keys.sort();
    QStringList lines;
    lines.reserve(keys.size());
    for (const QString &k : std::as_const(keys))
        lines.append(k + u'\t' + merged.value(k));
    if (!UserFile::writeList(path(), header, lines))
        return false;
    if (m_watch)
        m_watch->wroteHere();
    m_learned = std::move(merged);
    // Cleared only after the write succeeded, so a failed save leaves the changes for the next
    // one.
    m_here.clear();
    m_forgotten.clear();
    return true;
}

QString LearnedSpellings::learn(Language language, const QString &latin, const QString &chosen)
{
    // A tab or a line break in the word would split its line in the file, and parse() would then
    // refuse it.
    if (latin.isEmpty() || chosen.isEmpty() || chosen.contains(u'\t') || chosen.contains(u'\n')
        || !isPrintableAscii(latin))
        return {};
    load();
    const QString key = keyOf(language, latin);
    const QString previous = m_learned.value(key);
    if (previous == chosen)
        return previous;
    m_learned.insert(key, chosen);
    m_here.insert(key, chosen);
    m_forgotten.remove(key);
    save();
    // The caller hands this back to forget(): if A was learned and then B, learn() returns A, and
    // forgetting B with it restores A.
    return previous;
}

void LearnedSpellings::forget(Language language, const QString &latin, const QString &chosen, const QString &previous)
{
    load();
    const QString key = keyOf(language, latin);
    // What the file holds now, another copy's choice included.
    QHash<QString, QString> onDisk;
    // A choice another copy has saved since replaces the one held here, unless this copy has an
    // unsaved one for the key.
    if (!fileKnown() && read(onDisk) && onDisk.contains(key) && !m_here.contains(key))
        m_learned.insert(key, onDisk.value(key));
    // Only the choice being undone is taken back; if another has replaced it, that one stays.
    if (m_learned.value(key) != chosen)
        return;
    if (previous.isEmpty()) {
        m_learned.remove(key);
        m_here.remove(key);
        // Removing it from m_learned is not enough: the merge in save() could bring it back from
        // the file.
        m_forgotten.insert(key);
    } else {
        m_learned.insert(key, previous);
        m_here.insert(key, previous);
        m_forgotten.remove(key);
    }
    save();
}
