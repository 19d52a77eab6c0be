#pragma once

#include <QObject>

class CompositionArea;
class QPlainTextEdit;

// Zoom levels in percent of the field's own font size; 100 is the design size.
int zoomLevelCount();
int defaultZoomLevel();
int zoomPercent(int level);
// The font's pixel size at a level; levels out of range are clamped.
int zoomedPixelSize(int basePixelSize, int level);
// The level of a percentage, or -1 when no level has it.
int zoomLevelOf(int percent);

// Zooms the text field with Ctrl+wheel, Ctrl++ (or Ctrl+=), Ctrl+- and back
// with Ctrl+0.
class FieldZoom : public QObject
{
    Q_OBJECT

public:
    explicit FieldZoom(CompositionArea *field);

    int level() const { return m_level; }
    void setLevel(int level);
    void zoomIn() { setLevel(m_level + 1); }
    void zoomOut() { setLevel(m_level - 1); }
    void reset() { setLevel(defaultZoomLevel()); }

Q_SIGNALS:
    void levelChanged(int level);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPlainTextEdit *m_field;
    int m_basePixelSize;
    int m_level;
    int m_wheelRemainder = 0; // fine-grained wheels send less than a notch
};
