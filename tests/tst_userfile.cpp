/*
 * Tests writing, reading and locking of the user's files against real files in temporary folders,
 * with failures made by the operating system itself: a size limit, a named pipe, device files, a
 * file standing where a folder should be. Failed writes are followed through the signals and the
 * list of WriteNotes::instance(), which all the tests share. A test that makes a write fail
 * therefore ends with a successful write of the same path, so that the next one starts with
 * nothing failing.
 */
#include "MergeLock.h"
#include "TextFile.h"
#include "UserFile.h"
#include "WriteNotes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <optional>
#include <sys/types.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Gives a marker instead of empty bytes when the file cannot be opened, so a missing file never
// compares equal to an empty one.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Goes through plain QFile, not UserFile, so the starting state does not depend on the code under
// test. A failure aborts the run, as QVERIFY in a helper would only return from the helper.
void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// No file may grow past `bytes` while it lives: a write beyond fails with
// EFBIG, as one on a full disk fails with ENOSPC.
struct FileSizeLimit {
    // The limit holds for the whole process, not one file, so an instance should live only around
    // the writes meant to fail.
    rlimit old{};
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old);
        // Only the soft limit drops. An unprivileged process cannot raise a lowered hard limit, so
        // the destructor could not put the old one back.
        const rlimit low{bytes, old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &low);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old); }
};

} // namespace

class TestUserFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Only the files named: no partial file left beside them.
    QStringList filesIn(const QString &folder) const
    {
        // Hidden is needed to see a leftover whose name starts with a dot; sorting by name gives
        // the comparisons a fixed order.
        return QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The limit's signal would end the test; the write sees EFBIG instead.
        std::signal(SIGXFSZ, SIG_IGN);
        QVERIFY(m_dir.isValid());
    }

    void replacesWholeAndKeepsPermissions()
    {
        const QString path = m_dir.filePath(QStringLiteral("kept.txt"));
        put(path, "old");
        // 0640 differs both from the 0644 that a common umask gives new files and from a private
        // 0600, so finding it afterwards shows the mode was carried over.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        QVERIFY(UserFile::write(path, "new text"));
        QCOMPARE(contents(path), QByteArray("new text"));
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
        // Filtered by name because the other tests leave their files in the same folder.
        QCOMPARE(filesIn(m_dir.path()).filter(QStringLiteral("kept")), QStringList{QStringLiteral("kept.txt")});
    }

    void writesThroughALink()
    {
        const QString target = m_dir.filePath(QStringLiteral("target.json"));
        const QString link = m_dir.filePath(QStringLiteral("link.json"));
        put(target, "old");
        QVERIFY(QFile::link(target, link));
        QVERIFY(UserFile::write(link, "new"));
        // Renaming a new file over the link's own path would turn the link into a regular file and
        // leave the target at "old"; this check and the next catch that.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(contents(target), QByteArray("new"));
    }

    void makesTheFolder()
    {
        // Neither a nor a/b exists yet, so the write has to create both levels.
        const QString path = m_dir.filePath(QStringLiteral("a/b/c.txt"));
        QVERIFY(UserFile::writeText(path, u"سلام\u200Cها"));
        QCOMPARE(contents(path), QStringLiteral(u"سلام\u200Cها").toUtf8());
    }

    // A write that does not fit leaves the old file byte for byte, says why,
    // and is noted once for the window until a write succeeds again.
    void failedWriteKeepsTheOldFile_data()
    {
        // Both sizes pass the 1024-byte limit below, but the smaller text fits in the buffer, so
        // its error can surface as late as the flush, while the larger one already overflows it
        // during the write.
        QTest::addColumn<qsizetype>("size");
        QTest::newRow("below Qt's 16 KB buffer") << qsizetype(5000);
        QTest::newRow("above it") << qsizetype(200 * 1024);
    }
    void failedWriteKeepsTheOldFile()
    {
        QFETCH(qsizetype, size);
        const QString folder = m_dir.filePath(QStringLiteral("full-%1").arg(size));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/history.json");
        const QByteArray old = QByteArray("{\"texts\":[\"\u0645\u0646\"]}").repeated(3);
        put(path, old);
        QSignalSpy noted(&WriteNotes::instance(), &WriteNotes::noted);
        // The repeated piece is 9 bytes long, so the text comes out longer than size: 5000 gives
        // 715 pieces or 6435 bytes, still under 16 KB, and 204800 gives 263322.
        const QByteArray text = QByteArray("\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85 ").repeated(size / 7 + 1);
        QString error;
        {
            FileSizeLimit limit(1024);
            QVERIFY(!UserFile::write(path, text, &error));
            QVERIFY(!UserFile::write(path, text)); // told once, not twice
        }
        QVERIFY(!error.isEmpty());
        QCOMPARE(contents(path), old);
        QCOMPARE(filesIn(folder), QStringList{QStringLiteral("history.json")});
        // QTRY_COMPARE runs the event loop while it waits, so a signal delivered later is still
        // counted.
        QTRY_COMPARE(noted.size(), 1);
        const auto note = noted.first().first().value<WriteNotes::Note>();
        QCOMPARE(note.path, path);
        QVERIFY(WriteNotes::message(note).contains(QDir::toNativeSeparators(folder)));

        // Spied on only from here, after the failure, so the one signal expected belongs to the
        // good write below.
        QSignalSpy cleared(&WriteNotes::instance(), &WriteNotes::cleared);
        QVERIFY(UserFile::write(path, text));
        QCOMPARE(contents(path), text);
        QTRY_COMPARE(cleared.size(), 1);
        QVERIFY(WriteNotes::instance().failing().isEmpty());
    }

    // A writer that streams, given up by its caller: no file, no note.
    void cancelledWriterLeavesNothing()
    {
        const QString path = m_dir.filePath(QStringLiteral("cache.bin"));
        put(path, "old");
        {
            UserFile::Writer w;
            QVERIFY(w.open(path));
            QVERIFY(w.write("half"));
            w.cancel();
        }
        {
            // Unlike the writer above, this one is neither cancelled nor committed: its destructor
            // alone has to discard what was written through device().
            UserFile::Writer dropped; // never committed
            QVERIFY(dropped.open(path));
            QVERIFY(dropped.device().write("also half") == 9);
        }
        QCOMPARE(contents(path), QByteArray("old"));
        QCOMPARE(filesIn(m_dir.path()).filter(QStringLiteral("cache")), QStringList{QStringLiteral("cache.bin")});
        QVERIFY(WriteNotes::instance().failing().isEmpty());
    }

    // What is not a regular file is refused at once, saying why, by the
    // readers of the user's files and by Open: never a wait on a named pipe
    // with no writer, never /dev/zero read for ever.
    void notRegularFilesAreRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("why");
        const QString fifo = m_dir.filePath(QStringLiteral("pipe"));
        // mkfifo fails on a path that already exists, hence the check first.
        if (!QFileInfo::exists(fifo) && ::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0)
            qFatal("mkfifo");
        const QString zero = m_dir.filePath(QStringLiteral("zero-link"));
        QFile::link(QStringLiteral("/dev/zero"), zero);
        QTest::newRow("named pipe") << fifo << "named pipe";
        QTest::newRow("link to /dev/zero") << zero << "device";
        QTest::newRow("/dev/urandom") << "/dev/urandom" << "device";
        QTest::newRow("folder") << m_dir.path() << "folder";
    }
    void notRegularFilesAreRefused()
    {
        QFETCH(QString, path);
        QFETCH(QString, why);
        const UserFile::Read r = UserFile::read(path, 1 << 20);
        QCOMPARE(r.status, UserFile::Read::Failed);
        // The rows match on a word of the message, so rewording the errors in UserFile or TextFile
        // can break this test.
        QVERIFY2(r.error.contains(why), qPrintable(r.error));
        QVERIFY(r.bytes.isEmpty());
        QCOMPARE(UserFile::check(path).status, UserFile::Read::Failed);
        QCOMPARE(UserFile::readList(path, "zarnab-words 1", 1 << 20).status, UserFile::Read::Failed);
        const TextFile::Read opened = TextFile::read(path);
        QCOMPARE(opened.status, TextFile::Read::CannotRead);
        QVERIFY2(opened.error.contains(why), qPrintable(opened.error));
    }

    void capsAndCancel()
    {
        const QString path = m_dir.filePath(QStringLiteral("big.json"));
        // One byte over 3 MiB shows that the cap is inclusive: 3145728 refuses the file, 3145729
        // reads it whole.
        put(path, QByteArray(3 * 1024 * 1024 + 1, 'x'));
        QCOMPARE(UserFile::read(path, 3 * 1024 * 1024).status, UserFile::Read::Failed);
        QCOMPARE(UserFile::read(path, 3 * 1024 * 1024 + 1).bytes.size(), 3 * 1024 * 1024 + 1);
        QCOMPARE(UserFile::read(m_dir.filePath(QStringLiteral("none")), 10).status, UserFile::Read::Missing);
        // Set before the read starts, so the large cap cannot be the reason for the failure.
        const std::atomic_bool cancelled = true;
        QCOMPARE(UserFile::read(path, 1 << 30, &cancelled).status, UserFile::Read::Failed);
        QCOMPARE(TextFile::read(path, &cancelled).status, TextFile::Read::CannotRead);
        QCOMPARE(TextFile::read(path).status, TextFile::Read::Ok);
    }

    // The merge lock held by another copy only makes a change wait for a
    // later write, quietly. One that cannot even be made means the file
    // cannot be written either: told as a failed write of that file, until
    // a write of it works.
    void mergeLockThatCannotBeMadeIsTold_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("told");
        QTest::newRow("held by another copy") << "held" << false;
        QTest::newRow("its folder is a file") << "folder is a file" << true;
        QTest::newRow("a full disk") << "full" << true;
    }
    void mergeLockThatCannotBeMadeIsTold()
    {
        QFETCH(QString, how);
        QFETCH(bool, told);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("words.txt"));
        std::unique_ptr<MergeLock> other;
        if (how == u"held") {
            // Kept by the outer pointer until the test returns, so the lock is still held when the
            // second one is tried.
            other = std::make_unique<MergeLock>(path, 0);
            QVERIFY(other->isLocked());
        } else if (how == u"folder is a file") {
            put(dir.filePath(QStringLiteral("file")), "x");
            path = dir.filePath(QStringLiteral("file/words.txt"));
        }
        QSignalSpy noted(&WriteNotes::instance(), &WriteNotes::noted);
        QString why;
        {
            // Optional, so that only the full-disk row is limited. With 0 a file can still be
            // created, but not one byte written to it.
            std::optional<FileSizeLimit> full;
            if (how == u"full")
                full.emplace(0);
            const MergeLock lock(path, 0);
            // Lifted right after the attempt, before anything else in the process needs to write.
            full.reset();
            QVERIFY(!lock.isLocked());
            why = lock.noteIfUnwritable();
        }
        QCOMPARE(!why.isEmpty(), told);
        if (!told) {
            // Lets pending events run first; otherwise a note still queued would be missed and the
            // zero would prove nothing.
            QTest::qWait(0);
            QCOMPARE(noted.size(), 0);
            return;
        }
        QTRY_COMPARE(noted.size(), 1);
        const auto note = noted.first().first().value<WriteNotes::Note>();
        QCOMPARE(note.path, path);
        QVERIFY(WriteNotes::message(note).contains(why));
        // With the blocking file gone, the write below can make a folder of that name and so clear
        // the note.
        if (how == u"folder is a file")
            QVERIFY(QFile::remove(dir.filePath(QStringLiteral("file"))));
        QVERIFY(UserFile::write(path, "x"));
        QTRY_VERIFY(WriteNotes::instance().failing().isEmpty());
    }
};

// Runs the tests under a QCoreApplication: there is an event loop for the waits above, but no
// display is needed.
QTEST_GUILESS_MAIN(TestUserFile)
#include "tst_userfile.moc"
