/*
 * Keeps a list of past texts, newest first, in one JSON file that is read on first use and
 * rewritten whole after each change. A text longer than kInlineLimit goes into a file of its own
 * in a "history" folder beside the list, which then holds just its head, length and SHA-1. The
 * public calls that need the list go through load() first, and add() and clear() finish with
 * save(). The list in memory and the long-text files are changed together, so an entry that is
 * dropped has its file removed too.
 */
#include "History.h"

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
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <limits>

namespace {
constexpr int kLabelWords = 5;
constexpr int kLabelChars = 40;
// A history file is small; anything much larger is not ours.
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;
// The head of a long text kept in the history file, for its menu entry.
constexpr qsizetype kLabelHead = 1000;
} // namespace

History::History()
    : History(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/history.json"))
{
}

History::History(const QString &filePath)
    : m_path(filePath)
{
}

// The reference is to the live list: a later add() or clear() changes what it shows.
const QList<History::Entry> &History::entries() const
{
    load();
    return m_entries;
}

void History::load() const
{
    if (m_loaded)
        return;
    // Set before the reading, so a missing or bad file is not tried again at every call.
    m_loaded = true;
    const UserFile::Read read = UserFile::read(m_path, kMaxFileSize);
    if (read.status == UserFile::Read::Missing)
        return;
    QJsonParseError parse{};
    const QJsonDocument doc = read.status == UserFile::Read::Ok ? QJsonDocument::fromJson(read.bytes, &parse)
                                                                : QJsonDocument();
    const QJsonValue texts = doc.object().value(u"texts");
    if (read.status != UserFile::Read::Ok || parse.error != QJsonParseError::NoError || !texts.isArray()) {
        const QString why = read.status != UserFile::Read::Ok
            ? read.error
            : QCoreApplication::translate("History", "not a list of texts");
        // An empty result from setAside() makes the history read-only, and save() then leaves the
        // file at m_path alone.
        m_readOnly = UserFile::setAside(m_path, why).isEmpty();
        return;
    }
    // Items that are not texts are passed over; the rest is the user's.
    for (const QJsonValue &item : texts.toArray()) {
        const QJsonObject o = item.toObject();
        Entry e{o.value(u"text").toString(), QDateTime::fromString(o.value(u"date").toString(), Qt::ISODate)};
        const QString file = o.value(u"file").toString();
        // save() writes a bare file name; with a slash in it, the entry is taken as an inline text
        // instead.
        if (!file.isEmpty() && !file.contains(u'/')) {
            e.file = longTextFolder() + u'/' + file;
            e.length = qsizetype(o.value(u"length").toDouble());
            e.digest = QByteArray::fromHex(o.value(u"sha1").toString().toLatin1());
        }
        if (e.text.trimmed().isEmpty())
            continue;
        m_entries.append(e);
        if (m_entries.size() == kMaxEntries)
            break;
    }
}

bool History::save() const
{
    if (m_readOnly)
        return false;
    QJsonArray items;
    for (const Entry &e : m_entries) {
        QJsonObject o{{QStringLiteral("text"), e.text}, {QStringLiteral("date"), e.when.toString(Qt::ISODateWithMs)}};
        if (!e.file.isEmpty()) {
            // The name without its folder: load() puts the folder back from where the list is now.
            o.insert(QStringLiteral("file"), QFileInfo(e.file).fileName());
            o.insert(QStringLiteral("length"), double(e.length));
            o.insert(QStringLiteral("sha1"), QString::fromLatin1(e.digest.toHex()));
        }
        items.append(o);
    }
    return UserFile::write(m_path, QJsonDocument(QJsonObject{{QStringLiteral("texts"), items}}).toJson(QJsonDocument::Compact));
}

QString History::longTextFolder() const
{
    return QFileInfo(m_path).absolutePath() + QStringLiteral("/history");
}

void History::forget(const Entry &entry) const
{
    if (!entry.file.isEmpty())
        QFile::remove(entry.file);
}

// True for a blank text, as there is nothing to keep. A long text's file is written before the
// list is touched, so if that fails the old entries stand.
bool History::add(const QString &text, const QDateTime &when)
{
    if (text.trimmed().isEmpty())
        return true;
    load();
    Entry entry{text, when};
    if (text.size() > kInlineLimit) {
        entry.length = text.size();
        const QByteArray bytes = text.toUtf8();
        entry.digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
        entry.text = text.left(kLabelHead);
        // Cutting at a fixed count can split a surrogate pair, and a lone half has no UTF-8 form.
        if (entry.text.back().isHighSurrogate())
            entry.text.chop(1);
        const QString name = QStringLiteral("text-%1-%2.txt")
                                 .arg(when.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")),
                                      QString::fromLatin1(entry.digest.toHex().left(12)));
        entry.file = longTextFolder() + u'/' + name;
        // The same long text already kept keeps its file.
        const auto same = std::find_if(m_entries.cbegin(), m_entries.cend(), [&](const Entry &e) {
            return !e.file.isEmpty() && e.digest == entry.digest && e.length == entry.length;
        });
        if (same != m_entries.cend() && QFileInfo::exists(same->file))
            entry.file = same->file;
        else if (m_readOnly || !UserFile::write(entry.file, bytes))
            return false;
    }
    // A repeated text moves to the top instead of being listed twice. Inline texts are compared
    // whole, long ones by digest and length, since only their head is in memory.
    m_entries.removeIf([&](const Entry &e) {
        const bool isSame = entry.file.isEmpty() ? e.file.isEmpty() && e.text == text
                                                 : e.digest == entry.digest && e.length == entry.length;
        // The new entry may have taken over the old one's file, which must then stay.
        if (isSame && e.file != entry.file)
            forget(e);
        return isSame;
    });
    m_entries.prepend(entry);
    while (m_entries.size() > kMaxEntries)
        forget(m_entries.takeLast());
    return save();
}

bool History::clear()
{
    load();
    if (m_readOnly)
        return false;
    for (const Entry &e : std::as_const(m_entries))
        forget(e);
    m_entries.clear();
    return save();
}

QString History::fullText(int index) const
{
    load();
    if (index < 0 || index >= m_entries.size())
        return {};
    const Entry &e = m_entries.at(index);
    if (e.file.isEmpty())
        return e.text;
    // No size limit here, unlike the list: a long text may be of any length.
    const UserFile::Read read = UserFile::read(e.file, std::numeric_limits<qint64>::max());
    if (read.status != UserFile::Read::Ok)
        return e.text; // the head is all there is left
    return QString::fromUtf8(read.bytes);
}

// Six short words "a b c d e f" give "a b c d e…"; five words making 50 characters are cut to 40
// and the ellipsis. simplified() turns line breaks into spaces, so the label stays on one line.
QString History::label(const Entry &entry)
{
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
    return QChar(0x2068) + start + QChar(0x2069) + QStringLiteral("  —  ") + date;
}
