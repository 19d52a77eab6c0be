/*
 * Scales the field's font in fixed steps, driven by Ctrl with the wheel or keys. Keys arrive
 * through the field's key pipeline and wheel events through a filter on the viewport; both end in
 * eventFilter() and then setLevel(), which sets the font and reports the new level.
 */
#include "FieldZoom.h"

#include "CompositionArea.h"
#include "KeyPipeline.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QWheelEvent>

#include <array>
#include <cmath>

namespace {

constexpr std::array<int, 13> kPercents = {50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};
constexpr int kDefaultLevel = 5;
static_assert(kPercents[kDefaultLevel] == 100);

constexpr int kWheelNotch = 120;

} // namespace

int zoomLevelCount()
{
    return int(kPercents.size());
}

int defaultZoomLevel()
{
    return kDefaultLevel;
}

int zoomPercent(int level)
{
    return kPercents[std::size_t(qBound(0, level, zoomLevelCount() - 1))];
}

int zoomedPixelSize(int basePixelSize, int level)
{
    // A base of 15 at 67 percent gives 10.05, so 10; the floor of 1 is there because Qt needs a
    // pixel size above zero.
    return qMax(1, int(std::lround(basePixelSize * zoomPercent(level) / 100.0)));
}

int zoomLevelOf(int percent)
{
    for (int level = 0; level < zoomLevelCount(); ++level) {
        if (kPercents[std::size_t(level)] == percent)
            return level;
    }
    return -1;
}

// A font sized in points has a pixelSize() of -1, so fontInfo() supplies the size. The base is
// read once, and each level scales from it, so rounding does not build up over steps.
FieldZoom::FieldZoom(CompositionArea *field)
    : QObject(field)
    , m_field(field)
    , m_basePixelSize(field->font().pixelSize() > 0 ? field->font().pixelSize()
                                                     : field->fontInfo().pixelSize())
    , m_level(kDefaultLevel)
{
    field->keyPipeline().add(KeyPipeline::Zoom, this, [this](QEvent *event) { return eventFilter(m_field, event); });
    // Wheel events reach the viewport first.
    field->viewport()->installEventFilter(this);
}

void FieldZoom::setLevel(int level)
{
    level = qBound(0, level, zoomLevelCount() - 1);
    // Stepping in at 300 percent clamps back to the same level and ends here, without a signal.
    if (level == m_level)
        return;
    m_level = level;
    QFont f = m_field->font();
    f.setPixelSize(zoomedPixelSize(m_basePixelSize, level));
    m_field->setFont(f);
    m_field->ensureCursorVisible();
    Q_EMIT levelChanged(level);
}

bool FieldZoom::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && watched == m_field->viewport()) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (!(wheel->modifiers() & Qt::ControlModifier))
            return false;
        // Three turns of 50 add up to 150: one notch, with 30 carried over. Division truncates
        // towards zero, so turning back works alike.
        const qint64 total = qint64(m_wheelRemainder) + wheel->angleDelta().y();
        const qint64 notches = total / kWheelNotch;
        m_wheelRemainder = int(total - notches * kWheelNotch);
        setLevel(int(qBound(qint64(-zoomLevelCount()), m_level + notches, qint64(zoomLevelCount()))));
        return true;
    }
    if (event->type() == QEvent::KeyPress && watched == m_field) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Shift is ignored because many layouts need it to type a plus.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        if (mods != Qt::ControlModifier)
            return false;
        switch (key->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            zoomIn();
            return true;
        case Qt::Key_Minus:
            zoomOut();
            return true;
        case Qt::Key_0:
            reset();
            return true;
        default:
            return false;
        }
    }
    return false;
}
