#include "KeyDescription.h"

#include "ArabicFonts.h"
#include "CharName.h"
#include "KeyTable.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>

namespace {

struct EditKeyText {
    KeyAction action;
    const char *name;
    const char *description;
};

constexpr std::array<EditKeyText, 4> kEditKeys = {{
    {KeyAction::DeleteBack, QT_TRANSLATE_NOOP("KeyDescription", "Delete back"),
     QT_TRANSLATE_NOOP("KeyDescription", "Deletes the character before the caret, or the selection")},
    {KeyAction::NewLine, QT_TRANSLATE_NOOP("KeyDescription", "New line"),
     QT_TRANSLATE_NOOP("KeyDescription", "Starts a new line at the caret")},
    {KeyAction::Clear, QT_TRANSLATE_NOOP("KeyDescription", "Clear"), QT_TRANSLATE_NOOP("KeyDescription", "Clears the whole text")},
    {KeyAction::SelectAll, QT_TRANSLATE_NOOP("KeyDescription", "Select all"),
     QT_TRANSLATE_NOOP("KeyDescription", "Selects the whole text, ready to copy")},
}};

// Faces in the tool tip: big, in the Naskh style where it has the glyph,
// else in a face that has every Arabic and Persian glyph.
QString faceStyle()
{
    return QStringLiteral("font-size:56px; font-family:'Noto Naskh Arabic','%1','DejaVu Sans'")
        .arg(arabicFontFamilies().join(QStringLiteral("','")));
}

QString translated(const char *text)
{
    return QCoreApplication::translate("KeyDescription", text);
}

QString bigFace(const QString &face)
{
    return QStringLiteral("<p align=\"center\" dir=\"rtl\" style=\"%1\">%2</p>")
        .arg(faceStyle(), face.toHtmlEscaped());
}

QString plainLines(const QStringList &lines)
{
    QStringList escaped;
    for (const QString &l : lines)
        escaped.append(l.toHtmlEscaped());
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(escaped.join(QStringLiteral("<br>")));
}

// A right-to-left word inside an English line, kept apart so the closing
// parenthesis after it stays where it belongs.
QString isolated(const QString &text)
{
    return QChar(u'\u2068') + text + QChar(u'\u2069');
}

// What the key's face shows, as text: a mark stands on a dotted circle.
QString faceOf(const KeyRow &row)
{
    if (row.faceKind == FaceKind::Mark)
        return QChar(kDottedCircle) + row.appendText();
    return row.faceText();
}

// A face that differs from the text only by mirroring (the parenthesis keys)
// shows what right-to-left text displays, so it needs no word of its own.
bool faceNeedsMention(const KeyRow &row)
{
    const QString text = row.appendText();
    const QString face = row.faceText();
    if (row.faceKind != FaceKind::Text || face == text)
        return false;
    return !(text.size() == 1 && face.size() == 1 && text[0].mirroredChar() == face[0]);
}

KeyText editKeyText(const KeyRow &row)
{
    for (const EditKeyText &e : kEditKeys) {
        if (e.action == row.action) {
            const QString name = translated(e.name);
            const QString description = translated(e.description);
            return {name, description,
                    QStringLiteral("<p><b>%1</b><br>%2</p>").arg(name.toHtmlEscaped(), description.toHtmlEscaped())};
        }
    }
    return {};
}

KeyText phraseKeyText(const KeyRow &row)
{
    const QString phrase = row.appendText();
    const QString length = QCoreApplication::translate("KeyDescription", "%n character(s)", nullptr, int(phrase.size()));
    return {phrase, QCoreApplication::translate("KeyDescription", "Appends the phrase, %1").arg(length),
            QStringLiteral("<p dir=\"rtl\" style=\"font-size:24px\">%1</p>").arg(phrase.toHtmlEscaped())
                + plainLines({length})};
}

KeyText textKeyText(const KeyRow &row)
{
    const QString text = row.appendText();
    const QStringList labels = codePointLabels(text);
    QString description = QCoreApplication::translate("KeyDescription", "Appends %1").arg(QLocale().createSeparatedList(labels));
    QString toolTip = bigFace(faceOf(row)) + plainLines(labels);
    // A one-character face is named; a word (the space bar's) is given as it is.
    if (faceNeedsMention(row)) {
        const QString face = row.faceText();
        const bool single = face.toUcs4().size() == 1;
        description = QCoreApplication::translate("KeyDescription", "%1; the key shows %2").arg(description, single ? charNames(face) : face);
        toolTip += QStringLiteral("<p style=\"color:#555555\">%1</p>")
                       .arg(QCoreApplication::translate("KeyDescription", "(the key shows %1)")
                                .arg(single ? codePointLabel(face.toUcs4().front()) : isolated(face))
                                .toHtmlEscaped());
    }
    return {charNames(text), description, toolTip};
}

} // namespace

KeyText keyDescription(const KeyRow &row)
{
    if (row.action != KeyAction::Append)
        return editKeyText(row);
    if (row.style == KeyStyle::Phrase)
        return phraseKeyText(row);
    return textKeyText(row);
}
