#include "LatinSpelling.h"

#include "ArabicScript.h"
#include "CandidateStrip.h"
#include "CompositionArea.h"
#include "DictionaryService.h"
#include "KeyPipeline.h"
#include "UndoWatch.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextCharFormat>

namespace {

constexpr auto kCommandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// A digit key's candidate number, or -1.
int candidateNumber(QChar c)
{
    return c >= u'1' && c <= u'9' ? c.unicode() - u'1' : -1;
}

} // namespace

LatinSpelling::LatinSpelling(CompositionArea *field, StripHost *strip, DictionaryService *service)
    : QObject(field), m_field(field), m_watched(field), m_viewport(field->viewport()), m_service(service),
      m_transliterator(*service),
      m_strip(new CandidateStrip(field, strip))
{
    field->keyPipeline().add(KeyPipeline::LatinSpelling, this,
                             [this](QEvent *event) { return eventFilter(m_watched, event); });
    field->viewport()->installEventFilter(this);
    connect(m_strip, &CandidateStrip::chosen, this, [this](int index) { choose(index); });
    connect(field, &CompositionArea::aboutToEdit, this, &LatinSpelling::finish);
    connect(field, &CompositionArea::aboutToRead, this, &LatinSpelling::finish);
    connect(service, &DictionaryService::dictionaryReady, this, [this](Language language) {
        if (m_language == language && !m_latin.isEmpty())
            refreshCandidates();
    });
    m_undo = new UndoWatch(field->document(), this);
}

void LatinSpelling::setLanguage(std::optional<Language> language)
{
    if (language == m_language)
        return;
    finish();
    m_language = language;
    // Loaded now, off this thread, so that the first word finds it.
    if (language)
        m_service->requestLoad(*language);
}

void LatinSpelling::setPending(const QString &latin)
{
    m_latin = latin;
    if (!m_field)
        return;
    QList<QInputMethodEvent::Attribute> attributes;
    if (!latin.isEmpty()) {
        QTextCharFormat marked;
        marked.setUnderlineStyle(QTextCharFormat::DotLine);
        marked.setUnderlineColor(QColor(180, 120, 0));
        marked.setBackground(QColor(255, 243, 205));
        attributes << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, 0, int(latin.size()), marked)
                   << QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, int(latin.size()), 1);
    }
    QInputMethodEvent preedit(latin, attributes);
    QCoreApplication::sendEvent(m_field, &preedit);
    refreshCandidates();
}

void LatinSpelling::refreshCandidates()
{
    m_candidates.clear();
    if (m_language && !m_latin.isEmpty())
        m_candidates = m_transliterator.candidates(*m_language, m_latin);
    // Never waited for: until it is there, the letter-by-letter form is offered.
    QString note;
    if (m_language && m_service->state(*m_language) != DictionaryService::State::Ready) {
        note = m_service->state(*m_language) == DictionaryService::State::Loading
            ? tr("Loading the dictionary...")
            : tr("No dictionary: letter by letter only");
    }
    m_strip->setNote(note);
    m_strip->setCandidates(m_candidates);
}

void LatinSpelling::commit(QString text)
{
    m_latin.clear();
    m_candidates.clear();
    m_strip->setCandidates({});
    if (!m_field)
        return;
    // One event puts the text in and clears the word in progress: one undo step.
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(m_field, &event);
    m_field->ensureCursorVisible();
}

void LatinSpelling::choose(int index, const QString &after)
{
    if (index < 0 || index >= m_candidates.size() || !m_language)
        return;
    const Language language = *m_language;
    const QString latin = m_latin;
    const QString word = m_candidates[index];
    // Only a real choice is remembered: taking the first (perhaps all there
    // was while the dictionary loaded) teaches nothing.
    const bool learns = index > 0;
    const QString previous = learns ? m_transliterator.learn(language, latin, word) : QString();
    commit(word + after);
    // What ends the word counts it as written, as when it is typed: a word
    // taken with Enter is counted by what comes after it, and after a ZWNJ
    // the word goes on.
    const bool counts = !after.isEmpty() && after != QChar(ArabicScript::zwnj);
    if (counts)
        m_service->wordCounts().add(word);
    if (after == u" " && m_field)
        m_field->markSoftSpace(); // a mark typed next goes on the word
    if (!learns && !counts)
        return;
    // Undoing the word takes back what it taught; redoing it teaches again.
    m_undo->watchLastStep(
        [this, language, latin, word, previous, learns, counts] {
            if (learns)
                m_transliterator.forget(language, latin, word, previous);
            if (counts)
                m_service->wordCounts().unlearn(word);
        },
        [this, language, latin, word, learns, counts] {
            if (learns)
                m_transliterator.learn(language, latin, word);
            if (counts)
                m_service->wordCounts().add(word);
        });
}

void LatinSpelling::keepLatin()
{
    if (!m_latin.isEmpty())
        commit(m_latin);
}

void LatinSpelling::finish()
{
    if (m_latin.isEmpty())
        return;
    if (m_candidates.isEmpty())
        keepLatin();
    else
        choose(0);
}

bool LatinSpelling::claimsShortcut(const QKeyEvent &key) const
{
    if (m_latin.isEmpty())
        return false;
    switch (key.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        return !(key.modifiers() & kCommandModifiers);
    default:
        return key.modifiers() == Qt::AltModifier && !key.text().isEmpty()
            && candidateNumber(key.text().at(0)) >= 0;
    }
}

bool LatinSpelling::keyPress(QKeyEvent *key)
{
    const Language language = *m_language;
    const auto commands = key->modifiers() & kCommandModifiers;
    const QString text = key->text();
    const QChar c = text.isEmpty() ? QChar() : text.at(0);

    switch (key->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
        return false; // a modifier alone is the start of a chord, not an edit
    default:
        break;
    }

    if (!m_latin.isEmpty()) {
        if (commands == Qt::AltModifier && candidateNumber(c) >= 0) {
            choose(candidateNumber(c));
            return true;
        }
        if (!commands) {
            switch (key->key()) {
            case Qt::Key_Space:
                // Shift+Space joins with a zero-width non-joiner, as in می‌روم.
                choose(0, key->modifiers() & Qt::ShiftModifier && language == Language::Persian
                              ? QString(QChar(ArabicScript::zwnj))
                              : QStringLiteral(" "));
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                choose(0);
                return true;
            case Qt::Key_Escape:
                keepLatin();
                return true;
            case Qt::Key_Backspace:
                setPending(m_latin.chopped(1));
                if (m_latin.isEmpty())
                    m_strip->setCandidates({});
                return true;
            default:
                break;
            }
            if (!c.isNull() && c.category() != QChar::Other_Control) {
                if (Transliterator::continuesWord(language, m_latin, c)) {
                    setPending(m_latin + c);
                } else if (candidateNumber(c) >= 0) {
                    choose(candidateNumber(c));
                } else {
                    // Punctuation ends the word and is written in its own form.
                    choose(0, Transliterator::punctuation(language, c));
                }
                return true;
            }
        }
        // Anything else (arrows, shortcuts) acts on the text with the word in it.
        finish();
        return false;
    }

    if (commands || c.isNull() || c.category() == QChar::Other_Control)
        return false;
    if (Transliterator::isSpellingChar(language, c)) {
        setPending(QString(c));
        return true;
    }
    const QString own = Transliterator::punctuation(language, c);
    if (own != QString(c)) {
        if (!m_field->writeOverSoftSpace(own))
            commit(own);
        return true;
    }
    return false;
}

bool LatinSpelling::eventFilter(QObject *watched, QEvent *event)
{
    // Only input matters here. Events also arrive while the field is being
    // destroyed, when it is no longer a CompositionArea: those are never
    // looked at, and the watched objects are compared as plain objects.
    const QEvent::Type type = event->type();
    if (!m_language
        || (type != QEvent::KeyPress && type != QEvent::ShortcutOverride && type != QEvent::MouseButtonPress))
        return false;
    if (watched == m_viewport) {
        // A click elsewhere in the text finishes the word first, where it is.
        if (type == QEvent::MouseButtonPress)
            finish();
        return false;
    }
    if (watched != m_watched || !m_field)
        return false;
    switch (type) {
    case QEvent::ShortcutOverride:
        if (claimsShortcut(*static_cast<QKeyEvent *>(event))) {
            event->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress:
        return keyPress(static_cast<QKeyEvent *>(event));
    default:
        return false;
    }
}
