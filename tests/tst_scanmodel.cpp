#include "ScanModel.h"

#include <QTest>

// The scanning rounds: presses of the switches in, items chosen out.
class TestScanModel : public QObject
{
    Q_OBJECT

private:
    // A of three items, B of one, an empty one (left out), C of two.
    static ScanModel model()
    {
        ScanModel m;
        m.setGroups({{{{10, QRect(0, 0, 10, 10)}, {11, QRect(10, 0, 10, 10)}, {12, QRect(20, 0, 10, 10)}}},
                     {{{20, QRect(0, 20, 30, 10)}}},
                     {},
                     {{{30, QRect(0, 40, 10, 10)}, {31, QRect(10, 40, 10, 10)}}}});
        return m;
    }

private Q_SLOTS:
    void presses_data()
    {
        QTest::addColumn<QString>("presses"); // m moves, c chooses
        QTest::addColumn<QList<int>>("chosen");
        QTest::newRow("first key of the first group") << "cc" << QList<int>{10};
        QTest::newRow("a later key") << "cmmc" << QList<int>{12};
        QTest::newRow("a group of one key is the key") << "mc" << QList<int>{20};
        QTest::newRow("the empty group is skipped") << "mmcmc" << QList<int>{31};
        QTest::newRow("past the last group, the first") << "mmmcc" << QList<int>{10};
        QTest::newRow("past the last key, back to its group") << "cmmmcc" << QList<int>{10};
        QTest::newRow("each choice starts at the top") << "mmccmcmc" << QList<int>{30, 20, 20};
        QTest::newRow("moves alone choose nothing") << "mmmmmmm" << QList<int>{};
    }
    void presses()
    {
        QFETCH(QString, presses);
        QFETCH(QList<int>, chosen);
        ScanModel m = model();
        QCOMPARE(m.groups().size(), size_t(3));
        QList<int> got;
        for (const QChar p : presses) {
            if (p == u'm') {
                m.step();
            } else if (const std::optional<int> id = m.choose()) {
                got.append(*id);
                QCOMPARE(m.level(), ScanModel::Level::Groups);
                QCOMPARE(m.group(), 0);
            }
        }
        QCOMPARE(got, chosen);
    }

    void highlight()
    {
        ScanModel m = model();
        QCOMPARE(m.highlight(), QRect(0, 0, 30, 10));
        QCOMPARE(m.highlightedItem(), std::nullopt);
        m.choose();
        m.step();
        QCOMPARE(m.highlight(), QRect(10, 0, 10, 10));
        QCOMPARE(m.highlightedItem(), std::optional(11));

        ScanModel none;
        none.setGroups({{}, {}});
        none.step();
        QVERIFY(none.isEmpty());
        QVERIFY(none.highlight().isEmpty());
        QCOMPARE(none.choose(), std::nullopt);
    }

    void rows_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QList<QList<int>>>("rows");
        QTest::newRow("right to left") << true << QList<QList<int>>{{2, 1}, {4, 5, 3}};
        QTest::newRow("left to right") << false << QList<QList<int>>{{1, 2}, {3, 5, 4}};
    }
    // Keys a few pixels off their row's line stay in it; a tall key that
    // reaches down into the next row goes with the row of its centre.
    void rows()
    {
        QFETCH(bool, rightToLeft);
        QFETCH(QList<QList<int>>, rows);
        const std::vector<ScanModel::Item> items{{4, QRect(40, 20, 10, 10)}, {1, QRect(0, 0, 10, 10)},
                                                 {3, QRect(0, 21, 10, 10)},  {2, QRect(20, 3, 10, 10)},
                                                 {5, QRect(20, 12, 10, 26)}};
        QList<QList<int>> got;
        for (const ScanModel::Group &g : ScanModel::rowsOf(items, rightToLeft)) {
            got.append(QList<int>());
            for (const ScanModel::Item &i : g.items)
                got.back().append(i.id);
        }
        QCOMPARE(got, rows);
    }
};

QTEST_APPLESS_MAIN(TestScanModel)
#include "tst_scanmodel.moc"
