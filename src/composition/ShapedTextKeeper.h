#pragma once

#include <QList>
#include <QTextBlock>
#include <QTextCursor>

#include <deque>

class QTextDocument;

// Qt drops a paragraph's shaped text once it is laid out, so every repaint
// shapes each paragraph on screen again: half of a click's cost. Paragraphs
// that have been on screen keep it instead, within a bound, the ones seen
// longest ago giving it up first. Their display lines stay the same.
class ShapedTextKeeper
{
public:
    explicit ShapedTextKeeper(QTextDocument &document);

    // Before a paint, with the paragraphs about to be drawn.
    void keep(const QList<QTextBlock> &onScreen);
    // The document was emptied: the list is dropped at the next keep(), as
    // the document may be clearing itself right now and cursors must not go
    // away under it.
    void forgetAll() { m_stale = true; }

private:
    // A cursor at the start of each paragraph (it follows edits) and its
    // length when it began, oldest first.
    struct Shaped {
        QTextCursor start;
        int length;
    };
    QTextDocument &m_document;
    std::deque<Shaped> m_shaped;
    qint64 m_units = 0;
    bool m_stale = false;
};
