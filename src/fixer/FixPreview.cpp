/*
 * Shows the changes the fixer proposes for a stretch of the document and writes them into it on
 * Apply. The constructor copies that stretch and its start once; find() works out the changes from
 * the copy and fills the list, again whenever the digits box is toggled; apply() puts the same
 * changes into the document. Their positions count from the start of the copy, so they hold only
 * while the document stays as it was when the dialog opened.
 */
#include "FixPreview.h"

#include "CharName.h"
#include "CompositionArea.h"
#include "FixCells.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

FixPreview::FixPreview(CompositionArea *field, const Dictionary *persian, QWidget *parent)
    : QDialog(parent ? parent : field->window()), m_field(field), m_persian(persian)
{
    setWindowTitle(tr("Fix Persian text"));
    const QTextCursor caret = field->textCursor();
    QTextCursor range(field->document());
    if (caret.hasSelection()) {
        range.setPosition(caret.selectionStart());
        range.setPosition(caret.selectionEnd(), QTextCursor::KeepAnchor);
    } else {
        // A new cursor stands at 0, so moving to the end with the anchor kept selects the whole
        // document.
        range.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    }
    m_from = range.selectionStart();
    m_text = range.selectedText(); // breaks as U+2029, one unit like the document's

    auto *layout = new QVBoxLayout(this);
    m_summary = new QLabel(this);
    layout->addWidget(m_summary);
    m_list = new QTreeWidget(this);
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({tr("Before"), tr("After"), tr("Why")});
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The reason takes the room left; its tool tip has the whole of it.
    m_list->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    QFont words = m_list->font();
    words.setPointSizeF(words.pointSizeF() * 1.4);
    m_list->setFont(words);
    layout->addWidget(m_list);
    m_digits = new QCheckBox(tr("Also write digits as Persian digits"), this);
    layout->addWidget(m_digits);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_apply = buttons->addButton(tr("Apply"), QDialogButtonBox::AcceptRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        apply();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_digits, &QCheckBox::toggled, this, &FixPreview::find);
    resize(560, 380);
    // Comes last, as find() reads the digits box and fills the list, the summary and the Apply
    // button made above.
    find();
}

void FixPreview::find()
{
    PersianFixer::Options options;
    options.digits = m_digits->isChecked();
    m_changes = PersianFixer::find(m_text, options, m_persian);
    m_list->clear();
    const QFont words = m_list->font();
    const auto lookAlike = [&words](const QString &a, const QString &b) { return FixCells::drawnAlike(a, b, words); };
    for (const PersianFixer::Change &c : m_changes) {
        const FixCells::Cells cells = FixCells::of(m_text, c, QGuiApplication::layoutDirection(), lookAlike);
        auto *item = new QTreeWidgetItem(m_list, {cells.before, cells.after, cells.why});
        // Persian words keep to the right in either window.
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        QFont plain = words;
        // Undoes the factor 1.4 the constructor put on the list's font, so that the reason stands
        // in the normal size.
        plain.setPointSizeF(plain.pointSizeF() / 1.4);
        item->setFont(2, plain);
        item->setToolTip(0, charNames(c.before));
        item->setToolTip(1, charNames(c.after));
        item->setToolTip(2, cells.why);
    }
    m_summary->setText(m_changes.isEmpty() ? tr("Nothing to fix.")
                                           : tr("%n change(s) will be made:", nullptr, int(m_changes.size())));
    m_apply->setEnabled(!m_changes.isEmpty());
}

void FixPreview::apply()
{
    if (m_changes.isEmpty())
        return;
    QTextCursor cursor(m_field->document());
    cursor.beginEditBlock();
    // Last first, so that the positions before each change stay right.
    for (auto it = m_changes.crbegin(); it != m_changes.crend(); ++it) {
        // With m_from 10, a change at 4 that replaces one unit selects 14 to 15. An insertion has
        // an empty before, so nothing is selected and insertText() only adds; an empty after
        // deletes the selection.
        cursor.setPosition(m_from + int(it->position));
        cursor.setPosition(m_from + int(it->position + it->before.size()), QTextCursor::KeepAnchor);
        cursor.insertText(it->after);
    }
    cursor.endEditBlock();
    // The positions no longer fit the edited document; with the list empty, a second call does
    // nothing.
    m_changes.clear();
}
