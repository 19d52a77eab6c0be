#pragma once

#include "ScanModel.h"
#include "Settings.h"

#include <QElapsedTimer>
#include <QKeyCombination>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class CompositionArea;
class KeyboardPanel;
class QAbstractButton;
class QAbstractNativeEventFilter;
class QMenu;
class ScanHighlight;
class StripHost;
class VariantPopup;

// Switch scanning of the live window: builds the groups (the strip when it
// has words, the most used keys, the keyboard's rows top to bottom, the
// translation column, the bottom bar; an open variant popup alone), moves the highlight, makes it
// the accessible focus and runs what is chosen. While it is on, the switch
// keys (and, with one switch, a click anywhere on the window) are taken
// from the whole application and never reach the field. A choice held for
// half a second opens the variants of the key under the highlight.
class Scanner : public QObject
{
    Q_OBJECT

public:
    Scanner(QWidget *window, CompositionArea *field, StripHost *strip, KeyboardPanel *keyboard, Settings *settings);
    ~Scanner() override;

    Settings::ScanMode mode() const { return m_mode; }
    // For this run; the menu's choice is also kept.
    void setMode(Settings::ScanMode mode);
    int pace() const { return m_paceMs; }
    void setPace(int ms);

    // With typing into other programs on, the switch keys are taken from
    // the whole screen (X11), so that they work while another program has
    // the focus and never reach it.
    void setTakenFromOthers(bool on);

    void addMenuEntries(QMenu *menu);

    const ScanModel &model() const { return m_model; }
    // What the highlight covers, as the trace names it: "group 2: names...",
    // "item SpeedButton42", "item strip:0".
    QString describe() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Target {
        QPointer<QAbstractButton> button;
        int stripIndex = -1; // a segment of the strip instead
        QString name;
    };
    enum class Switch { Move, Choose };

    bool ours(QObject *watched) const;
    void switched(int which, bool down); // switch 0 (Space) or 1 (Return) went down or up
    void pressed(Switch which);
    void released(Switch which);
    void rebuild();
    quint64 signature() const;
    bool refreshIfChanged(); // true when it built the groups again
    void step();
    void choose();
    void openVariants();
    void shown();
    void updateGrab();
    void addButtons(std::vector<ScanModel::Item> &items, const QList<QAbstractButton *> &buttons);

    QWidget *m_window;
    CompositionArea *m_field;
    KeyboardPanel *m_keyboard;
    StripHost *m_strip;
    Settings *m_settings;
    Settings::ScanMode m_mode = Settings::ScanMode::Off;
    int m_paceMs = 1000;
    QKeyCombination m_keys[2];
    bool m_down[2] = {false, false};
    ScanModel m_model;
    std::vector<Target> m_targets;
    quint64 m_builtFor = 0;
    QTimer m_pace;
    QTimer m_hold;
    bool m_held = false;
    ScanHighlight *m_highlight;
    bool m_fromOthers = false;
    std::unique_ptr<QAbstractNativeEventFilter> m_grab;
    QString m_tracePath; // tests: each highlight is appended there
};
