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
    const bool running = isTaking();
    m_done = std::move(done);
    if (running)
        return;
    if (m_document->characterCount() < kAtOnceUnits) {
        m_text = wholeText(*m_document);
        finish();
        return;
    }
    m_restarts = 0;
    restart();
    m_timer.start();
}

void TextSnapshot::restart()
{
    m_text.clear();
    m_text.reserve(m_document->characterCount());
    m_block = m_document->begin();
    m_edited = false;
}

void TextSnapshot::runSlice()
{
    if (!m_document || !m_done)
        return;
    if (m_edited) {
        if (++m_restarts > kMaxRestarts) {
            m_text = wholeText(*m_document);
            finish();
            return;
        }
        restart();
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
        m_timer.start();
        return;
    }
    finish();
}

void TextSnapshot::finish()
{
    const auto done = std::move(m_done);
    m_done = nullptr;
    m_block = QTextBlock();
    QString text = std::move(m_text);
    m_text = QString();
    done(text);
}
