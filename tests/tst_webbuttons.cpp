// The translation column and the bottom bar, clicked through the window as a
// user would, with the browser replaced by a recorder.
#include "About.h"
#include "AddressRecorder.h"
#include "BottomBar.h"
#include "BuildSettings.h"
#include "ClickThrough.h"
#include "CloseRule.h"
#include "CompositionArea.h"
#include "MainWindow.h"
#include "ShownWindow.h"
#include "OpenAddress.h"
#include "TranslationColumn.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDirIterator>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>

namespace {

// Four letters of two UTF-8 bytes each, hence the eight escapes in the encoded form below.
const QString kSalam = QStringLiteral("\u0633\u0644\u0627\u0645");
const QString kSalamEncoded = QStringLiteral("%D8%B3%D9%84%D8%A7%D9%85");

// Ends with the slash after the language code, so a test appends the encoded query directly, or
// nothing when the text is empty.
QString translation(const QString &code)
{
    return QLatin1StringView("https://") + QLatin1StringView(BuildSettings::translationHost)
           + QLatin1StringView("/#auto/") + code + QLatin1Char('/');
}

const QString kPersianKeyboardPage = QLatin1StringView("http://") + QLatin1StringView(BuildSettings::makerHost)
                                     + QLatin1StringView("/farsi-persian/index.php?clavier=persan");

} // namespace

// Each test sets the field's text, clicks at a point in a panel and compares the addresses the
// recorder collected. The recorder lives as long as the test object, while the window is opened
// and discarded for every data row.
class TestWebButtons : public QObject
{
    Q_OBJECT

private:
    ShownWindow window;
    AddressRecorder recorder;

    CompositionArea *memo() const { return window.field(); }
    const QStringList &opened() const { return recorder.opened(); }

private Q_SLOTS:
    void init()
    {
        // The recorder outlives the rows, so addresses from an earlier one would otherwise be
        // counted here.
        recorder.clear();
        QVERIFY(window.open());
    }
    void cleanup() { window.discard(); }

    // Each entry at a point where the user sees it, and its button as its
    // table row places it.
    void translationEntries_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("click"); // in the column
        QTest::addColumn<QString>("code");
        QTest::newRow("Persian") << "SpeedButton116" << QPoint(50, 38) << "fa";
        QTest::newRow("Arabic") << "SpeedButton115" << QPoint(50, 66) << "ar";
        QTest::newRow("French") << "SpeedButton95" << QPoint(50, 92) << "fr";
        QTest::newRow("English") << "SpeedButton96" << QPoint(50, 117) << "en";
        QTest::newRow("Spanish") << "SpeedButton97" << QPoint(50, 149) << "es";
        QTest::newRow("Italian") << "SpeedButton98" << QPoint(50, 179) << "it";
        QTest::newRow("German") << "SpeedButton99" << QPoint(50, 204) << "de";
        QTest::newRow("Turkish") << "SpeedButton100" << QPoint(50, 229) << "tr";
        QTest::newRow("Russian") << "SpeedButton101" << QPoint(50, 258) << "ru";
    }
    // First ties the button to its table row, then clicks the same point with plain, two-line and
    // empty text. The recorder is not cleared in between, so the final comparison checks the order
    // too.
    void translationEntries()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, click);
        QFETCH(QString, code);
        QWidget *column = window.child("Panel4");
        auto *button = column->findChild<QAbstractButton *>(name);
        QVERIFY(button);
        // findChild also looks in deeper levels, and the geometry compared below is relative to
        // the parent, so it means a place in the column only for a direct child.
        QCOMPARE(button->parentWidget(), column);
        const auto row = std::find_if(kTranslationButtons.begin(), kTranslationButtons.end(),
                                      [&](const TranslationButton &r) { return name == QLatin1StringView(r.name); });
        // Has to come before the row is used: for an unknown name the iterator is the end of the
        // table.
        QVERIFY(row != kTranslationButtons.end());
        QCOMPARE(button->geometry(), row->rect);
        QCOMPARE(QString::fromLatin1(row->code), code);

        memo()->setText(kSalam);
        clickThrough(column, click);
        memo()->setText(QStringLiteral("a\r\nb"));
        clickThrough(column, click);
        memo()->setText(QString());
        clickThrough(column, click);
        QCOMPARE(opened(), (QStringList{translation(code) + kSalamEncoded, translation(code) + "a%0Ab",
                                        translation(code)}));
    }

    // Where two rectangles share rows, the later button takes the click.
    // The column's picture stretches as the window grows; a click on the
    // middle of a label opens that label's language at every height (the
    // labels' middles at the designed height, moved with the picture).
    void translationEntriesAfterGrowing_data()
    {
        QTest::addColumn<int>("extra");
        QTest::newRow("as designed") << 0;
        QTest::newRow("150 px taller") << 150;
        QTest::newRow("300 px taller") << 300;
    }
    void translationEntriesAfterGrowing()
    {
        QFETCH(int, extra);
        const struct {
            int y; // the label's middle in the column as designed
            const char *code;
        } labels[] = {{38, "fa"}, {66, "ar"}, {92, "fr"}, {117, "en"}, {149, "es"},
                      {179, "it"}, {204, "de"}, {229, "tr"}, {258, "ru"}};
        QWidget *column = window.child("Panel4");
        const int designed = column->height();
        window->resize(window->width(), window->height() + extra);
        // The layout may follow the window's resize only once events are handled, so this waits
        // for the new height before any click position is worked out from it.
        QTRY_COMPARE(column->height(), designed + extra);
        memo()->setText(kSalam);
        for (const auto &label : labels) {
            recorder.clear();
            // Scales the designed position with the column. At a designed height of 277, growing
            // by 150 gives 427, and Russian's 258 moves to 258 * 427 / 277 = 397.7, so the click
            // lands at 398. Working in qreal lets the result be rounded instead of cut off.
            clickThrough(column, QPoint(50, qRound(label.y * qreal(column->height()) / designed)));
            QCOMPARE(opened(), QStringList{translation(QLatin1StringView(label.code)) + kSalamEncoded});
        }
    }

    // Points on the edges between neighbours. At x = 50 Arabic still takes row 80 and French gets
    // row 81, so moving a rectangle by one pixel there changes the result. An empty code means
    // that the click must open nothing.
    void translationStacking_data()
    {
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<QString>("code");
        QTest::newRow("Arabic over French") << QPoint(50, 80) << "ar";
        QTest::newRow("English over French") << QPoint(50, 103) << "en";
        QTest::newRow("French below them") << QPoint(50, 81) << "fr";
        QTest::newRow("Arabic's right edge") << QPoint(100, 70) << "ar";
        QTest::newRow("Persian's right edge") << QPoint(101, 30) << "fa";
        QTest::newRow("left of Arabic") << QPoint(3, 60) << "";
        QTest::newRow("heading") << QPoint(50, 10) << "";
    }
    void translationStacking()
    {
        QFETCH(QPoint, click);
        QFETCH(QString, code);
        memo()->setText(QStringLiteral("x"));
        clickThrough(window.child("Panel4"), click);
        QCOMPARE(opened(), code.isEmpty() ? QStringList() : QStringList{translation(code) + "x"});
    }

    void columnPictureUnderTheEntries()
    {
        // The stretched picture shows a field (not the black ground) under the
        // middle of every entry, and black above the first one's heading gap.
        QWidget *column = window.child("Panel4");
        auto *picture = column->findChild<QWidget *>(QStringLiteral("Image2"));
        QVERIFY(picture);
        // The picture fills the whole column, so its height stands for the column's in the last
        // check.
        QCOMPARE(picture->geometry(), column->rect());
        const QImage shot = column->grab().toImage();
        // Lightness runs from 0 for black to 255, so anything above 60 is clearly not the ground.
        // The sample lies 8 px in from the button's left edge, at half its height. Widget
        // coordinates are used directly as image coordinates, which needs one image pixel per
        // logical pixel.
        for (auto *button : column->findChildren<QAbstractButton *>()) {
            const QRect r = button->geometry();
            const QColor c = shot.pixelColor(r.left() + 8, r.center().y());
            QVERIFY2(c.lightness() > 60, qPrintable(button->objectName()));
        }
        QCOMPARE(shot.pixelColor(1, 1), QColor(Qt::black));

        // It follows the column when the window grows.
        window->resize(window->width(), window->height() + 100);
        // The designed 277 plus the 100 added to the window. The wait gives the layout time to
        // pass the new size on.
        QTRY_COMPARE(picture->height(), 377);
    }

    // The searches send the whole text, so a line break arrives as %0D%0A where the translation
    // buttons send %0A. The banner opens the same page whatever the field holds.
    void searchButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("click"); // in the bar, where the user sees the button
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("address");
        // The query is appended after arg() has run; an escape such as %26 looks like a place
        // marker and must not be in the string while arg() searches it.
        const QString social = QStringLiteral("https://%1/search.php?q=").arg(BuildSettings::socialSearchHost);
        const QString web = QStringLiteral("http://%1/#hl=fr&q=").arg(BuildSettings::webSearchHost);
        const QString video =
            QStringLiteral("http://%1/results?search_type=&search_query=").arg(BuildSettings::videoSearchHost);
        const QPoint fb(602, 50), g(785, 49), yt(694, 48), banner(318, 49);
        QTest::newRow("Facebook") << "SpeedButton92" << fb << kSalam << social + kSalamEncoded;
        QTest::newRow("Facebook two lines") << "SpeedButton92" << fb << "a\r\nb" << social + "a%0D%0Ab";
        QTest::newRow("Google") << "SpeedButton93" << g << "x&y" << web + "x%26y";
        QTest::newRow("Google two lines") << "SpeedButton93" << g << "a\r\nb" << web + "a%0D%0Ab";
        QTest::newRow("YouTube") << "SpeedButton94" << yt << kSalam << video + kSalamEncoded;
        QTest::newRow("YouTube empty") << "SpeedButton94" << yt << "" << video;
        QTest::newRow("banner") << "SpeedButton103" << banner << kSalam << kPersianKeyboardPage;
        QTest::newRow("banner empty") << "SpeedButton103" << banner << "" << kPersianKeyboardPage;
    }
    void searchButtons()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, click);
        QFETCH(QString, text);
        QFETCH(QString, address);
        QWidget *bar = window.child("Panel3");
        auto *button = bar->findChild<QAbstractButton *>(name);
        QVERIFY(button);
        const auto row = std::find_if(kBottomBarButtons.begin(), kBottomBarButtons.end(),
                                      [&](const BottomBarButton &r) { return name == QLatin1StringView(r.name); });
        QVERIFY(row != kBottomBarButtons.end());
        QCOMPARE(button->geometry(), row->rect);
        memo()->setText(text);
        clickThrough(bar, click);
        // A list of one also rules out a second address from the same click.
        QCOMPARE(opened(), QStringList{address});
    }

    void bottomBarLook()
    {
        QWidget *bar = window.child("Panel3");
        QCOMPARE(bar->palette().color(QPalette::Window), QColor(Qt::white));
        QStringList stacking;
        // children() holds direct children from the bottom of the stack to the top, so this order
        // decides which button is in front where two overlap. The cast leaves out children that
        // are not buttons.
        for (QObject *child : bar->children()) {
            if (qobject_cast<QAbstractButton *>(child))
                stacking << child->objectName();
        }
        QCOMPARE(stacking, (QStringList{"SpeedButton92", "SpeedButton93", "SpeedButton94", "SpeedButton102",
                                        "SpeedButton103"}));
        for (const QString &name : stacking) {
            auto *button = bar->findChild<QAbstractButton *>(name);
            const bool banner = name == QLatin1StringView("SpeedButton103");
            // The tip ends with a space, which the exact comparison keeps.
            QCOMPARE(button->toolTip(), banner ? QStringLiteral("تعريب الحروف اللاتينية ") : QString());
            QCOMPARE(button->cursor().shape(), banner ? Qt::PointingHandCursor : Qt::ArrowCursor);
            // A button that took the focus on a click would pull it away from the field;
            // clicksLeaveTheTextAlone checks the effect.
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        }

        // Faces are drawn over the white bar: the middle of each button shows
        // some of its picture.
        const QImage shot = bar->grab().toImage();
        for (const QString &name : stacking) {
            const QRect r = bar->findChild<QWidget *>(name)->geometry();
            // Samples every third pixel both ways and counts those that are not white. A face of
            // 60 by 30 would give 20 * 10 = 200 samples, of which more than 40 must be coloured,
            // so a few stray pixels don't pass for a picture.
            int coloured = 0;
            for (int y = r.top(); y <= r.bottom(); y += 3) {
                for (int x = r.left(); x <= r.right(); x += 3)
                    coloured += shot.pixelColor(x, y) != QColor(Qt::white);
            }
            QVERIFY2(coloured > 40, qPrintable(name));
        }
    }

    void aboutButton()
    {
        auto *button = window.child("Panel3")->findChild<QAbstractButton *>(QStringLiteral("SpeedButton102"));
        QVERIFY(button);
        // Picks the row by position, so reordering the table means changing this index.
        QCOMPARE(button->geometry(), kBottomBarButtons[3].rect);
        QCOMPARE(button->text(), QStringLiteral("About"));
        QCOMPARE(button->font().family(), QStringLiteral("Tahoma"));
        // QFont gives -1 here when the size was set in points, so this also requires a size in
        // pixels.
        QCOMPARE(button->font().pixelSize(), 13);
        QVERIFY(button->font().bold());
    }

    // None of the web buttons touches the text, the caret, the selection or
    // the focus.
    void clicksLeaveTheTextAlone()
    {
        memo()->setText(QStringLiteral("ab\r\ncd"));
        // Four units from offset 1: b, CR, LF and c. The selection spans the break, so a change to
        // either line would show.
        memo()->setSelection(1, 4);
        memo()->setFocus();
        // Focus arrives only once the window is active, and the comparisons in the loop need it in
        // place beforehand.
        QTRY_COMPARE(QApplication::focusWidget(), memo());
        const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
        int webButtons = 0;
        for (QAbstractButton *button : buttons) {
            // About is left out because its modal dialog would hold up the loop. Buttons outside
            // the two panels are not web buttons.
            if (button->objectName() == QLatin1StringView("SpeedButton102")
                || !button->parentWidget()->objectName().contains(QRegularExpression("^Panel[34]$")))
                continue;
            ++webButtons;
            clickThrough(button, QPoint(button->width() / 2, button->height() / 2));
            QCOMPARE(memo()->text(), QStringLiteral("ab\r\ncd"));
            QCOMPARE(memo()->selStart(), 1);
            QCOMPARE(memo()->selLength(), 4);
            QCOMPARE(QApplication::focusWidget(), memo());
        }
        // Nine translation buttons and four in the bar. Without the count, a renamed panel would
        // leave the loop with nothing to check and the test would still pass.
        QCOMPARE(webButtons, 13);
        QCOMPARE(opened().size(), 13);
    }

    void aboutIsModal()
    {
        // Not made before it is first wanted.
        QVERIFY(!window->findChild<TAboutBox *>());
        // Asking for the box creates it, so the timer below can refer to the dialog that the click
        // will show.
        TAboutBox &box = *window->aboutBox();
        // A failed check inside the lambda returns only from the lambda. This flag tells the test
        // whether the checks ran to their end.
        bool checked = false;
        // Has to be set up before the click, which does not return until the dialog closes. The
        // timer fires in the event loop that runs meanwhile.
        QTimer::singleShot(0, this, [&] {
            // Whatever fails below, the dialog must not stay open.
            const auto closeAnyway = qScopeGuard([&] {
                if (box.isVisible())
                    box.reject();
            });
            QTRY_VERIFY(box.isVisible());
            QCOMPARE(QApplication::activeModalWidget(), &box);
            // The main window takes no clicks while the dialog is up.
            memo()->setText(QStringLiteral("x"));
            clickThrough(window.child("Panel4"), QPoint(50, 117));
            clickThrough(window.child("Panel3"), QPoint(780, 50));
            QVERIFY(opened().isEmpty());
            // Return has to close the dialog as accepted. The guard would reject it, so the result
            // checked after the click shows which of the two ended it.
            QTest::keyClick(&box, Qt::Key_Return);
            checked = true;
        });
        clickThrough(window.child("Panel3"), QPoint(50, 50));
        QVERIFY(checked);
        QVERIFY(!box.isVisible());
        QCOMPARE(box.result(), int(QDialog::Accepted));

        // The main window works again afterwards.
        clickThrough(window.child("Panel4"), QPoint(50, 117));
        // The x was put in the field while the dialog was up: modality stops the user's input, not
        // calls from code. One address in the list also means that the blocked clicks were not
        // delivered late.
        QCOMPARE(opened(), QStringList{translation("en") + "x"});
    }

    // A text too long for the browser's address is not dropped in silence:
    // a message says so, and offers the selection when there is one.
    void tooLongForTheBrowser_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<QString>("expected"); // when the selection is sent
        QTest::newRow("translation") << "Panel4" << QPoint(50, 117) << translation("en") + kSalamEncoded + "%0A" + kSalamEncoded;
        QTest::newRow("web search") << "Panel3" << QPoint(785, 49)
                                    << QStringLiteral("http://%1/#hl=fr&q=").arg(BuildSettings::webSearchHost)
                                           + kSalamEncoded + "%0D%0A" + kSalamEncoded;
    }
    void tooLongForTheBrowser()
    {
        QFETCH(QString, panel);
        QFETCH(QPoint, click);
        QFETCH(QString, expected);

        // About 32 000 units of Arabic, in lines of ordinary length.
        QString text;
        // Each line has 4 + 1 + 5 + 1 + 3 letters and spaces plus CR LF, 16 units, so 2000 lines
        // make 32 000. Encoding makes it much longer, as every Arabic letter turns into six
        // characters.
        for (int i = 0; i < 2000; ++i)
            text += QStringLiteral("\u0633\u0644\u0627\u0645 \u0639\u0644\u064A\u0643\u0645 \u0628\u0643\u0645\r\n");
        memo()->setText(kSalam + "\r\n" + kSalam + "\r\n" + text);

        for (const bool withSelection : {false, true}) {
            // Ten units from the start cover the first two lines without the second's break: 4 + 2
            // + 4. The other pass only puts the caret at 3 and selects nothing.
            memo()->setSelection(withSelection ? 0 : 3, withSelection ? 10 : 0);
            QString said;
            bool sent = false;
            // As with the About dialog, the click blocks while the message is open, so the timer
            // is set first. The guard closes whatever dialog is left, or a failed check would
            // leave the click waiting.
            QTimer::singleShot(0, this, [&] {
                const auto closeAnyway = qScopeGuard([] {
                    if (auto *box = QApplication::activeModalWidget())
                        box->close();
                });
                QTRY_VERIFY(QApplication::activeModalWidget());
                QWidget *box = QApplication::activeModalWidget();
                QCOMPARE(box->objectName(), QStringLiteral("tooLongMessage"));
                // Qt's own object name for the text label of a message box. The text is copied out
                // because it is examined after the box has closed.
                said = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text();
                auto *send = box->findChild<QAbstractButton *>(QStringLiteral("sendSelection"));
                // The button must be missing without a selection, not merely disabled.
                QCOMPARE(send != nullptr, withSelection);
                if (send) {
                    send->click();
                    sent = true;
                }
            });
            clickThrough(window.child(qPrintable(panel)), click);
            // The message has to give both the text's length and the limit, written with the
            // locale's digits and grouping, so plain digits would not match where thousands are
            // separated.
            QVERIFY2(said.contains(QLocale().toString(memo()->textLength())), qPrintable(said));
            QVERIFY2(said.contains(QLocale().toString(kMaxAddressLength)), qPrintable(said));
            QCOMPARE(sent, withSelection);
            // Closing the message without sending opens nothing; sending opens the selection
            // alone, encoded in the way of the button clicked.
            QCOMPARE(opened(), withSelection ? QStringList{expected} : QStringList());
            recorder.clear();
        }
    }

    void closingOpensThePage()
    {
        window->close();
        // Whether closing opens the page depends on the date, so the expectation asks the same
        // rule for today and the test can run on any day.
        QCOMPARE(opened(), opensPageOnClose(QDate::currentDate()) ? QStringList{kPersianKeyboardPage} : QStringList());
        QVERIFY(!window->isVisible());
    }

    void artworkLoads()
    {
        QStringList files;
        for (const char *dir : {":/web", ":/about"}) {
            QDirIterator it(QLatin1StringView(dir), QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
        }
        // If the resources were not linked in, the list would be empty and the loop below would
        // pass without checking a file.
        QVERIFY(files.size() >= 8);
        for (const QString &file : files)
            QVERIFY2(QSvgRenderer(file).isValid(), qPrintable(file));
    }
};

QTEST_MAIN(TestWebButtons)
#include "tst_webbuttons.moc"
