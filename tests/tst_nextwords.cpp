// The next word: the table built from counts and read in place, the words
// before the caret it is looked up by, the Arabic forms built from a stem,
// and sentences written through the real strip.
#include "ArabicForms.h"
#include "ArabicScript.h"
#include "CompletionStrip.h"
#include "CompositionArea.h"
#include "DictionaryService.h"
#include "NextWords.h"
#include "NextWordsBuilder.h"
#include "Settings.h"
#include "StripHost.h"

#include <QtEndian>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Counted as scripts/word_use.py writes it: context, its total, words and counts.
const QString kTable = u"# a small table\n"
                       "\t100\tکتاب 50 خانه 30 می 20\n"
                       "^\t40\tدر 25 این 15\n"
                       "در\t25\tخانه\u200Cها 10 کتاب 8\n"
                       "کتاب را\t5\tخواند 4 دید 1\n"
                       "را\t30\tدید 20 خواند 5\n"
                       "دید\t9\tکتابها 3 کتاب\u200Cها 2 كتابها 1\n"_qs;

// Where the word offsets begin in an image (see NextWordsImage.h).
qsizetype wordOffsetsAt(const QByteArray &image)
{
    const auto number = [&](qsizetype at) { return qFromLittleEndian<quint32>(image.constData() + at); };
    const auto padded = [](qsizetype n) { return (n + 3) & ~qsizetype(3); };
    return 32 + padded((number(8) + 1) * 4) + padded(number(12) * 2);
}

QStringList wordsOf(const QList<NextWords::Scored> &scored)
{
    QStringList out;
    for (const auto &s : scored)
        out.append(s.word);
    return out;
}

} // namespace

class TestNextWords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void contextOf_data();
    void contextOf();
    void builtTable_data();
    void builtTable();
    void persianLetters();
    void badTable_data();
    void badTable();
    void damagedImage_data();
    void damagedImage();
    void committedTables();
    void arabicForms_data();
    void arabicForms();
    void cliticJoins_data();
    void cliticJoins();
    void stripSentences_data();
    void stripSentences();
    void contextKeepsWhatWasWritten_data();
    void contextKeepsWhatWasWritten();
    void stripLearnsTheWordAfter();
    void stripOffersNothing_data();
    void stripOffersNothing();
    void keyboardTurnedToAnotherLanguage(); // last: it sets the writing mode

private:
    QTemporaryDir m_data;
    DictionaryService *m_service = nullptr;
    std::unique_ptr<Settings> m_settings;
};

void TestNextWords::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_settings = std::make_unique<Settings>();
    m_service = new DictionaryService(this);
    m_service->setDataFolder(m_data.path());
}

void TestNextWords::contextOf_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("older");
    QTest::addColumn<QString>("last");
    QTest::newRow("start of the line") << QString() << QString() << u"^"_qs;
    QTest::newRow("one word") << u"کتاب "_qs << u"^"_qs << u"کتاب"_qs;
    QTest::newRow("two words, spaces doubled") << u"این  کتاب  "_qs << u"این"_qs << u"کتاب"_qs;
    QTest::newRow("three words: the last two") << u"من این کتاب "_qs << u"این"_qs << u"کتاب"_qs;
    QTest::newRow("a sign after the word") << u"کتاب. "_qs << QString() << u"^"_qs;
    QTest::newRow("a sign before the last word") << u"خوب، کتاب "_qs << u"^"_qs << u"کتاب"_qs;
    QTest::newRow("the line before") << u"برای کتاب\n"_qs << QString() << u"^"_qs;
    QTest::newRow("a Latin word") << u"LaTeX را "_qs << u"^"_qs << u"را"_qs;
    QTest::newRow("marks and ZWNJ folded") << u"کتاب\u200Cهای دَرسی "_qs << u"کتابهای"_qs << u"درسی"_qs;
    QTest::newRow("Arabic kaf and yeh folded") << u"كتابي "_qs << u"^"_qs << u"کتابی"_qs;
}

void TestNextWords::contextOf()
{
    QFETCH(QString, before);
    QFETCH(QString, older);
    QFETCH(QString, last);
    const NextWords::Context c = NextWords::contextOf(before);
    QCOMPARE(c.older, older);
    QCOMPARE(c.last, last);
}

void TestNextWords::builtTable_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("max");
    QTest::addColumn<QStringList>("expected");
    // The shares added: the triple's, 0.4 x the pair's, 0.16 x the word's alone.
    QTest::newRow("line start, then words alone") << QString() << QString() << 9
                                                  << QStringList{u"در"_qs, u"این"_qs, u"کتاب"_qs, u"خانه"_qs, u"می"_qs};
    QTest::newRow("a triple first, a pair's word kept once")
        << u"کتاب را "_qs << QString() << 3 << QStringList{u"خواند"_qs, u"دید"_qs, u"کتاب"_qs};
    QTest::newRow("context in another spelling") << u"كتاب را "_qs << QString() << 2 << QStringList{u"خواند"_qs, u"دید"_qs};
    QTest::newRow("unknown word: words alone") << u"ناشناخته "_qs << QString() << 9
                                               << QStringList{u"کتاب"_qs, u"خانه"_qs, u"می"_qs};
    QTest::newRow("prefix: seen after the context only, spelt as counted")
        << u"در "_qs << u"خ"_qs << 9 << QStringList{u"خانه\u200Cها"_qs};
    QTest::newRow("one spelling, the one counted most") << u"دید "_qs << u"کتاب"_qs << 9 << QStringList{u"کتابها"_qs};
    QTest::newRow("prefix that is the whole word offers nothing") << u"در "_qs << u"کتاب"_qs << 9 << QStringList{};
}

void TestNextWords::builtTable()
{
    QFETCH(QString, before);
    QFETCH(QString, prefix);
    QFETCH(int, max);
    QFETCH(QStringList, expected);
    QString error;
    const QByteArray image = NextWordsBuilder::build(kTable, &error);
    QVERIFY2(!image.isEmpty(), qPrintable(error));
    const NextWords table(image);
    QVERIFY(table.isValid());
    const auto found = table.after(NextWords::contextOf(before), max, prefix);
    QCOMPARE(wordsOf(found), expected);
    for (qsizetype i = 1; i < found.size(); ++i)
        QVERIFY(found[i - 1].score >= found[i].score);
}

void TestNextWords::persianLetters()
{
    // Persian text counted with Arabic yeh and kaf is offered in Persian letters, its ZWNJ kept.
    QString error;
    const QByteArray image = NextWordsBuilder::build(u"\t10\tكتاب\u200Cهاي 3 اشتراكي 2\n"_qs, &error, true);
    const NextWords table(image);
    QCOMPARE(wordsOf(table.after({}, 9)), (QStringList{u"کتاب\u200Cهای"_qs, u"اشتراکی"_qs}));
}

void TestNextWords::badTable_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("no total") << u"در\tکتاب 2\n"_qs;
    QTest::newRow("count not a number") << u"در\t5\tکتاب دو\n"_qs;
    QTest::newRow("word without its count") << u"در\t5\tکتاب 2 خانه\n"_qs;
    QTest::newRow("three words of context") << u"من در این\t5\tکتاب 2\n"_qs;
}

void TestNextWords::badTable()
{
    QFETCH(QString, table);
    QString error;
    QVERIFY(NextWordsBuilder::build(table, &error).isEmpty());
    QVERIFY(error.contains(u"line 1"_qs));
}

void TestNextWords::damagedImage_data()
{
    QTest::addColumn<int>("kept");    // bytes kept; -1 all, -2 all but the last four
    QTest::addColumn<int>("changed"); // a byte changed, -1 none
    QTest::addColumn<bool>("opens");  // the damage lies where only lookups look
    QTest::newRow("empty") << 0 << -1 << false;
    QTest::newRow("cut in the header") << 10 << -1 << false;
    QTest::newRow("cut short at the end") << -2 << -1 << false;
    QTest::newRow("wrong magic") << -1 << 0 << false;
    QTest::newRow("wrong version") << -1 << 4 << false;
    QTest::newRow("key count too large") << -1 << 8 << false;
    QTest::newRow("first key offset not at the start") << -1 << 32 << false;
    QTest::newRow("a key offset out of order") << -1 << 36 << true;
    QTest::newRow("a continuation's word past the words") << -1 << -8 << true;
    QTest::newRow("a word offset out of order") << -1 << -16 << true;
}

void TestNextWords::damagedImage()
{
    QFETCH(int, kept);
    QFETCH(int, changed);
    QFETCH(bool, opens);
    QString error;
    QByteArray image = NextWordsBuilder::build(kTable, &error);
    QVERIFY(NextWords(image).isValid());
    if (kept == -2)
        image.chop(4);
    else if (kept >= 0)
        image.truncate(kept);
    if (changed == -8) // the high byte of the last continuation's word id
        image[image.size() - 5] = char(0x7f);
    else if (changed == -16) // the word offsets: the second one past the third
        image[wordOffsetsAt(image) + 4] = char(image[wordOffsetsAt(image) + 8] + 1);
    else if (changed >= 0)
        image[changed] = char(image[changed] + 7);
    const NextWords table(image);
    QCOMPARE(table.isValid(), opens);
    // What a damaged table offers is read from within its words: never an
    // empty word, nothing from outside them (ASan sees any read past the image).
    for (const QString &before : {QString(), u"در "_qs, u"کتاب را "_qs, u"دید "_qs}) {
        for (const QString &w : wordsOf(table.after(NextWords::contextOf(before), 9))) {
            const bool letters = std::all_of(w.begin(), w.end(), [](QChar c) {
                return ArabicScript::isLetter(c.unicode()) || c.unicode() == ArabicScript::zwnj;
            });
            QVERIFY2(!w.isEmpty() && letters, qPrintable(u"[%1]"_qs.arg(w)));
        }
    }
    if (!opens)
        QVERIFY(table.after({}, 9).isEmpty());
}

void TestNextWords::committedTables()
{
    for (Language language : allLanguages) {
        const NextWords *table = NextWords::of(language);
        QVERIFY2(table, qPrintable(languageCode(language)));
        const QStringList start = wordsOf(table->after(NextWords::contextOf({}), 7));
        QCOMPARE(start.size(), 7);
        // The words after the most common first word are found as its own,
        // not only the words counted alone.
        const auto afterFirst = table->after(NextWords::contextOf(start.first() + u' '), 7);
        QCOMPARE(afterFirst.size(), 7);
        QVERIFY(wordsOf(afterFirst) != wordsOf(table->after(NextWords::contextOf(u"ناشناختهٔ‌ناشناخته "_qs), 7)));
    }
}

void TestNextWords::arabicForms_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<bool>("present");
    QTest::newRow("pronoun begun") << u"كتابه"_qs << u"كتابهم"_qs << true;
    QTest::newRow("pronoun not yet written") << u"كتاب"_qs << u"كتابنا"_qs << true;
    QTest::newRow("teh marbuta as teh") << u"مدرست"_qs << u"مدرستها"_qs << true;
    QTest::newRow("clitics and pronoun") << u"وبكتاب"_qs << u"وبكتابهم"_qs << true;
    QTest::newRow("no pronoun after the article") << u"الكتاب"_qs << u"الكتابهم"_qs << false;
    QTest::newRow("not the word as written") << u"كتابه"_qs << u"كتابه"_qs << false;
}

void TestNextWords::arabicForms()
{
    QFETCH(QString, prefix);
    QFETCH(QString, offered);
    QFETCH(bool, present);
    if (!m_service->availability(Language::Arabic).available)
        QSKIP("install hunspell-ar to run this test");
    QVERIFY(m_service->waitUntilLoaded(Language::Arabic));
    const auto dictionary = m_service->use(Language::Arabic);
    QStringList words;
    for (const auto &f : ArabicForms::withPronouns(*dictionary, prefix, 50))
        words.append(f.word);
    QVERIFY2(words.contains(offered) == present, qPrintable(words.join(u' ')));
    for (const QString &w : std::as_const(words))
        QVERIFY2(w.startsWith(prefix) && w.size() > prefix.size(), qPrintable(w));
}

void TestNextWords::cliticJoins_data()
{
    QTest::addColumn<QString>("clitic");
    QTest::addColumn<QString>("stem");
    QTest::addColumn<bool>("joins");
    QTest::newRow("ب before the article") << u"ب"_qs << u"المدرسة"_qs << true;
    QTest::newRow("ل before the article makes لل") << u"ل"_qs << u"المدرسة"_qs << false;
    QTest::newRow("the article twice") << u"وال"_qs << u"المدرسة"_qs << false;
    QTest::newRow("لل before a stem") << u"لل"_qs << u"مدرسة"_qs << true;
}

void TestNextWords::cliticJoins()
{
    QFETCH(QString, clitic);
    QFETCH(QString, stem);
    QFETCH(bool, joins);
    QCOMPARE(ArabicForms::joins(clitic, stem), joins);
}

void TestNextWords::stripSentences_data()
{
    // What was written before the caret; the strip then offers the next
    // word, which is taken. ZWNJs, marks and line breaks stay as written.
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("chosen");
    QTest::newRow("fa after a word") << u"برای "_qs << 0;
    QTest::newRow("fa after a ZWNJ word") << u"کتاب\u200Cها را "_qs << 1;
    QTest::newRow("fa at the start of a second line") << u"برای سلام.\r\n"_qs << 0;
    QTest::newRow("ar after marked words") << u"فِي البَيْتِ "_qs << 0;
    QTest::newRow("ar after a clitic form") << u"وبالمدرسة "_qs << 2;
    QTest::newRow("ar after a sign and a space") << u"انتهى. "_qs << 0;
}

void TestNextWords::contextKeepsWhatWasWritten_data()
{
    // A word under way after words that rank its completions: whatever is
    // offered goes on from it as written, its ZWNJ and its letters kept.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("partial");
    QTest::newRow("fa Arabic yeh typed") << u"برای "_qs << u"اي"_qs;
    QTest::newRow("fa Arabic kaf typed") << u"برای "_qs << u"ك"_qs;
    QTest::newRow("ar marks typed") << u"في "_qs << u"الْ"_qs;
}

void TestNextWords::contextKeepsWhatWasWritten()
{
    QFETCH(QString, before);
    QFETCH(QString, partial);
    for (Language language : allLanguages) {
        if (!m_service->availability(language).available)
            QSKIP("install myspell-fa and hunspell-ar to run these tests");
        QVERIFY(m_service->waitUntilLoaded(language));
    }
    CompositionArea field;
    StripHost row(&field);
    CompletionStrip strip(&field, &row, m_service, m_settings.get());
    strip.setEnabled(true);
    field.AddLetter(before + partial);
    const auto offered = strip.completions();
    for (qsizetype i = 0; i < offered.size(); ++i) {
        strip.choose(int(i));
        QVERIFY2(field.text().startsWith(before + partial), qPrintable(offered[i].word));
        field.undo();
        QCOMPARE(field.text(), before + partial);
    }
}

void TestNextWords::stripSentences()
{
    QFETCH(QString, written);
    QFETCH(int, chosen);
    for (Language language : allLanguages) {
        if (!m_service->availability(language).available)
            QSKIP("install myspell-fa and hunspell-ar to run these tests");
        QVERIFY(m_service->waitUntilLoaded(language));
    }
    CompositionArea field;
    StripHost row(&field);
    CompletionStrip strip(&field, &row, m_service, m_settings.get());
    strip.setEnabled(true);
    field.AddLetter(written);
    QCOMPARE(field.text(), written);
    const auto offered = strip.completions();
    QVERIFY2(offered.size() > chosen, qPrintable(QString::number(offered.size())));
    for (const auto &c : offered)
        QVERIFY2(!c.word.isEmpty() && c.word.trimmed() == c.word, qPrintable(c.word));
    // A screen reader hears what a press does.
    QVERIFY(strip.host()->items(StripHost::Completions).value(chosen).description.startsWith(u"Writes the next word"_qs));
    strip.choose(chosen);
    QCOMPARE(field.text(), written + offered[chosen].word + offered[chosen].after);
    QCOMPARE(field.selStart(), field.text().size());
    field.undo();
    QCOMPARE(field.text(), written);
}

// A word written after another comes first after it again, its ZWNJ kept,
// whether it was typed or taken from the strip; a taking undone is
// forgotten.
void TestNextWords::stripLearnsTheWordAfter()
{
    for (Language language : allLanguages) {
        if (!m_service->availability(language).available)
            QSKIP("install myspell-fa and hunspell-ar to run these tests");
        QVERIFY(m_service->waitUntilLoaded(language));
    }
    CompositionArea field;
    StripHost row(&field);
    CompletionStrip strip(&field, &row, m_service, m_settings.get());
    strip.setEnabled(true);
    const auto firstAfter = [&](const QString &written) {
        field.clearText();
        field.AddLetter(written);
        const auto offered = strip.completions();
        return offered.isEmpty() ? QString() : offered.first().word;
    };
    // Typed: the space after it ends the word.
    const QString typed = u"نامه\u200Cهایم"_qs;
    QVERIFY(firstAfter(u"خواندن "_qs) != typed);
    field.AddLetter(u"نامِه\u200Cهایم"_qs); // a mark on the way, which the strip leaves out
    field.AddLetter(u" "_qs);
    QCOMPARE(firstAfter(u"پس از خواندن "_qs), typed);
    QVERIFY(strip.completions().size() <= WordCompleter::kShown); // in the place of a word of the table
    // Taken from the strip, then undone: not learned.
    const QString first = firstAfter(u"برای "_qs);
    auto offered = strip.completions();
    QVERIFY(offered.size() > 2);
    const QString taken = offered.last().word;
    strip.choose(int(offered.size()) - 1);
    QCOMPARE(field.text(), u"برای "_qs + taken + u' ');
    field.undo();
    QCOMPARE(field.text(), u"برای "_qs);
    QCOMPARE(firstAfter(u"برای "_qs), first);
    // ... and taken for good: learned.
    offered = strip.completions();
    strip.choose(int(offered.size()) - 1);
    QCOMPARE(firstAfter(u"برای "_qs), taken);
}

void TestNextWords::stripOffersNothing_data()
{
    QTest::addColumn<QString>("written");
    QTest::newRow("an empty field keeps the typing modes") << QString();
    QTest::newRow("a sign with no space after it") << u"کتاب."_qs;
}

void TestNextWords::stripOffersNothing()
{
    QFETCH(QString, written);
    CompositionArea field;
    StripHost row(&field);
    CompletionStrip strip(&field, &row, m_service, m_settings.get());
    strip.setEnabled(true);
    if (!written.isEmpty())
        field.AddLetter(written);
    QVERIFY(strip.completions().isEmpty());
}

// Arabic written, the field cleared and the keyboard turned to Persian: a
// word that could be either (من) is followed by Persian words, not by the
// Arabic ones the cleared text called for (من فضلك).
void TestNextWords::keyboardTurnedToAnotherLanguage()
{
    for (Language language : allLanguages) {
        if (!m_service->availability(language).available)
            QSKIP("install myspell-fa and hunspell-ar to run these tests");
        QVERIFY(m_service->waitUntilLoaded(language));
    }
    CompositionArea field;
    StripHost row(&field);
    CompletionStrip strip(&field, &row, m_service, m_settings.get());
    strip.setEnabled(true);
    // Written in, then the keyboard turned to: Arabic then Persian, Persian then Arabic.
    for (const auto &[from, to] : {std::pair{u"Arabic"_qs, u"Persian"_qs}, std::pair{u"Persian"_qs, u"Arabic"_qs}}) {
        m_settings->setWritingMode(from);
        field.AddLetter(from == u"Arabic" ? u"ذهبت في "_qs : u"کتاب را "_qs);
        QVERIFY(!strip.completions().isEmpty());
        field.clearText();
        m_settings->setWritingMode(to);
        field.AddLetter(u"من "_qs);
        const auto offered = strip.completions();
        QVERIFY(!offered.isEmpty());
        QStringList words;
        for (const auto &c : offered)
            words << c.word;
        const WordLanguage old = from == u"Arabic" ? WordLanguage::Arabic : WordLanguage::Persian;
        for (const auto &c : offered)
            QVERIFY2(guessLanguage(c.word) != old, qPrintable(to + u": "_qs + words.join(u' ')));
        field.clearText();
    }
}

QTEST_MAIN(TestNextWords)
#include "tst_nextwords.moc"
