#pragma once

#include <QString>

// Where the user's files live, named once so that every part of the program
// (and the IBus engine, which must find the same words) agrees.
namespace UserFolders {

// What the user made or taught: history, drafts, word lists, spellings.
QString data();
// What can be made again: kept drawings, the kept lexicon, notes of lent keys.
QString cache();

} // namespace UserFolders
