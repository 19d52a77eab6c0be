#pragma once

#include <QByteArrayView>
#include <QString>

// The text tools' standard input and output, checked: an answer that could
// not be written, or input that cannot be read, is a failure the caller
// reports, never an exit 0 with nothing done.
namespace StandardStreams {

// First thing in main(): a standard stream that was closed is opened on
// /dev/null, so that no file the program opens later takes its place (and
// gets the answer written into it), and is remembered as closed.
void guard();

// Writes all of `bytes` to standard output and flushes it; false, with the
// reason in `error`, when it could not be written whole.
[[nodiscard]] bool writeOut(QByteArrayView bytes, QString *error);

// All of standard input; false with the reason when it is closed, a folder,
// or fails to read.
[[nodiscard]] bool readIn(QByteArray *bytes, QString *error);

// Writes `text` as UTF-8 to standard output: the exit status, 0, or 1
// after saying on standard error why it could not be written.
[[nodiscard]] int answer(const QString &text);

// One line on standard error, "zarnab: <message>".
void sayError(const QString &message);

} // namespace StandardStreams
