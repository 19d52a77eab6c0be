/*
 * Puts the spellings of the word being typed on a row shared with others, and passes a press on
 * one of them on as chosen(). The list and the note are also kept here, so they can be read back
 * after the row is gone.
 */
#include "CandidateStrip.h"

#include "CompositionArea.h"
#include "StripHost.h"

CandidateStrip::CandidateStrip(CompositionArea *field, StripHost *strip)
    : QObject(field), m_field(field), m_host(strip)
{
    setObjectName(QStringLiteral("CandidateStrip"));
    m_host->setUp(StripHost::Candidates, tr("Spellings of the word being typed"),
                  [this](int index) { Q_EMIT chosen(index); });
}

CandidateStrip::~CandidateStrip()
{
    // The row may be destroyed first; the QPointer is null then.
    if (m_host)
        m_host->clear(StripHost::Candidates);
}

void CandidateStrip::setCandidates(const QStringList &candidates)
{
    // Cut to nine, one for each digit: index 0 is labelled with key 1, index 8 with key 9.
    m_candidates = candidates.mid(0, 9);
    if (!m_host)
        return;
    QList<StripItem> items;
    for (qsizetype i = 0; i < m_candidates.size(); ++i) {
        // Space and Enter take the first.
        items.append({m_candidates[i], tr("Writes this spelling (%1)").arg(StripHost::numberKey(i + 1)),
                      i == 0 ? StripLook::First : StripLook::Plain});
    }
    m_host->setItems(StripHost::Candidates, items);
}

void CandidateStrip::setNote(const QString &note)
{
    m_note = note;
    if (m_host)
        m_host->setNote(StripHost::Candidates, note);
}

bool CandidateStrip::isShown() const
{
    return m_host && m_host->shown() == StripHost::Candidates && m_host->isVisibleTo(m_field);
}
