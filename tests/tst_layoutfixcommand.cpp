#include "CompositionArea.h"
#include "BlockedLoad.h"
#include "DictionaryService.h"
#include "LayoutFixCommand.h"

#include <QFile>
#include <QMenu>
#include <QSignalSpy>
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
    void waitsForTheDictionariesWithoutBlocking_data();
    void waitsForTheDictionariesWithoutBlocking();

private:
    QTemporaryDir m_data;
    QTemporaryDir m_small; // two tiny dictionaries, quick to load again and again
    DictionaryService *m_service = nullptr;
};

void TestLayoutFixCommand::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_service = new DictionaryService(this);
    m_service->setDataFolder(m_data.path());
    if (!m_service->waitUntilLoaded(Language::Persian) || !m_service->waitUntilLoaded(Language::Arabic))
        QSKIP("the Persian and Arabic dictionaries are needed");
    for (const char *name : {"fa_IR", "ar"}) {
        QFile aff(m_small.filePath(QLatin1StringView(name) + u".aff"_qs));
        QFile dic(m_small.filePath(QLatin1StringView(name) + u".dic"_qs));
        QVERIFY(aff.open(QIODevice::WriteOnly) && dic.open(QIODevice::WriteOnly));
        aff.write("SET UTF-8\n");
        dic.write(u"2\nسلام\nدوست\n"_qs.toUtf8());
    }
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
    command.fix(); // at once, or once the layouts are compiled
    QTRY_COMPARE(field.toPlainText(), expected);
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

// With the dictionaries not loaded yet, the command returns at once and
// converts the words when they are ready: where they have moved to if text
// was written before them, and not at all if they were edited themselves.
void TestLayoutFixCommand::waitsForTheDictionariesWithoutBlocking_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("editAt");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("converted");
    QTest::newRow("nothing written meanwhile") << u"دوست sghl"_qs << 0 << 0 << QString() << u"دوست سلام"_qs << true;
    // A ZWNJ and a mark before the word shift it by code units.
    QTest::newRow("written before the words") << u"دوست sghl"_qs << 0 << 0 << u"می‌خوانَم "_qs
                                              << u"می‌خوانَم دوست سلام"_qs << true;
    QTest::newRow("written right after the words") << u"دوست sghl"_qs << 9 << 0 << u"!"_qs << u"دوست سلام!"_qs << true;
    QTest::newRow("the words edited") << u"دوست sghl"_qs << 6 << 1 << u"x"_qs << u"دوست sxhl"_qs << false;
    QTest::newRow("the words deleted") << u"دوست sghl"_qs << 4 << 5 << QString() << u"دوست"_qs << false;
}

void TestLayoutFixCommand::waitsForTheDictionariesWithoutBlocking()
{
    QFETCH(QString, text);
    QFETCH(int, editAt);
    QFETCH(int, removed);
    QFETCH(QString, inserted);
    QFETCH(QString, expected);
    QFETCH(bool, converted);
    // Held back behind another load, so that the fix cannot find it done.
    BlockedLoad before;
    QVERIFY(before.start());
    DictionaryService fresh; // nothing loaded yet
    fresh.setDataFolder(m_data.path());
    fresh.setSearchPath({m_small.path()});
    CompositionArea field;
    LayoutFixCommand command(&field, &fresh);
    QSignalSpy finished(&command, &LayoutFixCommand::finished);
    QSignalSpy note(&command, &LayoutFixCommand::note);
    field.setPlainText(text);
    field.moveCursor(QTextCursor::End);
    QVERIFY(!command.fix());
    QVERIFY(command.isPending());
    QCOMPARE(note.size(), 1);
    QCOMPARE(field.toPlainText(), text);

    QTextCursor edit(field.document());
    edit.setPosition(editAt);
    edit.setPosition(editAt + removed, QTextCursor::KeepAnchor);
    edit.insertText(inserted);
    before.release();
    const int caret = field.textCursor().position();

    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.first().first().toBool(), converted);
    QCOMPARE(field.toPlainText(), expected);
    QVERIFY(!command.isPending());
    if (converted) {
        // The caret stays where the user left it, as the edit moved it.
        QCOMPARE(field.textCursor().position(), caret + int(expected.size() - text.size() - inserted.size() + removed));
        field.undo();
        QCOMPARE(field.toPlainText(), text.left(editAt) + inserted + text.mid(editAt + removed));
    } else {
        QCOMPARE(note.size(), 2);
    }
}

QTEST_MAIN(TestLayoutFixCommand)
#include "tst_layoutfixcommand.moc"
