#include "NoticeBar.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>

NoticeBar::NoticeBar(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("noticeBar"));
    hide();
}

// Most starts have nothing to tell: the bar's insides are made when it is
// first told something.
void NoticeBar::build()
{
    m_text = new QLabel(this);
    m_close = new QToolButton(this);
    setAccessibleName(tr("Notice"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 236, 179));
    p.setColor(QPalette::WindowText, QColor(60, 45, 0));
    setPalette(p);

    m_text->setObjectName(QStringLiteral("noticeText"));
    m_text->setWordWrap(true);
    // The paths in it can be selected and copied.
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_text->setTextFormat(Qt::PlainText);

    m_close->setObjectName(QStringLiteral("noticeClose"));
    m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_close->setAutoRaise(true);
    m_close->setFocusPolicy(Qt::TabFocus);
    m_close->setAccessibleName(tr("Close the notice"));
    m_close->setToolTip(tr("Close (%1)").arg(QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText)));
    connect(m_close, &QToolButton::clicked, this, &NoticeBar::dismiss);

    // Escape closes it from the field; a word being spelled claims Escape first.
    m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), parentWidget() ? parentWidget()->window() : this);
    m_escape->setContext(Qt::WindowShortcut);
    m_escape->setEnabled(false); // Escape is left alone while nothing is shown
    connect(m_escape, &QShortcut::activated, this, &NoticeBar::dismiss);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(6, 2, 2, 2);
    row->addWidget(m_text, 1);
    row->addWidget(m_close, 0, Qt::AlignTop);
}

void NoticeBar::tell(const QString &message)
{
    if (message.isEmpty() || m_messages.contains(message))
        return;
    if (!m_text)
        build();
    m_messages.append(message);
    m_text->setText(m_messages.join(u'\n'));
    m_text->setAccessibleName(m_text->text());
    show();
    m_escape->setEnabled(true);
    // Screen readers say it without the focus moving.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void NoticeBar::dismiss()
{
    m_messages.clear();
    if (m_escape)
        m_escape->setEnabled(false);
    hide();
}
