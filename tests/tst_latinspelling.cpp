/*
 * Types Latin spellings into a text field key by key and checks the Persian or Arabic words that
 * come out. A small key language in typeInto() drives the tests; they then compare the field's
 * text, the pre-edit text still in progress, the candidates offered and the undo steps. Most tests
 * use a bare field made afresh by init(), while the sentence tests open the whole window with its
 * own dictionary service. The bare-field tests share one service, so the dictionaries load once in
 * initTestCase(), and spellings learned in one test can affect the order of candidates in the
 * next.
 */
#include "CandidateStrip.h"
#include "ClickThrough.h"
#include "CompositionArea.h"
#include "DictionaryService.h"
#include "KeyTable.h"
#include "LatinSpelling.h"
#include "MainWindow.h"
#include "PhysicalTyping.h"
#include "ShownWindow.h"
#include "Transliterator.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QAccessible>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

// Lets the enum be a column type in the data tables, for addColumn() and QFETCH.
Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(TypingMode)

namespace {

// Clicks the window's on-screen key that writes `text`.
void clickKeyWriting(QWidget *field, const QString &text)
{
    // Several keys may write the same text; the first one named is clicked. The key's name is also
    // its widget's object name, which is how findChild() gets at it.
    const QStringList names = KeyTable::keysAppending(text);
    // A failed check here or in typeInto() returns from the helper alone: the failure is recorded,
    // but the calling test goes on to its next line.
    QVERIFY2(!names.isEmpty(), qPrintable(text));
    // The search starts at the field's top-level window, so <key:TEXT> works where the field sits
    // in a window with the keyboard, not in the bare field of init().
    auto *key = field->window()->findChild<QWidget *>(names.first());
    QVERIFY2(key && key->isVisible(), qPrintable(names.first()));
    clickThrough(key, key->rect().center());
}

// Types `keys` into the field: plain characters, and <space>, <shift+space>,
// <enter>, <esc>, <bs>, <alt+N> for the named keys; <key:TEXT> clicks the
// window's key that writes TEXT.
void typeInto(QWidget *field, const QString &keys)
{
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // A '<' always opens a name and needs its '>', so neither can be typed as a plain
        // character. Setting i to the closing '>' makes the loop go on just after it: in "<bs>a"
        // the next key is 'a'.
        if (keys[i] == u'<') {
            const qsizetype end = keys.indexOf(u'>', i);
            const QString name = keys.mid(i + 1, end - i - 1);
            i = end;
            if (name == u"space")
                QTest::keyClick(field, Qt::Key_Space, Qt::NoModifier);
            else if (name == u"shift+space")
                QTest::keyClick(field, Qt::Key_Space, Qt::ShiftModifier);
            else if (name == u"enter")
                QTest::keyClick(field, Qt::Key_Return);
            else if (name == u"esc")
                QTest::keyClick(field, Qt::Key_Escape);
            else if (name == u"bs")
                QTest::keyClick(field, Qt::Key_Backspace);
            else if (name.startsWith(u"alt+"))
                QTest::keyClick(field, name.back().toLatin1(), Qt::AltModifier);
            else if (name.startsWith(u"key:"))
                clickKeyWriting(field, name.mid(4));
            else
                QFAIL(qPrintable(QStringLiteral("unknown key ") + name));
        } else {
            // A plain key must be a Latin-1 character. Arabic marks have none, which is why the
            // tables write them as <key:TEXT>.
            QTest::keyClick(field, keys[i].toLatin1());
        }
    }
}

// Returns the word in progress in the caret's paragraph. Pre-edit text lives in the block's layout
// and not in the document, so text() leaves it out and it has to be read here.
QString preedit(CompositionArea *field)
{
    const QTextLayout *layout = field->textCursor().block().layout();
    return layout ? layout->preeditAreaText() : QString();
}

} // namespace

// Writing words spelled in Latin letters, in the field, against the
// installed dictionaries.
class TestLatinSpelling : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Keeps the standard paths away from the user's own data; it has to come before the
        // service is made, which may look them up.
        QStandardPaths::setTestModeEnabled(true);
        m_service = new DictionaryService(this);
        m_service->setDataFolder(m_data.path());
        for (Language language : allLanguages) {
            // A skip in initTestCase() skips the whole class, so a machine without the
            // dictionaries reports no failures. Waiting for each load here means that the tests on
            // the bare field can expect candidates at once.
            if (!m_service->availability(language).available)
                QSKIP("install myspell-fa and hunspell-ar to run these tests");
            QVERIFY(m_service->waitUntilLoaded(language));
        }
    }

    void init()
    {
        // A fresh field and speller for each test and each data row, so no text, undo history or
        // half-typed word carries over. The service stays the same. Persian is the starting
        // language; tests in Arabic change it before they type.
        m_field = new CompositionArea;
        m_field->resize(600, 200);
        m_spelling = new LatinSpelling(m_field, new StripHost(m_field), m_service);
        m_spelling->setLanguage(Language::Persian);
    }

    void cleanup()
    {
        delete m_field;
        m_field = nullptr;
    }

    void writesChosenWords_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        const auto fa = Language::Persian;
        const auto ar = Language::Arabic;
        QTest::newRow("enter takes the first") << fa << "salam<enter>" << QStringLiteral("\u0633\u0644\u0627\u0645");
        // The plain space in the keys takes "salam" and stays in the text, then Enter takes
        // "ketabha" without adding anything. The second word has a ZWNJ (U+200C) before its plural
        // ending.
        QTest::newRow("space takes the first and spaces")
            << fa << "salam ketabha<enter>"
            << QStringLiteral("\u0633\u0644\u0627\u0645 \u06A9\u062A\u0627\u0628\u200C\u0647\u0627");
        QTest::newRow("arabic") << ar << "marhaba<enter>" << QStringLiteral("\u0645\u0631\u062D\u0628\u0627");
        QTest::newRow("escape keeps the latin letters") << fa << "salam<esc>" << QStringLiteral("salam");
        QTest::newRow("backspace edits the latin word") << fa << "salamz<bs><enter>"
                                                        << QStringLiteral("\u0633\u0644\u0627\u0645");
        // The second backspace removes the last letter of the word in progress, which must end it
        // with no candidate taken and the strip hidden.
        QTest::newRow("backspace to nothing writes nothing") << fa << "sa<bs><bs>" << QString();
        // The sign both takes the first candidate and is written in its Persian form, U+061F for
        // '?'. The last row checks the same change of sign with no word in progress.
        QTest::newRow("persian punctuation ends the word") << fa << "salam?" << QStringLiteral("\u0633\u0644\u0627\u0645\u061F");
        QTest::newRow("arabic comma ends the word") << ar << "marhaba," << QStringLiteral("\u0645\u0631\u062D\u0628\u0627\u060C");
        QTest::newRow("punctuation alone") << fa << "?" << QStringLiteral("\u061F");
    }
    void writesChosenWords()
    {
        QFETCH(Language, language);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        m_spelling->setLanguage(language);
        typeInto(m_field, keys);
        QCOMPARE(m_field->text(), text);
        // The right text is not enough: the word must also be over, with no Latin letters left in
        // the pre-edit and no strip on screen.
        QCOMPARE(preedit(m_field), QString());
        QVERIFY(!m_spelling->strip()->isShown());
    }

    // The Latin letters stay out of the text until a word is chosen, which
    // then goes in as one undo step.
    void wordInProgressIsNotText()
    {
        m_field->setPlainText(QStringLiteral("x "));
        // setPlainText() leaves the caret at the start, and the word is to follow the "x ".
        m_field->moveCursor(QTextCursor::End);
        typeInto(m_field, QStringLiteral("sal"));
        QCOMPARE(m_field->text(), QStringLiteral("x "));
        QCOMPARE(preedit(m_field), QStringLiteral("sal"));
        QVERIFY(m_spelling->strip()->isShown());
        QCOMPARE(m_spelling->strip()->candidates(), m_spelling->candidates());
        QVERIFY(!m_spelling->candidates().isEmpty());
        // The digits 1 to 9 choose, so a tenth candidate would have no number.
        QVERIFY(m_spelling->candidates().size() <= 9);

        // Completes "sal" to "salam". The word and its space go in together, so the single undo
        // below gives "x " and neither "x sal" nor the word without its space.
        typeInto(m_field, QStringLiteral("am<space>"));
        QCOMPARE(m_field->text(), QStringLiteral("x \u0633\u0644\u0627\u0645 "));
        m_field->undo();
        QCOMPARE(m_field->text(), QStringLiteral("x "));
    }

    // 1-9, Alt+1-9 and a click each take that candidate; in Arabic the chat
    // digits are letters, so only Alt chooses with them.
    void numbersAndClicksChoose_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("choose");
        // The index counts from 0 and the keys from 1, so "2" expects offered[1].
        QTest::addColumn<int>("index");
        QTest::newRow("persian digit") << Language::Persian << "2" << 1;
        QTest::newRow("persian alt digit") << Language::Persian << "<alt+2>" << 1;
        QTest::newRow("arabic alt digit") << Language::Arabic << "<alt+2>" << 1;
        QTest::newRow("arabic digit that is no letter") << Language::Arabic << "1" << 0;
        // "click" and "reader" are not keys to type; the test branches on them.
        QTest::newRow("click") << Language::Persian << "click" << 1;
        QTest::newRow("screen reader's press") << Language::Arabic << "reader" << 2;
    }
    void numbersAndClicksChoose()
    {
        QFETCH(Language, language);
        QFETCH(QString, choose);
        QFETCH(int, index);
        m_spelling->setLanguage(language);
        // The click needs the strip laid out on screen, so the field is shown and exposed before
        // typing.
        m_field->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_field));
        typeInto(m_field, QStringLiteral("salam"));
        // Copied before the choice, because the word is finished by it. Reading the list instead
        // of fixing the words also allows for an order changed by choices learned in earlier rows.
        const QStringList offered = m_spelling->candidates();
        QVERIFY(offered.size() > index);
        if (choose == u"click") {
            const QList<QRect> boxes = m_spelling->strip()->host()->segments();
            QVERIFY(boxes.size() > index);
            QTest::mouseClick(m_spelling->strip()->host(), Qt::LeftButton, {}, boxes[index].center());
        } else if (choose == u"reader") {
            // Each spelling is a button named by its word.
            QAccessibleInterface *row = QAccessible::queryAccessibleInterface(m_spelling->strip()->host());
            QStringList named;
            QAccessibleInterface *button = nullptr;
            for (int i = 0; i < row->childCount(); ++i) {
                QAccessibleInterface *child = row->child(i);
                // The spellings are drawn parts of the strip with no QObject behind them, so a
                // button that has one is some other widget and is passed over.
                if (child->role() != QAccessible::Button || child->object())
                    continue;
                named << child->text(QAccessible::Name);
                // For index 2 this is the third button. The loop goes on after it, so that the
                // names of the rest are compared as well.
                if (named.size() == index + 1)
                    button = child;
            }
            // The buttons may be fewer than the candidates, but those present must bear the same
            // words in the same order.
            QCOMPARE(named, offered.mid(0, named.size()));
            QVERIFY(button);
            button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            // The press may take effect after doAction() returns, so the text is waited for.
            QTRY_COMPARE(m_field->text(), offered[index]);
        } else {
            typeInto(m_field, choose);
        }
        QCOMPARE(m_field->text(), offered[index]);
    }

    void arabicChatDigitsAreLetters()
    {
        m_spelling->setLanguage(Language::Arabic);
        typeInto(m_field, QStringLiteral("7abibi"));
        // The 7 begins the word as a letter instead of choosing a seventh candidate, and the first
        // candidate starts with the letter it stands for, U+062D.
        QCOMPARE(preedit(m_field), QStringLiteral("7abibi"));
        QVERIFY(m_spelling->candidates().first().startsWith(u'\u062D'));
    }

    // A choice other than the first comes first the next time.
    void choicesAreLearned()
    {
        typeInto(m_field, QStringLiteral("salam"));
        const QStringList offered = m_spelling->candidates();
        QVERIFY(offered.size() > 1);
        // The 2 takes offered[1], the space is then plain text, and the second "salam" asks for
        // candidates again.
        typeInto(m_field, QStringLiteral("2<space>salam"));
        QCOMPARE(m_spelling->candidates().first(), offered[1]);
        // Ends the word in progress without choosing a candidate.
        typeInto(m_field, QStringLiteral("<esc>"));
    }

    // Whatever else changes the text finishes the word first, as its first
    // candidate: a key of the keyboard, leaving the mode, a click in the text.
    void otherEditsFinishTheWord()
    {
        const QString salam = QStringLiteral("\u0633\u0644\u0627\u0645");
        typeInto(m_field, QStringLiteral("salam"));
        // The pending word goes in before the sign: the result is the word and then '!', with
        // nothing left in the pre-edit.
        m_field->AddLetter(QStringLiteral("!"));
        QCOMPARE(m_field->text(), salam + u'!');
        QCOMPARE(preedit(m_field), QString());

        m_field->clearText();
        typeInto(m_field, QStringLiteral("salam"));
        // Switching the language off finishes the word too. The 's' typed next goes straight into
        // the text, as no speller holds it back.
        m_spelling->setLanguage(std::nullopt);
        QCOMPARE(m_field->text(), salam);
        typeInto(m_field, QStringLiteral("s"));
        QCOMPARE(m_field->text(), salam + u's'); // the mode is off

        m_spelling->setLanguage(Language::Persian);
        m_field->clearText();
        typeInto(m_field, QStringLiteral("salam"));
        QTest::mouseClick(m_field->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(m_field->text(), salam);
    }

    void shiftSpaceJoinsWithZwnjInPersian()
    {
        typeInto(m_field, QStringLiteral("mi"));
        // value(0) gives an empty string for an empty list, so the check below fails cleanly where
        // first() would not be allowed.
        const QString first = m_spelling->candidates().value(0);
        QVERIFY(!first.isEmpty());
        // Taken before the word is written, since the shared service may already have counted it
        // in another test.
        const int counted = m_service->wordCounts().count(first);
        typeInto(m_field, QStringLiteral("<shift+space>"));
        QCOMPARE(m_field->text(), first + QChar(0x200C));
        // The word goes on after the ZWNJ: not counted as a word written.
        QCOMPARE(m_service->wordCounts().count(first), counted);
    }

    // Sentences typed in Latin letters into the window's field in its
    // from-Latin modes, with Space, marks clicked on the keyboard and signs:
    // after each step the whole text, in code units; then undo goes back
    // through every step exactly.
    void sentencesInTheWindow_data()
    {
        QTest::addColumn<TypingMode>("mode");
        QTest::addColumn<QStringList>("steps");
        // Runs parallel to "steps": texts[i] is the whole text after steps[i], so both lists need
        // the same length.
        QTest::addColumn<QStringList>("texts");
        const auto ar = TypingMode::ArabicFromLatin;
        const auto fa = TypingMode::PersianFromLatin;
        QTest::newRow("going to school in the morning")
            << ar << QStringList{"dhahabtu<space>", "ila<space>", "al-madrasa<space>", "sabahan<enter>"}
            << QStringList{u"ذهبت "_qs, u"ذهبت إلى "_qs, u"ذهبت إلى المدرسة "_qs, u"ذهبت إلى المدرسة صباحا"_qs};
        // The space after a word taken with Space gives way to a mark.
        QTest::newRow("damma on the word taken") << ar << QStringList{"dhahabtu<space>", "<key:ُ>"}
                                                 << QStringList{u"ذهبت "_qs, u"ذهبتُ "_qs};
        // The mark belongs to the letter before the space: "كتاب " becomes "كتابٌ ", with the
        // space moved behind it, so the next word can follow directly.
        QTest::newRow("tanween, then the next word")
            << ar << QStringList{"kitab<space>", "<key:ٌ>", "jadid<space>"}
            << QStringList{u"كتاب "_qs, u"كتابٌ "_qs, u"كتابٌ جديد "_qs};
        // After "wal", "bil" or "al" the hyphen stays inside the Latin word. After other letters,
        // as in "kitab-" below, it takes the word and is written itself.
        QTest::newRow("hyphen after wal") << ar << QStringList{"wal-kitab<space>"} << QStringList{u"والكتاب "_qs};
        QTest::newRow("hyphen after bil") << ar << QStringList{"Bil-madrasa<space>"} << QStringList{u"بالمدرسة "_qs};
        QTest::newRow("hyphen kept in the latin letters") << ar << QStringList{"al-<esc>"} << QStringList{u"al-"_qs};
        QTest::newRow("hyphen after other letters ends the word")
            << ar << QStringList{"kitab-"} << QStringList{u"كتاب-"_qs};
        // Shift+Space leaves a ZWNJ and no space, so "ravam" joins on to "mi" as one written word.
        QTest::newRow("persian zwnj, then ezafe")
            << fa << QStringList{"mi<shift+space>", "ravam<space>", "ketab<space>", "<key:ِ>"}
            << QStringList{u"می‌"_qs, u"می‌روم "_qs, u"می‌روم کتاب "_qs, u"می‌روم کتابِ "_qs};
        QTest::newRow("question mark after the space") << fa << QStringList{"salam<space>", "?"}
                                                       << QStringList{u"سلام "_qs, u"سلام؟ "_qs};
    }
    void sentencesInTheWindow()
    {
        QFETCH(TypingMode, mode);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, texts);
        ShownWindow window;
        QVERIFY(window.open());
        QTemporaryDir data; // no choices learned before
        // The window's own service, not m_service. It gets the empty folder before anything is
        // typed, so the first candidates are not swayed by earlier choices.
        DictionaryService *service = window->dictionaries();
        service->setDataFolder(data.path());
        CompositionArea *field = window.field();
        field->setText(QString()); // nor a draft given back, nor its undo history
        auto *typing = field->findChild<PhysicalTyping *>();
        QVERIFY(typing && typing->setMode(mode));
        const Language language = mode == TypingMode::ArabicFromLatin ? Language::Arabic : Language::Persian;
        // The window loads its dictionaries by itself, and typing before they are ready could find
        // no candidates; hence the wait of up to two minutes.
        QTRY_VERIFY_WITH_TIMEOUT(service->state(language) == DictionaryService::State::Ready, 120'000);
        for (qsizetype i = 0; i < steps.size(); ++i) {
            typeInto(field, steps[i]);
            QCOMPARE(field->text(), texts[i]);
        }
        // Each step must be exactly one undo, even where a mark also moved a space. Undoing
        // steps[i] gives texts[i - 1], and undoing the first gives the empty text.
        for (qsizetype i = steps.size() - 1; i >= 0; --i) {
            field->undo();
            QCOMPARE(field->text(), i > 0 ? texts[i - 1] : QString());
        }
    }

    // Undoing a word taken from Latin letters takes back what it taught:
    // the spelling chosen and the count of the word written.
    void undoTakesBackTheChoice()
    {
        // An empty folder, so that the counts below can be exact and no earlier choice affects the
        // order offered.
        QTemporaryDir data;
        m_service->setDataFolder(data.path());
        typeInto(m_field, QStringLiteral("salam"));
        const QStringList offered = m_spelling->candidates();
        QVERIFY(offered.size() > 2);
        typeInto(m_field, QStringLiteral("<alt+3>"));
        QCOMPARE(m_field->text(), offered[2]);
        typeInto(m_field, QStringLiteral(" salam"));
        QCOMPARE(m_spelling->candidates().first(), offered[2]); // learned
        typeInto(m_field, QStringLiteral("<space>"));
        // The count is 1 although the word stands twice in the text: undoing the second one below
        // brings it to 0 while the first is still there.
        QCOMPARE(m_service->wordCounts().count(offered[2]), 1);

        m_field->undo(); // the second word
        QCOMPARE(m_field->text(), offered[2] + u' ');
        QCOMPARE(m_service->wordCounts().count(offered[2]), 0);
        m_field->redo(); // written again, counted again
        QCOMPARE(m_service->wordCounts().count(offered[2]), 1);
        // Three undo steps lead back to the empty field: the second word with its space, the space
        // typed between the words, and the first word.
        m_field->undo();
        m_field->undo(); // the space typed
        m_field->undo(); // the first word
        QCOMPARE(m_field->text(), QString());
        m_field->redo(); // chosen again
        // Asked through a separate Transliterator, so the choice is seen to be back in the service
        // without typing anything into the field.
        QCOMPARE(Transliterator(*m_service).candidates(Language::Persian, u"salam").first(), offered[2]);
        m_field->undo();
        QCOMPARE(m_field->text(), QString());
        typeInto(m_field, QStringLiteral("salam"));
        // The whole list must be as it was at the start, not just its first word.
        QCOMPARE(m_spelling->candidates(), offered);
        typeInto(m_field, QStringLiteral("<esc>"));
        // Nor is it in the file that the next start reads.
        Transliterator later(*m_service);
        QCOMPARE(later.candidates(Language::Persian, u"salam"), offered);
        // The local folder is deleted at the end of this test, while the service lives on.
        m_service->setDataFolder(m_data.path());
    }

private:
    QTemporaryDir m_data;
    // Shared by the tests, with what it has learned: a new test that chooses words can change
    // which candidate a later one gets first.
    DictionaryService *m_service = nullptr;
    CompositionArea *m_field = nullptr;
    LatinSpelling *m_spelling = nullptr;
};

QTEST_MAIN(TestLatinSpelling)
#include "tst_latinspelling.moc"
