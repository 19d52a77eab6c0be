/*
 * Keeps a capped list of recent texts in one JSON file, with each long text in a file of its own
 * beside it. entries() and fullText() by index go through load(), which reads the JSON once, and
 * then use the list in memory. add() and clear() hand update() a function that edits a list
 * freshly read under the lock; update() replaces the list in memory only once the edited one is on
 * disk. Long-text files are written before the list that names them and removed after the list
 * that drops them, so that a failed write leaves the old list with its files.
 */
#include "History.h"

#include "MergeLock.h"
#include "UserFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include "UserFolders.h"

#include <algorithm>
#include <limits>

namespace {
constexpr int kLabelWords = 5;
constexpr int kLabelChars = 40;
// A history file is small; anything much larger is not ours.
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;
// The head of a long text kept in the history file, for its menu entry.
constexpr qsizetype kLabelHead = 1000;

// A long entry's text is only its head, so two long texts with the same first 1000 units would
// look alike by text; digest and length tell them apart. add() chooses between inline and file by
// length alone, so the same text falls on the same side each time.
bool sameText(const History::Entry &a, const History::Entry &b)
{
    if (a.file.isEmpty() != b.file.isEmpty())
        return false;
    return a.file.isEmpty() ? a.text == b.text : a.digest == b.digest && a.length == b.length;
}
} // namespace

History::History()
    : History(UserFolders::data() + QStringLiteral("/history.json"))
{
}

History::History(const QString &filePath)
    : m_path(filePath)
{
}

// The reference is to the list itself, which reload() and a successful add() or clear() replace:
// copy an entry that has to outlast one of these.
const QList<History::Entry> &History::entries() const
{
    load();
    return m_entries;
}

void History::load() const
{
    if (m_loaded)
        return;
    // Set before the read, so that a file that failed is not tried again at every call; m_readOnly
    // keeps the failure, and update() then refuses changes.
    m_loaded = true;
    m_readOnly = !read(m_entries);
}

void History::reload()
{
    load();
    QList<Entry> list;
    if (!m_readOnly && read(list))
        m_entries = std::move(list);
}

// True with an empty list also when the file is missing, or was damaged and has been set aside: a
// new one may then be written in its place. False means that the damaged file is still there.
bool History::read(QList<Entry> &list) const
{
    list.clear();
    const UserFile::Read read = UserFile::read(m_path, kMaxFileSize);
    if (read.status == UserFile::Read::Missing)
        return true;
    QJsonParseError parse{};
    const QJsonDocument doc = read.status == UserFile::Read::Ok ? QJsonDocument::fromJson(read.bytes, &parse)
                                                                : QJsonDocument();
    const QJsonValue texts = doc.object().value(u"texts");
    if (read.status != UserFile::Read::Ok || parse.error != QJsonParseError::NoError || !texts.isArray()) {
        const QString why = read.status != UserFile::Read::Ok ? read.error : QCoreApplication::translate("History", "not a list of texts");
        return !UserFile::setAside(m_path, why).isEmpty();
    }
    // Items that are not texts are passed over; the rest is the user's.
    for (const QJsonValue &item : texts.toArray()) {
        const QJsonObject o = item.toObject();
        Entry e{o.value(u"text").toString(), QDateTime::fromString(o.value(u"date").toString(), Qt::ISODate)};
        const QString file = o.value(u"file").toString();
        // Only a bare file name is taken, as write() stores it. Otherwise e.file stays empty, and
        // the entry counts as a short text made of what the JSON holds.
        if (!file.isEmpty() && !file.contains(u'/') && file != u".." && file != u".") {
            e.file = longTextFolder() + u'/' + file;
            // Clamped while still a double, because converting one beyond the range of qsizetype
            // is undefined. The ceiling is 16 MiB times 64, or 2^30 units; a missing length gives
            // 0.
            e.length = qsizetype(std::clamp(o.value(u"length").toDouble(), 0.0, double(kMaxFileSize) * 64));
            e.digest = QByteArray::fromHex(o.value(u"sha1").toString().toLatin1());
            // Stays -1 when absent or out of range, and isDamaged() then checks only that the file
            // exists.
            const QJsonValue bytes = o.value(u"bytes");
            if (bytes.isDouble() && bytes.toDouble() >= 0 && bytes.toDouble() < 1e15)
                e.bytes = qint64(bytes.toDouble());
        }
        if (e.text.trimmed().isEmpty())
            continue;
        list.append(e);
        if (list.size() == kMaxEntries)
            break;
    }
    return true;
}

bool History::write(const QList<Entry> &list) const
{
    QJsonArray items;
    for (const Entry &e : list) {
        QJsonObject o{{QStringLiteral("text"), e.text}, {QStringLiteral("date"), e.when.toString(Qt::ISODateWithMs)}};
        if (!e.file.isEmpty()) {
            o.insert(QStringLiteral("file"), QFileInfo(e.file).fileName());
            o.insert(QStringLiteral("length"), double(e.length));
            o.insert(QStringLiteral("sha1"), QString::fromLatin1(e.digest.toHex()));
            if (e.bytes >= 0)
                o.insert(QStringLiteral("bytes"), double(e.bytes));
        }
        items.append(o);
    }
    return UserFile::write(m_path, QJsonDocument(QJsonObject{{QStringLiteral("texts"), items}}).toJson(QJsonDocument::Compact));
}

bool History::update(const std::function<bool(QList<Entry> &, QStringList &)> &change)
{
    load();
    if (m_readOnly)
        return false;
    const MergeLock lock(m_path);
    if (!lock.isLocked())
        return false;
    // What the other copies wrote since this one last looked.
    QList<Entry> list;
    if (!read(list)) {
        m_readOnly = true;
        return false;
    }
    QStringList dropped;
    if (!change(list, dropped))
        return false;
    if (!write(list))
        return false;
    // A dropped file may still be in use: when add() moves a long text up, it drops the old entry
    // and names the same file in the new one.
    for (const QString &file : std::as_const(dropped)) {
        if (!file.isEmpty() && std::none_of(list.cbegin(), list.cend(), [&](const Entry &e) { return e.file == file; }))
            QFile::remove(file);
    }
    m_entries = std::move(list);
    return true;
}

QString History::longTextFolder() const
{
    return QFileInfo(m_path).absolutePath() + QStringLiteral("/history");
}

bool History::add(const QString &text, const QDateTime &when)
{
    if (text.trimmed().isEmpty())
        return true;
    Entry entry{text, when};
    QByteArray bytes;
    if (text.size() > kInlineLimit) {
        entry.length = text.size();
        bytes = text.toUtf8();
        entry.bytes = bytes.size();
        entry.digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
        entry.text = text.left(kLabelHead);
        // The cut may fall inside a surrogate pair; the lone first half is taken off, which leaves
        // a head of 999 units.
        if (entry.text.back().isHighSurrogate())
            entry.text.chop(1);
        entry.file = longTextFolder() + u'/'
            + QStringLiteral("text-%1-%2.txt")
                  .arg(when.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")),
                       QString::fromLatin1(entry.digest.toHex().left(12)));
    }
    QString written; // a long text's file made here, gone again if the list is not written
    const bool ok = update([&](QList<Entry> &list, QStringList &dropped) {
        // Looked up inside update(), in the list read under the lock, so that a file another copy
        // wrote for the same text is found too.
        if (!entry.file.isEmpty()) {
            // The same long text already kept keeps its file, when that is whole.
            const auto same = std::find_if(list.cbegin(), list.cend(),
                                           [&](const Entry &e) { return sameText(e, entry) && !isDamaged(e); });
            if (same != list.cend()) {
                entry.file = same->file;
                entry.bytes = same->bytes;
            } else if (UserFile::write(entry.file, bytes)) {
                written = entry.file;
            } else {
                return false;
            }
        }
        // Unlike the search above, this takes out damaged twins as well, and hands their files
        // over for removal.
        list.removeIf([&](const Entry &e) {
            if (!sameText(e, entry))
                return false;
            dropped.append(e.file);
            return true;
        });
        list.prepend(entry);
        while (list.size() > kMaxEntries)
            dropped.append(list.takeLast().file);
        return true;
    });
    // Only a file made by this call is removed: one taken over from an older entry leaves
    // `written` empty.
    if (!ok && !written.isEmpty())
        QFile::remove(written);
    return ok;
}

bool History::clear()
{
    return update([](QList<Entry> &list, QStringList &dropped) {
        for (const Entry &e : std::as_const(list))
            dropped.append(e.file);
        list.clear();
        return true;
    });
}

// Asks for the file's presence and size without reading it, which keeps menu labels cheap. Changed
// contents of the same size pass here and are found by the digest in fullText().
bool History::isDamaged(const Entry &entry)
{
    if (entry.file.isEmpty())
        return false;
    const QFileInfo info(entry.file);
    return !info.isFile() || (entry.bytes >= 0 && info.size() != entry.bytes);
}

QString History::fullText(int index, bool *whole) const
{
    load();
    if (whole)
        *whole = true;
    return index < 0 || index >= m_entries.size() ? QString() : fullText(m_entries.at(index), whole);
}

QString History::fullText(const Entry &e, bool *whole) const
{
    if (whole)
        *whole = true;
    if (e.file.isEmpty())
        return e.text;
    const UserFile::Read read = UserFile::read(e.file, std::numeric_limits<qint64>::max());
    const QString text = read.status == UserFile::Read::Ok ? QString::fromUtf8(read.bytes) : QString();
    // The digest covers the bytes as stored, while the length counts UTF-16 units of the decoded
    // text. An entry without a digest is judged by its length alone.
    const bool digestOk = e.digest.isEmpty() || QCryptographicHash::hash(read.bytes, QCryptographicHash::Sha1) == e.digest;
    if (read.status == UserFile::Read::Ok && text.size() == e.length && digestOk)
        return text;
    if (whole)
        *whole = false;
    // A missing file matches neither case, as there is nothing to move. With a head of 1000 units,
    // a file cut to 40000 of its 50000 gives those 40000 if they start with the head; one cut to
    // 500 gives the head.
    if (read.status == UserFile::Read::Failed) {
        UserFile::setAside(e.file, read.error);
    } else if (read.status == UserFile::Read::Ok) {
        UserFile::setAside(e.file, QCoreApplication::translate("History", "%1 of the %2 characters of a recent text, or not the same text")
                                       .arg(QLocale().toString(text.size()), QLocale().toString(e.length)));
    }
    // What is left of it: the file's text when it starts as the head did,
    // the head otherwise.
    return text.size() > e.text.size() && text.startsWith(e.text) ? text : e.text;
}

QString History::label(const Entry &entry)
{
    // simplified() turns line breaks and runs of blanks into single spaces, which makes the label
    // one line. Seven words give the first five and "…"; if those five come to 52 characters, the
    // first 40 and "…".
    const QStringList words = entry.text.simplified().split(u' ', Qt::SkipEmptyParts);
    QString start = words.mid(0, kLabelWords).join(u' ');
    bool cut = words.size() > kLabelWords;
    if (start.size() > kLabelChars) {
        start.truncate(kLabelChars);
        cut = true;
    }
    if (cut)
        start += u'…';
    // The text is right to left, the date left to right: isolate the text so
    // that the two do not run into each other.
    const QString date = QLocale().toString(entry.when, QLocale::ShortFormat);
    const QString line = QChar(0x2068) + start + QChar(0x2069) + QStringLiteral("  —  ") + date;
    return isDamaged(entry) ? QCoreApplication::translate("History", "(damaged, only its start) %1").arg(line) : line;
}
