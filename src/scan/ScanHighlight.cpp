#include "ScanHighlight.h"

#include <QPainter>
#include <QRegion>

ScanHighlight::ScanHighlight(QWidget *window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("scanHighlight"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Scanning highlight"));
    hide();
}

void ScanHighlight::frame(const QRect &rect)
{
    if (rect.isEmpty()) {
        hide();
        return;
    }
    const QRect outer = rect.adjusted(-kWidth / 2, -kWidth / 2, kWidth / 2, kWidth / 2)
                            .intersected(parentWidget()->rect());
    setGeometry(outer);
    // Only the frame is ours: what it surrounds stays clickable and visible.
    const QRect own(QPoint(0, 0), outer.size());
    setMask(QRegion(own).subtracted(QRegion(own.adjusted(kWidth, kWidth, -kWidth, -kWidth))));
    show();
    raise();
    update();
}

void ScanHighlight::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, Qt::black);
    p.fillRect(r.adjusted(1, 1, -1, -1), QColor(0xff, 0xd4, 0x00));
    p.fillRect(r.adjusted(kWidth - 1, kWidth - 1, 1 - kWidth, 1 - kWidth), Qt::black);
}
