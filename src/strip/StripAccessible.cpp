/*
 * Presents the strip to screen readers: the factory gives the host widget a HostAccessible, and
 * segment() makes a SegmentAccessible for a painted segment when it is first asked for. The ids
 * are kept in the host's accessibleSegments(), where place i belongs to segment i. On a change,
 * retire() has to run while the old segments are still valid, then the host swaps them and raises
 * its generation, and only then may announce() make new ones.
 */
#include "StripAccessible.h"

#include "StripHost.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

namespace {

// One segment: it has no object of its own, so it reads the host each time
// and is valid only while the segments it was made for are shown.
class SegmentAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    SegmentAccessible(StripHost *host, int index)
        : m_host(host), m_index(index), m_generation(host->generation())
    {
    }

    bool isValid() const override
    {
        // Goes stale when the host is deleted (the QPointer is null), when the segments change, or
        // when the index has no box. An interface made at generation 4 is invalid from generation
        // 5 on, even if a segment with the same index exists again.
        return m_host && m_host->generation() == m_generation && m_index < m_host->segments().size();
    }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_host ? m_host->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_host); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        // value() gives an empty item for an index past the end, where at() would fail.
        const StripItem item = m_host->items(m_host->shown()).value(m_index);
        switch (t) {
        case QAccessible::Name:
            return item.text;
        case QAccessible::Description:
            return item.description;
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // Boxes are in the host's own coordinates and accessibility wants those of the screen;
        // only the corner needs mapping, the size stays.
        const QRect box = m_host->segments().at(m_index);
        return QRect(m_host->mapToGlobal(box.topLeft()), box.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        // A stale or hidden segment reports itself invisible and nothing else, so its look is not
        // read from items that may belong to another set.
        if (!isValid() || !m_host->isVisible()) {
            s.invisible = true;
            return s;
        }
        const StripLook look = m_host->items(m_host->shown()).value(m_index).look;
        s.disabled = look == StripLook::Greyed;
        // Only the modes are reported as something that stays chosen. In the other layers a
        // segment is a plain push button, whatever its look.
        if (m_host->shown() == StripHost::Modes) {
            s.checkable = true;
            s.checked = look == StripLook::Lit;
        }
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the action interface is the second base class, so its address differs
        // from that of this object, and a void pointer cannot be adjusted later.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name != pressAction() || !isValid())
            return;
        // Later: the choice changes the segments, which ends this interface.
        QPointer<StripHost> host = m_host;
        // Copied out because the queued call may run after this interface has been deleted; it
        // must not touch its members.
        const int index = m_index;
        const quint64 generation = m_generation;
        QMetaObject::invokeMethod(
            host,
            [host, index, generation] {
                // Compared again at the time of the call: if the segments changed in between, the
                // same index would choose a different word.
                if (host && host->generation() == generation)
                    host->choose(index);
            },
            Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<StripHost> m_host;
    int m_index;
    quint64 m_generation;
};

QAccessibleInterface *segment(StripHost *host, int index)
{
    QList<QAccessible::Id> &ids = host->accessibleSegments();
    // Fills the list up to the index asked for, so that places and segment numbers stay equal:
    // with two ids and index 4, segments 2, 3 and 4 are registered. Ids left over from an older
    // set would be handed out again here, which is why retire() empties the list.
    while (ids.size() <= index)
        ids.append(QAccessible::registerAccessibleInterface(new SegmentAccessible(host, int(ids.size()))));
    return QAccessible::accessibleInterface(ids[index]);
}

// The row: its buttons (widgets of their own) first, then the segments.
class HostAccessible : public QAccessibleWidget
{
public:
    explicit HostAccessible(StripHost *host)
        : QAccessibleWidget(host, QAccessible::ToolBar)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return host()->name(host()->shown());
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return QAccessibleWidget::childCount() + int(host()->segments().size()); }
    QAccessibleInterface *child(int index) const override
    {
        // Buttons take the first places. With two buttons and three segments, children 0 and 1 are
        // the buttons and 2 to 4 are segments 0 to 2; an index of 5 gives null.
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        return index - widgets < host()->segments().size() ? segment(host(), index - widgets) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        const QList<QAccessible::Id> &ids = host()->accessibleSegments();
        // The reverse of child(), searching only interfaces already made and making none. A stale
        // segment is answered with -1 rather than the place of its successor.
        for (qsizetype i = 0; i < ids.size(); ++i) {
            if (QAccessible::accessibleInterface(ids[i]) == child)
                return child->isValid() ? widgets + int(i) : -1;
        }
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The point comes in screen coordinates. Segments are tried first, as the base class knows
        // only child widgets.
        const QPoint at = host()->mapFromGlobal(QPoint(x, y));
        const QList<QRect> boxes = host()->segments();
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            if (boxes[i].contains(at))
                return segment(host(), int(i));
        }
        return QAccessibleWidget::childAt(x, y);
    }

private:
    StripHost *host() const { return static_cast<StripHost *>(widget()); }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    // Qt asks with the object's class name and then those of its base classes; null leaves the
    // object to other factories. The name is compared before the cast, which does no check of its
    // own.
    if (className == QLatin1StringView("StripHost") && object && object->isWidgetType())
        return new HostAccessible(static_cast<StripHost *>(object));
    return nullptr;
}

} // namespace

namespace StripAccessible {

void install()
{
    // The initialiser of a static local runs once, so every new host can call install() without
    // adding the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

void retire(StripHost *host)
{
    QList<QAccessible::Id> &ids = host->accessibleSegments();
    for (const QAccessible::Id id : std::as_const(ids)) {
        if (QAccessibleInterface *iface = QAccessible::accessibleInterface(id); iface && iface->isValid()) {
            // Sent before the deletion below, because a listener looks up the interface through
            // the event. Stale ones are deleted without an event.
            QAccessibleEvent gone(iface, QAccessible::ObjectDestroyed);
            QAccessible::updateAccessibility(&gone);
        }
        QAccessible::deleteAccessibleInterface(id);
    }
    ids.clear();
}

void announce(StripHost *host, bool renamed)
{
    // With no screen reader active or the strip hidden, no interfaces are made here; child() and
    // childAt() still make them on demand.
    if (!QAccessible::isActive() || !host->isVisible())
        return;
    if (renamed) {
        QAccessibleEvent event(host, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    // Each new segment is added to the tree and shown: screen readers that
    // follow the row read the words as they come.
    for (int i = 0; i < host->segments().size(); ++i) {
        QAccessibleInterface *iface = segment(host, i);
        QAccessibleEvent created(iface, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
        QAccessibleEvent shown(iface, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

} // namespace StripAccessible
