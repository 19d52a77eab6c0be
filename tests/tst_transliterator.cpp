/*
 * Checks the way from Latin letters to Arabic and Persian words: the order of the candidates, the
 * user's choices kept on disk, text typed on the wrong layout put right, and the share of right
 * first answers over a word list. One service set up in initTestCase is shared by the tests that
 * only ask questions. Tests that learn, spoil files, or depend on what is loaded build their own
 * service over a temporary folder, so a learned word in one cannot move the order seen by another.
 * Dictionary words come only after a load, and a question asked earlier merely starts it, so those
 * tests wait before they compare.
 */
#include "DictionaryService.h"
#include "LayoutFix.h"
#include "LearnedSpellings.h"
#include "LoadedDictionaries.h"
#include "MergeLock.h"
#include "SpellingAccuracy.h"
#include "Transliterator.h"
#include "WriteNotes.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Against the installed Debian dictionaries (hunspell-ar, myspell-fa).
class TestTransliterator : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this slot before the others, and runs a test once for each row of the slot
    // named after it with _data, so the two names of a pair must stay in step.
    void initTestCase();
    void bestCandidate_data();
    void bestCandidate();
    void letterByLetterAlwaysOffered();
    void onlyLetterByLetterUntilLoaded();
    void learnedChoiceComesFirstAndIsKept();
    void damagedLearnedFileSetAside();
    void choiceNotWrittenIsWrittenAtTheEnd();
    void typingCharacters();
    void fixLayout_data();
    void fixLayout();
    void accuracyAboveFloor_data();
    void accuracyAboveFloor();

private:
    // Data folder of the shared service, so that spellings learned by whoever runs the tests
    // cannot change the expected order.
    QTemporaryDir m_data;
    // Null until initTestCase has run; owned by the test object as its QObject parent.
    DictionaryService *m_service = nullptr;
};

void TestTransliterator::initTestCase()
{
    // Set before the service is made, so that standard paths looked up from then on are the test
    // ones and not the user's.
    QStandardPaths::setTestModeEnabled(true);
    m_service = new DictionaryService(this);
    m_service->setDataFolder(m_data.path());
    // A skip here skips the whole class. The tests sharing m_service ask without waiting, so both
    // languages must be ready once this has passed.
    if (const QString missing = missingDictionary(*m_service); !missing.isEmpty())
        QSKIP(qPrintable(u"install %1 to run these tests"_qs.arg(missing)));
}

void TestTransliterator::bestCandidate_data()
{
    // Values are streamed in the order of the columns, and Qt Test checks their types as the rows
    // are built.
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("latin");
    QTest::addColumn<QString>("expected");
    QTest::newRow("fa salam") << Language::Persian << u"salam"_qs << u"سلام"_qs;
    QTest::newRow("fa merci") << Language::Persian << u"merci"_qs << u"مرسی"_qs;
    QTest::newRow("fa khoobi") << Language::Persian << u"khoobi"_qs << u"خوبی"_qs;
    // The plural ending with its ZWNJ, not run together.
    QTest::newRow("fa ketabha") << Language::Persian << u"ketabha"_qs << u"کتاب\u200Cها"_qs;
    // Same word as the first row but for the capital: case must not change the answer.
    QTest::newRow("fa capitals") << Language::Persian << u"Salam"_qs << u"سلام"_qs;
    QTest::newRow("ar marhaba") << Language::Arabic << u"marhaba"_qs << u"مرحبا"_qs;
    // Digits stand for letters that Latin lacks: 7 gives ح here, and 3 gives ع in the next row.
    QTest::newRow("ar 7abibi") << Language::Arabic << u"7abibi"_qs << u"حبيبي"_qs;
    QTest::newRow("ar 3arabi") << Language::Arabic << u"3arabi"_qs << u"عربي"_qs;
    // Arabic letters in Arabic, Persian in Persian: ي and ك against ی and ک.
    QTest::newRow("ar kitab") << Language::Arabic << u"kitab"_qs << u"كتاب"_qs;
    QTest::newRow("fa ketab") << Language::Persian << u"ketab"_qs << u"کتاب"_qs;
    // Teh marbuta is spoken as t before an ending, and written so.
    QTest::newRow("ar madrasti") << Language::Arabic << u"madrasti"_qs << u"مدرستي"_qs;
    QTest::newRow("ar 7ayati") << Language::Arabic << u"7ayati"_qs << u"حياتي"_qs;
    // A sentence as a learner writes it: each vowel spelt counts, so a
    // final -an reads as the tanween's alef rather than leaving two a's out.
    QTest::newRow("ar dhahabtu") << Language::Arabic << u"dhahabtu"_qs << u"ذهبت"_qs;
    // Neither the hamza under the alef nor the final ى shows in the Latin; both have to come from
    // the word found.
    QTest::newRow("ar ila") << Language::Arabic << u"ila"_qs << u"إلى"_qs;
    // The hyphen only parts the article from its word and leaves nothing in the result.
    QTest::newRow("ar al-madrasa") << Language::Arabic << u"al-madrasa"_qs << u"المدرسة"_qs;
    QTest::newRow("ar sabahan") << Language::Arabic << u"sabahan"_qs << u"صباحا"_qs;
    QTest::newRow("ar ghadan") << Language::Arabic << u"ghadan"_qs << u"غدا"_qs;
    // ... while a short word's short vowels are still left out.
    QTest::newRow("ar qamar") << Language::Arabic << u"qamar"_qs << u"قمر"_qs;
    QTest::newRow("ar walad") << Language::Arabic << u"walad"_qs << u"ولد"_qs;
}

void TestTransliterator::bestCandidate()
{
    QFETCH(Language, language);
    QFETCH(QString, latin);
    QFETCH(QString, expected);
    Transliterator t(*m_service);
    const QStringList found = t.candidates(language, latin);
    // The empty check stands first because first() needs an element. On failure the message shows
    // the whole list, so a word ranked second is told from one not found.
    QVERIFY2(!found.isEmpty() && found.first() == expected, qPrintable(found.join(u' ')));
    // Called without a count, candidates() still has to keep to nine entries.
    QVERIFY(found.size() <= 9);
    // removeDuplicates() edits the list and returns how many it took out, hence the copy of the
    // const list; 0 means no word is offered twice.
    QCOMPARE(QStringList(found).removeDuplicates(), 0);
}

void TestTransliterator::letterByLetterAlwaysOffered()
{
    Transliterator t(*m_service);
    // A name no dictionary has, and a word with many readings that fill the list.
    for (const auto &[language, latin] : {std::pair{Language::Persian, u"zarnabiz"_qs}, std::pair{Language::Persian, u"sar"_qs},
                                          std::pair{Language::Arabic, u"kalam"_qs}}) {
        const QString literal = Transliterator::letterByLetter(language, latin);
        QVERIFY(!literal.isEmpty());
        // With room for three only, the literal reading must keep a place even where dictionary
        // words could fill them all.
        QVERIFY2(t.candidates(language, latin, 3).contains(literal), qPrintable(latin));
        QVERIFY(t.candidates(language, latin, 3).size() <= 3);
    }
    // These calls are static and need no dictionary. Each a of sara becomes an alef, and kiki
    // takes the kaf and yeh of its language.
    QCOMPARE(Transliterator::letterByLetter(Language::Persian, u"sara"), u"سارا"_qs);
    QCOMPARE(Transliterator::letterByLetter(Language::Arabic, u"kiki"), u"كيكي"_qs);
    QCOMPARE(Transliterator::letterByLetter(Language::Persian, u"kiki"), u"کیکی"_qs);
}

void TestTransliterator::onlyLetterByLetterUntilLoaded()
{
    QTemporaryDir data;
    // A service of its own, since the shared one is past the state tested here.
    DictionaryService fresh;
    fresh.setDataFolder(data.path());
    Transliterator t(fresh);
    QCOMPARE(t.candidates(Language::Persian, u"salam"), QStringList{Transliterator::letterByLetter(Language::Persian, u"salam")});
    // The first question started the load.
    QVERIFY(fresh.state(Language::Persian) != DictionaryService::State::NotLoaded);
    QVERIFY(fresh.waitUntilLoaded(Language::Persian));
    // The same Transliterator is asked again: the short answer it gave before the load must not
    // stick.
    QCOMPARE(t.candidates(Language::Persian, u"salam").first(), u"سلام"_qs);
}

void TestTransliterator::learnedChoiceComesFirstAndIsKept()
{
    QTemporaryDir data;
    DictionaryService service;
    service.setDataFolder(data.path());
    QVERIFY(service.waitUntilLoaded(Language::Persian));
    // The second candidate, so that learning it has to change the order; the test would prove
    // nothing with the first.
    const QString other = Transliterator(service).candidates(Language::Persian, u"salam").at(1);
    {
        // The block ends t before later is made, so the choice has to outlive the object that
        // learned it.
        Transliterator t(service);
        t.learn(Language::Persian, u"salam", other);
        QCOMPARE(t.candidates(Language::Persian, u"salam").first(), other);
        // Only for that language.
        QVERIFY(service.waitUntilLoaded(Language::Arabic));
        QVERIFY(t.candidates(Language::Arabic, u"salam").first() != other);
    }
    Transliterator later(service);
    // Learned as salam and asked for as SALAM: choices are looked up without regard to case.
    QCOMPARE(later.candidates(Language::Persian, u"SALAM").first(), other);
    QVERIFY(later.damageReports().isEmpty());

    // Two copies at once: each one's choice is kept, whichever wrote last.
    QVERIFY(service.waitUntilLoaded(Language::Arabic));
    Transliterator one(service);
    Transliterator two(service);
    // From here on neither object knows what the other will learn. If learn() wrote back just what
    // it had read plus its own choice, two's write would wipe out ketab.
    one.candidates(Language::Persian, u"salam"); // both have read the file
    two.candidates(Language::Persian, u"salam");
    const QString ketab = one.candidates(Language::Persian, u"ketab").last();
    const QString habibi = two.candidates(Language::Arabic, u"7abibi").last();
    one.learn(Language::Persian, u"ketab", ketab);
    two.learn(Language::Arabic, u"7abibi", habibi);
    Transliterator third(service);
    QCOMPARE(third.candidates(Language::Persian, u"ketab").first(), ketab);
    QCOMPARE(third.candidates(Language::Arabic, u"7abibi").first(), habibi);
    // The choice from the first half must survive both later writes as well.
    QCOMPARE(third.candidates(Language::Persian, u"salam").first(), other);
}

void TestTransliterator::damagedLearnedFileSetAside()
{
    QTemporaryDir data;
    DictionaryService service;
    service.setDataFolder(data.path());
    QVERIFY(service.waitUntilLoaded(Language::Persian));
    Transliterator writer(service);
    // A word other than the dictionary's first answer, so the result below tells whether the file
    // was believed.
    writer.learn(Language::Persian, u"salam", u"سلم"_qs);
    QFile file(writer.learnedPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Kept in memory because every round spoils a fresh copy, and the reader of the round before
    // has moved the file away. Of the three copies, the second is invalid since the byte 0xff
    // cannot occur in UTF-8.
    const QByteArray whole = file.readAll();
    file.close();
    // Cut off, not UTF-8, a line of the wrong shape.
    for (const QByteArray &bad : {whole.left(whole.size() - 4), QByteArray(whole).replace("salam", "sa\xff"),
                                  QByteArray(whole).replace("fa\t", "xx\t")}) {
        QFile out(writer.learnedPath());
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bad);
        out.close();
        Transliterator reader(service);
        QCOMPARE(reader.candidates(Language::Persian, u"salam").first(), u"سلام"_qs); // not trusted
        // Each round has a new reader, so the count is 1 and does not add up over the rounds.
        QCOMPARE(reader.damageReports().size(), 1);
        QVERIFY2(!QFile::exists(reader.learnedPath()), qPrintable(reader.damageReports().join(u" ")));
    }
}

// A choice whose write found the file held by another copy all the while
// is not lost: it is written at the end.
void TestTransliterator::choiceNotWrittenIsWrittenAtTheEnd()
{
    QTemporaryDir data;
    DictionaryService service;
    service.setDataFolder(data.path());
    {
        // Must be declared before the lock: locals are destroyed in reverse order, so the lock is
        // let go first and learned can then write its waiting choice as it is destroyed.
        LearnedSpellings learned(service);
        const MergeLock other(learned.path(), 0);
        QVERIFY(other.isLocked());
        learned.learn(Language::Persian, u"salam"_qs, u"سلم"_qs);
        // Shows that the write really was held off; otherwise the check after the block would pass
        // without a late write.
        QVERIFY(!QFile::exists(learned.path()));
        // What this copy chose counts here meanwhile.
        QCOMPARE(learned.chosen(Language::Persian, u"salam"_qs), u"سلم"_qs);
        QVERIFY(WriteNotes::instance().failing().isEmpty()); // only waiting: nothing to tell
    }
    LearnedSpellings later(service);
    QCOMPARE(later.chosen(Language::Persian, u"salam"_qs), u"سلم"_qs);
}

void TestTransliterator::typingCharacters()
{
    QVERIFY(Transliterator::isSpellingChar(Language::Persian, u'k'));
    QVERIFY(Transliterator::isSpellingChar(Language::Persian, u'\''));
    QVERIFY(Transliterator::isSpellingChar(Language::Arabic, u'7'));
    // Digits count by language: 7 spells a letter in Arabic but not in Persian, and 4 does in
    // neither place tested.
    QVERIFY(!Transliterator::isSpellingChar(Language::Arabic, u'4'));
    QVERIFY(!Transliterator::isSpellingChar(Language::Persian, u'7'));
    QVERIFY(!Transliterator::isSpellingChar(Language::Arabic, u' '));
    QVERIFY(!Transliterator::isSpellingChar(Language::Arabic, u'س'));
    // The hyphen goes on with a beginning that ends in the Arabic article only.
    QVERIFY(Transliterator::continuesWord(Language::Arabic, u"Al", u'-'));
    QVERIFY(Transliterator::continuesWord(Language::Arabic, u"lil", u'-'));
    QVERIFY(!Transliterator::continuesWord(Language::Arabic, u"kitab", u'-'));
    QVERIFY(!Transliterator::continuesWord(Language::Arabic, u"wa", u'-'));
    QVERIFY(!Transliterator::continuesWord(Language::Persian, u"al", u'-'));
    QVERIFY(!Transliterator::continuesWord(Language::Persian, u"mi", u'-'));
    QCOMPARE(Transliterator::punctuation(Language::Persian, u','), u"،"_qs);
    QCOMPARE(Transliterator::punctuation(Language::Arabic, u'?'), u"؟"_qs);
    QCOMPARE(Transliterator::punctuation(Language::Arabic, u';'), u"؛"_qs);
    QCOMPARE(Transliterator::punctuation(Language::Persian, u'%'), u"٪"_qs);
    // A character with no counterpart comes back unchanged, not empty.
    QCOMPARE(Transliterator::punctuation(Language::Persian, u'.'), u"."_qs);
}

void TestTransliterator::fixLayout_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // The keys s, g, h, l carry س, ل, ا, م on the Persian layout; the next row goes the other way,
    // where ل, ه, ف sit on g, i, t.
    QTest::newRow("Latin keys meaning Persian") << u"sghl"_qs << u"سلام"_qs;
    QTest::newRow("Persian keys meaning Latin") << u"لهف سفشفعس"_qs << u"git status"_qs;
    QTest::newRow("right as it was") << u"سلام دوست"_qs << u"سلام دوست"_qs;
}

void TestTransliterator::fixLayout()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    const LayoutFix::Layouts layouts = LayoutFix::Layouts::compile();
    if (!layouts.usable())
        QSKIP("xkb-data is needed for the layouts");
    const LayoutFix::Result r = LayoutFix::fix(typed, layouts, *m_service);
    // Needed for the row that is already right: its text would also come back unchanged if no
    // decision had been reached.
    QVERIFY(r.decided);
    QCOMPARE(r.text, expected);
}

// The share of the spelling lists (the accuracy bench's data) whose word
// comes first, held a little under what it is: a changed rule or weight
// that loses words shows here. Without our hand-written word lists is the
// figure that counts; with them is what users get.
void TestTransliterator::accuracyAboveFloor_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("ownLists");
    // A floor of 86.0 over 400 pairs, for example, asks for at least 344 words in first place.
    QTest::addColumn<double>("floor"); // top-1, percent
    QTest::newRow("fa, real data only") << Language::Persian << false << 86.0;
    QTest::newRow("ar, real data only") << Language::Arabic << false << 69.0;
    QTest::newRow("fa, with our lists") << Language::Persian << true << 90.5;
    QTest::newRow("ar, with our lists") << Language::Arabic << true << 85.5;
}

void TestTransliterator::accuracyAboveFloor()
{
    QFETCH(Language, language);
    QFETCH(bool, ownLists);
    QFETCH(double, floor);
    // The macro has to be a string literal, as it is joined to the file name at compile time; %1
    // becomes the language code.
    const QList<SpellingAccuracy::Pair> pairs = SpellingAccuracy::readPairs(
        QStringLiteral(ZARNAB_TRANSLIT_DATA "/translit-%1.tsv").arg(languageCode(language)));
    // Keeps a missing or cut-off list from giving a percentage over few pairs or none.
    QVERIFY(pairs.size() > 300);
    QTemporaryDir data;
    DictionaryService service;
    service.setDataFolder(data.path());
    // Chosen before the load is waited for, so the row's setting holds for the whole measurement.
    // The new data folder keeps learned choices out of the score.
    service.setOwnLists(ownLists);
    QVERIFY(service.waitUntilLoaded(language));
    Transliterator t(service);
    const SpellingAccuracy::Result r = SpellingAccuracy::measure(t, language, pairs);
    QStringList missed;
    for (const SpellingAccuracy::Pair &p : r.missed)
        missed << p.latin + u'=' + p.word;
    // The comparison uses the exact figure while the message rounds to one decimal: 85.96 fails a
    // floor of 86.0 though it prints as 86.0.
    QVERIFY2(r.top1Percent() >= floor, qPrintable(u"top-1 %1 %, missed: %2"_qs.arg(r.top1Percent(), 0, 'f', 1)
                                                     .arg(missed.join(u' '))));
}

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class lives in this source file.
QTEST_GUILESS_MAIN(TestTransliterator)
#include "tst_transliterator.moc"
