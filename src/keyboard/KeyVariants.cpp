#include "KeyVariants.h"

#include <QCoreApplication>

#include <array>

namespace {

struct Substitution {
    WritingMode mode;
    char16_t from;
    const char16_t *to; // static, so a row may point at it
};

// Persian writes Farsi yeh where Arabic has yeh and alef maksura; Arabic
// writes its own kaf where Persian has keheh.
constexpr Substitution kSubstitutions[] = {
    {WritingMode::Persian, u'\u064A', u"\u06CC"}, // yeh -> farsi yeh
    {WritingMode::Persian, u'\u0649', u"\u06CC"}, // alef maksura -> farsi yeh
    {WritingMode::Arabic, u'\u06A9', u"\u0643"},  // keheh -> kaf
    // The digit keys write each language's own digits.
    {WritingMode::Persian, u'0', u"\u06F0"}, {WritingMode::Persian, u'1', u"\u06F1"},
    {WritingMode::Persian, u'2', u"\u06F2"}, {WritingMode::Persian, u'3', u"\u06F3"},
    {WritingMode::Persian, u'4', u"\u06F4"}, {WritingMode::Persian, u'5', u"\u06F5"},
    {WritingMode::Persian, u'6', u"\u06F6"}, {WritingMode::Persian, u'7', u"\u06F7"},
    {WritingMode::Persian, u'8', u"\u06F8"}, {WritingMode::Persian, u'9', u"\u06F9"},
    {WritingMode::Arabic, u'0', u"\u0660"}, {WritingMode::Arabic, u'1', u"\u0661"},
    {WritingMode::Arabic, u'2', u"\u0662"}, {WritingMode::Arabic, u'3', u"\u0663"},
    {WritingMode::Arabic, u'4', u"\u0664"}, {WritingMode::Arabic, u'5', u"\u0665"},
    {WritingMode::Arabic, u'6', u"\u0666"}, {WritingMode::Arabic, u'7', u"\u0667"},
    {WritingMode::Arabic, u'8', u"\u0668"}, {WritingMode::Arabic, u'9', u"\u0669"},
};

// A family of related characters; a key opens the first family that holds
// what it writes. Up to 18 members, the rest null.
using Family = std::array<const char16_t *, 18>;

constexpr Family kFamilies[] = {
    // Letters: the forms the two languages and their neighbours use.
    {u"\u06CC", u"\u064A", u"\u0649", u"\u0626", u"\u06D0"},      // farsi yeh, yeh, alef maksura, yeh hamza, e
    {u"\u06A9", u"\u0643", u"\u06AF"},                            // keheh, kaf, gaf
    {u"\u0647", u"\u0629", u"\u06C0", u"\u06BE", u"\u0647\u0654"}, // heh, teh marbuta, heh with yeh, heh doachashmee, heh+hamza
    {u"\u0627", u"\u0623", u"\u0625", u"\u0622", u"\u0671"},      // alef, with hamza above and below, madda, wasla
    {u"\u0648", u"\u0624"},                                       // waw, waw hamza
    {u"\u0621", u"\u0654", u"\u0655"},                            // hamza, hamza above and below
    {u"\u0628", u"\u067E"},                                       // beh, peh
    {u"\u062C", u"\u0686"},                                       // jeem, tcheh
    {u"\u0632", u"\u0698"},                                       // zain, jeh
    {u"\u0641", u"\u06A4"},                                       // feh, veh
    {u"\u0644\u0627", u"\u0644\u0622", u"\u0644\u0625", u"\u0644\u0623"}, // lam-alef forms
    // Digits: Persian, Arabic-Indic and ASCII.
    {u"\u06F1", u"\u0661", u"1"},
    {u"\u06F2", u"\u0662", u"2"},
    {u"\u06F3", u"\u0663", u"3"},
    {u"\u06F4", u"\u0664", u"4"},
    {u"\u06F5", u"\u0665", u"5"},
    {u"\u06F6", u"\u0666", u"6"},
    {u"\u06F7", u"\u0667", u"7"},
    {u"\u06F8", u"\u0668", u"8"},
    {u"\u06F9", u"\u0669", u"9"},
    {u"\u06F0", u"\u0660", u"0"},
    // The space bar: the joiners and the spaces that do not break a line.
    {u" ", u"\u200C", u"\u200D", u"\u00A0", u"\u202F"},
    // Arabic-script punctuation.
    {u"\u060C", u"\u061B", u"\u061F", u"\u00AB", u"\u00BB", u"\u066B", u"\u066C", u"\u0640"},
    // Latin punctuation keys, each with its Arabic-script counterparts.
    {u",", u"\u060C", u"\u066C", u";", u"\u061B"},
    {u".", u"\u066B", u"\u2026"},
    {u":", u"\u061B", u";"},
    {u"!", u"\u061F", u"?"},
    {u"\u2039", u"\u00AB", u"\u201C", u"\u2018"},
    {u"\u203A", u"\u00BB", u"\u201D", u"\u2019"},
    {u"(", u"[", u"{", u"\uFD3F"},
    {u")", u"]", u"}", u"\uFD3E"},
    {u"-", u"\u2013", u"\u2014", u"\u2212"},
    {u"\u00D7", u"\u00F7", u"\u066A", u"%", u"\u0609"},
    {u"+", u"\u00B1"},
    {u"=", u"\u2260"},
    {u"$", u"\uFDFC", u"\u20AC", u"\u00A3", u"\u00A5"},
    {u"'", u"\"", u"\u02BC"},
    // Marks: each short vowel, shadda with each of them, superscript alef,
    // madda.
    {u"\u064E", u"\u064F", u"\u0650", u"\u064B", u"\u064C", u"\u064D", u"\u0652", u"\u0651",
     u"\u0651\u064E", u"\u0651\u064F", u"\u0651\u0650", u"\u0651\u064B", u"\u0651\u064C", u"\u0651\u064D",
     u"\u0670", u"\u0653"},
};

bool changesWithMode(const KeyRow &row)
{
    return row.action == KeyAction::Append && row.style != KeyStyle::Phrase;
}

} // namespace

namespace KeyVariants {

KeyRow inMode(const KeyRow &row, WritingMode mode)
{
    if (!changesWithMode(row) || !row.text || row.text[0] == 0 || row.text[1] != 0)
        return row;
    for (const Substitution &s : kSubstitutions) {
        if (s.mode == mode && s.from == row.text[0]) {
            KeyRow r = row;
            r.text = s.to;
            r.face = nullptr; // the face shows what the key writes now
            return r;
        }
    }
    return row;
}

QStringList of(const KeyRow &row, WritingMode mode)
{
    if (!changesWithMode(row))
        return {};
    const QString own = inMode(row, mode).appendText();
    for (const Family &family : kFamilies) {
        QStringList members;
        for (const char16_t *m : family) {
            if (m)
                members.append(QString::fromUtf16(m));
        }
        if (!members.contains(own))
            continue;
        members.removeAll(own);
        members.prepend(own);
        return members;
    }
    return {};
}

QStringList keysWriting(const QString &text, WritingMode mode)
{
    QStringList names;
    if (text.isEmpty())
        return names;
    for (const KeyRow &r : KeyTable::rows()) {
        if (r.action == KeyAction::Append && inMode(r, mode).appendText() == text)
            names.append(r.keyName());
    }
    return names;
}

QString invisibleLabel(const QString &text)
{
    // Faces of a 40-pixel key: a word or two at most.
    if (text == u" ")
        return QCoreApplication::translate("KeyVariants", "SP", "face of the space variant");
    if (text == u"\u200C")
        return QCoreApplication::translate("KeyVariants", "ZWNJ", "face of the zero-width non-joiner variant");
    if (text == u"\u200D")
        return QCoreApplication::translate("KeyVariants", "ZWJ", "face of the zero-width joiner variant");
    if (text == u"\u00A0")
        return QCoreApplication::translate("KeyVariants", "NBSP", "face of the no-break space variant");
    if (text == u"\u202F")
        return QCoreApplication::translate("KeyVariants", "NNBSP", "face of the narrow no-break space variant");
    return {};
}

QString invisibleName(const QString &text)
{
    if (text == u" ")
        return QCoreApplication::translate("KeyVariants", "Space");
    if (text == u"\u200C")
        return QCoreApplication::translate("KeyVariants", "Zero-width non-joiner");
    if (text == u"\u200D")
        return QCoreApplication::translate("KeyVariants", "Zero-width joiner");
    if (text == u"\u00A0")
        return QCoreApplication::translate("KeyVariants", "No-break space");
    if (text == u"\u202F")
        return QCoreApplication::translate("KeyVariants", "Narrow no-break space");
    return {};
}

QString invisibleSpokenName(const QString &text)
{
    const QString name = invisibleName(text);
    const QString face = invisibleLabel(text);
    if (name.isEmpty() || face.compare(name, Qt::CaseInsensitive) == 0)
        return name;
    return name + QStringLiteral(" (") + face + u')';
}

QString joinedFace(const QString &text)
{
    // Farsi yeh and alef maksura: the same shape alone or at a word's end,
    // told apart by the dots of a joined form.
    if (text == u"\u06CC" || text == u"\u0649")
        return text + QChar(0x0640);
    return {};
}

} // namespace KeyVariants
