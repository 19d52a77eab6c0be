// What the preview of "Fix Persian text" writes in its cells: the words
// right to left with Unicode's names where they look alike, the reason in
// the window's reading order.
#include "FixCells.h"
#include "KeyFacePainter.h"

#include <QTest>
#include <QTextLayout>

using PersianFixer::Change;
using PersianFixer::Rule;

namespace {

// Test texts write the controls as letters: > LRM, < RLM, [ LRI, { RLI, ] PDI, _ ZWNJ.
QString t(QStringView s)
{
    QString out = s.toString();
    // Each of these letters is replaced wherever it occurs, so a text passed through t() can't
    // hold a literal bracket, brace, angle or underscore. One PDI closes both kinds of isolate:
    // ">{ي]" becomes LRM, RLI, yeh, PDI.
    const std::pair<char16_t, char16_t> controls[] = {
        {u'>', 0x200E}, {u'<', 0x200F}, {u'[', 0x2066}, {u'{', 0x2067}, {u']', 0x2069}, {u'_', 0x200C}};
    for (auto [letter, control] : controls)
        out.replace(QChar(letter), QChar(control));
    return out;
}

// Where each word of `text` is drawn in a line of `direction`, word by
// word in the text's order: the middle of its characters' places.
QList<qreal> wordPlaces(const QString &text, Qt::LayoutDirection direction)
{
    QTextLayout layout(text, KeyFacePainter::faceFont(16));
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Wide enough to keep the text on one line; after a wrap the x positions could no longer be
    // compared.
    line.setLineWidth(1e5);
    layout.endLayout();
    QList<qreal> places;
    qreal sum = 0;
    int count = 0;
    // Runs one step past the end, where c is taken as a space, so that a word ending the text is
    // closed and added too.
    for (int i = 0; i <= text.size(); ++i) {
        const char16_t c = i < text.size() ? text[i].unicode() : u' ';
        // Direction marks and isolates part words as spaces do, while a ZWNJ stays inside its
        // word. Punctuation between two controls counts as a word of its own.
        const bool inWord = !QChar::isSpace(c) && c != 0x200E && c != 0x200F && (c < 0x2066 || c > 0x2069);
        if (inWord) {
            // The mean of a character's two edges is its middle whichever way it runs. The last
            // index asked for is text.size(), the end of the line.
            sum += (line.cursorToX(i) + line.cursorToX(i + 1)) / 2;
            ++count;
        } else if (count > 0) {
            places.append(sum / count);
            sum = count = 0;
        }
    }
    return places;
}

} // namespace

// Lets a Rule travel as a column of a test table; the macro has to stand outside the namespaces.
Q_DECLARE_METATYPE(Rule)
Q_DECLARE_METATYPE(Qt::LayoutDirection)

class TestFixCells : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readingOrder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QString>("expected");
        // Without isolates the comma between two Persian letters would take their direction, and
        // "ی, ك" would be drawn with its letters swapped. Each is isolated alone, with the comma
        // left outside.
        QTest::newRow("letters quoted in English") << u"ي and ى become ی, ك becomes ک"_qs << Qt::LeftToRight
                                                   << t(u">{ي] and {ى] become {ی], {ك] becomes {ک]");
        QTest::newRow("a list of Persian words in English")
            << t(u"before ها, های, تر") << Qt::LeftToRight << t(u">before {ها], {های], {تر]");
        QTest::newRow("a word with a ZWNJ and marks stays whole")
            << t(u"as نیم_فاصله or کِتاب") << Qt::LeftToRight << t(u">as {نیم_فاصله] or {کِتاب]");
        // The brackets stay outside the isolate, and "U+200C" goes into one isolate with its sign
        // and digits.
        QTest::newRow("English words in Persian") << u"نیم‌فاصله (ZWNJ) پس از U+200C"_qs << Qt::RightToLeft
                                                  << t(u"<نیم_فاصله ([ZWNJ]) پس از [U+200C]");
        QTest::newRow("Persian in Persian") << u"«» به جای \"\""_qs << Qt::RightToLeft << t(u"<«» به جای \"\"");
        // In Unicode the Arabic comma is a weak separator but the Arabic semicolon is a strong
        // right-to-left character, so only the latter is isolated.
        QTest::newRow("Arabic punctuation listed") << u"no space before ، ؛"_qs << Qt::LeftToRight
                                            << t(u">no space before ، {؛]");
    }
    void readingOrder()
    {
        QFETCH(QString, text);
        QFETCH(Qt::LayoutDirection, direction);
        QTEST(FixCells::inReadingOrder(text, direction), "expected");
        // isRightToLeft() goes by the first strong character, which is the mark put in front: the
        // first row's text itself begins with a Persian letter, yet must read left to right.
        QCOMPARE(FixCells::inReadingOrder(text, direction).isRightToLeft(), direction == Qt::RightToLeft);
        // Drawn, the words follow one another in the paragraph's direction.
        const QList<qreal> places = wordPlaces(FixCells::inReadingOrder(text, direction), direction);
        // With fewer than two places the loop below would compare nothing and pass.
        QVERIFY(places.size() > 1);
        for (qsizetype i = 1; i < places.size(); ++i) {
            const bool onward = direction == Qt::LeftToRight ? places[i] > places[i - 1] : places[i] < places[i - 1];
            QVERIFY2(onward, qPrintable(QStringLiteral("word %1 of \"%2\" is drawn out of order").arg(i).arg(text)));
        }
    }

    // A table of changes: the cells as the preview writes them.
    void cells_data()
    {
        QTest::addColumn<QString>("text");
        // Counted in UTF-16 units from the start of the text, at the first unit of "before".
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<bool>("alike"); // what the reader would see
        QTest::addColumn<QString>("beforeCell");
        QTest::addColumn<QString>("afterCell");
        QTest::addColumn<QString>("whyCell");
        const QString letters = t(u">{ي] and {ى] become {ی], {ك] becomes {ک]");
        // Position 3 is the kaf after "یک" and a space; the cells show only the word it stands in.
        // As alike is true, each cell adds its letter's name.
        QTest::newRow("kaf that looks like keheh")
            << u"یک كتاب"_qs << 3 << u"ك"_qs << u"ک"_qs << Rule::Letters << true
            << t(u"{كتاب  [KAF]]") << t(u"{کتاب  [KEHEH]]") << letters;
        QTest::newRow("yeh that looks unlike farsi yeh")
            << u"مي"_qs << 1 << u"ي"_qs << u"ی"_qs << Rule::Letters << false << t(u"{مي]") << t(u"{می]") << letters;
        // The change joins two words, so both cells show the pair: the space as ␣, the ZWNJ as ‸
        // with a real ZWNJ on either side.
        QTest::newRow("a ZWNJ put in, made visible") << u"می روم"_qs << 2 << u" "_qs << t(u"_") << Rule::HalfSpace
                                                      << false << t(u"{می␣روم]") << t(u"{می_‸_روم]")
                                                      << t(u">a ZWNJ after {می] and {نمی] and before {ها], {های], "
                                                           u"{تر], {ترین], {ام], {ای]");
        // Position 3 is the first of two spaces, and an empty "after" means removal. No names are
        // added although alike is true.
        QTest::newRow("a space taken out") << u"خوب  است"_qs << 3 << u" "_qs << QString() << Rule::Spacing << true
                                            << t(u"{خوب␣]") << t(u"{خوب]")
                                            << t(u">no doubled spaces or ZWNJs; no ZWNJ beside a space or after a "
                                                 u"non-joining letter");
    }
    void cells()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(Rule, rule);
        QFETCH(bool, alike);
        const Change change{position, before, after, rule};
        // The row's own answer takes the place of a comparison by drawing, so the cells expected
        // here don't hang on a font.
        const FixCells::Cells cells = FixCells::of(text, change, Qt::LeftToRight,
                                                   [alike](const QString &, const QString &) { return alike; });
        QTEST(cells.before, "beforeCell");
        QTEST(cells.after, "afterCell");
        QTEST(cells.why, "whyCell");
        // In a Persian window the words stay as they are, the reason reads right to left.
        const FixCells::Cells persian = FixCells::of(text, change, Qt::RightToLeft,
                                                     [alike](const QString &, const QString &) { return alike; });
        QCOMPARE(persian.before, cells.before);
        QCOMPARE(persian.after, cells.after);
        // Only the direction of the reason is checked here, not its wording.
        QVERIFY(persian.why.isRightToLeft());
    }

    // Letters told apart only by their names in the shapes they take there.
    void drawnAlike_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("alike");
        QTest::newRow("kaf and keheh, first in a word") << u"كتاب"_qs << u"کتاب"_qs << true;
        QTest::newRow("yeh and farsi yeh, inside") << u"بين"_qs << u"بین"_qs << true;
        // At the end of a word yeh keeps its two dots and Farsi yeh has none; inside a word both
        // carry them, as in the row above.
        QTest::newRow("yeh and farsi yeh, last") << u"مي"_qs << u"می"_qs << false;
        QTest::newRow("a ZWNJ made visible") << u"می␣روم"_qs << t(u"می_‸_روم") << false;
    }
    void drawnAlike()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFont font = KeyFacePainter::faceFont(20);
        QTEST(FixCells::drawnAlike(a, b, font), "alike");
    }
};

// Laying out text with fonts needs the GUI application object this macro creates.
QTEST_MAIN(TestFixCells)
#include "tst_fixcells.moc"
