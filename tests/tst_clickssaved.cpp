// The clicks that the completion strip saves on text from outside the
// project (a committed sample of what scripts/bench-words measures on),
// without our own word lists, held above floors a little under the figures
// measured when they were set: a changed weight or table that costs the
// user clicks fails here.
#include "ClickCount.h"
#include "DictionaryService.h"
#include "WordCompleter.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestClicksSaved : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aboveFloor_data();
    void aboveFloor();

private:
    QTemporaryDir m_data, m_cache;
    DictionaryService *m_service = nullptr;
};

void TestClicksSaved::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_service = new DictionaryService(this);
    m_service->setDataFolder(m_data.path());
    m_service->setCacheFolder(m_cache.path());
    m_service->setOwnLists(false);
    for (Language language : allLanguages) {
        if (!m_service->availability(language).available)
            QSKIP("install myspell-fa and hunspell-ar to run these tests");
        QVERIFY(m_service->waitUntilLoaded(language));
    }
}

void TestClicksSaved::aboveFloor_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<bool>("learn");
    QTest::addColumn<double>("floor");          // clicks saved, per cent
    QTest::addColumn<double>("nextWordsFloor"); // the part the next words give
    // Measured when set (no history / learning): Persian 45.3 / 48.6, Arabic 37.8 / 40.7;
    // the next words 15.5 / 17.5 and 8.8 / 10.9 (learning, the words written after a word too).
    QTest::newRow("fa, no history") << u"outside-fa.txt"_qs << false << 44.0 << 14.0;
    QTest::newRow("fa, learning") << u"outside-fa.txt"_qs << true << 47.8 << 16.5;
    QTest::newRow("ar, no history") << u"outside-ar.txt"_qs << false << 36.5 << 7.6;
    QTest::newRow("ar, learning") << u"outside-ar.txt"_qs << true << 39.8 << 10.0;
}

void TestClicksSaved::aboveFloor()
{
    QFETCH(QString, sample);
    QFETCH(bool, learn);
    QFETCH(double, floor);
    QFETCH(double, nextWordsFloor);
    QFile f(QStringLiteral(ZARNAB_TEST_DATA "/") + sample);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    QString text = QString::fromUtf8(f.readAll());
    text = text.sliced(text.indexOf(u'\n') + 1); // the line that says where it comes from
    m_service->wordCounts() = WordStore(); // no history at the start
    WordCompleter completer(*m_service);
    const ClickCount count = countClicks(completer, text, learn);
    const double nextWords = 100.0 * count.ahead / count.plain;
    qInfo("%s: %.1f %% of %.0f clicks saved, %.1f %% by the next words", qPrintable(sample), count.savedPercent(),
          count.plain, nextWords);
    QVERIFY2(count.savedPercent() >= floor, qPrintable(u"%1 %"_qs.arg(count.savedPercent(), 0, 'f', 1)));
    QVERIFY2(nextWords >= nextWordsFloor, qPrintable(u"%1 %"_qs.arg(nextWords, 0, 'f', 1)));
}

QTEST_GUILESS_MAIN(TestClicksSaved)
#include "tst_clickssaved.moc"
