#include "CompositionArea.h"
#include "DictionaryService.h"
#include "FlatButton.h"
#include "KeyWriting.h"
#include "LiveHeap.h"
#include "MainWindow.h"
#include "ShownWindow.h"

#include <QTest>

// One word that grows for ever (a key held down, or clicked on and on), in
// the real window with its spell check, completions and Latin spellings.
class TestLongWord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What each letter leaves behind stays the same however long the word
    // is: the text itself and its undo, about a hundred bytes. Keeping
    // something for every length the word went through grows with the
    // square of its length: 8 MB over the second and third thousand letters.
    void memoryStaysFlat()
    {
        if (liveHeapBytes() < 0)
            QSKIP("the heap's live bytes cannot be read here");
        ShownWindow window;
        QVERIFY(window.open());
        for (Language language : allLanguages)
            window->dictionaries()->waitUntilLoaded(language, true);
        auto *beh = qobject_cast<FlatButton *>(window.child(qPrintable(keyWriting(u"\u0628"))));
        QVERIFY(beh);
        const auto type = [&](int letters) {
            for (int i = 0; i < letters; ++i) {
                beh->click();
                // The spell check of a long paragraph runs from the event loop.
                QCoreApplication::processEvents();
            }
        };
        type(1000);
        const qint64 before = liveHeapBytes();
        type(2000);
        const qint64 grown = liveHeapBytes() - before;
        QCOMPARE(window.field()->textLength(), 3000);
        QVERIFY2(grown < 2'000'000, qPrintable(QStringLiteral("%1 bytes for 2000 letters").arg(grown)));
    }
};

QTEST_MAIN(TestLongWord)
#include "tst_longword.moc"
