#pragma once

#include "SteadyButton.h"
#include "StripPainter.h"

// A button at the left end of the row under the field ("Type into others",
// the menu): the row's own label look, lit while checked, greyed while
// disabled. Drawn from kept art like the typing modes, without a style sheet,
// so it costs the start nothing; it never takes the focus. A click is told
// from the press and the release's own time, as on the keys.
class StripButton : public SteadyButton
{
    Q_OBJECT

public:
    // In the typing modes' size: one font for the whole row, loaded once.
    static constexpr int kPixelSize = 12;

    explicit StripButton(const QString &text, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    StripPainter m_painter{this};
};
