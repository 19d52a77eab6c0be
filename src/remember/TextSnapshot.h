#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <functional>

// A document's text, breaks as "\n", taken a few paragraphs at a time from
// the event loop: copying a text of many megabytes in one go would hold the
// window for a tenth of a second or more. A text changed while it is taken
// is taken again from its start; after a few such changes it is taken in
// one go, so that a steady typist still has the text kept.
class TextSnapshot : public QObject
{
    Q_OBJECT
public:
    static constexpr int kAtOnceUnits = 256 * 1024; // smaller texts are copied at once
    static constexpr int kSliceMs = 8;
    static constexpr int kMaxRestarts = 3;

    explicit TextSnapshot(QTextDocument *document, QObject *parent = nullptr);

    // Calls `done` with the text, at once for a small one. A call while a
    // text is being taken replaces the waiting `done`.
    void take(std::function<void(const QString &)> done);
    bool isTaking() const { return bool(m_done) || bool(m_slices.end); }
    // The same, the text handed over a slice at a time, so that it is never
    // held whole: `begin` when it is taken from its start (again, after an
    // edit), `part` with each slice (whole paragraphs, breaks as "\n"), `end`
    // once it is all given. While `ready` says no, the next slice waits.
    struct Slices {
        std::function<void()> begin;
        std::function<void(const QString &)> part;
        std::function<void()> end;
        std::function<bool()> ready;
    };
    void takeInSlices(Slices slices);
    // How often the text being (or last) taken was taken again from its start.
    int restarts() const { return m_restarts; }
    // What the field would give, in one go.
    static QString wholeText(const QTextDocument &document);

private:
    void runSlice();
    void restart();
    void finish();
    void handOver(); // a slice's text, when taken in slices

    static constexpr int kWaitMs = 2;

    QPointer<QTextDocument> m_document;
    std::function<void(const QString &)> m_done;
    Slices m_slices;
    QTextBlock m_block;
    bool m_edited = false; // since the text began to be taken
    int m_restarts = 0;
    QString m_text;
    QTimer m_timer;
};
