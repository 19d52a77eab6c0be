#include "Artwork.h"
#include "CompositionArea.h"
#include "FaceText.h"
#include "FlatButton.h"
#include "KeyFacePainter.h"
#include "KeyTable.h"
#include "KeyboardPanel.h"
#include "KeyboardPicture.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// Pixels of the image, inside `rect`, close to `colour`.
int pixelsNear(const QImage &image, const QRect &rect, const QColor &colour)
{
    int count = 0;
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int d = qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green())
                          + qAbs(c.blue() - colour.blue());
            if (d < 60)
                ++count;
        }
    }
    return count;
}

QRectF inkOf(const QGlyphRun &run)
{
    QRectF ink;
    const QList<quint32> glyphs = run.glyphIndexes();
    for (qsizetype i = 0; i < glyphs.size(); ++i)
        ink |= run.rawFont().boundingRect(glyphs[i]).translated(run.positions()[i]);
    return ink;
}

} // namespace

// The artwork drawn from the key table: every sign present in the fonts,
// fitted inside its key, and actually drawn where the user looks for it.
class TestKeyFaces : public QObject
{
    Q_OBJECT

private:
    CompositionArea *area = nullptr;
    KeyboardPanel *panel = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        area = new CompositionArea;
        panel = new KeyboardPanel(area);
    }

    void cleanupTestCase()
    {
        delete panel;
        delete area;
    }

    void everySignFitsItsKey_data()
    {
        QTest::addColumn<QString>("key");
        for (const KeyRow &row : KeyTable::rows()) {
            if (KeyFacePainter::sign(row, QRectF(row.geometry())))
                QTest::newRow(row.name) << row.keyName();
        }
    }

    void everySignFitsItsKey()
    {
        QFETCH(QString, key);
        const KeyRow &row = *KeyTable::lookup(key);
        const QRectF rect(QPointF(0, 0), row.geometry().size());
        const FaceSign sign = *KeyFacePainter::sign(row, rect);
        QVERIFY(KeyFacePainter::capPath(row, rect).boundingRect().contains(sign.area));

        for (qreal dpr : {1.0, 2.0}) {
            const FaceText::Shaped shaped = FaceText::fitted(sign.text, sign.font, sign.area, sign.mark);
            QVERIFY2(shaped.complete, "a glyph of the face is missing from every font");
            QVERIFY2(shaped.drawnSize() >= 10, "the face would be too small to read");
            const QRectF ink = shaped.drawnInk().translated(FaceText::placement(shaped, sign.area, dpr));
            // Snapping to device pixels may move the ink by half a pixel.
            QVERIFY2(sign.area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink),
                     qPrintable(QStringLiteral("ink %1,%2 %3x%4")
                                    .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
        }
    }

    // A vowel mark alone is drawn on a dotted circle, on the side where it
    // sits on a letter, whatever font the machine resolves the face to (fonts
    // with a tall ascent once put every mark below).
    void markSitsOnItsCircle_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("below");
        const QStringList families = {QString(), QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Naskh Arabic"),
                                      QStringLiteral("Noto Kufi Arabic"), QStringLiteral("DejaVu Sans")};
        for (const KeyRow &row : KeyTable::rows()) {
            if (row.faceKind != FaceKind::Mark)
                continue;
            const QString mark = row.faceText();
            const bool below = mark == u"\u0650" || mark == u"\u064D"; // kasra, kasratan
            for (const QString &family : families) {
                QTest::addRow("%s %s", row.name, family.isEmpty() ? "face font" : qPrintable(family))
                    << row.keyName() << family << below;
            }
        }
    }

    void markSitsOnItsCircle()
    {
        QFETCH(QString, key);
        QFETCH(QString, family);
        QFETCH(bool, below);
        const KeyRow &row = *KeyTable::lookup(key);
        FaceSign sign = *KeyFacePainter::sign(row, QRectF(row.geometry()));
        QVERIFY(sign.mark);
        if (!family.isEmpty())
            sign.font.setFamilies({family});
        const FaceText::Shaped shaped = FaceText::fitted(sign.text, sign.font, sign.area, true);
        QVERIFY(shaped.runs.size() >= 2); // the circle, then the mark
        const QRectF circle = inkOf(shaped.runs[0]);
        QRectF mark;
        for (qsizetype i = 1; i < shaped.runs.size(); ++i)
            mark |= inkOf(shaped.runs[i]);
        QVERIFY(!circle.isEmpty() && !mark.isEmpty());
        QVERIFY(qAbs(circle.center().x() - mark.center().x()) < 1.0);
        if (below)
            QVERIFY(mark.top() >= circle.bottom() - 1);
        else
            QVERIFY(mark.bottom() <= circle.top() + 1);
    }

    // What the user sees at rest: the picture under a see-through key, the
    // key's own face otherwise; either way the sign's ink is there.
    void everyFaceIsDrawn_data()
    {
        QTest::addColumn<QString>("key");
        for (const KeyRow &row : KeyTable::rows())
            QTest::newRow(row.name) << row.keyName();
    }

    void everyFaceIsDrawn()
    {
        QFETCH(QString, key);
        const KeyRow &row = *KeyTable::lookup(key);
        const QColor ink = KeyFacePainter::palette(row).ink;

        static const QImage picture = KeyboardPicture::render(1.0).toImage();
        const QRect inPicture = row.geometry().translated(-KeyFacePainter::pictureOrigin());
        QVERIFY2(pixelsNear(picture, inPicture, ink) >= 4, "the picture shows no sign here");

        // On the panel: the key's own face or, for a key shown by the picture, the picture.
        const QImage onPanel = panel->grab(row.geometry()).toImage();
        QVERIFY2(pixelsNear(onPanel, onPanel.rect(), ink) >= 4, "the key shows no sign");
    }

    // A key that leaves its face to the picture must look as its own face
    // would: the picture's drawing there is that face on the region colour.
    void pictureShowsTheFaceAsTheKeyWould_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<qreal>("dpr");
        for (const KeyRow &row : KeyTable::rows()) {
            if (KeyFacePainter::shownByPicture(row)) {
                QTest::addRow("%s@1", row.name) << row.keyName() << 1.0;
                QTest::addRow("%s@2", row.name) << row.keyName() << 2.0;
            }
        }
    }

    void pictureShowsTheFaceAsTheKeyWould()
    {
        QFETCH(QString, key);
        QFETCH(qreal, dpr);
        const KeyRow &row = *KeyTable::lookup(key);
        static QHash<int, QImage> pictures;
        if (!pictures.contains(int(dpr)))
            pictures.insert(int(dpr), KeyboardPicture::drawPicture(dpr).image());
        const QRect at = row.geometry().translated(-KeyFacePainter::pictureOrigin());
        const QImage inPicture = pictures[int(dpr)].copy(QRect(at.topLeft() * dpr, at.size() * dpr));
        const QImage own = Artwork::draw(row.geometry().size(), dpr, [&row](QPainter &p, const QRect &r) {
                               p.fillRect(r, KeyFacePainter::regionColour());
                               KeyFacePainter::paintFace(p, row, QRectF(r));
                           }).image();
        // Drawn alone or within the picture, edges may blend a rounding step apart.
        const int diff = Artwork::largestDifference(inPicture, own);
        QVERIFY2(diff >= 0 && diff <= 2, qPrintable(QString::number(diff)));
    }

    void pictureIsDrawnAtTheDevicePixelRatio()
    {
        const QPixmap sharp = KeyboardPicture::render(2.0);
        QCOMPARE(sharp.deviceIndependentSize(), QSizeF(737, 276));
        QCOMPARE(sharp.size(), QSize(1474, 552));
        // The region colour where there is no key, a cap where there is one.
        const QImage image = sharp.toImage();
        QCOMPARE(image.pixelColor(2, 200), QColor(80, 98, 226));
        const QPoint beh = KeyTable::lookup(u"SpeedButton42")->geometry().topLeft() + QPoint(4, 4);
        QVERIFY(image.pixelColor(2 * (beh - KeyFacePainter::pictureOrigin())) != QColor(80, 98, 226));
    }
};

QTEST_MAIN(TestKeyFaces)
#include "tst_keyfaces.moc"
