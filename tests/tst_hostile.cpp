#include "AddressCheck.h"
#include "CompositionArea.h"
#include "KeyPress.h"
#include "KeyWriting.h"
#include "MainWindow.h"
#include "PlainText.h"
#include "QueryText.h"
#include "ShownWindow.h"
#include "TranslationColumn.h"
#include "WebAddress.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

// Hostile text put into the real window, pasted or appended: the field keeps
// exactly what was put in, the keys go on working, and the query texts and
// addresses made from it stay well-formed.
class TestHostile : public QObject
{
    Q_OBJECT

private:
    ShownWindow window;
    CompositionArea *area = nullptr;

    void paste(const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
        // A long paste goes in slices from the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(!area->isInserting(), 240000);
    }

    // Fails the running test on the first fault it finds.
    void checkQueriesAndAddresses(const QString &text)
    {
        const QString whole = wholeTextQuery(*area);
        QVERIFY2(encodingProblem(whole, text).isEmpty(), qPrintable(encodingProblem(whole, text)));
        for (WebEntry e : {WebEntry::WebSearch, WebEntry::VideoSearch, WebEntry::SocialSearch}) {
            const QString problem = addressProblem(buildAddress(e, whole), buildAddress(e), whole);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }

        // The display lines are the text cut at wraps and breaks, nothing lost.
        const QStringList lines = area->displayLines();
        QCOMPARE(lines.size(), area->lineCount());
        QString unbroken = text;
        unbroken.remove(QStringLiteral("\r\n"));
        QVERIFY(lines.join(QString()) == unbroken);

        const QString query = docline(*area);
        QVERIFY(query == window->docline());
        if (isBlankText(text)) {
            QVERIFY(query.isEmpty());
        } else {
            const QString problem = encodingProblem(query, lines.join(u'\n'));
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        for (const TranslationButton &t : kTranslationButtons) {
            const QString code = QString::fromLatin1(t.code);
            const QString problem = addressProblem(buildTranslationAddress(code, query),
                                                   buildTranslationAddress(code, QString()), query);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
    }

    // A key appends after whatever is there; the arrow key takes it back.
    void checkKeysStillWork(const QString &text)
    {
        QVERIFY(pressKey(keyWriting(u"\u0628"), *area));
        QVERIFY(area->text() == text + QStringLiteral("\u0628"));
        QCOMPARE(area->selStart(), text.size() + 1);
        QVERIFY(pressKey(keyDoing(KeyAction::DeleteBack), *area));
        QVERIFY(area->text() == text);
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(window.open());
        area = window.field();
        area->setFocus();
    }
    void cleanup()
    {
        window.discard();
        area = nullptr;
    }

    // Each test function is named in tests/CMakeLists.txt, which runs the
    // 10 MB paste as a test of its own.
    void hostileText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pasted");

        QString controls;
        for (char16_t c = 0; c < 0x20; ++c)
            controls += QChar(c);
        controls += QStringLiteral("\u007F\u0085\u009B x");
        QString breaks;
        for (int i = 0; i < 3000; ++i)
            breaks += (i % 7 == 0) ? QStringLiteral("\u0628\r\n") : QStringLiteral("\r\n");

        const QList<std::pair<const char *, QString>> texts = {
            {"lone surrogates", QStringLiteral("\U0001F600") + QChar(0xD800) + u'a' + QChar(0xDC00)
                                    + QChar(0xDFFF) + QChar(0xDBFF) + u'\n' + QChar(0xD83D)},
            {"NUL and other controls", controls},
            {"bidi controls", QStringLiteral("\u202E\u0633\u0644\u0627\u0645 abc\u202C \u2066x\u2069 \u2067\u2068"
                                             "\u202A\u202B\u202D\u200E\u200F\u061C \u202C\u2069\u202C")},
            {"word of 100000 units", QString(100000, QChar(0x0628))},
            {"thousands of hard breaks", breaks},
            {"lone CR, lone LF, separators", QStringLiteral("a\rb\nc\u2028d\u2029e\r\n\n\rf")},
            {"frame marks and specials", QStringLiteral("x\uFDD0y\uFDD1z \uFEFF\uFFFC\uFFFE\uFFFF\uFFFD")},
            {"stacked marks", QStringLiteral("\u0628") + QString(500, QChar(0x064E))},
        };
        for (const auto &[name, text] : texts) {
            QTest::addRow("%s, pasted", name) << text << true;
            QTest::addRow("%s, appended", name) << text << false;
        }
    }
    void hostileText()
    {
        QFETCH(QString, text);
        QFETCH(bool, pasted);

        // Something before it, to see that nothing else is touched.
        area->AddLetter(QStringLiteral("\u0633\r\n"));
        if (pasted)
            paste(text);
        else
            area->AddLetter(text);
        const QString expected = QStringLiteral("\u0633\r\n") + PlainText::withCrLfBreaks(text);
        QVERIFY2(area->text() == expected, qPrintable(QStringLiteral("%1 units, expected %2")
                                                         .arg(area->text().size())
                                                         .arg(expected.size())));
        QCOMPARE(area->selStart(), expected.size());

        checkQueriesAndAddresses(expected);
        if (QTest::currentTestFailed())
            return;
        checkKeysStillWork(expected);

        // Typing goes on at the caret, and the whole text can still be cleared.
        QTest::keyClicks(area, QStringLiteral("ok"));
        QVERIFY(area->text() == expected + QStringLiteral("ok"));
        QVERIFY(pressKey(keyDoing(KeyAction::Clear), *area));
        QVERIFY(area->text().isEmpty());
        QCOMPARE(area->lineCount(), 0);
    }

    void tenMegabytePaste()
    {
        // 10 MB as UTF-16 (and about as much as UTF-8): Arabic lines of
        // ordinary length, with a few Latin words and digits. Under the
        // sanitizers a smaller text takes the same paths (sliced paste,
        // queued spell check), ten times slower; the bench measures 10 MB.
#ifdef ZARNAB_SANITIZED
        constexpr qsizetype units = 400'000;
#else
        constexpr qsizetype units = 5'000'000;
#endif
        const QString words[] = {QStringLiteral("\u0633\u0644\u0627\u0645"), QStringLiteral("\u0639\u0644\u064A\u0643\u0645"),
                                 QStringLiteral("\u0643\u062A\u0627\u0628"), QStringLiteral("word"),
                                 QStringLiteral("2024"), QStringLiteral("\u0628\u064E\u0627\u0628")};
        QString text;
        text.reserve(units + 100);
        qsizetype lines = 0;
        for (quint32 n = 1; text.size() < units; ++n) {
            const int wordsInLine = 5 + int(n % 11);
            for (int w = 0; w < wordsInLine; ++w) {
                text += words[(n * 7 + w * 3) % 6];
                text += (w + 1 < wordsInLine) ? u' ' : u'.';
            }
            text += QStringLiteral("\r\n");
            ++lines;
        }

        paste(text);
        QVERIFY(area->text() == text);
        QCOMPARE(area->selStart(), text.size());
        QVERIFY(area->lineCount() >= lines);
        checkQueriesAndAddresses(text);
        if (QTest::currentTestFailed())
            return;
        checkKeysStillWork(text);

        // Selected and cut away in one go: the field is empty and usable again.
        QVERIFY(pressKey(keyDoing(KeyAction::SelectAll), *area));
        QCOMPARE(area->selLength(), text.size());
        QTest::keyClick(area, Qt::Key_X, Qt::ControlModifier);
        QVERIFY(area->text().isEmpty());
        QVERIFY(pressKey(keyWriting(u"\u0628"), *area));
        QCOMPARE(area->text(), QStringLiteral("\u0628"));
    }
};

QTEST_MAIN(TestHostile)
#include "tst_hostile.moc"
