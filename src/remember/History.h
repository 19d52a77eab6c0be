#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// The texts the user composed, newest first, kept between runs in one small
// JSON file in the user's data folder. Read on first use, so that it costs
// nothing at start-up; written whole through QSaveFile on every change.
class History
{
public:
    static constexpr int kMaxEntries = 50;
    // Clearing the field keeps its text only above this length: a stray
    // letter or two is not worth remembering.
    static constexpr int kMinClearedLength = 4;

    struct Entry {
        QString text;
        QDateTime when;
    };

    // The file in QStandardPaths::AppDataLocation.
    History();
    explicit History(const QString &filePath);

    QString filePath() const { return m_path; }

    const QList<Entry> &entries() const;

    // Puts `text` first; the same text already in the list moves up rather
    // than appearing twice. Blank text is ignored. False when the file could
    // not be written (the list in memory still has it).
    bool add(const QString &text, const QDateTime &when = QDateTime::currentDateTime());
    bool clear();

    // "first words… — date", one line, for the menu.
    static QString label(const Entry &entry);

private:
    void load() const;
    bool save() const;

    QString m_path;
    mutable QList<Entry> m_entries;
    mutable bool m_loaded = false;
};
