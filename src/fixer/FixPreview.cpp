/*
 * Shows the changes PersianFixer proposes for the selected text, or for the whole document when
 * nothing is selected, and makes them once the user agrees. The constructor takes a copy of the
 * text and its start in the document. find() works out the changes from that copy and fills the
 * list, again whenever the digits box is toggled. apply() then carries the same changes over to
 * the document, so its text must stay as it was copied until then.
 */
#include "FixPreview.h"

#include "ArabicScript.h"
#include "CompositionArea.h"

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

namespace {

bool isSeparator(QChar c)
{
    return c.isSpace() || c == QChar::ParagraphSeparator;
}

// The text around a change, from the space before it to the space after,
// and what it becomes; spaces and ZWNJs it adds or removes made visible.
QPair<QString, QString> wordOf(const QString &text, const PersianFixer::Change &c)
{
    // Widened to the nearest separators on both sides. In "a  b c", a change at 1 from two spaces
    // to one runs from 0 to 4: head is "a", tail is "b", and the row shows both with two space
    // marks before and one after.
    qsizetype from = c.position;
    while (from > 0 && !isSeparator(text[from - 1]))
        --from;
    qsizetype to = c.position + c.before.size();
    while (to < text.size() && !isSeparator(text[to]))
        ++to;
    auto visible = [](QString s) {
        s.replace(QChar(ArabicScript::zwnj), QStringLiteral("\u200c\u2038\u200c"));
        s.replace(QLatin1Char(' '), QStringLiteral("\u2423"));
        return s;
    };
    const QString head = text.mid(from, c.position - from);
    const QString tail = text.mid(c.position + c.before.size(), to - c.position - c.before.size());
    return {visible(head + c.before + tail), visible(head + c.after + tail)};
}

QString ruleName(PersianFixer::Rule rule)
{
    // A rule without an entry gives an empty reason; its change is still listed and applied.
    for (const PersianFixer::RuleInfo &info : PersianFixer::rules()) {
        if (info.rule == rule)
            return QCoreApplication::translate("PersianFixer", info.description);
    }
    return {};
}

} // namespace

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
        // A new cursor stands at the start of the document, so moving to the end with the anchor
        // kept selects everything.
        range.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    }
    // Positions in m_changes count from the start of m_text; adding m_from turns them into
    // document positions.
    m_from = range.selectionStart();
    m_text = range.selectedText(); // breaks as U+2029, one unit like the document's

    auto *layout = new QVBoxLayout(this);
    m_summary = new QLabel(this);
    layout->addWidget(m_summary);
    m_list = new QTreeWidget(this);
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({tr("Before"), tr("After"), tr("Why")});
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QFont words = m_list->font();
    words.setPointSizeF(words.pointSizeF() * 1.4);
    m_list->setFont(words);
    layout->addWidget(m_list);
    m_digits = new QCheckBox(tr("Also write digits as Persian digits"), this);
    layout->addWidget(m_digits);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_apply = buttons->addButton(tr("Apply"), QDialogButtonBox::AcceptRole);
    layout->addWidget(buttons);
    // The edits are made before accept() closes the dialog, so whoever sees it accepted finds the
    // text already changed.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        apply();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_digits, &QCheckBox::toggled, this, &FixPreview::find);
    resize(560, 380);
    // The box signals only when it is toggled, so the first list has to be asked for here.
    find();
}

void FixPreview::find()
{
    PersianFixer::Options options;
    options.digits = m_digits->isChecked();
    // Each run starts from the copied text, not from an earlier result, so toggling the box
    // replaces the set of changes instead of adding to it.
    m_changes = PersianFixer::find(m_text, options, m_persian);
    m_list->clear();
    for (const PersianFixer::Change &c : m_changes) {
        const auto [before, after] = wordOf(m_text, c);
        // A reason quotes letters of both directions: it is laid out in the
        // window's own, not in that of the first letter it quotes.
        const QChar mark(QGuiApplication::isRightToLeft() ? 0x200F : 0x200E);
        auto *item = new QTreeWidgetItem(m_list, {before, after, mark + ruleName(c.rule)});
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        QFont plain = m_list->font();
        // Undoes the enlargement set on the list, so the reason is shown at the normal size beside
        // the larger words.
        plain.setPointSizeF(plain.pointSizeF() / 1.4);
        item->setFont(2, plain);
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
    // One edit block makes all the replacements a single undo step.
    cursor.beginEditBlock();
    // Last first, so that the positions before each change stay right.
    for (auto it = m_changes.crbegin(); it != m_changes.crend(); ++it) {
        // Going backwards relies on m_changes being in order of position. With m_from 100, a
        // change at 5 that replaces two characters selects 105 to 107, and insertText puts the new
        // text in their place; when before is empty nothing is selected and the text is only
        // inserted.
        cursor.setPosition(m_from + int(it->position));
        cursor.setPosition(m_from + int(it->position + it->before.size()), QTextCursor::KeepAnchor);
        cursor.insertText(it->after);
    }
    cursor.endEditBlock();
    // The positions no longer fit the edited text; with the list empty, a second call returns at
    // once.
    m_changes.clear();
}
