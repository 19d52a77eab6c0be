#include "KeyTable.h"

#include "CompositionArea.h"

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

// Faces of the digit keys are Arabic-Indic digits; the keys append ASCII ones.
constexpr std::array<KeyRow, 96> kRows = {{
    {"SpeedButton1", {17, 4, 47, 21}, true, KeyStyle::M, KeyAction::Append, u"\u0652", FaceKind::Mark, nullptr}, // arabic sukun
    {"SpeedButton2", {67, 4, 47, 21}, true, KeyStyle::M, KeyAction::Append, u"\u0651", FaceKind::Mark, nullptr}, // arabic shadda
    {"SpeedButton3", {117, 4, 47, 21}, true, KeyStyle::M, KeyAction::Append, u"\u064C", FaceKind::Mark, nullptr}, // arabic dammatan
    {"SpeedButton4", {168, 4, 47, 21}, true, KeyStyle::M, KeyAction::Append, u"\u064D", FaceKind::Mark, nullptr}, // arabic kasratan
    {"SpeedButton5", {218, 4, 47, 21}, true, KeyStyle::M, KeyAction::Append, u"\u064B", FaceKind::Mark, nullptr}, // arabic fathatan
    {"SpeedButton6", {267, 4, 47, 21}, true, KeyStyle::M, KeyAction::Append, u"\u064F", FaceKind::Mark, nullptr}, // arabic damma
    {"SpeedButton7", {317, 4, 47, 21}, true, KeyStyle::M, KeyAction::Append, u"\u0650", FaceKind::Mark, nullptr}, // arabic kasra
    {"SpeedButton8", {367, 4, 47, 21}, true, KeyStyle::M, KeyAction::Append, u"\u064E", FaceKind::Mark, nullptr}, // arabic fatha
    {"SpeedButton9", {416, 4, 47, 21}, true, KeyStyle::S, KeyAction::Append, u"+", FaceKind::Text, nullptr}, // plus sign
    {"SpeedButton10", {467, 4, 47, 21}, true, KeyStyle::S, KeyAction::Append, u"-", FaceKind::Text, nullptr}, // hyphen-minus
    {"SpeedButton11", {518, 4, 47, 21}, true, KeyStyle::S, KeyAction::Append, u"=", FaceKind::Text, nullptr}, // equals sign
    {"SpeedButton12", {568, 4, 47, 21}, true, KeyStyle::S, KeyAction::Append, u"\u00A3", FaceKind::Text, nullptr}, // pound sign
    {"SpeedButton13", {616, 4, 47, 21}, true, KeyStyle::S, KeyAction::Append, u"\u00A5", FaceKind::Text, nullptr}, // yen sign
    {"SpeedButton14", {666, 4, 47, 21}, true, KeyStyle::S, KeyAction::Append, u"$", FaceKind::Text, nullptr}, // dollar sign
    {"SpeedButton16", {16, 29, 47, 45}, true, KeyStyle::D, KeyAction::Append, u"1", FaceKind::Text, u"\u0661"}, // digit one
    {"SpeedButton17", {66, 29, 47, 45}, true, KeyStyle::D, KeyAction::Append, u"2", FaceKind::Text, u"\u0662"}, // digit two
    {"SpeedButton18", {115, 29, 47, 45}, true, KeyStyle::D, KeyAction::Append, u"3", FaceKind::Text, u"\u0663"}, // digit three
    {"SpeedButton19", {165, 29, 47, 45}, true, KeyStyle::D, KeyAction::Append, u"4", FaceKind::Text, u"\u0664"}, // digit four
    {"SpeedButton20", {215, 29, 47, 45}, true, KeyStyle::D, KeyAction::Append, u"5", FaceKind::Text, u"\u0665"}, // digit five
    {"SpeedButton21", {266, 30, 47, 45}, true, KeyStyle::D, KeyAction::Append, u"6", FaceKind::Text, u"\u0666"}, // digit six
    {"SpeedButton22", {316, 30, 47, 45}, true, KeyStyle::D, KeyAction::Append, u"7", FaceKind::Text, u"\u0667"}, // digit seven
    {"SpeedButton23", {366, 30, 47, 45}, true, KeyStyle::D, KeyAction::Append, u"8", FaceKind::Text, u"\u0668"}, // digit eight
    {"SpeedButton24", {416, 30, 47, 45}, true, KeyStyle::D, KeyAction::Append, u"9", FaceKind::Text, u"\u0669"}, // digit nine
    {"SpeedButton25", {466, 30, 47, 45}, true, KeyStyle::D, KeyAction::Append, u"0", FaceKind::Text, u"\u0660"}, // digit zero
    {"SpeedButton26", {516, 30, 47, 45}, true, KeyStyle::D, KeyAction::Append, u"@", FaceKind::Text, nullptr}, // commercial at
    {"SpeedButton27", {566, 29, 47, 45}, true, KeyStyle::D, KeyAction::Append, u"\u061F", FaceKind::Text, nullptr}, // arabic question mark
    {"SpeedButton28", {616, 30, 47, 45}, true, KeyStyle::D, KeyAction::Append, u"!", FaceKind::Text, nullptr}, // exclamation mark
    {"SpeedButton29", {669, 28, 70, 45}, true, KeyStyle::S, KeyAction::DeleteBack, nullptr, FaceKind::BackArrow, nullptr}, // delete-back
    {"SpeedButton30", {2, 230, 33, 42}, false, KeyStyle::B, KeyAction::Clear, nullptr, FaceKind::ClearX, nullptr}, // clear
    {"SpeedButton31", {555, 128, 47, 45}, true, KeyStyle::L, KeyAction::Append, u"\u0634", FaceKind::Text, nullptr}, // arabic letter sheen
    {"SpeedButton32", {605, 127, 47, 45}, true, KeyStyle::L, KeyAction::Append, u"\u0633", FaceKind::Text, nullptr}, // arabic letter seen
    {"SpeedButton33", {55, 79, 47, 45}, true, KeyStyle::L, KeyAction::Append, u"\u0632", FaceKind::Text, nullptr}, // arabic letter zain
    {"SpeedButton34", {105, 79, 47, 45}, true, KeyStyle::L, KeyAction::Append, u"\u0631", FaceKind::Text, nullptr}, // arabic letter reh
    {"SpeedButton35", {155, 79, 47, 45}, true, KeyStyle::L, KeyAction::Append, u"\u0630", FaceKind::Text, nullptr}, // arabic letter thal
    {"SpeedButton36", {205, 79, 47, 45}, true, KeyStyle::L, KeyAction::Append, u"\u062F", FaceKind::Text, nullptr}, // arabic letter dal
    {"SpeedButton37", {256, 79, 47, 45}, true, KeyStyle::L, KeyAction::Append, u"\u062E", FaceKind::Text, nullptr}, // arabic letter khah
    {"SpeedButton38", {304, 78, 47, 45}, true, KeyStyle::L, KeyAction::Append, u"\u062D", FaceKind::Text, nullptr}, // arabic letter hah
    {"SpeedButton39", {401, 79, 47, 45}, true, KeyStyle::L, KeyAction::Append, u"\u062C", FaceKind::Text, nullptr}, // arabic letter jeem
    {"SpeedButton40", {451, 79, 47, 45}, true, KeyStyle::L, KeyAction::Append, u"\u062B", FaceKind::Text, nullptr}, // arabic letter theh
    {"SpeedButton41", {502, 79, 47, 45}, true, KeyStyle::L, KeyAction::Append, u"\u062A", FaceKind::Text, nullptr}, // arabic letter teh
    {"SpeedButton42", {599, 79, 47, 45}, true, KeyStyle::L, KeyAction::Append, u"\u0628", FaceKind::Text, nullptr}, // arabic letter beh
    {"SpeedButton43", {648, 79, 47, 45}, true, KeyStyle::L, KeyAction::Append, u"\u0627", FaceKind::Text, nullptr}, // arabic letter alef
    {"SpeedButton44", {41, 231, 16, 43}, true, KeyStyle::S, KeyAction::Append, u"\u0644\u0627", FaceKind::Text, nullptr}, // arabic letter lam, arabic letter alef
    {"SpeedButton45", {63, 231, 16, 43}, true, KeyStyle::S, KeyAction::Append, u"\u0644\u0622", FaceKind::Text, nullptr}, // arabic letter lam, arabic letter alef with madda above
    {"SpeedButton46", {85, 231, 16, 43}, true, KeyStyle::S, KeyAction::Append, u"\u0644\u0625", FaceKind::Text, nullptr}, // arabic letter lam, arabic letter alef with hamza below
    {"SpeedButton47", {107, 231, 16, 43}, true, KeyStyle::S, KeyAction::Append, u"\u0644\u0623", FaceKind::Text, nullptr}, // arabic letter lam, arabic letter alef with hamza above
    {"SpeedButton48", {580, 178, 47, 45}, true, KeyStyle::L, KeyAction::Append, u"\u0645", FaceKind::Text, nullptr}, // arabic letter meem
    {"SpeedButton49", {7, 129, 47, 45}, true, KeyStyle::L, KeyAction::Append, u"\u0644", FaceKind::Text, nullptr}, // arabic letter lam
    {"SpeedButton50", {107, 128, 47, 45}, false, KeyStyle::L, KeyAction::Append, u"\u06A9", FaceKind::Text, nullptr}, // arabic letter keheh
    {"SpeedButton51", {156, 129, 47, 45}, true, KeyStyle::L, KeyAction::Append, u"\u0642", FaceKind::Text, nullptr}, // arabic letter qaf
    {"SpeedButton52", {206, 128, 47, 45}, true, KeyStyle::L, KeyAction::Append, u"\u0641", FaceKind::Text, nullptr}, // arabic letter feh
    {"SpeedButton53", {257, 128, 47, 45}, true, KeyStyle::L, KeyAction::Append, u"\u063A", FaceKind::Text, nullptr}, // arabic letter ghain
    {"SpeedButton54", {307, 128, 47, 45}, true, KeyStyle::L, KeyAction::Append, u"\u0639", FaceKind::Text, nullptr}, // arabic letter ain
    {"SpeedButton55", {356, 128, 47, 45}, true, KeyStyle::L, KeyAction::Append, u"\u0638", FaceKind::Text, nullptr}, // arabic letter zah
    {"SpeedButton56", {406, 128, 47, 45}, true, KeyStyle::L, KeyAction::Append, u"\u0637", FaceKind::Text, nullptr}, // arabic letter tah
    {"SpeedButton57", {456, 128, 47, 45}, true, KeyStyle::L, KeyAction::Append, u"\u0636", FaceKind::Text, nullptr}, // arabic letter dad
    {"SpeedButton58", {506, 128, 47, 45}, true, KeyStyle::L, KeyAction::Append, u"\u0635", FaceKind::Text, nullptr}, // arabic letter sad
    {"SpeedButton59", {657, 130, 82, 42}, true, KeyStyle::S, KeyAction::NewLine, nullptr, FaceKind::Enter, u"Entr\u00E9e"}, // new line
    {"SpeedButton61", {713, 81, 16, 43}, true, KeyStyle::S, KeyAction::Append, u"\u0622", FaceKind::Text, nullptr}, // arabic letter alef with madda above
    {"SpeedButton63", {33, 180, 16, 43}, true, KeyStyle::S, KeyAction::Append, u"\u0623", FaceKind::Text, nullptr}, // arabic letter alef with hamza above
    {"SpeedButton64", {52, 180, 33, 42}, true, KeyStyle::S, KeyAction::Append, u"\u0624", FaceKind::Text, nullptr}, // arabic letter waw with hamza above
    {"SpeedButton65", {91, 180, 33, 42}, true, KeyStyle::S, KeyAction::Append, u"\u0626", FaceKind::Text, nullptr}, // arabic letter yeh with hamza above
    {"SpeedButton66", {128, 178, 47, 45}, true, KeyStyle::D, KeyAction::Append, u"\u0627\u0644", FaceKind::Text, nullptr}, // arabic letter alef, arabic letter lam
    {"SpeedButton67", {178, 178, 47, 45}, true, KeyStyle::D, KeyAction::Append, u"\u0640", FaceKind::ShortDash, nullptr}, // arabic tatweel
    {"SpeedButton68", {228, 178, 47, 45}, true, KeyStyle::D, KeyAction::Append, u"\u0649", FaceKind::Text, nullptr}, // arabic letter alef maksura
    {"SpeedButton69", {278, 178, 47, 45}, true, KeyStyle::L, KeyAction::Append, u"\u0629", FaceKind::Text, nullptr}, // arabic letter teh marbuta
    {"SpeedButton70", {327, 179, 47, 45}, true, KeyStyle::L, KeyAction::Append, u"\u0621", FaceKind::Text, nullptr}, // arabic letter hamza
    {"SpeedButton71", {378, 178, 47, 45}, true, KeyStyle::L, KeyAction::Append, u"\u064A", FaceKind::Text, nullptr}, // arabic letter yeh
    {"SpeedButton72", {429, 179, 47, 45}, true, KeyStyle::L, KeyAction::Append, u"\u0648", FaceKind::Text, nullptr}, // arabic letter waw
    {"SpeedButton73", {478, 178, 47, 45}, true, KeyStyle::L, KeyAction::Append, u"\u0647", FaceKind::Text, nullptr}, // arabic letter heh
    {"SpeedButton74", {528, 178, 47, 45}, true, KeyStyle::L, KeyAction::Append, u"\u0646", FaceKind::Text, nullptr}, // arabic letter noon
    {"SpeedButton75", {632, 180, 106, 43}, true, KeyStyle::S, KeyAction::SelectAll, nullptr, FaceKind::Text, u"S\u00C9LECTIONNER"}, // select all
    {"SpeedButton76", {129, 231, 75, 24}, true, KeyStyle::P, KeyAction::Append, kPhrase1, FaceKind::Text, u"\u0634\u0643\u0631"}, // phrase 1
    {"SpeedButton77", {205, 256, 71, 17}, false, KeyStyle::P, KeyAction::Append, kPhrase2, FaceKind::Text, u"\u0628\u0627\u062F\u0626\u0629"}, // phrase 2
    {"SpeedButton78", {128, 229, 71, 24}, true, KeyStyle::P, KeyAction::Append, kPhrase3, FaceKind::Text, u"\u0627\u0644\u0633\u0644\u0627\u0645"}, // phrase 3
    {"SpeedButton79", {203, 229, 72, 24}, true, KeyStyle::P, KeyAction::Append, kPhrase4, FaceKind::Text, u"\u0627\u0644\u0628\u0633\u0645\u0644\u0629"}, // phrase 4
    {"SpeedButton80", {279, 229, 246, 45}, true, KeyStyle::W, KeyAction::Append, u" ", FaceKind::Text, u"\u0645\u0633\u0627\u0641\u0629"}, // space
    {"SpeedButton81", {531, 254, 44, 17}, false, KeyStyle::S, KeyAction::Append, u"\u0640", FaceKind::LongDash, nullptr}, // arabic tatweel
    {"SpeedButton82", {581, 230, 45, 18}, true, KeyStyle::S, KeyAction::Append, u",", FaceKind::Text, nullptr}, // comma
    {"SpeedButton83", {582, 254, 45, 18}, true, KeyStyle::S, KeyAction::Append, u".", FaceKind::Text, nullptr}, // full stop
    {"SpeedButton84", {631, 228, 22, 20}, true, KeyStyle::S, KeyAction::Append, u"\u060C", FaceKind::Text, nullptr}, // arabic comma
    {"SpeedButton85", {631, 252, 22, 20}, true, KeyStyle::S, KeyAction::Append, u":", FaceKind::Text, nullptr}, // colon
    {"SpeedButton86", {660, 229, 22, 20}, true, KeyStyle::S, KeyAction::Append, u")", FaceKind::Text, u"("}, // right parenthesis
    {"SpeedButton87", {659, 253, 22, 20}, true, KeyStyle::S, KeyAction::Append, u"\u2039", FaceKind::Text, nullptr}, // single left-pointing angle quotation mark
    {"SpeedButton88", {687, 229, 22, 20}, true, KeyStyle::S, KeyAction::Append, u"(", FaceKind::Text, u")"}, // left parenthesis
    {"SpeedButton89", {688, 253, 22, 20}, true, KeyStyle::S, KeyAction::Append, u"\u203A", FaceKind::Text, nullptr}, // single right-pointing angle quotation mark
    {"SpeedButton90", {715, 230, 22, 20}, true, KeyStyle::S, KeyAction::Append, u"\u00D7", FaceKind::Text, nullptr}, // multiplication sign
    {"SpeedButton91", {715, 253, 22, 20}, true, KeyStyle::S, KeyAction::Append, u"&", FaceKind::Text, nullptr}, // ampersand
    {"SpeedButton15", {550, 79, 47, 45}, false, KeyStyle::L, KeyAction::Append, u"\u067E", FaceKind::Text, nullptr}, // arabic letter peh
    {"SpeedButton107", {6, 80, 47, 45}, false, KeyStyle::L, KeyAction::Append, u"\u0698", FaceKind::Text, nullptr}, // arabic letter jeh
    {"SpeedButton108", {58, 129, 47, 45}, false, KeyStyle::L, KeyAction::Append, u"\u06AF", FaceKind::Text, nullptr}, // arabic letter gaf
    {"SpeedButton109", {353, 81, 47, 45}, false, KeyStyle::L, KeyAction::Append, u"\u0686", FaceKind::Text, nullptr}, // arabic letter tcheh
    {"SpeedButton111", {10, 180, 19, 45}, false, KeyStyle::S, KeyAction::Append, u"\u0647\u0654", FaceKind::Text, nullptr}, // arabic letter heh, arabic hamza above
    {"SpeedButton112", {715, 6, 23, 16}, false, KeyStyle::S, KeyAction::Append, u"\u20AC", FaceKind::Text, nullptr}, // euro sign
    {"SpeedButton113", {530, 231, 44, 17}, false, KeyStyle::B, KeyAction::Append, u"'", FaceKind::Text, nullptr}, // apostrophe
    {"SpeedButton114", {129, 260, 71, 17}, false, KeyStyle::P, KeyAction::Append, kPhrase5, FaceKind::Text, u"\u0634\u0643\u0631"}, // phrase 5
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

void press(const KeyRow &row, CompositionArea &area)
{
    switch (row.action) {
    case KeyAction::Append:
        area.AddLetter(row.appendText());
        break;
    case KeyAction::DeleteBack:
        area.deleteBack();
        break;
    case KeyAction::NewLine:
        area.newLine();
        break;
    case KeyAction::Clear:
        area.clearText();
        break;
    case KeyAction::SelectAll:
        area.selectWholeText();
        break;
    }
}

bool press(QStringView name, CompositionArea &area)
{
    const KeyRow *row = lookup(name);
    if (!row)
        return false;
    press(*row, area);
    return true;
}

} // namespace KeyTable
