#include "SpellHighlighter.h"

#include "SpellChecker.h"

#include <QTextCharFormat>
#include <QTextDocument>

namespace {

// The verdict of a paragraph, kept with it until its text changes.
struct Checked : QTextBlockUserData {
    int revision = -1;
    QList<ArabicScript::Span> misspelt;
    QStringList words; // the text of each, to tell which still stand after an edit
    QList<ArabicScript::Span> shown; // the lines on the paragraph now
    int queuedRevision = -1; // the revision a queued job will check, if any
};

Checked *checkedData(QTextBlock block)
{
    auto *data = static_cast<Checked *>(block.userData());
    if (!data) {
        data = new Checked;
        block.setUserData(data);
    }
    return data;
}

QStringList wordsOf(QStringView text, const QList<ArabicScript::Span> &spans)
{
    QStringList out;
    out.reserve(spans.size());
    for (const ArabicScript::Span &s : spans)
        out << text.mid(s.start, s.length).toString();
    return out;
}

bool joinsWords(QChar c)
{
    return ArabicScript::isWordChar(c.unicode()) || c.unicode() == ArabicScript::zwnj
        || c.unicode() == ArabicScript::zwj;
}

} // namespace

SpellHighlighter::SpellHighlighter(SpellChecker &checker, QTextDocument *document)
    : QSyntaxHighlighter(static_cast<QObject *>(nullptr)), m_checker(checker)
{
    m_slicer.setInterval(0);
    m_slicer.setSingleShot(true);
    connect(&m_slicer, &QTimer::timeout, this, &SpellHighlighter::runSlice);
    setParent(document);
    setDocument(document);
}

void SpellHighlighter::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    m_queue.clear();
    if (on)
        recheckAll();
    else
        rehighlight(); // clears every underline; nothing is checked
}

void SpellHighlighter::recheckAll()
{
    if (!m_enabled || !document())
        return;
    m_queue.clear();
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        if (auto *data = static_cast<Checked *>(b.userData())) {
            data->revision = -1;
            data->queuedRevision = -1;
        }
        if (!b.text().isEmpty())
            enqueue(b);
    }
}

void SpellHighlighter::paint(const QList<ArabicScript::Span> &spans)
{
    QTextCharFormat wavy;
    wavy.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    wavy.setUnderlineColor(Qt::red);
    for (const ArabicScript::Span &span : spans)
        setFormat(int(span.start), int(span.length), wavy);
}

void SpellHighlighter::highlightBlock(const QString &text)
{
    // Whatever is painted here replaces all the paragraph's lines.
    auto *data = static_cast<Checked *>(currentBlockUserData());
    if (data)
        data->shown.clear();
    if (!m_enabled || text.isEmpty())
        return;
    const QTextBlock block = currentBlock();
    if (data && data->revision == block.revision()) {
        paint(data->misspelt);
        data->shown = data->misspelt;
        return;
    }
    if (m_repainting)
        return;
    if (text.size() > kAtOnce || m_atOnceUnits + text.size() > kAtOnce) {
        // Until the slices come to it, keep the lines of the words still
        // where they were (all of them when keys add at the end).
        if (data) {
            QList<ArabicScript::Span> kept;
            for (qsizetype i = 0; i < data->misspelt.size(); ++i) {
                const ArabicScript::Span &span = data->misspelt[i];
                if (QStringView(text).mid(span.start, span.length) == data->words[i])
                    kept.append(span);
            }
            paint(kept);
            data->shown = kept;
        }
        enqueue(block);
        return;
    }
    if (m_atOnceUnits == 0)
        QTimer::singleShot(0, this, [this] { m_atOnceUnits = 0; });
    m_atOnceUnits += text.size();
    if (!data) {
        data = new Checked;
        setCurrentBlockUserData(data);
    }
    data->queuedRevision = -1; // a job still queued for it is stale now
    data->misspelt = m_checker.misspelt(text);
    data->words = wordsOf(text, data->misspelt);
    // Words of a dictionary still loading are left unmarked; recheckAll()
    // comes when it is ready.
    data->revision = block.revision();
    paint(data->misspelt);
    data->shown = data->misspelt;
}

void SpellHighlighter::enqueue(const QTextBlock &block)
{
    // The paragraph itself says whether a job for its text is queued, so a
    // paste of many paragraphs costs no walk of the queue for each. A job
    // for an older revision stays queued and is dropped when its turn comes.
    Checked *data = checkedData(block);
    if (data->queuedRevision == block.revision())
        return;
    data->queuedRevision = block.revision();
    // The text is taken when the job's turn comes: a big paste queues
    // every paragraph, and a copy of each would double the text's memory.
    m_queue.push_back(Job{block, block.revision(), QString(), 0, {}});
    if (!m_slicer.isActive())
        m_slicer.start();
}

void SpellHighlighter::runSlice()
{
    QElapsedTimer clock;
    clock.start();
    constexpr qsizetype chunk = 512;
    while (!m_queue.empty() && clock.elapsed() < kSliceMs) {
        Job &job = m_queue.front();
        if (!job.block.isValid() || job.block.document() != document()
            || job.block.revision() != job.revision) {
            m_queue.pop_front(); // gone or edited: its edit queued it again
            continue;
        }
        if (job.done == 0 && job.text.isNull())
            job.text = job.block.text();
        const QStringView text(job.text);
        if (job.done < text.size()) {
            qsizetype end = qMin(text.size(), job.done + chunk);
            while (end < text.size() && joinsWords(text[end]))
                ++end;
            for (ArabicScript::Span span : m_checker.misspelt(text.mid(job.done, end - job.done))) {
                span.start += job.done;
                job.found.append(span);
            }
            job.done = end;
            continue;
        }
        Checked *data = checkedData(job.block);
        data->queuedRevision = -1;
        data->misspelt = std::move(job.found);
        data->words = wordsOf(job.text, data->misspelt);
        data->revision = job.block.revision();
        const QTextBlock block = job.block;
        m_queue.pop_front();
        // Setting the same lines again would lay a long paragraph out again
        // for nothing (a key click at the end of one, mostly).
        if (data->shown == data->misspelt)
            continue;
        m_repainting = true;
        rehighlightBlock(block);
        m_repainting = false;
    }
    if (!m_queue.empty())
        m_slicer.start();
    else
        Q_EMIT idle();
}
