#include "ScanLayout.h"
#include "ScanModel.h"

#include <QTest>

Q_DECLARE_METATYPE(ScanLayout::Use)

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

        // A group apart is framed key by key, the keys themselves alone.
        ScanModel apart;
        apart.setGroups({{{{1, QRect(0, 0, 10, 10)}, {2, QRect(50, 50, 10, 10)}}, true}});
        QCOMPARE(apart.frames(), (std::vector<QRect>{QRect(0, 0, 10, 10), QRect(50, 50, 10, 10)}));
        apart.choose();
        apart.step();
        QCOMPARE(apart.frames(), std::vector<QRect>{QRect(50, 50, 10, 10)});
        QCOMPARE(m.frames(), std::vector<QRect>{QRect(10, 0, 10, 10)});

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

    void useRank_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("persian");
        QTest::addColumn<int>("arabic");
        QTest::addColumn<int>("both");
        // Two letters on one key rank with what is seldom written, after all else.
        const int seldom = ScanLayout::useRank(QStringLiteral("\u0644\u0627"), ScanLayout::Use::Both);
        QVERIFY(seldom > 100);
        QTest::newRow("space, the most used") << " " << 0 << 0 << 0;
        QTest::newRow("persian yeh") << "\u06CC" << 2 << seldom << 2;
        QTest::newRow("arabic yeh") << "\u064A" << 33 << 4 << 4;
        QTest::newRow("lam: both languages, the better") << "\u0644" << 15 << 2 << 2;
        QTest::newRow("zero-width non-joiner") << "\u200C" << 14 << seldom << 14;
        QTest::newRow("a digit") << "1" << seldom << seldom << seldom;
        QTest::newRow("an edit key") << "" << seldom << seldom << seldom;
    }
    void useRank()
    {
        QFETCH(QString, text);
        QFETCH(int, persian);
        QFETCH(int, arabic);
        QFETCH(int, both);
        QCOMPARE(ScanLayout::useRank(text, ScanLayout::Use::Persian), persian);
        QCOMPARE(ScanLayout::useRank(text, ScanLayout::Use::Arabic), arabic);
        QCOMPARE(ScanLayout::useRank(text, ScanLayout::Use::Both), both);
    }

    void keyboard_data()
    {
        QTest::addColumn<ScanLayout::Use>("use");
        QTest::addColumn<QList<int>>("first");
        // space, alef, yeh, reh, noon, dal, heh, teh, waw, meem
        QTest::newRow("persian") << ScanLayout::Use::Persian << QList<int>{20, 5, 6, 2, 7, 3, 8, 9, 10, 11};
        // Letters of the same rank in either language all count.
        QTest::newRow("both") << ScanLayout::Use::Both << QList<int>{20, 5, 6, 2, 11, 7, 3, 9, 8, 10};
    }
    // The most used keys first, most used first, one key for each text and
    // no more than the group holds, framed apart; then every key in its row.
    void keyboard()
    {
        QFETCH(ScanLayout::Use, use);
        QFETCH(QList<int>, first);
        std::vector<ScanLayout::Key> keys;
        // Two rows: twelve letters above, then space, a second alef, an
        // edit key and a digit below.
        const QString letters = QStringLiteral("\u0698\u0632\u0631\u062F\u0628\u0627\u06CC\u0646\u0647\u062A\u0648\u0645");
        for (int i = 0; i < letters.size(); ++i)
            keys.push_back({i, QRect(i * 50, 0, 47, 45), letters.mid(i, 1)});
        keys.push_back({20, QRect(0, 50, 200, 45), QStringLiteral(" ")});
        keys.push_back({21, QRect(250, 50, 47, 45), QStringLiteral("\u0627")});
        keys.push_back({22, QRect(300, 50, 47, 45), QString()});
        keys.push_back({23, QRect(350, 50, 47, 45), QStringLiteral("1")});
        const std::vector<ScanModel::Group> groups = ScanLayout::keyboard(keys, use);
        QCOMPARE(groups.size(), size_t(3));
        QList<int> got;
        for (const ScanModel::Item &i : groups[0].items)
            got.append(i.id);
        QCOMPARE(got, first);
        QCOMPARE(got.size(), ScanLayout::kMostUsed);
        QVERIFY(groups[0].apart);
        QCOMPARE(groups[1].items.size(), size_t(12));
        QCOMPARE(groups[1].items.front().id, 11); // right to left
        QCOMPARE(groups[2].items.size(), size_t(4));
        QVERIFY(!groups[1].apart && !groups[2].apart);
    }
};

QTEST_APPLESS_MAIN(TestScanModel)
#include "tst_scanmodel.moc"
