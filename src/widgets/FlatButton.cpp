/*
 * Keeps one drawn face in m_faceArt and paints it, then lays the hover or pressed look over it. A
 * new painter or name, or a change of font, palette or style, empties the kept face; the next
 * paint finds that it does not fit and asks Artwork::obtain for another, handing it drawFace.
 * ahead() describes the same face through a separate maker.
 */
#include "FlatButton.h"

#include <QEvent>
#include <QPainter>

FlatButton::FlatButton(QWidget *parent)
    : SteadyButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void FlatButton::setFacePainter(FacePainter painter)
{
    m_face = std::move(painter);
    m_faceArt = {};
    update();
}

void FlatButton::setAheadFace(FaceMaker make)
{
    m_aheadFace = std::move(make);
}

std::optional<Artwork::Ahead> FlatButton::ahead() const
{
    // Painting uses a face only when m_face is set, so a maker alone offers nothing.
    if (!m_face || !m_aheadFace)
        return std::nullopt;
    AheadFace face = m_aheadFace();
    return Artwork::Ahead{artName(), size(), std::move(face.paint),
                          Qt::transparent, std::move(face.current)};
}

void FlatButton::setArtName(const QString &name)
{
    m_artName = name;
    // The old face may still fit in size and ratio, so it would stay on show under the new name if
    // it were not dropped.
    m_faceArt = {};
    update();
}

QString FlatButton::artName() const
{
    return m_artName.isEmpty() ? Artwork::nameOf(this) : m_artName;
}

void FlatButton::setLookShape(const QPainterPath &shape)
{
    m_lookShape = shape;
    update();
}

QSize FlatButton::sizeHint() const
{
    // Hints the size the button already has, so it must be given one.
    return size();
}

void FlatButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void FlatButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void FlatButton::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        m_faceArt = {};
        update();
        break;
    default:
        break;
    }
    QAbstractButton::changeEvent(event);
}

ArtPiece FlatButton::drawFace(qreal dpr) const
{
    return m_face ? Artwork::draw(size(), dpr, m_face) : ArtPiece{};
}

void FlatButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    if (m_face) {
        const qreal dpr = devicePixelRatioF();
        if (!m_faceArt.fits(size(), dpr))
            m_faceArt = Artwork::obtain(artName(), size(), dpr, [this, dpr] { return drawFace(dpr); });
        m_faceArt.paint(p, size());
    }
    p.setRenderHint(QPainter::Antialiasing);

    // The flat tool-button states: nothing at rest, lit with a warm outline
    // when hot (seen on light and dark faces alike), darker while held down.
    QPainterPath shape = m_lookShape;
    // Half a pixel in on each side puts the outline on pixel centres: a 40 by 20 button gets a
    // shape from 0.5 to 39.5 across and 0.5 to 19.5 down.
    if (shape.isEmpty())
        shape.addRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
    // Down is tested first because a held button is usually hovered too.
    if (isDown()) {
        p.fillPath(shape, QColor(0, 0, 0, 80));
        p.strokePath(shape, QPen(QColor(0, 0, 0, 150), 1.0));
    } else if (m_hovered && isEnabled()) {
        p.fillPath(shape, QColor(255, 255, 255, 45));
        p.strokePath(shape, QPen(QColor(255, 196, 40, 235), 1.5));
    }
}
