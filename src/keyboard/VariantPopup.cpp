/*
 * Shows a key's variants as a small grid of buttons laid over the host widget. Opening throws away
 * the last set of buttons, builds one per variant, places the frame beside the key and starts
 * filtering the whole application's events. Clicking a variant closes the popup first and then
 * emits its text. A press elsewhere, a key press, or the window losing activation or hiding closes
 * it too. Closing only hides the frame and ends the filter, so the buttons last until the next
 * opening.
 */
#include "VariantPopup.h"

#include "CharName.h"
#include "FlatButton.h"
#include "KeyFacePainter.h"
#include "KeyVariants.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kMargin = 4;
constexpr int kGap = 2;

// How a variant looks: in the style of the keys that write its kind.
KeyRow rowFor(const QString &text, const QString &label, QSize size)
{
    // The row borrows the buffers of both strings, so it may be used only while text and label
    // live; text must not be empty.
    const auto *chars = reinterpret_cast<const char16_t *>(text.utf16());
    const KeyRect rect{0, 0, size.width(), size.height()};
    const auto *face = reinterpret_cast<const char16_t *>(label.utf16());
    if (!label.isEmpty() && text.at(0).isLetter())
        return {"", rect, true, KeyStyle::Letter, KeyAction::Append, chars, FaceKind::Text, face};
    if (!label.isEmpty())
        return {"", rect, true, KeyStyle::DarkSign, KeyAction::Append, chars, FaceKind::Text, face};
    // The first character decides for a sequence: shadda with fatha (0651 064E) is drawn as a mark
    // because of its shadda.
    if (text.at(0).category() == QChar::Mark_NonSpacing)
        return {"", rect, true, KeyStyle::VowelMark, KeyAction::Append, chars, FaceKind::Mark, nullptr};
    if (text.at(0).isLetter())
        return {"", rect, true, KeyStyle::Letter, KeyAction::Append, chars, FaceKind::Text, nullptr};
    return {"", rect, true, KeyStyle::LightSign, KeyAction::Append, chars, FaceKind::Text, nullptr};
}

QString hexOf(const QString &text)
{
    QString out;
    for (const char32_t c : text.toUcs4())
        out += QString::number(uint(c), 16).toUpper().rightJustified(4, u'0');
    return out;
}

} // namespace

VariantPopup::VariantPopup(QWidget *host)
    : QFrame(host)
{
    setObjectName(QStringLiteral("VariantPopup"));
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, KeyFacePainter::regionColour().darker(125));
    setPalette(pal);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    hide();
}

QRect VariantPopup::placement(QSize size, const QRect &key, const QRect &bounds)
{
    // A 100x50 popup for a 40x40 key at (200, 300) gets left 219 - 50 = 169 and, as 300 - 2 - 50
    // clears the bounds, bottom 298, so row 299 stays free. With the key's top at 10 it goes
    // below, from row 51.
    QRect r(QPoint(0, 0), size);
    r.moveLeft(key.center().x() - size.width() / 2);
    if (key.top() - kGap - size.height() >= bounds.top())
        r.moveBottom(key.top() - kGap);
    else
        r.moveTop(key.bottom() + kGap);
    // QRect's right edge is inclusive, hence the + 1. The inner qMax keeps the upper limit from
    // falling below the lower one; a popup too wide for the bounds starts at their left edge.
    r.moveLeft(qBound(bounds.left(), r.left(), qMax(bounds.left(), bounds.right() - size.width() + 1)));
    r.moveTop(qBound(bounds.top(), r.top(), qMax(bounds.top(), bounds.bottom() - size.height() + 1)));
    return r;
}

void VariantPopup::open(const QStringList &variants, const QRect &key)
{
    qDeleteAll(m_keys);
    m_keys.clear();
    if (variants.isEmpty()) {
        dismiss();
        return;
    }
    const int columns = qMin<int>(kPerRow, variants.size());
    const int lines = (variants.size() + kPerRow - 1) / kPerRow;
    const QSize keySize(kKeySize, kKeySize);
    for (int i = 0; i < variants.size(); ++i) {
        const QString text = variants[i];
        auto *button = new FlatButton(this);
        button->setObjectName(QStringLiteral("Variant%1").arg(i));
        // Named by its text, since Variant0 stands for another character when another key opens
        // the popup.
        button->setArtName(QStringLiteral("VariantPopup.%1").arg(hexOf(text)));
        // Right to left, as the script reads: the key's own text on the right.
        const int column = i % kPerRow;
        button->setGeometry(kMargin + (columns - 1 - column) * kKeySize, kMargin + (i / kPerRow) * kKeySize,
                            kKeySize, kKeySize);
        QString label = KeyVariants::invisibleLabel(text);
        if (label.isEmpty())
            label = KeyVariants::joinedFace(text);
        button->setFacePainter([text, label](QPainter &p, const QRect &r) {
            KeyFacePainter::paintFace(p, rowFor(text, label, r.size()), QRectF(r));
        });
        button->setLookShape(KeyFacePainter::capPath(rowFor(text, label, keySize), QRectF(QPointF(0, 0), keySize)));
        // A space or a joiner is named in the user's words, Unicode's after.
        const QString spoken = KeyVariants::invisibleSpokenName(text);
        const QString name = spoken.isEmpty() ? charNames(text) : spoken;
        button->setAccessibleName(name);
        if (!spoken.isEmpty())
            button->setAccessibleDescription(charNames(text));
        button->setToolTip(name);
        connect(button, &FlatButton::clicked, this, [this, text] {
            dismiss();
            Q_EMIT chosen(text);
        });
        // Needed when the popup is already open: Qt does not show children added to a visible
        // parent by itself.
        button->show();
        m_keys.append(button);
    }
    const QSize size(2 * kMargin + columns * kKeySize, 2 * kMargin + lines * kKeySize);
    const QWidget *host = parentWidget();
    setGeometry(placement(size, key, host->rect().adjusted(2, 2, -2, -2)));
    raise();
    show();
    watch(true);
}

void VariantPopup::dismiss()
{
    watch(false);
    hide();
}

void VariantPopup::watch(bool on)
{
    if (on == m_watching)
        return;
    m_watching = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool VariantPopup::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *w = qobject_cast<QWidget *>(watched);
        // The filter also sees the press on non-widget objects such as the native window; closing
        // on those would hide a variant before its click.
        if (w && w != this && !isAncestorOf(w))
            dismiss();
        return false;
    }
    case QEvent::KeyPress: {
        const bool escape = static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape;
        dismiss();
        return escape; // other keys type as usual
    }
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        // Other widgets hide too, so only the popup's own top-level window counts.
        if (watched == window())
            dismiss();
        return false;
    default:
        return false;
    }
}
