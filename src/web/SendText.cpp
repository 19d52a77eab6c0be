/*
 * Turns the text, or the selected part of it, into a web address and opens it. sendText asks
 * docline or wholeTextQuery for the encoded query, lets the caller's function build the address
 * and passes that to openAddress. If the address is too long, a message box may lead to a second
 * try, whose query comes from selectionQuery.
 */
#include "SendText.h"

#include "CompositionArea.h"
#include "OpenAddress.h"
#include "QueryText.h"
#include "WebAddress.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

QString selectionQuery(QStringView text, QueryKind kind)
{
    if (isBlankText(text))
        return QString();
    if (kind == QueryKind::WholeText)
        return percentEncode(text);
    QString out;
    bool first = true;
    // Empty lines are kept: "a", a blank line and "b" give "a%0A%0Ab".
    for (QStringView line : text.tokenize(u"\r\n")) {
        if (!first)
            out += QLatin1StringView("%0A");
        // A flag rather than a test for empty output, so that a leading blank line still gets its
        // "%0A".
        first = false;
        out += percentEncode(line);
    }
    return out;
}

void sendText(QWidget *parent, const CompositionArea &area, QueryKind kind, const AddressFromQuery &build)
{
    // Comes before the query is built, so that the query sees the text as this call leaves it.
    area.finishInput();
    const QString address = build(kind == QueryKind::DisplayLines ? docline(area) : wholeTextQuery(area));
    // A refused address ends here too, without a message.
    if (openAddress(address) != OpenResult::TooLong)
        return;

    const QLocale locale;
    // The two lengths differ because of the encoding: 22000 Arabic letters of two bytes each make
    // 132000 characters, over the limit of 131071.
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("SendText", "Text too long"),
                    QCoreApplication::translate("SendText", "The text is too long to hand to the browser: its %1 characters make an address of "
                       "%2 characters, and the browser takes at most %3.")
                        .arg(locale.toString(area.textLength()), locale.toString(address.size()),
                             locale.toString(kMaxAddressLength)),
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("tooLongMessage"));
    const int selected = area.selLength();
    QPushButton *sendSelection = nullptr;
    if (selected > 0) {
        box.setInformativeText(QCoreApplication::translate("SendText", "Send the %1 selected characters instead?").arg(locale.toString(selected)));
        sendSelection = box.addButton(QCoreApplication::translate("SendText", "Send the selection"), QMessageBox::AcceptRole);
        sendSelection->setObjectName(QStringLiteral("sendSelection"));
        box.addButton(QMessageBox::Cancel);
    } else {
        box.setInformativeText(QCoreApplication::translate("SendText", "Select a part of it to send that part alone."));
        box.addButton(QMessageBox::Ok);
    }
    box.exec();
    // sendSelection stays null when nothing was selected, and then no second try is made.
    if (sendSelection && box.clickedButton() == sendSelection) {
        const QString selection = area.text().mid(area.selStart(), selected);
        if (openAddress(build(selectionQuery(selection, kind))) == OpenResult::TooLong)
            QMessageBox::warning(parent, QCoreApplication::translate("SendText", "Text too long"),
                                 QCoreApplication::translate("SendText", "The selection, too, is too long to hand to the browser."));
    }
}
