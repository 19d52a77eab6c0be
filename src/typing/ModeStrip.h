#pragma once

#include "TypingMode.h"

#include <QWidget>

#include <functional>

// A thin strip along the bottom of the composition area, in room the field
// gives up for it, showing the typing modes with the current one lit and the
// switching shortcut. A click on a mode chooses it.
class ModeStrip : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHeight = 20;

    explicit ModeStrip(QWidget *parent = nullptr);

    void setMode(TypingMode mode);
    // Modes known to be unusable (their layout is missing) are shown greyed.
    void setUsable(std::function<bool(TypingMode)> usable);

Q_SIGNALS:
    void chosen(TypingMode mode);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Where each mode's label sits, right-aligned, in switching order.
    QList<QRect> segments() const;
    QString label(const TypingModeRow &row) const;

    TypingMode m_mode = TypingMode::Latin;
    std::function<bool(TypingMode)> m_usable;
};
