#pragma once

#include "Artwork.h"
#include "SteadyButton.h"

#include <QPainterPath>

#include <functional>
#include <optional>

// A flat button that never takes the focus, so the composition area keeps its
// caret and selection while keys and web buttons are clicked. At rest it draws
// only its face (nothing when see-through); hover and press are drawn over it.
//
// A click is press and release on the same button, told by the events' own
// times (see SteadyButton); a press slid off before its release is cancelled.
//
// The face is drawn once per size and device-pixel ratio (or taken from those
// kept from the last start) and copied on every repaint, so hovering costs no
// drawing.
// A face that reads the button's font or palette is drawn again when they
// change; one that reads its text is set again after setText.
class FlatButton : public SteadyButton
{
    Q_OBJECT

public:
    // Paints the face into the button's rectangle (device-independent pixels).
    using FacePainter = std::function<void(QPainter &painter, const QRect &rect)>;

    explicit FlatButton(QWidget *parent = nullptr);

    void setFacePainter(FacePainter painter);
    // Makes a painter of the same face that holds all it reads (no widget),
    // so that a first start can draw the face on a worker (ahead()), and
    // says whether what it read is still the button's (Artwork::Ahead).
    struct AheadFace {
        FacePainter paint;
        std::function<bool()> current;
    };
    using FaceMaker = std::function<AheadFace()>;
    void setAheadFace(FaceMaker make);
    // The face to draw ahead at the button's size, for Artwork::drawAhead;
    // none without a maker.
    std::optional<Artwork::Ahead> ahead() const;
    // The name the face is kept under between runs, when the button shows
    // more than one face in its life (by default its window's and its own).
    void setArtName(const QString &name);
    QString artName() const;
    bool hasFace() const { return bool(m_face); }
    // The face drawn now at `dpr`, never a kept one.
    ArtPiece drawFace(qreal dpr) const;

    // The outline that the hover and pressed looks fill and trace, in the
    // button's coordinates (a rounded key cap); the whole rectangle if empty.
    void setLookShape(const QPainterPath &shape);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    FacePainter m_face;
    FaceMaker m_aheadFace;
    ArtPiece m_faceArt;
    QPainterPath m_lookShape;
    QString m_artName;
    bool m_hovered = false;
};
