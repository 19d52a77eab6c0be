#include "BuildSettings.h"
#include "CompositionArea.h"
#include "FlatButton.h"
#include "KeyboardPanel.h"
#include "MainWindow.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

// The main window's frame and regions, as the user gets them at start and
// after resizing.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    TfrmMain *window = nullptr;

    QWidget *region(const char *name) const { return window->findChild<QWidget *>(QLatin1StringView(name)); }

private Q_SLOTS:
    void init()
    {
        window = new TfrmMain;
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    void cleanup()
    {
        delete window;
        window = nullptr;
    }

    void frameAtStart()
    {
        QCOMPARE(window->objectName(), QStringLiteral("frmMain"));
        QCOMPARE(window->size(), QSize(846, 581));
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Vozirod gratuit offert par www.") + QLatin1StringView(BuildSettings::makerHost));

        // Centred on the whole desktop, to the pixel.
        const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
        QCOMPARE(window->pos(), QPoint(desktop.left() + (desktop.width() - 846) / 2,
                                       desktop.top() + (desktop.height() - 581) / 2));

        // Minimize but no maximize; resizable by its border.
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

        QTest::newRow("at start") << QSize(846, 581) << QRect(0, 0, 849, 581) << QRect(1, 1, 847, 202)
                                  << QRect(1, 480, 847, 100) << QRect(1, 203, 106, 277) << QRect(107, 203, 741, 277);
        QTest::newRow("taller") << QSize(846, 700) << QRect(0, 0, 849, 700) << QRect(1, 1, 847, 202)
                                << QRect(1, 599, 847, 100) << QRect(1, 203, 106, 396) << QRect(107, 203, 741, 396);
        QTest::newRow("wider and taller") << QSize(1100, 650) << QRect(0, 0, 849, 650) << QRect(1, 1, 847, 202)
                                          << QRect(1, 549, 847, 100) << QRect(1, 203, 106, 346)
                                          << QRect(107, 203, 741, 346);
    }

    void regions()
    {
        QFETCH(QSize, client);
        window->resize(client);
        QTRY_COMPARE(window->size(), client);
        QTEST(region("Panelkeyb")->geometry(), "outer");
        QTEST(region("Panel1")->geometry(), "composition");
        QTEST(region("Panel3")->geometry(), "bottom");
        QTEST(region("Panel4")->geometry(), "column");
        QTEST(region("Panel2")->geometry(), "keyboard");

        // The composition area fills its region; the picture and the keys keep
        // their places whatever the height.
        QCOMPARE(window->compositionArea()->geometry(), QRect(QPoint(0, 0), region("Panel1")->size()));
        QCOMPARE(region("Image1")->geometry(), QRect(1, 1, 739, 275));
        QCOMPARE(region("SpeedButton114")->geometry(), QRect(129, 260, 71, 17));
    }

    void bottomBarIsWhite()
    {
        QWidget *bottom = region("Panel3");
        QVERIFY(bottom->autoFillBackground());
        QCOMPARE(bottom->palette().color(QPalette::Window), QColor(Qt::white));
    }

    void compositionAreaHasTheFocusAndComesFirst()
    {
        CompositionArea *memo = window->compositionArea();
        QCOMPARE(memo->objectName(), QStringLiteral("Memo1"));
        QCOMPARE(QApplication::focusWidget(), memo);

        QWidget *first = window->nextInFocusChain();
        while (first != window && !(first->focusPolicy() & Qt::TabFocus))
            first = first->nextInFocusChain();
        QCOMPARE(first, memo);

        // A click on a key runs it and leaves the focus where it was.
        auto *panel = window->findChild<KeyboardPanel *>(QStringLiteral("Panel2"));
        QVERIFY(panel);
        const QPoint beh = panel->key(u"SpeedButton42")->geometry().center();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, panel->mapTo(window, beh));
        QCOMPARE(memo->text(), QStringLiteral("\u0628"));
        QCOMPARE(QApplication::focusWidget(), memo);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
