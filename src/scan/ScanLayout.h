#pragma once

#include "ScanModel.h"

#include <QString>

#include <vector>

// How the keyboard is scanned, with no widget: the scanner builds its round
// with it from the window's keys, the benchmark from the key table.
//   - First a group of the most used keys, most used first, each framed
//     where it lies: most of what is written is reached in a few steps.
//   - Then every key in the rows as the eye sees them, top to bottom.
namespace ScanLayout {

struct Key {
    int id;
    QRect rect;
    QString text; // what it writes now; empty for an edit key
};

// The language whose use orders the keys.
enum class Use { Persian, Arabic, Both };

// Keys in the group of the most used: about two thirds of what is written
// (space, alef, yeh or lam, ...). More make the group itself slow; rows
// split in parts saved a little more time but cost a choice more a key.
inline constexpr int kMostUsed = 10;

// Where `text` comes in use among all the keys write (0 the most used);
// a large number for what is seldom written.
int useRank(const QString &text, Use use);

// The groups for `keys`, right to left.
std::vector<ScanModel::Group> keyboard(const std::vector<Key> &keys, Use use);

} // namespace ScanLayout
