#pragma once

#include <QAbstractButton>
#include <QPainterPath>

#include <functional>

// A flat button that never takes the focus, so the composition area keeps its
// caret and selection while keys and web buttons are clicked. At rest it draws
// only its face (nothing when see-through); hover and press are drawn over it.
//
// A click is press and release on the same button: QAbstractButton already
// cancels a press released elsewhere.
class FlatButton : public QAbstractButton
{
    Q_OBJECT

public:
    // Paints the face into the button's rectangle (device-independent pixels).
    using FacePainter = std::function<void(QPainter &painter, const QRect &rect)>;

    explicit FlatButton(QWidget *parent = nullptr);

    void setFacePainter(FacePainter painter);
    bool hasFace() const { return bool(m_face); }

    // The outline that the hover and pressed looks fill and trace, in the
    // button's coordinates (a rounded key cap); the whole rectangle if empty.
    void setLookShape(const QPainterPath &shape);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    FacePainter m_face;
    QPainterPath m_lookShape;
    bool m_hovered = false;
};
