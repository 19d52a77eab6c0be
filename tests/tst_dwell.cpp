// When resting the pointer presses: the timing of DwellTimer driven with
// made-up times, and what counts as a target in a real widget tree.
#include "DwellClick.h"
#include "DwellTimer.h"

#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {
// The addresses of these two ints stand in for widgets, so the timing cases need no real ones;
// their values are not read. An index of -1 means a whole widget, and 0 or more means one part of
// it, as the menu entries in targets() show.
int a = 0, b = 0;
const DwellTimer::Target kA{&a, -1};
const DwellTimer::Target kB{&b, -1};
const DwellTimer::Target kSegment0{&a, 0};
const DwellTimer::Target kSegment1{&a, 1};

// One step of the pointer: where it is, over what, when; and whether that
// step presses.
struct Step {
    // Written {} in the rows when there is nothing to press under the pointer.
    DwellTimer::Target target;
    QPoint pos;
    // Milliseconds on a made-up clock that rises through each row, so no case has to wait.
    qint64 at;
    bool presses;
};
} // namespace
// Lets a whole list of steps be one column of the test table. The macro specialises a Qt template,
// so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<Step>)

class TestDwell : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The times assume the default delay of 1000 ms, which progressAndDelay() checks; change that
    // default and these rows must change too.
    void presses_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        // q is one pixel from p, the smallest real move, while r lies well away, where another
        // button would be.
        const QPoint p(10, 10), q(11, 10), r(40, 10);
        QTest::newRow("rest the delay") << QList<Step>{{kA, p, 0, false}, {kA, p, 999, false}, {kA, p, 1000, true}};
        QTest::newRow("stays: once") << QList<Step>{{kA, p, 0, false}, {kA, p, 1000, true}, {kA, p, 2000, false},
                                                    {kA, p, 9000, false}};
        QTest::newRow("moves on the pressed button: once")
            << QList<Step>{{kA, p, 0, false}, {kA, p, 1000, true}, {kA, q, 1500, false}, {kA, p, 5000, false}};
        // Leaving at 1100 allows a second press, but the count starts afresh on the return at
        // 1200: 2199 is 999 ms in and too early, 2200 is the full delay.
        QTest::newRow("leaves and comes back: again")
            << QList<Step>{{kA, p, 0, false}, {kA, p, 1000, true}, {{}, r, 1100, false}, {kA, p, 1200, false},
                           {kA, p, 2199, false}, {kA, p, 2200, true}};
        // The first 900 ms are lost on leaving. Coming back at 1000 starts from zero, so the press
        // falls at 2000, not 100 ms after the return.
        QTest::newRow("moving off cancels")
            << QList<Step>{{kA, p, 0, false}, {kA, p, 900, false}, {kB, r, 950, false}, {kA, p, 1000, false},
                           {kA, p, 1999, false}, {kA, p, 2000, true}};
        QTest::newRow("next button after a press")
            << QList<Step>{{kA, p, 0, false}, {kA, p, 1000, true}, {kB, r, 1100, false}, {kB, r, 2100, true}};
        // The pressed key's popup closed and a button lies under the still pointer.
        QTest::newRow("new button under a still pointer waits for a move")
            << QList<Step>{{kA, p, 0, false}, {kA, p, 1000, true}, {kB, p, 1100, false}, {kB, p, 5000, false},
                           {kB, q, 5100, false}, {kB, q, 6100, true}};
        // Both targets share one widget and differ by index alone. A timer that compared just the
        // widgets would take the second segment for the one already pressed, and the step at 2100
        // would fail.
        QTest::newRow("segments of one widget apart")
            << QList<Step>{{kSegment0, p, 0, false}, {kSegment0, p, 1000, true}, {kSegment1, r, 1100, false},
                           {kSegment1, r, 2100, true}};
        QTest::newRow("nothing under the pointer")
            << QList<Step>{{{}, p, 0, false}, {{}, p, 5000, false}};
    }
    void presses()
    {
        QFETCH(QList<Step>, steps);
        // One timer carries its state through the steps of a row, and each row starts with a new
        // one.
        DwellTimer timer;
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const Step &s = steps[i];
            // A press too early fails as surely as a missing one. QFAIL returns at the first wrong
            // step, since the later ones depend on the state it left.
            if (timer.point(s.target, s.pos, s.at) != s.presses)
                QFAIL(qPrintable(QStringLiteral("step %1 (at %2 ms) %3").arg(i).arg(s.at).arg(s.presses ? "did not press" : "pressed")));
        }
    }

    void progressAndDelay()
    {
        DwellTimer timer;
        QCOMPARE(timer.delay(), 1000);
        // Delays out of range are pulled to the nearest limit, not refused: 100 becomes kMinDelay
        // and 60000 below becomes kMaxDelay. 600 is kept as given, as the progress values show.
        timer.setDelay(100);
        QCOMPARE(timer.delay(), DwellTimer::kMinDelay);
        timer.setDelay(60000);
        QCOMPARE(timer.delay(), DwellTimer::kMaxDelay);
        timer.setDelay(600);
        QCOMPARE(timer.progress(0), 0.0);
        // Counting starts at 100, so at 400 the timer is 300 of 600 ms along, which is 0.5, and at
        // 700 the delay is full and point() returns true.
        timer.point(kA, {}, 100);
        QCOMPARE(timer.counting(), kA);
        QCOMPARE(timer.progress(400), 0.5);
        QVERIFY(timer.point(kA, {}, 700));
        // Pressed: nothing counts until the pointer leaves.
        QCOMPARE(timer.counting(), DwellTimer::Target{});
        QCOMPARE(timer.progress(800), 0.0);
    }

    // Buttons count, whatever lies on them; disabled ones, separators and
    // plain widgets do not.
    void targets()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *button = new QPushButton(QStringLiteral("one"));
        // It covers the button's corner, including the point (2, 2) that is probed below, so the
        // search has to climb from this child to its button.
        auto *label = new QWidget(button); // a face drawn on the button
        label->setGeometry(0, 0, 5, 5);
        auto *off = new QPushButton(QStringLiteral("two"));
        off->setEnabled(false);
        auto *plain = new QWidget;
        // An empty widget has no size of its own; this makes sure the probed point lies inside it.
        plain->setMinimumSize(20, 20);
        layout->addWidget(button);
        layout->addWidget(off);
        layout->addWidget(plain);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // targetAt() takes a global position, so the widget's own (2, 2) is mapped first. The
        // window must be shown and laid out by then.
        const auto at = [](QWidget *w) { return DwellClick::targetAt(w, w->mapToGlobal(QPoint(2, 2))); };
        QCOMPARE(at(button), (DwellTimer::Target{button, -1}));
        QCOMPARE(at(label), (DwellTimer::Target{button, -1}));
        QCOMPARE(at(off), DwellTimer::Target{});
        QCOMPARE(at(plain), DwellTimer::Target{});
        QCOMPARE(DwellClick::targetAt(nullptr, {}), DwellTimer::Target{});

        QMenu menu;
        menu.addAction(QStringLiteral("first"));
        menu.addSeparator();
        QAction *greyed = menu.addAction(QStringLiteral("greyed"));
        greyed->setEnabled(false);
        QAction *last = menu.addAction(QStringLiteral("last"));
        menu.popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // The index counts places in menu.actions(), where separators and disabled entries have
        // one too. That is why "last" is 3 although just two entries can be pressed.
        const auto entry = [&menu](int index) {
            const QRect g = menu.actionGeometry(menu.actions()[index]);
            return DwellClick::targetAt(&menu, menu.mapToGlobal(g.center()));
        };
        QCOMPARE(entry(0), (DwellTimer::Target{&menu, 0}));
        QCOMPARE(entry(1), DwellTimer::Target{});
        QCOMPARE(entry(2), DwellTimer::Target{});
        QCOMPARE(entry(int(menu.actions().indexOf(last))), (DwellTimer::Target{&menu, 3}));
    }

    // The whole path: the pointer resting on a real button clicks it once,
    // and the next button it rests on next; turned off, nothing is pressed.
    void restingClicks()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *first = new QPushButton(QStringLiteral("first"));
        auto *second = new QPushButton(QStringLiteral("second"));
        layout->addWidget(first);
        layout->addWidget(second);
        int firstClicks = 0, secondClicks = 0;
        connect(first, &QPushButton::clicked, this, [&] { ++firstClicks; });
        connect(second, &QPushButton::clicked, this, [&] { ++secondClicks; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        DwellClick dwell;
        // The shortest delay allowed, to keep the real waiting short.
        dwell.setDelay(DwellTimer::kMinDelay);
        QCursor::setPos(first->mapToGlobal(first->rect().center()));
        dwell.setOn(true);
        // Runs the event loop until the click arrives, as this test uses real time and the real
        // cursor.
        QTRY_COMPARE(firstClicks, 1);
        QCursor::setPos(second->mapToGlobal(second->rect().center()));
        QTRY_COMPARE(secondClicks, 1);
        // Checked after the second click, so a repeated press on the first button in the meantime
        // would show.
        QCOMPARE(firstClicks, 1);

        dwell.setOn(false);
        QCursor::setPos(first->mapToGlobal(first->rect().center()));
        // The ring is gone with it.
        auto *ring = window.findChild<QWidget *>(QStringLiteral("dwellRing"));
        // The ring may not exist at all; being absent is as good as being hidden.
        QVERIFY(!ring || !ring->isVisible());
    }
};

// Real widgets need a QApplication, which this main creates.
QTEST_MAIN(TestDwell)
#include "tst_dwell.moc"
