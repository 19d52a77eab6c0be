#include "Dictionary.h"
#include "DictionaryService.h"
#include "MappedFile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Files read in place: refused at once when they are no regular file, and a
// file cut short under its mapping reads as zeros instead of ending the
// program, down to the dictionary that answers from a kept lexicon.
class TestMappedCache : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void refusedAtOnce_data();
    void refusedAtOnce();
    void cutUnderTheMapping_data();
    void cutUnderTheMapping();
    void otherFaultsStillEnd();
    void lexiconCutWhileUsed_data();
    void lexiconCutWhileUsed();
};

void TestMappedCache::refusedAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("opens");
    QTest::newRow("regular") << u"regular"_qs << true;
    QTest::newRow("missing") << u"missing"_qs << false;
    QTest::newRow("FIFO") << u"fifo"_qs << false;
    QTest::newRow("folder") << u"folder"_qs << false;
    QTest::newRow("link to /dev/zero") << u"zero"_qs << false;
    QTest::newRow("larger than allowed") << u"large"_qs << false;
}

// None of these waits: a FIFO with no writer would hold a plain open() forever.
void TestMappedCache::refusedAtOnce()
{
    QFETCH(QString, kind);
    QFETCH(bool, opens);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"file"_qs);
    if (kind == u"regular" || kind == u"large") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(QByteArray(kind == u"large" ? 5000 : 100, 'x')) > 0);
    } else if (kind == u"fifo") {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == u"zero") {
        QVERIFY(QFile::link(u"/dev/zero"_qs, path));
    }
    MappedFile file(path, 4096);
    QCOMPARE(file.isOpen(), opens);
    QCOMPARE(file.errorString().isEmpty(), opens);
    QCOMPARE(file.map(), opens);
    if (opens)
        QCOMPARE(QByteArray(file.data(), qsizetype(file.size())), QByteArray(100, 'x'));
}

void TestMappedCache::cutUnderTheMapping_data()
{
    QTest::addColumn<qint64>("cutTo");
    QTest::newRow("emptied") << qint64(0);
    QTest::newRow("to one byte") << qint64(1);
    QTest::newRow("to a page and a half") << qint64(6144);
    QTest::newRow("by its last page") << qint64(4 * 4096);
}

void TestMappedCache::cutUnderTheMapping()
{
    QFETCH(qint64, cutTo);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"cache"_qs), other = dir.filePath(u"other"_qs);
    QByteArray bytes(5 * 4096, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(1 + i % 251);
    for (const QString &p : {path, other}) {
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    }
    MappedFile file(path, 1 << 20), untouched(other, 1 << 20);
    QVERIFY(file.map() && untouched.map());
    QCOMPARE(QByteArray(file.data(), 10), bytes.left(10));
    QVERIFY(!file.cut());

    QCOMPARE(::truncate(QFile::encodeName(path).constData(), cutTo), 0);
    const QByteArray seen(file.data(), qsizetype(file.size())); // every page touched
    QVERIFY(file.cut());
    // What the file still holds reads as before, up to the page the cut
    // falls in; from there on zeros.
    const qsizetype whole = qsizetype(cutTo / 4096 * 4096);
    QCOMPARE(seen.left(whole), bytes.left(whole));
    QCOMPARE(seen.mid(qMax<qsizetype>(qsizetype(cutTo), whole + 4096)),
             QByteArray(bytes.size() - qMax<qsizetype>(qsizetype(cutTo), whole + 4096), '\0'));
    // Another mapping is left as it was.
    QVERIFY(!untouched.cut());
    QCOMPARE(QByteArray(untouched.data(), qsizetype(untouched.size())), bytes);
}

// A fault in no watched mapping is no business of ours: it still ends the
// program, as it did before, rather than being caught or looping.
void TestMappedCache::otherFaultsStillEnd()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"plain"_qs);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(QByteArray(8192, 'x')) == 8192);
    }
    MappedFile watched(path, 1 << 20); // the handler is in place
    QVERIFY(watched.map());
    const QByteArray name = QFile::encodeName(path);
    const pid_t child = fork();
    if (child == 0) {
        alarm(20);
        const int fd = ::open(name.constData(), O_RDONLY);
        auto *plain = static_cast<volatile const char *>(mmap(nullptr, 8192, PROT_READ, MAP_SHARED, fd, 0));
        if (plain == MAP_FAILED || ftruncate(::open(name.constData(), O_WRONLY), 0) != 0)
            _exit(3);
        const char c = plain[4096];
        _exit(c == 0 ? 0 : 1); // not reached: the read faults
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY2(!WIFEXITED(status) || WEXITSTATUS(status) != 0, "an unwatched fault was swallowed");
    QVERIFY2(!WIFSIGNALED(status) || WTERMSIG(status) != SIGALRM, "an unwatched fault looped");
}

void TestMappedCache::lexiconCutWhileUsed_data()
{
    QTest::addColumn<qint64>("cutTo");
    QTest::newRow("emptied") << qint64(0);
    QTest::newRow("to its header") << qint64(64);
    QTest::newRow("to half") << qint64(-1);
}

// A kept lexicon cut short while its dictionary is in use (another program
// truncating it): lookups and completions go on with sane, perhaps empty,
// answers; the service then loads the dictionary again, off the caller's
// thread, and the file is built anew.
void TestMappedCache::lexiconCutWhileUsed()
{
    QFETCH(qint64, cutTo);
    QTemporaryDir dir;
    const QStringList words = {u"زرنابک"_qs, u"زرنابی"_qs, u"زرنابکار"_qs};
    {
        QFile aff(dir.filePath(u"fa_IR.aff"_qs)), dic(dir.filePath(u"fa_IR.dic"_qs));
        QVERIFY(aff.open(QIODevice::WriteOnly) && aff.write("SET UTF-8\n") > 0);
        QVERIFY(dic.open(QIODevice::WriteOnly) && dic.write(("3\n" + words.join(u'\n') + u'\n').toUtf8()) > 0);
    }
    DictionaryService service;
    service.setSearchPath({dir.path()});
    service.setCacheFolder(dir.filePath(u"cache"_qs));
    service.setDataFolder(dir.filePath(u"data"_qs));
    QVERIFY(service.waitUntilLoaded(Language::Persian));
    const std::shared_ptr<const Dictionary> used = service.use(Language::Persian);
    QVERIFY(used);
    QCOMPARE(used->complete(u"زرناب"_qs, 10), words);
    QVERIFY(!used->cacheCut());
    const DictionaryFiles files = DictionaryLocator::find(Language::Persian, {dir.path()});
    const QString kept = Dictionary::lexiconPath(files, {true, service.cacheFolder()});
    const qint64 size = QFileInfo(kept).size();
    QVERIFY2(size > 8 * 4096, "the lexicon spans enough pages to be cut in the middle");

    QCOMPARE(::truncate(QFile::encodeName(kept).constData(), cutTo < 0 ? size / 2 : cutTo), 0);
    // Every kind of question, each letter's completions reaching over the
    // whole index; answers are words of the lexicon or nothing.
    for (const QChar c : u"ابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهیزرناب"_qs) {
        const QString prefix(c);
        for (const QString &w : used->complete(prefix, 12))
            QVERIFY(w.size() <= PrefixIndex::maxKeyLength * 2);
        used->complete(prefix, 40, true);
        used->known(prefix + u"رناب"_qs);
        used->use(prefix);
        const SpellingIndex &spellings = used->spellingIndex();
        const SpellingIndex::Range range = spellings.next(spellings.all(), c.unicode());
        QVERIFY(range.end <= spellings.all().end);
        spellings.words(spellings.next(range, u'ر'));
    }
    const QStringList after = used->complete(u"زرناب"_qs, 10);
    for (const QString &w : after)
        QVERIFY2(words.contains(w) || w.isEmpty() || !w.startsWith(u"زرناب"_qs), qPrintable(w));
    QVERIFY(used->cacheCut());

    // The next request drops it and loads it again; the cut file is built anew.
    QVERIFY(!service.use(Language::Persian));
    QVERIFY(service.waitUntilLoaded(Language::Persian));
    const std::shared_ptr<const Dictionary> again = service.use(Language::Persian);
    QVERIFY(again && again != used);
    QVERIFY(!again->fromCache());
    QVERIFY(!again->cacheCut());
    QCOMPARE(again->complete(u"زرناب"_qs, 10), words);
    QCOMPARE(QFileInfo(kept).size(), size);
    QString error;
    QVERIFY(Dictionary::load(files, &error, nullptr, {true, service.cacheFolder()})->fromCache());
}

int main(int argc, char **argv)
{
    // The child that faults in otherFaultsStillEnd() passes through QtTest's
    // handler: no debugger for its stack, which would take longer than the test.
    qputenv("QTEST_DISABLE_STACK_DUMP", "1");
    QCoreApplication app(argc, argv);
    TestMappedCache test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mappedcache.moc"
