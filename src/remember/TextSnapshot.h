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
// the event loop and handed over a slice at a time: copying a text of many
// megabytes in one go would hold the window for a tenth of a second or more,
// and the text would be held twice. A text changed while it is taken is
// taken again from its start; after a few such changes it is taken in one
// go, so that a steady typist still has the text kept.
class TextSnapshot : public QObject
{
    Q_OBJECT
public:
    static constexpr int kAtOnceUnits = 256 * 1024; // smaller texts are given in one part at once
    static constexpr int kSliceMs = 8;
    static constexpr int kMaxRestarts = 3;

    explicit TextSnapshot(QTextDocument *document, QObject *parent = nullptr);

    // `begin` when the text is taken from its start (again, after an edit),
    // `part` with each slice (whole paragraphs), `end` once it is all given.
    // While `ready` (if given) says no, the next slice waits.
    struct Slices {
        std::function<void()> begin;
        std::function<void(const QString &)> part;
        std::function<void()> end;
        std::function<bool()> ready;
    };
    // A call while a text is being taken gives the new one the text from its
    // start; that counts as a restart.
    void takeInSlices(Slices slices);
    bool isTaking() const { return bool(m_slices.end); }
    // How often the text being (or last) taken was taken again from its start.
    int restarts() const { return m_restarts; }
    // What the field would give, in one go.
    static QString wholeText(const QTextDocument &document);

private:
    static constexpr int kWaitMs = 2;

    void runSlice();
    void restart();
    void handOver();
    void finish();
    void finishWhole();

    QPointer<QTextDocument> m_document;
    Slices m_slices;
    QTextBlock m_block;
    bool m_edited = false; // since the text began to be taken
    int m_restarts = 0;
    QString m_text; // the slice being taken
    QTimer m_timer;
};
