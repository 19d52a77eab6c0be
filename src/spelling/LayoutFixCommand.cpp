/*
 * Replaces text typed under the wrong keyboard layout with what the same keys give under the
 * other. It takes the selection, or finds the word before the caret, and lets LayoutFix convert it
 * with the help of the dictionaries. When they cannot decide, the user picks one of the two
 * conversions. The field is changed only at the very end, so the earlier returns leave text, caret
 * and undo history alone.
 */
#include "LayoutFixCommand.h"

#include "CompositionArea.h"
#include "DictionaryService.h"
#include "LayoutFix.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTextCursor>

LayoutFixCommand::LayoutFixCommand(CompositionArea *field, DictionaryService *service)
    : QObject(field), m_field(field), m_service(service)
{
}

void LayoutFixCommand::addEntry(QMenu *menu)
{
    QAction *action = menu->addAction(tr("Fix keyboard layout"));
    action->setToolTip(tr("Converts the selection, or the last word, typed with the wrong keyboard layout"));
    // Run once the menu is gone: it may ask which way to convert.
    connect(action, &QAction::triggered, this, [this] { QMetaObject::invokeMethod(this, &LayoutFixCommand::fix, Qt::QueuedConnection); });
}

bool LayoutFixCommand::fix()
{
    // This is a copy: selecting the word in it does not show in the field until setTextCursor().
    QTextCursor cursor = m_field->textCursor();
    if (!cursor.hasSelection()) {
        // The last word before the caret, spaces after it left alone.
        const QString text = m_field->toPlainText();
        // With "abc def" and two spaces before a caret at 9, end moves back to 7 and start to 4,
        // which selects "def". Letters after the caret are not taken in.
        qsizetype end = cursor.position();
        while (end > 0 && text[end - 1].isSpace())
            --end;
        qsizetype start = end;
        while (start > 0 && !text[start - 1].isSpace())
            --start;
        if (start == end)
            return false;
        cursor.setPosition(int(start));
        cursor.setPosition(int(end), QTextCursor::KeepAnchor);
    }
    const QString typed = cursor.selectedText();
    // Compiled on the first use and kept, even if unusable, so layouts installed later need a
    // restart.
    static const LayoutFix::Layouts layouts = LayoutFix::Layouts::compile();
    if (!layouts.usable()) {
        QMessageBox::warning(m_field, tr("Fix keyboard layout"), tr("The keyboard layouts could not be loaded (is xkb-data installed?)."));
        return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor); // the first use loads the dictionaries
    LayoutFix::Result r = LayoutFix::fix(typed, layouts, *m_service);
    // Restored before the question below, which would otherwise appear under a wait cursor.
    QApplication::restoreOverrideCursor();
    QString replacement = r.text;
    if (!r.decided) {
        QMessageBox ask(QMessageBox::Question, tr("Fix keyboard layout"),
                        tr("No dictionary can tell which layout was meant. Convert to:"), QMessageBox::Cancel, m_field);
        QPushButton *toScript = ask.addButton(r.toArabicScript, QMessageBox::AcceptRole);
        QPushButton *toLatin = ask.addButton(r.toLatin, QMessageBox::AcceptRole);
        ask.exec();
        // Both buttons have the same role, so only the button itself tells them apart. Cancelling
        // or closing the box matches neither.
        if (ask.clickedButton() == toScript)
            replacement = r.toArabicScript;
        else if (ask.clickedButton() == toLatin)
            replacement = r.toLatin;
        else
            return false;
    }
    // Inserting the same text would still add an undo step that changes nothing.
    if (replacement == typed)
        return false;
    // One edit: a single undo brings the typed text back.
    cursor.insertText(replacement);
    // After the insertion the cursor stands behind the new text with nothing selected, ready for
    // typing on.
    m_field->setTextCursor(cursor);
    return true;
}
