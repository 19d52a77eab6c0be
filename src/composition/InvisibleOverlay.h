#pragma once

#include <QWidget>

class QPlainTextEdit;

// Draws a small coloured marker where the field's visible text holds a
// joiner, non-joiner, direction mark or no-break space, and names the
// character in a tool tip when the pointer rests on its marker. It lies over
// the viewport as a sibling (a child of the viewport would be moved by the
// viewport's scrolling) and lets every mouse event through. It changes
// nothing in the text.
class InvisibleOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit InvisibleOverlay(QPlainTextEdit *field);

    void setShown(bool shown);
    bool isShown() const { return m_shown; }

    // The invisible character whose marker lies at pos (viewport
    // coordinates), or -1: its index in the field's document.
    int markerAt(const QPoint &pos) const;

Q_SIGNALS:
    void shownChanged(bool shown);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Marker;
    QList<Marker> visibleMarkers() const;

    QPlainTextEdit *m_field;
    // Kept apart from the field: the viewport's last events arrive while the
    // field is being destroyed and may no longer be asked for it.
    QWidget *m_viewport;
    bool m_shown = false;
};
