#pragma once

#include <QWidget>

// The time running on the button the pointer rests on: a ring filling
// round its middle, or a bar along the foot of a wide, low one (the row's
// words). Drawn over the button, never in the pointer's way.
class DwellRing : public QWidget
{
    Q_OBJECT

public:
    explicit DwellRing(QWidget *parent);

    // Over `rect` (in the parent's coordinates), `progress` from 0 to 1.
    void showOver(const QRect &rect, qreal progress);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_progress = 0;
};
