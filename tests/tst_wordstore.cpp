#include "DictionaryService.h"
#include "WordStore.h"
#include "WriteNotes.h"

#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

class TestWordStore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void roundTrip();
    void damaged_data();
    void damaged();
    void serviceReportsDamage();
    void unwritableFolder();
    void copiesMergeTheirWords();
    void runningCopiesTakeInEachOthersWords();
    void unlearnTakesBackWhatWasAdded_data();
    void unlearnTakesBackWhatWasAdded();
};

void TestWordStore::roundTrip()
{
    QTemporaryDir dir;
    // The "sub" folder doesn't exist yet, so save() succeeds only if it creates it.
    const QString path = dir.filePath(u"sub/words.txt"_qs);
    WordStore store(path);
    QVERIFY(!store.load().damaged); // no file yet: empty, not damaged
    store.add(u"کتاب\u200cها");
    store.add(u"مُدَرِّسٌ", 3); // kept without its marks
    store.add(u"hello");       // not Arabic script: refused
    store.add(u"كتاب");        // folds onto the same key as کتاب: counted once more
    store.add(u"کتاب");
    QVERIFY(store.save());
    QVERIFY(!QFile::exists(path + u".damaged"_qs));

    WordStore again(path);
    QVERIFY(!again.load().damaged);
    // Five adds leave three entries: one is refused and two spellings share a key.
    QCOMPARE(again.size(), 3);
    QCOMPARE(again.count(u"مدرس"), 3);
    QCOMPARE(again.count(u"کتاب"), 2);
    // Found without the zero-width non-joiner it was added with, so lookups ignore that character.
    QVERIFY(again.contains(u"کتابها"));
    // The prefix itself only when asked for; the most counted first.
    QCOMPARE(again.complete(u"کتاب", 5), (QStringList{u"کتاب\u200cها"_qs}));
    // Counts 2 and 1 decide the order here.
    QCOMPARE(again.complete(u"کت", 5), (QStringList{u"کتاب"_qs, u"کتاب\u200cها"_qs}));
}

void TestWordStore::damaged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The number after "end" is the number of word lines, here one, which lets a reader detect
    // truncation.
    const QByteArray good = "zarnab-words 1\n" + QString::fromUtf16(u"کتاب\t2\n").toUtf8() + "end 1\n";
    // The explicit length keeps the trailing NULs; the literal is split so that the E isn't read
    // as part of the hex escape.
    QTest::newRow("garbage") << QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\0", 11);
    QTest::newRow("invalid utf-8") << QByteArray("zarnab-words 1\n\xd9\x43\xff\t1\nend 1\n");
    // Nine bytes are the tab, "2", a newline and "end 1" with its newline, so the file stops right
    // after the word.
    QTest::newRow("cut off in a line") << good.left(good.size() - 9);
    QTest::newRow("cut off before the end line") << good.left(good.indexOf("end"));
    QTest::newRow("count of lines wrong") << QByteArray(good).replace("end 1", "end 2");
    QTest::newRow("no header") << good.mid(good.indexOf('\n') + 1);
    QTest::newRow("not a count") << QByteArray(good).replace("\t2", "\tx");
    QTest::newRow("nul in a word") << QByteArray(good).replace("\t2", QByteArray("\0\t2", 3));
    QTest::newRow("empty file") << QByteArray();
}

void TestWordStore::damaged()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"words.txt"_qs);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    WordStore store(path);
    const WordStore::LoadReport report = store.load();
    QVERIFY(report.damaged);
    QCOMPARE(store.size(), 0);
    QVERIFY(!QFile::exists(path));
    QVERIFY(report.message.contains(report.setAsidePath));
    QFile aside(report.setAsidePath);
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), bytes); // kept as it was, for the user to look at
    // The next save starts a good file.
    store.add(u"سلام");
    QVERIFY(store.save());
    QVERIFY(!WordStore(path).load().damaged);
}

void TestWordStore::serviceReportsDamage()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(u"word-counts.txt"_qs));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\xff\xfe garbage");
    file.close();
    DictionaryService service;
    service.setDataFolder(dir.path());
    // Attached before wordCounts(), because that call is what loads the file and emits the signal.
    QSignalSpy damaged(&service, &DictionaryService::userDataDamaged);
    QCOMPARE(service.wordCounts().size(), 0);
    QCOMPARE(damaged.size(), 1);
    QCOMPARE(service.damageReports().size(), 1);
    QVERIFY(service.damageReports().first().contains(u"word-counts.txt"));
    const QStringList aside = QDir(dir.path()).entryList({u"word-counts.txt.damaged-*"_qs});
    QCOMPARE(aside.size(), 1);
}

void TestWordStore::unwritableFolder()
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(u"file"_qs));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = dir.filePath(u"file/words.txt"_qs); // its folder is a file
    WordStore store(path);
    store.add(u"سلام");
    QString error;
    QVERIFY(!store.save(&error));
    QVERIFY(!error.isEmpty());
    // Told as a failed write, not left for a save at the end that fails
    // unseen; the word waits for the next save.
    const auto told = [&path] {
        const QList<WriteNotes::Note> failing = WriteNotes::instance().failing();
        return std::any_of(failing.begin(), failing.end(), [&](const WriteNotes::Note &n) { return n.path == path; });
    };
    QTRY_VERIFY(told());
    QVERIFY(blocker.remove());
    QVERIFY(store.save());
    QTRY_VERIFY(!told());
    WordStore again(path);
    again.load();
    QVERIFY(again.contains(u"سلام"));
}

// Two copies of the program on one file: each one's words and counts are
// kept, whichever saves last; a word removed in one goes.
void TestWordStore::copiesMergeTheirWords()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"words.txt"_qs);
    {
        WordStore before(path);
        before.load();
        before.add(u"کتاب‌خانه", 4);
        before.add(u"قلم");
        QVERIFY(before.save());
    }
    WordStore one(path);
    WordStore two(path);
    one.load();
    two.load();
    one.add(u"دفتر");
    one.add(u"کتاب‌خانه", 2);
    two.add(u"مدرسه");
    two.add(u"کتاب‌خانه", 3);
    two.remove(u"قلم");
    QVERIFY(one.save());
    QVERIFY(two.save());
    QVERIFY(one.save()); // nothing new: nothing counted twice

    WordStore after(path);
    QVERIFY(!after.load().damaged);
    QCOMPARE(after.size(), 3);
    QCOMPARE(after.count(u"کتاب‌خانه"), 4 + 2 + 3);
    QCOMPARE(after.count(u"دفتر"), 1);
    QCOMPARE(after.count(u"مدرسه"), 1);
    QVERIFY(!after.contains(u"قلم"));
    // A copy sees the others' words once it has saved.
    QVERIFY(two.contains(u"دفتر"));

    // The user dictionary of two services on one data folder: a word added
    // in each survives both.
    DictionaryService first;
    DictionaryService second;
    first.setDataFolder(dir.path());
    second.setDataFolder(dir.path());
    first.userWords().add(u"زرناب");
    QVERIFY(first.saveUserData());
    second.userWords().add(u"واژه‌نامه");
    QVERIFY(second.saveUserData());
    WordStore user(dir.filePath(u"user-words.txt"_qs));
    user.load();
    QVERIFY(user.contains(u"زرناب"));
    QVERIFY(user.contains(u"واژه‌نامه"));
}

// An undone word is taken back: gone when nothing else counted it, here
// and in the file, whatever another copy wrote meanwhile.
void TestWordStore::unlearnTakesBackWhatWasAdded_data()
{
    QTest::addColumn<int>("saved");   // counted in the file before
    QTest::addColumn<int>("here");    // added in this copy
    QTest::addColumn<int>("others");  // added by another copy meanwhile
    QTest::addColumn<bool>("saveFirst"); // this copy saved before the undo
    QTest::addColumn<int>("left");    // in the file at the end; 0 is none
    QTest::newRow("new word undone") << 0 << 1 << 0 << false << 0;
    QTest::newRow("new word saved, then undone") << 0 << 1 << 0 << true << 0;
    QTest::newRow("known word undone") << 3 << 1 << 0 << false << 3;
    QTest::newRow("counted twice, once undone") << 0 << 2 << 0 << true << 1;
    QTest::newRow("another copy counted it meanwhile") << 0 << 1 << 2 << true << 2;
}

void TestWordStore::unlearnTakesBackWhatWasAdded()
{
    QFETCH(int, saved);
    QFETCH(int, here);
    QFETCH(int, others);
    QFETCH(bool, saveFirst);
    QFETCH(int, left);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"words.txt"_qs);
    const QString word = u"کتاب‌ها"_qs;
    WordStore other(path);
    if (saved > 0) {
        other.add(word, saved);
        QVERIFY(other.save());
    }
    WordStore store(path);
    store.load();
    other.load();
    for (int i = 0; i < here; ++i)
        store.add(u"کتاب‌هَا"); // with a mark: the same word
    if (saveFirst)
        QVERIFY(store.save());
    if (others > 0) {
        other.add(word, others);
        QVERIFY(other.save());
    }
    store.unlearn(word);
    QCOMPARE(store.count(word), saved + here - 1);
    QCOMPARE(store.contains(word), saved + here - 1 > 0);
    QVERIFY(store.save());
    WordStore after(path);
    QVERIFY(!after.load().damaged);
    QCOMPARE(after.count(word), left);
    QCOMPARE(after.contains(word), left > 0);
    QCOMPARE(after.complete(u"کتا", 5).contains(word), left > 0);
}

// Two copies watching one file: what one saves, the other takes in without
// being asked, its own unsaved changes kept over it; saving then (from what
// it holds, not reading the file again) or before it has taken the other's
// in (merging on the file) keeps every word.
void TestWordStore::runningCopiesTakeInEachOthersWords()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"words.txt"_qs);
    WordStore one(path);
    WordStore two(path);
    one.load();
    two.load();
    one.watch();
    two.watch();
    two.add(u"مدرسه");
    two.add(u"قلم", 2);
    two.unlearn(u"قلم");
    one.add(u"کتاب\u200cخانه", 2);
    one.add(u"قلم", 5);
    QVERIFY(one.save());
    QTRY_COMPARE_WITH_TIMEOUT(two.count(u"کتاب\u200cخانه"), 2, 30000);
    QCOMPARE(two.count(u"مدرسه"), 1);
    QCOMPARE(two.count(u"قلم"), 5 + 2 - 1);
    QVERIFY(two.save());
    QTRY_COMPARE_WITH_TIMEOUT(one.count(u"مدرسه"), 1, 30000);
    QCOMPARE(one.count(u"قلم"), 6);

    // Saved at once, one after the other, before either has taken the other's in.
    one.add(u"دفتر");
    QVERIFY(one.save());
    two.add(u"مداد");
    two.remove(u"مدرسه");
    QVERIFY(two.save());
    WordStore after(path);
    QVERIFY(!after.load().damaged);
    QCOMPARE(after.size(), 4);
    QCOMPARE(after.count(u"کتاب\u200cخانه"), 2);
    QCOMPARE(after.count(u"قلم"), 6);
    QCOMPARE(after.count(u"دفتر"), 1);
    QCOMPARE(after.count(u"مداد"), 1);
    QTRY_COMPARE_WITH_TIMEOUT(one.count(u"مداد"), 1, 30000);
    QVERIFY(!one.contains(u"مدرسه"));
}

QTEST_GUILESS_MAIN(TestWordStore)
#include "tst_wordstore.moc"
