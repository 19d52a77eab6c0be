#include "KeyTags.h"

#include "KeyFacePainter.h"
#include "KeyTable.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kLargestPx = 9;
constexpr int kSmallestPx = 6;
constexpr qreal kAir = 1.5; // between a tag and ink, rounding at any scale included

QFont tagFont(int pixelSize)
{
    QFont font = KeyFacePainter::faceFont(pixelSize, true);
    font.setFamilies(QStringList{QStringLiteral("DejaVu Sans")} + font.families());
    return font;
}

// The tag of `size` in each corner of `cap`, in the order tried.
QList<QRectF> corners(const QRectF &cap, QSizeF size)
{
    return {QRectF(cap.topLeft(), size), QRectF(QPointF(cap.right() - size.width(), cap.top()), size),
            QRectF(QPointF(cap.left(), cap.bottom() - size.height()), size),
            QRectF(cap.bottomRight() - QPointF(size.width(), size.height()), size)};
}

qreal overlap(const QRectF &a, const QRectF &b)
{
    const QRectF both = a.intersected(b);
    return both.isEmpty() ? 0 : both.width() * both.height();
}

// The corner's tag moved out over the key's edge until it clears `ink`:
// sideways, then up or down, the shorter move first.
QList<QRectF> slidOut(const QRectF &tag, const QRectF &cap, const QRectF &ink)
{
    const bool left = tag.left() == cap.left(), top = tag.top() == cap.top();
    const qreal across = left ? tag.right() - ink.left() : ink.right() - tag.left();
    const qreal along = top ? tag.bottom() - ink.top() : ink.bottom() - tag.top();
    const QRectF sideways = tag.translated(left ? -across : across, 0);
    const QRectF upOrDown = tag.translated(0, top ? -along : along);
    if (across / tag.width() <= along / tag.height())
        return {sideways, upOrDown};
    return {upOrDown, sideways};
}

// What a tag must keep clear of: every face's ink, the other keys' caps
// and the tags placed, inside the keyboard.
struct Obstacles {
    struct Item {
        QRectF rect;
        qsizetype key; // the key whose tag it does not stop; -1 for none
    };
    QRectF bounds;
    QList<Item> items;

    // With `overCaps`, a tag may lie over another key's cap where it has no ink.
    bool clear(const QRectF &r, qsizetype key, bool overCaps = false) const
    {
        return bounds.contains(r) && std::none_of(items.begin(), items.end(), [&](const Item &o) {
                   return o.key != key && !(overCaps && o.key >= 0) && r.intersects(o.rect);
               });
    }
};

KeyTags::Tag place(const KeyRow &shown, qsizetype index, const QString &label, const Obstacles &around)
{
    const QRectF key(shown.geometry());
    // Inside the cap's outline, which leaves the key's last column and row free.
    const QRectF cap = key.adjusted(1, 1, -2, -2);
    QRectF ink = KeyFacePainter::inkRect(shown, key);
    if (!ink.isNull())
        ink.adjust(-kAir, -kAir, kAir, kAir);
    auto sizeAt = [&label, &cap](const QFont &font) {
        const QFontMetricsF fm(font);
        return QSizeF(qMin(fm.horizontalAdvance(label) + 3, cap.width()), qMin(fm.height(), cap.height()));
    };
    for (int px = kLargestPx; px >= kSmallestPx; --px) {
        const QFont font = tagFont(px);
        for (const QRectF &r : corners(cap, sizeAt(font))) {
            if (around.clear(r, index))
                return {r, font, label};
        }
    }
    // Out over the key's edge, or beside the key in the gap to the next;
    // at last over the edge of the next key's cap.
    const QFont smallest = tagFont(kSmallestPx);
    const QSizeF size = sizeAt(smallest);
    const QPointF c = cap.center() - QPointF(size.width() / 2, size.height() / 2);
    const QList<QRectF> beside = {QRectF(QPointF(cap.left() - size.width(), c.y()), size),
                                  QRectF(QPointF(cap.right(), c.y()), size),
                                  QRectF(QPointF(c.x(), cap.top() - size.height()), size),
                                  QRectF(QPointF(c.x(), cap.bottom()), size)};
    for (const bool overCaps : {false, true}) {
        for (int px = kLargestPx; px >= kSmallestPx; --px) {
            const QFont font = tagFont(px);
            for (const QRectF &r : corners(cap, sizeAt(font))) {
                if (ink.isNull())
                    continue;
                for (const QRectF &out : slidOut(r, cap, ink)) {
                    if (around.clear(out, index, overCaps))
                        return {out, font, label};
                }
            }
        }
        for (const QRectF &r : beside) {
            if (around.clear(r, index, overCaps))
                return {r, smallest, label};
        }
    }
    KeyTags::Tag best{{}, smallest, label};
    for (const QRectF &r : corners(cap, sizeAt(best.font))) {
        if (best.rect.isNull() || overlap(r, ink) < overlap(best.rect, ink))
            best.rect = r;
    }
    return best;
}

} // namespace

KeyTags::KeyTags(QWidget *region)
    : QWidget(region)
{
    setObjectName(QStringLiteral("KeyMap"));
    setAccessibleName(QCoreApplication::translate("KeyTags", "Physical keys on the keys"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(region->rect());
    region->installEventFilter(this);
}

QHash<QString, KeyTags::Tag> KeyTags::layout(const QHash<QString, QString> &labels, WritingMode mode)
{
    Obstacles around;
    const auto rows = KeyTable::rows();
    for (qsizetype i = 0; i < qsizetype(rows.size()); ++i) {
        const QRectF key(rows[std::size_t(i)].geometry());
        around.bounds = around.bounds.united(key);
        around.items.append({key.adjusted(3, 3, -3, -3), i});
        const QRectF ink = KeyFacePainter::inkRect(KeyVariants::inMode(rows[std::size_t(i)], mode), key);
        if (!ink.isNull())
            around.items.append({ink.adjusted(-kAir, -kAir, kAir, kAir), -1});
    }
    QHash<QString, Tag> tags;
    for (qsizetype i = 0; i < qsizetype(rows.size()); ++i) {
        const KeyRow &row = rows[std::size_t(i)];
        const auto it = labels.constFind(row.keyName());
        if (it == labels.constEnd())
            continue;
        const Tag tag = place(KeyVariants::inMode(row, mode), i, *it, around);
        tags.insert(row.keyName(), tag);
        around.items.append({tag.rect.adjusted(-1, -1, 1, 1), -1});
    }
    return tags;
}

void KeyTags::setTags(const QHash<QString, QString> &labels, WritingMode mode)
{
    m_tags = layout(labels, mode);
    update();
}

void KeyTags::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Tag &tag : std::as_const(m_tags)) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 30, 90, 200));
        p.drawRoundedRect(tag.rect, 2, 2);
        p.setPen(Qt::white);
        p.setFont(tag.font);
        p.drawText(tag.rect, Qt::AlignCenter, tag.text);
    }
}

bool KeyTags::eventFilter(QObject *watched, QEvent *event)
{
    // The region is sized after it is made: the tags cover it whole.
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}
