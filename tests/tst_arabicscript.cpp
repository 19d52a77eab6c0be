/*
 * Checks how Arabic-script text is cut into words, told apart as Persian or Arabic, folded for
 * comparison and merged with a completion. Where a slot has a twin named with _data, Qt Test runs
 * that first to fill a table, then calls the slot once for each row. Spans are a start and a
 * length in UTF-16 code units, so marks, tatweel and ZWNJ each count as one. The slots share no
 * state, so their order does not matter.
 */
#include "ArabicScript.h"
#include "Language.h"
#include "WordCompleter.h"

#include <QTest>

using ArabicScript::Span;

class TestArabicScript : public QObject
{
    Q_OBJECT
private slots:
    void words_data();
    void words();
    void wordAt();
    void guess_data();
    void guess();
    void foldKey();
    void keepWritten_data();
    void keepWritten();
    void partialWord();
};

// The column names and types here must match the QFETCH lines in words(), since Qt looks them up
// by name at run time.
void TestArabicScript::words_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<Span>>("spans");
    QTest::newRow("two words") << u"سلام دنیا"_qs << QList<Span>{{0, 4}, {5, 4}};
    // Shadda with a vowel stays on its letter, inside the word.
    QTest::newRow("stacked marks") << u"مُحَمَّدٌ جاء"_qs << QList<Span>{{0, 9}, {10, 3}};
    QTest::newRow("zwnj inside") << u"می\u200cروم"_qs << QList<Span>{{0, 6}};
    // A ZWNJ belongs to a word only between letters: units 0 and 5 fall outside, leaving the four
    // letters from 1, then the word at 7.
    QTest::newRow("zwnj at the ends") << u"\u200cکتاب\u200c ها"_qs << QList<Span>{{1, 4}, {7, 2}};
    QTest::newRow("tatweel") << u"كتـــاب"_qs << QList<Span>{{0, 7}};
    QTest::newRow("punctuation and digits") << u"«سلام»، ۱۲۳ (دنیا)؟"_qs << QList<Span>{{1, 4}, {13, 4}};
    QTest::newRow("latin skipped") << u"hello سلام"_qs << QList<Span>{{6, 4}};
    // Marks and tatweel extend a word but cannot make one without a letter.
    QTest::newRow("marks alone") << u"\u064e\u0651 ـ"_qs << QList<Span>{};
}

void TestArabicScript::words()
{
    QFETCH(QString, text);
    QFETCH(QList<Span>, spans);
    QCOMPARE(ArabicScript::words(text), spans);
}

void TestArabicScript::wordAt()
{
    const QString text = u"کتاب می\u200cروم خوب"_qs;
    // The parentheses keep the macro from splitting its argument at the comma inside the braces.
    QCOMPARE(ArabicScript::wordAt(text, 7), (Span{5, 6}));  // inside the compound
    QCOMPARE(ArabicScript::wordAt(text, 11), (Span{5, 6})); // right at its end
    QCOMPARE(ArabicScript::wordAt(text, 0), (Span{0, 4}));
    QCOMPARE(ArabicScript::wordAt(u"؟!", 1), Span{});
}

void TestArabicScript::guess_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<WordLanguage>("language");
    QTest::newRow("peh") << u"پدر"_qs << WordLanguage::Persian;
    QTest::newRow("gaf") << u"گل"_qs << WordLanguage::Persian;
    QTest::newRow("keheh") << u"کتاب"_qs << WordLanguage::Persian;
    QTest::newRow("farsi yeh") << u"ماهی"_qs << WordLanguage::Persian;
    QTest::newRow("zwnj") << u"ها\u200cها"_qs << WordLanguage::Persian;
    QTest::newRow("teh marbuta at end") << u"مدرسة"_qs << WordLanguage::Arabic;
    QTest::newRow("arabic yeh at end") << u"في"_qs << WordLanguage::Arabic;
    QTest::newRow("alef maksura at end") << u"على"_qs << WordLanguage::Arabic;
    QTest::newRow("arabic kaf at end") << u"لك"_qs << WordLanguage::Arabic;
    QTest::newRow("end before marks") << u"مدرسةٌ"_qs << WordLanguage::Arabic;
    QTest::newRow("fatha") << u"دَرس"_qs << WordLanguage::Arabic;
    // Arabic kaf decides only as the last letter; inside a word it leaves both languages open,
    // unlike the row that ends in it.
    QTest::newRow("arabic kaf inside") << u"كتاب"_qs << WordLanguage::Either;
    QTest::newRow("shared letters") << u"درس"_qs << WordLanguage::Either;
    QTest::newRow("persian letter wins over marks") << u"کِتاب"_qs << WordLanguage::Persian;
}

void TestArabicScript::guess()
{
    QFETCH(QString, word);
    QFETCH(WordLanguage, language);
    QCOMPARE(guessLanguage(word), language);
}

void TestArabicScript::foldKey()
{
    // Marks go and Arabic yeh becomes Farsi yeh, so both spellings give one key.
    QCOMPARE(ArabicScript::foldKey(u"عَلِيّ"), u"علی"_qs);
    QCOMPARE(ArabicScript::foldKey(u"می\u200cروم"), u"میروم"_qs);
    QCOMPARE(ArabicScript::foldKey(u"كتـاب"), u"کتاب"_qs);
    // Unlike foldKey, only the marks are under test here; the letters stay as they were.
    QCOMPARE(ArabicScript::stripMarks(u"مُحَمَّد"), u"محمد"_qs);
}

// Each row gives what was typed, the completion chosen and the text that should replace the typed
// part.
void TestArabicScript::keepWritten_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("kept");
    const QString zwnj(QChar(0x200C));
    QTest::newRow("marks written") << u"المَدْر"_qs << u"المدرسة"_qs << u"المَدْرسة"_qs;
    QTest::newRow("arabic kaf and a mark in persian") << u"كِتا"_qs << u"کتاب"_qs << u"كِتاب"_qs;
    QTest::newRow("tatweel written") << u"کتـا"_qs << u"کتاب"_qs << u"کتـاب"_qs;
    // The typed text lacks the ZWNJ, yet its five letters still match, so the word's own joiner is
    // put in.
    QTest::newRow("the word's zwnj") << u"کتابه"_qs << u"کتاب"_qs + zwnj + u"ها"_qs << u"کتاب"_qs + zwnj + u"ها"_qs;
    QTest::newRow("zwnj written, word joined") << u"کتاب"_qs + zwnj << u"کتابها"_qs << u"کتاب"_qs + zwnj + u"ها"_qs;
    QTest::newRow("zwnj in both, once") << u"کتاب"_qs + zwnj << u"کتاب"_qs + zwnj + u"ها"_qs << u"کتاب"_qs + zwnj + u"ها"_qs;
    QTest::newRow("zwj written") << u"ال\u200Dمدر"_qs << u"المدرسة"_qs << u"ال\u200Dمدرسة"_qs;
    // Where both carry a mark on the same letter, the typed fatha replaces the word's damma rather
    // than joining it.
    QTest::newRow("the written mark, not the word's") << u"مَد"_qs << u"مُدرسة"_qs << u"مَدرسة"_qs;
    QTest::newRow("a mark last, once") << u"مُ"_qs << u"مُدرس"_qs << u"مُدرس"_qs;
    // When the letters do not match there is nothing to merge, and the completion comes back
    // unchanged.
    QTest::newRow("no word of what was written") << u"سل"_qs << u"کتاب"_qs << u"کتاب"_qs;
}

// Every unit written stays, in its order, whatever the completion's form.
void TestArabicScript::keepWritten()
{
    QFETCH(QString, written);
    QFETCH(QString, word);
    QFETCH(QString, kept);
    QCOMPARE(ArabicScript::keepWritten(written, word), kept);
}

void TestArabicScript::partialWord()
{
    QCOMPARE(WordCompleter::partialWordBefore(u"سلام می\u200cرو", 10), u"می\u200cرو"_qs);
    // Position 5 is just after the comma, so no word touches the caret from the left; at 8 the two
    // letters from 6 do.
    QCOMPARE(WordCompleter::partialWordBefore(u"سلام، کت", 5), QString());
    QCOMPARE(WordCompleter::partialWordBefore(u"سلام، کت", 8), u"کت"_qs);
}

QTEST_GUILESS_MAIN(TestArabicScript)
#include "tst_arabicscript.moc"
