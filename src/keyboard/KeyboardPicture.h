#pragma once

#include "Artwork.h"

#include <QWidget>

// The keyboard picture ("Image1"): every key's face drawn once, shown at its
// natural size from the top-left corner. It shows through the see-through
// keys above it, and it is the face of the own-image keys that nothing
// overlaps. Drawn again only when the device-pixel ratio changes.
class KeyboardPicture : public QWidget
{
    Q_OBJECT

public:
    explicit KeyboardPicture(QWidget *parent = nullptr);

    // The picture as it is drawn at `devicePixelRatio`.
    static QPixmap render(qreal devicePixelRatio);
    // The same, as a drawing to keep (never a kept one).
    static ArtPiece drawPicture(qreal devicePixelRatio);
    // It, to be drawn ahead (Artwork::drawAhead) for a window of that name.
    static Artwork::Ahead ahead(const QString &window);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ArtPiece m_picture;
};
