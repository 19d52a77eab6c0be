/*
 * Checks what each key writes in the Latin, Arabic and Persian modes and what its popup offers, as
 * data alone, with no widget. KeyVariants::inMode gives a row as it stands in a mode, and
 * KeyVariants::of gives the family of texts offered for it. The tests hold these against the
 * table's own rows, against lists of characters each language needs, and against the reverse
 * search keysWriting.
 */
#include "CharName.h"
#include "KeyTable.h"
#include "KeyVariants.h"

#include <QSet>
#include <QTest>

// Makes the enum known to Qt's meta types, by which addColumn and QFETCH carry a value from a data
// row to its test.
Q_DECLARE_METATYPE(WritingMode)

namespace {

// Everything a key writes or offers in its popup in `mode`.
QSet<QString> reachable(WritingMode mode)
{
    // The key's own text is added apart from its family, because a key without a popup has an
    // empty family and would otherwise be left out. As a set, it holds a text found on several
    // keys once.
    QSet<QString> all;
    for (const KeyRow &row : KeyTable::rows()) {
        all.insert(KeyVariants::inMode(row, mode).appendText());
        for (const QString &v : KeyVariants::of(row, mode))
            all.insert(v);
    }
    return all;
}

// A mode added to the enum has to be added here too, or the loops over the modes will pass it by.
const WritingMode kModes[] = {WritingMode::Latin, WritingMode::Arabic, WritingMode::Persian};

} // namespace

// The variant families and the writing modes as data.
class TestKeyVariants : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void familiesAreWellFormed()
    {
        for (const WritingMode mode : kModes) {
            for (const KeyRow &row : KeyTable::rows()) {
                const QStringList family = KeyVariants::of(row, mode);
                // An empty family means the key has no variants, which is allowed; the rules below
                // are for the others.
                if (family.isEmpty())
                    continue;
                const QString key = row.keyName();
                // The key's own text first, then others, each once.
                QCOMPARE(family.first(), KeyVariants::inMode(row, mode).appendText());
                // The first entry is what the key writes anyway, so a family of one would offer
                // nothing new.
                QVERIFY2(family.size() > 1, qPrintable(key));
                // The set drops repeats, so its size falls below the list's if an entry occurs
                // twice.
                QCOMPARE(QSet<QString>(family.begin(), family.end()).size(), family.size());
                for (const QString &v : family) {
                    // Split into code points, so that a character outside the basic plane would
                    // count as one and not as two surrogates.
                    const QList<uint> cps = v.toUcs4();
                    QVERIFY2(!cps.isEmpty(), qPrintable(key));
                    // One character, or a letter with its marks or a second letter
                    // (lam-alef); never a mark before its letter.
                    for (qsizetype i = 0; i < cps.size(); ++i) {
                        // Each code point needs a name in charName; the failure message gives the
                        // key and the code point.
                        QVERIFY2(!charName(cps[i]).isEmpty(), qPrintable(key + u' ' + codePointText(cps[i])));
                        // Only what follows the first code point is restricted. Shadda with fatha,
                        // U+0651 U+064E, passes: the first is not tested here and the second is a
                        // non-spacing mark.
                        if (i > 0)
                            QVERIFY2(QChar::category(char32_t(cps[i])) == QChar::Mark_NonSpacing
                                         || QChar::isLetter(char32_t(cps[i])),
                                     qPrintable(key));
                    }
                    QVERIFY2(cps.size() <= 2, qPrintable(key));
                }
            }
        }
    }

    void phraseAndEditKeysHaveNone()
    {
        for (const KeyRow &row : KeyTable::rows()) {
            // Edit keys and phrase keys must come out of each mode with their text as the table
            // has it, so letters inside a phrase are not swapped.
            if (row.action != KeyAction::Append || row.style == KeyStyle::Phrase) {
                for (const WritingMode mode : kModes) {
                    QVERIFY(KeyVariants::of(row, mode).isEmpty());
                    QCOMPARE(KeyVariants::inMode(row, mode).appendText(), row.appendText());
                }
            }
        }
    }

    // What a writer of each language needs, with the mouse alone.
    void everyNeededCharacterIsReachable_data()
    {
        QTest::addColumn<WritingMode>("mode");
        QTest::addColumn<QString>("text");
        // Each code point here becomes a row of its own, so the string is a list of characters and
        // not a word.
        const QString persian = QStringLiteral("\u06CC\u06A9\u200C\u200D\u00A0\u202F\u00AB\u00BB\u061B\u061F\u060C"
                                               "\u066B\u066C\u06C0\u0647\u0654\u0622\u06AF\u067E\u0686\u0698"
                                               "\u06F0\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9");
        // newRow copies the name it is given, so the temporary behind qPrintable need not outlive
        // the statement.
        for (const char32_t c : persian.toUcs4())
            QTest::newRow(qPrintable(QStringLiteral("persian ") + codePointText(c))) << WritingMode::Persian << QString::fromUcs4(&c, 1);
        const QString arabic = QStringLiteral("\u0643\u064A\u0649\u0629\u0623\u0625\u0622\u0671\u0624\u0626\u0621"
                                              "\u061F\u061B\u00AB\u00BB\u0660\u0669\u0670");
        for (const char32_t c : arabic.toUcs4())
            QTest::newRow(qPrintable(QStringLiteral("arabic ") + codePointText(c))) << WritingMode::Arabic << QString::fromUcs4(&c, 1);
        // Pairs are written out one by one, since the loops above would split them into single
        // characters.
        QTest::newRow("shadda with fatha") << WritingMode::Arabic << QStringLiteral("\u0651\u064E");
        QTest::newRow("shadda with kasratan") << WritingMode::Arabic << QStringLiteral("\u0651\u064D");
    }
    void everyNeededCharacterIsReachable()
    {
        QFETCH(WritingMode, mode);
        QFETCH(QString, text);
        // The set matches whole strings: a character that occurs only inside a longer entry does
        // not count as reachable.
        QVERIFY(reachable(mode).contains(text));
    }

    void keysFollowTheMode_data()
    {
        QTest::addColumn<WritingMode>("mode");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("writes");
        // SpeedButton68 and SpeedButton71 write different letters in Latin and Arabic mode but
        // both write U+06CC in Persian. SpeedButton50 has keheh in the table and changes to kaf
        // only in Arabic mode.
        QTest::newRow("latin alef maksura") << WritingMode::Latin << "SpeedButton68" << QStringLiteral("\u0649");
        QTest::newRow("latin yeh") << WritingMode::Latin << "SpeedButton71" << QStringLiteral("\u064A");
        QTest::newRow("latin keheh") << WritingMode::Latin << "SpeedButton50" << QStringLiteral("\u06A9");
        QTest::newRow("persian alef maksura") << WritingMode::Persian << "SpeedButton68" << QStringLiteral("\u06CC");
        QTest::newRow("persian yeh") << WritingMode::Persian << "SpeedButton71" << QStringLiteral("\u06CC");
        QTest::newRow("persian keheh") << WritingMode::Persian << "SpeedButton50" << QStringLiteral("\u06A9");
        QTest::newRow("arabic alef maksura") << WritingMode::Arabic << "SpeedButton68" << QStringLiteral("\u0649");
        QTest::newRow("arabic yeh") << WritingMode::Arabic << "SpeedButton71" << QStringLiteral("\u064A");
        QTest::newRow("arabic keheh") << WritingMode::Arabic << "SpeedButton50" << QStringLiteral("\u0643");
        // The digit keys show ١ and write 1 as the table has them; each
        // language's mode writes (and shows) its own digits.
        QTest::newRow("latin digit") << WritingMode::Latin << "SpeedButton16" << QStringLiteral("1");
        QTest::newRow("persian digit") << WritingMode::Persian << "SpeedButton16" << QStringLiteral("\u06F1");
        QTest::newRow("persian zero") << WritingMode::Persian << "SpeedButton25" << QStringLiteral("\u06F0");
        QTest::newRow("arabic digit") << WritingMode::Arabic << "SpeedButton24" << QStringLiteral("\u0669");
        // Each phrase is tried in the mode of the other language, where a single letter key would
        // have its kaf or keheh swapped.
        QTest::newRow("arabic phrase keeps its kaf") << WritingMode::Persian << "SpeedButton76"
                                                     << QStringLiteral("\u0634\u0643\u0631\u0627 \u0644\u0643");
        QTest::newRow("persian phrase keeps its keheh") << WritingMode::Arabic << "SpeedButton114"
                                                        << QStringLiteral("\u0645\u062A\u0634\u06A9\u0631\u0645");
    }
    void keysFollowTheMode()
    {
        QFETCH(WritingMode, mode);
        QFETCH(QString, key);
        QFETCH(QString, writes);
        const KeyRow *row = KeyTable::lookup(key);
        // Stops the test here if the name is unknown, before the row is dereferenced below.
        QVERIFY(row);
        QCOMPARE(KeyVariants::inMode(*row, mode).appendText(), writes);
        // The face is checked only where the mode changed the text. SpeedButton16 goes from 1 to
        // U+06F1 in Persian and must show U+06F1, while an unchanged phrase keeps its shorter
        // face.
        if (mode != WritingMode::Latin && row->appendText() != writes)
            QCOMPARE(KeyVariants::inMode(*row, mode).faceText(), writes); // shown as written
    }

    void latinModeIsTheTable()
    {
        for (const KeyRow &row : KeyTable::rows()) {
            // Latin mode must change neither text nor face, so it can stand for the plain table
            // elsewhere.
            const KeyRow same = KeyVariants::inMode(row, WritingMode::Latin);
            QCOMPARE(same.appendText(), row.appendText());
            QCOMPARE(same.faceText(), row.faceText());
        }
    }

    void keysWriting()
    {
        // Two keys write this letter in Persian mode, and both are expected, in this order.
        QCOMPARE(KeyVariants::keysWriting(QStringLiteral("\u06CC"), WritingMode::Persian),
                 (QStringList{"SpeedButton68", "SpeedButton71"}));
        // SpeedButton71 has U+064A in the table but writes U+06CC in Persian mode, so the search
        // must go by what the mode writes.
        QVERIFY(KeyVariants::keysWriting(QStringLiteral("\u064A"), WritingMode::Persian).isEmpty());
        QVERIFY(KeyVariants::keysWriting(QStringLiteral("\u06CC"), WritingMode::Latin).isEmpty());
        QCOMPARE(KeyVariants::keysWriting(QStringLiteral("\u0643"), WritingMode::Arabic), QStringList{"SpeedButton50"});
        QCOMPARE(KeyVariants::keysWriting(QStringLiteral("\u0628"), WritingMode::Arabic), QStringList{"SpeedButton42"});
        // Empty text finds no key, even though edit keys append nothing.
        QVERIFY(KeyVariants::keysWriting(QString(), WritingMode::Arabic).isEmpty());
    }
};

// Runs with a QCoreApplication only; a test added here that builds a widget would need QTEST_MAIN
// instead.
QTEST_GUILESS_MAIN(TestKeyVariants)
#include "tst_keyvariants.moc"
