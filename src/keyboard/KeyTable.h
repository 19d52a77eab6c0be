#pragma once

#include <QRect>
#include <QString>
#include <QStringView>

#include <span>

class CompositionArea;

// Look of a key's face: M dark grey with a yellow mark, S dark grey with a
// light sign, D light grey with a dark sign, L light grey with a dark red
// letter, P brown pill, W the wide space bar, B black with a white sign.
enum class KeyStyle : char { M, S, D, L, P, W, B };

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
};

namespace KeyTable {

// All 96 keys in table order, which is also their stacking order.
std::span<const KeyRow> rows();

const KeyRow *lookup(QStringView name);

// Runs the key's action on the area; a name not in the table is ignored.
bool press(QStringView name, CompositionArea &area);
void press(const KeyRow &row, CompositionArea &area);

} // namespace KeyTable
