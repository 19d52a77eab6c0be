// Every kind of file the program writes, onto a disk that is full: the old
// file stays byte for byte, the failure is said (to the caller, and noted
// for the window once, until a write succeeds again), and nothing is left
// beside it. Run by on_full_tmpfs.sh on a small tmpfs of its own, as root;
// skipped elsewhere.
#include "Settings.h"
#include "TextFile.h"
#include "UserFile.h"
#include "WriteNotes.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// Persian text with ZWNJs and marks, `size` bytes or a little more as UTF-8.
QString text(qsizetype size)
{
    const QString piece = QStringLiteral(u"می\u200Cخواهم کتاب\u200Cها را بِخوانم\n");
    return piece.repeated(size / piece.toUtf8().size() + 1);
}

enum class Kind { History, LongText, Draft, Settings, Words, Learned, KeyNote, Lexicon, Artwork, Saved };

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestFullDisk : public QObject
{
    Q_OBJECT

    QString m_root = qEnvironmentVariable("ZARNAB_FULL_TMPFS");

    QString filler() const { return m_root + QStringLiteral("/filler"); }

    // Takes every byte left, the last ones a few at a time.
    void fill()
    {
        QFile f(filler());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered));
        for (qint64 piece = 1 << 20; piece > 0; piece /= 4) {
            const QByteArray zeros(piece, '\0');
            while (f.write(zeros) == piece) {
            }
        }
    }
    void unfill() { QFile::remove(filler()); }

private Q_SLOTS:
    void initTestCase()
    {
        if (m_root.isEmpty())
            QSKIP("needs a tmpfs of its own: run through on_full_tmpfs.sh, as root");
    }

    void cleanup() { unfill(); }

    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qsizetype>("size");
        const struct {
            Kind kind;
            const char *name;
        } kinds[] = {
            {Kind::History, "history.json"},          {Kind::LongText, "history/text-1-2.txt"},
            {Kind::Draft, "draft.txt"},                {Kind::Settings, "Zarnab.conf"},
            {Kind::Words, "words-fa.txt"},             {Kind::Learned, "learned.txt"},
            {Kind::KeyNote, "lent-keys"},              {Kind::Lexicon, "lexicon-fa-1.bin"},
            {Kind::Artwork, "artwork-2.bin"},          {Kind::Saved, "saved.txt"},
        };
        // Qt 6.4's QSaveFile lost the text below its 16 KB buffer.
        for (const auto &k : kinds)
            for (const qsizetype size : {qsizetype(3000), qsizetype(40 * 1024)})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2 bytes").arg(QLatin1StringView(k.name)).arg(size)))
                    << k.kind << QString::fromLatin1(k.name) << size;
    }
    void failedWriteKeepsTheOldFile()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, name);
        QFETCH(qsizetype, size);
        // A folder for each row: a file is noted once until it is saved.
        static int row = 0;
        const QString folder = m_root + QStringLiteral("/%1").arg(++row);
        const QString path = folder + u'/' + name;
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        // The settings' own size: a key of the user's that is kept.
        const QByteArray old = kind == Kind::Settings
            ? "[field]\nzoom=150\n[kept]\nnote=" + QByteArray(size, 'x') + "\n[typing]\nmode=Persian\n"
            : QStringLiteral(u"old: سلام\u200Cها\n").toUtf8().repeated(200);
        QVERIFY(put(path, old));
        fill();

        const QString big = text(size);
        QString error;
        bool ok = true;
        switch (kind) {
        case Kind::History:
        case Kind::KeyNote:
        case Kind::Artwork:
            ok = UserFile::write(path, big.toUtf8(), &error);
            break;
        case Kind::LongText:
        case Kind::Draft:
            ok = UserFile::writeText(path, big, &error);
            break;
        case Kind::Words:
        case Kind::Learned:
            ok = UserFile::writeList(path, "zarnab-words 1", big.split(u'\n'), &error);
            break;
        case Kind::Lexicon: {
            UserFile::Writer w;
            ok = w.open(path) && w.device().write(big.toUtf8()) == big.toUtf8().size() && w.commit();
            error = w.errorString();
            break;
        }
        case Kind::Settings: {
            Settings s(path);
            s.setZoom(80);
            s.setWritingMode(QStringLiteral("Arabic"));
            ok = s.sync();
            error = QStringLiteral("told by sync()");
            break;
        }
        case Kind::Saved:
            ok = TextFile::save(path, big, TextFile::LineEnds::CRLF, &error);
            break;
        }
        QVERIFY(!ok);
        QVERIFY(!error.isEmpty());
        QCOMPARE(contents(path), old);
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(path).fileName()});
        // Told once in the window; a saved text is told in its dialog instead.
        const auto noted = [&path] {
            const QList<WriteNotes::Note> failing = WriteNotes::instance().failing();
            return std::any_of(failing.begin(), failing.end(), [&](const WriteNotes::Note &n) { return n.path == path; });
        };
        QCOMPARE(noted(), kind != Kind::Saved);

        // With room again, the same write goes through and the note goes.
        unfill();
        if (kind == Kind::Settings) {
            Settings s(path);
            s.setZoom(80);
            QVERIFY(s.sync());
            QCOMPARE(Settings(path).zoom(), 80);
        } else {
            QVERIFY(UserFile::writeText(path, big));
            QCOMPARE(contents(path), big.toUtf8());
        }
        QVERIFY(!noted());
    }
};

QTEST_GUILESS_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
