#pragma once

#include <QObject>
#include <QString>

class QWidget;

// On GNOME or KDE under Wayland, where Zarnab's IBus engine is not running,
// turning "Type into others" on says how to add it; on GNOME it offers to
// add it to the input sources, and changes them only on a yes.
class EngineOffer : public QObject
{
    Q_OBJECT

public:
    // Asks, when the engine is missing; returns at once either way.
    static void offerIfMissing(QWidget *window);

    // GNOME's input sources (gsettings' text of an a(ss)) with `engine`
    // added at the end; the same text when it is there already, empty when
    // the text cannot be read.
    static QString withEngine(const QString &sources, const QString &engine);

private:
    explicit EngineOffer(QWidget *window);
    void ask();
    void addToGnome();

    QWidget *m_window;
};
