#pragma once

#include <QString>

#include <climits>
#include <functional>
#include <vector>

class QPlainTextEdit;

// The field's display lines (its own word wrap at its current width, a last
// empty line not counted), kept as the text changes: after the first call
// only the paragraphs edited since are laid out again, and the encoded lines
// of a paragraph are written again only from the first line an edit reached.
class DisplayLines
{
public:
    explicit DisplayLines(const QPlainTextEdit &field);

    // The text changed from this document position on.
    void changedFrom(int docPos);
    // Every paragraph may have been laid out anew (a new width, font or
    // text option).
    void relaidOut();

    int count();
    QString line(int i);
    void forEach(const std::function<bool(QStringView)> &visit);

    using LineEncoder = void (*)(QString &out, QStringView line);
    QString joined(LineEncoder encode, QLatin1StringView separator);

private:
    void layoutAll();
    void staleFrom(int blockNumber, int docPos);

    const QPlainTextEdit &m_field;
    // Blocks before this one are laid out at m_laidOutWidth; from it on they
    // may not be.
    int m_firstUnsureBlock = 0;
    int m_laidOutWidth = -1;

    // One encoded display line: where it lies in its paragraph and where its
    // part of the joined text ends.
    struct Line {
        int start;
        int length;
        qsizetype end;
    };
    struct Joined {
        LineEncoder encode = nullptr;
        QString separator;
        QString text;
        std::vector<Line> lines;
        std::vector<std::size_t> blockLines; // lines up to and including each block
        std::vector<qsizetype> blockEnds;    // end of each block's part in text
        int firstStaleBlock = 0;
        int firstChange = 0; // document position; the text before it is as encoded
    } m_joined;
};
