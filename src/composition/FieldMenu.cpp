/*
 * Builds the field's menu entries and wires them to the text and the overlay. The copy entries are
 * made from the table in copyAsEntries(); choosing one reads the selection or the whole text at
 * that moment, converts it and puts it on the clipboard.
 */
#include "FieldMenu.h"

#include "CompositionArea.h"
#include "CopyAs.h"
#include "InvisibleOverlay.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

FieldMenu::FieldMenu(CompositionArea *field, InvisibleOverlay *overlay)
    : QObject(field)
    , m_field(field)
    , m_overlay(overlay)
{
}

QString FieldMenu::sourceText() const
{
    // selStart() and selLength() count CR LF units, so they index text() and not the document's
    // own characters.
    const QString text = m_field->text();
    if (m_field->selLength() > 0)
        return text.mid(m_field->selStart(), m_field->selLength());
    return text;
}

void FieldMenu::addCopyAs(QMenu *menu)
{
    QMenu *copyAs = menu->addMenu(tr("Copy as"));
    copyAs->setObjectName(QStringLiteral("copyAsMenu"));
    const bool empty = m_field->document()->isEmpty();
    for (const CopyAsEntry &entry : copyAsEntries()) {
        QAction *action = copyAs->addAction(copyAsLabel(entry));
        action->setObjectName(QString::fromLatin1(entry.objectName));
        action->setEnabled(!empty);
        const auto convert = entry.convert;
        connect(action, &QAction::triggered, this, [this, convert] {
            // Line ends as the plain Copy gives them.
            QString converted = convert(sourceText());
            converted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            QGuiApplication::clipboard()->setText(converted);
        });
    }
}

void FieldMenu::addInvisibleToggle(QMenu *menu)
{
    QAction *show = menu->addAction(tr("Show invisible characters"));
    show->setObjectName(QStringLiteral("showInvisibleChars"));
    show->setCheckable(true);
    // Set before the connection is made, so that showing the current state does not call
    // setShown().
    show->setChecked(m_overlay->isShown());
    connect(show, &QAction::toggled, m_overlay, &InvisibleOverlay::setShown);
}
