// The key map's tags as the user sees them in the main window after a
// restart with the map on and Persian (or, with ZARNAB_TEST_TYPING=Arabic,
// Arabic) typing kept: a tag on every key a physical key types, and no tag
// over a face's ink. Run once per scale (QT_SCALE_FACTOR), since the scale
// is fixed at start.
#include "KeyLayout.h"
#include "KeyMap.h"
#include "KeyTable.h"
#include "KeyTags.h"
#include "KeyboardPanel.h"
#include "MainWindow.h"
#include "Settings.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

int distance(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

} // namespace

class TestKeyTags : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    TfrmMain *window = nullptr;
    KeyboardPanel *panel = nullptr;
    qreal scale = 1;
    const bool arabic = qEnvironmentVariable("ZARNAB_TEST_TYPING") == u"Arabic";
    const WritingMode writing = arabic ? WritingMode::Arabic : WritingMode::Persian;

    // What the window shows in `rect` of the keyboard, with the tags or without.
    QImage shot(const QRect &rect, bool withTags) const
    {
        panel->keyTags()->setVisible(withTags);
        const QImage image = window->grab(QRect(panel->mapTo(window, rect.topLeft()), rect.size())).toImage();
        panel->keyTags()->show();
        return image;
    }

    // Whether a tag of another key covers the point.
    bool neighbourTag(QPointF at, const QHash<QString, QString> &labels) const
    {
        for (auto it = labels.begin(); it != labels.end(); ++it) {
            if (panel->keyTags()->tag(it.key()).rect.adjusted(-1, -1, 1, 1).contains(at))
                return true;
        }
        return false;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        const QString ini = dir.filePath(QStringLiteral("zarnab.ini"));
        {
            Settings before(ini); // as an earlier run left them
            before.setFlag(Settings::Flag::KeyMap, true);
            before.setWritingMode(arabic ? QStringLiteral("Arabic") : QStringLiteral("Persian"));
            QVERIFY(before.sync());
        }
        window = new TfrmMain(std::make_unique<Settings>(ini), 100);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
        QCOMPARE(window->devicePixelRatioF(), scale);
        panel = window->findChild<KeyboardPanel *>(QStringLiteral("Panel2"));
        QVERIFY(panel);
        QCOMPARE(panel->writingMode(), writing);
    }

    void cleanupTestCase() { delete window; }

    // Every key the mode's layout types carries its tag on screen, on or
    // beside the key, its name in white on dark; no other key has one.
    void everyMappedKeyShowsItsTag()
    {
        const std::optional<KeyLayout> layout = KeyLayout::compile(arabic ? "ara" : "ir");
        const std::optional<KeyLayout> own = KeyLayout::compile(nullptr, nullptr);
        QVERIFY(layout && own);
        const QHash<QString, QString> labels = keyMapLabels(*layout, *own, writing);
        QVERIFY(labels.size() > 40);
        QCOMPARE(panel->keyMap(), labels);
        QVERIFY(panel->keyTags());
        // A named layer that takes neither the focus nor the clicks.
        QVERIFY(!panel->keyTags()->accessibleName().isEmpty());
        QCOMPARE(panel->keyTags()->focusPolicy(), Qt::NoFocus);
        QVERIFY(panel->keyTags()->testAttribute(Qt::WA_TransparentForMouseEvents));
        const QImage bare = shot(panel->rect(), false), tagged = shot(panel->rect(), true);
        QCOMPARE(tagged.size(), bare.size());
        QStringList missing, stray;
        for (const KeyRow &row : KeyTable::rows()) {
            if (!labels.contains(row.keyName())) {
                // Nothing changes inside the cap of a key without a tag but
                // the edge of a neighbour's tag with no room on its own key.
                const QRect inside = row.geometry().adjusted(3, 3, -3, -3);
                for (int y = qCeil(inside.top() * scale); y < qFloor((inside.bottom() + 1) * scale); ++y)
                    for (int x = qCeil(inside.left() * scale); x < qFloor((inside.right() + 1) * scale); ++x)
                        if (bare.pixel(x, y) != tagged.pixel(x, y) && !stray.contains(row.keyName())
                            && !neighbourTag(QPointF(x + 0.5, y + 0.5) / scale, labels))
                            stray.append(row.keyName());
                continue;
            }
            const QRectF tag = panel->keyTags()->tag(row.keyName()).rect;
            int changed = 0, white = 0, dark = 0, all = 0;
            for (int y = qCeil(tag.top() * scale); y < qFloor(tag.bottom() * scale); ++y) {
                for (int x = qCeil(tag.left() * scale); x < qFloor(tag.right() * scale); ++x) {
                    ++all;
                    changed += bare.pixel(x, y) != tagged.pixel(x, y);
                    white += qGray(tagged.pixel(x, y)) > 150;
                    dark += qGray(tagged.pixel(x, y)) < 110;
                }
            }
            if (!tag.intersects(QRectF(row.geometry())) || changed < all / 2 || white < 1 || dark < all / 3)
                missing.append(row.keyName());
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no tag on ") + missing.join(u' ')));
        QVERIFY2(stray.isEmpty(), qPrintable(QStringLiteral("a tag on ") + stray.join(u' ')));
    }

    // The tags leave every pixel of every face's ink (a letter, a mark and
    // its dotted circle) as it is without them.
    void tagsHideNoInk_data()
    {
        QTest::addColumn<QString>("key");
        for (const KeyRow &row : KeyTable::rows())
            QTest::newRow(row.name) << row.keyName();
    }

    void tagsHideNoInk()
    {
        QFETCH(QString, key);
        const KeyRow &row = *KeyTable::lookup(key);
        const QImage bare = shot(row.geometry(), false), tagged = shot(row.geometry(), true);
        QCOMPARE(tagged.size(), bare.size());

        // Each line of the cap is a gradient's one colour (or its relief
        // line's): the usual colour of the line. Ink is what stands out of it,
        // away from the cap's outline and its round corners.
        const int edge = qCeil(2 * scale), corner = qCeil(6 * scale);
        const int w = bare.width(), h = bare.height();
        auto nearOutline = [&](int x, int y) {
            const bool side = x < corner || x >= w - corner, end = y < corner || y >= h - corner;
            return x < edge || x >= w - edge - scale || y < edge || y >= h - edge - scale || (side && end);
        };
        int inkPixels = 0, covered = 0;
        for (int y = 0; y < h; ++y) {
            QHash<QRgb, int> count;
            for (int x = 0; x < w; ++x)
                if (!nearOutline(x, y))
                    ++count[bare.pixel(x, y)];
            if (count.isEmpty())
                continue;
            const QRgb cap = std::max_element(count.begin(), count.end()).key();
            for (int x = 0; x < w; ++x) {
                if (nearOutline(x, y) || distance(bare.pixelColor(x, y), QColor(cap)) <= 24)
                    continue;
                ++inkPixels;
                covered += bare.pixel(x, y) != tagged.pixel(x, y);
            }
        }
        if (inkPixels == 0)
            QSKIP("a face without ink");
        QVERIFY2(covered == 0, qPrintable(QStringLiteral("%1 of %2 ink pixels covered").arg(covered).arg(inkPixels)));
    }
};

QTEST_MAIN(TestKeyTags)
#include "tst_keytags.moc"
