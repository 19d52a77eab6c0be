#pragma once

#include <QPixmap>
#include <QWidget>

// The keyboard picture ("Image1"): every key's face drawn once, shown at its
// natural size from the top-left corner. It shows through the see-through
// keys above it. Redrawn only when the device-pixel ratio changes.
class KeyboardPicture : public QWidget
{
    Q_OBJECT

public:
    explicit KeyboardPicture(QWidget *parent = nullptr);

    // The picture as it is drawn at `devicePixelRatio`.
    static QPixmap render(qreal devicePixelRatio);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};
