#include "ArabicScript.h"
#include "CompletionStrip.h"
#include "CompositionArea.h"
#include "FixPreview.h"
#include "DictionaryService.h"
#include "FieldSize.h"
#include "Settings.h"
#include "StripHost.h"
#include "SpellHighlighter.h"
#include "SpellingTools.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QTreeWidget>
#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

// Spell check in the field, against the installed dictionaries.
class TestSpelling : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void underlinesMisspeltWordsOnly();
    void underlineChangesNothingElse();
    void suggestionIsOneUndoStep();
    void addAndIgnoreClearTheUnderline();
    void toggleIsRemembered();
    void bigPasteIsCheckedInSlices();
    void missingDictionaryIsNamedInTheMenu();
    void completionReplacesThePartialWord();
    void completionKeepsTheTextBefore_data();
    void completionKeepsTheTextBefore();
    void completionStripHidesAndSwitchesOff();
    void completionSpaceGivesWay_data();
    void completionSpaceGivesWay();
    void completionChosenEveryWay_data();
    void completionChosenEveryWay();
    void completionGoesOnFromAZwnj_data();
    void completionGoesOnFromAZwnj();
    void fixPreview_data();
    void fixPreview();

private:
    // The text under a red wavy line, paragraph by paragraph.
    QStringList underlined() const;
    void settle();

    QTemporaryDir m_data;
    DictionaryService *m_service = nullptr;
    std::unique_ptr<Settings> m_settings; // made once the test paths are set
    CompositionArea *m_field = nullptr;
    StripHost *m_strip = nullptr; // the field's row, as the window makes it
    SpellingTools *m_tools = nullptr;
};

void TestSpelling::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_settings = std::make_unique<Settings>();
    m_service = new DictionaryService(this);
    m_service->setDataFolder(m_data.path());
    for (Language language : allLanguages) {
        if (!m_service->availability(language).available)
            QSKIP("install myspell-fa and hunspell-ar to run these tests");
        QVERIFY(m_service->waitUntilLoaded(language, true));
    }
}

void TestSpelling::init()
{
    m_settings->setFlag(Settings::Flag::SpellCheck, true);
    m_field = new CompositionArea;
    m_field->resize(600, 200);
    m_strip = new StripHost(m_field);
    m_tools = new SpellingTools(m_field, m_service, m_settings.get());
    QCoreApplication::processEvents(); // the highlighter comes after the first turn
    QVERIFY(m_tools->highlighter());
}

void TestSpelling::cleanup()
{
    delete m_field;
    m_field = nullptr;
}

void TestSpelling::settle()
{
    QCoreApplication::processEvents();
    if (m_tools->highlighter()->isBusy())
        QVERIFY(QSignalSpy(m_tools->highlighter(), &SpellHighlighter::idle).wait(30'000));
}

QStringList TestSpelling::underlined() const
{
    QStringList out;
    for (QTextBlock b = m_field->document()->begin(); b.isValid(); b = b.next()) {
        for (const QTextLayout::FormatRange &r : b.layout()->formats()) {
            if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline
                && r.format.underlineColor() == QColor(Qt::red))
                out << b.text().mid(r.start, r.length);
        }
    }
    return out;
}

void TestSpelling::underlinesMisspeltWordsOnly()
{
    m_field->setText(u"کتاب کتاپ\r\nذهبت إلى المدرستة ok"_qs);
    settle();
    QCOMPARE(underlined(), (QStringList{u"کتاپ"_qs, u"المدرستة"_qs}));
    // A key click at the end: the new word is checked at once.
    m_field->AddLetter(u" ززز"_qs);
    QCOMPARE(underlined(), (QStringList{u"کتاپ"_qs, u"المدرستة"_qs, u"ززز"_qs}));
    // Fixing the word removes its line.
    m_field->deleteBack();
    m_field->deleteBack();
    m_field->deleteBack();
    m_field->deleteBack();
    QCOMPARE(underlined(), (QStringList{u"کتاپ"_qs, u"المدرستة"_qs}));
}

void TestSpelling::underlineChangesNothingElse()
{
    struct Seen {
        QString text;
        int undo;
        int selStart;
        int selLength;
        QString copied;
        bool operator==(const Seen &) const = default;
    };
    auto run = [this](bool on) {
        m_tools->setEnabled(on);
        m_field->clearText();
        m_field->document()->clearUndoRedoStacks();
        m_field->AddLetter(u"کتاپ می\u200cروم"_qs);
        m_field->newLine();
        m_field->AddLetter(u"المدرستة"_qs);
        settle();
        m_field->setSelection(2, 7);
        m_field->copy();
        return Seen{m_field->text(), m_field->document()->availableUndoSteps(), m_field->selStart(),
                    m_field->selLength(), QApplication::clipboard()->text()};
    };
    const Seen on = run(true);
    QCOMPARE(underlined().size(), 2);
    const Seen off = run(false);
    QVERIFY(underlined().isEmpty());
    QCOMPARE(on.text, off.text);
    QCOMPARE(on.undo, off.undo);
    QCOMPARE(on.selStart, off.selStart);
    QCOMPARE(on.selLength, off.selLength);
    QCOMPARE(on.copied, off.copied);
}

void TestSpelling::suggestionIsOneUndoStep()
{
    const QString before = u"من کتابب را خواندم"_qs;
    m_field->setText(before);
    settle();
    const int inWord = 5;
    const auto word = m_tools->misspeltAt(inWord);
    QVERIFY(word);
    QCOMPARE(word->text, u"کتابب"_qs);
    QVERIFY(!m_tools->misspeltAt(1)); // "من" is correct

    QMenu menu;
    menu.addAction(u"standard"_qs);
    m_tools->addEntries(&menu, inWord);
    const QList<QAction *> actions = menu.actions();
    // Suggestions come first, the field's own entries after ours.
    QCOMPARE(actions.first()->text(), u"کتاب"_qs);
    int suggestions = 0;
    while (actions[suggestions]->text() != u"Add to dictionary"_qs)
        ++suggestions;
    QVERIFY(suggestions >= 1 && suggestions <= 7);
    QCOMPARE(actions[suggestions + 1]->text(), u"Ignore"_qs);

    actions.first()->trigger();
    QCOMPARE(m_field->text(), u"من کتاب را خواندم"_qs);
    QVERIFY(underlined().isEmpty());
    m_field->undo();
    QCOMPARE(m_field->text(), before);
}

void TestSpelling::addAndIgnoreClearTheUnderline()
{
    m_field->setText(u"ززز ططط"_qs);
    settle();
    QCOMPARE(underlined(), (QStringList{u"ززز"_qs, u"ططط"_qs}));
    auto choose = [this](int pos, const QString &entry) {
        QMenu menu;
        m_tools->addEntries(&menu, pos);
        for (QAction *a : menu.actions()) {
            if (a->text() == entry)
                return a->trigger(), true;
        }
        return false;
    };
    QVERIFY(choose(1, u"Ignore"_qs));
    settle();
    QCOMPARE(underlined(), QStringList{u"ططط"_qs});
    QVERIFY(choose(5, u"Add to dictionary"_qs));
    settle();
    QVERIFY(underlined().isEmpty());
    QVERIFY(m_service->userWords().contains(u"ططط"));
    // The added word is in the data folder for the next run.
    DictionaryService next;
    next.setDataFolder(m_data.path());
    QVERIFY(next.userWords().contains(u"ططط"));
}

void TestSpelling::toggleIsRemembered()
{
    m_field->setText(u"کتاپ"_qs);
    settle();
    QMenu menu;
    m_tools->addSwitch(&menu);
    QAction *toggle = nullptr;
    for (QAction *a : menu.actions()) {
        if (a->text() == u"Check spelling"_qs)
            toggle = a;
    }
    QVERIFY(toggle && toggle->isCheckable() && toggle->isChecked());
    toggle->trigger();
    QVERIFY(underlined().isEmpty());
    QVERIFY(!m_tools->misspeltAt(0)); // no suggestions while off
    QCOMPARE(Settings().flag(Settings::Flag::SpellCheck), false);

    // The next run starts with checking off, then on again from its menu.
    Settings fresh;
    SpellingTools next(m_field, m_service, &fresh);
    QVERIFY(!next.isEnabled());
    next.setEnabled(true);
    QCOMPARE(Settings().flag(Settings::Flag::SpellCheck), true);
}

void TestSpelling::bigPasteIsCheckedInSlices()
{
    // About a million units in one paragraph, a misspelt word at the end.
    QString big;
    while (big.size() < 1'000'000)
        big += u"کتاب می\u200cروم و برای دوستانم نوشتم "_qs;
    big += u"کتاپ"_qs;
    QApplication::clipboard()->setText(big);
    m_field->paste();
    // Nothing was checked during the paste itself: it goes on in slices.
    QVERIFY(m_tools->highlighter()->isBusy());
    QVERIFY(underlined().isEmpty());
    settle();
    QCOMPARE(underlined(), QStringList{u"کتاپ"_qs});
    QCOMPARE(m_field->text(), big);

    // A click at the end of the long paragraph keeps the lines that stand
    // while the paragraph is checked again, then marks the new word.
    m_field->AddLetter(u" ززز"_qs);
    QCOMPARE(underlined(), QStringList{u"کتاپ"_qs});
    settle();
    QCOMPARE(underlined(), (QStringList{u"کتاپ"_qs, u"ززز"_qs}));
    // Off clears them; on brings them back.
    m_tools->setEnabled(false);
    QVERIFY(underlined().isEmpty());
    m_tools->setEnabled(true);
    settle();
    QCOMPARE(underlined(), (QStringList{u"کتاپ"_qs, u"ززز"_qs}));
}

void TestSpelling::missingDictionaryIsNamedInTheMenu()
{
    QTemporaryDir empty;
    DictionaryService none;
    none.setSearchPath({empty.path()});
    none.setDataFolder(empty.path());
    delete m_field;
    m_field = new CompositionArea;
    m_tools = new SpellingTools(m_field, &none, m_settings.get());
    QCoreApplication::processEvents();

    m_field->setText(u"کتاپ ززز"_qs);
    settle();
    QVERIFY(underlined().isEmpty()); // nothing to check against: nothing marked
    QMenu menu;
    m_tools->addSwitch(&menu);
    QStringList greyed;
    for (QAction *a : menu.actions()) {
        if (!a->isEnabled() && !a->isSeparator())
            greyed << a->text();
    }
    QCOMPARE(greyed, (QStringList{u"No Persian dictionary: install myspell-fa"_qs,
                                  u"No Arabic dictionary: install hunspell-ar"_qs}));
    // The field itself works as before.
    m_field->AddLetter(u"x"_qs);
    QCOMPARE(m_field->text(), u"کتاپ زززx"_qs);
    delete m_field;
    m_field = nullptr;
}

void TestSpelling::completionReplacesThePartialWord()
{
    CompletionStrip strip(m_field, m_strip, m_service, m_settings.get());
    // At the window's size, with the other-window buttons at the row's left.
    m_field->resize(kFieldSize);
    for (const QString &text : {u"Type into others"_qs, u"Paste there"_qs}) {
        auto *button = new QToolButton;
        button->setText(text);
        QFont f = button->font();
        f.setPixelSize(11); // as the window has them
        button->setFont(f);
        strip.host()->addButton(button);
    }
    m_field->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_field));
    m_field->AddLetter(u"سلام دانشگ"_qs);
    const auto offered = strip.completions();
    QVERIFY(strip.isShown());
    QVERIFY(!offered.isEmpty() && offered.size() <= CompletionStrip::kMax);
    for (const auto &c : offered)
        QVERIFY2(c.word.startsWith(u"دانشگ"_qs), qPrintable(c.word));
    QCOMPARE(strip.host()->segments().size(), offered.size()); // all fit on the strip

    const int counted = m_service->wordCounts().count(offered[0].word);
    strip.choose(0);
    QCOMPARE(m_field->text(), u"سلام "_qs + offered[0].word + offered[0].after);
    QCOMPARE(m_field->selStart(), m_field->text().size()); // the caret after it
    QVERIFY(strip.isShown());                   // after the space, the next words
    m_field->undo();
    QCOMPARE(m_field->text(), u"سلام دانشگ"_qs);
    // Undone, it taught nothing.
    QCOMPARE(m_service->wordCounts().count(offered[0].word), counted);
    QCOMPARE(strip.completions(), offered);

    // Kept, a word that was not first is counted as this user's, so it
    // comes first.
    QVERIFY(offered.size() > 1);
    strip.choose(1);
    m_field->clearText();
    m_field->AddLetter(u"دانشگ"_qs);
    QCOMPARE(strip.completions().value(0).word, offered[1].word);
}

void TestSpelling::completionKeepsTheTextBefore_data()
{
    // What lies before the word, and the word being written: ZWNJs, joiners
    // and marks in either, none of which is a step of its own on screen.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("partial");
    QTest::newRow("fa zwnj in the word") << u"به "_qs << u"کتاب\u200Cخ"_qs;
    QTest::newRow("fa zwnj before the word") << u"نامه\u200Cها "_qs << u"کتا"_qs;
    QTest::newRow("ar marks in the word") << u"في "_qs << u"المَدْر"_qs;
    QTest::newRow("ar marks before the word") << u"كتابٌ جَمِيلٌ "_qs << u"المدر"_qs;
    QTest::newRow("ar zwj in the word") << u"في "_qs << u"ال\u200Dمدر"_qs;
}

void TestSpelling::completionKeepsTheTextBefore()
{
    QFETCH(QString, before);
    QFETCH(QString, partial);
    CompletionStrip strip(m_field, m_strip, m_service, m_settings.get());
    m_field->AddLetter(before + partial);
    const auto offered = strip.completions();
    QVERIFY2(!offered.isEmpty(), "no completion offered");
    strip.choose(0);
    // The completion's word, with every unit written (marks, joiners) still
    // in it, in its order.
    const QString text = m_field->text();
    QVERIFY2(text.startsWith(before) && text.endsWith(offered[0].after), qPrintable(text));
    const QString put = text.mid(before.size(), text.size() - before.size() - 1);
    QCOMPARE(ArabicScript::foldKey(put), ArabicScript::foldKey(offered[0].word));
    qsizetype at = 0;
    for (const QChar ch : partial) {
        at = put.indexOf(ch, at);
        QVERIFY2(at >= 0, qPrintable(put));
        ++at;
    }
    m_field->undo();
    QCOMPARE(m_field->text(), before + partial);
}

void TestSpelling::completionStripHidesAndSwitchesOff()
{
    CompletionStrip strip(m_field, m_strip, m_service, m_settings.get());
    m_field->AddLetter(u"ززززززز"_qs); // nothing begins so
    QVERIFY(!strip.isShown());
    m_field->AddLetter(u" کتا"_qs);
    QVERIFY(strip.isShown());
    // In the field's bottom row, over the typing modes' strip, never outside.
    QCOMPARE(strip.host()->geometry().bottom(), m_field->contentsRect().bottom());
    QCOMPARE(strip.host()->height(), StripHost::kHeight);

    // A selection hides it. Taking the selection away with the caret where
    // it was (select all, then End) shows it again: the caret never moved.
    m_field->selectAll();
    strip.refresh(); // as when a dictionary becomes ready under a selection
    QVERIFY(!strip.isShown());
    m_field->moveCursor(QTextCursor::End);
    QVERIFY(strip.isShown());

    strip.setEnabled(false);
    QVERIFY(!strip.isShown());
    m_field->AddLetter(u"ب"_qs);
    QVERIFY(!strip.isShown());
    QCOMPARE(Settings().flag(Settings::Flag::Completion), false);
    Settings fresh;
    CompletionStrip next(m_field, m_strip, m_service, &fresh);
    QVERIFY(!next.isEnabled());
    next.setEnabled(true);
}

void TestSpelling::completionSpaceGivesWay_data()
{
    // After a chosen completion ("...دانشگاه "), what the next characters
    // make of its space. {W} stands for the word chosen.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byKey"); // the physical keyboard, else key clicks
    QTest::addColumn<bool>("caretMoved");
    QTest::addColumn<QString>("expected");
    QTest::newRow("full stop") << u"."_qs << false << false << u"{W}. "_qs;
    QTest::newRow("arabic comma, typed") << u"،"_qs << true << false << u"{W}، "_qs;
    QTest::newRow("hamza above: an ezafe") << u"ٔ"_qs << false << false << u"{W}ٔ "_qs;
    QTest::newRow("closing then full stop") << u")."_qs << false << false << u"{W}). "_qs;
    QTest::newRow("guillemet") << u"»"_qs << true << false << u"{W}» "_qs;
    QTest::newRow("zwnj goes on with the word") << u"‌ها"_qs << true << false << u"{W}‌ها"_qs;
    QTest::newRow("zwnj by click") << u"‌"_qs << false << false << u"{W}‌"_qs;
    QTest::newRow("a letter starts a word") << u"ب."_qs << false << false << u"{W} ب."_qs;
    QTest::newRow("opening sign") << u"("_qs << true << false << u"{W} ("_qs;
    QTest::newRow("a space is a space") << u" ."_qs << false << false << u"{W}  ."_qs;
    QTest::newRow("caret moved away and back") << u"."_qs << true << true << u"{W} ."_qs;
}

void TestSpelling::completionSpaceGivesWay()
{
    QFETCH(QString, typed);
    QFETCH(bool, byKey);
    QFETCH(bool, caretMoved);
    QFETCH(QString, expected);
    CompletionStrip strip(m_field, m_strip, m_service, m_settings.get());
    const QString before = u"من ‌به «دانشگ"_qs;
    m_field->AddLetter(before);
    QVERIFY(!strip.completions().isEmpty());
    const QString word = strip.completions().first().word;
    strip.choose(0);
    const QString chosen = m_field->text();
    QCOMPARE(chosen, u"من ‌به «"_qs + word + u' ');
    if (caretMoved) {
        m_field->setSelStart(0);
        m_field->setSelStart(int(chosen.size()));
    }
    for (const QChar c : typed) {
        if (byKey) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(m_field, &press);
        } else {
            m_field->AddLetter(QString(c));
        }
    }
    QString want = expected;
    want.replace(u"{W}"_qs, word);
    QCOMPARE(m_field->text(), u"من ‌به «"_qs + want);
    QCOMPARE(m_field->selStart(), m_field->text().size()); // the caret at the end
    // Where the space gave way, undo goes back through the completion
    // exactly, space and all.
    if (expected.startsWith(u"{W} "_qs))
        return;
    for (qsizetype i = 0; i < typed.size() && m_field->text() != chosen; ++i)
        m_field->undo();
    QCOMPARE(m_field->text(), chosen);
}

void TestSpelling::completionChosenEveryWay_data()
{
    // Each way of choosing a completion writes what choose() writes, its
    // space giving way to a full stop after it.
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("index");
    QTest::newRow("click") << "click" << 1;
    QTest::newRow("alt+digit") << "alt" << 1;
    QTest::newRow("alt+persian digit") << "alt persian" << 2;
    QTest::newRow("screen reader's press") << "reader" << 1;
}

void TestSpelling::completionChosenEveryWay()
{
    QFETCH(QString, how);
    QFETCH(int, index);
    CompletionStrip strip(m_field, m_strip, m_service, m_settings.get());
    m_field->resize(kFieldSize);
    m_field->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_field));
    const QString before = u"من ‌به «"_qs;
    m_field->AddLetter(before + u"دانشگ"_qs);
    QVERIFY(strip.isShown());
    const auto offered = strip.completions();
    QVERIFY(strip.host()->segments().size() > index);
    const QString word = offered[index].word;
    StripHost *host = strip.host();
    if (how == u"click") {
        QTest::mouseClick(host, Qt::LeftButton, {}, host->segments()[index].center());
    } else if (how.startsWith(u"alt")) {
        const QChar digit = how.endsWith(u"persian") ? QChar(u'\u06F1' + index) : QChar(u'1' + index);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::AltModifier, QString(digit));
        QCoreApplication::sendEvent(m_field, &press);
    } else {
        QAccessibleInterface *row = QAccessible::queryAccessibleInterface(host);
        QAccessibleInterface *button = nullptr;
        for (int i = 0; i < row->childCount() && !button; ++i) {
            if (row->child(i)->role() == QAccessible::Button && row->child(i)->text(QAccessible::Name) == word)
                button = row->child(i);
        }
        QVERIFY2(button, qPrintable(word));
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    QTRY_COMPARE(m_field->text(), before + word + offered[index].after);
    m_field->AddLetter(u"."_qs);
    QCOMPARE(m_field->text(), before + word + u". "_qs);
}

void TestSpelling::completionGoesOnFromAZwnj_data()
{
    // The word written, with its ZWNJ and marks, and the words one of which
    // comes first. The keyboard writes Persian.
    QTest::addColumn<QString>("partial");
    QTest::addColumn<QStringList>("first");
    const QString z(QChar(0x200C));
    QTest::newRow("noun") << u"کتاب"_qs + z << QStringList{u"کتاب"_qs + z + u"ها"_qs, u"کتاب"_qs + z + u"های"_qs};
    QTest::newRow("final heh") << u"خانه"_qs + z << QStringList{u"خانه"_qs + z + u"ها"_qs, u"خانه"_qs + z + u"های"_qs};
    QTest::newRow("the list joins its words") << u"فرمان"_qs + z << QStringList{u"فرمان"_qs + z + u"ها"_qs, u"فرمان"_qs + z + u"های"_qs};
    QTest::newRow("final heh, list with zwnj") << u"دانشگاه"_qs + z << QStringList{u"دانشگاه"_qs + z + u"ها"_qs, u"دانشگاه"_qs + z + u"های"_qs};
    QTest::newRow("a mark before the zwnj") << u"کِتاب"_qs + z << QStringList{u"کِتاب"_qs + z + u"ها"_qs, u"کِتاب"_qs + z + u"های"_qs};
    QTest::newRow("a letter after the zwnj") << u"کتاب"_qs + z + u"ه"_qs << QStringList{u"کتاب"_qs + z + u"ها"_qs, u"کتاب"_qs + z + u"های"_qs};
}

// Through the strip: what the user wrote stays unit for unit (ZWNJ, marks,
// letters), the first words go on from the ZWNJ, and undo gives the text back.
void TestSpelling::completionGoesOnFromAZwnj()
{
    QFETCH(QString, partial);
    QFETCH(QStringList, first);
    m_settings->setWritingMode(u"Persian"_qs);
    const auto latinAgain = qScopeGuard([this] { m_settings->setWritingMode(u"Latin"_qs); });
    // No words of this user's: what other tests chose would come first.
    DictionaryService service;
    QTemporaryDir data;
    service.setDataFolder(data.path());
    QVERIFY(service.waitUntilLoaded(Language::Persian) && service.waitUntilLoaded(Language::Arabic));
    CompletionStrip strip(m_field, m_strip, &service, m_settings.get());
    const QString before = u"این "_qs;
    m_field->AddLetter(before + partial);
    const auto offered = strip.completions();
    QVERIFY2(offered.size() >= 3, "too few completions");
    QStringList shown;
    for (const auto &c : offered)
        shown << (c.word.startsWith(ArabicScript::stripMarks(partial)) ? partial + c.word.mid(ArabicScript::stripMarks(partial).size())
                                                                      : c.word);
    QVERIFY2(first.contains(shown.first()), qPrintable(shown.join(u' ')));
    strip.choose(0);
    QCOMPARE(m_field->text(), before + shown.first() + offered.first().after);
    for (const QString &w : shown)
        QVERIFY2(w.startsWith(partial), qPrintable(w));
    m_field->undo();
    QCOMPARE(m_field->text(), before + partial);
}

void TestSpelling::fixPreview_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QString>("fixed");
    QTest::newRow("whole text") << u"كتاب ميروم"_qs << 0 << 0 << false << u"کتاب می\u200cروم"_qs;
    QTest::newRow("selection only") << u"كتاب ، كتاب"_qs << 0 << 4 << false << u"کتاب ، كتاب"_qs;
    QTest::newRow("two lines") << u"كتاب\r\nو يك"_qs << 0 << 0 << false << u"کتاب\r\nو یک"_qs;
    QTest::newRow("digits left") << u"سال ۱۴۰۲ و 12"_qs << 0 << 0 << false << u"سال ۱۴۰۲ و 12"_qs;
    QTest::newRow("digits chosen") << u"سال ۱۴۰۲ و 12"_qs << 0 << 0 << true << u"سال ۱۴۰۲ و ۱۲"_qs;
}

void TestSpelling::fixPreview()
{
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(bool, digits);
    QFETCH(QString, fixed);
    m_field->setText(text);
    m_field->document()->clearUndoRedoStacks();
    m_field->setSelection(selStart, selLength);
    FixPreview preview(m_field, m_service->use(Language::Persian).get());
    preview.digitsOption()->setChecked(digits);
    // Every change is listed before anything is touched.
    QCOMPARE(preview.list()->topLevelItemCount(), preview.changes().size());
    // The reasons read in the window's direction, whatever letters they quote
    // ("ي and ى become ی" laid out right to left reads backwards).
    for (int i = 0; i < preview.list()->topLevelItemCount(); ++i)
        QCOMPARE(preview.list()->topLevelItem(i)->text(2).isRightToLeft(), QGuiApplication::isRightToLeft());
    QCOMPARE(m_field->text(), text);
    preview.apply();
    QCOMPARE(m_field->text(), fixed);
    m_field->undo();
    QCOMPARE(m_field->text(), text);
}

QTEST_MAIN(TestSpelling)
#include "tst_spelling.moc"
