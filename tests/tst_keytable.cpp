#include "CompositionArea.h"
#include "KeyTable.h"

#include <QSet>
#include <QTest>

class TestKeyTable : public QObject
{
    Q_OBJECT

private:
    CompositionArea *area = nullptr;

private Q_SLOTS:
    void init() { area = new CompositionArea; }
    void cleanup()
    {
        delete area;
        area = nullptr;
    }

    void tableShape()
    {
        const auto rows = KeyTable::rows();
        QCOMPARE(rows.size(), std::size_t(96));
        QSet<QString> names;
        for (const KeyRow &row : rows) {
            QVERIFY2(!names.contains(row.keyName()), row.name);
            names.insert(row.keyName());
            QVERIFY(row.rect.width > 0 && row.rect.height > 0);
            QCOMPARE(row.action == KeyAction::Append, row.text != nullptr);
            QVERIFY2(!row.faceText().isEmpty() || row.faceKind != FaceKind::Text, row.name);
        }
        // Table order is the stacking order.
        QCOMPARE(rows.front().keyName(), QStringLiteral("SpeedButton1"));
        QCOMPARE(rows.back().keyName(), QStringLiteral("SpeedButton114"));
        QCOMPARE(KeyTable::lookup(u"SpeedButton76") < KeyTable::lookup(u"SpeedButton78"), true);
        QCOMPARE(KeyTable::lookup(u"SpeedButton15") > KeyTable::lookup(u"SpeedButton91"), true);
    }

    void appendedText_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");

        QTest::newRow("beh") << "SpeedButton42" << QStringLiteral("\u0628");
        QTest::newRow("sukun") << "SpeedButton1" << QStringLiteral("\u0652");
        QTest::newRow("fatha") << "SpeedButton8" << QStringLiteral("\u064E");
        QTest::newRow("digit 1 appends ASCII") << "SpeedButton16" << "1";
        QTest::newRow("digit 0 appends ASCII") << "SpeedButton25" << "0";
        QTest::newRow("kaf key is keheh") << "SpeedButton50" << QStringLiteral("\u06A9");
        QTest::newRow("heh with hamza above") << "SpeedButton111" << QStringLiteral("\u0647\u0654");
        QTest::newRow("right parenthesis") << "SpeedButton86" << ")";
        QTest::newRow("left parenthesis") << "SpeedButton88" << "(";
        QTest::newRow("angle quote left") << "SpeedButton87" << QStringLiteral("\u2039");
        QTest::newRow("space") << "SpeedButton80" << " ";
        QTest::newRow("lam alef") << "SpeedButton44" << QStringLiteral("\u0644\u0627");
        QTest::newRow("lam alef hamza below") << "SpeedButton46" << QStringLiteral("\u0644\u0625");
        QTest::newRow("alef lam") << "SpeedButton66" << QStringLiteral("\u0627\u0644");
        QTest::newRow("short tatweel") << "SpeedButton67" << QStringLiteral("\u0640");
        QTest::newRow("long tatweel") << "SpeedButton81" << QStringLiteral("\u0640");
        QTest::newRow("peh") << "SpeedButton15" << QStringLiteral("\u067E");
        QTest::newRow("euro") << "SpeedButton112" << QStringLiteral("\u20AC");
        QTest::newRow("apostrophe") << "SpeedButton113" << "'";
        QTest::newRow("phrase 5 with keheh") << "SpeedButton114"
                                             << QStringLiteral("\u0645\u062A\u0634\u06A9\u0631\u0645");
        QTest::newRow("phrase 1") << "SpeedButton76" << QStringLiteral("\u0634\u0643\u0631\u0627 \u0644\u0643");
    }
    void appendedText()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        area->AddLetter(QStringLiteral("x"));
        QVERIFY(KeyTable::press(key, *area));
        QCOMPARE(area->text(), QStringLiteral("x") + text);
    }

    void phraseLengths_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("units");
        QTest::newRow("phrase 1") << "SpeedButton76" << 7;
        QTest::newRow("phrase 2") << "SpeedButton77" << 82;
        QTest::newRow("phrase 3") << "SpeedButton78" << 31;
        QTest::newRow("phrase 4") << "SpeedButton79" << 22;
        QTest::newRow("phrase 5") << "SpeedButton114" << 6;
    }
    void phraseLengths()
    {
        QFETCH(QString, key);
        QFETCH(int, units);
        const QString phrase = KeyTable::lookup(key)->appendText();
        QCOMPARE(phrase.size(), units);
        // Arabic phrases write kaf as U+0643, the Persian one as U+06A9.
        const bool persian = key == QLatin1StringView("SpeedButton114");
        QVERIFY(!phrase.contains(QChar(persian ? 0x0643 : 0x06A9)));

        // One click appends it whole; one delete-back removes only its last unit.
        KeyTable::press(key, *area);
        QCOMPARE(area->text(), phrase);
        KeyTable::press(u"SpeedButton29", *area);
        QCOMPARE(area->text(), phrase.chopped(1));
    }

    void phrase2Punctuation()
    {
        const QString phrase = KeyTable::lookup(u"SpeedButton77")->appendText();
        QCOMPARE(phrase.count(QStringLiteral(" \u060C ")), 2);
        QVERIFY(phrase.endsWith(QStringLiteral(" :")));
    }

    void faces_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("kind");
        QTest::newRow("digit 1 shows Arabic-Indic") << "SpeedButton16" << QStringLiteral("\u0661") << int(FaceKind::Text);
        QTest::newRow("digit 0 shows Arabic-Indic") << "SpeedButton25" << QStringLiteral("\u0660") << int(FaceKind::Text);
        QTest::newRow("mark") << "SpeedButton2" << QStringLiteral("\u0651") << int(FaceKind::Mark);
        QTest::newRow("opposite sign on 86") << "SpeedButton86" << "(" << int(FaceKind::Text);
        QTest::newRow("opposite sign on 88") << "SpeedButton88" << ")" << int(FaceKind::Text);
        QTest::newRow("space bar word") << "SpeedButton80" << QStringLiteral("\u0645\u0633\u0627\u0641\u0629") << int(FaceKind::Text);
        QTest::newRow("select all") << "SpeedButton75" << QStringLiteral("S\u00C9LECTIONNER") << int(FaceKind::Text);
        QTest::newRow("enter") << "SpeedButton59" << QStringLiteral("Entr\u00E9e") << int(FaceKind::Enter);
        QTest::newRow("phrase 5 face") << "SpeedButton114" << QStringLiteral("\u0634\u0643\u0631") << int(FaceKind::Text);
        QTest::newRow("short dash") << "SpeedButton67" << QStringLiteral("\u0640") << int(FaceKind::ShortDash);
        QTest::newRow("long dash") << "SpeedButton81" << QStringLiteral("\u0640") << int(FaceKind::LongDash);
    }
    void faces()
    {
        QFETCH(QString, key);
        QFETCH(QString, face);
        QFETCH(int, kind);
        const KeyRow *row = KeyTable::lookup(key);
        QVERIFY(row);
        QCOMPARE(row->faceText(), face);
        QCOMPARE(int(row->faceKind), kind);
    }

    void editKeys()
    {
        KeyTable::press(u"SpeedButton42", *area); // beh
        KeyTable::press(u"SpeedButton8", *area);  // fatha
        QCOMPARE(area->text(), QStringLiteral("\u0628\u064E"));

        area->setText(QStringLiteral("ab"));
        area->setSelStart(2);
        KeyTable::press(u"SpeedButton29", *area); // delete-back
        QCOMPARE(area->text(), QStringLiteral("a"));

        KeyTable::press(u"SpeedButton59", *area); // new line
        KeyTable::press(u"SpeedButton42", *area);
        QCOMPARE(area->text(), QStringLiteral("a\r\n\u0628"));

        KeyTable::press(u"SpeedButton75", *area); // select all
        QCOMPARE(area->selStart(), 0);
        QCOMPARE(area->selLength(), 4);

        KeyTable::press(u"SpeedButton30", *area); // clear
        QCOMPARE(area->text(), QString());
    }

    void unknownNamesIgnored_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("gap in numbering") << "SpeedButton60";
        QTest::newRow("web button") << "SpeedButton96";
        QTest::newRow("empty") << "";
        QTest::newRow("prefix of a key") << "SpeedButton";
    }
    void unknownNamesIgnored()
    {
        QFETCH(QString, name);
        area->setText(QStringLiteral("abc"));
        area->setSelection(1, 1);
        QVERIFY(!KeyTable::press(name, *area));
        QVERIFY(!KeyTable::lookup(name));
        QCOMPARE(area->text(), QStringLiteral("abc"));
        QCOMPARE(area->selStart(), 1);
        QCOMPARE(area->selLength(), 1);
    }
};

QTEST_MAIN(TestKeyTable)
#include "tst_keytable.moc"
