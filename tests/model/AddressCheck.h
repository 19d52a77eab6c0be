#pragma once

#include <QString>
#include <QStringView>

// Checks shared by the fuzz targets and the hostile-input tests. Each returns
// what is wrong, or an empty string when all is well.

// What UTF-8 can carry of a text: well-formed pairs stay, lone surrogate
// halves become U+FFFD.
QString carriedText(QStringView text);

// `encoded` holds only A-Z a-z 0-9 - . _ ~ and %XX, and decodes back to
// carriedText(text).
QString encodingProblem(const QString &encoded, QStringView text);

// `address` is `emptyAddress` (the same entry with an empty query) followed by
// `query`: it parses in strict mode, reads back as itself, keeps the scheme
// and host, and the query sits whole at the end of the last component.
QString addressProblem(const QString &address, const QString &emptyAddress, const QString &query);
