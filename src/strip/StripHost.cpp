/*
 * Lays out, paints and hit-tests one row of segments for whichever layer is on top. A change of
 * items, size or buttons goes through relayout(), which turns the shown layer's items into
 * m_boxes; painting, tooltips, clicks and Alt+digit then all work from those boxes. A choice by
 * mouse or key ends in choose(), which calls the function its layer was given in setUp(). When the
 * segments change, screen readers are told to drop the old ones before m_boxes is replaced and
 * hear of the new ones after.
 */
#include "StripHost.h"

#include "CompositionArea.h"
#include "KeyPipeline.h"
#include "StripAccessible.h"
#include "StripRow.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace {

constexpr int kEdge = 4; // between the row's ends and what it shows

// How each layer shows and is chosen: data, one row a layer.
struct LayerStyle {
    int pixelSize;
    bool boxed;       // words in boxes, numbered; else labels, the current one lit
    bool kept;        // texts drawn once and kept between starts
    bool leftToRight; // in order from the left, ending at the right edge
    bool altDigits;   // Alt+1 to Alt+9 choose (the Latin spellings take theirs themselves)
    int padding;
    int gap;
};
// Indexed by Layer, so the rows must stay in the enum's order.
constexpr LayerStyle kStyles[StripHost::kLayers] = {
    {12, false, true, true, false, 8, 4}, // typing modes
    {14, true, false, false, true, 5, 6}, // completions
    {14, true, false, false, false, 5, 6}, // Latin spellings
};

} // namespace

QString StripHost::numberKey(int number)
{
    // The digit keys have consecutive codes, so 3 gives Key_3 and "Alt+3"; a number above 9 would
    // run past them.
    return QKeySequence(Qt::AltModifier | Qt::Key(Qt::Key_0 + number)).toString(QKeySequence::NativeText);
}

StripHost::StripHost(CompositionArea *field)
    : QWidget(field), m_field(field)
{
    setObjectName(QStringLiteral("StripHost"));
    setFocusPolicy(Qt::NoFocus);
    // Positions here are worked out from the left in plain pixels, whatever direction the
    // application's language has.
    setLayoutDirection(Qt::LeftToRight);
    setCursor(Qt::PointingHandCursor);
    StripAccessible::install();
    // Keeps the field's text out of the strip that place() covers; both use kHeight and must
    // agree.
    field->setViewportMargins(0, 0, 0, kHeight);
    field->installEventFilter(this);
    field->keyPipeline().add(KeyPipeline::StripChoice, this, [this](QEvent *event) { return choiceKey(event); });
    place();
    show();
}

StripHost::~StripHost()
{
    // Segments are not widgets, so their accessible interfaces are removed here by the ids kept
    // for them.
    for (const QAccessible::Id id : std::as_const(m_accessible))
        QAccessible::deleteAccessibleInterface(id);
}

void StripHost::setUp(Layer layer, const QString &name, std::function<void(int)> choose)
{
    m_layers[layer].name = name;
    m_layers[layer].choose = std::move(choose);
}

void StripHost::setItems(Layer layer, const QList<StripItem> &items)
{
    // Callers may set the same items again freely: equal ones cause no layout and no news to
    // screen readers.
    if (m_layers[layer].items == items)
        return;
    m_layers[layer].items = items;
    relayout(true);
}

void StripHost::setNote(Layer layer, const QString &note)
{
    if (m_layers[layer].note == note)
        return;
    // A note only fills room the segments leave, so it needs a repaint but no new layout.
    m_layers[layer].note = note;
    update();
}

void StripHost::clear(Layer layer)
{
    const bool had = !m_layers[layer].items.isEmpty();
    // The name and the choose function go as well, so setUp() must run again before the layer's
    // items can be chosen.
    m_layers[layer] = {};
    if (had)
        relayout(true);
}

StripHost::Layer StripHost::shown() const
{
    // Searched from the last layer down: with both Completions and Candidates filled, Candidates
    // is shown. Modes is the fallback even when it has no items.
    for (int layer = kLayers - 1; layer > Modes; --layer) {
        if (!m_layers[layer].items.isEmpty())
            return Layer(layer);
    }
    return Modes;
}

void StripHost::choose(int index)
{
    const LayerState &layer = m_layers[shown()];
    // Checked against the boxes, not the items, so an item that got no segment cannot be chosen. A
    // negative index, meaning nothing was hit, is dropped here too.
    if (index >= 0 && index < m_boxes.size() && layer.choose)
        layer.choose(index);
}

void StripHost::addButton(QAbstractButton *button)
{
    button->setParent(this);
    m_buttons.append(button);
    const int h = kHeight - 4;
    int left = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + kEdge; // clear of the field's scroll bar
    // All buttons are placed again from the left each time; one deleted elsewhere leaves a null
    // pointer and takes no room. With a scroll bar extent of 14, the first starts at 18, and if it
    // is 50 wide the next starts at 72.
    for (const QPointer<QAbstractButton> &b : std::as_const(m_buttons)) {
        if (!b)
            continue;
        b->setGeometry(left, 2, b->sizeHint().width(), h);
        left += b->width() + kEdge;
    }
    // A widget given a new parent is hidden, and freeLeft() skips hidden buttons, so showing it
    // has to come before the layout.
    button->show();
    relayout(false);
}

int StripHost::freeLeft() const
{
    int left = kEdge;
    for (const QPointer<QAbstractButton> &b : m_buttons) {
        // QRect::right() is the last pixel inside, hence the + 1. A button at 18 that is 50 wide
        // ends at pixel 67, so segments may begin at 76.
        if (b && !b->isHidden())
            left = qMax(left, b->geometry().right() + 1 + 2 * kEdge);
    }
    return left;
}

int StripHost::itemWidth(Layer layer, const StripItem &item) const
{
    const LayerStyle &style = kStyles[layer];
    return style.boxed ? StripPainter::boxWidth(item.text, style.pixelSize, style.padding)
                       : StripPainter::labelWidth(item.text, style.pixelSize, style.padding, style.kept,
                                                 devicePixelRatioF());
}

void StripHost::relayout(bool changed)
{
    const Layer layer = shown();
    const LayerStyle &style = kStyles[layer];
    QList<int> widths;
    for (const StripItem &item : std::as_const(m_layers[layer].items))
        widths.append(itemWidth(layer, item));
    const int right = width() - kEdge;
    QList<QRect> boxes;
    if (style.leftToRight) {
        // Placed from the right edge, last first, then read back in order.
        std::reverse(widths.begin(), widths.end());
        boxes = StripRow::place(widths, freeLeft(), right, 2, height() - 4, style.gap);
        std::reverse(boxes.begin(), boxes.end());
    } else {
        boxes = StripRow::place(widths, freeLeft(), right, 2, height() - 4, style.gap);
    }
    // Boxes that merely move, as on a resize, do not count as a change; a different number of them
    // or another layer does.
    changed = changed || boxes.size() != m_boxes.size() || layer != m_shownBefore;
    // Must run while m_boxes and m_shownBefore still describe the old segments.
    if (changed)
        StripAccessible::retire(this);
    const bool renamed = layer != m_shownBefore;
    m_boxes = boxes;
    m_shownBefore = layer;
    if (changed) {
        // Raised before the announcement, so what is announced already belongs to the new
        // generation.
        ++m_generation;
        StripAccessible::announce(this, renamed);
    }
    update();
}

void StripHost::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    m_painter.band(p, rect());
    const Layer layer = shown();
    const LayerStyle &style = kStyles[layer];
    const LayerState &state = m_layers[layer];
    for (qsizetype i = 0; i < m_boxes.size(); ++i) {
        if (style.boxed)
            m_painter.box(p, m_boxes[i], state.items[i], int(i) + 1, style.pixelSize, style.padding);
        else
            m_painter.label(p, m_boxes[i], state.items[i], style.pixelSize);
    }
    // The note, before the segments, cut off on the left if the row is short.
    const QList<QRect> &b = m_boxes;
    // The note ends kEdge before the leftmost box, which is the first one in a left-to-right layer
    // and the last one in the others. With that box at 200, the note stops at 196.
    const int right = b.isEmpty() ? width() - kEdge : (style.leftToRight ? b.first() : b.last()).left() - kEdge;
    if (!state.note.isEmpty() && right > freeLeft())
        m_painter.note(p, QRect(freeLeft(), 0, right - freeLeft(), height()), state.note, style.pixelSize, style.kept);
}

bool StripHost::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        // Each segment says what it does.
        const auto *help = static_cast<QHelpEvent *>(event);
        const int index = StripRow::at(m_boxes, help->pos());
        // value() gives an empty item for an index of -1, so pointing between segments hides the
        // tip.
        const QString tip = m_layers[shown()].items.value(index).description;
        if (index >= 0 && !tip.isEmpty())
            QToolTip::showText(help->globalPos(), tip, this, m_boxes[index]);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void StripHost::mousePressEvent(QMouseEvent *event)
{
    // The choice is made on the press, without waiting for the release.
    choose(StripRow::at(m_boxes, event->position().toPoint()));
}

void StripHost::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout(false);
}

bool StripHost::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && event->type() == QEvent::Resize)
        place();
    // Only listens: the field must still handle its own events.
    return false;
}

bool StripHost::choiceKey(QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::ShortcutOverride) && kStyles[shown()].altDigits) {
        // Alt+digit chooses a numbered word; typing itself never has Alt.
        const auto *key = static_cast<QKeyEvent *>(event);
        // Other modifier flags, such as the keypad's, are masked out, while Alt together with
        // Shift, Ctrl or Meta does not match.
        const auto mods = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier);
        const int index = mods == Qt::AltModifier && !key->text().isEmpty()
            ? StripRow::numbered(key->text().at(0), int(m_boxes.size()))
            : -1;
        if (index >= 0) {
            // Accepting the ShortcutOverride keeps Alt+digit from triggering a shortcut, and the
            // key then arrives as a KeyPress. Choosing only on that one keeps a single stroke from
            // choosing twice.
            event->accept();
            if (type == QEvent::KeyPress)
                choose(index);
            return true;
        }
    }
    return false;
}

void StripHost::place()
{
    const QRect inside = m_field->contentsRect();
    // QRect::bottom() is the last row inside. With a top of 1 and a height of 100 it is 100, so
    // the strip starts at 81 and covers 81 to 100. A new size leads to resizeEvent() and so to a
    // new layout.
    setGeometry(inside.left(), inside.bottom() + 1 - kHeight, inside.width(), kHeight);
}
