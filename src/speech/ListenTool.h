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
    SpeechThread *speech() const { return m_speech; }
    bool isSpeaking() const;

    void toggle();
    void stop();
    // Asks the speech thread whether it can be heard (done once, shortly
    // after start-up, so that start-up does not wait for it).
    void check();

private:
    void setProblem(const QString &problem);
    void addEntry(QMenu *menu);
    void markWord(int generation, int start, int length);
    void clearMark();

    CompositionArea *m_field;
    SpeechThread *m_speech;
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

ListenTool *installListen(CompositionArea *field, QWidget *window);
