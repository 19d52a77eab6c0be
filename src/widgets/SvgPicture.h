#pragma once

#include "Artwork.h"
#include "FlatButton.h"

#include <QWidget>

#include <memory>

class QSvgRenderer;

// A picture drawn from an SVG resource at the widget's size: vector drawing,
// crisp at any device-pixel ratio, made once per size and ratio and then
// copied to the screen. The SVG is read only when a drawing has to be made
// (the one kept from the last start usually serves the first paint).
class SvgPicture : public QWidget
{
    Q_OBJECT

public:
    enum class Fit {
        Stretch,      // fill the widget, proportions not kept
        Proportional, // as large as fits, proportions kept, centred
    };

    SvgPicture(const QString &resource, Fit fit, QWidget *parent = nullptr);
    ~SvgPicture() override;

    QSize designSize() const;

    // The picture drawn now at the widget's size and `dpr`, never a kept one.
    ArtPiece drawPicture(qreal dpr) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QSvgRenderer &renderer() const;
    static void paint(QPainter &p, const QRect &r, QSvgRenderer &renderer, Fit fit);

    QString m_resource;
    mutable std::unique_ptr<QSvgRenderer> m_renderer;
    Fit m_fit;
    ArtPiece m_art;
};

// A face for FlatButton: the SVG at its own design size, centred on the
// button; whatever overhangs the button is cut off. The SVG is read the first
// time the face is drawn.
FlatButton::FacePainter centredSvgFace(const QString &resource);

// The rectangle of `size` centred in `area` (may overhang it).
QRectF centredIn(const QRectF &area, const QSizeF &size);
