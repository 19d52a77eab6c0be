#include <QImage>
#include <QTest>

// The program icon as rendered at build time, size by size: a key cap with
// clear corners and a light letter that stays visible down to 16 pixels.
class TestIcon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rendered_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::addRow("%dpx", size) << size;
    }

    void rendered()
    {
        QFETCH(int, size);
        const QString path = QStringLiteral(ZARNAB_ICON_DIR "/%1x%1/zarnab.png").arg(size);
        QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(image.hasAlphaChannel());
        image = image.convertToFormat(QImage::Format_ARGB32);

        // Rounded corners: the desktop's background shows there.
        const int last = size - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            QCOMPARE(qAlpha(image.pixel(corner)), 0);

        // The key face left of the letter: opaque teal.
        const QRgb face = image.pixel(size / 4, size * 45 / 100);
        QCOMPARE(qAlpha(face), 255);
        QVERIFY2(qGreen(face) > 2 * qRed(face) && qBlue(face) > 2 * qRed(face), qPrintable(QColor(face).name()));

        // The letter: light, opaque pixels, in the key's middle, at every size.
        int light = 0;
        for (int y = size / 8; y < size * 7 / 8; ++y)
            for (int x = size / 4; x < size * 3 / 4; ++x) {
                const QRgb p = image.pixel(x, y);
                light += qAlpha(p) == 255 && qMin(qRed(p), qMin(qGreen(p), qBlue(p))) > 200;
            }
        const double share = double(light) / (size * size);
        QVERIFY2(share > 0.05 && share < 0.2, qPrintable(QString::number(share)));
    }
};

QTEST_GUILESS_MAIN(TestIcon)
#include "tst_icon.moc"
