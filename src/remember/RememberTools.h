#pragma once

#include "Draft.h"
#include "History.h"
#include "TextFile.h"
#include "TextKeeper.h"

#include <QObject>

#include <memory>

class CompositionArea;
class QFileInfo;
class QMenu;
class QWidget;

// History, save and open for the field: the "Recent texts", "Clear history",
// "Save" and "Open" entries of the window's menu, Ctrl+S and Ctrl+O in
// `window`, and the texts kept when the window closes or the field is cleared.
class RememberTools : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void openFinished();

public:
    // The draft goes to `draftFolder`, the data folder unless given.
    RememberTools(CompositionArea *field, QWidget *window, std::unique_ptr<History> history = nullptr,
                  const QString &draftFolder = {});
    ~RememberTools() override;

    History &history() { return *m_history; }
    Draft &draft() { return m_draft; }

    // Keeps the field's text in the history, if there is any; the draft,
    // once the text is safe there, goes. When the history cannot take it now
    // (another copy holds its lock, its folder is read-only), the text waits
    // in the draft and is tried again soon. False when it is safe in neither.
    bool keepText();
    // Puts drafts left by runs that did not end cleanly first in the history,
    // and says so through textsRecovered(). Done once, after the start.
    int recoverDrafts();
    // Replaces the field's text with history entry `index`, as one step
    // that Ctrl+Z takes back.
    void restore(int index);
    void restore(const History::Entry &entry);
    // Replaces the field's text, as one undoable step.
    void putText(const QString &text);

    // Through the file dialogs and message boxes. True when it was saved.
    bool saveAs();
    void open();
    // The same without the dialog (tests, and the dialogs' second half).
    [[nodiscard]] bool saveTo(const QString &path, TextFile::LineEnds ends, QString *error);
    // Reads and decodes on a worker thread, so a big file never freezes the
    // window; the text goes in (in slices when long) once it is read.
    // openFinished() comes when the flow has ended, opened or not.
    void openFile(const QString &path);
    // openFile() without the question a large file asks first.
    void readFile(const QString &path);

    void addEntries(QMenu *menu);

    // The dialogs' name filters, LF first (the default on Linux).
    static QStringList saveFilters();

    // Whether `bytes` (a file's start) looks like something other than text.
    static bool looksBinary(QByteArrayView bytes);

Q_SIGNALS:
    // Texts of an earlier run that ended without its close are in the history.
    void textsRecovered(int count);
    // Something the user must know, for the window's notice bar.
    void told(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openRead(const QFileInfo &info, TextFile::Read read, bool binary);
    void warn(const QString &text);
    // The window closes while its text could be kept nowhere: true to close.
    bool closeAnyway();

    CompositionArea *m_field;
    QWidget *m_window;
    TextKeeper m_keeper;
    History *m_history;
    Draft &m_draft;
};
