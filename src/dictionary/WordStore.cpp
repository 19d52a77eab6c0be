/*
 * Holds the user's words with their counts in memory, keyed by folded spelling, and moves them to
 * and from one text file through UserFile. Loading replaces the whole list: it either takes in the
 * full file or sets it aside and starts empty. Edits only mark the list dirty; the file is written
 * when save() is called, and a failed save leaves the mark in place.
 */
#include "WordStore.h"

#include "ArabicScript.h"
#include "SetAsideNotes.h"
#include "UserFile.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr QByteArrayView header = "zarnab-words 1";

bool isWord(QStringView w)
{
    // The splitter must find exactly one span that covers the text from end to end, so text with
    // anything before, after or between words is refused.
    return !w.isEmpty() && ArabicScript::words(w) == QList<ArabicScript::Span>{{0, w.size()}};
}

// Empty when every line is a word and a count; the reason otherwise.
QString parse(const QStringList &lines, QHash<QString, QString> &words, QHash<QString, int> &counts)
{
    for (const QString &line : lines) {
        const qsizetype tab = line.indexOf(u'\t');
        bool ok = false;
        // A tab at 0 would mean an empty word. The rest of the line must be one number, so a third
        // field makes toInt fail.
        const int count = tab > 0 ? line.mid(tab + 1).toInt(&ok) : 0;
        if (tab <= 0 || !ok || count < 0 || !isWord(QStringView(line).first(tab)))
            return QCoreApplication::translate("WordStore", "a line that is not a word and a count");
        const QString word = line.left(tab);
        const QString key = ArabicScript::foldKey(word);
        // Two lines with the same folded key become one entry: the later spelling stays and the
        // counts add up, 2 and 3 giving 5.
        words.insert(key, word);
        counts[key] += count;
    }
    return {};
}

// Far more than a lifetime of writing; a file past it is not ours.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

} // namespace

WordStore::LoadReport WordStore::load()
{
    LoadReport report;
    m_entries.clear();
    m_dirty = false;
    if (m_path.isEmpty())
        return report;
    const UserFile::List list = UserFile::readList(m_path, header, kMaxFileSize);
    if (list.status == UserFile::Read::Missing)
        return report;
    // Parsed into separate maps first, so a bad line halfway leaves m_entries empty rather than
    // half filled.
    QHash<QString, QString> words;
    QHash<QString, int> counts;
    const QString why = list.status == UserFile::Read::Ok ? parse(list.lines, words, counts) : list.error;
    if (why.isEmpty()) {
        for (auto it = words.cbegin(); it != words.cend(); ++it)
            m_entries.insert(it.key(), {it.value(), counts.value(it.key())});
        return report;
    }
    report.damaged = true;
    report.setAsidePath = UserFile::setAside(m_path, why);
    report.message = SetAsideNotes::message({m_path, report.setAsidePath, why});
    return report;
}

bool WordStore::save(QString *error)
{
    if (m_path.isEmpty()) { // a list kept in memory only
        m_dirty = false;
        return true;
    }
    QList<const Entry *> sorted;
    for (const Entry &e : m_entries)
        sorted.append(&e);
    // The hash has no fixed order; sorting makes the same words give the same lines.
    std::sort(sorted.begin(), sorted.end(), [](const Entry *a, const Entry *b) { return a->word < b->word; });
    QStringList lines;
    lines.reserve(sorted.size());
    for (const Entry *e : sorted)
        lines.append(e->word + u'\t' + QString::number(e->count));
    if (!UserFile::writeList(m_path, header, lines, error))
        return false;
    m_dirty = false;
    return true;
}

void WordStore::add(QStringView word, int count)
{
    const QString w = ArabicScript::stripMarks(word);
    if (!isWord(w))
        return;
    Entry &e = m_entries[ArabicScript::foldKey(w)];
    e.word = w;
    // A new entry starts at 0. A negative count lowers it to 0 at most, so 2 and -5 give 0, and
    // the entry stays in the list.
    e.count = std::max(0, e.count + count);
    m_dirty = true;
}

void WordStore::remove(QStringView word)
{
    // Joined with |= so that removing an absent word does not clear the mark of an earlier unsaved
    // change.
    m_dirty |= m_entries.remove(ArabicScript::foldKey(word));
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
    std::sort(found.begin(), found.end(), [](const Entry *a, const Entry *b) {
        if (a->count != b->count)
            return a->count > b->count;
        if (a->word.size() != b->word.size())
            return a->word.size() < b->word.size();
        // Settles the last ties, which would otherwise come out in the hash's changing order.
        return a->word < b->word;
    });
    QStringList out;
    for (qsizetype i = 0; i < found.size() && i < max; ++i)
        out.append(found[i]->word);
    return out;
}
