#include "CompositionArea.h"
#include "FieldSize.h"
#include "SlicedInsert.h"
#include "UndoWatch.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QHash>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <functional>

namespace {
// The three single letters and marks are one unit long and "salam" is four; expected positions
// below rest on these lengths.
const QString beh = QStringLiteral("\u0628");   // ARABIC LETTER BEH
const QString teh = QStringLiteral("\u062A");   // ARABIC LETTER TEH
const QString fatha = QStringLiteral("\u064E"); // ARABIC FATHA
const QString salam = QStringLiteral("\u0633\u0644\u0627\u0645"); // "salam"

// Paragraphs that wrap over several rows at the design width.
QString wrappingText(int paragraphs)
{
    // Of the 45 words 15 have three units and 30 have four, which with 44 spaces makes 209 units
    // for a full paragraph.
    QStringList words;
    for (int i = 0; i < 45; ++i)
        words << (i % 3 ? salam : beh + fatha + teh);
    QStringList lines;
    // Each paragraph leaves out its first p % 5 words, so neighbours differ and a line taken from
    // the wrong paragraph is noticed. Paragraph 4 starts at the fifth word and has 191 units;
    // paragraph 5 equals paragraph 0.
    for (int p = 0; p < paragraphs; ++p)
        lines << words.mid(p % 5).join(QLatin1Char(' '));
    return lines.join(QStringLiteral("\r\n"));
}

// Goes by way of the clipboard, replacing what it held, so that the field's own paste handling is
// what gets tested.
void paste(CompositionArea *area, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    area->paste();
}

// Edits made to a field whose display lines were already counted.
struct Edit {
    const char *name;
    // Receives a field that holds wrappingText(8) and has already counted its lines. It may change
    // text, size, font or text option, as the test copies the last three to the field it compares
    // with.
    std::function<void(CompositionArea *)> apply;
};
const Edit kEdits[] = {
    {"typing at the end", [](CompositionArea *a) { for (int i = 0; i < 150; ++i) a->AddLetter(i % 6 ? beh : " "); }},
    {"typing in the middle", [](CompositionArea *a) {
         // Position 200 is still inside the first paragraph of 209 units, so the typed words make
         // that paragraph wrap anew and push down the lines after it.
         a->setSelStart(200);
         QTest::keyClicks(a->viewport(), QStringLiteral("abc def ghi jkl mno pqr stu vwx yz abc def ghi"));
     }},
    {"delete-back joins paragraphs", [](CompositionArea *a) {
         // One past the first LF is the start of the second paragraph, so deleting back removes
         // the whole break and two paragraphs become one.
         a->setSelStart(int(a->text().indexOf(QLatin1Char('\n'))) + 1);
         a->deleteBack();
     }},
    {"new line in the middle", [](CompositionArea *a) { a->setSelStart(100); a->newLine(); }},
    {"new line at the end", [](CompositionArea *a) { a->setSelStart(int(a->textLength())); a->newLine(); }},
    {"paste in the middle", [](CompositionArea *a) { a->setSelStart(300); paste(a, wrappingText(3)); }},
    {"paste then undo", [](CompositionArea *a) { a->setSelStart(300); paste(a, wrappingText(3)); a->undo(); }},
    {"undo of typing at the end", [](CompositionArea *a) { a->AddLetter(wrappingText(2)); a->undo(); }},
    {"select all and type", [](CompositionArea *a) { a->selectWholeText(); QTest::keyClicks(a->viewport(), "xy"); }},
    {"clear then type", [](CompositionArea *a) { a->clearText(); a->AddLetter(salam); }},
    {"narrower", [](CompositionArea *a) { a->resize(300, 202); }},
    {"narrower, then typing, then wider", [](CompositionArea *a) {
         // The text goes in while the field is narrow, so lines counted at that width must not
         // survive the return to the full size.
         a->resize(300, 202);
         a->AddLetter(wrappingText(1));
         a->resize(kFieldSize);
     }},
    {"bigger font", [](CompositionArea *a) { QFont f = a->font(); f.setPixelSize(30); a->setFont(f); }},
    {"text option wraps anywhere", [](CompositionArea *a) {
         // Changes the document's option and not the text, so lines kept from before are out of
         // date although no character was edited.
         QTextOption o = a->document()->defaultTextOption();
         o.setWrapMode(QTextOption::WrapAnywhere);
         a->document()->setDefaultTextOption(o);
     }},
};
// A clipboard holding a text of another program: each ask gives a copy of
// its own, as a text that came over the X server does.
class OtherProgramsText : public QMimeData
{
public:
    explicit OtherProgramsText(QString text) : m_text(std::move(text)) { }
    bool hasFormat(const QString &mime) const override { return mime == QLatin1String("text/plain"); }
    QStringList formats() const override { return {QStringLiteral("text/plain")}; }

protected:
    QVariant retrieveData(const QString &mime, QMetaType) const override
    {
        if (mime != QLatin1String("text/plain"))
            return {};
        ++asked;
        return QString(m_text.constData(), m_text.size());
    }

public:
    mutable int asked = 0;

private:
    QString m_text;
};

// An encoder for joinedDisplayLines that shows where each line starts and ends.
void bracketed(QString &out, QStringView line)
{
    out += QLatin1Char('[');
    out += line;
    out += QLatin1Char(']');
}

QString joinedAs(const QStringList &lines)
{
    QString out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += QLatin1String("|");
        bracketed(out, lines[i]);
    }
    return out;
}

// Replaces the first of beh, teh or a digit at or after `from` by one of the
// same width, so that no line breaks elsewhere.
void swapSameWidth(CompositionArea *area, int from)
{
    static const QHash<QChar, QChar> swaps{{beh[0], teh[0]}, {teh[0], beh[0]}, {u'6', u'9'}, {u'1', u'2'}};
    const QString text = area->text();
    for (int i = from; i < text.size(); ++i) {
        if (swaps.contains(text[i])) {
            area->setSelection(i, 1);
            area->insertPlainText(swaps.value(text[i]));
            return;
        }
    }
}

// The field's word wrap worked out afresh: each paragraph laid out whole in
// one QTextLayout with the field's font, text option and width.
QStringList fullLayoutLines(const CompositionArea &area)
{
    const QTextDocument *doc = area.document();
    const qreal width = area.viewport()->width() - 2 * doc->documentMargin();
    QStringList lines;
    const QStringList paragraphs = area.text().split(QStringLiteral("\r\n"));
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        const QString &text = paragraphs[p];
        if (p == paragraphs.size() - 1 && text.isEmpty())
            break; // the empty line after a final break is not counted
        QTextLayout layout(text, doc->defaultFont());
        layout.setTextOption(doc->defaultTextOption());
        layout.beginLayout();
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine())
            l.setLineWidth(width);
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i)
            lines << text.mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength());
    }
    return lines;
}

} // namespace

class TestComposition : public QObject
{
    Q_OBJECT

private:
    // Owned by the test: init() creates it and cleanup() deletes it, for each data row anew.
    CompositionArea *area = nullptr;

    // Sets text and selection and confirms that both positions took. A failed comparison returns
    // from this helper alone; the test is marked as failed, but its caller goes on.
    void setState(const QString &text, int selStart, int selLength)
    {
        area->setText(text);
        area->setSelection(selStart, selLength);
        QCOMPARE(area->selStart(), selStart);
        QCOMPARE(area->selLength(), selLength);
    }

private Q_SLOTS:
    // The field gets its size and is on screen before a test starts, because wrapping, scroll
    // range and painting depend on its real geometry.
    void init()
    {
        area = new CompositionArea;
        area->resize(kFieldSize);
        area->show();
        QVERIFY(QTest::qWaitForWindowExposed(area));
    }
    void cleanup()
    {
        delete area;
        area = nullptr;
    }

    void addLetterAppendsAtEnd_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("expected");

        QTest::newRow("empty") << QString() << 0 << 0 << beh << beh;
        QTest::newRow("caret inside word") << salam << 1 << 0 << teh << salam + teh;
        // A selection is not replaced: with "b" selected in "abc", the result is "abcx" and not
        // "axc".
        QTest::newRow("middle selected") << "abc" << 1 << 1 << "x" << "abcx";
        QTest::newRow("after a break") << "a\r\nb" << 0 << 4 << "c" << "a\r\nbc";
        QTest::newRow("mark follows letter") << beh << 0 << 0 << fatha << beh + fatha;
        QTest::newRow("text ending in break") << "a\r\n" << 1 << 0 << "b" << "a\r\nb";
    }
    void addLetterAppendsAtEnd()
    {
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, letter);
        QFETCH(QString, expected);

        setState(text, selStart, selLength);
        area->AddLetter(letter);
        QCOMPARE(area->text(), expected);
        // Wherever the caret or selection was, it ends up after the new letter. For "a", CR LF,
        // "bc" that is 5, since the break counts as two.
        QCOMPARE(area->selStart(), int(expected.size()));
        QCOMPARE(area->selLength(), 0);
        QCOMPARE(area->textLength(), expected.size());
    }

    void addLetterScrollsToEndAndUndoes()
    {
        for (int i = 0; i < 60; ++i)
            area->AddLetter(QStringLiteral("line\r\n"));
        // Both the caret and the view are moved to the top first, so the scroll bar can reach its
        // maximum below just because AddLetter brought it there.
        area->setSelStart(0);
        area->verticalScrollBar()->setValue(0);
        area->AddLetter(beh);
        QScrollBar *bar = area->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());

        // The appended letter is a step of its own here, as the text before it ended in a break;
        // the 60 lines stay.
        area->undo();
        QVERIFY(!area->text().endsWith(beh));
        QVERIFY(area->text().endsWith(QStringLiteral("line\r\n")));
    }

    // Qt would merge every click into one step: a word, a phrase key or a
    // command is taken back at a time.
    void undoTakesBackOneWordAtATime_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("afterEachUndo");
        const QString zwnj(QChar(0x200C));
        // A space closes the word before it and is undone together with the next word's
        // predecessor: the first undo takes the second word and leaves "salam" with its space, the
        // next one takes both.
        QTest::newRow("two words") << QStringList{u"س"_qs, u"ل"_qs, u"ا"_qs, u"م"_qs, u" "_qs, u"د"_qs, u"ن"_qs, u"ی"_qs, u"ا"_qs}
                                   << QStringList{u"سلام "_qs, QString()};
        // Neither the ZWNJ nor the vowel mark starts a new step, so one undo takes back all seven
        // clicks.
        QTest::newRow("zwnj and marks stay in the word")
            << QStringList{u"م"_qs, u"ی"_qs, zwnj, u"ر"_qs, u"و"_qs, u"َ"_qs, u"م"_qs} << QStringList{QString()};
        // A phrase is one step although it has a space inside, and it joins neither the word
        // before it nor the letter after it. Three undos therefore leave the text with the phrase,
        // then the letter and space, then nothing.
        QTest::newRow("phrase key") << QStringList{u"ب"_qs, u" "_qs, u"السلام عليكم"_qs, u"ا"_qs}
                                    << QStringList{u"ب السلام عليكم"_qs, u"ب "_qs, QString()};
        // Punctuation stays with the word it follows; the letter after it opens a new step.
        QTest::newRow("punctuation then a word") << QStringList{u"ب"_qs, u"."_qs, u"ت"_qs}
                                                 << QStringList{u"ب."_qs, QString()};
        QStringList many;
        // Seven words of four letters and a space. The first undo must leave six words and the
        // second five, however many clicks came before.
        for (int w = 0; w < 7; ++w)
            many << u"ک"_qs << u"ت"_qs << u"ا"_qs << u"ب"_qs << u" "_qs; // 35 clicks
        QTest::newRow("35 clicks") << many
                                   << QStringList{u"کتاب کتاب کتاب کتاب کتاب کتاب "_qs,
                                                  u"کتاب کتاب کتاب کتاب کتاب "_qs};
    }
    void undoTakesBackOneWordAtATime()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, afterEachUndo);
        for (const QString &c : clicks)
            area->AddLetter(c);
        // One undo for each expected text, in order. Steps left over after the last entry are not
        // looked at.
        for (const QString &expected : afterEachUndo) {
            area->undo();
            QCOMPARE(area->text(), expected);
        }
    }
    void undoOfTypingTakesBackOneWord()
    {
        QTest::keyClicks(area, QStringLiteral("one two"));
        // No space parts the "x" from "two", yet it is undone alone: a letter from a key on the
        // form does not merge with typing. The typed words then go one at a time.
        area->AddLetter(QStringLiteral("x"));
        area->undo();
        QCOMPARE(area->text(), QStringLiteral("one two"));
        area->undo();
        QCOMPARE(area->text(), QStringLiteral("one "));
        area->undo();
        QCOMPARE(area->text(), QString());
    }

    void deleteBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("caret");

        QTest::newRow("last letter") << "ab" << 2 << 0 << "a" << 1;
        // Deleting back works on units, not on what looks like one character: the mark goes and
        // its letter stays.
        QTest::newRow("mark alone, not its letter") << beh + fatha << 2 << 0 << beh << 1;
        QTest::newRow("empty text") << QString() << 0 << 0 << QString() << 0;
        QTest::newRow("caret at 0") << "ab" << 0 << 0 << "ab" << 0;
        // The break is the exception to single units: from 3 the caret moves to 1, past both CR
        // and LF.
        QTest::newRow("CR LF as a whole") << "a\r\nb" << 3 << 0 << "ab" << 1;
        QTest::newRow("caret in the middle") << "abc" << 2 << 0 << "ac" << 1;
        QTest::newRow("selection deleted") << "abcd" << 1 << 2 << "ad" << 1;
        // Units 1 to 4 are "b", CR, LF and "c", so "a" and "d" end up in one paragraph with the
        // caret between them.
        QTest::newRow("selection across break") << "ab\r\ncd" << 1 << 4 << "ad" << 1;
        QTest::newRow("one unit of a two-unit key") << QStringLiteral("\u0644\u0627") << 2 << 0
                                                    << QStringLiteral("\u0644") << 1;
    }
    void deleteBack()
    {
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, expected);
        QFETCH(int, caret);

        setState(text, selStart, selLength);
        area->deleteBack();
        QCOMPARE(area->text(), expected);
        QCOMPARE(area->selStart(), caret);
        QCOMPARE(area->selLength(), 0);
    }

    // A surrogate pair goes whole, even when its halves came in separate
    // edits (Qt then keeps them in separate fragments of its document).
    void deleteBackSurrogatePair_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::newRow("Delete-back key") << false;
        QTest::newRow("Backspace typed") << true;
    }
    void deleteBackSurrogatePair()
    {
        QFETCH(bool, typed);
        // Both ways of deleting run the same checks, so the form's key and the keyboard cannot
        // drift apart.
        const auto del = [&] {
            if (typed)
                QTest::keyClick(area, Qt::Key_Backspace);
            else
                area->deleteBack();
        };
        area->setText(QString());
        area->AddLetter(beh + QStringLiteral("\U0001F600"));
        del();
        QCOMPARE(area->text(), beh);

        // The high half goes in, then an "x" that is deleted again, then the low half. The halves
        // thus come from separate edits but stand side by side, and one deletion must take both
        // and leave the caret at 1.
        area->AddLetter(QStringLiteral("\xD83D"));
        area->AddLetter(QStringLiteral("x"));
        area->deleteBack();
        area->AddLetter(QStringLiteral("\xDE00"));
        QCOMPARE(area->text(), beh + QStringLiteral("\U0001F600"));
        del();
        QCOMPARE(area->text(), beh);
        QCOMPARE(area->selStart(), 1);

        // A lone half is one unit like any other.
        area->AddLetter(QStringLiteral("\xDE00"));
        del();
        QCOMPARE(area->text(), beh);
    }

    void newLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("caret");

        // The caret lands after the inserted break, so it moves by two units, from 1 to 3.
        QTest::newRow("inside") << "ab" << 1 << 0 << "a\r\nb" << 3;
        QTest::newRow("at end") << "ab" << 2 << 0 << "ab\r\n" << 4;
        QTest::newRow("replaces selection") << "abcd" << 1 << 2 << "a\r\nd" << 3;
        QTest::newRow("empty") << QString() << 0 << 0 << "\r\n" << 2;
    }
    void newLine()
    {
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, expected);
        QFETCH(int, caret);

        setState(text, selStart, selLength);
        area->newLine();
        QCOMPARE(area->text(), expected);
        QCOMPARE(area->selStart(), caret);
    }

    void newLineThenAddLetter()
    {
        setState(QStringLiteral("ab"), 1, 0);
        // The two calls work in different places: the break goes in at the caret, between "a" and
        // "b", while the letter is appended at the end, giving length 1 + 2 + 2 = 5.
        area->newLine();
        area->AddLetter(QStringLiteral("c"));
        QCOMPARE(area->text(), QStringLiteral("a\r\nbc"));
        QCOMPARE(area->selStart(), 5);
    }

    void clearAndSelectAll()
    {
        area->setText(QStringLiteral("a\r\n") + salam);
        area->selectWholeText();
        QCOMPARE(area->selStart(), 0);
        // One unit for "a", two for the break and four for the word.
        QCOMPARE(area->selLength(), 7);
        QCOMPARE(area->textCursor().selectedText().size(), 6); // Qt's own count: break is one unit

        area->clearText();
        QCOMPARE(area->text(), QString());
        QCOMPARE(area->lineCount(), 0);
        QCOMPARE(area->selStart(), 0);

        area->undo(); // a slip on Clear can be undone
        QCOMPARE(area->text(), QStringLiteral("a\r\n") + salam);
    }

    void selStartMapsCrLf()
    {
        const QString text = QStringLiteral("a\r\nb\r\n\r\nc");
        area->setText(text);
        QCOMPARE(area->text(), text);
        QCOMPARE(area->textLength(), text.size());
        // Runs up to and including the length, as the caret may stand after the last unit. In this
        // text 2, 5 and 7 lie between CR and LF and must read back as 1, 4 and 6.
        for (int k = 0; k <= text.size(); ++k) {
            area->setSelStart(k);
            // Between CR and LF there is no caret position: it falls back before the break.
            const bool insideBreak = k > 0 && text.at(k - 1) == QLatin1Char('\r');
            QCOMPARE(area->selStart(), insideBreak ? k - 1 : k);
        }
        // Positions outside the text are brought to its nearest end rather than refused.
        area->setSelStart(1000);
        QCOMPARE(area->selStart(), int(text.size()));
        area->setSelStart(-5);
        QCOMPARE(area->selStart(), 0);
    }

    void textKeepsWhatWasPut_data()
    {
        QTest::addColumn<QString>("text");
        // Qt's plain text turns U+00A0 into a space and U+2028 into a line feed, so text() must
        // give back the stored characters in some other way.
        QTest::newRow("no-break space") << QStringLiteral("a\u00A0b");
        QTest::newRow("zwnj") << QStringLiteral("\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645");
        QTest::newRow("line separator") << QStringLiteral("a\u2028b");
        QTest::newRow("tab and breaks") << QStringLiteral("\ta\r\n\r\n b ");
    }
    void textKeepsWhatWasPut()
    {
        QFETCH(QString, text);
        area->setText(text);
        QCOMPARE(area->text(), text);
        // The same text is then appended to an empty field, as setText and AddLetter must both
        // keep it unchanged.
        area->clearText();
        area->AddLetter(text);
        QCOMPARE(area->text(), text);
    }

    void displayLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("one letter") << beh << QStringList{beh};
        // A break ends a line and does not by itself begin another, so "a" with a break is one
        // line and two bare breaks are two empty ones.
        QTest::newRow("final break not counted") << "a\r\n" << QStringList{"a"};
        QTest::newRow("empty middle line") << "a\r\n\r\nb" << QStringList{"a", "", "b"};
        QTest::newRow("only breaks") << "\r\n\r\n" << QStringList{"", ""};
        QTest::newRow("spaces kept") << " a " << QStringList{" a "};
        // Zero-width joiners never wrap: one display line longer than 4096 units, read whole.
        const QString longLine = QString(5000, QChar(0x200C)) + QLatin1Char('x');
        QTest::newRow("line longer than 4096") << longLine << QStringList{longLine};
    }
    void displayLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        area->setText(text);
        QCOMPARE(area->displayLines(), lines);
        // The list, the count and the single-line call must agree for every index.
        QCOMPARE(area->lineCount(), lines.size());
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(area->line(i), lines.at(i));
    }

    void wrappedParagraphCountsSeveralLines_data()
    {
        QTest::addColumn<QString>("paragraph");
        QStringList words;
        for (int i = 0; i < 60; ++i)
            words << salam;
        QTest::newRow("words") << words.join(QLatin1Char(' '));
        // There is no space to wrap at, so the field has to break inside the word, and still lose
        // nothing.
        QTest::newRow("one long word") << QString(400, QChar(0x0628));
    }
    void wrappedParagraphCountsSeveralLines()
    {
        QFETCH(QString, paragraph);
        // The short last paragraph shows where the wrapped one ends: all lines but the last belong
        // to the long paragraph.
        area->setText(paragraph + QStringLiteral("\r\nend"));
        const QStringList lines = area->displayLines();
        QVERIFY2(lines.size() > 2, qPrintable(QString::number(lines.size())));
        QCOMPARE(lines.last(), QStringLiteral("end"));
        // The wrapped rows give the paragraph back exactly, spaces included.
        QCOMPARE(lines.mid(0, lines.size() - 1).join(QString()), paragraph);

        // A narrower field wraps into more rows.
        const int before = area->lineCount();
        area->resize(300, 202);
        // Polls while events are handled, as the new width need not have taken effect when resize
        // returns.
        QTRY_VERIFY(area->lineCount() > before);
    }

    // Display lines are kept from one call to the next; after any edit they
    // must be what a field showing the same text afresh would count.
    void displayLinesFollowEdits_data()
    {
        QTest::addColumn<int>("edit");
        for (int i = 0; i < int(std::size(kEdits)); ++i)
            QTest::newRow(kEdits[i].name) << i;
    }
    void displayLinesFollowEdits()
    {
        QFETCH(int, edit);
        area->setText(wrappingText(8));
        QVERIFY(area->lineCount() > 8); // counted once before the edit
        QCOMPARE(area->line(3), area->displayLines().at(3));
        QCOMPARE(area->joinedDisplayLines(&bracketed, QLatin1StringView("|")), joinedAs(area->displayLines()));

        kEdits[edit].apply(area);

        CompositionArea fresh;
        fresh.setFont(area->font());
        fresh.document()->setDefaultTextOption(area->document()->defaultTextOption());
        fresh.resize(area->size());
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        fresh.setText(area->text());
        QCOMPARE(fresh.viewport()->width(), area->viewport()->width());

        const QStringList expected = fresh.displayLines();
        QCOMPARE(area->displayLines(), expected);
        QCOMPARE(area->joinedDisplayLines(&bracketed, QLatin1StringView("|")), joinedAs(expected));
        QCOMPARE(area->lineCount(), expected.size());
        for (const int i : {0, int(expected.size()) / 2, int(expected.size()) - 1})
            QCOMPARE(area->line(i), expected.value(i));
        QCOMPARE(area->line(int(expected.size())), QString());
    }

    // One long paragraph is edited at its end as the keys do: its display
    // lines, and the encoded lines kept for them, must stay the wrap that
    // laying out the whole paragraph afresh gives, whatever the text holds.
    void longParagraphLinesMatchFullLayout_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        const QString zwnj = QStringLiteral("\u200C");
        const QString mi = QStringLiteral("\u0645\u06CC"); // "mi"
        const QString word = QStringLiteral("\u0628\u0646\u0648\u06CC\u0633\u0645"); // "benevisam"
        QStringList marked, persian, mixed, longWords;
        for (int i = 0; i < 120; ++i) {
            marked << beh + fatha + QStringLiteral("\u0651") + teh + QStringLiteral("\u064B") + salam.left(i % 4 + 1);
            persian << mi + zwnj + word + (i % 5 ? QString() : zwnj);
            mixed << (i % 4 ? salam : QStringLiteral("Qt 6.4")) + (i % 7 ? QString() : QStringLiteral(" (123)"));
            longWords << QString(i % 3 ? 7 : 90, QChar(0x0628)) + fatha;
        }
        for (const int width : {120, 300, 700}) {
            const QByteArray w = " at " + QByteArray::number(width);
            QTest::newRow("marks" + w) << marked.join(QLatin1Char(' ')) << width;
            QTest::newRow("zwnj" + w) << persian.join(QLatin1Char(' ')) << width;
            QTest::newRow("mixed directions" + w) << mixed.join(QLatin1Char(' ')) << width;
            QTest::newRow("long words" + w) << longWords.join(QLatin1Char(' ')) << width;
        }
        QTest::newRow("after other paragraphs") << wrappingText(3) + QStringLiteral("\r\n") + persian.join(QLatin1Char(' ')) << 300;
    }
    void longParagraphLinesMatchFullLayout()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        area->resize(width, kFieldSize.height());
        area->setText(text);
        const auto matches = [this](const char *step) {
            const QStringList expected = fullLayoutLines(*area);
            QVERIFY2(expected.size() > 1 || area->textLength() < 50, step);
            QCOMPARE(area->displayLines(), expected);
            QCOMPARE(area->lineCount(), expected.size());
            QCOMPARE(area->line(int(expected.size()) - 1), expected.last());
            QCOMPARE(area->joinedDisplayLines(&bracketed, QLatin1StringView("|")), joinedAs(expected));
        };
        matches("as put");
        if (QTest::currentTestFailed())
            return;
        const std::function<void()> steps[] = {
            [this] { area->AddLetter(beh); },
            [this] { area->AddLetter(fatha); },
            [this] { area->AddLetter(QStringLiteral("\u200C")); },
            [this] { area->deleteBack(); },
            [this] { area->deleteBack(); },
            [this] { area->AddLetter(QStringLiteral(" ") + salam + QStringLiteral(" ")); }, // a completion
            [this] { area->AddLetter(QString(60, QChar(0x062A))); },
            [this] { area->AddLetter(QStringLiteral(" abc")); },
            [this] { area->newLine(); },
            [this] { area->AddLetter(salam); },
            [this] { area->deleteBack(); area->deleteBack(); area->deleteBack(); area->deleteBack(); area->deleteBack(); },
            [this] { area->setSelStart(40); area->AddLetter(teh); },
            [this] { swapSameWidth(area, 5); }, // the same breaks, another text
            [this] { swapSameWidth(area, int(area->textLength()) / 2); },
        };
        for (const auto &step : steps) {
            const QString before = area->text();
            step();
            QVERIFY(area->text() != before);
            matches("after an edit");
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Paragraphs seen on screen keep their shaped text for quick repaints,
    // but scrolling through a long text must not keep all of it (about 40
    // bytes a unit); those giving it up keep their display lines.
    void shapedTextKeptIsBounded()
    {
        const QString paragraph = wrappingText(1).left(300);
        QStringList paragraphs;
        for (int i = 0; i < 2000; ++i)
            paragraphs << paragraph;
        area->setText(paragraphs.join(QStringLiteral("\r\n"))); // 600 000 units
        const QStringList before = area->displayLines();

        QScrollBar *bar = area->verticalScrollBar();
        // Moves a page at a time; qMax keeps the loop going forward should the page step be 0.
        for (int v = bar->minimum(); v <= bar->maximum(); v += qMax(1, bar->pageStep())) {
            bar->setValue(v);
            // repaint() paints at once, whereas update() would merge requests, so each page really
            // is drawn before the next scroll.
            area->viewport()->repaint();
        }
        // Adds up the lengths of the paragraphs whose layout still has its cache switched on, as
        // the measure of how much shaped text is held.
        qint64 kept = 0;
        for (QTextBlock b = area->document()->firstBlock(); b.isValid(); b = b.next())
            kept += b.layout()->cacheEnabled() ? b.length() : 0;
        QVERIFY2(kept > 0 && kept <= 260000, qPrintable(QString::number(kept)));
        // The last screenful is among those kept.
        QVERIFY(area->document()->lastBlock().layout()->cacheEnabled());

        QCOMPARE(area->displayLines(), before);
        // Goes back to paragraphs painted first and draws them again; that must not alter the
        // lines either.
        bar->setValue(bar->minimum());
        area->viewport()->repaint();
        QCOMPARE(area->displayLines(), before);
        area->clearText();
        QCOMPARE(area->lineCount(), 0);
    }

    // A slice takes whole paragraphs: never CR without its LF, half a
    // surrogate pair, or part of a paragraph.
    void sliceEnds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("expected");
        // The eight units allowed end inside "efgh", so the slice stops after the last break
        // within them, the LF at 5, which gives 6.
        QTest::newRow("after the last break") << QStringLiteral("ab\ncd\nefgh") << 0 << 8 << 6;
        // No break lies within the first four units, so the limit gives way and the slice runs on
        // past the next CR LF, to 9.
        QTest::newRow("a long paragraph whole") << QStringLiteral("abcdefg\r\nxy") << 0 << 4 << 9;
        // The result is a position in the text and not a length: the slice from 3 ends at 11,
        // eight units on.
        QTest::newRow("from a later start") << QStringLiteral("ab\ncdefgh\r\nij") << 3 << 6 << 11;
        QTest::newRow("pair and joiners, no break")
            << (beh + QChar(0x200C) + beh + fatha + QStringLiteral("\U0001F600") + teh) << 0 << 4 << 7;
        QTest::newRow("the whole rest") << QStringLiteral("ab\r\n") << 0 << 10 << 4;
    }
    void sliceEnds()
    {
        QFETCH(QString, text);
        QFETCH(int, from);
        QFETCH(int, limit);
        QFETCH(int, expected);
        QCOMPARE(SlicedInsert::sliceEnd(text, from, limit), qsizetype(expected));
    }

    // A long paste goes in slices: the event loop turns meanwhile, the field
    // ends with exactly the text, one undo takes the whole paste back, and a
    // cancel puts back what the paste replaced.
    void longPasteGoesInSlices_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("completed") << false;
        QTest::newRow("cancelled") << true;
    }
    void longPasteGoesInSlices()
    {
        QFETCH(bool, cancelled);
        QStringList paragraphs;
        // Lengths vary from 115 to 121 units, on average 118, so with the break a paragraph takes
        // about 120 and the whole is about three times the size at which slicing starts.
        while (paragraphs.size() * 120 < SlicedInsert::kSlicedFrom * 3)
            paragraphs << wrappingText(1).left(119 - paragraphs.size() % 7) + QChar(0x200C) + fatha;
        const QString big = paragraphs.join(QStringLiteral("\r\n"));
        const QString before = salam + QStringLiteral("\r\n") + beh + QChar(0x200C) + teh;
        setState(before, 1, 2); // the paste replaces part of the text

        // Has to be connected before the insert starts, so that no signal is missed and exactly
        // one can be demanded.
        QSignalSpy finished(area, &CompositionArea::insertFinished);
        paste(area, big);
        QVERIFY(area->isInserting());
        QVERIFY(area->isReadOnly());
        // The right side is the final length: the old text less the two replaced units plus the
        // paste. Being below it shows that paste() returned with slices still to come.
        QVERIFY(area->textLength() < before.size() - 2 + big.size());
        if (cancelled) {
            QTRY_VERIFY(area->textLength() > 2); // some slices went in
            area->cancelInsert();
            // Cancelling is complete when the call returns: the slices are out, the two replaced
            // letters are back and the signal has been sent with false.
            QCOMPARE(area->text(), before);
            QCOMPARE(finished.size(), 1);
            QCOMPARE(finished.at(0).at(0).toBool(), false);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!area->isInserting(), 120000);
            // Units 1 and 2 were selected, so the paste stands between the first letter and what
            // began at 3.
            const QString expected = before.left(1) + big + before.mid(3);
            QVERIFY(area->text() == expected);
            QCOMPARE(area->selStart(), 1 + big.size());
            QCOMPARE(finished.size(), 1);
            QCOMPARE(finished.at(0).at(0).toBool(), true);
            area->undo();
            QCOMPARE(area->text(), before);
        }
        // However the insert ended, the field must take edits again.
        QVERIFY(!area->isReadOnly());
        area->AddLetter(beh);
        QVERIFY(area->text().endsWith(beh));
    }

    // A paste of megabytes from another program is asked for once and goes
    // in as pieces cut after its breaks: the field ends with exactly the
    // text, whatever lies at the cuts, and one undo takes it all back.
    void longPasteFromAnotherProgram_data()
    {
        QTest::addColumn<QString>("text");
        const QString pair = QStringLiteral("\U0001F600");
        QStringList paragraphs;
        for (qsizetype units = 0; units < 2500000; units += 125)
            paragraphs << pair + wrappingText(1).left(117 - paragraphs.size() % 5) + QChar(0x200C) + fatha + pair;
        const QString many = paragraphs.join(QStringLiteral("\r\n"));
        QTest::newRow("paragraphs, CR LF") << many;
        QTest::newRow("paragraphs, LF, a final break") << QString(many).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) + u'\n';
        const QString one = QString(many).remove(QLatin1Char('\r')).replace(u'\n', u' ');
        QTest::newRow("one paragraph") << one;
        QTest::newRow("one paragraph, one break near its end") << one + QStringLiteral("\r\n") + salam;
        QTest::newRow("one paragraph after a break") << QStringLiteral("\r\n") + one;
    }
    void longPasteFromAnotherProgram()
    {
        QFETCH(QString, text);
        const QString before = salam + QStringLiteral("\r\n") + beh + QChar(0x200C) + teh;
        setState(before, 1, 2);
        auto *clip = new OtherProgramsText(text);
        QGuiApplication::clipboard()->setMimeData(clip);
        QSignalSpy finished(area, &CompositionArea::insertFinished);
        area->paste();
        QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 1, 240000);
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QCOMPARE(clip->asked, 1);
        const QString expected = before.left(1) + QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n")) + before.mid(3);
        QVERIFY(area->text() == expected);
        area->undo();
        QCOMPARE(area->text(), before);
        QGuiApplication::clipboard()->clear();
    }

    // An edit that comes during a long insert lands after the text going in.
    void editDuringLongInsertComesAfterIt()
    {
        // Each copy of the paragraph has 209 units, so this comes to about twice the size at which
        // slicing starts.
        const QString big = QStringList(int(SlicedInsert::kSlicedFrom / 100), wrappingText(1)).join(QStringLiteral("\r\n"));
        area->putText(big);
        QVERIFY(area->isInserting());
        area->AddLetter(salam);
        // The letter cannot wait for the event loop: AddLetter has the rest of the text put in
        // before it returns, then appends.
        QVERIFY(!area->isInserting());
        QVERIFY(area->text() == big + salam);
    }

    // Text put in as pieces comes out whole whatever a piece's edge parts:
    // CR from LF, a surrogate pair, a word at its ZWNJ and mark, a paragraph.
    // Then one undo takes it all back, a cancel halfway puts back what was
    // there, and an edit halfway needs the rest at once.
    void piecesGoInWhole_data()
    {
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QString>("how");
        // Long enough for slices on either side of the edge.
        const QString lots = wrappingText(int(SlicedInsert::kSlicedFrom / 150));
        const QString pair = QStringLiteral("\U0001F600");
        // The units on the two sides of a cut, which have to meet again unchanged in the field.
        struct Edge {
            const char *name;
            QString end;   // of a piece
            QString start; // of the next
        };
        const Edge edges[] = {
            {"CR | LF", QStringLiteral("\r"), QStringLiteral("\n")},
            {"surrogate pair", pair.left(1), pair.mid(1)},
            {"ZWNJ | mark", beh + QChar(0x200C), fatha + teh},
            {"inside a paragraph", salam, salam},
        };
        for (const Edge &e : edges) {
            // Short pieces take the path that finishes at once and long ones the sliced path. Each
            // edge gives five rows, as a short text cannot be cancelled halfway.
            for (const bool big : {false, true}) {
                const QString side = big ? lots : wrappingText(3);
                // The edge twice: between long pieces, and between an empty
                // piece, one that is the edge alone and the last.
                const QStringList pieces{side + e.end, e.start + side, QString(), e.end, e.start + side};
                for (const char *how : {"undo", "cancel", "edit"}) {
                    if (big || qstrcmp(how, "cancel") != 0) // a short text is in at once
                        QTest::addRow("%s, %s, %s", e.name, big ? "long" : "short", how) << pieces << QString::fromLatin1(how);
                }
            }
        }
    }
    void piecesGoInWhole()
    {
        QFETCH(QStringList, pieces);
        QFETCH(QString, how);
        const QString whole = pieces.join(QString());
        const QString before = salam + QStringLiteral("\r\n") + beh + QChar(0x200C) + fatha;
        setState(before, 2, 0);
        QSignalSpy finished(area, &CompositionArea::insertFinished);
        // putText replaces the whole old text, not just at the caret: the result is compared with
        // the pieces alone, and undoing brings the old text back.
        area->putText(pieces);
        if (how == u"cancel") {
            // Slice by slice until the second piece is going in.
            const QDeadlineTimer deadline(120000);
            // Events are handled by hand, because the cancel has to fall at a chosen moment: once
            // the length exceeds the first piece, the second has begun. The deadline ends a wait
            // that makes no progress.
            while (area->isInserting() && area->textLength() <= pieces.first().size() && !deadline.hasExpired())
                QCoreApplication::processEvents();
            QVERIFY(area->isInserting());
            area->cancelInsert();
            QCOMPARE(area->text(), before);
            QCOMPARE(finished.size(), 1);
            QCOMPARE(finished.at(0).at(0).toBool(), false);
            return;
        }
        if (how == u"edit") {
            // As with a single long text, the edit completes the insert first, so the letter
            // follows the last piece.
            area->AddLetter(beh);
            QVERIFY(!area->isInserting());
            QVERIFY(area->text() == whole + beh);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!area->isInserting(), 120000);
        QVERIFY(area->text() == whole);
        QCOMPARE(area->textLength(), whole.size());
        QCOMPARE(area->selStart(), whole.size());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        area->undo();
        QCOMPARE(area->text(), before);
    }

    // A piece is let go of as soon as it is in, not when the insert ends.
    void piecesAreLetGoOfOnceIn()
    {
        // Paragraphs here have at least 191 units, so one for every 150 exceeds the size at which
        // slicing starts.
        const QString lots = wrappingText(int(SlicedInsert::kSlicedFrom / 150));
        const QString first = lots + QStringLiteral("\r\n");
        const QString last = salam + lots; // nobody else's
        area->putText(QStringList{first, last});
        QVERIFY(area->isInserting());
        // QString shares its data by reference count, and isDetached() is true when nobody else
        // holds it. The list passed to putText is gone by now, so any other holder is the insert
        // itself.
        QVERIFY(!first.isDetached()); // shared with the insert
        const QDeadlineTimer deadline(120000);
        while (area->isInserting() && area->textLength() <= first.size() && !deadline.hasExpired())
            QCoreApplication::processEvents();
        QVERIFY(area->isInserting());
        // With the second piece under way the first must have been released, while the last is
        // still held until the insert ends.
        QVERIFY(first.isDetached());
        QVERIFY(!last.isDetached());
        QTRY_VERIFY_WITH_TIMEOUT(!area->isInserting(), 120000);
        QVERIFY(last.isDetached());
        QVERIFY(area->text() == first + last);
    }

    // What an edit taught is taken back when that edit is undone, and only
    // then: not for an older or a newer step, not twice, not when the
    // history is dropped with the whole text; a redo teaches it again,
    // until a new edit leaves nothing to redo.
    void undoWatchTellsOfItsStepOnly()
    {
        UndoWatch watch(area->document());
        QStringList told;
        const auto edit = [&](const QString &word) {
            area->AddLetter(word);
            watch.watchLastStep([&told, word] { told << u'-' + word; }, [&told, word] { told << u'+' + word; });
        };
        const QString mi = QStringLiteral("\u0645\u06CC\u200C");
        const QString ravam = QStringLiteral("\u0631\u0648\u0645 ");
        area->AddLetter(QStringLiteral("x "));
        edit(mi);
        edit(ravam);
        area->AddLetter(QStringLiteral("\u064F"));
        area->undo(); // the mark: nothing watched
        QCOMPARE(told, QStringList());
        area->undo();
        area->redo();
        area->undo();
        area->undo();
        QCOMPARE(told, (QStringList{u'-' + ravam, u'+' + ravam, u'-' + ravam, u'-' + mi}));
        QCOMPARE(area->text(), QStringLiteral("x "));
        told.clear();
        area->AddLetter(QStringLiteral("y")); // nothing left to redo
        area->undo();
        area->redo();
        QCOMPARE(told, QStringList());
        edit(QStringLiteral("\u0633\u0644\u0627\u0645"));
        area->setText(QStringLiteral("new")); // no history left to undo it with
        area->undo();
        QCOMPARE(told, QStringList());
    }
};

// Supplies main() with the application object that widgets, clipboard and event loop need.
QTEST_MAIN(TestComposition)
#include "tst_composition.moc"
