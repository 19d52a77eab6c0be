#pragma once

#include "StripPainter.h"

#include <QAbstractButton>

// A button at the left end of the row under the field ("Type into others",
// the menu): the row's own label look, lit while checked, greyed while
// disabled. Drawn from kept art like the typing modes, without a style sheet,
// so it costs the start nothing; it never takes the focus.
class StripButton : public QAbstractButton
{
    Q_OBJECT

public:
    StripButton(const QString &text, int pixelSize, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int m_pixelSize;
    StripPainter m_painter{this};
};
