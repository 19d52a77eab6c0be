/*
 * Ties the composition field to the history, the draft and plain text files. A change of the
 * document touches the draft, whose timer later asks the slice collector for the text. Closing the
 * window, an ending signal, a clear, a restore and an opened file go through keepText() before the
 * field's text is lost or replaced. An open passes through open(), openFile(), readFile() and
 * openRead(); only the reading is done on a thread of its own, while the questions and the field
 * stay on the window's thread.
 */
#include "RememberTools.h"

#include "TextSnapshot.h"

#include "CompositionArea.h"
#include "EndSignals.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>

#include <climits>
#include <optional>

namespace {
QString plainText(const CompositionArea &field)
{
    return TextSnapshot::wholeText(*field.document());
}
} // namespace

// m_history and m_draft refer to objects that m_keeper hands out, so m_keeper has to be
// constructed before them.
RememberTools::RememberTools(CompositionArea *field, QWidget *window, std::unique_ptr<History> history,
                             const QString &draftFolder)
    : QObject(field)
    , m_field(field)
    , m_window(window)
    , m_keeper([field] { return plainText(*field); }, std::move(history), draftFolder)
    , m_history(&m_keeper.history())
    , m_draft(m_keeper.draft())
{
    connect(&m_keeper, &TextKeeper::textsRecovered, this, &RememberTools::textsRecovered);
    connect(&m_keeper, &TextKeeper::told, this, &RememberTools::told);
    setObjectName(QStringLiteral("rememberTools"));
    // A big text is taken for the draft a few paragraphs at a time, each
    // written as it comes.
    auto *snapshot = new TextSnapshot(field->document(), this);
    // While a big paste or open goes in, the text changes at every slice:
    // it is taken once it is all in, for the last draft asked for.
    auto pending = std::make_shared<std::optional<TextSnapshot::Slices>>();
    // Called when the draft's timer fires. During an insertion `pending` holds a single request: a
    // later one replaces it, and only the first connects to insertFinished, so the text is taken
    // once however often the timer fired meanwhile.
    m_draft.setSliceCollector([field, snapshot, pending](TextSnapshot::Slices slices) {
        if (!field->isInserting()) {
            snapshot->takeInSlices(std::move(slices));
            return;
        }
        const bool waiting = pending->has_value();
        *pending = std::move(slices);
        if (!waiting)
            connect(field, &CompositionArea::insertFinished, snapshot, [snapshot, pending] {
                // Emptied before the snapshot starts, so that a request made during a later
                // insertion connects again; were it still full, that request would wait for a
                // signal nobody listens to.
                TextSnapshot::Slices last = std::move(**pending);
                pending->reset();
                snapshot->takeInSlices(std::move(last));
            }, Qt::SingleShotConnection);
    });
    // A change only starts the draft's timer: nothing is read or written here.
    connect(field->document(), &QTextDocument::contentsChange, &m_draft, [this](int, int removed, int added) {
        if (removed || added)
            m_draft.touch();
    });
    // A signal ends the program as a close would, text kept, and no lock
    // left behind: the program ends without its destructors.
    connect(&EndSignals::instance(), &EndSignals::ending, this, [this] {
        // The order matters: release() gives up the lock, and from then on another copy may take
        // the draft for a left-over and read it, so the text has to be kept by then.
        keepText();
        m_draft.release();
    });
    connect(field, &CompositionArea::aboutToClear, this, [this] {
        // Counted without the blanks at both ends: "abc" between spaces is let go, "abcd" is kept.
        if (m_field->text().trimmed().size() >= History::kMinClearedLength)
            keepText();
    });
    if (window) {
        window->installEventFilter(this);
        auto *save = new QShortcut(QKeySequence::Save, window);
        connect(save, &QShortcut::activated, this, &RememberTools::saveAs);
        auto *open = new QShortcut(QKeySequence::Open, window);
        connect(open, &QShortcut::activated, this, &RememberTools::open);
    }
}

RememberTools::~RememberTools() = default;

bool RememberTools::eventFilter(QObject *watched, QEvent *event)
{
    // The tests run left to right: the text is kept here only at a close of the window itself, and
    // the question is asked only when that failed. Returning true keeps the event from the window,
    // which stays open.
    if (watched == m_window && event->type() == QEvent::Close && !keepText() && !closeAnyway()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool RememberTools::keepText()
{
    // Comes before the text is read, here as in saveTo(), so that what is taken is the field's
    // text after this call and not before it.
    m_field->finishInput();
    return m_keeper.keep(plainText(*m_field));
}

// True lets the window close: either the loss is accepted or saveAs() has written the text. A save
// that is cancelled or fails gives false, and the window stays open with its text.
bool RememberTools::closeAnyway()
{
    QMessageBox box(QMessageBox::Warning, tr("The text cannot be kept"),
                    tr("Neither the history nor the draft could be written in %1, so the text would be lost "
                       "when the window closes. Save it elsewhere first?")
                        .arg(QDir::toNativeSeparators(QFileInfo(m_history->filePath()).absolutePath())),
                    QMessageBox::NoButton, m_window);
    box.setObjectName(QStringLiteral("closeQuestion"));
    QPushButton *elsewhere = box.addButton(tr("Save elsewhere…"), QMessageBox::AcceptRole);
    elsewhere->setObjectName(QStringLiteral("saveElsewhere"));
    QPushButton *anyway = box.addButton(tr("Close anyway"), QMessageBox::DestructiveRole);
    anyway->setObjectName(QStringLiteral("closeAnyway"));
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    // A label may hold the "&" that marks its shortcut letter; it is taken out of the name given
    // to screen readers.
    for (QPushButton *button : {elsewhere, anyway, cancel})
        button->setAccessibleName(button->text().remove(u'&'));
    box.setDefaultButton(elsewhere);
    // Escape counts as Cancel, not as consent to lose the text.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == anyway)
        return true;
    return box.clickedButton() == elsewhere && saveAs();
}

int RememberTools::recoverDrafts()
{
    return m_keeper.recover();
}

void RememberTools::putText(const QString &text)
{
    // One undo step; a long text goes in slices with a progress dialog.
    m_field->putText(text);
}

void RememberTools::restore(int index)
{
    const QList<History::Entry> &entries = m_history->entries();
    // A copy is passed because `entries` is the history's own list: if that list is replaced
    // during the restore, a reference into it would dangle. An index out of range does nothing.
    if (index >= 0 && index < entries.size())
        restore(History::Entry(entries.at(index)));
}

void RememberTools::restore(const History::Entry &entry)
{
    bool whole = true;
    // Read before keepText() below: adding the field's text to a full list drops the oldest entry
    // and removes its file, and that entry may be the very one being restored.
    const QString text = m_history->fullText(entry, &whole);
    // %n takes an int, so a larger size is held to INT_MAX; this touches only the number shown,
    // not the text put back.
    if (!whole)
        Q_EMIT told(tr("This recent text was damaged on the disk: only the part that could be read is put back "
                       "(%n character(s)).", nullptr, int(qMin<qsizetype>(text.size(), INT_MAX))));
    // What is in the field now is not lost: it goes into the history first.
    keepText();
    putText(text);
}

void RememberTools::addEntries(QMenu *menu)
{
    QMenu *recent = menu->addMenu(tr("Recent te&xts"));
    recent->setObjectName(QStringLiteral("recentTextsMenu"));
    // With what other running copies kept since.
    m_history->reload();
    const QList<History::Entry> &entries = m_history->entries();
    recent->setEnabled(!entries.isEmpty());
    for (int i = 0; i < entries.size(); ++i) {
        QString label = History::label(entries.at(i));
        // A menu reads a single "&" as the mark of a shortcut letter and does not show it, so "a &
        // b" is passed as "a && b".
        label.replace(u'&', QStringLiteral("&&"));
        QAction *action = recent->addAction(label);
        action->setObjectName(QStringLiteral("recentText%1").arg(i));
        // The entry itself: the list may change before the click (a text
        // kept meanwhile), and its place with it.
        connect(action, &QAction::triggered, this, [this, entry = entries.at(i)] { restore(entry); });
    }
    QAction *clear = menu->addAction(tr("Clear history"));
    clear->setObjectName(QStringLiteral("clearHistory"));
    clear->setEnabled(!entries.isEmpty());
    connect(clear, &QAction::triggered, this, [this] {
        if (!m_history->clear())
            warn(tr("The history could not be written to %1.").arg(m_history->filePath()));
    });

    QAction *save = menu->addAction(tr("Save…"));
    save->setObjectName(QStringLiteral("saveText"));
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, &RememberTools::saveAs);
    QAction *open = menu->addAction(tr("Open…"));
    open->setObjectName(QStringLiteral("openText"));
    open->setShortcut(QKeySequence::Open);
    connect(open, &QAction::triggered, this, &RememberTools::open);
}

QStringList RememberTools::saveFilters()
{
    // The order counts: saveAs() starts with the first and takes the second, at(1), to mean CR LF.
    // It compares the labels themselves, so their translations have to differ as well.
    return {tr("Text, LF line ends (*.txt)"), tr("Text, CR LF line ends, for Windows (*.txt)")};
}

// True only when the file was written; a cancelled dialog and a failed save both give false.
// closeAnyway() relies on this to decide whether the window may close.
bool RememberTools::saveAs()
{
    const QStringList filters = saveFilters();
    QFileDialog dialog(m_window, tr("Save the text"));
    dialog.setObjectName(QStringLiteral("saveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog, so that the line-end choice is always there.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.first());
    // A name typed without an extension gets this one: "notes" becomes "notes.txt".
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const TextFile::LineEnds ends = dialog.selectedNameFilter() == filters.at(1) ? TextFile::LineEnds::CRLF
                                                                                : TextFile::LineEnds::LF;
    QString error;
    if (saveTo(dialog.selectedFiles().first(), ends, &error))
        return true;
    warn(tr("The text could not be saved: %1").arg(error));
    return false;
}

bool RememberTools::saveTo(const QString &path, TextFile::LineEnds ends, QString *error)
{
    m_field->finishInput();
    return TextFile::save(path, m_field->text(), ends, error);
}

void RememberTools::open()
{
    QFileDialog dialog(m_window, tr("Open a text"));
    dialog.setObjectName(QStringLiteral("openDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters({tr("Text files (*.txt)"), tr("All files (*)")});
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    openFile(dialog.selectedFiles().first());
}

void RememberTools::openFile(const QString &path)
{
    const QFileInfo info(path);
    // A file that does not exist has size 0 and passes here; openRead() tells of the failure after
    // the read. Saying no below ends the open with no openFinished().
    if (info.size() > TextFile::kLargeFileSize) {
        // The size is given in whole megabytes, rounded down: 41.9 MB is shown as 41.
        const auto answer = QMessageBox::question(
            m_window, tr("Open a large file"),
            tr("%1 is %2 MB. Opening it may take a while. Open it anyway?")
                .arg(info.fileName())
                .arg(QLocale().toString(info.size() / (1024 * 1024))));
        if (answer != QMessageBox::Yes)
            return;
    }
    readFile(path);
}

void RememberTools::readFile(const QString &path)
{
    const QFileInfo info(path);
    // Read and decoded as UTF-8 off the window's thread: 20 MB take seconds
    // on a slow disk or a busy machine.
    struct Result {
        TextFile::Read read;
        bool binary = false;
    };
    // Shared by both lambdas, so that it lives as long as either, even when these tools are
    // destroyed during the read. The reader fills it, and the handler of finished() touches it
    // only afterwards, so it needs no lock.
    auto result = std::make_shared<Result>();
    QThread *reader = QThread::create([path, result] {
        result->read = TextFile::read(path);
        result->binary = looksBinary(result->read.head);
    });
    // The thread object has no parent, so its deletion is tied to its own end and does not depend
    // on these tools still being there.
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    // With `this` as the context, the handler runs on the window's thread, where message boxes and
    // the field may be used, and it does not run once these tools are gone.
    connect(reader, &QThread::finished, this, [this, info, result] {
        // openFinished() follows whatever openRead() came to, an error or a refusal included, so
        // it does not mean that the field holds a new text.
        openRead(info, std::move(result->read), result->binary);
        Q_EMIT openFinished();
    });
    reader->start();
}

// Sorts out a file that could not be read, then one that looks binary, then one that is not UTF-8.
// The field is touched only after the last of these, so an error or a refusal leaves its text as
// it was.
void RememberTools::openRead(const QFileInfo &info, TextFile::Read read, bool binary)
{
    if (read.status == TextFile::Read::CannotRead) {
        warn(tr("%1 could not be opened: %2").arg(info.fileName(), read.error));
        return;
    }
    if (binary) {
        QMessageBox box(QMessageBox::Warning, tr("Not a text file"),
                        tr("%1 looks like a binary file (a program, a picture, an archive...), not text. "
                           "Opening it would fill the field with unreadable characters. Open it anyway?")
                            .arg(info.fileName()),
                        QMessageBox::Cancel, m_window);
        box.setObjectName(QStringLiteral("binaryQuestion"));
        QPushButton *anyway = box.addButton(tr("Open anyway"), QMessageBox::AcceptRole);
        box.setDefaultButton(QMessageBox::Cancel);
        box.exec();
        // Compared with the one button that goes on, so that Cancel and Escape both stop here; the
        // encoding question below does the same.
        if (box.clickedButton() != anyway)
            return;
    }
    // A binary file accepted above can come here too, and then gets this second question.
    if (read.status == TextFile::Read::NotUtf8) {
        QMessageBox box(QMessageBox::Question, tr("Not UTF-8"),
                        tr("%1 is not UTF-8 text. It may be in the older Arabic Windows encoding "
                           "(Windows-1256). Open it as Windows-1256?")
                            .arg(info.fileName()),
                        QMessageBox::Cancel, m_window);
        box.setObjectName(QStringLiteral("encodingQuestion"));
        QPushButton *asWindows = box.addButton(tr("Open as Windows-1256"), QMessageBox::AcceptRole);
        box.setDefaultButton(QMessageBox::Cancel);
        box.exec();
        if (box.clickedButton() != asWindows)
            return;
        TextFile::Decoded decoded = TextFile::decode(read.bytes, TextFile::Encoding::Windows1256);
        if (!decoded.ok) {
            warn(tr("%1 could not be read as text.").arg(info.fileName()));
            return;
        }
        // From here on the decoded text takes the same way as a UTF-8 one: putText() is given a
        // list of pieces, here a single piece with the whole file.
        read.text = QStringList{std::move(decoded.text)};
    }
    // The text it replaces is kept, as Clear keeps it.
    keepText();
    // Moved, not copied: each piece goes once it is in the field.
    m_field->putText(std::move(read.text));
}

// Judges by the first 8192 bytes at most. An empty file counts as text: it has no NUL, and 0 is
// not more than 0.
bool RememberTools::looksBinary(QByteArrayView bytes)
{
    // Text has no NUL and few control characters other than the breaks and
    // tabs; UTF-16 without its mark has NULs too, and is not opened either.
    const QByteArrayView head = bytes.first(qMin<qsizetype>(bytes.size(), 8192));
    qsizetype controls = 0;
    for (const char c : head) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters below; Arabic in UTF-8 consists of such bytes and would look binary.
        const auto u = static_cast<unsigned char>(c);
        if (u == 0)
            return true;
        if (u < 0x20 && u != '\n' && u != '\r' && u != '\t' && u != '\f')
            ++controls;
    }
    // Binary when more than a tenth are control characters. In a full head of 8192 bytes, 819 give
    // 8190 and still count as text; 820 give 8200 and do not.
    return controls * 10 > head.size();
}

void RememberTools::warn(const QString &text)
{
    // The field stands in as the parent when the tools were made without a window.
    QMessageBox::warning(m_window ? m_window : m_field, tr("Zarnab"), text);
}
