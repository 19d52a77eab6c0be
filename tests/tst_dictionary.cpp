/*
 * Tests spell checking, suggestions and word completion for Persian and Arabic, partly against the
 * installed dictionaries and partly against small lists written to temporary folders. Qt Test runs
 * the private slots in the order they are declared, and a slot ending in _data fills the table
 * over which its namesake runs row by row. Many slots share one DictionaryService, so order
 * matters: loadsOffThreadAndSignals needs it still unloaded and leaves both languages loaded with
 * their checkers, which the checking slots after it count on. Slots that need another state make a
 * service of their own or call Dictionary::load directly. PersianMorphology and KeyOrder are
 * tested alone, with stems and keys made up in the test.
 */
#include "ArabicScript.h"
#include "Dictionary.h"
#include "KeyOrder.h"
#include "PersianMorphology.h"
#include "DictionaryService.h"
#include "SpellChecker.h"
#include "WordCompleter.h"

#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <numeric>
#include <thread>
#include <random>

// Against the installed Debian dictionaries (hunspell-ar, myspell-fa),
// whose conventions the normalisation is written for.
class TestDictionary : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void nothingLoadedAtStart();
    void loadsOffThreadAndSignals();
    void check_data();
    void check();
    void misspeltRanges();
    void suggestions_data();
    void suggestions();
    void completions();
    void completionsRankUserWordsFirst();
    void languageBefore_data();
    void languageBefore();
    void textLanguageFromKnownWords();
    void completionsFollowTheTextsLanguage();
    void addAndIgnore();
    void missingDictionary();
    void undeclaredEncoding();
    void keptLexicon_data();
    void keptLexicon();
    void wordListRead_data();
    void wordListRead();
    void keyOrder();
    void persianForms_data();
    void persianForms();
    void restAfterJoiner_data();
    void restAfterJoiner();
    void askedFromManyThreads();
    void completionsGoOnFromAZwnj_data();
    void completionsGoOnFromAZwnj();
    void completionsKeepToTheTextsLanguage_data();
    void completionsKeepToTheTextsLanguage();

private:
    // Data folder of the shared service, removed with the test object. user-words.txt is written
    // here, so what addAndIgnore adds does not reach the user's own list.
    QTemporaryDir m_data;
    // Made in initTestCase with the test object as its parent, which deletes it. Its state carries
    // over from slot to slot.
    DictionaryService *m_service = nullptr;
};

// Runs before the other slots. A QSKIP in here skips the whole run, so a machine with only one of
// the two dictionaries runs none of it: many slots mix the two languages.
void TestDictionary::initTestCase()
{
    // Turned on before the service is made, so that a standard path asked for later is already a
    // test location and not the user's own.
    QStandardPaths::setTestModeEnabled(true);
    m_service = new DictionaryService(this);
    m_service->setDataFolder(m_data.path());
    for (Language language : allLanguages) {
        if (!m_service->availability(language).available)
            QSKIP(qPrintable(u"install %1 to run these tests"_qs.arg(m_service->availability(language).package)));
    }
}

// Asks a service of its own, since the state of m_service depends on which slots have run.
void TestDictionary::nothingLoadedAtStart()
{
    DictionaryService service;
    QCOMPARE(service.state(Language::Persian), DictionaryService::State::NotLoaded);
    QCOMPARE(service.state(Language::Arabic), DictionaryService::State::NotLoaded);
    // Asking whether a dictionary is installed does not load it either.
    QVERIFY(service.availability(Language::Arabic).available);
    QCOMPARE(service.state(Language::Arabic), DictionaryService::State::NotLoaded);
}

// Follows one load through its states: Unknown while nothing is loaded, then Loading, the two
// signals, and the real verdict for the same word. It has to come before any slot that loads
// Arabic into m_service, or the first check would not answer Unknown.
void TestDictionary::loadsOffThreadAndSignals()
{
    // Both spies are set up before the first question, because that question starts the load and a
    // spy records only what is emitted after it was made.
    QSignalSpy ready(m_service, &DictionaryService::dictionaryReady);
    // wait() returns true only for a signal that comes while it runs. The checker may be announced
    // while ready.wait() is still running, which is why the count is looked at before waiting for
    // this one.
    QSignalSpy checkerReady(m_service, &DictionaryService::checkerReady);
    SpellChecker checker(*m_service);
    // The first question starts the load and is answered "unknown" at once.
    QCOMPARE(checker.check(u"مدرسة"), SpellChecker::Verdict::Unknown);
    QCOMPARE(m_service->state(Language::Arabic), DictionaryService::State::Loading);
    QVERIFY(ready.wait(60'000));
    QCOMPARE(ready.first().first().value<Language>(), Language::Arabic);
    // The lexicon is ready first; the checker the question asked for comes
    // after it on the same thread, and is told apart.
    QVERIFY(checkerReady.count() > 0 || checkerReady.wait(60'000));
    QCOMPARE(checkerReady.first().first().value<Language>(), Language::Arabic);
    QCOMPARE(checker.check(u"مدرسة"), SpellChecker::Verdict::Correct);
    // The second argument asks for the checker besides the lexicon; without it hasChecker() stays
    // false, as completions() shows. The slots that follow expect Correct or Misspelt at once and
    // would get Unknown from a service still loading.
    QVERIFY(m_service->waitUntilLoaded(Language::Persian, true));
    QVERIFY(m_service->waitUntilLoaded(Language::Arabic, true));
}

// check() is given a word and no language, so a row is true when one of the two languages accepts
// the word, and false when neither does.
void TestDictionary::check_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("correct");
    QTest::newRow("arabic") << u"مدرسة"_qs << true;
    QTest::newRow("arabic with article and clitic") << u"بالمدرسة"_qs << true;
    // Vowel marks, shadda and tatweel must not change the verdict: this is مدرسة from the first
    // row with its marks written out.
    QTest::newRow("arabic vocalised") << u"مَدْرَسَةٌ"_qs << true;
    QTest::newRow("arabic shadda and vowel") << u"مُدَرِّس"_qs << true;
    QTest::newRow("arabic with tatweel") << u"مدرســة"_qs << true;
    QTest::newRow("arabic misspelt") << u"مدرستة"_qs << false;
    QTest::newRow("persian") << u"کتاب"_qs << true;
    QTest::newRow("persian zwnj the list writes joined") << u"کتاب\u200cها"_qs << true;
    QTest::newRow("persian joined the list writes with zwnj") << u"می\u200cروم"_qs << true;
    QTest::newRow("persian negative verb the list lacks") << u"نمی\u200cنویسم"_qs << true;
    QTest::newRow("persian word the list lacks") << u"برای"_qs << true;
    QTest::newRow("persian plural the list lacks") << u"شهرهای"_qs << true;
    QTest::newRow("persian past continuous the list lacks") << u"می\u200cکرد"_qs << true;
    QTest::newRow("persian possessive after a plural") << u"دوستانم"_qs << true;
    // The Persian rules must not accept too much. نکتاب is the known word کتاب behind the ن that
    // negates verbs, and کتاپها is a proper plural ending on کتاپ, itself misspelt.
    QTest::newRow("persian negative before a noun") << u"نکتاب"_qs << false;
    QTest::newRow("persian suffix on a misspelt stem") << u"کتاپها"_qs << false;
    QTest::newRow("persian zwnj left out, a matter for the fixer") << u"خانهها"_qs << true;
    QTest::newRow("persian misspelt") << u"کتاپ"_qs << false;
    QTest::newRow("either, arabic only") << u"كتاب"_qs << true;
    QTest::newRow("either, neither") << u"ززز"_qs << false;
}

// Compares with an exact verdict, so Unknown fails a row of either kind. The checker is new for
// each row, and nothing ignored in one can leak into the next.
void TestDictionary::check()
{
    QFETCH(QString, word);
    QFETCH(bool, correct);
    SpellChecker checker(*m_service);
    QCOMPARE(checker.check(word), correct ? SpellChecker::Verdict::Correct : SpellChecker::Verdict::Misspelt);
}

// The spans count QString units and are cut out with mid(), so a range one unit off shows up as a
// wrong word. The Arabic comma after المدرستة and the full stop and ZWNJ before ززز must stay
// outside the ranges, and the vowel mark in ذهبتُ must not get that word marked.
void TestDictionary::misspeltRanges()
{
    SpellChecker checker(*m_service);
    const QString text = u"ذهبتُ إلى المدرستة، ثم كتبت الدرس.\u200c ززز"_qs;
    const QList<ArabicScript::Span> spans = checker.misspelt(text);
    QStringList words;
    for (const auto &s : spans)
        words << text.mid(s.start, s.length);
    QCOMPARE(words, (QStringList{u"المدرستة"_qs, u"ززز"_qs}));
}

void TestDictionary::suggestions_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("expected");
    QTest::newRow("arabic heh for teh marbuta") << u"المدرسه"_qs << u"المدرسة"_qs;
    QTest::newRow("arabic doubled letter") << u"الكتااب"_qs << u"الكتاب"_qs;
    QTest::newRow("persian peh for beh") << u"کتاپ"_qs << u"کتاب"_qs;
    QTest::newRow("persian zwnj missing after heh") << u"خانهها"_qs << u"خانه\u200cها"_qs;
    QTest::newRow("persian letter left out") << u"دانشگه"_qs << u"دانشگاه"_qs;
}

// The expected word may stand anywhere among the suggestions, of which there are at most seven.
// Each suggestion must also pass check(), so that taking one never puts another marked word into
// the text.
void TestDictionary::suggestions()
{
    QFETCH(QString, word);
    QFETCH(QString, expected);
    SpellChecker checker(*m_service);
    const QStringList s = checker.suggestions(word);
    QVERIFY2(s.contains(expected), qPrintable(s.join(u' ')));
    QVERIFY(s.size() <= 7);
    for (const QString &suggestion : s) {
        for (const QString &w : suggestion.split(u' ')) // two words run together come apart
            QCOMPARE(checker.check(w), SpellChecker::Verdict::Correct);
    }
}

// Uses a service and data folder of its own for two reasons: no user words can shift the ranking,
// and the checkers are still unread. m_service has had its checkers loaded by then, so the last
// two lines could not hold for it.
void TestDictionary::completions()
{
    DictionaryService service;
    QTemporaryDir data;
    service.setDataFolder(data.path());
    QVERIFY(service.waitUntilLoaded(Language::Persian));
    QVERIFY(service.waitUntilLoaded(Language::Arabic));
    WordCompleter completer(service);

    // Asks without a count, which gives up to kShown words, and keeps only their text.
    const auto words = [&](const QString &partial) {
        QStringList out;
        for (const auto &c : completer.complete(partial))
            out << c.word;
        return out;
    };
    const QStringList kit = words(u"کتا"_qs);
    QVERIFY(kit.size() == WordCompleter::kShown && kit.contains(u"کتاب"_qs));
    // One spelling of a word, whether the list has it with a ZWNJ or without.
    for (const QString &partial : {u"فایل"_qs, u"کتاب"_qs, u"می"_qs, u"برنامه"_qs}) {
        QSet<QString> plain;
        for (const QString &w : words(partial)) {
            QVERIFY2(!plain.contains(ArabicScript::withoutJoiners(w)), qPrintable(words(partial).join(u' ')));
            plain.insert(ArabicScript::withoutJoiners(w));
        }
    }
    // The words people write before the forms the list derives (دانشت, دانشش).
    QVERIFY2(words(u"دانش"_qs).mid(0, 3).contains(u"دانشگاه"_qs), qPrintable(words(u"دانش"_qs).join(u' ')));
    // Arabic stems behind the article, each a word of the lexicon.
    const QStringList school = words(u"المدرس"_qs);
    QVERIFY2(school.contains(u"المدرسة"_qs), qPrintable(school.join(u' ')));
    // A Persian verb prefix is completed with a ZWNJ, everything else with a space.
    const auto mi = completer.complete(u"م"_qs, 50);
    // Fifty words are asked for because می only has to be somewhere under م, and the default count
    // might not reach it.
    const auto prefix = std::find_if(mi.begin(), mi.end(), [](const auto &c) { return c.word == u"می"; });
    QVERIFY(prefix != mi.end());
    QCOMPARE(prefix->after, QChar(0x200C));
    QCOMPARE(completer.complete(u"کتا"_qs).first().after, QChar(u' '));
    // Persian digits lie in the same Unicode block as the letters, but they begin no word.
    QVERIFY(completer.complete(u"۱۲"_qs).isEmpty());
    // Completing never reads Hunspell.
    QVERIFY(!service.use(Language::Persian)->hasChecker());
    QVERIFY(!service.use(Language::Arabic)->hasChecker());
}

// کتابخانه is noted twice and کتابفروشی once, and that count decides which leads. The total stays
// at kShown, so the user's words take places in the strip and do not lengthen it.
void TestDictionary::completionsRankUserWordsFirst()
{
    WordCompleter completer(*m_service);
    completer.noteWritten(u"کتابخانه");
    completer.noteWritten(u"کتابخانه");
    completer.noteWritten(u"کتابفروشی");
    const auto c = completer.complete(u"کتا"_qs);
    // value() gives a default entry when the index is past the end, so a short result fails the
    // comparison and does not crash.
    QCOMPARE(c.value(0).word, u"کتابخانه"_qs);
    QCOMPARE(c.value(1).word, u"کتابفروشی"_qs);
    QCOMPARE(c.size(), WordCompleter::kShown);
}

// languageBefore() gets the text and no dictionary, so the writing itself must tell. سلام من has
// only letters common to both languages and stays Either, while ک and ی show Persian, and ة and ي
// Arabic. In the row "last shown", کتاب points to Persian first, then المدرسة to Arabic, and قال
// changes nothing, so the answer is Arabic.
void TestDictionary::languageBefore_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("language");
    QTest::newRow("nothing") << QString() << int(WordLanguage::Either);
    QTest::newRow("either") << u"سلام من"_qs << int(WordLanguage::Either);
    QTest::newRow("persian") << u"این کتاب "_qs << int(WordLanguage::Persian);
    QTest::newRow("arabic") << u"في المدرسة "_qs << int(WordLanguage::Arabic);
    // The last word that shows its language decides, past ones that do not.
    QTest::newRow("last shown") << u"کتاب خوب. في المدرسة قال "_qs << int(WordLanguage::Arabic);
    QTest::newRow("past either") << u"في المدرسة. این کتاب را دارم "_qs << int(WordLanguage::Persian);
    QTest::newRow("zwnj") << u"می\u200Cروم "_qs << int(WordLanguage::Persian);
}

void TestDictionary::languageBefore()
{
    QFETCH(QString, text);
    QFETCH(int, language);
    QCOMPARE(int(WordCompleter::languageBefore(text)), language);
}

void TestDictionary::completionsFollowTheTextsLanguage()
{
    // A start both languages share: the words of the text's language come first.
    WordCompleter completer(*m_service);
    // Returns without a new load when the language is already there; the wait lets this slot run
    // by itself too.
    QVERIFY(m_service->waitUntilLoaded(Language::Persian));
    QVERIFY(m_service->waitUntilLoaded(Language::Arabic));
    for (Language language : allLanguages) {
        const QString before = language == Language::Persian ? u"این کتاب را "_qs : u"هذه المدرسة "_qs;
        // Two different calls share a name: use() on the service hands out the dictionary, and
        // use() on the dictionary gives a number for a word, negative when its lexicon lacks it.
        const auto dictionary = m_service->use(language);
        for (const QString &partial : {u"ال"_qs, u"م"_qs, u"ب"_qs}) {
            const auto c = completer.complete(partial, WordCompleter::kShown, before);
            QVERIFY(!c.isEmpty());
            // Only the leading word is held to the text's language here;
            // completionsKeepToTheTextsLanguage looks at the whole strip.
            const QString first = c.first().word;
            QVERIFY2(dictionary->use(first) >= 0, qPrintable(partial + u" → "_qs + first));
        }
    }
}

// Shows how far each choice reaches. An added word is written to the data folder and found by a
// new service, while an ignored one counts for the checker that was told and is misspelt again for
// another checker on the same service.
void TestDictionary::addAndIgnore()
{
    SpellChecker checker(*m_service);
    // Must be misspelt to begin with, or the Correct after adding it would prove nothing.
    QCOMPARE(checker.check(u"زرناب"), SpellChecker::Verdict::Misspelt);
    checker.addToDictionary(u"زرناب");
    QCOMPARE(checker.check(u"زرناب"), SpellChecker::Verdict::Correct);
    QVERIFY(QFile::exists(m_data.filePath(u"user-words.txt"_qs)));
    // A new session reads the word back from the user's file.
    DictionaryService again;
    again.setDataFolder(m_data.path());
    QVERIFY(again.userWords().contains(u"زرناب"));

    checker.ignore(u"ززز");
    QCOMPARE(checker.check(u"ززز"), SpellChecker::Verdict::Correct);
    QCOMPARE(SpellChecker(*m_service).check(u"ززز"), SpellChecker::Verdict::Misspelt);
}

// The search path is replaced by an empty folder, which hides the installed dictionaries from this
// service. No files at all gives the state Missing; files that are there but cannot be read give
// Failed, as in undeclaredEncoding. The error names the package, so the user can be told what to
// install.
void TestDictionary::missingDictionary()
{
    QTemporaryDir empty;
    DictionaryService service;
    service.setSearchPath({empty.path()});
    service.setDataFolder(empty.path());
    const auto a = service.availability(Language::Persian);
    QVERIFY(!a.available);
    QCOMPARE(a.package, u"myspell-fa"_qs);
    QCOMPARE(service.availability(Language::Arabic).package, u"hunspell-ar"_qs);
    QVERIFY(!service.waitUntilLoaded(Language::Persian));
    QCOMPARE(service.state(Language::Persian), DictionaryService::State::Missing);
    QVERIFY(service.errorString(Language::Persian).contains(u"myspell-fa"));
    // Nothing is marked and nothing breaks.
    SpellChecker checker(service);
    // Each of these words is misspelt in check_data. An empty list here shows that a word no
    // dictionary can judge is left unmarked.
    QVERIFY(checker.misspelt(u"کتاپ ززز مدرستة"_qs).isEmpty());
    QVERIFY(checker.suggestions(u"کتاپ"_qs).isEmpty());
    QVERIFY(WordCompleter(service).complete(u"کت"_qs).isEmpty());
}

// The files are found under the names of the Persian dictionary, but their SET line names a
// character set that does not exist. The load has to fail and pass that name on in its error, not
// guess an encoding.
void TestDictionary::undeclaredEncoding()
{
    QTemporaryDir dir;
    QFile aff(dir.filePath(u"fa_IR.aff"_qs)), dic(dir.filePath(u"fa_IR.dic"_qs));
    QVERIFY(aff.open(QIODevice::WriteOnly) && dic.open(QIODevice::WriteOnly));
    aff.write("SET NO-SUCH-CHARSET\n");
    dic.write("1\nabc\n");
    aff.close();
    dic.close();
    DictionaryService service;
    service.setSearchPath({dir.path()});
    QSignalSpy failed(&service, &DictionaryService::dictionaryFailed);
    QVERIFY(!service.waitUntilLoaded(Language::Persian));
    QCOMPARE(service.state(Language::Persian), DictionaryService::State::Failed);
    QVERIFY(service.errorString(Language::Persian).contains(u"NO-SUCH-CHARSET"));
    // wait() counts only a signal that comes while it runs, so dictionaryFailed has to arrive
    // through the event loop after waitUntilLoaded has returned.
    QVERIFY(failed.wait(5000));
}

// "change" is what is done to the files between two loads, and "reused" says whether the second
// load may still take the kept lexicon. "unwritable" is set up before the first load, so there
// nothing is ever kept.
void TestDictionary::keptLexicon_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("reused");
    QTest::newRow("sound") << u"none"_qs << true;
    QTest::newRow("a byte flipped") << u"flip"_qs << false;
    QTest::newRow("cut short") << u"truncate"_qs << false;
    QTest::newRow("emptied") << u"empty"_qs << false;
    QTest::newRow("dictionary changed") << u"dictionary"_qs << false;
    QTest::newRow("folder cannot be made") << u"unwritable"_qs << false;
}

// The lexicon is built once, kept in the cache folder and mapped from there;
// a damaged or stale file is built anew, never used.
void TestDictionary::keptLexicon()
{
    QFETCH(QString, change);
    QFETCH(bool, reused);
    QTemporaryDir dir;
    // The file is closed when the lambda ends, so load() finds all of it. A failing QVERIFY in
    // here returns from the lambda only, but the failure is still recorded for the test.
    const auto write = [&](const QString &name, const QByteArray &text) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(text) == text.size());
    };
    write(u"fa_IR.aff"_qs, "SET UTF-8\n");
    write(u"fa_IR.dic"_qs, u"3\nزرنابک\nزرنابکار\nزرنابی\n"_qs.toUtf8());
    const DictionaryFiles files{Language::Persian, dir.filePath(u"fa_IR.aff"_qs), dir.filePath(u"fa_IR.dic"_qs)};
    Dictionary::LoadOptions options;
    options.cacheFolder = dir.filePath(u"cache"_qs);
    // A plain file named "cache" stands where a folder is needed, so cache/lexicons cannot be
    // made. This holds for root as well, whom missing write permission would not stop.
    if (change == u"unwritable") {
        write(u"cache"_qs, "a file where the folder would be");
        options.cacheFolder = dir.filePath(u"cache/lexicons"_qs);
    }
    const QString kept = Dictionary::lexiconPath(files, options);

    QString error;
    auto built = Dictionary::load(files, &error, nullptr, options);
    QVERIFY2(built, qPrintable(error));
    QVERIFY(!built->fromCache());
    // The order is not that of the list, where زرنابکار comes second: the two words of six letters
    // stand before the one of eight.
    const QStringList words = built->complete(u"زرناب"_qs, 10);
    QCOMPARE(words, (QStringList{u"زرنابک"_qs, u"زرنابی"_qs, u"زرنابکار"_qs}));
    // Without a usable cache folder the load has still succeeded; it just leaves no file behind.
    QCOMPARE(QFile::exists(kept), change != u"unwritable");

    QFile file(kept);
    // One bit of the middle byte is turned, so the size stays the same and only a look at the
    // content can tell. getChar() moves the position on by one, hence the second seek() before
    // writing the byte back.
    if (change == u"flip") {
        QVERIFY(file.open(QIODevice::ReadWrite));
        const qint64 at = file.size() / 2;
        file.seek(at);
        char c;
        file.getChar(&c);
        file.seek(at);
        file.putChar(char(c ^ 0x20));
    } else if (change == u"truncate") {
        // resize() works on the path, so the file need not be opened for it. The beginning stays
        // intact, and only the end is gone.
        QVERIFY(file.resize(file.size() - 100));
    } else if (change == u"empty") {
        QVERIFY(file.resize(0));
    } else if (change == u"dictionary") {
        write(u"fa_IR.dic"_qs, u"4\nزرنابک\nزرنابکار\nزرنابی\nزرنابها\n"_qs.toUtf8());
    }
    // Writes out the changed byte before the next load reads the file. For the changes that never
    // opened it, this does nothing.
    file.close();

    auto again = Dictionary::load(files, &error, nullptr, options);
    QVERIFY2(again, qPrintable(error));
    QCOMPARE(again->fromCache(), reused);
    // After the list has changed, the new word زرنابها must show up, which a stale lexicon could
    // not give. It has seven letters and so goes in at index 2, behind the two words of six and
    // before زرنابکار with eight.
    QStringList expected = words;
    if (change == u"dictionary")
        expected.insert(2, u"زرنابها"_qs);
    QCOMPARE(again->complete(u"زرناب"_qs, 10), expected);
    QCOMPARE(again->known(u"زرنابی"_qs), true);
    // Shares its first five letters with the listed words but is not one of them: a known
    // beginning is not enough.
    QCOMPARE(again->known(u"زرنابو"_qs), false);
    QCOMPARE(again->hasChecker(), false);
    // Built anew, the file is sound again.
    if (change != u"unwritable")
        QVERIFY(Dictionary::load(files, &error, nullptr, options)->fromCache());
    // Hunspell is read on the first question that needs it.
    QVERIFY(again->spell(u"زرنابکار"_qs));
    QVERIFY(again->hasChecker());
}

void TestDictionary::wordListRead_data()
{
    QTest::addColumn<QByteArray>("dic");
    QTest::addColumn<QStringList>("known");
    QTest::addColumn<QStringList>("unknown");
    QTest::addColumn<bool>("fails");
    const QString zwnj(QChar(0x200C));
    QTest::newRow("flags, tabs, CRLF, joiners, marks")
        << (u"5\r\nکتاب/AB\r\nکتاب"_qs + zwnj + u"ها\tpo:noun\r\nمَدرسه\r\nزرنابک زرنابی\r\n123\r\n"_qs).toUtf8()
        << QStringList{u"کتاب"_qs, u"کتاب"_qs + zwnj + u"ها"_qs, u"مدرسه"_qs, u"زرنابک"_qs} << QStringList{u"زرنابی"_qs, u"123"_qs} << false;
    // Four bytes: read by the decoder, and no word of the script.
    QTest::newRow("a character beyond the first plane") << (u"2\nدرس\nدرس😀\n"_qs).toUtf8() << QStringList{u"درس"_qs}
                                                       << QStringList{u"درس😀"_qs} << false;
    // The second line has a whole letter, D8 A8, and then a lead byte D8 cut off by the line end;
    // in the third, C3 is followed by a byte that cannot continue it. The whole list is refused,
    // not just those lines.
    QTest::newRow("not UTF-8") << QByteArray("2\n\xd8\xa8\xd8\n\xc3\x28\n") << QStringList() << QStringList() << true;
    // A list many times the size of the word-use table is read in two parts
    // at once: every word, the one across the cut too, comes out whole. The
    // padded count line moves the cut within the lines.
    QByteArray big;
    QStringList all;
    const QString letters = u"بپتثجچحخسشصضطظعغفق"_qs;
    // Writes i in base 18 with the letters as digits, lowest digit first, behind a ک, and pads
    // with ب to four letters: 0 gives کببب and 19 gives کپپب. No two numbers give the same word.
    // Only 0 gives nothing but ب, and in just that one length, so the longer کببببب and the
    // shorter کبب are never in the list.
    for (int i = 0; i < 60000; ++i) {
        QString w = u"ک"_qs;
        for (int n = i; n > 0 || w.size() < 4; n /= letters.size())
            w += letters[n % letters.size()];
        big += w.toUtf8() + "/X\n";
        all << w;
    }
    for (const int pad : {0, 3, 6, 9})
        QTest::addRow("a long list, %d spaces after its count", pad)
            << "60000" + QByteArray(pad, ' ') + '\n' + big << all << QStringList{u"کببببب"_qs, u"کبب"_qs} << false;
}

// Whatever its bytes, each line's word is read whole and exactly.
void TestDictionary::wordListRead()
{
    QFETCH(QByteArray, dic);
    QFETCH(QStringList, known);
    QFETCH(QStringList, unknown);
    QFETCH(bool, fails);
    QTemporaryDir dir;
    QFile aff(dir.filePath(u"fa_IR.aff"_qs)), list(dir.filePath(u"fa_IR.dic"_qs));
    QVERIFY(aff.open(QIODevice::WriteOnly) && aff.write("SET UTF-8\n") > 0 && list.open(QIODevice::WriteOnly)
            && list.write(dic) == dic.size());
    // Closed before loading, because QFile buffers what is written and load() reads the files by
    // their names.
    aff.close();
    list.close();
    const DictionaryFiles files{Language::Persian, aff.fileName(), list.fileName()};
    Dictionary::LoadOptions options;
    options.ownLists = false;
    QString error;
    const auto d = Dictionary::load(files, &error, nullptr, options);
    // A refused list leaves d null, so the row ends here, before the words would be looked up in
    // it.
    if (fails) {
        QVERIFY(!d);
        QVERIFY2(error.contains(u"UTF-8"), qPrintable(error));
        return;
    }
    QVERIFY2(d, qPrintable(error));
    // Zero is a good answer too: only a negative number says that the word is not there.
    for (const QString &w : known)
        QVERIFY2(d->use(w) >= 0, qPrintable(w));
    for (const QString &w : unknown)
        QVERIFY2(d->use(w) < 0, qPrintable(w));
}

// The packed first letters and the buckets sort exactly as the keys do: keys
// sharing long beginnings, units below, in and above the Arabic block, a
// fold that makes letters one, and enough keys for the second core.
void TestDictionary::keyOrder()
{
    // Has both letters of each pair that the fold below makes one, so that folding turns different
    // keys into equal ones.
    const std::u16string units = u"\u0627\u0622\u0628\u062A\u06CC\u064A\u06A9\u0643az09\u200C\uFEFB\u0600\u071C\u071D";
    std::vector<std::u16string> keys;
    std::mt19937 random(7); // the same keys at every run
    // The raw numbers are used with %, since the standard fixes what mt19937 gives for a seed but
    // leaves the results of its distributions to the library.
    const auto next = [&random] { return std::uint32_t(random()); };
    for (int i = 0; i < 80000; ++i) {
        // About one key in three begins with up to 14 units of an earlier key, and 1 to 18 random
        // units follow. A key is therefore never empty and at most 32 units long. The test for i >
        // 0 keeps the % away from a size of zero.
        std::u16string k = i > 0 && next() % 3 == 0 ? keys[next() % keys.size()].substr(0, 14) : std::u16string();
        for (std::uint32_t n = 1 + next() % 18; n > 0; --n)
            k += units[next() % units.size()];
        keys.push_back(k);
    }
    // Gives views into the strings of keys, so keys must not grow or change while a sort is
    // running.
    const auto keyOf = [&keys](std::uint32_t i) { return std::u16string_view(keys[i]); };
    const auto fold = [](char16_t c) -> char16_t { return c == 0x0622 ? 0x0627 : c == 0x064A ? 0x06CC : c; };
    const auto folded = [&](std::uint32_t i) {
        std::u16string k = keys[i];
        std::transform(k.begin(), k.end(), k.begin(), fold);
        return k;
    };
    for (const bool folding : {false, true}) {
        std::vector<std::uint32_t> ids(keys.size()), expected(keys.size());
        std::iota(ids.begin(), ids.end(), 0u);
        std::iota(expected.begin(), expected.end(), 0u);
        // The plain comparison of whole keys is the measure. Of two equal keys the one with the
        // larger index goes first, say 9 before 5, the same rule as the tie handed to
        // KeyOrder::sort. With no ties left open there is just one right order, and the two lists
        // can be compared outright.
        std::sort(expected.begin(), expected.end(), [&](std::uint32_t a, std::uint32_t b) {
            const auto x = folding ? folded(a) : keys[a], y = folding ? folded(b) : keys[b];
            return x < y || (x == y && a > b);
        });
        const auto tie = std::greater<std::uint32_t>();
        if (folding)
            KeyOrder::sort(ids, keyOf, tie, fold);
        else
            KeyOrder::sort(ids, keyOf, tie);
        QVERIFY(ids == expected);
    }
}

// The true rows come apart into a stem from persianForms() and its affixes: کتابهایشان is کتاب
// with ها and یشان, دوستانم is دوست with ان and م, and نویسندگان is نویسنده with its ه replaced by
// گان. A bare stem counts as derived as well.
void TestDictionary::persianForms_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("derived");
    QTest::newRow("stem") << u"کتاب"_qs << true;
    QTest::newRow("plural") << u"کتابها"_qs << true;
    QTest::newRow("plural and possessive") << u"کتابهایشان"_qs << true;
    QTest::newRow("indefinite") << u"کتابی"_qs << true;
    QTest::newRow("possessive after a plural in an") << u"دوستانم"_qs << true;
    QTest::newRow("plural of a word in heh") << u"نویسندگان"_qs << true;
    QTest::newRow("continuous") << u"میروم"_qs << true;
    QTest::newRow("negative continuous") << u"نمیروم"_qs << true;
    QTest::newRow("negative of a subjunctive") << u"نروم"_qs << true;
    // From here on the rules must refuse: a verb's prefix before a noun, the same ending or prefix
    // taken twice, and a good ending on a stem that is not known.
    QTest::newRow("negative before a noun") << u"نکتاب"_qs << false;
    QTest::newRow("two plurals") << u"کتابهاها"_qs << false;
    QTest::newRow("suffix on an unknown stem") << u"کتاپها"_qs << false;
    QTest::newRow("prefix twice") << u"میمیروم"_qs << false;
}

// The rules alone, over stems given here: what they derive does not hang on
// what a dictionary happens to list.
void TestDictionary::persianForms()
{
    QFETCH(QString, word);
    QFETCH(bool, derived);
    // Takes the place of the lexicon: derives() learns which stems exist only through the function
    // it is given. کتاپ is left out on purpose, as کتاپها has to fail.
    const QSet<QString> stems{u"کتاب"_qs, u"دوست"_qs, u"نویسنده"_qs, u"روم"_qs, u"بروم"_qs};
    const auto known = [&](const QString &stem) { return stems.contains(stem); };
    QCOMPARE(PersianMorphology::derives(word, known), derived);
}

void TestDictionary::restAfterJoiner_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("rest"); // null: the word does not go on from the ZWNJ
    const QString z(QChar(0x200C));
    QTest::newRow("plural joined in the list") << u"کتاب"_qs + z << u"کتابها"_qs << u"ها"_qs;
    // A ZWNJ in the listed word itself is enough to go on from, whatever follows it. In the next
    // row کتابخانه is written joined, and خانه is no ending, so there is nothing to continue with.
    QTest::newRow("the list's own zwnj") << u"کتاب"_qs + z << u"کتاب"_qs + z + u"خانه"_qs << u"خانه"_qs;
    QTest::newRow("a compound written joined") << u"کتاب"_qs + z << u"کتابخانه"_qs << QString();
    QTest::newRow("one word, not stem and ending") << u"فرمان"_qs + z << u"فرمانده"_qs << QString();
    // The same ending is judged by the letter before it: ام may follow the ه of خانه, but not the
    // ب of کتاب.
    QTest::newRow("copula after heh") << u"خانه"_qs + z << u"خانهام"_qs << u"ام"_qs;
    QTest::newRow("copula after another letter") << u"کتاب"_qs + z << u"کتابام"_qs << QString();
    QTest::newRow("ezafe after heh") << u"خانه"_qs + z << u"خانهی"_qs << u"ی"_qs;
    // The ه typed after the ZWNJ is matched against the ه of ها, and only what is left of کتابهای,
    // ای, is returned.
    QTest::newRow("a letter after the zwnj") << u"کتاب"_qs + z + u"ه"_qs << u"کتابهای"_qs << u"ای"_qs;
    QTest::newRow("marks in the word") << u"کتاب"_qs + z << u"کِتابِ"_qs + z + u"ها"_qs << u"ها"_qs;
    QTest::newRow("nothing more") << u"کتاب"_qs + z << u"کتاب"_qs << QString();
    QTest::newRow("no zwnj written") << u"کتاب"_qs << u"کتابها"_qs << QString();
}

void TestDictionary::restAfterJoiner()
{
    QFETCH(QString, prefix);
    QFETCH(QString, word);
    QFETCH(QString, rest);
    const QString got = PersianMorphology::restAfterJoiner(prefix, word);
    // A null and an empty QString compare equal, so the second comparison alone would take "does
    // not go on" for "goes on with nothing".
    QCOMPARE(got.isNull(), rest.isNull());
    QCOMPARE(got, rest);
}

// known() reads the lexicon without the lock while spell() and suggest()
// use Hunspell under it, reading it on first need: many threads asking at
// once, before Hunspell is read, get the answers one thread gets (and, under
// the sanitizers, touch nothing unguarded).
void TestDictionary::askedFromManyThreads()
{
    QString error;
    const Dictionary::LoadOptions options{true, m_service->cacheFolder()};
    const auto fresh = [&] { return Dictionary::load(DictionaryLocator::find(Language::Persian), &error, nullptr, options); };
    // Two copies of the same dictionary: persian stays untouched until the threads start, so that
    // the first reading of Hunspell happens while they compete, and alone answers the same
    // questions on one thread.
    const std::unique_ptr<Dictionary> persian = fresh(), alone = fresh();
    QVERIFY2(persian && alone, qPrintable(error));
    QVERIFY(!persian->hasChecker());
    const QStringList words{u"کتاب\u200cها"_qs, u"دوستانم"_qs, u"نمی\u200cنویسم"_qs, u"کتاپ"_qs, u"خانهها"_qs, u"ززز"_qs};
    struct Answers {
        QList<bool> known, spelt;
        QList<QStringList> suggested;
        bool operator==(const Answers &) const = default;
    };
    // With six words, a start of 2 asks for the words 2, 3, 4, 5, 0, 1. The answers are kept in
    // the order asked, so those of thread t can be compared only with expected[t].
    const auto ask = [&](const Dictionary &d, int from) {
        Answers a;
        for (qsizetype i = 0; i < words.size(); ++i) { // each thread in its own order
            const QString &w = words[(i + from) % words.size()];
            a.known.append(d.known(w));
            a.spelt.append(d.spell(w));
            a.suggested.append(d.suggest(w, 2));
        }
        return a;
    };
    std::vector<Answers> expected;
    for (int t = 0; t < 4; ++t)
        expected.push_back(ask(*alone, t));
    // Makes sure the words get both answers. A dictionary that said the same to each of them would
    // make the comparison of threads worthless.
    QVERIFY(expected[0].known.contains(true) && expected[0].known.contains(false));
    QVERIFY(expected[0].spelt.contains(true) && expected[0].spelt.contains(false));
    // The threads only count differences. A QCOMPARE inside one would return from its lambda
    // alone, so the verdict is given on the main thread after the joins.
    std::atomic_int differed{0};
    std::vector<std::thread> threads;
    // t is captured by value because the loop goes on changing it. The rest is taken by reference,
    // which holds because the threads are joined before those locals go away.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] { differed += ask(*persian, t) == expected[std::size_t(t)] ? 0 : 1; });
    for (std::thread &t : threads)
        t.join();
    QCOMPARE(differed.load(), 0);
}

// The first entry of "soon" has a second part to play: the test notes its joined form as the
// user's own word and then expects it at the head of the strip, so the order within a list
// matters.
void TestDictionary::completionsGoOnFromAZwnj_data()
{
    QTest::addColumn<QString>("partial");
    QTest::addColumn<QStringList>("soon"); // one of these among the first three
    const QString z(QChar(0x200C));
    QTest::newRow("plural after a noun") << u"کتاب"_qs + z << QStringList{u"کتاب"_qs + z + u"ها"_qs, u"کتاب"_qs + z + u"های"_qs};
    QTest::newRow("after a final heh") << u"خانه"_qs + z << QStringList{u"خانه"_qs + z + u"ها"_qs, u"خانه"_qs + z + u"های"_qs};
    QTest::newRow("where the list has joined words") << u"فرمان"_qs + z << QStringList{u"فرمان"_qs + z + u"ها"_qs};
    QTest::newRow("a word with its own zwnj forms") << u"دانشگاه"_qs + z << QStringList{u"دانشگاه"_qs + z + u"ها"_qs};
    QTest::newRow("a letter after the zwnj") << u"کتاب"_qs + z + u"ه"_qs << QStringList{u"کتاب"_qs + z + u"ها"_qs};
    QTest::newRow("verb prefix") << u"می"_qs + z << QStringList{u"می"_qs + z + u"کند"_qs, u"می"_qs + z + u"شود"_qs};
    // Typed with the Arabic kaf, where Persian words have ک. The completions must keep the letter
    // as typed, or they would not begin with what stands in the text.
    QTest::newRow("arabic kaf kept") << u"كتاب"_qs + z << QStringList{u"كتاب"_qs + z + u"ها"_qs, u"كتاب"_qs + z + u"های"_qs};
}

// After a ZWNJ the strip goes on from it: every word begins with what was
// written, unit for unit, and the ZWNJ's endings come first, also for a
// word this user has written joined.
void TestDictionary::completionsGoOnFromAZwnj()
{
    QFETCH(QString, partial);
    QFETCH(QStringList, soon);
    DictionaryService service;
    QTemporaryDir data;
    service.setDataFolder(data.path());
    QVERIFY(service.waitUntilLoaded(Language::Persian));
    QVERIFY(service.waitUntilLoaded(Language::Arabic));
    WordCompleter completer(service);
    const QString joined = ArabicScript::withoutJoiners(soon.first());
    for (int i = 0; i < 3; ++i)
        completer.noteWritten(joined);
    QStringList words;
    for (const auto &c : completer.complete(partial, WordCompleter::kShown, u"این "_qs))
        words << c.word;
    QVERIFY2(words.size() >= 3, qPrintable(words.join(u' ')));
    for (const QString &w : words)
        QVERIFY2(w.startsWith(partial) && w.size() > partial.size(), qPrintable(w));
    QCOMPARE(words.first(), soon.first()); // the user's own word, with the ZWNJ as written
    QVERIFY(!words.contains(joined));
    const QStringList first = words.mid(0, 3);
    QVERIFY2(std::all_of(soon.begin(), soon.end(), [&](const QString &w) { return first.contains(w) || words.contains(w); }),
             qPrintable(words.join(u' ')));
}

// The language comes from the words before, if they show one, and otherwise from the keyboard. So
// ذهبت إلى stays Arabic over a Persian keyboard, while من, which both languages have, leaves the
// choice to it.
void TestDictionary::completionsKeepToTheTextsLanguage_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("partial");
    QTest::addColumn<QString>("keyboard"); // the typing mode's language, if any
    QTest::newRow("fa text, mim lam") << u"این کتاب را "_qs << u"مل"_qs << QString();
    QTest::newRow("fa text, mim ain") << u"این کتاب را "_qs << u"مع"_qs << QString();
    QTest::newRow("ar text, mim lam") << u"هذه المدرسة "_qs << u"مل"_qs << QString();
    QTest::newRow("ar text over a fa keyboard") << u"ذهبت إلى "_qs << u"ب"_qs << u"fa"_qs;
    QTest::newRow("fa keyboard, nothing before") << QString() << u"مل"_qs << u"fa"_qs;
    QTest::newRow("fa keyboard, a word both share") << u"من "_qs << u"م"_qs << u"fa"_qs;
    QTest::newRow("fa keyboard, feh reh dal") << QString() << u"فرد"_qs << u"fa"_qs;
    QTest::newRow("ar keyboard, nothing before") << QString() << u"م"_qs << u"ar"_qs;
}

// Where the words before, or else the keyboard, show the language, a word
// only the other language's dictionary has is not offered while this one
// has words (no ملف, مع, فردية among Persian words).
void TestDictionary::completionsKeepToTheTextsLanguage()
{
    QFETCH(QString, before);
    QFETCH(QString, partial);
    QFETCH(QString, keyboard);
    QVERIFY(m_service->waitUntilLoaded(Language::Persian));
    QVERIFY(m_service->waitUntilLoaded(Language::Arabic));
    const WordLanguage shown = WordCompleter::languageBefore(before);
    // Works out the expected language by the same order of precedence. The last branch also takes
    // an empty keyboard, but the rows without one all have text that shows its language, so they
    // are settled before it.
    const Language language = shown == WordLanguage::Persian ? Language::Persian
                            : shown == WordLanguage::Arabic  ? Language::Arabic
                            : keyboard == u"fa"              ? Language::Persian
                                                             : Language::Arabic;
    const auto own = m_service->use(language);
    WordCompleter completer(*m_service);
    // Left uncalled for an empty entry, so that the completer has no keyboard language to fall
    // back on.
    if (!keyboard.isEmpty())
        completer.setKeyboardLanguage(keyboard == u"fa" ? Language::Persian : Language::Arabic);
    const auto offered = completer.complete(partial, WordCompleter::kShown, before);
    // The strip must still be full: words of the other language may not be dropped by simply
    // offering fewer.
    QCOMPARE(offered.size(), WordCompleter::kShown);
    for (const auto &c : offered)
        QVERIFY2(own->use(c.word) >= 0 || own->known(c.word), qPrintable(c.word));
}

// With no keyboard language (the Latin typing mode, a new user's), words
// that only one dictionary knows tell the text's language where the letters
// do not: after «من به خانه» the next words and the completions are Persian.
void TestDictionary::textLanguageFromKnownWords()
{
    QVERIFY(m_service->waitUntilLoaded(Language::Persian));
    QVERIFY(m_service->waitUntilLoaded(Language::Arabic));
    // Confirms that the letters of the sample show no language. What comes out Persian below must
    // then rest on what the dictionaries know.
    QCOMPARE(int(WordCompleter::languageBefore(u"من به خانه "_qs)), int(WordLanguage::Either));
    const auto persian = m_service->use(Language::Persian);
    // The empty start asks for the next word, and م for completions of a word begun.
    for (const QString &partial : {QString(), u"م"_qs}) {
        WordCompleter completer(*m_service);
        const auto offered = completer.complete(partial, WordCompleter::kShown, u"من به خانه "_qs);
        QVERIFY2(!offered.isEmpty(), qPrintable(partial));
        for (const auto &c : offered)
            QVERIFY2(persian->use(c.word) >= 0 || persian->known(c.word), qPrintable(c.word));
    }
}

// Runs under a QCoreApplication, which needs no display but still has the event loop that the
// signal spies wait on. The class with Q_OBJECT is defined in a .cpp file, so the code moc makes
// for it is included below, where the class is complete.
QTEST_GUILESS_MAIN(TestDictionary)
#include "tst_dictionary.moc"
