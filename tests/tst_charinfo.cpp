/*
 * Checks the functions that name characters, convert text for copying, classify invisible
 * characters and describe keys. The larger sets of cases are data-driven: a function ending in
 * _data adds rows, and Qt Test runs the function of the same name once for each row, fetching the
 * values by column name. The other tests build their input in place or walk a whole table. English
 * is installed before any of them runs, since the expected key descriptions are English sentences.
 * The class has no fields, so nothing passes from one test to another.
 */
#include "CharName.h"
#include "CopyAs.h"
#include "InvisibleChars.h"
#include "KeyDescription.h"
#include "KeyTable.h"
#include "UiLanguage.h"

#include <QSet>
#include <QTest>

// The pure parts: character names, the "Copy as" conversions, the table of
// invisible characters and what keys say about themselves.
class TestCharInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Counts of characters take their plural forms from the translation.
    void initTestCase() { QVERIFY(UiLanguage::install(qApp, QStringLiteral("en"))); }

    void names_data()
    {
        // A value streamed into a column must have the column's type, hence the u suffix on the
        // code points below. A plain string literal is accepted for a QString column.
        QTest::addColumn<uint>("codePoint");
        QTest::addColumn<QString>("label");

        QTest::newRow("beh") << 0x0628u << "U+0628 ARABIC LETTER BEH";
        QTest::newRow("keheh") << 0x06A9u << "U+06A9 ARABIC LETTER KEHEH";
        QTest::newRow("kaf") << 0x0643u << "U+0643 ARABIC LETTER KAF";
        QTest::newRow("fatha") << 0x064Eu << "U+064E ARABIC FATHA";
        QTest::newRow("zwnj") << 0x200Cu << "U+200C ZERO WIDTH NON-JOINER";
        QTest::newRow("digit") << 0x0031u << "U+0031 DIGIT ONE";
        // Above U+FFFF the label has five hex digits, while smaller values are padded to four, as
        // in U+0031.
        QTest::newRow("outside the BMP") << 0x1EE01u << "U+1EE01 ARABIC MATHEMATICAL BEH";
        // Without a name the label is the bare code point, with no space after it.
        QTest::newRow("no name: control") << 0x000Au << "U+000A";
        QTest::newRow("no name: unassigned") << 0x0FFFFu << "U+FFFF";
    }
    void names()
    {
        QFETCH(uint, codePoint);
        QFETCH(QString, label);
        QCOMPARE(codePointLabel(char32_t(codePoint)), label);
    }

    void namesOfTexts()
    {
        // The names of a text are joined with a comma and a space and leave out the code points;
        // codePointLabels gives a list instead, one label for each code point.
        QCOMPARE(charNames(u"\u0644\u0627"), QStringLiteral("ARABIC LETTER LAM, ARABIC LETTER ALEF"));
        QCOMPARE(codePointLabels(u"\u0647\u0654"),
                 QStringList({"U+0647 ARABIC LETTER HEH", "U+0654 ARABIC HAMZA ABOVE"}));
        // A surrogate pair is one code point, not two halves.
        QCOMPARE(codePointLabels(QString::fromUcs4(U"\U0001EE01")).size(), 1);
        // A character without a name still takes its place in the list, as its code point, so
        // nothing in the text is passed over silently.
        QCOMPARE(charNames(u"a\n"), QStringLiteral("LATIN SMALL LETTER A, U+000A"));
    }

    void copyAs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        // Vowel marks: the eight marks, shadda, sukun, superscript alef and tatweel go.
        QTest::newRow("marks: every vowel mark") << "marks"
            << QStringLiteral("\u0628\u064B\u064C\u064D\u064E\u064F\u0650\u0651\u0652") << QStringLiteral("\u0628");
        QTest::newRow("marks: shadda with fatha") << "marks"
            << QStringLiteral("\u0645\u062D\u0645\u0651\u064E\u062F") << QStringLiteral("\u0645\u062D\u0645\u062F");
        QTest::newRow("marks: superscript alef") << "marks"
            << QStringLiteral("\u0647\u0670\u0630\u0627") << QStringLiteral("\u0647\u0630\u0627");
        QTest::newRow("marks: tatweel") << "marks"
            << QStringLiteral("\u0628\u0640\u0640\u0633\u0645") << QStringLiteral("\u0628\u0633\u0645");
        // These are combining marks too, but they belong to the spelling, so a conversion that
        // dropped all combining characters would fail here.
        QTest::newRow("marks: hamza and madda stay") << "marks"
            << QStringLiteral("\u0647\u0654 \u0627\u0653 \u0627\u0655") << QStringLiteral("\u0647\u0654 \u0627\u0653 \u0627\u0655");
        // U+064A and U+0653 lie directly before and after the range U+064B to U+0652 that is
        // removed, so an off-by-one at either end shows up here.
        QTest::newRow("marks: neighbours stay") << "marks"
            << QStringLiteral("\u064A\u0653\u061F") << QStringLiteral("\u064A\u0653\u061F");
        // The fatha after the Latin letter goes, but CR LF must come through as two units and not
        // be turned into a single LF.
        QTest::newRow("marks: breaks and latin stay") << "marks"
            << QStringLiteral("a\u064E\r\nb") << QStringLiteral("a\r\nb");
        QTest::newRow("marks: empty") << "marks" << QString() << QString();

        // Persian letters.
        QTest::newRow("persian: yeh") << "persian"
            << QStringLiteral("\u0639\u0644\u064A\u0643\u0645") << QStringLiteral("\u0639\u0644\u06CC\u06A9\u0645");
        // Two different letters, U+064A and U+0649, both become U+06CC, so this conversion cannot
        // be reversed.
        QTest::newRow("persian: alef maksura") << "persian"
            << QStringLiteral("\u0639\u0644\u0649") << QStringLiteral("\u0639\u0644\u06CC");
        // U+0626 is a letter of its own and not a yeh to replace. The other two are already
        // Persian, so converting a text a second time changes nothing in them.
        QTest::newRow("persian: yeh with hamza stays") << "persian"
            << QStringLiteral("\u0626\u06CC\u06A9") << QStringLiteral("\u0626\u06CC\u06A9");
        QTest::newRow("persian: marks kept") << "persian"
            << QStringLiteral("\u0643\u064E") << QStringLiteral("\u06A9\u064E");
        QTest::newRow("persian: phrase 1") << "persian"
            << QStringLiteral("\u0634\u0643\u0631\u0627 \u0644\u0643") << QStringLiteral("\u0634\u06A9\u0631\u0627 \u0644\u06A9");

        // Left-to-right programs: one isolate per line.
        const QString rli = QStringLiteral("\u2067");
        // The isolate is closed before the line's break, not after it. For "a", CR LF, "b" the
        // result is RLI a PDI, CR LF, RLI b PDI.
        const QString pdi = QStringLiteral("\u2069");
        QTest::newRow("ltr: one line") << "ltr" << QStringLiteral("(\u0628)!") << rli + "(\u0628)!" + pdi;
        QTest::newRow("ltr: two lines") << "ltr" << QStringLiteral("a\r\nb") << rli + "a" + pdi + "\r\n" + rli + "b" + pdi;
        // A line with no characters gets no isolate pair, so the two breaks in a row stay side by
        // side, and nothing is added after the final one.
        QTest::newRow("ltr: empty lines stay bare") << "ltr" << QStringLiteral("a\r\n\r\nb\r\n")
            << rli + "a" + pdi + "\r\n\r\n" + rli + "b" + pdi + "\r\n";
        // A single LF or CR ends a line just as CR LF does, and each break is copied as it was,
        // not made uniform.
        QTest::newRow("ltr: lone LF and CR") << "ltr" << QStringLiteral("a\nb\rc")
            << rli + "a" + pdi + "\n" + rli + "b" + pdi + "\r" + rli + "c" + pdi;
        // In the bidirectional algorithm an isolate does not reach past a paragraph separator, so
        // U+2029 has to count as a line break here and the next line needs its own RLI.
        QTest::newRow("ltr: paragraph separator") << "ltr" << QStringLiteral("a\u2029b")
            << rli + "a" + pdi + QStringLiteral("\u2029") + rli + "b" + pdi;
        QTest::newRow("ltr: only a break") << "ltr" << QStringLiteral("\r\n") << QStringLiteral("\r\n");
        QTest::newRow("ltr: empty") << "ltr" << QString() << QString();
    }
    void copyAs()
    {
        QFETCH(QString, kind);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        // Held for the last comparison, which shows that the conversion left its argument as it
        // was.
        const QString original = input;
        QString got;
        // Any kind other than "marks" and "persian" goes to the left-to-right conversion, so a new
        // kind needs its own branch here.
        if (kind == "marks")
            got = withoutVowelMarks(input);
        else if (kind == "persian")
            got = withPersianLetters(input);
        else
            got = forLeftToRightPrograms(input);
        QCOMPARE(got, expected);
        QCOMPARE(input, original);
    }

    void copyAsEntriesAreDistinct()
    {
        // A set drops duplicates, so its size equals the number of entries just when no two share
        // an object name: three entries with one name repeated would give 2, not 3.
        QSet<QString> names;
        for (const CopyAsEntry &e : copyAsEntries()) {
            // The conversion has to be set, or there would be nothing to call for the entry.
            QVERIFY(e.convert);
            names.insert(QString::fromLatin1(e.objectName));
        }
        QCOMPARE(names.size(), qsizetype(copyAsEntries().size()));
    }

    void invisibleChars_data()
    {
        QTest::addColumn<uint>("c");
        QTest::addColumn<int>("kind"); // -1: visible
        QTest::addColumn<int>("direction");

        QTest::newRow("zwnj") << 0x200Cu << int(InvisibleKind::NonJoiner) << 0;
        // The zero width space allows a line break rather than parting letters, yet it shares a
        // kind with the ZWNJ. The word joiner and the byte order mark are in the same way grouped
        // with the ZWJ.
        QTest::newRow("zwsp") << 0x200Bu << int(InvisibleKind::NonJoiner) << 0;
        QTest::newRow("zwj") << 0x200Du << int(InvisibleKind::Joiner) << 0;
        QTest::newRow("word joiner") << 0x2060u << int(InvisibleKind::Joiner) << 0;
        // Direction is 1 for left-to-right, -1 for right-to-left and 0 for neither.
        QTest::newRow("lrm") << 0x200Eu << int(InvisibleKind::Direction) << 1;
        QTest::newRow("rlm") << 0x200Fu << int(InvisibleKind::Direction) << -1;
        QTest::newRow("alm") << 0x061Cu << int(InvisibleKind::Direction) << -1;
        QTest::newRow("rle") << 0x202Bu << int(InvisibleKind::Direction) << -1;
        // Being of the Direction kind does not imply a direction: PDF and PDI close what was
        // opened before them, and FSI takes its direction from the text that follows, so all three
        // give 0.
        QTest::newRow("pdf") << 0x202Cu << int(InvisibleKind::Direction) << 0;
        QTest::newRow("lro") << 0x202Du << int(InvisibleKind::Direction) << 1;
        QTest::newRow("lri") << 0x2066u << int(InvisibleKind::Direction) << 1;
        QTest::newRow("rli") << 0x2067u << int(InvisibleKind::Direction) << -1;
        QTest::newRow("fsi") << 0x2068u << int(InvisibleKind::Direction) << 0;
        QTest::newRow("pdi") << 0x2069u << int(InvisibleKind::Direction) << 0;
        QTest::newRow("nbsp") << 0x00A0u << int(InvisibleKind::NoBreakSpace) << 0;
        QTest::newRow("narrow nbsp") << 0x202Fu << int(InvisibleKind::NoBreakSpace) << 0;
        QTest::newRow("bom") << 0xFEFFu << int(InvisibleKind::Joiner) << 0;
        QTest::newRow("space") << 0x0020u << -1 << 0;
        QTest::newRow("beh") << 0x0628u << -1 << 0;
        QTest::newRow("tatweel") << 0x0640u << -1 << 0;
        QTest::newRow("hamza above") << 0x0654u << -1 << 0;
        // Ordinary spacing counts as visible even when it is not U+0020; of the spaces in these
        // rows, the two no-break ones are reported.
        QTest::newRow("en space") << 0x2002u << -1 << 0;
    }
    void invisibleChars()
    {
        QFETCH(uint, c);
        QFETCH(int, kind);
        QFETCH(int, direction);
        // Has no value until invisibleKind fills it in, so it is read below just for the rows
        // where that call must have returned true.
        InvisibleKind got;
        QCOMPARE(invisibleKind(char16_t(c), &got), kind >= 0);
        if (kind >= 0)
            QCOMPARE(int(got), kind);
        // Also compared for visible characters, which must give 0.
        QCOMPARE(directionOf(char16_t(c)), direction);
    }

    void keyTexts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // Pieces that must each occur somewhere in the tool tip; the markup around them is left
        // free.
        QTest::addColumn<QStringList>("inToolTip");

        QTest::newRow("letter") << "SpeedButton42" << "ARABIC LETTER BEH" << "Appends U+0628 ARABIC LETTER BEH"
            << QStringList({QStringLiteral("\u0628"), "U+0628 ARABIC LETTER BEH"});
        QTest::newRow("persian see-through key") << "SpeedButton15" << "ARABIC LETTER PEH"
            << "Appends U+067E ARABIC LETTER PEH" << QStringList({"U+067E ARABIC LETTER PEH"});
        // A combining mark needs something to sit on, so the tool tip shows it on the dotted
        // circle U+25CC, while name and description speak of the mark alone.
        QTest::newRow("mark on a dotted circle") << "SpeedButton8" << "ARABIC FATHA" << "Appends U+064E ARABIC FATHA"
            << QStringList({QStringLiteral("\u25CC\u064E"), "U+064E ARABIC FATHA"});
        // The key appends U+0031 but shows U+0661. The description names the shown character
        // without its code point; the tool tip gives both.
        QTest::newRow("digit: face differs") << "SpeedButton16" << "DIGIT ONE"
            << "Appends U+0031 DIGIT ONE; the key shows ARABIC-INDIC DIGIT ONE"
            << QStringList({QStringLiteral("\u0661"), "U+0031 DIGIT ONE", "(the key shows U+0661 ARABIC-INDIC DIGIT ONE)"});
        // The key appends ")" but its face is "(". Unlike the digit, this is not reported as a
        // difference: the description has no "the key shows" part.
        QTest::newRow("mirrored parenthesis") << "SpeedButton86" << "RIGHT PARENTHESIS"
            << "Appends U+0029 RIGHT PARENTHESIS" << QStringList({"(", "U+0029 RIGHT PARENTHESIS"});
        // The same two characters are joined in three ways: by a comma in the name, by "and" in
        // the description and by a line break tag in the tool tip.
        QTest::newRow("two letters") << "SpeedButton44" << "ARABIC LETTER LAM, ARABIC LETTER ALEF"
            << "Appends U+0644 ARABIC LETTER LAM and U+0627 ARABIC LETTER ALEF"
            << QStringList({"U+0644 ARABIC LETTER LAM<br>U+0627 ARABIC LETTER ALEF"});
        QTest::newRow("heh with hamza") << "SpeedButton111" << "ARABIC LETTER HEH, ARABIC HAMZA ABOVE"
            << "Appends U+0647 ARABIC LETTER HEH and U+0654 ARABIC HAMZA ABOVE" << QStringList({"U+0654 ARABIC HAMZA ABOVE"});
        QTest::newRow("tatweel") << "SpeedButton81" << "ARABIC TATWEEL" << "Appends U+0640 ARABIC TATWEEL"
            << QStringList({"U+0640 ARABIC TATWEEL"});
        // The face is a whole word, so it is quoted as it stands instead of being spelled out in
        // character names.
        QTest::newRow("space bar") << "SpeedButton80" << "SPACE" << QStringLiteral("Appends U+0020 SPACE; the key shows \u0645\u0633\u0627\u0641\u0629")
            << QStringList({QStringLiteral("\u0645\u0633\u0627\u0641\u0629"), "U+0020 SPACE"});
        // Tool tips are rich text, so a face that is a markup character must be escaped.
        QTest::newRow("ampersand escaped") << "SpeedButton91" << "AMPERSAND" << "Appends U+0026 AMPERSAND"
            << QStringList({"&amp;", "U+0026 AMPERSAND"});
        // A phrase is named by its own text and described by its length, since a list of 31
        // character names would be of no use.
        QTest::newRow("phrase 3") << "SpeedButton78"
            << QStringLiteral("\u0627\u0644\u0633\u0644\u0627\u0645 \u0639\u0644\u064A\u0643\u0645 \u0648\u0631\u062D\u0645\u0629 \u0627\u0644\u0644\u0647 \u0648\u0628\u0631\u0643\u0627\u062A\u0647")
            << "Appends the phrase, 31 characters" << QStringList({"31 characters", QStringLiteral("\u0648\u0628\u0631\u0643\u0627\u062A\u0647")});
        // The expected name is taken from the table, so this row checks that name and appended
        // text agree, and the length is what is pinned. The lookup is dereferenced at once, so the
        // key must exist.
        QTest::newRow("phrase 2") << "SpeedButton77" << KeyTable::lookup(u"SpeedButton77")->appendText()
            << "Appends the phrase, 82 characters" << QStringList({"82 characters"});
        QTest::newRow("persian phrase") << "SpeedButton114" << QStringLiteral("\u0645\u062A\u0634\u06A9\u0631\u0645")
            << "Appends the phrase, 6 characters" << QStringList({"6 characters"});
        // Command keys append nothing, so they carry no code point; their tool tip starts from the
        // command's name in bold.
        QTest::newRow("delete back") << "SpeedButton29" << "Delete back"
            << "Deletes the character before the caret, or the selection" << QStringList({"<b>Delete back</b>"});
        QTest::newRow("new line") << "SpeedButton59" << "New line" << "Starts a new line at the caret" << QStringList({"New line"});
        QTest::newRow("clear") << "SpeedButton30" << "Clear" << "Clears the whole text" << QStringList({"Clear"});
        QTest::newRow("select all") << "SpeedButton75" << "Select all" << "Selects the whole text, ready to copy"
            << QStringList({"Select all"});
    }
    void keyTexts()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QStringList, inToolTip);
        const KeyRow *row = KeyTable::lookup(key);
        // Must stand before the row is dereferenced; a wrong key name then fails its row instead
        // of crashing the run.
        QVERIFY(row);
        const KeyText text = keyDescription(*row);
        QCOMPARE(text.name, name);
        QCOMPARE(text.description, description);
        for (const QString &part : inToolTip)
            QVERIFY2(text.toolTip.contains(part), qPrintable(text.toolTip));
    }

    void everyKeyIsDescribed()
    {
        // Covers the keys that have no row in keyTexts_data, so a key added to the table is
        // checked here too.
        for (const KeyRow &row : KeyTable::rows()) {
            const KeyText text = keyDescription(row);
            QVERIFY2(!text.name.isEmpty() && !text.description.isEmpty() && !text.toolTip.isEmpty(), row.name);
            // A name with a bare code point means ICU had no name for it.
            QVERIFY2(!text.name.contains("U+"), qPrintable(text.name));
        }
    }

    void findInvisibles()
    {
        // Positions are UTF-16 units from 0: the ZWNJ is at 2, the no-break space at 8, the RLM at
        // 9 and the opening parenthesis at 10.
        const QString text = QStringLiteral("\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645\u00A0\u200F(\u0628)");
        const QList<InvisibleChar> all = findInvisibleChars(text);
        QCOMPARE(all.size(), 3);
        QCOMPARE(all[0].position, 2);
        QCOMPARE(all[0].kind, InvisibleKind::NonJoiner);
        QCOMPARE(all[1].position, 8);
        QCOMPARE(all[2].position, 9);
        QCOMPARE(all[2].character, u'\u200F');
        // A window of the text, as a visible line is.
        const QList<InvisibleChar> part = findInvisibleChars(text, 3, 9);
        // The end of the window is exclusive: from 3 to 9 takes in the space at 8 but not the RLM
        // at 9. The position found is still counted from the start of the text, so it is 8 and not
        // 5.
        QCOMPARE(part.size(), 1);
        QCOMPARE(part[0].position, 8);
        // An end past the text is allowed; from 10 on there is just "(", beh and ")".
        QVERIFY(findInvisibleChars(text, 10, 999).isEmpty());
        QVERIFY(findInvisibleChars(u"").isEmpty());
    }
};

// The application object exists before the tests start, which initTestCase needs for qApp. The
// class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestCharInfo)
#include "tst_charinfo.moc"
