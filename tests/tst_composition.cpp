#include "CompositionArea.h"

#include <QScrollBar>
#include <QTest>

namespace {
const QString beh = QStringLiteral("\u0628");   // ARABIC LETTER BEH
const QString teh = QStringLiteral("\u062A");   // ARABIC LETTER TEH
const QString fatha = QStringLiteral("\u064E"); // ARABIC FATHA
const QString salam = QStringLiteral("\u0633\u0644\u0627\u0645"); // "salam"
} // namespace

class TestComposition : public QObject
{
    Q_OBJECT

private:
    CompositionArea *area = nullptr;

    void setState(const QString &text, int selStart, int selLength)
    {
        area->setText(text);
        area->setSelection(selStart, selLength);
        QCOMPARE(area->selStart(), selStart);
        QCOMPARE(area->selLength(), selLength);
    }

private Q_SLOTS:
    void init()
    {
        area = new CompositionArea;
        area->resize(847, 202);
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
        QCOMPARE(area->selStart(), int(expected.size()));
        QCOMPARE(area->selLength(), 0);
        QCOMPARE(area->textLength(), expected.size());
    }

    void addLetterScrollsToEndAndUndoes()
    {
        for (int i = 0; i < 60; ++i)
            area->AddLetter(QStringLiteral("line\r\n"));
        area->setSelStart(0);
        area->verticalScrollBar()->setValue(0);
        area->AddLetter(beh);
        QScrollBar *bar = area->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());

        area->undo();
        QVERIFY(!area->text().endsWith(beh));
        QVERIFY(area->text().endsWith(QStringLiteral("line\r\n")));
    }

    void deleteBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("caret");

        QTest::newRow("last letter") << "ab" << 2 << 0 << "a" << 1;
        QTest::newRow("mark alone, not its letter") << beh + fatha << 2 << 0 << beh << 1;
        QTest::newRow("empty text") << QString() << 0 << 0 << QString() << 0;
        QTest::newRow("caret at 0") << "ab" << 0 << 0 << "ab" << 0;
        QTest::newRow("CR LF as a whole") << "a\r\nb" << 3 << 0 << "ab" << 1;
        QTest::newRow("caret in the middle") << "abc" << 2 << 0 << "ac" << 1;
        QTest::newRow("selection deleted") << "abcd" << 1 << 2 << "ad" << 1;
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

    void newLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("caret");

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
        for (int k = 0; k <= text.size(); ++k) {
            area->setSelStart(k);
            // Between CR and LF there is no caret position: it falls back before the break.
            const bool insideBreak = k > 0 && text.at(k - 1) == QLatin1Char('\r');
            QCOMPARE(area->selStart(), insideBreak ? k - 1 : k);
        }
        area->setSelStart(1000);
        QCOMPARE(area->selStart(), int(text.size()));
        area->setSelStart(-5);
        QCOMPARE(area->selStart(), 0);
    }

    void textKeepsWhatWasPut_data()
    {
        QTest::addColumn<QString>("text");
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
        QTest::newRow("one long word") << QString(400, QChar(0x0628));
    }
    void wrappedParagraphCountsSeveralLines()
    {
        QFETCH(QString, paragraph);
        area->setText(paragraph + QStringLiteral("\r\nend"));
        const QStringList lines = area->displayLines();
        QVERIFY2(lines.size() > 2, qPrintable(QString::number(lines.size())));
        QCOMPARE(lines.last(), QStringLiteral("end"));
        // The wrapped rows give the paragraph back exactly, spaces included.
        QCOMPARE(lines.mid(0, lines.size() - 1).join(QString()), paragraph);

        // A narrower field wraps into more rows.
        const int before = area->lineCount();
        area->resize(300, 202);
        QTRY_VERIFY(area->lineCount() > before);
    }
};

QTEST_MAIN(TestComposition)
#include "tst_composition.moc"
