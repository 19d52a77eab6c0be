#pragma once

#include "Artwork.h"
#include "TypingMode.h"

#include <QWidget>

#include <functional>

// A thin strip along the bottom of the composition area, in room the field
// gives up for it, showing the typing modes with the current one lit and the
// switching shortcut. A click on a mode chooses it.
//
// Its texts are drawn once, each label in each of its looks, and copied to
// the screen after; they are kept for the next start (see Artwork.h), so the
// strip usually shows without loading its fonts.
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
    void changeEvent(QEvent *event) override;

private:
    enum Look { Lit, Usable, Unusable, kLooks };

    // One drawing of a label or of the hint.
    struct ArtItem {
        QString name;
        QSize size;
        std::function<ArtPiece(qreal dpr)> draw;
    };
    // Every drawing of a label and of the hint, in the strip's font.
    QList<ArtItem> artItems() const;

    // Where each mode's label sits, right-aligned, in switching order.
    QList<QRect> segments() const;
    QString label(const TypingModeRow &row) const;
    QString hint() const;
    QString artName(std::size_t row, int look) const;
    // The drawings at the widget's device-pixel ratio: those kept from the
    // last start if all are there.
    void ensureArt() const;

    mutable qreal m_artDpr = 0;
    mutable QList<ArtPiece> m_labelArt; // row by row, a piece per look
    mutable ArtPiece m_hintArt;

    TypingMode m_mode = TypingMode::Latin;
    std::function<bool(TypingMode)> m_usable;
};
