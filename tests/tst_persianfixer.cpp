/*
 * Runs the Persian text fixer over short texts and compares the repaired text and the changes that
 * lead to it. A small word list is written to a temporary folder and loaded once before the tests;
 * rows that ask for a dictionary pass it to find and the others pass null. find reports changes
 * and apply turns them into text, so the main test checks the two together, then runs find on the
 * repaired text, which must report nothing more.
 */
#include "Dictionary.h"
#include "PersianFixer.h"

#include <QTemporaryDir>
#include <QTest>

using PersianFixer::Change;
using PersianFixer::Rule;

// Test texts write a ZWNJ as _.
static QString t(QStringView s)
{
    // A text that needs a real underscore cannot go through here, since each one is replaced.
    return s.toString().replace(u'_', QChar(0x200C));
}

// A small Persian word list written as the Debian one is: most forms joined,
// a ZWNJ after a final heh.
static const char fixtureWords[] = "5\nخانه\u200cها\nمی\u200cروم\nبزرگ\u200cتر\nمیز\nکتابها\n";

class TestPersianFixer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rules_data();
    void rules();
    void changesSayWhereAndWhy();
    void ruleTableIsComplete();
    void applySkipsOverlaps();

private:
    // Declared before m_dict and so destroyed after it: the folder outlives the dictionary loaded
    // from it.
    QTemporaryDir m_dir;
    std::unique_ptr<Dictionary> m_dict;
};

void TestPersianFixer::initTestCase()
{
    QFile aff(m_dir.filePath(u"fa_IR.aff"_qs)), dic(m_dir.filePath(u"fa_IR.dic"_qs));
    QVERIFY(aff.open(QIODevice::WriteOnly) && dic.open(QIODevice::WriteOnly));
    aff.write("SET UTF-8\n");
    dic.write(QString::fromUtf8(fixtureWords).toUtf8());
    // Closing flushes both files, so load, which is given only their names, finds the words
    // written above.
    aff.close();
    dic.close();
    QString error;
    m_dict = Dictionary::load({Language::Persian, aff.fileName(), dic.fileName()}, &error);
    QVERIFY2(m_dict, qPrintable(error));
}

void TestPersianFixer::rules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fixed");
    QTest::addColumn<bool>("digits");
    QTest::addColumn<bool>("withDictionary");

    QTest::newRow("arabic yeh and kaf") << u"كتابي على ميز"_qs << u"کتابی علی میز"_qs << false << false;
    QTest::newRow("letters keep stacked marks") << u"عَلِيٌّ كَّ"_qs << u"عَلِیٌّ کَّ"_qs << false << false;

    QTest::newRow("mi across a space") << u"من می روم"_qs << t(u"من می_روم") << false << false;
    QTest::newRow("nemi across a space") << u"نمي دانم"_qs << t(u"نمی_دانم") << false << false;
    QTest::newRow("lone mi before a conjunction") << u"می و شراب"_qs << u"می و شراب"_qs << false << false;
    QTest::newRow("ha across a space") << u"کتاب ها"_qs << t(u"کتاب_ها") << false << false;
    // The vav that ends the word never joins the next letter, so a ZWNJ would change nothing there
    // and the suffix is attached directly.
    QTest::newRow("ha after a non-joining letter") << u"دارو ها"_qs << u"داروها"_qs << false << false;
    // As تر is also a word of its own, the space stays unless the dictionary lists the compound,
    // as it does in the next row.
    QTest::newRow("tar alone is wet without a dictionary") << u"لباس تر"_qs << u"لباس تر"_qs << false << false;
    QTest::newRow("tar joined when the dictionary has it") << u"بزرگ تر"_qs << t(u"بزرگ_تر") << false << true;
    // The list holds this verb with a ZWNJ, so the missing one is put in; میز in the next row is
    // listed as it stands and is left whole.
    QTest::newRow("joined mi when the dictionary has the zwnj form") << u"میروم"_qs << t(u"می_روم") << false << true;
    QTest::newRow("joined mi left alone in a word that is not a verb") << u"میز"_qs << u"میز"_qs << false << true;
    QTest::newRow("heh joined to ha") << u"خانهها"_qs << t(u"خانه_ها") << false << true;
    QTest::newRow("joined suffix the dictionary writes joined") << u"کتابها"_qs << u"کتابها"_qs << false << true;
    QTest::newRow("half-space keeps marks on the prefix") << u"مِی روم"_qs << t(u"مِی_روم") << false << false;
    QTest::newRow("shadda and vowel before ha") << u"مدرّسِ ها"_qs << t(u"مدرّسِ_ها") << false << false;

    QTest::newRow("doubled spaces") << u"سلام   دنیا"_qs << u"سلام دنیا"_qs << false << false;
    QTest::newRow("doubled zwnj") << t(u"کتاب__ها") << t(u"کتاب_ها") << false << false;
    QTest::newRow("zwnj beside a space") << t(u"سلام_ دنیا") << u"سلام دنیا"_qs << false << false;
    QTest::newRow("zwnj after a non-joining letter") << t(u"دارو_ها") << u"داروها"_qs << false << false;
    QTest::newRow("zwnj at the end of a line") << t(u"سلام_\nدنیا") << u"سلام\nدنیا"_qs << false << false;

    QTest::newRow("space before punctuation") << u"سلام ، دنیا !"_qs << u"سلام، دنیا!"_qs << false << false;
    QTest::newRow("space after punctuation") << u"سلام،دنیا.خوبی؟بله"_qs << u"سلام، دنیا. خوبی؟ بله"_qs << false << false;
    // A colon or point between digits gets no space, unlike the point between letters in the row
    // above.
    QTest::newRow("decimal point and time kept") << u"ساعت 12:30 و 3.5 درصد"_qs << u"ساعت 12:30 و 3.5 درصد"_qs << false << false;
    QTest::newRow("punctuation pairs") << u"واقعا ؟!"_qs << u"واقعا؟!"_qs << false << false;

    QTest::newRow("quotes") << u"گفت \"بله\" و \"نه\""_qs << u"گفت «بله» و «نه»"_qs << false << false;
    QTest::newRow("odd quote left") << u"گفت \"بله\" و \"نه"_qs << u"گفت «بله» و \"نه"_qs << false << false;
    QTest::newRow("quotes pair per paragraph") << u"\"الف\nب\""_qs << u"\"الف\nب\""_qs << false << false;

    QTest::newRow("digits off") << u"سال ۱۴۰۲ و ٣ و 5"_qs << u"سال ۱۴۰۲ و ٣ و 5"_qs << false << false;
    QTest::newRow("digits on") << u"سال 1402 و ٣"_qs << u"سال ۱۴۰۲ و ۳"_qs << true << false;
    // The number follows a Latin word and stays, while 1402 in the row above follows a Persian one
    // and is converted.
    QTest::newRow("digits after latin stay") << u"نسخه Windows 10 است"_qs << u"نسخه Windows 10 است"_qs << true << false;
    QTest::newRow("digits at line start") << u"12 نفر"_qs << u"۱۲ نفر"_qs << true << false;

    QTest::newRow("already right") << t(u"من می_روم. «کتاب_ها» را دیدم!") << t(u"من می_روم. «کتاب_ها» را دیدم!") << true << true;
    QTest::newRow("crlf kept") << u"سلام  دنیا\r\nخوب ، است"_qs << u"سلام دنیا\r\nخوب، است"_qs << false << false;
}

void TestPersianFixer::rules()
{
    QFETCH(QString, text);
    QFETCH(QString, fixed);
    QFETCH(bool, digits);
    QFETCH(bool, withDictionary);
    const auto changes = PersianFixer::find(text, {digits}, withDictionary ? m_dict.get() : nullptr);
    QCOMPARE(PersianFixer::apply(text, changes), fixed);
    // Fixing again finds nothing more.
    QCOMPARE(PersianFixer::find(fixed, {digits}, withDictionary ? m_dict.get() : nullptr), QList<Change>{});
    // Every change is in order, inside the text, and says what it replaces.
    qsizetype end = 0;
    for (const Change &c : changes) {
        // end is one past the text replaced last, so this rules out overlaps as well as changes
        // out of order.
        QVERIFY(c.position >= end);
        QCOMPARE(text.mid(c.position, c.before.size()), c.before);
        end = c.position + c.before.size();
    }
}

void TestPersianFixer::changesSayWhereAndWhy()
{
    const QString text = u"كتاب  ها"_qs;
    // Positions count in the text as given: four letters at 0 to 3, then two spaces from 4, which
    // become one ZWNJ in a single half-space change rather than a spacing one.
    const QList<Change> expected{
        {0, u"ك"_qs, u"ک"_qs, Rule::Letters},
        {4, u"  "_qs, u"\u200c"_qs, Rule::HalfSpace},
    };
    QCOMPARE(PersianFixer::find(text), expected);
}

void TestPersianFixer::ruleTableIsComplete()
{
    QStringList names;
    for (const auto &r : PersianFixer::rules())
        names << QString::fromLatin1(r.name);
    QCOMPARE(names, (QStringList{u"letters"_qs, u"half-space"_qs, u"spacing"_qs, u"punctuation"_qs, u"quotes"_qs, u"digits"_qs}));
}

void TestPersianFixer::applySkipsOverlaps()
{
    // The first change covers positions 0 and 1, so the second, starting at 1, is left out; c is
    // copied and the result is xc.
    const QList<Change> changes{{0, u"ab"_qs, u"x"_qs, Rule::Letters}, {1, u"b"_qs, u"y"_qs, Rule::Letters}};
    QCOMPARE(PersianFixer::apply(u"abc", changes), u"xc"_qs);
}

QTEST_GUILESS_MAIN(TestPersianFixer)
#include "tst_persianfixer.moc"
