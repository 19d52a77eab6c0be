#include "BuildSettings.h"
#include "ClickThrough.h"
#include "CloseRule.h"
#include "CompositionArea.h"
#include "BlockedLoad.h"
#include "DictionaryService.h"
#include "DwellChoice.h"
#include "DwellClick.h"
#include "FieldSize.h"
#include "FlatButton.h"
#include "KeyboardPanel.h"
#include "MainWindow.h"
#include "Menus.h"
#include "NoticeBar.h"
#include "OtherTyping.h"
#include "Scanner.h"
#include "SetAsideNotes.h"
#include "Settings.h"
#include "ShownWindow.h"

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <thread>

// The main window's frame and regions, as the user gets them at start and
// after resizing.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    ShownWindow window;


private Q_SLOTS:
    void init() { QVERIFY(window.open()); }
    void cleanup() { window.discard(); }

    // Tearing a window down while its dictionary loads returns at once: the
    // load is cancelled, not waited for. The dictionary's word list is a
    // pipe that gives nothing until the test says, so the load is provably
    // still under way when the window goes.
    void destroyingNeverWaitsForADictionary()
    {
        DictionaryService *service = window->dictionaries();
        QVERIFY(service);
        BlockedLoad load;
        QVERIFY(load.start(service));
        window.discard(); // would wait here for ever, the load still under way
        load.release();
        QVERIFY(window.open());
    }

    // What the user sees at start: the window at its designed client size
    // with its caption, minimize but no maximize, resizable by its border.
    // Its place on the desktop is checked on a real X server (e2e_window_frame).
    void frameAtStart()
    {
        QCOMPARE(window->objectName(), QStringLiteral("frmMain"));
        QCOMPARE(window->size(), QSize(846, 581));
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Vozirod gratuit offert par www.") + QLatin1StringView(BuildSettings::makerHost));

        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(window->minimumSize() != window->maximumSize());

        QCOMPARE(window->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(window->font().pixelSize(), 11);
    }

    void regions_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QRect>("outer");
        QTest::addColumn<QRect>("composition");
        QTest::addColumn<QRect>("bottom");
        QTest::addColumn<QRect>("column");
        QTest::addColumn<QRect>("keyboard");

        QTest::newRow("at start") << QSize(846, 581) << QRect(0, 0, 849, 581) << QRect(QPoint(1, 1), kFieldSize)
                                  << QRect(1, 480, 847, 100) << QRect(1, 203, 106, 277) << QRect(107, 203, 741, 277);
        QTest::newRow("taller") << QSize(846, 700) << QRect(0, 0, 849, 700) << QRect(QPoint(1, 1), kFieldSize)
                                << QRect(1, 599, 847, 100) << QRect(1, 203, 106, 396) << QRect(107, 203, 741, 396);
        QTest::newRow("wider and taller") << QSize(1100, 650) << QRect(0, 0, 849, 650) << QRect(QPoint(1, 1), kFieldSize)
                                          << QRect(1, 549, 847, 100) << QRect(1, 203, 106, 346)
                                          << QRect(107, 203, 741, 346);
    }

    void regions()
    {
        QFETCH(QSize, client);
        window->resize(client);
        QTRY_COMPARE(window->size(), client);
        QTEST(window.child("Panelkeyb")->geometry(), "outer");
        QTEST(window.child("Panel1")->geometry(), "composition");
        QTEST(window.child("Panel3")->geometry(), "bottom");
        QTEST(window.child("Panel4")->geometry(), "column");
        QTEST(window.child("Panel2")->geometry(), "keyboard");

        // The composition area fills its region; the picture and the keys keep
        // their places whatever the height.
        QCOMPARE(window->compositionArea()->geometry(), QRect(QPoint(0, 0), window.child("Panel1")->size()));
        QCOMPARE(window.child("Image1")->geometry(), QRect(1, 1, 739, 275));
        QCOMPARE(window.child("SpeedButton114")->geometry(), QRect(129, 260, 71, 17));
    }

    void bottomBarIsWhite()
    {
        QWidget *bottom = window.child("Panel3");
        QVERIFY(bottom->autoFillBackground());
        QCOMPARE(bottom->palette().color(QPalette::Window), QColor(Qt::white));
    }

    void compositionAreaHasTheFocusAndComesFirst()
    {
        CompositionArea *memo = window->compositionArea();
        QCOMPARE(memo->objectName(), QStringLiteral("Memo1"));
        QCOMPARE(QApplication::focusWidget(), memo);

        QWidget *first = window->nextInFocusChain();
        while (first != window.get() && !(first->focusPolicy() & Qt::TabFocus))
            first = first->nextInFocusChain();
        QCOMPARE(first, memo);

        // A click on a key runs it and leaves the focus where it was.
        auto *panel = window->findChild<KeyboardPanel *>(QStringLiteral("Panel2"));
        QVERIFY(panel);
        clickThrough(panel, panel->key(u"SpeedButton42")->geometry().center());
        QCOMPARE(memo->text(), QStringLiteral("\u0628"));
        QCOMPARE(QApplication::focusWidget(), memo);
    }

    // The close rule on the local date: any year after 2015, or any month
    // after January.
    void closeRule_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("opens");
        QTest::newRow("15 Jan 2015") << QDate(2015, 1, 15) << false;
        QTest::newRow("31 Jan 2015") << QDate(2015, 1, 31) << false;
        QTest::newRow("1 Feb 2015") << QDate(2015, 2, 1) << true;
        QTest::newRow("10 Jan 2016") << QDate(2016, 1, 10) << true;
        QTest::newRow("1 Jan 2030") << QDate(2030, 1, 1) << true;
        QTest::newRow("1 Mar 2014") << QDate(2014, 3, 1) << true;
        QTest::newRow("20 Jan 2014") << QDate(2014, 1, 20) << false;
        QTest::newRow("31 Dec 2015") << QDate(2015, 12, 31) << true;
    }
    void closeRule()
    {
        QFETCH(QDate, date);
        QFETCH(bool, opens);
        QCOMPARE(opensPageOnClose(date), opens);
    }

    // The text's menu holds what acts on the text, the window's menu the
    // rest; each fits a small screen, and F10 opens the window's menu from the
    // field with the focus kept there.
    void twoMenus()
    {
        const auto names = [](QMenu *menu) {
            QStringList out;
            for (QAction *a : menu->actions()) {
                if (!a->isSeparator())
                    out << a->text().remove(u'&').section(u'\t', 0, 0);
            }
            return out;
        };
        std::unique_ptr<QMenu> text(window->menus()->textMenu());
        std::unique_ptr<QMenu> rest(window->menus()->windowMenu());
        const QStringList inText = names(text.get()), inRest = names(rest.get());
        for (const char *entry : {"Copy", "Copy as", "Fix Persian text...", "Fix keyboard layout", "Listen"})
            QVERIFY2(inText.contains(QLatin1StringView(entry)), qPrintable(inText.join(u'|')));
        for (const char *entry : {"Recent texts", "Open…", "Save…", "Typing", "Check spelling",
                                  "Show word completions", "Type into other windows", "Show invisible characters", "Size",
                                  "Click by resting the pointer", "Scanning"}) {
            QVERIFY2(inRest.contains(QString::fromUtf8(entry)), qPrintable(inRest.join(u'|')));
            QVERIFY2(!inText.contains(QString::fromUtf8(entry)), entry);
        }
        // At scale 1, on the screen the smallest laptops have.
        QVERIFY2(text->sizeHint().height() <= 400, qPrintable(QString::number(text->sizeHint().height())));
        QVERIFY2(rest->sizeHint().height() <= 400, qPrintable(QString::number(rest->sizeHint().height())));

        auto *button = window->findChild<QWidget *>(QStringLiteral("windowMenuButton"));
        QVERIFY(button && button->isVisible() && !button->accessibleName().isEmpty());
        QTest::keyClick(window->compositionArea(), Qt::Key_F10);
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *shown = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QCOMPARE(names(shown), inRest);
        // Below the button, as a click on it puts it.
        QVERIFY(shown->geometry().top() >= button->mapToGlobal(QPoint(0, button->height())).y() - 1);
        shown->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(QApplication::focusWidget(), window->compositionArea());
    }

    // The Size menu offers only what fits the window's screen (the sizes
    // up to 100 % always); the rest are greyed, saying why.
    void sizesThatFit()
    {
        std::unique_ptr<QMenu> menu(window->menus()->windowMenu());
        auto *sizes = menu->findChild<QMenu *>(QStringLiteral("sizeMenu"));
        QVERIFY(sizes);
        const QSize available = window->screen()->availableGeometry().size();
        int greyed = 0;
        for (const int percent : {75, 100, 125, 150, 200}) {
            auto *a = sizes->findChild<QAction *>(QStringLiteral("size%1").arg(percent));
            QVERIFY(a);
            // The client area as designed and a usual frame, at 100 % here.
            const bool fits = 846 * percent / 100 + 8 <= available.width()
                && 581 * percent / 100 + 40 <= available.height();
            QCOMPARE(a->isEnabled(), fits || percent <= 100);
            if (!a->isEnabled()) {
                QVERIFY(!a->toolTip().isEmpty());
                ++greyed;
            }
        }
        // The offscreen screen is too small for the largest sizes.
        QVERIFY2(greyed > 0, qPrintable(QStringLiteral("%1x%2").arg(available.width()).arg(available.height())));
    }

    // A size chosen is seen at once, by the menu or a shortcut: the window
    // and every key are drawn at the new scale without a new start or a
    // message, the same window with the same text (a ZWNJ and a mark in it),
    // and the size is kept. Back at 100 % by Ctrl+Alt+0.
    void sizeAppliesAtOnce_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("from the menu") << true;
        QTest::newRow("by Ctrl+Alt+-") << false;
    }
    void sizeAppliesAtOnce()
    {
        QFETCH(bool, byMenu);
        const QString text = QStringLiteral("\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u064E\u0645");
        window.field()->setText(text);
        QWidget *key = window.child("SpeedButton42");
        QVERIFY(key);
        const QSize keySize = key->size();
        QCOMPARE(window->windowHandle()->devicePixelRatio(), 1.0);
        QCOMPARE(key->grab().size(), keySize);
        if (byMenu) {
            std::unique_ptr<QMenu> menu(window->menus()->windowMenu());
            auto *a = menu->findChild<QAction *>(QStringLiteral("size75"));
            QVERIFY(a && a->isEnabled());
            a->trigger();
        } else {
            QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier | Qt::AltModifier);
        }
        QTRY_COMPARE(window->windowHandle()->devicePixelRatio(), 0.75);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(window->isVisible());
        // The same layout, drawn smaller: 846 px at 75 % is 634.5 on the
        // screen, which is 847 again, rounded.
        QVERIFY2(qAbs(window->width() - 846) <= 1 && qAbs(window->height() - 581) <= 1,
                 qPrintable(QStringLiteral("%1x%2").arg(window->width()).arg(window->height())));
        QCOMPARE(key->size(), keySize);
        QCOMPARE(key->grab().size(), (QSizeF(keySize) * 0.75).toSize());
        QCOMPARE(window.field()->text(), text);
        QCOMPARE(Settings().windowSize(), std::optional(75));

        QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier | Qt::AltModifier);
        QTRY_COMPARE(window->windowHandle()->devicePixelRatio(), 1.0);
        QCOMPARE(key->grab().size(), keySize);
        QCOMPARE(Settings().windowSize(), std::optional(100));
        QCOMPARE(window.field()->text(), text);
    }

    // What the command line asks for one run reaches the window's features
    // when they are built, and none of it is kept.
    void runChoicesAreForThisRunOnly()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Zarnab.ini"));
        RunChoices run;
        run.scan = Settings::ScanMode::Two;
        run.dwell = true;
        run.dwellDelay = 600;
        {
            TfrmMain frm(std::make_unique<Settings>(path), 100, run);
            QCOMPARE(frm.features().scanner->mode(), Settings::ScanMode::Two);
            QVERIFY(frm.features().dwell->dwell()->isOn());
            QCOMPARE(frm.features().dwell->dwell()->delay(), 600);
        }
        const Settings kept(path);
        QCOMPARE(kept.scanMode(), Settings::ScanMode::Off);
        QVERIFY(!kept.flag(Settings::Flag::Dwell));
        QCOMPARE(kept.dwellDelay(), Settings::kDwellDefault);
        // Without them, the kept choices.
        TfrmMain plain(std::make_unique<Settings>(path), 100);
        QCOMPARE(plain.features().scanner->mode(), Settings::ScanMode::Off);
        QVERIFY(!plain.features().dwell->dwell()->isOn());
    }

    // A file set aside while the program runs (the word lists load on a
    // worker thread) is told in the window, without taking the focus; Escape
    // closes the band. Last: every window of this process would tell it.
    void setAsideFileIsTold()
    {
        NoticeBar *notice = window->noticeBar();
        CompositionArea *memo = window->compositionArea();
        QVERIFY(!notice->isVisible());
        const QString path = QStringLiteral("/data/word-counts.txt");
        std::thread([path] { SetAsideNotes::instance().note(path, path + QStringLiteral(".damaged-1"), QStringLiteral("cut off")); })
            .join();
        QTRY_VERIFY(notice->isVisible());
        QVERIFY2(notice->messages().join(u' ').contains(path + QStringLiteral(".damaged-1")), qPrintable(notice->messages().join(u' ')));
        QVERIFY(!notice->accessibleName().isEmpty());
        QCOMPARE(QApplication::focusWidget(), memo);
        QTRY_VERIFY(memo->geometry().top() > notice->geometry().bottom()); // above the text, not over it
        QTest::keyClick(memo, Qt::Key_Escape);
        QVERIFY(!notice->isVisible());
        QTRY_COMPARE(memo->geometry(), QRect(QPoint(0, 0), window.child("Panel1")->size()));
        // So is what typing into others cannot do safely (note its lent keys).
        const QString lent = QStringLiteral("cannot note the keys it lends");
        Q_EMIT window->features().others->sender()->notice(lent);
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->messages(), QStringList{lent});
        QTest::keyClick(memo, Qt::Key_Escape);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
