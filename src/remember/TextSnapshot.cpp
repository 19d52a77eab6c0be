/*
 * Copies a document's text on a zero-delay timer, in bursts of about 8 ms, so the event loop runs
 * between slices. An edit only sets a flag; the next slice sees it and starts over through
 * begin(). Small or often edited texts skip the slices and go through finishWhole(), which ends in
 * the same finish().
 */
#include "TextSnapshot.h"

#include <utility>

TextSnapshot::TextSnapshot(QTextDocument *document, QObject *parent) : QObject(parent), m_document(document)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &TextSnapshot::runSlice);
    // Edits to the text, not the underlines the spell check lays over it:
    // those change the document's revision too, and come all the time
    // while a big text is checked.
    if (document)
        connect(document, &QTextDocument::contentsChange, this, [this] { m_edited = true; });
}

QString TextSnapshot::wholeText(const QTextDocument &document)
{
    // The raw text keeps no-break spaces; its paragraph separators are the breaks.
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

void TextSnapshot::takeInSlices(Slices slices)
{
    if (!m_document)
        return;
    // Read before m_slices is replaced, since isTaking() looks at its `end`.
    const bool running = isTaking();
    m_slices = std::move(slices);
    m_restarts = running ? m_restarts + 1 : 0;
    // Three restarts are allowed; the fourth takes the text whole, with begin, part and end called
    // before this returns.
    if (m_restarts > kMaxRestarts || m_document->characterCount() < kAtOnceUnits) {
        finishWhole();
        return;
    }
    restart();
    m_timer.start(0);
}

void TextSnapshot::restart()
{
    m_text.clear();
    m_block = m_document->begin();
    m_edited = false;
    if (m_slices.begin)
        m_slices.begin();
}

void TextSnapshot::runSlice()
{
    if (!m_document || !isTaking())
        return;
    // Checked before m_block is used, as an edit may have removed that block.
    if (m_edited) {
        if (++m_restarts > kMaxRestarts) {
            finishWhole();
            return;
        }
        restart();
    }
    if (m_slices.ready && !m_slices.ready()) {
        m_timer.start(kWaitMs);
        return;
    }
    QElapsedTimer clock;
    clock.start();
    while (m_block.isValid() && clock.elapsed() < kSliceMs) {
        // The clock is read once per 64 paragraphs, not for each.
        for (int n = 0; n < 64 && m_block.isValid(); ++n) {
            m_text += m_block.text();
            m_block = m_block.next();
            if (m_block.isValid())
                m_text += u'\n';
        }
    }
    if (m_block.isValid()) {
        handOver();
        m_timer.start(0);
        return;
    }
    finish();
}

void TextSnapshot::handOver()
{
    // An empty document thus gets begin and end but no part.
    if (!m_text.isEmpty())
        m_slices.part(std::exchange(m_text, QString()));
}

void TextSnapshot::finishWhole()
{
    restart();
    m_block = QTextBlock();
    m_text = wholeText(*m_document);
    finish();
}

void TextSnapshot::finish()
{
    m_timer.stop();
    handOver();
    m_block = QTextBlock();
    // Emptied before end() runs, so that end() may itself start a new take.
    const Slices slices = std::exchange(m_slices, Slices());
    slices.end();
}
