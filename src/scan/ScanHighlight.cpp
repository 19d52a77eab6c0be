/*
 * Draws the scanning frames as a child widget laid over the window. frame() turns the rects into
 * rings, shrinks the widget to the box around them and masks away all but the rings; paintEvent()
 * then colours the same rings from m_frames. Both must cut a ring alike, or the mask would hide
 * painted pixels.
 */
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

void ScanHighlight::frame(const std::vector<QRect> &rects)
{
    std::vector<QRect> outer;
    QRect all;
    for (const QRect &r : rects) {
        if (r.isEmpty())
            continue;
        // Half of kWidth goes outside the rect and half inside: a 40 by 40 key gives a 46 by 46
        // outer rect around a 34 by 34 hole.
        outer.push_back(r.adjusted(-kWidth / 2, -kWidth / 2, kWidth / 2, kWidth / 2).intersected(parentWidget()->rect()));
        all |= outer.back();
    }
    if (all.isEmpty()) {
        hide();
        return;
    }
    setGeometry(all);
    // Only the frames are ours: what they surround stays clickable and visible.
    m_frames.clear();
    QRegion mask;
    for (const QRect &r : outer) {
        const QRect own = r.translated(-all.topLeft());
        m_frames.push_back(own);
        mask += QRegion(own).subtracted(QRegion(own.adjusted(kWidth, kWidth, -kWidth, -kWidth)));
    }
    setMask(mask);
    show();
    raise();
    update();
}

void ScanHighlight::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    for (const QRect &r : m_frames) {
        // Each ring alone: a neighbour's inside must not cover it.
        p.setClipRegion(QRegion(r).subtracted(QRegion(r.adjusted(kWidth, kWidth, -kWidth, -kWidth))));
        p.fillRect(r, Qt::black);
        p.fillRect(r.adjusted(1, 1, -1, -1), QColor(0xff, 0xd4, 0x00));
        // The clip has cut the middle out, so only one black pixel shows here, inside four of
        // yellow.
        p.fillRect(r.adjusted(kWidth - 1, kWidth - 1, 1 - kWidth, 1 - kWidth), Qt::black);
    }
}
