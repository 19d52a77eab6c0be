#include "CompositionArea.h"
#include "DictionaryService.h"
#include "LayoutFixCommand.h"

#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// "Fix keyboard layout" in the field: what it converts, and one undo.
class TestLayoutFixCommand : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void convertsSelectionOrLastWord_data();
    void convertsSelectionOrLastWord();
    void menuEntry();

private:
    QTemporaryDir m_data;
    DictionaryService *m_service = nullptr;
};

void TestLayoutFixCommand::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_service = new DictionaryService(this);
    m_service->setDataFolder(m_data.path());
    if (!m_service->waitUntilLoaded(Language::Persian) || !m_service->waitUntilLoaded(Language::Arabic))
        QSKIP("the Persian and Arabic dictionaries are needed");
}

void TestLayoutFixCommand::convertsSelectionOrLastWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart"); // -1: no selection, caret at the end
    QTest::addColumn<int>("selEnd");
    QTest::addColumn<QString>("expected");
    QTest::newRow("last word, trailing space kept") << u"دوست sghl "_qs << -1 << -1 << u"دوست سلام "_qs;
    QTest::newRow("selection of two words") << u"لهف سفشفعس now"_qs << 0 << 10 << u"git status now"_qs;
}

void TestLayoutFixCommand::convertsSelectionOrLastWord()
{
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selEnd);
    QFETCH(QString, expected);
    CompositionArea field;
    LayoutFixCommand command(&field, m_service);
    field.setPlainText(text);
    QTextCursor c = field.textCursor();
    if (selStart >= 0) {
        c.setPosition(selStart);
        c.setPosition(selEnd, QTextCursor::KeepAnchor);
    } else {
        c.movePosition(QTextCursor::End);
    }
    field.setTextCursor(c);
    QVERIFY(command.fix());
    QCOMPARE(field.toPlainText(), expected);
    field.undo();
    QCOMPARE(field.toPlainText(), text);
}

void TestLayoutFixCommand::menuEntry()
{
    CompositionArea field;
    LayoutFixCommand command(&field, m_service);
    QMenu menu;
    command.addEntry(&menu);
    QCOMPARE(menu.actions().size(), 1);
    QCOMPARE(menu.actions().first()->text(), u"Fix keyboard layout"_qs);
    field.setPlainText(u"sghl"_qs);
    field.moveCursor(QTextCursor::End);
    menu.actions().first()->trigger();
    QTRY_COMPARE(field.toPlainText(), u"سلام"_qs); // run once the menu is gone
}

QTEST_MAIN(TestLayoutFixCommand)
#include "tst_layoutfixcommand.moc"
