#pragma once

#include "FlatButton.h"

#include <QWidget>

#include <memory>

class QSvgRenderer;

// A picture drawn from an SVG resource at the widget's size: vector drawing
// straight onto the widget, so it is crisp at any device-pixel ratio.
class SvgPicture : public QWidget
{
    Q_OBJECT

public:
    enum class Fit {
        Stretch,      // fill the widget, proportions not kept
        Proportional, // as large as fits, proportions kept, centred
    };

    SvgPicture(const QString &resource, Fit fit, QWidget *parent = nullptr);

    bool isValid() const;
    QSize designSize() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::shared_ptr<QSvgRenderer> m_renderer;
    Fit m_fit;
};

// A face for FlatButton: the SVG at its own design size, centred on the
// button; whatever overhangs the button is cut off.
FlatButton::FacePainter centredSvgFace(const QString &resource);

// The rectangle of `size` centred in `area` (may overhang it).
QRectF centredIn(const QRectF &area, const QSizeF &size);
