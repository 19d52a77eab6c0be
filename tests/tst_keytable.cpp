/*
 * Holds the key table to rules that span its rows, then presses keys by name on a live field and
 * compares the text and selection left behind. The rule tests read KeyTable::rows() directly or
 * pick rows with rowsWhere(), so a new row is checked as soon as it is in the table, and the fixed
 * counts have to be changed along with it. The pressing tests find a key by what it writes or does
 * and hand its name to pressKey(). They share one field pointer, which is renewed around every
 * test function and data row, so no test depends on text left by another.
 */
#include "CompositionArea.h"
#include "KeyPress.h"
#include "KeyTable.h"
#include "KeyWriting.h"

#include <QSet>
#include <QTest>

#include <functional>

// Properties of the whole key table, and its rows run on a real field.
class TestKeyTable : public QObject
{
    Q_OBJECT

private:
    CompositionArea *area = nullptr;

    // Gives pointers to the table's own rows, in table order, so two results can be compared
    // directly: they are equal when the same rows were picked.
    static QList<const KeyRow *> rowsWhere(const std::function<bool(const KeyRow &)> &test)
    {
        QList<const KeyRow *> found;
        for (const KeyRow &row : KeyTable::rows()) {
            if (test(row))
                found.append(&row);
        }
        return found;
    }

private Q_SLOTS:
    void init() { area = new CompositionArea; }
    void cleanup()
    {
        delete area;
        area = nullptr;
    }

    void tableShape()
    {
        const auto rows = KeyTable::rows();
        QCOMPARE(rows.size(), std::size_t(96));
        QSet<QString> names;
        for (const KeyRow &row : rows) {
            QVERIFY2(!names.contains(row.keyName()), row.name);
            names.insert(row.keyName());
            QVERIFY(row.rect.width > 0 && row.rect.height > 0);
            // The two go together both ways: an Append row must have a text, and a row with
            // another action must have a null one.
            QCOMPARE(row.action == KeyAction::Append, row.text != nullptr);
            QVERIFY2(!row.faceText().isEmpty() || row.faceKind != FaceKind::Text, row.name);
            // Compares addresses, so lookup must return this very row and not an equal one
            // elsewhere.
            QCOMPARE(KeyTable::lookup(row.keyName()), &row);
        }
        // Table order is the stacking order.
        QCOMPARE(rows.front().keyName(), QStringLiteral("SpeedButton1"));
        QCOMPARE(rows.back().keyName(), QStringLiteral("SpeedButton114"));
        // Pointer order stands for position in the table. Button 15 comes after button 91, so the
        // rows must not be sorted by number.
        QCOMPARE(KeyTable::lookup(u"SpeedButton76") < KeyTable::lookup(u"SpeedButton78"), true);
        QCOMPARE(KeyTable::lookup(u"SpeedButton15") > KeyTable::lookup(u"SpeedButton91"), true);
    }

    void everyVowelMarkKeyAppendsOneCombiningMark()
    {
        // The style and the face kind must pick out the same eight rows: the loop checks one
        // direction, the comparison after it the other.
        const auto marks = rowsWhere([](const KeyRow &r) { return r.style == KeyStyle::VowelMark; });
        QCOMPARE(marks.size(), 8);
        for (const KeyRow *row : marks) {
            const QString text = row->appendText();
            QCOMPARE(text.size(), 1);
            QVERIFY2(text[0].category() == QChar::Mark_NonSpacing, row->name);
            QVERIFY2(row->faceKind == FaceKind::Mark, row->name);
        }
        // And no other key shows its text on a dotted circle.
        QVERIFY(rowsWhere([](const KeyRow &r) { return r.faceKind == FaceKind::Mark; }) == marks);
    }

    void everyDigitKeyShowsTheArabicIndicDigit()
    {
        const auto digits = rowsWhere([](const KeyRow &r) {
            return r.appendText().size() == 1 && r.appendText()[0].isDigit();
        });
        QCOMPARE(digits.size(), 10);
        QSet<QChar> written;
        for (const KeyRow *row : digits) {
            const QChar digit = row->appendText()[0];
            // isDigit() also accepts digits of other scripts, so this pins the written character
            // to ASCII while the face is Arabic-Indic.
            QVERIFY(digit.unicode() < 0x80);
            written.insert(digit);
            // For example, a key that writes 7 must show 0x0660 + 7, which is U+0667.
            QCOMPARE(row->faceText(), QString(QChar(0x0660 + digit.digitValue())));
        }
        // Ten rows with ten different digits means 0 to 9 are each written by exactly one key.
        QCOMPARE(written.size(), 10);
    }

    void everyLetterKeyAppendsOneArabicLetter()
    {
        const auto letters = rowsWhere([](const KeyRow &r) { return r.style == KeyStyle::Letter; });
        QVERIFY(letters.size() >= 30);
        for (const KeyRow *row : letters) {
            const QString text = row->appendText();
            QCOMPARE(text.size(), 1);
            QVERIFY2(text[0].script() == QChar::Script_Arabic, row->name);
            // Letter_Other keeps out the vowel marks, which are nonspacing marks, and the tatweel,
            // which is a modifier letter.
            QVERIFY2(text[0].category() == QChar::Letter_Other, row->name);
            QCOMPARE(row->faceText(), text);
        }
    }

    // A key shows what it writes, save for the digits (above), the mirrored
    // parentheses, the tatweel drawn as a dash and the keys that show a word.
    void everyFaceShowsWhatTheKeyWrites()
    {
        for (const KeyRow &row : KeyTable::rows()) {
            if (row.action != KeyAction::Append)
                continue;
            const QString text = row.appendText();
            const QString face = row.faceText();
            if (text == QStringLiteral("\u0640")) {
                QVERIFY2(row.faceKind == FaceKind::ShortDash || row.faceKind == FaceKind::LongDash, row.name);
                continue;
            }
            QVERIFY2(row.faceKind == FaceKind::Text || row.faceKind == FaceKind::Mark, row.name);
            if (face == text || (text.size() == 1 && text[0].isDigit()))
                continue;
            // A key that writes "(" passes here by showing ")". A character without a mirror maps
            // to itself, and that case was already accepted by the face == text test.
            const bool mirrored = text.size() == 1 && face.size() == 1 && text[0].mirroredChar() == face[0];
            const bool word = row.style == KeyStyle::Phrase || row.style == KeyStyle::SpaceBar;
            QVERIFY2(mirrored || word, row.name);
        }
    }

    // Arabic phrases write kaf U+0643; the one Persian phrase writes keheh.
    void phrasesKeepToOneLanguage()
    {
        const auto phrases = rowsWhere([](const KeyRow &r) { return r.style == KeyStyle::Phrase; });
        QCOMPARE(phrases.size(), 5);
        int persian = 0;
        for (const KeyRow *row : phrases) {
            const QString phrase = row->appendText();
            // The face is a shorter label, so showing the whole phrase would fail here.
            QVERIFY2(phrase.size() > row->faceText().size(), row->name);
            QVERIFY2(!(phrase.contains(QChar(0x0643)) && phrase.contains(QChar(0x06A9))), row->name);
            persian += phrase.contains(QChar(0x06A9));
        }
        QCOMPARE(persian, 1);
    }

    // Each text key appends its text whole after what is there; one
    // delete-back takes back only its last code unit.
    void everyTextKeyAppendsItsText()
    {
        for (const KeyRow &row : KeyTable::rows()) {
            if (row.action != KeyAction::Append)
                continue;
            area->setText(QStringLiteral("x"));
            // Selects the "x", so a key that replaced the selection instead of appending at the
            // end would lose it.
            area->setSelection(0, 1);
            QVERIFY(pressKey(row.keyName(), *area));
            const QString text = row.appendText();
            QVERIFY2(area->text() == QStringLiteral("x") + text, row.name);
            // The caret must end up behind the new text: a one-character key leaves it at 2.
            QCOMPARE(area->selStart(), 1 + text.size());
            pressKey(keyDoing(KeyAction::DeleteBack), *area);
            QVERIFY2(area->text() == QStringLiteral("x") + text.chopped(1), row.name);
        }
    }

    void editKeys()
    {
        QCOMPARE(rowsWhere([](const KeyRow &r) { return r.action != KeyAction::Append; }).size(), 4);

        pressKey(keyWriting(u"\u0628"), *area);
        pressKey(keyWriting(u"\u064E"), *area);
        QCOMPARE(area->text(), QStringLiteral("\u0628\u064E"));

        area->setText(QStringLiteral("ab"));
        area->setSelStart(2);
        pressKey(keyDoing(KeyAction::DeleteBack), *area);
        QCOMPARE(area->text(), QStringLiteral("a"));

        // From here each step works on the text the previous one left, so their order matters.
        pressKey(keyDoing(KeyAction::NewLine), *area);
        pressKey(keyWriting(u"\u0628"), *area);
        QCOMPARE(area->text(), QStringLiteral("a\r\n\u0628"));

        pressKey(keyDoing(KeyAction::SelectAll), *area);
        QCOMPARE(area->selStart(), 0);
        // The line break counts as two characters: "a", CR, LF and the letter make 4.
        QCOMPARE(area->selLength(), 4);

        pressKey(keyDoing(KeyAction::Clear), *area);
        QCOMPARE(area->text(), QString());
    }

    void keysAppending()
    {
        QCOMPARE(KeyTable::keysAppending(QStringLiteral("\u0628")), QStringList{"SpeedButton42"});
        QCOMPARE(KeyTable::keysAppending(QStringLiteral("\u0640")), (QStringList{"SpeedButton67", "SpeedButton81"}));
        // Rows without a text must not be reported as writing the empty string.
        QVERIFY(KeyTable::keysAppending(QString()).isEmpty());
        QVERIFY(KeyTable::keysAppending(QStringLiteral("zz")).isEmpty());
    }

    void unknownNamesIgnored_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("gap in numbering") << "SpeedButton60";
        QTest::newRow("web button") << "SpeedButton96";
        QTest::newRow("empty") << "";
        QTest::newRow("prefix of a key") << "SpeedButton";
    }
    void unknownNamesIgnored()
    {
        QFETCH(QString, name);
        area->setText(QStringLiteral("abc"));
        // Selects the "b" in the middle, so that a change to the text, the caret or the selection
        // would show.
        area->setSelection(1, 1);
        QVERIFY(!pressKey(name, *area));
        QVERIFY(!KeyTable::lookup(name));
        QCOMPARE(area->text(), QStringLiteral("abc"));
        QCOMPARE(area->selStart(), 1);
        QCOMPARE(area->selLength(), 1);
    }
};

// Supplies main(). The moc file included after it carries the meta-object code that a Q_OBJECT
// class defined in a .cpp file needs in order to link.
QTEST_MAIN(TestKeyTable)
#include "tst_keytable.moc"
