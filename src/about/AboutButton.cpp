#include "AboutButton.h"

#include "Artwork.h"
#include "FlatButton.h"

#include <QFontMetrics>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>

namespace {
constexpr int kBadgeSize = 48;
constexpr int kSpacing = 4; // between the badge and the caption
} // namespace

FlatButton *createAboutButton(QWidget *bar)
{
    auto *button = new FlatButton(bar);
    button->setText(QStringLiteral("About"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(13);
    f.setBold(true);
    button->setFont(f);
    // Badge and caption are centred together, the badge on top.
    // Read when the face is first drawn; the one kept from the last start usually serves.
    auto badge = std::make_shared<std::unique_ptr<QSvgRenderer>>();
    button->setFacePainter([badge, button](QPainter &p, const QRect &r) {
        if (!*badge)
            *badge = std::make_unique<QSvgRenderer>(QStringLiteral(":/about/about-badge.svg"));
        Artwork::noteFont(button->font());
        const QFontMetrics fm(button->font());
        const int blockHeight = kBadgeSize + kSpacing + fm.height();
        const int top = r.top() + (r.height() - blockHeight) / 2;
        (*badge)->render(&p, QRectF(r.left() + (r.width() - kBadgeSize) / 2.0, top, kBadgeSize, kBadgeSize));
        p.setFont(button->font());
        p.setPen(button->palette().color(QPalette::ButtonText));
        p.drawText(QRect(r.left(), top + kBadgeSize + kSpacing, r.width(), fm.height()), Qt::AlignCenter,
                   button->text());
    });
    return button;
}
