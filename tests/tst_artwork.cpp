// Drawings made at run time and kept between starts: a start that reads them
// shows the same window as one that draws; a kept file that is truncated,
// corrupt or from another program or ratio is ignored and written anew;
// faces are drawn once.
#include "Artwork.h"
#include "FlatButton.h"
#include "KeyFacePainter.h"
#include "KeyboardPanel.h"
#include "KeyboardPicture.h"
#include "MainWindow.h"
#include "ModeStrip.h"
#include "StripPainter.h"
#include "SvgPicture.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

int difference(const QImage &a, const QImage &b)
{
    return Artwork::largestDifference(a.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                                      b.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

const QString kPicture = QStringLiteral("frmMain.Image1");

// A start of the window: shown, painted, its drawings kept.
QImage start()
{
    TfrmMain window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    const QImage shown = window.grab().toImage();
    QCoreApplication::processEvents(); // the deferred save
    return shown;
}

} // namespace

class TestArtwork : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir cache;

private Q_SLOTS:
    void init()
    {
        QVERIFY(cache.isValid());
        Artwork::setCacheFolder(cache.path());
        QFile::remove(Artwork::cacheFile(1));
        Artwork::reset();
        QCoreApplication::setApplicationVersion(QStringLiteral("1"));
    }

    void cleanupTestCase() { Artwork::setCacheFolder({}); }

    void secondStartReadsWhatTheFirstDrew()
    {
        const QImage drawn = start();
        QVERIFY(!drawn.isNull());
        QVERIFY(QFile::exists(Artwork::cacheFile(1)));

        Artwork::reset(); // as a new start
        const ArtPiece picture = Artwork::kept(kPicture, 1);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size, QSize(737, 276));
        QVERIFY(Artwork::kept(kPicture, 1).isNull()); // a second request draws anew
        QVERIFY(Artwork::kept(kPicture, 2).isNull()); // another ratio has its own file

        Artwork::reset();
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(difference(window.grab().toImage(), drawn), 0);
        // The strip's labels came from the file: where they are is where a click chooses them.
        auto *modes = window.findChild<ModeStrip *>();
        QVERIFY(modes);
        QSignalSpy chosen(modes, &ModeStrip::chosen);
        StripHost *strip = modes->host();
        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(strip->width() - 10, strip->height() / 2));
        QCOMPARE(chosen.size(), 1);
    }

    // Another start is another process: what the file is checked with must
    // not change between processes.
    void anotherProcessReadsTheFile()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZARNAB_TEST_ART_FOLDER"), cache.path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("startInAChild")});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        QVERIFY(!Artwork::kept(kPicture, 1).isNull());
    }

    // The first start, run by the test above in a child process.
    void startInAChild()
    {
        const QString folder = qEnvironmentVariable("ZARNAB_TEST_ART_FOLDER");
        if (folder.isEmpty())
            QSKIP("run by anotherProcessReadsTheFile");
        Artwork::setCacheFolder(folder);
        QVERIFY(!start().isNull());
        QVERIFY(QFile::exists(Artwork::cacheFile(1)));
    }

    void badFileIsIgnoredAndWrittenAnew_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("empty") << "empty";
        QTest::newRow("truncated") << "truncated";
        QTest::newRow("one byte changed") << "corrupt";
        QTest::newRow("one byte of the header changed") << "header";
        QTest::newRow("garbage") << "garbage";
        QTest::newRow("another version") << "version";
        QTest::newRow("another ratio") << "ratio";
        // Never waited on nor read whole: a FIFO in its place, a header
        // size of gigabytes over a file as large.
        QTest::newRow("a FIFO") << "fifo";
        QTest::newRow("huge") << "huge";
        // Cut short by another copy between reading its header, as the
        // window is made, and its pixels, at the first drawing.
        QTest::newRow("cut after its header was read") << "cut later";
    }

    void badFileIsIgnoredAndWrittenAnew()
    {
        QFETCH(QString, damage);
        const QImage drawn = start();
        QVERIFY(!drawn.isNull());
        QFile file(Artwork::cacheFile(1));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray data = file.readAll();
        QVERIFY(data.size() > 1000);
        if (damage == u"empty")
            data.clear();
        else if (damage == u"truncated")
            data.truncate(data.size() / 2);
        else if (damage == u"corrupt")
            data[data.size() / 2] = char(data[data.size() / 2] ^ 0x10);
        else if (damage == u"header")
            data[40] = char(data[40] ^ 0x01);
        else if (damage == u"garbage")
            data.fill('\x5a');
        else if (damage == u"version")
            QCoreApplication::setApplicationVersion(QStringLiteral("2"));
        else if (damage == u"huge")
            data[3] = char(0x7f); // the header's size, little-endian
        if (damage != u"cut later") {
            file.resize(0);
            file.write(data);
        }
        if (damage == u"huge")
            QVERIFY(file.resize(qint64(3) << 30)); // sparse
        file.close();
        if (damage == u"fifo") {
            QVERIFY(file.remove());
            QCOMPARE(mkfifo(QFile::encodeName(file.fileName()).constData(), 0600), 0);
        }
        if (damage == u"cut later") {
            Artwork::reset();
            Artwork::keptWidth(QStringLiteral("any"), 1); // the header is read
            QVERIFY(file.resize(data.size() / 2));
        }
        if (damage == u"ratio") {
            QFile::remove(Artwork::cacheFile(2));
            QVERIFY(QFile::rename(Artwork::cacheFile(1), Artwork::cacheFile(2)));
        }

        if (damage != u"cut later")
            Artwork::reset();
        const qreal ratio = damage == u"ratio" ? 2 : 1;
        QVERIFY(Artwork::kept(kPicture, ratio).isNull());
        Artwork::reset();
        // Drawn again, the same, and kept again.
        QCOMPARE(difference(start(), drawn), 0);
        Artwork::reset();
        QVERIFY(!Artwork::kept(kPicture, 1).isNull());
        QFile::remove(Artwork::cacheFile(2));
    }

    // A font installed where fontconfig looks may change what a drawing's
    // font resolves to.
    void aFontFolderChangedMakesItStale()
    {
        QVERIFY(!start().isNull());
        Artwork::reset();
        QVERIFY(!Artwork::kept(kPicture, 1).isNull());
        const QString fonts = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/fonts");
        const bool existed = QDir(fonts).exists();
        QVERIFY(QDir().mkpath(fonts));
        QFile added(fonts + QStringLiteral("/added.ttf"));
        QVERIFY(added.open(QIODevice::WriteOnly));
        added.close();
        Artwork::reset();
        const bool stale = Artwork::kept(kPicture, 1).isNull();
        added.remove();
        if (!existed)
            QDir().rmdir(fonts);
        QVERIFY(stale);
    }

    // The row's labels are laid out from widths kept with their drawings;
    // words the user wrote (completions, spellings) are never written down.
    void widthsAreKeptForTheProgramsOwnWordsOnly()
    {
        const QString label = QStringLiteral("فارسی از لاتین");
        const QString users = QStringLiteral("می\u200Cنویسم");
        const int labelWidth = StripPainter::labelWidth(label, 12, 8, true, 1);
        StripPainter::labelWidth(users, 14, 5, false, 1);
        Artwork::keep(QStringLiteral("test.piece"), Artwork::draw(QSize(4, 4), 1, [](QPainter &, const QRect &) {}));
        QVERIFY(Artwork::save(1));
        QFile file(Artwork::cacheFile(1));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        // As QDataStream writes a text: UTF-16, big-endian.
        const auto utf16 = [](const QString &s) {
            QByteArray bytes;
            for (const QChar c : s)
                bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
            return bytes;
        };
        QVERIFY(!data.contains(utf16(users)));
        QVERIFY(data.contains(utf16(label)));

        Artwork::reset();
        QCOMPARE(StripPainter::labelWidth(label, 12, 8, true, 1), labelWidth);
        QCOMPARE(Artwork::keptWidth(QStringLiteral("strip 12 ") + label, 1), std::optional(labelWidth - 16));
    }

    void withoutAFolderNothingIsKept()
    {
        Artwork::setCacheFolder({});
        QVERIFY(!start().isNull());
        Artwork::reset();
        QVERIFY(Artwork::kept(kPicture, 1).isNull());
        Artwork::setCacheFolder(cache.path());
        QVERIFY(!QFile::exists(Artwork::cacheFile(1)));
    }

    // A first start draws the window's pictures on worker threads: each one
    // the window shows is what its own thread draws, at ratios 1 and 2, and
    // the next start finds every one of them kept.
    void drawnAheadIsDrawnHere_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1") << qreal(1);
        QTest::newRow("2") << qreal(2);
    }

    void drawnAheadIsDrawnHere()
    {
        QFETCH(qreal, ratio);
        TfrmMain window; // a first start at 1
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.grab();
        QCoreApplication::processEvents(); // the deferred save
        if (ratio == 1) {
            Artwork::reset(); // as the next start
            int kept = 0;
            for (FlatButton *button : window.findChildren<FlatButton *>()) {
                if (!button->hasFace() || !button->isVisible())
                    continue;
                const ArtPiece piece = Artwork::kept(button->artName(), 1);
                QVERIFY2(!piece.isNull(), qPrintable(button->objectName()));
                QVERIFY2(difference(piece.image(), button->drawFace(1).image()) == 0, qPrintable(button->objectName()));
                ++kept;
            }
            QVERIFY(kept >= 9); // the keys' own faces, the bottom bar's, About
            auto *column = window.findChild<SvgPicture *>(QStringLiteral("Image2"));
            QVERIFY(column);
            QCOMPARE(difference(Artwork::kept(Artwork::nameOf(column), 1).image(), column->drawPicture(1).image()), 0);
        }

        // Another first start, at this ratio.
        Artwork::reset();
        QFile::remove(Artwork::cacheFile(ratio));
        TfrmMain::drawAhead(ratio);
        int faces = 0;
        for (const Artwork::Ahead &piece : KeyboardPanel::artAhead(window.objectName())) {
            bool drawnHere = false;
            const ArtPiece ahead = Artwork::obtain(piece.name, piece.size, ratio, [&] {
                drawnHere = true;
                return ArtPiece{};
            });
            QVERIFY2(!drawnHere && !ahead.isNull(), qPrintable(piece.name));
            QCOMPARE(ahead.sheet.devicePixelRatio(), ratio);
            const QString key = piece.name.section(u'.', 1);
            const ArtPiece here = key == u"Image1" ? KeyboardPicture::drawPicture(ratio)
                                                   : window.findChild<FlatButton *>(key)->drawFace(ratio);
            QVERIFY2(difference(ahead.image(), here.image()) == 0, qPrintable(piece.name));
            ++faces;
        }
        QVERIFY(faces > 1);
        // Not after the first paint.
        TfrmMain::drawAhead(ratio);
        bool drawnHere = false;
        Artwork::obtain(KeyboardPicture::ahead(window.objectName()).name, KeyFacePainter::pictureSize(), ratio, [&] {
            drawnHere = true;
            return KeyboardPicture::drawPicture(ratio);
        });
        QVERIFY(drawnHere);
    }

    void otherSizesAreDrawnHere()
    {
        start();
        Artwork::reset();
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *column = window.findChild<SvgPicture *>(QStringLiteral("Image2"));
        QVERIFY(column);
        // The column grows with the window; its picture follows, drawn here.
        window.resize(window.width(), window.height() + 120);
        QTRY_COMPARE(column->height(), 277 + 120);
        QCOMPARE(difference(column->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                            column->drawPicture(1).image()),
                 0);
    }

    void faceIsDrawnOnceAndAgainAfterAPaletteChange()
    {
        FlatButton button;
        button.setObjectName(QStringLiteral("probe"));
        button.resize(40, 30);
        int drawn = 0;
        button.setFacePainter([&](QPainter &p, const QRect &r) {
            ++drawn;
            p.fillRect(r, button.palette().color(QPalette::Button));
        });
        QPalette pal = button.palette();
        pal.setColor(QPalette::Button, Qt::red);
        button.setPalette(pal);
        QCOMPARE(button.grab().toImage().pixelColor(20, 15), QColor(Qt::red));
        button.grab();
        button.grab();
        QCOMPARE(drawn, 1);

        pal.setColor(QPalette::Button, Qt::blue);
        button.setPalette(pal);
        QCOMPARE(button.grab().toImage().pixelColor(20, 15), QColor(Qt::blue));
        QCOMPARE(drawn, 2);
    }
};

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
