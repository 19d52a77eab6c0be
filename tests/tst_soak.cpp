/*
 * Drives a real CompositionArea and a plain model through the same random steps and compares text,
 * caret and selection after each one. A step is drawn by weight, applied to the field and then to
 * the model. After each round of 10 000 steps both are emptied, and the bytes still live on the
 * heap are compared with those of an earlier round. The generator has a fixed seed, so a reported
 * round and step can be reached again by running the test anew.
 */
#include "CompositionArea.h"
#include "FieldSize.h"
#include "KeyPress.h"
#include "KeyTable.h"
#include "LiveHeap.h"
#include "PlainText.h"

#include <QRandomGenerator>
#include <QTest>

// 100 000 random key presses, edit commands, caret and selection moves and
// typed keys on a real field, checked step by step against the plain model;
// the heap must not grow from one round to the next.
class TestSoak : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomPresses()
    {
        CompositionArea area;
        area.resize(kFieldSize);
        area.show();
        // The field must be on screen before key events are sent to it.
        QVERIFY(QTest::qWaitForWindowExposed(&area));

        PlainText model;
        QRandomGenerator rng(20261215);
        const auto rows = KeyTable::rows();
        constexpr int kRounds = 10;
        constexpr int kStepsPerRound = 10'000;
        qint64 baseline = -1;
        qint64 peakText = 0;

        for (int round = 0; round < kRounds; ++round) {
            for (int step = 0; step < kStepsPerRound; ++step) {
                const int n = int(model.text.size());
                const quint32 what = rng.bounded(100);
                // Out of 100 draws, about 80 press a table key, 8 move the caret, 7 select, 3 type
                // a letter and 2 press Backspace.
                if (what < 80) {
                    const KeyRow &row = rows[rng.bounded(quint32(rows.size()))];
                    pressKey(row, area);
                    // Mirrors pressKey() on the model. An action without a case here would leave
                    // the model behind, and the comparison below would fail.
                    switch (row.action) {
                    case KeyAction::Append: model.addLetter(row.appendText()); break;
                    case KeyAction::DeleteBack: model.deleteBack(); break;
                    case KeyAction::NewLine: model.newLine(); break;
                    case KeyAction::Clear: model.clear(); break;
                    case KeyAction::SelectAll: model.selectAll(); break;
                    }
                } else if (what < 88) {
                    // Ranges from -1 to n + 1, so with 5 units from -1 to 6: one step past either
                    // end, where field and model must limit the position alike.
                    const int pos = int(rng.bounded(n + 3)) - 1;
                    area.setSelStart(pos);
                    model.setSelStart(pos);
                } else if (what < 95) {
                    const int start = int(rng.bounded(n + 3)) - 1;
                    // From -20 to 20, so negative lengths are tried too.
                    const int length = int(rng.bounded(41)) - 20;
                    area.setSelection(start, length);
                    model.setSelection(start, length);
                } else if (what < 98) {
                    const char letter = char('a' + rng.bounded(26));
                    QTest::keyClick(&area, letter);
                    model.insertAtCaret(QString(QLatin1Char(letter)));
                } else {
                    QTest::keyClick(&area, Qt::Key_Backspace);
                    model.deleteBack();
                }
                if (area.text() != model.text || area.selStart() != model.selStart
                    || area.selLength() != model.selLength) {
                    QFAIL(qPrintable(QStringLiteral("round %1, step %2: field has %3 units, caret %4+%5; "
                                                    "model has %6 units, caret %7+%8")
                                         .arg(round)
                                         .arg(step)
                                         .arg(area.text().size())
                                         .arg(area.selStart())
                                         .arg(area.selLength())
                                         .arg(model.text.size())
                                         .arg(model.selStart)
                                         .arg(model.selLength)));
                }
                peakText = qMax(peakText, qint64(model.text.size()));
            }
            // Undo keeps every edit of a round, Clear included, so that Ctrl+Z
            // can bring it back; setting the text anew is what lets it go.
            const qint64 withHistory = liveHeapBytes();
            // The model is cleared along with the field, or the next round would start out of
            // step.
            area.setText(QString());
            model.clear();
            QCoreApplication::sendPostedEvents();
            const qint64 live = liveHeapBytes();
            qInfo("round %d: %lld bytes live on the heap, %lld more with the round's undo history", round, live,
                  withHistory - live);
            // Round 0 only warms up; round 1 is the measure for the rest.
            if (round == 1)
                baseline = live;
            // A negative count is taken as no measurement, and the check is skipped.
            if (round > 1 && live >= 0) {
                // Rounds are alike, so once the caches have filled in the
                // first rounds, what stays allocated must level out.
                const qint64 growth = live - baseline;
                // The limit covers the growth since round 1, not that of a single round: 300 000
                // bytes lost per round would pass until round 8, where 7 rounds make 2 100 000,
                // over 2 097 152.
                QVERIFY2(growth < 2 * 1024 * 1024,
                         qPrintable(QStringLiteral("heap grew by %1 bytes since round 1").arg(growth)));
            }
        }
        qInfo("longest text: %lld units", peakText);
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
