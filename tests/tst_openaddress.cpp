/*
 * Checks which addresses openAddress hands to the desktop and which it drops. Before each test or
 * data row the recorder becomes the handler for http and https, so an address that gets through
 * lands in its list and no browser starts. The tables build most addresses with buildAddress and
 * percentEncode, and the tests then look at how many arrived and in what form. The last test sets
 * a sink, which takes the addresses in place of the handlers.
 */
#include "CompositionArea.h"
#include "FieldSize.h"
#include "OpenAddress.h"
#include "QueryText.h"
#include "WebAddress.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>

// The door to the browser, with the real QDesktopServices behind it: a
// handler registered for http and https stands where the browser would.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    // Qt finds this slot at run time by the name given to setUrlHandler, so a rename here still
    // compiles but leaves the list empty.
    void open(const QUrl &url) { opened << url; }
};

class TestOpenAddress : public QObject
{
    Q_OBJECT

private:
    UrlRecorder recorder;

    static QString queryAddress(const QString &text)
    {
        return buildAddress(WebEntry::WebSearch, percentEncode(text));
    }

private Q_SLOTS:
    void init()
    {
        // The recorder lives as long as the test object; without this the counts of 1 and 0 would
        // include earlier rows.
        recorder.opened.clear();
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    }
    void cleanup()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    void handedOnUnchanged_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("fixed page") << buildAddress(WebEntry::PersianKeyboardPage);
        QTest::newRow("breakers") << queryAddress(QStringLiteral("x&y#z?%25 +=/\\\"'<>`{}|^[]"));
        QTest::newRow("controls and breaks") << queryAddress(QString(QChar(0)) + QStringLiteral("\x01\t\r\n\x7F"));
        // D800 has no low half, since the emoji after it begins with a high surrogate of its own.
        QTest::newRow("bidi and surrogates") << queryAddress(QStringLiteral("\u202E\u2066\u0628\u202C") + QChar(0xD800)
                                                             + QStringLiteral("\U0001F600"));
        QTest::newRow("shell-like") << queryAddress(QStringLiteral("$(reboot) `id` ; | & -x --help \\ * ~"));

        CompositionArea area;
        area.resize(kFieldSize);
        area.setText(QStringLiteral("a b\r\n\r\n\u0633\u0644\u0627\u0645 #1"));
        QTest::newRow("translation") << buildTranslationAddress(u"fa", docline(area));

        // The longest that goes: exactly at the limit.
        const QString prefix = buildAddress(WebEntry::WebSearch);
        QTest::newRow("at the limit") << prefix + QString(kMaxAddressLength - prefix.size(), u'a');
    }
    void handedOnUnchanged()
    {
        QFETCH(QString, address);
        openAddress(address);
        QCOMPARE(recorder.opened.size(), 1);
        // The default toString decodes some escapes, so only the fully encoded form can be
        // compared with the string that went in.
        QCOMPARE(recorder.opened.first().toString(QUrl::FullyEncoded), address);
    }

    void refusedSilently_data()
    {
        QTest::addColumn<QString>("address");
        const QString prefix = buildAddress(WebEntry::WebSearch);
        QTest::newRow("one over the limit") << prefix + QString(kMaxAddressLength - prefix.size() + 1, u'a');
        // Encoded, this text alone is three times the limit.
        QTest::newRow("a long text") << queryAddress(QString(kMaxAddressLength / 2, QChar(0x0628)));
        // This text skips percentEncode, so a raw space stays in the address.
        QTest::newRow("not encoded") << prefix + QStringLiteral("a b");
        QTest::newRow("empty") << QString();
    }
    void refusedSilently()
    {
        QFETCH(QString, address);
        openAddress(address);
        QCOMPARE(recorder.opened.size(), 0);

        // Nothing is left over: the next address goes through as usual.
        openAddress(buildAddress(WebEntry::MakerSite));
        QCOMPARE(recorder.opened.size(), 1);
    }

    void sinkSeesOnlyWhatWouldOpen()
    {
        QStringList seen;
        setAddressSink([&](const QString &a) { seen << a; });
        const QString prefix = buildAddress(WebEntry::WebSearch);
        openAddress(prefix + QString(kMaxAddressLength, u'a'));
        openAddress(prefix + QStringLiteral("ok"));
        // Done before the compares: a failing QCOMPARE returns at once and would leave the sink
        // holding a reference to the dead local list.
        setAddressSink({});
        QCOMPARE(seen, QStringList{prefix + QStringLiteral("ok")});
        QCOMPARE(recorder.opened.size(), 0);
    }
};

QTEST_MAIN(TestOpenAddress)
#include "tst_openaddress.moc"
