/*
 * Clicks, holds and types into one shown window holding a KeyboardPanel and the CompositionArea it
 * writes to, then checks the field's text, caret and focus and the panel's popup. initTestCase()
 * builds the widgets once and all tests share them, so init() puts mode, popup, text and focus
 * back before each test or data row. Keys are found through KeyTable, whose geometry is in panel
 * coordinates and must be mapped for events sent to the window. Holding involves two clocks, the
 * real timer that opens the popup and the time stamped on each event, and some tests set them
 * apart on purpose.
 */
#include "Artwork.h"
#include "CharName.h"
#include "ClickThrough.h"
#include "CompositionArea.h"
#include "FlatButton.h"
#include "KeyboardPanel.h"
#include "KeyboardPicture.h"
#include "KeyFacePainter.h"
#include "KeyTable.h"
#include "KeyVariants.h"
#include "KeyWriting.h"
#include "VariantPopup.h"

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <QSignalSpy>
#include <QTest>
#include <QThread>

// The keyboard panel under real mouse events: every press and release goes
// through the window, so Qt's own routing decides which key gets it, as it
// does for a user.
Q_DECLARE_METATYPE(WritingMode)

class TestKeyboardPanel : public QObject
{
    Q_OBJECT

private:
    // Parent of the other two widgets, so deleting it in cleanupTestCase() deletes them as well.
    QWidget *window = nullptr;
    CompositionArea *memo = nullptr;
    KeyboardPanel *panel = nullptr;

    // Events sent to the window's handle need window coordinates. The panel starts 100 pixels
    // down, so its point (10, 5) becomes (10, 105).
    QPoint inWindow(QPoint panelPoint) const { return panel->mapTo(window, panelPoint); }

    // A point of the row's key that no later key covers.
    static std::optional<QPoint> uncoveredPoint(const KeyRow &row)
    {
        const auto rows = KeyTable::rows();
        // Found by address, so `row` must be the table's own element and not a copy of it.
        const auto self = std::find_if(rows.begin(), rows.end(), [&](const KeyRow &r) { return &r == &row; });
        const QRect rect = row.geometry();
        auto free = [&](QPoint p) {
            // Later rows are stacked higher, so only the rows after this one can take its clicks.
            return std::none_of(self + 1, rows.end(), [&](const KeyRow &r) { return r.geometry().contains(p); });
        };
        if (free(rect.center()))
            return rect.center();
        // Reached only when a later key covers the centre: goes through the key row by row from
        // its top left and takes the first free pixel.
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                if (free(QPoint(x, y)))
                    return QPoint(x, y);
            }
        }
        // Wholly covered by later keys; everyKeyRunsItsRow() reports that as a failure.
        return std::nullopt;
    }

private Q_SLOTS:
    void initTestCase()
    {
        window = new QWidget;
        // The height is the field's 100 pixels and the panel's 277, with nothing left between or
        // below.
        window->resize(741, 377);
        memo = new CompositionArea(window);
        memo->setGeometry(0, 0, 741, 100);
        panel = new KeyboardPanel(memo, window);
        panel->setGeometry(0, 100, 741, 277);
        window->show();
        window->activateWindow();
        // Until the window is active QApplication::focusWidget() does not report the field, and
        // the focus checks in init() and the tests would fail.
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    void cleanupTestCase() { delete window; }

    void init()
    {
        panel->setWritingMode(WritingMode::Latin);
        // Tests such as rightClickOpensTheFamily() end with the popup still open, and the next one
        // must start without it.
        if (panel->openPopup())
            panel->openPopup()->dismiss();
        memo->clearText();
        memo->setFocus();
        // A failure here keeps the test function from running, so no test starts with the focus
        // somewhere else.
        QCOMPARE(QApplication::focusWidget(), memo);
    }

    void panelAndKeysFollowTheTable()
    {
        QCOMPARE(panel->objectName(), QStringLiteral("Panel2"));
        QCOMPARE(panel->palette().color(QPalette::Window), QColor(80, 98, 226));
        QVERIFY(panel->autoFillBackground());
        QCOMPARE(panel->frameShape(), QFrame::Panel);
        QCOMPARE(panel->frameShadow(), QFrame::Raised);
        QCOMPARE(panel->lineWidth(), 1);

        auto *picture = panel->findChild<KeyboardPicture *>(QStringLiteral("Image1"));
        QVERIFY(picture);
        // The panel's 741 by 277 less its one-pixel frame on each side.
        QCOMPARE(picture->geometry(), QRect(1, 1, 739, 275));

        // Children in creation order are the stacking order, lowest first:
        // the picture, then the keys in table order.
        const QObjectList children = panel->children();
        QList<FlatButton *> keys;
        for (QObject *child : children) {
            if (auto *key = qobject_cast<FlatButton *>(child))
                keys.append(key);
        }
        QCOMPARE(children.indexOf(picture), 0);
        const auto rows = KeyTable::rows();
        // Compared before the loop, which uses one index for both lists.
        QCOMPARE(keys.size(), qsizetype(rows.size()));
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const KeyRow &row = rows[i];
            QCOMPARE(keys[i]->objectName(), row.keyName());
            QCOMPARE(keys[i]->geometry(), row.geometry());
            // A key that took the focus on a click would pull it out of the field, and the caret
            // with it.
            QCOMPARE(keys[i]->focusPolicy(), Qt::NoFocus);
            // An own face unless the picture under the key already shows it.
            QCOMPARE(keys[i]->hasFace(), row.ownImage && !KeyFacePainter::shownByPicture(row));
            // What a key shows comes from its face or from the picture beneath, so the button's
            // own text stays empty.
            QCOMPARE(keys[i]->text(), QString());
            QCOMPARE(panel->key(row.keyName()), keys[i]);
        }
    }

    // Points in the region's coordinates, through the window's own routing.
    void hitTesting_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("expected");

        const QString phrase1 = KeyTable::lookup(u"SpeedButton76")->appendText();
        const QString phrase3 = KeyTable::lookup(u"SpeedButton78")->appendText();
        // Keys 76, 78 and 79 overlap. The later key lies on top and gets the click, and 76 keeps
        // only the strips the others leave free.
        QTest::newRow("76 under 78 goes to 78") << QPoint(150, 240) << phrase3;
        QTest::newRow("76 under 78, top-left corner") << QPoint(129, 231) << phrase3;
        QTest::newRow("76's free strip along its bottom") << QPoint(150, 253) << phrase1;
        QTest::newRow("76's free strip, last row") << QPoint(180, 254) << phrase1;
        QTest::newRow("76 between 78 and 79") << QPoint(199, 240) << phrase1;
        QTest::newRow("76 between 78 and 79, right edge") << QPoint(202, 235) << phrase1;
        // One pixel decides: x = 202 still belongs to 76 and x = 203 is already 79.
        QTest::newRow("79 just right of the strip") << QPoint(203, 240)
                                                     << KeyTable::lookup(u"SpeedButton79")->appendText();
        QTest::newRow("see-through pe") << QPoint(573, 101) << QStringLiteral("\u067E");
        QTest::newRow("see-through keheh") << QPoint(130, 150) << QStringLiteral("\u06A9");
        QTest::newRow("beh, its corner pixel") << QPoint(599, 79) << QStringLiteral("\u0628");
        // An empty expected text stands for a place without a key: nothing is written and
        // keyClicked is not sent.
        QTest::newRow("bare picture") << QPoint(2, 100) << QString();
        QTest::newRow("between two keys") << QPoint(65, 15) << QString();
    }

    void hitTesting()
    {
        QFETCH(QPoint, point);
        QFETCH(QString, expected);
        QSignalSpy clicked(panel, &KeyboardPanel::keyClicked);
        clickThrough(panel, point);
        QCOMPARE(memo->text(), expected);
        QCOMPARE(clicked.size(), expected.isEmpty() ? 0 : 1);
    }

    void pressOnOneKeyReleaseOnAnotherRunsNothing()
    {
        QSignalSpy clicked(panel, &KeyboardPanel::keyClicked);
        const QPoint beh = KeyTable::lookup(keyWriting(u"\u0628"))->geometry().center();
        const QPoint alef = KeyTable::lookup(keyWriting(u"\u0627"))->geometry().center();
        // Press, move and release are sent apart. Qt gives the move and the release to the widget
        // that took the press, so beh sees the pointer leave and alef gets no press of its own.
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, inWindow(beh));
        QVERIFY(panel->key(keyWriting(u"\u0628"))->isDown());
        QTest::mouseMove(window->windowHandle(), inWindow(alef));
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, inWindow(alef));
        QCOMPARE(memo->text(), QString());
        QCOMPARE(clicked.size(), 0);
        QVERIFY(!panel->key(keyWriting(u"\u0628"))->isDown());

        // And the next ordinary click still counts once.
        clickThrough(panel, alef);
        QCOMPARE(memo->text(), QStringLiteral("\u0627"));
        QCOMPARE(clicked.size(), 1);
    }

    // A release is judged by the press's key and its own time: under a
    // window manager that holds the pointer's events, a release stamped a
    // moment after its press arrives with the next click's position (and Qt
    // reports a move there at the release's time). Only a move seen off the
    // key before the release cancels.
    void releaseJudgedByItsOwnTime_data()
    {
        QTest::addColumn<int>("moveAfter"); // ms after the press; < 0 for no move
        QTest::addColumn<int>("releaseAfter");
        QTest::addColumn<bool>("backOnTheKey");
        QTest::addColumn<bool>("clicks");
        // Without a move in between, the release lies over alef and still counts as a click on
        // beh, a moment later or after 300 ms.
        QTest::newRow("released elsewhere a moment later") << -1 << 1 << false << true;
        QTest::newRow("released elsewhere, held a while") << -1 << 300 << false << true;
        QTest::newRow("slid off, then released") << 40 << 80 << false << false;
        QTest::newRow("slid off and back") << 40 << 80 << true << true;
    }

    void releaseJudgedByItsOwnTime()
    {
        QFETCH(int, moveAfter);
        QFETCH(int, releaseAfter);
        QFETCH(bool, backOnTheKey);
        QFETCH(bool, clicks);
        QSignalSpy clicked(panel, &KeyboardPanel::keyClicked);
        const QPoint beh = inWindow(KeyTable::lookup(keyWriting(u"\u0628"))->geometry().center());
        const QPoint alef = inWindow(KeyTable::lookup(keyWriting(u"\u0627"))->geometry().center());
        QWindow *w = window->windowHandle();
        QTest::mousePress(w, Qt::LeftButton, {}, beh);
        if (moveAfter >= 0) {
            QTest::mouseMove(w, alef, moveAfter);
            // Sliding off lets the key up at once, before the release; that is what cancels the
            // click unless the pointer comes back.
            QVERIFY(!panel->key(keyWriting(u"\u0628"))->isDown());
            if (backOnTheKey)
                QTest::mouseMove(w, beh, 1);
        }
        // Each delay counts from the event before it, so the time already used is taken off. For
        // 40 and 80 with a return, the moves come at 40 and 41 and the release 39 later, at 80.
        // With no move, qMax turns -1 into 0 and the whole releaseAfter is left.
        QTest::mouseRelease(w, Qt::LeftButton, {}, backOnTheKey ? beh : alef,
                            releaseAfter - qMax(0, moveAfter) - (backOnTheKey ? 1 : 0));
        QCOMPARE(memo->text(), clicks ? QStringLiteral("\u0628") : QString());
        // Compares everything the spy caught: one signal carrying the pressed key's name, or none.
        QCOMPARE(clicked, clicks ? QList<QList<QVariant>>{{keyWriting(u"\u0628")}} : QList<QList<QVariant>>{});
        QVERIFY(!panel->key(keyWriting(u"\u0628"))->isDown());
        QVERIFY(!panel->key(keyWriting(u"\u0627"))->isDown());
    }

    void rightButtonRunsNothing()
    {
        const QPoint beh = KeyTable::lookup(keyWriting(u"\u0628"))->geometry().center();
        // Whatever a right click opens, it writes no text; init() closes a popup left over from
        // here.
        clickThrough(panel, beh, Qt::RightButton);
        QCOMPARE(memo->text(), QString());
    }

    // Every key, clicked where no later key covers it, runs its own row.
    void everyKeyRunsItsRow_data()
    {
        QTest::addColumn<QString>("key");
        for (const KeyRow &row : KeyTable::rows())
            QTest::newRow(row.name) << row.keyName();
    }

    void everyKeyRunsItsRow()
    {
        QFETCH(QString, key);
        const KeyRow &row = *KeyTable::lookup(key);
        const std::optional<QPoint> point = uncoveredPoint(row);
        QVERIFY2(point, "every key has a point of its own");

        // Two letters with the caret behind them make the actions tell apart: appending lengthens
        // the text, deleting leaves "a", clearing empties it, and selecting keeps the text but
        // moves the selection.
        memo->setText(QStringLiteral("ab"));
        memo->setSelStart(2);
        QSignalSpy clicked(panel, &KeyboardPanel::keyClicked);
        clickThrough(panel, *point);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.first().first().toString(), key);

        // There is no default case, so a compiler that checks switches over enums can point out a
        // new KeyAction that has no check here.
        switch (row.action) {
        case KeyAction::Append:
            QCOMPARE(memo->text(), QStringLiteral("ab") + row.appendText());
            QCOMPARE(memo->selStart(), int(memo->textLength()));
            break;
        case KeyAction::DeleteBack:
            QCOMPARE(memo->text(), QStringLiteral("a"));
            break;
        case KeyAction::NewLine:
            // A new line is two characters in the field, carriage return and line feed.
            QCOMPARE(memo->text(), QStringLiteral("ab\r\n"));
            break;
        case KeyAction::Clear:
            QCOMPARE(memo->text(), QString());
            break;
        case KeyAction::SelectAll:
            QCOMPARE(memo->text(), QStringLiteral("ab"));
            QCOMPARE(memo->selStart(), 0);
            QCOMPARE(memo->selLength(), 2);
            break;
        }
        QCOMPARE(QApplication::focusWidget(), memo);
    }

    // The popup's key showing `text`, or null.
    FlatButton *variantKey(const QString &text) const
    {
        // Null both when no popup is open and when none of its keys matches, so callers check the
        // result before they click it.
        VariantPopup *popup = panel->openPopup();
        if (!popup)
            return nullptr;
        // A space or a joiner goes by its name in the user's words.
        const QString spoken = KeyVariants::invisibleSpokenName(text);
        const QString name = spoken.isEmpty() ? charNames(text) : spoken;
        // Keys are told apart by accessible name, because the faces of two variants can look the
        // same.
        for (FlatButton *k : popup->keys()) {
            if (k->accessibleName() == name)
                return k;
        }
        return nullptr;
    }
    // In panel coordinates, as clickThrough(panel, ...) takes them; events for the window's handle
    // need inWindow() as well. The name must be in the table, since the lookup's result is used
    // unchecked.
    QPoint centreInPanel(const char *name) const
    {
        return KeyTable::lookup(QString::fromLatin1(name))->geometry().center();
    }

    void rightClickOpensTheFamily_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("variants");
        QTest::addColumn<bool>("facesDiffer"); // no two variants drawn alike
        // The order counts: the names are compared as a list, in the order the popup shows its
        // keys.
        QTest::newRow("yeh") << "SpeedButton71"
                             << QStringList{"\u064A", "\u06CC", "\u0649", "\u0626", "\u06D0"} << true;
        QTest::newRow("space bar") << "SpeedButton80"
                                   << QStringList{" ", "\u200C", "\u200D", "\u00A0", "\u202F"} << true;
        // ۱ and ١ are one shape in most fonts; their names tell them apart.
        QTest::newRow("digit one") << "SpeedButton16" << QStringList{"1", "\u06F1", "\u0661"} << false;
    }
    void rightClickOpensTheFamily()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, variants);
        QFETCH(bool, facesDiffer);
        clickThrough(panel, KeyTable::lookup(key)->geometry().center(), Qt::RightButton);
        VariantPopup *popup = panel->openPopup();
        QVERIFY(popup);
        QStringList names;
        for (FlatButton *k : popup->keys()) {
            names.append(k->accessibleName());
            QCOMPARE(k->toolTip(), k->accessibleName());
            QCOMPARE(k->focusPolicy(), Qt::NoFocus);
        }
        QStringList expected;
        for (const QString &v : variants)
            expected.append(charNames(v));
        if (key == u"SpeedButton80") // named in the user's words, which are English here
            expected = {u"Space (SP)"_qs, u"Zero-width non-joiner (ZWNJ)"_qs, u"Zero-width joiner (ZWJ)"_qs,
                        u"No-break space (NBSP)"_qs, u"Narrow no-break space (NNBSP)"_qs};
        QCOMPARE(names, expected);
        if (facesDiffer) {
            // Takes each pair once, ten pairs for five variants. Two faces whose largest
            // difference is 64 or less count as looking alike.
            const auto keys = popup->keys();
            for (qsizetype i = 0; i < keys.size(); ++i) {
                for (qsizetype j = i + 1; j < keys.size(); ++j)
                    QVERIFY2(Artwork::largestDifference(keys[i]->grab().toImage(), keys[j]->grab().toImage()) > 64,
                             qPrintable(names[i] + QStringLiteral(" / ") + names[j] + QStringLiteral(" look alike")));
            }
        }
        // Inside the window, over the keys.
        QVERIFY(window->rect().contains(popup->geometry()));
        // Opening the popup alone changes neither the text nor the focus.
        QCOMPARE(memo->text(), QString());
        QCOMPARE(QApplication::focusWidget(), memo);
    }

    void variantAppendsAsAKeyDoes()
    {
        memo->setText(QStringLiteral("ab"));
        // The selection shows whether the variant is appended or typed over it: replacing "a"
        // would give another text, while appending leaves "ab" whole and the caret at 3.
        memo->setSelection(0, 1);
        clickThrough(panel, centreInPanel("SpeedButton80"), Qt::RightButton);
        FlatButton *zwnj = variantKey(QStringLiteral("\u200C"));
        QVERIFY(zwnj);
        clickThrough(zwnj, zwnj->rect().center());
        QCOMPARE(memo->text(), QStringLiteral("ab\u200C"));
        QCOMPARE(memo->selStart(), 3);
        QCOMPARE(memo->selLength(), 0);
        QCOMPARE(QApplication::focusWidget(), memo);
        QVERIFY(!panel->openPopup());
        // One undo takes back the variant and nothing more.
        memo->undo();
        QCOMPARE(memo->text(), QStringLiteral("ab"));
    }

    void popupCloses_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        // Escape is used up by the popup, whereas a typed letter closes it and still reaches the
        // field.
        QTest::newRow("escape, not typed") << "escape" << QString();
        QTest::newRow("typing, which goes on") << "type" << "x";
        QTest::newRow("a click elsewhere") << "click" << QString();
        QTest::newRow("the writing mode changing") << "mode" << QString();
        QTest::newRow("the panel hiding") << "hide" << QString();
    }
    void popupCloses()
    {
        QFETCH(QString, how);
        QFETCH(QString, text);
        // Opens the popup by the key's name, without the mouse, so that only the action named by
        // `how` can close it.
        QVERIFY(panel->openVariants(keyWriting(u"\u0627")));
        QVERIFY(panel->openPopup());
        if (how == u"escape")
            QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
        else if (how == u"type")
            QTest::keyClick(window->windowHandle(), 'x');
        else if (how == u"click")
            clickThrough(memo, QPoint(5, 5));
        else if (how == u"mode")
            panel->setWritingMode(WritingMode::Persian);
        else {
            // Stands for "hide", the one value not named above. The panel is shown again because
            // later tests share it, and the popup must not come back with it.
            panel->hide();
            panel->show();
        }
        QVERIFY(!panel->openPopup());
        QCOMPARE(memo->text(), text);
    }

    void noPopupOnPhraseOrEditKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("phrase") << "SpeedButton78";
        QTest::newRow("delete back") << "SpeedButton29";
        QTest::newRow("select all") << "SpeedButton75";
    }
    void noPopupOnPhraseOrEditKeys()
    {
        QFETCH(QString, key);
        // With text in the field a right click that ran the key's action would show: delete back,
        // for one, would leave "a".
        memo->setText(QStringLiteral("ab"));
        clickThrough(panel, KeyTable::lookup(key)->geometry().center(), Qt::RightButton);
        QVERIFY(!panel->openPopup());
        QCOMPARE(memo->text(), QStringLiteral("ab"));
    }

    // A held press opens the popup and then writes nothing; the key lets go.
    void heldPressOpensThePopup()
    {
        const QPoint alef = inWindow(centreInPanel(qPrintable(keyWriting(u"\u0627"))));
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, alef);
        QVERIFY(panel->key(keyWriting(u"\u0627"))->isDown());
        // Runs the event loop while it waits, which the hold timer needs in order to fire.
        QTRY_VERIFY(panel->openPopup());
        // The key lets go as the popup opens, although the mouse button is still down.
        QVERIFY(!panel->key(keyWriting(u"\u0627"))->isDown());
        // Released as long after the press as it was held (the events' time).
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, alef, KeyboardPanel::kHoldMs + 50);
        QCOMPARE(memo->text(), QString());
        // U+0671 is a variant of alef, so the open popup belongs to the key that was held.
        QVERIFY(variantKey(QStringLiteral("\u0671")));

        // A quick click still just writes.
        panel->openPopup()->dismiss();
        clickThrough(panel, centreInPanel(qPrintable(keyWriting(u"\u0627"))));
        // Waits past the hold time, so a timer that the release had left running would open the
        // popup here.
        QTest::qWait(KeyboardPanel::kHoldMs + 100);
        QVERIFY(!panel->openPopup());
        QCOMPARE(memo->text(), QStringLiteral("\u0627"));

        // A window busy past the hold time handles the timer before a release
        // that was waiting: the release's own time says it was a click.
        memo->clearText();
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, alef);
        QTRY_VERIFY(panel->openPopup());
        // The popup has opened by the real clock, but this release is stamped 1 ms after its
        // press, far short of the hold. So it counts as a click: the popup goes and the letter is
        // written.
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, alef, 1);
        QVERIFY(!panel->openPopup());
        QCOMPARE(memo->text(), QStringLiteral("\u0627"));
    }

    // A press held until the popup shows writes nothing, whenever the timer
    // fired: a release stamped as late as the popup was seen comes after it
    // (a coarse timer could open it before the hold time, and that release
    // was taken for a click). The popup stays for the variant's click, also
    // when the pointer trembles on the key meanwhile.
    void releaseAfterThePopupShowedHolds_data()
    {
        QTest::addColumn<bool>("busy");    // the event loop blocked past the hold time
        QTest::addColumn<bool>("tremble"); // a move of one pixel on the key while held
        QTest::newRow("timer on time") << false << false;
        QTest::newRow("timer late after a busy loop") << true << false;
        QTest::newRow("pointer trembling on the key") << false << true;
    }
    void releaseAfterThePopupShowedHolds()
    {
        QFETCH(bool, busy);
        QFETCH(bool, tremble);
        QWindow *w = window->windowHandle();
        const QPoint space = inWindow(centreInPanel("SpeedButton80"));
        // Several rounds: where a coarse timer fires varies.
        for (int round = 0; round < 4; ++round) {
            memo->clearText();
            // Started before the press, so the time it gives for the release is not shorter than
            // the press was really held.
            QElapsedTimer held;
            held.start();
            QTest::mousePress(w, Qt::LeftButton, {}, space);
            // Sleeps without handling events, unlike qWait(), so the timer can fire only after the
            // hold time is well past.
            if (busy)
                QThread::msleep(KeyboardPanel::kHoldMs + 200);
            // Watched closely, so the release is stamped as soon as it shows.
            const QDeadlineTimer deadline(10000);
            // Stops at the popup or after 10 seconds; the check after the loop then tells which it
            // was.
            while (!panel->openPopup() && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            QVERIFY(panel->openPopup());
            if (tremble)
                QTest::mouseMove(w, space + QPoint(1, 0), 1);
            // The stamp is the real time held, so an event that arrives right after the popup
            // showed must count as the end of a hold and write nothing.
            QTest::mouseRelease(w, Qt::LeftButton, {}, space + QPoint(tremble ? 1 : 0, 0), int(held.elapsed()));
            QCOMPARE(memo->text(), QString());
            QVERIFY(panel->openPopup());
            FlatButton *zwnj = variantKey(QStringLiteral("\u200C"));
            QVERIFY(zwnj);
            // Sent through the window like the press before it, so the point is mapped from the
            // key. The popup closes on this click, and the next round starts without one.
            QTest::mouseClick(w, Qt::LeftButton, {}, zwnj->mapTo(window, zwnj->rect().center()), 200);
            QCOMPARE(memo->text(), QStringLiteral("\u200C"));
            QVERIFY(!panel->openPopup());
        }
    }

    void placementStaysInside_data()
    {
        QTest::addColumn<QRect>("key");
        QTest::addColumn<QRect>("expected");
        // The key's centre is x = 319, and half the popup's 100 pixels to the left of it gives
        // 269. The popup's 48 rows run from 151 to 198, which leaves row 199 free above the key at
        // 200.
        QTest::newRow("above, centred") << QRect(300, 200, 40, 40) << QRect(269, 151, 100, 48);
        QTest::newRow("left edge") << QRect(0, 200, 40, 40) << QRect(0, 151, 100, 48);
        // Centred it would start at 489 - 50 = 439 and run past the bounds, so it moves left to
        // 500 - 100 = 400. At the left edge it stops at 0 in the same way.
        QTest::newRow("right edge") << QRect(480, 200, 20, 20) << QRect(400, 151, 100, 48);
        // Above the key it would start at 10 - 49 = -39, so it goes below: the key ends at row 49,
        // row 50 stays free and the popup starts at 51.
        QTest::newRow("below at the top") << QRect(300, 10, 40, 40) << QRect(269, 51, 100, 48);
    }
    void placementStaysInside()
    {
        QFETCH(QRect, key);
        QFETCH(QRect, expected);
        const QRect bounds(0, 0, 500, 300);
        const QRect got = VariantPopup::placement(QSize(100, 48), key, bounds);
        QCOMPARE(got, expected);
        QVERIFY(bounds.contains(got));
    }

    void keysFollowTheWritingMode_data()
    {
        QTest::addColumn<WritingMode>("mode");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("writes");
        QTest::newRow("persian yeh") << WritingMode::Persian << "SpeedButton71" << "\u06CC";
        // Two keys may write one letter: in Persian mode this key and SpeedButton71 both give
        // U+06CC.
        QTest::newRow("persian alef maksura") << WritingMode::Persian << "SpeedButton68" << "\u06CC";
        QTest::newRow("arabic kaf") << WritingMode::Arabic << "SpeedButton50" << "\u0643";
        QTest::newRow("latin keheh") << WritingMode::Latin << "SpeedButton50" << "\u06A9";
        // The phrase holds a keheh, U+06A9, and keeps it in Arabic mode, although the keheh key
        // itself then writes U+0643.
        QTest::newRow("phrase unchanged") << WritingMode::Arabic << "SpeedButton114"
                                          << "\u0645\u062A\u0634\u06A9\u0631\u0645";
    }
    void keysFollowTheWritingMode()
    {
        QFETCH(WritingMode, mode);
        QFETCH(QString, key);
        QFETCH(QString, writes);
        panel->setWritingMode(mode);
        FlatButton *k = panel->key(key);
        // Taken from the widget and not from the table, and used for both clicks: the key stays in
        // place when the mode changes.
        const QPoint p = k->mapTo(panel, k->rect().center());
        clickThrough(panel, p);
        QCOMPARE(memo->text(), writes);
        // Phrase keys are left out, because these checks are about one character: its name, and
        // its code point in the tip.
        if (KeyTable::lookup(key)->style != KeyStyle::Phrase) {
            QCOMPARE(QAccessible::queryAccessibleInterface(k)->text(QAccessible::Name), charNames(writes));
            // Going through UCS-4 gives the whole first character, where a single QChar could be
            // half of a surrogate pair.
            QVERIFY(panel->keyText(k).toolTip.contains(codePointLabel(writes.toUcs4().front())));
        }
        // Back in Latin mode the key writes the table's text again.
        panel->setWritingMode(WritingMode::Latin);
        memo->clearText();
        clickThrough(panel, p);
        QCOMPARE(memo->text(), KeyTable::lookup(key)->appendText());
    }

    void focusAndSelectionStayInTheField()
    {
        memo->setText(QStringLiteral("abcd"));
        // Selects the middle two of four letters, so a caret sent to either end or a dropped
        // selection would show.
        memo->setSelection(1, 2);

        // Clicks that run nothing leave the caret and selection alone.
        clickThrough(panel, QPoint(2, 100));
        const QPoint beh = KeyTable::lookup(keyWriting(u"\u0628"))->geometry().center();
        const QPoint alef = KeyTable::lookup(keyWriting(u"\u0627"))->geometry().center();
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, inWindow(beh));
        QTest::mouseMove(window->windowHandle(), inWindow(alef));
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, inWindow(alef));
        QCOMPARE(QApplication::focusWidget(), memo);
        QCOMPARE(memo->selStart(), 1);
        QCOMPARE(memo->selLength(), 2);

        // Select all keeps the selection in the field for the copy that follows.
        clickThrough(panel, KeyTable::lookup(u"SpeedButton75")->geometry().center());
        QCOMPARE(QApplication::focusWidget(), memo);
        // All four letters are now selected, which makes the next click the telling one.
        QCOMPARE(memo->selLength(), 4);

        // A key appends at the end; typing then goes on from there.
        clickThrough(panel, beh);
        QCOMPARE(QApplication::focusWidget(), memo);
        // The key adds to the end even with everything selected: the caret is at 5, where
        // replacing the selection would have left it at 1.
        QCOMPARE(memo->selStart(), 5);
        QTest::keyClick(window->windowHandle(), 'x');
        QTest::keyClick(window->windowHandle(), 'y');
        QCOMPARE(memo->text(), QStringLiteral("abcd\u0628xy"));
    }
};

// Widgets need a QApplication, and the focus checks need a platform where the window can become
// active.
QTEST_MAIN(TestKeyboardPanel)
#include "tst_keyboardpanel.moc"
