#pragma once

#include <QWidget>

#include <vector>

// The scanning highlight: a thick frame, black around yellow around black,
// drawn over the window's other children so that it shows on any face and
// any background. It takes no clicks and never the focus.
class ScanHighlight : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kWidth = 6; // the frame's thickness, in window pixels

    explicit ScanHighlight(QWidget *window);
    // Frames each of `rects` (window coordinates), kept inside the window,
    // on top; hides when there is none.
    void frame(const std::vector<QRect> &rects);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<QRect> m_frames; // in our own coordinates
};
