#include "TextSnapshot.h"

TextSnapshot::TextSnapshot(QTextDocument *document, QObject *parent) : QObject(parent), m_document(document)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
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

void TextSnapshot::take(std::function<void(const QString &)> done)
{
    if (!m_document)
        return;
    // Taken whole already: the new `done` waits in its place.
    const bool running = isTaking() && !m_slices.end;
    m_done = std::move(done);
    m_slices = Slices();
    if (running)
        return;
    if (m_document->characterCount() < kAtOnceUnits) {
        m_text = wholeText(*m_document);
        finish();
        return;
    }
    m_restarts = 0;
    restart();
    m_timer.start(0);
}

void TextSnapshot::takeInSlices(Slices slices)
{
    if (!m_document)
        return;
    // The slices given so far went to another: this one is given the text
    // from its start, and that counts as a restart.
    const bool running = isTaking();
    m_done = nullptr;
    m_slices = std::move(slices);
    if (!running)
        m_restarts = 0;
    else if (++m_restarts > kMaxRestarts) {
        restart();
        m_text = wholeText(*m_document);
        finish();
        return;
    }
    restart();
    if (m_document->characterCount() < kAtOnceUnits) {
        m_text = wholeText(*m_document);
        finish();
        return;
    }
    m_timer.start(0);
}

void TextSnapshot::restart()
{
    m_text.clear();
    if (m_slices.begin)
        m_slices.begin();
    else
        m_text.reserve(m_document->characterCount());
    m_block = m_document->begin();
    m_edited = false;
}

void TextSnapshot::handOver()
{
    if (m_slices.part && !m_text.isEmpty())
        m_slices.part(std::exchange(m_text, QString()));
}

void TextSnapshot::runSlice()
{
    if (!m_document || !isTaking())
        return;
    if (m_edited) {
        if (++m_restarts > kMaxRestarts) {
            m_text.clear();
            if (m_slices.begin)
                m_slices.begin();
            m_text = wholeText(*m_document);
            finish();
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

void TextSnapshot::finish()
{
    if (m_slices.end) {
        handOver();
        const Slices slices = std::exchange(m_slices, Slices());
        m_block = QTextBlock();
        slices.end();
        return;
    }
    const auto done = std::move(m_done);
    m_done = nullptr;
    m_block = QTextBlock();
    QString text = std::move(m_text);
    m_text = QString();
    done(text);
}
