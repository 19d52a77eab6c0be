// The vowel-mark keys as the user sees them in the main window: the mark's
// ink above or below its dotted circle, as the mark sits on a letter. Run
// once per scale (QT_SCALE_FACTOR), since the scale is fixed at start.
#include "FlatButton.h"
#include "KeyTable.h"
#include "MainWindow.h"

#include <QTest>

#include <algorithm>

namespace {

int brightness(QColor c)
{
    return (c.red() + c.green() + c.blue()) / 3;
}

// Yellow ink, whole or blended into the grey cap: much more red than blue.
bool markInk(QColor c)
{
    return c.red() - c.blue() > 40;
}

} // namespace

class TestMarkPixels : public QObject
{
    Q_OBJECT

private:
    TfrmMain *window = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        window = new TfrmMain;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const qreal scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                : 1.0;
        QCOMPARE(window->devicePixelRatioF(), scale);
    }

    void cleanupTestCase() { delete window; }

    void markSitsWhereItSitsOnALetter_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("below");
        for (const KeyRow &row : KeyTable::rows()) {
            if (row.faceKind != FaceKind::Mark)
                continue;
            const QString mark = row.faceText();
            QTest::newRow(row.name) << row.keyName() << (mark == u"\u0650" || mark == u"\u064D"); // kasra, kasratan
        }
    }

    void markSitsWhereItSitsOnALetter()
    {
        QFETCH(QString, key);
        QFETCH(bool, below);
        auto *button = window->findChild<FlatButton *>(key);
        QVERIFY(button);
        // What is on screen where the key is: its own face or the picture under it.
        const QRect onWindow(button->mapTo(window, QPoint(0, 0)), button->size());
        const QImage image = window->grab(onWindow).toImage();
        QVERIFY(!image.isNull());

        // The cap is a vertical gradient, so each row's usual colour is its
        // cap; the circle's dots are a lighter neutral grey on it (at small
        // scales only faintly), the region around the cap is blue.
        int markTop = image.height(), markBottom = -1, markPixels = 0;
        qreal circleY = 0;
        int circlePixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            QList<int> row;
            for (int x = 0; x < image.width(); ++x)
                row.append(brightness(image.pixelColor(x, y)));
            std::nth_element(row.begin(), row.begin() + row.size() / 2, row.end());
            const int cap = row[row.size() / 2];
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (markInk(c)) {
                    markTop = qMin(markTop, y);
                    markBottom = qMax(markBottom, y);
                    ++markPixels;
                } else if (qAbs(c.blue() - c.red()) <= 15 && brightness(c) >= cap + 12) {
                    circleY += y;
                    ++circlePixels;
                }
            }
        }
        QVERIFY2(markPixels >= 3, "no yellow ink");
        QVERIFY2(circlePixels >= 3, "no circle ink");
        circleY /= circlePixels;
        const QString where = QStringLiteral("mark rows %1..%2, circle centre %3").arg(markTop).arg(markBottom).arg(circleY);
        if (below)
            QVERIFY2(markTop > circleY, qPrintable(where));
        else
            QVERIFY2(markBottom < circleY, qPrintable(where));
    }
};

QTEST_MAIN(TestMarkPixels)
#include "tst_markpixels.moc"
