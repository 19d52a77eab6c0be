#include "CompositionArea.h"
#include "FlatButton.h"
#include "KeyVariants.h"
#include "KeyWriting.h"
#include "KeyboardPanel.h"
#include "MainWindow.h"
#include "Menus.h"
#include "Scanner.h"
#include "ShownWindow.h"
#include "StripHost.h"
#include "VariantPopup.h"

#include <QAction>
#include <QMenu>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(WritingMode)

// Scanning the real window: the switch keys move and choose and never reach
// the field, a held choice scans the variants. (That the highlight is the
// accessible focus is read through AT-SPI in e2e_scan_focus.)
class TestScanner : public QObject
{
    Q_OBJECT

    ShownWindow window;

    Scanner *scanner() const { return window->features().scanner; }
    QString field() const { return window.field()->toPlainText(); }
    void press(Qt::Key key) { QTest::keyClick(window.field(), key); }
    // The names of the keys that write `texts` in `mode`, as describe()
    // lists them, a space after each.
    static QString named(std::initializer_list<QStringView> texts, WritingMode mode = WritingMode::Latin)
    {
        QString out;
        for (const QStringView t : texts)
            out += KeyVariants::keysWriting(t.toString(), mode).value(0) + u' ';
        return out;
    }
    // Moves with Space until the highlight is on `what` (a group holding a
    // key, or "item NAME").
    bool moveTo(const QString &what)
    {
        for (int i = 0; i < 40; ++i) {
            const QString d = scanner()->describe();
            if (what.startsWith(u"item ") ? d == what : d.startsWith(u"group ") && d.split(u' ').contains(what))
                return true;
            press(Qt::Key_Space);
        }
        return false;
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(window.open());
        scanner()->setMode(Settings::ScanMode::Two);
        QTRY_VERIFY(!scanner()->model().isEmpty());
    }
    void cleanup()
    {
        scanner()->setMode(Settings::ScanMode::Off);
        window.discard();
    }

    void twoSwitches()
    {
        // No words yet: the most used keys first (space, alef, ...), then
        // the keyboard's rows, top to bottom.
        QVERIFY(scanner()->describe().startsWith(QStringLiteral("group 0: ") + named({u" ", u"\u0627"})));
        press(Qt::Key_Space);
        QVERIFY(scanner()->describe().startsWith(QStringLiteral("group 1: ") + named({u"\u20AC"})));
        QVERIFY(moveTo(keyWriting(u"\u0628")));
        press(Qt::Key_Return);
        QVERIFY(moveTo(QStringLiteral("item ") + keyWriting(u"\u0628")));
        press(Qt::Key_Return);
        QCOMPARE(field(), QStringLiteral("ب"));
        QVERIFY(scanner()->describe().startsWith(u"group 0: "));
        // Other keys still type.
        QTest::keyClicks(window.field(), QStringLiteral("x"));
        QCOMPARE(field(), QStringLiteral("بx"));
    }

    void mostUsedFollowTheMode_data()
    {
        QTest::addColumn<WritingMode>("mode");
        QTest::addColumn<QString>("first");
        QTest::newRow("persian: yeh third") << WritingMode::Persian << named({u" ", u"\u0627", u"\u06CC"}, WritingMode::Persian);
        QTest::newRow("arabic: lam third") << WritingMode::Arabic << named({u" ", u"\u0627", u"\u0644"}, WritingMode::Arabic);
    }
    // The keys write the mode's letters: the most used are the mode's, at
    // the next press of a switch.
    void mostUsedFollowTheMode()
    {
        QFETCH(WritingMode, mode);
        QFETCH(QString, first);
        window->findChild<KeyboardPanel *>()->setWritingMode(mode);
        press(Qt::Key_Space);
        QVERIFY2(scanner()->describe().startsWith(QStringLiteral("group 0: ") + first), qPrintable(scanner()->describe()));
        QCOMPARE(field(), QString());
    }

    // Return held on alef opens its variants, scanned as the only group;
    // a variant chosen closes them and writes it.
    void heldChoiceScansVariants()
    {
        QVERIFY(moveTo(keyWriting(u"\u0627")));
        press(Qt::Key_Return);
        QVERIFY(moveTo(QStringLiteral("item ") + keyWriting(u"\u0627")));
        QTest::keyPress(window.field(), Qt::Key_Return);
        QTRY_VERIFY(window->findChild<KeyboardPanel *>()->openPopup());
        QTest::keyRelease(window.field(), Qt::Key_Return);
        QCOMPARE(field(), QString());
        VariantPopup *popup = window->findChild<KeyboardPanel *>()->openPopup();
        QCOMPARE(scanner()->model().groups().size(), size_t(1));
        QCOMPARE(scanner()->model().groups()[0].items.size(), size_t(popup->keys().size()));
        press(Qt::Key_Return);
        press(Qt::Key_Space);
        QVERIFY2(scanner()->describe().startsWith(u"item "), qPrintable(scanner()->describe()));
        // Words that come to the strip meanwhile leave the popup's round be.
        const QString on = scanner()->describe();
        auto *strip = window->findChild<StripHost *>();
        QVERIFY(strip);
        strip->setUp(StripHost::Candidates, QStringLiteral("test"), [](int) {});
        const quint64 before = strip->generation();
        strip->setItems(StripHost::Candidates, {{QStringLiteral("\u0628\u0627"), {}}});
        QTRY_VERIFY(strip->generation() != before);
        strip->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(scanner()->describe(), on);
        QVERIFY(scanner()->model().highlight().intersects(popup->geometry()));
        press(Qt::Key_Return);
        QTRY_VERIFY(!window->findChild<KeyboardPanel *>()->openPopup());
        const QStringList variants = KeyVariants::of(*KeyTable::lookup(keyWriting(u"\u0627")), WritingMode::Latin);
        QVERIFY2(variants.indexOf(field()) > 0, qPrintable(field()));
        QVERIFY(scanner()->describe().startsWith(u"group 0: "));
    }

    // The window's menu sets the mode and the pace at once, and keeps them.
    void menuChoicesKept()
    {
        std::unique_ptr<QMenu> menu(window->menus()->windowMenu());
        auto *one = menu->findChild<QAction *>(QStringLiteral("scanOne"));
        auto *pace = menu->findChild<QAction *>(QStringLiteral("scanPace2000"));
        QVERIFY(one && pace);
        QVERIFY(!one->isChecked());
        one->trigger();
        pace->trigger();
        QCOMPARE(scanner()->mode(), Settings::ScanMode::One);
        QCOMPARE(scanner()->pace(), 2000);
        Settings kept;
        QCOMPARE(kept.scanMode(), Settings::ScanMode::One);
        QCOMPARE(kept.scanPace(), 2000);
        std::unique_ptr<QMenu> again(window->menus()->windowMenu());
        QVERIFY(again->findChild<QAction *>(QStringLiteral("scanOne"))->isChecked());
        kept.setScanMode(Settings::ScanMode::Off);
        kept.sync();
    }

    // Menus keep Return; with scanning off the keys reach the field again.
    void offGivesTheKeysBack()
    {
        scanner()->setMode(Settings::ScanMode::Off);
        press(Qt::Key_Space);
        QCOMPARE(field(), QStringLiteral(" "));
    }
};

QTEST_MAIN(TestScanner)
#include "tst_scanner.moc"
