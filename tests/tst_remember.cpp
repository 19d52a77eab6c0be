#include "CompositionArea.h"
#include "Draft.h"
#include "EndSignals.h"
#include "MergeLock.h"
#include "DraftFile.h"
#include "History.h"
#include "RememberTools.h"
#include "SetAsideNotes.h"
#include "TextFile.h"
#include "TextSnapshot.h"
#include "UserFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QSyntaxHighlighter>
#include <QTextCursor>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <functional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

using TextFile::LineEnds;

namespace {

// The marker returned on failure keeps a missing file from comparing equal to an empty one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A draft's texts, when it is whole.
QStringList draftTexts(const QString &path)
{
    const DraftFile::Decoded draft = DraftFile::decode(readAll(path));
    return draft.utf8 && draft.whole ? draft.texts : QStringList{QStringLiteral("<not whole>")};
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    // WriteOnly empties an existing file first, and f closes at the end of this function, so the
    // bytes can be read as soon as it returns.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A tmpfs of its own at `dir` (root only); unmounted when the test ends.
struct TmpMount {
    QString dir;
    // Set only by a mount that worked. The destructor relies on it, so that it does not unmount
    // what was never mounted.
    bool ok = false;
    TmpMount(const QString &d, const char *options)
        : dir(d)
    {
        ok = ::mount("tmpfs", QFile::encodeName(d).constData(), "tmpfs", 0, options) == 0;
    }
    // Locals go in reverse order, so a TmpMount declared after its QTemporaryDir is unmounted
    // before that folder is deleted.
    ~TmpMount()
    {
        if (ok)
            ::umount(QFile::encodeName(dir).constData());
    }
};

// A folder that cannot be written, for any user: root writes through
// permissions, so for root a tmpfs mounted read-only (after `fill` has put
// its files there), for others the permissions.
struct ReadOnlyFolder {
    QString path;
    std::optional<TmpMount> mount;
    bool ok = false;
    explicit ReadOnlyFolder(const QString &p, const std::function<void()> &fill = [] {})
        : path(p)
    {
        QDir().mkpath(path);
        if (::geteuid() == 0) {
            mount.emplace(path, "size=64k,mode=755");
            if (!mount->ok)
                return;
            fill();
            ok = ::mount("tmpfs", QFile::encodeName(path).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        } else {
            fill();
            ok = QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        }
    }
    ~ReadOnlyFolder()
    {
        if (!mount)
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

} // namespace

class TestRemember : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void historyKeepsNewestFirstWithoutDuplicates();
    void historySurvivesReload();
    void historyReadsDamagedFiles_data();
    void historyReadsDamagedFiles();
    void longTextKeptInAFileOfItsOwn_data();
    void longTextKeptInAFileOfItsOwn();
    void historyLabel();
    void copiesMergeTheirTexts();
    void busyHistoryKeepsTheTextInTheDraft();
    void damagedLongTextIsToldAndMarked_data();
    void damagedLongTextIsToldAndMarked();
    void cutDraftIsTold_data();
    void cutDraftIsTold();
    void signalLeavesNoLock();
    void closeAsksWhenTheTextCanBeKeptNowhere();
    void draftFollowsTheTextAndGoesOnClose();
    void bigDraftTakenInSlices();
    void bigDraftHandedOverInSlices();
    void textWrittenInPiecesIsWhole();
    void draftOfAnEndedRunIsGivenBack();
    void damagedDraftIsSetAside();
    void runningCopiesKeepDraftsApart();
    void openKeepsTheReplacedText();
    void looksBinary_data();
    void looksBinary();
    void restoreIsOneUndoableStep();
    void clearAndCloseKeepTheText();
    void menuEntries();
    void saveThenOpenGivesTheSameBytes_data();
    void saveThenOpenGivesTheSameBytes();
    void refusesOrConvertsNonUtf8();
    void readKeepsWhatLiesAcrossAChunkEdge_data();
    void readKeepsWhatLiesAcrossAChunkEdge();
    void saveFailsCleanlyInReadOnlyFolder();
    void saveFailsCleanlyWhenDiskIsFull();
};

void TestRemember::historyKeepsNewestFirstWithoutDuplicates()
{
    QTemporaryDir dir;
    // The folder sub does not exist yet, so the adds below must succeed without the test having
    // made it.
    History h(dir.filePath(QStringLiteral("sub/history.json")));
    QVERIFY(h.entries().isEmpty());
    QVERIFY(h.add(QStringLiteral("one")));
    QVERIFY(h.add(QStringLiteral("two")));
    // A blank text counts as success but is not stored, which is why two entries are expected
    // below and not three.
    QVERIFY(h.add(QStringLiteral("  \n ")));
    // Adding a text already held moves it to the front instead of making a second entry.
    QVERIFY(h.add(QStringLiteral("one")));
    QCOMPARE(h.entries().size(), 2);
    QCOMPARE(h.entries().at(0).text, QStringLiteral("one"));
    QCOMPARE(h.entries().at(1).text, QStringLiteral("two"));

    // The numbers run from 0 to kMaxEntries + 6. That is seven more than fit, so 0 to 6 drop out
    // along with the two earlier texts, and 7 becomes the oldest entry left.
    for (int i = 0; i < History::kMaxEntries + 7; ++i)
        h.add(QString::number(i));
    QCOMPARE(h.entries().size(), History::kMaxEntries);
    QCOMPARE(h.entries().first().text, QString::number(History::kMaxEntries + 6));
    QCOMPARE(h.entries().last().text, QStringLiteral("7"));

    QVERIFY(h.clear());
    // A fresh History over the same path shows that clear reached the file and not just the list
    // in memory.
    QVERIFY(History(h.filePath()).entries().isEmpty());
}

void TestRemember::historySurvivesReload()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.json"));
    // The 120 milliseconds must come back as well, so a date stored to the second would fail the
    // comparison below.
    const QDateTime when(QDate(2024, 3, 1), QTime(9, 30, 5, 120));
    const QString text = QStringLiteral("سلام دنیا\nخط دوم & \"quoted\"");
    {
        // This History is gone before the next one loads, so whatever comes back was on disk.
        History h(path);
        h.add(QStringLiteral("older"), when.addDays(-1));
        h.add(text, when);
    }
    History again(path);
    QCOMPARE(again.entries().size(), 2);
    QCOMPARE(again.entries().at(0).text, text);
    QCOMPARE(again.entries().at(0).when, when);
    QCOMPARE(again.entries().at(1).text, QStringLiteral("older"));
    // Written whole through a temporary file: nothing else is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("history.json")});
}

void TestRemember::historyReadsDamagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("setAside");
    // The length is given because the bytes start with a zero, where a plain C string would end.
    QTest::newRow("garbage") << QByteArray("\x00\xff{{{not json", 14) << QStringList() << true;
    // The first item is complete, yet nothing is salvaged from JSON that does not parse: the whole
    // file is set aside.
    QTest::newRow("cut short") << QByteArray(R"({"texts":[{"text":"a","date":"2024-01-01T00:00:00"},{"te)")
                               << QStringList() << true;
    QTest::newRow("wrong types") << QByteArray(R"({"texts":{"text":"a"}})") << QStringList() << true;
    // The JSON is sound here, so the file stays and only unusable items are dropped: a bare
    // number, a text that is a number and a blank text. A date that cannot be read does not cost
    // the item its text.
    QTest::newRow("bad items") << QByteArray(R"({"texts":[3,{"text":5},{"text":"kept","date":"yesterday"},{"text":"  "}]})")
                               << QStringList{QStringLiteral("kept")} << false;
    // As an earlier version wrote it after a 17 MB text.
    QByteArray huge = R"({"texts":[{"text":")" + QByteArray(17 * 1024 * 1024, 'a') + R"(","date":""}]})";
    // Valid JSON, but refused for its size and handled like a damaged file.
    QTest::newRow("too large") << huge << QStringList() << true;
}

void TestRemember::historyReadsDamagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, texts);
    QFETCH(bool, setAside);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.json"));
    writeAll(path, bytes);
    // The notes belong to one instance shared by all tests in this process, so the test compares
    // against the count before loading and not against zero.
    const qsizetype notesBefore = SetAsideNotes::instance().notes().size();
    History h(path);
    QStringList got;
    for (const History::Entry &e : h.entries())
        got << e.text;
    QCOMPARE(got, texts);
    // A file it cannot read is kept aside as it was, and the user is told.
    const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("history.json.damaged-*")});
    QCOMPARE(aside.size(), setAside ? 1 : 0);
    QCOMPARE(SetAsideNotes::instance().notes().size(), notesBefore + (setAside ? 1 : 0));
    if (setAside) {
        // The file set aside must hold the original bytes, so the user can still try to rescue
        // something from it.
        QCOMPARE(readAll(dir.filePath(aside.first())), bytes);
        QCOMPARE(SetAsideNotes::instance().notes().last().aside, dir.filePath(aside.first()));
    }
    // And the history goes on in a new file.
    QVERIFY(h.add(QStringLiteral("new")));
    QCOMPARE(History(path).entries().first().text, QStringLiteral("new"));
}

void TestRemember::longTextKeptInAFileOfItsOwn_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("just over the limit") << int(History::kInlineLimit + 1);
    // The length counts UTF-16 units. Each U+0633 takes two bytes in UTF-8, so 8,912,896 units
    // make a file of about 17 MB.
    QTest::newRow("17 MB") << 17 * 1024 * 1024 / 2;
}

void TestRemember::longTextKeptInAFileOfItsOwn()
{
    QFETCH(int, length);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.json"));
    QString text(length, QChar(0x0633));
    // A ZWNJ at the very start and a break in the middle would show up a copy that trims its ends
    // or stops at the first line.
    text[0] = QChar(0x200C);
    text[length / 2] = u'\n';
    {
        History h(path);
        QVERIFY(h.add(QStringLiteral("short")));
        QVERIFY(h.add(text));
        QVERIFY(h.add(text)); // the same text again: one entry
    }
    // The index stays small even for the 17 MB row, which shows that the long text is not written
    // into it.
    QVERIFY(QFileInfo(path).size() < 64 * 1024);
    History again(path);
    QCOMPARE(again.entries().size(), 2);
    QCOMPARE(again.fullText(0), text);
    QCOMPARE(again.fullText(1), QStringLiteral("short"));
    QVERIFY(text.startsWith(again.entries().first().text)); // its head, for the menu
    // The text was added twice but has a single file, so a repeated add leaves no stray copy.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("history"))).entryList(QDir::Files).size(), 1);
    // Restored into the field whole.
    CompositionArea field;
    RememberTools tools(&field, nullptr, std::make_unique<History>(path), dir.filePath(QStringLiteral("d")));
    // The spy must exist before restore is called, or a signal sent during the call would be
    // missed.
    QSignalSpy inserted(&field, &CompositionArea::insertFinished);
    tools.restore(0);
    // A shorter text may be in place when restore returns. Waiting then would time out, as wait
    // looks only for signals that arrive after it starts.
    if (field.isInserting()) // a long text goes in slices
        QVERIFY(inserted.wait(120000));
    QCOMPARE(field.text().size(), text.size() + 1); // the break as CR LF
    // Clearing the history has to remove the separate text files too, not only the entries in the
    // index.
    QVERIFY(again.clear());
    QVERIFY(QDir(dir.filePath(QStringLiteral("history"))).entryList(QDir::Files).isEmpty());
}

namespace {
// Persian with ZWNJs and marks, above History's inline limit when `isLong`.
QString persian(const QString &tag, bool isLong)
{
    QString text = QStringLiteral("می\u200Cخواهم کتاب\u200Cها را بِخوانَم ") + tag + u' ';
    return isLong ? text.repeated(int(History::kInlineLimit / text.size()) + 3) : text;
}

QStringList longTextFiles(const QTemporaryDir &dir)
{
    return QDir(dir.filePath(QStringLiteral("history"))).entryList({QStringLiteral("text-*.txt")});
}
} // namespace

// Copies of the program running at once, each with the history as it read
// it: every change goes into what the others wrote, and a long text's file
// stays as long as any entry names it.
void TestRemember::copiesMergeTheirTexts()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("h.json"));
    History one(path);
    History two(path);
    History three(path);
    for (History *copy : {&one, &two, &three})
        QVERIFY(copy->entries().isEmpty()); // all three read it before any wrote
    for (int round = 0; round < 5; ++round) {
        QVERIFY(one.add(persian(QStringLiteral("یک %1").arg(round), false)));
        QVERIFY(two.add(persian(QStringLiteral("دو %1").arg(round), round == 2)));
        QVERIFY(three.add(persian(QStringLiteral("سه %1").arg(round), false)));
    }
    History after(path);
    QCOMPARE(after.entries().size(), 15);
    QCOMPARE(after.fullText(0), persian(QStringLiteral("سه 4"), false));
    QCOMPARE(after.fullText(1), persian(QStringLiteral("دو 4"), false));
    QCOMPARE(after.fullText(8 - 1), persian(QStringLiteral("دو 2"), true));
    // A copy shows the others' texts once it looks again.
    QCOMPARE(one.entries().size(), 13);
    one.reload();
    QCOMPARE(one.entries().size(), 15);

    // The same long text kept by two copies: one entry, one file, which the
    // entry moved up by the other still names.
    const QString big = persian(QStringLiteral("بزرگ"), true);
    QVERIFY(one.add(big));
    QVERIFY(two.add(big));
    QCOMPARE(longTextFiles(dir).size(), 2);
    QCOMPARE(History(path).fullText(0), big);
    // Pushed out of the list by another copy's texts: its file goes with it.
    for (int i = 0; i < History::kMaxEntries; ++i)
        QVERIFY(three.add(QStringLiteral("متن %1").arg(i)));
    QVERIFY(longTextFiles(dir).isEmpty());
    QVERIFY(one.add(big));
    // Clear is the user's: everything goes, whichever copy added it.
    QVERIFY(two.clear());
    QVERIFY(History(path).entries().isEmpty());
    QVERIFY(longTextFiles(dir).isEmpty());
    QVERIFY(!QFile::exists(path + QStringLiteral(".lock")));
}

// Another copy holds the history's lock: the text waits in the draft, and
// goes into the history once the lock is free, a clear meanwhile or not.
void TestRemember::busyHistoryKeepsTheTextInTheDraft()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("h.json"));
    CompositionArea field;
    RememberTools tools(&field, nullptr, std::make_unique<History>(path), dir.path());
    const QString text = persian(QStringLiteral("منتظر"), false);
    field.AddLetter(text);
    auto busy = std::make_unique<MergeLock>(path, 0);
    QVERIFY(busy->isLocked());
    field.clearText();
    QVERIFY(field.text().isEmpty());
    QVERIFY(History(path).entries().isEmpty());
    // In the draft, whatever the field holds.
    QTRY_COMPARE_WITH_TIMEOUT(draftTexts(tools.draft().filePath()), (QStringList{text, QString()}), 20000);
    field.AddLetter(QStringLiteral("بعد"));
    QTRY_COMPARE_WITH_TIMEOUT(draftTexts(tools.draft().filePath()), (QStringList{text, QStringLiteral("بعد")}), 20000);
    busy.reset();
    QTRY_COMPARE_WITH_TIMEOUT(History(path).entries().size(), 1, 20000);
    QCOMPARE(History(path).fullText(0), text);
    QTRY_COMPARE_WITH_TIMEOUT(draftTexts(tools.draft().filePath()), QStringList{QStringLiteral("بعد")}, 20000);
}

void TestRemember::damagedLongTextIsToldAndMarked_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("moreThanTheHead");
    QTest::newRow("cut short") << "cut" << true;
    QTest::newRow("same size, other bytes") << "changed" << false;
    QTest::newRow("gone") << "removed" << false;
    QTest::newRow("a history of an older version") << "cut, no size noted" << true;
}

// A long text's own file that is not what the history noted is set aside
// and told; the entry says it is damaged and gives back what there is.
void TestRemember::damagedLongTextIsToldAndMarked()
{
    QFETCH(QString, damage);
    QFETCH(bool, moreThanTheHead);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("h.json"));
    const QString big = persian(QStringLiteral("آسیب"), true);
    const QString small = persian(QStringLiteral("کوچک"), false);
    {
        History history(path);
        QVERIFY(history.add(big));
        QVERIFY(history.add(small));
    }
    QCOMPARE(longTextFiles(dir).size(), 1);
    const QString file = dir.filePath(QStringLiteral("history/") + longTextFiles(dir).first());
    QByteArray bytes = readAll(file);
    if (damage.startsWith(u"cut"))
        bytes.truncate(bytes.size() / 2 + 1); // in the middle of a letter
    else if (damage == u"changed")
        bytes.replace(bytes.indexOf("\xDA\xA9"), 2, "\xDA\xAF"); // one keheh becomes gaf
    if (damage == u"removed")
        QVERIFY(QFile::remove(file));
    else
        writeAll(file, bytes);
    if (damage.endsWith(u"no size noted")) {
        const QString json = QString::fromUtf8(readAll(path)).remove(QRegularExpression(QStringLiteral("\"bytes\":[0-9]+,")));
        writeAll(path, json.toUtf8());
    }

    History history(path);
    QCOMPARE(history.fullText(0), small);
    const History::Entry entry = history.entries().at(1);
    // Marked before it is opened, from its size alone, when the size was noted.
    QCOMPARE(History::label(entry).contains(u"damaged"), damage != u"changed" && !damage.endsWith(u"noted"));
    const qsizetype notes = SetAsideNotes::instance().notes().size();
    bool whole = true;
    const QString back = history.fullText(1, &whole);
    QVERIFY(!whole);
    QVERIFY(back.startsWith(entry.text));
    QVERIFY(back.size() < big.size());
    QVERIFY(big.startsWith(back.left(back.size() - 1))); // at most a cut letter at the end differs
    QCOMPARE(back.size() > entry.text.size(), moreThanTheHead);
    QCOMPARE(SetAsideNotes::instance().notes().size(), notes + (damage == u"removed" ? 0 : 1));
    QVERIFY(!QFile::exists(file));
    QVERIFY(History::isDamaged(entry));
    QVERIFY(History::label(entry).contains(u"damaged"));
    QCOMPARE(QDir(dir.filePath(QStringLiteral("history"))).entryList(QDir::Files).size(), damage == u"removed" ? 0 : 1);

    // Restored, the user is told; the field gets what there is.
    CompositionArea field;
    RememberTools tools(&field, nullptr, std::make_unique<History>(path), dir.path());
    QSignalSpy told(&tools, &RememberTools::told);
    tools.restore(1);
    QCOMPARE(told.size(), 1);
    QCOMPARE(field.text(), entry.text);
}

void TestRemember::cutDraftIsTold_data()
{
    const QString first = QStringLiteral("می\u200Cروم به کتاب\u200Cخانه\nفي المَدْرَسَةِ");
    const QString second = persian(QStringLiteral("دوم"), true);
    const QString written = QDir::temp().filePath(QStringLiteral("zarnab-draft-%1").arg(QCoreApplication::applicationPid()));
    QVERIFY(DraftFile::write(written, {first, second}));
    const QByteArray whole = readAll(written);
    QFile::remove(written);
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("isWhole");
    QTest::newRow("whole, two texts") << whole << QStringList{first, second} << true;
    const QByteArray half = whole.left(whole.size() / 2 + 1);
    QString halfText = QString::fromUtf8(half);
    if (halfText.endsWith(QChar::ReplacementCharacter))
        halfText.chop(1); // a letter cut in two
    QTest::newRow("cut in half") << half << QStringList{halfText} << false;
    QTest::newRow("cut in its last line") << whole.chopped(10) << QStringList{first + second} << false;
    QByteArray changed = whole;
    changed.replace(changed.indexOf("\xDA\xA9"), 2, "\xDA\xAF"); // a keheh becomes gaf
    QTest::newRow("changed") << changed << QStringList{QString::fromUtf8(changed.left(changed.lastIndexOf('\0')))} << false;
    QTest::newRow("an older version's plain draft") << first.toUtf8() << QStringList{first} << false;
    // Lone surrogates (a field can hold them) at the seam of two texts stay
    // two characters, each as UTF-8 writes a lone one, not one pair.
    const QStringList halves{QStringLiteral("نیم\xD83D"), QStringLiteral("\xDE00نیم")};
    QVERIFY(DraftFile::write(written, halves));
    QTest::newRow("lone surrogates at the seam")
        << readAll(written)
        << QStringList{QString::fromUtf8(halves.at(0).toUtf8()), QString::fromUtf8(halves.at(1).toUtf8())} << true;
    QFile::remove(written);
}

// A draft whose last line is missing or wrong gives back what is there, and
// the user is told it may be short.
void TestRemember::cutDraftIsTold()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, texts);
    QFETCH(bool, isWhole);
    QTemporaryDir dir;
    writeAll(dir.filePath(QStringLiteral("draft.txt")), bytes);
    CompositionArea field;
    RememberTools tools(&field, nullptr, std::make_unique<History>(dir.filePath(QStringLiteral("h.json"))), dir.path());
    const QList<Draft::LeftOver> left = tools.draft().leftOvers();
    QCOMPARE(left.size(), texts.size());
    for (qsizetype i = 0; i < left.size(); ++i) {
        QCOMPARE(left.at(i).text, texts.at(i));
        QCOMPARE(left.at(i).whole, isWhole);
    }
    QSignalSpy told(&tools, &RememberTools::told);
    QCOMPARE(tools.recoverDrafts(), texts.size());
    QCOMPARE(told.size(), isWhole ? 0 : 1);
    QCOMPARE(tools.history().fullText(0), texts.last());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("draft.txt"))));
}

// A signal ends the program without its destructors: the text is kept and
// no lock stays behind.
void TestRemember::signalLeavesNoLock()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("h.json"));
    CompositionArea field;
    RememberTools tools(&field, nullptr, std::make_unique<History>(path), dir.path());
    field.AddLetter(QStringLiteral("پایان"));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("draft.txt.lock"))));
    Q_EMIT EndSignals::instance().ending(SIGTERM);
    QCOMPARE(History(path).fullText(0), QStringLiteral("پایان"));
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.lock")}), QStringList());
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("draft*")}), QStringList());
}

// Neither the history nor the draft can be written: the close asks first.
void TestRemember::closeAsksWhenTheTextCanBeKeptNowhere()
{
    QTemporaryDir dir;
    const ReadOnlyFolder folder(dir.filePath(QStringLiteral("ro")));
    if (!folder.ok)
        QSKIP("no read-only folder can be made here");
    const QString ro = folder.path;
    QWidget window;
    auto *field = new CompositionArea(&window);
    new RememberTools(field, &window, std::make_unique<History>(ro + QStringLiteral("/h.json")), ro);
    window.show();
    field->AddLetter(QStringLiteral("نباید گم شود"));
    // Answers the question that the close asks, by one of its buttons.
    QStringList asked;
    const auto answer = [&asked](const QString &button) {
        QTimer::singleShot(0, [&asked, button] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                asked.append(QStringLiteral("nothing asked"));
                return;
            }
            asked.append(box->objectName());
            for (QAbstractButton *each : box->buttons()) {
                if (each->accessibleName().isEmpty())
                    asked.append(QStringLiteral("a button without a name"));
            }
            QAbstractButton *chosen = button.isEmpty() ? box->button(QMessageBox::Cancel)
                                                       : box->findChild<QPushButton *>(button);
            if (chosen)
                chosen->click();
            else
                box->reject();
        });
    };
    answer(QString()); // Cancel
    QVERIFY(!window.close());
    QCOMPARE(asked, QStringList{QStringLiteral("closeQuestion")});
    QCOMPARE(field->text(), QStringLiteral("نباید گم شود"));
    asked.clear();
    answer(QStringLiteral("closeAnyway"));
    QVERIFY(window.close());
    QCOMPARE(asked, QStringList{QStringLiteral("closeQuestion")});
}

void TestRemember::draftFollowsTheTextAndGoesOnClose()
{
    QTemporaryDir dir;
    QWidget window;
    auto *field = new CompositionArea(&window);
    auto *tools = new RememberTools(field, &window, std::make_unique<History>(dir.filePath(QStringLiteral("h.json"))),
                                    dir.path());
    // A run that is never written in claims no draft.
    QVERIFY(tools->draft().filePath().isEmpty());
    window.show();
    field->AddLetter(QStringLiteral("به کتاب\u200Cخانه"));
    const QString draft = tools->draft().filePath();
    QCOMPARE(draft, dir.filePath(QStringLiteral("draft.txt")));
    field->newLine();
    field->AddLetter(QStringLiteral("في المَدْرَسَةِ"));
    QTRY_COMPARE_WITH_TIMEOUT(draftTexts(draft), QStringList{QStringLiteral("به کتاب\u200Cخانه\nفي المَدْرَسَةِ")}, 20000);
    // Emptied: the draft goes too.
    field->clearText();
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(draft), 20000);
    field->AddLetter(QStringLiteral("x"));
    QVERIFY(window.close());
    QVERIFY(!QFile::exists(draft));
    QCOMPARE(History(dir.filePath(QStringLiteral("h.json"))).entries().first().text, QStringLiteral("x"));
}

// `lines` one after the other, each ending in a break, until there are at
// least `units`.
static QString repeatedLines(const QStringList &lines, qsizetype units)
{
    QString out;
    for (qsizetype i = 0; out.size() < units; ++i)
        out += lines[i % lines.size()] + u'\n';
    return out;
}

// Gathers a text taken in slices into `got`; `done` once it is all there.
static TextSnapshot::Slices gathering(QString &got, bool &done)
{
    return {[&got] { got.clear(); }, [&got](const QString &part) { got += part; }, [&done] { done = true; }, {}};
}

// A field in a window whose texts are kept, its draft in a folder of its own.
struct FieldWithDraft {
    QTemporaryDir dir;
    QWidget window;
    CompositionArea *field = new CompositionArea(&window);
    RememberTools *tools = new RememberTools(field, &window,
                                             std::make_unique<History>(dir.filePath(QStringLiteral("h.json"))), dir.path());
};

// A big text is copied for the draft a few paragraphs at a time, exactly,
// and taken again when it changes meanwhile.
void TestRemember::bigDraftTakenInSlices()
{
    const QString big = repeatedLines({QStringLiteral("به کتاب\u200Cخانه می\u200Cروم"), QStringLiteral("في المَدْرَسَةِ\u00A0٣"),
                                       QString(), QStringLiteral("a\tb")},
                                      TextSnapshot::kAtOnceUnits * 2);
    FieldWithDraft kept;
    CompositionArea *field = kept.field;
    RememberTools *tools = kept.tools;
    field->setText(big);
    QCOMPARE(TextSnapshot::wholeText(*field->document()), big);

    TextSnapshot snapshot(field->document());
    QString got;
    bool done = false;
    snapshot.takeInSlices(gathering(got, done));
    QVERIFY(!done); // not in one go
    QTRY_VERIFY_WITH_TIMEOUT(done, 60000);
    QCOMPARE(got, big);

    done = false;
    snapshot.takeInSlices(gathering(got, done));
    QCoreApplication::processEvents(); // a slice or so taken
    QTextCursor(field->document()).insertText(QStringLiteral("اول "));
    QTRY_VERIFY_WITH_TIMEOUT(done, 60000);
    QCOMPARE(got, QStringLiteral("اول ") + big);
    QVERIFY(snapshot.restarts() > 0);

    // Underlines laid over the text between slices, as the spell check does
    // all along a big text, leave the text as it is: nothing is taken again.
    struct Underliner : QSyntaxHighlighter {
        using QSyntaxHighlighter::QSyntaxHighlighter;
        void highlightBlock(const QString &text) override
        {
            QTextCharFormat wavy;
            wavy.setUnderlineStyle(QTextCharFormat::WaveUnderline);
            setFormat(0, int(text.size()), wavy);
        }
    } underliner(static_cast<QObject *>(nullptr));
    underliner.setDocument(field->document());
    done = false;
    const int revision = field->document()->revision();
    snapshot.takeInSlices(gathering(got, done));
    for (QTextBlock b = field->document()->begin(); !done && b.isValid(); b = b.next().next().next()) {
        underliner.rehighlightBlock(b);
        QCoreApplication::processEvents();
    }
    QTRY_VERIFY_WITH_TIMEOUT(done, 60000);
    QVERIFY(field->document()->revision() != revision); // the underlines were laid while it was taken
    QCOMPARE(snapshot.restarts(), 0);
    QCOMPARE(got, QStringLiteral("اول ") + big);

    // The draft the field keeps is that text.
    QTRY_VERIFY_WITH_TIMEOUT(draftTexts(tools->draft().filePath()) == QStringList{QStringLiteral("اول ") + big}, 60000);
}

// Taken for the draft, a big text is handed over a slice at a time, never
// whole: the slices since the last start make the text exactly (pairs,
// ZWNJ and marks at their edges), an edit takes it again from its start,
// no slice comes while the taker is not ready, and the draft written from
// them is the text.
void TestRemember::bigDraftHandedOverInSlices()
{
    const QString big = repeatedLines({QStringLiteral("\U0001F600به کتاب\u200Cخانه می\u200Cروم\U0001F600"),
                                       QStringLiteral("في المَدْرَسَةِ\u00A0٣\u064B"), QString(), QStringLiteral("a\tb\u200C")},
                                      TextSnapshot::kAtOnceUnits * 3);
    FieldWithDraft kept;
    CompositionArea *field = kept.field;
    RememberTools *tools = kept.tools;
    field->setText(QString(big).replace(u'\n', QStringLiteral("\r\n")));

    TextSnapshot snapshot(field->document());
    QStringList parts;
    int begun = 0;
    bool ended = false;
    bool ready = true;
    const auto slices = [&] {
        return TextSnapshot::Slices{[&] { ++begun, parts.clear(); }, [&](const QString &part) { parts << part; },
                                    [&] { ended = true; }, [&] { return ready; }};
    };
    snapshot.takeInSlices(slices());
    QVERIFY(!ended);
    QTRY_VERIFY_WITH_TIMEOUT(ended, 60000);
    QCOMPARE(begun, 1);
    QVERIFY(parts.size() > 1);
    for (const QString &part : std::as_const(parts))
        QVERIFY(part.size() < big.size() && part.endsWith(u'\n')); // whole paragraphs
    QVERIFY(parts.join(QString()) == big);

    ended = false;
    begun = 0;
    snapshot.takeInSlices(slices());
    QCoreApplication::processEvents(); // a slice or so taken
    QTextCursor(field->document()).insertText(QStringLiteral("اول "));
    ready = false;
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    const qsizetype whileWaiting = parts.size();
    QTest::qWait(20);
    QCoreApplication::processEvents();
    QCOMPARE(parts.size(), whileWaiting);
    QVERIFY(!ended);
    ready = true;
    QTRY_VERIFY_WITH_TIMEOUT(ended, 60000);
    QCOMPARE(begun, 2);
    QVERIFY(parts.join(QString()) == QStringLiteral("اول ") + big);

    // The field's own draft, written slice by slice, is that text.
    QTRY_VERIFY_WITH_TIMEOUT(draftTexts(tools->draft().filePath()) == QStringList{QStringLiteral("اول ") + big}, 60000);
    field->AddLetter(QStringLiteral("\u200Cها"));
    QTRY_VERIFY_WITH_TIMEOUT(draftTexts(tools->draft().filePath()) == QStringList{QStringLiteral("اول ") + big + QStringLiteral("\u200Cها")}, 60000);
}

// Written a megabyte at a time, the text comes out byte for byte, a
// surrogate pair across the edge of a piece included.
void TestRemember::textWrittenInPiecesIsWhole()
{
    QTemporaryDir dir;
    // The letters fill units 0 to 1,048,574. The emoji's first surrogate is then unit 1,048,575,
    // the last of the first 2^20, and its second surrogate opens the next piece. Encoding the two
    // halves apart would spoil the character.
    const QString text = QString((1 << 20) - 1, u'a') + QStringLiteral("\U0001F600ب\u200Cها\n") + QString(5000, u'پ');
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    QVERIFY(UserFile::writeText(path, text));
    QCOMPARE(readAll(path), text.toUtf8());
}

void TestRemember::draftOfAnEndedRunIsGivenBack()
{
    QTemporaryDir dir;
    const QString text = QStringLiteral("سلام باب\nمی\u200Cروم");
    writeAll(dir.filePath(QStringLiteral("draft.txt")), text.toUtf8());
    writeAll(dir.filePath(QStringLiteral("draft-3.txt")), "  \n"); // nothing worth keeping
    CompositionArea field;
    RememberTools tools(&field, nullptr, std::make_unique<History>(dir.filePath(QStringLiteral("h.json"))), dir.path());
    // It is not taken over by this run.
    QVERIFY(tools.draft().saveNow());
    // The name draft.txt is taken by the file of the earlier run, so this run gets the next free
    // one and does not overwrite it.
    QCOMPARE(tools.draft().filePath(), dir.filePath(QStringLiteral("draft-2.txt")));
    QSignalSpy told(&tools, &RememberTools::textsRecovered);
    // Only the draft with text is counted. The blank one is deleted all the same, as checked
    // below.
    QCOMPARE(tools.recoverDrafts(), 1);
    QCOMPARE(told.size(), 1);
    QCOMPARE(tools.history().fullText(0), text);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("draft.txt"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("draft-3.txt"))));
    QVERIFY(field.text().isEmpty()); // the field starts empty as ever
    QCOMPARE(tools.recoverDrafts(), 0);
}

void TestRemember::damagedDraftIsSetAside()
{
    QTemporaryDir dir;
    // The length keeps the zero byte and the word after it; without it the array would end after
    // two bytes.
    writeAll(dir.filePath(QStringLiteral("draft.txt")), QByteArray("\xff\xfe\x00garbage", 10));
    CompositionArea field;
    RememberTools tools(&field, nullptr, std::make_unique<History>(dir.filePath(QStringLiteral("h.json"))), dir.path());
    // A draft that cannot be read is not counted as recovered. It is renamed with its bytes
    // unchanged, and the note gives the path it had before.
    QCOMPARE(tools.recoverDrafts(), 0);
    const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("draft.txt.damaged-*")});
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readAll(dir.filePath(aside.first())), QByteArray("\xff\xfe\x00garbage", 10));
    QCOMPARE(SetAsideNotes::instance().notes().last().path, dir.filePath(QStringLiteral("draft.txt")));
}

void TestRemember::runningCopiesKeepDraftsApart()
{
    QTemporaryDir dir;
    Draft first([] { return QStringLiteral("first"); }, dir.path());
    Draft second([] { return QStringLiteral("second"); }, dir.path());
    QVERIFY(first.saveNow());
    QVERIFY(second.saveNow());
    QVERIFY(first.filePath() != second.filePath());
    // A copy still running holds its draft: it is nobody's left-over.
    QVERIFY(first.leftOvers().isEmpty());
    QVERIFY(second.leftOvers().isEmpty());
    first.discard();
    QVERIFY(!QFile::exists(first.filePath()));
    QCOMPARE(draftTexts(second.filePath()), QStringList{QStringLiteral("second")});
}

void TestRemember::openKeepsTheReplacedText()
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.txt"));
    writeAll(in, "opened");
    CompositionArea field;
    RememberTools tools(&field, nullptr, std::make_unique<History>(dir.filePath(QStringLiteral("h.json"))), dir.path());
    field.AddLetter(QStringLiteral("written before"));
    QSignalSpy opened(&tools, &RememberTools::openFinished);
    tools.openFile(in);
    // wait succeeds only for a signal sent after it starts, so this also requires that opening
    // ends later, from the event loop, and not inside openFile.
    QVERIFY(opened.wait(60000));
    QCOMPARE(field.text(), QStringLiteral("opened"));
    QCOMPARE(tools.history().fullText(0), QStringLiteral("written before"));
}

void TestRemember::looksBinary_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("binary");
    // Tab, carriage return and form feed are control characters that occur in ordinary text, so
    // they must not count against it.
    QTest::newRow("utf-8 text") << QStringLiteral("سلام\r\n\tمی\u200Cروم\f").toUtf8() << false;
    // Bytes that are not valid UTF-8 do not make a file binary: older Persian and Arabic texts
    // look like this.
    QTest::newRow("windows-1256") << QByteArray("\xd3\xe1\xc7\xe3\r\nA") << false;
    QTest::newRow("empty") << QByteArray() << false;
    // The literal is split because the E after \x7f would be read as one more hex digit.
    QTest::newRow("elf") << QByteArray("\x7f" "ELF\x02\x01\x01\x00\x00", 9) << true;
    QTest::newRow("png") << QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR", 16) << true;
    QTest::newRow("utf-16 without a mark") << QByteArray("s\x00a\x00", 4) << true;
    QTest::newRow("control characters") << QByteArray("\x01\x02\x03\x04" "abc") << true;
}

void TestRemember::looksBinary()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, binary);
    QCOMPARE(RememberTools::looksBinary(bytes), binary);
}

void TestRemember::historyLabel()
{
    const History::Entry e{QStringLiteral("یک دو سه چهار پنج شش هفت"), QDateTime(QDate(2031, 5, 6), QTime(7, 8))};
    const QString label = History::label(e);
    QVERIFY2(label.contains(QStringLiteral("یک دو سه چهار پنج…")), qPrintable(label));
    QVERIFY(!label.contains(QStringLiteral("شش")));
    // Only the year, 2031, contains 31, so the check holds for a year of two digits or four, in
    // whatever order the date is written.
    QVERIFY2(label.contains(QStringLiteral("31")), qPrintable(label));
    // One long word is cut too, and breaks never reach the menu.
    const QString one = History::label({QString(100, QChar(0x0628)) + QStringLiteral("\nx"), QDateTime::currentDateTime()});
    QVERIFY(one.size() < 80);
    QVERIFY(!one.contains(u'\n'));
}

void TestRemember::restoreIsOneUndoableStep()
{
    QTemporaryDir dir;
    CompositionArea field;
    RememberTools tools(&field, nullptr, std::make_unique<History>(dir.filePath(QStringLiteral("h.json"))));
    tools.history().add(QStringLiteral("بازگشت\nدو خط"));
    field.AddLetter(QStringLiteral("ab"));
    tools.restore(0);
    // The history holds the break as LF and the field gives it back as CR LF.
    QCOMPARE(field.text(), QStringLiteral("بازگشت\r\nدو خط"));
    // The replaced text went into the history rather than being lost.
    QCOMPARE(tools.history().entries().first().text, QStringLiteral("ab"));
    // A single undo must bring back the old text, so removing it and putting in the new one have
    // to form one edit.
    field.undo();
    QCOMPARE(field.text(), QStringLiteral("ab"));
    tools.restore(99); // out of range: nothing happens
    QCOMPARE(field.text(), QStringLiteral("ab"));
}

void TestRemember::clearAndCloseKeepTheText()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("h.json"));
    QWidget window;
    auto *field = new CompositionArea(&window);
    new RememberTools(field, &window, std::make_unique<History>(path));

    field->AddLetter(QStringLiteral("abc")); // too short to keep
    field->clearText();
    field->AddLetter(QStringLiteral("abcd"));
    field->clearText();
    // Three letters are dropped and four are kept, hence one entry. It is read from the file, so
    // clearing must have written it at once.
    QCOMPARE(History(path).entries().size(), 1);
    QCOMPARE(History(path).entries().first().text, QStringLiteral("abcd"));

    window.show();
    field->AddLetter(QStringLiteral("x")); // on close, any text counts
    field->newLine();
    field->AddLetter(QStringLiteral("y"));
    QVERIFY(window.close());
    QCOMPARE(History(path).entries().first().text, QStringLiteral("x\ny"));
}

void TestRemember::menuEntries()
{
    QTemporaryDir dir;
    CompositionArea field;
    RememberTools tools(&field, nullptr, std::make_unique<History>(dir.filePath(QStringLiteral("h.json"))));
    {
        QMenu menu;
        tools.addEntries(&menu);
        auto *recent = menu.findChild<QMenu *>(QStringLiteral("recentTextsMenu"));
        QVERIFY(recent);
        QVERIFY(!recent->isEnabled());
        QVERIFY(!menu.findChild<QAction *>(QStringLiteral("clearHistory"))->isEnabled());
    }
    tools.history().add(QStringLiteral("first & second"));
    tools.history().add(QStringLiteral("newest"));
    QMenu menu;
    tools.addEntries(&menu);
    auto *recent = menu.findChild<QMenu *>(QStringLiteral("recentTextsMenu"));
    QCOMPARE(recent->actions().size(), 2);
    QVERIFY(recent->actions().at(1)->text().contains(QStringLiteral("first && second")));
    // A text kept while the menu is open (another copy's, one waiting) moves
    // the list: the entry chosen is still the one shown.
    QVERIFY(History(tools.history().filePath()).add(QStringLiteral("meanwhile")));
    tools.history().reload();
    recent->actions().at(1)->trigger();
    QCOMPARE(field.text(), QStringLiteral("first & second"));
    menu.findChild<QAction *>(QStringLiteral("clearHistory"))->trigger();
    QVERIFY(tools.history().entries().isEmpty());
}

void TestRemember::saveThenOpenGivesTheSameBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("ends");
    const QByteArray lines = QStringLiteral("سلام\nبِسْمِ اللّٰهِ\n\nمی‌خواهم x\u200f!").toUtf8();
    QByteArray crlf = lines;
    crlf.replace("\n", "\r\n");
    QTest::newRow("LF") << lines << int(LineEnds::LF);
    QTest::newRow("LF, final break") << lines + "\n" << int(LineEnds::LF);
    QTest::newRow("CR LF") << crlf << int(LineEnds::CRLF);
    QTest::newRow("CR LF, final break") << crlf + "\r\n" << int(LineEnds::CRLF);
    // With no break in the text, the choice of CR LF must add nothing.
    QTest::newRow("one line") << QByteArray("plain") << int(LineEnds::CRLF);
    QTest::newRow("empty") << QByteArray() << int(LineEnds::LF);
    // Read in chunks and put in the field in slices.
    QByteArray lots;
    // At least three chunks, so reading has to cross chunk edges with breaks of two bytes in the
    // text.
    while (lots.size() < 3 * TextFile::kReadChunkBytes)
        lots += crlf + "\r\n";
    QTest::newRow("long, CR LF") << lots << int(LineEnds::CRLF);
}

void TestRemember::saveThenOpenGivesTheSameBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, ends);
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.txt"));
    const QString out = dir.filePath(QStringLiteral("out.txt"));
    writeAll(in, bytes);
    CompositionArea field;
    RememberTools tools(&field, nullptr, std::make_unique<History>(dir.filePath(QStringLiteral("h.json"))));
    field.AddLetter(QStringLiteral("before"));
    QSignalSpy opened(&tools, &RememberTools::openFinished);
    tools.openFile(in);
    QVERIFY(opened.wait(60000));
    QString error;
    QVERIFY2(tools.saveTo(out, LineEnds(ends), &error), qPrintable(error));
    // Breaks are LF once read and are written as ends asks. A final break must be neither added
    // nor lost, which the rows with and without one tell apart.
    QCOMPARE(readAll(out), bytes);
    // Opening was one step back to what was there.
    field.undo();
    QCOMPARE(field.text(), QStringLiteral("before"));
}

void TestRemember::refusesOrConvertsNonUtf8()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.txt"));
    const QByteArray cp1256("\xd3\xe1\xc7\xe3\r\nA"); // سلام in Windows-1256
    writeAll(path, cp1256);
    const TextFile::Read read = TextFile::read(path);
    // read does not guess another encoding: it reports NotUtf8, and the caller picks one for
    // decode.
    QCOMPARE(read.status, TextFile::Read::NotUtf8);
    QVERIFY(!TextFile::decode(cp1256, TextFile::Encoding::Utf8).ok);
    const TextFile::Decoded as1256 = TextFile::decode(cp1256, TextFile::Encoding::Windows1256);
    QVERIFY(as1256.ok);
    QCOMPARE(as1256.text, QStringLiteral("سلام\nA"));

    // A sequence cut at the end and an overlong encoding are not UTF-8 either.
    QVERIFY(!TextFile::decode(QStringLiteral("سل").toUtf8().chopped(1), TextFile::Encoding::Utf8).ok);
    // These two bytes would spell a slash, which UTF-8 allows only in its one-byte form.
    QVERIFY(!TextFile::decode(QByteArray("\xc0\xaf"), TextFile::Encoding::Utf8).ok);
    const TextFile::Decoded bom = TextFile::decode(QByteArray("\xef\xbb\xbfok"), TextFile::Encoding::Utf8);
    QCOMPARE(bom.text, QStringLiteral("ok"));
    QCOMPARE(TextFile::read(dir.filePath(QStringLiteral("missing"))).status, TextFile::Read::CannotRead);
}

// A file is read a chunk at a time: whatever lies across a chunk's edge
// comes out as Qt decodes the whole file, breaks as LF, in pieces that end
// after a break; a file that is not UTF-8 is told wherever the fault lies.
void TestRemember::readKeepsWhatLiesAcrossAChunkEdge_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8");
    const QByteArray paragraph = QStringLiteral("می\u200Cخواهم بِسْمِ \U0001F600 کتاب\u200Cها\r\n").toUtf8();
    const qsizetype edge = TextFile::kReadChunkBytes;
    // `first` bytes of `across` end the first chunk; paragraphs around.
    const auto lay = [&](const QByteArray &across, qsizetype first) {
        QByteArray b;
        while (b.size() + paragraph.size() < edge - first)
            b += paragraph;
        // Padding brings b to exactly edge - first bytes, so across starts there. With the
        // four-byte pair and first = 2, two bytes end the first chunk and two open the second.
        b += QByteArray(edge - first - b.size(), 'x');
        b += across;
        while (b.size() < 3 * edge)
            b += paragraph;
        return b;
    };
    const QByteArray pair = QStringLiteral("\U0001F600").toUtf8();
    const QByteArray zwnj = QStringLiteral("\u200C").toUtf8();
    const QByteArray mark = QStringLiteral("\u0650").toUtf8(); // kasra
    const QByteArray zwnbsp("\xEF\xBB\xBF");
    // Stops at 3, since with all four bytes in the first chunk nothing would lie across the edge.
    for (int first = 1; first < 4; ++first)
        QTest::addRow("surrogate pair, %d of its 4 bytes first", first) << lay(pair, first) << true;
    for (int first = 1; first < 3; ++first)
        QTest::addRow("ZWNJ, %d of its 3 bytes first", first) << lay(zwnj, first) << true;
    QTest::newRow("vowel mark, 1 of its 2 bytes first") << lay(mark, 1) << true;
    // The CR is the last byte of one chunk and the LF the first of the next; they must still
    // become one break.
    QTest::newRow("CR | LF") << lay("\r\n", 1) << true;
    // With first = 0 the character opens the second chunk. It is a byte order mark only at the
    // start of the file, so here it has to be kept.
    QTest::newRow("U+FEFF starting a chunk is text") << lay(zwnbsp + "a", 0) << true;
    QTest::newRow("byte order mark dropped") << zwnbsp + lay(pair, 2) << true;
    QTest::newRow("stray continuation byte before the edge") << lay("\x80", 1) << false;
    // A chunk that begins with a continuation byte is valid only if the chunk before left a
    // sequence open, which the padding here does not.
    QTest::newRow("stray continuation byte after the edge") << lay("\x80", 0) << false;
    // The edge falls after the first byte. The second continues the sequence, but an a stands
    // where the third should be.
    QTest::newRow("sequence broken across the edge") << lay(pair.first(2) + "ab", 1) << false;
    // Three of four bytes are left when the file ends, so bytes held back for a next chunk must be
    // counted as a fault at the end.
    QTest::newRow("sequence cut at the end") << lay(pair, 2) + pair.first(3) << false;
}

void TestRemember::readKeepsWhatLiesAcrossAChunkEdge()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    writeAll(path, bytes);
    const TextFile::Read read = TextFile::read(path);
    // head is the start of the raw file and is filled whether or not the text decodes.
    QVERIFY(!read.head.isEmpty() && bytes.startsWith(read.head));
    if (!utf8) {
        QCOMPARE(read.status, TextFile::Read::NotUtf8);
        QVERIFY(read.bytes == bytes); // whole, for another encoding
        QVERIFY(read.text.isEmpty());
        return;
    }
    QCOMPARE(read.status, TextFile::Read::Ok);
    QString expected = QString::fromUtf8(bytes);
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QVERIFY(read.text.join(QString()) == expected);
    // With a single piece the loop below would check nothing.
    QVERIFY(read.text.size() > 1);
    // The last piece is left out, because a file need not end with a break.
    for (qsizetype i = 0; i + 1 < read.text.size(); ++i)
        QVERIFY2(read.text.at(i).endsWith(u'\n'), qPrintable(QString::number(i)));
}

void TestRemember::saveFailsCleanlyInReadOnlyFolder()
{
    QTemporaryDir dir;
    const QString ro = dir.filePath(QStringLiteral("ro"));
    const ReadOnlyFolder folder(ro, [&] { writeAll(ro + QStringLiteral("/kept.txt"), "old"); });
    if (!folder.ok)
        QSKIP("no read-only folder can be made here");
    QString error;
    QVERIFY(!TextFile::save(ro + QStringLiteral("/new.txt"), QStringLiteral("x"), LineEnds::LF, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!TextFile::save(ro + QStringLiteral("/kept.txt"), QStringLiteral("x"), LineEnds::LF, &error));
    QCOMPARE(readAll(ro + QStringLiteral("/kept.txt")), QByteArray("old"));
    QCOMPARE(QDir(ro).entryList(QDir::Files), QStringList{QStringLiteral("kept.txt")});
}

void TestRemember::saveFailsCleanlyWhenDiskIsFull()
{
    QTemporaryDir dir;
    // 204,800 letters of two bytes each make 409,600 bytes, well over both the 4096-byte limit and
    // the 64 KB file system below.
    const QString big = QString(200 * 1024, QChar(0x0633));
    // File size limit: writes fail part way, as on a full disk, for any user.
    {
        const QString path = dir.filePath(QStringLiteral("limited.txt"));
        writeAll(path, "old");
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        // The copy keeps the hard limit. Only the soft one is lowered, so any user can raise it
        // again afterwards.
        rlimit small = saved;
        small.rlim_cur = 4096;
        // Writing past the limit sends SIGXFSZ, which ends the process by default. When it is
        // ignored, the write returns an error that save can report.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        QString error;
        // The result is checked only after the limit and the handler are restored: a failing
        // QVERIFY returns at once and would leave both in force for later tests.
        const bool saved1 = TextFile::save(path, big, LineEnds::LF, &error);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        QVERIFY(!saved1);
        QVERIFY(!error.isEmpty());
        QCOMPARE(readAll(path), QByteArray("old"));
        // Nothing half written may remain beside the old file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("limited.txt")});
    }
    // A really full file system, where mounting is allowed.
    const QString full = dir.filePath(QStringLiteral("full"));
    QDir().mkpath(full);
    TmpMount mount(full, "size=64k");
    if (!mount.ok)
        QSKIP("no right to mount a small file system here");
    const QString path = full + QStringLiteral("/t.txt");
    // These few bytes fit, so there is an earlier version that the failed save must leave alone.
    writeAll(path, "old");
    QString error;
    QVERIFY(!TextFile::save(path, big, LineEnds::CRLF, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readAll(path), QByteArray("old"));
    QCOMPARE(QDir(full).entryList(QDir::Files), QStringList{QStringLiteral("t.txt")});
}

// The field, menus and windows are widgets, which need the full application object this macro
// creates.
QTEST_MAIN(TestRemember)
#include "tst_remember.moc"
