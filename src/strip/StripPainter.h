#pragma once

#include "Artwork.h"
#include "StripItem.h"

#include <QHash>

class QPainter;
class QWidget;

// The row's one look: a pale band, words in numbered boxes, labels with the
// current one lit. Labels are drawn once and kept between starts (see
// Artwork.h), so the row usually shows without loading its fonts.
class StripPainter
{
public:
    explicit StripPainter(const QWidget *owner) : m_owner(owner) {}

    static QFont font(int pixelSize);
    // The width of a numbered box for `text`, and of a label. A label that is
    // `kept` (the program's own words) has its width kept between starts
    // with its drawing, at `dpr`; words the user wrote never are.
    static int boxWidth(const QString &text, int pixelSize, int padding);
    static int labelWidth(const QString &text, int pixelSize, int padding, bool kept, qreal dpr);

    void band(QPainter &p, const QRect &rect) const;
    void box(QPainter &p, const QRect &box, const StripItem &item, int number, int pixelSize, int padding) const;
    void label(QPainter &p, const QRect &box, const StripItem &item, int pixelSize) const;
    // Right-aligned in `room`; kept like the labels when `kept`.
    void note(QPainter &p, const QRect &room, const QString &note, int pixelSize, bool kept) const;

private:
    static QFont numberFont();
    static int textWidth(const QString &text, int pixelSize, bool kept, qreal dpr);
    const ArtPiece &art(const QString &text, const QColor &ink, QSize size, int pixelSize, int align) const;

    const QWidget *m_owner;
    mutable QHash<QString, ArtPiece> m_art;
    mutable qreal m_artDpr = 0;
};
