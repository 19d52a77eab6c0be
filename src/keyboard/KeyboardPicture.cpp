#include "KeyboardPicture.h"

#include "KeyFacePainter.h"

#include <QPainter>

KeyboardPicture::KeyboardPicture(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Image1"));
}

QPixmap KeyboardPicture::render(qreal dpr)
{
    const QSize size = KeyFacePainter::pictureSize();
    QPixmap picture(QSize(qCeil(size.width() * dpr), qCeil(size.height() * dpr)));
    picture.setDevicePixelRatio(dpr);
    picture.fill(KeyFacePainter::regionColour());
    QPainter p(&picture);
    KeyFacePainter::paintPicture(p);
    return picture;
}

void KeyboardPicture::paintEvent(QPaintEvent *)
{
    const qreal dpr = devicePixelRatioF();
    if (m_picture.isNull() || !qFuzzyCompare(m_picture.devicePixelRatio(), dpr))
        m_picture = render(dpr);
    // Anchored top-left, not stretched: the picture's last row falls outside
    // the widget and is cut off.
    QPainter p(this);
    p.drawPixmap(QPoint(0, 0), m_picture);
}
