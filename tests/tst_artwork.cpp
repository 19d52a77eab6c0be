// The drawings shipped with the program: every one the main window opens
// with is found and is what the program itself would draw; anything else
// (another size, another ratio) is drawn at run time; faces are drawn once.
#include "Artwork.h"
#include "FlatButton.h"
#include "MainWindow.h"
#include "ModeStrip.h"
#include "OpeningArt.h"
#include "SvgPicture.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

int difference(const QImage &a, const QImage &b)
{
    return Artwork::largestDifference(a.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                                      b.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

} // namespace

class TestArtwork : public QObject
{
    Q_OBJECT

private:
    TfrmMain *window = nullptr;

private Q_SLOTS:
    void init()
    {
        Artwork::setShippedEnabled(true);
        window = new TfrmMain;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    void cleanup()
    {
        delete window;
        window = nullptr;
        Artwork::setShippedEnabled(true);
    }

    // A change of layout, font or drawing that the shipped set missed would
    // make the start silently draw everything again, or show old drawings.
    void everyOpeningDrawingIsShippedAsDrawn()
    {
        const QList<Artwork::Item> items = openingArt(window);
        QVERIFY(items.size() > 70); // picture, column, bar, own-face keys, strip labels
        for (int ratio : Artwork::kShippedRatios) {
            for (const Artwork::Item &item : items) {
                const ArtPiece shipped = Artwork::shipped(item.name, item.size, ratio);
                QVERIFY2(!shipped.isNull(), qPrintable(QStringLiteral("%1 at %2x").arg(item.name).arg(ratio)));
                QVERIFY(shipped.fits(item.size, ratio));
                const int diff = difference(shipped.image(), item.draw(ratio).image());
                // Faces that point into the picture may differ by a rounding step.
                QVERIFY2(diff >= 0 && diff <= 2,
                         qPrintable(QStringLiteral("%1 at %2x differs by %3").arg(item.name).arg(ratio).arg(diff)));
            }
        }
    }

    void windowShowsTheShippedDrawings()
    {
        const QImage shipped = window->grab().toImage();
        Artwork::setShippedEnabled(false);
        TfrmMain live;
        live.show();
        QVERIFY(QTest::qWaitForWindowExposed(&live));
        QCOMPARE(shipped.size(), live.grab().toImage().size());
        QVERIFY(difference(shipped.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                           live.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied))
                <= 2);
    }

    void otherSizesAndRatiosAreDrawnHere()
    {
        auto *column = window->findChild<SvgPicture *>(QStringLiteral("Image2"));
        QVERIFY(column);
        const QString name = Artwork::nameOf(column);
        QVERIFY(!Artwork::shipped(name, column->size(), 1).isNull());
        QVERIFY(Artwork::shipped(name, column->size(), 1.5).isNull());
        QVERIFY(Artwork::shipped(name, column->size(), 3).isNull());
        QVERIFY(Artwork::shipped(QStringLiteral("frmMain.noSuchPicture"), QSize(10, 10), 1).isNull());

        // The column grows with the window; its picture follows, drawn here.
        window->resize(window->width(), window->height() + 120);
        QTRY_COMPARE(column->height(), 277 + 120);
        QVERIFY(Artwork::shipped(name, column->size(), 1).isNull());
        QCOMPARE(difference(column->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                            column->drawPicture(1).image()),
                 0);
    }

    void stripLabelsMatchWithAndWithoutShippedDrawings()
    {
        auto *strip = window->findChild<ModeStrip *>();
        QVERIFY(strip);
        const QImage shipped = strip->grab().toImage();
        Artwork::setShippedEnabled(false);
        QFont f = strip->font();
        strip->setFont(QFont()); // drawn again, now here
        strip->setFont(f);
        const QImage live = strip->grab().toImage();
        QVERIFY(difference(shipped, live) <= 2);
        // Where the labels are is where a click chooses them.
        QSignalSpy chosen(strip, &ModeStrip::chosen);
        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(strip->width() - 10, strip->height() / 2));
        QCOMPARE(chosen.size(), 1);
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
