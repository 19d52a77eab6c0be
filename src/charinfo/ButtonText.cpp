/*
 * Builds the accessible names, descriptions and tool tips of the on-screen keys and web buttons
 * and sets them on the widgets. describeButtons walks the two row tables, asks keyDescription or
 * webButtonDescription for each row's texts, and applies them to the widget with that object name.
 * Keys are sorted by action, then by style; web buttons by whether their row has a language code.
 * Nothing is remembered between calls, so calling it again just sets the texts anew.
 */
#include "ButtonText.h"

#include "CharName.h"
#include "KeyTable.h"
#include "WebAddress.h"

#include <QWidget>

#include <array>

namespace {

struct EditKeyText {
    KeyAction action;
    const char *name;
    const char *description;
};

// Searched by action, so the order is free. An action other than Append with no row here leaves
// its key with empty texts.
constexpr std::array<EditKeyText, 4> kEditKeys = {{
    {KeyAction::DeleteBack, "Delete back", "Deletes the character before the caret, or the selection"},
    {KeyAction::NewLine, "New line", "Starts a new line at the caret"},
    {KeyAction::Clear, "Clear", "Clears the whole text"},
    {KeyAction::SelectAll, "Select all", "Selects the whole text, ready to copy"},
}};

// Rows with a language code leave name and description null, because webButtonDescription builds
// both from kTranslationTargets.
constexpr std::array<WebButtonRow, 14> kWebButtons = {{
    {"SpeedButton92", nullptr, "Search Facebook", "Searches Facebook for the text"},
    {"SpeedButton93", nullptr, "Search the web", "Searches the web with Google for the text"},
    {"SpeedButton94", nullptr, "Search YouTube", "Searches YouTube for the text"},
    {"SpeedButton102", nullptr, "About", "Shows the About dialog"},
    {"SpeedButton103", nullptr, "Persian keyboard page", "Opens the maker's Persian keyboard page"},
    {"SpeedButton116", "fa", nullptr, nullptr},
    {"SpeedButton115", "ar", nullptr, nullptr},
    {"SpeedButton95", "fr", nullptr, nullptr},
    {"SpeedButton96", "en", nullptr, nullptr},
    {"SpeedButton97", "es", nullptr, nullptr},
    {"SpeedButton98", "it", nullptr, nullptr},
    {"SpeedButton99", "de", nullptr, nullptr},
    {"SpeedButton100", "tr", nullptr, nullptr},
    {"SpeedButton101", "ru", nullptr, nullptr},
}};

// Faces in the tool tip: big, in a face that has every Arabic and Persian glyph.
const QString kFaceStyle = QStringLiteral(
    "font-size:56px; font-family:'Noto Naskh Arabic','Noto Sans Arabic','DejaVu Sans'");

constexpr char16_t kDottedCircle = u'\u25CC';

QString plural(qsizetype n, const char *one, const char *many)
{
    // 1 gives "1 character"; 0 and 5 give "0 characters" and "5 characters".
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1StringView(n == 1 ? one : many));
}

QString bigFace(const QString &face)
{
    // Escaped because a face such as < or & would otherwise be read as markup.
    return QStringLiteral("<p align=\"center\" dir=\"rtl\" style=\"%1\">%2</p>")
        .arg(kFaceStyle, face.toHtmlEscaped());
}

QString plainLines(const QStringList &lines)
{
    QStringList escaped;
    for (const QString &l : lines)
        escaped.append(l.toHtmlEscaped());
    // The lines are escaped before joining, so that the <br> between them stays markup.
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(escaped.join(QStringLiteral("<br>")));
}

// A right-to-left word inside an English line, kept apart so the closing
// parenthesis after it stays where it belongs.
QString isolated(const QString &text)
{
    // U+2068 opens the isolate, taking its direction from the first strong letter, and U+2069
    // closes it; without the second it would run on to the paragraph's end.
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
    // With "(" as text and ")" as face, the mirrored text equals the face, so nothing is
    // mentioned. The size checks come first because indexing an empty string is not allowed.
    return !(text.size() == 1 && face.size() == 1 && text[0].mirroredChar() == face[0]);
}

ButtonText editKeyText(const KeyRow &row)
{
    for (const EditKeyText &e : kEditKeys) {
        if (e.action == row.action) {
            const QString name = QString::fromUtf8(e.name);
            const QString description = QString::fromUtf8(e.description);
            return {name, description,
                    QStringLiteral("<p><b>%1</b><br>%2</p>").arg(name.toHtmlEscaped(), description.toHtmlEscaped())};
        }
    }
    return {};
}

ButtonText phraseKeyText(const KeyRow &row)
{
    const QString phrase = row.appendText();
    // Counts UTF-16 units, spaces and combining marks included.
    const QString length = plural(phrase.size(), "character", "characters");
    return {phrase, QStringLiteral("Appends the phrase, %1").arg(length),
            QStringLiteral("<p dir=\"rtl\" style=\"font-size:24px\">%1</p>").arg(phrase.toHtmlEscaped())
                + plainLines({length})};
}

ButtonText textKeyText(const KeyRow &row)
{
    const QString text = row.appendText();
    const QStringList labels = codePointLabels(text);
    QString description = QStringLiteral("Appends ") + labels.join(QStringLiteral(", "));
    QString toolTip = bigFace(faceOf(row)) + plainLines(labels);
    // A one-character face is named; a word (the space bar's) is given as it is.
    if (faceNeedsMention(row)) {
        const QString face = row.faceText();
        // Counted in code points, so a surrogate pair is still one character. It also guards
        // front() below against an empty list.
        const bool single = face.toUcs4().size() == 1;
        description += QStringLiteral("; the key shows ") + (single ? charNames(face) : face);
        toolTip += QStringLiteral("<p style=\"color:#555555\">(the key shows %1)</p>")
                       .arg((single ? codePointLabel(face.toUcs4().front()) : isolated(face)).toHtmlEscaped());
    }
    return {charNames(text), description, toolTip};
}

} // namespace

ButtonText keyDescription(const KeyRow &row)
{
    // Action is tested before style, so an edit key gets its edit texts whatever its style.
    if (row.action != KeyAction::Append)
        return editKeyText(row);
    if (row.style == KeyStyle::P)
        return phraseKeyText(row);
    return textKeyText(row);
}

std::span<const WebButtonRow> webButtonRows()
{
    // The span points into a constant with static lifetime, so callers may keep it.
    return kWebButtons;
}

ButtonText webButtonDescription(const WebButtonRow &row)
{
    if (!row.targetCode)
        return {QString::fromUtf8(row.name), QString::fromUtf8(row.description), {}};
    for (const TranslationTarget &t : kTranslationTargets) {
        // Compares the characters; == on two char pointers would compare addresses.
        if (qstrcmp(t.code, row.targetCode) == 0) {
            const QString language = QString::fromUtf8(t.english);
            return {QStringLiteral("Translate into ") + language,
                    QStringLiteral("Opens a translation of the text into %1 in the web browser").arg(language),
                    {}};
        }
    }
    return {};
}

int describeButtons(QWidget *root)
{
    int found = 0;
    const auto apply = [&](const char *objectName, const ButtonText &text, bool withToolTip) {
        // Searches the whole tree under root. A missing button is skipped and not counted, so the
        // result can be lower than the number of rows.
        auto *button = root->findChild<QWidget *>(QLatin1StringView(objectName));
        if (!button)
            return;
        ++found;
        button->setAccessibleName(text.name);
        button->setAccessibleDescription(text.description);
        // Web button texts carry an empty tool tip, which would wipe the existing one if set.
        if (withToolTip)
            button->setToolTip(text.toolTip);
    };
    for (const KeyRow &row : KeyTable::rows())
        apply(row.name, keyDescription(row), true);
    for (const WebButtonRow &row : webButtonRows())
        apply(row.objectName, webButtonDescription(row), false);
    return found;
}
