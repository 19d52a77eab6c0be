#include "CompositionArea.h"
#include "History.h"
#include "RememberTools.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

using TextFile::LineEnds;

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A tmpfs of its own at `dir` (root only); unmounted when the test ends.
struct TmpMount {
    QString dir;
    bool ok = false;
    TmpMount(const QString &d, const char *options)
        : dir(d)
    {
        ok = ::mount("tmpfs", QFile::encodeName(d).constData(), "tmpfs", 0, options) == 0;
    }
    ~TmpMount()
    {
        if (ok)
            ::umount(QFile::encodeName(dir).constData());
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
    void historyLabel();
    void restoreIsOneUndoableStep();
    void clearAndCloseKeepTheText();
    void menuEntries();
    void saveThenOpenGivesTheSameBytes_data();
    void saveThenOpenGivesTheSameBytes();
    void refusesOrConvertsNonUtf8();
    void saveFailsCleanlyInReadOnlyFolder();
    void saveFailsCleanlyWhenDiskIsFull();
};

void TestRemember::historyKeepsNewestFirstWithoutDuplicates()
{
    QTemporaryDir dir;
    History h(dir.filePath(QStringLiteral("sub/history.json")));
    QVERIFY(h.entries().isEmpty());
    QVERIFY(h.add(QStringLiteral("one")));
    QVERIFY(h.add(QStringLiteral("two")));
    QVERIFY(h.add(QStringLiteral("  \n ")));
    QVERIFY(h.add(QStringLiteral("one")));
    QCOMPARE(h.entries().size(), 2);
    QCOMPARE(h.entries().at(0).text, QStringLiteral("one"));
    QCOMPARE(h.entries().at(1).text, QStringLiteral("two"));

    for (int i = 0; i < History::kMaxEntries + 7; ++i)
        h.add(QString::number(i));
    QCOMPARE(h.entries().size(), History::kMaxEntries);
    QCOMPARE(h.entries().first().text, QString::number(History::kMaxEntries + 6));
    QCOMPARE(h.entries().last().text, QStringLiteral("7"));

    QVERIFY(h.clear());
    QVERIFY(History(h.filePath()).entries().isEmpty());
}

void TestRemember::historySurvivesReload()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.json"));
    const QDateTime when(QDate(2024, 3, 1), QTime(9, 30, 5, 120));
    const QString text = QStringLiteral("سلام دنیا\nخط دوم & \"quoted\"");
    {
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
    QTest::newRow("garbage") << QByteArray("\x00\xff{{{not json", 14) << QStringList();
    QTest::newRow("cut short") << QByteArray(R"({"texts":[{"text":"a","date":"2024-01-01T00:00:00"},{"te)")
                               << QStringList();
    QTest::newRow("wrong types") << QByteArray(R"({"texts":{"text":"a"}})") << QStringList();
    QTest::newRow("bad items") << QByteArray(R"({"texts":[3,{"text":5},{"text":"kept","date":"yesterday"},{"text":"  "}]})")
                               << QStringList{QStringLiteral("kept")};
}

void TestRemember::historyReadsDamagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, texts);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.json"));
    writeAll(path, bytes);
    History h(path);
    QStringList got;
    for (const History::Entry &e : h.entries())
        got << e.text;
    QCOMPARE(got, texts);
    // And it can be written again over the damage.
    QVERIFY(h.add(QStringLiteral("new")));
    QCOMPARE(History(path).entries().first().text, QStringLiteral("new"));
}

void TestRemember::historyLabel()
{
    const History::Entry e{QStringLiteral("یک دو سه چهار پنج شش هفت"), QDateTime(QDate(2031, 5, 6), QTime(7, 8))};
    const QString label = History::label(e);
    QVERIFY2(label.contains(QStringLiteral("یک دو سه چهار پنج…")), qPrintable(label));
    QVERIFY(!label.contains(QStringLiteral("شش")));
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
    QCOMPARE(field.text(), QStringLiteral("بازگشت\r\nدو خط"));
    // The replaced text went into the history rather than being lost.
    QCOMPARE(tools.history().entries().first().text, QStringLiteral("ab"));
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
        Q_EMIT field.contextMenuAboutToShow(&menu);
        auto *recent = menu.findChild<QMenu *>(QStringLiteral("recentTextsMenu"));
        QVERIFY(recent);
        QVERIFY(!recent->isEnabled());
        QVERIFY(!menu.findChild<QAction *>(QStringLiteral("clearHistory"))->isEnabled());
    }
    tools.history().add(QStringLiteral("first & second"));
    tools.history().add(QStringLiteral("newest"));
    QMenu menu;
    Q_EMIT field.contextMenuAboutToShow(&menu);
    auto *recent = menu.findChild<QMenu *>(QStringLiteral("recentTextsMenu"));
    QCOMPARE(recent->actions().size(), 2);
    QVERIFY(recent->actions().at(1)->text().contains(QStringLiteral("first && second")));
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
    QTest::newRow("one line") << QByteArray("plain") << int(LineEnds::CRLF);
    QTest::newRow("empty") << QByteArray() << int(LineEnds::LF);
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
    QCOMPARE(read.status, TextFile::Read::NotUtf8);
    QVERIFY(!TextFile::decode(cp1256, TextFile::Encoding::Utf8).ok);
    const TextFile::Decoded as1256 = TextFile::decode(cp1256, TextFile::Encoding::Windows1256);
    QVERIFY(as1256.ok);
    QCOMPARE(as1256.text, QStringLiteral("سلام\nA"));

    // A sequence cut at the end and an overlong encoding are not UTF-8 either.
    QVERIFY(!TextFile::decode(QStringLiteral("سل").toUtf8().chopped(1), TextFile::Encoding::Utf8).ok);
    QVERIFY(!TextFile::decode(QByteArray("\xc0\xaf"), TextFile::Encoding::Utf8).ok);
    const TextFile::Decoded bom = TextFile::decode(QByteArray("\xef\xbb\xbfok"), TextFile::Encoding::Utf8);
    QCOMPARE(bom.text, QStringLiteral("ok"));
    QCOMPARE(TextFile::read(dir.filePath(QStringLiteral("missing"))).status, TextFile::Read::CannotRead);
}

void TestRemember::saveFailsCleanlyInReadOnlyFolder()
{
    QTemporaryDir dir;
    const QString ro = dir.filePath(QStringLiteral("ro"));
    QDir().mkpath(ro);
    // Root writes through permissions: a read-only mount then.
    std::optional<TmpMount> mount;
    if (::geteuid() == 0) {
        mount.emplace(ro, "size=64k");
        if (!mount->ok)
            QSKIP("running as root without the right to mount");
        writeAll(ro + QStringLiteral("/kept.txt"), "old");
        QVERIFY(::mount("tmpfs", QFile::encodeName(ro).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0);
    } else {
        writeAll(ro + QStringLiteral("/kept.txt"), "old");
        QFile::setPermissions(ro, QFile::ReadOwner | QFile::ExeOwner);
    }
    QString error;
    QVERIFY(!TextFile::save(ro + QStringLiteral("/new.txt"), QStringLiteral("x"), LineEnds::LF, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!TextFile::save(ro + QStringLiteral("/kept.txt"), QStringLiteral("x"), LineEnds::LF, &error));
    QCOMPARE(readAll(ro + QStringLiteral("/kept.txt")), QByteArray("old"));
    QCOMPARE(QDir(ro).entryList(QDir::Files), QStringList{QStringLiteral("kept.txt")});
    if (!mount)
        QFile::setPermissions(ro, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestRemember::saveFailsCleanlyWhenDiskIsFull()
{
    QTemporaryDir dir;
    const QString big = QString(200 * 1024, QChar(0x0633));
    // File size limit: writes fail part way, as on a full disk, for any user.
    {
        const QString path = dir.filePath(QStringLiteral("limited.txt"));
        writeAll(path, "old");
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = 4096;
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        QString error;
        const bool saved1 = TextFile::save(path, big, LineEnds::LF, &error);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        QVERIFY(!saved1);
        QVERIFY(!error.isEmpty());
        QCOMPARE(readAll(path), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("limited.txt")});
    }
    // A really full file system, where mounting is allowed.
    const QString full = dir.filePath(QStringLiteral("full"));
    QDir().mkpath(full);
    TmpMount mount(full, "size=64k");
    if (!mount.ok)
        QSKIP("no right to mount a small file system here");
    const QString path = full + QStringLiteral("/t.txt");
    writeAll(path, "old");
    QString error;
    QVERIFY(!TextFile::save(path, big, LineEnds::CRLF, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readAll(path), QByteArray("old"));
    QCOMPARE(QDir(full).entryList(QDir::Files), QStringList{QStringLiteral("t.txt")});
}

QTEST_MAIN(TestRemember)
#include "tst_remember.moc"
