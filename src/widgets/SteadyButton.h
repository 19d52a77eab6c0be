#pragma once

#include <QAbstractButton>

#include <optional>

// A button whose click is decided by where the left press landed and by the
// release's own time, not by a pointer position reported later.
//
// Under an X11 window manager that grabs clicks to focus windows, the core
// pointer's events wait while it decides; a move of the pointer made
// meanwhile (the next click's) is applied to the release that waited, so
// the release arrives stamped a moment after its press but carrying the
// position of the next click. Qt then reports a move to that position at
// the release's time, and a plain button takes its press as slid off.
//
// So the pointer counts as slid off only when a move took it off the
// button before the release's own time; a press and release on the button,
// whatever position the release carries, is a click. A real slide off (the
// pointer seen outside while held, then released) still cancels, and coming
// back before the release still clicks.
class SteadyButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit SteadyButton(QWidget *parent = nullptr);

    // Whether this left release ends a press on the button: a press the
    // button took, and no move seen off it before the release's time.
    bool releasedOn(const QMouseEvent *release) const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Whether a move took the held pointer off the button before `time`
    // (the events' own times) and it has not come back.
    bool slidOffBefore(quint64 time) const;

    bool m_pressed = false; // a left press the button took is under way
    QPoint m_pressedAt;
    std::optional<quint64> m_offSince; // when a move took the held pointer off
};
