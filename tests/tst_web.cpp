/*
 * Checks the path from composed text to web address, from percent-encoding single characters up to
 * handing the finished address to the code that opens it. Tests that need text put it in a live
 * field and take a query from it in one of two forms: docline joins the display lines with %0A,
 * while wholeTextQuery encodes the text as it stands, CR LF included. That query then goes to
 * buildAddress or buildTranslationAddress. Qt Test runs init and cleanup around each data row, so
 * every row starts with a fresh field.
 */
#include "AddressRecorder.h"
#include "CompositionArea.h"
#include "FieldSize.h"
#include "OpenAddress.h"
#include "QueryModel.h"
#include "QueryText.h"
#include "TranslationColumn.h"
#include "WebAddress.h"

#include <QTest>
#include <QUrl>

#include <functional>

namespace {
// Takes scheme, host and fixed part from the entry's table row, so a test using this checks only
// what follows them. fixedAddressesExact spells those parts out.
QString prefix(WebEntry e)
{
    const WebEntryRow &row = webEntryRow(e);
    return QLatin1StringView(row.scheme) + QLatin1StringView("://") + hostOf(e) + QLatin1StringView(row.fixedPart);
}

// Code units as given, lone surrogate halves included.
QString units(std::initializer_list<char16_t> codes)
{
    // The length is passed explicitly, so a zero unit would not end the string. QString copies the
    // units, which matters because the list's array dies with the caller's expression.
    return QString(reinterpret_cast<const QChar *>(codes.begin()), qsizetype(codes.size()));
}
} // namespace

class TestWeb : public QObject
{
    Q_OBJECT

private:
    CompositionArea *area = nullptr;

private Q_SLOTS:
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

    void percentEncoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("unreserved kept") << "Az09-._~" << "Az09-._~";
        QTest::newRow("ampersand") << "x&y" << "x%26y";
        QTest::newRow("breakers") << "& # % ? + =/" << "%26%20%23%20%25%20%3F%20%2B%20%3D%2F";
        QTest::newRow("CR LF") << "a\r\nb" << "a%0D%0Ab";
        QTest::newRow("arabic as UTF-8") << QStringLiteral("\u0633\u0644\u0627\u0645") << "%D8%B3%D9%84%D8%A7%D9%85";
        QTest::newRow("astral") << QStringLiteral("\U0001F600") << "%F0%9F%98%80";
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << "%EF%BF%BD";
        // Built from a QChar because a NUL inside a char literal would end the string and leave
        // this row empty.
        QTest::newRow("NUL") << QString(QChar(0)) << "%00";
        // The last code point of one, two and three bytes and the first of two and three: U+07FF
        // still fits in DF BF, while U+0800 needs E0 A0 80.
        QTest::newRow("UTF-8 length edges") << units({0x7F, 0x80, 0x7FF, 0x800, 0xFFFF})
                                            << "%7F%C2%80%DF%BF%E0%A0%80%EF%BF%BF";
        // Low before high is no pair, so each half becomes its own U+FFFD (EF BF BD), and the
        // letter after the high half must not be swallowed with it.
        QTest::newRow("halves in the wrong order") << units({0xDC00, 0xD800, 'a'})
                                                   << "%EF%BF%BD%EF%BF%BDa";
        // Here the high half has no next unit to pair with.
        QTest::newRow("high half at the end") << units({'a', 0xD83D}) << "a%EF%BF%BD";
    }
    void percentEncoding()
    {
        QFETCH(QString, text);
        QFETCH(QString, encoded);
        QCOMPARE(percentEncode(text), encoded);
    }

    // The two forms differ on breaks and blanks. Text of blanks alone gives an empty docline, yet
    // once there is a visible character the blank lines before it count: " \r\n\r\nx" becomes
    // "%20%0A%0Ax". A final break adds no line to docline, but wholeTextQuery still encodes it.
    void queries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("docline");
        QTest::addColumn<QString>("whole");
        QTest::newRow("empty") << "" << "" << "";
        QTest::newRow("blank") << " \r\n \t\r\n" << "" << "%20%0D%0A%20%09%0D%0A";
        QTest::newRow("two lines") << "a\r\nb" << "a%0Ab" << "a%0D%0Ab";
        QTest::newRow("empty middle line") << "a\r\n\r\nb" << "a%0A%0Ab" << "a%0D%0A%0D%0Ab";
        QTest::newRow("final break adds nothing") << "a\r\n" << "a" << "a%0D%0A";
        QTest::newRow("spaces kept") << " a " << "%20a%20" << "%20a%20";
        QTest::newRow("blank lines before text") << " \r\n\r\nx" << "%20%0A%0Ax" << "%20%0D%0A%0D%0Ax";
        QTest::newRow("ampersand") << "x&y" << "x%26y" << "x%26y";
    }
    void queries()
    {
        QFETCH(QString, text);
        QFETCH(QString, docline);
        QFETCH(QString, whole);
        area->setText(text);
        // The qualifier is needed because the fetched column hides the function of the same name.
        QCOMPARE(::docline(*area), docline);
        QCOMPARE(wholeTextQuery(*area), whole);
    }

    void wrappedParagraphJoinsRows()
    {
        // Enough words for exactly three rows at this width.
        QString paragraph;
        // Tries one more word at a time and stops when it would start a fourth row. The word is
        // added to paragraph only after it fitted, so paragraph ends up as the longest text of
        // three rows.
        while (true) {
            area->setText(paragraph + QStringLiteral("\u0633\u0644\u0627\u0645 "));
            if (area->lineCount() > 3)
                break;
            paragraph += QStringLiteral("\u0633\u0644\u0627\u0645 ");
        }
        // The field still holds the four-row trial.
        area->setText(paragraph);
        QCOMPARE(area->lineCount(), 3);
        const QString q = ::docline(*area);
        // Rows made by wrapping are separated just like typed lines: three rows, two separators.
        QCOMPARE(q.count(QStringLiteral("%0A")), 2);
        // Joined back without the separators, the rows are the paragraph.
        QCOMPARE(QUrl::fromPercentEncoding(q.split(QStringLiteral("%0A")).join(QString()).toLatin1()), paragraph);
    }

    // The field keeps encoded lines between calls: after each edit the query
    // must still be the one made from its lines afresh.
    void doclineFollowsEdits()
    {
        QString paragraph;
        for (int i = 0; i < 40; ++i)
            paragraph += QStringLiteral("\u0633\u0644\u0627\u0645 ");
        // The order matters, as each step edits what the one before left. Among them, deleting
        // back from just after the first break joins two paragraphs, the resize wraps everything
        // anew, and the last three go from an emptied field through blanks to visible text.
        const QList<std::function<void()>> steps = {
            [&] { area->setText(paragraph + "\r\n" + paragraph + "\r\n" + paragraph); },
            [&] { area->AddLetter(QStringLiteral("\u0628 x&y")); },
            [&] { area->setSelStart(10); QTest::keyClicks(area->viewport(), "abc def"); },
            [&] { area->setSelStart(int(area->textLength())); area->newLine(); },
            [&] { area->AddLetter(paragraph); },
            [&] { area->setSelStart(int(area->text().indexOf('\n')) + 1); area->deleteBack(); },
            [&] { area->undo(); },
            [&] { area->resize(300, 202); },
            [&] { area->setSelStart(0); area->newLine(); },
            [&] { area->selectWholeText(); area->deleteBack(); },
            [&] { area->AddLetter(" \r\n"); },
            [&] { area->AddLetter("a"); },
        };
        // Comparing after every step also makes docline run on each state, so lines kept from one
        // step are there to go stale in the next.
        for (int i = 0; i < steps.size(); ++i) {
            steps[i]();
            QCOMPARE(::docline(*area), doclineFromLines(area->text(), area->displayLines()));
        }
    }

    void addresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("expected");
        QTest::newRow("web search ampersand") << "x&y" << int(WebEntry::WebSearch)
                                             << prefix(WebEntry::WebSearch) + "x%26y";
        QTest::newRow("video search empty") << "" << int(WebEntry::VideoSearch)
                                            << prefix(WebEntry::VideoSearch);
        QTest::newRow("social search two lines") << "a\r\nb" << int(WebEntry::SocialSearch)
                                                 << prefix(WebEntry::SocialSearch) + "a%0D%0Ab";
    }
    void addresses()
    {
        QFETCH(QString, text);
        QFETCH(int, entry);
        QFETCH(QString, expected);
        area->setText(text);
        QCOMPARE(buildAddress(WebEntry(entry), wholeTextQuery(*area)), expected);
    }

    void fixedAddressesExact()
    {
        const QString maker = hostOf(WebEntry::MakerSite);
        QCOMPARE(buildAddress(WebEntry::PersianKeyboardPage),
                 "http://" + maker + "/farsi-persian/index.php?clavier=persan");
        QCOMPARE(buildAddress(WebEntry::MakerSite), "http://" + maker + "/");
        QCOMPARE(buildAddress(WebEntry::WebSearch, "q1"), "http://" + hostOf(WebEntry::WebSearch) + "/#hl=fr&q=q1");
        QCOMPARE(buildAddress(WebEntry::VideoSearch, "q1"),
                 "http://" + hostOf(WebEntry::VideoSearch) + "/results?search_type=&search_query=q1");
        QCOMPARE(buildAddress(WebEntry::SocialSearch, "q1"),
                 "https://" + hostOf(WebEntry::SocialSearch) + "/search.php?q=q1");

        // The order is checked as well as the codes, because where buttons overlap the later one
        // takes the click.
        QStringList codes;
        for (const TranslationButton &t : kTranslationButtons) {
            codes << QString::fromLatin1(t.code);
            QCOMPARE(buildTranslationAddress(codes.last(), QString()),
                     "https://" + hostOf(WebEntry::Translation) + "/#auto/" + codes.last() + "/");
        }
        // The column's buttons, in stacking order.
        QCOMPARE(codes, (QStringList{"fr", "en", "es", "it", "de", "tr", "ru", "ar", "fa"}));
    }

    void translationAddressFromArea()
    {
        area->setText(QStringLiteral("\u0633\u0644\u0627\u0645"));
        QCOMPARE(buildTranslationAddress(u"en", ::docline(*area)),
                 "https://" + hostOf(WebEntry::Translation) + "/#auto/en/%D8%B3%D9%84%D8%A7%D9%85");
        // Blank text leaves the address ending at the slash after the language code.
        area->setText(QStringLiteral("  \r\n"));
        QVERIFY(buildTranslationAddress(u"en", ::docline(*area)).endsWith(QStringLiteral("/#auto/en/")));
    }

    void addressesParseStrictly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("breakers") << "& # % ? + \r\n[]{}|\\^`\"<>";
        QTest::newRow("bidi controls") << QStringLiteral("\u202E\u2066abc\u202C");
        QTest::newRow("controls") << QString(QChar(0)) + QChar(7) + QChar(0x7F);
    }
    void addressesParseStrictly()
    {
        QFETCH(QString, text);
        area->setText(text);
        const QString whole = buildAddress(WebEntry::WebSearch, wholeTextQuery(*area));
        const QString trans = buildTranslationAddress(u"fa", ::docline(*area));
        // Strict mode refuses characters that should have been encoded. Getting the same string
        // back shows that QUrl found nothing to add or change, so each escape was written once and
        // in its normal form.
        for (const QString &address : {whole, trans}) {
            const QUrl url(address, QUrl::StrictMode);
            QVERIFY2(url.isValid(), qPrintable(url.errorString()));
            QCOMPARE(url.toString(QUrl::FullyEncoded), address);
        }
        // Only the whole-text form can be decoded to the exact text; docline replaces the breaks.
        QCOMPARE(QUrl::fromPercentEncoding(wholeTextQuery(*area).toLatin1()), text);
    }

    void openAddressGoesToSink()
    {
        AddressRecorder recorder;
        openAddress(QStringLiteral("http://a.example/x"));
        QCOMPARE(recorder.opened(), QStringList{QStringLiteral("http://a.example/x")});
    }
};

QTEST_MAIN(TestWeb)
#include "tst_web.moc"
