/*
 * Builds the main window without showing it and checks the words attached to its buttons and text
 * field. Widgets are looked up by the object names in the key, translation and bottom bar tables,
 * and their texts are compared with what those tables and their helper functions give. A second
 * group of checks spells the announced words out, so a mistake shared by a table and its widget
 * still shows.
 */
#include "BottomBar.h"
#include "KeyDescription.h"
#include "KeyTable.h"
#include "MainWindow.h"
#include "TranslationColumn.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

// The real main window: every key and web button has its name and
// description once the window is built, and the bottom bar keeps its design's
// tool tips (only the banner has one).
class TestWindowTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyButtonDescribed()
    {
        TfrmMain window;
        for (const KeyRow &row : KeyTable::rows()) {
            auto *key = window.findChild<QWidget *>(row.keyName());
            QVERIFY2(key, row.name);
            const KeyText text = keyDescription(row);
            // As a screen reader asks, and as the tool tip shows.
            QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(key);
            // Qt owns the interface and keeps it with the widget, so it is not deleted here.
            QVERIFY(spoken);
            QCOMPARE(spoken->role(), QAccessible::Button);
            QCOMPARE(spoken->text(QAccessible::Name), text.name);
            QCOMPARE(spoken->text(QAccessible::Description), text.description);
            // Sending the event directly skips the hover delay and is handled before sendEvent
            // returns, so the tip can be read on the next line.
            QHelpEvent ask(QEvent::ToolTip, key->rect().center(), key->mapToGlobal(key->rect().center()));
            QCoreApplication::sendEvent(key, &ask);
            QCOMPARE(QToolTip::text(), text.toolTip);
        }
        // The tip is shared by the whole application, and the last key's would otherwise stay up.
        QToolTip::hideText();
        int webButtons = 0;
        for (const TranslationButton &row : kTranslationButtons) {
            auto *button = window.findChild<QWidget *>(QLatin1StringView(row.name));
            QVERIFY2(button, row.name);
            QCOMPARE(button->accessibleName(), translationButtonName(row));
            QCOMPARE(button->accessibleDescription(), translationButtonDescription(row));
            QVERIFY2(button->toolTip().isEmpty(), row.name);
            ++webButtons;
        }
        for (const BottomBarButton &row : kBottomBarButtons) {
            auto *button = window.findChild<QWidget *>(QLatin1StringView(row.name));
            QVERIFY2(button, row.name);
            QCOMPARE(button->accessibleName(), QString::fromUtf8(row.accessibleName));
            // Only its presence is checked here; announcedNames has the exact words.
            QVERIFY2(!button->accessibleDescription().isEmpty(), row.name);
            ++webButtons;
        }
        // Nine translation buttons and five in the bar, About included. The count fails if a table
        // loses a row, which the loops alone would not notice.
        QCOMPARE(webButtons, 14);
    }

    // What a screen reader announces for some of them, word for word.
    void announcedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<QString>("accessibleDescription");
        QTest::newRow("beh") << "SpeedButton42" << "ARABIC LETTER BEH" << "Appends U+0628 ARABIC LETTER BEH";
        QTest::newRow("English") << "SpeedButton96" << "Translate into English"
                                 << "Opens a translation of the text into English in the web browser";
        QTest::newRow("Persian") << "SpeedButton116" << "Translate into Persian"
                                 << "Opens a translation of the text into Persian in the web browser";
        QTest::newRow("web search") << "SpeedButton93" << "Search the web" << "Searches the web with Google for the text";
        QTest::newRow("Facebook") << "SpeedButton92" << "Search Facebook" << "Searches Facebook for the text";
        QTest::newRow("YouTube") << "SpeedButton94" << "Search YouTube" << "Searches YouTube for the text";
        QTest::newRow("About") << "SpeedButton102" << "About" << "Shows the About dialog";
        QTest::newRow("banner") << "SpeedButton103" << "Persian keyboard page"
                                << "Opens the maker's Persian keyboard page";
        QTest::newRow("field") << "Memo1" << "Composed text" << "The text being composed; keys add to its end";
    }
    void announcedNames()
    {
        QFETCH(QString, name);
        TfrmMain window;
        auto *widget = window.findChild<QWidget *>(name);
        QVERIFY(widget);
        // As a screen reader asks.
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(spoken);
        // QTEST compares with the named data column directly, so these two columns need no QFETCH.
        QTEST(spoken->text(QAccessible::Name), "accessibleName");
        QTEST(spoken->text(QAccessible::Description), "accessibleDescription");
    }

    void bottomBarToolTipsAsDesigned()
    {
        TfrmMain window;
        // Uses the found widget without a check, so each name passed must exist in the window.
        const auto tip = [&](const char *name) { return window.findChild<QWidget *>(QLatin1StringView(name))->toolTip(); };
        // The closing space belongs to the tip and is compared too.
        QCOMPARE(tip("SpeedButton103"),
                 QStringLiteral("\u062A\u0639\u0631\u064A\u0628 \u0627\u0644\u062D\u0631\u0648\u0641 "
                                "\u0627\u0644\u0644\u0627\u062A\u064A\u0646\u064A\u0629 "));
        for (const char *name : {"SpeedButton92", "SpeedButton93", "SpeedButton94", "SpeedButton102"})
            QVERIFY2(tip(name).isEmpty(), name);
    }
};

QTEST_MAIN(TestWindowTexts)
#include "tst_windowtexts.moc"
