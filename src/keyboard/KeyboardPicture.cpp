#include "KeyboardPicture.h"

#include "KeyFacePainter.h"

#include <QPainter>

KeyboardPicture::KeyboardPicture(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Image1"));
}

namespace {

void paint(QPainter &p, const QRect &)
{
    // The painter antialiases what needs it itself.
    p.setRenderHint(QPainter::Antialiasing, false);
    KeyFacePainter::paintPicture(p);
}

} // namespace

ArtPiece KeyboardPicture::drawPicture(qreal dpr)
{
    // The picture starts as the region.
    return Artwork::draw(KeyFacePainter::pictureSize(), dpr, paint, KeyFacePainter::regionColour());
}

Artwork::Ahead KeyboardPicture::ahead(const QString &window)
{
    return {window + QStringLiteral(".Image1"), KeyFacePainter::pictureSize(), paint, KeyFacePainter::regionColour()};
}

QPixmap KeyboardPicture::render(qreal dpr)
{
    return drawPicture(dpr).sheet;
}

void KeyboardPicture::paintEvent(QPaintEvent *)
{
    const qreal dpr = devicePixelRatioF();
    const QSize size = KeyFacePainter::pictureSize();
    if (!m_picture.fits(size, dpr))
        m_picture = Artwork::obtain(Artwork::nameOf(this), size, dpr, [dpr] { return drawPicture(dpr); });
    // Anchored top-left, not stretched: the picture's last row falls outside
    // the widget and is cut off.
    QPainter p(this);
    m_picture.paint(p, size);
}
