#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

// Look of a key's face. Style letters as in the design: M VowelMark,
// S DarkSign, D LightSign, L Letter, P Phrase, W SpaceBar, B Black.
enum class KeyStyle : char {
    VowelMark, // dark grey, a yellow mark on a dotted circle
    DarkSign,  // dark grey, a light sign
    LightSign, // light grey, a dark sign
    Letter,    // light grey, a dark red letter
    Phrase,    // a brown pill
    SpaceBar,  // the wide light grey space bar
    Black,     // black, a white sign
};
inline constexpr int kKeyStyleCount = 7;

enum class KeyAction : char { Append, DeleteBack, NewLine, Clear, SelectAll };

// What a face shows beyond plain text.
enum class FaceKind : char {
    Text,      // the face text (or the appended text)
    Mark,      // a vowel mark, shown on a dotted circle
    BackArrow, // delete-back: a right-pointing arrow
    ClearX,    // clear: a white letter X
    Enter,     // "Entrée" over a return arrow
    ShortDash, // tatweel, short
    LongDash,  // tatweel, long
};

struct KeyRect {
    int left, top, width, height;
};

struct KeyRow {
    const char *name;
    KeyRect rect;
    bool ownImage; // paints an opaque face; otherwise the keyboard picture shows through
    KeyStyle style;
    KeyAction action;
    const char16_t *text; // appended by Append keys
    FaceKind faceKind;
    const char16_t *face; // what the face shows when it is not the appended text

    QString keyName() const { return QString::fromLatin1(name); }
    QRect geometry() const { return QRect(rect.left, rect.top, rect.width, rect.height); }
    QString appendText() const { return text ? QString::fromUtf16(text) : QString(); }
    QString faceText() const { return QString::fromUtf16(face ? face : text ? text : u""); }

    // Changes for the few keys that differ from their kind; see KeyTable.cpp.
    constexpr KeyRow seeThrough() const
    {
        KeyRow r = *this;
        r.ownImage = false;
        return r;
    }
    constexpr KeyRow drawnAs(FaceKind kind) const
    {
        KeyRow r = *this;
        r.faceKind = kind;
        return r;
    }
    constexpr KeyRow inStyle(KeyStyle s) const
    {
        KeyRow r = *this;
        r.style = s;
        return r;
    }
};

// The keys as data, with no widget: the keyboard panel builds its keys from
// these rows and KeyPress runs them on the composition area.
namespace KeyTable {

// All 96 keys in table order, which is also their stacking order.
std::span<const KeyRow> rows();

const KeyRow *lookup(QStringView name);

// Names of the keys that append exactly `text`, in table order.
QStringList keysAppending(const QString &text);

} // namespace KeyTable
