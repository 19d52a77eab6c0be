#include "InvisibleOverlay.h"

#include "CharName.h"
#include "InvisibleChars.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>

#include <array>

namespace {

// One colour per kind, strong enough on white and apart from the text's black.
constexpr std::array<QRgb, 4> kColours = {
    qRgb(0xd3, 0x2f, 0x2f), // non-joiner: red
    qRgb(0x2e, 0x7d, 0x32), // joiner: green
    qRgb(0x15, 0x65, 0xc0), // direction: blue
    qRgb(0xef, 0x6c, 0x00), // no-break space: orange
};

constexpr int kHitSlack = 3; // pixels either side of a zero-width marker

} // namespace

struct InvisibleOverlay::Marker {
    int docPosition;
    char16_t character;
    InvisibleKind kind;
    QRectF rect; // the character's place on its line; zero width for most
};

InvisibleOverlay::InvisibleOverlay(QPlainTextEdit *field)
    : QWidget(field)
    , m_field(field)
    , m_viewport(field->viewport())
{
    setObjectName(QStringLiteral("invisibleCharsOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // Qt repaints a widget over any dirty part of the viewport beneath it, so
    // following the viewport's place is all the overlay has to do.
    field->viewport()->installEventFilter(this);
    setGeometry(field->viewport()->geometry());
}

void InvisibleOverlay::setShown(bool shown)
{
    const bool changed = shown != m_shown;
    m_shown = shown;
    setGeometry(m_field->viewport()->geometry());
    setVisible(shown);
    raise();
    if (changed)
        Q_EMIT shownChanged(shown);
}

bool InvisibleOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_viewport)
        return false;
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
        setGeometry(m_viewport->geometry());
        break;
    case QEvent::ToolTip:
        if (m_shown) {
            auto *help = static_cast<QHelpEvent *>(event);
            const int at = markerAt(help->pos());
            if (at >= 0) {
                const QChar c = m_field->document()->characterAt(at);
                QToolTip::showText(help->globalPos(), codePointLabel(c.unicode()), m_field->viewport());
                return true;
            }
            QToolTip::hideText();
        }
        break;
    default:
        break;
    }
    return false;
}

QList<InvisibleOverlay::Marker> InvisibleOverlay::visibleMarkers() const
{
    QList<Marker> markers;
    const QRect area = m_field->viewport()->rect();
    const QTextCursor first = m_field->cursorForPosition(area.topLeft());
    const QTextCursor last = m_field->cursorForPosition(area.bottomRight());
    // Only the visible lines are scanned, so a long paragraph costs no more
    // than a short one.
    for (QTextBlock block = first.block(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        qsizetype from = 0;
        qsizetype to = block.length() - 1;
        if (block == first.block()) {
            const QTextLine line = layout->lineForTextPosition(first.positionInBlock());
            if (line.isValid())
                from = line.textStart();
        }
        if (block == last.block()) {
            const QTextLine line = layout->lineForTextPosition(last.positionInBlock());
            if (line.isValid())
                to = line.textStart() + line.textLength();
        }
        for (const InvisibleChar &c : findInvisibleChars(block.text(), from, to)) {
            QTextCursor at(block);
            at.setPosition(block.position() + int(c.position));
            const QRect r0 = m_field->cursorRect(at);
            QRectF rect(r0.x(), r0.y(), 0, r0.height());
            if (c.kind == InvisibleKind::NoBreakSpace) {
                at.setPosition(at.position() + 1);
                const QRect r1 = m_field->cursorRect(at);
                if (r1.top() == r0.top())
                    rect = QRectF(qMin(r0.x(), r1.x()), r0.y(), qAbs(r1.x() - r0.x()), r0.height());
            }
            markers.append({block.position() + int(c.position), c.character, c.kind, rect});
        }
        if (block == last.block())
            break;
    }
    return markers;
}

int InvisibleOverlay::markerAt(const QPoint &pos) const
{
    for (const Marker &m : visibleMarkers()) {
        if (m.rect.adjusted(-kHitSlack, 0, kHitSlack, 0).contains(pos))
            return m.docPosition;
    }
    return -1;
}

void InvisibleOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Marker &m : visibleMarkers()) {
        const QColor colour = QColor::fromRgb(kColours[std::size_t(m.kind)]);
        const QRectF r = m.rect;
        const qreal head = qMax(3.0, r.height() / 7);
        const qreal top = r.top() + 2;
        const qreal bottom = r.bottom() - 2;
        p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(colour);

        if (m.kind == InvisibleKind::NoBreakSpace) {
            // A bracket under the blank and a dot in its middle.
            const qreal y = bottom - 2;
            p.drawPolyline(QPolygonF({{r.left() + 1, y - head}, {r.left() + 1, y}, {r.right() - 1, y}, {r.right() - 1, y - head}}));
            p.drawEllipse(QPointF(r.center().x(), r.center().y()), 1.5, 1.5);
            continue;
        }

        const qreal x = r.left();
        p.drawLine(QPointF(x, top), QPointF(x, bottom));
        switch (m.kind) {
        case InvisibleKind::NonJoiner: // a bar across top and bottom: "keep apart"
            p.drawLine(QPointF(x - head, top), QPointF(x + head, top));
            p.drawLine(QPointF(x - head, bottom), QPointF(x + head, bottom));
            break;
        case InvisibleKind::Joiner: // a dot on top: "hold together"
            p.drawEllipse(QPointF(x, top + head / 2), head / 2 + 0.5, head / 2 + 0.5);
            break;
        case InvisibleKind::Direction: {
            // A flag pointing the way the character sets; a square where it
            // only closes or picks no side.
            const int dir = directionOf(m.character);
            if (dir == 0) {
                p.drawRect(QRectF(x - head / 2, top, head, head));
            } else {
                QPainterPath flag;
                flag.moveTo(x, top);
                flag.lineTo(x + dir * head * 1.6, top + head / 1.2);
                flag.lineTo(x, top + head * 1.6);
                flag.closeSubpath();
                p.drawPath(flag);
            }
            break;
        }
        case InvisibleKind::NoBreakSpace:
            break;
        }
    }
}
