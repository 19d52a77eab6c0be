#include "KeyTable.h"

#include <array>

namespace {

// Phrases 1 to 4 are Arabic (kaf U+0643); phrase 5 is Persian (keheh U+06A9).
// "shokran lak"
constexpr char16_t kPhrase1[] = u"\u0634\u0643\u0631\u0627 \u0644\u0643";
// "al-hamdu lillah wa-s-salatu wa-s-salamu 'ala rasul Allah ، wa-'ala alihi
// wa-sahbihi wa-man ittaba'a hudah ، amma ba'd :"
constexpr char16_t kPhrase2[] =
    u"\u0627\u0644\u062D\u0645\u062F \u0644\u0644\u0647 "
    u"\u0648\u0627\u0644\u0635\u0644\u0627\u0629 \u0648\u0627\u0644\u0633\u0644\u0627\u0645 "
    u"\u0639\u0644\u0649 \u0631\u0633\u0648\u0644 \u0627\u0644\u0644\u0647 \u060C "
    u"\u0648\u0639\u0644\u0649 \u0622\u0644\u0647 \u0648\u0635\u062D\u0628\u0647 "
    u"\u0648\u0645\u0646 \u0627\u062A\u0628\u0639 \u0647\u062F\u0627\u0647 \u060C "
    u"\u0623\u0645\u0627 \u0628\u0639\u062F :";
// "as-salamu 'alaykum wa-rahmatu Allahi wa-barakatuh"
constexpr char16_t kPhrase3[] =
    u"\u0627\u0644\u0633\u0644\u0627\u0645 \u0639\u0644\u064A\u0643\u0645 "
    u"\u0648\u0631\u062D\u0645\u0629 \u0627\u0644\u0644\u0647 "
    u"\u0648\u0628\u0631\u0643\u0627\u062A\u0647";
// "bismillah ar-rahman ar-rahim"
constexpr char16_t kPhrase4[] =
    u"\u0628\u0633\u0645 \u0627\u0644\u0644\u0647 "
    u"\u0627\u0644\u0631\u062D\u0645\u0646 \u0627\u0644\u0631\u062D\u064A\u0645";
// "motashakkeram"
constexpr char16_t kPhrase5[] = u"\u0645\u062A\u0634\u06A9\u0631\u0645";

// Row makers, one per kind of key, so that a row reads like the key it
// describes. Every key has its own face unless marked .seeThrough().
constexpr KeyRow appending(KeyStyle style, FaceKind kind, const char *name, KeyRect rect, const char16_t *text,
                           const char16_t *face)
{
    return {name, rect, true, style, KeyAction::Append, text, kind, face};
}
// A vowel mark, shown on a dotted circle.
constexpr KeyRow mark(const char *name, KeyRect rect, const char16_t *text)
{
    return appending(KeyStyle::VowelMark, FaceKind::Mark, name, rect, text, nullptr);
}
constexpr KeyRow letter(const char *name, KeyRect rect, const char16_t *text)
{
    return appending(KeyStyle::Letter, FaceKind::Text, name, rect, text, nullptr);
}
constexpr KeyRow sign(const char *name, KeyRect rect, const char16_t *text, const char16_t *face = nullptr)
{
    return appending(KeyStyle::DarkSign, FaceKind::Text, name, rect, text, face);
}
constexpr KeyRow lightSign(const char *name, KeyRect rect, const char16_t *text, const char16_t *face = nullptr)
{
    return appending(KeyStyle::LightSign, FaceKind::Text, name, rect, text, face);
}
constexpr KeyRow phrase(const char *name, KeyRect rect, const char16_t *text, const char16_t *face)
{
    return appending(KeyStyle::Phrase, FaceKind::Text, name, rect, text, face);
}
constexpr KeyRow spaceBar(const char *name, KeyRect rect, const char16_t *text, const char16_t *face)
{
    return appending(KeyStyle::SpaceBar, FaceKind::Text, name, rect, text, face);
}
// An edit key; its look follows from what it does.
constexpr KeyRow edit(KeyAction action, const char *name, KeyRect rect, const char16_t *face = nullptr)
{
    switch (action) {
    case KeyAction::DeleteBack:
        return {name, rect, true, KeyStyle::DarkSign, action, nullptr, FaceKind::BackArrow, face};
    case KeyAction::NewLine:
        return {name, rect, true, KeyStyle::DarkSign, action, nullptr, FaceKind::Enter, face};
    case KeyAction::Clear:
        return {name, rect, true, KeyStyle::Black, action, nullptr, FaceKind::ClearX, face};
    default:
        return {name, rect, true, KeyStyle::DarkSign, action, nullptr, FaceKind::Text, face};
    }
}

// Faces of the digit keys are Arabic-Indic digits; the keys append ASCII ones.
constexpr std::array<KeyRow, 96> kRows = {{
    mark("SpeedButton1", {17, 4, 47, 21}, u"\u0652"), // arabic sukun
    mark("SpeedButton2", {67, 4, 47, 21}, u"\u0651"), // arabic shadda
    mark("SpeedButton3", {117, 4, 47, 21}, u"\u064C"), // arabic dammatan
    mark("SpeedButton4", {168, 4, 47, 21}, u"\u064D"), // arabic kasratan
    mark("SpeedButton5", {218, 4, 47, 21}, u"\u064B"), // arabic fathatan
    mark("SpeedButton6", {267, 4, 47, 21}, u"\u064F"), // arabic damma
    mark("SpeedButton7", {317, 4, 47, 21}, u"\u0650"), // arabic kasra
    mark("SpeedButton8", {367, 4, 47, 21}, u"\u064E"), // arabic fatha
    sign("SpeedButton9", {416, 4, 47, 21}, u"+"), // plus sign
    sign("SpeedButton10", {467, 4, 47, 21}, u"-"), // hyphen-minus
    sign("SpeedButton11", {518, 4, 47, 21}, u"="), // equals sign
    sign("SpeedButton12", {568, 4, 47, 21}, u"\u00A3"), // pound sign
    sign("SpeedButton13", {616, 4, 47, 21}, u"\u00A5"), // yen sign
    sign("SpeedButton14", {666, 4, 47, 21}, u"$"), // dollar sign
    lightSign("SpeedButton16", {16, 29, 47, 45}, u"1", u"\u0661"), // digit one
    lightSign("SpeedButton17", {66, 29, 47, 45}, u"2", u"\u0662"), // digit two
    lightSign("SpeedButton18", {115, 29, 47, 45}, u"3", u"\u0663"), // digit three
    lightSign("SpeedButton19", {165, 29, 47, 45}, u"4", u"\u0664"), // digit four
    lightSign("SpeedButton20", {215, 29, 47, 45}, u"5", u"\u0665"), // digit five
    lightSign("SpeedButton21", {266, 30, 47, 45}, u"6", u"\u0666"), // digit six
    lightSign("SpeedButton22", {316, 30, 47, 45}, u"7", u"\u0667"), // digit seven
    lightSign("SpeedButton23", {366, 30, 47, 45}, u"8", u"\u0668"), // digit eight
    lightSign("SpeedButton24", {416, 30, 47, 45}, u"9", u"\u0669"), // digit nine
    lightSign("SpeedButton25", {466, 30, 47, 45}, u"0", u"\u0660"), // digit zero
    lightSign("SpeedButton26", {516, 30, 47, 45}, u"@"), // commercial at
    lightSign("SpeedButton27", {566, 29, 47, 45}, u"\u061F"), // arabic question mark
    lightSign("SpeedButton28", {616, 30, 47, 45}, u"!"), // exclamation mark
    edit(KeyAction::DeleteBack, "SpeedButton29", {669, 28, 70, 45}), // delete-back
    edit(KeyAction::Clear, "SpeedButton30", {2, 230, 33, 42}).seeThrough(), // clear
    letter("SpeedButton31", {555, 128, 47, 45}, u"\u0634"), // arabic letter sheen
    letter("SpeedButton32", {605, 127, 47, 45}, u"\u0633"), // arabic letter seen
    letter("SpeedButton33", {55, 79, 47, 45}, u"\u0632"), // arabic letter zain
    letter("SpeedButton34", {105, 79, 47, 45}, u"\u0631"), // arabic letter reh
    letter("SpeedButton35", {155, 79, 47, 45}, u"\u0630"), // arabic letter thal
    letter("SpeedButton36", {205, 79, 47, 45}, u"\u062F"), // arabic letter dal
    letter("SpeedButton37", {256, 79, 47, 45}, u"\u062E"), // arabic letter khah
    letter("SpeedButton38", {304, 78, 47, 45}, u"\u062D"), // arabic letter hah
    letter("SpeedButton39", {401, 79, 47, 45}, u"\u062C"), // arabic letter jeem
    letter("SpeedButton40", {451, 79, 47, 45}, u"\u062B"), // arabic letter theh
    letter("SpeedButton41", {502, 79, 47, 45}, u"\u062A"), // arabic letter teh
    letter("SpeedButton42", {599, 79, 47, 45}, u"\u0628"), // arabic letter beh
    letter("SpeedButton43", {648, 79, 47, 45}, u"\u0627"), // arabic letter alef
    sign("SpeedButton44", {41, 231, 16, 43}, u"\u0644\u0627"), // arabic letter lam, arabic letter alef
    sign("SpeedButton45", {63, 231, 16, 43}, u"\u0644\u0622"), // arabic letter lam, arabic letter alef with madda above
    sign("SpeedButton46", {85, 231, 16, 43}, u"\u0644\u0625"), // arabic letter lam, arabic letter alef with hamza below
    sign("SpeedButton47", {107, 231, 16, 43}, u"\u0644\u0623"), // arabic letter lam, arabic letter alef with hamza above
    letter("SpeedButton48", {580, 178, 47, 45}, u"\u0645"), // arabic letter meem
    letter("SpeedButton49", {7, 129, 47, 45}, u"\u0644"), // arabic letter lam
    letter("SpeedButton50", {107, 128, 47, 45}, u"\u06A9").seeThrough(), // arabic letter keheh
    letter("SpeedButton51", {156, 129, 47, 45}, u"\u0642"), // arabic letter qaf
    letter("SpeedButton52", {206, 128, 47, 45}, u"\u0641"), // arabic letter feh
    letter("SpeedButton53", {257, 128, 47, 45}, u"\u063A"), // arabic letter ghain
    letter("SpeedButton54", {307, 128, 47, 45}, u"\u0639"), // arabic letter ain
    letter("SpeedButton55", {356, 128, 47, 45}, u"\u0638"), // arabic letter zah
    letter("SpeedButton56", {406, 128, 47, 45}, u"\u0637"), // arabic letter tah
    letter("SpeedButton57", {456, 128, 47, 45}, u"\u0636"), // arabic letter dad
    letter("SpeedButton58", {506, 128, 47, 45}, u"\u0635"), // arabic letter sad
    edit(KeyAction::NewLine, "SpeedButton59", {657, 130, 82, 42}, u"Entr\u00E9e"), // new line
    sign("SpeedButton61", {713, 81, 16, 43}, u"\u0622"), // arabic letter alef with madda above
    sign("SpeedButton63", {33, 180, 16, 43}, u"\u0623"), // arabic letter alef with hamza above
    sign("SpeedButton64", {52, 180, 33, 42}, u"\u0624"), // arabic letter waw with hamza above
    sign("SpeedButton65", {91, 180, 33, 42}, u"\u0626"), // arabic letter yeh with hamza above
    lightSign("SpeedButton66", {128, 178, 47, 45}, u"\u0627\u0644"), // arabic letter alef, arabic letter lam
    lightSign("SpeedButton67", {178, 178, 47, 45}, u"\u0640").drawnAs(FaceKind::ShortDash), // arabic tatweel
    lightSign("SpeedButton68", {228, 178, 47, 45}, u"\u0649"), // arabic letter alef maksura
    letter("SpeedButton69", {278, 178, 47, 45}, u"\u0629"), // arabic letter teh marbuta
    letter("SpeedButton70", {327, 179, 47, 45}, u"\u0621"), // arabic letter hamza
    letter("SpeedButton71", {378, 178, 47, 45}, u"\u064A"), // arabic letter yeh
    letter("SpeedButton72", {429, 179, 47, 45}, u"\u0648"), // arabic letter waw
    letter("SpeedButton73", {478, 178, 47, 45}, u"\u0647"), // arabic letter heh
    letter("SpeedButton74", {528, 178, 47, 45}, u"\u0646"), // arabic letter noon
    edit(KeyAction::SelectAll, "SpeedButton75", {632, 180, 106, 43}, u"S\u00C9LECTIONNER"), // select all
    phrase("SpeedButton76", {129, 231, 75, 24}, kPhrase1, u"\u0634\u0643\u0631"), // phrase 1
    phrase("SpeedButton77", {205, 256, 71, 17}, kPhrase2, u"\u0628\u0627\u062F\u0626\u0629").seeThrough(), // phrase 2
    phrase("SpeedButton78", {128, 229, 71, 24}, kPhrase3, u"\u0627\u0644\u0633\u0644\u0627\u0645"), // phrase 3
    phrase("SpeedButton79", {203, 229, 72, 24}, kPhrase4, u"\u0627\u0644\u0628\u0633\u0645\u0644\u0629"), // phrase 4
    spaceBar("SpeedButton80", {279, 229, 246, 45}, u" ", u"\u0645\u0633\u0627\u0641\u0629"), // space
    sign("SpeedButton81", {531, 254, 44, 17}, u"\u0640").drawnAs(FaceKind::LongDash).seeThrough(), // arabic tatweel
    sign("SpeedButton82", {581, 230, 45, 18}, u","), // comma
    sign("SpeedButton83", {582, 254, 45, 18}, u"."), // full stop
    sign("SpeedButton84", {631, 228, 22, 20}, u"\u060C"), // arabic comma
    sign("SpeedButton85", {631, 252, 22, 20}, u":"), // colon
    sign("SpeedButton86", {660, 229, 22, 20}, u")", u"("), // right parenthesis
    sign("SpeedButton87", {659, 253, 22, 20}, u"\u2039"), // single left-pointing angle quotation mark
    sign("SpeedButton88", {687, 229, 22, 20}, u"(", u")"), // left parenthesis
    sign("SpeedButton89", {688, 253, 22, 20}, u"\u203A"), // single right-pointing angle quotation mark
    sign("SpeedButton90", {715, 230, 22, 20}, u"\u00D7"), // multiplication sign
    sign("SpeedButton91", {715, 253, 22, 20}, u"&"), // ampersand
    letter("SpeedButton15", {550, 79, 47, 45}, u"\u067E").seeThrough(), // arabic letter peh
    letter("SpeedButton107", {6, 80, 47, 45}, u"\u0698").seeThrough(), // arabic letter jeh
    letter("SpeedButton108", {58, 129, 47, 45}, u"\u06AF").seeThrough(), // arabic letter gaf
    letter("SpeedButton109", {353, 81, 47, 45}, u"\u0686").seeThrough(), // arabic letter tcheh
    sign("SpeedButton111", {10, 180, 19, 45}, u"\u0647\u0654").seeThrough(), // arabic letter heh, arabic hamza above
    sign("SpeedButton112", {715, 6, 23, 16}, u"\u20AC").seeThrough(), // euro sign
    sign("SpeedButton113", {530, 231, 44, 17}, u"'").inStyle(KeyStyle::Black).seeThrough(), // apostrophe
    phrase("SpeedButton114", {129, 260, 71, 17}, kPhrase5, u"\u0634\u0643\u0631").seeThrough(), // phrase 5
}};

} // namespace

namespace KeyTable {

std::span<const KeyRow> rows()
{
    return kRows;
}

const KeyRow *lookup(QStringView name)
{
    for (const KeyRow &row : kRows) {
        if (name == QLatin1StringView(row.name))
            return &row;
    }
    return nullptr;
}

QStringList keysAppending(const QString &text)
{
    QStringList names;
    if (text.isEmpty())
        return names;
    for (const KeyRow &r : kRows) {
        if (r.action == KeyAction::Append && r.appendText() == text)
            names.append(r.keyName());
    }
    return names;
}

} // namespace KeyTable
