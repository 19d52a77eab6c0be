/*
 * Draws a row of numbered boxes along the bottom of the text field and turns a click on one into
 * its index. The layout is worked out afresh from the candidates, the fonts and the width whenever
 * it is needed, and painting and hit testing share it, so a click lands on what was drawn. New
 * candidates show, place and repaint the strip, while an empty list hides it. An event filter on
 * the field keeps the strip in position when the field changes size.
 */
#include "CandidateStrip.h"

#include "CompositionArea.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor kBackground(255, 248, 225);
const QColor kRule(222, 200, 140);
const QColor kBox(255, 255, 255);
const QColor kFirst(255, 236, 179);
const QColor kText(30, 30, 40);
const QColor kNumber(140, 110, 40);
constexpr int kGap = 6;
constexpr int kPadding = 8;
constexpr int kNumberGap = 4;

} // namespace

CandidateStrip::CandidateStrip(CompositionArea *field)
    : QWidget(field), m_field(field)
{
    setObjectName(QStringLiteral("CandidateStrip"));
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(tr("Spellings of the word being typed"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(14);
    setFont(f);
    hide();
    field->installEventFilter(this);
    place();
}

void CandidateStrip::setCandidates(const QStringList &candidates)
{
    // Nine at most, so that a number is a single digit; the boxes reserve the width of one digit
    // for it.
    m_candidates = candidates.mid(0, 9);
    if (m_candidates.isEmpty()) {
        hide();
        return;
    }
    setAccessibleDescription(m_candidates.join(u' '));
    place();
    raise();
    show();
    update();
}

void CandidateStrip::setNote(const QString &note)
{
    // A note only repaints; whether the strip is shown depends on the candidates alone.
    if (note == m_note)
        return;
    m_note = note;
    update();
}

QFont CandidateStrip::numberFont() const
{
    QFont f = font();
    f.setPixelSize(10);
    return f;
}

QList<QRect> CandidateStrip::segments() const
{
    // Right to left, as the words read: the best one at the right edge.
    QList<QRect> out;
    const QFontMetrics fm(font());
    const QFontMetrics numbers(numberFont());
    int right = width() - kGap;
    for (const QString &c : m_candidates) {
        const int w = numbers.horizontalAdvance(u'9') + kNumberGap + fm.horizontalAdvance(c) + 2 * kPadding;
        // Stops at the first box that would pass the left margin, but keeps the best candidate
        // however wide it is. In a strip 300 wide with boxes of 60, the first spans 234 to 294 and
        // the next must end at 228, one gap further left. The list can therefore be shorter than
        // the candidates.
        if (right - w < kGap && !out.isEmpty())
            break;
        out.append(QRect(right - w, 2, w, height() - 4));
        right -= w + kGap;
    }
    return out;
}

void CandidateStrip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), kBackground);
    p.setPen(kRule);
    p.drawLine(0, 0, width(), 0);
    const QList<QRect> boxes = segments();
    const QFontMetrics numbers(numberFont());
    if (!m_note.isEmpty()) {
        // The last box is the leftmost, so the note gets what remains to its left, down to no
        // width at all.
        const int right = boxes.isEmpty() ? width() : boxes.last().left() - kGap;
        p.setFont(numberFont());
        p.setPen(kNumber);
        p.drawText(QRect(kGap, 0, qMax(0, right - kGap), height()), Qt::AlignVCenter | Qt::AlignLeft, m_note);
    }
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < boxes.size(); ++i) {
        const QRect box = boxes[i];
        p.setPen(kRule);
        p.setBrush(i == 0 ? kFirst : kBox);
        // Half a pixel inwards puts the one-pixel outline on pixel centres, where antialiasing
        // does not blur it.
        p.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        // The number at the box's right, where a right-to-left reader starts.
        const int numberWidth = numbers.horizontalAdvance(u'9');
        const QRect numberBox(box.right() - kPadding - numberWidth, box.top(), numberWidth, box.height());
        p.setFont(numberFont());
        p.setPen(kNumber);
        p.drawText(numberBox, Qt::AlignCenter, QString::number(i + 1));
        p.setFont(font());
        p.setPen(kText);
        // The right side gives up the number's width and its gap as well as the padding, so the
        // word is centred in the space left over.
        p.drawText(box.adjusted(kPadding, 0, -(kPadding + numberWidth + kNumberGap), 0), Qt::AlignCenter,
                   m_candidates[i]);
    }
}

void CandidateStrip::mousePressEvent(QMouseEvent *event)
{
    const QList<QRect> boxes = segments();
    for (int i = 0; i < boxes.size(); ++i) {
        if (boxes[i].contains(event->position().toPoint())) {
            // The index counts from 0, one less than the number drawn. A click between boxes emits
            // nothing.
            Q_EMIT chosen(i);
            return;
        }
    }
}

bool CandidateStrip::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        place();
    // The event is only observed, and goes on to the field.
    return QWidget::eventFilter(watched, event);
}

void CandidateStrip::place()
{
    const QRect inside = m_field->contentsRect();
    // QRect::bottom() is the last row inside, hence the 1: for contents 100 high from 0 it is 99,
    // and the strip starts at 80 and covers rows 80 to 99.
    setGeometry(inside.left(), inside.bottom() + 1 - kHeight, inside.width(), kHeight);
}
