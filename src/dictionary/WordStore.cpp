#include "WordStore.h"

#include "ArabicScript.h"
#include "UserFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

namespace {

const QByteArray header = "zarnab-words 1";

bool isWord(QStringView w)
{
    return !w.isEmpty() && ArabicScript::words(w) == QList<ArabicScript::Span>{{0, w.size()}};
}

// Empty when the text is a whole, well-formed list; the reason otherwise.
QString parse(const QByteArray &bytes, QHash<QString, QString> &words, QHash<QString, int> &counts)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError())
        return QCoreApplication::translate("WordStore", "not valid UTF-8");
    QStringList lines = text.split(u'\n');
    if (lines.size() < 3 || lines.takeFirst() != QString::fromLatin1(header))
        return QCoreApplication::translate("WordStore", "not a word list");
    if (!lines.takeLast().isEmpty())
        return QCoreApplication::translate("WordStore", "cut off");
    const QString end = lines.takeLast();
    bool ok = false;
    if (!end.startsWith(QStringLiteral("end ")) || end.mid(4).toLongLong(&ok) != lines.size() || !ok)
        return QCoreApplication::translate("WordStore", "cut off");
    for (const QString &line : std::as_const(lines)) {
        const qsizetype tab = line.indexOf(u'\t');
        const int count = tab > 0 ? line.mid(tab + 1).toInt(&ok) : 0;
        if (tab <= 0 || !ok || count < 0 || !isWord(QStringView(line).first(tab)))
            return QCoreApplication::translate("WordStore", "a line that is not a word and a count");
        const QString word = line.left(tab);
        const QString key = ArabicScript::foldKey(word);
        words.insert(key, word);
        counts[key] += count;
    }
    return {};
}

} // namespace

WordStore::LoadReport WordStore::load()
{
    LoadReport report;
    m_entries.clear();
    m_dirty = false;
    QFile file(m_path);
    if (!file.exists())
        return report;
    QString why;
    QHash<QString, QString> words;
    QHash<QString, int> counts;
    if (!file.open(QIODevice::ReadOnly))
        why = file.errorString();
    else
        why = parse(file.readAll(), words, counts);
    file.close();
    if (why.isEmpty()) {
        for (auto it = words.cbegin(); it != words.cend(); ++it)
            m_entries.insert(it.key(), {it.value(), counts.value(it.key())});
        return report;
    }
    report.damaged = true;
    const QString aside = UserFile::setAside(m_path, why);
    if (!aside.isEmpty()) {
        report.setAsidePath = aside;
        report.message = QCoreApplication::translate("WordStore", "%1 was damaged (%2) and was set aside as %3; the list starts empty.")
                             .arg(QDir::toNativeSeparators(m_path), why, QDir::toNativeSeparators(aside));
    } else {
        report.message = QCoreApplication::translate("WordStore", "%1 is damaged (%2) and could not be set aside; the list starts empty.")
                             .arg(QDir::toNativeSeparators(m_path), why);
    }
    return report;
}

bool WordStore::save(QString *error)
{
    if (m_path.isEmpty()) { // a list kept in memory only
        m_dirty = false;
        return true;
    }
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QList<const Entry *> sorted;
    for (const Entry &e : m_entries)
        sorted.append(&e);
    std::sort(sorted.begin(), sorted.end(), [](const Entry *a, const Entry *b) { return a->word < b->word; });
    QByteArray out = header + '\n';
    for (const Entry *e : sorted)
        out += e->word.toUtf8() + '\t' + QByteArray::number(e->count) + '\n';
    out += "end " + QByteArray::number(sorted.size()) + '\n';
    file.write(out);
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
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
    e.count = std::max(0, e.count + count);
    m_dirty = true;
}

void WordStore::remove(QStringView word)
{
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
        return a->word < b->word;
    });
    QStringList out;
    for (qsizetype i = 0; i < found.size() && i < max; ++i)
        out.append(found[i]->word);
    return out;
}
