#pragma once

#include <QWidget>

// The scanning highlight: a thick frame, black around yellow around black,
// drawn over the window's other children so that it shows on any face and
// any background. It takes no clicks and never the focus.
class ScanHighlight : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kWidth = 6; // the frame's thickness, in window pixels

    explicit ScanHighlight(QWidget *window);
    // Frames `rect` (window coordinates), kept inside the window, on top.
    void frame(const QRect &rect);

protected:
    void paintEvent(QPaintEvent *event) override;
};
