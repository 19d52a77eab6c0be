/*
 * Checks how Settings reads a file, falls back to defaults for values it cannot use, and writes
 * choices back. Most of these tests write a small file into one temporary folder, read it, change
 * and sync values in an inner block, then open the same path anew. For files that are not
 * settings, the length of the process-wide SetAsideNotes list is compared before and after. The
 * last tests leave files alone and check the window's size, its position and the QT_SCALE_FACTOR
 * variable. QTest calls a method ending in _data first, then runs its namesake once per row.
 */
#include "Settings.h"
#include "SetAsideNotes.h"
#include "TypingMode.h"
#include "WindowSize.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>

// Lets a QTest column carry an optional size, so that a row can expect "no size kept" as something
// other than a number.
Q_DECLARE_METATYPE(std::optional<int>)

class TestSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Gives every call its own file: s1.conf, then s2.conf and so on. QSettings objects of one
    // process share what they hold for a path, so a reused name could show one row the values of
    // another. The QFile closes on return, so the bytes are on disk before the caller opens the
    // path.
    QString writeFile(const QByteArray &content)
    {
        static int n = 0;
        const QString path = m_dir.filePath(QStringLiteral("s%1.conf").arg(++n));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        f.write(content);
        return path;
    }

private Q_SLOTS:
    void roundTrip()
    {
        const QString path = m_dir.filePath(QStringLiteral("round.conf"));
        {
            // The block ends this object's life before the path is opened again, so the second
            // reading rests on what sync() wrote.
            Settings s(path);
            QCOMPARE(s.windowSize(), std::nullopt);
            QCOMPARE(s.zoom(), 100);
            QCOMPARE(s.showInvisible(), false);
            s.setWindowSize(150);
            s.setZoom(220);
            s.setShowInvisible(true);
            QVERIFY(s.sync());
        }
        Settings again(path);
        QCOMPARE(again.windowSize(), std::optional<int>(150));
        QCOMPARE(again.zoom(), 220);
        QCOMPARE(again.showInvisible(), true);
        // Values outside what the program offers are not written.
        again.setWindowSize(110);
        // The two setters treat bad values differently: the size 110 is dropped and 150 stays,
        // while the zoom 5000 is brought down to kZoomMax.
        again.setZoom(5000);
        QCOMPARE(again.windowSize(), std::optional<int>(150));
        QCOMPARE(again.zoom(), Settings::kZoomMax);
    }

    // Hand-edited, damaged or hostile files give the defaults, never a crash.
    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<std::optional<int>>("size");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("invisible");

        QTest::newRow("valid") << QByteArray("[window]\nsize=125\n[field]\nzoom=80\nshowInvisible=true\n")
                               << std::optional<int>(125) << 80 << true;
        QTest::newRow("wrong types") << QByteArray("[window]\nsize=big\n[field]\nzoom=@Variant(\\0\\0\\0\\x7f)\n"
                                                   "showInvisible=maybe\n")
                                     << std::optional<int>() << 100 << false;
        // Both numbers are whole but unusable: the zoom does not even fit a 32-bit int. Reading
        // gives the default 100 here, not the nearest limit as setZoom() does.
        QTest::newRow("out of range") << QByteArray("[window]\nsize=-100\n[field]\nzoom=99999999999\n")
                                      << std::optional<int>() << 100 << false;
        QTest::newRow("size not offered") << QByteArray("[window]\nsize=110\n[field]\nzoom=49\n")
                                          << std::optional<int>() << 100 << false;
        QTest::newRow("fractions") << QByteArray("[window]\nsize=150.5\n[field]\nzoom=1e2\n")
                                   << std::optional<int>() << 100 << false;
        // QSettings splits a value at unquoted commas into a string list, so neither entry is a
        // single value, even though 100 alone would be a valid size.
        QTest::newRow("a list") << QByteArray("[window]\nsize=100, 200\n[field]\nshowInvisible=true, false\n")
                                << std::optional<int>() << 100 << false;
        // The cut leaves size=2, a well-formed number that is not one of the sizes offered, so no
        // size is reported.
        QTest::newRow("truncated") << QByteArray("[window]\nsize=2") << std::optional<int>() << 100 << false;
        // The zoom line is complete before the cut, so 150 must survive the broken section heading
        // after it.
        QTest::newRow("truncated in a section") << QByteArray("[field]\nzoom=150\n[wind")
                                                << std::optional<int>() << 150 << false;
        // The bytes follow a fixed formula, so a failure repeats on the next run. As 131 is odd,
        // each stretch of 256 bytes holds every byte value once, zero and line ends included.
        QByteArray garbage(4096, '\0');
        for (int i = 0; i < garbage.size(); ++i)
            garbage[i] = char((i * 131 + 7) % 256);
        QTest::newRow("binary garbage") << garbage << std::optional<int>() << 100 << false;
        // The literal is split after \xfe because a hex escape takes in all hex digits that
        // follow; unsplit, the 1 would become part of the escape.
        QTest::newRow("not UTF-8") << QByteArray("[window]\nsize=\xff\xfe""1\xc3\n") << std::optional<int>() << 100
                                   << false;
    }
    void damagedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(std::optional<int>, size);
        QFETCH(int, zoom);
        QFETCH(bool, invisible);

        Settings s(writeFile(content));
        QCOMPARE(s.windowSize(), size);
        QCOMPARE(s.zoom(), zoom);
        QCOMPARE(s.showInvisible(), invisible);
    }

    // A file QSettings cannot parse whole: what it could read is used, and a
    // copy of the file as it was is kept aside before anything is written.
    void unparsableFileCopyKept()
    {
        const QByteArray bytes("[field]\nzoom=150\n[wind");
        const QString path = writeFile(bytes);
        // The list belongs to the whole process and other tests add to it too, so only the
        // difference from this count means anything.
        const qsizetype notes = SetAsideNotes::instance().notes().size();
        {
            Settings s(path);
            Settings again(path); // read again before the write mends it: no second copy
            QCOMPARE(s.zoom(), 150);
            // This write replaces the damaged content, so the copy has to exist before it reaches
            // the disk. The comparison with the original bytes below would fail if the copy were
            // taken afterwards.
            s.setZoom(80);
            s.sync();
        }
        // Two objects read the damaged file, yet exactly one note may be added.
        QCOMPARE(SetAsideNotes::instance().notes().size(), notes + 1);
        const SetAsideNotes::Note note = SetAsideNotes::instance().notes().last();
        QVERIFY(note.copied);
        QCOMPARE(note.path, path);
        QFile copy(note.aside);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), bytes);
        QCOMPARE(Settings(path).zoom(), 80);
    }

    // The user's own file, where earlier versions kept it.
    void userFileIsTheIniOne()
    {
        // Settings() without a path uses the real location, so XDG_CONFIG_HOME must point to a
        // folder the test may write in: a Zarnab.ini already there is overwritten and then
        // removed.
        const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Zarnab");
        QVERIFY(QDir().mkpath(folder));
        QFile f(folder + QStringLiteral("/Zarnab.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[field]\nzoom=222\n");
        // Closing flushes the buffered bytes; without it Settings() could find the file still
        // empty.
        f.close();
        QCOMPARE(Settings().zoom(), 222);
        QVERIFY(f.remove());
    }

    // Random bytes that Qt's reader takes for keys: a copy is kept aside and
    // the user told. A named pipe is set aside before QSettings would wait
    // on it for ever.
    void notSettingsKeptAside_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("random bytes") << false;
        QTest::newRow("named pipe") << true;
    }
    void notSettingsKeptAside()
    {
        // Both rows take the same course: the defaults are read, a new zoom is written to the
        // path, and one note is added. They differ in what is left aside: a copy with the same
        // bytes for the random file, and no regular file for the pipe.
        QFETCH(bool, pipe);
        QByteArray bytes(3000, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 7919 + 13) % 251);
        QString path = m_dir.filePath(QStringLiteral("pipe.conf"));
        // Opening a pipe for reading waits until something opens it for writing. Nothing does
        // here, so if the pipe were not moved away first, the test would hang at the Settings
        // object below instead of failing.
        if (pipe)
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        else
            path = writeFile(bytes);
        const qsizetype notes = SetAsideNotes::instance().notes().size();
        {
            Settings s(path);
            QCOMPARE(s.zoom(), 100);
            s.setZoom(150);
            QVERIFY(s.sync());
        }
        QCOMPARE(SetAsideNotes::instance().notes().size(), notes + 1);
        const SetAsideNotes::Note note = SetAsideNotes::instance().notes().last();
        QCOMPARE(note.path, path);
        QCOMPARE(note.copied, !pipe);
        QCOMPARE(QFileInfo(note.aside).isFile(), !pipe);
        if (!pipe) {
            QFile copy(note.aside);
            QVERIFY(copy.open(QIODevice::ReadOnly));
            QCOMPARE(copy.readAll(), bytes);
        }
        // The path now holds an ordinary settings file, in the pipe's case too, so the choice made
        // after the setting aside is not lost.
        QCOMPARE(Settings(path).zoom(), 150);
    }

    // The features' switches and the writing mode, in the same file.
    void choices_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("spellCheck");
        QTest::addColumn<bool>("completion");
        QTest::addColumn<bool>("keyMap");
        QTest::addColumn<bool>("others");
        QTest::addColumn<QString>("mode");

        // These are the defaults the rows below fall back to: spell check and completion on, key
        // map and typing into others off, no writing mode.
        QTest::newRow("empty") << QByteArray() << true << true << false << false << QString();
        QTest::newRow("valid") << QByteArray("[spelling]\nenabled=false\n[completion]\nenabled=0\n"
                                             "[keyboard]\nkeyMap=true\n[otherTyping]\nenabled=true\n"
                                             "[typing]\nmode=Persian\n")
                               << false << false << true << true << QStringLiteral("Persian");
        // Spaces around the mode and its case do not matter, and what comes back is the table's
        // spelling, "Arabic".
        QTest::newRow("any case") << QByteArray("[typing]\nmode= arabic \n[otherTyping]\nenabled=TRUE\n")
                                  << true << true << false << true << QStringLiteral("Arabic");
        // The words off and yes and the number 2 are not taken as switches, though 0 is in the row
        // "valid". Each of them gives that switch's own default, so enabled=off leaves spell check
        // on.
        QTest::newRow("wrong values") << QByteArray("[spelling]\nenabled=off\n[completion]\nenabled=2\n"
                                                    "[keyboard]\nkeyMap=@Variant(\\0)\n[typing]\nmode=Klingon\n"
                                                    "[otherTyping]\nenabled=yes\n")
                                      << true << true << false << false << QString();
        QTest::newRow("a list") << QByteArray("[typing]\nmode=Latin, Persian\n[keyboard]\nkeyMap=true, true\n")
                                << true << true << false << false << QString();
        // The mode is kept by name; a number is not taken as a position in the table.
        QTest::newRow("number") << QByteArray("[typing]\nmode=2\n") << true << true << false << false << QString();
    }
    void choices()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, spellCheck);
        QFETCH(bool, completion);
        QFETCH(bool, keyMap);
        QFETCH(bool, others);
        QFETCH(QString, mode);
        using F = Settings::Flag;
        // Pairs each flag with its column, so that the three loops below check the same set. A new
        // flag needs a column and an entry here.
        const struct {
            F flag;
            bool value;
        } expected[] = {{F::SpellCheck, spellCheck}, {F::Completion, completion}, {F::KeyMap, keyMap},
                        {F::TypeIntoOthers, others}};

        const QString path = writeFile(content);
        {
            Settings s(path);
            for (const auto &e : expected)
                QCOMPARE(s.flag(e.flag), e.value);
            QCOMPARE(s.writingMode().value_or(QString()), mode);
            // Written back the other way round, and read again.
            for (const auto &e : expected)
                s.setFlag(e.flag, !e.value);
            // The flags were just set to the opposite of what was read, so the second reading
            // cannot pass on values left over from the old file.
            s.setWritingMode(QStringLiteral("Arabic"));
            s.setWritingMode(QStringLiteral("Klingon")); // not a mode: ignored
            QVERIFY(s.sync());
        }
        Settings again(path);
        for (const auto &e : expected)
            QCOMPARE(again.flag(e.flag), !e.value);
        QCOMPARE(again.writingMode(), std::optional<QString>(QStringLiteral("Arabic")));
    }

    void scanning_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("mode"); // Settings::ScanMode
        QTest::addColumn<int>("pace");
        QTest::addColumn<QString>("keys");
        QTest::newRow("unset") << QByteArray() << 0 << 1000 << QStringLiteral("Space Return");
        QTest::newRow("valid") << QByteArray("[scan]\nmode=Two\npaceMs=2500\nkey1=F5\nkey2=F6\n") << 2 << 2500
                               << QStringLiteral("F5 F6");
        // An empty key1 counts as unset and gives Space, while the absent key2 gives Return: each
        // key falls back by itself.
        QTest::newRow("out of range") << QByteArray("[scan]\nmode=three\npaceMs=100\nkey1=\n") << 0 << 1000
                                      << QStringLiteral("Space Return");
        // The scan mode is kept by name as well, so 1 does not mean One. The comma makes key1 a
        // list, which is no key.
        QTest::newRow("wrong types") << QByteArray("[scan]\nmode=1\npaceMs=1.5\nkey1=a, b\n") << 0 << 1000
                                     << QStringLiteral("Space Return");
    }
    void scanning()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, mode);
        QFETCH(int, pace);
        QFETCH(QString, keys);
        const QString path = writeFile(content);
        {
            Settings s(path);
            QCOMPARE(int(s.scanMode()), mode);
            QCOMPARE(s.scanPace(), pace);
            QCOMPARE(s.scanKey(0) + u' ' + s.scanKey(1), keys);
            s.setScanMode(Settings::ScanMode::One);
            // The setter limits the pace, whereas a pace out of range in the file, such as 100
            // above, gives the default 1000.
            s.setScanPace(99999); // kept at the slowest offered
            QVERIFY(s.sync());
        }
        Settings again(path);
        QCOMPARE(again.scanMode(), Settings::ScanMode::One);
        QCOMPARE(again.scanPace(), Settings::kScanPaceMax);
    }

    // The resting time of click by resting: kept within its range.
    void dwellDelay_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("delay");
        QTest::newRow("unset") << QByteArray() << 1000;
        QTest::newRow("kept") << QByteArray("[access]\ndwellDelay=600\ndwell=true\n") << 600;
        // 399 and 3001 give the default 1000 and not the nearer limit; only setDwellDelay() moves
        // a value to the limit, as the 50 below shows.
        QTest::newRow("too short") << QByteArray("[access]\ndwellDelay=399\n") << 1000;
        QTest::newRow("too long") << QByteArray("[access]\ndwellDelay=3001\n") << 1000;
        QTest::newRow("not whole") << QByteArray("[access]\ndwellDelay=1.5\n") << 1000;
    }
    void dwellDelay()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, delay);
        const QString path = writeFile(content);
        {
            Settings s(path);
            QCOMPARE(s.dwellDelay(), delay);
            // The expected flag comes from the row's own text: on for "kept" and off for the
            // others, which do not mention it.
            QCOMPARE(s.flag(Settings::Flag::Dwell), content.contains("dwell=true"));
            s.setDwellDelay(50); // kept at the least
            QVERIFY(s.sync());
        }
        QCOMPARE(Settings(path).dwellDelay(), Settings::kDwellMin);
    }

    // Every mode of the typing-mode table is kept, the from-Latin ones too.
    void everyTypingModeKept()
    {
        // setWritingMode() ignores names it does not know, so a table row that Settings does not
        // accept would read back as an empty string and fail here.
        for (const TypingModeRow &row : TypingModes::rows()) {
            const QString path = m_dir.filePath(QStringLiteral("mode-%1.conf").arg(int(row.mode)));
            {
                Settings s(path);
                s.setWritingMode(QString::fromLatin1(row.name));
                QVERIFY(s.sync());
            }
            QCOMPARE(Settings(path).writingMode().value_or(QString()), QString::fromLatin1(row.name));
        }
    }

    void largestFitting_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<int>("percent");

        // 1269x872 and a frame of 8x40 at 150 %: the frame does not scale.
        QTest::newRow("1280x1024") << QSize(1280, 1024) << 150;
        // At 150 % the window needs 1269 + 8 = 1277 pixels across: 1280 is enough, 1276 is not, so
        // the next size down is taken.
        QTest::newRow("1276x1024") << QSize(1276, 1024) << 125;
        QTest::newRow("1920x1080 less a panel") << QSize(1920, 1050) << 150;
        // At 75 % the height is about 436 + 40 = 476, just within 480; at 100 % it would be 581 +
        // 40 = 621.
        QTest::newRow("1366x768 at 150 %") << QSize(910, 480) << 75;
        QTest::newRow("1366x768 less a panel") << QSize(1366, 740) << 100;
        QTest::newRow("4K") << QSize(3840, 2100) << 200;
        // Even 75 % does not fit here; the smallest size is the answer when none fits.
        QTest::newRow("smaller than all") << QSize(400, 300) << 75;
    }
    void largestFitting()
    {
        QFETCH(QSize, available);
        QFETCH(int, percent);
        QCOMPARE(WindowSize::largestFitting(available), percent);
    }

    void openingPosition_data()
    {
        QTest::addColumn<QRect>("desktop");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("expected");

        // The 846x581 window is centred without its frame, and halves are rounded down: (1280 -
        // 846) / 2 = 217 and (1024 - 581) / 2 = 221.5, so 221.
        QTest::newRow("centred when it fits") << QRect(0, 0, 1280, 1024) << QRect(0, 0, 1280, 1024)
                                              << QPoint(217, 221);
        QTest::newRow("odd-sized desktop") << QRect(0, 0, 1281, 1025) << QRect(0, 0, 1281, 1025)
                                           << QPoint(217, 222);
        // 1366x768 at 150 %: taller than the screen, so its title bar goes
        // to the top of the area the panels leave.
        QTest::newRow("taller than the screen") << QRect(0, 0, 910, 512) << QRect(0, 24, 910, 488)
                                                << QPoint(32, 24);
        // Centring gives y = 29, but with its frame the window is 621 high and would end at 650,
        // below the 630 available. It moves up to 630 - 621 = 9.
        QTest::newRow("fits, but a panel is where the frame would be")
            << QRect(0, 0, 900, 640) << QRect(0, 0, 900, 630) << QPoint(27, 9);
        // Centring on the whole desktop gives x = -1920 + 1177 = -743, which would reach past the
        // left monitor's edge at 0. The framed width is 846 + 8 = 854, so x becomes -854.
        QTest::newRow("second monitor on the left") << QRect(-1920, 0, 3200, 1080) << QRect(-1920, 0, 1920, 1080)
                                                    << QPoint(-1920 + 1920 - 854, 249);
    }
    void openingPosition()
    {
        QFETCH(QRect, desktop);
        QFETCH(QRect, available);
        QFETCH(QPoint, expected);
        QCOMPARE(WindowSize::openingPosition(QSize(846, 581), desktop, available), expected);
    }

    void scaleFactor()
    {
        qunsetenv("QT_SCALE_FACTOR");
        {
            WindowSize::ScaleFactor f(150);
            QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("1.5"));
            // A variable that was not set before must be unset again, not left empty.
            f.restore();
            QVERIFY(!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
        }
        // On top of what the user's environment asks for, and given back.
        qputenv("QT_SCALE_FACTOR", "2");
        // The factors multiply: 2 from the environment times 0.75 gives 1.5.
        WindowSize::ScaleFactor f(75);
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("1.5"));
        f.restore();
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
        qunsetenv("QT_SCALE_FACTOR");
    }
};

// No widget is made here, so the test runs without a display.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
