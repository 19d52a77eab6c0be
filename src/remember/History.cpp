#include "History.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
constexpr int kLabelWords = 5;
constexpr int kLabelChars = 40;
// A history file is small; anything much larger is not ours.
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;
} // namespace

History::History()
    : History(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/history.json"))
{
}

History::History(const QString &filePath)
    : m_path(filePath)
{
}

const QList<History::Entry> &History::entries() const
{
    load();
    return m_entries;
}

void History::load() const
{
    if (m_loaded)
        return;
    m_loaded = true;
    QFile file(m_path);
    if (file.size() > kMaxFileSize || !file.open(QIODevice::ReadOnly))
        return;
    // A damaged file gives what can be read of it, never an error at the user.
    const QJsonArray items = QJsonDocument::fromJson(file.readAll()).object().value(u"texts").toArray();
    for (const QJsonValue &item : items) {
        const QJsonObject o = item.toObject();
        const QString text = o.value(u"text").toString();
        if (text.trimmed().isEmpty())
            continue;
        QDateTime when = QDateTime::fromString(o.value(u"date").toString(), Qt::ISODate);
        m_entries.append({text, when});
        if (m_entries.size() == kMaxEntries)
            break;
    }
}

bool History::save() const
{
    QJsonArray items;
    for (const Entry &e : m_entries)
        items.append(QJsonObject{{QStringLiteral("text"), e.text},
                                 {QStringLiteral("date"), e.when.toString(Qt::ISODateWithMs)}});
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("texts"), items}}).toJson(QJsonDocument::Compact));
    return file.commit();
}

bool History::add(const QString &text, const QDateTime &when)
{
    if (text.trimmed().isEmpty())
        return true;
    load();
    m_entries.removeIf([&](const Entry &e) { return e.text == text; });
    m_entries.prepend({text, when});
    if (m_entries.size() > kMaxEntries)
        m_entries.resize(kMaxEntries);
    return save();
}

bool History::clear()
{
    load();
    m_entries.clear();
    return save();
}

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
