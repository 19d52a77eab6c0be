#include "KeyboardPanel.h"

#include "CompositionArea.h"
#include "FlatButton.h"
#include "KeyAccessible.h"
#include "KeyFacePainter.h"
#include "KeyPress.h"
#include "KeyTable.h"
#include "KeyTags.h"
#include "KeyboardPicture.h"
#include "VariantPopup.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

// Ends the art name a key gets on a mode switch, as in Panel2.SpeedButton42.persian, so that one
// key's faces in different modes have different names.
const char *modeName(WritingMode mode)
{
    switch (mode) {
    case WritingMode::Arabic:
        return "arabic";
    case WritingMode::Persian:
        return "persian";
    default:
        return "latin";
    }
}

bool drawsOwnFace(const KeyRow &row)
{
    return row.ownImage && !KeyFacePainter::shownByPicture(row);
}

// Reads only the table's row: safe on a worker too.
Artwork::Painter ownFace(const KeyRow &row)
{
    return [&row](QPainter &p, const QRect &r) {
        // Covers the picture beneath with the region colour, then the face.
        p.fillRect(r, KeyFacePainter::regionColour());
        KeyFacePainter::paintFace(p, row, QRectF(r));
    };
}

} // namespace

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
    KeyAccessible::install();

    auto *picture = new KeyboardPicture(this);
    picture->setGeometry(1, 1, 739, 275);

    m_hold.setSingleShot(true);
    m_hold.setInterval(kHoldMs);
    // A coarse timer may fire up to 5% early: the popup would show before a
    // release that the events' times put under the hold time.
    m_hold.setTimerType(Qt::PreciseTimer);
    connect(&m_hold, &QTimer::timeout, this, [this] {
        // Still held: the popup takes over and the press will not click.
        if (!m_holding || !m_holding->isDown())
            return;
        const KeyRow *row = KeyTable::lookup(m_holding->objectName());
        if (row && openVariants(m_holding, *row)) {
            m_holding->setDown(false);
            m_openedByHold = m_holding;
            m_openedAfter = m_heldFor.elapsed();
        }
    });

    Artwork::drawAhead(artAhead(window()->objectName()), devicePixelRatioF());
    for (const KeyRow &row : KeyTable::rows()) {
        auto *key = new FlatButton(this);
        key->setObjectName(row.keyName());
        key->setGeometry(row.geometry());
        key->setLookShape(KeyFacePainter::capPath(row, QRectF(QPointF(0, 0), row.geometry().size())));
        if (drawsOwnFace(row))
            key->setFacePainter(ownFace(row));
        connect(key, &FlatButton::clicked, this, [this, &row] {
            pressKey(KeyVariants::inMode(row, m_mode), *m_area);
            Q_EMIT keyClicked(row.keyName());
        });
        connect(key, &FlatButton::pressed, this, [this, key] {
            m_holding = key;
            m_hold.start();
            m_heldFor.start();
        });
        connect(key, &FlatButton::released, &m_hold, &QTimer::stop);
        key->installEventFilter(this);
        m_keys.append(key);
    }
}

std::vector<Artwork::Ahead> KeyboardPanel::artAhead(const QString &window)
{
    std::vector<Artwork::Ahead> pieces{KeyboardPicture::ahead(window)};
    for (const KeyRow &row : KeyTable::rows()) {
        if (drawsOwnFace(row))
            pieces.push_back({window + u'.' + row.keyName(), row.geometry().size(), ownFace(row)});
    }
    return pieces;
}

KeyboardPanel::~KeyboardPanel()
{
    // Nothing drawn ahead may outlive the application's fonts.
    Artwork::settle();
    // The popup lives in the window, which may outlive the panel.
    delete m_popup;
}

// Gives an empty KeyText for null and for buttons that are not direct children of the panel, such
// as those in the variant popup.
KeyText KeyboardPanel::keyText(const FlatButton *key) const
{
    const KeyRow *row = key && key->parentWidget() == this ? KeyTable::lookup(key->objectName()) : nullptr;
    return row ? keyDescription(KeyVariants::inMode(*row, m_mode)) : KeyText{};
}

FlatButton *KeyboardPanel::key(QStringView name) const
{
    for (FlatButton *k : m_keys) {
        if (k->objectName() == name)
            return k;
    }
    return nullptr;
}

void KeyboardPanel::setWritingMode(WritingMode mode)
{
    if (mode == m_mode)
        return;
    const WritingMode before = m_mode;
    m_mode = mode;
    if (m_popup)
        m_popup->dismiss();
    if (m_tags)
        m_tags->setTags(m_keyMap, mode); // kept clear of the faces' new ink
    const auto rows = KeyTable::rows();
    for (qsizetype i = 0; i < m_keys.size(); ++i) {
        const KeyRow &row = rows[std::size_t(i)];
        const KeyRow shown = KeyVariants::inMode(row, mode);
        if (shown.text == KeyVariants::inMode(row, before).text)
            continue; // unchanged by this switch
        FlatButton *key = m_keys[i];
        // Only a screen reader that is listening needs telling (asking
        // would make the key's accessible object).
        if (QAccessible::isActive()) {
            QAccessibleEvent named(key, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&named);
            QAccessibleEvent described(key, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&described);
        }
        if (mode == WritingMode::Latin && !drawsOwnFace(row)) {
            // Back to the picture's face.
            key->setFacePainter({});
        } else {
            // Over the picture's face, which shows the table's letter.
            key->setArtName(QStringLiteral("Panel2.%1.%2").arg(row.keyName(), QLatin1StringView(modeName(mode))));
            key->setFacePainter([shown](QPainter &p, const QRect &r) {
                p.fillRect(r, KeyFacePainter::regionColour());
                KeyFacePainter::paintFace(p, shown, QRectF(r));
            });
        }
    }
}

void KeyboardPanel::setKeyMap(const QHash<QString, QString> &labels)
{
    if (labels == m_keyMap)
        return;
    m_keyMap = labels;
    if (labels.isEmpty()) {
        delete m_tags;
        m_tags = nullptr;
        return;
    }
    if (!m_tags)
        m_tags = new KeyTags(this);
    m_tags->setTags(labels, m_mode);
    m_tags->raise();
    m_tags->show();
}

bool KeyboardPanel::openVariants(QStringView name)
{
    const KeyRow *row = KeyTable::lookup(name);
    FlatButton *k = key(name);
    return row && k && openVariants(k, *row);
}

bool KeyboardPanel::openVariants(FlatButton *key, const KeyRow &row)
{
    // Stops a hold still being timed, so that a right click during a left press is not followed by
    // a second opening.
    m_hold.stop();
    const QStringList variants = KeyVariants::of(row, m_mode);
    if (variants.isEmpty())
        return false;
    // Made at the first opening and then reused, so chosen is connected once and a variant is
    // appended once. As a child of the window it can reach beyond the panel's edges.
    if (!m_popup) {
        m_popup = new VariantPopup(window());
        connect(m_popup, &VariantPopup::chosen, this, [this](const QString &text) { appendLetter(text, *m_area); });
    }
    // The popup places itself in window coordinates: a key at (10, 20) in a panel at (5, 100) is
    // passed as (15, 120).
    m_popup->open(variants, QRect(key->mapTo(window(), QPoint(0, 0)), key->size()));
    return true;
}

VariantPopup *KeyboardPanel::openPopup() const
{
    // A dismissed popup still exists, only hidden, so the pointer alone does not tell whether it
    // is open.
    return m_popup && m_popup->isVisible() ? m_popup.data() : nullptr;
}

bool KeyboardPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The timer can fire late with the release already waiting behind it
    // (the window was busy past the hold time): the event times, the X
    // server's, tell whether the key was really held. A short press was a
    // click, and stays one; a release later than the popup's opening came
    // after the popup was there to see, and is not.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *k = qobject_cast<FlatButton *>(watched);
        if (k && mouse->button() == Qt::LeftButton) {
            const quint64 beforeOpening = quint64(qBound(qint64(0), m_openedAfter, qint64(kHoldMs)));
            if (event->type() == QEvent::MouseButtonPress) {
                m_pressedAt = mouse->timestamp();
                m_openedByHold = nullptr;
            } else if (m_openedByHold == k && mouse->timestamp() - m_pressedAt < beforeOpening) {
                m_openedByHold = nullptr;
                if (m_popup)
                    m_popup->dismiss();
                if (k->releasedOn(mouse))
                    k->click();
                return true;
            }
        }
    }
    // Held open: the pointer trembling on the key must not press it again
    // (a plain button would, and its release would then write the key).
    if (event->type() == QEvent::MouseMove && m_openedByHold == watched && m_openedByHold->isVisible()
        && (static_cast<QMouseEvent *>(event)->buttons() & Qt::LeftButton))
        return true;
    if (event->type() == QEvent::ToolTip) {
        if (auto *k = qobject_cast<FlatButton *>(watched)) {
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), keyText(k).toolTip, k);
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        if (auto *k = qobject_cast<FlatButton *>(watched)) {
            if (const KeyRow *row = KeyTable::lookup(k->objectName()))
                openVariants(k, *row);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

// The popup belongs to the window and would stay on screen without the panel; a running hold could
// also still open it.
void KeyboardPanel::hideEvent(QHideEvent *event)
{
    m_hold.stop();
    if (m_popup)
        m_popup->dismiss();
    QFrame::hideEvent(event);
}
