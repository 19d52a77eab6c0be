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

namespace {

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
            *badge = std::make_unique<QSvgRenderer>(kBadge);
        paintFace(p, r, **badge, button->font(), button->palette().color(QPalette::ButtonText), button->text());
    });
    // The same from the button's font, ink and caption as they are now.
    button->setAheadFace([button]() -> FlatButton::FacePainter {
        return [font = button->font(), ink = button->palette().color(QPalette::ButtonText),
                caption = button->text()](QPainter &p, const QRect &r) {
            QSvgRenderer badge(kBadge);
            paintFace(p, r, badge, font, ink, caption);
        };
    });
    return button;
}
