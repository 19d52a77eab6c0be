#pragma once

#include <QString>

#include <functional>

class CompositionArea;
class QWidget;

// How a web button puts the text into its address: the display lines joined
// by "%0A" (translation), or the whole text (search).
enum class QueryKind { DisplayLines, WholeText };

// The query of `text` as a button of `kind` makes it from a selection: its
// lines, each encoded, joined by "%0A"; or the whole of it encoded.
QString selectionQuery(QStringView text, QueryKind kind);

// Opens the address `build` makes from the text's query. An address too long
// for the browser is not dropped in silence: a message (objectName
// "tooLongMessage") gives the text's length and the limit and, when part of
// the text is selected, offers to send the selection instead.
using AddressFromQuery = std::function<QString(const QString &query)>;
void sendText(QWidget *parent, const CompositionArea &area, QueryKind kind, const AddressFromQuery &build);
