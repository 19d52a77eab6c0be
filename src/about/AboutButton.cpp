#include "AboutButton.h"

#include "Artwork.h"
#include "FlatButton.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>

#include <memory>

namespace {
constexpr int kBadgeSize = 48;
constexpr int kSpacing = 4; // between the badge and the caption

void paintFace(QPainter &p, const QRect &r, QSvgRenderer &badge, const QFont &font, const QColor &ink,
               const QString &caption)
{
    Artwork::noteFont(font);
    const QFontMetrics fm(font);
    const int blockHeight = kBadgeSize + kSpacing + fm.height();
    const int top = r.top() + (r.height() - blockHeight) / 2;
    badge.render(&p, QRectF(r.left() + (r.width() - kBadgeSize) / 2.0, top, kBadgeSize, kBadgeSize));
    p.setFont(font);
    p.setPen(ink);
    p.drawText(QRect(r.left(), top + kBadgeSize + kSpacing, r.width(), fm.height()), Qt::AlignCenter, caption);
}

const QString kBadge = QStringLiteral(":/about/about-badge.svg");

QFont captionFont()
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(13);
    f.setBold(true);
    return f;
}

} // namespace

FlatButton *createAboutButton(QWidget *bar)
{
    auto *button = new FlatButton(bar);
    button->setText(QStringLiteral("About"));
    button->setFont(captionFont());
    // Badge and caption are centred together, the badge on top.
    // Read when the face is first drawn; the one kept from the last start usually serves.
    auto badge = std::make_shared<std::unique_ptr<QSvgRenderer>>();
    button->setFacePainter([badge, button](QPainter &p, const QRect &r) {
        if (!*badge)
            *badge = std::make_unique<QSvgRenderer>(kBadge);
        paintFace(p, r, **badge, button->font(), button->palette().color(QPalette::ButtonText), button->text());
    });
    // The same with a font of its own (a font is not shared between threads),
    // good while the button's font, ink and caption stay as they are now.
    button->setAheadFace([button] {
        const QColor ink = button->palette().color(QPalette::ButtonText);
        const QString caption = button->text();
        const QPointer<FlatButton> watched(button);
        return FlatButton::AheadFace{[ink, caption](QPainter &p, const QRect &r) {
                                         QSvgRenderer badge(kBadge);
                                         paintFace(p, r, badge, captionFont(), ink, caption);
                                     },
                                     [watched, ink, caption] {
                                         return watched && watched->font() == captionFont() && watched->text() == caption
                                                && watched->palette().color(QPalette::ButtonText) == ink;
                                     }};
    });
    return button;
}
