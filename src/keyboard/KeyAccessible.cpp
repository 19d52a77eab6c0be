/*
 * Gives the keys of a KeyboardPanel their own accessible interface, so that a screen reader hears
 * the panel's wording and can press them. install() registers factory() with Qt, which calls it
 * when an object's interface is wanted; buttons outside a panel are declined there. Name,
 * description and pressed state are read afresh at each query, nothing being stored.
 */
#include "KeyAccessible.h"

#include "FlatButton.h"
#include "KeyboardPanel.h"

#include <QAccessibleWidget>

namespace {

class KeyInterface : public QAccessibleWidget
{
public:
    explicit KeyInterface(FlatButton *key)
        : QAccessibleWidget(key, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const auto *panel = qobject_cast<const KeyboardPanel *>(widget()->parentWidget());
        if (panel && (t == QAccessible::Name || t == QAccessible::Description)) {
            const KeyText text = panel->keyText(key());
            return t == QAccessible::Name ? text.name : text.description;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = key()->isDown();
        return s;
    }

    // Pressing is the first action: what a reader's "activate" does.
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString &name) override
    {
        if (name == pressAction())
            key()->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    // The cast is unchecked and relies on the constructor, which takes only a FlatButton.
    FlatButton *key() const { return static_cast<FlatButton *>(widget()); }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    // The class name must be tested before the static_cast below. Returning null leaves the object
    // to Qt's other factories.
    if (className != QLatin1StringView("FlatButton") || !object || !object->isWidgetType())
        return nullptr;
    auto *key = static_cast<FlatButton *>(object);
    if (!qobject_cast<KeyboardPanel *>(key->parentWidget()))
        return nullptr;
    return new KeyInterface(key);
}

} // namespace

namespace KeyAccessible {

void install()
{
    // A static's initialiser runs once, so repeated calls register the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace KeyAccessible
