#include "ModeStrip.h"

#include "KeyFacePainter.h"

#include <QEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
const QColor kBackground(241, 243, 251);
const QColor kRule(200, 205, 232);
const QColor kLit = KeyFacePainter::regionColour();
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
    setToolTip(tr("Typing on the physical keyboard: %1 switches")
                   .arg(QKeySequence(TypingModes::kSwitchShortcut).toString(QKeySequence::NativeText)));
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
    // Short enough for five modes side by side: what goes in, what comes out.
    if (row.fromLatin)
        return QStringLiteral("abc \u2192 ") + QString::fromUtf16(row.native);
    const QString native = TypingModes::nativeAside(row);
    const QString name = TypingModes::shownName(row);
    return native.isEmpty() ? name : name + u' ' + native;
}

QString ModeStrip::hint() const
{
    const QString keys = QKeySequence(TypingModes::kSwitchShortcut).toString(QKeySequence::NativeText);
    const QString hint = tr("Typing (%1):").arg(keys);
    // The strip runs left to right; a Persian or Arabic hint still reads right
    // to left, its colon at its end.
    if (hint.isRightToLeft())
        return QChar(u'\u202B') + hint + QChar(u'\u202C');
    return hint;
}

QString ModeStrip::artName(std::size_t row, int look) const
{
    static const char *const looks[] = {"lit", "usable", "unusable"};
    return Artwork::nameOf(this) + u'.' + QLatin1StringView(TypingModes::rows()[row].name) + u'.'
        + QLatin1StringView(looks[look]);
}

QList<ModeStrip::ArtItem> ModeStrip::artItems() const
{
    const QColor ink[kLooks] = {Qt::white, kText, kHint.lighter(140)};
    const auto text = [this](const QString &s, const QColor &colour, QSize size, int align) {
        return [this, s, colour, size, align](qreal dpr) {
            return Artwork::draw(size, dpr, [this, s, colour, align](QPainter &p, const QRect &r) {
                Artwork::noteFont(font());
                p.setFont(font());
                p.setPen(colour);
                p.drawText(r, align, s);
            });
        };
    };
    QList<ArtItem> items;
    const auto rows = TypingModes::rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString s = label(rows[i]);
        const QSize size(fontMetrics().horizontalAdvance(s) + 2 * kPad, kHeight - 4);
        for (int look = 0; look < kLooks; ++look)
            items.append({artName(i, look), size, text(s, ink[look], size, Qt::AlignCenter)});
    }
    const QSize hintSize(fontMetrics().horizontalAdvance(hint()), kHeight);
    items.append({Artwork::nameOf(this) + QStringLiteral(".hint"), hintSize,
                  text(hint(), kHint, hintSize, Qt::AlignVCenter | Qt::AlignRight)});
    return items;
}

void ModeStrip::ensureArt() const
{
    const qreal dpr = devicePixelRatioF();
    if (qFuzzyCompare(m_artDpr, dpr))
        return;
    m_artDpr = dpr;
    m_labelArt.clear();
    const auto rows = TypingModes::rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (int look = 0; look < kLooks; ++look)
            m_labelArt.append(Artwork::kept(artName(i, look), dpr));
    }
    m_hintArt = Artwork::kept(Artwork::nameOf(this) + QStringLiteral(".hint"), dpr);
    const bool allKept =
        !m_hintArt.isNull() && m_hintArt.size.height() == kHeight
        && std::all_of(m_labelArt.cbegin(), m_labelArt.cend(),
                       [](const ArtPiece &a) { return !a.isNull() && a.size.height() == kHeight - 4; });
    if (allKept)
        return;
    // Drawn here, from the fonts of this machine, and kept for the next start.
    const QList<ArtItem> items = artItems();
    m_labelArt.clear();
    for (const ArtItem &item : items) {
        m_labelArt.append(item.draw(dpr));
        Artwork::keep(item.name, m_labelArt.last());
    }
    m_hintArt = m_labelArt.takeLast();
}

QList<QRect> ModeStrip::segments() const
{
    ensureArt();
    const auto rows = TypingModes::rows();
    QList<QRect> rects(qsizetype(rows.size()));
    int right = width() - kGap;
    // Laid out from the right edge, then read back in switching order.
    for (qsizetype i = qsizetype(rows.size()) - 1; i >= 0; --i) {
        const int w = m_labelArt[i * kLooks].size.width();
        rects[i] = QRect(right - w, 2, w, height() - 4);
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
        const QRect r = rects[qsizetype(i)];
        const bool lit = row.mode == m_mode;
        const bool usable = !m_usable || m_usable(row.mode);
        if (lit) {
            p.setPen(Qt::NoPen);
            p.setBrush(kLit);
            p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        }
        const ArtPiece &art = m_labelArt[qsizetype(i) * kLooks + (lit ? Lit : usable ? Usable : Unusable)];
        p.save();
        p.translate(r.topLeft());
        art.paint(p, art.size);
        p.restore();
    }

    // Right-aligned before the labels, cut off on the left if the strip is short.
    const int hintRight = rects.isEmpty() ? width() : rects.first().left() - kGap;
    p.setClipRect(QRect(kPad, 0, qMax(0, hintRight - kPad), height()));
    p.translate(hintRight - m_hintArt.size.width(), 0);
    m_hintArt.paint(p, m_hintArt.size);
}

void ModeStrip::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        m_artDpr = 0; // drawn again in the new font
        update();
    }
    QWidget::changeEvent(event);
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
