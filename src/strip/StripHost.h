#pragma once

#include "StripItem.h"
#include "StripPainter.h"

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class CompositionArea;
class QAbstractButton;

// The row along the bottom of the text field, in room the field gives up for
// it: one widget that places, draws and hit-tests what the row shows, in
// one look. The typing modes show there; the completions of the word being
// written, or the spellings of a Latin word, take their place while there are
// any. Buttons added at its left (typing into other windows) stay clear of
// them all.
//
// Every segment is a button to screen readers, named by its text and pressed
// through its action; completions are also chosen with Alt+1 to Alt+9. The
// row never takes the focus.
class StripHost : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHeight = 20;

    // What the row may show; a later layer with items hides those before it.
    enum Layer { Modes, Completions, Candidates, kLayers };

    // The row of `field`, made once by the window and handed to whoever
    // shows something there.
    explicit StripHost(CompositionArea *field);
    // The key that chooses item `number` (1 to 9), as menus name it: "Alt+1".
    static QString numberKey(int number);
    ~StripHost() override;

    // What a layer is called for screen readers, and what a choice of it does
    // (the index of the item chosen). Cleared by `clear`.
    void setUp(Layer layer, const QString &name, std::function<void(int)> choose);
    void setItems(Layer layer, const QList<StripItem> &items);
    // A word before the items ("loading the dictionary", the switching key).
    void setNote(Layer layer, const QString &note);
    void clear(Layer layer);

    QList<StripItem> items(Layer layer) const { return m_layers[layer].items; }
    QString note(Layer layer) const { return m_layers[layer].note; }
    QString name(Layer layer) const { return m_layers[layer].name; }
    Layer shown() const;
    // The segments that fit, of the layer shown, in its items' order.
    QList<QRect> segments() const { return m_boxes; }
    // Chooses item `index` of the layer shown, as a click on it does.
    void choose(int index);

    // Keeps `button` at the left end of the row, after those added before;
    // nothing the row shows goes over it.
    void addButton(QAbstractButton *button);
    // Where the segments and the note may begin.
    int freeLeft() const;

    // Bumped whenever the segments change: what screen readers knew of them
    // is then gone.
    quint64 generation() const { return m_generation; }
    QList<QAccessible::Id> &accessibleSegments() const { return m_accessible; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct LayerState {
        QString name;
        std::function<void(int)> choose;
        QList<StripItem> items;
        QString note;
    };

    void place();
    // Alt+digit chooses a numbered word; true when the key was one.
    bool choiceKey(QEvent *event);
    // Lays the segments out again; tells screen readers when they changed.
    void relayout(bool changed);
    int itemWidth(Layer layer, const StripItem &item) const;

    CompositionArea *m_field;
    std::array<LayerState, kLayers> m_layers;
    QList<QPointer<QAbstractButton>> m_buttons;
    QList<QRect> m_boxes;
    Layer m_shownBefore = Modes;
    quint64 m_generation = 0;
    mutable QList<QAccessible::Id> m_accessible;
    StripPainter m_painter{this};
};
