#include "KeyboardPanel.h"

#include "CompositionArea.h"
#include "FlatButton.h"
#include "KeyDescription.h"
#include "KeyFacePainter.h"
#include "KeyPress.h"
#include "KeyTable.h"
#include "KeyboardPicture.h"

#include <QPainter>

KeyboardPanel::KeyboardPanel(CompositionArea *area, QWidget *parent)
    : QFrame(parent)
    , m_area(area)
{
    setObjectName(QStringLiteral("Panel2"));
    // Our own colour, not the parent's; the bevel's light and dark edges
    // follow from it.
    setPalette(QPalette(KeyFacePainter::regionColour()));
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);

    auto *picture = new KeyboardPicture(this);
    picture->setGeometry(1, 1, 739, 275);

    for (const KeyRow &row : KeyTable::rows()) {
        auto *key = new FlatButton(this);
        key->setObjectName(row.keyName());
        key->setGeometry(row.geometry());
        key->setLookShape(KeyFacePainter::capPath(row, QRectF(QPointF(0, 0), row.geometry().size())));
        const KeyText text = keyDescription(row);
        key->setAccessibleName(text.name);
        key->setAccessibleDescription(text.description);
        key->setToolTip(text.toolTip);
        if (row.ownImage && !KeyFacePainter::shownByPicture(row)) {
            key->setFacePainter([&row](QPainter &p, const QRect &r) {
                // Covers the picture beneath with the region colour, then the face.
                p.fillRect(r, KeyFacePainter::regionColour());
                KeyFacePainter::paintFace(p, row, QRectF(r));
            });
        }
        connect(key, &FlatButton::clicked, this, [this, &row] {
            pressKey(row, *m_area);
            Q_EMIT keyClicked(row.keyName());
        });
        m_keys.append(key);
    }
}

FlatButton *KeyboardPanel::key(QStringView name) const
{
    for (FlatButton *k : m_keys) {
        if (k->objectName() == name)
            return k;
    }
    return nullptr;
}
