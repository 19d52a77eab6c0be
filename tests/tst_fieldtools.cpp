/*
 * Drives a shown CompositionArea through the tools installed on it and checks the clipboard, the
 * marker overlay and the font size. Each test function and each data row gets a new field from
 * init(), while the clipboard is shared by the whole application and is cleared there. Tests fill
 * a plain QMenu with the tools' entries, find an action by its object name and trigger it, so no
 * menu is ever opened. Positions need care: text() counts a line break as the two units CR and LF,
 * the document as one.
 */
#include "CompositionArea.h"
#include "FieldMenu.h"
#include "FieldTools.h"
#include "FieldZoom.h"
#include "InvisibleOverlay.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <limits>

// The field's "Copy as" entries, the invisible-character markers and zoom,
// on a real CompositionArea.
class TestFieldTools : public QObject
{
    Q_OBJECT

private:
    // A window without a parent, so the test owns it: made in init(), deleted in cleanup().
    CompositionArea *area = nullptr;
    // Belongs to the current field and is set anew by each init(); use it only between init() and
    // cleanup().
    FieldTools tools;

    // Searches submenus as well, which the copy entries need because they sit in one. Returns null
    // when no action has the name.
    QAction *menuAction(QMenu &menu, const char *name)
    {
        return menu.findChild<QAction *>(QLatin1StringView(name));
    }

    void openMenu(QMenu &menu)
    {
        // Both menus' entries, without running a menu's own loop.
        tools.menu->addCopyAs(&menu);
        tools.menu->addInvisibleToggle(&menu);
    }

    int pixelSize() const { return area->font().pixelSize(); }

    // Goes straight to the viewport, where a real wheel event arrives, and is handled before the
    // call returns. The delta is in wheel units, 120 to a notch.
    void ctrlWheel(int delta, Qt::KeyboardModifiers mods = Qt::ControlModifier)
    {
        const QPointF at(20, 20);
        QWheelEvent e(at, area->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, mods,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(area->viewport(), &e);
    }

    int countColour(const QImage &image, QRgb colour)
    {
        // Compares without the alpha byte and wants the exact colour, so blended pixels at the
        // edge of a shape do not count.
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
        return n;
    }

private Q_SLOTS:
    void init()
    {
        area = new CompositionArea;
        area->resize(400, 200);
        tools = installFieldTools(area);
        area->show();
        // Cursor rectangles and grabbed images are only dependable once the window is really on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(area));
        // Otherwise a copy that did nothing could pass on what the row before had left.
        QGuiApplication::clipboard()->clear();
    }
    void cleanup()
    {
        delete area;
        area = nullptr;
    }

    void copyAs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("copied");

        // "kataba" with its vowels, a break, then "ali" with alef maksura. The
        // copies end their lines as the plain Copy does, with LF.
        const QString text = QStringLiteral("\u0643\u064E\u062A\u064E\u0628\u064E\r\n\u0639\u0644\u0649");
        // A selection length of 0 stands for the whole text in the rows that say so.
        QTest::newRow("no marks, whole text") << text << 0 << 0 << "copyWithoutVowelMarks"
            << QStringLiteral("\u0643\u062A\u0628\n\u0639\u0644\u0649");
        QTest::newRow("persian, whole text") << text << 0 << 0 << "copyWithPersianLetters"
            << QStringLiteral("\u06A9\u064E\u062A\u064E\u0628\u064E\n\u0639\u0644\u06CC");
        // U+2067 opens a right-to-left isolate and U+2069 closes it. Each line has its own pair,
        // with the line feed outside.
        QTest::newRow("ltr, whole text, one isolate per line") << text << 0 << 0 << "copyForLeftToRight"
            << QStringLiteral("\u2067\u0643\u064E\u062A\u064E\u0628\u064E\u2069\n\u2067\u0639\u0644\u0649\u2069");
        QTest::newRow("selection only") << text << 0 << 2 << "copyWithPersianLetters" << QStringLiteral("\u06A9\u064E");
        // Units 4 to 8 are beh, its vowel, CR, LF and ain. Without the vowel, and with the break
        // as LF, three characters remain.
        QTest::newRow("selection across the break") << text << 4 << 5 << "copyWithoutVowelMarks"
            << QStringLiteral("\u0628\n\u0639");
    }
    void copyAs()
    {
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, action);
        QFETCH(QString, copied);

        area->setText(text);
        area->setSelection(selStart, selLength);
        QMenu menu;
        openMenu(menu);
        QAction *a = menuAction(menu, qPrintable(action));
        QVERIFY(a);
        // trigger() does nothing on a disabled action, so this tells that case apart from a wrong
        // copy.
        QVERIFY(a->isEnabled());
        a->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        // The plain Copy takes only what is selected, so rows without a selection need one first;
        // it is undone below.
        if (selLength == 0)
            area->selectAll();
        area->copy();
        QCOMPARE(QGuiApplication::clipboard()->text().contains(u'\r'), false);
        area->setSelection(selStart, selLength);
        // The composed text, caret and selection stay as they were.
        QCOMPARE(area->text(), text);
        QCOMPARE(area->selStart(), selStart);
        QCOMPARE(area->selLength(), selLength);
    }

    void menuKeepsPlainCopy()
    {
        area->setText(QStringLiteral("\u0628\u064E"));
        QMenu menu;
        QAction *copy = menu.addAction("Copy");
        // The object name Qt gives the Copy action in its own text menus.
        copy->setObjectName("edit-copy");
        openMenu(menu);
        // The new entries go behind what the menu already holds.
        QCOMPARE(menu.actions().first(), copy);
        QVERIFY(menuAction(menu, "copyAsMenu") == nullptr); // a menu, not an action
        QVERIFY(menu.findChild<QMenu *>("copyAsMenu"));
        QCOMPARE(menu.findChild<QMenu *>("copyAsMenu")->actions().size(), 3);
    }

    void copyAsOnEmptyTextIsDisabled()
    {
        QMenu menu;
        openMenu(menu);
        // The field from init() is still empty, so there is nothing to copy, and each entry has to
        // say so.
        for (const char *name : {"copyWithoutVowelMarks", "copyWithPersianLetters", "copyForLeftToRight"})
            QVERIFY2(!menuAction(menu, name)->isEnabled(), name);
    }

    void invisibleCharsToggle()
    {
        // "mi-khaham" with its ZWNJ, a no-break space, then an RLM.
        const QString text = QStringLiteral("\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645\u00A0\u0628\u200F.");
        area->setText(text);
        auto *overlay = area->findChild<InvisibleOverlay *>();
        QVERIFY(overlay);
        QVERIFY(!overlay->isVisible());
        // Taken before the markers are shown, to prove later that their red comes from the overlay
        // and not from the text.
        const QImage before = area->grab().toImage();

        QMenu menu;
        openMenu(menu);
        QAction *toggle = menuAction(menu, "showInvisibleChars");
        QVERIFY(toggle && toggle->isCheckable() && !toggle->isChecked());
        toggle->trigger();
        QVERIFY(overlay->isVisible());
        QCOMPARE(area->text(), text);

        // Each marker sits where the character is and names it.
        for (int pos : {2, 8, 10}) {
            QTextCursor c(area->document());
            c.setPosition(pos);
            // cursorRect() is in viewport coordinates, which the overlay shares because it covers
            // the viewport exactly.
            const QRect r = area->cursorRect(c);
            QCOMPARE(overlay->markerAt(r.center()), pos);
        }
        QTextCursor plain(area->document());
        // Position 5 is an ordinary alef; a place without a marker answers -1.
        plain.setPosition(5);
        QCOMPARE(overlay->markerAt(area->cursorRect(plain).center()), -1);

        // The red of the non-joiner and the blue of the mark are painted.
        const QImage shown = area->grab().toImage();
        QVERIFY(countColour(shown, qRgb(0xd3, 0x2f, 0x2f)) > 0);
        QVERIFY(countColour(shown, qRgb(0x15, 0x65, 0xc0)) > 0);
        QCOMPARE(countColour(before, qRgb(0xd3, 0x2f, 0x2f)), 0);

        // The next menu shows the state and turns it off again.
        QMenu again;
        openMenu(again);
        QAction *off = menuAction(again, "showInvisibleChars");
        QVERIFY(off->isChecked());
        off->trigger();
        QVERIFY(!overlay->isVisible());
        QCOMPARE(area->text(), text);
    }

    void markersFollowScrolling()
    {
        QString text;
        // Sixty short lines are far more than fit in 200 pixels, so the last line starts out of
        // view.
        for (int i = 0; i < 60; ++i)
            text += QStringLiteral("\u0628\r\n");
        text += QStringLiteral("\u0645\u06CC\u200C\u0631\u0645");
        area->setText(text);
        auto *overlay = area->findChild<InvisibleOverlay *>();
        overlay->setShown(true);
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        // In the text the ZWNJ is at 60 * 3 + 2 = 182, but at 60 * 2 + 2 = 122 in the document,
        // where a break is one position. Cursor and overlay both use the second.
        const int zwnj = area->toDocPosition(text.indexOf(QChar(0x200C)));
        QTextCursor c(area->document());
        c.setPosition(zwnj);
        const QRect r = area->cursorRect(c);
        // Makes sure the marker is in view, since one that is not would answer -1.
        QVERIFY(area->viewport()->rect().contains(r.center()));
        QCOMPARE(overlay->markerAt(r.center()), zwnj);
        // Scrolled out of view, it is not looked at.
        area->verticalScrollBar()->setValue(0);
        QCOMPARE(overlay->markerAt(area->cursorRect(c).center()), -1);
    }

    void overlayFollowsTheViewport()
    {
        // Others may give the field margins (a strip under the text); the
        // markers must stay over the text and nowhere else.
        struct MarginArea : CompositionArea {
            using CompositionArea::setViewportMargins;
        };
        // setViewportMargins is protected in QAbstractScrollArea; the using line above makes it
        // callable here.
        MarginArea field;
        field.resize(400, 200);
        installFieldTools(&field);
        field.show();
        auto *overlay = field.findChild<InvisibleOverlay *>();
        overlay->setShown(true);
        QCOMPARE(overlay->geometry(), field.viewport()->geometry());
        field.setViewportMargins(0, 0, 0, 30);
        field.resize(500, 260);
        // Lets events still queued from the new margins and size be handled before geometries are
        // compared.
        QCoreApplication::processEvents();
        // Shows that the margin took effect; without it, the last comparison would say nothing
        // about margins.
        QVERIFY(field.viewport()->height() < 260 - 30);
        QCOMPARE(overlay->geometry(), field.viewport()->geometry());
    }

    void zoomLevels()
    {
        // The default level leaves the base size as it is. Levels outside the range are held at
        // its ends, so -4 gives the same as 0, and 99 the same as the last.
        QCOMPARE(zoomedPixelSize(21, defaultZoomLevel()), 21);
        QCOMPARE(zoomedPixelSize(21, 0), 11);
        QCOMPARE(zoomedPixelSize(21, zoomLevelCount() - 1), 63);
        QCOMPARE(zoomedPixelSize(21, -4), 11);
        QCOMPARE(zoomedPixelSize(21, 99), 63);
    }

    void zoomWithKeysAndWheel()
    {
        const QString text = QStringLiteral("\u0633\u0644\u0627\u0645");
        area->setText(text);
        area->setFocus();
        QCOMPARE(pixelSize(), 21);

        QTest::keyClick(area, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(pixelSize(), 23);
        // The equals key zooms in like plus, as many keyboards have plus on that key with Shift.
        QTest::keyClick(area, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(pixelSize(), 26);
        // Three steps down from 26: 23, 21, 19.
        QTest::keyClick(area, Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(area, Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(area, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(pixelSize(), 19);
        QTest::keyClick(area, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(pixelSize(), 21);

        ctrlWheel(120);
        QCOMPARE(pixelSize(), 23);
        // Two notches in one event are two levels: from 23 over 21 to 19.
        ctrlWheel(-240);
        QCOMPARE(pixelSize(), 19);
        // A fine wheel zooms once its steps add up to a notch.
        ctrlWheel(60);
        QCOMPARE(pixelSize(), 19);
        ctrlWheel(60);
        QCOMPARE(pixelSize(), 21);
        // Without Ctrl the wheel scrolls and the size stays.
        ctrlWheel(120, Qt::NoModifier);
        QCOMPARE(pixelSize(), 21);

        // Thirty presses are more than there are levels, so the size must stop at the end.
        for (int i = 0; i < 30; ++i)
            QTest::keyClick(area, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(pixelSize(), 63);
        for (int i = 0; i < 30; ++i)
            QTest::keyClick(area, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(pixelSize(), 11);

        // Wild wheel deltas stop at the ends.
        ctrlWheel(std::numeric_limits<int>::max());
        QCOMPARE(pixelSize(), 63);
        // The lowest int has no positive counterpart, and adding anything negative to it
        // overflows, so this is the hardest delta for the sum of wheel steps.
        ctrlWheel(std::numeric_limits<int>::min());
        QCOMPARE(pixelSize(), 11);

        // Zoom never edits, and the plain keys still type.
        QCOMPARE(area->text(), text);
        QTest::keyClick(area, Qt::Key_0, Qt::ControlModifier);
        // Puts the caret at the end, so the typed characters are appended.
        area->setSelStart(int(text.size()));
        QTest::keyClicks(area, "+-0");
        QCOMPARE(area->text(), text + "+-0");
        QCOMPARE(pixelSize(), 21);
    }

    void zoomChangesDisplayLines()
    {
        // The text has no line break, so any line beyond the first comes from wrapping.
        area->setText(QString(30, QChar(0x0628)) + " " + QString(30, QChar(0x0628)));
        const int lines = area->lineCount();
        auto *zoom = area->findChild<FieldZoom *>();
        QVERIFY(zoom);
        zoom->setLevel(zoomLevelCount() - 1);
        QVERIFY(area->lineCount() > lines);
        zoom->reset();
        QCOMPARE(area->lineCount(), lines);
    }
};

// Widgets and the clipboard need a full QApplication.
QTEST_MAIN(TestFieldTools)
#include "tst_fieldtools.moc"
