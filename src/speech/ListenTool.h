#pragma once

#include <QElapsedTimer>
#include <QObject>

class CompositionArea;
class QAction;
class QMenu;
class QShortcut;
class QWidget;
class SpeechThread;

// "Listen": reads the selection, or the whole text, aloud, the word being
// heard marked in the field without touching the caret or the selection.
// Ctrl+L starts and stops; Escape stops.
class ListenTool : public QObject
{
    Q_OBJECT

public:
    ListenTool(CompositionArea *field, QWidget *window);
    ~ListenTool() override;

    QAction *action() const { return m_action; }
    // Made on first use.
    SpeechThread *speech();
    bool isSpeaking() const;

    void toggle();
    void stop();
    // Asks the speech thread whether it can be heard: once, when the menu
    // first opens or at the first Ctrl+L, never holding anything up.
    void check();
    // Its entry in the text's menu; opening the menu asks whether speech
    // can be heard.
    void addEntry(QMenu *menu);

private:
    void setProblem(const QString &problem);
    void markWord(int generation, int start, int length);
    void clearMark();

    CompositionArea *m_field;
    SpeechThread *m_speech = nullptr;
    QAction *m_action;
    QShortcut *m_escape = nullptr;
    bool m_known = false;
    bool m_usable = false;
    bool m_checking = false;
    bool m_speakWhenReady = false;
    int m_offset = 0;       // where the spoken text starts in the document
    int m_generation = 0;   // a new run makes the old run's timers stale
    QElapsedTimer m_pieceClock;
};

