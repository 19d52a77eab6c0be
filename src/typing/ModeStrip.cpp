#include "ModeStrip.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor kBackground(241, 243, 251);
const QColor kRule(200, 205, 232);
const QColor kLit(80, 98, 226); // the keyboard region's colour
const QColor kText(60, 60, 70);
const QColor kHint(120, 120, 130);
constexpr int kGap = 4;
constexpr int kPad = 8;
} // namespace

ModeStrip::ModeStrip(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("typingModeStrip"));
    setFocusPolicy(Qt::NoFocus);
    setLayoutDirection(Qt::LeftToRight);
    setCursor(Qt::PointingHandCursor);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(12);
    setFont(f);
    setToolTip(QStringLiteral("Typing on the physical keyboard: %1 switches")
                   .arg(TypingModes::switchShortcutText()));
}

void ModeStrip::setMode(TypingMode mode)
{
    m_mode = mode;
    update();
}

void ModeStrip::setUsable(std::function<bool(TypingMode)> usable)
{
    m_usable = std::move(usable);
    update();
}

QString ModeStrip::label(const TypingModeRow &row) const
{
    const QString native = QString::fromUtf16(row.native);
    const QString name = QString::fromLatin1(row.name);
    return native.isEmpty() ? name : name + u' ' + native;
}

QList<QRect> ModeStrip::segments() const
{
    const auto rows = TypingModes::rows();
    QList<QRect> rects;
    int right = width() - kGap;
    // Laid out from the right edge, then read back in switching order.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const int w = fontMetrics().horizontalAdvance(label(*it)) + 2 * kPad;
        rects.prepend(QRect(right - w, 2, w, height() - 4));
        right -= w + kGap;
    }
    return rects;
}

void ModeStrip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), kBackground);
    p.setPen(kRule);
    p.drawLine(0, 0, width() - 1, 0);

    const auto rows = TypingModes::rows();
    const QList<QRect> rects = segments();
    p.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TypingModeRow &row = rows[i];
        const QRect r = rects[int(i)];
        const bool lit = row.mode == m_mode;
        const bool usable = !m_usable || m_usable(row.mode);
        if (lit) {
            p.setPen(Qt::NoPen);
            p.setBrush(kLit);
            p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        }
        p.setPen(lit ? QColor(Qt::white) : usable ? kText : kHint.lighter(140));
        p.drawText(r, Qt::AlignCenter, label(row));
    }

    const int hintRight = rects.isEmpty() ? width() : rects.first().left() - kGap;
    p.setPen(kHint);
    p.drawText(QRect(kPad, 0, qMax(0, hintRight - kPad), height()), Qt::AlignVCenter | Qt::AlignRight,
               QStringLiteral("Typing (%1):").arg(TypingModes::switchShortcutText()));
}

void ModeStrip::mousePressEvent(QMouseEvent *event)
{
    const auto rows = TypingModes::rows();
    const QList<QRect> rects = segments();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rects[int(i)].contains(event->position().toPoint())) {
            Q_EMIT chosen(rows[i].mode);
            return;
        }
    }
}
